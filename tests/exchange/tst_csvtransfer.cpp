/*
 * Tests whole transfers between database files and CSV files, with some exports to xlsx and ods.
 * The usual path is to write or export a file, have analyse() examine it, turn the analysis into
 * columns with matchTable() or proposeNewTable(), and hand these to import(). The stored records
 * are then read back through the engine or through a separate SQLite connection. Many tests are
 * about failure: after an error or a cancel, tables and files must be as they were before. Each
 * test starts from a new shop.mdb whose table Goods holds four records, a number many expected
 * counts rest on.
 */
#include "exchange/CsvReader.h"
#include "exchange/CsvTransfer.h"
#include "exchange/CsvValues.h"
#include "exchange/ExchangeError.h"
#include "exchange/OdsExport.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/XlsxExport.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"

#include "engine/support_otherprogram.h"
#include "support/Fixtures.h"
#include "support/TestEnvironment.h"
#include "support_spreadsheets.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using namespace engine;
using fixtures::field;
using spreadsheets::money;
using spreadsheets::store;

namespace {

QVariant day(int y, int m, int d, QTime t = QTime(0, 0))
{
    // UTC keeps the value the same whatever time zone the tests run in.
    return QDateTime(QDate(y, m, d), t, Qt::UTC);
}

// One field of every type the engine edits.
TableDef everyType(const QString &name)
{
    return fixtures::table(name,
                           {field("Flag", Boolean), field("Small", Byte), field("Count", Integer),
                            field("Big", Long), field("Price", Currency), field("Ratio", Single),
                            field("Exact", Double), field("Born", Date), fixtures::text("Name", 40),
                            field("Notes", Memo)});
}

// Values in field order after ID; the nulls, quotes, separators, line breaks and
// non-ASCII text a round trip must keep.
QList<QList<QVariant>> everyTypeRecords()
{
    // The records go to the edges of the types: 999999999999999 ten-thousandths is
    // 99999999999.9999, and the lowest Long is cast from a long long because 2147483648 is no int.
    // The third record is null throughout. The note of 300 characters is longer than a text field
    // can be, which makes the proposed type a Memo in roundTripIntoNewTable().
    return {
        {true, 255, -32768, 2147483647, money(999999999999999LL), double(0.1f), 0.1,
         day(1999, 7, 4), QStringLiteral("Smith, \"Jr.\""),
         QStringLiteral("two\r\nlines; and a\ttab")},
        {false, 0, 32767, int(-2147483648LL), money(-1), double(-3.25e38f), -1.7976931348623157e308,
         day(2024, 2, 29, QTime(13, 5, 9)),
         QStringLiteral("\u00C5ngstr\u00F6m \u20AC \u4E2D\u6587 \U0001F600"), QString(300, u'x')},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
         QVariant(), QVariant(), QVariant()},
        {true, 1, 0, 0, money(0), 0.0, 1e-300, day(100, 1, 1), QStringLiteral(" blank ends "),
         QStringLiteral("\"")},
    };
}

// Every record's values, field by field, by field name.
QList<QList<QVariant>> load(const Database &db, const QString &source, const QStringList &names)
{
    // The source may be a table or a query. Records stay in the recordset's order, so two results
    // can be compared as whole lists.
    QList<QList<QVariant>> out;
    Recordset rs = db.openRecordset(source);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QList<QVariant> r;
        for (const QString &n : names)
            r << rs.value(n);
        out << r;
    }
    return out;
}

int recordCount(const Database &db, const QString &table)
{
    Recordset rs = db.openRecordset(table);
    // An empty recordset has no last record to move to, so it is answered before moveLast().
    if (rs.eof())
        return 0;
    rs.moveLast();
    return rs.recordCount();
}

