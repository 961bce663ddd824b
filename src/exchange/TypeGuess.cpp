#include "TypeGuess.h"

#include "CsvValues.h"

#include "platform/engine/FieldValues.h"

#include <limits>

using namespace engine;

namespace {
bool isBooleanWord(const QString &t)
{
    return t.compare(u"yes", Qt::CaseInsensitive) == 0 || t.compare(u"no", Qt::CaseInsensitive) == 0
           || t.compare(u"true", Qt::CaseInsensitive) == 0
           || t.compare(u"false", Qt::CaseInsensitive) == 0;
}

bool isWholeNumber(const QString &t, qint64 &value)
{
    bool ok = false;
    value = t.toLongLong(&ok);
    return ok && !t.isEmpty() && t.front() != u' ';
}

// Decimals after the point of a plain number, -1 when it has an exponent.
int decimalsOf(const QString &t)
{
    if (t.contains(u'e', Qt::CaseInsensitive))
        return -1;
    const qsizetype point = t.indexOf(u'.');
    return point < 0 ? 0 : int(t.size() - point - 1);
}
} // namespace

void TypeGuess::add(const QString &raw)
{
    m_longest = qMax(m_longest, int(raw.size()));
    const QString t = raw.trimmed();
    if (t.isEmpty())
        return;
    m_any = true;
    if (m_boolean && !isBooleanWord(t))
        m_boolean = false;
    if (m_long) {
        qint64 v;
        if (!isWholeNumber(t, v) || v < std::numeric_limits<qint32>::min()
            || v > std::numeric_limits<qint32>::max())
            m_long = false;
    }
    if (m_number || m_currencyDigits) {
        bool sign = false;
        const QString amount = csvvalues::withoutCurrencySign(t, &sign);
        const bool plain = values::isValidNumber(t);
        const bool number = values::isValidNumber(amount);
        if (!plain)
            m_number = false;
        if (!number) {
            m_currencyDigits = false;
        } else {
            m_currencySign = m_currencySign || sign;
            const int decimals = decimalsOf(amount);
            if (decimals < 0 || decimals > 4 || qAbs(amount.toDouble()) >= 1e11)
                m_currencyDigits = false;
            if (decimals > 0) {
                m_anyDecimals = true;
                m_twoDecimals = m_twoDecimals && decimals == 2;
                m_fourDecimals = m_fourDecimals && decimals == 4;
            }
        }
    }
    if (m_date && !values::isValidDate(t))
        m_date = false;
}

FieldDef TypeGuess::field(const QString &name) const
{
    FieldDef f;
    f.name = name;
    f.attributes = Updatable;
    if (!m_any) {
        f.type = Text;
        f.size = 50;
        return f;
    }
    if (m_boolean)
        f.type = Boolean;
    else if (m_long)
        f.type = Long;
    else if (m_currencyDigits && (m_currencySign || (m_anyDecimals && (m_twoDecimals || m_fourDecimals))))
        f.type = Currency;
    else if (m_number)
        f.type = Double;
    else if (m_date)
        f.type = Date;
    else if (m_longest <= 255)
        f.type = Text;
    else
        f.type = Memo;
    f.size = f.type == Text ? qint16(qMax(1, m_longest)) : values::storageSize(f.type);
    return f;
}
