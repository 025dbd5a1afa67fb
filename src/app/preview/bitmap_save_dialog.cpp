/*
 * Shows Qt's own save dialog with one extra row: a crop check box and a resolution list that is
 * enabled only while the box is checked. It returns the chosen file together with the crop switch
 * and the resolution, or an empty name when the user cancels.
 */
#include "app/preview/bitmap_save_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace qz {

BitmapChoice AskBitmapSave(QWidget* parent, const QString& suggestedName, const QString& filter) {
    QFileDialog dialog(parent, QString(), suggestedName, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The system's own dialog takes no widgets of ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* crop = new QCheckBox("図の範囲で切り抜く（余白5mm）", &dialog);
    crop->setObjectName("ChkCrop");
    auto* resolution = new QComboBox(&dialog);
    resolution->setObjectName("CmbCropDpi");
    // Each item carries its dpi as data, and the first one, 300, starts selected.
    for (int dotsPerInch : kCroppedBitmapDotsPerInch) resolution->addItem(QString("%1 dpi").arg(dotsPerInch), dotsPerInch);
    resolution->setEnabled(false);
    QObject::connect(crop, &QCheckBox::toggled, resolution, &QComboBox::setEnabled);
    auto* row = new QHBoxLayout;
    row->addWidget(crop);
    row->addWidget(new QLabel("解像度", &dialog));
    row->addWidget(resolution);
    row->addStretch();
    // If the layout is not a grid, the row is not shown, and the result holds no crop and 300 dpi.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addLayout(row, grid->rowCount(), 0, 1, grid->columnCount());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    // The resolution is returned even when cropping is off.
    return {dialog.selectedFiles().first(), crop->isChecked(), resolution->currentData().toInt()};
}

}  // namespace qz