QString write(const QString &path, const QByteArray &bytes)
{
    // An older file at the path is replaced. The file is closed when f goes out of scope, so its
    // bytes are on disk before the caller uses the path, which is returned so that the call can
    // stand inside another.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// One number a query of another program's gives.
qint64 queried(const QString &file, const QByteArray &sql)
{
    // Reads over a connection of its own and so sees only what has been committed. The -1 stays if
    // the statement cannot be prepared or gives no row, and finalizing a null statement does
    // nothing.
    OtherProgram other(file);
    sqlite3_stmt *st = nullptr;
    qint64 n = -1;
    if (sqlite3_prepare_v2(other.db, sql.constData(), -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

// A header of columns "C1"... and one record of numbers.
QByteArray wideFile(int columns)
{
    // wideFile(3) is "C1,C2,C3" and "1,2,3", each line ended by CR LF. Every value is its column's
    // number, so a stored value shows which column it came from.
    QByteArray header, record;
    for (int i = 1; i <= columns; ++i) {
        header += QByteArray(i > 1 ? ",C" : "C") + QByteArray::number(i);
        record += QByteArray(i > 1 ? "," : "") + QByteArray::number(i);
    }
    return header + "\r\n" + record + "\r\n";
}

QStringList fieldNames(const TableDef &def, bool withId = false)
{
    // The counter is left out unless asked for, because a table filled from a file numbers its
    // records itself.
    QStringList out;
    for (const FieldDef &f : def.fields)
        if (withId || !f.isAutoIncrement())
            out << f.name;
    return out;
}

} // namespace

class TestCsvTransfer : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Open on shop.mdb during each test. It must be let go before env is, as cleanup() does.
    Database db;

    QString path(const QString &name) const { return env->path(name); }

    // 10,000 more records, stored in one transaction rather than one by one.
    void addManyRecords()
    {
        // Flag and the other fields not in the header stay null. With the four records from init()
        // the table then holds 10,004.
        const QString csv
            = write(path("many.csv"), "Name,Big\n" + QByteArray("Tea,7\n").repeated(10000));
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        QCOMPARE(csvtransfer::import(db, csv, "Goods", false,
                                     csvtransfer::matchTable(a, db.tableDef("Goods"))),
                 10000);
    }

private slots:
    void init()
    {
        // Comes first, since path() asks env for the folder.
        env = std::make_unique<TestEnvironment>();
        fixtures::createDatabase(path("shop.mdb"), {everyType("Goods")});
        db = Database::open(path("shop.mdb"));
        store(db, "Goods", everyTypeRecords());
    }
    void cleanup()
    {
        // Runs after a failed test too. The time-out holds for the whole program, and a test that
        // shortens it may stop before setting it back.
        Database::setBusyTimeout(3000);
        // The database is given up before the environment with its file is.
        db = Database();
        env.reset();
    }

    // Export, then import into a table of the same definition in another file: every
    // value comes back field by field, the counter renumbering from 1.
    void roundTripIntoExistingTable()
    {
        const QString csv = path("goods.csv");
        QCOMPARE(csvtransfer::exportSource(db, "Goods", csv), 4);
        fixtures::createDatabase(path("copy.mdb"), {everyType("Goods")});
        Database copy = Database::open(path("copy.mdb"));

        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        QCOMPARE(a.records, 4);
        QStringList unmatched;
        // The table is "Goods"; asking for "goods" shows that its name is found in any case. The
        // columns come in the order of the file's header, one for each, so the first is the ID. It
        // is not imported, yet it does not count as unmatched.
        const QList<csvtransfer::Column> columns
            = csvtransfer::matchTable(a, copy.tableDef("goods"), &unmatched);
        QVERIFY(unmatched.isEmpty());
        QVERIFY(!columns.first().imported); // ID: the counter numbers the records
        QCOMPARE(csvtransfer::import(copy, csv, "Goods", false, columns), 4);

        // The IDs are compared too. They agree because the records of Goods were numbered 1 to 4
        // in the order they are exported, and the copy counts from 1 in that same order.
        const QStringList names = fieldNames(db.tableDef("Goods"), true);
        QCOMPARE(load(copy, "Goods", names), load(db, "Goods", names));
    }

    // Into a new table: the types proposed from the values, and the values again.
    void roundTripIntoNewTable()
    {
        const QString csv = path("goods.csv");
        csvtransfer::exportSource(db, "Goods", csv);
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        const QList<csvtransfer::Column> columns = csvtransfer::proposeNewTable(a);
        // Each column becomes "name type/size", so that one comparison shows every proposal at
        // once.
        QStringList proposed;
        for (const csvtransfer::Column &c : columns)
            proposed << (c.imported ? c.field.name + u' ' + QString::number(c.field.type) + u'/'
                                 + QString::number(c.field.size)
                                    : c.header + QStringLiteral(" not imported"));
        // A CSV file does not say what type a number had: Small, Count and Big all hold whole
        // numbers and get the same type. Price is known by its four decimals, Notes by its length.
        QCOMPARE(proposed,
                 (QStringList {"ID not imported", "Flag 1/1", "Small 4/4", "Count 4/4", "Big 4/4",
                               "Price 5/8", "Ratio 7/8", "Exact 7/8", "Born 8/8", "Name 10/30",
                               "Notes 12/0"}));
        QCOMPARE(csvtransfer::import(db, csv, "Imported", true, columns), 4);
        // The file's own ID column was left out, and the new table still starts with a counter
        // named ID.
        const TableDef def = db.tableDef("Imported");
        QCOMPARE(fieldNames(def, true).first(), QStringLiteral("ID"));
        QVERIFY(def.fields.first().isAutoIncrement());
        const QStringList names = fieldNames(def);
        const QList<QList<QVariant>> original = load(db, "Goods", names);
        const QList<QList<QVariant>> imported = load(db, "Imported", names);
        QCOMPARE(imported.size(), original.size());
        for (int r = 0; r < original.size(); ++r)
            for (int f = 0; f < names.size(); ++f) {
                // Small and Count became Long, Ratio Double: compare as the numbers they are.
                const QVariant a = original[r][f], b = imported[r][f];
                // 0.1 and double(0.1f) differ as doubles, the second being about 0.1000000015, but
                // are the same float. Both are narrowed before they are compared. A null Ratio
                // goes on to the last branch, where both sides must be invalid.
                if (names[f] == QLatin1String("Ratio") && a.isValid())
                    QCOMPARE(float(b.toDouble()), float(a.toDouble()));
                else if (a.typeId() == QMetaType::Int || a.typeId() == QMetaType::Double)
                    QCOMPARE(b.toDouble(), a.toDouble());
                else
                    QCOMPARE(b, a);
            }
    }

    void newTableNamesMadeValidAndUnique()
    {
        // A text-direction override (U+202E) is left out of a name as a control character is.
        const QString csv
            = write(path("names.csv"), "name,Name,,id,\" xy \",\xE2\x80\xAEgpj.exe\n1,2,3,4,5,6\n");
        const QList<csvtransfer::Column> columns
            = csvtransfer::proposeNewTable(csvtransfer::analyse(csv));
        QStringList names;
        for (const csvtransfer::Column &c : columns)
            names << (c.imported ? c.field.name : QStringLiteral("-"));
        // The second name differs from the first by case alone and gets a number. The empty header
        // is named by its position, the third. "id" would clash with the counter and is not
        // imported, and the blanks around "xy" are cut off.
        QCOMPARE(names, (QStringList {"name", "Name 2", "Field 3", "-", "xy", "gpj.exe"}));
        QCOMPARE(csvtransfer::import(db, csv, "Named", true, columns), 1);
        QCOMPARE(fieldNames(db.tableDef("Named"), true),
                 (QStringList {"ID", "name", "Name 2", "Field 3", "xy", "gpj.exe"}));
    }

    void existingTableMatchesIgnoringCase()
    {
        const QString csv
            = write(path("some.csv"), "NAME;price;Colour;name\nTea;1.5;green;Coffee\n");
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        QStringList unmatched;
        const QList<csvtransfer::Column> columns
            = csvtransfer::matchTable(a, db.tableDef("Goods"), &unmatched);
        // Colour has no field in the table. The last column does have one, but NAME has taken it
        // already: the first column wins, so Tea is stored and not Coffee.
        QCOMPARE(unmatched, (QStringList {"Colour", "name"}));
        QCOMPARE(csvtransfer::import(db, csv, "Goods", false, columns), 1);
        Recordset rs = db.openRecordset("Goods");
        // The imported record follows the four from init(), so it is the last one.
        rs.moveLast();
        QCOMPARE(rs.text("Name"), QStringLiteral("Tea"));
        QCOMPARE(rs.value("Price"), money(15000));
        // A field with no column in the file is left null, not set to No.
        QVERIFY(rs.isNull("Flag"));
    }

    // Each bad file names its fault by line, field and value; nothing is stored, and a
    // new table is not left behind.
    void malformedFilesStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray header = "Name,Price,Born,Big\r\n";
        QTest::newRow("too few fields") << header + "Tea,1,2024-01-01,5\r\nCoffee,2\r\n"
                                        << "Line 3: 2 fields where the header has 4.";
        // A surplus field is an error like a missing one; it is not dropped.
        QTest::newRow("too many fields") << header + "Tea,1,2024-01-01,5,extra\r\n"
                                         << "Line 2: 5 fields where the header has 4.";
        QTest::newRow("bad number") << header + "Tea,1,2024-01-01,5\r\nCoffee,1;5,2024-01-01,5\r\n"
                                    << "Line 3, field Price: \"1;5\" is not a number.";
        QTest::newRow("too many decimals")
            << header + "Tea,1.00001,2024-01-01,5\r\n"
            << "Line 2, field Price: \"1.00001\" has more than four decimals.";
        QTest::newRow("bad date") << header + "Tea,1,2024-02-30,5\r\n"
                                  << "Line 2, field Born: \"2024-02-30\" is not a date.";
        // One more than the largest Long, 2147483647.
        QTest::newRow("out of range")
            << header + "Tea,1,2024-01-01,2147483648\r\n"
            << "Line 2, field Big: \"2147483648\" is out of the field's range.";
        QTest::newRow("text too long") << header + QByteArray(41, 'x') + ",1,2024-01-01,5\r\n"
                                       << "is longer than the field's 40 characters.";
        QTest::newRow("mixed line ends, error on line 4")
            << QByteArray("Name,Price,Born,Big\nTea,1,2024-01-01,5\r\nA,2,2024-01-02,6\rB,x,2024-"
                          "01-03,7\n")
            << "Line 4, field Price: \"x\" is not a number.";
        QTest::newRow("line break in quotes counts")
            << header + "\"two\nlines\",1,2024-01-01,5\r\nTea,1,2024-01-01,five\r\n"
            << "Line 4, field Big: \"five\" is not a number.";
        QTest::newRow("byte-order mark, error in first field")
            << "\xEF\xBB\xBF" + header + "Tea,1,2024-01-01,5\r\nCoffee,1,2024-01-01,\xC3\xA9\r\n"
            << "Line 3, field Big: \"\u00E9\" is not a number.";
        QTest::newRow("not text") << QByteArray("Name,Price\x00\x01\x02", 13)
                                  << "is not a text file";
        // 5000 good records of 20 bytes, 100,000 bytes in all, come before the control character,
        // so the refusal arrives after much of the file has been read as text.
        QTest::newRow("not text past the first chunk") << header
                + QByteArray("Tea,1,2024-01-01,5\r\n").repeated(5000) + "Tea,1\x01,2024-01-01,5\r\n"
                                                       << "is not a text file";
        // The open quote takes in the whole rest of the file; the error names the line it started
        // on.
        QTest::newRow("quote left open") << header + "\"Tea,1,2024-01-01,5\r\n"
                                         << "Line 2: a quoted field is not closed.";
        QTest::newRow("empty") << QByteArray() << "has no header line";
        QTest::newRow("errors listed, the first ten")
            << header + QByteArray("A,x,2024-01-01,1\r\n").repeated(12)
            << "Line 11, field Price: \"x\" is not a number.\n(and more)";
    }
    void malformedFilesStoreNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString csv = write(path("bad.csv"), bytes);
        const int before = recordCount(db, "Goods");
        for (bool newTable : {false, true}) {
            try {
                // Some files are refused here and others only by import(), so both calls are
                // inside the try.
                const csvtransfer::Analysis a = csvtransfer::analyse(csv);
                // The existing table's types for the new table too, so the same values fail.
                const QList<csvtransfer::Column> columns
                    = csvtransfer::matchTable(a, db.tableDef("Goods"));
                csvtransfer::import(db, csv, newTable ? "Fresh" : "Goods", newTable, columns);
                QFAIL("no error");
            } catch (const ExchangeError &e) {
                QVERIFY2(e.text().contains(message), qPrintable(e.text()));
            }
            // Checked after each of the two rounds, so what the first leaves behind cannot pass
            // for a result of the second.
            QCOMPARE(recordCount(db, "Goods"), before);
            QVERIFY(!db.hasTable("Fresh"));
        }
    }

    // Import takes plain forms by a shortcut of its own: every value must come out as the
    // engine's own conversion of the same text, and every refusal must be the engine's.
    void valuesStoredAsTheEngineConvertsThem_data()
    {
        // The rows give texts only and no results: the test asks the engine's conversion what each
        // should become. They were picked at the borders of a type's range and among forms such as
        // signs, blanks, exponents and points without digits, so a new form can be tried by adding
        // its text.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("long") << int(
            Long) << QStringList {" 42 ",       "+7",  "-0",  "007", "2147483647", "-2147483648",
                                  "2147483648", "1.0", "1e3", "12x", "-"};
        QTest::newRow("integer") << int(Integer) << QStringList {"32767", "-32769", "5.5"};
        QTest::newRow("byte") << int(Byte) << QStringList {"255", "256", "-1"};
        QTest::newRow("double") << int(Double)
                                << QStringList {"1.5",   "-0",
                                                ".5",    "5.",
                                                "0.1",   "123456789012345678901234567890",
                                                "1e3",   "1.7976931348623157e308",
                                                "1e999", "."};
        // 16777217 is 2 to the power of 24, plus 1, the first whole number a float cannot hold.
        QTest::newRow("single") << int(Single) << QStringList {"0.1", "3.5e38", "16777217"};
        QTest::newRow("currency") << int(Currency)
                                  << QStringList {"12.34",        "-0.0001",  "99999999999.9999",
                                                  "100000000000", "12.34567", "$5",
                                                  "1e2"};
        QTest::newRow("date") << int(
            Date) << QStringList {"2024-02-29", "0099-12-31",          "0100-01-01", "2024-02-30",
                                  "2/29/2024",  "2024-02-29 13:05:09", "2024-2-3"};
        QTest::newRow("yes/no") << int(Boolean)
                                << QStringList {"YES", "no", "True", "false", "on", "0", "maybe"};
        // The field takes five characters. The last text has five as well but ten bytes in UTF-8,
        // which tells a limit in characters from one in bytes.
        QTest::newRow("text") << int(
            Text) << QStringList {"abcde", " ab ", "abcdef", "\u00E9\u00E9\u00E9\u00E9\u00E9"};
    }
    void valuesStoredAsTheEngineConvertsThem()
    {
        QFETCH(int, type);
        QFETCH(QStringList, texts);
        const FieldDef f {QStringLiteral("V"), qint16(type),
                          type == Text ? qint16(5) : values::storageSize(qint16(type)), Updatable};
        db.createTable(fixtures::table("One", {f}));
        for (const QString &text : texts) {
            // Every text is put in quotes with its own quotes doubled, so that blanks at the ends
            // and any character reach the import as they are.
            QByteArray csv = "V\n";
            csv += "\"" + text.toUtf8().replace("\"", "\"\"") + "\"\n";
            // The local name hides the member function path(), hence this->.
            const QString path = write(this->path("one.csv"), csv);
            QVariant expected;
            QString refusal;
            // Either expected is set or refusal is, never both: an error leaves expected invalid
            // and keeps the engine's message. The import below has to fall on the same side.
            try {
                expected = csvvalues::fromCsv(f, text);
            } catch (const EngineError &e) {
                refusal = e.text();
            }
            const auto columns
                = csvtransfer::matchTable(csvtransfer::analyse(path), db.tableDef("One"));
            try {
                csvtransfer::import(db, path, "One", false, columns);
                QVERIFY2(refusal.isEmpty(),
                         qPrintable(text + " taken, the engine refuses: " + refusal));
                Recordset rs = db.openRecordset("One");
                // The table is kept for all texts of a row and grows with each one taken, so the
                // newest value is in the last record.
                rs.moveLast();
                QCOMPARE(rs.value("V"), expected);
                // Two variants can be equal while one holds an int and the other a double, so the
                // types are compared as well.
                QCOMPARE(rs.value("V").typeId(), expected.typeId());
            } catch (const ExchangeError &e) {
                QVERIFY2(!refusal.isEmpty(),
                         qPrintable(text + " refused, the engine takes it: " + e.text()));
            }
        }
    }

    void exportsTheLookupsRecordsOnly()
    {
        const QString csv = path("some.csv");
        // The stars in the pattern stand for any text, and "str" is found in the second record's
        // name only. That record keeps its own ID, 2, in the file.
        QCOMPARE(csvtransfer::exportSource(db, "SELECT * FROM Goods WHERE Name LIKE '*str*'", csv),
                 1);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(
            bytes.startsWith("ID,Flag,Small,Count,Big,Price,Ratio,Exact,Born,Name,Notes\r\n"
                             "2,No,0,32767,-2147483648,-0.0001,-3.25e+38,-1.7976931348623157e+308,"
                             "2024-02-29 13:05:09,\xC3\x85ngstr\xC3\xB6m"));
    }

    // A file of another tool may hold bytes in any column: they cannot go into a CSV
    // file unchanged, so the export says which record and field and writes nothing.
    // Values merely of the wrong type go out as stored.
    void bytesInAForeignFileRefuseTheExport()
    {
        const QString file = path("other.db");
        OtherProgram other(file);
        // SQLite lets a value of any kind stand in a column of another type, so n can hold 'many'
        // and later bytes. x'c3a9' is the UTF-8 form of one accented letter and goes out as that
        // letter, while x'00ff10' is refused.
        QVERIFY(other.exec("CREATE TABLE t (n INTEGER, m BLOB);"
                           "INSERT INTO t VALUES (1, 'text'), ('many', x'c3a9'), (3, x'00ff10');"));
        // The path already holds an older file. A refused export has to leave that file alone, not
        // just fail to write its own.
        const QString csv = write(path("t.csv"), "older\r\n");
        const Database foreign = Database::open(file);
        const auto exported = [&] {
            QFile f(csv);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
        };
        for (const auto &[change, refusal] :
             {std::pair {"", "Record 3, field m"},
              {"DELETE FROM t WHERE n = 3; UPDATE t SET n = x'01' WHERE n = 1",
               "Record 1, field n"}}) {
            // Made over the other connection while foreign is open, so the export must see the
            // file as it is now.
            QVERIFY(other.exec(change));
            try {
                csvtransfer::exportSource(foreign, "t", csv);
                QFAIL("bytes were exported");
            } catch (const ExchangeError &e) {
                QCOMPARE(e.text(),
                         QString::fromLatin1(refusal)
                             + " holds binary data, which a CSV file cannot hold. Nothing was "
                               "exported to \""
                             + QFileInfo(csv).fileName() + "\".");
            }
            QCOMPARE(exported(), QByteArray("older\r\n"));
        }
        // With the last bytes gone from n, the same table is exported: 'many' goes out from the
        // number column just as it is stored.
        QVERIFY(other.exec("UPDATE t SET n = 1 WHERE n = x'01'"));
        QCOMPARE(csvtransfer::exportSource(foreign, "t", csv), 2);
        QCOMPARE(exported(), QByteArray("n,m\r\n1,text\r\nmany,\xC3\xA9\r\n"));
    }

    // Another program may write any number into our Single and Currency fields: what a
    // Single or an amount does not hold is exported as stored, not as the nearest float
    // or as 0.0000.
    void numbersOfAnotherProgramExportedAsStored()
    {
        const QString file = path("measures.mdb");
        fixtures::createDatabase(
            file, {fixtures::table("T", {field("R", Single), field("C", Currency)})});
        // Each record pairs values for the two fields. 1e300 is beyond a float, 12.34567 has a
        // fifth decimal, and 1e20 is beyond an amount. The third record holds ordinary values, so
        // 1.1 still gets its four places.
        QVERIFY(OtherProgram(file).exec(
            "INSERT INTO T (R, C) VALUES (1e300, 12.34567), (3.141592653589793, 1e20), (0.1, 1.1),"
            " (-2.5, 100000000000000000);"));
        // This database hides the member of the same name for the rest of the test.
        const Database db = Database::open(file);
        const QString csv = path("t.csv");
        QCOMPARE(csvtransfer::exportSource(db, "T", csv), 4);
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray("ID,R,C\r\n1,1e+300,12.34567\r\n2,3.141592653589793,1e+20\r\n"
                            "3,0.1,1.1000\r\n4,-2.5,100000000000000000\r\n"));
        // The same forms for the copy to a server.
        const QList<FieldDef> fields = db.tableDef("T").fields;
        // fields[0] is the counter, so 1 is the Single and 2 the Currency field.
        QCOMPARE(csvvalues::toCsv(fields[1], 1e300), QStringLiteral("1e+300"));
        QCOMPARE(csvvalues::toCsv(fields[2], qint64(100000000000000000LL)),
                 QStringLiteral("100000000000000000"));
    }

    // Another tool's table may have rules of its own (unique, required, checked fields):
    // the record that breaks one is named by its line, and nothing is stored.
    void aRuleOfAForeignTableNamesTheLine()
    {
        const QString file = path("other.db");
        QVERIFY(OtherProgram(file).exec(
            "CREATE TABLE t (a TEXT NOT NULL, n INTEGER CHECK (n > 0), u TEXT UNIQUE);"
            "INSERT INTO t VALUES ('kept', 1, 'x');"));
        Database foreign = Database::open(file);
        // The three files break one rule each: u repeats the 'x' already in the table, an empty a
        // is a null in a required field, and n is 0 where it must be above 0. The first and the
        // last have good records before the bad one.
        for (const auto &[bytes, message] :
             {std::pair {"a,n,u\r\nok,1,y\r\nok,2,x\r\n",
                         "Line 3: The record breaks a rule of the table."},
              {"a,n,u\r\n,1,z\r\n", "Line 2: The record breaks a rule of the table."},
              {"a,n,u\r\nok,1,y\r\nok,2,z\r\nok,0,w\r\n",
               "Line 4: The record breaks a rule of the table."}}) {
            const QString csv = write(path("t.csv"), bytes);
            const csvtransfer::Analysis a = csvtransfer::analyse(csv);
            try {
                csvtransfer::import(foreign, csv, "t", false,
                                    csvtransfer::matchTable(a, foreign.tableDef("t")));
                QFAIL("no error");
            } catch (const ExchangeError &e) {
                QCOMPARE(e.text(),
                         QStringLiteral("Nothing was imported from \"t.csv\". The error:\n")
                             + QLatin1String(message));
            }
            // Only the record from before is there, so the good lines ahead of the bad one have
            // been undone too. The next round can therefore use the value y again.
            QCOMPARE(fixtures::column(file, "t", "a"), QStringList {"kept"});
        }
    }

    // Other tools write texts in triggers with double quotes; the import runs them as a
    // record window's write does.
    void importRunsAForeignTablesTriggers()
    {
        const QString file = path("other.db");
        // SQLite takes a name in double quotes that fits no column as a text. The trigger relies
        // on that, so the connection that imports must allow it.
        QVERIFY(OtherProgram(file).exec(
            "CREATE TABLE t (id INTEGER PRIMARY KEY, v TEXT); CREATE TABLE log (what TEXT);"
            "CREATE TRIGGER added AFTER INSERT ON t BEGIN INSERT INTO log VALUES (\"added \" || "
            "new.v); END;"));
        Database foreign = Database::open(file);
        const QString csv = write(path("t.csv"), "v\r\none\r\ntwo\r\n");
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        QCOMPARE(csvtransfer::import(foreign, csv, "t", false,
                                     csvtransfer::matchTable(a, foreign.tableDef("t"))),
                 2);
        // The log has one entry for each record, in the order of the file, so the trigger has run
        // for every record even if several are written by one statement.
        QCOMPARE(fixtures::column(file, "log", "what"), (QStringList {"added one", "added two"}));
    }

    void cancelledExportLeavesNoFile()
    {
        addManyRecords();
        const QString csv = path("goods.csv");
        int calls = 0;
        QVERIFY_THROWS_EXCEPTION(
            ExchangeCancelled,
            csvtransfer::exportSource(db, "Goods", csv, [&](qint64 done, qint64 total) {
                // On failure QCOMPARE leaves its function with a plain return, which this callback
                // cannot have as it returns a bool. The inner lambda returns nothing and so can
                // hold it.
                [&] { QCOMPARE(total, 10004); }();
                // The first call lets the export go on and the second stops it. That calls is
                // exactly 2 afterwards shows that a refusal is final and the callback is not asked
                // again.
                return ++calls < 2 && done < total;
            }));
        QCOMPARE(calls, 2);
        // Any file with goods in its name counts, so a half-written file beside the target would
        // be found as well as the target itself.
        QCOMPARE(QDir(env->root()).entryList(QDir::Files).filter(QStringLiteral("goods")),
                 QStringList());
    }

    // Another program starts reading while a new table fills: the commit cannot wait for
    // it, and the new table goes with the records, though that program still reads.
    void aNewTableRefusedItsCommitIsNotLeftBehind()
    {
        const QString many
            = write(path("many.csv"), "Name,Big\n" + QByteArray("Tea,7\n").repeated(10000));
        const csvtransfer::Analysis a = csvtransfer::analyse(many);
        // A tenth of a second instead of three keeps the wait for the other reader short.
        // cleanup() sets the usual time again if the test ends early.
        Database::setBusyTimeout(100);
        db = Database::open(path("shop.mdb"));
        OtherProgram other(path("shop.mdb"));
        bool reading = false;
        try {
            csvtransfer::import(db, many, "Fresh", true, csvtransfer::proposeNewTable(a),
                                [&](qint64, qint64) {
                                    // The transaction begun here is left open, so the count's lock
                                    // on the file lasts until the COMMIT below. It starts during
                                    // the import because the records are by then being written,
                                    // and a failed try is repeated at the next call.
                                    if (!reading)
                                        reading = other.exec("BEGIN; SELECT count(*) FROM Goods;");
                                    return true;
                                });
            QFAIL("the import was reported as done");
        } catch (const EngineError &e) {
            // The import passes on the engine's own error here, with its code, not an error about
            // the CSV file.
            QCOMPARE(e.code(), ErrorCode::DatabaseInUse);
        }
        Database::setBusyTimeout(3000);
        QVERIFY(reading);
        // Looked at first while the other program still reads, then, after its COMMIT, in the file
        // opened anew. The table must be gone from both views.
        QVERIFY(!db.hasTable("Fresh"));
        QVERIFY(other.exec("COMMIT"));
        QVERIFY(!Database::open(path("shop.mdb")).hasTable("Fresh"));
        QCOMPARE(recordCount(db, "Goods"), 4);
    }

    // A look-up's count and the search past its last match go through every record of a
    // big table: the progress is asked meanwhile (nothing written yet, then one record),
    // and its Cancel at either point leaves no file.
    void aLookupsSearchOfABigTableAsksTheProgress()
    {
        // Coffee comes first, so after the one match 300,000 more records have to be searched
        // before the export knows that it is done.
        const QString many = write(path("many.csv"),
                                   "Name,Big\nCoffee,1\n" + QByteArray("Tea,7\n").repeated(300000));
        QCOMPARE(csvtransfer::import(
                     db, many, "Goods", false,
                     csvtransfer::matchTable(csvtransfer::analyse(many), db.tableDef("Goods"))),
                 300001);
        const QString lookup = QStringLiteral("SELECT * FROM Goods WHERE Name = 'Coffee'");
        const QString csv = path("coffee.csv");
        QList<std::pair<qint64, qint64>> asked;
        QCOMPARE(csvtransfer::exportSource(db, lookup, csv,
                                           [&](qint64 done, qint64 total) {
                                               asked.append({done, total});
                                               return true;
                                           }),
                 1);
        // {0, 0} comes from the time the matches are still being counted and no total is known.
        // {1, 1} comes after the only record has been written, during the search for another one.
        QVERIFY(asked.contains({0, 0}));
        QVERIFY(asked.contains({1, 1}));
        // Removed so that a file found below can only come from a cancelled export.
        QVERIFY(QFile::remove(csv));
        // Stopping at 0 cancels during the count, stopping at 1 after the record has been written.
        for (qint64 stopAt : {0, 1}) {
            QVERIFY_THROWS_EXCEPTION(
                ExchangeCancelled,
                csvtransfer::exportSource(db, lookup, csv,
                                          [&](qint64 done, qint64) { return done != stopAt; }));
            QCOMPARE(QDir(env->root()).entryList(QDir::Files).filter(QStringLiteral("coffee")),
                     QStringList());
        }
    }

    // A file wider than a table is refused at its header, before the rest is read (here
    // bytes that are no text, past the first chunk); one as wide as a table can be is
    // read, and the new table then takes it once a column makes room for the counter.
    void aFileWiderThanATableIsRefusedAtItsHeader()
    {
        // The limit is asked of the database, so the test follows it should it change.
        const int most = db.maxFields();
        QVERIFY(most >= 100);
        QByteArray bytes = wideFile(most + 1);
        // Everything after the header's line end, that is the one record with its own line end. It
        // is repeated until the file is longer than the reader's first chunk.
        const QByteArray record = bytes.mid(bytes.indexOf('\n') + 1);
        while (bytes.size() <= CsvReader::DefaultChunkSize)
            bytes += record;
        // The two control bytes are a trap: had the reader gone on to the end, the error would be
        // that this is not a text file, not that it is too wide.
        const QString wide = write(path("wide.csv"), bytes + QByteArray("\x01\x02", 2));
        try {
            csvtransfer::analyse(wide);
            QFAIL("the file was read");
        } catch (const ExchangeError &e) {
            // The numbers are written by the default locale, as in the message, so a limit of four
            // digits would be compared with its group separator.
            QCOMPARE(e.text(),
                     QStringLiteral("\"wide.csv\": the file has %1 columns; a table "
                                    "holds at most %2 fields.")
                         .arg(QLocale().toString(most + 1), QLocale().toString(most)));
        }

        const QString full = write(path("full.csv"), wideFile(most));
        const csvtransfer::Analysis a = csvtransfer::analyse(full);
        QCOMPARE(a.headers.size(), most);
        // The file is as wide as a table can be, but a new table also needs its counter: most
        // columns and the ID make one field too many.
        QList<csvtransfer::Column> columns = csvtransfer::proposeNewTable(a);
        try {
            csvtransfer::import(db, full, "Wide", true, columns);
            QFAIL("the table was made");
        } catch (const ExchangeError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("a table holds at most %1 fields")
                                           .arg(QLocale().toString(most))),
                     qPrintable(e.text()));
        }
        QVERIFY(!db.hasTable("Wide"));
        // Without the last column, most - 1 columns and the counter make exactly the limit.
        columns.last().imported = false;
        QCOMPARE(csvtransfer::import(db, full, "Wide", true, columns), 1);
        QCOMPARE(db.tableDef("Wide").fields.size(), most);
        // The last column imported is C followed by most - 1, and wideFile() gives it that same
        // number as its value.
        QCOMPARE(fixtures::column(path("shop.mdb"), "Wide", QStringLiteral("C%1").arg(most - 1)),
                 QStringList {QString::number(most - 1)});
    }

    // A file that is UTF-8 for its first chunk and not further on is Windows-1252 from its
    // first byte, as a file examined whole is: read again, nothing of the first try kept.
    void notUtf8FurtherOnIsWindows1252Throughout()
    {
        // The first name is valid UTF-8. Then 20,000 records of 7 bytes, 140,000 bytes, follow
        // before the lone E9 that is not.
        QByteArray bytes = "Name,Big\r\n\xC3\xA9t\xC3\xA9,1\r\n";
        bytes += QByteArray("Tea,7\r\n").repeated(20000);
        bytes += "caf\xE9,2\r\n";
        const QString csv = write(path("late.csv"), bytes);
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        QCOMPARE(a.encoding, CsvReader::Encoding::Windows1252);
        // The first record, the 20,000 and the last. Records counted before the encoding was
        // changed would make this number larger.
        QCOMPARE(a.records, 20002);
        for (bool newTable : {false, true}) {
            const QString table = newTable ? QStringLiteral("Fresh") : QStringLiteral("Goods");
            const auto columns = newTable ? csvtransfer::proposeNewTable(a)
                                          : csvtransfer::matchTable(a, db.tableDef("Goods"));
            QCOMPARE(csvtransfer::import(db, csv, table, newTable, columns), 20002);
            const QStringList names = fixtures::column(path("shop.mdb"), table, "Name");
            QCOMPARE(names.size(), newTable ? 20002 : 20006);
            // The new records are the last 20,002 in either table, so this is the first of them.
            // Its two accented letters come out as two characters each, which shows that it was
            // read again as Windows-1252.
            QCOMPARE(names[names.size() - 20002], QStringLiteral("\u00C3\u00A9t\u00C3\u00A9"));
            QCOMPARE(names.last(), QStringLiteral("caf\u00E9"));
        }
    }

    // Records are written many to a statement: the counter is left at the last record, so
    // the next one added gets the next number, and values of every size come back in
    // their records, in order.
    void recordsStoredInBatchesAreNumberedAsAdded()
    {
        // Each of these characters takes two bytes in UTF-8, so the value is over 600,000 bytes
        // long. Its end has a line break and quotes, so a value cut short or wrongly unquoted
        // would be noticed.
        const QString big = QString(300000, u'\u00E9') + QStringLiteral("\r\n\"end\"");
        QByteArray bytes = "Name,Notes\r\n";
        for (int i = 1; i <= 1234; ++i) {
            bytes += "N" + QByteArray::number(i) + ",";
            // Two big values follow each other and a third is in the very last record, among small
            // ones otherwise: a batch must cope with a big value after another and at the end of
            // the file.
            if (i == 500 || i == 501 || i == 1234)
                bytes += "\"" + big.toUtf8().replace("\"", "\"\"") + "\"";
            else
                bytes += "note " + QByteArray::number(i);
            bytes += "\r\n";
        }
        const QString csv = write(path("batches.csv"), bytes);
        QCOMPARE(csvtransfer::import(db, csv, "Fresh", true,
                                     csvtransfer::proposeNewTable(csvtransfer::analyse(csv))),
                 1234);
        // SQLite keeps the last number given by a counter in this table. It has to be 1234
        // although no record was added singly.
        QCOMPARE(queried(path("shop.mdb"), "SELECT seq FROM sqlite_sequence WHERE name = 'Fresh'"),
                 1234);
        Recordset rs = db.openRecordset("Fresh");
        rs.addNew();
        rs.setText("Name", "added");
        rs.update();
        rs.moveLast();
        // The record added by hand gets the next number, neither one used already nor one after a
        // gap.
        QCOMPARE(rs.value("ID").toInt(), 1235);
        QCOMPARE(rs.text("Name"), QStringLiteral("added"));
        const QStringList ids = fixtures::column(path("shop.mdb"), "Fresh", "ID");
        const QStringList names = fixtures::column(path("shop.mdb"), "Fresh", "Name");
        const QStringList notes = fixtures::column(path("shop.mdb"), "Fresh", "Notes");
        QCOMPARE(ids.size(), 1235);
        // Lists are counted from 0 and records from 1, hence i - 1. Number, name and note are all
        // compared, as a record could otherwise carry its neighbour's value unnoticed.
        for (int i = 1; i <= 1234; ++i) {
            QCOMPARE(ids[i - 1], QString::number(i));
            QCOMPARE(names[i - 1], QStringLiteral("N%1").arg(i));
            const bool isBig = i == 500 || i == 501 || i == 1234;
            QVERIFY2(notes[i - 1] == (isBig ? big : QStringLiteral("note %1").arg(i)),
                     qPrintable(QString::number(i)));
        }
    }

    // A rule broken by a record among many written together is still named by that
    // record's line, before the value errors after it, whatever the table's rule does
    // with what its statement wrote.
    void aRuleBrokenAmongManyRecordsNamesItsLine_data()
    {
        QTest::addColumn<QByteArray>("rule");
        QTest::addColumn<int>("badValueAt"); // record with a value no field takes, 0: none
        QTest::addColumn<QString>("message");
        const QString rule = QStringLiteral("The record breaks a rule of the table.");
        QTest::newRow("unique") << QByteArray("UNIQUE") << 0 << "The error:\nLine 174: " + rule;
        QTest::newRow("unique, then a bad value") << QByteArray("UNIQUE") << 180
                                                  << "The first errors:\nLine 174: " + rule
                + "\nLine 181, field n: \"x\" is not a number.";
        QTest::newRow("a bad value after the last record written together")
            << QByteArray("UNIQUE") << 250
            << "The first errors:\nLine 174: " + rule
                + "\nLine 251, field n: \"x\" is not a number.";
        // With FAIL, SQLite stops at the record that breaks the rule but keeps those the same
        // statement wrote before it. They must not remain, nor be taken for duplicates when the
        // line is looked for.
        QTest::newRow("unique that keeps what its statement wrote")
            << QByteArray("UNIQUE ON CONFLICT FAIL") << 0 << "The error:\nLine 174: " + rule;
        // ROLLBACK makes SQLite end the whole transaction at the bad record, so the import cannot
        // count on its transaction still being open.
        QTest::newRow("unique that ends the transaction")
            << QByteArray("UNIQUE ON CONFLICT ROLLBACK") << 0 << "The error:\nLine 174: " + rule;
    }
    void aRuleBrokenAmongManyRecordsNamesItsLine()
    {
        QFETCH(QByteArray, rule);
        QFETCH(int, badValueAt);
        QFETCH(QString, message);
        const QString file = path("other.db");
        QVERIFY(OtherProgram(file).exec("CREATE TABLE t (u TEXT " + rule
                                        + ", n INTEGER); INSERT INTO t VALUES ('kept', 1);"));
        QByteArray bytes = "u,n\r\n";
        // Record 173 gets u17, and the record at badValueAt gets an x in its number field. As i
        // starts at 1, a badValueAt of 0 matches none.
        for (int i = 1; i <= 300; ++i)
            bytes += "u" + QByteArray::number(i == 173 ? 17 : i) + ","
                + (i == badValueAt ? QByteArray("x") : QByteArray::number(i)) + "\r\n";
        const QString csv = write(path("t.csv"), bytes);
        Database foreign = Database::open(file);
        try {
            csvtransfer::import(
                foreign, csv, "t", false,
                csvtransfer::matchTable(csvtransfer::analyse(csv), foreign.tableDef("t")));
            QFAIL("no error");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(), "Nothing was imported from \"t.csv\". " + message);
        }
        // Checked before the second import, which needs a table holding nothing but the first
        // record: leftovers would break the rule again and spoil its counts.
        QCOMPARE(fixtures::column(file, "t", "u"), QStringList {"kept"});

        // Storing the good ones: the others of the batch go in, the refused are listed.
        // A rule that ends the transaction leaves nothing to store the others in.
        csvtransfer::ImportOptions options;
        options.storeGood = true;
        const auto columns
            = csvtransfer::matchTable(csvtransfer::analyse(csv), foreign.tableDef("t"));
        // The good records written before the bad one are lost with the transaction, so even
        // storeGood ends in an error and the table stays as it was.
        if (rule.endsWith("ROLLBACK")) {
            QVERIFY_THROWS_EXCEPTION(
                ExchangeError, csvtransfer::import(foreign, csv, "t", false, columns, options));
            QCOMPARE(fixtures::column(file, "t", "u"), QStringList {"kept"});
            return;
        }
        const csvtransfer::ImportResult result
            = csvtransfer::import(foreign, csv, "t", false, columns, options);
        // The repeated u17 is one bad record; a bad value, where the row has one, is the second.
        const int bad = badValueAt ? 2 : 1;
        QCOMPARE(result.stored, 300 - bad);
        QCOMPARE(result.badCount, bad);
        // When good records are stored, each refused one is given with its record number as well
        // as its line.
        QCOMPARE(result.bad.first(),
                 QStringLiteral("Record 173, line 174: The record breaks a rule of the table."));
        const QStringList stored = fixtures::column(file, "t", "u");
        // The 300 records of the file and the one from before, less the bad ones.
        QCOMPARE(stored.size(), 301 - bad);
        // A record with a bad value in n is left out as a whole, so its u must not be there
        // either. Rows without a bad value have nothing to look for.
        QVERIFY(!stored.contains(QStringLiteral("u%1").arg(badValueAt)) || !badValueAt);
    }

    void cancelledImportStoresNothing()
    {
        addManyRecords();
        const QString csv = path("goods.csv");
        csvtransfer::exportSource(db, "Goods", csv);
        const csvtransfer::Analysis a = csvtransfer::analyse(csv);
        for (bool newTable : {false, true}) {
            const QString table = newTable ? QStringLiteral("Fresh") : QStringLiteral("Goods");
            const auto columns = newTable ? csvtransfer::proposeNewTable(a)
                                          : csvtransfer::matchTable(a, db.tableDef("Goods"));
            QVERIFY_THROWS_EXCEPTION(
                ExchangeCancelled,
                csvtransfer::import(db, csv, table, newTable, columns,
                                    [](qint64 done, qint64) { return done < 100000; }));
            // Records had been read by then, but Goods has the same count as before, and the new
            // table is gone with its records.
            QCOMPARE(recordCount(db, "Goods"), 10004);
            QVERIFY(!db.hasTable("Fresh"));
        }
    }

