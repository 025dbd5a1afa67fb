#pragma once
// FrmCrosVew, "Ｎup印刷": the charts of the composition list on one picture
// shaped like the printer's page, with zoom, printing on one sheet and
// bitmap output. Every drawing reads each slot's survey file afresh.
#include "app/nup/nup_context.h"
#include "composition/composition_list.h"
#include "composition/nup_page.h"
#include "composition/nup_placement.h"
#include "document/survey.h"
#include "print/page_rule.h"

#include "app/common/field_refusal.h"

#include <QDialog>
#include <QImage>
#include <QSizeF>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

namespace qz {

class FrmCrosVew : public QDialog {
    Q_OBJECT
public:
    FrmCrosVew(const CompositionList& list, const NupContext& context, QWidget* parent = nullptr);
    // The boxes lose the focus as they go: their checks must not run on a window half gone.
    ~FrmCrosVew() override;

    // Types the zoom into its box and presses Enter; false (and the picture
    // unchanged) when it is no positive number.
    bool EnterZoom(const QString& zoomText);
    // Prints every slot's chart on one sheet through the current printer;
    // returns why it was not printed.
    std::optional<QString> PrintPage();
    // "用紙に合わせる": the largest whole zoom at which every slot's printed
    // chart lies on the page, entered as the zoom; false when none does.
    bool FitToPage();

    const QImage& picture() const { return image_; }
    const NupPlacement& placement() const { return placement_; }
    // The page the picture stands for, in millimetres.
    QSizeF pageSizeMm() const { return pageMm_; }
    // The warning line: empty while the printed page holds every chart.
    QString pageWarning() const;
    // The slots the last drawing left out because their survey could not be read.
    const std::vector<SlotFailure>& leftOut() const { return leftOut_; }
    // What the slots' surveys and field files had to give up (texts cut
    // where they were read), each once since the window opened.
    const std::vector<FileWarning>& cutTexts() const { return cutTexts_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QSize pictureSize);
    void Draw();
    void TellLeftOut();
    void TellCutTexts();
    // After a drawing: what it left out and what it cut, each named once.
    void TellAfterDrawing();
    bool OnZoom();
    void OnPrint();
    void OnBitmap();
    void SaveAsPdf();
    void ShowPageRule();
    PageMeasure Measure();

    const CompositionList list_;
    NupContext context_;
    // Each readable slot's survey as the window opened, for measuring the page.
    std::vector<std::pair<int, Survey>> slotSurveys_;
    // The zoom "用紙に合わせる" chose; its scale note stands on the warning
    // line while the picture stays at that zoom.
    double fittedZoom_ = 0;
    // The zoom box refuses what is no number where it is typed.
    FieldRefusal refusal_;
    QSizeF pageMm_;
    NupPlacement placement_;
    QImage image_;
    std::vector<SlotFailure> leftOut_;
    std::set<std::pair<std::string, std::string>> told_;   // file and reason of the failures named so far
    std::vector<FileWarning> cutTexts_;
    size_t cutTextsTold_ = 0;

    QLabel* Picture1 = nullptr;
    QLineEdit* Resize1 = nullptr;
    QLabel* LblPageWarning = nullptr;
};

}  // namespace qz
