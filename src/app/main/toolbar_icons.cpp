/*
 * Draws the toolbar pictures and the program icon in code. A map keyed by button caption holds one
 * drawing function per picture. ToolbarIcon looks the key up and hands the function to Draw, which
 * paints it onto a fresh transparent pixmap. Shared pieces such as the page, disk, pencil, printer
 * and text lines are plain helpers that the map's functions call with rectangles on the 32-unit
 * grid. Each call paints a new pixmap; only the map of functions is kept.
 */
#include "app/main/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>
#include <map>

namespace qz {

namespace {

// Pictures are drawn on a 32 x 32 grid, rendered at twice that size.
constexpr int kGrid = 32;
// Draw scales the painter by this factor, so every coordinate below is in grid units and the
// 32-unit grid becomes a 64-pixel pixmap.
constexpr int kScale = 2;

const QColor kInk(40, 40, 48);
const QColor kPaper(255, 255, 255);
const QColor kWater(30, 110, 220);
const QColor kFolder(232, 184, 64);
const QColor kDisk(52, 92, 170);

// Each picture starts with the ink pen and no other set state. A helper that changes the pen must
// restore it, as TextLines does, or the change reaches the rest of its picture.
QIcon Draw(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kGrid * kScale, kGrid * kScale);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kScale, kScale);
    p.setPen(QPen(kInk, 1.2));
    draw(p);
    return QIcon(pixmap);
}

// The fold is 28% of the width; for a width of 18 it is about 5 units. The outline cuts the
// top-right corner on a diagonal, and a grey triangle fills the fold.
void DrawPageIcon(QPainter& p, QRectF r) {
    const qreal fold = r.width() * 0.28;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(path);
    p.setBrush(QColor(220, 220, 228));
    p.drawPolygon(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                            QPointF(r.right(), r.top() + fold)});
}

// A rounded body with a white label over the top 38% and a grey shutter over the bottom 35%. The
// shutter is shortened by 1.5 units so it stays inside the body's edge.
void Disk(QPainter& p, QRectF r) {
    p.setBrush(kDisk);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + 2, r.width() * 0.6, r.height() * 0.38));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.35, r.width() * 0.5,
                      r.height() * 0.35 - 1.5));
}

// Lines are spread evenly from top to bottom, and every odd line stops 30% short to look like
// ragged text. With count 5 and height 14 they fall 3.5 units apart. The divisor is at least 1, so
// a single line does not divide by zero.
void TextLines(QPainter& p, QRectF r, int count) {
    p.setPen(QPen(QColor(120, 120, 130), 1));
    for (int i = 0; i < count; ++i) {
        const qreal y = r.top() + i * r.height() / std::max(1, count - 1);
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
    // Restores the ink pen Draw set, because callers go on drawing after the lines.
    p.setPen(QPen(kInk, 1.2));
}

// The pencil is drawn about its tip: the painter moves there and turns 45 degrees, the point fills
// 0 to 4 units along the new axis and the body runs from 4 to 18. Save and restore keep the turn
// from reaching later drawing.
void Pencil(QPainter& p, QPointF tip) {
    p.save();
    p.translate(tip);
    p.rotate(-45);
    p.setBrush(QColor(240, 170, 40));
    p.drawRect(QRectF(4, -2.2, 14, 4.4));
    p.setBrush(QColor(250, 220, 170));
    p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(4, -2.2), QPointF(4, 2.2)});
    p.restore();
}

void Printer(QPainter& p, QRectF r) {
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top(), r.width() * 0.6, r.height() * 0.4));
    p.setBrush(QColor(150, 155, 165));
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.35, r.width(), r.height() * 0.4), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + r.width() * 0.2, r.top() + r.height() * 0.65, r.width() * 0.6, r.height() * 0.35));
    p.setBrush(QColor(90, 200, 90));
    p.drawEllipse(QPointF(r.right() - 3.5, r.top() + r.height() * 0.47), 1.3, 1.3);
}

