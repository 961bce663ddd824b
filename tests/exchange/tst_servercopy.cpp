// Copying a database file to an empty server database: everything arrives, or nothing.
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include "engine/support_otherprogram.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "exchange/CsvValues.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/ExchangeError.h"

#include <QtTest>

using namespace engine;
using namespace fixtures;

namespace {

// Tables come in the order the database lists them. That order can differ between the file and the
// server, so a comparison of the two has to sort first; lookedUpTablesGoFirst relies on the
// unsorted order.
QStringList userTableNames(const Database &db)
{
    QStringList names;
    for (const TableDef &def : db.tableDefs())
        if (!def.isSystem())
            names << def.name;
    return names;
}

// Every record of a table, each value in its exact text form, in record order.
QStringList dump(const Database &db, const QString &table)
{
    const QList<FieldDef> fields = db.fieldDefs(table);
    Recordset rs = db.openRecordset(table);
    QStringList out;
    // A recordset at both ends at once has no records, so a table such as Empty gives an empty
    // list and moveFirst is not called on it.
    if (rs.bof() && rs.eof())
        return out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        QStringList values;
        // A null is written as <null>, so that it cannot pass for an empty text when two dumps are
        // compared.
        for (const FieldDef &f : fields)
            values << (rs.isNull(f.name) ? QStringLiteral("<null>")
                                         : csvvalues::toCsv(f, rs.value(f.name)));
        out << values.join(u'|');
    }
    return out;
}

// One line of text per table definition, so that a failed comparison shows the difference. Fields
// keep their order, which therefore has to match; the indexes are sorted and may come in any
// order.
QString describe(const TableDef &def)
{
    QStringList parts {def.name};
    for (const FieldDef &f : def.fields)
        parts
            << QStringLiteral("%1:%2:%3:%4").arg(f.name).arg(f.type).arg(f.size).arg(f.attributes);
    QStringList indexes; // in whatever order the database lists them
    for (const IndexDef &i : def.indexes)
        indexes << QStringLiteral("index %1 on %2").arg(i.name, i.field);
    indexes.sort();
    parts << indexes;
    return parts.join(u' ');
}

// Adds one record through a recordset of its own. The counter is not among the values passed, and
// fields left out are not set, so an empty list still makes a record.
void add(Database &db, const QString &table, const QList<QPair<QString, QVariant>> &values)
{
    Recordset rs = db.openRecordset(table);
    rs.addNew();
    for (const auto &[name, value] : values)
        rs.setValue(name, value);
    rs.update();
}

// Fixed to UTC, so that the time zone and daylight saving of the machine running the test cannot
// shift a value.
QDateTime date(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC);
}

} // namespace

// Qt Test calls init and cleanup around each test and each data row, so every run starts with a
// fresh environment and an empty server database in target. The tests fill file themselves, with
// makeShop or by hand.
class TestServerCopy : public QObject
{
    Q_OBJECT

    std::optional<TestEnvironment> env;
    std::optional<ServerFixture> server;
    Database file;
    Database target;

