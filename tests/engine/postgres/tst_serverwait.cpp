// A server that stops answering: the session's server process is stopped (SIGSTOP) under
// a call, which then waits in steps, asks the installed wait, and ends in ConnectionLost
// when it says so; a server that answers again lets the call finish; a call made from the
// events of a wait is refused while the first goes on.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "engine/ServerWait.h"

#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <optional>
#include <signal.h>

using namespace engine;

namespace {

TableDef fruitTable()
{
    return TableDef {
        QStringLiteral("Fruit"),
        0,
        {{QStringLiteral("ID"), Long, 4, AutoIncrement}, {QStringLiteral("Name"), Text, 40, 0}},
        {}};
}

// The server process of the program's session (the one named after the program), as
// another user finds it; other than the one given.
int programBackend(PgSession &other, int except = 0)
{
    return other
        .value(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                              "AND application_name = 'filemint' AND pid <> pg_backend_pid() "
                              "AND pid <> $1::int"),
               {QString::number(except)})
        .toInt();
}

// Stops a server process and lets it go on however the test ends.
class Stopped
{
public:
    explicit Stopped(int pid)
        : m_pid(pid)
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGSTOP);
    }
    ~Stopped() { resume(); }
    void resume()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
        m_pid = 0;
    }

private:
    int m_pid;
};

// Answers the engine with what the test says, counting the questions.
struct ScriptedWait : ServerWait
{
    std::function<bool(int waitedMs)> answer;
    int asked = 0, endings = 0, firstAskedAt = -1;
    ScriptedWait() { install(this); }
    ~ScriptedWait() override { install(nullptr); }
    bool waiting(int waitedMs) override
    {
        if (asked++ == 0)
            firstAskedAt = waitedMs;
        return answer(waitedMs);
    }
    void ended() override { ++endings; }
};

} // namespace

class TestServerWait : public QObject
{
    Q_OBJECT

private slots:
    void init() { ServerWait::setDelay(300); }
    void cleanup() { ServerWait::setDelay(2000); }

