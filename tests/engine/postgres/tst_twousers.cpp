// Two users' programs on one server table: each its own process and engine connection
// (otheruser.cpp), driven line by line, with this test checking what the server kept.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/PrivateServer.h"
#include "support/ServerFixture.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QtTest>

using namespace engine;

namespace {

// Drives one helper process line by line: send() writes one command and answer() takes one reply
// line, in order. The helper also gives one line unasked once it has started, so a test takes that
// with answer() before its first command; otherwise each later reply would be matched with the
// command after it.
class OtherUser
{
public:
    explicit OtherUser(const QString &uri)
    {
        // What the helper writes to standard error goes straight to the test's own output, so it
        // cannot be taken for a reply line.
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(FILEMINT_OTHER_USER), {uri});
    }
    ~OtherUser()
    {
        // Ends the helper's input and gives it ten seconds to exit. One still running then is
        // killed and waited for, so that no child process outlives this object.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    OtherUser(const OtherUser &) = delete;
    OtherUser &operator=(const OtherUser &) = delete;

    // Returns without waiting for the reply, so a command can be given to both users before either
    // reply is read.
    void send(const QString &command) { m_process.write((command + u'\n').toUtf8()); }
    // Waits in steps of one second for a whole line. It gives up when a step brings nothing and
    // the helper has stopped or a minute has passed; a line that arrived before the helper ended
    // is still returned. The "no answer" text equals no expected reply, so the comparison fails
    // and shows the cause.
    QString answer()
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(1000)
                && (m_process.state() != QProcess::Running || waited.hasExpired(60000)))
                return QStringLiteral("no answer: ") + m_process.errorString();
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    QString run(const QString &command)
    {
        send(command);
        return answer();
    }

private:
    QProcess m_process;
};

// The start of a helper's error line. The blank after the number matters: without it, startsWith()
// would take code 31 for code 3.
QString refusal(ErrorCode code)
{
    return QStringLiteral("error %1 ").arg(int(code));
}

TableDef titles()
{
    TableDef t;
    t.name = QStringLiteral("Titles");
    t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                {QStringLiteral("Name"), Text, 30, Updatable},
                {QStringLiteral("Price"), Currency, 8, Updatable}};
    return t;
}

// A table with the given records (Name, Price).
Database withRecords(const QString &uri, const QList<QPair<QString, QString>> &records)
{
    Database db = Database::open(uri);
    db.createTable(titles());
    Recordset rs = db.openRecordset(QStringLiteral("Titles"));
    for (const auto &[name, price] : records) {
        rs.addNew();
        rs.setText(QStringLiteral("Name"), name);
        // The price is typed as text, and records() reads it back in its shown form: "1" returns
        // as "1.00".
        rs.setText(QStringLiteral("Price"), price);
        rs.update();
    }
    return db;
}

// Every record as "Name Price", read afresh.
QStringList records(const QString &uri)
{
    // Opens its own handle on each call, so the list is what the server holds and not what a
    // helper has pending. The Database is a temporary that ends with this statement, while the set
    // is read on below.
    Recordset rs = Database::open(uri).openRecordset(QStringLiteral("Titles"));
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name")) + u' ' + rs.text(QStringLiteral("Price"));
    return out;
}

} // namespace

class TestTwoUsers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests; the checks themselves sit in an ordinary private
    // method, which it does not call by itself.
    void concurrentAddsAreAllKept()
    {
        guarded([this] { checkConcurrentAddsAreAllKept(); });
    }

private:
    void checkConcurrentAddsAreAllKept()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        withRecords(server.uri(), {});
        // Declared after the fixture, so both helpers have ended before the fixture is destroyed.
        OtherUser a(server.uri()), b(server.uri());
        for (OtherUser *user : {&a, &b}) {
            QCOMPARE(user->answer(), QStringLiteral("ok"));
            QCOMPARE(user->run(QStringLiteral("table Titles")), QStringLiteral("ok"));
        }
        // Both commands are given before either reply is read, so the two runs of adds may
        // overlap.
        a.send(QStringLiteral("addmany 300 A"));
        b.send(QStringLiteral("addmany 300 B"));
        QCOMPARE(a.answer(), QStringLiteral("ok"));
        QCOMPARE(b.answer(), QStringLiteral("ok"));

        const QStringList all = records(server.uri());
        QCOMPARE(all.size(), 600);
        // The count alone would also pass if one record were stored twice and another lost; 600
        // different texts rule that out.
        QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 600);
        // Each sees the other's records after a refresh, at the end of its own.
        QCOMPARE(a.run(QStringLiteral("count")), QStringLiteral("ok 300"));
        QCOMPARE(a.run(QStringLiteral("table Titles")), QStringLiteral("ok"));
        QCOMPARE(a.run(QStringLiteral("count")), QStringLiteral("ok 600"));
    }
