#include "ServerSession.h"

#include <libpq-fe.h>

#include <QByteArrayList>
#include <atomic>
#include <vector>

namespace engine::postgres {

namespace {

std::atomic<int> g_lockTimeout {3000};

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

ServerSession::ServerSession(const QString &uri, const QString &password)
    : m_uri(uri)
    , m_password(password)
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

void ServerSession::connect()
{
    const QByteArray uri = m_uri.toUtf8();
    const QByteArray password = m_password.toUtf8();
    // Earlier keywords give way to what the connection string itself says.
    std::vector<const char *> keys {"connect_timeout", "fallback_application_name", "dbname"};
    std::vector<const char *> values {"10", "filemint", uri.constData()};
    if (!m_password.isEmpty()) {
        keys.push_back("password");
        values.push_back(password.constData());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    if (m_conn)
        PQfinish(m_conn);
    m_prepared.clear(); // a new connection has none of them
    ++m_generation;
    m_conn = PQconnectdbParams(keys.data(), values.data(), 1);
    if (!m_conn)
        throw EngineError(ErrorCode::InternalError, QStringLiteral("(out of memory)"));
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const bool needsPassword = PQconnectionNeedsPassword(m_conn) && m_password.isEmpty();
        const QString message = firstLine(PQerrorMessage(m_conn));
        PQfinish(m_conn);
        m_conn = nullptr;
        if (needsPassword)
            throw EngineError(ErrorCode::PasswordNeeded);
        throw errorFor(nullptr, message);
    }
    PQsetClientEncoding(m_conn, "UTF8");
    // Values travel as text in these forms whatever the server's defaults are.
    exec(QStringLiteral("SET datestyle = ISO, YMD; SET intervalstyle = postgres; "
                        "SET extra_float_digits = 1; SET timezone = 'UTC'; "
                        "SET standard_conforming_strings = on; SET lock_timeout = %1")
             .arg(g_lockTimeout.load()));
}

void ServerSession::ensureOpen()
{
    if (m_conn && PQstatus(m_conn) == CONNECTION_OK)
        return;
    if (m_depth > 0)
        throw EngineError(ErrorCode::ConnectionLost);
    connect();
}

QString ServerSession::databaseName() const
{
    return m_conn ? QString::fromUtf8(PQdb(m_conn)) : QString();
}

QString ServerSession::hostName() const
{
    const QString host = m_conn ? QString::fromUtf8(PQhost(m_conn)) : QString();
    return host.isEmpty() || host.startsWith(u'/') || host.startsWith(u'@')
        ? QStringLiteral("localhost")
        : host;
}

QString ServerSession::userName() const
{
    return m_conn ? QString::fromUtf8(PQuser(m_conn)) : QString();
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
    ensureOpen();
    const QByteArray text = sql.toUtf8();
    if (params.isEmpty())
        return finish(PQexec(m_conn, text.constData()));
    const Parameters p(params);
    return finish(PQexecParams(m_conn, text.constData(), int(p.values.size()), nullptr,
                               p.values.data(), p.lengths.data(), nullptr, 0));
}

PgResult ServerSession::run(const QString &sql, const QList<QVariant> &params)
{
    ensureOpen();
    const Parameters p(params);
    for (int attempt = 0;; ++attempt) {
        auto it = m_prepared.constFind(sql);
        if (it == m_prepared.cend()) {
            // Kept for the connection's life; a connection holds a few hundred at most.
            if (m_prepared.size() >= 500) {
                PQclear(PQexec(m_conn, "DEALLOCATE ALL"));
                m_prepared.clear();
            }
            const QByteArray name
                = "fm" + QByteArray::number(++m_named) + '_' + QByteArray::number(m_generation);
            finish(PQprepare(m_conn, name.constData(), sql.toUtf8().constData(), 0, nullptr));
            it = m_prepared.insert(sql, name);
        }
        pg_result *result = PQexecPrepared(m_conn, it->constData(), int(p.values.size()),
                                           p.values.data(), p.lengths.data(), nullptr, 0);
        // A column another user retyped changes what a kept statement returns, which the
        // server refuses for good: prepare it again, once, outside a transaction (inside,
        // the failure has aborted it).
        const char *state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
        if (attempt == 0 && m_depth == 0 && state && qstrcmp(state, "0A000") == 0
            && PQstatus(m_conn) == CONNECTION_OK) {
            PQclear(result);
            PQclear(PQexec(m_conn, ("DEALLOCATE " + *it).constData()));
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
        if (m_conn && PQstatus(m_conn) == CONNECTION_OK)
            PQclear(PQexec(m_conn, "ROLLBACK"));
        throw;
    }
}

void ServerSession::beginCopy(const QString &sql)
{
    ensureOpen();
    pg_result *start = PQexec(m_conn, sql.toUtf8().constData());
    if (!start || PQresultStatus(start) != PGRES_COPY_IN)
        raise(start);
    PQclear(start);
}

void ServerSession::sendCopy(const QByteArray &rows)
{
    if (!rows.isEmpty() && PQputCopyData(m_conn, rows.constData(), int(rows.size())) != 1)
        raise(nullptr);
}

void ServerSession::endCopy()
{
    if (PQputCopyEnd(m_conn, nullptr) != 1)
        raise(nullptr);
    pg_result *failed = nullptr;
    while (pg_result *r = PQgetResult(m_conn)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && !failed)
            failed = r;
        else
            PQclear(r);
    }
    if (failed)
        raise(failed);
}

void ServerSession::abortCopy()
{
    if (!m_conn || PQstatus(m_conn) != CONNECTION_OK)
        return;
    PQputCopyEnd(m_conn, "stopped by the program");
    while (pg_result *r = PQgetResult(m_conn))
        PQclear(r);
}

} // namespace engine::postgres
