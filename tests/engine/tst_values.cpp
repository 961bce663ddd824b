/*
 * Checks the engine's conversions between field text, typed values and the SQLite form, mostly as
 * tables of rows. Text goes through values::fromText to a QVariant, then out through
 * values::toText and through sqlite::toStorage and fromStorage, and each path must give back the
 * same value. Refused input must raise an EngineError. Qt Test pairs a slot with the slot of the
 * same name plus _data, and runs it once per row. The default QLocale is state shared by the whole
 * process: date text depends on it, so it is reset before each run and some tests then replace it.
 */
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/sqlite/Storage.h"

#include <QLocale>
#include <QtTest>

using namespace engine;

namespace {

// Builds the field definition that the conversions take their type and size from. A size of 0
// means the type's usual storage size, so an explicit size of zero cannot be asked for here. Size
// matters for Text, where it is the limit in characters, and for Long, where 8 selects the 64-bit
// range.
FieldDef field(qint16 type, qint16 size = 0)
{
    return FieldDef {QStringLiteral("F"), type, size ? size : values::storageSize(type), Updatable};
}

// Takes the amount as a whole count of ten-thousandths, so expected values are exact: 12.3456 is
// 123456 and 7.50 is 75000.
QVariant money(qint64 tenThousandths)
{
    return QVariant::fromValue(CurrencyValue {tenThousandths});
}

} // namespace

