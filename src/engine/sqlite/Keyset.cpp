#include "Keyset.h"

#include <QCoreApplication>

#include "FileHistory.h"

#include "FileConnection.h"
#include "Schema.h"
#include "SortedIdReader.h"
#include "StatementTranslator.h"
#include "SteppedIdReader.h"
#include "Storage.h"

#include "engine/FieldValues.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>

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
    return QCoreApplication::translate("EngineError", "(file %1)")
        .arg(QFileInfo(connection.filePath()).fileName());
}

} // namespace

Keyset::Keyset(std::shared_ptr<FileConnection> connection,
               QString source,
               bool readOnlyAccess,
               Recordset::ProgressHandler progress)
    // The first slice is small, so the first record shows at once.
    : SlicedKeyset(std::move(progress), 256)
    , m_connection(std::move(connection))
    , m_source(std::move(source))
    , m_readOnlyAccess(readOnlyAccess)
{
    // The definitions, the plan, the ends of the id range and the first slice (or the
    // first record): one lock.
    bool shown = false;
    bool sortedShown = false;
    m_connection->readTogether([&] {
        shown = prepare();
        if (m_order.isEmpty() || (complete() && m_ids.isEmpty()))
            return;
        shown = false;
        // An index's order gives the first record at once, under the same lock; a sort
        // is waited for outside it, with events running.
        if (!startSorted())
            return;
        const Recordset::ProgressHandler progress = std::exchange(m_progress, {});
        try {
            moveTo(0, +1);
        } catch (...) {
            m_progress = progress;
            throw;
        }
        m_progress = progress;
        sortedShown = true;
    });
    if (m_readOnlyAccess || m_connection->isReadOnly() || !m_hasRowid)
        for (FieldDef &f : m_fields)
            f.attributes &= ~Updatable;
    if (sortedShown)
        return;
    if (shown) {
        accept(m_scratch);
        m_pos = 0;
        m_onRecord = true;
        return;
    }
    // Outside the shared read: looking for the first match may let events run.
    try {
        following([this] { moveTo(0, +1); });
    } catch (const EngineError &e) {
        // Cancelled while looking for the first record: open before it; a move goes on.
        if (e.code() != ErrorCode::ReadCancelled)
            throw;
    }
}

bool Keyset::startSorted()
{
    if (!m_hasRowid)
        throw EngineError(
            ErrorCode::SyntaxError,
            QCoreApplication::translate("EngineError", "The table %1 has no record ids to sort by.")
                .arg(m_table));
    qint64 floor = m_firstId;
    if (complete())
        for (qsizetype i = 0; i < m_ids.size(); ++i)
            floor = qMin(floor, m_ids[i]);
    const qint64 end = rangeEnd();
    // The first key's filled values, then its empty ones: apart, an index on the field
    // gives the filled ones in order at once, with no sort before the first.
    QStringList rest;
    for (qsizetype k = 1; k < m_order.size(); ++k)
        rest << m_order[k].emptyTest << m_order[k].term;
    rest << m_rowid;
    const QString restTerms = rest.join(QStringLiteral(", "));
    // "+": the bound is no index's business; the plan follows the order.
    const QString base
        = QStringLiteral("SELECT %1 FROM %2 WHERE %3+%1 <= ? AND ")
              .arg(m_rowid, schema::quote(m_table),
                   m_where.isEmpty() ? QString() : QStringLiteral("(%1) AND ").arg(m_where));
    const QStringList statements {
        base
            + QStringLiteral("NOT %1 ORDER BY %2, %3")
                  .arg(m_order[0].emptyTest, m_order[0].term, restTerms),
        base + QStringLiteral("%1 ORDER BY %2").arg(m_order[0].emptyTest, restTerms)};
    QList<QVariant> params = m_whereParams;
    params << end;
    m_prints.clear();
    // Where an index gives the order, no sort is needed: stepped here, the first at once.
    bool sorts = false;
    {
        // Kept: SQLite prepares it again when an index comes or goes, so the plan is now's.
        SqliteStatement &plan = kept(QStringLiteral("EXPLAIN QUERY PLAN ") + statements.first());
        plan.bindAll(params.mid(0, plan.parameterCount()));
        while (plan.step())
            sorts = sorts || plan.column(3).toString().contains(QLatin1String("FOR ORDER BY"));
        plan.reset();
    }
    std::unique_ptr<OrderedIds> ids;
    if (sorts)
        ids = std::make_unique<SortedIdReader>(m_connection->openReader(), statements, params);
    else
        ids = std::make_unique<SteppedIdReader>(m_connection, statements, params);
    startOrdered(std::move(ids), floor);
    return !sorts;
}

