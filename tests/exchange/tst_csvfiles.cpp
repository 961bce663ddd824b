/*
 * Tests the parts below an import or export, on bytes and values in memory for the most part:
 * splitting bytes into records, finding their encoding and separator, writing records, turning
 * single values into CSV text and back, and guessing a field's type from texts. Most tests are
 * driven by data rows, each with an input and the exact result. The reader is run with several
 * chunk sizes and both ways of checking the bytes, since neither may change what comes out. The
 * default locale is shared by the whole program, so it is set anew before each test.
 */
#include "exchange/CsvReader.h"
#include "exchange/CsvValues.h"
#include "exchange/CsvWriter.h"
#include "exchange/ExchangeError.h"
#include "exchange/TypeGuess.h"
#include "shell/Language.h"

#include "engine/FieldValues.h"

#include <QBuffer>
#include <QtTest>

using namespace engine;
using Enc = CsvReader::Encoding;

namespace {

// Records as one text: fields joined by "|", records by "/".
QString readAll(CsvReader &reader, QList<int> *lines = nullptr)
{
    // The reader refills the same list for each record, and line() is asked straight after next(),
    // while it still belongs to that record. For a record with line breaks in quotes the expected
    // number is that of its first line.
    QStringList records;
    QStringList fields;
    while (reader.next(fields)) {
        records << fields.join(u'|');
        if (lines)
            *lines << reader.line();
    }
    return records.join(u'/');
}

FieldDef field(qint16 type, qint16 size = 0)
{
    // A size of 0 stands for the type's own storage size; a text field would have to give its
    // length.
    return FieldDef {QStringLiteral("F"), type, size ? size : values::storageSize(type), Updatable};
}

} // namespace

// Needed for the encoding to be a column of test data, which QTest keeps by its meta type. It has
// to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(CsvReader::Encoding)

