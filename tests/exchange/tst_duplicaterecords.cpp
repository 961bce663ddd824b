// Which records of a CSV file equal records already in a table: the values as the import
// would store them, whatever form the file writes them in.
#include "exchange/CsvTransfer.h"
#include "exchange/DuplicateRecords.h"
#include "exchange/ExchangeError.h"

#include "engine/Database.h"
#include "engine/Recordset.h"

#include "support/Fixtures.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

using namespace engine;
using fixtures::field;

// Stores one full record and one of nulls, writes CSV bytes to a file and checks which record
// numbers DuplicateRecords::find() returns. init() makes a new database file for each run and
// fill() adds the two records. The tests then go through duplicates(), which compares with
// whatever db is open, so a test can put a server in its place.
class TestDuplicateRecords : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    Database db;

    // Records count from 1 and the heading line is not one of them. A file that cannot be opened
    // gives {-1}, which equals no expected list, so the failure cannot pass for "no duplicates".
    QList<qint64> duplicates(const QByteArray &csv, const csvtransfer::Progress &progress = {})
    {
        const QString path = env->path(QStringLiteral("in.csv"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return {-1};
        f.write(csv);
        // Closed before analyse() reads the path, so that no bytes are still in the buffer.
        f.close();
        const csvtransfer::Analysis a = csvtransfer::analyse(path);
        return DuplicateRecords::find(db, path, QStringLiteral("Goods"),
                                      csvtransfer::matchTable(a, db.tableDef("Goods")), progress);
    }

    static TableDef goods()
    {
        return fixtures::table("Goods",
                               {field("Flag", Boolean), field("Big", Long),
                                field("Price", Currency), field("Exact", Double),
                                field("Born", Date), fixtures::text("Name", 40)});
    }
    void fill()
    {
        Recordset rs = db.openRecordset("Goods");
        rs.addNew();
        rs.setValue("Flag", true);
        rs.setValue("Big", 12);
        rs.setValue("Price", QStringLiteral("2.5"));
        rs.setValue("Exact", 0.1);
        rs.setValue("Born", QDateTime(QDate(2024, 1, 31), QTime(0, 0), Qt::UTC));
        rs.setValue("Name", QStringLiteral("Tea Cup"));
        rs.update();
        rs.addNew(); // a record of nulls
        rs.update();
    }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        fixtures::createDatabase(env->path("shop.mdb"), {goods()});
        db = Database::open(env->path("shop.mdb"));
        fill();
    }
    void cleanup()
    {
        // The handle is let go before the environment that holds its file.
        db = Database();
        env.reset();
    }

    void equalAsStoredInAnyForm_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("file") << false;
        QTest::newRow("server") << true;
    }
    void equalAsStoredInAnyForm()
    {
        QFETCH(bool, server);
        std::optional<ServerFixture> onServer;
        if (server) {
            REQUIRE_TEST_SERVER();
            onServer.emplace();
            // Replaces the file init() opened, so the table and its two records are made again
            // here.
            db = Database::open(onServer->uri());
            db.createTable(goods());
            fill();
        }
        struct Row
        {
            const char *line;
            bool equal;
        };
        const Row rows[] = {
            {"Yes,12,2.5,0.1,2024-01-31,Tea Cup", true},
            {"yes,12,$2.50,0.1,1/31/2024,tea cup", true}, // forms and case
            {"True,+12,2.5000,0.10,2024-01-31,TEA CUP", true},
            {",,,,,", true}, // the record of nulls
            {"Yes,13,2.5,0.1,2024-01-31,Tea Cup", false},
            {"Yes,12,2.5,0.1,2024-01-31 10:00:00,Tea Cup", false},
            {"Yes,12,2.5,0.1,2024-01-31,Tea Cups", false},
            {"Yes,x,2.5,0.1,2024-01-31,Tea Cup", false}, // not a value the field takes
            {"No,,,,,", false},
        };
        QByteArray csv = "Flag,Big,Price,Exact,Born,Name\n";
        QList<qint64> expected;
        // Raised before it is used, so the first row is record 1 and the expected list is 1, 2, 3,
        // 4.
        qint64 n = 0;
        for (const Row &r : rows) {
            csv += r.line + QByteArray("\n");
            ++n;
            if (r.equal)
                expected << n;
        }
        QCOMPARE(duplicates(csv), expected);
        // db is a member and would outlive onServer, which ends with this function.
        db = Database();
    }

    // Only the fields the file fills are compared; a column matching no field is none.
    void comparedOnTheFieldsTheFileFills()
    {
        // Record 1 equals "Tea Cup" but for case; record 3 has an empty name and equals the record
        // of nulls, whatever its Colour says.
        QCOMPARE(duplicates("name,Colour\nTEA CUP,red\nMug,red\n\"\",blue\n"),
                 (QList<qint64> {1, 3}));
    }

    void anEmptyTableHasNone()
    {
        // Twice, because fill() stores two records.
        for (int i = 0; i < 2; ++i) {
            Recordset rs = db.openRecordset("Goods");
            rs.moveFirst();
            rs.deleteCurrent();
        }
        QCOMPARE(duplicates("Name\nTea Cup\n"), QList<qint64> {});
    }

    void cancelStopsTheComparison()
    {
        QByteArray csv = "Name\n";
        for (int i = 0; i < 10000; ++i)
            csv += "Tea Cup\n";
        // A progress function that returns false must end the work by an exception, not by a
        // shortened list.
        QVERIFY_THROWS_EXCEPTION(ExchangeCancelled,
                                 duplicates(csv, [](qint64, qint64) { return false; }));
    }
};

// No widget is used, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestDuplicateRecords)
#include "tst_duplicaterecords.moc"
