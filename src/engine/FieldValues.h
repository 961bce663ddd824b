#pragma once

#include "Definitions.h"

#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <optional>

// The text forms of field values and the rules a value must meet to fit its field,
// defined once here so that windows check and show values exactly as the engine
// stores them.
namespace engine {

// An exact amount in ten-thousandths, the engine's currency representation.
struct CurrencyValue
{
    qint64 tenThousandths = 0;
    friend bool operator==(CurrencyValue a, CurrencyValue b) = default;
};

namespace values {

// Storage size in bytes of a fixed-size type (0 for text, memo and binary types).
qint16 storageSize(qint16 type);

// True when the type holds numbers (integer, long, currency, single, double, byte).
bool isNumeric(qint16 type);

// A field's own representation of a value: Text/Memo QString, Integer/Long/Byte int
// (a Long of size 8, a 64-bit integer column of another tool, qint64), Boolean bool,
// Single/Double double (a single as the shortest decimal of its float value), Currency
// CurrencyValue, Date QDateTime in UTC used as a plain calendar value (seconds kept),
// binary types QByteArray; null is an invalid QVariant.

// Converts typed text to the value stored in the field. Empty text gives a null
// QVariant. Throws EngineError (DataTypeMismatch, ValueOutOfRange, FractionNotAllowed,
// TooManyDecimals, TextTooLong) naming the field when the text does not fit.
QVariant fromText(const FieldDef &field, const QString &text);
// True for YYYY-MM-DD naming a real day in years 100 to 9999, the form dates are stored in.
bool isIsoDate(QStringView text);
bool isIsoDate(QByteArrayView text); // the same over stored UTF-8
// The Yes/No words of bulk text, in any case: "yes" and "true" are true, "no" and
// "false" false; anything else (blanks included) is no such word.
std::optional<bool> yesNoWord(QByteArrayView text);

// Checks a value that came from a caller (not from text) against the field and
// returns it in the field's own representation; throws as fromText does.
QVariant coerce(const FieldDef &field, const QVariant &value);

// The text form a window shows: dates in the locale's short-date form with a
// four-digit year, numbers in the C locale without grouping, currency with two to
// four decimals, null as empty text.
QString toText(const FieldDef &field, const QVariant &value);

// Characters (code points) in a text, as a Text field's size counts them.
qsizetype characterCount(const QString &text);

// The double a Single keeps for v: the shortest decimal that reads back as float(v).
double singleValue(double v);
// Whether v is what a Single holds (a float, or the shortest decimal of one). Another
// program may write any double into a Single field: such a value is shown and exported
// as stored, not as the nearest float (1e300 is not "inf").
bool hasSingleForm(double v);

// Whether text would be taken by a number or a date field (empty text aside).
bool isValidNumber(const QString &text);
bool isValidDate(const QString &text);

// Dates: the locale's short-date form with a four-digit year, and ISO 8601 accepted too.
QString shortDateFormat();
QDateTime parseDate(const QString &text); // invalid QDateTime when it is no date
QString formatDate(const QDateTime &value);

} // namespace values
} // namespace engine

Q_DECLARE_METATYPE(engine::CurrencyValue)
