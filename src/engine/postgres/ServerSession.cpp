#include "ServerSession.h"

#include <QCoreApplication>

#include <libpq-fe.h>

#include "engine/ServerWait.h"

#include <QByteArrayList>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <poll.h>
#include <utility>
#include <vector>

namespace engine::postgres {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_lockTimeout {3000};
// Seconds, unless the URI says otherwise.
constexpr int DefaultConnectTimeout = 10;
// How often a wait looks at the clock (and the windows get their events).
constexpr int StepMs = 50;

// The first line of a libpq message, which names the cause; the rest is hints.
QString firstLine(const char *message)
{
    QString text = QString::fromUtf8(message ? message : "").trimmed();
    if (text.startsWith(QLatin1String("FATAL:")) || text.startsWith(QLatin1String("ERROR:")))
        text = text.mid(6).trimmed();
    const qsizetype newline = text.indexOf(u'\n');
    return newline < 0 ? text : text.left(newline).trimmed();
}

bool isConnectionClass(const QByteArray &state)
{
    return state.startsWith("08") || state == "57P01" || state == "57P02" || state == "57P03";
}

// The name between the first pair of quotes after marker in libpq's text.
QString quotedAfter(const QString &message, QLatin1String marker)
{
    const qsizetype at = message.indexOf(marker);
    const qsizetype open = at < 0 ? -1 : message.indexOf(u'"', at + marker.size());
    const qsizetype close = open < 0 ? -1 : message.indexOf(u'"', open + 1);
    return close < 0 ? QString() : message.mid(open + 1, close - open - 1);
}

// libpq's refusals of an encrypted connection said for a user; empty for other failures.
QString encryptionProblem(const QString &message)
{
    if (message.contains(QLatin1String("does not match host name"))) {
        const QString certified = quotedAfter(message, QLatin1String("server certificate for"));
        const QString host = quotedAfter(message, QLatin1String("host name"));
        return QCoreApplication::translate(
                   "EngineError",
                   "the server's certificate is made out to \"%1\", not to \"%2\" "
                   "as typed. Type the server's name as its certificate has it.")
            .arg(certified, host);
    }
    if (message.contains(QLatin1String("server does not support SSL")))
        return QCoreApplication::translate("EngineError", "the server does not offer encryption.");
    if (message.contains(QLatin1String("root certificate file")))
        return QCoreApplication::translate("EngineError", "the CA file \"%1\" cannot be read.")
            .arg(quotedAfter(message, QLatin1String("root certificate file")));
    if (message.contains(QLatin1String("certificate verify failed")))
        return QCoreApplication::translate(
            "EngineError",
            "the server's certificate is not signed by the CA file chosen, so "
            "the server may not be the one it claims to be.");
    return {};
}

} // namespace

void ServerSession::setLockTimeout(int milliseconds)
{
    g_lockTimeout = qMax(0, milliseconds);
}

