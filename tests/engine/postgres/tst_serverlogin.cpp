// Signing in to the server with a password (the test server's role with a scram password):
// asked for when the server wants one, taken from libpq's password file, and never kept
// in a name, a message or a file.
#include "engine/Database.h"
#include "engine/EngineError.h"

#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

using namespace engine;

namespace {

QStringList messages;

void collect(QtMsgType, const QMessageLogContext &, const QString &message)
{
    messages << message;
}

// libpq's password file for the test's time, whatever way it ends.
struct PasswordFile
{
    explicit PasswordFile(const QString &path) { qputenv("PGPASSFILE", QFile::encodeName(path)); }
    ~PasswordFile() { qunsetenv("PGPASSFILE"); }
};

} // namespace

class TestServerLogin : public QObject
{
    Q_OBJECT

private slots:
    void init() { messages.clear(); }

    void passwordAskedForAndKeptOnlyInMemory()
    {
        guarded([] { checkPassword(); });
    }
    // A connection the server ended is opened again with the password kept in memory: the
    // call that met the loss reports it, the next one works without asking.
    void aLostConnectionReopensWithThePasswordInMemory()
    {
        guarded([] {
            REQUIRE_TEST_SERVER();
            TestEnvironment env;
            const PasswordFile none(env.path(QStringLiteral("none")));
            ServerFixture server;
            Database::open(server.uri()).createTable(fixtures::table(QStringLiteral("T")));
            PgSession(server.socketFolder(), server.databaseName())
                .query(QStringLiteral("GRANT SELECT ON \"T\" TO ") + ServerFixture::loginRole());
            Database db = Database::openServer(server.uri(ServerFixture::loginRole()),
                                               ServerFixture::loginPassword());
            QVERIFY(db.hasTable(QStringLiteral("T")));
            PgSession(server.socketFolder(), QStringLiteral("postgres"))
                .query(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                      "WHERE usename = $1 AND datname = $2"),
                       {ServerFixture::loginRole(), server.databaseName()});
            try {
                (void)db.tableDefs();
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), ErrorCode::ConnectionLost);
            }
            QCOMPARE(db.tableRights(QStringLiteral("T")),
                     (TableRights {true, false, false, false}));
        });
    }
    void libpqPasswordFileApplies()
    {
        guarded([] { checkPasswordFile(); });
    }

private:
    static void checkPassword()
    {
        REQUIRE_TEST_SERVER();
        TestEnvironment env;
        const PasswordFile none(env.path(QStringLiteral("none")));
        ServerFixture server;
        const QString uri = server.uri(ServerFixture::loginRole());
        const QString password = ServerFixture::loginPassword();
        const QtMessageHandler previous = qInstallMessageHandler(collect);

        EXPECT_ENGINE_ERROR(Database::open(uri), ErrorCode::PasswordNeeded);
        QString refused;
        try {
            Database::openServer(uri, password + QStringLiteral("-wrong"));
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::LoginRefused);
            refused = e.text();
        }
        QVERIFY(!refused.isEmpty());
        QVERIFY2(!refused.contains(password), qPrintable(refused));

        Database db = Database::openServer(uri, password);
        QVERIFY(db.isServer());
        QVERIFY2(db.displayName().startsWith(server.databaseName() + u'@'),
                 qPrintable(db.displayName()));
        (void)db.tableDefs();
        // A second handle on the same database shares the signed-in connection; a second
        // sign-in must know the password, which the server checks.
        QVERIFY(Database::open(uri).isServer());
        EXPECT_ENGINE_ERROR(Database::openServer(uri), ErrorCode::PasswordNeeded);
        EXPECT_ENGINE_ERROR(Database::openServer(uri, password + QStringLiteral("-wrong")),
                            ErrorCode::LoginRefused);
        QVERIFY(Database::openServer(uri, password).isServer());
        qInstallMessageHandler(previous);

        for (const QString &shown : {db.name(), db.filePath(), db.displayName()})
            QVERIFY2(!shown.contains(password), qPrintable(shown));
        for (const QString &message : std::as_const(messages))
            QVERIFY2(!message.contains(password), qPrintable(message));
        QDirIterator files(env.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(password.toUtf8()), qPrintable(file.fileName()));
        }
    }

    static void checkPasswordFile()
    {
        REQUIRE_TEST_SERVER();
        TestEnvironment env;
        ServerFixture server;
        QFile passwords(env.path(QStringLiteral("pgpass")));
        QVERIFY(passwords.open(QIODevice::WriteOnly));
        passwords.write(QStringLiteral("*:*:%1:%2:%3\n")
                            .arg(server.databaseName(), ServerFixture::loginRole(),
                                 ServerFixture::loginPassword())
                            .toUtf8());
        passwords.close();
        passwords.setPermissions(QFile::ReadOwner
                                 | QFile::WriteOwner); // libpq ignores a file others can read
        const PasswordFile file(passwords.fileName());
        QVERIFY(Database::open(server.uri(ServerFixture::loginRole())).isServer());
    }
};

QTEST_GUILESS_MAIN(TestServerLogin)
#include "tst_serverlogin.moc"
