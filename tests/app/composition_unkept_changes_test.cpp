// Closing the composition dialog asks first when the list holds what no file
// keeps (legend positions are kept only by a composition file).
#include "app/nup/composition_dialog.h"
#include "render/current_printer.h"
#include "document/survey.h"
// GCC sees a maybe-uninitialised optional in the fake dialogs where there is none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include "fake_dialogs.h"
#pragma GCC diagnostic pop
#include "settings/settings.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace qz {
namespace {

// Each test gets its own temporary folder, removed with the fixture; `remembered` is one
// CompositionPaths object handed to every model or dialog the test builds.
struct UnkeptChangesTest : ::testing::Test {
    QTemporaryDir dir;
    CompositionPaths remembered;
    std::filesystem::path folder() const { return dir.path().toStdString(); }
};

// Each case loads a model, applies its edit and checks HoldsUnkeptChanges. Drawing the print list
// keeps a position but not a legend, saving or opening a composition file keeps everything, and a
// legend typed back to its old value leaves nothing unkept.
TEST_F(UnkeptChangesTest, OnlyWhatNoFileHoldsCountsAsUnkept) {
    struct Case {
        const char* what;
        std::function<void(CompositionDialogModel&)> edit;
        bool unkept;
    };
    // The cases share this one file and run in table order, so "a list opened" opens the file that
    // the two saving cases before it wrote.
    const std::string cmb = (folder() / "LIST.CMB").string();
    const Case cases[] = {
        {"nothing typed", [](CompositionDialogModel&) {}, false},
        {"a legend position", [](CompositionDialogModel& m) { m.TypeLegend(2, "1"); }, true},
        {"a legend typed back", [](CompositionDialogModel& m) { m.TypeLegend(2, "1"); m.TypeLegend(2, "0"); }, false},
        {"the remarks box", [](CompositionDialogModel& m) { m.SetNoRemarks(true); }, true},
        {"a position", [](CompositionDialogModel& m) { m.TypeX(0, "30"); }, true},
        {"a position drawn", [](CompositionDialogModel& m) { m.TypeX(0, "30"); m.WritePrintList(); }, false},
        {"a legend drawn", [](CompositionDialogModel& m) { m.TypeLegend(0, "2"); m.WritePrintList(); }, true},
        {"a legend saved", [&](CompositionDialogModel& m) { m.TypeLegend(0, "2"); m.SaveFile(cmb); }, false},
        {"saved, then changed", [&](CompositionDialogModel& m) { m.SaveFile(cmb); m.TypeLegend(0, "1"); }, true},
        {"a list opened", [&](CompositionDialogModel& m) { m.OpenFile(cmb); }, false},
    };
    for (const Case& c : cases) {
        // A new model per case, so no edit carries over; only the folder's files and `remembered`
        // are shared.
        CompositionDialogModel model(folder(), remembered);
        model.Load();
        c.edit(model);
        EXPECT_EQ(model.HoldsUnkeptChanges(), c.unkept) << c.what;
    }
}

TEST_F(UnkeptChangesTest, CancelAfterALegendChoiceAsksAndNoKeepsTheDialogOpen) {
    Settings settings;
    Survey newSurvey;
    newSurvey.Reset(settings);
    CurrentPrinter printer;
    FakeDialogs dialogs;
    NupContext context{newSurvey, settings, printer, dialogs};
    // The last argument is a callable that does nothing.
    FrmMatomete dialog(context, folder(), remembered, nullptr, [](QWidget*, const CompositionList&, const NupContext&) {});
    dialog.show();
    auto* legend = dialog.findChild<QLineEdit*>("TxbRgIchi_1");
    legend->setFocus();
    legend->selectAll();
    QTest::keyClicks(legend, "2");
    auto* cancel = dialog.findChild<QPushButton*>("CmdCancel");

    // The fake answers each question with the next queued answer: false here, so the cancel is
    // refused and the dialog stays open.
    dialogs.questionAnswers.push_back(false);
    cancel->click();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].kind, "question");
    EXPECT_TRUE(dialogs.asked[0].text.endsWith("変更内容は破棄されますが、続けますか。"));
    EXPECT_TRUE(dialog.isVisible());

    // A yes to the second question lets the same cancel close the dialog.
    dialogs.questionAnswers.push_back(true);
    cancel->click();
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
}  // namespace qz
