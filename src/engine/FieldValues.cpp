/*
 * Converts field values between typed text, the form a field stores and the text shown, and
 * refuses what a field cannot hold by throwing EngineError through fail. fromText reads typed text
 * and coerce takes a QVariant of another type; each hands over to the other for the types that the
 * other handles. Typed numbers go through Decimal, so integers and currency never pass through a
 * double on the way in. toText is the way back and shows a value of an unexpected type as it is.
 * Dates are read by parseDate and written by formatDate, which share one date form cached per
 * thread.
 */
#include "FieldValues.h"

#include <QCoreApplication>

#include "EngineError.h"

#include <QLocale>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

namespace engine::values {

namespace {

// Currency magnitudes stay below 10^11 so that every four-decimal amount has at most
// fifteen significant digits and survives the trip through a double exactly.
constexpr qint64 CurrencyLimit = 1000000000000000LL; // 10^11 in ten-thousandths

// Being noreturn matters: fromText and coerce end several branches with this call and no return
// after it.
[[noreturn]] void fail(ErrorCode code, const FieldDef &field)
{
    throw EngineError(code,
                      QCoreApplication::translate("EngineError", "Field: %1").arg(field.name));
}

// A number as typed: digits x 10^exponent, no rounding yet.
struct Decimal
{
    // Kept for zero as well, so "-0" becomes -0.0 in a Double field.
    bool negative = false;
    QString digits; // no leading or trailing zeros; empty for zero
    // Example: "12.50" gives digits "125" and exponent -1.
    int exponent = 0;
};

// Accepts an optional sign, digits with at most one point, and an optional exponent, with blanks
// around them. The decimal sign is a point whatever the locale, and group separators are refused.
// Example: "-0012.50e3" collects "001250" with two fraction digits, so the exponent is 3 - 2 = 1;
// stripping zeros leaves "125" and exponent 2, that is -12500. Pass a fresh Decimal, as negative
// is written only when a sign is present.
bool parseDecimal(const QString &input, Decimal &out)
{
    const QString s = input.trimmed();
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        out.negative = s[i] == u'-';
        ++i;
    }
    QString digits;
    int fractionDigits = 0;
    bool anyDigit = false, seenPoint = false;
    for (; i < n; ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            digits += c;
            anyDigit = true;
            if (seenPoint)
                ++fractionDigits;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    // Refuses "", "+" and "." but lets ".5" and "5." through.
    if (!anyDigit)
        return false;
    long long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negExp = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negExp = s[i] == u'-';
            ++i;
        }
        bool expDigit = false;
        for (; i < n && s[i] >= u'0' && s[i] <= u'9'; ++i) {
            expDigit = true;
            // Further digits are still consumed but no longer added, so the value stays at 999999
            // or less however long the exponent is.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - u'0');
        }
        if (!expDigit)
            return false;
        if (negExp)
            exponent = -exponent;
    }
    // Anything left over, as in "1,5" or "12 kg", makes the whole text no number.
    if (i != n)
        return false;
    exponent -= fractionDigits;
    int lead = 0;
    while (lead < digits.size() && digits[lead] == u'0')
        ++lead;
    digits = digits.mid(lead);
    // With trailing zeros gone, a negative exponent proves a real fraction: "2.00" ends as digits
    // "2" and exponent 0. decimalToInteger relies on this.
    while (!digits.isEmpty() && digits.endsWith(u'0')) {
        digits.chop(1);
        ++exponent;
    }
    // Zero has one form, whatever exponent was typed, so "0e5" equals "0".
    if (digits.isEmpty())
        exponent = 0;
    out.digits = digits;
    // The clamp makes the value fit an int and leaves room for the shift that decimalToInteger
    // adds.
    out.exponent = int(qBound(-1000000LL, exponent, 1000000LL));
    return true;
}

