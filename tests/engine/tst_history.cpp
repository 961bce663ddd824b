// The change history on both backends: every change a record set stores has its row,
// written in the same transaction, so a kill -9 leaves both or neither; undo takes the
// changes back in turn and refuses where the record changed since or the history table
// was altered; the table is hidden, made at the first change and bounded.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/History.h"
#include "engine/Recordset.h"
#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <sys/mount.h>

using namespace engine;

namespace {

// One backend's fresh database with a table Titles (ID, Name, Price), and a way to run
// statements on it as another program would.
class Store
{
public:
    // Both branches end with a name that Database::open() accepts, a server uri or a file path, so
    // the rest of the constructor and the tests are the same for the two backends. A store starts
    // with an empty Titles table, its ids given by the counter from 1.
    explicit Store(bool server)
    {
        if (server) {
            m_server = std::make_unique<ServerFixture>();
            m_name = m_server->uri();
        } else {
            m_name = m_env.path(QStringLiteral("SHOP.Mdb"));
            Database::create(m_name, QLatin1String(Database::GeneralCollatingOrder));
        }
        db = Database::open(m_name);
        TableDef t;
        t.name = QStringLiteral("Titles");
        t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("Name"), Text, 30, Updatable},
                    {QStringLiteral("Price"), Currency, 8, Updatable}};
        db.createTable(t);
    }
    // db is declared before the fixture and the environment, so by itself it would be destroyed
    // after them. Assigning an empty Database lets go of the connection while the server and the
    // folder still exist.
    ~Store() { db = Database(); }

    QString name() const { return m_name; }
    bool isServer() const { return m_server != nullptr; }

    // The first value of a statement's first row, as text.
    QString value(const QString &sql) const
    {
        // Each call makes a session of its own, apart from db's connection, so it sees only what
        // has been committed.
        if (m_server)
            return PgSession(m_server->socketFolder(), m_server->databaseName()).value(sql);
        // The file is opened past the engine for this one statement. A statement that cannot be
        // prepared, gives no row or gives NULL leaves an empty string, which no count in these
        // tests is equal to.
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(m_name).constData(), &raw);
        sqlite3_stmt *st = nullptr;
        QString out;
        // The text belongs to the statement and is gone once it is finalized, so it is copied into
        // out first.
        if (sqlite3_prepare_v2(raw, sql.toUtf8().constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        // The statement goes before its connection, since sqlite3_close() refuses while one is
        // still open. Finalizing the null left by a failed prepare does nothing.
        sqlite3_finalize(st);
        sqlite3_close(raw);
        return out;
    }
    void run(const QString &sql) const
    {
        if (m_server) {
            PgSession(m_server->socketFolder(), m_server->databaseName()).query(sql);
            return;
        }
        sqlite3 *raw = nullptr;
        sqlite3_open(QFile::encodeName(m_name).constData(), &raw);
        // QCOMPARE leaves only run() when the statement fails: the test is marked as failed, but
        // its function carries on after the call.
        QCOMPARE(sqlite3_exec(raw, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    }
    bool hasHistoryTable() const
    {
        // The catalogue of each backend is asked directly, because the engine's own lists leave
        // this table out. The count gives "0" for a missing table, so that case needs no handling
        // of its own.
        return value(m_server ? QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = "
                                               "'filemint_history'")
                              : QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = "
                                               "'filemint_history'"))
            == QLatin1String("1");
    }

    // Open to the tests because one of them replaces it: the kill test assigns an empty Database
    // to let go of the connection before it counts.
    Database db;

private:
    TestEnvironment m_env;
    std::unique_ptr<ServerFixture> m_server;
    QString m_name;
};

// A macro, since it declares two locals in the test's own body: server, taken from the global data
// row, and the store under the given name. The server is asked for before the Store is built,
// whose constructor already needs it.
#define FRESH_STORE(name)                                                                          \
    QFETCH_GLOBAL(bool, server);                                                                   \
    if (server)                                                                                    \
        REQUIRE_TEST_SERVER();                                                                     \
    Store name(server)

