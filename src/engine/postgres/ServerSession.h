#pragma once

#include "PgResult.h"
#include "engine/EngineError.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <chrono>
#include <functional>
#include <vector>

struct pg_conn;

namespace engine::postgres {

// One libpq connection to a server database. Every statement goes through exec() or run()
// with its values as bound parameters (text format), so nothing a user typed is ever part
// of the SQL text. Outside a transaction each statement commits on its own.
//
// Nothing waits on the server without a bound: statements are sent without blocking and
// their answer is waited for on the socket in short steps, asking the installed ServerWait
// once one takes long (see ServerWait.h); connecting is limited by the connect timeout;
// TCP keepalives and a user timeout notice a silent network. A statement given up drops
// the connection (ConnectionLost), since its answer can no longer be told from the next's.
// One statement at a time: a call made while another waits (from events the wait let
// run) is refused with DatabaseInUse.
class ServerSession
{
public:
    // uri: anything libpq takes as a connection string (postgresql://..., host=...).
    // password: kept only in this object's memory, handed to libpq when it connects.
    // applicationName: how the server's activity lists the connection, unless the URI says.
    ServerSession(const QString &uri,
                  const QString &password,
                  const QByteArray &applicationName = "filemint");
    ~ServerSession();
    ServerSession(const ServerSession &) = delete;
    ServerSession &operator=(const ServerSession &) = delete;

    QString databaseName() const;
    QString hostName() const; // "localhost" for a Unix socket directory
    QString userName() const;
    // The connection was made with a password (the server asked for one), and whether
    // it is this one.
    bool hasPassword() const { return !m_password.isEmpty(); }
    bool passwordIs(const QString &password) const { return password == m_password; }
    // For a session that LISTENs: its socket (-1 while it is down), the payloads of the
    // notifications that arrived, except those sent by the server process ignoredPid;
    // false when the connection has gone (it is opened again by the next exec()).
    int socket() const;
    bool takeNotifications(int ignoredPid, QStringList &payloads);
    int backendPid() const { return m_backend.pid; }
    // The last connection made was encrypted (PQsslInUse).
    bool encrypted() const { return m_encrypted; }

    // Parameters: an invalid QVariant is NULL; QByteArray goes as it is; anything else as
    // its QString form in UTF-8. Throws EngineError for every failure (mapped from the
    // SQLSTATE); a broken connection is reopened first when no transaction is open.
    PgResult exec(const QString &sql, const QList<QVariant> &params = {});
    // The same, through a statement kept prepared on this connection: for the statements
    // that run again and again (catalog reads, slices, fetches, writes), whose plan does
    // not depend on the values. Look-up conditions go through exec(), planned with theirs.
    PgResult run(const QString &sql, const QList<QVariant> &params = {});
    // exec() for a long read: progress is asked at every step of the wait (events may run
    // there); false cancels the statement on the server and throws ReadCancelled.
    PgResult
    exec(const QString &sql, const QList<QVariant> &params, const std::function<bool()> &progress);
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

    // Ends the first connection's time limit, which also bounds the statements that set
    // it up (on a thread no ServerWait serves, nothing else would).
    void endSetup();

private:
    struct Waiting;
    class Busy;

    void connect();
    void ensureOpen();
    [[noreturn]] void raise(pg_result *result);
    PgResult finish(pg_result *result);
    // Sends a statement without parameters (several, separated by ';') and collects its
    // results as PQexec would: the last one, the first failure, or COPY's start.
    pg_result *query(const QByteArray &sql);
    pg_result *receive();
    void flush(Waiting &waiting);
    // Returns once the socket can be read (or written), or has failed.
    void awaitSocket(bool write, Waiting &waiting);
    [[noreturn]] void giveUp();
    void cancelStatement();
    [[noreturn]] void refusedCopy();
    // Repeats put (a copy call of libpq) while libpq's buffer is full.
    void putCopy(Waiting &waiting, const std::function<int()> &put);
    void drop();

    struct Parameters
    {
        QByteArrayList storage;
        std::vector<const char *> values;
        std::vector<int> lengths;
        explicit Parameters(const QList<QVariant> &params);
    };

    struct Backend
    {
        int pid = 0;
        QString started; // backend_start as the server writes it
    };

    pg_conn *m_conn = nullptr;
    Backend m_backend; // the server process of this connection
    Backend m_givenUp; // the one whose statement was given up, ended at the next connect
    QString m_database, m_host, m_user; // of the last connection, kept while it is down
    bool m_encrypted = false;
    // Past this point a wait gives up; the time_point's maximum when nothing limits it.
    std::chrono::steady_clock::time_point m_limit = std::chrono::steady_clock::time_point::max();
    bool m_connecting = false;
    bool m_setup = true; // until endSetup()
    bool m_busy = false;
    const std::function<bool()> *m_progress = nullptr; // for the next receive() alone
    bool m_cancelled = false; // the statement under way was cancelled
    QString m_uri;
    QString m_password;
    QByteArray m_applicationName;
    int m_depth = 0;
    int m_generation = 0;
    int m_named = 0; // statements prepared on this connection, for their names
    QHash<QString, QByteArray> m_prepared; // SQL text -> statement name, on this connection
};

} // namespace engine::postgres