class TestCsvFiles : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well. Dates such as 7/4/1999 are read by the default locale,
    // and valueForms() switches it to German: a comparison that fails there returns before the
    // switch back, which this makes good for the next row.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void reads_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("records");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Enc>("encoding");
        QTest::addColumn<QList<int>>("lines");

        QTest::newRow("crlf") << QByteArray("a,b\r\n1,2\r\n") << "a|b/1|2"
                              << "," << Enc::Utf8 << QList<int> {1, 2};
        QTest::newRow("lf, no last line end") << QByteArray("a,b\n1,2") << "a|b/1|2"
                                              << "," << Enc::Utf8 << QList<int> {1, 2};
        QTest::newRow("mixed line ends")
            << QByteArray("a,b\r\n1,2\n3,4\r5,6\r\n") << "a|b/1|2/3|4/5|6"
            << "," << Enc::Utf8 << QList<int> {1, 2, 3, 4};
        // The three bytes of the mark must not become part of the first header, which would then
        // no longer equal "Name".
        QTest::newRow("bom") << QByteArray("\xEF\xBB\xBFName,Qty\n\xC3\xA9t\xC3\xA9,1\n")
                             << "Name|Qty/\u00E9t\u00E9|1"
                             << "," << Enc::Utf8WithBom << QList<int> {1, 2};
        // 0x80 is the euro sign and 0xE9 an e with acute accent in Windows-1252. Neither byte is
        // valid UTF-8 where it stands, which is what decides the encoding.
        QTest::newRow("windows-1252")
            << QByteArray("Name;Price\n\x80 caf\xE9;3\n") << "Name|Price/\u20AC caf\u00E9|3"
            << ";" << Enc::Windows1252 << QList<int> {1, 2};
        QTest::newRow("quotes, doubled quotes, separators, line breaks")
            << QByteArray("a,b\n\"x,y\",\"say \"\"hi\"\"\"\n\"two\r\nlines\",\"\"\nnext,1\n")
            << "a|b/x,y|say \"hi\"/two\r\nlines|/next|1"
            << "," << Enc::Utf8 << QList<int> {1, 2, 3, 5};
        // The header holds a semicolon and no comma. Split at commas, the first record would fall
        // into "Smith", " J;1" and "50".
        QTest::newRow("semicolon beats comma inside values")
            << QByteArray("Name;Price\nSmith, J;1,50\nJones;2\n")
            << "Name|Price/Smith, J|1,50/Jones|2"
            << ";" << Enc::Utf8 << QList<int> {1, 2, 3};
        QTest::newRow("tab") << QByteArray("a\tb\tc\n1\t2\t3\n") << "a|b|c/1|2|3"
                             << "\t" << Enc::Utf8 << QList<int> {1, 2};
        // Without any separator to find, the comma is reported and each line is one field.
        QTest::newRow("one column") << QByteArray("Name\nSmith\n") << "Name/Smith"
                                    << "," << Enc::Utf8 << QList<int> {1, 2};
        QTest::newRow("empty lines skipped, empty fields kept")
            << QByteArray("a,b\n\n,\n1,\n\r\n") << "a|b/|/1|"
            << "," << Enc::Utf8 << QList<int> {1, 3, 4};
        // A quote opens a quoted field only as its first character; here it follows the 5 and
        // stays as it is.
        QTest::newRow("quote inside an unquoted field")
            << QByteArray("a,b\n5\" disk,x\n") << "a|b/5\" disk|x"
            << "," << Enc::Utf8 << QList<int> {1, 2};
        QTest::newRow("utf-8 invalid late in the file is 1252 throughout")
            << QByteArray("a,b\n\xC3\xA9,1\n\xE9,2\n") << "a|b/\u00C3\u00A9|1/\u00E9|2"
            << "," << Enc::Windows1252 << QList<int> {1, 2, 3};
    }
    void reads()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(Enc, encoding);
        QFETCH(QString, separator);
        QFETCH(QString, records);
        QFETCH(QList<int>, lines);
        // Small chunks put a chunk's end inside every field, quote and line end; the
        // file's bytes checked first or as they are read, the same records either way.
        for (CsvReader::Check check :
             {CsvReader::Check::WholeFileFirst, CsvReader::Check::AsItGoes})
            for (qint64 chunk :
                 {CsvReader::DefaultChunkSize, qint64(1), qint64(2), qint64(3), qint64(5)}) {
                // Encoding and separator are compared before the first next(), so the constructor
                // must have settled both, even with chunks of one byte.
                CsvReader reader(bytes, chunk, check);
                QCOMPARE(reader.encoding(), encoding);
                QCOMPARE(QString(reader.separator()), separator);
                QList<int> seen;
                QCOMPARE(readAll(reader, &seen), records);
                QCOMPARE(seen, lines);
            }
    }

    // Chunks of a megabyte: fields, quoted line breaks and multi-byte characters cut at
    // a chunk's end must come out whole.
    void readsAcrossChunks()
    {
        QByteArray bytes("id,text\n");
        QStringList expected {QStringLiteral("id|text")};
        // The three characters at the start take two, three and four bytes in UTF-8. As the record
        // numbers grow longer, the chunk ends fall on differing places in a record.
        const QString value = QStringLiteral("\u00E9\u20AC\U0001F600 \"q\", line\nbreak");
        QString quotedValue = value;
        quotedValue.replace(u'"', QStringLiteral("\"\""));
        for (int i = 0; bytes.size() < 3 * (1 << 20); ++i) {
            bytes += QByteArray::number(i) + ",\"" + quotedValue.toUtf8() + "\"\n";
            expected << QString::number(i) + u'|' + value;
        }
        QTemporaryDir dir;
        QFile f(dir.filePath("big.csv"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        CsvReader reader(f.fileName());
        QCOMPARE(reader.encoding(), Enc::Utf8);
        QList<int> lines;
        QCOMPARE(readAll(reader, &lines), expected.join(u'/'));
        QCOMPARE(lines.last(), 2 * (expected.size() - 1));
    }

    void refuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // The length is given because the array would otherwise end at the first zero byte,
        // leaving nothing but the letters and two control characters before it.
        QTest::newRow("not text") << QByteArray("PK\x03\x04\x00\x00binary", 12)
                                  << "is not a text file";
        QTest::newRow("quote not closed")
            << QByteArray("a,b\n1,2\n3,\"open\n4,5\n") << "Line 3: a quoted field is not closed.";
        QTest::newRow("text after closing quote")
            << QByteArray("a,b\n\"x\"y,2\n")
            << "Line 2: text follows the closing quote of field 1.";
    }
    void refuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        for (CsvReader::Check check :
             {CsvReader::Check::WholeFileFirst, CsvReader::Check::AsItGoes})
            try {
                // Made inside the try because the bytes may be refused by the constructor already,
                // when the whole file is checked first, or only by a later next().
                CsvReader reader(bytes, 3, check);
                readAll(reader);
                QFAIL("no error");
            } catch (const ExchangeError &e) {
                QVERIFY2(e.text().contains(message), qPrintable(e.text()));
            }
    }

    void writesAndReadsBack()
    {
        // The first record has values that need quotes: a comma, a quote, both kinds of line
        // break. In the second only the blanks at the ends do; a semicolon or a tab is written
        // bare, as neither separates fields here.
        const QList<QStringList> records {
            {"plain", "comma,inside", "quote \"x\"", "line\nbreak", "crlf\r\nbreak"},
            {"", " blank ends ", "\u00FC\u00DF\u4E2D", "semi;colon", "tab\tin"},
        };
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            CsvWriter writer(buffer);
            for (const QStringList &r : records)
                writer.writeRecord(r);
            writer.flush();
        }
        // Records end in CR LF, while a line break inside a value keeps its own form: the LF in
        // the fourth field is not turned into CR LF.
        QVERIFY(bytes.startsWith(
            "plain,\"comma,inside\",\"quote \"\"x\"\"\",\"line\nbreak\",\"crlf\r\nbreak\"\r\n"));
        QVERIFY(bytes.contains(
            ",\" blank ends \",\xC3\xBC\xC3\x9F\xE4\xB8\xAD,semi;colon,tab\tin\r\n"));
        CsvReader reader(bytes);
        QStringList fields;
        for (const QStringList &r : records) {
            QVERIFY(reader.next(fields));
            QCOMPARE(fields, r);
        }
        QVERIFY(!reader.next(fields));
    }

    void valueForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("csv");
        QTest::newRow("yes") << int(Boolean) << QVariant(true) << "Yes";
        QTest::newRow("no") << int(Boolean) << QVariant(false) << "No";
        QTest::newRow("long") << int(Long) << QVariant(-2147483647) << "-2147483647";
        // Amounts are whole numbers of ten-thousandths: 125000 / 10000 is 12.5, written with all
        // four places. A value of -1 must keep its minus although its whole part is 0.
        QTest::newRow("currency four places")
            << int(Currency) << QVariant::fromValue(CurrencyValue {125000}) << "12.5000";
        QTest::newRow("currency negative small")
            << int(Currency) << QVariant::fromValue(CurrencyValue {-1}) << "-0.0001";
        QTest::newRow("double point decimal") << int(Double) << QVariant(1234.5) << "1234.5";
        QTest::newRow("single shortest")
            << int(Single) << QVariant(0.1) << "0.1"; // held as its shortest decimal
        // A time of midnight is left out, so a date without a time comes back as the same value;
        // any other time is written to the second.
        QTest::newRow("date iso") << int(Date)
                                  << QVariant(QDateTime(QDate(1999, 7, 4), QTime(0, 0), Qt::UTC))
                                  << "1999-07-04";
        QTest::newRow("date with time")
            << int(Date) << QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC))
            << "2024-02-29 13:05:09";
        // Null is written as empty text, and for a Double empty text must come back as null and
        // not as 0.
        QTest::newRow("null") << int(Double) << QVariant() << "";
    }
    void valueForms()
    {
        QFETCH(int, type);
        QFETCH(QVariant, value);
        QFETCH(QString, csv);
        // A German locale and the German texts must change nothing: files are read by
        // other programs.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // The result is compared so that German texts which could not be loaded fail the test;
        // otherwise it would pass without having tried them.
        QCOMPARE(language::install(QStringLiteral("de")), QStringLiteral("de"));
        const FieldDef f = field(qint16(type));
        QCOMPARE(csvvalues::toCsv(f, value), csv);
        language::install(QStringLiteral("en"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Reading takes place under the English settings again, from the expected text and not
        // from what toCsv() returned.
        const QVariant back = csvvalues::fromCsv(f, csv);
        QCOMPARE(back, value);
    }

    void currencySigns()
    {
        const FieldDef f = field(Currency);
        // 12.50 is 125000 ten-thousandths. The sign may stand before the number, after its minus
        // or, with a blank, behind it.
        QCOMPARE(csvvalues::fromCsv(f, "$12.50").value<CurrencyValue>().tenThousandths, 125000);
        QCOMPARE(csvvalues::fromCsv(f, "-$0.25").value<CurrencyValue>().tenThousandths, -2500);
        QCOMPARE(csvvalues::fromCsv(f, "3.0001 \u20AC").value<CurrencyValue>().tenThousandths,
                 30001);
    }

    void guessesTypes_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        // Empty values take no part in the guess, and upper or lower case does not matter.
        QTest::newRow("yes/no") << QStringList {"Yes", "no", "", "TRUE"} << int(Boolean) << 1;
        QTest::newRow("long") << QStringList {"1", "-20", "", "2147483647"} << int(Long) << 4;
        QTest::newRow("beyond long is double")
            << QStringList {"1", "2147483648"} << int(Double) << 8;
        QTest::newRow("currency, four places")
            << QStringList {"12.5000", "-0.0001"} << int(Currency) << 8;
        // Equal places make an amount: 12.50 and 3.00 have two each, and the 7 without any does
        // not disturb that. 1.5 beside 2.25, further down, is a Double.
        QTest::newRow("currency, two places")
            << QStringList {"12.50", "3.00", "7"} << int(Currency) << 8;
        QTest::newRow("currency, sign") << QStringList {"$12.5", "$3"} << int(Currency) << 8;
        // The last amount has twelve digits before the point, but the first is a zero:
        // 12345678901.5 is within an amount's range, so digits alone must not be counted.
        QTest::newRow("currency, sign before or after the minus")
            << QStringList {"$-3", "-$0.50", "+$7", "$012345678901.5"} << int(Currency) << 8;
        // One value beyond the range turns the whole column into Text, not into Double, which
        // would lose the sign.
        QTest::newRow("currency sign, beyond an amount's range")
            << QStringList {"$1.5", "$100000000000"} << int(Text) << 20;
        // Each value fits a type, but no one type fits both, so only Text is left.
        QTest::newRow("yes/no among dates") << QStringList {"2024-02-29", "Yes"} << int(Text) << 20;
        QTest::newRow("five decimals is double")
            << QStringList {"1.00001", "2.5"} << int(Double) << 8;
        QTest::newRow("mixed decimals is double")
            << QStringList {"1.5", "2.25"} << int(Double) << 8;
        // The second date is in the order of the United States, the locale set by init().
        QTest::newRow("dates iso and locale")
            << QStringList {"2024-02-29", "7/4/1999", "2024-01-01 10:00:00"} << int(Date) << 8;
        QTest::newRow("not all dates") << QStringList {"2024-02-29", "soon"} << int(Text) << 20;
        // Room beyond the longest value, so that the next longer one typed fits.
        QTest::newRow("text with room") << QStringList {"ab", "abcde", "1"} << int(Text) << 10;
        QTest::newRow("text 40 with room") << QStringList {QString(40, u'x')} << int(Text) << 80;
        QTest::newRow("text 200 to the most")
            << QStringList {QString(200, u'x')} << int(Text) << 255;
        QTest::newRow("text 255") << QStringList {QString(255, u'x')} << int(Text) << 255;
        QTest::newRow("memo beyond 255") << QStringList {QString(256, u'x')} << int(Memo) << 0;
        QTest::newRow("all empty") << QStringList {"", ""} << int(Text) << 50;
    }
    void guessesTypes()
    {
        QFETCH(QStringList, values);
        QFETCH(int, type);
        QFETCH(int, size);
        // The guess is built up value by value, and field() is asked once all have been added,
        // since the last one may still change the type.
        TypeGuess guess;
        for (const QString &v : values)
            guess.add(v);
        const FieldDef f = guess.field(QStringLiteral("X"));
        QCOMPARE(int(f.type), type);
        QCOMPARE(int(f.size), size);
    }
};

// The class is defined in this source file, so the moc output has to be included after it. No
// window is needed, hence the main function without a GUI.
QTEST_GUILESS_MAIN(TestCsvFiles)
#include "tst_csvfiles.moc"
