/*
 * Draws the navigation pictures in code, at the size asked for. NavItemPicture() paints a rounded
 * tile in the colour tileColour() gives, then moves and scales the painter so that the tile
 * becomes a box of 100 by 100 units, and pictogram() draws the symbol in those units. The helpers
 * share one painter and leave their pen and brush behind, so a shape that needs another style sets
 * it first. Later shapes cover earlier ones, and several symbols use this to cut details out of
 * white areas.
 */
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace pelm {

namespace {

// The tile colour of each kind of command: flow in rose, money in gold, people in teal,
// statistics in blue, maintenance in slate, help in green.
QColor tileColour(NavPicture p)
{
    // The last group, None included, leaves the switch and takes the green below it.
    switch (p) {
    case NavPicture::Booking: case NavPicture::Shoot: case NavPicture::Selection: case NavPicture::PostProduction:
    case NavPicture::Pickup: case NavPicture::Today: case NavPicture::Flow: case NavPicture::Anniversary:
        return QColor(200, 70, 110);
    case NavPicture::Income: case NavPicture::Expense: case NavPicture::DailyReport: case NavPicture::Report:
    case NavPicture::Audit: case NavPicture::StockIn:
        return QColor(206, 142, 32);
    case NavPicture::Counter: case NavPicture::Rewards: case NavPicture::Survey: case NavPicture::Birthday:
    case NavPicture::Search: case NavPicture::Status: case NavPicture::Overdue: case NavPicture::Calendar:
        return QColor(30, 140, 140);
    case NavPicture::Service: case NavPicture::Performance: case NavPicture::Satisfaction: case NavPicture::Referrer:
    case NavPicture::CounterStats: case NavPicture::BarChart: case NavPicture::Chart:
        return QColor(52, 98, 190);
    case NavPicture::Rights: case NavPicture::Backup: case NavPicture::Restore: case NavPicture::Compact:
    case NavPicture::Clean: case NavPicture::Exit:
        return QColor(90, 100, 120);
    case NavPicture::Reminder: case NavPicture::Guide: case NavPicture::About: case NavPicture::Intro:
    case NavPicture::None:
        break;
    }
    return QColor(60, 150, 70);
}

// Drawing happens in a 100 x 100 box; thin white lines on the tile.
struct Pen {
    // line() and fill() set the pen and the brush together, so an outline never inherits a fill,
    // nor a filled shape an outline. Widths are in box units and shrink with the tile: the default
    // 6 comes to about 2 pixels on a tile of 32.
    QPainter& p;
    void line(qreal w = 6) { p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); p.setBrush(Qt::NoBrush); }
    void fill(const QColor& c = Qt::white) { p.setPen(Qt::NoPen); p.setBrush(c); }
};

// Draws the shaft and two barbs at `to` with the pen now set, so the caller chooses width and
// colour. The barbs run 12 units back along the shaft and 9 to either side: from (34,50) to
// (64,50) they end at (52,59) and (52,41).
void arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // Without a length there is no direction, and the division below would be by zero.
    if (len <= 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    p.drawLine(to, to - u * 12 + n * 9);
    p.drawLine(to, to - u * 12 - n * 9);
}

void text(QPainter& p, const QRectF& r, const QString& s, int px, bool bold = true)
{
    QFont f;
    // Several of the glyphs are Chinese characters, so the list names font families that have
    // them; Qt takes the first one available.
    f.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    // A pixel size goes through the painter's scale like any length, so here it counts box units
    // and the glyph grows with the tile.
    f.setPixelSize(px);
    f.setBold(bold);
    p.setFont(f);
    // This replaces the caller's pen with a thin one, so k.line() must be called again before more
    // strokes are drawn.
    p.setPen(Qt::white);
    p.drawText(r, Qt::AlignCenter, s);
}

// An outlined sheet with a filled strip across its top, from y 26 to 40, and two binding rings
// over the edge. The glyph is centred in the space left below the strip.
void calendar(Pen& k, const QString& glyph)
{
    QPainter& p = k.p;
    k.line(5);
    p.drawRoundedRect(QRectF(20, 26, 60, 54), 6, 6);
    k.fill();
    p.drawRect(QRectF(20, 26, 60, 14));
    k.line(6);
    p.drawLine(QPointF(35, 18), QPointF(35, 30));
    p.drawLine(QPointF(65, 18), QPointF(65, 30));
    text(p, QRectF(20, 42, 60, 38), glyph, 28);
}

// A page outline with its upper right corner cut off, spanning 28 to 76 across and 16 to 84 down.
// The inside stays open for the caller's own marks.
void document(Pen& k)
{
    QPainter& p = k.p;
    k.line(5);
    QPainterPath page;
    page.moveTo(28, 16);
    page.lineTo(62, 16);
    page.lineTo(76, 30);
    page.lineTo(76, 84);
    page.lineTo(28, 84);
    page.closeSubpath();
    p.drawPath(page);
}

// `at` lies between head and shoulders, and s scales the offsets from it. With s 1.1 at (50,46)
// the head's centre is at y 26.2 and the body ends at y 70.2, just above the counter drawn at 74.
void person(Pen& k, QPointF at, qreal s)
{
    k.fill();
    k.p.drawEllipse(at + QPointF(0, -18 * s), 10 * s, 10 * s);
    QPainterPath body;
    body.moveTo(at + QPointF(-20 * s, 22 * s));
    body.cubicTo(at + QPointF(-20 * s, -4 * s), at + QPointF(20 * s, -4 * s), at + QPointF(20 * s, 22 * s));
    body.closeSubpath();
    k.p.drawPath(body);
}

// Bars 12 wide at steps of 16, growing upwards from y 80, so a height of 56 starts at y 24. The
// baseline ends at x 86: a fourth bar covers 70 to 82, and a fifth would begin where the line
// stops.
void bars(Pen& k, const std::initializer_list<qreal>& heights)
{
    k.fill();
    qreal x = 22;
    for (qreal h : heights) {
        k.p.drawRect(QRectF(x, 80 - h, 12, h));
        x += 16;
    }
    k.line(4);
    k.p.drawLine(QPointF(16, 82), QPointF(86, 82));
}

void cylinder(Pen& k)
{
    QPainter& p = k.p;
    k.line(5);
    p.drawEllipse(QRectF(24, 18, 44, 14));
    p.drawLine(QPointF(24, 25), QPointF(24, 70));
    p.drawLine(QPointF(68, 25), QPointF(68, 70));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 180 and spanning 180 gives the lower half of the ellipse, whose ends meet the
    // sides at y 70. The second arc is the same curve higher up, as a band.
    p.drawArc(QRectF(24, 63, 44, 14), 180 * 16, 180 * 16);
    p.drawArc(QRectF(24, 40, 44, 14), 180 * 16, 180 * 16);
}

// Expects the painter to be scaled to the 100-unit box already. y grows downwards, so an arrow to
// a smaller y points up.
void pictogram(QPainter& p, NavPicture what)
{
    Pen k{p};
    switch (what) {
    case NavPicture::Today:
        calendar(k, QStringLiteral("今"));
        break;
    case NavPicture::Calendar:
        calendar(k, QStringLiteral("历"));
        break;
    case NavPicture::Booking:
        calendar(k, QStringLiteral("约"));
        break;
    case NavPicture::Overdue:
        k.line(6);
        p.drawEllipse(QPointF(50, 52), 30, 30);
        p.drawLine(QPointF(50, 52), QPointF(50, 32));
        p.drawLine(QPointF(50, 52), QPointF(64, 60));
        break;
    case NavPicture::Flow:
        k.fill();
        p.drawRoundedRect(QRectF(12, 40, 20, 20), 4, 4);
        p.drawRoundedRect(QRectF(68, 40, 20, 20), 4, 4);
        k.line(5);
        arrow(p, QPointF(34, 50), QPointF(64, 50));
        // From 20 to 160 degrees: a flat bow above the arrow that joins the two boxes.
        p.drawArc(QRectF(22, 16, 56, 36), 20 * 16, 140 * 16);
        break;
    case NavPicture::Search:
        k.line(8);
        p.drawEllipse(QPointF(44, 44), 22, 22);
        p.drawLine(QPointF(60, 60), QPointF(82, 82));
        break;
    case NavPicture::Income:
    case NavPicture::Expense:
        k.line(5);
        p.drawEllipse(QPointF(46, 54), 28, 28);
        text(p, QRectF(18, 26, 56, 56), QStringLiteral("¥"), 36);
        // 34 is the radius of the points, 15 that of the notches between them.
        k.line(6);
        // Both pictures share the coin; the arrow beside it points up for income and down for
        // expense.
        if (what == NavPicture::Income)
            arrow(p, QPointF(84, 44), QPointF(84, 14));
        else
            arrow(p, QPointF(84, 14), QPointF(84, 44));
        break;
    case NavPicture::Audit:
        document(k);
        k.line(8);
        p.drawLine(QPointF(38, 52), QPointF(48, 64));
        p.drawLine(QPointF(48, 64), QPointF(68, 38));
        break;
    case NavPicture::Reminder: {
        k.fill();
        // The bell's outline runs up the left side and down the right as two mirrored curves,
        // closed along the bottom. The two ellipses after it are the clapper and the knob, in the
        // same white fill.
        QPainterPath bell;
        bell.moveTo(22, 70);
        bell.cubicTo(32, 60, 26, 22, 50, 22);
        bell.cubicTo(74, 22, 68, 60, 78, 70);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawEllipse(QPointF(50, 78), 8, 8);
        p.drawEllipse(QPointF(50, 18), 5, 5);
        break;
    }
    case NavPicture::Guide:
    case NavPicture::Intro:
        k.line(5);
        p.drawEllipse(QPointF(50, 50), 32, 32);
        text(p, QRectF(18, 18, 64, 64), what == NavPicture::Guide ? QStringLiteral("?") : QStringLiteral("i"), 44);
        break;
    case NavPicture::About:
        k.line(5);
        p.drawEllipse(QPointF(50, 50), 32, 32);
        text(p, QRectF(18, 18, 64, 64), QStringLiteral("C"), 40);
        break;
    case NavPicture::Exit:
        k.line(5);
        p.drawRect(QRectF(24, 16, 34, 68));
        k.fill();
        p.drawEllipse(QPointF(50, 52), 4, 4);
        k.line(6);
        arrow(p, QPointF(56, 50), QPointF(88, 50));
        break;
    case NavPicture::Shoot:
        k.fill();
        p.drawRoundedRect(QRectF(14, 32, 72, 48), 8, 8);
        p.drawRect(QRectF(36, 22, 28, 14));
        // Only the brush changes, so the ring has no outline. In the tile's base colour it looks
        // like a hole in the white camera body, and the smaller white disc then becomes the lens.
        p.setBrush(tileColour(what));
        p.drawEllipse(QPointF(50, 56), 16, 16);
        k.fill();
        p.drawEllipse(QPointF(50, 56), 9, 9);
        break;
    case NavPicture::Selection:
        k.line(5);
        p.drawRect(QRectF(30, 18, 48, 38));
        // The filled front picture is drawn second and covers part of the outlined one, which so
        // appears to lie behind it. The landscape is then cut out of it in the tile colour.
        k.fill();
        p.drawRect(QRectF(18, 40, 50, 40));
        p.setBrush(tileColour(what));
        p.drawPolygon(QPolygonF({QPointF(24, 74), QPointF(40, 54), QPointF(52, 68), QPointF(58, 60), QPointF(64, 74)}));
        break;
    case NavPicture::PostProduction:
        k.line(8);
        p.drawLine(QPointF(30, 74), QPointF(74, 26));
        k.fill();
        p.drawEllipse(QPointF(28, 76), 10, 10);
        break;
    case NavPicture::Pickup:
    case NavPicture::StockIn:
        k.fill();
        p.drawRect(QRectF(20, 44, 60, 40));
        k.line(5);
        // The band down the box must be in the tile colour, since a white line would vanish on the
        // white box.
        p.setPen(QPen(tileColour(what), 4));
        p.drawLine(QPointF(50, 44), QPointF(50, 84));
        k.line(6);
        // Goods coming in point down into the box, and a pickup points up and away from it.
        if (what == NavPicture::StockIn)
            arrow(p, QPointF(50, 10), QPointF(50, 38));
        else
            arrow(p, QPointF(50, 38), QPointF(50, 10));
        break;
    case NavPicture::Counter:
        person(k, QPointF(50, 46), 1.1);
        k.fill();
        p.drawRect(QRectF(14, 74, 72, 10));
        break;
    case NavPicture::DailyReport:
        document(k);
        text(p, QRectF(28, 30, 48, 50), QStringLiteral("日"), 28);
        break;
    case NavPicture::Report:
        document(k);
        k.fill();
        p.drawRect(QRectF(36, 58, 7, 18));
        p.drawRect(QRectF(48, 46, 7, 30));
        p.drawRect(QRectF(60, 52, 7, 24));
        break;
    case NavPicture::Rewards:
    case NavPicture::Service: {
        k.fill();
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2) ? 15 : 34;
            // Ten corners, 36 degrees apart, starting straight up. The sine is subtracted because
            // y grows downwards: i = 0 gives (50,20), and i = 1 with the short radius about
            // (41,42).
            const qreal a = M_PI / 2 + i * M_PI / 5;
            star << QPointF(50 + r * std::cos(a), 54 - r * std::sin(a));
        }
        p.drawPolygon(star);
        break;
    }
    case NavPicture::Survey:
        k.line(5);
        p.drawRoundedRect(QRectF(24, 20, 52, 64), 5, 5);
        k.fill();
        p.drawRect(QRectF(38, 14, 24, 12));
        k.line(4);
        for (int y : {42, 56, 70})
            p.drawLine(QPointF(34, y), QPointF(66, y));
        break;
    case NavPicture::Anniversary:
        k.line(6);
        p.drawEllipse(QPointF(38, 56), 20, 20);
        p.drawEllipse(QPointF(62, 56), 20, 20);
        k.fill();
        p.drawPolygon(QPolygonF({QPointF(30, 30), QPointF(38, 20), QPointF(46, 30)}));
        break;
    case NavPicture::Birthday:
        k.fill();
        p.drawRect(QRectF(20, 52, 60, 30));
        p.drawRect(QRectF(28, 40, 44, 14));
        k.line(4);
        for (int x : {38, 50, 62})
            p.drawLine(QPointF(x, 38), QPointF(x, 26));
        k.fill(QColor(255, 230, 120));
        // The flames reach from y 15 to 25, so they sit just above the candles, which start at 26.
        for (int x : {38, 50, 62})
            p.drawEllipse(QPointF(x, 20), 4, 5);
        break;
    case NavPicture::Status:
        k.fill();
        for (int y : {28, 50, 72})
            p.drawEllipse(QPointF(26, y), 6, 6);
        k.line(6);
        for (int y : {28, 50, 72})
            p.drawLine(QPointF(40, y), QPointF(80, y));
        break;
    case NavPicture::Performance:
        person(k, QPointF(36, 56), 0.9);
        k.line(6);
        arrow(p, QPointF(60, 80), QPointF(84, 30));
        break;
    case NavPicture::Satisfaction:
        k.line(5);
        p.drawEllipse(QPointF(50, 50), 32, 32);
        k.fill();
        p.drawEllipse(QPointF(39, 42), 5, 5);
        p.drawEllipse(QPointF(61, 42), 5, 5);
        k.line(5);
        // From 200 to 340 degrees, the lower part of the ellipse, which makes the smile.
        p.drawArc(QRectF(32, 40, 36, 28), 200 * 16, 140 * 16);
        break;
    case NavPicture::Referrer:
        person(k, QPointF(36, 52), 0.85);
        person(k, QPointF(64, 58), 0.85);
        break;
    case NavPicture::CounterStats:
        person(k, QPointF(32, 50), 0.8);
        k.fill();
        p.drawRect(QRectF(58, 58, 8, 22));
        p.drawRect(QRectF(70, 44, 8, 36));
        break;
    case NavPicture::BarChart:
        bars(k, {26, 44, 34, 56});
        break;
    case NavPicture::Chart:
        k.fill();
        p.drawPie(QRectF(18, 18, 64, 64), 90 * 16, 250 * 16);
        // The two slices make a full circle, 250 and 110 degrees, with shared edges at 90 and at
        // 340, written here as -20. The second one's box is shifted by 6 right and 6 up, so the
        // slice stands out from the rest.
        p.drawPie(QRectF(24, 12, 64, 64), -20 * 16, 110 * 16);
        break;
    case NavPicture::Rights:
        k.line(7);
        p.drawEllipse(QPointF(34, 40), 16, 16);
        p.drawLine(QPointF(46, 52), QPointF(78, 84));
        // The shaft runs down at 45 degrees; both teeth start on it and leave at a right angle.
        p.drawLine(QPointF(66, 72), QPointF(74, 64));
        p.drawLine(QPointF(74, 80), QPointF(82, 72));
        break;
    case NavPicture::Backup:
        cylinder(k);
        k.line(6);
        // Backup and restore differ in the arrow alone: up, out of the store, for a backup and
        // down for a restore.
        arrow(p, QPointF(82, 80), QPointF(82, 44));
        break;
    case NavPicture::Restore:
        cylinder(k);
        k.line(6);
        arrow(p, QPointF(82, 44), QPointF(82, 80));
        break;
    case NavPicture::Compact:
        cylinder(k);
        k.line(5);
        // One arrow from each side points at the cylinder, as if pressing it together.
        arrow(p, QPointF(90, 50), QPointF(74, 50));
        arrow(p, QPointF(4, 50), QPointF(18, 50));
        break;
    case NavPicture::Clean:
        k.line(5);
        p.drawLine(QPointF(26, 30), QPointF(74, 30));
        p.drawLine(QPointF(42, 30), QPointF(44, 20));
        p.drawLine(QPointF(44, 20), QPointF(56, 20));
        p.drawLine(QPointF(56, 20), QPointF(58, 30));
        p.drawRoundedRect(QRectF(32, 36, 36, 48), 4, 4);
        for (int x : {42, 50, 58})
            p.drawLine(QPointF(x, 44), QPointF(x, 76));
        break;
    // NavItemPicture() returns before drawing anything for None, so this case merely completes the
    // switch.
    case NavPicture::None:
        break;
    }
}

} // namespace

