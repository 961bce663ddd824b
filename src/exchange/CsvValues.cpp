/*
 * Turns field values into CSV text and back. Going out, nulls and strings are dealt with first and
 * the field's type then picks the form; coming in, the engine's own text parser does the work,
 * after a currency sign has been taken off an amount. The functions share nothing but the local
 * currency symbol, so they can be called in any order.
 */
#include "CsvValues.h"

#include "engine/FieldValues.h"

#include <QDateTime>
#include <QLocale>

#include <charconv>

namespace csvvalues {

using namespace engine;

namespace {
// Works on whole numbers, so no digit is lost to rounding: -12345 gives "-1.2345".
QString currencyText(qint64 tenThousandths)
{
    const bool negative = tenThousandths < 0;
    // Magnitudes are far below 2^63, so the negation cannot overflow.
    const quint64 m = negative ? quint64(-tenThousandths) : quint64(tenThousandths);
    // The fraction is padded to four digits; without that, 10005 would come out as "1.5" instead
    // of "1.0005".
    QString out = QString::number(m / 10000) + u'.'
        + QStringLiteral("%1").arg(m % 10000, 4, 10, QChar(u'0'));
    return negative ? u'-' + out : out;
}

bool isCurrencySign(QChar c)
{
    // Read once, at the first call. A local symbol of more than one character is not recognised,
    // as a single character is compared.
    static const QString local = QLocale().currencySymbol();
    return c == u'$' || c == u'\u20AC' || c == u'\u00A3' || c == u'\u00A5'
        || (local.size() == 1 && c == local.front());
}
} // namespace

QString toCsv(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // A foreign file's value that does not have its column's form goes out as stored.
    if (value.typeId() == QMetaType::QString)
        return value.toString();
    switch (field.type) {
    case Boolean:
        return value.toBool() ? QStringLiteral("Yes") : QStringLiteral("No");
    case Byte:
    case Integer:
    case Long:
        return QString::number(value.toLongLong());
    case Currency:
        if (value.typeId() == qMetaTypeId<CurrencyValue>())
            return currencyText(value.value<CurrencyValue>().tenThousandths);
        // Another tool's number that no amount of ten-thousandths holds: as stored.
        return values::toText(field, value);
    case Single: {
        // The shortest text that reads back as the same float, not the double's digits;
        // another tool's double as stored.
        char buffer[32];
        const double v = value.toDouble();
        const auto r = values::hasSingleForm(v)
            ? std::to_chars(buffer, buffer + sizeof buffer, float(v))
            : std::to_chars(buffer, buffer + sizeof buffer, v);
        // std::to_chars writes no terminating null, so the length comes from the end pointer.
        return QString::fromLatin1(buffer, r.ptr - buffer);
    }
    case Double: {
        char buffer[32];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.toDouble());
        return QString::fromLatin1(buffer, r.ptr - buffer);
    }
    case Date: {
        const QDateTime d = value.toDateTime();
        // Midnight counts as no time of day and goes out as the date alone.
        return d.time() == QTime(0, 0) ? d.date().toString(Qt::ISODate)
                                       : d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case Binary:
    case LongBinary:
        return QString::fromLatin1(value.toByteArray().toHex());
    default:
        return value.toString();
    }
}

bool holdsBinaryData(const FieldDef &field, const QVariant &value)
{
    // Goes by the type the value really has, against the type the field declares.
    return value.typeId() == QMetaType::QByteArray && field.type != Binary
        && field.type != LongBinary;
}

QString withoutCurrencySign(const QString &text, bool *hadSign)
{
    QString t = text.trimmed();
    bool sign = false;
    if (!t.isEmpty() && isCurrencySign(t.back())) {
        t.chop(1);
        sign = true;
    } else {
        // "$12", "-$12" and "$-12"
        const qsizetype at = t.startsWith(u'-') || t.startsWith(u'+') ? 1 : 0;
        // In "-$12" the sign stands at index 1, and removing it leaves "-12"; in "$-12" it stands
        // at 0.
        if (t.size() > at && isCurrencySign(t[at])) {
            t.remove(at, 1);
            sign = true;
        }
    }
    if (hadSign)
        *hadSign = sign;
    // Trimmed again because "12.50 €" leaves a blank behind. Text without a sign keeps its outer
    // blanks.
    return sign ? t.trimmed() : text;
}

QVariant fromCsv(const FieldDef &field, const QString &text)
{
    if (field.type == Currency)
        return values::fromText(field, withoutCurrencySign(text));
    return values::fromText(field, text);
}

bool isIsoDate(QStringView t)
{
    return engine::values::isIsoDate(t);
}

} // namespace csvvalues
