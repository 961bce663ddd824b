#include "Keyset.h"

#include "FileConnection.h"
#include "Schema.h"
#include "StatementTranslator.h"
#include "Storage.h"

#include "engine/FieldValues.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

#include <sqlite3.h>

namespace engine::sqlite {

namespace {

bool sameStored(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.typeId() == b.typeId() && a == b;
}

QString readOnlyDetail(const FileConnection &connection)
{
    return QStringLiteral("(file %1)").arg(QFileInfo(connection.filePath()).fileName());
}

} // namespace

Keyset::Keyset(std::shared_ptr<FileConnection> connection, QString source, bool readOnlyAccess,
               Recordset::ProgressHandler progress)
    // The first slice is small, so the first record shows at once.
    : SlicedKeyset(std::move(progress), 256), m_connection(std::move(connection)), m_source(std::move(source)),
      m_readOnlyAccess(readOnlyAccess)
{
    // The definitions, the plan, the ends of the id range and the first slice (or the
    // first record): one lock.
    bool shown = false;
    m_connection->readTogether([&] { shown = prepare(); });
    if (m_readOnlyAccess || m_connection->isReadOnly() || !m_hasRowid)
        for (FieldDef &f : m_fields)
            f.attributes &= ~Updatable;
    if (shown) {
        accept(m_scratch);
        m_pos = 0;
        m_onRecord = true;
        return;
    }
    // Outside the shared read: looking for the first match may let events run.
    try {
        moveTo(0, +1);
    } catch (const EngineError &e) {
        // Cancelled while looking for the first record: open before it; a move goes on.
        if (e.code() != ErrorCode::ReadCancelled)
            throw;
    }
}

bool Keyset::prepare()
{
    QString where;
    QList<QVariant> params;
    std::optional<FileConnection::StoredTable> stored = m_connection->findStoredTable(m_source);
    // A source that names a table is that table, even one called "Select ...".
    if (!stored && sqlite::looksLikeSelect(m_source)) {
        const auto translated = sqlite::translateSelect(
            m_source, [this](const QString &name) { return m_connection->tableDef(name); },
            [this](const QString &table, const QString &field) {
                // SQLite's affinity rules: TEXT affinity is a type with CHAR, CLOB or TEXT and no
                // INT.
                auto &st = m_connection->statement(
                    QStringLiteral("SELECT upper(type) FROM pragma_table_info(?) WHERE name = ?"));
                st.bindAll({table, field});
                const QString type = st.step() ? st.column(0).toString() : QString();
                st.reset();
                return !type.contains(QLatin1String("INT"))
                    && (type.contains(QLatin1String("CHAR")) || type.contains(QLatin1String("CLOB"))
                        || type.contains(QLatin1String("TEXT")));
            });
        stored = m_connection->findStoredTable(translated.table);
        if (!stored)
            throw EngineError(ErrorCode::TableNotFound, translated.table);
        where = translated.whereSql;
        params = translated.params;
    }
    if (!stored)
        throw EngineError(ErrorCode::TableNotFound, m_source);
    m_table = stored->def.name;
    m_fields = std::move(stored->def.fields);
    m_hasRowid = !stored->withoutRowid;
    if (m_hasRowid) {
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
            throw EngineError(
                ErrorCode::NotUpdatable,
                QStringLiteral("Table \"%1\" has no record ids the engine can use.").arg(m_table));
    }
    {
        const QStringList &primaryKey = stored->primaryKey;
        for (const QString &name : primaryKey)
            m_keyColumns.append(schema::quote(name));
        bool idIsField = false;
        for (const FieldDef &f : m_fields)
            idIsField = idIsField || f.isAutoIncrement();
        if (m_hasRowid && !idIsField) {
            for (const QString &name : primaryKey)
                m_identity.append(fieldIndex(name));
            if (m_identity.isEmpty())
                for (int i = 0; i < m_fields.size(); ++i)
                    m_identity.append(i);
        }
    }

    const QString table = schema::quote(m_table);
    const bool filtered = !where.trimmed().isEmpty();
    // A condition an index serves with few matches reads them in one statement, as fast
    // as SQLite can, where slices of the rowid range would scan the whole table. With many
    // matches the slices find them densely, and no single read blocks for long.
    constexpr int FewMatches = 50000;
    bool indexed = false;
    if (m_hasRowid && filtered) {
        SqliteStatement plan(m_connection->handle(),
                             QStringLiteral("EXPLAIN QUERY PLAN SELECT %1 FROM %2 WHERE (%3) ORDER BY %1")
                                 .arg(m_rowid, table, where));
        plan.bindAll(params);
        while (plan.step())
            indexed = indexed || plan.column(3).toString().contains(QLatin1String(" INDEX "));
        plan.reset();
        if (indexed) {
            // In the index's order, no sorting by SQLite; more than a few: slices instead.
            SqliteStatement matches(m_connection->handle(),
                                    QStringLiteral("SELECT %1 FROM %2 WHERE (%3) LIMIT %4")
                                        .arg(m_rowid, table, where, QString::number(FewMatches + 1)));
            matches.bindAll(params);
            std::vector<qint64> found;
            while (matches.step())
                found.push_back(matches.columnInt(0));
            matches.reset();
            indexed = found.size() <= size_t(FewMatches);
            if (indexed) {
                std::sort(found.begin(), found.end());
                m_ids.insert(0, found);
                m_ids.squeeze();
                m_gap = int(m_ids.size());
            }
        }
    }
    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns.append(schema::quote(f.name));
    const QString columnList = columns.join(QStringLiteral(", "));
    // Prepared when first used: the first record shows before the statements that read
    // further are compiled.
    m_fetchSql = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnList, table, keyCondition());
    m_values.resize(m_fields.size());
    bool shown = false;
    if (indexed) {
        // Read whole above.
    } else if (m_hasRowid) {
        m_params = params;
        // NOT INDEXED: a slice walks its rowid range, never a whole index range again.
        m_sliceSql = QStringLiteral("SELECT %1 FROM %2 NOT INDEXED WHERE ").arg(m_rowid, table);
        if (filtered)
            m_sliceSql += QStringLiteral("(%1) AND ").arg(where);
        m_sliceSql += QStringLiteral("%1 BETWEEN ? AND ? ORDER BY %1").arg(m_rowid);
        m_nextRowidSql = QStringLiteral("SELECT min(%1) FROM %2 WHERE %1 >= ?").arg(m_rowid, table);
        m_lastRowidSql = QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 <= ?").arg(m_rowid, table);
        // The set is the records whose ids exist now: the range is fixed at its ends.
        if (!filtered) {
            // Its end and its first record in one statement; the ids after the first come
            // with the first slice.
            SqliteStatement first(m_connection->handle(),
                                  QStringLiteral("SELECT (SELECT max(%1) FROM %2), %1, %3 FROM %2 ORDER BY %1 LIMIT 1")
                                      .arg(m_rowid, table, columnList));
            if (first.step()) {
                startWithFirst(first.columnInt(1), first.columnInt(0));
                m_scratch.resize(m_fields.size());
                for (int i = 0; i < m_fields.size(); ++i)
                    m_scratch[i] = first.column(2 + i);
                shown = true;
            }
            first.reset();
            // A table that one slice covers is read whole at once, so its count is known
            // from the start as it always was; a big one reads the rest between events.
            if (!complete() && quint64(m_gapHigh) - quint64(m_gapLow) < quint64(m_span))
                readSlice(+1);
        } else {
            qint64 first = 0;
            if (firstIdFrom(std::numeric_limits<qint64>::min(), first)) {
                m_gapLow = m_firstId = first;
                lastIdUpTo(std::numeric_limits<qint64>::max(), m_gapHigh);
            }
            // The first slice at once: the set shows its first match before the rest is read.
            if (!complete())
                readSlice(+1);
        }
    } else {
        const QString key = m_keyColumns.join(QStringLiteral(", "));
        QString keysetSql = QStringLiteral("SELECT %1 FROM %2").arg(key, table);
        if (filtered)
            keysetSql += QStringLiteral(" WHERE (%1)").arg(where);
        keysetSql += QStringLiteral(" ORDER BY %1").arg(key);
        SqliteStatement keyset(m_connection->handle(), keysetSql);
        keyset.bindAll(params);
        while (keyset.step()) {
            QList<QVariant> values;
            for (int i = 0; i < m_keyColumns.size(); ++i)
                values.append(keyset.column(i));
            m_ids.append(m_keys.size());
            m_keys.append(values);
        }
        keyset.reset();
        m_ids.squeeze();
        m_gap = int(m_ids.size());
    }
    return shown;
}