EngineError ServerSession::errorFor(const char *sqlState, const QString &message)
{
    const QByteArray state(sqlState ? sqlState : "");
    static const struct
    {
        const char *state;
        ErrorCode code;
    } map[] = {
        {"23505", ErrorCode::ConstraintFailed},
        {"23514", ErrorCode::ConstraintFailed},
        {"23502", ErrorCode::ConstraintFailed},
        {"23503", ErrorCode::ConstraintFailed},
        {"23P01", ErrorCode::ConstraintFailed},
        {"22001", ErrorCode::TextTooLong},
        {"22003", ErrorCode::ValueOutOfRange},
        {"22008", ErrorCode::ValueOutOfRange},
        {"22P02", ErrorCode::DataTypeMismatch},
        {"22007", ErrorCode::DataTypeMismatch},
        {"42P01", ErrorCode::TableNotFound},
        {"42P07", ErrorCode::TableExists},
        {"42701", ErrorCode::DuplicateFieldName},
        {"42703", ErrorCode::FieldNotFound},
        {"40001", ErrorCode::DatabaseInUse},
        {"40P01", ErrorCode::DatabaseInUse},
        {"55P03", ErrorCode::DatabaseInUse},
        {"55006", ErrorCode::DatabaseInUse},
        {"25006", ErrorCode::ReadOnlyDatabase},
        {"42501", ErrorCode::ReadOnlyDatabase},
        {"53100", ErrorCode::DiskFull},
        {"2201B", ErrorCode::SyntaxError},
        {"28P01", ErrorCode::LoginRefused},
        {"28000", ErrorCode::LoginRefused},
        {"3D000", ErrorCode::ServerDatabaseNotFound},
    };
    for (const auto &entry : map)
        if (state == entry.state)
            return EngineError(entry.code, message);
    if (isConnectionClass(state))
        return EngineError(ErrorCode::ConnectionLost, message);
    if (state.isEmpty()) {
        if (const QString words = encryptionProblem(message); !words.isEmpty())
            return EngineError(ErrorCode::EncryptionRefused, words);
        // A failed connection attempt has no SQLSTATE: libpq's text tells the cause.
        if (message.contains(QLatin1String("password authentication failed"))
            || message.contains(QLatin1String("no pg_hba.conf entry"))
            || (message.contains(QLatin1String("role \""))
                && message.contains(QLatin1String("does not exist"))))
            return EngineError(ErrorCode::LoginRefused, message);
        if (message.contains(QLatin1String("database \""))
            && message.contains(QLatin1String("does not exist")))
            return EngineError(ErrorCode::ServerDatabaseNotFound, message);
        if (message.contains(QLatin1String("invalid URI"))
            || message.contains(QLatin1String("invalid connection option"))
            || message.contains(QLatin1String("missing \"=\""))
            || message.contains(QLatin1String("invalid port")))
            return EngineError(ErrorCode::InvalidPath, message);
        return EngineError(ErrorCode::ServerUnreachable, message);
    }
    return EngineError(ErrorCode::InternalError, message);
}

// What a statement's wait knows: when it began, whom to ask, when it gives up.
struct ServerSession::Waiting
{
    explicit Waiting(ServerSession &session)
        : session(session)
        , start(Clock::now())
        , limit(session.m_limit)
        , wait(ServerWait::forThisThread())
        , progress(std::exchange(session.m_progress, nullptr))
    { }
    ~Waiting()
    {
        if (asked)
            wait->ended();
    }
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;

    // False when the statement is to be given up.
    bool goOn()
    {
        const Clock::time_point now = Clock::now();
        if (now >= limit)
            return false;
        const auto waited
            = int(std::chrono::duration_cast<std::chrono::milliseconds>(now - start).count());
        if (!wait || waited < ServerWait::delay())
            return true;
        asked = true;
        return wait->waiting(waited);
    }

    // A long read's progress, asked every step whether the rows come or not.
    void askProgress()
    {
        if (!progress || session.m_cancelled)
            return;
        const Clock::time_point now = Clock::now();
        if (now - progressAsked < std::chrono::milliseconds(StepMs))
            return;
        progressAsked = now;
        if (!(*progress)())
            session.cancelStatement();
    }

    ServerSession &session;
    Clock::time_point start;
    Clock::time_point progressAsked {};
    Clock::time_point limit;
    ServerWait *wait;
    const std::function<bool()> *progress;
    bool asked = false;
};

class ServerSession::Busy
{
public:
    explicit Busy(ServerSession &session)
        : m_session(session)
    {
        if (m_session.m_busy)
            throw EngineError(
                ErrorCode::DatabaseInUse,
                QCoreApplication::translate("EngineError",
                                            "(the server is still answering another request)"));
        m_session.m_busy = true;
    }
    ~Busy() { m_session.m_busy = false; }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;

private:
    ServerSession &m_session;
};

