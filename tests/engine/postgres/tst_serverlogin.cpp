// Signing in to the server with a password (the test server's role with a scram password):
// asked for when the server wants one, taken from libpq's password file, and never kept
// in a name, a message or a file.
#include "engine/Database.h"
#include "engine/EngineError.h"

#include "support/ExpectEngineError.h"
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
        // A second handle on the same database shares the signed-in connection.
        QVERIFY(Database::open(uri).isServer());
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