SqliteStatement &Keyset::kept(SqliteStatement &st, const QString &sql)
{
    if (!st.isPrepared())
        st = SqliteStatement(m_connection->handle(), sql);
    return st;
}

int Keyset::readSlice(int direction)
{
    try {
        return readRangeSlice(direction);
    } catch (const EngineError &e) {
        m_slice.reset();
        m_nextRowid.reset();
        m_lastRowid.reset();
        rethrowMissing(e);
    }
}

namespace {

bool edge(SqliteStatement &st, qint64 bound, qint64 &out)
{
    st.bind(1, bound);
    const bool any = st.step() && st.column(0).isValid() && !st.column(0).isNull();
    if (any)
        out = st.columnInt(0);
    st.reset();
    return any;
}

} // namespace

bool Keyset::firstIdFrom(qint64 low, qint64 &found)
{
    return edge(kept(m_nextRowid, m_nextRowidSql), low, found);
}

bool Keyset::lastIdUpTo(qint64 high, qint64 &found)
{
    return edge(kept(m_lastRowid, m_lastRowidSql), high, found);
}

void Keyset::readIds(qint64 low, qint64 high, std::vector<qint64> &out)
{
    kept(m_slice, m_sliceSql).bindAll(m_params);
    m_slice.bind(int(m_params.size()) + 1, low);
    m_slice.bind(int(m_params.size()) + 2, high);
    while (m_slice.step())
        out.push_back(m_slice.columnInt(0));
    m_slice.reset();
}