ServerSession::ServerSession(const QString &uri,
                             const QString &password,
                             const QByteArray &applicationName)
    : m_uri(uri)
    , m_password(password)
    , m_applicationName(applicationName)
{
    connect();
}

ServerSession::~ServerSession()
{
    if (m_conn)
        PQfinish(m_conn);
    // The password leaves memory with the session.
    m_password.fill(u'\0');
}

void ServerSession::endSetup()
{
    m_setup = false;
    m_limit = Clock::time_point::max();
}

void ServerSession::connect()
{
    const QByteArray uri = m_uri.toUtf8();
    const QByteArray password = m_password.toUtf8();
    // Earlier keywords give way to what the connection string itself says, later ones
    // override it. A dead peer is noticed within about half a minute, whether the
    // connection idles (keepalives) or waits for data to be taken (user timeout).
    std::vector<const char *> keys {
        "fallback_application_name", "keepalives",       "keepalives_idle", "keepalives_interval",
        "keepalives_count",          "tcp_user_timeout", "dbname",          "client_encoding"};
    std::vector<const char *> values {
        m_applicationName.constData(), "1", "15", "5", "3", "30000", uri.constData(), "UTF8"};
    if (!m_password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    drop();
    ++m_generation;

    struct Connecting
    {
        ServerSession &session;
        Clock::time_point limit;
        ~Connecting()
        {
            // The first connection's limit goes on for the statements that set it up.
            if (!session.m_setup)
                session.m_limit = limit;
            session.m_connecting = false;
        }
    } connecting {*this, m_limit};
    m_connecting = true;
    m_conn = PQconnectStartParams(keys.data(), values.data(), 1);
    if (!m_conn)
        throw EngineError(ErrorCode::InternalError,
                          QCoreApplication::translate("EngineError", "(out of memory)"));
    int timeout = DefaultConnectTimeout;
    if (PQconninfoOption *options = PQconninfo(m_conn)) {
        // libpq leaves its connect_timeout to whoever polls: a URI's own is kept.
        for (PQconninfoOption *o = options; o->keyword; ++o)
            if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val && atoi(o->val) > 0)
                timeout = qMax(2, atoi(o->val));
        PQconninfoFree(options);
    }
    m_limit = std::min(m_limit, Clock::now() + std::chrono::seconds(timeout));
    PostgresPollingStatusType polling
        = PQstatus(m_conn) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    {
        Waiting waiting(*this);
        while (polling == PGRES_POLLING_READING || polling == PGRES_POLLING_WRITING) {
            awaitSocket(polling == PGRES_POLLING_WRITING, waiting);
            polling = PQconnectPoll(m_conn);
        }
    }
    if (polling != PGRES_POLLING_OK || PQstatus(m_conn) != CONNECTION_OK) {
        const bool needsPassword = PQconnectionNeedsPassword(m_conn) && m_password.isEmpty();
        const QString message = firstLine(PQerrorMessage(m_conn));
        drop();
        if (needsPassword)
            throw EngineError(ErrorCode::PasswordNeeded);
        throw errorFor(nullptr, message);
    }
    m_database = QString::fromUtf8(PQdb(m_conn));
    m_host = QString::fromUtf8(PQhost(m_conn));
    m_user = QString::fromUtf8(PQuser(m_conn));
    m_encrypted = PQsslInUse(m_conn) == 1;
    PQsetnonblocking(m_conn, 1);
    // Values travel as text in these forms whatever the server's defaults are. The
    // process's start tells it from a later one of the same number.
    const PgResult started = finish(
        query(QStringLiteral("SET datestyle = ISO, YMD; SET intervalstyle = postgres; "
                             "SET extra_float_digits = 1; SET timezone = 'UTC'; "
                             "SET standard_conforming_strings = on; SET lock_timeout = %1; "
                             "SELECT backend_start FROM pg_stat_activity "
                             "WHERE pid = pg_backend_pid()")
                  .arg(g_lockTimeout.load())
                  .toUtf8()));
    const Backend given = std::exchange(m_givenUp, Backend {});
    m_backend = Backend {PQbackendPID(m_conn), started.rows() ? started.text(0, 0) : QString()};
    if (given.pid > 0 && !given.started.isEmpty()) {
        // A statement given up may still run once its server process goes on (a stopped
        // or starved process reads it later): that process is ended, so that what was
        // given up is not done behind the user's back after all.
        const Parameters p({given.pid, given.started});
        if (PQsendQueryParams(m_conn,
                              "SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                              "WHERE pid = $1::int AND backend_start = $2::timestamptz",
                              2, nullptr, p.values.data(), p.lengths.data(), nullptr, 0))
            PQclear(receive()); // refused or not, the new connection serves
    }
}

