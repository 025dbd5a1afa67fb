// FrmClm on the offscreen platform, its file dialogs and messages answered
// through FakeDialogs.
#include "support/test_paths.h"
#include "app/strata_editor/strata_editor_dialog.h"

#include "common/text_file.h"
#include "document/strata_file.h"
// GCC sees a maybe-uninitialised optional in the fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "fake_dialogs.h"
#pragma GCC diagnostic pop
#include "dialog_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace qz {
namespace {

// The example strata file, also opened through the dialog's file button.
const QString kExampleStrata = QString(QUZERIN_EXAMPLES) + "/KB-1.CLM";

// DialogDriver supplies Find, Focus, Key, Type, Click and Focused, which work on widgets by object
// name under the root given to SetRoot. The survey and FakeDialogs are fixture members, so edits
// and dialog requests can be checked after each step.
class StrataEditorTest : public ::testing::Test, protected test::DialogDriver {
protected:
    // The dialog is reset first, so it goes before the survey, the FakeDialogs and the folder it
    // was built with.
    void TearDown() override { dialog.reset(); }

    // Call Open only after the survey is set up, because the checks read what the dialog shows at
    // opening. The ASSERT returns from Open only; the test goes on after a failed activation.
    void Open() {
        dialog = std::make_unique<FrmClm>(survey, folder.path().toStdString(), dialogs);
        SetRoot(dialog.get());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Widget names are the column name, an underscore and the line: Line("Kubun", 3) gives
    // "Kubun_3".
    static QString Line(const char* box, int line) { return QString("%1_%2").arg(box).arg(line); }
    QString Name(int line) const { return Find<QComboBox>(Line("Kubun", line))->currentText(); }
    QString Depth(int line) const { return Find<QLineEdit>(Line("SouDep", line))->text(); }
    // A path inside the folder given to the dialog, where it keeps QZRITEM.TXT.
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }

    QTemporaryDir folder;
    Survey survey;
    FakeDialogs dialogs;
    std::unique_ptr<FrmClm> dialog;
};

TEST_F(StrataEditorTest, EnterAndArrowsMoveAsTheTableSays) {
    Open();
    struct Case {
        QString from;
        Qt::Key key;
        QString to;
    };
    const Case cases[] = {
        {"ClmFName", Qt::Key_Return, "SouDep_0"},
        {"ClmFName", Qt::Key_Down, "SouDep_0"},
        {"ClmFName", Qt::Key_Up, "OptFNOsel_0"},
        {"SouDep_3", Qt::Key_Return, "Kubun_3"},
        {"SouDep_3", Qt::Key_Down, "SouDep_4"},
        {"SouDep_9", Qt::Key_Down, "SouDep_0"},
        {"SouDep_0", Qt::Key_Up, "SouDep_9"},
        {"Kubun_3", Qt::Key_Return, "SouDep_4"},
        {"Kubun_9", Qt::Key_Return, "SouDep_0"},
    };
    for (const Case& c : cases) {
        Focus(c.from);
        Key(c.key);
        EXPECT_EQ(Focused(), c.to) << c.from.toStdString() << " " << c.key;
    }
}

TEST_F(StrataEditorTest, OpeningShowsThePageAndTheReference) {
    survey.strata[0] = {1.2f, "盛土"};
    // Depth 0 with a name is a free entry. Index 10 is the first line of the second page.
    survey.strata[1] = {0, "名だけ"};
    survey.strata[10] = {13.6f, "砂礫"};
    survey.strataFile = "KB-1.CLM";
    Open();
    EXPECT_EQ(Find<QLineEdit>("ClmFName")->text(), "KB-1.CLM");
    EXPECT_EQ(Depth(0), "1.20");
    EXPECT_EQ(Name(0), "盛土");
    EXPECT_EQ(Name(1), "") << "a free entry shows empty boxes at opening";
    EXPECT_EQ(Find<QComboBox>("Kubun_0")->count(), 10) << "the default item list";
    EXPECT_EQ(Find<QLabel>("LblNo_9")->text(), "(1&0)");
    EXPECT_EQ(Focused(), "SouDep_0");
    // The item file is written into the dialog's folder at opening, with the defaults.
    EXPECT_TRUE(std::filesystem::exists(InFolder("QZRITEM.TXT").toStdString())) << "created with the defaults";

    Click("OptFNOsel_1");
    EXPECT_EQ(Find<QLabel>("LblNo_0")->text(), "(1&1)");
    EXPECT_EQ(Depth(0), "13.60");
    EXPECT_EQ(Name(0), "砂礫");
    Click("OptFNOsel_0");
    // After a page change, the free entry's name shows, unlike at opening.
    EXPECT_EQ(Name(1), "名だけ") << "the page display shows every name";
}

TEST_F(StrataEditorTest, EditsGoStraightIntoTheListAndInsertWorksOnTheLineLastEntered) {
    survey.strata[0] = {2, "A"};
    survey.strata[1] = {5, "B"};
    survey.strata[2] = {9, "C"};
    Open();
    // Typing stores the depth in survey.strata at once, before leaving the box.
    Type(Line("SouDep", 1), "5.5");
    EXPECT_EQ(survey.strata[1].depth, 5.5f);
    // Return leaves the depth box for Kubun_1 and rewrites the depth with two decimals.
    Key(Qt::Key_Return);
    EXPECT_EQ(Depth(1), "5.50") << "shown with 0.00 on leaving";
    test::TypeText(QApplication::focusWidget(), "砂礫");
    EXPECT_EQ(survey.strata[1].name, "砂礫") << "entering the name box selected its text";
    Click("CmdInDl_0");
    EXPECT_EQ(survey.strata[2], (Stratum{5.5f, "砂礫"}));
    EXPECT_EQ(survey.strata[3], (Stratum{9, "C"}));
    EXPECT_EQ(Focused(), "SouDep_1");
    EXPECT_EQ(Name(3), "C");
    Click("CmdInDl_1");
    EXPECT_EQ(survey.strata[2], (Stratum{9, "C"}));
    EXPECT_EQ(survey.strata[3], Stratum{});
}

TEST_F(StrataEditorTest, AUsedNameComesFirstInEveryListAndInTheItemFile) {
    Open();
    Type(Line("Kubun", 2), "シルト");
    // Return in the name box puts the typed name at the front of the item list on every line, so
    // each list grows from the default 10 items to 11.
    Key(Qt::Key_Return);
    for (int line : {0, 2, 9}) {
        auto* box = Find<QComboBox>(Line("Kubun", line));
        EXPECT_EQ(box->itemText(0), "シルト") << line;
        EXPECT_EQ(box->count(), 11) << line;
    }
    EXPECT_EQ(Name(2), "シルト");
    EXPECT_EQ(Name(0), "") << "the other boxes keep their texts";
    // Cancel closes the dialog, but the item list is still written.
    Click("CmdCancel");
    EXPECT_FALSE(dialog->isVisible());
    auto written = ReadTextFile(InFolder("QZRITEM.TXT").toStdString());
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    // rfind with position 0 checks for a prefix. The file holds quoted names, one per CRLF line,
    // with the new name ahead of the old first item.
    EXPECT_EQ(std::get<std::string>(written).rfind("\"シルト\"\r\n\"粘性土\"\r\n", 0), 0u);
}

TEST_F(StrataEditorTest, TheExamplesStrataSavedUnderANewNameReadBackEqual) {
    Open();
    // FakeDialogs answers each file request from fileAnswers in order and records the request's
    // kind, filter and proposed name in asked.
    dialogs.fileAnswers.push_back(QString(kExampleStrata));
    Click("CmdOpen");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // The filter is written as pairs "description|pattern", each followed by "|".
    EXPECT_EQ(dialogs.asked[0].filter,
              "すべてのファイル (*.*)|*.*|地層区分ファイル (*.CLM)|*.CLM|Lumoraファイル (*.BOR)|*.BOR|"
              "岩盤Lumoraファイル (*.GAN)|*.GAN|");
    EXPECT_EQ(Find<QLineEdit>("ClmFName")->text(), kExampleStrata);
    EXPECT_EQ(Depth(0), "1.20");
    EXPECT_EQ(Name(0), "盛土");
    EXPECT_EQ(Focused(), "SouDep_0");

    // The overwrite button with a .CLM name that is there would write at
    // once; the save button asks, proposing the reference.
    const QString chosen = InFolder("kb1-copy");
    // A name with no extension; the save adds ".CLM" and takes the full path as the new reference.
    dialogs.fileAnswers.push_back(chosen);
    Click("CmdNewSave_0");
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].kind, "save");
    EXPECT_EQ(dialogs.asked[1].filter, "地層区分ファイル (*.CLM)|*.CLM|すべてのファイル (*.*)|*.*|");
    EXPECT_EQ(dialogs.asked[1].proposed, kExampleStrata);
    EXPECT_EQ(survey.strataFile, (chosen + ".CLM").toStdString());
    EXPECT_EQ(Find<QLineEdit>("ClmFName")->text(), chosen + ".CLM");

    StrataList example{}, copy{};
    ASSERT_TRUE(std::holds_alternative<StrataLoad>(ReadStrataFile(kExampleStrata.toStdString(), example)));
    ASSERT_TRUE(std::holds_alternative<StrataLoad>(ReadStrataFile((chosen + ".CLM").toStdString(), copy)));
    // Every slot of the copy must equal the example. Entry 6 is spot-checked with its values.
    EXPECT_EQ(copy, example);
    EXPECT_EQ(copy[6], (Stratum{25, "軟岩"}));
}