private slots:

    void sameRecordChangedByBoth()
    {
        guarded([this] { checkSameRecordChangedByBoth(); });
    }

private:
    void checkSameRecordChangedByBoth()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        withRecords(server.uri(), {{QStringLiteral("Original"), QStringLiteral("1")}});
        OtherUser a(server.uri()), b(server.uri());
        // Both users begin their edit before either saves, so both hold the same version of the
        // record.
        for (OtherUser *user : {&a, &b}) {
            QCOMPARE(user->answer(), QStringLiteral("ok"));
            QCOMPARE(user->run(QStringLiteral("table Titles")), QStringLiteral("ok"));
            QCOMPARE(user->run(QStringLiteral("edit")), QStringLiteral("ok"));
        }
        // Different fields: the record the second one read is gone all the same.
        QCOMPARE(a.run(QStringLiteral("set Name=By A")), QStringLiteral("ok"));
        QCOMPARE(b.run(QStringLiteral("set Price=9")), QStringLiteral("ok"));
        a.send(QStringLiteral("update"));
        b.send(QStringLiteral("update"));
        const QString fromA = a.answer(), fromB = b.answer();
        // On two bools, != means exactly one: both saved and both refused fail alike. Which user
        // wins is left open, and the expectations below follow aWon.
        QVERIFY2((fromA == u"ok") != (fromB == u"ok"), qPrintable(fromA + " / " + fromB));
        const bool aWon = fromA == u"ok";
        const QString refused = aWon ? fromB : fromA;
        QVERIFY2(refused.startsWith(refusal(ErrorCode::RecordChangedByAnotherUser)),
                 qPrintable(refused));
        QVERIFY2(refused.contains(QLatin1String("changed by another user")), qPrintable(refused));
        QCOMPARE(
            records(server.uri()),
            QStringList {aWon ? QStringLiteral("By A 1.00") : QStringLiteral("Original 9.00")});

        // The refused change stays pending; read afresh, it can be made on top of the other.
        OtherUser &loser = aWon ? b : a;
        QCOMPARE(loser.run(aWon ? QStringLiteral("get Price") : QStringLiteral("get Name")),
                 aWon ? QStringLiteral("ok 9.00") : QStringLiteral("ok By A"));
        QCOMPARE(loser.run(QStringLiteral("cancel")), QStringLiteral("ok"));
        // Moving onto the record reads it again in the winner's version, so the edit that follows
        // starts from that.
        QCOMPARE(loser.run(QStringLiteral("first")), QStringLiteral("ok"));
        QCOMPARE(loser.run(QStringLiteral("edit")), QStringLiteral("ok"));
        QCOMPARE(loser.run(aWon ? QStringLiteral("set Price=9") : QStringLiteral("set Name=By A")),
                 QStringLiteral("ok"));
        QCOMPARE(loser.run(QStringLiteral("update")), QStringLiteral("ok"));
        // Whoever won, both changes are now in the record, so one expected text serves both cases.
        QCOMPARE(records(server.uri()), QStringList {QStringLiteral("By A 9.00")});
    }
private slots:

    void changedOrDeletedMeanwhile()
    {
        guarded([this] { checkChangedOrDeletedMeanwhile(); });
    }

private:
    void checkChangedOrDeletedMeanwhile()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        withRecords(server.uri(),
                    {{QStringLiteral("One"), QStringLiteral("1")},
                     {QStringLiteral("Two"), QStringLiteral("2")}});
        OtherUser a(server.uri()), b(server.uri());
        for (OtherUser *user : {&a, &b}) {
            QCOMPARE(user->answer(), QStringLiteral("ok"));
            QCOMPARE(user->run(QStringLiteral("table Titles")), QStringLiteral("ok"));
        }
        // Changed by A, then deleted by B from what B read: refused, the change kept.
        QCOMPARE(a.run(QStringLiteral("edit")), QStringLiteral("ok"));
        QCOMPARE(a.run(QStringLiteral("set Name=One by A")), QStringLiteral("ok"));
        QCOMPARE(a.run(QStringLiteral("update")), QStringLiteral("ok"));
        // B still stands on the record as it read it on opening the table; a delete is checked
        // against that version just as an update is.
        const QString deleted = b.run(QStringLiteral("delete"));
        QVERIFY2(deleted.startsWith(refusal(ErrorCode::RecordChangedByAnotherUser)),
                 qPrintable(deleted));

        // Deleted by A while B types: B's save is refused and brings nothing back.
        QCOMPARE(a.run(QStringLiteral("next")), QStringLiteral("ok"));
        QCOMPARE(b.run(QStringLiteral("next")), QStringLiteral("ok"));
        QCOMPARE(b.run(QStringLiteral("edit")), QStringLiteral("ok"));
        QCOMPARE(b.run(QStringLiteral("set Name=Two by B")), QStringLiteral("ok"));
        QCOMPARE(a.run(QStringLiteral("delete")), QStringLiteral("ok"));
        const QString saved = b.run(QStringLiteral("update"));
        // Either code is a right answer here, since a deleted record is also one that no longer
        // matches what B read.
        QVERIFY2(saved.startsWith(refusal(ErrorCode::RecordChangedByAnotherUser))
                     || saved.startsWith(refusal(ErrorCode::RecordDeleted)),
                 qPrintable(saved));
        QCOMPARE(records(server.uri()), QStringList {QStringLiteral("One by A 1.00")});
    }
