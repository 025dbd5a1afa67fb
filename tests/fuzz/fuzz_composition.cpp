// Composition files: the .CMB list a user saves and the QZRPFILE.DAT the N-up
// window reads.
#include "composition/composition_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::ReadCompositionFile(qz::fuzz::ScratchFile("LIST.CMB", data, size));
    qz::ReadPrintList(qz::fuzz::ScratchFile("QZRPFILE.DAT", data, size));
    return 0;
}
