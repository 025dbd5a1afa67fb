// Groundwater logging files (.SDT), tagged and untagged.
#include "document/survey.h"
#include "fielddata/logging_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::Survey survey;
    qz::ReadLoggingFile(qz::fuzz::ScratchFile("L.SDT", data, size), survey);
    return 0;
}