private slots:

    // The server stops (as a crash would) while two saves wait for a lock another
    // program holds: both users get a plain error, and after a restart each record is
    // as it was or wholly saved.
    void serverStoppedDuringSave()
    {
        guarded([this] { checkServerStoppedDuringSave(); });
    }

private:
    void checkServerStoppedDuringSave()
    {
        // A server of the test's own, because it is stopped halfway through and started again.
        PrivateServer own;
        REQUIRE_SERVER(own.unavailableReason());
        ServerFixture server(own.socketFolder());
        withRecords(server.uri(), {{QStringLiteral("Original"), QStringLiteral("1")}});
        OtherUser editing(server.uri()), adding(server.uri());
        for (OtherUser *user : {&editing, &adding}) {
            QCOMPARE(user->answer(), QStringLiteral("ok"));
            QCOMPARE(user->run(QStringLiteral("table Titles")), QStringLiteral("ok"));
        }
        // Everything up to the save is done before the locks are taken, so that only the two
        // updates have to wait.
        for (const char *step : {"edit", "set Name=Changed", "set Price=2.5"})
            QCOMPARE(editing.run(QLatin1String(step)), QStringLiteral("ok"));
        for (const char *step : {"add", "set Name=Added", "set Price=3.75"})
            QCOMPARE(adding.run(QLatin1String(step)), QStringLiteral("ok"));

        {
            PgSession holder(own.socketFolder(), server.databaseName());
            // Table locks last until their transaction ends, so it is left open while the saves
            // queue up behind it.
            holder.query(QStringLiteral("BEGIN"));
            // Blocks every write to the engine's tables, whatever they are called there.
            holder.query(QStringLiteral(
                "DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
                " WHERE schemaname NOT IN ('pg_catalog', 'information_schema') LOOP"
                " EXECUTE format('LOCK TABLE %I.%I IN EXCLUSIVE MODE', t.schemaname, t.tablename);"
                " END LOOP; END $$"));
            editing.send(QStringLiteral("update"));
            adding.send(QStringLiteral("update"));
            PgSession watcher(own.socketFolder(), server.databaseName());
            // Each helper's save shows up as one lock not granted; only when both wait is the
            // server stopped, so that neither save is missed.
            QTRY_COMPARE_WITH_TIMEOUT(
                watcher.value(QStringLiteral("SELECT count(*) FROM pg_locks WHERE NOT granted")),
                QStringLiteral("2"), 30000);
            // PostgreSQL's immediate mode breaks off its sessions without a clean shutdown, and
            // the next start recovers from the log.
            own.stop(QStringLiteral("immediate"));
        }
        for (OtherUser *user : {&editing, &adding}) {
            const QString error = user->answer();
            QVERIFY2(error.startsWith(refusal(ErrorCode::ConnectionLost)), qPrintable(error));
            // Cuts off the first two words: "error 12 Some text" leaves "Some text", which must
            // begin with the engine's own message.
            QVERIFY2(error.section(u' ', 2).startsWith(errorText(ErrorCode::ConnectionLost)),
                     qPrintable(error));
        }

        own.start();
        const QStringList kept = records(server.uri());
        // One record means the add was lost, two that it was kept. Either passes, but a mixture
        // such as "Changed 1.00" does not.
        QVERIFY2(kept.size() == 1 || kept.size() == 2, qPrintable(kept.join(u',')));
        QVERIFY2(kept[0] == u"Original 1.00" || kept[0] == u"Changed 2.50", qPrintable(kept[0]));
        if (kept.size() == 2)
            QCOMPARE(kept[1], QStringLiteral("Added 3.75"));
    }
};

// Runs on QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestTwoUsers)
#include "tst_twousers.moc"
