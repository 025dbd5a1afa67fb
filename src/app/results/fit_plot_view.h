#pragma once
// The fit plot of the selected test, drawn through the chart's surface on a
// painter so that the window shows what `quzerin fit` prints.
#include "fielddata/test_results.h"

#include <QWidget>

#include <optional>

namespace qz {

class FitPlotView : public QWidget {
    Q_OBJECT
public:
    explicit FitPlotView(QWidget* parent = nullptr);

    // The test to plot (nothing: an empty view); `kUnit` is the k-Unit setting.
    void Show(std::optional<TestResultRow> row, int kUnit);
    const std::optional<TestResultRow>& Shown() const { return row_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TestResultRow> row_;
    int kUnit_ = 0;
};

}  // namespace qz
