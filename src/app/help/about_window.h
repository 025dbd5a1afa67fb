#pragma once
// frmAbout: the program's title, version and description (modal).
#include <QDialog>

namespace qz {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // "ﾊﾞｰｼﾞｮﾝ " and major.minor.revision, the revision with four digits.
    static QString VersionText(const QString& version);
};

}  // namespace qz