QPixmap NavItemPicture(NavPicture what, const QSize& size)
{
    QPixmap pm(size);
    // A new pixmap's contents are undefined, so it is cleared first. None returns this empty
    // picture at the full size, and an item without a symbol takes the same room as the others.
    pm.fill(Qt::transparent);
    if (what == NavPicture::None)
        return pm;
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A square tile, centred in the picture (a tool button's picture is wider than high).
    const qreal side = qMin(size.width(), size.height());
    // For 48 by 32 the side is 32 and the tile starts at x 8, y 0.
    const QRectF tile((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    const QColor base = tileColour(what);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0.0, base.lighter(135));
    g.setColorAt(1.0, base.darker(115));
    // The outline is a fortieth of the side but at least one pixel: 1 on a tile of 32, 2 on one of
    // 80.
    p.setPen(QPen(base.darker(140), qMax<qreal>(1.0, side / 40)));
    p.setBrush(g);
    // The stroke is centred on the rectangle's edge, so half a pixel of inset keeps a one-pixel
    // outline inside the picture.
    p.drawRoundedRect(tile.adjusted(0.5, 0.5, -0.5, -0.5), side * 0.18, side * 0.18);

    // Translation comes before scaling because the tile's corner is given in pixels; the other way
    // round, the offset would be scaled as well.
    p.translate(tile.topLeft());
    p.scale(side / 100.0, side / 100.0);
    pictogram(p, what);
    return pm;
}

} // namespace pelm
