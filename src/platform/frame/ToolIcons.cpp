/*
 * Draws each tool bar picture with QPainter from simple shapes on a grid of 32 x 32 units. icon()
 * asks pixmap() for two sizes; pixmap() scales the painter from the grid to the wanted size and
 * calls draw(), which composes the picture, partly from the helper shapes. Later shapes cover
 * earlier ones, so the order of calls within a picture matters. The helpers leave their pen and
 * brush set, so code that follows one sets its own.
 */
#include "ToolIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(30, 30, 30);
const QColor kTitle(0, 0, 160);
const QColor kPaper(255, 255, 255);
const QColor kGreen(0, 150, 0);
const QColor kDb(230, 180, 40);
const QColor kBlue(0, 90, 200);

// Callers pass half-unit coordinates so that the 1-unit pen covers exactly one pixel row or column
// at size 32. The title strip starts half a unit in, which leaves the outline visible on the left
// and top.
void window(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.fillRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 0.5, 4), kTitle);
}

void arrow(QPainter &p, QPointF tip, bool down, const QColor &color)
{
    // y grows downwards, so a down arrow has its body at smaller y: with the tip at 25 the head
    // starts at 19 and the shaft at 13.
    const qreal d = down ? -1 : 1;
    QPolygonF a {tip,
                 tip + QPointF(-6, 6 * d),
                 tip + QPointF(-2.5, 6 * d),
                 tip + QPointF(-2.5, 12 * d),
                 tip + QPointF(2.5, 12 * d),
                 tip + QPointF(2.5, 6 * d),
                 tip + QPointF(6, 6 * d)};
    p.setPen(QPen(kInk, 1));
    p.setBrush(color);
    p.drawPolygon(a);
}

void plus(QPainter &p, QPointF c)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kGreen);
    QPainterPath path;
    path.addRect(c.x() - 2, c.y() - 6, 4, 12);
    path.addRect(c.x() - 6, c.y() - 2, 12, 4);
    // Without simplified() the outlines would cross in the middle, and the default odd-even fill
    // would leave the overlap empty.
    p.drawPath(path.simplified());
}

void cylinder(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kDb);
    const qreal e = 6;
    QPainterPath body;
    body.moveTo(r.left(), r.top() + e / 2);
    body.lineTo(r.left(), r.bottom() - e / 2);
    // Angles run counter-clockwise from three o'clock, so 180 plus 180 traces the lower half from
    // left to right; the ellipse drawn after the body hides its straight top edge.
    body.arcTo(QRectF(r.left(), r.bottom() - e, r.width(), e), 180, 180);
    body.lineTo(r.right(), r.top() + e / 2);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kDb.lighter(130));
    p.drawEllipse(QRectF(r.left(), r.top(), r.width(), e));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(r.left(), r.top() + r.height() / 3, r.width(), e), 180 * 16, 180 * 16);
}

void card(QPainter &p, const QRectF &r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(r);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // A card 15 high gets two lines, one 17 high gets three.
    for (qreal y = r.top() + 5; y < r.bottom() - 2; y += 4)
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
}