// Goes through the record set, so the engine gives the id and writes the history row. After
// update() the set stands on the new record; callers rely on this when they call edit() or
// deleteCurrent() straight afterwards.
void add(Recordset &rs, const QString &name, const QString &price = QStringLiteral("1.5"))
{
    rs.addNew();
    rs.setText(QStringLiteral("Name"), name);
    rs.setText(QStringLiteral("Price"), price);
    rs.update();
}

// Opens a new record set on each call, so the answer is what is stored now and not what the test's
// own set remembers. Records come as "1=Mango"; an empty table gives an empty list, which joins to
// "".
QStringList names(const Database &db)
{
    Recordset rs = db.openRecordset(QStringLiteral("Titles"));
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("ID")) + u'=' + rs.text(QStringLiteral("Name"));
    return out;
}

// Child: stores records one by one, acknowledging each once update() has returned.
int runWriter(const QString &name)
{
    Database db = Database::open(name);
    Recordset rs = db.openRecordset(QStringLiteral("Titles"));
    // The bound lies far above the 60 lines the parent waits for, so the stream is still running
    // when the signal comes.
    for (int i = 0; i < 100000; ++i) {
        add(rs, QStringLiteral("entry %1").arg(i));
        // True for i = 2, 5, 8 and so on: that record is added, changed and deleted within its
        // round. After 60 rounds there are 60 additions, 20 changes and 20 deletions, which leaves
        // 40 records.
        if (i % 3 == 2) { // some changes and deletions among the additions
            rs.edit();
            rs.setText(QStringLiteral("Name"), QStringLiteral("changed %1").arg(i));
            rs.update();
            rs.deleteCurrent();
        }
        // Printed only after the round's changes have been stored. Output to a pipe is held back
        // in a buffer, so without the flush the parent would see the numbers late and the kill
        // would lose those still waiting.
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    // Global rows: QTest runs each test once for either backend. A test with data of its own is
    // run for each combination, so the four alterations below make eight runs.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("file") << false;
        QTest::newRow("server") << true;
    }

    // Added, changed, deleted, then taken back in turn to nothing.
    void undoTakesTheChangesBackInTurn()
    {
        FRESH_STORE(s);
        QVERIFY(!s.hasHistoryTable()); // made at the first change, not before
        QVERIFY(!History::last(s.db, QStringLiteral("Titles")));
        // Asking for the last change must only read: where there is no history it gives no value,
        // and it must not create the table on the way.
        QVERIFY(!s.hasHistoryTable());
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Apple"));
        add(rs, QStringLiteral("Pear"));
        QVERIFY(s.hasHistoryTable());
        rs.moveFirst();
        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Mango"));
        rs.update();
        rs.moveLast();
        rs.deleteCurrent();
        QCOMPARE(names(s.db), QStringList {"1=Mango"});
        // Hidden from every table list, and its name is the engine's.
        QCOMPARE(s.db.userTableNames(), QStringList {"Titles"});
        for (const TableDef &t : s.db.tableDefs())
            QVERIFY(t.name == QLatin1String("Titles") || t.isSystem());

        const QStringList after = {"1=Apple", "", "1=Apple,2=Pear", "1=Mango,2=Pear"};
        const QList<History::Action> actions = {History::Action::Delete, History::Action::Change,
                                                History::Action::Add, History::Action::Add};
        // Newest first, like the actions. The change of record 1 is described by the values from
        // before it, Apple and not Mango.
        const QStringList described = {"record 2 (Pear, 1.5)", "record 1 (Apple, 1.5)",
                                       "record 2 (Pear, 1.5)", "record 1 (Apple, 1.5)"};
        // What the table holds after each undo, starting from "1=Mango": Pear comes back under its
        // old id 2, Mango turns into Apple again, then the two additions go, Pear before Apple.
        const QStringList expected = {"1=Mango,2=Pear", "1=Apple,2=Pear", "1=Apple", ""};
        for (int i = 0; i < 4; ++i) {
            // Asked afresh in each round: a change taken back must no longer be offered, or the
            // second round would meet the deletion again instead of the change.
            const std::optional<History::Change> last
                = History::last(s.db, QStringLiteral("Titles"));
            QVERIFY2(last, qPrintable(QString::number(i)));
            QCOMPARE(last->action, actions[i]);
            QCOMPARE(History::describe(*last), described[i]);
            // secsTo() is signed, so without qAbs() a time far in the past of one side would pass
            // as less than 60.
            QVERIFY(qAbs(last->made.secsTo(QDateTime::currentDateTimeUtc())) < 60);
            // A server's row names the user who made the change; a file has no users, so there the
            // name stays empty.
            QCOMPARE(last->user.isEmpty(), !s.isServer());
            History::undo(s.db, *last);
            QCOMPARE(names(s.db).join(u','), expected[i]);
            if (i == 0) // taken back once only, whoever holds the change
                EXPECT_ENGINE_ERROR(History::undo(s.db, *last), ErrorCode::ChangedSince);
        }
        QVERIFY(!History::last(s.db, QStringLiteral("Titles")));
        Q_UNUSED(after);
        // The program's record sets see what undo did, a new record included.
        Recordset again = s.db.openRecordset(QStringLiteral("Titles"));
        add(again, QStringLiteral("Plum"));
        // Plum gets 3 although the table was empty again: undoing the additions of 1 and 2 does
        // not turn the counter back.
        QCOMPARE(names(s.db), QStringList {"3=Plum"});
    }

    // Another program or user changed the record since: its change is kept.
    void undoOfARecordChangedSinceIsRefused()
    {
        FRESH_STORE(s);
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Apple"));
        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Mango"));
        rs.update();
        s.run(QStringLiteral("UPDATE \"Titles\" SET \"Name\" = 'Kiwi' WHERE \"ID\" = 1"));
        // The raw UPDATE wrote no history row, so last() still gives the change from Apple to
        // Mango while the record holds Kiwi. Undoing it would put Apple over Kiwi, which nobody
        // could then take back.
        const std::optional<History::Change> last = History::last(s.db, QStringLiteral("Titles"));
        QVERIFY(last);
        EXPECT_ENGINE_ERROR(History::undo(s.db, *last), ErrorCode::ChangedSince);
        QCOMPARE(names(s.db), QStringList {"1=Kiwi"});
        // Their change is not in the history: the same change is refused again.
        EXPECT_ENGINE_ERROR(History::undo(s.db, *History::last(s.db, QStringLiteral("Titles"))),
                            ErrorCode::ChangedSince);
    }

    void alteredHistoryIsRefused_data()
    {
        // Each alteration is a statement both backends accept, run outside the engine. The history
        // then holds two rows, Apple's addition and its deletion, and the updates have no WHERE,
        // so both rows are altered.
        QTest::addColumn<QString>("alteration");
        QTest::newRow("a column renamed")
            << "ALTER TABLE filemint_history RENAME COLUMN after TO later";
        QTest::newRow("values that are no JSON") << "UPDATE filemint_history SET before = 'x{', "
                                                    "after = 'x{'";
        QTest::newRow("an unknown action") << "UPDATE filemint_history SET action = 'merge'";
        // This row is a well-formed deletion with readable JSON; only the field name fits nothing
        // in Titles, so the refusal has to come from comparing it with the table.
        QTest::newRow("a field the table lacks")
            << "UPDATE filemint_history SET before = '{\"Colour\":\"red\"}', after = NULL, "
               "action = 'delete'";
    }
    void alteredHistoryIsRefused()
    {
        FRESH_STORE(s);
        QFETCH(QString, alteration);
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Apple"));
        rs.deleteCurrent();
        s.run(alteration);
        // Reading and undoing share one try block, as an alteration may be noticed by either. What
        // counts is that the code is HistoryAltered in both cases and that undo() does not return
        // normally.
        try {
            const std::optional<History::Change> last
                = History::last(s.db, QStringLiteral("Titles"));
            QVERIFY(last);
            History::undo(s.db, *last);
            QFAIL("taken back");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::HistoryAltered);
        }
        // Apple was deleted before the alteration, so an empty table shows that the refused undo
        // put nothing back, not even in part.
        QCOMPARE(names(s.db), QStringList());
        // The records themselves are as before: the next change is stored.
        add(rs, QStringLiteral("Pear"));
        QCOMPARE(names(s.db), QStringList {"2=Pear"});
    }

    // Deleted records: listed newest first, back with their ids where free, else with new
    // ones; an emptied bin holds nothing, and Undo passes over what it held.
    void theBinRestoresAndEmpties()
    {
        FRESH_STORE(s);
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        for (const char *name : {"Apple", "Pear", "Plum", "Kiwi"})
            add(rs, QLatin1String(name));
        // Going to the first record each time deletes 1, 2 and 3 in that order. Record 3 is then
        // the newest deletion and stands first in the bin, record 1 last.
        for (int i = 0; i < 3; ++i) {
            rs.moveFirst();
            rs.deleteCurrent();
        }
        QCOMPARE(names(s.db), QStringList {"4=Kiwi"});
        QList<History::Change> bin = History::deleted(s.db, QStringLiteral("Titles"));
        QCOMPARE(bin.size(), 3);
        QCOMPARE(bin[0].record, 3);
        QCOMPARE(bin[2].record, 1);
        QCOMPARE(History::describe(bin[2], {"ID", "Name", "Price"}),
                 QStringLiteral("record 1 (Apple, 1.5)"));
        // Another program gives id 2 to a record of its own meanwhile.
        s.run(QStringLiteral("INSERT INTO \"Titles\" (\"ID\", \"Name\") VALUES (2, 'Lime')"));
        // The return value is the id the record came back with. Id 1 is still free, so Apple keeps
        // it.
        QCOMPARE(History::restoreDeleted(s.db, bin[2]), 1);
        // The same deletion again (a window showing an older list): refused, no second copy.
        EXPECT_ENGINE_ERROR(History::restoreDeleted(s.db, bin[2]), ErrorCode::ChangedSince);
        const qint64 fresh = History::restoreDeleted(s.db, bin[1]);
        // Pear's id 2 now belongs to Lime, so it gets a new one. This must lie beyond 4, the
        // highest given so far: the gap at 3 is the id of Plum, which is still in the bin.
        QVERIFY(fresh > 4);
        QCOMPARE(
            names(s.db),
            (QStringList {"1=Apple", "2=Lime", "4=Kiwi", QStringLiteral("%1=Pear").arg(fresh)}));
        bin = History::deleted(s.db, QStringLiteral("Titles"));
        QCOMPARE(bin.size(), 1);
        History::emptyBin(s.db, QStringLiteral("Titles"));
        QVERIFY(History::deleted(s.db, QStringLiteral("Titles")).isEmpty());
        // The newest change Undo may offer is now the addition of Kiwi: neither the two
        // restorations nor the three deletions stand in its way.
        const std::optional<History::Change> last = History::last(s.db, QStringLiteral("Titles"));
        QVERIFY(last);
        QCOMPARE(last->action, History::Action::Add);
        QCOMPARE(last->record, 4);
    }

    void theOldestRowsGoBeyondTheLimit()
    {
        FRESH_STORE(s);
        // The limit is static and holds for the whole process, so the guard puts it back even when
        // a failed check leaves the test early.
        History::setLimit(3);
        const auto restore = qScopeGuard([] { History::setLimit(10000); });
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        for (int i = 0; i < 5; ++i)
            add(rs, QStringLiteral("N%1").arg(i));
        // Five additions with ids 1 to 5 and a limit of 3 leave the rows for 3, 4 and 5, hence a
        // count of 3 and a lowest id of 3.
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM filemint_history")),
                 QStringLiteral("3"));
        QCOMPARE(s.value(QStringLiteral("SELECT min(record_id) FROM filemint_history")),
                 QStringLiteral("3"));
        // None kept: none written.
        History::setLimit(0);
        // N5 is stored as record 6 without a row of its own. The highest id in the history stays
        // 5, so the rows already there are not thrown away by this change either.
        add(rs, QStringLiteral("N5"));
        QCOMPARE(s.value(QStringLiteral("SELECT max(record_id) FROM filemint_history")),
                 QStringLiteral("5"));
    }

    // The change and its row commit together; when that commit is refused (a reader
    // holding the file, a full disk, a check at the server's commit), the set is still
    // editing the typed values and shows the stored ones once the edit is cancelled.
    void aRefusedCommitLeavesTheRecordUnsaved()
    {
        FRESH_STORE(s);
        // A locked file is waited for until this time is over. Three changes are refused below, so
        // with the 3000 ms put back afterwards the test would wait about nine seconds.
        Database::setBusyTimeout(50);
        const auto restore = qScopeGuard([] { Database::setBusyTimeout(3000); });
        Recordset rs = s.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Apple"));
        sqlite3 *reader = nullptr;
        // Takes reader by reference because it is opened only further down, and on the server not
        // at all. Declared after the store, the guard ends the read before the store is destroyed.
        const auto release = qScopeGuard([&] {
            if (reader) {
                sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
                sqlite3_close(reader);
            }
        });
        if (s.isServer()) {
            s.run(QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS "
                                 "$$BEGIN RAISE EXCEPTION 'refused'; END$$"));
            // Being deferred, the trigger lets the insert of the history row pass and raises its
            // exception at COMMIT, so it is the commit itself that fails.
            s.run(QStringLiteral("CREATE CONSTRAINT TRIGGER refuse AFTER INSERT ON "
                                 "filemint_history DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                                 "EXECUTE FUNCTION refuse()"));
        } else {
            sqlite3_open(QFile::encodeName(s.name()).constData(), &reader);
            // BEGIN alone takes no lock in SQLite. The SELECT takes a shared one, which the open
            // transaction keeps, so the engine cannot get the exclusive lock its commit needs.
            QCOMPARE(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM Titles", nullptr, nullptr,
                                  nullptr),
                     SQLITE_OK);
        }

        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Pear"));
        QVERIFY_THROWS_EXCEPTION(EngineError, rs.update());
        QCOMPARE(rs.editMode(), Recordset::EditMode::Edit);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Pear"));
        rs.cancelUpdate();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Apple"));

        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Plum"));
        QVERIFY_THROWS_EXCEPTION(EngineError, rs.update());
        QCOMPARE(rs.editMode(), Recordset::EditMode::AddNew);
        rs.cancelUpdate();
        // The refused Plum must not stay in the count, and cancelling takes the set back to the
        // record it stood on before addNew().
        QCOMPARE(rs.recordCount(), 1);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Apple"));

        // A deletion has no edit to cancel, so the set must stand on the record again by itself
        // once the commit is refused.
        QVERIFY_THROWS_EXCEPTION(EngineError, rs.deleteCurrent());
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Apple"));
        QCOMPARE(rs.recordCount(), 1);

        QCOMPARE(names(s.db), QStringList {QStringLiteral("1=Apple")});
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM filemint_history")),
                 QStringLiteral("1"));
    }

    // A disk with no room left for the change or its row: each refused with DiskFull, the
    // set still editing, nothing stored; with room again the same typing is stored.
    void aFullDiskRefusesTheChangeAndItsRow()
    {
        // Reads the backend itself instead of using FRESH_STORE, because the database has to lie
        // in the small file system mounted below.
        QFETCH_GLOBAL(bool, server);
        if (server)
            QSKIP("a file's disk");
        QTemporaryDir dir;
        const QByteArray where = QFile::encodeName(dir.path());
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=512k") != 0)
            QSKIP("no small file system can be mounted here");
        // Declared after dir and before the database, so it runs between the two: the file is let
        // go first, then the mount goes, then the folder is removed. MNT_DETACH takes the mount
        // away even if something still uses it.
        const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
        const QString path = dir.filePath(QStringLiteral("SHOP.Mdb"));
        {
            Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
            Database db = Database::open(path);
            TableDef t;
            t.name = QStringLiteral("Titles");
            t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                        {QStringLiteral("Name"), Text, 30, Updatable},
                        {QStringLiteral("Price"), Currency, 8, Updatable}};
            db.createTable(t);
        }
        Database db = Database::open(path);
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("Apple"));
        QFile filler(dir.filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Without a buffer each write reaches the file system, so the first short or failed one
        // ends the loop when the room is used up.
        while (filler.write(block) == block.size()) { }

        rs.edit();
        rs.setText(QStringLiteral("Name"), QString(30, u'P'));
        EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::DiskFull);
        QCOMPARE(rs.editMode(), Recordset::EditMode::Edit);
        rs.cancelUpdate();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Apple"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Plum"));
        EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::DiskFull);
        QCOMPARE(rs.editMode(), Recordset::EditMode::AddNew);
        rs.cancelUpdate();
        QCOMPARE(rs.recordCount(), 1);
        // A deletion needs room as well, since it adds a row to the history.
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::DiskFull);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Apple"));

        // Gives the room back. The set that was refused three times must still work, and Plum gets
        // id 2, so the refused addition has used up no id.
        filler.remove();
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Plum"));
        rs.update();
        QCOMPARE(names(db), (QStringList {"1=Apple", "2=Plum"}));
    }

    // kill -9 in the middle of a stream of changes: each change has its row, and none
    // a row without its change.
    void killLeavesAChangeAndItsRowBothOrNeither()
    {
        FRESH_STORE(s);
        QProcess child;
        // The child is this same program, sent to runWriter() by main(). It has to be a process of
        // its own, as SIGKILL leaves no chance to finish a transaction or close anything.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--writer"), s.name()});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Each wait ends after 30 seconds or when the child exits, so a writer that fails does not
        // hang the test; the check after the kill then shows its error output.
        while (out.count('\n') < 60 && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QVERIFY2(out.count('\n') >= 60, child.readAllStandardError().constData());
        // The counts below use connections of their own. The first to read an SQLite file after
        // such a kill rolls back a transaction left unfinished.
        s.db = Database();
        const QString q = QStringLiteral("SELECT count(*) FROM \"Titles\"");
        const int records = s.value(q).toInt();
        const int added = s.value(QStringLiteral("SELECT count(*) FROM filemint_history WHERE "
                                                 "action = 'add'"))
                              .toInt();
        const int deleted = s.value(QStringLiteral("SELECT count(*) FROM filemint_history WHERE "
                                                   "action = 'delete'"))
                                .toInt();
        const int changed = s.value(QStringLiteral("SELECT count(*) FROM filemint_history WHERE "
                                                   "action = 'change'"))
                                .toInt();
        QVERIFY(added >= 60);
        // A record stored without its row would make the left side too large, an addition's row
        // without its record too small.
        QCOMPARE(records, added - deleted);
        // Every record there has its addition in the history.
        QCOMPARE(s.value(QStringLiteral("SELECT count(*) FROM \"Titles\" t WHERE NOT EXISTS "
                                        "(SELECT 1 FROM filemint_history h WHERE h.record_id = "
                                        "t.\"ID\" AND h.action = 'add')")),
                 QStringLiteral("0"));
        // The writer changes a record just before deleting it, so the two counts are equal, or
        // differ by one if the kill fell between them, as with 21 changes and 20 deletions.
        QVERIFY(changed >= deleted && changed <= deleted + 1);
        if (!s.isServer())
            QCOMPARE(s.value(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }
};

// Written out instead of using QTEST_MAIN, because the writer's arguments must be recognised
// before QTest reads the command line. The application object comes first, as the kill test needs
// it for its path and for QProcess.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    TestHistory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_history.moc"
