// New, Open, Save, Save As and exit, with the file dialogs and message boxes
// answered through FakeDialogs.
#include "support/test_paths.h"
#include "main_window_fixture.h"
#include "app/main/survey_history.h"
#include "app/common/file_dialog_start.h"

#include "common/text_file.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace qz {
namespace {

constexpr const char* kSurveyFilter = "地下水解析ファイル (*.GWA)|*.GWA|すべてのファイル (*.*)|*.*|";
constexpr const char* kCaption = "地下水解析図";

class MainWindowFilesTest : public MainWindowTest {
protected:
    // Looks the action up by object name and triggers it; the fake answers every dialog from its
    // queues, so the command has run to the end when this returns.
    void Run(const char* action) { window->findChild<QAction*>(action)->trigger(); }
    // Puts test files in the fixture's own temporary folder, which also serves as the window's
    // settings folder and is removed with the fixture.
    QString InFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // ReadTextFile yields either the text or something else on failure; any failure becomes an
    // empty string, so a missing file fails the comparison instead of aborting the test.
    std::string FileText(const QString& path) const {
        auto text = ReadTextFile(path.toStdString());
        return std::holds_alternative<std::string>(text) ? std::get<std::string>(text) : "";
    }
};

TEST_F(MainWindowFilesTest, SaveAsWritesTheSurveyAndNamesTheWindowAfterIt) {
    Type("bvno", "KB-7");
    Type("BVdep", "25.5");
    Type("CmbScl", "1/75");
    Type(Cell("Bmonth", 0), "4");
    Type(Cell("Bday", 0), "10");
    const QString path = InFolder("kb7.GWA");
    // Each file dialog takes the next queued answer; with none queued, the dialog counts as
    // cancelled.
    dialogs->fileAnswers.push_back(path);
    Run("mnuSaveAs");
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "save");
    EXPECT_EQ(dialogs->asked[0].filter, kSurveyFilter);
    // A new survey has no folder of its own: the documents folder, else home.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Recomputes the expected start folder the same way: documents when that folder exists, else
    // home.
    EXPECT_EQ(dialogs->asked[0].proposed, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    // Qt shows a modified marker in place of "[*]"; removing it lets the title be compared whether
    // or not the survey is dirty.
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - " + path);
    EXPECT_EQ(window->survey().surveyPath, path.toStdString());
    EXPECT_FALSE(window->survey().dirty);
    // The scale typed as "1/75" is kept as its denominator, 75.
    EXPECT_EQ(window->survey().scaleDenominator, 75);
    const std::string saved = FileText(path);
    // rfind with start 0 matches only at offset 0, so this checks that the file begins with the
    // header line, including its CRLF ending.
    EXPECT_EQ(saved.rfind("\"QZR004\",\"KB-7\",25.5,0\r\n", 0), 0u) << saved;
    EXPECT_NE(saved.find("\"1/75\","), std::string::npos);
    EXPECT_NE(saved.find("4,10,0,0,0,999\r\n"), std::string::npos);

    // Save writes to the same file without asking.
    Type("bvno", "KB-8");
    Run("mnuSave");
    // Still one recorded dialog: Save reused the path from Save As.
    EXPECT_EQ(dialogs->asked.size(), 1u);
    EXPECT_FALSE(window->survey().dirty);
    EXPECT_NE(FileText(path).find("\"KB-8\""), std::string::npos);
}

TEST_F(MainWindowFilesTest, WriteProtectedFileIsReplacedOnlyAfterYes) {
    const QString path = InFolder("locked.GWA");
    // The assertion expects a false result from the writer, which it gives when the file is
    // written.
    ASSERT_FALSE(WriteTextFileAtomically(path.toStdString(), "kept"));
    // Mode 0444 makes the file read-only for everyone, which is what the window must detect.
    ASSERT_EQ(::chmod(path.toStdString().c_str(), 0444), 0);
    Type("bvno", "KB-9");
    dialogs->fileAnswers.push_back(path);
    dialogs->questionAnswers.push_back(false);
    Run("mnuSaveAs");
    // The save dialog, then the overwrite question, in that order.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "question");
    EXPECT_TRUE(dialogs->asked[1].text.contains("書き込み禁止")) << dialogs->asked[1].text.toStdString();
    EXPECT_TRUE(dialogs->asked[1].text.contains(path));
    // After No, the old text, the dirty flag and the empty path all stay as they were.
    EXPECT_EQ(FileText(path), "kept");
    EXPECT_TRUE(window->survey().dirty);
    EXPECT_TRUE(window->survey().surveyPath.empty());

    dialogs->fileAnswers.push_back(path);
    dialogs->questionAnswers.push_back(true);
    Run("mnuSaveAs");
    EXPECT_NE(FileText(path).find("\"KB-9\""), std::string::npos);
    EXPECT_FALSE(window->survey().dirty);
    struct stat st {};
    ::stat(path.toStdString().c_str(), &st);
    // Masking with 07777 drops the file-type bits; the replaced file must still carry the
    // read-only mode it had.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(MainWindowFilesTest, FileDialogsStartInTheSurveysFolder) {
    const QString examples = QDir(QUZERIN_EXAMPLES).absolutePath();
    // Opening directly records no dialog, so the three entries below are the three cancelled
    // commands.
    window->OpenSurveyFile(examples + "/KB-1.GWA");
    Run("mnuOpen");   // cancelled
    Focus("AqtFName");
    Click("CmdFlRef_0");   // cancelled: the set's folder is relative, taken from the survey's
    Run("mnuSaveAs");   // cancelled
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[0].proposed, examples);
    // The set's folder is relative, so it is normalized before being compared with the survey's
    // folder.
    EXPECT_EQ(QDir(dialogs->asked[1].proposed).absolutePath(), examples);
    // Unlike Open, Save As proposes the survey's own file, not only its folder.
    EXPECT_EQ(dialogs->asked[2].proposed, examples + "/KB-1.GWA");
}

