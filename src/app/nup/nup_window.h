#pragma once
// FrmCrosVew, "Ｎup印刷": the charts of the composition list on one picture
// shaped like the printer's page, with zoom, printing on one sheet and
// bitmap output. Every drawing reads each slot's survey file afresh.
#include "app/nup/nup_context.h"
#include "composition/composition_list.h"
#include "composition/nup_page.h"
#include "composition/nup_placement.h"

#include <QDialog>
#include <QImage>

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

    // Types the zoom into its box and presses Enter; false (and the picture
    // unchanged) when it is no positive number.
    bool EnterZoom(const QString& zoomText);
    // Prints every slot's chart on one sheet through the current printer;
    // returns why it was not printed.
    std::optional<QString> PrintPage();

    const QImage& picture() const { return image_; }
    const NupPlacement& placement() const { return placement_; }
    // The slots the last drawing left out because their survey could not be read.
    const std::vector<SlotFailure>& leftOut() const { return leftOut_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls(QSize pictureSize);
    void Draw();
    void TellLeftOut();
    bool OnZoom();
    void OnPrint();
    void OnBitmap();

    const CompositionList list_;
    NupContext context_;
    NupPlacement placement_;
    QImage image_;
    std::vector<SlotFailure> leftOut_;
    std::set<std::pair<std::string, std::string>> told_;   // file and reason of the failures named so far

    QLabel* Picture1 = nullptr;
    QLineEdit* Resize1 = nullptr;
};

}  // namespace qz
