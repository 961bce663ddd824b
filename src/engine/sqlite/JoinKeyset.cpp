#include "JoinKeyset.h"

#include "FileConnection.h"
#include "JoinSql.h"
#include "Schema.h"
#include "Storage.h"

namespace engine::sqlite {

JoinKeyset::JoinKeyset(std::shared_ptr<FileConnection> connection,
                       const Database::JoinDef &join,
                       bool readOnlyAccess,
                       Recordset::ProgressHandler progress)
    : PairedKeyset(readOnlyAccess, std::move(progress))
    , m_connection(std::move(connection))
{
    const JoinSql j = JoinSql::make(*m_connection, join);
    describe(j.first.def.name, j.second.def.name, j.fields, int(j.first.def.fields.size()));
    m_fieldsRead = j.fields;

    const QString a = QStringLiteral("a.") + j.firstRowid;
    const QString b = QStringLiteral("b.") + j.secondRowid;
    QStringList columns;
    for (const FieldDef &f : j.first.def.fields)
        columns.append(QStringLiteral("a.") + schema::quote(f.name));
    for (const FieldDef &f : j.second.def.fields)
        columns.append(QStringLiteral("b.") + schema::quote(f.name));
    // The match is tested again at each read: a second record changed since no longer
    // belongs to the pair.
    m_fetch = SqliteStatement(
        m_connection->handle(),
        QStringLiteral("SELECT %1 FROM %2 AS a LEFT JOIN %3 AS b ON %4 = ?2 AND %5 WHERE %6 = ?1")
            .arg(columns.join(QStringLiteral(", ")), schema::quote(j.first.def.name),
                 schema::quote(j.second.def.name), b, j.on, a));
    m_partners = SqliteStatement(
        m_connection->handle(),
        QStringLiteral("SELECT %1 FROM %2 AS a JOIN %3 AS b ON %4 WHERE %5 = ?1 ORDER BY %1")
            .arg(b, schema::quote(j.first.def.name), schema::quote(j.second.def.name), j.on, a));

    qint64 lastId = 0;
    {
        SqliteStatement end(m_connection->handle(),
                            QStringLiteral("SELECT max(%1) FROM %2")
                                .arg(j.firstRowid, schema::quote(j.first.def.name)));
        if (end.step())
            lastId = end.columnInt(0);
        end.reset();
    }
    SqliteStatement pairs(
        m_connection->handle(),
        QStringLiteral("SELECT %1, %2%3 ORDER BY %4").arg(j.firstId, j.secondId, j.from, j.order));
    pairs.bindAll(j.params);
    try {
        while (pairs.step()) {
            const qint64 first = pairs.columnInt(0);
            const QVariant other = pairs.column(1);
            addPair(first, other.isNull() ? NoSecond : other.toLongLong(),
                    lastId > 0 ? int(first * 100 / lastId) : 0);
        }
    } catch (...) {
        pairs.reset();
        throw;
    }
    pairs.reset();
    start();
}

bool JoinKeyset::fetchPair(qint64 first, qint64 second, QVector<QVariant> &values)
{
    m_fetch.bind(1, first);
    m_fetch.bind(2, second == NoSecond ? QVariant() : QVariant(second));
    const bool found = m_fetch.step();
    if (found)
        for (int i = 0; i < m_fieldsRead.size(); ++i)
            values[i] = fromStorage(m_fieldsRead[i], m_fetch.column(i));
    m_fetch.reset();
    return found;
}

std::vector<qint64> JoinKeyset::partnersOf(qint64 first)
{
    std::vector<qint64> out;
    m_partners.bind(1, first);
    while (m_partners.step())
        out.push_back(m_partners.columnInt(0));
    m_partners.reset();
    return out;
}

std::unique_ptr<Recordset::Impl> JoinKeyset::openOwn(const QString &source, bool readOnly)
{
    return m_connection->openRecordset(source, readOnly, {});
}

} // namespace engine::sqlite
