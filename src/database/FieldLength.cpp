/*
 * Turns typed text into a 16-bit length by way of a rounded double.
 */
#include "FieldLength.h"

#include <QRegularExpression>
#include <cmath>

std::optional<qint16> FieldLength(const QString &typed)
{
    static const QRegularExpression leading(
        QStringLiteral(R"(^\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))"));
    const QRegularExpressionMatch match = leading.match(typed);
    if (!match.hasMatch())
        return qint16(0);
    const double value = std::nearbyint(match.captured(1).toDouble());
    // Tested before the cast, as converting an out-of-range double is undefined; 1e999 arrives
    // here as infinity.
    if (!std::isfinite(value) || value < -32768.0 || value > 32767.0)
        return std::nullopt;
    return qint16(value);
}
