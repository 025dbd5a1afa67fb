// The two editors opened from the main window's menu on the example survey,
// and a chart drawn afterwards showing what was edited.
#include "support/test_paths.h"
#include "app/remarks_editor/remarks_editor_dialog.h"
#include "app/strata_editor/strata_editor_dialog.h"

#include "../core/chart_test_support.h"
#include "dialog_test_support.h"
// GCC sees a maybe-uninitialised optional in the fixture's fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "main_window_fixture.h"
#pragma GCC diagnostic pop

#include <QAction>
#include <QToolBar>

namespace qz {
namespace {

const QString kEditorsExample = QString(QUZERIN_EXAMPLES) + "/KB-1.GWA";

using EditorsChartTest = MainWindowTest;

// The texts drawn one character after another, joined.
std::string RunOfCharacters(const std::vector<RecordedOp>& ops) {
    std::string joined;
    for (const RecordedOp& op : ops)
        if (op.kind == RecordedOp::kText) joined += op.text;
    return joined;
}

TEST_F(EditorsChartTest, TheToolbarKeysAreEnabledWithTheirCommands) {
    auto* bar = window->findChild<QToolBar*>("Toolbar1");
    for (const char* key : {"地層区分", "備考欄"}) {
        QAction* button = bar->findChild<QAction*>(QString::fromUtf8(key));
        ASSERT_NE(button, nullptr) << key;
        EXPECT_TRUE(button->isEnabled()) << key;
    }
}

TEST_F(EditorsChartTest, AChartDrawnAfterEditingShowsTheEditedStrataAndRemarks) {
    window->OpenSurveyFile(kEditorsExample);
    ASSERT_EQ(window->survey().strata[1].name, "粘性土");

    EXPECT_TRUE(WithDialog<FrmClm>("mnuStrata", [](test::DialogDriver& d) {
        d.Type("SouDep_1", "5");
        d.Key(Qt::Key_Return);
        test::TypeText(QApplication::focusWidget(), "シルト質粘土");
        d.Click("CmdCancel");
    }));
    EXPECT_EQ(window->survey().strata[1], (Stratum{5, "シルト質粘土"}));
    EXPECT_TRUE(window->survey().dirty) << "a strata edit is a change to the survey";

    EXPECT_TRUE(WithDialog<FrmBikou>("mnuRemarks", [](test::DialogDriver& d) {
        d.Type("TxtUpDp_4", "2.5");
        d.Type("TxtLoDp_4", "3.5");
        d.Key(Qt::Key_Return);
        test::TypeText(QApplication::focusWidget(), "追記テスト");
        d.Click("CmdOK");
    }));
    EXPECT_EQ(window->survey().remarks[4], (RemarksEntry{2.5f, 3.5f, 10, "追記テスト"}));

    test::RecordedChart chart = test::RecordChart(window->survey(), window->settings());
    const ChartLayout& l = chart.layout;
    // The stratum's name, its lower boundary and the depth written there.
    EXPECT_NE(RunOfCharacters(chart.ops).find("シルト質粘土"), std::string::npos);
    EXPECT_TRUE(chart.HasText("5.00"));
    EXPECT_FALSE(chart.LinesBetween(l.X0, l.y(5), l.X2, l.y(5)).empty());
    // The remark's text, and its separator lines at its two depths across the
    // remarks column.
    EXPECT_NE(RunOfCharacters(chart.ops).find("追記テスト"), std::string::npos);
    for (double depth : {2.5, 3.5}) {
        EXPECT_FALSE(chart.LinesBetween(l.X6, l.y(depth), l.X7, l.y(depth)).empty()) << depth;
    }
}

}  // namespace
}  // namespace qz
