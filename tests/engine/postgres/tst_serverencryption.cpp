// Encrypted connections to a server of the test's own that takes encrypted connections
// only, with a certificate for "localhost": each choice of encryption, and the refusals of
// a certificate that a wrong CA or a wrong host name cannot vouch for, in plain words; and
// a server that offers no encryption at all.
#include "engine/Database.h"
#include "engine/EngineError.h"

#include "support/ExpectEngineError.h"
#include "support/PrivateServer.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include <QUrl>
#include <QtTest>

#include <optional>

using namespace engine;

// The server in tls is started once and shared by the tests, and database lives on it, so tls is
// filled first and emptied last.
class TestServerEncryption : public QObject
{
    Q_OBJECT

    std::optional<PrivateServer> tls;
    // Stays empty when the server is unavailable. uri() reads it without a check, so a test hands
    // unavailableReason() to REQUIRE_SERVER before it calls uri().
    std::optional<ServerFixture> database;

    // The host is a parameter because verify-full compares the certificate with the host written
    // here. The options go in with the database name in one arg() call, so an escape such as %2F
    // from ca() is not taken for a place marker.
    QString uri(const QString &host, const QString &options) const
    {
        return QStringLiteral("postgresql://filemint@%1:%2/%3?%4")
            .arg(host)
            .arg(tls->port())
            .arg(database->databaseName(), options);
    }
    // The result starts with "&", so it can only follow another option. The path is
    // percent-encoded for the query part: "/tmp/ca.crt" becomes "%2Ftmp%2Fca.crt".
    static QString ca(const QString &file)
    {
        return QStringLiteral("&sslrootcert=") + QString::fromUtf8(QUrl::toPercentEncoding(file));
    }

private slots:
    void initTestCase()
    {
        tls.emplace(PrivateServer::Tls {});
        if (tls->unavailableReason().isEmpty())
            database.emplace(tls->socketFolder(), tls->port());
    }
    void cleanupTestCase()
    {
        // The database goes while its server is still there. Resetting an empty optional does
        // nothing, so this order also holds when no server was available.
        database.reset();
        tls.reset();
    }

    void eachChoiceEncrypts_data()
    {
        QTest::addColumn<QString>("options");
        QTest::newRow("if the server offers it") << "sslmode=prefer";
        QTest::newRow("required") << "sslmode=require";
        QTest::newRow("required, identity checked") << "sslmode=verify-full";
    }
    void eachChoiceEncrypts()
    {
        REQUIRE_SERVER(tls->unavailableReason());
        QFETCH(QString, options);
        TestEnvironment env; // no client certificate or CA of the machine's user applies
        // Without sslrootcert libpq looks for a CA file in the user's home folder, and verify-full
        // fails when there is none.
        if (options.endsWith(u"verify-full"))
            options += ca(tls->caFile());
        guarded([&] {
            const Database db = Database::open(uri(QStringLiteral("localhost"), options));
            QVERIFY(db.isEncrypted());
            (void)db.tableDefs();
        });
    }

    void refusalsInPlainWords_data()
    {
        QTest::addColumn<QString>("host");
        // A keyword, not a path: the test turns "right" and "other" into files of the server, and
        // anything else into a path that does not exist.
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("words");
        QTest::newRow("wrong CA") << "localhost"
                                  << "other"
                                  << "the server's certificate is not signed by the CA file chosen";
        // The address reaches the same server and the CA is the right one, so only the check of
        // the host name can fail.
        QTest::newRow("wrong host name")
            << "127.0.0.1"
            << "right"
            << "the server's certificate is made out to \"localhost\", not to \"127.0.0.1\"";
        QTest::newRow("no CA file") << "localhost"
                                    << "missing"
                                    << "the CA file \"/nonexistent/ca.crt\" cannot be read";
    }
    void refusalsInPlainWords()
    {
        REQUIRE_SERVER(tls->unavailableReason());
        QFETCH(QString, host);
        QFETCH(QString, caFile);
        QFETCH(QString, words);
        TestEnvironment env;
        const QString file = caFile == u"right" ? tls->caFile()
            : caFile == u"other"                ? tls->otherCaFile()
                                                : QStringLiteral("/nonexistent/ca.crt");
        try {
            Database::open(uri(host, QStringLiteral("sslmode=verify-full") + ca(file)));
            QFAIL("connected");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::EncryptionRefused);
            QVERIFY2(e.text().contains(words), qPrintable(e.text()));
            // The comparison is case-sensitive: it keeps the library's "SSL" wording out of the
            // message.
            QVERIFY2(!e.text().contains(u"SSL"), qPrintable(e.text()));
        }
    }

    // Over TCP to a server without encryption: "prefer" goes on in the clear, "require"
    // and "verify-full" send nothing and say why.
    void aServerWithoutEncryption()
    {
        // The server has to be reached over TCP, because libpq ignores sslmode on a Unix-domain
        // socket.
        PrivateServer plain {PrivateServer::Tcp {}};
        REQUIRE_SERVER(plain.unavailableReason());
        ServerFixture db(plain.socketFolder(), plain.port());
        TestEnvironment env;
        const QString address = QStringLiteral("postgresql://filemint@127.0.0.1:%1/%2?")
                                    .arg(plain.port())
                                    .arg(db.databaseName());
        guarded([&] {
            QVERIFY(!Database::open(address + QStringLiteral("sslmode=prefer")).isEncrypted());
        });
        // verify-full is given a CA file so that the refusal is about encryption and not about a
        // file that cannot be read.
        for (const QString &mode : {QStringLiteral("sslmode=require"),
                                    QStringLiteral("sslmode=verify-full") + ca(tls->caFile())}) {
            try {
                Database::open(address + mode);
                QFAIL(qPrintable(QStringLiteral("connected with ") + mode));
            } catch (const EngineError &e) {
                // Certificate refusals carry this same code, so the end of the text has to tell
                // the two causes apart.
                QCOMPARE(e.code(), ErrorCode::EncryptionRefused);
                QVERIFY2(e.text().endsWith(u": the server does not offer encryption."),
                         qPrintable(e.text()));
            }
        }
    }

    void socketConnectionIsNotEncrypted()
    {
        REQUIRE_TEST_SERVER();
        guarded([] {
            ServerFixture plain;
            QVERIFY(!Database::open(plain.uri()).isEncrypted());
        });
    }
};

QTEST_GUILESS_MAIN(TestServerEncryption)
#include "tst_serverencryption.moc"
