// The layers of the source tree, read from the includes: the core paints and
// shows nothing, the painting layer has no widget, and the command line draws
// through the painting layer without reaching into a window's folder.
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One include directive found on disk. The file path uses forward slashes and is relative to the
// folder two levels above the scanned one, so under src/cli it reads like src/cli/main.cpp.
struct IncludeLine {
    std::string file;
    std::string target;  // as written, with its quotes or angle brackets
};

std::vector<IncludeLine> IncludesBelow(const fs::path& folder) {
    // The directive must start its line, after optional blanks, so one after code on the same line
    // is not seen. The target keeps its delimiters so that quoted and angle-bracket forms can be
    // told apart.
    static const std::regex include(R"(^\s*#\s*include\s*([<"][^>"]+[>"]))");
    std::vector<IncludeLine> found;
    // A missing folder gives an empty list, which would let an absence check pass without scanning
    // anything.
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string extension = entry.path().extension().string();
        // Only .cpp and .h files are scanned; files with other extensions are skipped.
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(entry.path());
        std::string line;
        std::smatch match;
        while (std::getline(in, line))
            if (std::regex_search(line, match, include))
                found.push_back({entry.path().lexically_relative(folder.parent_path().parent_path()).generic_string(),
                                 match[1].str()});
    }
    return found;
}

fs::path SourceRoot() { return fs::path(QUZERIN_EXAMPLES).parent_path(); }

std::string Listed(const std::vector<IncludeLine>& lines) {
    std::string text;
    for (const IncludeLine& line : lines) text += "\n  " + line.file + ": " + line.target;
    return text;
}

TEST(SourceLayers, TheCommandLineAndTheBenchmarkDrawThroughTheRenderLayerNotTheWindows) {
    std::vector<IncludeLine> wrong;
    for (const char* folder : {"src/cli", "bench"})
        for (const IncludeLine& line : IncludesBelow(SourceRoot() / folder)) {
            // rfind at position 0 is a prefix test, so only quoted includes beginning with app/
            // count.
            if (line.target.rfind("\"app/", 0) != 0) continue;
            // The program's entry starts the main window; nothing else of the windows.
            if (line.file == "src/cli/main.cpp" && line.target == "\"app/main/main_window.h\"") continue;
            wrong.push_back(line);
        }
    EXPECT_TRUE(wrong.empty()) << "includes of the windows' folders:" << Listed(wrong);
}

TEST(SourceLayers, TheRenderLayerPaintsWithoutWidgetsOrWindows) {
    // The trailing \b keeps longer names apart: <QWidget> matches, while a header whose name
    // merely starts with QWidget does not.
    static const std::regex widgets(R"(^[<"](app/|QtWidgets|QWidget|QApplication|QDialog|QLabel|QMessageBox|QFileDialog|QMainWindow|QPushButton|QLineEdit)\b)");
    std::vector<IncludeLine> wrong;
    for (const IncludeLine& line : IncludesBelow(SourceRoot() / "src/render"))
        if (std::regex_search(line.target, widgets)) wrong.push_back(line);
    // Guards against a moved or missing render folder, where the scan would find nothing and the
    // check below would pass.
    EXPECT_FALSE(IncludesBelow(SourceRoot() / "src/render").empty());
    EXPECT_TRUE(wrong.empty()) << "widget or window includes in the render layer:" << Listed(wrong);
}

TEST(SourceLayers, TheCoreIncludesNeitherQtNorTheLayersAboveIt) {
    // Any target starting with Q and letters, then a closing delimiter, slash or dot, counts as
    // Qt, which also catches the QtCore/ form.
    static const std::regex above(R"(^[<"](Q[A-Za-z]*|app/|render/|cli/)[>"/.])");
    std::vector<IncludeLine> wrong;
    for (const char* folder : {"platform", "common", "settings", "document", "fielddata", "boringxml", "chart", "dxf",
                               "sheet", "composition", "print", "section"})
        for (const IncludeLine& line : IncludesBelow(SourceRoot() / "src" / folder))
            if (std::regex_search(line.target, above)) wrong.push_back(line);
    EXPECT_TRUE(wrong.empty()) << "core files that include Qt or a layer above the core:" << Listed(wrong);
}

}  // namespace
