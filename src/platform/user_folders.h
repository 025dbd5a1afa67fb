#pragma once
// The folders the system gives the program and its user.
#include <filesystem>

namespace qz {

// The folder of the running program file.
std::filesystem::path ProgramFolder();

// The user's own folder for this program's settings: $XDG_CONFIG_HOME/quzerin
// or ~/.config/quzerin; on Windows %APPDATA%\Quzerin. Empty when the system
// names none. Not created here.
std::filesystem::path UserSettingsFolder();

// Qt wants a private runtime folder and complains on standard error when the
// environment names none, as in batch jobs: this names the one it would pick
// (/tmp/runtime-UID, made private) unless one is named. Nothing on Windows,
// where Qt needs none.
void PrepareRuntimeFolder();

}  // namespace qz