QString Keyset::keyCondition() const
{
    if (m_hasRowid)
        return m_rowid + QStringLiteral(" = ?");
    QStringList parts;
    for (const QString &column : m_keyColumns)
        parts.append(column + QStringLiteral(" = ?"));
    return parts.join(QStringLiteral(" AND "));
}

void Keyset::bindKey(SqliteStatement &st, int first, qint64 id) const
{
    if (m_hasRowid)
        st.bind(first, id);
    else
        st.bindAll(m_keys[id], first);
}

QString Keyset::sameRecordCondition() const
{
    // BINARY: a text that another program changed only in case is a change too.
    QString out;
    for (int i : m_identity)
        out += QStringLiteral(" AND ") + schema::quote(m_fields[i].name)
            + QStringLiteral(" IS ? COLLATE BINARY");
    return out;
}

QList<QVariant> Keyset::identityValues() const
{
    QList<QVariant> out;
    for (int i : m_identity)
        out.append(m_stored[i]);
    return out;
}

void Keyset::rethrowMissing(const EngineError &e) const
{
    if (e.code() == ErrorCode::InternalError) {
        // A table dropped by another window, or changed by another tool: say so plainly.
        const auto now = m_connection->findTable(m_table);
        if (!now)
            throw EngineError(ErrorCode::TableNotFound, m_table);
        bool same = now->fields.size() == m_fields.size();
        for (int i = 0; same && i < m_fields.size(); ++i)
            same = now->fields[i].name == m_fields[i].name;
        if (!same)
            throw EngineError(ErrorCode::TableChanged, QStringLiteral("(table %1)").arg(m_table));
    }
    throw e;
}

int Keyset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (schema::sameName(m_fields[i].name, name))
            return i;
    return -1;
}

int Keyset::requireField(const QString &name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw EngineError(ErrorCode::FieldNotFound, QStringLiteral("Field: %1").arg(name));
    return i;
}

bool Keyset::fetchRow(qint64 id, QVector<QVariant> &raw)
{
    try {
        bindKey(kept(m_fetch, m_fetchSql), 1, id);
        const bool found = m_fetch.step();
        if (found) {
            raw.resize(m_fields.size());
            for (int i = 0; i < m_fields.size(); ++i)
                raw[i] = m_fetch.column(i);
        }
        m_fetch.reset();
        return found;
    } catch (const EngineError &e) {
        m_fetch.reset();
        rethrowMissing(e);
    }
}

void Keyset::accept(QVector<QVariant> &raw)
{
    for (int i = 0; i < m_fields.size(); ++i)
        m_values[i] = sqlite::fromStorage(m_fields[i], raw[i]);
    m_stored.swap(raw); // the old buffer serves the next read
    m_storedKnown = true;
}

bool Keyset::fetch(qint64 id)
{
    if (!fetchRow(id, m_scratch))
        return false;
    accept(m_scratch);
    return true;
}

bool Keyset::recordExists(qint64 id)
{
    QVector<QVariant> raw;
    return fetchRow(id, raw);
}

bool Keyset::holdsBinary(int index) const
{
    return m_onRecord && m_storedKnown && index < m_values.size()
        && m_values[index].typeId() == QMetaType::QByteArray
        && (m_fields[index].type == Text || m_fields[index].type == Memo);
}

void Keyset::checkWritable() const
{
    if (!m_hasRowid)
        throw EngineError(
            ErrorCode::NotUpdatable,
            QStringLiteral("Table \"%1\" is stored without record ids (WITHOUT ROWID): its records "
                           "can be browsed here but not changed.")
                .arg(m_table));
    if (m_readOnlyAccess || m_connection->isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, readOnlyDetail(*m_connection));
}

