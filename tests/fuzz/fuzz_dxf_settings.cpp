// The DXF settings file QZRDXF.INI.
#include "dxf/dxf_settings_file.h"
#include "fuzz_support.h"

// Writes the bytes under the real file name, reads them into default settings and ignores the
// outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qz::DxfSettings settings;
    qz::ReadDxfSettingsFile(qz::fuzz::ScratchFile("QZRDXF.INI", data, size), settings);
    return 0;
}
