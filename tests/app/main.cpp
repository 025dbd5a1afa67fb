// Window and surface tests run on Qt's offscreen platform.
#include "app/common/file_dialog_start.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Qt wants a private runtime folder and warns on every start without one.
// The tests get a folder of their own (shared with the programs they start),
// removed when they end, unless the environment already names one.
class RuntimeFolder {
public:
    RuntimeFolder() {
        if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "quzerin-tests-runtime-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;   // made with mode 0700
        folder_ = pattern;
        setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
    }
    ~RuntimeFolder() {
        std::error_code ec;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
    }

private:
    std::string folder_;
};

// The tests of a suite share one process (cmake/test_suites.cmake). Each
// starts as in a new process: the file dialogs' start folder, which the
// windows remember for the program's run, is forgotten. (The recovery copy
// keeps a counter only, which makes every window's copy its own.)
class NewProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { qz::ForgetDialogFolder(); }
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeFolder runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new NewProcessState);
    return RUN_ALL_TESTS();
}