TEST_F(MainWindowFilesTest, AfterARestartOpenStartsInTheFolderLastUsed) {
    QTemporaryDir used;
    // As the platform's dialog does for every file chosen.
    RememberDialogFolder(QDir(used.path()).filePath("KB-9.GWA"));
    // The next run: nothing remembered in memory, a window on the same settings folder.
    window.reset();
    // Clears the folder held in memory, so the only remaining source is what RememberDialogFolder
    // kept on disk.
    ForgetDialogFolder();
    auto fake = std::make_unique<FakeDialogs>();
    dialogs = fake.get();
    // Same settings folder as before, as on a real restart.
    window = std::make_unique<QZRmain>(folder.path().toStdString(), std::move(fake));
    Run("mnuOpen");   // cancelled
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].proposed, QDir(used.path()).absolutePath());
    QFile settingsFile(InFolder("QZRSET.INI"));
    // If there is no settings file, the check is skipped; if there is one, the remembered folder
    // must not appear in it.
    if (settingsFile.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(settingsFile.readAll().contains(used.path().toUtf8())) << "kept beside the settings, not in them";
    }
}

TEST_F(MainWindowFilesTest, SaveOfANewSurveyAsksForAName) {
    Type("bvno", "x");
    Run("mnuSave");   // cancelled
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].kind, "save");
    // A cancelled name dialog leaves the survey dirty and still untitled.
    EXPECT_TRUE(window->survey().dirty);
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - 新規データ");
}

TEST_F(MainWindowFilesTest, ArticleBeingTypedIsSaved) {
    const QString path = InFolder("article.GWA");
    dialogs->fileAnswers.push_back(path);
    Type("TxtKiji", "typed just now");
    // Saving while the edit still has focus checks that the field's pending text is committed
    // before writing.
    Run("mnuSaveAs");   // the focus is still in the article
    EXPECT_NE(FileText(path).find("\"typed just now記事\""), std::string::npos);
}