    // A file with every type, extreme and empty values, a table without records and
    // names that need quoting.
    void makeShop()
    {
        TableDef everything
            = table(QStringLiteral("Every Type"),
                    {text(QStringLiteral("Name"), 20), field("Notes", Memo), field("Small", Byte),
                     field("Count", Integer), field("Big", Long), field("Price", Currency),
                     field("Ratio", Single), field("Exact", Double), field("Born", Date),
                     field("Active", Boolean)});
        everything.indexes << IndexDef {QStringLiteral("ByName"), QStringLiteral("Name")}
                           << IndexDef {QStringLiteral("Born"), QStringLiteral("Born")};
        TableDef orders = table(QStringLiteral("Orders \"2024\""), {field("Qty", Long)});
        orders.indexes << IndexDef {QStringLiteral("Qty"), QStringLiteral("Qty")};
        createDatabase(QStringLiteral("SHOP.MDB"),
                       {everything, orders, table(QStringLiteral("Empty"), {text("Name")})});
        file = Database::open(QStringLiteral("SHOP.MDB"));
        // 22 characters repeated 4000 times make 88,000, or 100,000 bytes in UTF-8, with quotes,
        // line breaks and letters outside ASCII throughout.
        const QString memo = QString(QStringLiteral("Zeile \"eins\"\r\nÄrger ☃ ")).repeated(4000);
        add(file, "Every Type",
            {{"Name", QStringLiteral("  Ärger, \"quoted\"  ")},
             {"Notes", memo},
             {"Small", 255},
             {"Count", -32768},
             {"Big", 2147483647},
             {"Price", QVariant::fromValue(CurrencyValue {-123456789012345LL})},
             {"Ratio", 1.5e-7f},
             {"Exact", 1e300},
             {"Born", date(2024, 2, 29, 13, 5, 9)},
             {"Active", true}});
        // The lowest 32-bit number is written as a subtraction because 2147483648 does not fit an
        // int: the literal would get a wider type, and the QVariant with it.
        add(file, "Every Type",
            {{"Name", QStringLiteral("Zero")},
             {"Small", 0},
             {"Count", 32767},
             {"Big", -2147483647 - 1},
             {"Price", QVariant::fromValue(CurrencyValue {1})},
             {"Ratio", 3.25f},
             {"Exact", 0.1},
             {"Born", date(100, 1, 1)},
             {"Active", false}});
        add(file, "Every Type", {}); // every value null
        // The appender is given one field, Qty, which is fields[1] because the counter ID comes
        // first. In the calls below, 0 is the position in this list and not in the table.
        RecordAppender orderLines(file, QStringLiteral("Orders \"2024\""),
                                  {file.tableDef(QStringLiteral("Orders \"2024\"")).fields[1]});
        orderLines.transaction([&] {
            for (int i = 0; i < 300; ++i) {
                // Values go in as text: 0, 3, 6 and so on up to 897. Record 250, which
                // nothingRemainsAfterAFailure spoils, is made with i = 249 and holds 747.
                orderLines.set(0, QString::number(i * 3));
                orderLines.store();
            }
        });
        // A deleted record leaves a gap the counter keeps.
        Recordset rs = file.openRecordset(QStringLiteral("Every Type"));
        // The second record, Zero, is the one deleted. With the record added afterwards the table
        // holds the IDs 1, 3 and 4.
        rs.moveFirst();
        rs.moveNext();
        rs.deleteCurrent();
        add(file, "Every Type", {{"Name", QStringLiteral("After the gap")}});
    }

private slots:
    void init()
    {
        // Checked before anything is made, so that cleanup may find both optionals empty;
        // resetting an empty optional does nothing.
        REQUIRE_TEST_SERVER();
        env.emplace();
        server.emplace();
        target = Database::open(server->uri());
    }
    void cleanup()
    {
        // The databases are let go first, then the server and last the environment, the reverse of
        // the order in init. Assigning an empty Database drops the handle this object holds.
        file = Database();
        target = Database();
        server.reset();
        env.reset();
    }

    void copiesEveryTableIndexAndValue()
    {
        makeShop();
        DatabaseCopy copy(file, target);
        // Known before run is called: 3 records in Every Type, 300 in Orders "2024" and none in
        // Empty.
        QCOMPARE(copy.records(), 303);
        QList<qint64> steps;
        // Returning false cancels the copy, so a wrong total would end it with ExchangeCancelled
        // and fail the test.
        const qint64 copied = copy.run([&](qint64 done, qint64 total) {
            steps << done;
            return total == 303;
        });
        QCOMPARE(copied, 303);
        QCOMPARE(steps.first(), 0);
        QCOMPARE(steps.last(), 303);
        QVERIFY(steps.size() > 3); // progress along the way, not only at the ends

        QStringList names = userTableNames(file);
        names.sort();
        QStringList there = userTableNames(target);
        there.sort();
        QCOMPARE(there, names);
        for (const QString &name : userTableNames(file)) {
            // The definition is compared as well as the records, since equal dumps would not show
            // a lost index or a changed field size.
            QCOMPARE(describe(target.tableDef(name)), describe(file.tableDef(name)));
            QCOMPARE(dump(target, name), dump(file, name));
        }
        // The counter goes on after the copied ones, and look-ups use the copied data.
        add(target, "Every Type", {{"Name", QStringLiteral("New")}});
        // The copied IDs end at 4, so the next must be 5. A server counter not moved past the
        // copied records would give another number. Sections 0 to 1 of the dump are the ID and the
        // name.
        QCOMPARE(dump(target, "Every Type").last().section(u'|', 0, 1), QStringLiteral("5|New"));
        // The small ä has to find the capital Ä of the first record, so the look-up must ignore
        // case beyond ASCII too.
        Recordset found = target.openRecordset(
            QStringLiteral("SELECT * FROM [Every Type] WHERE [Name] LIKE '*ärger*'"));
        QVERIFY(!found.eof());
    }

