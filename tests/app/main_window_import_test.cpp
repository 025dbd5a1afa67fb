// The file menu's import of boring exchange data: a new, unsaved survey that
// the user reviews and saves under a name of his own.
#include "support/test_paths.h"
#include "../core/boring_xml_fixtures.h"
#include "main_window_fixture.h"
#include "run_program.h"

#include "app/common/file_dialog_start.h"
#include "common/cp932.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFileInfo>

namespace qz {
namespace {

constexpr const char* kXmlFilter = "ボーリング交換用データ (*.XML *.xml)|*.XML;*.xml|すべてのファイル (*.*)|*.*|";

class MainWindowImportTest : public MainWindowTest {
protected:
    void Import() { window->findChild<QAction*>("mnuImportXml")->trigger(); }
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString Fixture(const std::string& xml, test::XmlBytes bytes) {
        const QString path = InFolder("BED0001.XML");
        test::WriteBoringXml(path.toStdString(), xml, bytes);
        return path;
    }
    bool Checked(const QString& name) const { return Find<QCheckBox>(name)->isChecked(); }
};

TEST_F(MainWindowImportTest, MenuItemOpensTheFileIntoANewUnsavedSurvey) {
    EXPECT_EQ(window->findChild<QAction*>("mnuImportXml")->text(), "ボーリング交換用データの読込(&X)...");
    Type("bvno", "typed");   // the discard question comes first
    dialogs->questionAnswers.push_back(true);
    dialogs->fileAnswers.push_back(Fixture(test::kBoringXml210, test::XmlBytes::Utf8DeclaredShiftJis));
    Import();
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[0].kind, "question");
    EXPECT_EQ(dialogs->asked[0].text,
              "新規データの内容が変更されています。\n\n変更内容は破棄されますが、続けますか。");
    EXPECT_EQ(dialogs->asked[1].kind, "open");
    EXPECT_EQ(dialogs->asked[1].filter, kXmlFilter);
    // A casing depth left blank is taken as 0, and said so.
    EXPECT_EQ(dialogs->asked[2].kind, "warning");
    EXPECT_EQ(dialogs->asked[2].text, "ファイル " + InFolder("BED0001.XML") +
                                          " の一部は読み込まれませんでした。\n\nコア情報/掘削工程 #2/"
                                          "掘削工程_ケーシング下端深度 が空欄のため、0 としました。");

    EXPECT_EQ(Text("bvno"), "B-2");
    EXPECT_EQ(Text("BVdep"), "10.00");
    EXPECT_EQ(Text("GLHigt"), "-1.5");
    struct Line {
        const char *month, *day;
        bool after;
        const char *casing, *hole, *level;
    };
    const Line lines[] = {{"9", "28", false, "0.00", "0.00", ""},       {"9", "29", true, "0.00", "6.00", "6.00"},
                          {"9", "30", true, "0.00", "6.00", "2.90"},    {"10", "2", false, "0.00", "6.00", "2.80"},
                          {"10", "2", true, "6.00", "10.00", "3.05"},   {"", "", false, "", "", ""}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Text(Cell("Bmonth", i)), lines[i].month);
        EXPECT_EQ(Text(Cell("Bday", i)), lines[i].day);
        EXPECT_EQ(Checked(Cell("YuChk", i)), lines[i].after);
        EXPECT_EQ(Text(Cell("Bcpdep", i)), lines[i].casing);
        EXPECT_EQ(Text(Cell("Bbdep", i)), lines[i].hole);
        EXPECT_EQ(Text(Cell("Bwl", i)), lines[i].level);
    }
    EXPECT_EQ(window->survey().strata[0], (Stratum{2.4f, "　シルト混じり砂 "}));
    EXPECT_EQ(window->windowTitle().remove("[*]"), "地下水解析図 - 新規データ");
    EXPECT_EQ(window->survey().surveyPath, "");
    EXPECT_TRUE(window->survey().dirty);
    EXPECT_EQ(Focused(), "bvno");

