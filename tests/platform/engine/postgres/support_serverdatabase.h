#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QtTest>
#include <libpq-fe.h>

// A fresh database on the test server whose socket folder FILEMINT_TEST_PGHOST names,
// dropped when the object goes; and a plain libpq connection standing for another user.
class ServerDatabase
{
public:
    ServerDatabase()
    {
        m_folder = qEnvironmentVariable("FILEMINT_TEST_PGHOST");
        m_user = qEnvironmentVariable("FILEMINT_TEST_PGUSER", QStringLiteral("postgres"));
        if (m_folder.isEmpty())
            return;
        m_name = QStringLiteral("fm_test_%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        admin(QStringLiteral("CREATE DATABASE %1").arg(m_name));
    }
    ~ServerDatabase()
    {
        if (!m_name.isEmpty())
            admin(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
    }
    bool available() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }
    QString folder() const { return m_folder; }
    QString uri() const
    {
        return QStringLiteral("postgresql:///%1?host=%2&user=%3").arg(m_name, m_folder, m_user);
    }
    // Runs sql on a connection of its own, as another user's program would; returns the
    // first value of the result, or "ERROR <sqlstate>".
    QString other(const QString &sql) const { return run(QStringLiteral("dbname=%1").arg(m_name), sql); }

private:
    void admin(const QString &sql) const { run(QStringLiteral("dbname=postgres"), sql); }
    QString run(const QString &database, const QString &sql) const
    {
        const QString info = QStringLiteral("%1 host=%2 user=%3").arg(database, m_folder, m_user);
        PGconn *conn = PQconnectdb(info.toUtf8().constData());
        PGresult *r = PQexec(conn, sql.toUtf8().constData());
        QString out;
        const auto status = PQresultStatus(r);
        if (status == PGRES_TUPLES_OK && PQntuples(r) > 0)
            out = QString::fromUtf8(PQgetvalue(r, 0, 0));
        else if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
            out = QStringLiteral("ERROR ") + QString::fromUtf8(PQresultErrorField(r, PG_DIAG_SQLSTATE));
        PQclear(r);
        PQfinish(conn);
        return out;
    }
    QString m_folder, m_user, m_name;
};

#define REQUIRE_SERVER_DATABASE(db)                                                              \
    do {                                                                                         \
        if (!(db).available())                                                                   \
            QSKIP("no test server (FILEMINT_TEST_PGHOST)");                                      \
    } while (0)