TEST_F(MainWindowFilesTest, FailedSaveTellsWhyAndChangesNothing) {
    Type("bvno", "KB-9");
    // The folder does not exist, so the write fails.
    const QString bad = InFolder("missing-folder/kb9.GWA");
    dialogs->fileAnswers.push_back(bad);
    Run("mnuSaveAs");
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "error");
    EXPECT_EQ(dialogs->asked[1].title, kCaption);
    EXPECT_TRUE(dialogs->asked[1].text.contains(bad)) << dialogs->asked[1].text.toStdString();
    // A failed save keeps the dirty flag, the empty path and the untitled caption.
    EXPECT_TRUE(window->survey().dirty);
    EXPECT_EQ(window->survey().surveyPath, "");
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - 新規データ");
}

TEST_F(MainWindowFilesTest, OpenShowsTheSurveyFromTheTopOfTheTable) {
    const QString path = InFolder("kb2.GWA");
    // The file is built line by line with CRLF endings; the quoted article spans two lines inside
    // one field.
    const std::string file =
        "\"QZR004\",\"KB-2\",12.345,105.25\r\n\"C:\\aq\\\",\"KB2-\",\"AQT\",\"\"\r\n"
        "\"\",\"\",\"JFE\",\"\",\"\"\r\n\"1/150\",35,20,20,2\r\n1,1,0.04,60\r\n"
        "\"図 KB-2\",0,\"1\",\"1\",\"0\",\"0\"\r\n\"line 1\r\nline 2\"\r\n0,0,0,0,0\r\n10,1,5,3,0\r\n" +
        [] {
            std::string curves;
            // Ten lines of one shape, then ten pairs of a line and an empty quoted string.
            for (int i = 0; i < 10; ++i) curves += "0,0,2,\"なし\",6,1\r\n";
            for (int i = 0; i < 10; ++i) curves += "0,0,10\r\n\"\"\r\n";
            return curves;
        }() +
        "4,10,0,1,2,0.5\r\n4,10,1,1,3,999\r\n";
    ASSERT_FALSE(WriteTextFileAtomically(path.toStdString(), file));
    dialogs->fileAnswers.push_back(path);
    Run("mnuOpen");
    // On failure, the text of the last dialog shows why the open complained.
    ASSERT_EQ(dialogs->asked.size(), 1u) << dialogs->asked.back().text.toStdString();
    EXPECT_EQ(dialogs->asked[0].filter, kSurveyFilter);
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - " + path);
    EXPECT_EQ(Text("bvno"), "KB-2");
    // 12.345 in the file is shown rounded to two decimals.
    EXPECT_EQ(Text("BVdep"), "12.35");
    EXPECT_EQ(Text("GLHigt"), "105.25");
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/150");
    EXPECT_EQ(Text("LftMgn"), "35");
    EXPECT_EQ(Text("AqtPath"), "C:\\aq\\");
    EXPECT_TRUE(Find<QCheckBox>("ChkTaisu")->isChecked());
    EXPECT_EQ(Text("TimeMin"), "1.0");   // a logarithmic axis starts above 0
    EXPECT_EQ(Text("TimeMax"), "60.0");
    EXPECT_TRUE(Find<QAbstractButton>("OptMorS_1")->isChecked());
    EXPECT_TRUE(Find<QAbstractButton>("OptHIchi_2")->isChecked());
    EXPECT_EQ(Text(Cell("Bwl", 0)), "0.50");
    EXPECT_EQ(Text(Cell("Bwl", 1)), "");
    // After an open, focus goes back to the boring number field.
    EXPECT_EQ(Focused(), "bvno");
    EXPECT_FALSE(window->survey().dirty);
    EXPECT_EQ(window->survey().lastRowIndex, 20);
    // The CRLF inside the quoted article is read back as a single LF.
    EXPECT_EQ(window->survey().TxtKiji, "line 1\nline 2");
}

