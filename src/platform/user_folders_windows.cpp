/*
 * Asks Windows for the running module's file name and the roaming application data folder. It
 * falls back to the working folder and %APPDATA%.
 */
#ifdef _WIN32
#include "platform/user_folders.h"
#include "platform/windows_support.h"

#include <knownfolders.h>
#include <shlobj.h>

#include <cstdlib>
#include <vector>

namespace qz {

std::filesystem::path ProgramFolder() {
    std::vector<wchar_t> name(MAX_PATH);
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        // On failure the working folder is returned, or an empty path if that fails too.
        if (n == 0) {
            std::error_code ec;
            return std::filesystem::current_path(ec);
        }
        // A result as long as the buffer means the name was cut. The buffer doubles and the call
        // repeats: 260 characters, then 520.
        if (n < name.size()) return std::filesystem::path(std::wstring(name.data(), n)).parent_path();
        name.resize(name.size() * 2);
    }
}

std::filesystem::path UserSettingsFolder() {
    PWSTR roaming = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)) && roaming)
        folder = std::filesystem::path(roaming) / L"Quzerin";
    ::CoTaskMemFree(roaming);
    // The environment is consulted only when the known-folder lookup failed or gave no path.
    if (folder.empty()) {
        if (const wchar_t* appData = ::_wgetenv(L"APPDATA"); appData && *appData)
            folder = std::filesystem::path(appData) / L"Quzerin";
    }
    return folder;
}

void PrepareRuntimeFolder() {}

}  // namespace qz
#endif