    void aStalledCallIsGivenUpWhenTheWaitSaysSo_data()
    {
        QTest::addColumn<QString>("call");
        QTest::newRow("add") << QStringLiteral("add");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("table change") << QStringLiteral("table change");
    }
    void aStalledCallIsGivenUpWhenTheWaitSaysSo()
    {
        REQUIRE_TEST_SERVER();
        QFETCH(QString, call);
        ServerFixture server;
        PgSession other(server.socketFolder(), server.databaseName());
        Database db = Database::open(server.uri());
        db.createTable(fruitTable());
        Recordset rs = db.openRecordset(QStringLiteral("Fruit"));
        // Through the set, so that the statement that stalls is the kept insert itself.
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Apple"));
        rs.update();
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Quince"));
        const int stalled = programBackend(other);
        QVERIFY(stalled > 0);

        ScriptedWait wait;
        wait.answer = [](int waitedMs) { return waitedMs < 1000; };
        {
            Stopped stop(stalled);
            QElapsedTimer clock;
            clock.start();
            if (call == u"add")
                EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::ConnectionLost);
            else if (call == u"open")
                EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("Fruit")),
                                    ErrorCode::ConnectionLost);
            else
                EXPECT_ENGINE_ERROR(db.deleteTable(QStringLiteral("Fruit")),
                                    ErrorCode::ConnectionLost);
            QVERIFY2(clock.elapsed() < 5000, "the wait did not end when it was told to");
            QVERIFY(wait.firstAskedAt >= 300);
            QVERIFY(wait.asked > 1);
            QCOMPARE(wait.endings, 1);
            QCOMPARE(rs.text(QStringLiteral("Name")),
                     QStringLiteral("Quince")); // kept for another try

            // The user's next try connects again while the stalled process still sleeps.
            if (call == u"add")
                rs.update();
            else
                QVERIFY(db.hasTable(QStringLiteral("Fruit")));
            QVERIFY(programBackend(other, stalled) > 0);
        }
        // The stalled process, let go, does not carry out what was given up: it was ended.
        QTRY_COMPARE(
            other.value(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = $1"),
                        {QString::number(stalled)}),
            QStringLiteral("0"));
        QCOMPARE(other.query(QStringLiteral("SELECT \"Name\" FROM \"Fruit\" ORDER BY \"ID\"")),
                 (call == u"add"
                      ? QList<QStringList> {{QStringLiteral("Apple")}, {QStringLiteral("Quince")}}
                      : QList<QStringList> {{QStringLiteral("Apple")}}));
        QCOMPARE(wait.endings, 1); // nothing more was waited for
    }

    void aServerThatAnswersAgainLetsTheCallFinish()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        PgSession other(server.socketFolder(), server.databaseName());
        Database db = Database::open(server.uri());
        db.createTable(fruitTable());
        Recordset rs = db.openRecordset(QStringLiteral("Fruit"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Pear"));
        const int stalled = programBackend(other);
        Stopped stop(stalled);
        ScriptedWait wait;
        // While it waits, a second call on the same connection (as a timer of another window
        // would make) is refused, and the first goes on.
        bool refused = false;
        wait.answer = [&](int) {
            if (wait.asked == 2) {
                try {
                    (void)db.tableDefs();
                } catch (const EngineError &e) {
                    refused = e.code() == ErrorCode::DatabaseInUse;
                }
                stop.resume();
            }
            return true;
        };
        rs.update();
        QVERIFY(refused);
        QVERIFY(wait.asked >= 2);
        QCOMPARE(wait.endings, 1);
        QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" FROM \"Fruit\"")),
                 QStringLiteral("Pear"));
        QCOMPARE(programBackend(other), stalled); // the same connection goes on
    }

    // A look-up's count reads the rest in one statement: the set's progress handler is asked
    // while it runs, and Cancel there ends it with ReadCancelled, nothing moved, the
    // connection kept.
    void aCountIsAskedForProgressWhileItsStatementRunsAndCancels()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        PgSession other(server.socketFolder(), server.databaseName());
        Database db = Database::open(server.uri());
        db.createTable(fruitTable());
        other.query(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") SELECT 'Banana ' || i "
                                   "FROM generate_series(1, 20000) i"));
        const QString lookup = QStringLiteral("SELECT * FROM Fruit WHERE Name LIKE '*an*'");
        int asked = 0;
        bool cancel = true;
        std::optional<Stopped> stop;
        Recordset rs = db.openRecordset(lookup, [&](int) {
            if (++asked < 2 || !cancel)
                return true;
            stop.reset(); // the server goes on and meets the cancellation
            return false;
        });
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Banana 1"));
        QVERIFY(!rs.idsComplete());
        const int backend = programBackend(other);
        asked = 0;
        stop.emplace(backend); // the statement waits, so the handler is asked meanwhile
        EXPECT_ENGINE_ERROR(rs.recordCount(), ErrorCode::ReadCancelled);
        stop.reset();
        QCOMPARE(asked, 2);
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Banana 1")); // nothing moved
        cancel = false;
        QCOMPARE(rs.recordCount(), 20000);
        rs.moveLast();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Banana 20000"));
        QCOMPARE(programBackend(other), backend); // the same connection
    }

    void aQuickAnswerAsksNothing()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        ScriptedWait wait;
        wait.answer = [](int) { return false; };
        Database db = Database::open(server.uri());
        db.createTable(fruitTable());
        Recordset rs = db.openRecordset(QStringLiteral("Fruit"));
        QVERIFY(rs.eof());
        QCOMPARE(wait.asked, 0);
        QCOMPARE(wait.endings, 0);
    }
};

QTEST_GUILESS_MAIN(TestServerWait)
#include "tst_serverwait.moc"