    // Saved under a name of the user's choosing, with its strata beside it.
    const QString path = InFolder("b2.GWA");
    dialogs->fileAnswers.push_back(path);
    window->findChild<QAction*>("mnuSave")->trigger();
    EXPECT_EQ(dialogs->asked.back().kind, "save");
    EXPECT_FALSE(window->survey().dirty);
    EXPECT_EQ(window->survey().strataFile, "b2.CLM");
    const std::string strata = Cp932ToUtf8(test::ReadBytes(InFolder("b2.CLM").toStdString()));
    EXPECT_EQ(strata.rfind("2.4,\"　シルト混じり砂 \"\r\n10,\"粘土\"\r\n0,\"\"\r\n", 0), 0u) << strata;
}

TEST_F(MainWindowImportTest, NoCancelOrABadFileLeaveTheSurveyAsItWas) {
    Type("bvno", "mine");
    dialogs->questionAnswers.push_back(false);
    Import();   // "No" to the discard question
    EXPECT_EQ(dialogs->asked.size(), 1u);

    dialogs->questionAnswers.push_back(true);
    Import();   // the file dialog is cancelled
    EXPECT_EQ(dialogs->asked.back().kind, "open");

    const QString bad = InFolder("BED0002.XML");
    test::WriteBytes(bad.toStdString(), "<?xml version=\"1.0\"?><ボーリング情報 DTD_version=\"9.99\"/>");
    dialogs->questionAnswers.push_back(true);
    dialogs->fileAnswers.push_back(bad);
    Import();
    EXPECT_EQ(dialogs->asked.back().kind, "error");
    EXPECT_EQ(dialogs->asked.back().text, "ファイル " + bad + " を読み込めません。\n\nDTDバージョン \"9.99\" には対応していません"
                                          "（対応するバージョン: 1.10, 2.00, 2.01, 2.10, 3.00, 4.00）。");
    EXPECT_EQ(Text("bvno"), "mine");
    EXPECT_EQ(window->survey().bvno, "mine");
    EXPECT_TRUE(window->survey().dirty);
}

TEST_F(MainWindowImportTest, WhatWasLeftOutIsShown) {
    std::string xml = test::kBoringXml300;
    const std::string depth = "<岩石土区分_下端深度>3.1<";
    xml.replace(xml.find(depth), depth.size(), "<岩石土区分_下端深度>0<");
    dialogs->fileAnswers.push_back(Fixture(xml, test::XmlBytes::ShiftJis));
    Import();   // nothing typed yet: no question
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "warning");
    EXPECT_EQ(dialogs->asked[1].text, "ファイル " + InFolder("BED0001.XML") +
                                          " の一部は読み込まれませんでした。\n\nコア情報/岩石土区分 #1: 下端深度 0 m は使えないため、"
                                          "地層 \"礫混り砂\" を除きました。");
    EXPECT_EQ(Text("bvno"), "H3-1");
    EXPECT_EQ(Text(Cell("Bwl", 0)), "-0.35");
}

// The survey open before leaves nothing behind: KB-1's remarks, logging file,
// scale and article are gone, and the saved survey is byte for byte the one
// the command line writes from the same file with the same settings.
TEST_F(MainWindowImportTest, ImportStartsFromACleanSurveyAsTheCommandLineDoes) {
    window->OpenSurveyFile(QDir(QUZERIN_EXAMPLES).absoluteFilePath("KB-1.GWA"));
    ASSERT_EQ(window->survey().loggingFile, "KB-1.SDT");
    ASSERT_NE(window->survey().remarks[0].text, "");

    std::string xml = test::kBoringXml210;
    const std::string name = "<ボーリング名>B-2</ボーリング名>";
    xml.replace(xml.find(name), name.size(), "<調査名>○○川改修地質調査</調査名>" + name);
    const std::string length = "<総掘進長>10.00</総掘進長>";
    xml.replace(xml.find(length), length.size(), length + "<表示縮尺>1/100</表示縮尺>");
    const QString bed = Fixture(xml, test::XmlBytes::ShiftJis);
    dialogs->fileAnswers.push_back(bed);
    Import();
    const Survey& survey = window->survey();
    EXPECT_EQ(survey.loggingFile, "");
    EXPECT_EQ(survey.remarks[0], RemarksEntry{});
    EXPECT_EQ(survey.ExtTxt, "AQT");
    EXPECT_EQ(survey.TxtKiji, "○○川改修地質調査");
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/100");
    EXPECT_EQ(survey.OptHIchi, 2) << "the lower-left legend would stand on the readings";
    EXPECT_TRUE(Find<QRadioButton>("OptHIchi_2")->isChecked());

    ASSERT_TRUE(QDir(folder.path()).mkdir("window") && QDir(folder.path()).mkdir("cli"));
    dialogs->fileAnswers.push_back(InFolder("window/bh.GWA"));
    window->findChild<QAction*>("mnuSaveAs")->trigger();
    // The command line reads the settings the window writes at exit (the
    // chart switches are settings the surveys share).
    ASSERT_TRUE(window->close());
    const auto [status, out] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " import " + bed.toStdString() + " -o " +
                                                    InFolder("cli/bh.GWA").toStdString() + " --settings-dir " +
                                                    folder.path().toStdString() + " 2>/dev/null");
    ASSERT_EQ(status, 0);
    for (const char* file : {"bh.GWA", "bh.CLM"}) {
        SCOPED_TRACE(file);
        const std::string fromWindow = test::ReadBytes(InFolder(QString("window/") + file).toStdString());
        EXPECT_NE(fromWindow, "");
        EXPECT_EQ(fromWindow, test::ReadBytes(InFolder(QString("cli/") + file).toStdString()));
    }
}

