// The warning line of the preview and N-up windows shows every warning: a
// text that needs more room than the line was laid out with makes the line,
// and its fixed-size window, taller.
#include "app/preview/window_page.h"
#include "common/file_warning.h"
#include "common/text_field_bound.h"
#include "print/page_rule.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace qz {
namespace {

TEST(WarningLine, GrowsWithItsWindowUntilEveryWarningShows) {
    QWidget window;
    window.setFixedSize(600, 200);
    auto* line = new QLabel(&window);
    line->setWordWrap(true);
    line->setGeometry(10, 150, 580, 28);   // room for about two lines

    PageWarning page;
    page.neededWidthMm = 900;
    page.neededHeightMm = 400;
    page.paper = PaperOf(true, true);
    page.fittingZoom = 45;
    std::vector<FileWarning> cut;
    for (const char* file : {"/surveys/KB-1.SDT", "/surveys/KB-2.SDT", "/surveys/KB-3.SDT"})
        cut.push_back({file, CutFieldWarning("a run label")});
    ShowPageWarnings(line, {page}, cut);

    EXPECT_FALSE(line->isHidden());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_GT(window.height(), 200);
    EXPECT_EQ(window.minimumHeight(), window.maximumHeight());   // still a fixed size
    EXPECT_LE(line->geometry().bottom(), window.height());

    // A line with room to spare is left as it is.
    const int grown = window.height();
    ShowPageWarnings(line, {page}, {});
    EXPECT_EQ(window.height(), grown);
    ShowPageWarnings(line, {}, {});
    EXPECT_TRUE(line->isHidden());
}

}  // namespace
}  // namespace qz