bool Keyset::prepare()
{
    QString where;
    QList<QVariant> params;
    std::optional<FileConnection::StoredTable> stored = m_connection->findStoredTable(m_source);
    // A source that names a table is that table, even one called "Select ...".
    if (!stored && sqlite::looksLikeSelect(m_source)) {
        const auto translated = sqlite::translateSelect(
            m_source,
            [this](const QString &name) {
                // The fields are all a statement needs; the shape kept since the schema
                // last changed serves, where the whole definition would read the indexes.
                std::optional<FileConnection::StoredTable> table
                    = m_connection->findStoredTable(name);
                if (!table)
                    throw EngineError(ErrorCode::TableNotFound, name);
                return table->def;
            },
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
            },
            true);
        stored = m_connection->findStoredTable(translated.table);
        if (!stored)
            throw EngineError(ErrorCode::TableNotFound, translated.table);
        where = translated.whereSql;
        params = translated.params;
        m_order = translated.orderKeys;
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
                QCoreApplication::translate("EngineError",
                                            "Table \"%1\" has no record ids the engine can use.")
                    .arg(m_table));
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
            m_keyless = m_identity.isEmpty();
            if (m_keyless)
                for (int i = 0; i < m_fields.size(); ++i)
                    m_identity.append(i);
        }
    }
    m_fingerprinted = m_hasRowid && !m_identity.isEmpty();
    if (m_fingerprinted) {
        QStringList identity;
        for (int i : m_identity)
            identity.append(schema::quote(m_fields[i].name));
        m_printSql
            = QStringLiteral(", fm_fingerprint(%1)").arg(identity.join(QStringLiteral(", ")));
        m_schemaVersion = schemaVersion();
    }
    m_where = where.trimmed().isEmpty() ? QString() : where;
    m_whereParams = params;

    const QString table = schema::quote(m_table);
    const bool filtered = !where.trimmed().isEmpty();
    // A condition an index serves with few matches reads them in one statement, as fast
    // as SQLite can, where slices of the rowid range would scan the whole table. With many
    // matches the slices find them densely, and no single read blocks for long.
    constexpr int FewMatches = 50000;
    bool indexed = false;
    // A sorted set reads its ids in its order (startSorted): only the range's ends here.
    const bool sorted = !m_order.isEmpty();
    if (m_hasRowid && filtered && !sorted) {
        SqliteStatement &plan
            = kept(QStringLiteral("EXPLAIN QUERY PLAN SELECT %1 FROM %2 WHERE (%3) ORDER BY %1")
                       .arg(m_rowid, table, where));
        plan.bindAll(params);
        while (plan.step())
            indexed = indexed || plan.column(3).toString().contains(QLatin1String(" INDEX "));
        plan.reset();
        if (indexed) {
            // In the index's order, no sorting by SQLite; more than a few: slices instead.
            SqliteStatement &matches = kept(
                QStringLiteral("SELECT %1%5 FROM %2 WHERE (%3) LIMIT %4")
                    .arg(m_rowid, table, where, QString::number(FewMatches + 1), m_printSql));
            matches.bindAll(params);
            std::vector<qint64> found;
            while (matches.step()) {
                found.push_back(matches.columnInt(0));
                if (m_fingerprinted)
                    m_prints.insert(found.back(), quint64(matches.columnInt(1)));
            }
            matches.reset();
            indexed = found.size() <= size_t(FewMatches);
            if (!indexed)
                m_prints.clear();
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
    m_fetchSql = QStringLiteral("SELECT %1%4 FROM %2 WHERE %3")
                     .arg(columnList, table, keyCondition(), m_printSql);
    m_fetchAfterSql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 >= ? ORDER BY %1 LIMIT 1")
                          .arg(m_rowid, columnList, table);
    m_fetchBeforeSql
        = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 <= ? ORDER BY %1 DESC LIMIT 1")
              .arg(m_rowid, columnList, table);
    if (m_fingerprinted) {
        m_aboveSql = QStringLiteral("SELECT %1%3 FROM %2 WHERE %1 > ? ORDER BY %1 LIMIT 1")
                         .arg(m_rowid, table, m_printSql);
        SqliteStatement &end = kept(QStringLiteral("SELECT max(%1) FROM %2").arg(m_rowid, table));
        if (end.step())
            m_rangeEnd = end.columnInt(0);
        end.reset();
    }
    m_values.resize(m_fields.size());
    bool shown = false;
    if (indexed) {
        // Read whole above.
    } else if (m_hasRowid) {
        m_params = params;
        // NOT INDEXED: a slice walks its rowid range, never a whole index range again.
        m_sliceSql = QStringLiteral("SELECT %1%3 FROM %2 NOT INDEXED WHERE ")
                         .arg(m_rowid, table, m_printSql);
        if (filtered)
            m_sliceSql += QStringLiteral("(%1) AND ").arg(where);
        m_sliceSql += QStringLiteral("%1 BETWEEN ? AND ? ORDER BY %1").arg(m_rowid);
        m_nextRowidSql = QStringLiteral("SELECT min(%1) FROM %2 WHERE %1 >= ?").arg(m_rowid, table);
        m_lastRowidSql = QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 <= ?").arg(m_rowid, table);
        // The set is the records whose ids exist now: the range is fixed at its ends.
        if (!filtered) {
            // Its end and its first record in one statement; the ids after the first come
            // with the first slice.
            SqliteStatement &first
                = kept(QStringLiteral(
                           "SELECT (SELECT max(%1) FROM %2), %1, %3%4 FROM %2 ORDER BY %1 LIMIT 1")
                           .arg(m_rowid, table, columnList, m_printSql));
            if (first.step()) {
                startWithFirst(first.columnInt(1), first.columnInt(0));
                m_scratch.resize(m_fields.size());
                for (int i = 0; i < m_fields.size(); ++i)
                    m_scratch[i] = first.column(2 + i);
                if (m_fingerprinted)
                    m_prints.insert(first.columnInt(1),
                                    quint64(first.columnInt(2 + m_fields.size())));
                shown = true;
            }
            first.reset();
            // A table that one slice covers is read whole at once, so its count is known
            // from the start as it always was; a big one reads the rest between events.
            if (!complete() && quint64(m_gapHigh) - quint64(m_gapLow) < quint64(m_span))
                readSlice(+1);
        } else {
            // Both ends in one step.
            SqliteStatement &ends
                = kept(QStringLiteral("SELECT (SELECT min(%1) FROM %2), (SELECT max(%1) FROM %2)")
                           .arg(m_rowid, table));
            if (ends.step() && !ends.column(0).isNull()) {
                m_gapLow = m_firstId = ends.columnInt(0);
                m_gapHigh = ends.columnInt(1);
            }
            ends.reset();
            // The first slice at once: the set shows its first match before the rest is read.
            if (!complete() && !sorted)
                readSlice(+1);
        }
    } else {
        const QString key = m_keyColumns.join(QStringLiteral(", "));
        QString keysetSql = QStringLiteral("SELECT %1 FROM %2").arg(key, table);
        if (filtered)
            keysetSql += QStringLiteral(" WHERE (%1)").arg(where);
        keysetSql += QStringLiteral(" ORDER BY %1").arg(key);
        SqliteStatement &keyset = kept(keysetSql);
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

SqliteStatement &Keyset::kept(const QString &sql)
{
    return m_connection->statement(sql);
}

int Keyset::readSlice(int direction)
{
    try {
        return readRangeSlice(direction);
    } catch (const EngineError &e) {
        for (const QString *sql : {&m_sliceSql, &m_nextRowidSql, &m_lastRowidSql})
            if (!sql->isEmpty())
                kept(*sql).reset();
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
    return edge(kept(m_nextRowidSql), low, found);
}

bool Keyset::lastIdUpTo(qint64 high, qint64 &found)
{
    return edge(kept(m_lastRowidSql), high, found);
}

void Keyset::readIds(qint64 low, qint64 high, std::vector<qint64> &out)
{
    SqliteStatement &slice = kept(m_sliceSql);
    slice.bindAll(m_params);
    slice.bind(int(m_params.size()) + 1, low);
    slice.bind(int(m_params.size()) + 2, high);
    while (slice.step()) {
        out.push_back(slice.columnInt(0));
        if (m_fingerprinted)
            m_prints.insert(out.back(), quint64(slice.columnInt(1)));
    }
    slice.reset();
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
        checkTableAsKnown(now);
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
        throw EngineError(ErrorCode::FieldNotFound,
                          QCoreApplication::translate("EngineError", "Field: %1").arg(name));
    return i;
}

bool Keyset::fetchRow(qint64 id, QVector<QVariant> &raw)
{
    SqliteStatement *fetch = nullptr;
    try {
        fetch = &kept(m_fetchSql);
        bindKey(*fetch, 1, id);
        const bool found = fetch->step();
        if (found) {
            raw.resize(m_fields.size());
            for (int i = 0; i < m_fields.size(); ++i)
                raw[i] = fetch->column(i);
            if (m_fingerprinted)
                m_lastPrint = quint64(fetch->columnInt(m_fields.size()));
        }
        fetch->reset();
        return found;
    } catch (const EngineError &e) {
        if (fetch)
            fetch->reset();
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
    if (m_fingerprinted)
        m_prints.insert(id, m_lastPrint); // as this set wrote it
    accept(m_scratch);
    return true;
}

bool Keyset::fetchPending(qint64 id)
{
    const bool found = fetchRow(id, m_scratch);
    if (!m_fingerprinted)
        return found;
    if (found) {
        const auto it = m_prints.constFind(id);
        if (it == m_prints.cend() || *it == m_lastPrint)
            return true;
    }
    // Gone, or another record under the id. In a keyed table that is a record put in the
    // place of one deleted, or ids renumbered; in any table after a VACUUM, renumbered
    // ids: the set matches its records to the table's and moves again.
    if (!m_reconciling && ((found && !m_keyless) || schemaVersion() != m_schemaVersion))
        throw Renumbered {};
    if (found && m_keyless && changedInPlace(id)) {
        m_prints.insert(id, m_lastPrint);
        return true;
    }
    return false; // passed over and dropped as a deleted record
}

SlicedKeyset::Near Keyset::fetchPendingNear(qint64 id, int direction, qint64 &beyond)
{
    // A fingerprinted set checks each record it reads by id; a table without rowid has none.
    if (m_fingerprinted || !m_hasRowid)
        return fetchPending(id) ? Near::Found : Near::Gone;
    // One seek either way: the record itself, or past every record deleted beyond it.
    SqliteStatement &st = kept(direction > 0 ? m_fetchAfterSql : m_fetchBeforeSql);
    try {
        st.bind(1, id);
        Near result = Near::NoneBeyond;
        if (st.step()) {
            beyond = st.columnInt(0);
            result = beyond == id ? Near::Found : Near::Beyond;
            m_scratch.resize(m_fields.size());
            for (int i = 0; i < m_fields.size(); ++i)
                m_scratch[i] = st.column(1 + i);
        }
        st.reset();
        return result;
    } catch (const EngineError &e) {
        st.reset();
        rethrowMissing(e);
    }
}

bool Keyset::changedInPlace(qint64 id)
{
    // A new record gets an id above every existing one, so one of the set's records still
    // above it means no new record was given this id.
    auto &st = kept(m_aboveSql);
    st.bind(1, id);
    bool ours = false;
    if (st.step()) {
        const qint64 above = st.columnInt(0);
        const auto it = m_prints.constFind(above);
        ours = above <= m_rangeEnd && (it == m_prints.cend() || *it == quint64(st.columnInt(1)));
    }
    st.reset();
    return ours;
}

int Keyset::schemaVersion()
{
    auto &st = kept(QStringLiteral("PRAGMA schema_version"));
    const int version = st.step() ? int(st.columnInt(0)) : 0;
    st.reset();
    return version;
}

void Keyset::following(const std::function<void()> &move)
{
    try {
        move();
        return;
    } catch (const Renumbered &) { }
    reconcile();
    m_reconciling = true;
    struct Done
    {
        bool &flag;
        ~Done() { flag = false; }
    } done {m_reconciling};
    move();
}

void Keyset::followRenumbering()
{
    if (!m_fingerprinted || !m_onRecord)
        return;
    const int version = schemaVersion();
    if (version == m_schemaVersion)
        return;
    const qint64 id = m_ids[m_pos];
    QVector<QVariant> raw;
    if (fetchRow(id, raw) && m_prints.value(id) == m_lastPrint) {
        m_schemaVersion = version; // a change that kept the ids
        return;
    }
    reconcile();
    if (!m_onRecord)
        throw EngineError(ErrorCode::RecordDeleted);
}

void Keyset::reconcile()
{
    // The set's records as the table holds them now, in id order.
    std::vector<qint64> nowIds;
    std::vector<quint64> nowPrints;
    {
        QString sql = QStringLiteral("SELECT %1%3 FROM %2")
                          .arg(m_rowid, schema::quote(m_table), m_printSql);
        if (!m_where.isEmpty())
            sql += QStringLiteral(" WHERE (%1)").arg(m_where);
        sql += QStringLiteral(" ORDER BY %1").arg(m_rowid);
        try {
            SqliteStatement st(m_connection->handle(), sql);
            st.bindAll(m_whereParams);
            while (st.step()) {
                nowIds.push_back(st.columnInt(0));
                nowPrints.push_back(quint64(st.columnInt(1)));
            }
        } catch (const EngineError &e) {
            rethrowMissing(e);
        }
    }
    std::unordered_map<quint64, std::vector<size_t>> byPrint;
    for (size_t i = 0; i < nowIds.size(); ++i)
        byPrint[nowPrints[i]].push_back(i);
    std::unordered_map<quint64, size_t> used; // candidates of each print passed so far

    // Each record the set holds, in its order, takes the first record of the same
    // fingerprint after the one the record before it took: the order stays the ids'.
    const qsizetype n = m_ids.size();
    std::vector<qsizetype> matched(size_t(n), -1); // index into nowIds
    std::vector<bool> taken(nowIds.size(), false);
    qsizetype lastIndex = -1;
    for (qsizetype p = 0; p < n; ++p) {
        const auto print = m_prints.constFind(m_ids[p]);
        if (print == m_prints.cend())
            continue;
        const auto candidates = byPrint.find(*print);
        if (candidates == byPrint.end())
            continue;
        size_t &next = used[*print];
        while (next < candidates->second.size() && qsizetype(candidates->second[next]) <= lastIndex)
            ++next;
        if (next == candidates->second.size())
            continue;
        lastIndex = qsizetype(candidates->second[next++]);
        matched[size_t(p)] = lastIndex;
        taken[size_t(lastIndex)] = true;
    }
    // In a table without a key a record changed where it is has another fingerprint: the
    // records between two found again, as many as the set's between them, are those.
    // Never past the last found: a record there may have been put in a deleted one's place.
    if (m_keyless) {
        const bool gapOpen = !complete();
        for (qsizetype p = 0; p < n;) {
            if (matched[size_t(p)] >= 0) {
                ++p;
                continue;
            }
            qsizetype q = p;
            while (q < n && matched[size_t(q)] < 0 && !(gapOpen && q > p && q == m_gap))
                ++q;
            const bool lowerKnown = p == 0 || !(gapOpen && p == m_gap);
            const bool upperKnown = q < n && matched[size_t(q)] >= 0 && !(gapOpen && q == m_gap);
            if (lowerKnown && upperKnown) {
                const qsizetype low = p == 0 ? -1 : matched[size_t(p - 1)];
                const qsizetype high = matched[size_t(q)];
                if (high - low - 1 == q - p)
                    for (qsizetype k = 0; k < q - p; ++k) {
                        matched[size_t(p + k)] = low + 1 + k;
                        taken[size_t(low + 1 + k)] = true;
                    }
            }
            p = q;
        }
    }
    // Ids not read yet are the table's records between the two sides of the gap.
    qsizetype gapFrom = 0, gapTo = -1;
    if (!complete()) {
        for (qsizetype p = m_gap - 1; p >= 0; --p)
            if (matched[size_t(p)] >= 0) {
                gapFrom = matched[size_t(p)] + 1;
                break;
            }
        gapTo = qsizetype(nowIds.size()) - 1;
        for (qsizetype p = m_gap; p < n; ++p)
            if (matched[size_t(p)] >= 0) {
                gapTo = matched[size_t(p)] - 1;
                break;
            }
    }
    IdList ids;
    QHash<qint64, quint64> prints;
    std::vector<qsizetype> newPosition(size_t(n) + 1, -1);
    auto take = [&](size_t index) {
        ids.append(nowIds[index]);
        prints.insert(nowIds[index], nowPrints[index]);
    };
    qsizetype newGap = 0;
    for (qsizetype p = 0; p <= n; ++p) {
        if (p == m_gap) {
            for (qsizetype i = gapFrom; i <= gapTo; ++i)
                if (!taken[size_t(i)])
                    take(size_t(i));
            newGap = ids.size();
        }
        newPosition[size_t(p)] = ids.size(); // where the record at p, or the next one, is now
        if (p < n && matched[size_t(p)] >= 0)
            take(size_t(matched[size_t(p)]));
    }
    const bool currentKept = m_onRecord && m_pos >= 0 && m_pos < n && matched[size_t(m_pos)] >= 0;
    if (m_pos >= 0)
        m_pos = m_pos >= n ? int(ids.size()) : int(newPosition[size_t(m_pos)]);
    if (m_onRecord && !currentKept) {
        // The current record is not in the table any more: as if deleted here.
        m_onRecord = false;
        m_afterDelete = true;
        cancel();
    }
    ids.squeeze();
    m_ids = std::move(ids);
    m_gap = int(newGap);
    markComplete();
    m_prints = std::move(prints);
    m_rangeEnd = nowIds.empty() ? 0 : nowIds.back();
    m_schemaVersion = schemaVersion();
}

void Keyset::moveFirst()
{
    following([this] { SlicedKeyset::moveFirst(); });
}

void Keyset::moveLast()
{
    following([this] { SlicedKeyset::moveLast(); });
}

void Keyset::moveNext()
{
    following([this] { SlicedKeyset::moveNext(); });
}

void Keyset::movePrevious()
{
    following([this] { SlicedKeyset::movePrevious(); });
}

void Keyset::setAbsolutePosition(int position)
{
    following([this, position] { SlicedKeyset::setAbsolutePosition(position); });
}

void Keyset::readRows(int first, int count, const Recordset::RowHandler &row)
{
    // A table without rowid reads by key, one record at a time.
    if (!m_hasRowid)
        return;
    const int end = int(qMin<qint64>(qint64(first) + count, knownCount()));
    if (first < 0 || first >= end)
        return;
    if (m_rowsSql.isEmpty()) {
        QStringList columns, marks;
        for (const FieldDef &f : std::as_const(m_fields))
            columns.append(schema::quote(f.name));
        for (int i = 0; i < RowsAtOnce; ++i)
            marks.append(QStringLiteral("?"));
        m_rowsSql = QStringLiteral("SELECT %1, %2%3 FROM %4 WHERE %1 IN (%5)")
                        .arg(m_rowid, columns.join(QStringLiteral(", ")), m_printSql,
                             schema::quote(m_table), marks.join(QStringLiteral(", ")));
    }
    const int n = int(m_fields.size());
    QHash<qint64, int> positions;
    std::vector<std::pair<int, QVector<QVariant>>> found;
    for (int from = first; from < end; from += RowsAtOnce) {
        const int to = qMin(end, from + RowsAtOnce);
        positions.clear();
        found.clear();
        SqliteStatement &st = kept(m_rowsSql);
        try {
            for (int p = from; p < to; ++p) {
                positions.insert(m_ids[p], p);
                st.bind(p - from + 1, m_ids[p]);
            }
            while (st.step()) {
                const qint64 id = st.columnInt(0);
                const auto at = positions.constFind(id);
                if (at == positions.cend())
                    continue;
                // As fetchPending takes a record without asking more: the same one the set
                // read under this id. Any other is left to a move, which matches it again.
                if (m_fingerprinted) {
                    const auto known = m_prints.constFind(id);
                    if (known != m_prints.cend() && *known != quint64(st.columnInt(1 + n)))
                        continue;
                }
                QVector<QVariant> values(n);
                for (int i = 0; i < n; ++i)
                    values[i] = sqlite::fromStorage(m_fields[i], st.column(1 + i));
                found.emplace_back(*at, std::move(values));
            }
            st.reset();
        } catch (const EngineError &e) {
            st.reset();
            rethrowMissing(e);
        }
        // Only now, with nothing held for the next chunk.
        for (const auto &[position, values] : found)
            row(position, values);
    }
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
            QCoreApplication::translate(
                "EngineError",
                "Table \"%1\" is stored without record ids (WITHOUT ROWID): its records "
                "can be browsed here but not changed.")
                .arg(m_table));
    if (m_readOnlyAccess || m_connection->isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, readOnlyDetail(*m_connection));
}

bool Keyset::rereadForEdit()
{
    followRenumbering();
    QVector<QVariant> raw;
    if (!fetchRow(m_ids[m_pos], raw))
        return false;
    // The edit starts from what the caller was shown; a record that is no longer that
    // one (its id reused, renumbered, or the record changed) is not written over.
    if (m_storedKnown)
        for (int i : m_identity)
            if (!sameStored(raw[i], m_stored[i]))
                throw EngineError(ErrorCode::RecordChanged);
    accept(raw);
    return true;
}

QVariant Keyset::bufferValue(int index, const QVariant &value) const
{
    if (m_mode == EditMode::Edit && holdsBinary(index))
        throw EngineError(
            ErrorCode::NotUpdatable,
            QCoreApplication::translate("EngineError", "Field: %1 (it holds binary data)")
                .arg(m_fields[index].name));
    return SlicedKeyset::bufferValue(index, value);
}

QJsonObject Keyset::storedAsHistory(qint64 id)
{
    QVector<QVariant> raw;
    if (!fetchRow(id, raw))
        return {};
    return filehistory::encode(m_fields, raw);
}

void Keyset::writeBuffer(const QList<int> &changed)
{
    const bool adding = m_mode == EditMode::AddNew;
    qint64 id = 0;
    if (filehistory::enabled())
        m_connection->transaction([&] { id = writeBufferNow(changed, true); });
    else
        id = writeBufferNow(changed, false);
    // Only now is the write committed: a refused commit (a full disk) must leave the set
    // editing its pending values, not showing them as stored.
    if (adding)
        m_prints.remove(id); // a record of its own, whatever the id held before
    const QVector<QVariant> written = m_buffer;
    cancel();
    if (adding)
        placeAdded(id);
    readBack(id, written);
}

bool Keyset::deleteStored()
{
    if (!filehistory::enabled())
        return deleteStoredNow(false);
    bool deleted = false;
    m_connection->transaction([&] { deleted = deleteStoredNow(true); });
    return deleted;
}

qint64 Keyset::writeBufferNow(const QList<int> &changed, bool withHistory)
{
    const QString table = schema::quote(m_table);
    QStringList names;
    QList<QVariant> params;
    for (int i : changed) {
        names.append(schema::quote(m_fields[i].name));
        params.append(sqlite::toStorage(m_fields[i], m_buffer[i]));
    }
    sqlite3 *db = m_connection->handle();
    try {
        if (m_mode == EditMode::Edit) {
            try {
                followRenumbering();
            } catch (const EngineError &e) {
                if (e.code() == ErrorCode::RecordDeleted)
                    cancel();
                throw;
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
            if (withHistory)
                filehistory::write(*m_connection, m_table, id, History::Action::Change,
                                   filehistory::encode(m_fields, m_stored), storedAsHistory(id));
            return id;
        }
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("?"));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table, names.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        m_connection->runWrite(sql, [&](SqliteStatement &st) { st.bindAll(params); });
        const qint64 id = sqlite3_last_insert_rowid(db);
        if (withHistory)
            filehistory::write(*m_connection, m_table, id, History::Action::Add, {},
                               storedAsHistory(id));
        return id;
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

bool Keyset::deleteStoredNow(bool withHistory)
{
    followRenumbering();
    const qint64 id = m_ids[m_pos];
    const QJsonObject before = withHistory ? storedAsHistory(id) : QJsonObject();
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
        if (deletedHere && withHistory)
            filehistory::write(*m_connection, m_table, id, History::Action::Delete, before, {});
        if (!deletedHere && recordExists(id))
            throw EngineError(ErrorCode::RecordChanged); // another record now, or changed: kept
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordChanged)
            throw;
        rethrowMissing(e);
    }
    return deletedHere;
}

// ---------------------------------------------------------------------------------

bool Keyset::updatable() const
{
    return m_hasRowid && !m_readOnlyAccess && !m_connection->isReadOnly();
}

} // namespace engine::sqlite
