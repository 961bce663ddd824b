#include "TypeGuess.h"

#include "CsvValues.h"

#include "engine/FieldValues.h"

#include <algorithm>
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
    // An exponent moves the point, so counting the characters after it would say nothing; the
    // caller strikes Currency on -1.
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

void TypeGuess::add(const QString &value)
{
    add(QByteArrayView(value.toUtf8()));
}

namespace {
bool asciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The value's length as a QString would have it (UTF-16 units), from its UTF-8.
int utf16Length(QByteArrayView utf8)
{
    qsizetype n = 0;
    for (char c : utf8) {
        const uchar u = uchar(c);
        n += (u & 0xC0) != 0x80;
        n += u >= 0xF0; // a surrogate pair
    }
    return int(qMin<qsizetype>(n, std::numeric_limits<int>::max()));
}

// Longer than any number, date or Yes/No in another form than plain digits.
constexpr qsizetype LongestForm = 1024;
} // namespace

void TypeGuess::add(QByteArrayView raw)
{
    m_longest = qMax(m_longest, utf16Length(raw));
    if (!m_boolean && !m_number && !m_currencyDigits && !m_date)
        return; // text already: only the length still counts
    // Blanks cut as QString::trimmed does; an end that is not ASCII goes through QString.
    qsizetype b = 0, e = raw.size();
    while (b < e && asciiBlank(raw[b]))
        ++b;
    while (e > b && asciiBlank(raw[e - 1]))
        --e;
    if (b == e)
        return;
    m_any = true;
    if (uchar(raw[b]) >= 0x80 || uchar(raw[e - 1]) >= 0x80) {
        if (raw.size() > LongestForm) {
            m_boolean = m_long = m_number = m_currencyDigits = m_date = false;
            return;
        }
        const QString text = QString::fromUtf8(raw).trimmed();
        if (text.isEmpty())
            return;
        return judge(text);
    }
    const QByteArrayView t = raw.sliced(b, e - b);
    if (m_boolean && !engine::values::yesNoWord(t))
        m_boolean = false;

    // Plain numbers (digits, a sign, a point) are by far the most common values and
    // never dates; they are judged here without the engine's general parsers.
    qsizetype i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    const qsizetype wholeDigits = i - wholeStart;
    qsizetype decimals = 0;
    bool point = false;
    if (i < t.size() && t[i] == '.') {
        point = true;
        const qsizetype f = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        decimals = i - f;
    }
    if (i == t.size() && wholeDigits + decimals > 0) {
        if (m_long) {
            bool ok = wholeDigits <= 12 && !point;
            qint64 v = 0;
            for (qsizetype d = wholeStart; ok && d < i; ++d)
                v = v * 10 + (t[d] - '0');
            if (t[0] == '-')
                v = -v;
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
    // Yes/No words, ISO dates and amounts with a dollar sign are the other common values:
    // judged here as judge() would, without its general parsers.
    if (engine::values::yesNoWord(t)) {
        m_long = m_number = m_currencyDigits = m_date = false;
        return;
    }
    if (engine::values::isIsoDate(t)) {
        m_boolean = m_long = m_number = m_currencyDigits = false;
        return;
    }
    if (dollarAmount(t))
        return;
    if (t.size() > LongestForm) {
        m_boolean = m_long = m_number = m_currencyDigits = m_date = false;
        return;
    }
    // Most such values are short ASCII (dates, amounts, Yes/No): judged over a stack buffer,
    // without a string allocated for each.
    constexpr qsizetype Short = 64;
    if (t.size() <= Short
        && std::all_of(t.begin(), t.end(), [](char c) { return uchar(c) < 0x80; })) {
        char16_t units[Short];
        for (qsizetype k = 0; k < t.size(); ++k)
            units[k] = char16_t(uchar(t[k]));
        return judge(QString::fromRawData(reinterpret_cast<const QChar *>(units), t.size()));
    }
    judge(QString::fromUtf8(t));
}

// "$12.50", "-$3" or "$-3": the amount's digits plain, else false and nothing judged.
bool TypeGuess::dollarAmount(QByteArrayView t)
{
    qsizetype i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i >= t.size() || t[i] != '$')
        return false;
    if (++i < t.size() && i == 1 && (t[i] == '-' || t[i] == '+'))
        ++i;
    while (i < t.size() && t[i] == '0')
        ++i;
    const qsizetype significant = i;
    qsizetype whole = i;
    while (whole < t.size() && t[whole] >= '0' && t[whole] <= '9')
        ++whole;
    const qsizetype wholeDigits = whole - significant;
    qsizetype end = whole;
    qsizetype decimals = 0;
    if (end < t.size() && t[end] == '.') {
        const qsizetype f = ++end;
        while (end < t.size() && t[end] >= '0' && t[end] <= '9')
            ++end;
        decimals = end - f;
    }
    const bool anyDigit = wholeDigits + decimals > 0 || (i > 0 && t[i - 1] == '0');
    if (end != t.size() || !anyDigit)
        return false;
    if (m_number || m_currencyDigits) {
        m_number = false;
        m_currencySign = true;
        if (decimals > 4 || wholeDigits > 11)
            m_currencyDigits = false;
        if (decimals > 0) {
            m_anyDecimals = true;
            m_twoDecimals = m_twoDecimals && decimals == 2;
            m_fourDecimals = m_fourDecimals && decimals == 4;
        }
    }
    m_boolean = m_long = m_date = false;
    return true;
}

// A value that is not a plain number, trimmed: a date, an amount with its sign, another
// number form, or text.
void TypeGuess::judge(const QString &text)
{
    const QStringView t(text);
    if (m_boolean && !isBooleanWord(t))
        m_boolean = false;
    m_long = false;
    if (csvvalues::isIsoDate(t)) {
        m_boolean = m_number = m_currencyDigits = false;
        return;
    }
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
