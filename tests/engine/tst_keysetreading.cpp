// Record sets whose ids are still being read: the keyset keeps its meaning while the
// rest of the ids come in slices.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include "support/ExpectEngineError.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QtTest>

#include <limits>

#include "support_otherprogram.h"

#include <sqlite3.h>

using namespace engine;

namespace {

const int Records = 30000; // several slices: the first slice covers a few thousand ids

qint64 id(const Recordset &rs)
{
    return rs.value(QStringLiteral("ID")).toLongLong();
}

// Every id from the current record on, walking forward.
QList<qint64> walk(Recordset &rs)
{
    QList<qint64> out;
    for (; !rs.eof(); rs.moveNext())
        out << id(rs);
    return out;
}

QList<qint64> range(qint64 first, qint64 last)
{
    QList<qint64> out;
    for (qint64 i = first; i <= last; ++i)
        out << i;
    return out;
}

} // namespace

class TestKeysetReading : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QString path;
    Database db;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        path = env->path(QStringLiteral("BIG.Mdb"));
        Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
        db = Database::open(path);
        TableDef t;
        t.name = QStringLiteral("T");
        t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("Name"), Text, 30, Updatable}};
        db.createTable(t);
        QVERIFY(OtherProgram(path).exec(QByteArrayLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) "
            "INSERT INTO T (Name) SELECT 'name ' || i FROM n")));
    }
    void cleanup()
    {
        db = Database();
        env.reset();
    }

    void firstRecordBeforeAllIdsAndTheWholeSetInOrder()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        QVERIFY(!rs.idsComplete());
        QCOMPARE(id(rs), 1);
        QCOMPARE(walk(rs), range(1, Records));
        QVERIFY(rs.idsComplete());
        QCOMPARE(rs.recordCount(), Records);
    }

    // MoveLast reads from the end; the ids between are read later, once, in their place.
    void moveLastAndBackBeforeTheReadFinished()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.moveLast();
        QCOMPARE(id(rs), Records);
        QVERIFY(!rs.idsComplete());
        rs.movePrevious();
        rs.movePrevious();
        QCOMPARE(id(rs), Records - 2);
        QCOMPARE(rs.absolutePosition(), Records - 3); // exact: reads what lies before
        QCOMPARE(id(rs), Records - 2);
        QCOMPARE(rs.recordCount(), Records);

        Recordset other = db.openRecordset(QStringLiteral("T"));
        other.moveLast();
        for (int i = 0; i < 10000; ++i) // back across the ids read from the end
            other.movePrevious();
        QCOMPARE(id(other), Records - 10000);
        other.moveFirst();
        QCOMPARE(walk(other), range(1, Records)); // nothing twice, nothing missing
        QCOMPARE(other.recordCount(), Records);
    }

    void jumpByPositionBeforeTheReadFinished()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.setAbsolutePosition(25000);
        QCOMPARE(id(rs), 25001);
        rs.moveLast();
        rs.setAbsolutePosition(Records - 1);
        QCOMPARE(id(rs), Records);
        EXPECT_ENGINE_ERROR(rs.setAbsolutePosition(Records), ErrorCode::NoCurrentRecord);
        QCOMPARE(id(rs), Records);
    }

    void recordsAddedAndDeletedElsewhereDuringTheRead()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.moveNext(); // on id 2, among the ids already read
        OtherProgram other(path);
        QVERIFY(
            other.exec("DELETE FROM T WHERE ID = 3 OR ID BETWEEN 20001 AND 21000 OR ID > 29990"));
        QVERIFY(other.exec("INSERT INTO T (Name) VALUES ('late 1'), ('late 2')"));
        QList<qint64> expected = range(2, 2) + range(4, 20000) + range(21001, 29990);
        QCOMPARE(walk(rs), expected); // the added ones come after a refresh
        rs.moveLast();
        QCOMPARE(id(rs), 29990);
        QCOMPARE(rs.recordCount(), int(expected.size()) + 1);

        Recordset fresh = db.openRecordset(QStringLiteral("T"));
        fresh.moveLast();
        QCOMPARE(fresh.text(QStringLiteral("Name")), QStringLiteral("late 2"));
        fresh.movePrevious();
        QCOMPARE(fresh.text(QStringLiteral("Name")), QStringLiteral("late 1"));
        fresh.movePrevious();
        QCOMPARE(id(fresh), 29990);
    }

    // Deleted at the end after MoveLast read it, and in the part not read yet.
    void deletedElsewhereAfterMoveLast()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.moveLast();
        QVERIFY(OtherProgram(path).exec(
            "DELETE FROM T WHERE ID > 29000 OR ID BETWEEN 10000 AND 10999"));
        rs.moveLast();
        QCOMPARE(id(rs), 29000);
        rs.moveFirst();
        QCOMPARE(walk(rs), range(1, 9999) + range(11000, 29000));
    }

    void addedThroughTheSetDuringTheRead()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("mine"));
        rs.update();
        QCOMPARE(id(rs), Records + 1);
        rs.moveFirst();
        QCOMPARE(walk(rs), range(1, Records + 1));
    }

    void lookUpGoesOnAfterItsFirstMatch()
    {
        QVERIFY(OtherProgram(path).exec("UPDATE T SET Name = 'crab ' || ID WHERE ID % 5000 = 0"));
        QList<int> seen;
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE '*ab*'"),
                                        [&seen](int percent) {
                                            seen << percent;
                                            return true;
                                        });
        QCOMPARE(id(rs), 5000);
        QCOMPARE(walk(rs), (QList<qint64> {5000, 10000, 15000, 20000, 25000, 30000}));
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    }

    void lookUpThatFindsNothingEndsEmpty()
    {
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE '*zz*'"));
        QVERIFY(rs.bof() && rs.eof() && rs.idsComplete());
        QCOMPARE(rs.recordCount(), 0);
    }

    // Cancelled before its first match: the set stays open before it, and a move goes on.
    void lookUpCancelled()
    {
        QVERIFY(OtherProgram(path).exec("UPDATE T SET Name = 'crab' WHERE ID = 29999"));
        int calls = 0;
        bool cancel = true;
        Recordset rs
            = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE '*ab*'"), [&](int) {
                  ++calls;
                  return !cancel;
              });
        QCOMPARE(calls, 1);
        QVERIFY(rs.bof() && !rs.eof() && !rs.hasCurrent() && !rs.idsComplete());
        cancel = false;
        rs.moveNext();
        QCOMPARE(id(rs), 29999);
        QCOMPARE(rs.recordCount(), 1);
    }

    // The opening's reads share one lock, which is gone before the wait for a first match
    // lets events run: another program (or window) can write then without waiting.
    void noLockHeldWhileAWaitLetsEventsRun()
    {
        QVERIFY(OtherProgram(path).exec("UPDATE T SET Name = 'crab' WHERE ID = 29999"));
        OtherProgram other(path);
        sqlite3_busy_timeout(other.db, 0);
        int calls = 0, written = 0;
        Recordset rs
            = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE '*ab*'"), [&](int) {
                  written
                      += other.exec(QByteArrayLiteral("UPDATE T SET Name = 'written' WHERE ID = 1"))
                      ? 1
                      : 0;
                  ++calls;
                  return true;
              });
        QCOMPARE(id(rs), 29999);
        QVERIFY(calls > 0);
        QCOMPARE(written, calls);
        QVERIFY(other.exec(QByteArrayLiteral("UPDATE T SET Name = 'after' WHERE ID = 2")));
        db.tableDefs();
        QVERIFY(other.exec(QByteArrayLiteral("UPDATE T SET Name = 'after' WHERE ID = 3")));
    }

    // Ids far apart, negative ones and both ends of the 64-bit range.
    void sparseIdsAcrossTheWholeRange()
    {
        QVERIFY(OtherProgram(path).exec(
            "DELETE FROM T WHERE ID > 3; INSERT INTO T (ID, Name) VALUES "
            "(-9223372036854775808, 'min'), (-5, 'minus'), (1000000000000, 'far'), "
            "(9223372036854775807, 'max')"));
        const QList<qint64> all {std::numeric_limits<qint64>::min(), -5, 1, 2, 3, 1000000000000,
                                 std::numeric_limits<qint64>::max()};
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        QCOMPARE(walk(rs), all);
        Recordset back = db.openRecordset(QStringLiteral("T"));
        back.moveLast();
        QList<qint64> reversed;
        for (; !back.bof(); back.movePrevious())
            reversed.prepend(id(back));
        QCOMPARE(reversed, all);
        QCOMPARE(back.recordCount(), int(all.size()));
    }

    // The first record comes with the range's end: a set whose first id is the last
    // possible one, or whose ids lie at both ends, still holds exactly its records.
    void firstRecordAtTheEndsOfTheIdRange_data()
    {
        QTest::addColumn<QByteArray>("ids");
        QTest::addColumn<QList<qint64>>("expected");
        const qint64 max = std::numeric_limits<qint64>::max(),
                     min = std::numeric_limits<qint64>::min();
        QTest::newRow("only the largest id")
            << QByteArray("9223372036854775807") << QList<qint64> {max};
        QTest::newRow("the two largest") << QByteArray("9223372036854775806), (9223372036854775807")
                                         << QList<qint64> {max - 1, max};
        QTest::newRow("both ends") << QByteArray("-9223372036854775808), (9223372036854775807")
                                   << QList<qint64> {min, max};
    }
    void firstRecordAtTheEndsOfTheIdRange()
    {
        QFETCH(QByteArray, ids);
        QFETCH(QList<qint64>, expected);
        QVERIFY(OtherProgram(path).exec("DELETE FROM T; INSERT INTO T (ID) VALUES (" + ids + ")"));
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        QCOMPARE(id(rs), expected.first());
        QCOMPARE(walk(rs), expected);
        QCOMPARE(rs.recordCount(), int(expected.size()));
        Recordset back = db.openRecordset(QStringLiteral("T"));
        back.moveLast();
        QCOMPARE(id(back), expected.last());
        back.movePrevious();
        QCOMPARE(back.bof(), expected.size() == 1);
    }

    // The connection keeps its statements prepared: what another program changes in a
    // table's shape still shows at the next read, in the definitions and in a new set.
    void definitionsFollowAnotherProgramsChanges()
    {
        QCOMPARE(db.fieldDefs(QStringLiteral("T")).size(), 2);
        {
            Recordset before = db.openRecordset(QStringLiteral("T"));
        }
        QVERIFY(OtherProgram(path).exec(
            "ALTER TABLE T ADD COLUMN Extra TEXT; UPDATE T SET Extra = 'x' WHERE ID = 1"));
        QCOMPARE(db.fieldDefs(QStringLiteral("T")).size(), 3);
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        QCOMPARE(rs.text(QStringLiteral("Extra")), QStringLiteral("x"));
        QVERIFY(OtherProgram(path).exec(
            "DROP TABLE T; CREATE TABLE T (ID INTEGER PRIMARY KEY, Other TEXT) WITHOUT ROWID; "
            "INSERT INTO T VALUES (5, 'y')"));
        const QList<FieldDef> now = db.fieldDefs(QStringLiteral("T"));
        QCOMPARE(now.size(), 2);
        QCOMPARE(now[1].name, QStringLiteral("Other"));
        Recordset other = db.openRecordset(QStringLiteral("T"));
        QCOMPARE(other.text(QStringLiteral("Other")), QStringLiteral("y"));
        QVERIFY(!other.updatable()); // keyed by its primary key now, browsed only
    }

    // A table made and then rolled back with its transaction is gone from what the
    // connection knows, as is one made and dropped by this connection.
    void definitionsFollowThisConnectionsOwnChanges()
    {
        TableDef t;
        t.name = QStringLiteral("Brief");
        t.fields = {{QStringLiteral("Note"), Text, 10, Updatable}};
        QCOMPARE(db.userTableNames(), QStringList {QStringLiteral("T")});
        try {
            db.transaction([&] {
                db.createTable(t);
                QCOMPARE(db.userTableNames(),
                         (QStringList {QStringLiteral("T"), QStringLiteral("Brief")}));
                QCOMPARE(db.fieldDefs(QStringLiteral("Brief")).size(), 1);
                throw EngineError(ErrorCode::ReadCancelled);
            });
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::ReadCancelled);
        }
        QCOMPARE(db.userTableNames(), QStringList {QStringLiteral("T")});
        EXPECT_ENGINE_ERROR(db.fieldDefs(QStringLiteral("Brief")), ErrorCode::TableNotFound);
        t.fields.append({QStringLiteral("More"), Text, 10, Updatable});
        db.createTable(t);
        QCOMPARE(db.fieldDefs(QStringLiteral("Brief")).size(), 2);
        db.deleteTable(QStringLiteral("Brief"));
        EXPECT_ENGINE_ERROR(db.fieldDefs(QStringLiteral("Brief")), ErrorCode::TableNotFound);
    }

    // Through an index when it has few matches, by slices of the id range otherwise: the
    // same set either way.
    void indexedLookUpsWithFewAndManyMatches()
    {
        QVERIFY(OtherProgram(path).exec("INSERT INTO T (Name) SELECT 'name x' || ID FROM T"));
        db.createIndex(QStringLiteral("T"), {QStringLiteral("Name"), QStringLiteral("Name")});
        Recordset few
            = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE 'name 2*'"));
        QVERIFY(few.idsComplete()); // read whole at once
        QList<qint64> twos;
        for (qint64 i = 1; i <= Records; ++i)
            if (QString::number(i).startsWith(u'2'))
                twos << i;
        QCOMPARE(walk(few), twos);
        Recordset many
            = db.openRecordset(QStringLiteral("SELECT * FROM T WHERE Name LIKE 'name*'"));
        QVERIFY(!many.idsComplete());
        QCOMPARE(walk(many), range(1, 2 * Records));
    }

    void readAheadReadsTheRestInSteps()
    {
        Recordset rs = db.openRecordset(QStringLiteral("T"));
        rs.moveNext();
        while (!rs.readAhead(1)) { }
        QCOMPARE(id(rs), 2);
        QCOMPARE(rs.absolutePosition(), 1);
        QCOMPARE(rs.recordCount(), Records);
    }
};

QTEST_MAIN(TestKeysetReading)
#include "tst_keysetreading.moc"
