/*
 * Drives engine::Recordset against real SQLite files: moving, adding, editing, deleting, and what
 * an open set does when another program changes the file beneath it. For each test init() creates
 * a database with an empty Titles table and cleanup() closes it; tests about foreign tables build
 * a second file through OtherProgram and open it with the engine. Results are checked twice where
 * it matters, through the set and through rawText(), which reads the file over a connection of its
 * own. Refusals are checked by their ErrorCode, often together with the state the set must keep
 * afterwards.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/History.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/sqlite/FileConnection.h"

#include "support/ExpectEngineError.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

#include "support_otherprogram.h"

#include <sqlite3.h>

using namespace engine;

namespace {

// The cast is unchecked, so the database must be open and its connection must be a FileConnection.
// The handle stays the connection's own: callers may use it but not close it.
sqlite3 *fileHandle(const Database &database)
{
    return static_cast<sqlite::FileConnection &>(*database.connection()).handle();
}

// Walks the whole set from the first record and leaves it past the end, so a caller has to move
// before it reads a value again.
QStringList names(Recordset &rs)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

// Returns the first column of the first row as committed to the file. A failed open, a bad
// statement and an empty result all give an empty string, since SQLite's calls accept the null
// handles that follow; callers therefore compare with a text that is not empty.
QString rawText(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    QString out;
    // The text belongs to the statement and is gone once it is finalized, so it is copied into the
    // QString first.
    if (sqlite3_step(st) == SQLITE_ROW)
        out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

// Makes the statement that runs after the next write fail, as a lock taken by another
// program between the write and the read-back would.
struct FailReadAfterWrite
{
    // Borrowed from the database, which must stay open longer than this object because the
    // destructor still uses the handle.
    sqlite3 *db;
    // A finished write sets "armed"; the next statement to run is then interrupted, which clears
    // "armed" and sets "fired". Once "fired" is set nothing is armed again, so one object causes
    // one failure.
    bool armed = false, fired = false;

    explicit FailReadAfterWrite(const Database &database)
        : db(fileHandle(database))
    {
        // The profile event comes when a statement finishes, which is the moment between a write
        // and the read after it. SQLite keeps the bare pointer to this object, so it must stay
        // where it is until the destructor runs.
        sqlite3_trace_v2(
            db, SQLITE_TRACE_PROFILE,
            [](unsigned, void *self, void *stmt, void *) {
                auto *me = static_cast<FailReadAfterWrite *>(self);
                if (!me->fired && !sqlite3_stmt_readonly(static_cast<sqlite3_stmt *>(stmt)))
                    me->armed = true;
                return 0;
            },
            this);
        // With a step of 1 SQLite calls the handler at each instruction of its virtual machine, so
        // even a very short read is caught. A result other than 0 interrupts the running
        // statement.
        sqlite3_progress_handler(
            db, 1,
            [](void *self) {
                auto *me = static_cast<FailReadAfterWrite *>(self);
                if (!me->armed)
                    return 0;
                me->armed = false;
                me->fired = true;
                return 1;
            },
            this);
    }
    // Both callbacks hold a pointer to this object. Left in place, they would be called on a dead
    // one by the next statement on the connection.
    ~FailReadAfterWrite()
    {
        sqlite3_trace_v2(db, 0, nullptr, nullptr);
        sqlite3_progress_handler(db, 0, nullptr, nullptr);
    }
};

} // namespace

class TestRecordset : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QString path;
    // Declared after env so that it is destroyed before it. cleanup() keeps the same order by
    // hand.
    Database db;

    // Leaves the added record current and at the end of rs, so a test that wants to start
    // elsewhere moves first.
    void add(Recordset &rs, const QString &name, const QString &price = {})
    {
        rs.addNew();
        rs.setText(QStringLiteral("Name"), name);
        rs.setText(QStringLiteral("Price"), price);
        rs.update();
    }

private slots:
    // QTest runs this before each test function and again for each data row, so IDs start at 1
    // every time.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        path = env->path(QStringLiteral("BOOKS.Mdb"));
        Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
        db = Database::open(path);
        // The order of the fields matters to tests that go by place: Name is at 1. ID lacks
        // Updatable, which is why setting it is refused.
        TableDef t;
        t.name = QStringLiteral("Titles");
        t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("Name"), Text, 30, Updatable},
                    {QStringLiteral("Price"), Currency, 8, Updatable},
                    {QStringLiteral("Born"), Date, 8, Updatable},
                    {QStringLiteral("Copies"), Integer, 2, Updatable},
                    {QStringLiteral("Pages"), Long, 4, Updatable}};
        db.createTable(t);
    }
    void cleanup()
    {
        // Assigning an empty Database lets go of the connection before the environment that
        // supplied the path is destroyed.
        db = Database();
        env.reset();
    }

    void navigation()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        for (const char *n : {"Zed", "Amy", "Moe"})
            add(rs, QLatin1String(n), QStringLiteral("1.5"));
        // An index changes SQLite's scan order, never the set's.
        db.createIndex(QStringLiteral("Titles"), {QStringLiteral("Name"), QStringLiteral("Name")});
        Recordset set = db.openRecordset(QStringLiteral("Titles"));
        QVERIFY(!set.bof() && !set.eof() && set.hasCurrent()); // opens on the first record
        QCOMPARE(names(set), (QStringList {"Zed", "Amy", "Moe"}));
        QVERIFY(set.eof() && !set.hasCurrent());
        set.moveNext(); // stays past the end
        QVERIFY(set.eof());
        // From past the end one step back lands on the last record, not on the one before it. The
        // lower-case "name" in the next check shows that field names ignore case.
        set.movePrevious();
        QCOMPARE(set.text(QStringLiteral("name")), QStringLiteral("Moe"));
        set.moveLast();
        QCOMPARE(set.recordCount(), 3);
        // Positions count from 0, so the last of three records is at 2.
        QCOMPARE(set.absolutePosition(), 2);
        set.moveFirst();
        // Stepping back from the first record goes to a place before it, where there is no record
        // to read. One step forward returns to the first.
        set.movePrevious();
        QVERIFY(set.bof() && !set.eof());
        EXPECT_ENGINE_ERROR(set.value(QStringLiteral("Name")), ErrorCode::NoCurrentRecord);
        set.moveNext();
        QCOMPARE(set.value(QStringLiteral("ID")), QVariant(1));
        // Currency is held as a whole number of ten-thousandths: 1.5 * 10000 = 15000.
        QCOMPARE(set.value(QStringLiteral("Price")).value<CurrencyValue>().tenThousandths, 15000);
        QVERIFY(set.isNull(QStringLiteral("Born")));
        // By the field's place, as by its name.
        const QList<FieldDef> fields = set.fields();
        for (int i = 0; i < fields.size(); ++i)
            QCOMPARE(set.text(i), set.text(fields[i].name));
        EXPECT_ENGINE_ERROR(set.text(int(fields.size())), ErrorCode::FieldNotFound);
        EXPECT_ENGINE_ERROR(set.text(-1), ErrorCode::FieldNotFound);
        // Written out instead of using the macro because the text of the error is checked too: it
        // must name the field that was asked for.
        try {
            set.value(QStringLiteral("Author"));
            QFAIL("unknown field answered");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::FieldNotFound);
            QVERIFY(e.text().contains(QStringLiteral("Author")));
        }
    }

    // Each connection serves one thread: SQLite takes no mutex on it.
    void connectionTakesNoMutex()
    {
        QVERIFY(fileHandle(db));
        // SQLite returns a null mutex for a connection that was opened without one. The handle is
        // checked first, since a missing handle must not pass for a connection without a mutex.
        QVERIFY(sqlite3_db_mutex(fileHandle(db)) == nullptr);
    }

    void setAbsolutePosition()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        for (const char *n : {"A", "B", "C", "D", "E"})
            add(rs, QLatin1String(n));
        Recordset set = db.openRecordset(QStringLiteral("Titles"));
        set.setAbsolutePosition(3);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("D"));
        QCOMPARE(set.absolutePosition(), 3);
        set.moveNext();
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("E"));
        set.setAbsolutePosition(0);
        QVERIFY(set.hasCurrent() && !set.bof());
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("A"));

        // Out of range: refused, and the current record and its pending edit stay.
        set.setAbsolutePosition(1);
        set.edit();
        set.setText(QStringLiteral("Name"), QStringLiteral("Bee"));
        // Five records have positions 0 to 4, so 5 is the first one past the end and -1 the first
        // before the beginning.
        for (int bad : {-1, 5, 1000})
            EXPECT_ENGINE_ERROR(set.setAbsolutePosition(bad), ErrorCode::NoCurrentRecord);
        QCOMPARE(set.editMode(), Recordset::EditMode::Edit);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("Bee"));
        // A move drops the pending edit, as every move does.
        set.setAbsolutePosition(1);
        QCOMPARE(set.editMode(), Recordset::EditMode::None);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("B"));

        // A record deleted elsewhere is skipped forward; past the last one, EOF.
        rs.setAbsolutePosition(2);
        rs.deleteCurrent(); // C
        // This set still counts C at 2. Finding it gone, it drops it and gives D, which takes over
        // position 2 as the next check shows.
        set.setAbsolutePosition(2);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("D"));
        QCOMPARE(set.absolutePosition(), 2);
        rs.moveLast();
        rs.deleteCurrent(); // E
        // Position 3 was E when the set last looked, so the request is accepted and ends past the
        // last record. That teaches the set that three records remain, and the same request is
        // refused the next time.
        set.setAbsolutePosition(3);
        QVERIFY(set.eof() && !set.hasCurrent());
        EXPECT_ENGINE_ERROR(set.setAbsolutePosition(3), ErrorCode::NoCurrentRecord);

        EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("Titles")).setAbsolutePosition(5),
                            ErrorCode::NoCurrentRecord);
        // A Recordset made without a database answers with an error code like an empty set, and
        // does not crash.
        EXPECT_ENGINE_ERROR(Recordset().setAbsolutePosition(0), ErrorCode::NoCurrentRecord);
    }

    // A sort of more records than its reader hands over at a time: every id once, in
    // order, across the hand-overs.
    void bigSortComesInWhole()
    {
        constexpr int Records = 600000;
        // Takes the one field at place 1, Name. ID is left to SQLite, which numbers the records 1
        // to 600000 in the order they are stored.
        const QList<FieldDef> fields = db.tableDef(QStringLiteral("Titles")).fields.mid(1, 1);
        RecordAppender appender(db, QStringLiteral("Titles"), fields);
        // One transaction around all the records; committing 600000 records one by one would take
        // far too long.
        appender.transaction([&] {
            for (int i = 1; i <= Records; ++i) {
                // Names run against the IDs: record 1 is n599999 and record 600000 is n000000. The
                // zeros in front make the order of the texts that of the numbers; without them n10
                // would sort before n9.
                appender.set(0, QStringLiteral("n%1").arg(Records - i, 6, 10, QLatin1Char('0')));
                appender.store();
            }
        });
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Titles ORDER BY Name"));
        QCOMPARE(rs.recordCount(), Records);
        // Sorted by name, position p holds ID 600000 - p: position 0 gives 600000 and the last
        // position gives 1. Besides both ends, the list takes places on either side of 262144 and
        // at twice that number.
        for (const int p : {0, 1, 262143, 262144, 300000, 524288, Records - 1}) {
            rs.setAbsolutePosition(p);
            QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), Records - p);
        }
    }

    void emptySetHasNoCurrentRecord()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        // An empty set is before its first and past its last record at once, so a test for either
        // is enough to know there is nothing to read.
        QVERIFY(rs.bof() && rs.eof() && !rs.hasCurrent());
        // Moving in an empty set is no error, unlike moving in a Recordset that was never opened,
        // as the last check shows.
        rs.moveLast();
        QCOMPARE(rs.recordCount(), 0);
        EXPECT_ENGINE_ERROR(rs.value(QStringLiteral("Name")), ErrorCode::NoCurrentRecord);
        EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::NoCurrentRecord);
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::NoCurrentRecord);
        // Without addNew() or edit() first, update() and setText() complain about the missing edit
        // and not about the missing record.
        EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::NoEditInProgress);
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("Name"), QStringLiteral("x")),
                            ErrorCode::NoEditInProgress);
        EXPECT_ENGINE_ERROR(Recordset().moveFirst(), ErrorCode::NoCurrentRecord);
    }

    void addAndEdit()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Dune"), QStringLiteral("9.99"));
        add(rs, QStringLiteral("Emma"));
        // The new record is current after update, at the end of the set.
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Emma"));
        QCOMPARE(rs.value(QStringLiteral("ID")), QVariant(2));
        QCOMPARE(rs.absolutePosition(), 1);

        // While adding, values are those of the new record; cancelling stores nothing.
        rs.addNew();
        QVERIFY(rs.isNull(QStringLiteral("Name")));
        rs.setText(QStringLiteral("Name"), QStringLiteral("Never"));
        QCOMPARE(rs.editMode(), Recordset::EditMode::AddNew);
        rs.cancelUpdate();
        QCOMPARE(db.openRecordset(QStringLiteral("Titles")).recordCount(), 2);
        // cancelUpdate() ends the edit mode, so values are refused again until the next edit() or
        // addNew().
        EXPECT_ENGINE_ERROR(rs.setValue(QStringLiteral("Name"), QStringLiteral("x")),
                            ErrorCode::NoEditInProgress);

        rs.moveFirst();
        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Dune Messiah"));
        EXPECT_ENGINE_ERROR(rs.setValue(QStringLiteral("ID"), 7), ErrorCode::NotUpdatable);
        // A value that does not fit is refused at once and leaves the pending record as it was.
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("Price"), QStringLiteral("1.23456")),
                            ErrorCode::TooManyDecimals);
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("Name"), QString(31, u'x')),
                            ErrorCode::TextTooLong);
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("Born"), QStringLiteral("31/31/2020")),
                            ErrorCode::DataTypeMismatch);
        QCOMPARE(rs.text(QStringLiteral("Price")), QStringLiteral("9.99"));
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Dune Messiah"));
        rs.setText(QStringLiteral("Born"), QStringLiteral("12/25/2020"));
        rs.update();

        // The table is named in lower case here, which must find the same one.
        Recordset other = db.openRecordset(QStringLiteral("titles"));
        QCOMPARE(other.text(QStringLiteral("Name")), QStringLiteral("Dune Messiah"));
        QCOMPARE(other.text(QStringLiteral("Price")), QStringLiteral("9.99"));
        QCOMPARE(other.text(QStringLiteral("Born")), QStringLiteral("12/25/2020"));
        // The date is typed as month/day/year but stored as year-month-day, a form in which texts
        // sort in the order of the dates.
        QCOMPARE(rawText(path, "SELECT Born FROM Titles WHERE ID = 1"),
                 QStringLiteral("2020-12-25"));
        // Price is counted in whole units in memory but stored as a plain number, so the
        // conversion on the way out must give 9.99 again.
        QCOMPARE(rawText(path, "SELECT typeof(Price) || ' ' || Price FROM Titles WHERE ID = 1"),
                 QStringLiteral("real 9.99"));

        // Cancelling an edit leaves the stored record alone.
        other.edit();
        other.setText(QStringLiteral("Name"), QStringLiteral("Changed"));
        other.cancelUpdate();
        QCOMPARE(other.text(QStringLiteral("Name")), QStringLiteral("Dune Messiah"));
        // A newly opened set shows what is stored, so it would reveal a cancelled edit that had
        // reached the file.
        QCOMPARE(db.openRecordset(QStringLiteral("Titles")).text(QStringLiteral("Name")),
                 QStringLiteral("Dune Messiah"));
    }

    void deleteCurrent()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        for (const char *n : {"A", "B", "C", "D"})
            add(rs, QLatin1String(n));
        rs.moveFirst();
        rs.addNew(); // the unsaved new record is on show, not A
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::NoCurrentRecord);
        rs.cancelUpdate();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("A"));
        rs.moveNext(); // B
        rs.deleteCurrent();
        // After a deletion the set stands on the gap the record left. Reading, editing and
        // deleting are refused until a move leaves it.
        QVERIFY(!rs.hasCurrent());
        EXPECT_ENGINE_ERROR(rs.value(QStringLiteral("Name")), ErrorCode::NoCurrentRecord);
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::NoCurrentRecord);
        EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::NoCurrentRecord);
        // The step from the gap goes to C, the record right after it. Were the next record made
        // current by the deletion itself, this move would end on D.
        rs.moveNext();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("C"));
        rs.deleteCurrent();
        // B and C are both gone by now, so a step back from C's gap has to pass B's place as well
        // to reach A.
        rs.movePrevious();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("A"));
        rs.moveLast();
        rs.deleteCurrent();
        rs.moveNext();
        QVERIFY(rs.eof());
        QCOMPARE(names(rs), QStringList {QStringLiteral("A")});
        Recordset fresh = db.openRecordset(QStringLiteral("Titles"));
        QCOMPARE(names(fresh), QStringList {QStringLiteral("A")});
    }

    void recordsDeletedElsewhereAreSkipped()
    {
        Recordset mine = db.openRecordset(QStringLiteral("Titles"));
        for (const char *n : {"A", "B", "C", "D"})
            add(mine, QLatin1String(n));
        mine.moveFirst();
        Recordset theirs = db.openRecordset(QStringLiteral("Titles"));
        theirs.moveNext();
        theirs.deleteCurrent(); // B
        // theirs stands on B's gap, so the two steps lead to C and then to D.
        theirs.moveNext();
        theirs.moveNext();
        theirs.deleteCurrent(); // D
        // mine still lists B and D. It finds them gone when it moves: the first step passes B and
        // gives C, the second finds nothing after C.
        mine.moveNext();
        QCOMPARE(mine.text(QStringLiteral("Name")), QStringLiteral("C"));
        mine.moveNext();
        QVERIFY(mine.eof());
        mine.moveLast();
        QCOMPARE(mine.text(QStringLiteral("Name")), QStringLiteral("C"));
        // A record that goes while being looked at cannot be edited or deleted twice.
        theirs.moveLast();
        theirs.deleteCurrent(); // C
        // edit() looks at the stored record before it begins, so the loss is reported now and not
        // after the user has typed.
        EXPECT_ENGINE_ERROR(mine.edit(), ErrorCode::RecordDeleted);
        mine.moveFirst();
        QCOMPARE(mine.text(QStringLiteral("Name")), QStringLiteral("A"));
        theirs.moveFirst();
        theirs.deleteCurrent();
        EXPECT_ENGINE_ERROR(mine.deleteCurrent(), ErrorCode::RecordDeleted);
        // When the record turns out to be gone already, deleteCurrent() reports it and also gives
        // up the current record, as a deletion of its own would.
        QVERIFY(!mine.hasCurrent());
    }

    void blockDeletedElsewhereIsPassedBothWays()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        for (int i = 1; i <= 300; ++i)
            add(rs, QString::number(i));
        // Position 9 is record 10, the last one before the block of 280 that goes.
        rs.setAbsolutePosition(9);
        OtherProgram other(path);
        QVERIFY(other.exec("DELETE FROM Titles WHERE ID BETWEEN 11 AND 290"));
        rs.moveNext();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("291"));
        // The records passed no longer count: 291 follows 10 directly and so is at 10, where it
        // was at 290 before.
        QCOMPARE(rs.absolutePosition(), 10);
        rs.movePrevious();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("10"));
        // Now the far ends go too, 1 to 9 and 296 to 300. What is left is 10 and 291 to 295, six
        // records.
        QVERIFY(other.exec("DELETE FROM Titles WHERE ID < 10 OR ID > 295"));
        rs.movePrevious();
        QVERIFY(rs.bof());
        rs.moveLast();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("295"));
        QCOMPARE(rs.recordCount(), 6);
        rs.moveFirst();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("10"));
    }

    // Passing deleted records reads the nearest record beyond them, which may be one the
    // set does not hold (a look-up's non-match, a record added elsewhere).
    void deletedRecordsPassedToTheSetsNextRecord_data()
    {
        // "start" is the name of the record to stand on, "deleted" the SQL condition for what
        // goes, and the last two list the names met in up to three reads each way, beginning with
        // the start.
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("backward");
        QTest::newRow("whole table") << "Titles" << 3 << "ID BETWEEN 5 AND 189"
                                     << "3 4 190"
                                     << "3 2 1";
        // The set holds 7, 17, 27 and so on. With 18 to 200 gone, the nearest stored record after
        // 17 is the new 190, which the set must not show, so the walk goes on to 207.
        QTest::newRow("next one a non-match")
            << "SELECT * FROM Titles WHERE Name LIKE '*7'" << 17 << "ID BETWEEN 18 AND 200"
            << "17 207 217"
            << "17 7";
        QTest::newRow("all after") << "SELECT * FROM Titles WHERE Name LIKE '*7'" << 17 << "ID > 17"
                                   << "17"
                                   << "17 7";
        // Record 190 survives the deletion here, so the insert further down is ignored and 190
        // keeps its old name. Going back from 200 it is the one record left.
        QTest::newRow("all before") << "Titles" << 200 << "ID < 200 AND ID <> 190"
                                    << "200 201 202"
                                    << "200 190";
    }
    void deletedRecordsPassedToTheSetsNextRecord()
    {
        QFETCH(QString, source);
        QFETCH(int, start);
        QFETCH(QString, deleted);
        QFETCH(QString, forward);
        QFETCH(QString, backward);
        OtherProgram other(path);
        // The table is empty, so the records get IDs 1 to 300, and each name is the same number as
        // its ID. The rows rely on this when they delete by ID and compare by name.
        QVERIFY(other.exec(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
            " INSERT INTO Titles (Name) SELECT i FROM n"));
        Recordset rs = db.openRecordset(source);
        while (rs.text(QStringLiteral("Name")) != QString::number(start))
            rs.moveNext();
        QVERIFY(other.exec("DELETE FROM Titles WHERE " + deleted.toUtf8()));
        // A record among the deleted ones that the look-up does not hold.
        QVERIFY(other.exec("INSERT OR IGNORE INTO Titles (ID, Name) VALUES (190, 'new')"));
        // The second walk starts from the same record, in a set that has already passed the gaps
        // once, so it also checks that the first walk left the set in order.
        for (int way = +1; way >= -1; way -= 2) {
            QStringList seen;
            // The walk stops early when it runs off the set, which is why a row may list fewer
            // than three names.
            for (int i = 0; i < 3 && rs.hasCurrent(); ++i) {
                seen << rs.text(QStringLiteral("Name"));
                if (way > 0)
                    rs.moveNext();
                else
                    rs.movePrevious();
            }
            QCOMPARE(seen.join(u' '), way > 0 ? forward : backward);
            rs.moveFirst();
            while (rs.text(QStringLiteral("Name")) != QString::number(start))
                rs.moveNext();
        }
    }

    // Tables without INTEGER PRIMARY KEY: another program may give a deleted record's id
    // to a new one, and renumber them. Writing by id alone would then change or delete a
    // record the user never saw; showing by id alone would pass the new record off as the
    // one read.
    void recordNoLongerTheOneReadIsNotWritten_data()
    {
        // "position" is the record the set stands on when "change" runs. "after" is what the table
        // then holds, "setAfter" what the set opened before the change shows of it.
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("setAfter");
        // c has the highest id, 3. SQLite gives a new record the highest id plus one, so once c is
        // gone d receives 3 as well, and by id alone it would look like c.
        QTest::newRow("id reused")
            << "CREATE TABLE stock (item TEXT, qty INT)" << 2
            << "DELETE FROM stock WHERE item = 'c'; INSERT INTO stock VALUES ('d', 4)"
            << "a1 b2 d4"
            << "a1 b2";
        QTest::newRow("id reused, keyed")
            << "CREATE TABLE stock (item TEXT PRIMARY KEY, qty INT)" << 2
            << "DELETE FROM stock WHERE item = 'c'; INSERT INTO stock VALUES ('d', 4)"
            << "a1 b2 d4"
            << "a1 b2";
        // Without a the ids move down by one: b goes from 2 to 1 and c from 3 to 2. The set stands
        // on b and knows it as 2, which now leads to c. The text key is what still tells them
        // apart.
        QTest::newRow("text key renumbered")
            << "CREATE TABLE stock (item TEXT PRIMARY KEY, qty INT)" << 1
            << "DELETE FROM stock WHERE item = 'a'; UPDATE stock SET rowid = rowid - 1"
            << "b2 c3"
            << "b2 c3";
        // Here the id stays right and the content differs. In a table without a key the content is
        // all there is to recognise the record by.
        QTest::newRow("changed by hand") << "CREATE TABLE stock (item TEXT, qty INT)" << 0
                                         << "UPDATE stock SET item = 'A' WHERE item = 'a'"
                                         << "A1 b2 c3"
                                         << "A1 b2 c3";
    }
    void recordNoLongerTheOneReadIsNotWritten()
    {
        QFETCH(QString, table);
        QFETCH(int, position);
        QFETCH(QString, change);
        QFETCH(QString, after);
        QFETCH(QString, setAfter);
        const QString file = env->path(QStringLiteral("shell.db"));
        // The inner query sorts by item so that the joined text does not depend on ids, which
        // these changes shift.
        auto contents = [&] {
            return rawText(
                file,
                "SELECT group_concat(item || qty, ' ') FROM (SELECT * FROM stock ORDER BY item)");
        };
        // The steps differ in what the user does around the change. Unchanged is the
        // counter-check: the same edit without a foreign change must go through, or the refusals
        // would prove nothing.
        enum Step { EditAfter, UpdateAfter, DeleteAfter, MoveAfter, Unchanged };
        for (Step step : {EditAfter, UpdateAfter, DeleteAfter, MoveAfter, Unchanged}) {
            // Each step alters the table, so each begins with a new file. The objects of the
            // previous pass are gone by now and no longer hold the old one.
            QFile::remove(file);
            OtherProgram other(file);
            QVERIFY(other.exec(table.toUtf8()
                               + "; INSERT INTO stock VALUES ('a', 1), ('b', 2), ('c', 3)"));
            Database shell = Database::open(file);
            Recordset rs = shell.openRecordset(QStringLiteral("stock"));
            rs.setAbsolutePosition(position);
            // For this step the edit begins before the change, so the conflict can come to light
            // in update() at the earliest. The other steps act after it.
            if (step == UpdateAfter) {
                rs.edit();
                rs.setText(QStringLiteral("qty"), QStringLiteral("9"));
            }
            if (step != Unchanged)
                QVERIFY(other.exec(change.toUtf8()));
            switch (step) {
            case EditAfter:
                EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::RecordChanged);
                break;
            case UpdateAfter:
                EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::RecordChanged);
                QCOMPARE(rs.editMode(), Recordset::EditMode::Edit); // the typed values stay
                rs.cancelUpdate();
                break;
            case DeleteAfter:
                EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::RecordChanged);
                // Unlike a record that is gone, a changed one stays current after the refusal.
                QVERIFY(rs.hasCurrent());
                break;
            case MoveAfter:
                break;
            case Unchanged:
                rs.edit();
                rs.setText(QStringLiteral("qty"), QStringLiteral("7"));
                rs.update();
                // a, b and c were stored in the order of their items, so the set's position is
                // also the place in the sorted text, and the last character of that piece is qty.
                QCOMPARE(contents().split(u' ').at(position).right(1), QStringLiteral("7"));
                // Goes on to the next step of the loop, past the checks below, which expect the
                // change to have been made.
                continue;
            }
            // The refused edit, update or deletion has written nothing: the table holds exactly
            // what the other program left.
            QCOMPARE(contents(), after);
            // Moving over the set shows its own records as they are now (one changed where
            // it is, one found again under another id); a record put in a deleted one's
            // place is an addition, shown after a refresh.
            auto items = [](Recordset &set) {
                QStringList out;
                for (set.moveFirst(); !set.eof(); set.moveNext())
                    out << set.text(QStringLiteral("item")) + set.text(QStringLiteral("qty"));
                return out.join(u' ');
            };
            QCOMPARE(items(rs), setAfter);
            Recordset refreshed = shell.openRecordset(QStringLiteral("stock"));
            QCOMPARE(items(refreshed), after);
            // Each can then be changed.
            rs.moveLast();
            // Which record is last depends on the row, so its item is noted before the write. If
            // it is b, the table must then contain "b8".
            const QString now = rs.text(QStringLiteral("item"));
            rs.edit();
            rs.setText(QStringLiteral("qty"), QStringLiteral("8"));
            rs.update();
            QVERIFY2(contents().contains(now + QStringLiteral("8")), qPrintable(contents()));
        }
    }

    // Another program's VACUUM renumbers the records of a table without INTEGER PRIMARY
    // KEY and without an index; an open set finds them again, ids read or not.
    void vacuumRenumberingIsFollowed()
    {
        const QString file = env->path(QStringLiteral("shell.db"));
        OtherProgram other(file);
        // Record i is named r and four digits, has qty i and, in a new table, id i. The checks
        // below can therefore work out both name and id from the number.
        QVERIFY(other.exec(
            "CREATE TABLE stock (item TEXT, qty INT);"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
            " INSERT INTO stock SELECT printf('r%04d', i), i FROM n"));
        Database shell = Database::open(file);
        // The five records with qty 1 to 5. The quoted 6 must be compared as a number, since as
        // text 10 would be less than 6 too.
        Recordset small
            = shell.openRecordset(QStringLiteral("SELECT * FROM stock WHERE qty < '6'"));
        QCOMPARE(small.recordCount(), 5);
        small.setAbsolutePosition(2);
        Recordset big = shell.openRecordset(QStringLiteral("stock")); // its ids are read later
        big.moveNext();
        // Removes the odd records and closes the gaps: r0002 goes from id 2 to 1 and r0004 from 4
        // to 2. An old id now leads to another record, for example 4 to r0008.
        QVERIFY(other.exec("DELETE FROM stock WHERE qty % 2 = 1; VACUUM"));
        // Makes sure VACUUM really renumbered the table. If it kept the ids, the rest would pass
        // without testing anything.
        QVERIFY(rawText(file, "SELECT rowid FROM stock WHERE item = 'r0004'")
                == QStringLiteral("2"));

        QCOMPARE(big.text(QStringLiteral("item")), QStringLiteral("r0002"));
        big.moveNext();
        QCOMPARE(big.text(QStringLiteral("item")), QStringLiteral("r0004"));
        QCOMPARE(big.recordCount(), 1500);
        big.moveLast();
        QCOMPARE(big.text(QStringLiteral("item")), QStringLiteral("r3000"));
        // With the even records left, position p holds the number 2 * (p + 1), so 700 gives 2 *
        // 701 = 1402.
        big.setAbsolutePosition(700);
        QCOMPARE(big.text(QStringLiteral("item")), QStringLiteral("r1402"));
        big.deleteCurrent();
        // The two counts together show that the right record went and no other: r1402 is gone and
        // 1499 of 1500 remain.
        QCOMPARE(rawText(file, "SELECT count(*) FROM stock WHERE item = 'r1402'"),
                 QStringLiteral("0"));
        QCOMPARE(rawText(file, "SELECT count(*) FROM stock"), QStringLiteral("1499"));
        // Its current record was deleted; the next one is changed where it is now.
        QCOMPARE(small.text(QStringLiteral("item")), QStringLiteral("r0003"));
        EXPECT_ENGINE_ERROR(small.edit(), ErrorCode::RecordDeleted);
        small.moveNext();
        QCOMPARE(small.text(QStringLiteral("item")), QStringLiteral("r0004"));
        small.edit();
        small.setText(QStringLiteral("qty"), QStringLiteral("40"));
        small.update();
        // The new value is at id 2, where r0004 is now, and not at its old id 4, which would have
        // changed r0008.
        QCOMPARE(
            rawText(file, "SELECT group_concat(item || ':' || qty) FROM stock WHERE rowid <= 2"),
            QStringLiteral("r0002:2,r0004:40"));
        small.movePrevious();
        QCOMPARE(small.text(QStringLiteral("item")), QStringLiteral("r0002"));
        // r0001 was deleted as well, so there is nothing before r0002.
        small.movePrevious();
        QVERIFY(small.bof());

        // A record changed where it is is still found among the others.
        Recordset whole = shell.openRecordset(QStringLiteral("stock"));
        QCOMPARE(whole.recordCount(), 1499);
        whole.setAbsolutePosition(4);
        // Two things at once: r0006 keeps its id but not its content, and the loss of r0012 moves
        // every later record down by one. Each must be found despite the other.
        QVERIFY(other.exec("UPDATE stock SET qty = 60 WHERE item = 'r0006'; DELETE FROM stock "
                           "WHERE item = 'r0012'; VACUUM"));
        QStringList seen;
        // Counts the records seen instead of waiting for the end, as seven are enough to pass both
        // the changed record and the gap.
        for (whole.moveFirst(); seen.size() < 7; whole.moveNext())
            seen << whole.text(QStringLiteral("item")) + u':' + whole.text(QStringLiteral("qty"));
        QCOMPARE(seen,
                 QStringList({"r0002:2", "r0004:40", "r0006:60", "r0008:8", "r0010:10", "r0014:14",
                              "r0016:16"}));
    }

    // Rows read together without moving are the records moves show there; a record
    // another program deleted, put under a known id, changed where a keyless table holds
    // it, or renumbered is left out for a move to find.
    void rowsReadTogether_data()
    {
        // "read" lists what readRows() hands over, as position, item and qty: "2c3" is the record
        // at 2 with item c and qty 3. A missing position was left out.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("read");
        const char *keyless = "CREATE TABLE stock (item TEXT, qty INT)";
        const char *keyed = "CREATE TABLE stock (item TEXT PRIMARY KEY, qty INT)";
        const char *numbered = "CREATE TABLE stock (n INTEGER PRIMARY KEY, item TEXT, qty INT)";
        // d has the highest id, 4, so x receives it next. How x is treated depends on the table.
        const char *reused = "DELETE FROM stock WHERE item = 'd'; INSERT INTO stock (item, qty) "
                             "VALUES ('x', 9)";
        const char *changed = "UPDATE stock SET qty = 7 WHERE item = 'c'";
        const char *vacuumed = "DELETE FROM stock WHERE item = 'a'; VACUUM";
        QTest::newRow("unchanged") << keyless << ""
                                   << "0a1 1b2 2c3 3d4";
        QTest::newRow("deleted") << keyless << "DELETE FROM stock WHERE item = 'b'"
                                 << "0a1 2c3 3d4";
        QTest::newRow("id reused") << keyless << reused << "0a1 1b2 2c3";
        QTest::newRow("id reused, keyed") << keyed << reused << "0a1 1b2 2c3";
        // With INTEGER PRIMARY KEY the id is a field of the record, so whatever has n = 4 is
        // record 4, and x is shown in its place.
        QTest::newRow("id reused, id a field") << numbered << reused << "0a1 1b2 2c3 3x9";
        QTest::newRow("changed in place") << keyless << changed << "0a1 1b2 3d4";
        // The key item still says c, so the record is recognised and shown with its new qty.
        // Without a key, in the row above, it is left out.
        QTest::newRow("changed, keyed") << keyed << changed << "0a1 1b2 2c7 3d4";
        // Once a is gone the ids 1 to 3 lead to b, c and d, each one place off, and 4 leads
        // nowhere. Nothing matches, so nothing is handed over.
        QTest::newRow("renumbered") << keyless << vacuumed << "";
        QTest::newRow("renumbered, keyed")
            << keyed << "DELETE FROM stock WHERE item = 'a'; UPDATE stock SET rowid = rowid - 1"
            << "";
        // VACUUM keeps the values of an INTEGER PRIMARY KEY, so just the deleted record is
        // missing.
        QTest::newRow("vacuumed, id a field") << numbered << vacuumed << "1b2 2c3 3d4";
    }
    void rowsReadTogether()
    {
        QFETCH(QString, table);
        QFETCH(QString, change);
        QFETCH(QString, read);
        const QString file = env->path(QStringLiteral("shell.db"));
        QFile::remove(file);
        OtherProgram other(file);
        QVERIFY(other.exec(table.toUtf8()
                           + "; INSERT INTO stock (item, qty) VALUES ('a', 1), ('b', 2), ('c', "
                             "3), ('d', 4)"));
        Database shell = Database::open(file);
        Recordset rs = shell.openRecordset(QStringLiteral("stock"));
        QCOMPARE(rs.recordCount(), 4);
        if (!change.isEmpty())
            QVERIFY(other.exec(change.toUtf8()));
        // Looked up by name because one of the tables has the field n in front of these two.
        const int item = rs.fieldIndex(QStringLiteral("item"));
        const int qty = rs.fieldIndex(QStringLiteral("qty"));
        const QList<FieldDef> fields = rs.fields();
        // A map sorts by position, so the comparison does not depend on the order in which the
        // rows are handed over.
        std::map<int, QString> rows;
        // Asks for ten rows where the set has four at most: a range reaching past the end is
        // allowed and simply gives fewer calls.
        rs.readRows(0, 10, [&](int position, const QVector<QVariant> &values) {
            rows[position] = values::toText(fields[item], values[item])
                + values::toText(fields[qty], values[qty]);
        });
        QStringList got;
        for (const auto &[position, text] : rows)
            got << QString::number(position) + text;
        QCOMPARE(got.join(u' '), read);
        // From the last up, so a move that passes a gone record shifts none still to check.
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            // Each row read together must be the one a move to that position shows, with the same
            // values.
            rs.setAbsolutePosition(it->first);
            QCOMPARE(rs.text(item) + rs.text(qty), it->second);
        }
    }

    // The same with the sqlite3 shell as the other program, in a process of its own.
    void shellReusesAnIdUnderAnOpenSet()
    {
        const QString file = env->path(QStringLiteral("notes.db"));
        // Needs a sqlite3 program that can be found on the search path. If it does not start, does
        // not finish in ten seconds or reports an error, the result is false and the test fails.
        auto shell = [&](const char *sql) {
            QProcess p;
            p.start(QStringLiteral("sqlite3"), {file, QString::fromUtf8(sql)});
            return p.waitForFinished(10000) && p.exitCode() == 0;
        };
        QVERIFY(shell("CREATE TABLE notes (title TEXT, body); INSERT INTO notes VALUES ('one', "
                      "'a'), ('two', 'b')"));
        Database notes = Database::open(file);
        Recordset rs = notes.openRecordset(QStringLiteral("notes"));
        rs.moveLast();
        QVERIFY(shell(
            "DELETE FROM notes WHERE title = 'two'; INSERT INTO notes VALUES ('three', 'c')"));
        // Confirms that "three" was given the id of "two", the situation the checks below are
        // about.
        QCOMPARE(rawText(file, "SELECT rowid FROM notes WHERE title = 'three'"),
                 QStringLiteral("2"));
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::RecordChanged);
        EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::RecordChanged);
        QCOMPARE(rawText(file, "SELECT group_concat(title || body) FROM notes"),
                 QStringLiteral("onea,threec"));
        // Back and forth: "three" is not shown in the place of "two".
        rs.moveFirst();
        QCOMPARE(rs.text(QStringLiteral("title")), QStringLiteral("one"));
        rs.moveNext();
        QVERIFY(rs.eof());
        rs.moveLast();
        QCOMPARE(rs.text(QStringLiteral("title")), QStringLiteral("one"));
        // The walk has found "two" to be gone, so it no longer counts, and "three" is not counted
        // in its stead.
        QCOMPARE(rs.recordCount(), 1);
        // After a refresh it is there, at the end.
        Recordset refreshed = notes.openRecordset(QStringLiteral("notes"));
        refreshed.moveLast();
        QCOMPARE(refreshed.text(QStringLiteral("title")), QStringLiteral("three"));
        refreshed.edit();
        refreshed.setText(QStringLiteral("body"), QStringLiteral("C"));
        refreshed.update();
        QCOMPARE(rawText(file, "SELECT group_concat(title || body) FROM notes"),
                 QStringLiteral("onea,threeC"));
    }

    void moveRefusedByALockKeepsTheRecord()
    {
        // The busy timeout is taken up when a connection opens, so the old one is closed first. A
        // short wait keeps the refusals below from slowing the test.
        db = Database();
        Database::setBusyTimeout(100); // for the connection opened next
        db = Database::open(path);
        {
            Recordset rs = db.openRecordset(QStringLiteral("Titles"));
            add(rs, QStringLiteral("A"));
            add(rs, QStringLiteral("B"));
            rs.moveFirst();
            OtherProgram other(path);
            // The exclusive lock keeps this connection from reading as well as writing, so even a
            // move to the next record is refused.
            QVERIFY(other.exec("BEGIN EXCLUSIVE"));
            EXPECT_ENGINE_ERROR(rs.moveNext(), ErrorCode::DatabaseInUse);
            QVERIFY(rs.hasCurrent());
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("A"));
            // The record is still there: its deletion is refused by the lock, not for want of one.
            EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::DatabaseInUse);
            // A failed move must change nothing, so the position is still that of A.
            EXPECT_ENGINE_ERROR(rs.moveLast(), ErrorCode::DatabaseInUse);
            QCOMPARE(rs.absolutePosition(), 0);
            QVERIFY(other.exec("ROLLBACK"));
            // The deletion that was refused under the lock succeeds as soon as the lock is gone,
            // without a move or a new set in between.
            rs.deleteCurrent();
            rs.moveNext();
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("B"));
            QCOMPARE(rawText(path, "SELECT group_concat(Name) FROM Titles"), QStringLiteral("B"));
        }
        // The setting is not tied to one Database and would reach the connections of later tests,
        // so it is raised again.
        Database::setBusyTimeout(3000);
    }

    void tableNamedLikeAStatement()
    {
        TableDef t;
        t.name = QStringLiteral("Select Customers");
        t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("Name"), Text, 30, Updatable}};
        db.createTable(t);
        // openRecordset() takes a table name or a statement. This name begins like a statement, so
        // the text cannot be judged by its first word alone.
        Recordset rs = db.openRecordset(QStringLiteral("Select Customers"));
        QCOMPARE(rs.tableName(), QStringLiteral("Select Customers"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Ann"));
        rs.update();
        QCOMPARE(
            db.openRecordset(QStringLiteral("SELECT * FROM [Select Customers] WHERE Name = 'ann'"))
                .recordCount(),
            1);
        // A statement is still a statement.
        QCOMPARE(db.openRecordset(QStringLiteral("SELECT * FROM Titles")).tableName(),
                 QStringLiteral("Titles"));
        // So does the bulk read that export and the table list use.
        RecordStream stream(db, QStringLiteral("Select Customers"));
        QCOMPARE(stream.count(), 1);
        QList<RecordStream::Raw> raw;
        // value() refers to the record fetched last, so next() has to succeed first. Field 1 is
        // Name, after ID.
        QVERIFY(stream.next(raw));
        QCOMPARE(stream.value(1).toString(), QStringLiteral("Ann"));
    }

    void columnChangedByAnotherTool_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("renamed") << "ALTER TABLE t RENAME COLUMN Note TO Remark";
        QTest::newRow("dropped") << "ALTER TABLE t DROP COLUMN Note";
    }
    void columnChangedByAnotherTool()
    {
        QFETCH(QString, change);
        const QString file = env->path(QStringLiteral("shell.db"));
        OtherProgram other(file);
        QVERIFY(other.exec(
            "CREATE TABLE t (Name TEXT, Note TEXT); INSERT INTO t VALUES ('a', 'x'), ('b', 'y')"));
        Database shell = Database::open(file);
        Recordset rs = shell.openRecordset(QStringLiteral("t"));
        QVERIFY(other.exec(change.toUtf8()));
        // Never the column's name shown as every record's value: the change is reported.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                rs.moveNext();
                QFAIL(qPrintable(QStringLiteral("moved on, showing Note = ")
                                 + rs.text(QStringLiteral("Note"))));
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), ErrorCode::TableChanged);
                QVERIFY2(e.text().contains(QLatin1String("changed by another program"))
                             && e.text().contains(u't'),
                         qPrintable(e.text()));
            }
        }
        // A set opened after the change knows the new columns, so the old name is an ordinary
        // unknown field in the statement and no longer a foreign change.
        EXPECT_ENGINE_ERROR(shell.openRecordset(QStringLiteral("SELECT * FROM t WHERE Note = 'x'")),
                            ErrorCode::UnknownFieldInStatement);
        Recordset fresh = shell.openRecordset(QStringLiteral("t"));
        fresh.moveNext();
        QCOMPARE(fresh.text(QStringLiteral("Name")), QStringLiteral("b"));
        // fieldIndex() answers -1 for an unknown name, where reading by that name raises an error.
        QCOMPARE(fresh.fieldIndex(QStringLiteral("Note")), -1);
    }

    // Other tools' triggers may write texts in double quotes: writes still run them.
    void triggerWithDoubleQuotedTextStillRuns()
    {
        const QString file = env->path(QStringLiteral("shell.db"));
        OtherProgram other(file);
        // A text in double quotes is a column name by the SQL standard. SQLite takes it as text
        // when no such column exists, and a connection that turned this off would fail in these
        // triggers.
        QVERIFY(other.exec(
            "CREATE TABLE t (Name TEXT); CREATE TABLE log (what TEXT);"
            "CREATE TRIGGER added AFTER INSERT ON t BEGIN INSERT INTO log VALUES (\"added\"); END;"
            "CREATE TRIGGER gone AFTER DELETE ON t BEGIN INSERT INTO log VALUES (\"gone\"); END;"
            "CREATE TRIGGER changed AFTER UPDATE ON t BEGIN INSERT INTO log VALUES (\"changed\"); "
            "END;"));
        Database shell = Database::open(file);
        Recordset rs = shell.openRecordset(QStringLiteral("t"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("a"));
        rs.update();
        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("b"));
        rs.update();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("b"));
        rs.deleteCurrent();
        // One entry for each write, in order. An edit stored as a deletion and an insertion would
        // leave other entries here.
        QCOMPARE(rawText(file, "SELECT group_concat(what) FROM log"),
                 QStringLiteral("added,changed,gone"));
    }

    void selectStatementSource()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        for (const char *n : {"Bell", "Anna", "Bach", "Cole"})
            add(rs, QLatin1String(n), QStringLiteral("5"));
        // By this index Bach would come before Bell. The check on the order below would mean
        // little without an index that suggests another one.
        db.createIndex(QStringLiteral("Titles"), {QStringLiteral("Name"), QStringLiteral("Name")});
        Recordset look
            = db.openRecordset(QStringLiteral("SELECT * FROM Titles WHERE Name LIKE 'b*'"));
        QCOMPARE(look.tableName(), QStringLiteral("Titles"));
        QCOMPARE(look.fields().size(), 6);
        look.moveLast();
        QCOMPARE(look.recordCount(), 2);
        QCOMPARE(names(look), (QStringList {"Bell", "Bach"})); // record order, not index order
        look.moveFirst();
        look.edit();
        look.setText(QStringLiteral("Price"), QStringLiteral("6.25"));
        look.update();
        // Bell is the first record of the table as well as of the look-up, so a newly opened set
        // stands on it and shows the price written through the look-up.
        QCOMPARE(db.openRecordset(QStringLiteral("Titles")).text(QStringLiteral("Price")),
                 QStringLiteral("6.25"));
        EXPECT_ENGINE_ERROR(
            db.openRecordset(QStringLiteral("SELECT * FROM Nobody WHERE Name = 'x'")),
            ErrorCode::UnknownTableInStatement);
    }

    void refusedValuesLeaveTheFileAlone_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<ErrorCode>("error");
        // An Integer has two bytes and ends at 32767. The Long in the next row has four and ends
        // at -2147483648, one above the value tried.
        QTest::newRow("integer out of range") << "Copies"
                                              << "40000" << ErrorCode::ValueOutOfRange;
        QTest::newRow("long out of range") << "Pages"
                                           << "-2147483649" << ErrorCode::ValueOutOfRange;
        QTest::newRow("fraction") << "Copies"
                                  << "2.5" << ErrorCode::FractionNotAllowed;
        QTest::newRow("letters") << "Pages"
                                 << "ten" << ErrorCode::DataTypeMismatch;
        QTest::newRow("too many decimals") << "Price"
                                           << "0.00001" << ErrorCode::TooManyDecimals;
        // 2023 is no leap year, so the date has the right form but does not exist.
        QTest::newRow("bad date") << "Born"
                                  << "2/29/2023" << ErrorCode::DataTypeMismatch;
        QTest::newRow("too long text") << "Name" << QString(31, u'n') << ErrorCode::TextTooLong;
    }
    void refusedValuesLeaveTheFileAlone()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(ErrorCode, error);
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Stored"), QStringLiteral("3"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is compared byte by byte, so even a write that left the records looking the
        // same would be noticed.
        const QByteArray before = file.readAll();
        file.close();
        for (bool adding : {false, true}) {
            adding ? rs.addNew() : rs.edit();
            // A good value goes in before the bad one, so there is something pending that could
            // reach the file if the refusal stored half a record.
            rs.setText(QStringLiteral("Name"), QStringLiteral("Half"));
            try {
                rs.setText(field, text);
                QFAIL("accepted");
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), error);
                QVERIFY2(e.text().contains(field), qPrintable(e.text()));
            }
            rs.cancelUpdate();
        }
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        rs.moveLast();
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Stored"));
    }

    // Without history the write commits on its own, and a read after it may fail; with
    // history a failure before the commit takes the write back too (tst_history).
    void storedWriteIsNeverReportedAsFailed()
    {
        const int kept = History::limit();
        History::setLimit(0);
        // The limit is shared with the tests that follow. The guard puts it back even when a
        // failing check leaves the function early.
        const auto restore = qScopeGuard([kept] { History::setLimit(kept); });
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        {
            FailReadAfterWrite failing(db);
            rs.addNew();
            rs.setText(QStringLiteral("Name"), QStringLiteral("Once"));
            rs.update(); // stored: a caller told otherwise would store it again
            // Shows that a statement after the write really was interrupted. Otherwise the test
            // would also pass if no read had followed at all.
            QVERIFY(failing.fired);
        }
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Once"));
        // A single record: update() neither lost the write nor repeated it after the failed read.
        QCOMPARE(rawText(path, "SELECT count(*) FROM Titles"), QStringLiteral("1"));
        {
            // A new object is needed for the second round, since one that has fired does not arm
            // again. The first is already destroyed, so its callbacks do not get in the way.
            FailReadAfterWrite failing(db);
            rs.edit();
            rs.setText(QStringLiteral("Name"), QStringLiteral("Changed"));
            rs.update();
            QVERIFY(failing.fired);
        }
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Changed"));
        QCOMPARE(rawText(path, "SELECT Name FROM Titles"), QStringLiteral("Changed"));
    }

    void readOnlyAccess()
    {
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Kept"));
        Database reader = Database::open(path, Database::Access::ReadOnly);
        QVERIFY(reader.isReadOnly());
        Recordset ro = reader.openRecordset(QStringLiteral("Titles"));
        QVERIFY(!ro.updatable());
        // Field 1 is Name, which was created as updatable. Read-only access takes that away in the
        // description of the fields too, so a caller can see it without trying a write.
        QVERIFY(!ro.fields()[1].isUpdatable());
        QCOMPARE(ro.text(QStringLiteral("Name")), QStringLiteral("Kept"));
        // The refusal comes when an edit is begun, not when it is stored, so nothing typed is
        // lost.
        EXPECT_ENGINE_ERROR(ro.edit(), ErrorCode::ReadOnlyDatabase);
        EXPECT_ENGINE_ERROR(ro.addNew(), ErrorCode::ReadOnlyDatabase);
        EXPECT_ENGINE_ERROR(ro.deleteCurrent(), ErrorCode::ReadOnlyDatabase);
        EXPECT_ENGINE_ERROR(reader.deleteTable(QStringLiteral("Titles")),
                            ErrorCode::ReadOnlyDatabase);
        QVERIFY(!db.isReadOnly()); // the other handle on the same file still writes
        add(rs, QStringLiteral("More"));
    }
};

// Runs without a graphical interface, so the tests need no display.
QTEST_GUILESS_MAIN(TestRecordset)
#include "tst_recordset.moc"