// digits x 10^(exponent + shift) as an integer; false when it is no whole number
// (fraction set) or its magnitude is not below limit.
bool decimalToInteger(const Decimal &d, int shift, qint64 limit, qint64 &value, bool &fraction)
{
    // Both results are set before the first return. Callers read fraction after a failure to
    // choose between the two error codes.
    fraction = false;
    value = 0;
    if (d.digits.isEmpty())
        return true;
    // For Currency the shift is 4: "1.1" is 11 x 10^-1, so exp is 3 and the value 11000
    // ten-thousandths.
    const int exp = d.exponent + shift;
    // The last digit is never zero, so a negative exp means that something is left behind the
    // point.
    if (exp < 0) {
        fraction = true;
        return false;
    }
    // No qint64 has more than 19 digits. The test also keeps the multiplying loop short for input
    // such as "1e999999".
    if (d.digits.size() + exp > 19)
        return false;
    // 19 digits fit in 128 bits with room to spare, so the range test below is exact.
    __extension__ typedef __int128 Wide;
    Wide v = 0;
    for (QChar c : d.digits)
        v = v * 10 + (c.unicode() - u'0');
    for (int k = 0; k < exp; ++k)
        v *= 10;
    if (d.negative)
        v = -v;
    // limit is exclusive, except that the largest qint64 stands for the whole 64-bit range, both
    // ends included.
    const bool full = limit == std::numeric_limits<qint64>::max();
    const Wide low = full ? Wide(std::numeric_limits<qint64>::min()) : -Wide(limit) + 1;
    const Wide high = full ? Wide(limit) : Wide(limit) - 1;
    if (v < low || v > high)
        return false;
    value = qint64(v);
    return true;
}

// Writes the number out again as digits and exponent and lets Qt round it once to a double;
// multiplying by powers of ten would add rounding errors.
double decimalToDouble(const Decimal &d)
{
    if (d.digits.isEmpty())
        return d.negative ? -0.0 : 0.0;
    const QString text = (d.negative ? QStringLiteral("-") : QString()) + d.digits
        + QStringLiteral("e") + QString::number(d.exponent);
    bool ok = false;
    double v = QLocale::c().toDouble(text, &ok);
    // The exponent's sign tells the two apart: 1e-400 becomes 0, while 1e400 becomes infinity,
    // which realFromDouble and isValidNumber then refuse.
    if (!ok) // Qt reports overflow and underflow as failures
        return d.exponent < 0 ? 0.0 : std::numeric_limits<double>::infinity();
    return v;
}

// Both ends belong to the range.
struct IntRange
{
    qint64 min, max;
};

// A Long whose size is 8 holds 64 bits; with another size it is held to 32.
bool isWideLong(const FieldDef &field)
{
    return field.type == Long && field.size == 8;
}