// Each private slot that is not init or a _data function is a test that Qt Test finds through the
// meta-object, so a new one needs no registration. The column names in a _data slot must match the
// QFETCH names and types in its partner.
class TestValues : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. Without it, a locale left behind by the
    // locale tests would change how slashed dates in later rows are read.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Rows pair typed text with the value it must give and the text that value is shown as. Typed
    // and shown may differ, as with 7.50000 and 7.50, but both must read back to the same value.
    void acceptedText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<QString>("shown");

        QTest::newRow("integer max") << int(Integer) << 0 << "32767" << QVariant(32767) << "32767";
        QTest::newRow("integer min, blanks")
            << int(Integer) << 0 << "  -32768 " << QVariant(-32768) << "-32768";
        QTest::newRow("integer with zero fraction")
            << int(Integer) << 0 << "12.000" << QVariant(12) << "12";
        // The fraction test applies to the resulting number, not to the spelling: 1.5e2 is 150,
        // which is whole.
        QTest::newRow("integer exponent") << int(Integer) << 0 << "1.5e2" << QVariant(150) << "150";
        QTest::newRow("long max") << int(Long) << 0 << "2147483647" << QVariant(2147483647)
                                  << "2147483647";
        // The LL suffix is needed because the minus sign is applied after the literal is read, and
        // 2147483648 alone does not fit an int.
        QTest::newRow("long min") << int(Long) << 0 << "-2147483648" << QVariant(int(-2147483648LL))
                                  << "-2147483648";
        QTest::newRow("currency four decimals")
            << int(Currency) << 0 << "12.3456" << money(123456) << "12.3456";
        // Decimals are counted without trailing zeros. Five are typed here, but 7.50000 equals
        // 7.5, so it passes, while 1.23456 in refusedText does not.
        QTest::newRow("currency trailing zeros")
            << int(Currency) << 0 << "7.50000" << money(75000) << "7.50";
        // Currency shows at least two decimals and at most four: 1.1 becomes 1.10, while 0.125
        // keeps its three.
        QTest::newRow("currency one decimal")
            << int(Currency) << 0 << "1.1" << money(11000) << "1.10";
        QTest::newRow("currency whole") << int(Currency) << 0 << "12" << money(120000) << "12.00";
        QTest::newRow("currency three decimals")
            << int(Currency) << 0 << "-0.125" << money(-1250) << "-0.125";
        // The whole part is zero, so the sign has to be carried separately: dividing -1 by 10000
        // as integers gives 0 and would lose the minus.
        QTest::newRow("currency negative")
            << int(Currency) << 0 << "-0.0001" << money(-1) << "-0.0001";
        // The limit is eleven digits before the point and four after, fifteen in all. A double
        // keeps any fifteen significant digits, which is what lets the amount survive being stored
        // as a real.
        QTest::newRow("currency largest") << int(Currency) << 0 << "99999999999.9999"
                                          << money(999999999999999LL) << "99999999999.9999";
        // The shortest decimal of the float, so other tools show what was typed.
        QTest::newRow("single shortest decimal")
            << int(Single) << 0 << "0.2" << QVariant(0.2) << "0.2";
        // The value held is the double nearest to the float's shortest decimal, 3.1415927.
        // Widening the float directly would give about 3.14159274 and this row would fail.
        QTest::newRow("single rounds to float")
            << int(Single) << 0 << "3.14159265358979" << QVariant(3.1415927) << "3.1415927";
        // A double cannot hold this number; the nearest one is 9223372036854775808, one too many.
        // The text must therefore reach qint64 without passing through a double.
        QTest::newRow("long 64-bit max")
            << int(Long) << 8 << "9223372036854775807" << QVariant(qint64(9223372036854775807LL))
            << "9223372036854775807";
        // Written as a subtraction because 9223372036854775808 does not fit a signed 64-bit
        // literal.
        QTest::newRow("long 64-bit min")
            << int(Long) << 8 << "-9223372036854775808"
            << QVariant(qint64(-9223372036854775807LL - 1)) << "-9223372036854775808";
        QTest::newRow("long 64-bit")
            << int(Long) << 8 << "6000000000" << QVariant(qint64(6000000000LL)) << "6000000000";
        QTest::newRow("double") << int(Double) << 0 << "1e-3" << QVariant(0.001) << "0.001";
        QTest::newRow("double large") << int(Double) << 0 << "1e300" << QVariant(1e300) << "1e+300";
        QTest::newRow("text at its size")
            << int(Text) << 5 << "abcde" << QVariant(QStringLiteral("abcde")) << "abcde";
        // Blanks around a number are dropped, but in a Text field they are part of the value and
        // count towards its size.
        QTest::newRow("text keeps blanks")
            << int(Text) << 5 << " ab " << QVariant(QStringLiteral(" ab ")) << " ab ";
        // Characters, not UTF-16 units: five emoji fill a five-character field.
        QTest::newRow("text size in characters")
            << int(Text) << 5
            << QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
                                 "\xf0\x9f\x98\x80")
            << QVariant(QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f"
                                          "\x98\x80\xf0\x9f\x98\x80"))
            << QString::fromUtf8("\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80"
                                 "\xf0\x9f\x98\x80");
        QTest::newRow("date us") << int(Date) << 0 << "7/4/1999"
                                 << QVariant(QDateTime(QDate(1999, 7, 4), QTime(0, 0), Qt::UTC))
                                 << "7/4/1999";
        QTest::newRow("date iso") << int(Date) << 0 << "2024-02-29"
                                  << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC))
                                  << "2/29/2024";
        // A time is shown only when it is not midnight, which is why the two date rows above show
        // the day alone.
        QTest::newRow("date with time")
            << int(Date) << 0 << "2024-02-29 13:05:09"
            << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC))
            << "2/29/2024 13:05:09";
        // Blank text in a number field is accepted as a null QVariant, not refused and not read as
        // zero. The null is shown as empty text, and that text reads back as null.
        QTest::newRow("empty is null") << int(Long) << 0 << "   " << QVariant() << "";
    }
    void acceptedText()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(QVariant, expected);
        QFETCH(QString, shown);
        const FieldDef f = field(qint16(type), qint16(size));
        const QVariant v = values::fromText(f, text);
        QCOMPARE(v, expected);
        QCOMPARE(values::toText(f, v), shown);
        // What is shown is typed back to the same value.
        QCOMPARE(values::fromText(f, shown), expected);
        // And it survives the file's representation.
        QCOMPARE(sqlite::fromStorage(f, sqlite::toStorage(f, v)), expected);
    }

    // Each row names the exact error expected, since one text could break several rules. The
    // limits are tested one step outside the range, beside the accepted limits in
    // acceptedText_data.
    void refusedText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("error");

        QTest::newRow("integer above")
            << int(Integer) << 0 << "32768" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("integer below")
            << int(Integer) << 0 << "-32769" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("integer fraction")
            << int(Integer) << 0 << "1.5" << int(ErrorCode::FractionNotAllowed);
        QTest::newRow("long above")
            << int(Long) << 0 << "2147483648" << int(ErrorCode::ValueOutOfRange);
        // This is beyond 64 bits as well as 32, so the range has to be checked before any
        // conversion to an integer type.
        QTest::newRow("long huge") << int(Long) << 0 << "1e40" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("long fraction")
            << int(Long) << 0 << "0.25" << int(ErrorCode::FractionNotAllowed);
        QTest::newRow("letters in number")
            << int(Long) << 0 << "12a" << int(ErrorCode::DataTypeMismatch);
        QTest::newRow("comma decimal")
            << int(Double) << 0 << "1,5" << int(ErrorCode::DataTypeMismatch);
        QTest::newRow("currency five decimals")
            << int(Currency) << 0 << "1.23456" << int(ErrorCode::TooManyDecimals);
        QTest::newRow("currency too large")
            << int(Currency) << 0 << "100000000000" << int(ErrorCode::ValueOutOfRange);
        // 1e39 is an ordinary double but exceeds the largest float, about 3.4e38. It must be
        // refused, not turned into infinity.
        QTest::newRow("single overflow")
            << int(Single) << 0 << "1e39" << int(ErrorCode::ValueOutOfRange);
        // Past the largest double, about 1.8e308. The text is still a well-formed number, so the
        // error is about range and not about type.
        QTest::newRow("double overflow")
            << int(Double) << 0 << "1e400" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("text too long") << int(Text) << 5 << "abcdef" << int(ErrorCode::TextTooLong);
        // Three characters in five UTF-16 units, for a field of two. The "a" stands in its own
        // literal because a hex escape takes every hex digit that follows, so \x80a would be read
        // as one escape.
        QTest::newRow("text too long in characters") << int(Text) << 2
                                                     << QString::fromUtf8("\xf0\x9f\x98\x80"
                                                                          "a"
                                                                          "\xf0\x9f\x98\x80")
                                                     << int(ErrorCode::TextTooLong);
        QTest::newRow("long 64-bit above")
            << int(Long) << 8 << "9223372036854775808" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("long 64-bit below")
            << int(Long) << 8 << "-9223372036854775809" << int(ErrorCode::ValueOutOfRange);
        QTest::newRow("date invalid day")
            << int(Date) << 0 << "2/30/2023" << int(ErrorCode::DataTypeMismatch);
        // A short year is refused, so no century is ever guessed: 2/3/23 becomes neither 1923 nor
        // 2023.
        QTest::newRow("date two-digit year")
            << int(Date) << 0 << "2/3/23" << int(ErrorCode::DataTypeMismatch);
        QTest::newRow("date words")
            << int(Date) << 0 << "tomorrow" << int(ErrorCode::DataTypeMismatch);
    }
    void refusedText()
    {
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QString, text);
        QFETCH(int, error);
        const FieldDef f = field(qint16(type), qint16(size));
        try {
            values::fromText(f, text);
            // Reached only if fromText returned without throwing. Exceptions of types other than
            // EngineError are not caught below and fail the test as well.
            QFAIL("accepted");
        } catch (const EngineError &e) {
            QCOMPARE(e.number(), error);
            QVERIFY2(e.text().contains(f.name), qPrintable(e.text()));
        }
    }

    void coercedValues()
    {
        // Callers pass native values too; the same rules hold.
        QCOMPARE(values::coerce(field(Currency), 19.99), money(199900));
        // A plain number is an amount in whole units, not a raw count of ten-thousandths, so 3
        // becomes 30000.
        QCOMPARE(values::coerce(field(Currency), 3), money(30000));
        // A double is fine for an Integer field when it has no fraction; 2.5 for a Long is refused
        // further down.
        QCOMPARE(values::coerce(field(Integer), 7.0), QVariant(7));
        QCOMPARE(values::coerce(field(Date), QDate(2001, 1, 2)),
                 QVariant(QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC)));
        QVERIFY_THROWS_EXCEPTION(EngineError, values::coerce(field(Integer), 40000));
        QVERIFY_THROWS_EXCEPTION(EngineError, values::coerce(field(Long), 2.5));
        // A fifth decimal is an error and is not rounded away, otherwise this amount would quietly
        // become zero.
        QVERIFY_THROWS_EXCEPTION(EngineError, values::coerce(field(Currency), 0.00001));
        // An unsigned amount past the signed range must not wrap around to a small one.
        QVERIFY_THROWS_EXCEPTION(EngineError,
                                 values::coerce(field(Currency), QVariant::fromValue(~0ULL)));
        QVERIFY_THROWS_EXCEPTION(EngineError,
                                 values::coerce(field(Text, 3), QStringLiteral("four")));
    }

    void currencyIsExactThroughStorage()
    {
        // Every four-decimal amount in range comes back from the stored real unchanged.
        const FieldDef f = field(Currency);
        // The values include both ends of the range and amounts such as 10000000000.0001, where
        // all fifteen digits matter.
        for (qint64 v : {1LL, 10LL, 33333LL, 123456789LL, 999999999999999LL, -999999999999999LL,
                         100000000000001LL, 12345678901234LL}) {
            const QVariant stored = sqlite::toStorage(f, money(v));
            // Checks the type as well as the value, because an integer or text here could
            // round-trip just as well and hide a change of the stored form.
            QCOMPARE(stored.typeId(), int(QMetaType::Double));
            QCOMPARE(sqlite::fromStorage(f, stored).value<CurrencyValue>().tenThousandths, v);
        }
    }

    // The first two rows use almost the same digits for different days: 03/04/2021 is 4 March in
    // the US, and 3/4/2021 is 3 April in Britain. The shown text follows the locale's padding, not
    // the typed one.
    void localeDates_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "M/d/yyyy"
                               << "03/04/2021" << QDate(2021, 3, 4) << "3/4/2021";
        QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "dd/MM/yyyy"
                               << "3/4/2021" << QDate(2021, 4, 3) << "03/04/2021";
        // The C locale is expected to use the US form.
        QTest::newRow("C locale") << QLocale::c() << "M/d/yyyy"
                                  << "5/6/2001" << QDate(2001, 5, 6) << "5/6/2001";
        QTest::newRow("C locale iso") << QLocale::c() << "M/d/yyyy"
                                      << "2001-05-06" << QDate(2001, 5, 6) << "5/6/2001";
        // Year-first text is read the same way whatever the locale's own order, so 2021-04-03 is 3
        // April here too.
        QTest::newRow("en_GB iso")
            << QLocale(QLocale::English, QLocale::UnitedKingdom) << "dd/MM/yyyy"
            << "2021-04-03" << QDate(2021, 4, 3) << "03/04/2021";
    }
    void localeDates()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, format);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        QFETCH(QString, shown);
        // Replaces the locale set by init, and must come before the calls below, which read the
        // default locale.
        QLocale::setDefault(locale);
        QCOMPARE(values::shortDateFormat(), format);
        QVERIFY(values::isValidDate(typed));
        const QVariant v = values::fromText(field(Date), typed);
        QCOMPARE(v.toDateTime().date(), date);
        QCOMPARE(values::toText(field(Date), v), shown);
        // With no time of day, the stored form is just the ISO day, such as 2021-03-04, and does
        // not vary with the locale.
        QCOMPARE(sqlite::toStorage(field(Date), v).toString(), date.toString(Qt::ISODate));
    }

    // Whatever a locale shows for a date is taken back as that date: native digits, month
    // names, blanks and dots in the short form, and the time of day after it.
    void everyLocaleTakesBackItsOwnDates_data()
    {
        QTest::addColumn<QLocale>("locale");
        int n = 0;
        // The running number keeps row names distinct, since different locales can share a
        // bcp47Name.
        for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript,
                                                         QLocale::AnyTerritory))
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(++n).arg(l.bcp47Name()))) << l;
    }
    void everyLocaleTakesBackItsOwnDates()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // Chosen for a leap day, two-digit and one-digit days and months, a time after the date,
        // and the years 100 and 9999 at the ends of what four digits can hold.
        const QDateTime dates[] = {QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC),
                                   QDateTime(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC),
                                   QDateTime(QDate(2023, 10, 5), QTime(13, 5, 9), Qt::UTC),
                                   QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC),
                                   QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC)};
        // Written as the locale itself writes its short form, however the engine writes it.
        const QLocale writer = locale.language() == QLocale::C
            ? QLocale(QLocale::English, QLocale::UnitedStates)
            : locale;
        for (const QDateTime &date : dates) {
            const QString shown = values::toText(field(Date), date);
            // The pattern comes from the engine itself, so this compares the digits and month
            // names it writes, not its choice of pattern. localeDates checks the pattern for a few
            // locales.
            QString expected = writer.toString(date.date(), values::shortDateFormat());
            if (date.time() != QTime(0, 0))
                expected += u' ' + date.time().toString(QStringLiteral("HH:mm:ss"));
            QCOMPARE(shown, expected);
            QVERIFY2(values::isValidDate(shown),
                     qPrintable(shown + " in the form " + values::shortDateFormat()));
            QCOMPARE(values::fromText(field(Date), shown), QVariant(date));
        }
    }

    // A text may be a number, a date or neither. The date column assumes the US order set by init,
    // so 13/31/1999 fails on month 13.
    void validity_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("date");
        QTest::newRow("integer") << "42" << true << false;
        QTest::newRow("decimal, blanks") << " -3.25 " << true << false;
        QTest::newRow("exponent") << "6.02E23" << true << false;
        QTest::newRow("leading point") << ".5" << true << false;
        QTest::newRow("two points") << "1.2.3" << false << false;
        // Refused although the comma is the grouping sign of the current locale. Numbers are read
        // the same way in every row, whatever the locale allows.
        QTest::newRow("grouping") << "1,000" << false << false;
        QTest::newRow("hex") << "0x10" << false << false;
        // Qt's own text-to-double conversion accepts "inf", so success there is not enough to call
        // the text a number.
        QTest::newRow("infinity") << "inf" << false << false;
        QTest::newRow("us date") << "12/31/1999" << false << true;
        QTest::newRow("not a day") << "13/31/1999" << false << false;
        // Empty text is not a valid number or date, even though fromText accepts blank text as
        // null. Callers that allow nulls have to handle it separately.
        QTest::newRow("empty") << "" << false << false;
    }
    void validity()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QFETCH(bool, date);
        QCOMPARE(values::isValidNumber(text), number);
        QCOMPARE(values::isValidDate(text), date);
    }

    // The stored date form, read from text and from stored UTF-8 alike.
    void isoDates_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("iso");
        QTest::newRow("a day") << "1999-12-31" << true;
        QTest::newRow("leap day") << "2000-02-29" << true;
        // Century years are leap years only when divisible by 400, so 2000 has a 29 February and
        // 1900 does not.
        QTest::newRow("no leap day") << "1900-02-29" << false;
        QTest::newRow("month 13") << "1999-13-01" << false;
        QTest::newRow("year 100") << "0100-01-01" << true;
        // The smallest year accepted is 100, even though 0099 has the right number of digits.
        QTest::newRow("year 99") << "0099-01-01" << false;
        QTest::newRow("with a time") << "1999-12-31 10:00:00" << false;
        QTest::newRow("slashes") << "1999/12/31" << false;
        QTest::newRow("a letter") << "1999-1a-31" << false;
        // U+0661 is the Arabic-Indic digit one. The text has the right length in UTF-16 and
        // Unicode counts the character as a digit, so only a test for ASCII digits refuses it. In
        // UTF-8 it takes two bytes, making eleven.
        QTest::newRow("wide digit") << QString::fromUtf8("1999-12-3\u0661") << false;
        QTest::newRow("empty") << "" << false;
    }
    void isoDates()
    {
        QFETCH(QString, text);
        QFETCH(bool, iso);
        QCOMPARE(values::isIsoDate(QStringView(text)), iso);
        // The view does not own its bytes, so the array is kept in a variable that outlives it.
        const QByteArray utf8 = text.toUtf8();
        QCOMPARE(values::isIsoDate(QByteArrayView(utf8)), iso);
    }

    // The whole text must be the word: letter case is ignored, but blanks are not trimmed and
    // prefixes do not count.
    void yesNoWords_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("word"); // 1 true, 0 false, -1 no such word
        QTest::newRow("yes") << QByteArray("yes") << 1;
        QTest::newRow("TRUE") << QByteArray("TRUE") << 1;
        QTest::newRow("No") << QByteArray("No") << 0;
        QTest::newRow("fAlSe") << QByteArray("fAlSe") << 0;
        QTest::newRow("a blank") << QByteArray("yes ") << -1;
        QTest::newRow("longer") << QByteArray("yess") << -1;
        QTest::newRow("shorter") << QByteArray("ye") << -1;
        QTest::newRow("on") << QByteArray("on") << -1;
        QTest::newRow("a number") << QByteArray("1") << -1;
        // The byte 0x0f shares its low five bits with the letter o, 0x6f. A case-blind comparison
        // that masks too many bits would read this as "no".
        QTest::newRow("not a letter") << QByteArray("n\x0f") << -1;
        QTest::newRow("empty") << QByteArray() << -1;
    }
    void yesNoWords()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, word);
        const std::optional<bool> found = values::yesNoWord(text);
        // Folds the optional into one int so that "no" (0) and no word at all (-1) stay apart.
        QCOMPARE(found.has_value() ? int(*found) : -1, word);
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The moc file is included after
// it because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same
// file, after the class.
QTEST_GUILESS_MAIN(TestValues)
#include "tst_values.moc"
