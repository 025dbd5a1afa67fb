// Steady-state test files (.CS*).
#include "fielddata/steady_test.h"
#include "fuzz_support.h"
#include "settings/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::Settings settings;
    // The reader's result is ignored: only a crash or a sanitizer report while reading fails the
    // run.
    qz::ReadSteadyTest(qz::fuzz::ScratchFile("T00.CST", data, size), settings);
    return 0;
}