// A folder this process cannot write into. Root writes into a read-only
// folder all the same; it then gets a folder that cannot exist (its parent is
// a file), which fails in the same way.
std::filesystem::path UnwritableFolder(const QString& parent) {
    std::filesystem::path folder = std::filesystem::path(parent.toStdString()) / "locked";
    std::filesystem::create_directory(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // access uses the process's real IDs. A nonzero result means this folder cannot be written, so
    // it is returned.
    if (::access(folder.c_str(), W_OK) != 0) return folder;
    std::filesystem::path file = std::filesystem::path(parent.toStdString()) / "plainfile";
    WriteTextFileAtomically(file, "x");
    // A path under a regular file, so making anything there fails.
    return file / "locked";
}

TEST_F(StrataEditorTest, ASaveThatFailsIsReportedAndChangesNothing) {
    const std::string existing = InFolder("KB.CLM").toStdString();
    // WriteTextFileAtomically returns a false value on success. The reference therefore names a
    // strata file that exists.
    ASSERT_FALSE(WriteTextFileAtomically(existing, "1.2,\"盛土\"\r\n"));
    survey.strataFile = existing;
    survey.strata[0] = {1.2f, "盛土"};
    Open();
    Type(Line("SouDep", 1), "4");
    const StrataList before = survey.strata;
    const std::filesystem::path locked = UnwritableFolder(folder.path());
    dialogs.fileAnswers.push_back(QString::fromStdString((locked / "bh1").string()));
    Click("CmdNewSave_0");
    // Two requests: the save dialog, then an error message naming the failed .CLM path.
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[1].kind, "error");
    EXPECT_EQ(dialogs.asked[1].title, "地層区分");
    EXPECT_TRUE(dialogs.asked[1].text.startsWith("ファイル " + QString::fromStdString((locked / "bh1.CLM").string())))
        << dialogs.asked[1].text.toStdString();
    EXPECT_EQ(survey.strataFile, existing);
    EXPECT_EQ(Find<QLineEdit>("ClmFName")->text(), QString::fromStdString(existing));
    EXPECT_EQ(survey.strata, before);
    EXPECT_FALSE(std::filesystem::exists(locked / "bh1.CLM"));
    // Write rights are given back so the temporary folder can be removed. "locked" is created
    // first in both branches of UnwritableFolder, so it exists here.
    std::filesystem::permissions(InFolder("locked").toStdString(), std::filesystem::perms::owner_all);
}

