// Paper codes against Qt's page sizes, and the remembered settings applied
// to the current printer when the remembered printer is not installed.
#include "render/current_printer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qz {
namespace {

// Each paper code must map to a Qt page size of the listed portrait width and height, within 1 mm,
// and back to the same code; 8, for example, is 297 × 420 mm and 9 is 210 × 297 mm.
TEST(PaperCodes, MapToTheirSheetsAndBack) {
    struct Case { int code; double widthMm, heightMm; };
    const Case cases[] = {
        {1, 215.9, 279.4}, {3, 279.4, 431.8}, {5, 215.9, 355.6}, {8, 297, 420}, {9, 210, 297},
        {11, 148, 210}, {12, 257, 364}, {13, 182, 257}, {14, 215.9, 330.2}, {15, 215, 275},
    };
    for (const Case& c : cases) {
        QPageSize size = PageSizeOfPaperCode(c.code);
        ASSERT_TRUE(size.isValid()) << c.code;
        QSizeF mm = size.size(QPageSize::Millimeter);
        EXPECT_NEAR(mm.width(), c.widthMm, 1.0) << c.code;
        EXPECT_NEAR(mm.height(), c.heightMm, 1.0) << c.code;
        EXPECT_EQ(PaperCodeOfPageSize(size), c.code);
    }
    // Codes outside the table give an invalid size, and a Qt size that has no code, such as A2,
    // gives 0.
    EXPECT_FALSE(PageSizeOfPaperCode(0).isValid());
    EXPECT_FALSE(PageSizeOfPaperCode(16).isValid());
    EXPECT_EQ(PaperCodeOfPageSize(QPageSize(QPageSize::A2)), 0);
}

// Each listed tray code survives the round trip through its keyword; 12 has no keyword, and an
// unknown keyword gives 0.
TEST(TrayCodes, HaveTheStandardKeywords) {
    for (int code : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14})
        EXPECT_EQ(TrayCodeOfKeyword(TrayKeywordOfCode(code)), code);
    EXPECT_EQ(TrayKeywordOfCode(7), "Auto");
    EXPECT_TRUE(TrayKeywordOfCode(12).isEmpty());
    EXPECT_EQ(TrayCodeOfKeyword("Tray9"), 0);
}

TEST(ApplyPrinterSettings, UnknownPrinterKeepsTheCurrentOneAndSetsItsPaper) {
    CurrentPrinter printer;
    QString before = printer.name();
    PrinterSettings remembered;
    remembered.ApliPrinter = "QuzerinNoSuchPrinter";
    remembered.ApliPSize = 8;
    remembered.ApliPOrient = 2;
    // The remembered name is not installed, so the current printer stays and only paper 8 and
    // orientation 2 are applied: A3 turned, 420 wide by 297 high.
    ApplyPrinterSettings(remembered, printer);
    EXPECT_EQ(printer.name(), before);
    // The sizes below are checked only when no printer is installed or the installed one took the
    // A3 code.
    QSizeF page = printer.PageSizeMm();
    // Landscape A3, unless an installed printer here has no A3.
    if (!printer.isInstalled() || PaperCodeOfPageSize(printer.printer().pageLayout().pageSize()) == 8) {
        EXPECT_NEAR(page.width(), 420, 0.5);
        EXPECT_NEAR(page.height(), 297, 0.5);
    }
}

TEST(CurrentPrinter, WithoutPrinterStandsForAnA4PortraitSheet) {
    CurrentPrinter printer;
    // Runs only where no printer is installed; then the printer stands for A4 portrait, can still
    // prepare a job, and remembers an empty name, paper 9 and orientation 1.
    if (printer.isInstalled()) GTEST_SKIP() << "this machine has a printer";
    QSizeF page = printer.PageSizeMm();
    EXPECT_NEAR(page.width(), 210, 0.5);
    EXPECT_NEAR(page.height(), 297, 0.5);
    EXPECT_TRUE(printer.PrepareJob("x").has_value());
    PrinterSettings remembered;
    RememberCurrentPrinter(printer, remembered);
    EXPECT_EQ(remembered.ApliPrinter, "");
    EXPECT_EQ(remembered.ApliPSize, 9);
    EXPECT_EQ(remembered.ApliPOrient, 1);
}

}  // namespace
}  // namespace qz
