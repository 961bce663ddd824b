#include "PageDevice.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <optional>

namespace {
constexpr qreal MeasureSize = 100;

// Metrics at a large size on a 72-dpi image: a pixel is a point, and rounding to whole
// pixels costs nothing worth counting when scaled down. Made once (a label print measures
// every line) and let go with the application, whose fonts they use.
const QFontMetricsF &measure()
{
    static std::optional<QFontMetricsF> metrics;
    if (!metrics) {
        QImage device(1, 1, QImage::Format_RGB32);
        device.setDotsPerMeterX(qRound(72 / 0.0254));
        device.setDotsPerMeterY(qRound(72 / 0.0254));
        metrics.emplace(PageDevice::sheetFont(MeasureSize), &device);
        qAddPostRoutine([] { metrics.reset(); });
    }
    return *metrics;
}
} // namespace

bool PageDevice::Page::isEmpty() const
{
    if (!placed.isEmpty() || !placedBars.isEmpty() || !sheetTexts.isEmpty()
        || !sheetOutlines.isEmpty() || !sheetBars.isEmpty())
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

bool PageDevice::sheetTextSurelyFits(const QString &text, qreal pointSize, qreal width)
{
    static std::optional<std::array<qreal, 256>> advances;
    if (!advances) {
        advances.emplace();
        for (int c = 0; c < 256; ++c)
            (*advances)[size_t(c)] = measure().horizontalAdvance(QChar(c));
    }
    qreal sum = 0;
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
        sum += (*advances)[c.unicode()];
    }
    // Shaping may kern or join a pair a little differently from the sum of the parts.
    return sum * pointSize / MeasureSize * 1.03 <= width;
}

qreal PageDevice::sheetAscent(qreal pointSize)
{
    return measure().ascent() * pointSize / MeasureSize;
}

qreal PageDevice::sheetDescent(qreal pointSize)
{
    return measure().descent() * pointSize / MeasureSize;
}
