/*
 * Turns field values into the text sent as parameters, and the server's text back into field
 * values. toParam first coerces a value to the field's type and then writes it in that type's
 * form. fromServer parses by type and falls back to a plain string when the text does not fit. The
 * helpers for decimals, currency and timestamps keep no state, so the calls depend on no order.
 */
#include "ServerValues.h"

#include <QCoreApplication>

#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QDateTime>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace engine::postgres::values {

namespace {

QString decimalText(double v)
{
    // std::to_chars would write nan and inf; these are the server's own spellings.
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    char buf[64];
    // Without a precision this gives the shortest text that reads back as the same double, which
    // fits easily in 64 characters. It writes no NUL, so the length comes from res.ptr.
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, int(res.ptr - buf));
}

QString currencyParam(qint64 tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Negated as unsigned, because the lowest qint64 has no positive counterpart.
    const quint64 mag = negative ? 0 - quint64(tenThousandths) : quint64(tenThousandths);
    // For -123400 the parts are 12 and 3400, giving -12.3400. The sign is written apart since a
    // whole part of 0 cannot carry it: -5 gives -0.0005.
    return QStringLiteral("%1%2.%3")
        .arg(negative ? QStringLiteral("-") : QString())
        .arg(mag / 10000)
        .arg(mag % 10000, 4, 10, QLatin1Char('0'));
}

// numeric text ("-12.3400") as ten-thousandths; false when it has more decimals or is too big.
bool parseCurrency(const char *data, int length, qint64 &out)
{
    const char *p = data, *end = data + length;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+'))
        negative = *p++ == '-';
    quint64 whole = 0;
    int digits = 0;
    while (p < end && *p >= '0' && *p <= '9') {
        whole = whole * 10 + quint64(*p++ - '0');
        if (++digits > 15)
            return false;
    }
    quint64 frac = 0;
    int decimals = 0;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9') {
            // Decimals beyond the fourth pass only as zeros, since dropping them loses nothing:
            // 1.25000 gives 12500, while 1.25001 is refused.
            if (++decimals > 4) {
                if (*p != '0')
                    return false;
                ++p;
                continue;
            }
            frac = frac * 10 + quint64(*p++ - '0');
        }
    }
    // Refuses text with anything left over, such as 1e5, and text without a digit before the
    // point, such as NaN.
    if (p != end || digits == 0)
        return false;
    // Scales a shorter fraction to four places: 12.5 has frac 5 after one decimal, which becomes
    // 5000, so the value is 125000.
    for (int d = qMin(decimals, 4); d < 4; ++d)
        frac *= 10;
    const qint64 value = qint64(whole * 10000 + frac);
    out = negative ? -value : value;
    return true;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS[.ffffff][+zz]": read by hand, as every shown date
// passes here. BC dates and infinity are no dates here.
QDateTime parseTimestamp(const char *p, int length)
{
    const auto digits = [&](int at, int count, int &out) {
        if (at + count > length)
            return false;
        out = 0;
        for (int i = at; i < at + count; ++i) {
            if (p[i] < '0' || p[i] > '9')
                return false;
            out = out * 10 + (p[i] - '0');
        }
        return true;
    };
    int y = 0, m = 0, d = 0, hh = 0, mm = 0, ss = 0;
    // The order of the tests matters: the length is checked before p[4] and p[7] are read, and
    // digits checks its own range, as the text need not end in a NUL.
    if (!digits(0, 4, y) || length < 10 || p[4] != '-' || !digits(5, 2, m) || p[7] != '-'
        || !digits(8, 2, d))
        return {};
    const QDate date(y, m, d);
    if (!date.isValid())
        return {};
    if (length == 10)
        return QDateTime(date, QTime(0, 0), Qt::UTC);
    if (p[10] != ' ' || !digits(11, 2, hh) || length < 19 || p[13] != ':' || !digits(14, 2, mm)
        || p[16] != ':' || !digits(17, 2, ss))
        return {};
    int rest = 19;
    // Fractions of a second are skipped, not rounded: 10:15:30.987 becomes 10:15:30.
    if (rest < length && p[rest] == '.')
        for (++rest; rest < length && p[rest] >= '0' && p[rest] <= '9'; ++rest) { }
    // What follows a sign is taken as a zone offset and not read; the time counts as UTC, the zone
    // the session fixes.
    if (rest < length && p[rest] != '+' && p[rest] != '-')
        return {}; // " BC" and the like
    const QTime time(hh, mm, ss);
    return time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

} // namespace

QVariant toParam(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    const QVariant v = engine::values::coerce(field, value);
    // Tested again after coercion, so that an invalid or null result also goes out as null.
    if (!v.isValid() || v.isNull())
        return {};
    switch (field.type) {
    case Boolean:
        return v.toBool() ? QStringLiteral("t") : QStringLiteral("f");
    case Byte:
    case Integer:
    case Long:
        return QString::number(v.toLongLong());
    case Single:
        // Rounded to a float, then written as a double: 0.1 goes out as 0.10000000149011612, which
        // reads back as the same float.
        return decimalText(double(float(v.toDouble())));
    case Double:
        return decimalText(v.toDouble());
    case Currency:
        return currencyParam(v.value<CurrencyValue>().tenThousandths);
    case Date: {
        const QDateTime dt = v.toDateTime();
        // Milliseconds are left out, just as parseTimestamp skips them on the way back.
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    default: {
        // The server's text holds no NUL character, and libpq would cut the value there.
        const QString text = v.toString();
        if (text.contains(QChar(u'\0')))
            throw EngineError(
                ErrorCode::DataTypeMismatch,
                QCoreApplication::translate("EngineError",
                                            "Field: %1 (the server cannot store the character NUL)")
                    .arg(field.name));
        return text;
    }
    }
}

QVariant fromServer(const FieldDef &field, const char *data, int length)
{
    switch (field.type) {
    case Boolean:
        if (length == 1 && (*data == 't' || *data == 'f'))
            return *data == 't';
        break;
    case Byte:
    case Integer:
    case Long: {
        qint64 n = 0;
        const auto res = std::from_chars(data, data + length, n);
        // The whole text has to be used up, so 12abc is kept as text instead of becoming 12.
        if (res.ec == std::errc() && res.ptr == data + length)
            return field.size == 8 ? QVariant(n) : QVariant(int(n));
        break;
    }
    case Single:
    case Double: {
        char *end = nullptr;
        // The copy supplies the closing NUL that strtod needs to stop at.
        const QByteArray bytes(data, length);
        const double d = std::strtod(bytes.constData(), &end);
        if (end == bytes.constData() + bytes.size() && length > 0)
            return field.type == Single ? engine::values::singleValue(d) : d;
        break;
    }
    case Currency: {
        qint64 t = 0;
        if (parseCurrency(data, length, t))
            return QVariant::fromValue(CurrencyValue {t});
        break;
    }
    case Date: {
        const QDateTime dt = parseTimestamp(data, length);
        if (dt.isValid())
            return dt;
        break;
    }
    default:
        break;
    }
    // Reached by the text types and by each failed parse above: a Boolean field holding yes
    // returns the string yes.
    return QString::fromUtf8(data, length);
}

} // namespace engine::postgres::values
