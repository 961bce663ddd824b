#pragma once

#include "PgResult.h"
#include "engine/EngineError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct pg_conn;

namespace engine::postgres {

// One libpq connection to a server database. Every statement goes through exec() with
// its values as bound parameters (text format, unnamed statements), so nothing a user
// typed is ever part of the SQL text and no prepared statement has to survive a
// reconnect. Outside a transaction each statement commits on its own.
class ServerSession
{
public:
    // uri: anything libpq takes as a connection string (postgresql://..., host=...).
    // password: kept only in this object's memory, handed to libpq when it connects.
    ServerSession(const QString &uri, const QString &password);
    ~ServerSession();
    ServerSession(const ServerSession &) = delete;
    ServerSession &operator=(const ServerSession &) = delete;

    QString databaseName() const;
    QString hostName() const; // "localhost" for a Unix socket directory
    QString userName() const;

    // Parameters: an invalid QVariant is NULL; QByteArray goes as it is; anything else as
    // its QString form in UTF-8. Throws EngineError for every failure (mapped from the
    // SQLSTATE); a broken connection is reopened first when no transaction is open.
    PgResult exec(const QString &sql, const QList<QVariant> &params = {});
    // The same, through a statement kept prepared on this connection: for the statements
    // that run again and again (catalog reads, slices, fetches, writes), whose plan does
    // not depend on the values. Look-up conditions go through exec(), planned with theirs.
    PgResult run(const QString &sql, const QList<QVariant> &params = {});
    // Runs work between BEGIN and COMMIT; a nested call joins the outer transaction.
    void transaction(const std::function<void()> &work);
    bool inTransaction() const { return m_depth > 0; }

    // COPY ... FROM STDIN inside a transaction: begin, send rows in COPY's text form,
    // then end (throws what the server refused) or abort. No other statement in between.
    void beginCopy(const QString &sql);
    void sendCopy(const QByteArray &rows);
    void endCopy();
    void abortCopy();

    // How long a row lock another user holds is waited for before DatabaseInUse.
    static void setLockTimeout(int milliseconds);

    // The engine error for a failed result or a failed connection attempt.
    static EngineError errorFor(const char *sqlState, const QString &message);

private:
    void connect();
    void ensureOpen();
    [[noreturn]] void raise(pg_result *result);
    PgResult finish(pg_result *result);

    struct Parameters
    {
        QByteArrayList storage;
        std::vector<const char *> values;
        std::vector<int> lengths;
        explicit Parameters(const QList<QVariant> &params);
    };

    pg_conn *m_conn = nullptr;
    QString m_uri;
    QString m_password;
    int m_depth = 0;
    int m_generation = 0;
    int m_named = 0; // statements prepared on this connection, for their names
    QHash<QString, QByteArray> m_prepared; // SQL text -> statement name, on this connection
};

} // namespace engine::postgres
