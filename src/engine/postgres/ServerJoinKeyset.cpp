/*
 * Keeps a record set over two joined server tables on three statements, all built once in the
 * constructor from the pieces ServerJoinSql::make returns. readPairs runs the first and hands each
 * pair of keys to addPair; fetchPair later reads one pair's values by those keys, and partnersOf
 * lists the second keys that match one first record. All of them go through the session of the one
 * shared connection.
 */
#include "ServerJoinKeyset.h"

#include "ServerConnection.h"
#include "ServerJoinSql.h"
#include "ServerSchema.h"
#include "ServerSession.h"
#include "ServerValues.h"

namespace engine::postgres {

ServerJoinKeyset::ServerJoinKeyset(std::shared_ptr<ServerConnection> connection,
                                   const Database::JoinDef &join,
                                   bool readOnlyAccess,
                                   Recordset::ProgressHandler progress)
    : PairedKeyset(readOnlyAccess, std::move(progress))
    , m_connection(std::move(connection))
{
    const ServerJoinSql j = ServerJoinSql::make(*m_connection, join);
    describe(j.first.def.name, j.second.def.name, j.fields, int(j.first.def.fields.size()));
    m_fieldsRead = j.fields;
    QStringList columns;
    for (const FieldDef &f : j.first.def.fields)
        columns << QStringLiteral("a.") + schema::quote(f.name);
    for (const FieldDef &f : j.second.def.fields)
        columns << QStringLiteral("b.") + schema::quote(f.name);
    const QString a = QStringLiteral("a.") + j.first.key;
    const QString b = QStringLiteral("b.") + j.second.key;
    // The match is tested again at each read: a second record changed since no longer
    // belongs to the pair.
    m_fetchSql
        = QStringLiteral("SELECT %1 FROM %2 AS a LEFT JOIN %3 AS b ON %4 = $2::bigint AND "
                         "%5 WHERE %6 = $1::bigint")
              .arg(columns.join(QStringLiteral(", ")), j.first.quoted, j.second.quoted, b, j.on, a);
    m_partnersSql
        = QStringLiteral(
              "SELECT %1 FROM %2 AS a JOIN %3 AS b ON %4 WHERE %5 = $1::bigint ORDER BY %1")
              .arg(b, j.first.quoted, j.second.quoted, j.on, a);
    m_pairsSql
        = QStringLiteral("SELECT %1, %2%3 ORDER BY %4").arg(j.firstId, j.secondId, j.from, j.order);
    m_pairsParams = j.params;
    // Comes last because the overrides that read need the statements and parameters set above.
    start();
}

bool ServerJoinKeyset::readPairs(int)
{
    const PgResult pairs = m_connection->session().exec(m_pairsSql, m_pairsParams);
    for (int r = 0; r < pairs.rows(); ++r)
        addPair(pairs.integer(r, 0), pairs.isNull(r, 1) ? NoSecond : pairs.integer(r, 1));
    return true;
}

bool ServerJoinKeyset::fetchPair(qint64 first, qint64 second, QVector<QVariant> &values)
{
    const PgResult r = m_connection->session().exec(
        m_fetchSql,
        {QString::number(first),
         second == NoSecond ? QVariant() : QVariant(QString::number(second))});
    if (r.rows() == 0)
        return false;
    // Column i belongs to field i because the constructor listed the columns in the order of
    // j.fields. The caller must have sized values to that count, as nothing here resizes it.
    for (int i = 0; i < m_fieldsRead.size(); ++i)
        values[i] = r.isNull(0, i)
            ? QVariant()
            : values::fromServer(m_fieldsRead[i], r.data(0, i), r.length(0, i));
    return true;
}

std::vector<qint64> ServerJoinKeyset::partnersOf(qint64 first)
{
    const PgResult r = m_connection->session().exec(m_partnersSql, {QString::number(first)});
    std::vector<qint64> out;
    for (int i = 0; i < r.rows(); ++i)
        out.push_back(r.integer(i, 0));
    return out;
}

std::unique_ptr<Recordset::Impl> ServerJoinKeyset::openOwn(const QString &source, bool readOnly)
{
    return m_connection->openRecordset(source, readOnly, {});
}

} // namespace engine::postgres
