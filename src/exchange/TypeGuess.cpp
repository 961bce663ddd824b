#include "TypeGuess.h"

#include "CsvValues.h"

#include "platform/engine/FieldValues.h"

#include <limits>

using namespace engine;

namespace {
bool isBooleanWord(QStringView t)
{
    return t.compare(u"yes", Qt::CaseInsensitive) == 0 || t.compare(u"no", Qt::CaseInsensitive) == 0
        || t.compare(u"true", Qt::CaseInsensitive) == 0
        || t.compare(u"false", Qt::CaseInsensitive) == 0;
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

int TypeGuess::textLength(int longest)
{
    const int wanted = longest + (longest + 1) / 2;
    for (int step : {10, 20, 30, 50, 80, 100, 150, 200})
        if (wanted <= step)
            return step;
    return 255;
}

void TypeGuess::add(const QString &raw)
{
    m_longest = qMax(m_longest, int(raw.size()));
    const QStringView t = QStringView(raw).trimmed();
    if (t.isEmpty())
        return;
    m_any = true;
    if (!m_boolean && !m_number && !m_currencyDigits && !m_date)
        return; // text already: only the length still counts
    if (m_boolean && !isBooleanWord(t))
        m_boolean = false;

    // Plain numbers (digits, a sign, a point) are by far the most common values and
    // never dates; they are judged here without the engine's general parsers.
    qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    qsizetype decimals = 0;
    bool point = false;
    if (i < t.size() && t[i] == u'.') {
        point = true;
        const qsizetype f = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        decimals = i - f;
    }
    if (i == t.size() && wholeDigits + decimals > 0) {
        if (m_long) {
            bool ok = false;
            const qint64 v = wholeDigits <= 12 && !point ? t.toLongLong(&ok) : 0;
            if (!ok || v < std::numeric_limits<qint32>::min()
                || v > std::numeric_limits<qint32>::max())
                m_long = false;
        }
        if (decimals > 4 || wholeDigits > 11)
            m_currencyDigits = false;
        if (decimals > 0) {
            m_anyDecimals = true;
            m_twoDecimals = m_twoDecimals && decimals == 2;
            m_fourDecimals = m_fourDecimals && decimals == 4;
        }
        m_date = false;
        return;
    }

    m_long = false;
    if (csvvalues::isIsoDate(t)) {
        m_boolean = m_number = m_currencyDigits = false;
        return;
    }
    const QString text = t.toString();
    if (m_number || m_currencyDigits) {
        bool sign = false;
        const QString amount = csvvalues::withoutCurrencySign(text, &sign);
        if (!values::isValidNumber(text))
            m_number = false;
        if (!values::isValidNumber(amount)) {
            m_currencyDigits = false;
        } else {
            m_currencySign = m_currencySign || sign;
            const int d = decimalsOf(amount);
            if (d < 0 || d > 4 || qAbs(amount.toDouble()) >= 1e11)
                m_currencyDigits = false;
            if (d > 0) {
                m_anyDecimals = true;
                m_twoDecimals = m_twoDecimals && d == 2;
                m_fourDecimals = m_fourDecimals && d == 4;
            }
        }
    }
    if (m_date && !values::isValidDate(text))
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
    else if (m_currencyDigits
             && (m_currencySign || (m_anyDecimals && (m_twoDecimals || m_fourDecimals))))
        f.type = Currency;
    else if (m_number)
        f.type = Double;
    else if (m_date)
        f.type = Date;
    else if (m_longest <= 255)
        f.type = Text;
    else
        f.type = Memo;
    f.size = f.type == Text ? qint16(textLength(m_longest)) : values::storageSize(f.type);
    return f;
}