void ServerSession::drop()
{
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_prepared.clear(); // a new connection has none of them
}

void ServerSession::ensureOpen()
{
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK)
        return;
    if (m_depth > 0)
        throw EngineError(ErrorCode::ConnectionLost);
    connect();
}

int ServerSession::socket() const
{
    return m_conn && PQstatus(m_conn) == CONNECTION_OK ? PQsocket(m_conn) : -1;
}

bool ServerSession::takeNotifications(int ignoredPid, QStringList &payloads)
{
    if (!m_conn || m_busy)
        return m_conn != nullptr;
    if (!PQconsumeInput(m_conn) || PQstatus(m_conn) != CONNECTION_OK) {
        drop();
        return false;
    }
    while (PGnotify *n = PQnotifies(m_conn)) {
        if (n->be_pid != ignoredPid)
            payloads.append(QString::fromUtf8(n->extra));
        PQfreemem(n);
    }
    return true;
}

QString ServerSession::databaseName() const
{
    return m_database;
}

QString ServerSession::hostName() const
{
    return m_host.isEmpty() || m_host.startsWith(u'/') || m_host.startsWith(u'@')
        ? QStringLiteral("localhost")
        : m_host;
}

QString ServerSession::userName() const
{
    return m_user;
}

void ServerSession::awaitSocket(bool write, Waiting &waiting)
{
    for (;;) {
        waiting.askProgress();
        const int socket = PQsocket(m_conn);
        if (socket < 0)
            return; // libpq reports the broken connection at the next call
        pollfd ready {socket, short(write ? POLLOUT | POLLIN : POLLIN), 0};
        const int n = ::poll(&ready, 1, StepMs);
        if (n > 0 || (n < 0 && errno != EINTR))
            return;
        if (!waiting.goOn())
            giveUp();
    }
}

void ServerSession::giveUp()
{
    // The statement may still be under way on the server: its answer could not be told
    // from the next statement's, so the connection goes.
    if (!m_connecting)
        m_givenUp = m_backend;
    const bool timedOut = Clock::now() >= m_limit;
    drop();
    if (m_connecting && timedOut)
        throw errorFor(nullptr, QStringLiteral("timeout expired"));
    throw EngineError(ErrorCode::ConnectionLost,
                      QCoreApplication::translate("EngineError", "(the server did not answer)"));
}

void ServerSession::flush(Waiting &waiting)
{
    // Output libpq could not hand over at once: the server may be sending meanwhile.
    while (PQflush(m_conn) > 0) {
        awaitSocket(true, waiting);
        if (!PQconsumeInput(m_conn))
            return;
    }
}

pg_result *ServerSession::receive()
{
    Waiting waiting(*this);
    flush(waiting);
    std::unique_ptr<pg_result, void (*)(pg_result *)> kept(nullptr, PQclear);
    for (;;) {
        while (PQisBusy(m_conn)) {
            awaitSocket(false, waiting);
            if (!PQconsumeInput(m_conn))
                break; // PQgetResult says why
        }
        pg_result *next = PQgetResult(m_conn);
        if (!next)
            break;
        const ExecStatusType status = PQresultStatus(next);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH)
            return next;
        // As PQexec: the first failure, else the last result.
        if (kept && PQresultStatus(kept.get()) == PGRES_FATAL_ERROR)
            PQclear(next);
        else
            kept.reset(next);
    }
    return kept.release();
}

