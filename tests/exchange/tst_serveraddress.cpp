// Server addresses: the URI made of the Connect window's parts and read back.
#include "engine/Database.h"
#include "exchange/ServerAddress.h"

#include <QtTest>

// Most tests fill in a ServerAddress by hand, ask problem() whether it is usable, and compare
// uri() with a fixed text. fromUri() then goes the other way and returns an empty optional for
// text that the parts cannot represent.
class TestServerAddress : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        const ServerAddress a;
        QCOMPARE(a.host, QStringLiteral("localhost"));
        QCOMPARE(a.port, 5432);
        QVERIFY(!a.user.isEmpty());
        QCOMPARE(a.user, ServerAddress::loginName());
    }

    void everyPartIsEncoded_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("uri");
        QTest::newRow("plain") << "localhost" << 5432 << "shop"
                               << "ann"
                               << "postgresql://ann@localhost:5432/shop";
        // Each of these characters has a meaning in a URI: a bare ? would start the options and a
        // bare # a fragment, cutting the database name short at "a/b".
        QTest::newRow("delimiters in the name")
            << "db.example.org" << 6543 << "a/b?c@d:e#f"
            << "ann"
            << "postgresql://ann@db.example.org:6543/a%2Fb%3Fc%40d%3Ae%23f";
        QTest::newRow("user with @ and :") << "localhost" << 5432 << "shop"
                                           << "ann@home:x"
                                           << "postgresql://ann%40home%3Ax@localhost:5432/shop";
        // A host that is a path names the folder of a Unix socket. Its slashes must be encoded, as
        // the first bare one would end the host and begin the database name.
        QTest::newRow("socket folder") << "/tmp/my sockets" << 5432 << "shop"
                                       << "ann"
                                       << "postgresql://ann@%2Ftmp%2Fmy%20sockets:5432/shop";
        // Without a user the @ goes too, so the host follows the two slashes directly.
        QTest::newRow("no user") << "localhost" << 5432 << "shop"
                                 << ""
                                 << "postgresql://localhost:5432/shop";
        // Encoding works on UTF-8 bytes, so one letter gives two escapes: ü is C3 BC and becomes
        // %C3%BC.
        QTest::newRow("letters beyond ASCII")
            << "localhost" << 5432 << "Bücher"
            << "jürgen"
            << "postgresql://j%C3%BCrgen@localhost:5432/B%C3%BCcher";
        // The percent sign has to be escaped itself, or a reader would take it and what follows
        // for an escape.
        QTest::newRow("percent and plus") << "localhost" << 5432 << "100%+1"
                                          << "ann"
                                          << "postgresql://ann@localhost:5432/100%25%2B1";
        // An IPv6 address is put in brackets instead of being encoded, which keeps its colons
        // apart from the one before the port.
        QTest::newRow("IPv6") << "::1" << 5432 << "shop"
                              << "ann"
                              << "postgresql://ann@[::1]:5432/shop";
        QTest::newRow("a comma would list two hosts") << "a,b" << 5432 << "shop"
                                                      << "ann"
                                                      << "postgresql://ann@a%2Cb:5432/shop";
    }
    void everyPartIsEncoded()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(QString, uri);
        ServerAddress a;
        a.host = host;
        a.port = port;
        a.database = database;
        a.user = user;
        QVERIFY(a.problem().isEmpty());
        QCOMPARE(a.uri(), uri);
        QVERIFY(engine::Database::isServerName(a.uri()));
        // Read back, the parts are the ones typed.
        const std::optional<ServerAddress> back = ServerAddress::fromUri(a.uri());
        // Must come before the lines below, which dereference the optional.
        QVERIFY(back);
        QCOMPARE(back->host, host);
        QCOMPARE(back->port, port);
        QCOMPARE(back->database, database);
        // The one part that may differ after the round trip: a URI without a user is read back
        // with the login name, the same default a new ServerAddress has.
        QCOMPARE(back->user, user.isEmpty() ? ServerAddress::loginName() : user);
    }

    void problems_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("problem");
        // A host of blanks only counts as missing.
        QTest::newRow("no host") << " " << 5432 << "shop"
                                 << "name of the server";
        // 0 and 65536 lie just outside the two ends of the allowed range.
        QTest::newRow("port 0") << "localhost" << 0 << "shop"
                                << "1 to 65535";
        QTest::newRow("port too large") << "localhost" << 65536 << "shop"
                                        << "1 to 65535";
        QTest::newRow("no database") << "localhost" << 5432 << ""
                                     << "name of the database";
        QTest::newRow("control character") << "localhost" << 5432 << "a\nb"
                                           << "control";
    }
    void problems()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, database);
        QFETCH(QString, problem);
        // The user keeps its default, so each row has one faulty part and the message can only be
        // about that.
        ServerAddress a;
        a.host = host;
        a.port = port;
        a.database = database;
        // Looks for a fragment, so the rest of the wording may change; on failure the full message
        // is printed.
        QVERIFY2(a.problem().contains(problem), qPrintable(a.problem()));
    }

    void encryptionRoundTrips_data()
    {
        using E = ServerAddress::Encryption;
        QTest::addColumn<int>("encryption");
        QTest::addColumn<QString>("caFile");
        QTest::addColumn<QString>("uri");
        // The default mode is expressed by leaving sslmode out, so the URI ends at the database
        // name.
        QTest::newRow("if offered: libpq's default, no option") << int(E::IfOffered) << ""
                                                                << "postgresql://ann@db:5432/shop";
        QTest::newRow("required") << int(E::Required) << ""
                                  << "postgresql://ann@db:5432/shop?sslmode=require";
        // Inside an option's value & and = must be encoded as well: a bare & would end the path at
        // "/etc/our CAs/a" and start another option.
        QTest::newRow("identity, CA path with & and blanks")
            << int(E::CheckIdentity) << "/etc/our CAs/a&b=c.crt"
            << "postgresql://ann@db:5432/shop?sslmode=verify-full&sslrootcert=%2Fetc%2Four%20CAs%"
               "2Fa%26b%3Dc.crt";
    }
    void encryptionRoundTrips()
    {
        QFETCH(int, encryption);
        QFETCH(QString, caFile);
        QFETCH(QString, uri);
        // The port is left at its default, which is where :5432 in the expected texts comes from.
        ServerAddress a;
        a.host = QStringLiteral("db");
        a.database = QStringLiteral("shop");
        a.user = QStringLiteral("ann");
        a.encryption = ServerAddress::Encryption(encryption);
        a.caFile = caFile;
        QVERIFY(a.problem().isEmpty());
        QCOMPARE(a.uri(), uri);
        // Compares whole addresses, mode and CA file included, and starts from the expected text.
        // An empty optional equals no address, so a failed read fails here too.
        QCOMPARE(ServerAddress::fromUri(uri), std::optional<ServerAddress>(a));
    }

    void identityCheckWantsCaFile()
    {
        // Host and user come from the defaults and the database is set, which leaves the missing
        // CA file as the only thing to report.
        ServerAddress a;
        a.database = QStringLiteral("shop");
        a.encryption = ServerAddress::Encryption::CheckIdentity;
        QVERIFY2(a.problem().contains(u"CA file"), qPrintable(a.problem()));
        // A CA file without the check, or an unknown mode, is not one of the window's forms.
        QVERIFY(!ServerAddress::fromUri(QStringLiteral("postgresql://db/shop?sslrootcert=x")));
        QVERIFY(!ServerAddress::fromUri(QStringLiteral("postgresql://db/shop?sslmode=allow")));
    }

    void readsOtherForms()
    {
        const auto a = ServerAddress::fromUri(QStringLiteral("postgres://bob:secret@db:7000/x"));
        QVERIFY(a);
        QCOMPARE(a->user, QStringLiteral("bob")); // the password is no part
        QCOMPARE(a->host, QStringLiteral("db"));
        QCOMPARE(a->port, 7000);
        QCOMPARE(a->database, QStringLiteral("x"));
        // Nothing stands between the second and third slash, so host and port fall back to their
        // defaults.
        const auto b = ServerAddress::fromUri(QStringLiteral("postgresql:///shop"));
        QVERIFY(b);
        QCOMPARE(b->host, QStringLiteral("localhost"));
        QCOMPARE(b->port, 5432);
        QCOMPARE(b->database, QStringLiteral("shop"));
        // Options the parts cannot hold, and other names.
        QVERIFY(!ServerAddress::fromUri(QStringLiteral("postgresql:///shop?host=/tmp")));
        // A port that is not a number makes the whole text unreadable; it is not replaced by 5432.
        QVERIFY(!ServerAddress::fromUri(QStringLiteral("postgresql://h:port/shop")));
        QVERIFY(!ServerAddress::fromUri(QStringLiteral("SHOP.MDB")));
        QVERIFY(!engine::Database::isServerName(QStringLiteral("/home/ann/SHOP.MDB")));
        // The scheme alone is not enough: with one slash after the colon the text is not taken for
        // a server.
        QVERIFY(!engine::Database::isServerName(QStringLiteral("postgresql:/x")));
    }
};

// No application object is created, as these tests only build and compare values and need no event
// loop.
QTEST_APPLESS_MAIN(TestServerAddress)
#include "tst_serveraddress.moc"
