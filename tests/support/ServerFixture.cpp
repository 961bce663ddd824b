/*
 * Gives a test a PostgreSQL database of its own on a running server, created in the constructor
 * and dropped in the destructor. Both do so through a short PgSession on the "postgres" database,
 * since a database cannot be dropped from a session connected to it. The static functions tell
 * where the run's server is and whether it can be used.
 */
#include "ServerFixture.h"

#include "PgSession.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <libpq-fe.h>

namespace {

QString quoted(const QString &name)
{
    // A quote inside the name is doubled, as SQL identifiers need: a"b becomes "a""b". The copy is
    // there because replace changes the string in place.
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

QString ServerFixture::runSocketFolder()
{
    return qEnvironmentVariable("FILEMINT_TEST_PGHOST");
}

QString ServerFixture::loginRole()
{
    return QStringLiteral(FILEMINT_TEST_PGLOGIN);
}
QString ServerFixture::loginPassword()
{
    return QStringLiteral(FILEMINT_TEST_PGPASSWORD);
}

QString ServerFixture::unavailableReason()
{
    // Worked out once per process, so later calls neither read the file nor ping the server again.
    static const QString reason = [] {
        const QString folder = runSocketFolder();
        if (folder.isEmpty())
            return QStringLiteral(
                "No test server: FILEMINT_TEST_PGHOST is not set (run the tests with ctest).");
        // The file's text explains why there is no server, so it is looked for before the ping,
        // which could only say that nothing answers.
        QFile unavailable(QDir(folder).filePath(QStringLiteral("unavailable")));
        if (unavailable.open(QIODevice::ReadOnly))
            return QStringLiteral("No test server: ")
                + QString::fromUtf8(unavailable.readAll()).trimmed();
        const QByteArray host = folder.toUtf8();
        const char *keys[] = {"host", "dbname", "user", nullptr};
        const char *values[] = {host.constData(), "postgres", "filemint", nullptr};
        if (PQpingParams(keys, values, 0) != PQPING_OK)
            return QStringLiteral(
                       "The test server in %1 does not answer (run the tests with ctest).")
                .arg(folder);
        return QString();
    }();
    return reason;
}

ServerFixture::ServerFixture(const QString &socketFolder, int port)
    : m_folder(socketFolder)
    , m_port(port)
{
    // Unique over the processes that share the server; lower case needs no quoting on the way.
    static QAtomicInt counter;
    // Process 4711 names its first database fm_test_4711_0 and the next fm_test_4711_1.
    m_name = QStringLiteral("fm_test_%1_%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(counter.fetchAndAddRelaxed(1));
    PgSession(m_folder, QStringLiteral("postgres"), m_port)
        .query(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8'")
                   .arg(quoted(m_name)));
}

ServerFixture::~ServerFixture()
{
    // An exception must not leave a destructor, and PgSession throws when it cannot connect. FORCE
    // ends sessions still open on the database, which would otherwise block the drop.
    try {
        PgSession(m_folder, QStringLiteral("postgres"), m_port)
            .query(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(m_name)));
    } catch (const std::exception &e) {
        // A server a test has stopped takes its databases with it.
        qWarning("%s", e.what());
    }
}

QString ServerFixture::uri(const QString &user) const
{
    // A socket folder is the host, percent-encoded as libpq reads it.
    return QStringLiteral("postgresql://%1@%2%3/%4")
        .arg(QString::fromUtf8(QUrl::toPercentEncoding(user)),
             QString::fromUtf8(QUrl::toPercentEncoding(m_folder)),
             m_port == 5432 ? QString() : u':' + QString::number(m_port), m_name);
}
