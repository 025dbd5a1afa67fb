// Pumping and injection test files (.AQ*).
#include "fielddata/level_store.h"
#include "fielddata/pump_test.h"
#include "fuzz_support.h"
#include "settings/settings.h"

// The pump reader writes into both settings and a level store. Both are built fresh for each
// input, and the result is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::Settings settings;
    qz::LevelStore levels;
    qz::ReadPumpTest(qz::fuzz::ScratchFile("T00.AQT", data, size), settings, levels);
    return 0;
}