private slots:
    // Every export writes a look-up field as the text it shows, not the record ID.
    void exportsWriteTheShownText()
    {
        const QString shop = QStringLiteral("SHOP.Mdb");
        fixtures::createDatabase(shop);
        fixtures::createOrders(shop);
        const engine::Database db = engine::Database::open(shop);
        const QString source = QStringLiteral("Orders");
        QCOMPARE(csvtransfer::exportSource(db, source, QStringLiteral("orders.csv")), 3);
        QFile csv(QStringLiteral("orders.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines
            = QString::fromUtf8(csv.readAll())
                  .split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts);
        // The header is skipped. Customer shows names where the field itself refers to a record in
        // another table.
        QCOMPARE(lines.mid(1), (QStringList {"1,Tea,Mary", "2,Cake,John", "3,Jam,John"}));
        for (const QString &file : {QStringLiteral("orders.xlsx"), QStringLiteral("orders.ods")}) {
            if (file.endsWith(u"xlsx"))
                QCOMPARE(xlsxexport::exportSource(db, source, file), 3);
            else
                QCOMPARE(odsexport::exportSource(db, source, file), 3);
            SpreadsheetReader sheet(file);
            sheet.open(0);
            QStringList cells, row;
            // Column 2, counted from 0, is Customer. The header is the sheet's first row and is
            // read like any other. value() gives an empty text for a row that is too short, so
            // such a row fails the comparison.
            while (sheet.next(row))
                cells << row.value(2);
            QCOMPARE(cells, (QStringList {"Customer", "Mary", "John", "John"}));
        }
    }

    // A join exports its pairs, the second table's fields under their joined names, as a
    // look-up over both tables picks them.
    void exportsTakeAJoin()
    {
        const QString shop = QStringLiteral("SHOP.Mdb");
        fixtures::createDatabase(shop);
        fixtures::createOrders(shop);
        const engine::Database db = engine::Database::open(shop);
        engine::Database::JoinDef join {QStringLiteral("Orders"), QStringLiteral("Customer"),
                                        QStringLiteral("Customers"), QStringLiteral("ID"), false};
        // The brackets hold the joined name as a whole, with its dot: it is the name of one field
        // in the result. Mary's order is left out, so two pairs remain.
        join.condition = QStringLiteral("WHERE [Customers.Name] = 'John'");
        const QString source = engine::Database::joinSource(join);
        QCOMPARE(csvtransfer::exportSource(db, source, QStringLiteral("joined.csv")), 2);
        QFile csv(QStringLiteral("joined.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // Customer still shows its text, while Customers.ID is an ordinary number: John is record
        // 1 there, in both pairs.
        QCOMPARE(QString::fromUtf8(csv.readAll())
                     .split(QRegularExpression(QStringLiteral("\\r?\\n")), Qt::SkipEmptyParts),
                 (QStringList {"ID,Item,Customer,Customers.ID,Customers.Name", "2,Cake,John,1,John",
                               "3,Jam,John,1,John"}));
        for (const QString &file : {QStringLiteral("joined.xlsx"), QStringLiteral("joined.ods")}) {
            if (file.endsWith(u"xlsx"))
                QCOMPARE(xlsxexport::exportSource(db, source, file), 2);
            else
                QCOMPARE(odsexport::exportSource(db, source, file), 2);
            SpreadsheetReader sheet(file);
            sheet.open(0);
            QStringList cells, row;
            while (sheet.next(row))
                cells << row.value(1) + u'/' + row.value(4);
            QCOMPARE(cells, (QStringList {"Item/Customers.Name", "Cake/John", "Jam/John"}));
        }
    }
};

// Runs the tests without a GUI. The moc output is included after the class because the class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCsvTransfer)
#include "tst_csvtransfer.moc"
