#pragma once

#include <QString>
#include <QtTest>

// A fresh, empty database on a test server, dropped (with whatever is still connected
// to it) when the fixture goes. The run's server is the one CTest starts for the folders
// added with SERVER (support/test-server); its socket folder comes in FILEMINT_TEST_PGHOST.
class ServerFixture
{
public:
    explicit ServerFixture(const QString &socketFolder = runSocketFolder(), int port = 5432);
    ~ServerFixture();
    ServerFixture(const ServerFixture &) = delete;
    ServerFixture &operator=(const ServerFixture &) = delete;

    QString databaseName() const { return m_name; }
    QString socketFolder() const { return m_folder; }
    int port() const { return m_port; }
    // The database's connection URI as the superuser, or as user (no password in it).
    QString uri(const QString &user = QStringLiteral("filemint")) const;

    static QString runSocketFolder();
    // Why the run's server cannot be used, or empty when it answers.
    static QString unavailableReason();
    // The role with a password, for the login tests.
    static QString loginRole();
    static QString loginPassword();

private:
    QString m_folder;
    int m_port = 5432;
    QString m_name;
};

// Skips the test with the reason when there is no test server; under CI=true, where the
// server tests must run, fails it instead.
#define REQUIRE_SERVER(reason)                                                                     \
    do {                                                                                           \
        const QString why_ = (reason);                                                             \
        if (!why_.isEmpty()) {                                                                     \
            if (qgetenv("CI") == "true")                                                           \
                QFAIL(qPrintable(why_));                                                           \
            QSKIP(qPrintable(why_));                                                               \
        }                                                                                          \
    } while (0)
#define REQUIRE_TEST_SERVER() REQUIRE_SERVER(ServerFixture::unavailableReason())
