#pragma once

#include "engine/Definitions.h"

#include <QByteArrayView>
#include <QString>

// Chooses a new field's type from all of a column's values, empty ones aside: Yes/No
// when every value is yes, no, true or false; Long for whole numbers in its range;
// Currency for amounts with at most four decimals written as money is (a currency
// sign, or always two or always four decimals where there are any); Double for other
// numbers; Date when every value is a date in ISO 8601 or the locale's short form;
// otherwise Text with room beyond the longest value (textLength), Memo beyond 255
// characters. A value longer than 1 KB that is not plain digits is taken as text (no other
// form is that long), so a huge field is judged without a copy.
class TypeGuess
{
public:
    // A new Text field's length for values up to longest characters: half as much again,
    // rounded up to 10, 20, 30, 50, 80, 100, 150, 200 or 255, so that the next longer value
    // typed still fits.
    static int textLength(int longest);

    void add(const QString &value);
    void add(QByteArrayView utf8);
    engine::FieldDef field(const QString &name) const;
    int longest() const { return m_longest; }

private:
    void judge(const QString &trimmed);
    bool dollarAmount(QByteArrayView trimmed);

    bool m_any = false;
    bool m_boolean = true;
    bool m_long = true;
    bool m_number = true;
    bool m_currencyDigits = true; // every number has at most four decimals, in range
    bool m_currencySign = false;
    bool m_anyDecimals = false;
    bool m_twoDecimals = true; // every number with decimals has exactly two
    bool m_fourDecimals = true; // every number with decimals has exactly four
    bool m_date = true;
    int m_longest = 0;
};