pg_result *ServerSession::query(const QByteArray &sql)
{
    if (!PQsendQuery(m_conn, sql.constData()))
        raise(nullptr);
    return receive();
}

void ServerSession::raise(pg_result *result)
{
    // The fields point into the result: copy them before it is freed.
    const QByteArray state(result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr);
    QString message
        = firstLine(result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr);
    if (message.isEmpty())
        message = firstLine(PQerrorMessage(m_conn));
    const bool lost = PQstatus(m_conn) != CONNECTION_OK;
    if (result)
        PQclear(result);
    if (lost)
        throw EngineError(ErrorCode::ConnectionLost, message);
    throw errorFor(state.isEmpty() ? nullptr : state.constData(), message);
}

ServerSession::Parameters::Parameters(const QList<QVariant> &params)
{
    storage.reserve(params.size());
    values.reserve(params.size());
    lengths.reserve(params.size());
    for (const QVariant &p : params) {
        if (!p.isValid() || p.isNull()) {
            values.push_back(nullptr);
            lengths.push_back(0);
            continue;
        }
        storage.append(p.typeId() == QMetaType::QByteArray ? p.toByteArray()
                                                           : p.toString().toUtf8());
        values.push_back(storage.back().constData());
        lengths.push_back(int(storage.back().size()));
    }
}

PgResult ServerSession::finish(pg_result *result)
{
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        raise(result);
    return PgResult(result);
}

PgResult ServerSession::exec(const QString &sql, const QList<QVariant> &params)
{
    Busy busy(*this);
    ensureOpen();
    const QByteArray text = sql.toUtf8();
    if (params.isEmpty())
        return finish(query(text));
    const Parameters p(params);
    if (!PQsendQueryParams(m_conn, text.constData(), int(p.values.size()), nullptr, p.values.data(),
                           p.lengths.data(), nullptr, 0))
        raise(nullptr);
    return finish(receive());
}

PgResult ServerSession::exec(const QString &sql,
                             const QList<QVariant> &params,
                             const std::function<bool()> &progress)
{
    Busy busy(*this);
    ensureOpen();
    const Parameters p(params);
    if (!PQsendQueryParams(m_conn, sql.toUtf8().constData(), int(p.values.size()), nullptr,
                           p.values.data(), p.lengths.data(), nullptr, 0))
        raise(nullptr);
    m_cancelled = false;
    m_progress = &progress;
    pg_result *result = receive();
    if (std::exchange(m_cancelled, false)) {
        // Whatever came back (the cancellation, or the rows if it came too late) is dropped.
        PQclear(result);
        throw EngineError(ErrorCode::ReadCancelled);
    }
    return finish(result);
}

void ServerSession::cancelStatement()
{
    m_cancelled = true;
    // The server stops the statement and answers with an error, which receive() takes.
    if (PGcancel *cancel = PQgetCancel(m_conn)) {
        char error[256];
        PQcancel(cancel, error, int(sizeof error));
        PQfreeCancel(cancel);
    }
}

