#include "JoinKeyset.h"

#include "FileConnection.h"
#include "JoinSql.h"
#include "Schema.h"
#include "Storage.h"

#include <QElapsedTimer>

namespace engine::sqlite {

JoinKeyset::JoinKeyset(std::shared_ptr<FileConnection> connection,
                       const Database::JoinDef &join,
                       bool readOnlyAccess,
                       Recordset::ProgressHandler progress)
    : PairedKeyset(readOnlyAccess, std::move(progress))
    , m_connection(std::move(connection))
{
    // Both definitions, the range's ends, the first slice and the first pair's values:
    // one lock, as a table's set opens.
    bool started = false;
    m_connection->readTogether([&] {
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
        // Kept prepared with the connection: a join opened again prepares nothing. Each use
        // binds, steps and resets at once, so sets on the same join share them safely.
        m_fetchSql = QStringLiteral(
                         "SELECT %1 FROM %2 AS a LEFT JOIN %3 AS b ON %4 = ?2 AND %5 WHERE %6 = ?1")
                         .arg(columns.join(QStringLiteral(", ")), schema::quote(j.first.def.name),
                              schema::quote(j.second.def.name), b, j.on, a);
        m_partnersSql
            = QStringLiteral("SELECT %1 FROM %2 AS a JOIN %3 AS b ON %4 WHERE %5 = ?1 ORDER BY %1")
                  .arg(b, schema::quote(j.first.def.name), schema::quote(j.second.def.name), j.on,
                       a);

        if (!join.condition.isEmpty()) {
            m_wholeSql = QStringLiteral("SELECT %1, %2%3 ORDER BY %4")
                             .arg(j.firstId, j.secondId, j.from, j.order);
            m_wholeParams = j.params;
        } else {
            SqliteStatement &range = m_connection->statement(
                // Apart, each is one step down the table's tree.
                QStringLiteral("SELECT (SELECT min(%1) FROM %2), "
                               "(SELECT max(%1) FROM %2)")
                    .arg(j.firstRowid, schema::quote(j.first.def.name)));
            if (range.step() && !range.column(0).isNull()) {
                m_firstId = m_low = range.columnInt(0);
                m_lastId = range.columnInt(1);
            } else {
                m_low = 1; // empty: nothing to read
            }
            range.reset();
            m_sliceSql = QStringLiteral("SELECT %1, %2%3 WHERE %1 BETWEEN ?1 AND ?2 ORDER BY %4")
                             .arg(j.firstId, j.secondId, j.from, j.order);
        }
        started = startAtOnce();
    });
    // Outside the shared read: looking further for the first match lets events run.
    if (!started)
        start();
}

bool JoinKeyset::readPairs(int milliseconds)
{
    if (!m_wholeSql.isEmpty()) {
        SqliteStatement whole(m_connection->handle(), m_wholeSql);
        whole.bindAll(m_wholeParams);
        try {
            while (whole.step()) {
                const QVariant other = whole.column(1);
                addPair(whole.columnInt(0), other.isNull() ? NoSecond : other.toLongLong());
            }
        } catch (...) {
            whole.reset();
            throw;
        }
        whole.reset();
        return true;
    }
    QElapsedTimer clock;
    clock.start();
    do {
        if (m_low > m_lastId)
            return true;
        const qint64 high = m_low + m_span - 1;
        QElapsedTimer slice;
        slice.start();
        SqliteStatement &pairs = m_connection->statement(m_sliceSql);
        pairs.bind(1, m_low);
        pairs.bind(2, high);
        try {
            while (pairs.step()) {
                const QVariant other = pairs.column(1);
                addPair(pairs.columnInt(0), other.isNull() ? NoSecond : other.toLongLong());
            }
        } catch (...) {
            pairs.reset();
            throw;
        }
        pairs.reset();
        m_low = high + 1;
        // Slices grow while they stay short, so a big table costs few statements.
        if (slice.elapsed() < 2 && m_span < (qint64(1) << 20))
            m_span *= 2;
    } while (clock.elapsed() < milliseconds);
    return m_low > m_lastId;
}

int JoinKeyset::readPercent() const
{
    if (!m_wholeSql.isEmpty() || m_lastId < m_firstId)
        return 0;
    return int((m_low - m_firstId) * 100 / (m_lastId - m_firstId + 1));
}

bool JoinKeyset::fetchPair(qint64 first, qint64 second, QVector<QVariant> &values)
{
    SqliteStatement &fetch = m_connection->statement(m_fetchSql);
    fetch.bind(1, first);
    fetch.bind(2, second == NoSecond ? QVariant() : QVariant(second));
    const bool found = fetch.step();
    if (found)
        for (int i = 0; i < m_fieldsRead.size(); ++i)
            values[i] = fromStorage(m_fieldsRead[i], fetch.column(i));
    fetch.reset();
    return found;
}

std::vector<qint64> JoinKeyset::partnersOf(qint64 first)
{
    std::vector<qint64> out;
    SqliteStatement &partners = m_connection->statement(m_partnersSql);
    partners.bind(1, first);
    while (partners.step())
        out.push_back(partners.columnInt(0));
    partners.reset();
    return out;
}

std::unique_ptr<Recordset::Impl> JoinKeyset::openOwn(const QString &source, bool readOnly)
{
    return m_connection->openRecordset(source, readOnly, {});
}

} // namespace engine::sqlite
