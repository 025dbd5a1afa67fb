// Printing the example composition through a CUPS queue of the test's own.
#include "support/test_paths.h"
#include "app/common/dialog_service.h"
#include "app/nup/composition_dialog_model.h"
#include "app/nup/nup_window.h"
#include "render/current_printer.h"
#include "document/survey.h"
#include "private_cups.h"
#include "settings/settings.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qz {
namespace {

// Columns of the page that hold ink, as runs of inked columns.
std::vector<std::pair<int, int>> InkedColumnRuns(const QImage& page) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < page.width(); ++x) {
        bool inked = false;
        for (int y = 0; y < page.height() && !inked; ++y) inked = qGray(page.pixel(x, y)) < 200;
        if (!inked) continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.push_back({x, x});
    }
    return runs;
}

TEST(NupPrint, ExampleCompositionPrintsBothChartsOnOneSheet) {
    testing::PrivateCups cups;
    if (!cups.failure().isEmpty()) GTEST_SKIP() << cups.failure().toStdString();
    const QString queue = cups.AddPdfQueue("nup");
    ASSERT_FALSE(queue.isEmpty());
    CurrentPrinter printer;
    ASSERT_TRUE(printer.Select(queue));
    ASSERT_TRUE(printer.SetPaperSize(8));     // A3
    ASSERT_TRUE(printer.SetOrientation(2));   // landscape

    // The list as the dialog opens it: survey paths taken from the file's folder.
    QTemporaryDir dir;
    CompositionPaths remembered;
    CompositionDialogModel model(dir.path().toStdString(), remembered);
    ASSERT_FALSE(model.OpenFile(std::string(QUZERIN_EXAMPLES) + "/KB-ALL.CMB"));
    Settings settings;
    Survey newSurvey;
    newSurvey.TakeStartSettings(settings);
    newSurvey.Reset(settings);
    QtDialogService dialogs;
    NupContext context{newSurvey, settings, printer, dialogs};
    FrmCrosVew window(model.ListFromBoxes(), context);
    ASSERT_TRUE(window.leftOut().empty());
    // The pair fits the sheet at 70 %.
    ASSERT_TRUE(window.EnterZoom("70"));
    ASSERT_EQ(window.PrintPage(), std::nullopt);

    QStringList pdfs = cups.WaitForPdfs(1, 60);
    ASSERT_EQ(pdfs.size(), 1);
    QProcess info;
    info.start("pdfinfo", {pdfs[0]});
    ASSERT_TRUE(info.waitForFinished(30000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+1\\n")));

    QTemporaryDir pngDir;
    const QString png = pngDir.filePath("page");
    ASSERT_EQ(QProcess::execute("pdftoppm", {"-r", "36", "-png", "-singlefile", pdfs[0], png}), 0);
    QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    // Two charts side by side: two runs of inked columns with white between,
    // one in each half of the sheet as it is fed (A3 landscape may be fed upright).
    const bool upright = page.height() > page.width();
    if (upright) page = page.transformed(QTransform().rotate(-90));
    auto runs = InkedColumnRuns(page);
    ASSERT_EQ(runs.size(), 2u);
    const double mmPerPixel = 25.4 / 36;
    EXPECT_GT(runs[1].first - runs[0].second, 5 / mmPerPixel);
}

}  // namespace
}  // namespace qz
