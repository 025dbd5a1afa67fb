// Window and surface tests run on Qt's offscreen platform.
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

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    RuntimeFolder runtime;
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
