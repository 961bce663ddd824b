#include "PageDevice.h"

#include <QFontMetricsF>
#include <QImage>

namespace {
constexpr qreal MeasureSize = 100;

// Metrics at a large size on a 72-dpi image: a pixel is a point, and rounding to whole
// pixels costs nothing worth counting when scaled down. Made per call: metrics kept in
// a static would outlive the application's fonts.
QFontMetricsF measure()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(72 / 0.0254));
        image.setDotsPerMeterY(qRound(72 / 0.0254));
        return image;
    }();
    return QFontMetricsF(PageDevice::sheetFont(MeasureSize), &device);
}
} // namespace

bool PageDevice::Page::isEmpty() const
{
    if (!placed.isEmpty() || !sheetTexts.isEmpty() || !sheetOutlines.isEmpty()
        || !sheetFills.isEmpty())
        return false;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            return false;
    return true;
}

QFont PageDevice::sheetFont(qreal pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setPointSizeF(pointSize);
    return font;
}

qreal PageDevice::sheetTextWidth(const QString &text, qreal pointSize)
{
    return measure().horizontalAdvance(text) * pointSize / MeasureSize;
}

qreal PageDevice::sheetAscent(qreal pointSize)
{
    return measure().ascent() * pointSize / MeasureSize;
}

qreal PageDevice::sheetDescent(qreal pointSize)
{
    return measure().descent() * pointSize / MeasureSize;
}