// An imported survey has no file yet: Save As proposes its boring name in the
// folder of the delivered file, not the program's working folder.
TEST_F(MainWindowImportTest, SaveAsAfterAnImportProposesTheBoringNameBesideTheDeliveredFile) {
    const QString bed = Fixture(test::kBoringXml300, test::XmlBytes::ShiftJis);
    dialogs->fileAnswers.push_back(bed);
    Import();
    ASSERT_FALSE(window->survey().bvno.empty());
    window->findChild<QAction*>("mnuSaveAs")->trigger();   // cancelled
    EXPECT_EQ(dialogs->asked.back().kind, "save");
    EXPECT_EQ(dialogs->asked.back().proposed,
              QDir(QFileInfo(bed).absolutePath()).filePath(QString::fromStdString(window->survey().bvno) + ".GWA"));
}

// Open and Save write the open survey's chart switches and scale into the
// window's settings; the import takes them from the settings as they were at
// start, so it writes what the command line writes whatever was open before.
TEST_F(MainWindowImportTest, ImportAfterASurveyWithOtherSwitchesEqualsTheCommandLine) {
    window->OpenSurveyFile(QDir(QUZERIN_EXAMPLES).absoluteFilePath("KB-1.GWA"));
    Find<QCheckBox>("ChkSuito")->setChecked(true);
    Find<QCheckBox>("ChkBikouran")->setChecked(false);
    Type("CmbScl", "1/500");
    Leave();
    ASSERT_TRUE(QDir(folder.path()).mkdir("kb") && QDir(folder.path()).mkdir("window") &&
                QDir(folder.path()).mkdir("cli") && QDir(folder.path()).mkdir("start"));
    dialogs->fileAnswers.push_back(InFolder("kb/KB-1.GWA"));
    window->findChild<QAction*>("mnuSaveAs")->trigger();
    ASSERT_FALSE(window->survey().dirty);
    ASSERT_EQ(window->settings().Scale, "1/500");
    ASSERT_EQ(window->settings().WHeadSW, 1);       // the defaults are 0 and 1
    ASSERT_EQ(window->settings().BikouranSW, 0);

    const QString bed = Fixture(test::kBoringXml210, test::XmlBytes::ShiftJis);
    dialogs->fileAnswers.push_back(bed);
    Import();
    dialogs->fileAnswers.push_back(InFolder("window/bh.GWA"));
    window->findChild<QAction*>("mnuSaveAs")->trigger();
    // The settings at start: none were there, the command's defaults too.
    const auto [status, out] = test::RunCommandLine(std::string(QUZERIN_BINARY) + " import " + bed.toStdString() + " -o " +
                                                    InFolder("cli/bh.GWA").toStdString() + " --settings-dir " +
                                                    InFolder("start").toStdString() + " 2>/dev/null");
    ASSERT_EQ(status, 0);
    const std::string fromWindow = test::ReadBytes(InFolder("window/bh.GWA").toStdString());
    EXPECT_NE(fromWindow, "");
    EXPECT_EQ(fromWindow, test::ReadBytes(InFolder("cli/bh.GWA").toStdString()));
}

}  // namespace
}  // namespace qz
