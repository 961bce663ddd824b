#pragma once

#include <QString>
#include <optional>

// The length typed for a field, read as the old numeric reading did: the leading
// number of the text (blanks before it skipped, a sign, digits, a fraction, an
// exponent), 0 when the text does not begin with a number, rounded half to even.
// Empty when that number does not fit a 16-bit integer.
std::optional<qint16> FieldLength(const QString &typed);