// Built once on first use and kept for the program's life. The keys are the button captions passed
// to ToolbarIcon.
const std::map<QString, std::function<void(QPainter&)>>& Pictures() {
    static const std::map<QString, std::function<void(QPainter&)>> pictures = {
        {"新規作成",
         [](QPainter& p) {
             DrawPageIcon(p, QRectF(6, 3, 18, 25));
             p.setBrush(QColor(255, 210, 40));
             p.setPen(QPen(QColor(200, 140, 0), 1));
             QPolygonF star;
             for (int i = 0; i < 10; ++i) {
                 // Ten points alternate between outer radius 6 and inner radius 2.6, 36 degrees
                 // apart, starting straight up. This gives a five-pointed star centred at (24, 8).
                 const qreal a = i * M_PI / 5 - M_PI / 2, radius = i % 2 ? 2.6 : 6.0;
                 star << QPointF(24 + radius * std::cos(a), 8 + radius * std::sin(a));
             }
             p.drawPolygon(star);
         }},
        {"開く",
         [](QPainter& p) {
             // Back of the folder first and darker, then the page, then the front flap over both,
             // so the page seems to sit inside the folder.
             p.setBrush(kFolder.darker(115));
             p.drawPolygon(QPolygonF{QPointF(3, 8), QPointF(11, 8), QPointF(13, 10), QPointF(26, 10),
                                     QPointF(26, 26), QPointF(3, 26)});
             DrawPageIcon(p, QRectF(8, 5, 14, 14));
             p.setBrush(kFolder);
             p.drawPolygon(QPolygonF{QPointF(3, 26), QPointF(8, 14), QPointF(30, 14), QPointF(26, 26)});
         }},
        {"保存",
         [](QPainter& p) {
             Disk(p, QRectF(3, 5, 21, 21));
             Pencil(p, QPointF(17, 28));
         }},
        {"上書保存", [](QPainter& p) { Disk(p, QRectF(5, 5, 22, 22)); }},
        {"DXF",
         [](QPainter& p) {
             DrawPageIcon(p, QRectF(5, 3, 22, 26));
             p.setPen(QPen(QColor(200, 40, 40), 1.3));
             p.setBrush(Qt::NoBrush);
             p.drawRect(QRectF(9, 9, 8, 10));
             p.drawLine(QPointF(9, 19), QPointF(22, 9));
             p.drawEllipse(QPointF(20, 20), 3, 3);
             // The font change lives only on this painter and ends with it after the picture.
             QFont f = p.font();
             f.setPixelSize(7);
             f.setBold(true);
             p.setFont(f);
             p.setPen(kInk);
             p.drawText(QRectF(5, 22, 22, 7), Qt::AlignCenter, "DXF");
         }},
        {"解析図",
         [](QPainter& p) {
             DrawPageIcon(p, QRectF(5, 3, 22, 26));
             p.setBrush(QColor(200, 160, 100));
             p.drawRect(QRectF(8, 8, 4, 18));
             p.setPen(QPen(kWater, 1.5));
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(14, 24);
             curve.cubicTo(16, 12, 20, 22, 24, 10);
             p.drawPath(curve);
         }},
        {"測定記録",
         [](QPainter& p) {
             DrawPageIcon(p, QRectF(5, 3, 22, 26));
             p.setPen(QPen(QColor(110, 110, 120), 0.9));
             for (int i = 0; i < 5; ++i) p.drawLine(QPointF(8, 10 + i * 4), QPointF(24, 10 + i * 4));
             for (qreal x : {13.0, 18.0}) p.drawLine(QPointF(x, 10), QPointF(x, 26));
         }},
        {"Ｎup印刷",
         [](QPainter& p) {
             // Four small pages in a 2 x 2 layout, 14 units apart: i % 2 picks the column and i /
             // 2 the row.
             for (int i = 0; i < 4; ++i) DrawPageIcon(p, QRectF(3 + (i % 2) * 14, 3 + (i / 2) * 14, 11, 12));
         }},
        {"印刷設定",
         [](QPainter& p) {
             Printer(p, QRectF(3, 5, 26, 22));
         }},
        {"地層区分",
         [](QPainter& p) {
             const QColor layers[] = {QColor(150, 110, 70), QColor(230, 200, 110), QColor(170, 170, 170),
                                      QColor(120, 150, 90)};
             // Five edges bound four layers. Each layer runs from its own top to the next one, so
             // tops has one more entry than layers.
             const qreal tops[] = {3, 9, 16, 22, 29};
             for (int i = 0; i < 4; ++i) {
                 p.setBrush(layers[i]);
                 p.drawRect(QRectF(9, tops[i], 14, tops[i + 1] - tops[i]));
             }
         }},
        {"備考欄",
         [](QPainter& p) {
             DrawPageIcon(p, QRectF(5, 3, 20, 26));
             TextLines(p, QRectF(8, 10, 13, 14), 5);
             Pencil(p, QPointF(19, 27));
         }},
        {"検層図",
         [](QPainter& p) {
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 3, 24, 26));
             p.setPen(QPen(QColor(180, 180, 190), 0.8));
             // Grey grid lines every 5 units, from y 8 to y 28.
             for (int y = 8; y < 29; y += 5) p.drawLine(QPointF(4, y), QPointF(28, y));
             p.setPen(QPen(QColor(200, 40, 40), 1.5));
             p.setBrush(Qt::NoBrush);
             QPainterPath curve;
             curve.moveTo(10, 4);
             curve.cubicTo(22, 9, 8, 16, 18, 20);
             curve.cubicTo(24, 23, 12, 26, 16, 28);
             p.drawPath(curve);
         }},
        {"試験結果",
         [](QPainter& p) {
             // Readings on a straight line in a small plot.
             p.setBrush(kPaper);
             p.drawRect(QRectF(4, 3, 24, 26));
             p.setPen(QPen(QColor(200, 40, 40), 1.5));
             p.drawLine(QPointF(7, 8), QPointF(25, 24));
             p.setPen(QPen(kInk, 1));
             p.setBrush(kWater);
             for (QPointF c : {QPointF(9, 11), QPointF(14, 14), QPointF(19, 19), QPointF(24, 22)})
                 p.drawEllipse(c, 1.6, 1.6);
         }},
    };
    return pictures;
}

}  // namespace

// An unknown key gives an empty icon rather than failing.
QIcon ToolbarIcon(const QString& key) {
    auto it = Pictures().find(key);
    if (it == Pictures().end()) return QIcon();
    return Draw(it->second);
}

// A brown block of ground with a white bore through it. The lower part of the bore is filled with
// water, with a pale downward marker beside it.
QIcon ApplicationIcon() {
    return Draw([](QPainter& p) {
        p.setBrush(QColor(170, 130, 80));
        p.drawRect(QRectF(2, 8, 28, 22));
        p.setBrush(kPaper);
        p.drawRect(QRectF(12, 4, 8, 26));
        p.setBrush(kWater);
        p.drawRect(QRectF(12, 16, 8, 14));
        p.setBrush(kWater.lighter(130));
        p.drawPolygon(QPolygonF{QPointF(21, 11), QPointF(29, 11), QPointF(25, 16)});
    });
}

}  // namespace qz
