/*
 * Streams the records of a table, a select or a join from the server, holding one page of rows.
 * The constructor builds the pieces of SQL, and which of them are empty decides how readPage
 * reads. A join or a chosen order goes through a named cursor, a table with a key continues after
 * the last key seen, and a table without one comes in a single statement. Calls of next step
 * through the page and load another at its end, while value reads the row that next stands on.
 */
#include "ServerStream.h"

#include "ServerConnection.h"
#include "ServerJoinSql.h"
#include "ServerLookup.h"
#include "ServerSchema.h"
#include "ServerValues.h"

#include "engine/LookupStatement.h"

#include <atomic>
#include <cstdlib>

namespace engine::postgres {

namespace {

constexpr int PageRows = 5000;

} // namespace

namespace {
// Dates in the ISO form files hold them in: the day alone at midnight.
QString shownColumn(const FieldDef &f, const QString &column)
{
    if (f.type != Date)
        return column;
    // The cast gives a plain date a time of midnight, so one test serves both kinds of column:
    // 2024-03-05 stays as it is, and half past two that day becomes 2024-03-05 14:30:00.
    return QStringLiteral("CASE WHEN %1::time = '00:00:00' THEN to_char(%1, 'YYYY-MM-DD') "
                          "ELSE to_char(%1, 'YYYY-MM-DD HH24:MI:SS') END")
        .arg(column + QStringLiteral("::timestamp"));
}
} // namespace

ServerStream::ServerStream(std::shared_ptr<ServerConnection> connection, const QString &source)
    : m_connection(std::move(connection))
{
    ServerConnection &c = *m_connection;
    if (const auto join = Database::parseJoin(source)) {
        const ServerJoinSql j = ServerJoinSql::make(c, *join);
        m_fields = j.fields;
        // The pairs in their order have no one key to page on: read through a cursor.
        QStringList columns;
        for (int i = 0; i < m_fields.size(); ++i)
            columns << shownColumn(m_fields[i], j.columns[i]);
        m_joinFrom = j.from;
        m_joinSelect = QStringLiteral("SELECT %1, %2%3 ORDER BY %4")
                           .arg(columns.join(QStringLiteral(", ")), j.firstId, j.from, j.order);
        m_params = j.params;
        // Leaves m_key and m_order empty; readPage and count know a join by m_joinSelect and
        // m_joinFrom.
        return;
    }
    QString table = source.trimmed();
    // A source that names a table is that table, even one called "Select ...".
    if (!c.findTable(table) && LookupStatement::looksLikeSelect(source)) {
        const ServerCondition condition = translateLookup(source, c, true);
        table = condition.table;
        m_where = condition.whereSql;
        m_params = condition.params;
        m_order = condition.orderSql;
    }
    const auto described = c.describe(table, false);
    if (!described)
        throw EngineError(ErrorCode::TableNotFound, table);
    const TableDef &def = described->def;
    m_fields = def.fields;
    m_quoted = schema::quote(def.name);
    m_key = described->key;
    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns << shownColumn(f, schema::quote(f.name));
    // The key travels as one extra column after the fields, where readPage finds it at index
    // m_fields.size(). Without a key a constant 0 fills the place.
    columns << (m_key.isEmpty() ? QStringLiteral("0") : m_key);
    m_columns = columns.join(QStringLiteral(", "));
}

ServerStream::~ServerStream()
{
    if (m_cursor.isEmpty())
        return;
    try {
        m_connection->session().exec(QStringLiteral("CLOSE %1").arg(m_cursor));
    } catch (...) {
        // A lost connection took the cursor with it.
    }
}

qint64 ServerStream::count()
{
    PgResult r = m_connection->session().exec(
        m_joinFrom.isEmpty()
            ? QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(m_quoted, m_where)
            : QStringLiteral("SELECT count(*)") + m_joinFrom,
        m_params);
    return r.integer(0, 0);
}

bool ServerStream::readPage()
{
    QList<QVariant> params = m_params;
    QString sql;
    if (!m_order.isEmpty() || !m_joinSelect.isEmpty()) {
        // A chosen order has no key to page on: a cursor the server keeps (on disk when
        // large) is read a page at a time, so the whole result never sits here.
        if (!m_started) {
            // Shared by the streams of the process, so that two of them on one session get
            // different cursor names.
            static std::atomic<int> streams {0};
            m_cursor = QStringLiteral("fm_sorted_%1").arg(++streams);
            // WITH HOLD keeps the cursor usable after the transaction that declared it, as the
            // pages are fetched by later statements. The key, or ctid without one, settles the
            // order of rows that are equal in the chosen terms.
            m_connection->session().exec(
                QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2")
                    .arg(m_cursor,
                         m_joinSelect.isEmpty()
                             ? QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4, %5")
                                   .arg(m_columns, m_quoted, m_where, m_order,
                                        m_key.isEmpty() ? QStringLiteral("ctid") : m_key)
                             : m_joinSelect),
                params);
        }
        sql = QStringLiteral("FETCH %1 FROM %2").arg(PageRows).arg(m_cursor);
        // The values were bound by DECLARE; FETCH has no placeholders.
        params.clear();
    } else if (m_key.isEmpty()) {
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY ctid")
                  .arg(m_columns, m_quoted, m_where);
        // This statement has no LIMIT and returns all rows at once, so even a result of 5000 or
        // more must not lead to another read.
        m_done = true;
    } else {
        // The key goes last, so with two parameters in m_params it is $3. It is null for the first
        // page, which lets all keys through; after a page ending with key 7310 only greater keys
        // match. The parentheses around the condition keep an OR inside it from bypassing the key
        // test.
        params << (m_started ? QVariant(m_last) : QVariant());
        sql = QStringLiteral(
                  "SELECT %1 FROM %2 WHERE (%3) AND ($%4::bigint IS NULL OR %5 > $%4::bigint) "
                  "ORDER BY %5 LIMIT %6")
                  .arg(m_columns, m_quoted, m_where)
                  .arg(params.size())
                  .arg(m_key)
                  .arg(PageRows);
    }
    m_started = true;
    m_page = m_connection->session().exec(sql, params);
    m_row = 0;
    // A short page is the last. If the rows end exactly at a page's end, one more read returns
    // none and next reports the end.
    if (m_page.rows() < PageRows)
        m_done = true;
    if (m_page.rows() > 0 && !m_key.isEmpty())
        m_last = m_page.text(m_page.rows() - 1, int(m_fields.size()));
    return m_page.rows() > 0;
}

bool ServerStream::next(QList<RecordStream::Raw> &values)
{
    using Raw = RecordStream::Raw;
    // readPage puts m_row on 0 itself, so the index is advanced only within a page. On a page of
    // 5000 rows, m_row 4999 is the last, and the next call reads on unless m_done is set.
    if (!m_started || m_row + 1 >= m_page.rows()) {
        if ((m_started && m_done) || !readPage())
            return false;
    } else {
        ++m_row;
    }
    values.resize(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        Raw &r = values[i];
        if (m_page.isNull(m_row, i)) {
            r.kind = Raw::Null;
            continue;
        }
        const char *data = m_page.data(m_row, i);
        const int length = m_page.length(m_row, i);
        switch (m_fields[i].type) {
        case Boolean:
            r.kind = Raw::Integer;
            r.integer = *data == 't' ? 1 : 0;
            break;
        case Byte:
        case Integer:
        case Long:
            r.kind = Raw::Integer;
            r.integer = std::strtoll(data, nullptr, 10);
            break;
        case Single:
        case Double:
            r.kind = Raw::Real;
            r.real = std::strtod(data, nullptr);
            break;
        default:
            // Other types, dates and currency among them, go out as the server's text. Pointer and
            // length come from m_page, which readPage replaces, so the caller has to use them
            // before calling next again.
            r.kind = Raw::Text;
            r.data = data;
            r.size = length;
        }
    }
    return true;
}

QVariant ServerStream::value(int field) const
{
    // Before the first record m_row is -1, and after an empty page it is 0 with 0 rows; both give
    // an invalid value, as a null does.
    if (m_row < 0 || m_row >= m_page.rows() || m_page.isNull(m_row, field))
        return {};
    return values::fromServer(m_fields[field], m_page.data(m_row, field),
                              m_page.length(m_row, field));
}

} // namespace engine::postgres
