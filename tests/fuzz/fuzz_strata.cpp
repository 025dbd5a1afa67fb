// The strata readers: the first byte picks the extension (CLM, TPJ, GTJ, BOR,
// GAN), the rest is the file.
#include "document/strata_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const char* const kNames[] = {"S.CLM", "S.TPJ", "S.GTJ", "S.BOR", "S.GAN"};
    qz::StrataList strata{};
    qz::ReadStrataFile(qz::fuzz::ScratchFile(kNames[data[0] % 5], data + 1, size - 1), strata);
    return 0;
}
