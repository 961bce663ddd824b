/*
 * Converts one field value between the form the engine works with and the form SQLite keeps.
 * toStorage first brings a value to the field's own type, by coercion where needed, then turns it
 * into an integer, real, text or blob. fromStorage goes the other way and judges by what the
 * column really holds, since SQLite columns can hold values of other types than declared. A stored
 * value that does not fit the field comes back unchanged instead of failing.
 */
#include "Storage.h"

#include "engine/FieldValues.h"

#include <QDateTime>
#include <QStringDecoder>
#include <cmath>

namespace engine::sqlite {

namespace {

// Whole amounts beyond this would overflow ten-thousandths; a foreign file's larger
// values are shown as stored.
constexpr qint64 CurrencyWholeLimit = 100000000000000LL; // 10^14

// Tells whether v already has the type toStorage expects for the field, so that coerce can be
// skipped. A LongLong counts only for an integer field of size 8; a field type outside the list
// gives false and goes through coerce.
bool isOwnForm(const FieldDef &field, const QVariant &v)
{
    switch (field.type) {
    case Text:
    case Memo:
        return v.typeId() == QMetaType::QString;
    case Boolean:
        return v.typeId() == QMetaType::Bool;
    case Byte:
    case Integer:
    case Long:
        return v.typeId() == QMetaType::Int
            || (field.size == 8 && v.typeId() == QMetaType::LongLong);
    case Single:
    case Double:
        return v.typeId() == QMetaType::Double;
    case Currency:
        return v.typeId() == qMetaTypeId<CurrencyValue>();
    case Date:
        return v.typeId() == QMetaType::QDateTime;
    case Binary:
    case LongBinary:
        return v.typeId() == QMetaType::QByteArray;
    default:
        return false;
    }
}

} // namespace

QVariant toStorage(const FieldDef &field, const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    const QVariant v = isOwnForm(field, value) ? value : values::coerce(field, value);
    // The coercion may itself yield null, which is then stored as NULL like a null input.
    if (v.isNull())
        return {};
    switch (field.type) {
    case Boolean:
        return QVariant(qint64(v.toBool() ? 1 : 0));
    case Byte:
    case Integer:
    case Long:
        return QVariant(v.toLongLong());
    case Single:
        return QVariant(values::singleValue(v.toDouble()));
    case Double:
        return QVariant(v.toDouble());
    case Currency:
        return QVariant(double(v.value<CurrencyValue>().tenThousandths) / 10000.0);
    case Date: {
        const QDateTime dt = v.toDateTime();
        const QTime t = dt.time();
        // Midnight is written as a date alone: 2024-03-05 00:00:00 becomes "2024-03-05", while
        // 14:30 on that day gives "2024-03-05 14:30:00". fromStorage tells the two forms apart by
        // length.
        if (t.hour() || t.minute() || t.second())
            return QVariant(dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        return QVariant(dt.toString(QStringLiteral("yyyy-MM-dd")));
    }
    default:
        return v;
    }
}

QVariant fromStorage(const FieldDef &field, const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    const int t = stored.typeId();
    const bool integral = t == QMetaType::LongLong || t == QMetaType::Int;
    const bool real = t == QMetaType::Double;
    switch (field.type) {
    case Text:
    case Memo:
        if (t == QMetaType::QByteArray) {
            // Text another tool kept as bytes reads as text; anything else stays bytes.
            const QByteArray bytes = stored.toByteArray();
            for (const char c : bytes)
                if (uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                    return stored; // control bytes: binary data, not text
            // Stateless, so that a UTF-8 sequence cut off at the end counts as an error and the
            // value stays bytes.
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QString text = decoder(bytes);
            if (decoder.hasError())
                return stored;
            return QVariant(text);
        }
        if (real)
            return QVariant(values::toText(FieldDef {{}, Double, 8, 0}, stored));
        return QVariant(stored.toString());
    case Boolean:
        if (integral || real)
            return QVariant(stored.toDouble() != 0);
        break;
    case Byte:
    case Integer:
    case Long:
        if (integral) {
            const qint64 v = stored.toLongLong();
            if (field.type == Long && field.size == 8)
                return QVariant(v);
            // A number outside the int range, such as 3000000000 in a Long of size 4, falls
            // through and is returned as stored instead of being cut off.
            if (v >= INT_MIN && v <= INT_MAX)
                return QVariant(int(v));
        }
        break;
    case Single:
    case Double:
        if (integral || real)
            return QVariant(stored.toDouble());
        break;
    case Currency:
        if (integral) {
            const qint64 v = stored.toLongLong();
            // These bounds keep v * 10000 below 10^18, which a qint64 holds.
            if (v > -CurrencyWholeLimit && v < CurrencyWholeLimit)
                return QVariant::fromValue(CurrencyValue {v * 10000});
        }
        if (real) {
            // Only an amount of at most four decimals, as the engine stores one; another
            // tool's 12.34567 is shown as stored, not rounded.
            const double d = stored.toDouble();
            if (std::isfinite(d) && std::abs(d) < double(CurrencyWholeLimit)) {
                // The amount must survive the round trip: 12.34 gives 123400, which divides back
                // to 12.34, while 12.34567 gives 123457, which divides back to 12.3457 and so is
                // no match.
                const qint64 tenThousandths = std::llround(d * 10000.0);
                if (double(tenThousandths) / 10000.0 == d)
                    return QVariant::fromValue(CurrencyValue {tenThousandths});
            }
        }
        break;
    case Date:
        if (t == QMetaType::QString) {
            const QString s = stored.toString();
            QDateTime dt;
            if (s.size() == 10)
                dt = QDateTime(QDate::fromString(s, Qt::ISODate), QTime(0, 0), Qt::UTC);
            else if (s.size() >= 19) {
                // Only the first 19 characters count; a fraction or zone after them is dropped.
                // Setting the separator to T lets "2024-03-05 14:30:00" parse as ISO.
                QString norm = s.left(19);
                norm[10] = u'T';
                dt = QDateTime::fromString(norm, Qt::ISODate);
                if (dt.isValid())
                    dt = QDateTime(dt.date(), dt.time(), Qt::UTC);
            }
            if (dt.isValid())
                return QVariant(dt);
        }
        break;
    default:
        break;
    }
    // Whatever a foreign file keeps in the column, shown as it is.
    return stored;
}

} // namespace engine::sqlite
