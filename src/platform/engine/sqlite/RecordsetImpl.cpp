/*
 * Opens a table or a translated SELECT as a list of record ids and reads one record's values at a
 * time by id. The constructor collects the ids, prepares the fetch statement and goes to the first
 * record; moveTo() then does the moving and drops ids whose record has gone. edit() and addNew()
 * fill a separate buffer, setValue() changes it and marks fields dirty, and update() writes the
 * dirty fields and reads the record back. m_mode, m_pos and m_onRecord are shared by these steps,
 * so they must agree again before RecordDeleted is thrown.
 */
#include "RecordsetImpl.h"

#include "Connection.h"
#include "Schema.h"
#include "StatementTranslator.h"
#include "Storage.h"

#include "platform/engine/FieldValues.h"

#include <sqlite3.h>

namespace engine {

using sqlite::SqliteStatement;
namespace schema = sqlite::schema;

Recordset::Impl::Impl(std::shared_ptr<Database::Connection> connection, QString source,
                      bool readOnlyAccess)
    : m_connection(std::move(connection)), m_source(std::move(source)), m_readOnlyAccess(readOnlyAccess)
{
    QString where;
    QList<QVariant> params;
    TableDef def;
    if (sqlite::looksLikeSelect(m_source)) {
        const auto translated = sqlite::translateSelect(
            m_source, [this](const QString &name) { return m_connection->tableDef(name); });
        def = m_connection->tableDef(translated.table);
        where = translated.whereSql;
        params = translated.params;
    } else {
        def = m_connection->tableDef(m_source);
    }
    m_table = def.name;
    m_fields = def.fields;

    m_rowid.clear();
    // SQLite reaches the record id by any of these three names, but a real column of the same name
    // hides it. A table with its own "rowid" column is read through _rowid_; only one that uses up
    // all three names is refused.
    for (const char *alias : {"rowid", "_rowid_", "oid"}) {
        bool shadowed = false;
        for (const FieldDef &f : m_fields)
            shadowed = shadowed || schema::sameName(f.name, QLatin1String(alias));
        if (!shadowed) {
            m_rowid = QLatin1String(alias);
            break;
        }
    }
    if (m_rowid.isEmpty())
        throw EngineError(ErrorCode::NotUpdatable,
                          QStringLiteral("Table \"%1\" has no record ids the engine can use.").arg(m_table));

    const QString table = schema::quote(m_table);
    QString keysetSql = QStringLiteral("SELECT %1 FROM %2").arg(m_rowid, table);
    if (!where.trimmed().isEmpty())
        keysetSql += QStringLiteral(" WHERE (%1)").arg(where);
    // The ids are read once, so the set is fixed here: a record added elsewhere later does not
    // join it, and one edited so that it no longer matches stays in it.
    keysetSql += QStringLiteral(" ORDER BY %1").arg(m_rowid);
    try {
        SqliteStatement keyset(m_connection->handle(), keysetSql);
        keyset.bindAll(params);
        while (keyset.step())
            m_ids.append(keyset.columnInt(0));
        keyset.reset();
    } catch (const EngineError &e) {
        // SQLite reports the unknown rowid column as a plain SQLITE_ERROR, which errorCodeFor()
        // turns into InternalError. A busy or damaged file has its own code and passes on
        // unchanged.
        if (e.code() == ErrorCode::InternalError) // a table without rowid
            throw EngineError(ErrorCode::NotUpdatable,
                              QStringLiteral("Table \"%1\" has no record ids the engine can use.").arg(m_table));
        throw;
    }
    m_ids.squeeze();

    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns.append(schema::quote(f.name));
    // The columns are listed in the order of m_fields, so fetch() can pair column i with field i.
    m_fetch = SqliteStatement(m_connection->handle(),
                              QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(columns.join(QStringLiteral(", ")), table, m_rowid));
    m_values.resize(m_fields.size());
    if (m_readOnlyAccess || m_connection->isReadOnly())
        for (FieldDef &f : m_fields)
            f.attributes &= ~Updatable;
    // On an empty set this leaves m_pos at 0, which equals m_ids.size(), and m_onRecord false.
    moveTo(0, +1);
}

void Recordset::Impl::rethrowMissing(const EngineError &e) const
{
    // A table dropped by another window: say so plainly.
    if (e.code() == ErrorCode::InternalError && !m_connection->findTable(m_table))
        throw EngineError(ErrorCode::TableNotFound, m_table);
    throw e;
}

int Recordset::Impl::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (schema::sameName(m_fields[i].name, name))
            return i;
    return -1;
}

