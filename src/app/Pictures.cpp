/*
 * Paints the program's title pictures in code, each onto a fresh pixmap that is returned by value.
 * Both painters work from back to front: an opaque gradient over the whole pixmap, then the
 * ornaments, then the text. Positions, font sizes and ring sizes are mostly fractions of the
 * requested size, so the composition scales with it; the two helpers share the font choice and the
 * ring sign between them. Being pixmaps, they need the GUI application object to exist.
 */
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QStringList>
#include <cmath>

namespace pelm {

namespace {

// The families are tried in order, so Chinese text finds a font on Windows as well as on Linux.
// The size is in pixels, which ties the text to the pixmap's height and not to the screen's
// resolution.
QFont titleFont(int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"),
                   QStringLiteral("Noto Sans CJK SC"), QStringLiteral("SimHei")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Two interlocked rings, the studio's sign.
void drawRings(QPainter& p, const QPointF& centre, qreal radius, const QColor& colour, qreal width)
{
    // The centres lie 1.1 radii apart, less than one diameter, so the circles overlap. Save and
    // restore give the caller back its own pen and brush.
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width));
    p.drawEllipse(centre + QPointF(-radius * 0.55, 0), radius, radius);
    p.drawEllipse(centre + QPointF(radius * 0.55, 0), radius, radius);
    p.restore();
}

} // namespace

QPixmap SplashPicture(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient band(0, 0, size.width(), size.height());
    band.setColorAt(0.0, QColor(150, 36, 78));
    band.setColorAt(0.55, QColor(205, 92, 120));
    band.setColorAt(1.0, QColor(246, 214, 170));
    p.fillRect(pm.rect(), band);

    // A thin gold line near the lower edge, like the edge of an album page.
    p.setPen(QPen(QColor(255, 226, 160, 200), 1));
    // The half pixel centres the 1-pixel line on a pixel row; on a whole coordinate antialiasing
    // would smear it over two.
    p.drawLine(QPointF(10, size.height() - 6.5), QPointF(size.width() - 10, size.height() - 6.5));

    const qreal h = size.height();
    drawRings(p, QPointF(h * 0.75, h / 2), h * 0.22, QColor(255, 236, 190), qMax<qreal>(1.5, h / 30));

    p.setPen(Qt::white);
    p.setFont(titleFont(qRound(h * 0.40), true));
    // At 450 x 60 the rings are centred at x = 45 with radius 13.2, and the text box runs from x =
    // 81 to 441 with a 24-pixel font. The font follows the height only, so a narrower picture
    // leaves less room for the same text.
    const QRectF text(h * 1.35, 0, size.width() - h * 1.5, h - 4);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("Quorvane婚纱影楼管理系统"));
    return pm;
}

QPixmap BuiltInBackground(const QSize& size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal w = size.width();
    const qreal h = size.height();

    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(253, 246, 240));
    sky.setColorAt(0.6, QColor(248, 224, 226));
    sky.setColorAt(1.0, QColor(232, 196, 206));
    p.fillRect(pm.rect(), sky);

    // Soft out-of-focus lights, placed by a fixed pattern so the picture is the same every time.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        // fmod keeps each fraction below 1, so centres stay inside the width and between 8% and
        // 63% of the height. At 1600 x 900, i = 0 gives (80, 72) with radius 22.5, and i = 1 gives
        // about (413, 306) with radius 39.
        const qreal x = w * std::fmod(0.137 * i * i + 0.071 * i + 0.05, 1.0);
        const qreal y = h * (0.08 + 0.55 * std::fmod(0.283 * i + 0.19 * (i % 3), 1.0));
        const qreal r = h * (0.025 + 0.05 * std::fmod(0.37 * i, 1.0));
        QRadialGradient glow(QPointF(x, y), r);
        glow.setColorAt(0.0, QColor(255, 255, 255, 150));
        glow.setColorAt(0.7, QColor(255, 236, 240, 60));
        glow.setColorAt(1.0, QColor(255, 236, 240, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, y), r, r);
    }

    // A gentle wave of ribbon across the lower third.
    QPainterPath ribbon;
    ribbon.moveTo(0, h * 0.78);
    ribbon.cubicTo(w * 0.3, h * 0.68, w * 0.6, h * 0.92, w, h * 0.74);
    ribbon.lineTo(w, h);
    ribbon.lineTo(0, h);
    ribbon.closeSubpath();
    QLinearGradient ribbonFill(0, h * 0.7, 0, h);
    ribbonFill.setColorAt(0.0, QColor(196, 84, 118, 110));
    ribbonFill.setColorAt(1.0, QColor(150, 36, 78, 160));
    p.setBrush(ribbonFill);
    // The pen is still switched off from the lights, so the ribbon gets no outline.
    p.drawPath(ribbon);

    drawRings(p, QPointF(w / 2, h * 0.34), h * 0.085, QColor(201, 160, 90), h / 160);

    p.setPen(QColor(140, 40, 76));
    p.setFont(titleFont(qRound(h * 0.075), true));
    p.drawText(QRectF(0, h * 0.45, w, h * 0.11), Qt::AlignCenter, QStringLiteral("Quorvane婚纱影楼管理系统"));
    p.setPen(QColor(160, 110, 90));
    p.setFont(titleFont(qRound(h * 0.032), false));
    p.drawText(QRectF(0, h * 0.56, w, h * 0.06), Qt::AlignCenter, QStringLiteral("用心记录每一份幸福"));
    return pm;
}

} // namespace pelm