    // A table looked up that the file keeps after the table looking it up (deleted and made
    // again since) goes over first, records and all.
    void lookedUpTablesGoFirst()
    {
        const QString shop = QStringLiteral("ORDERS.MDB");
        fixtures::createDatabase(shop);
        fixtures::createOrders(shop);
        file = Database::open(shop);
        file.deleteTable(QStringLiteral("Customers"));
        file.createTable(fixtures::table(QStringLiteral("Customers"),
                                         {fixtures::text(QStringLiteral("Name"), 20)}));
        add(file, "Customers", {{"Name", QStringLiteral("John")}});
        add(file, "Customers", {{"Name", QStringLiteral("Mary")}});
        // Checks the starting point: if the file listed Customers first, copying in file order
        // would succeed and the test would prove nothing.
        QCOMPARE(userTableNames(file), (QStringList {"Orders", "Customers"}));
        QVERIFY(file.tableDef(QStringLiteral("Orders")).fields[2].isLookup());
        DatabaseCopy copy(file, target);
        // Two customers added above and the three records createOrders put into Orders.
        QCOMPARE(copy.run(), 5);
        const FieldDef there = target.tableDef(QStringLiteral("Orders")).fields[2];
        QCOMPARE(there.lookupTable, QStringLiteral("Customers"));
        QCOMPARE(there.lookupShow, QStringLiteral("Name"));
        QCOMPARE(dump(target, "Orders"), dump(file, "Orders"));
    }

    void refusesAServerDatabaseThatIsNotEmpty()
    {
        makeShop();
        target.createTable(table(QStringLiteral("Kept"), {text("Name")}));
        add(target, "Kept", {{"Name", QStringLiteral("mine")}});
        try {
            // The constructor alone has to refuse; run is never called. Without an exception QFAIL
            // ends the test.
            DatabaseCopy copy(file, target);
            QFAIL("a database with tables was taken");
        } catch (const ExchangeError &e) {
            QVERIFY2(e.text().contains(QStringLiteral("is not empty: it holds the table Kept.")),
                     qPrintable(e.text()));
        }
        // The refusal must leave the table that was there, and its record, untouched.
        QCOMPARE(userTableNames(target), QStringList {QStringLiteral("Kept")});
        QCOMPARE(dump(target, "Kept"), QStringList {QStringLiteral("1|mine")});
    }

    // However the copy ends early, the server database is as empty as before and can
    // take the copy afterwards.
    void nothingRemainsAfterAFailure_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a value the server refuses") << "value";
        QTest::newRow("bytes where the file's table holds numbers") << "bytes";
        QTest::newRow("the server's own error half-way") << "error";
        QTest::newRow("cancelled half-way") << "cancel";
    }
    void nothingRemainsAfterAFailure()
    {
        QFETCH(QString, how);
        makeShop();
        if (how == "value" || how == "bytes") {
            // Another program put a text (or bytes) where the file's table holds numbers.
            file = Database();
            OtherProgram other(QDir::current().filePath(QStringLiteral("SHOP.MDB")));
            QVERIFY(other.exec(
                how == "value"
                    ? "UPDATE \"Orders \"\"2024\"\"\" SET Qty = 'many' WHERE ID = 250"
                    : "UPDATE \"Orders \"\"2024\"\"\" SET Qty = x'00ff' WHERE ID = 250"));
            file = Database::open(QStringLiteral("SHOP.MDB"));
        }
        DatabaseCopy copy(file, target);
        bool thrown = false;
        try {
            copy.run([&](qint64 done, qint64) {
                // Waits for a report past 200 of the 303 records, so that much of the copy is
                // already done when it breaks off.
                if (done > 200 && how == "error")
                    throw EngineError(ErrorCode::InternalError, QStringLiteral("half-way"));
                return !(done > 200 && how == "cancel");
            });
        } catch (const ExchangeError &e) {
            // Each handler sets thrown just for the cases it belongs to, so the right failure
            // arriving as the wrong exception type still fails the test.
            thrown = how == "value" || how == "bytes";
            // Compared from the start of the text: for a refused value, whatever follows "cannot
            // be stored" is left open.
            QVERIFY2(e.text().startsWith(
                         how == "value"
                             ? QStringLiteral("Table Orders \"2024\", record 250, field "
                                              "Qty: \"many\" cannot be stored")
                             : QStringLiteral("Table Orders \"2024\", record 250, field "
                                              "Qty holds binary data, which cannot be "
                                              "copied to a server. Nothing was copied.")),
                     qPrintable(e.text()));
        } catch (const EngineError &e) {
            thrown = how == "error" && e.text().contains(QStringLiteral("half-way"));
        } catch (const ExchangeCancelled &) {
            thrown = how == "cancel";
        }
        QVERIFY(thrown);
        QCOMPARE(userTableNames(target), QStringList());
        // The spoiled record is still in the file, so a second copy would fail at the same place.
        // The other two cases left the file sound and go on to copy it in full.
        if (how == "value" || how == "bytes")
            return;
        // A new DatabaseCopy checks again that the target is empty, so this also shows that the
        // broken-off copy left no table behind.
        QCOMPARE(DatabaseCopy(file, target).run(), 303);
        QCOMPARE(dump(target, "Orders \"2024\"").size(), 300);
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so the .moc file has to be included after
// it.
QTEST_MAIN(TestServerCopy)
#include "tst_servercopy.moc"