TEST_F(MainWindowFilesTest, UnreadableSurveyLeavesANewSurveyAndSaysWhy) {
    Type("bvno", "kept?");
    // Marked as saved, so Open asks no discard question and only the open and error dialogs are
    // recorded.
    window->history().MarkSaved();
    const QString path = InFolder("nothing-here.GWA");
    dialogs->fileAnswers.push_back(path);
    Run("mnuOpen");
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "error");
    EXPECT_TRUE(dialogs->asked[1].text.contains(path));
    // Even though the read failed, the typed number is gone: the window fell back to a new survey.
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_EQ(window->survey().surveyPath, "");
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - 新規データ");
}

TEST_F(MainWindowFilesTest, LongTextsOfASurveyAreCutAndNamedInOneWarning) {
    const QString path = InFolder("long.GWA");
    QFile copy(QString(QUZERIN_EXAMPLES) + "/KB-1.GWA");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    std::string bytes = copy.readAll().toStdString();
    // Six characters is the quoted "KB-1"; it is replaced by 100000 N's inside new quotes.
    bytes.replace(bytes.find("\"KB-1\""), 6, "\"" + std::string(100000, 'N') + "\"");
    // The bytes are written raw with QFile, so the oversized field reaches the reader as it is.
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    out.close();
    dialogs->fileAnswers.push_back(path);
    Run("mnuOpen");
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].kind, "warning");
    EXPECT_TRUE(dialogs->asked[1].text.contains("ボーリング番号が 4096 バイトを超えているため、そこで切り詰めました。"))
        << dialogs->asked[1].text.toStdString();
    // The field is cut to exactly 4096 characters, and the survey still opens under its path.
    EXPECT_EQ(Text("bvno"), QString(4096, 'N'));
    EXPECT_EQ(window->survey().surveyPath, path.toStdString());
}

// One run of a command: the answer to the discard question, the expected question text, and
// whether the command goes on.
struct DiscardCase {
    const char* command;
    bool answer;
    const char* question;
    bool goesOn;
};

TEST_F(MainWindowFilesTest, ChangesAreDiscardedOnlyAfterYes) {
    const DiscardCase cases[] = {
        {"mnuNew", false, "変更内容は破棄されますが、続けますか。", false},
        {"mnuOpen", false, "変更内容は破棄されますが、続けますか。", false},
        {"mnuOpen", true, "変更内容は破棄されますが、続けますか。", true},
        {"mnuNew", true, "変更内容は破棄されますが、続けますか。", true},
    };
    // Each case retypes the number so the survey is dirty again, and clears the record so indexes
    // start at 0.
    for (const DiscardCase& c : cases) {
        Type("bvno", "B-12");
        dialogs->asked.clear();
        dialogs->questionAnswers.push_back(c.answer);
        Run(c.command);
        ASSERT_FALSE(dialogs->asked.empty());
        EXPECT_EQ(dialogs->asked[0].kind, "question");
        EXPECT_EQ(dialogs->asked[0].title, kCaption);
        EXPECT_EQ(dialogs->asked[0].text,
                  QString("新規データの内容が変更されています。\n\n") + c.question);
        // Open goes on to its file dialog (cancelled here), which changes nothing.
        const bool reset = c.goesOn && std::string(c.command) == "mnuNew";
        EXPECT_EQ(Text("bvno"), reset ? "" : "B-12") << c.command << " " << c.answer;
        // Open answered Yes goes on to its file dialog, giving a second record; every other case
        // records only the question.
        EXPECT_EQ(dialogs->asked.size(), c.goesOn && std::string(c.command) == "mnuOpen" ? 2u : 1u);
    }
    // Nothing to lose: no question.
    dialogs->asked.clear();
    // The last case was New answered Yes, which left a clean survey, so this New asks nothing.
    Run("mnuNew");
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_EQ(Focused(), "bvno");
}