IntRange intRange(const FieldDef &field)
{
    switch (field.type) {
    case Byte:
        return {0, 255};
    case Integer:
        return {-32768, 32767};
    case Long:
        if (isWideLong(field))
            return {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
        return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    case Boolean:
        return {-1, 1};
    default:
        return {0, 0};
    }
}

// The QVariant holds a qint64 for a 64-bit Long and an int for the narrower fields, so the type of
// the result depends on the field.
QVariant checkedInteger(const FieldDef &field, qint64 v)
{
    const IntRange r = intRange(field);
    if (v < r.min || v > r.max)
        fail(ErrorCode::ValueOutOfRange, field);
    if (isWideLong(field))
        return QVariant(v);
    return QVariant(int(v));
}

// Two steps: the decimal must first be a whole number within 64 bits, then lie in the field's own
// range. 40000 for an Integer field passes the first and fails the second.
QVariant integerFromDecimal(const FieldDef &field, const Decimal &d)
{
    qint64 v;
    bool fraction;
    if (!decimalToInteger(d, 0, std::numeric_limits<qint64>::max(), v, fraction))
        fail(fraction ? ErrorCode::FractionNotAllowed : ErrorCode::ValueOutOfRange, field);
    return checkedInteger(field, v);
}

// Scaling by 10^4 turns "1.10" into 11000. "1.23456" leaves a fraction and is refused as having
// too many decimals, and "100000000000" reaches the limit and is out of range.
QVariant currencyFromDecimal(const FieldDef &field, const Decimal &d)
{
    qint64 v;
    bool fraction;
    if (!decimalToInteger(d, 4, CurrencyLimit, v, fraction))
        fail(fraction ? ErrorCode::TooManyDecimals : ErrorCode::ValueOutOfRange, field);
    return QVariant::fromValue(CurrencyValue {v});
}

QVariant realFromDouble(const FieldDef &field, double v)
{
    if (!std::isfinite(v))
        fail(ErrorCode::ValueOutOfRange, field);
    if (field.type == Single) {
        // Must come before singleValue, which casts to float: a double beyond the float range has
        // no float to become.
        if (std::abs(v) > double(std::numeric_limits<float>::max()))
            fail(ErrorCode::ValueOutOfRange, field);
        return QVariant(singleValue(v));
    }
    return QVariant(v);
}

// Used for Currency, where a calculated 0.30000000000000004 should count as 0.3 and not as having
// too many decimals. QString::number writes a point in every locale, so parseDecimal can read a
// finite value back and its result needs no test.
Decimal decimalFromDouble(const FieldDef &field, double v)
{
    if (!std::isfinite(v))
        fail(ErrorCode::ValueOutOfRange, field);
    // Fifteen significant digits: what a double holds of a typed decimal.
    Decimal d;
    parseDecimal(QString::number(v, 'g', 15), d);
    return d;
}

// Takes the date and clock time as they read and labels them UTC without converting: 10:30 local
// time stays 10:30. Fractions of a second are dropped.
QVariant checkedDate(const FieldDef &field, const QDateTime &dt)
{
    if (!dt.isValid())
        fail(ErrorCode::DataTypeMismatch, field);
    if (dt.date().year() < 100 || dt.date().year() > 9999)
        fail(ErrorCode::ValueOutOfRange, field);
    const QTime t = dt.time();
    return QVariant(QDateTime(dt.date(), QTime(t.hour(), t.minute(), t.second()), Qt::UTC));
}

// Bool is left out on purpose, as coerce gives it a branch of its own.
bool isIntegral(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

bool isReal(const QVariant &v)
{
    return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float;
}

// to_chars without a precision writes the fewest digits that read back as the same T, so T
// matters: 0.2 as a float gives "0.2", but the same float widened to double gives
// 0.20000000298023224.
template<typename T> QString shortest(T v)
{
    char buf[64];
    const T mag = std::abs(v);
    // Plain notation from 0.00001 up to 10^15, and an exponent beyond, which keeps the text well
    // inside the buffer.
    const auto format = (mag == 0 || (mag >= T(1e-5) && mag < T(1e15)))
        ? std::chars_format::fixed
        : std::chars_format::scientific;
    auto res = std::to_chars(buf, buf + sizeof buf, v, format);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString currencyText(qint64 tenThousandths)
{
    // Built in a buffer: every shown currency value passes through here.
    const bool negative = tenThousandths < 0;
    // Negating as unsigned is defined for the lowest qint64 too, whose magnitude no qint64 can
    // hold.
    const quint64 mag = negative ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
    char buf[32];
    char *p = buf;
    if (negative)
        *p++ = '-';
    p = std::to_chars(p, buf + sizeof buf, mag / 10000).ptr;
    // Two decimals at least, as amounts are written ("1.10"), up to the four kept.
    quint64 frac = mag % 10000;
    // Filled from the right, so leading zeros stay: a remainder of 5 gives "0005".
    char digits[4];
    for (int i = 3; i >= 0; --i, frac /= 10)
        digits[i] = char('0' + frac % 10);
    // Drops trailing zeros down to two places: 11000 gives "1.10", and -12345 gives "-1.2345".
    int used = 4;
    while (used > 2 && digits[used - 1] == '0')
        --used;
    *p++ = '.';
    for (int i = 0; i < used; ++i)
        *p++ = digits[i];
    return QString::fromLatin1(buf, int(p - buf));
}

// Takes these English words in any case, or a number, which is true unless it is zero: "0.0" has
// no digits left after parsing and is false.
bool parseBoolean(const QString &s, bool &out)
{
    const QString t = s.trimmed().toLower();
    if (t == u"true" || t == u"yes" || t == u"on") {
        out = true;
        return true;
    }
    if (t == u"false" || t == u"no" || t == u"off") {
        out = false;
        return true;
    }
    Decimal d;
    if (!parseDecimal(t, d))
        return false;
    out = !d.digits.isEmpty();
    return true;
}

// Returns a null QDateTime when either part is bad: "25:00" has the shape parseDate looks for but
// is no time, so the date is refused with it. No time at all means midnight.
QDateTime withTime(const QDate &date, const QString &timeText)
{
    if (!date.isValid())
        return {};
    if (timeText.isEmpty())
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    for (const char *fmt : {"H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(timeText, QLatin1String(fmt));
        if (t.isValid())
            return QDateTime(date, t, Qt::UTC);
    }
    return {};
}

} // namespace

// Takes one off per low surrogate, so a pair counts once: a letter and an emoji have size 3 but
// count as 2.
qsizetype characterCount(const QString &text)
{
    qsizetype n = text.size();
    for (QChar c : text)
        if (c.isLowSurrogate())
            --n;
    return n;
}

double singleValue(double v)
{
    if (!std::isfinite(v))
        return v;
    // The shortest decimal that reads back as the same float, so other tools show 0.2
    // where the user typed 0.2, not the float's 0.200000002980232.
    char buf[64];
    // The cast picks the float overload; given the double, to_chars would write the double's
    // longer digits.
    const auto res = std::to_chars(buf, buf + sizeof buf, float(v));
    double out = 0;
    std::from_chars(buf, res.ptr, out);
    return out;
}

// A value passes in either of two forms: the float widened exactly, or the short decimal that
// singleValue makes. 0.123456789 is neither, so toText shows it with its double digits. The range
// is tested first because the casts need it.
bool hasSingleForm(double v)
{
    return std::isfinite(v) && std::abs(v) <= double(std::numeric_limits<float>::max())
        && (double(float(v)) == v || singleValue(v) == v);
}

// Gives 0 for text, memo and binary types and for unknown codes, which have no fixed size. Long is
// always 4 here, so the 8 of a 64-bit Long has to be set in the field's definition.
qint16 storageSize(qint16 type)
{
    switch (type) {
    case Boolean:
    case Byte:
        return 1;
    case Integer:
        return 2;
    case Long:
    case Single:
        return 4;
    case Currency:
    case Double:
    case Date:
        return 8;
    default:
        return 0;
    }
}

bool isNumeric(qint16 type)
{
    switch (type) {
    case Byte:
    case Integer:
    case Long:
    case Currency:
    case Single:
    case Double:
        return true;
    default:
        return false;
    }
}

// Empty input becomes a null QVariant, and so do blanks alone, except for Text and Memo, which
// keep blanks as typed. Text and Memo go on to coerce, while coerce sends strings for the other
// types here; a type must be passed on in one direction only, or the two would call each other
// without end.
QVariant fromText(const FieldDef &field, const QString &text)
{
    if (field.type == Text || field.type == Memo) {
        if (text.isEmpty())
            return {};
        return coerce(field, QVariant(text));
    }
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    switch (field.type) {
    case Boolean: {
        bool b;
        if (!parseBoolean(t, b))
            fail(ErrorCode::DataTypeMismatch, field);
        return QVariant(b);
    }
    case Byte:
    case Integer:
    case Long:
    case Currency:
    case Single:
    case Double: {
        Decimal d;
        if (!parseDecimal(t, d))
            fail(ErrorCode::DataTypeMismatch, field);
        // Currency and whole numbers are made from the digits themselves, so "0.1" is exactly 1000
        // ten-thousandths. Only Single and Double go through a double.
        if (field.type == Currency)
            return currencyFromDecimal(field, d);
        if (field.type == Single || field.type == Double)
            return realFromDouble(field, decimalToDouble(d));
        return integerFromDecimal(field, d);
    }
    case Date: {
        const QDateTime dt = parseDate(t);
        if (!dt.isValid())
            fail(ErrorCode::DataTypeMismatch, field);
        return checkedDate(field, dt);
    }
    // Binary and LongBinary end here: bytes have no typed form.
    default:
        fail(ErrorCode::NotUpdatable, field);
    }
}

// Returns the value in the form the field stores, or throws. The tests look at the type the
// QVariant holds, since Qt's own conversions would accept far more than a field should.
QVariant coerce(const FieldDef &field, const QVariant &value)
{
    // Null passes for every field type, before the type code is even looked at.
    if (!value.isValid() || value.isNull())
        return {};
    switch (field.type) {
    case Text:
    case Memo: {
        // Qt can convert a byte array to a string, so it has to be refused by name, or bytes would
        // be stored as text.
        if (!value.canConvert<QString>() || value.typeId() == QMetaType::QByteArray)
            fail(ErrorCode::DataTypeMismatch, field);
        const QString s = value.toString();
        // A size of 0 means no limit, and Memo has none. The size counts characters, so an emoji
        // uses up one.
        if (field.type == Text && field.size > 0 && characterCount(s) > field.size)
            fail(ErrorCode::TextTooLong, field);
        return QVariant(s);
    }
    case Boolean:
        if (value.typeId() == QMetaType::Bool)
            return value;
        if (isIntegral(value) || isReal(value))
            return QVariant(value.toDouble() != 0);
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        fail(ErrorCode::DataTypeMismatch, field);
    case Byte:
    case Integer:
    case Long:
        if (isIntegral(value)) {
            // Tested before toLongLong, as a larger unsigned value does not fit a qint64.
            if (value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(LLONG_MAX))
                fail(ErrorCode::ValueOutOfRange, field);
            return checkedInteger(field, value.toLongLong());
        }
        if (value.typeId() == QMetaType::Bool)
            return QVariant(value.toBool() ? 1 : 0);
        if (isReal(value)) {
            const double v = value.toDouble();
            // The bound is 2^63. It must be tested before the cast to qint64 below, which is
            // undefined for doubles outside that range.
            if (!std::isfinite(v) || std::abs(v) >= 9223372036854775808.0)
                fail(ErrorCode::ValueOutOfRange, field);
            if (v != std::floor(v))
                fail(ErrorCode::FractionNotAllowed, field);
            return checkedInteger(field, qint64(v));
        }
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        fail(ErrorCode::DataTypeMismatch, field);
    case Currency:
        if (value.canConvert<CurrencyValue>() && value.typeId() == qMetaTypeId<CurrencyValue>()) {
            // Already in ten-thousandths, so only the limit is checked, and a good value is
            // returned unchanged.
            const qint64 v = value.value<CurrencyValue>().tenThousandths;
            if (v >= CurrencyLimit || v <= -CurrencyLimit)
                fail(ErrorCode::ValueOutOfRange, field);
            return value;
        }
        if (isIntegral(value)) {
            const qint64 v = value.toLongLong();
            // Compared in whole units, where the limit is 10^11, before v * 10000 below could
            // overflow.
            if ((value.typeId() == QMetaType::ULongLong && value.toULongLong() > quint64(LLONG_MAX))
                || v >= CurrencyLimit / 10000 || v <= -CurrencyLimit / 10000)
                fail(ErrorCode::ValueOutOfRange, field);
            return QVariant::fromValue(CurrencyValue {v * 10000});
        }
        if (isReal(value))
            return currencyFromDecimal(field, decimalFromDouble(field, value.toDouble()));
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        fail(ErrorCode::DataTypeMismatch, field);
    case Single:
    case Double:
        // A whole number beyond 2^53 may be rounded to the nearest double here.
        if (isIntegral(value) || isReal(value))
            return realFromDouble(field, value.toDouble());
        if (value.typeId() == qMetaTypeId<CurrencyValue>())
            return realFromDouble(field, value.value<CurrencyValue>().tenThousandths / 10000.0);
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        fail(ErrorCode::DataTypeMismatch, field);
    case Date:
        if (value.typeId() == QMetaType::QDateTime)
            return checkedDate(field, value.toDateTime());
        // A date without a time is stored as midnight.
        if (value.typeId() == QMetaType::QDate)
            return checkedDate(field, QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
        if (value.typeId() == QMetaType::QString)
            return fromText(field, value.toString());
        fail(ErrorCode::DataTypeMismatch, field);
    case Binary:
    case LongBinary:
        if (value.typeId() == QMetaType::QByteArray)
            return value;
        fail(ErrorCode::DataTypeMismatch, field);
    default:
        fail(ErrorCode::InvalidFieldType, field);
    }
}

// Never refuses a value: where no branch fits the type it holds, the switch is left and QVariant's
// own text is used.
QString toText(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Values that do not have the field's own form (foreign files may hold anything in
    // any column) are shown as they are.
    switch (field.type) {
    case Boolean:
        // The || binds tighter than ?:, so any non-zero integer is True, -1 included.
        if (value.typeId() == QMetaType::Bool || isIntegral(value))
            return value.toLongLong() != 0 || value.toBool() ? QStringLiteral("True")
                                                             : QStringLiteral("False");
        break;
    case Byte:
    case Integer:
    case Long:
        if (isIntegral(value))
            return QString::number(value.toLongLong());
        // A real number found in a whole-number column keeps its fraction on show instead of being
        // rounded.
        if (isReal(value))
            return shortest(value.toDouble());
        break;
    case Single:
        if (isReal(value) || isIntegral(value)) {
            const double v = value.toDouble();
            // Casting to float gives the short digits, but only where the value really has a float
            // form; otherwise the cast would hide digits that are stored.
            return hasSingleForm(v) ? shortest(float(v)) : shortest(v);
        }
        break;
    case Double:
        if (isReal(value) || isIntegral(value))
            return shortest(value.toDouble());
        break;
    case Currency:
        if (value.typeId() == qMetaTypeId<CurrencyValue>())
            return currencyText(value.value<CurrencyValue>().tenThousandths);
        // A bare integer counts as whole units, not ten-thousandths: 5 shows as "5".
        if (isIntegral(value))
            return QString::number(value.toLongLong());
        if (isReal(value))
            return shortest(value.toDouble());
        break;
    case Date:
        if (value.typeId() == QMetaType::QDateTime)
            return formatDate(value.toDateTime());
        if (value.typeId() == QMetaType::QDate)
            return formatDate(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
        break;
    case Binary:
    case LongBinary:
    case Text:
    case Memo:
        // Applies to Text and Memo as well, so bytes in a text column are not decoded as if they
        // were text.
        if (value.typeId() == QMetaType::QByteArray)
            return QStringLiteral("(binary data)");
        break;
    default:
        break;
    }
    return value.toString();
}

// The finite test refuses "1e400", which is well formed but overflows a double.
bool isValidNumber(const QString &text)
{
    Decimal d;
    return parseDecimal(text, d) && std::isfinite(decimalToDouble(d));
}

bool isValidDate(const QString &text)
{
    const QDateTime dt = parseDate(text);
    // The same years that checkedDate accepts, so text passed here is not refused for its year
    // when stored.
    return dt.isValid() && dt.date().year() >= 100 && dt.date().year() <= 9999;
}

namespace {
struct DateForm
{
    // Differs from locale only when the default is the C locale, so a change of default must be
    // looked for here and not in locale.
    QLocale key; // the default locale it was made for
    QLocale locale; // the one dates are written in
    QString format;
    // The format as parts, when it is numbers and separators alone in ASCII digits (the
    // common case): a date shown on every move is then written without the locale's
    // format parser. Each part is a literal text, or 'd', 'D' (dd), 'm', 'M' (MM), 'y'.
    struct Part
    {
        // 0 marks a literal; for the other parts literal stays empty.
        char field = 0;
        QString literal;
    };
    std::vector<Part> parts;
    // While this is false, parts may be half filled and must not be used.
    bool simple = false;
};

// Splits a date format into numeric fields and literals; false for anything else
// (month or day names, eras, quoted text with letters the parser would treat alike).
bool simpleDateParts(const QString &format, std::vector<DateForm::Part> &parts)
{
    // Example: "dd/MM/yyyy" becomes D, "/", M, "/", y. A run of the same letter is one field, so
    // its length decides the kind.
    parts.clear();
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        if (c == u'd' || c == u'M' || c == u'y') {
            DateForm::Part part;
            if (c == u'd' && run <= 2)
                part.field = run == 1 ? 'd' : 'D';
            else if (c == u'M' && run <= 2)
                part.field = run == 1 ? 'm' : 'M';
            else if (c == u'y' && run == 4)
                part.field = 'y';
            else
                return false;
            parts.push_back(part);
        } else if (c.isLetter() || c == u'\'') {
            return false;
        } else {
            // Neighbouring separators join in one literal, so ". " is one part and not two.
            if (parts.empty() || parts.back().field)
                parts.push_back({});
            parts.back().literal += QString(run, c);
        }
        i += run;
    }
    return true;
}

// The C locale (no LANG) has no numeric short date: dates then take the en_US form.
// Worked out once per default locale: every shown date needs it.
const DateForm &dateForm()
{
    // Each thread has its own copy, so no lock is needed. The reference returned is good until the
    // same thread calls again after the default locale has changed.
    thread_local std::optional<DateForm> cached;
    const QLocale current;
    if (!cached || !(cached->key == current)) {
        const QLocale locale = current.language() == QLocale::C
            ? QLocale(QLocale::English, QLocale::UnitedStates)
            : current;
        QString format = locale.dateFormat(QLocale::ShortFormat);
        static const QRegularExpression years(QStringLiteral("y+"));
        // Widens a two-digit year, so "M/d/yy" becomes "M/d/yyyy" and written dates have the
        // four-digit year that parseDate asks for.
        format.replace(years, QStringLiteral("yyyy"));
        cached = DateForm {current, locale, format, {}, false};
        // Locales with digits of another script are left to QLocale, as the quick path writes
        // ASCII digits only.
        cached->simple
            = locale.zeroDigit() == QLatin1String("0") && simpleDateParts(format, cached->parts);
    }
    return *cached;
}

QLocale dateLocale()
{
    return dateForm().locale;
}
} // namespace

QString shortDateFormat()
{
    return dateForm().format;
}

namespace {

// Digits of any script as ASCII, and no bidirectional marks: what a locale writes into
// a date besides the digits and its separators must not stop the date being read back.
QString plainDateText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Works on whole code points, as some scripts have their digits outside the basic plane, where
    // one digit takes two QChars.
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const auto category = QChar::category(char32_t(c));
        // The category includes the left-to-right and right-to-left marks.
        if (category == QChar::Other_Format)
            continue;
        if (category == QChar::Number_DecimalDigit && QChar::digitValue(char32_t(c)) >= 0)
            out += QChar(u'0' + QChar::digitValue(char32_t(c)));
        else
            out += QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    }
    return out;
}

bool hasFourDigitYear(const QString &text)
{
    // Exactly four digits in a row: the characters beside them must not be digits, so "12345" does
    // not count.
    static const QRegularExpression fourDigits(QStringLiteral("(^|[^0-9])[0-9]{4}($|[^0-9])"));
    return fourDigits.match(text).hasMatch();
}

QDate readDate(const QString &text, const QString &format)
{
    // The locale first (month names), then the plain C form: Qt reads a locale's own
    // short form only with the digits that locale writes.
    QDate date = dateLocale().toDate(text, format);
    if (!date.isValid())
        date = QLocale::c().toDate(text, format);
    return date;
}

} // namespace

// Tries the ISO form first, then the locale's short form, each with an optional time. Returns a
// null QDateTime for whatever it cannot read and never throws. Years below 100 are not refused
// here; checkedDate and isValidDate do that.
QDateTime parseDate(const QString &input)
{
    const QString text = plainDateText(input).trimmed();
    if (text.isEmpty())
        return {};
    // ISO 8601, as stored: date, optionally a time after a blank or a T.
    static const QRegularExpression iso(QStringLiteral(
        "^([0-9]{4}-[0-9]{2}-[0-9]{2})(?:[ T]([0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?))?$"));
    // Text of the ISO shape is settled here: "2024-13-01" comes back invalid and is not tried in
    // the locale's form.
    if (const auto m = iso.match(text); m.hasMatch())
        return withTime(QDate::fromString(m.captured(1), Qt::ISODate), m.captured(2));

    // The time of day, when there is one, is written after the date and a blank.
    QString datePart = text, timePart;
    static const QRegularExpression time(
        QStringLiteral("\\s+([0-9]{1,2}:[0-9]{2}(?::[0-9]{2})?)$"));
    // The time is cut off first, because the format used below describes the date alone: "1/2/2024
    // 10:30" leaves "1/2/2024".
    if (const auto m = time.match(text); m.hasMatch()) {
        datePart = text.left(m.capturedStart()).trimmed();
        timePart = m.captured(1);
    }
    // A four-digit year is required: "1/2/24" would otherwise mean the year 24.
    if (!hasFourDigitYear(datePart))
        return {};
    // The locale's short form with a four-digit year; single-digit days and months are
    // taken too, so "1/2/2024" and "01/02/2024" both fit.
    const QString format = plainDateText(shortDateFormat());
    QDate date = readDate(datePart, format);
    // Shortening is only done for purely numeric forms: in a format with names it would turn
    // "MMMM" into "MM" and so a month name into a number.
    if (!date.isValid() && !format.contains(QLatin1String("MMM"))
        && !format.contains(QLatin1String("ddd"))) {
        QString loose = format;
        loose.replace(QStringLiteral("dd"), QStringLiteral("d"));
        loose.replace(QStringLiteral("MM"), QStringLiteral("M"));
        date = readDate(datePart, loose);
    }
    return withTime(date, timePart);
}

// Writes the date in the form shortDateFormat describes, then the time unless it is midnight, so a
// value at midnight looks the same as a date without a time. An invalid value gives an empty
// string.
QString formatDate(const QDateTime &value)
{
    if (!value.isValid())
        return {};
    const DateForm &form = dateForm();
    QString text;
    const QDate date = value.date();
    if (form.simple) {
        text.reserve(16);
        // Collects digits from the right, pads with zeros to the width, then writes them out in
        // reverse: 7 with width 2 is stored as "7", "0" and comes out as "07". The do loop makes 0
        // give one digit.
        const auto digits = [&text](int n, int width) {
            char buffer[8];
            int k = 0;
            do {
                buffer[k++] = char('0' + n % 10);
                n /= 10;
            } while (n > 0 && k < 8);
            while (k < width)
                buffer[k++] = '0';
            while (k > 0)
                text += QLatin1Char(buffer[--k]);
        };
        for (const DateForm::Part &part : form.parts) {
            switch (part.field) {
            case 'd':
                digits(date.day(), 1);
                break;
            case 'D':
                digits(date.day(), 2);
                break;
            case 'm':
                digits(date.month(), 1);
                break;
            case 'M':
                digits(date.month(), 2);
                break;
            case 'y':
                digits(date.year(), 4);
                break;
            default:
                text += part.literal;
                break;
            }
        }
    } else {
        text = form.locale.toString(date, form.format);
    }
    const QTime t = value.time();
    // Written in a fixed form whatever the locale, one that parseDate reads back after a blank.
    if (t.hour() || t.minute() || t.second())
        text += u' ' + t.toString(QStringLiteral("HH:mm:ss"));
    return text;
}

namespace {
int code(QChar c)
{
    return c.unicode();
}
// Through uchar, since a plain char may be signed and a byte above 127 would come out negative.
int code(char c)
{
    return uchar(c);
}

// One body for UTF-16 and byte views, so neither has to be converted first. The length is tested
// before positions 4 and 7 are read. "2024-02-30" has the right shape but fails at QDate::isValid,
// and years below 100 are refused as in checkedDate.
template<typename View> bool isoDate(View t)
{
    if (t.size() != 10 || code(t[4]) != '-' || code(t[7]) != '-')
        return false;
    int parts[3] = {0, 0, 0};
    for (int i = 0, p = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++p;
            continue;
        }
        const int c = code(t[i]);
        if (c < '0' || c > '9')
            return false;
        parts[p] = parts[p] * 10 + (c - '0');
    }
    return parts[0] >= 100 && QDate::isValid(parts[0], parts[1], parts[2]);
}
} // namespace

// Matches the whole view without trimming, in any case. Other content gives nullopt, including
// "on", "off" and numbers, which parseBoolean does take.
std::optional<bool> yesNoWord(QByteArrayView t)
{
    const auto is = [&](const char *word) {
        const qsizetype n = qsizetype(strlen(word));
        if (t.size() != n)
            return false;
        // Setting bit 0x20 turns an ASCII capital into its small letter, 'Y' (0x59) into 'y'
        // (0x79). The words compared with must therefore be in small letters.
        for (qsizetype i = 0; i < n; ++i)
            if ((t[i] | 0x20) != word[i])
                return false;
        return true;
    };
    if (is("yes") || is("true"))
        return true;
    if (is("no") || is("false"))
        return false;
    return std::nullopt;
}

bool isIsoDate(QStringView t)
{
    return isoDate(t);
}

bool isIsoDate(QByteArrayView t)
{
    return isoDate(t);
}

} // namespace engine::values
