#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct pg_conn;

// A plain libpq session on a test server, as another program (psql) would have it: for
// what a test must see or do beside the engine. A failed statement throws
// std::runtime_error with the server's message, which fails the test.
class PgSession
{
public:
    // Connects through the socket in socketFolder as the server's superuser.
    PgSession(const QString &socketFolder, const QString &database, int port = 5432);
    ~PgSession();
    PgSession(const PgSession &) = delete;
    PgSession &operator=(const PgSession &) = delete;

    // Rows of the result as texts (null as a null QString); parameters are bound.
    QList<QStringList> query(const QString &sql, const QStringList &params = {});
    // The first value of the first row.
    QString value(const QString &sql, const QStringList &params = {});

private:
    pg_conn *m_conn = nullptr;
};
