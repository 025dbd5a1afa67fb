/*
 * Builds the modal about box: the application icon, the title in a larger bold font, the version
 * line, and a word-wrapped description on a grid, with an OK button that accepts, all in a fixed
 * 440 by 200 window. VersionText turns a dotted version string into the shown version text.
 */
#include "app/help/about_window.h"

#include "app/help/help_window.h"
#include "app/main/toolbar_icons.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace qz {

namespace {

constexpr const char* kDescription = "ボーリング孔の地下水調査（掘削中水位・透水試験・地下水検層）の解析図を作成します。";

}  // namespace

QString frmAbout::VersionText(const QString& version) {
    const QStringList parts = version.split('.');
    // Missing parts read as 0, as does a part toInt cannot parse; parts after the third are
    // ignored.
    auto part = [&](int i) { return i < parts.size() ? parts[i].toInt() : 0; };
    // The third part is zero-padded to four digits: "1.2.3" gives 1.2.0003 and "2" gives 2.0.0000.
    return QString("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(part(0)).arg(part(1)).arg(part(2), 4, 10, QChar('0'));
}

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8(kApplicationTitle) + "のﾊﾞｰｼﾞｮﾝ情報");
    setModal(true);
    auto* grid = new QGridLayout(this);
    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(ApplicationIcon().pixmap(48, 48));
    // The icon spans rows 0 to 2 of column 0; the texts stack in column 1.
    grid->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    auto* title = new QLabel(QString::fromUtf8(kApplicationTitle), this);
    title->setObjectName("lblTitle");
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    title->setFont(big);
    grid->addWidget(title, 0, 1);
    auto* version = new QLabel(VersionText(QUZERIN_VERSION), this);
    version->setObjectName("lblVersion");
    // Half-width katakana exist only in the Japanese fonts: drawn in a
    // fallback they come out tiny.
    QFont japanese(QStringLiteral("IPAPGothic"));
    // Never smaller than 11 points, even when the label's own font is smaller.
    japanese.setPointSizeF(std::max(11.0, version->font().pointSizeF()));
    version->setFont(japanese);
    grid->addWidget(version, 1, 1);
    auto* description = new QLabel(QString::fromUtf8(kDescription), this);
    description->setObjectName("lblDescription");
    description->setWordWrap(true);
    grid->addWidget(description, 2, 1);
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(ok, 3, 1, Qt::AlignRight);
    // This platform has no system-information program to offer.
    setFixedSize(440, 200);
}

}  // namespace qz
