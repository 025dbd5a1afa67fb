// JFT test files (.JF*).
#include "fielddata/jft_file.h"
#include "fielddata/level_store.h"
#include "fuzz_support.h"

// A fresh LevelStore takes whatever readings the JFT reader accepts. The outcome itself is
// ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::LevelStore levels;
    qz::ReadJftTest(qz::fuzz::ScratchFile("J00.JFE", data, size), levels);
    return 0;
}
