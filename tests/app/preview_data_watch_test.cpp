// The preview draws again, within a second, when a field file it reads
// changes on disk while it is open.
#include "support/test_paths.h"
#include "app/preview/preview_window.h"
#include "document/survey_file.h"
#include "settings/settings.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qz {
namespace {

namespace fs = std::filesystem;

TEST(PreviewDataWatch, ALoggingFileCopiedInAndATestFileRemovedAreDrawnWithinASecond) {
    QTemporaryDir dir;
    const fs::path folder = dir.path().toStdString();
    const fs::path examples = QUZERIN_EXAMPLES;
    // Copies the survey and its companion files into a temporary folder, so the changes below
    // never touch the examples.
    for (const char* name : {"KB-1.GWA", "KB-1.CLM", "KB1P00.AQT", "KB1P01.AQT", "KB1P02.AQT", "KB1P03.AQT"})
        fs::copy_file(examples / name, folder / name);
    Settings settings;
    Survey survey;
    survey.Reset(settings);
    ASSERT_FALSE(ReadSurveyFile(folder / "KB-1.GWA", survey, settings));
    CurrentPrinter printer;
    FrmView view(survey, settings, printer);
    view.show();

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // One change adds a file next to the survey and the other deletes one the survey reads; each
    // must show in the picture.
    const Change changes[] = {
        {"the logger export copied in", [&] { fs::copy_file(examples / "KB-1.SDT", folder / "KB-1.SDT"); }},
        {"a test file removed", [&] { fs::remove(folder / "KB1P03.AQT"); }},
    };
    for (const Change& change : changes) {
        const QImage before = view.picture();
        change.make();
        // qWaitFor keeps processing events for up to 1000 ms until the picture differs from the
        // one taken before the change.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.picture() != before; }, 1000)) << change.what;
    }
    const QImage settled = view.picture();
    // With no further change, the picture must stay the same across 900 ms of event processing.
    QTest::qWait(900);
    EXPECT_EQ(view.picture(), settled) << "nothing changed, nothing drawn";
}

}  // namespace
}  // namespace qz