int Recordset::Impl::requireField(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw EngineError(ErrorCode::FieldNotFound, QStringLiteral("Field: %1").arg(name));
    return i;
}

// Reads the record into m_values and leaves m_pos and m_onRecord to the caller. A missing record
// is a false return, while a failed read throws.
bool Recordset::Impl::fetch(qint64 id)
{
    try {
        m_fetch.bind(1, id);
        const bool found = m_fetch.step();
        if (found)
            for (int i = 0; i < m_fields.size(); ++i)
                m_values[i] = sqlite::fromStorage(m_fields[i], m_fetch.column(i));
        // SQLite refuses to bind to a statement that is still on a row, so the next fetch depends
        // on this reset.
        m_fetch.reset();
        return found;
    } catch (const EngineError &e) {
        // step() resets after its own failure, but a value that fromStorage() rejects leaves the
        // statement on its row.
        m_fetch.reset();
        rethrowMissing(e);
    }
}

// Goes to the first record still there from start onwards in the given direction. With ids 4, 7,
// 9, start 1 and 7 gone, the list becomes 4, 9: forwards p stays 1 and now names 9, backwards it
// drops to 0 and names 4. If none is left, m_pos ends after the last or before the first record.
void Recordset::Impl::moveTo(int start, int direction)
{
    cancel();
    m_afterDelete = false;
    m_onRecord = false;
    int p = start;
    while (p >= 0 && p < m_ids.size()) {
        if (fetch(m_ids[p])) {
            m_pos = p;
            m_onRecord = true;
            return;
        }
        // Deleted elsewhere since the set was made: drop it and keep going.
        m_ids.remove(p);
        if (direction < 0)
            --p;
    }
    m_pos = direction > 0 ? int(m_ids.size()) : -1;
}

void Recordset::Impl::moveToPosition(int position)
{
    if (position < 0 || position >= m_ids.size())
        throw EngineError(ErrorCode::NoCurrentRecord,
                          QStringLiteral("(position %1; the set has %2 records)").arg(position).arg(m_ids.size()));
    // If the record at this position has gone, the next one still there takes its place; with none
    // after it the set ends up after the last record without an error.
    moveTo(position, +1);
}

void Recordset::Impl::cancel()
{
    m_mode = EditMode::None;
    m_buffer.clear();
    m_dirty.clear();
}

void Recordset::Impl::checkWritable() const
{
    if (m_readOnlyAccess || m_connection->isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, m_table);
}

// While an edit or a new record is pending this reads the buffer, so no stored record is needed
// then. The reference points into m_buffer or m_values and must not be kept across a move,
// cancel() or update().
const QVariant &Recordset::Impl::currentValue(int index) const
{
    if (m_mode != EditMode::None)
        return m_buffer[index];
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    return m_values[index];
}

void Recordset::Impl::edit()
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    // Reads the record again so that the edit starts from what is stored now, not from what was
    // there when the user arrived.
    if (!fetch(m_ids[m_pos])) {
        m_ids.remove(m_pos);
        m_onRecord = false;
        // m_pos is kept, so it now names the record that followed, whose values have not been
        // fetched; m_onRecord stays false until a move loads one.
        m_afterDelete = true;
        throw EngineError(ErrorCode::RecordDeleted);
    }
    m_buffer = m_values;
    m_dirty = QVector<bool>(m_fields.size(), false);
    m_mode = EditMode::Edit;
}

// Leaves m_pos, m_onRecord and m_values alone, so cancel() brings back the record that was current
// before.
void Recordset::Impl::addNew()
{
    checkWritable();
    cancel();
    m_buffer = QVector<QVariant>(m_fields.size());
    m_dirty = QVector<bool>(m_fields.size(), false);
    m_mode = EditMode::AddNew;
}