TEST_F(MainWindowFilesTest, NewSurveyKeepsTheKeptFields) {
    Type("CmbScl", "1/300");
    Type("ExtTxt", "cs1");
    Click("OptHIchi_0");
    Type("bvno", "B");
    Type(Cell("Bmonth", 0), "4");
    dialogs->questionAnswers.push_back(true);
    Run("mnuNew");
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/300");
    // The extension typed in lower case is shown in upper case.
    EXPECT_EQ(Text("ExtTxt"), "CS1");
    EXPECT_TRUE(Find<QAbstractButton>("OptHIchi_0")->isChecked());
    EXPECT_EQ(Text("bvno"), "");
    EXPECT_EQ(Text(Cell("Bmonth", 0)), "");
    // The ground height is reset to zero, shown with two decimals.
    EXPECT_EQ(Text("GLHigt"), "0.00");
    EXPECT_FALSE(window->survey().dirty);
}

TEST_F(MainWindowFilesTest, ExitAsksOnlyWhenThereAreChanges) {
    Type("bvno", "B");
    dialogs->questionAnswers.push_back(false);
    // close() returns false when the window refuses to close, here after the question was answered
    // No.
    EXPECT_FALSE(window->close());
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].text, "新規データの内容が変更されています。\n\n終了しますか。");
    EXPECT_TRUE(window->isVisible());
    dialogs->questionAnswers.push_back(true);
    EXPECT_TRUE(window->close());
}

TEST_F(MainWindowFilesTest, HeadDiagramSwitchAloneDoesNotAskOnExit) {
    // Toggling this switch alone does not mark the survey dirty, so exit asks nothing.
    Click("ChkSuito");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs->asked.empty());
}

}  // namespace
}  // namespace qz

namespace qz {
namespace {

TEST_F(MainWindowFilesTest, StartUpTakesTheSettingsFile) {
    // The fixture's window is dropped first, so the window started below reads the file written
    // here.
    window.reset();
    ASSERT_FALSE(WriteTextFileAtomically(InFolder("QZRSET.INI").toStdString(),
                                         "Scale=1/150\r\nZuban1=図－1\r\nDefLegend=2\r\nKaifukuWid=45\r\n"
                                         "BikouranSW=0\r\nWHeadSW=1\r\n"));
    StartWindow();
    EXPECT_EQ(Find<QComboBox>("CmbScl")->currentText(), "1/150");
    EXPECT_EQ(window->survey().scaleDenominator, 150);
    EXPECT_EQ(window->survey().ZuBan1, "図－1");
    EXPECT_TRUE(Find<QAbstractButton>("OptHIchi_2")->isChecked());
    EXPECT_EQ(Text("TxbKaifuWid"), "45");
    EXPECT_FALSE(Find<QCheckBox>("ChkBikouran")->isChecked());
    EXPECT_TRUE(Find<QCheckBox>("ChkSuito")->isChecked());
    // Keys missing from the file take their defaults.
    EXPECT_EQ(Text("ExtTxt"), "AQT");
    EXPECT_EQ(Text("ExtJft"), "JFE");
    EXPECT_EQ(window->windowTitle().remove("[*]"), QString(kCaption) + " - 新規データ");
    EXPECT_FALSE(window->survey().dirty);
}

TEST_F(MainWindowFilesTest, ExitWritesTheSettings) {
    Type("TxbKaifuWid", "75");
    Type("CmbScl", "1/250");
    dialogs->fileAnswers.push_back(InFolder("s.GWA"));
    Run("mnuSave");   // the scale box becomes the settings' scale when it is used
    Click("ChkSuito");
    EXPECT_TRUE(window->close());
    const std::string written = FileText(InFolder("QZRSET.INI"));
    // The scale is written as the first line, before every other key.
    EXPECT_EQ(written.rfind("Scale=1/250\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("\r\nKaifukuWid=75\r\n"), std::string::npos);
    EXPECT_NE(written.find("\r\nWHeadSW=1\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qz
