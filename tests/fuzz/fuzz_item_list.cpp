// The stratum-name list QZRITEM.TXT.
#include "document/item_list.h"
#include "fuzz_support.h"

// The list is loaded by folder, so the bytes must sit in the scratch folder as QZRITEM.TXT.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::fuzz::ScratchFile("QZRITEM.TXT", data, size);
    qz::LoadItemList(qz::fuzz::ScratchFolder());
    return 0;
}
