// Where file dialogs start: a relative reference is taken from the survey's
// folder; a survey without a file starts in the folder last chosen, else in
// the documents folder.
#include "app/common/file_dialog_start.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace qz {
namespace {

QString DocumentsOrHome() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

TEST(FileDialogStart, RelativeReferencesCountFromTheSurveysFolderElseTheLastOrTheDocuments) {
    ForgetDialogFolder();
    struct Case {
        std::string reference, surveyPath;
        QString start;
    };
    const Case cases[] = {
        {"KB-1.SDT", "/site/KB-1.GWA", "/site/KB-1.SDT"},
        {"", "/site/KB-1.GWA", "/site"},
        {"data\\KB-1.SDT", "/site/KB-1.GWA", "/site/data/KB-1.SDT"},
        {"../other/KB-2.CLM", "/site/a/KB-1.GWA", "/site/other/KB-2.CLM"},
        {"/elsewhere/KB-1.SDT", "/site/KB-1.GWA", "/elsewhere/KB-1.SDT"},
        {"QZR000.DXF", "", DocumentsOrHome() + "/QZR000.DXF"},
        {"", "", DocumentsOrHome()},
    };
    for (const Case& c : cases) EXPECT_EQ(DialogStartPath(c.reference, c.surveyPath), c.start) << c.reference;

    RememberDialogFolder("/deliveries/BED0001.XML");
    EXPECT_EQ(DialogStartPath("", ""), "/deliveries");
    EXPECT_EQ(DialogStartPath("Bitmap.bmp", ""), "/deliveries/Bitmap.bmp");
    EXPECT_EQ(DialogStartPath("KB-1.SDT", "/site/KB-1.GWA"), "/site/KB-1.SDT") << "the survey's folder comes first";
    // Files made from a survey start beside it, under its name.
    EXPECT_EQ(OutputStartPath("/site/KB-1.GWA", "pdf", "解析図.pdf"), "/site/KB-1.pdf");
    EXPECT_EQ(OutputStartPath("/site/KB-1.GWA", "bmp", "Bitmap.bmp"), "/site/KB-1.bmp");
    EXPECT_EQ(OutputStartPath("", "pdf", "解析図.pdf"), "/deliveries/解析図.pdf");
    ForgetDialogFolder();
}

}  // namespace
}  // namespace qz