void Recordset::Impl::setValue(int index, const QVariant &value)
{
    if (m_mode == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    const FieldDef &field = m_fields[index];
    if (!field.isUpdatable())
        throw EngineError(ErrorCode::NotUpdatable, QStringLiteral("Field: %1").arg(field.name));
    m_buffer[index] = values::coerce(field, value); // throws before anything changes
    m_dirty[index] = true;
}

void Recordset::Impl::update()
{
    if (m_mode == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    checkWritable();
    const QString table = schema::quote(m_table);
    QStringList names;
    QList<QVariant> params;
    // Only fields that were set are written. An edit therefore keeps changes made elsewhere to the
    // other fields, and an insert leaves the unset ones to the table's defaults.
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_dirty[i]) {
            names.append(schema::quote(m_fields[i].name));
            params.append(sqlite::toStorage(m_fields[i], m_buffer[i]));
        }
    sqlite3 *db = m_connection->handle();
    try {
        if (m_mode == EditMode::Edit) {
            if (names.isEmpty()) {
                cancel();
                return;
            }
            const qint64 id = m_ids[m_pos];
            QStringList sets;
            for (const QString &n : names)
                sets.append(n + QStringLiteral(" = ?"));
            auto &st = m_connection->statement(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                                   .arg(table, sets.join(QStringLiteral(", ")), m_rowid));
            st.bindAll(params);
            // The id follows the field values: with two dirty fields they take parameters 1 and 2
            // and the id takes 3.
            st.bind(int(params.size()) + 1, id);
            st.run();
            // SQLite counts matched rows even when the values are the same, so zero is taken to
            // mean that the record has gone.
            if (sqlite3_changes(db) == 0) {
                cancel();
                m_ids.remove(m_pos);
                m_onRecord = false;
                m_afterDelete = true;
                throw EngineError(ErrorCode::RecordDeleted);
            }
            // Copied first because cancel() empties the buffer, and readBack() may need these
            // values.
            const QVector<QVariant> written = m_buffer;
            cancel();
            readBack(id, written);
            return;
        }
        QString sql;
        // SQLite does not accept an empty column list, so a new record with nothing set needs its
        // own form.
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        auto &st = m_connection->statement(sql);
        st.bindAll(params);
        st.run();
        const qint64 id = sqlite3_last_insert_rowid(db);
        const QVector<QVariant> written = m_buffer;
        cancel();
        // The new record goes to the end of the set and becomes current, whether or not it matches
        // the set's WHERE condition.
        m_ids.append(id);
        m_pos = int(m_ids.size()) - 1;
        m_afterDelete = false;
        readBack(id, written);
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordDeleted)
            throw;
        rethrowMissing(e); // the pending values stay, so the caller can correct them
    }
}

void Recordset::Impl::readBack(qint64 id, const QVector<QVariant> &written)
{
    // The write is committed: a failing read now must not report it as failed, or the
    // caller would store the record a second time.
    try {
        if (fetch(id)) {
            m_onRecord = true;
            return;
        }
    } catch (const EngineError &) {
        // fetch() may have failed before or between fields, so m_values can still hold another
        // record's data and is replaced whole.
        m_values = written; // what was stored, as far as this set knows it
        m_onRecord = true;
        return;
    }
    m_onRecord = false; // removed again at once (a trigger of another tool)
}

void Recordset::Impl::deleteCurrent()
{
    // While a new record is being added the record on show is the unsaved one; deleting
    // the stored record behind it would remove one the user does not see.
    if (!m_onRecord || m_mode == EditMode::AddNew)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    auto &st = m_connection->statement(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(schema::quote(m_table), m_rowid));
    st.bind(1, m_ids[m_pos]);
    try {
        st.run();
    } catch (const EngineError &e) {
        // Leaves before the id is removed, so after a failed delete the set still stands on the
        // record.
        rethrowMissing(e);
    }
    // Read straight after the delete, since the next write on this connection would replace the
    // count.
    const bool deletedHere = sqlite3_changes(m_connection->handle()) > 0;
    m_ids.remove(m_pos);
    m_onRecord = false;
    m_afterDelete = true;
    // The id is dropped in either case; the error only tells the caller that someone else had
    // deleted the record first.
    if (!deletedHere)
        throw EngineError(ErrorCode::RecordDeleted);
}

// ---------------------------------------------------------------------------------

// Beside the other moves' implementation rather than in Recordset.cpp, which only forwards.
void Recordset::setAbsolutePosition(int position)
{
    if (!m_impl)
        throw EngineError(ErrorCode::NoCurrentRecord, QStringLiteral("(no record set is open)"));
    m_impl->moveToPosition(position);
}

} // namespace engine
