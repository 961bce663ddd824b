/*
 * Converts between twips, 1440 to the inch, and pixels, using the primary screen's logical DPI for
 * each axis or 96 without a screen, and places widgets by twips.
 */
#include "Twips.h"

#include "AccessibleNames.h"

#include <QGuiApplication>
#include <QScreen>

namespace twips {
namespace {
qreal dpiX()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}
qreal dpiY()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}
} // namespace

int toPixelsX(int t)
{
    return qRound(t * dpiX() / 1440.0);
}
int toPixelsY(int t)
{
    return qRound(t * dpiY() / 1440.0);
}
int fromPixelsX(int p)
{
    return qRound(p * 1440.0 / dpiX());
}
int fromPixelsY(int p)
{
    return qRound(p * 1440.0 / dpiY());
}

QRect toPixels(int left, int top, int width, int height)
{
    // Position and size are rounded separately: at 96 DPI, left 8 and width 8 give 1 and 1, a
    // right edge at 2, though 16 twips round to 1.
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left, top, width, height));
    accessiblenames::follow(widget);
}

} // namespace twips