const QVariant &Keyset::currentValue(int index) const
{
    if (m_mode != EditMode::None)
        return m_buffer[index];
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    return m_values[index];
}

void Keyset::edit()
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    QVector<QVariant> raw;
    if (!fetchRow(m_ids[m_pos], raw)) {
        dropCurrent();
        throw EngineError(ErrorCode::RecordDeleted);
    }
    // The edit starts from what the caller was shown; a record that is no longer that
    // one (its id reused, renumbered, or the record changed) is not written over.
    if (m_storedKnown)
        for (int i : m_identity)
            if (!sameStored(raw[i], m_stored[i]))
                throw EngineError(ErrorCode::RecordChanged);
    accept(raw);
    m_buffer = m_values;
    m_dirty = QVector<bool>(m_fields.size(), false);
    m_mode = EditMode::Edit;
}

void Keyset::setValue(int index, const QVariant &value)
{
    if (m_mode == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    const FieldDef &field = m_fields[index];
    if (!field.isUpdatable())
        throw EngineError(ErrorCode::NotUpdatable, QStringLiteral("Field: %1").arg(field.name));
    if (m_mode == EditMode::Edit && holdsBinary(index))
        throw EngineError(ErrorCode::NotUpdatable,
                          QStringLiteral("Field: %1 (it holds binary data)").arg(field.name));
    m_buffer[index] = values::coerce(field, value); // throws before anything changes
    m_dirty[index] = true;
}

void Keyset::update()
{
    if (m_mode == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    checkWritable();
    const QString table = schema::quote(m_table);
    QStringList names;
    QList<QVariant> params;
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
            // One statement that writes only while the record is still the one read.
            m_connection->runWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3%4")
                                       .arg(table, sets.join(QStringLiteral(", ")), keyCondition(),
                                            sameRecordCondition()),
                                   [&](SqliteStatement &st) {
                                       st.bindAll(params);
                                       st.bind(int(params.size()) + 1, id);
                                       st.bindAll(identityValues(), int(params.size()) + 2);
                                   });
            if (sqlite3_changes(db) == 0) {
                if (recordExists(id))
                    throw EngineError(ErrorCode::RecordChanged); // the pending values stay
                cancel();
                dropCurrent();
                throw EngineError(ErrorCode::RecordDeleted);
            }
            const QVector<QVariant> written = m_buffer;
            cancel();
            readBack(id, written);
            return;
        }
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        }
        m_connection->runWrite(sql, [&](SqliteStatement &st) { st.bindAll(params); });
        const qint64 id = sqlite3_last_insert_rowid(db);
        const QVector<QVariant> written = m_buffer;
        cancel();
        placeAdded(id);
        readBack(id, written);
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordDeleted || e.code() == ErrorCode::RecordChanged)
            throw;
        rethrowMissing(e); // the pending values stay, so the caller can correct them
    }
}

void Keyset::readBack(qint64 id, const QVector<QVariant> &written)
{
    // The write is committed: a failing read now must not report it as failed, or the
    // caller would store the record a second time.
    try {
        if (fetch(id)) {
            m_onRecord = true;
            return;
        }
    } catch (const EngineError &) {
        m_values = written; // what was stored, as far as this set knows it
        m_storedKnown = false; // the next edit reads the record afresh
        m_onRecord = true;
        return;
    }
    m_onRecord = false; // removed again at once (a trigger of another tool)
}

void Keyset::deleteCurrent()
{
    // While a new record is being added the record on show is the unsaved one; deleting
    // the stored record behind it would remove one the user does not see.
    if (!m_onRecord || m_mode == EditMode::AddNew)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    const qint64 id = m_ids[m_pos];
    QString sql
        = QStringLiteral("DELETE FROM %1 WHERE %2").arg(schema::quote(m_table), keyCondition());
    if (m_storedKnown)
        sql += sameRecordCondition();
    bool deletedHere = false;
    try {
        m_connection->runWrite(sql, [&](SqliteStatement &st) {
            st.bind(1, id);
            if (m_storedKnown)
                st.bindAll(identityValues(), 2);
        });
        deletedHere = sqlite3_changes(m_connection->handle()) > 0;
        if (!deletedHere && recordExists(id))
            throw EngineError(ErrorCode::RecordChanged); // another record now, or changed: kept
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordChanged)
            throw;
        rethrowMissing(e);
    }
    dropCurrent();
    if (!deletedHere)
        throw EngineError(ErrorCode::RecordDeleted);
}

// ---------------------------------------------------------------------------------

bool Keyset::updatable() const
{
    return m_hasRowid && !m_readOnlyAccess && !m_connection->isReadOnly();
}

} // namespace engine::sqlite
