/*
 * Wraps one libpq connection that is opened in the constructor, used by each query and closed in
 * the destructor. Failures of libpq become exceptions, with the message copied and the libpq
 * object freed before the throw. value() is a shortcut over query().
 */
#include "PgSession.h"

#include <libpq-fe.h>

#include <stdexcept>
#include <vector>

PgSession::PgSession(const QString &socketFolder, const QString &database, int port)
{
    const QByteArray host = socketFolder.toUtf8(), db = database.toUtf8(),
                     portText = QByteArray::number(port);
    const char *keys[] = {"host", "dbname", "user", "connect_timeout", "port", nullptr};
    const char *values[]
        = {host.constData(), db.constData(), "filemint", "10", portText.constData(), nullptr};
    // The final 0 has the database name taken literally, not expanded as a connection string.
    m_conn = PQconnectdbParams(keys, values, 0);
    if (PQstatus(m_conn) != CONNECTION_OK) {
        const std::string message = PQerrorMessage(m_conn);
        // The destructor does not run for an object whose constructor throws, so the connection is
        // closed here.
        PQfinish(m_conn);
        throw std::runtime_error("test server: " + message);
    }
}

PgSession::~PgSession()
{
    PQfinish(m_conn);
}

QList<QStringList> PgSession::query(const QString &sql, const QStringList &params)
{
    std::vector<QByteArray> texts;
    std::vector<const char *> pointers;
    texts.reserve(params.size()); // the pointers point into these
    for (const QString &p : params) {
        texts.push_back(p.toUtf8());
        // A null QString is bound as SQL NULL, an empty one as an empty text.
        pointers.push_back(p.isNull() ? nullptr : texts.back().constData());
    }
    PGresult *result = PQexecParams(m_conn, sql.toUtf8().constData(), int(params.size()), nullptr,
                                    pointers.data(), nullptr, nullptr, 0);
    const ExecStatusType status = PQresultStatus(result);
    // A statement that returns no rows ends with PGRES_COMMAND_OK and gives an empty list.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) {
        const std::string message = PQerrorMessage(m_conn);
        PQclear(result);
        throw std::runtime_error("test server: " + message + " in " + sql.toStdString());
    }
    QList<QStringList> rows;
    for (int r = 0; r < PQntuples(result); ++r) {
        QStringList row;
        for (int c = 0; c < PQnfields(result); ++c)
            row << (PQgetisnull(result, r, c) ? QString()
                                              : QString::fromUtf8(PQgetvalue(result, r, c)));
        rows << row;
    }
    PQclear(result);
    return rows;
}

QString PgSession::value(const QString &sql, const QStringList &params)
{
    const QList<QStringList> rows = query(sql, params);
    // No row, and a NULL in the first row, both come back as a null QString.
    return rows.isEmpty() || rows[0].isEmpty() ? QString() : rows[0][0];
}
