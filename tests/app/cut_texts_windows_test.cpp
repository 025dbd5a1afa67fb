// Windows that read files whose long texts the readers cut say so once, in
// Japanese, and in one line each on standard error: the strata editor's own
// Open, the N-up window and the preview's warning line.
#include "support/test_paths.h"
#include "../core/temp_folder.h"
#include "app/dxf_dialog/dxf_export_dialog.h"
#include "app/logging_settings/logging_settings_dialog.h"
#include "app/nup/nup_window.h"
#include "render/current_printer.h"
#include "app/preview/preview_window.h"
#include "app/strata_editor/strata_editor_dialog.h"
#include "document/survey.h"
#include "document/survey_file.h"
#include "settings/settings.h"
#include "settings/settings_file.h"
// GCC sees a maybe-uninitialised optional in the fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "fake_dialogs.h"
#pragma GCC diagnostic pop

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>

namespace qz {
namespace {

// 100 KiB of one-byte characters, far past the 4096-byte limit, so a cut copy holds exactly 4096
// 'L's.
const std::string kLongWindowText(100 * 1024, 'L');
// The detail lines the windows add under a file's heading, one for each kind of text that is cut.
const QString kCutName = "地層名が 4096 バイトを超えているため、そこで切り詰めました。";
const QString kCutBoringNumber = "ボーリング番号が 4096 バイトを超えているため、そこで切り詰めました。";
const QString kCutRunLabel = "検層の経過時間が 4096 バイトを超えているため、そこで切り詰めました。";

// What the window under test writes on standard error.
class CapturedStandardError {
public:
    // Swaps std::cerr's buffer for the string stream's and keeps the old one, which the destructor
    // puts back; captured_ is declared before saved_, so it exists when saved_ is initialised.
    // Only output through std::cerr is caught.
    CapturedStandardError() : saved_(std::cerr.rdbuf(captured_.rdbuf())) {}
    ~CapturedStandardError() { std::cerr.rdbuf(saved_); }
    std::string Text() const { return captured_.str(); }

private:
    std::ostringstream captured_;
    std::streambuf* saved_;
};

// Each test gets a fresh temporary folder, default start settings and fake dialogs that record
// what the windows ask.
struct CutTextsWindows : ::testing::Test {
    test::TempFolder folder;
    Settings settings = StartDefaults();
    FakeDialogs dialogs;

    // A copy of an example file with its first `from` (UTF-8) replaced by the long text.
    std::string Lengthened(const char* example, const char* from, const char* copyName) {
        // The search text is converted with Utf8ToCp932 so it matches the example's bytes, and
        // only its first occurrence is replaced by the quoted long text; when it is missing, the
        // expectation fails and the copy is written unchanged.
        std::string bytes = test::ReadBytes(std::filesystem::path(QUZERIN_EXAMPLES) / example);
        const std::string quoted = *Utf8ToCp932(from);
        EXPECT_NE(bytes.find(quoted), std::string::npos) << example;
        if (bytes.find(quoted) != std::string::npos)
            bytes.replace(bytes.find(quoted), quoted.size(), "\"" + kLongWindowText + "\"");
        test::WriteBytes(folder / copyName, bytes);
        return (folder / copyName).string();
    }
    void CopyExample(const char* name) {
        // With default copy options, copying onto an existing file throws, so each name can be
        // copied only once per test.
        std::filesystem::copy_file(std::filesystem::path(QUZERIN_EXAMPLES) / name, folder / name);
    }
};

TEST_F(CutTextsWindows, StrataEditorOpenNamesTheCutNameInJapanese) {
    const std::string strata = Lengthened("KB-1.CLM", "\"盛土\"", "LONG.CLM");
    Survey survey;
    FrmClm editor(survey, folder.path(), dialogs);
    editor.show();
    // The fake file dialog returns this path when Open asks for a file, so two dialogs are
    // recorded, the warning second.
    dialogs.fileAnswers.push_back(QString::fromStdString(strata));
    CapturedStandardError err;
    editor.findChild<QPushButton*>("CmdOpen")->click();

    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].kind, "warning");
    EXPECT_EQ(dialogs.asked[1].text,
              "ファイル " + QString::fromStdString(strata) + " の長すぎる文字列を切り詰めました。\n\n" + kCutName);
    EXPECT_EQ(err.Text(),
              "quzerin: warning: " + strata + ": a stratum name is longer than 4096 bytes; it is cut there\n");
    // Both the stored name and the shown one are the first 4096 bytes of the long text.
    EXPECT_EQ(survey.strata[0].name, std::string(4096, 'L'));
    EXPECT_EQ(editor.findChild<QComboBox*>("Kubun_0")->currentText(), QString(4096, 'L'));
}

