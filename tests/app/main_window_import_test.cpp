// The file menu's import of boring exchange data: a new, unsaved survey that
// the user reviews and saves under a name of his own.
#include "../core/boring_xml_fixtures.h"
#include "main_window_fixture.h"

#include "common/cp932.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>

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
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].kind, "question");
    EXPECT_EQ(dialogs->asked[0].text,
              "ファイル 新規データ の内容が変更されています。\n\n変更内容は破棄されますが、続けますか。");
    EXPECT_EQ(dialogs->asked[1].kind, "open");
    EXPECT_EQ(dialogs->asked[1].filter, kXmlFilter);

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
    EXPECT_EQ(window->windowTitle(), "地下水解析図 - 新規データ");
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
    EXPECT_EQ(dialogs->asked.back().text, "ファイル " + bad + " を読み込めません。\n\nDTD version \"9.99\" is not known "
                                          "(known: 1.10, 2.00, 2.01, 2.10, 3.00, 4.00)");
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
                                          " の一部は読み込まれませんでした。\n\nコア情報/岩石土区分 #1: a lower boundary of "
                                          "0 m cannot be kept; the stratum \"礫混り砂\" is left out");
    EXPECT_EQ(Text("bvno"), "H3-1");
    EXPECT_EQ(Text(Cell("Bwl", 0)), "-0.35");
}

}  // namespace
}  // namespace qz