void draw(QPainter &p, ToolIcons::Icon which)
{
    switch (which) {
    case ToolIcons::MinimizeWindow:
        window(p, QRectF(3.5, 2.5, 25, 17));
        p.fillRect(QRectF(6, 26, 20, 4), kTitle);
        arrow(p, QPointF(16, 25), true, kGreen);
        break;
    case ToolIcons::RestoreWindow:
        window(p, QRectF(9.5, 3.5, 20, 15));
        window(p, QRectF(2.5, 9.5, 20, 15));
        arrow(p, QPointF(24, 17), false, kGreen);
        break;
    case ToolIcons::NewDatabase:
        cylinder(p, QRectF(3.5, 4.5, 19, 23));
        plus(p, QPointF(24, 22));
        break;
    case ToolIcons::NewTable: {
        const QRectF t(2.5, 4.5, 22, 18);
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(t);
        p.fillRect(QRectF(3, 5, 21.5, 4), QColor(170, 200, 255));
        // Rows fall at 9.5, 14 and 18.5, columns at 10 and 17.5; both loops stop short of the
        // border.
        for (qreal y = 9.5; y < t.bottom(); y += 4.5)
            p.drawLine(QPointF(t.left(), y), QPointF(t.right(), y));
        for (qreal x = 10; x < t.right(); x += 7.5)
            p.drawLine(QPointF(x, t.top()), QPointF(x, t.bottom()));
        plus(p, QPointF(24, 24));
        break;
    }
    case ToolIcons::CreateReport: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        QPolygonF page {{6.5, 2.5}, {21.5, 2.5}, {26.5, 7.5}, {26.5, 29.5}, {6.5, 29.5}};
        p.drawPolygon(page);
        p.drawPolyline(QPolygonF {{21.5, 2.5}, {21.5, 7.5}, {26.5, 7.5}});
        p.fillRect(QRectF(9, 5, 9, 3), kTitle);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        for (qreal y = 11.5; y < 20; y += 3)
            p.drawLine(QPointF(9, y), QPointF(24, y));
        // The three bars differ in height but share the base line y = 28.
        p.fillRect(QRectF(10, 23, 3, 5), QColor(220, 0, 0));
        p.fillRect(QRectF(14, 21, 3, 7), kGreen);
        p.fillRect(QRectF(18, 24, 3, 4), kBlue);
        break;
    }
    case ToolIcons::BrowseRecords:
        card(p, QRectF(8.5, 2.5, 20, 15));
        card(p, QRectF(4.5, 6.5, 20, 15));
        p.setPen(QPen(kInk, 2.5));
        p.setBrush(QColor(200, 230, 255));
        p.drawEllipse(QPointF(13, 20), 6, 6);
        p.drawLine(QPointF(17.5, 24.5), QPointF(24, 31));
        break;
    case ToolIcons::AddRecord:
        card(p, QRectF(2.5, 5.5, 22, 17));
        plus(p, QPointF(24, 24));
        break;
    case ToolIcons::ChangeRecord: {
        card(p, QRectF(2.5, 5.5, 22, 17));
        // The figure is drawn upright around its own origin and turned 45 degrees clockwise, which
        // puts its point (0, 10) at about (14, 26), to the lower left. save() and restore() keep
        // the turn from reaching later drawing.
        p.save();
        p.translate(21, 19);
        p.rotate(45);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(250, 200, 0));
        p.drawRect(QRectF(-2.5, -12, 5, 17));
        p.setBrush(QColor(240, 120, 120));
        p.drawRect(QRectF(-2.5, -14, 5, 3));
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(QPolygonF {{-2.5, 5}, {2.5, 5}, {0, 10}});
        p.restore();
        break;
    }
    case ToolIcons::PrinterSetup:
        p.setPen(QPen(kInk, 1));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9.5, 2.5, 13, 10));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(2.5, 11.5, 27, 11), 2, 2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(7.5, 19.5, 17, 10));
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawLine(QPointF(10, 23.5), QPointF(22, 23.5));
        p.drawLine(QPointF(10, 26.5), QPointF(19, 26.5));
        p.fillRect(QRectF(24, 14, 3, 2), kGreen);
        break;
    case ToolIcons::Help: {
        p.setPen(QPen(kInk, 1));
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(2.5, 2.5, 27, 27));
        QFont f(QStringLiteral("DejaVu Sans"));
        // A pixel size scales with the painter and does not depend on the screen's DPI as a point
        // size would.
        f.setPixelSize(22);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case ToolIcons::DragLabel:
        p.setPen(QPen(kInk, 1, Qt::DashLine));
        p.setBrush(QColor(255, 255, 128));
        p.drawRect(QRectF(2.5, 9.5, 27, 13));
        p.setPen(QPen(kInk, 1));
        for (qreal y = 13.5; y < 20; y += 3)
            p.drawLine(QPointF(6, y), QPointF(26, y));
        break;
    }
}

} // namespace

QPixmap ToolIcons::pixmap(Icon which, int size)
{
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so the background must be cleared before drawing.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor is floating point so that sizes between multiples of 32 work: 48 gives 1.5.
    p.scale(size / 32.0, size / 32.0);
    draw(p, which);
    return pm;
}

QIcon ToolIcons::icon(Icon which)
{
    QIcon icon;
    icon.addPixmap(pixmap(which, 32));
    icon.addPixmap(pixmap(which, 64));
    return icon;
}