PgResult ServerSession::run(const QString &sql, const QList<QVariant> &params)
{
    Busy busy(*this);
    ensureOpen();
    const Parameters p(params);
    for (int attempt = 0;; ++attempt) {
        auto it = m_prepared.constFind(sql);
        if (it == m_prepared.cend()) {
            // Kept for the connection's life; a connection holds a few hundred at most.
            if (m_prepared.size() >= 500) {
                PQclear(query("DEALLOCATE ALL"));
                m_prepared.clear();
            }
            const QByteArray name
                = "fm" + QByteArray::number(++m_named) + '_' + QByteArray::number(m_generation);
            if (!PQsendPrepare(m_conn, name.constData(), sql.toUtf8().constData(), 0, nullptr))
                raise(nullptr);
            finish(receive());
            it = m_prepared.insert(sql, name);
        }
        if (!PQsendQueryPrepared(m_conn, it->constData(), int(p.values.size()), p.values.data(),
                                 p.lengths.data(), nullptr, 0))
            raise(nullptr);
        pg_result *result = receive();
        // A column another user retyped changes what a kept statement returns, which the
        // server refuses for good: prepare it again, once, outside a transaction (inside,
        // the failure has aborted it).
        const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        if (attempt == 0 && m_depth == 0 && state && qstrcmp(state, "0A000") == 0
            && PQstatus(m_conn) == CONNECTION_OK) {
            PQclear(result);
            PQclear(query("DEALLOCATE " + *it));
            m_prepared.erase(it);
            continue;
        }
        return finish(result);
    }
}

void ServerSession::transaction(const std::function<void()> &work)
{
    if (m_depth > 0) {
        work();
        return;
    }
    exec(QStringLiteral("BEGIN"));
    ++m_depth;
    try {
        work();
        exec(QStringLiteral("COMMIT"));
        m_depth = 0;
    } catch (...) {
        m_depth = 0;
        // A lost connection has rolled back already; otherwise say so to the server.
        if (m_conn && PQstatus(m_conn) == CONNECTION_OK && !m_busy) {
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (const EngineError &) {
                // The connection is gone: so is the transaction.
            }
        }
        throw;
    }
}

void ServerSession::beginCopy(const QString &sql)
{
    Busy busy(*this);
    ensureOpen();
    pg_result *start = query(sql.toUtf8());
    if (!start || PQresultStatus(start) != PGRES_COPY_IN)
        raise(start);
    PQclear(start);
}

void ServerSession::sendCopy(const QByteArray &rows)
{
    if (rows.isEmpty())
        return;
    Busy busy(*this);
    Waiting waiting(*this);
    putCopy(waiting, [&] { return PQputCopyData(m_conn, rows.constData(), int(rows.size())); });
}

void ServerSession::endCopy()
{
    Busy busy(*this);
    {
        Waiting waiting(*this);
        putCopy(waiting, [&] { return PQputCopyEnd(m_conn, nullptr); });
    }
    pg_result *failed = receive();
    if (failed && PQresultStatus(failed) != PGRES_COMMAND_OK)
        raise(failed);
    PQclear(failed);
}

void ServerSession::putCopy(Waiting &waiting, const std::function<int()> &put)
{
    for (;;) {
        const int sent = put();
        if (sent == 1)
            break;
        if (sent < 0)
            refusedCopy();
        // libpq's buffer is full: the server is behind, or has refused the copy and says
        // why (read, so that the next try reports it instead of waiting on).
        awaitSocket(true, waiting);
        if (!PQconsumeInput(m_conn))
            raise(nullptr);
        PQflush(m_conn);
    }
}

void ServerSession::refusedCopy()
{
    // The copy ended on the server's side: its error, with its SQLSTATE, is waiting.
    pg_result *failed = PQstatus(m_conn) == CONNECTION_OK ? receive() : nullptr;
    if (failed && PQresultStatus(failed) == PGRES_FATAL_ERROR)
        raise(failed);
    PQclear(failed);
    raise(nullptr);
}

void ServerSession::abortCopy()
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK || m_busy)
        return;
    Busy busy(*this);
    try {
        // Whether the copy was still open or the server had ended it, what it answered is
        // read to the end, so that the connection takes the next statement.
        PQputCopyEnd(m_conn, "stopped by the program");
        PQclear(receive());
    } catch (const EngineError &) {
        // Given up: the connection went with the copy.
    }
}

} // namespace engine::postgres
