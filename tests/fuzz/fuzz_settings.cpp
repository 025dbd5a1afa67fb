// The settings file QZRSET.INI.
#include "fuzz_support.h"
#include "settings/settings_file.h"

// ReadSettingsFile gets only the folder, so the input must go under the file name it looks for.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::fuzz::ScratchFile("QZRSET.INI", data, size);
    qz::Settings settings;
    qz::ReadSettingsFile(qz::fuzz::ScratchFolder(), settings);
    return 0;
}