TEST_F(CutTextsWindows, NupWindowNamesTheCutTextsOfItsSlotsOnce) {
    // Slot 0: the survey's boring number; slot 1: a run label of its logging file.
    const std::string first = Lengthened("KB-2.GWA", "\"KB-2\"", "LONG.GWA");
    CopyExample("KB-2.CLM");
    for (const char* name : {"KB-1.GWA", "KB-1.CLM", "KB1P00.AQT", "KB1J00.JFE"}) CopyExample(name);
    // The lengthened logging file is written under the example's own name, beside the copied KB-1
    // files.
    const std::string logging = Lengthened("KB-1.SDT", "\"10分\"", "KB-1.SDT");
    CompositionList list;
    list.entries[0] = {first, 10, 20, 0};
    list.entries[1] = {(folder / "KB-1.GWA").string(), 200, 20, 0};
    Survey newSurvey;
    newSurvey.TakeStartSettings(settings);
    newSurvey.Reset(settings);
    CurrentPrinter printer;
    NupContext context{newSurvey, settings, printer, dialogs};

    CapturedStandardError err;
    FrmCrosVew window(list, context);
    // Nothing is asked while the window is built; once events run, a single warning names both
    // files in slot order, separated by blank lines.
    EXPECT_TRUE(dialogs.asked.empty());   // the window shows first
    QApplication::processEvents();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, "warning");
    EXPECT_EQ(dialogs.asked[0].text, "ファイル " + QString::fromStdString(first) + " の長すぎる文字列を切り詰めました。\n\n" +
                                         kCutBoringNumber + "\n\nファイル " + QString::fromStdString(logging) +
                                         " の長すぎる文字列を切り詰めました。\n\n" + kCutRunLabel);
    // Every zoom reads the files again; what was named is not named again.
    ASSERT_TRUE(window.EnterZoom("50"));
    ASSERT_TRUE(window.EnterZoom("80"));
    // Still one: texts cut again on the later readings are not told again.
    EXPECT_EQ(dialogs.asked.size(), 1u);
    // KB-1's first remark, which its box cannot hold, stands on the warning line instead of the message.
    EXPECT_EQ(err.Text(), "quzerin: warning: " + (folder / "KB-1.GWA").string() +
                              ": remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn\n"
                              "quzerin: warning: " + first + ": the boring number is longer than 4096 bytes; it is cut there\n"
                              "quzerin: warning: " + logging + ": a run label is longer than 4096 bytes; it is cut there\n");
}

TEST_F(CutTextsWindows, PreviewShowsACutRunLabelOnItsWarningLineAndSaysItOnce) {
    for (const char* name : {"KB-1.GWA", "KB-1.CLM", "KB1P00.AQT", "KB1J00.JFE"}) CopyExample(name);
    const std::string logging = Lengthened("KB-1.SDT", "\"10分\"", "KB-1.SDT");
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    // The read must report no failure before the view is built.
    ASSERT_FALSE(ReadSurveyFile(folder / "KB-1.GWA", survey, settings));
    CurrentPrinter printer;

    CapturedStandardError err;
    FrmView view(survey, settings, printer);
    // Two zooms read the files twice, yet standard error names the cut run label once.
    ASSERT_TRUE(view.EnterZoom("50"));
    ASSERT_TRUE(view.EnterZoom("100"));
    // The warning line pairs the logging file's path with the same Japanese detail line that the
    // message boxes use.
    EXPECT_TRUE(view.pageWarning().contains(QString::fromStdString(logging) + ": " + kCutRunLabel))
        << view.pageWarning().toStdString();
    // Beside it, KB-1's first remark, which its box cannot hold.
    EXPECT_EQ(view.fileWarnings().size(), 2u);
    EXPECT_EQ(err.Text(), "quzerin: warning: " + logging + ": a run label is longer than 4096 bytes; it is cut there\n"
                          "quzerin: warning: " + (folder / "KB-1.GWA").string() +
                              ": remark 1 (0.00\u20131.20 m) does not fit; 礫混じり is not drawn\n");
}

TEST_F(CutTextsWindows, LoggingAndDxfDialogsNameACutRunLabelOnOpening) {
    for (const char* name : {"KB-1.GWA", "KB-1.CLM"}) CopyExample(name);
    const std::string logging = Lengthened("KB-1.SDT", "\"10分\"", "KB-1.SDT");
    Survey survey;
    survey.TakeStartSettings(settings);
    survey.Reset(settings);
    ASSERT_FALSE(ReadSurveyFile(folder / "KB-1.GWA", survey, settings));
    const QString told = "ファイル " + QString::fromStdString(logging) + " の長すぎる文字列を切り詰めました。\n\n" + kCutRunLabel;
    const std::string line = "quzerin: warning: " + logging + ": a run label is longer than 4096 bytes; it is cut there\n";

    struct DialogOpening {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> open;
    };
    DxfSettings dxf;
    bool dxfWritten = false;
    // Each entry builds one dialog over the same survey; the DXF one also takes the DXF settings,
    // the written flag and false.
    const DialogOpening openings[] = {
        {"logging settings", [&] { return std::make_unique<FrmSettei>(survey, dialogs); }},
        {"DXF export", [&] { return std::make_unique<FrmMakeDXF>(survey, settings, dxf, dxfWritten, false, dialogs); }},
    };
    for (const DialogOpening& opening : openings) {
        // Clearing the record and capturing anew for each dialog makes the count and text belong
        // to that dialog alone; the capture and the dialog both end with the iteration.
        dialogs.asked.clear();
        CapturedStandardError err;
        std::unique_ptr<QDialog> dialog = opening.open();
        // The warning appears only once events run after construction.
        QApplication::processEvents();
        ASSERT_EQ(dialogs.asked.size(), 1u) << opening.name;
        EXPECT_EQ(dialogs.asked[0].kind, "warning") << opening.name;
        EXPECT_EQ(dialogs.asked[0].text, told) << opening.name;
        EXPECT_EQ(err.Text(), line) << opening.name;
    }
}

}  // namespace
}  // namespace qz
