// The survey reader, every version (QZR000 to QZR004 and untagged).
#include "document/survey_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::Settings settings;
    qz::Survey survey;
    survey.Reset(settings);
    qz::ReadSurveyFile(qz::fuzz::ScratchFile("S.GWA", data, size), survey, settings);
    return 0;
}