// After "クリア" the file box still names the file; "上書保存" proposes that
// name in the survey's folder instead of an empty dialog.
TEST_F(StrataEditorTest, OverwriteAfterClearProposesTheShownNameInTheSurveysFolder) {
    survey.surveyPath = InFolder("KB-1.GWA").toStdString();
    survey.strataFile = "KB-1.CLM";
    survey.strata[0] = {2, "A"};
    Open();
    Click("CmdClear");
    // Clear empties the reference and the entries, but the file box keeps the old name.
    EXPECT_EQ(survey.strataFile, "");
    EXPECT_EQ(Find<QLineEdit>("ClmFName")->text(), "KB-1.CLM");
    Type(Line("SouDep", 0), "3");
    dialogs.fileAnswers.push_back(InFolder("KB-1.CLM"));
    // The overwrite button still asks, since the reference is empty. It proposes the shown name
    // resolved against the survey's folder.
    Click("CmdNewSave_1");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, "save");
    EXPECT_EQ(dialogs.asked[0].proposed, InFolder("KB-1.CLM"));
    StrataList saved{};
    ASSERT_TRUE(std::holds_alternative<StrataLoad>(ReadStrataFile(InFolder("KB-1.CLM").toStdString(), saved)));
    // Clear removed the name "A"; only the typed depth 3 was saved in entry 0.
    EXPECT_EQ(saved[0], (Stratum{3, ""}));
}

// Alt+D goes to the depth column; delete has a key of its own.
TEST_F(StrataEditorTest, AltDReachesTheDepthsAndDeleteHasItsOwnKey) {
    survey.strata[0] = {2, "A"};
    survey.strata[1] = {5, "B"};
    survey.strata[2] = {9, "C"};
    Open();
    // The delete button's access key is Alt+L.
    EXPECT_EQ(Find<QPushButton>("CmdInDl_1")->text(), "削除(&L)");
    Focus(Line("Kubun", 1));
    // Alt+D from a name box goes to the first depth box and changes no entry.
    Key(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Focused(), "SouDep_0");
    EXPECT_EQ(survey.strata[1], (Stratum{5, "B"}));
    Focus(Line("SouDep", 1));
    Key(Qt::Key_L, Qt::AltModifier);
    QTest::qWait(300);   // a button's access key presses it with a short animation
    EXPECT_EQ(survey.strata[1], (Stratum{9, "C"}));
    EXPECT_EQ(survey.strata[2], Stratum{});
}

// A depth that is no number would become 0 and cut the column there.
TEST_F(StrataEditorTest, ADepthThatIsNoNumberIsRefusedWhereTyped) {
    survey.strata[0] = {2, "A"};
    survey.strata[1] = {5, "B"};
    Open();
    // "abc" stays in the box but is not stored.
    Type(Line("SouDep", 1), "abc");
    EXPECT_EQ(survey.strata[1].depth, 5) << "not stored while it stands in the box";
    // Return puts back the stored depth, keeps the focus on the box and selects its text so it can
    // be retyped.
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Depth(1), "5.00");
    EXPECT_EQ(Focused(), "SouDep_1");
    EXPECT_EQ(Find<QLineEdit>(Line("SouDep", 1))->selectedText(), "5.00");
    // OK pressed with it still typed closes nothing; then it closes.
    Type(Line("SouDep", 1), "x");
    // The first click puts back the stored depth and leaves the dialog open; the second closes it.
    Click("CmdCancel");
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(Depth(1), "5.00");
    Click("CmdCancel");
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(survey.strata[1], (Stratum{5, "B"}));
    // An empty box still frees the entry; a full-width number is the same number.
    Open();
    // Full-width 7 followed by a full-width m is refused like "7m".
    Type(Line("SouDep", 1), "７ｍ");
    Key(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(Depth(1), "5.00");
    // A full-width 7 alone is taken as 7.
    Type(Line("SouDep", 1), "７");
    Key(Qt::Key_Return);
    EXPECT_EQ(Depth(1), "7.00");
    Focus(Line("SouDep", 1));
    Key(Qt::Key_Delete);
    Key(Qt::Key_Return);
    // An emptied box stores depth 0, which frees the entry.
    EXPECT_EQ(survey.strata[1].depth, 0);
}

}  // namespace
}  // namespace qz
