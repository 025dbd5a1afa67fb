// The help window's usage text and the version window.
#include "app/help/about_window.h"
#include "app/help/help_window.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace qz {
namespace {

// Written in binary, so CRLF endings and Shift-JIS bytes reach the file unchanged.
void WriteBytes(const QString& path, const std::string& bytes) {
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// With the file in neither folder, the notice lists the folders in the order given, each on its
// own line behind two spaces.
TEST(HelpWindow, MissingUsageTextGivesTheNoticeNamingTheFoldersLookedIn) {
    QTemporaryDir empty, other;
    FrmHelp help({empty.path().toStdString(), other.path().toStdString()});
    EXPECT_EQ(help.windowTitle(), "Quzerinの使用方法");
    EXPECT_EQ(help.findChild<QPlainTextEdit*>("TxbHelpStr")->toPlainText(),
              "QZRreadme.txtファイルがありません。\n"
              "次のいずれかのフォルダにqzrreadme.txtファイルをコピーしてください。\n  " +
                  empty.path() + "\n  " + other.path());
}

// The second folder's Shift-JIS file is decoded and its CRLF endings become "\n", empty last line
// kept; once the first folder holds a UTF-8 file, named in lower case, that file wins.
TEST(HelpWindow, UsageTextIsShownLineByLineFromTheFirstFolderThatHasIt) {
    QTemporaryDir first, second;
    // Shift-JIS "使用方法", then an empty last line.
    WriteBytes(second.filePath("QZRreadme.txt"), "\x8E\x67\x97\x70\x95\xFB\x96\x40\r\nquzerin\r\n\r\n");
    EXPECT_EQ(FrmHelp::UsageText({first.path().toStdString(), second.path().toStdString()}),
              "使用方法\nquzerin\n\n");
    WriteBytes(first.filePath("qzrreadme.txt"), "UTF-8 で書いた説明\n");
    EXPECT_EQ(FrmHelp::UsageText({first.path().toStdString(), second.path().toStdString()}),
              "UTF-8 で書いた説明\n");
}

// The folders derived from the settings folder include one holding the program's own usage text,
// which names every command.
TEST(HelpWindow, ProgramFindsItsOwnUsageText) {
    QTemporaryDir settings;
    const QString text = FrmHelp::UsageText(FrmHelp::UsageTextFolders(settings.path().toStdString()));
    EXPECT_TRUE(text.startsWith("Quzerin の使用方法")) << text.left(80).toStdString();
    for (const char* command : {"convert", "results", "logging", "chart", "dxf", "print"})
        EXPECT_TRUE(text.contains(QString("quzerin ") + command)) << command;
}

// "漢字 ab" takes 2 + 2 + 1 + 2 = 7 Latin cells, the width of "abcdefg".
TEST(HelpWindow, JapaneseCharacterIsTwoLatinCellsSoColumnsLineUp) {
    QTemporaryDir empty;
    FrmHelp help({empty.path().toStdString()});
    const QFontMetricsF metrics(help.findChild<QPlainTextEdit*>("TxbHelpStr")->font());
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("あ"), 2 * metrics.horizontalAdvance("a"));
    EXPECT_DOUBLE_EQ(metrics.horizontalAdvance("漢字 ab"), metrics.horizontalAdvance("abcdefg"));
}

// The third component is padded to four digits: 1.38.3 gives 1.38.0003.
TEST(VersionWindow, ShowsTheVersionWithAFourDigitRevision) {
    EXPECT_EQ(frmAbout::VersionText("1.38.3"), "ﾊﾞｰｼﾞｮﾝ 1.38.0003");
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "Quzerinのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about.findChild<QLabel*>("lblTitle")->text(), "Quzerin");
    EXPECT_EQ(about.findChild<QLabel*>("lblVersion")->text(), frmAbout::VersionText(QUZERIN_VERSION));
}

}  // namespace
}  // namespace qz
