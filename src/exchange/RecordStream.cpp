/*
 * Reads and appends records through SQLite statements of their own. The stream's constructor
 * reduces a table name or a look-up statement to one FROM and WHERE text with its parameters,
 * which count() and next() share, so both see the same condition. next() steps a single prepared
 * SELECT, while the appender prepares one INSERT and runs it again for each record. Values are
 * converted by their field definition on the way out of storage and into it.
 */
#include "RecordStream.h"

#include "platform/engine/EngineError.h"
#include "platform/engine/sqlite/Connection.h"
#include "platform/engine/sqlite/Schema.h"
#include "platform/engine/sqlite/SqliteStatement.h"
#include "platform/engine/sqlite/StatementTranslator.h"
#include "platform/engine/sqlite/Storage.h"

#include <QStringList>

using namespace engine;

struct RecordStream::State
{
    // Declared before rows and so destroyed after it: the statement is gone before this hold on
    // its connection is released.
    std::shared_ptr<Database::Connection> connection;
    QString from; // FROM ... WHERE ..., quoted and bound
    QList<QVariant> params;
    sqlite::SqliteStatement rows;
    // Set once next() has bound the parameters, which must happen before the first step and not
    // between steps.
    bool started = false;
};

RecordStream::RecordStream(const Database &database, const QString &source)
    : m_state(std::make_unique<State>())
{
    m_state->connection = database.connection();
    if (!m_state->connection)
        throw EngineError(ErrorCode::NotOpen);
    Database::Connection &c = *m_state->connection;
    QString table = source.trimmed();
    QString where;
    if (sqlite::looksLikeSelect(source)) {
        const sqlite::TranslatedStatement t =
            sqlite::translateSelect(source, [&c](const QString &name) { return c.tableDef(name); });
        // Only the table, the condition and its parameters are taken from the statement. The
        // columns are the table's fields whatever the statement lists, and the order is by rowid.
        table = t.table;
        where = t.whereSql;
        m_state->params = t.params;
    }
    const TableDef def = c.tableDef(table);
    m_fields = def.fields;
    // Named in the order of m_fields, which lets next() match column i to field i.
    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns << sqlite::schema::quote(f.name);
    m_state->from = QStringLiteral(" FROM ") + sqlite::schema::quote(def.name)
                    + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    m_state->rows = sqlite::SqliteStatement(
        c.handle(), QStringLiteral("SELECT ") + columns.join(u',') + m_state->from + QStringLiteral(" ORDER BY rowid"));
}

RecordStream::~RecordStream()
{
    // A stream dropped before its last record may still have a read open, which reset ends.
    if (m_state->rows.isPrepared())
        m_state->rows.reset();
}

qint64 RecordStream::count()
{
    // A statement of its own, so counting does not move the position of next().
    sqlite::SqliteStatement st(m_state->connection->handle(), QStringLiteral("SELECT count(*)") + m_state->from);
    st.bindAll(m_state->params);
    const qint64 n = st.step() ? st.columnInt(0) : 0;
    st.reset();
    return n;
}

bool RecordStream::next(QList<QVariant> &values)
{
    sqlite::SqliteStatement &rows = m_state->rows;
    if (!m_state->started) {
        rows.bindAll(m_state->params);
        m_state->started = true;
    }
    if (!rows.step()) {
        // Callers stop at the first false: the statement is reset here, and a further call would
        // step it anew.
        rows.reset();
        return false;
    }
    // The list is resized and overwritten, so a caller can pass the same one for each record.
    values.resize(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        values[i] = sqlite::fromStorage(m_fields[i], rows.column(i));
    return true;
}

struct RecordAppender::State
{
    std::shared_ptr<Database::Connection> connection;
    QList<FieldDef> fields;
    sqlite::SqliteStatement insert;
};

RecordAppender::RecordAppender(Database &database, const QString &table, const QList<FieldDef> &fields)
    : m_state(std::make_unique<State>())
{
    m_state->connection = database.connection();
    if (!m_state->connection)
        throw EngineError(ErrorCode::NotOpen);
    Database::Connection &c = *m_state->connection;
    c.checkWritable();
    const TableDef def = c.tableDef(table);
    m_state->fields = fields;
    QStringList columns, marks;
    for (const FieldDef &f : fields) {
        columns << sqlite::schema::quote(f.name);
        marks << QStringLiteral("?");
    }
    // Fields A and B give two quoted names and (?,?). Without fields the other form is needed, as
    // SQLite takes no empty column list. The names go in through a single arg() call, so a "%2"
    // inside a table name is not taken for a placeholder.
    const QString sql = columns.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlite::schema::quote(def.name))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(sqlite::schema::quote(def.name), columns.join(u','), marks.join(u','));
    m_state->insert = sqlite::SqliteStatement(c.handle(), sql);
}

RecordAppender::~RecordAppender() = default;

void RecordAppender::transaction(const std::function<void()> &work)
{
    // append() opens no transaction itself; with none open, SQLite would commit each record on its
    // own.
    m_state->connection->transaction(work);
}

void RecordAppender::append(const QList<QVariant> &values)
{
    sqlite::SqliteStatement &st = m_state->insert;
    // SQLite numbers parameters from 1. A list shorter than the fields gives an invalid QVariant
    // for the missing ones, and surplus values are ignored.
    for (int i = 0; i < m_state->fields.size(); ++i)
        st.bind(i + 1, sqlite::toStorage(m_state->fields[i], values.value(i)));
    st.run();
}
