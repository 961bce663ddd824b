#include "ServerKeyset.h"

#include <QCoreApplication>

#include "ServerConnection.h"
#include "ServerLookup.h"
#include "ServerSchema.h"
#include "ServerSortedIds.h"
#include "ServerValues.h"

#include "engine/FieldValues.h"
#include "engine/LookupStatement.h"

#include <QElapsedTimer>
#include <functional>
#include <limits>

namespace engine::postgres {

namespace {
// A count reads the rest of a look-up's range in one statement up to this many ids: at
// most that many matches in libpq's result at once (about 30 bytes each).
constexpr quint64 RestTogether = quint64(1) << 21;
} // namespace

using EditMode = Recordset::EditMode;

ServerKeyset::ServerKeyset(std::shared_ptr<ServerConnection> connection,
                           QString source,
                           bool readOnlyAccess,
                           Recordset::ProgressHandler progress)
    : SlicedKeyset(std::move(progress), 4096)
    , m_connection(std::move(connection))
    , m_session(m_connection->session())
    , m_source(std::move(source))
    , m_readOnlyAccess(readOnlyAccess)
{
    // A source that names a table is that table, even one called "Select ...". A table
    // described a moment ago (the chooser reads it just before) is checked in the first
    // statement instead of read again.
    std::optional<ServerConnection::ServerTable> table = m_connection->cachedTable(m_source);
    bool checked = false;
    bool shown = false; // the first record came with the first ids
    if (table && !table->key.isEmpty()) {
        try {
            adopt(*table);
            checked = readFirstSteps(*table, shown);
        } catch (const EngineError &e) {
            if (e.code() != ErrorCode::TableNotFound && e.code() != ErrorCode::FieldNotFound)
                throw;
        }
        if (!checked) {
            m_connection->forgetTables();
            m_ids.clear();
            m_gap = 0;
            m_gapLow = 0, m_gapHigh = -1;
            shown = false;
        }
    }
    if (!checked) {
        table = m_connection->describe(m_source, false);
        if (!table && LookupStatement::looksLikeSelect(m_source)) {
            const ServerCondition condition = translateLookup(m_source, *m_connection, true);
            table = m_connection->describe(condition.table, false);
            m_where = condition.whereSql;
            m_params = condition.params;
            m_order = condition.orderKeys;
            m_filtered = true;
        }
        if (!table)
            throw EngineError(ErrorCode::TableNotFound, m_source);
        adopt(*table);
    }

    if (!m_key.isEmpty() && !m_filtered) {
        if (!checked && !readFirstSteps(*table, shown)) {
            // Changed again since it was described a moment ago: the range as it is, read
            // in slices; a field gone since fails the first fetch, which says so.
            PgResult ends = m_session.run(
                QStringLiteral("SELECT min(%1), max(%1) FROM %2").arg(m_key, m_quoted));
            if (!ends.isNull(0, 0)) {
                m_gapLow = m_firstId = ends.integer(0, 0);
                m_gapHigh = ends.integer(0, 1);
            }
        }
    } else if (!m_key.isEmpty()) {
        // The set is the records whose keys exist now: the range is fixed at its ends.
        PgResult ends
            = m_session.run(QStringLiteral("SELECT min(%1), max(%1) FROM %2").arg(m_key, m_quoted));
        if (!ends.isNull(0, 0)) {
            m_gapLow = m_firstId = ends.integer(0, 0);
            m_gapHigh = ends.integer(0, 1);
        }
        // A condition one of the engine's indexes serves, with few matches, is read in
        // one statement, where slices of the key range would scan the whole table. With
        // many matches the slices find them densely and no single read blocks for long.
        constexpr int FewMatches = 50000;
        if (!complete()) {
            PgResult plan
                = m_session.exec(QStringLiteral("EXPLAIN (COSTS OFF) SELECT %1 FROM %2 WHERE %3")
                                     .arg(m_key, m_quoted, m_where),
                                 m_params);
            bool indexed = false;
            for (int r = 0; r < plan.rows() && !indexed; ++r)
                indexed = plan.text(r, 0).contains(QLatin1String(" fm_index_"));
            if (indexed) {
                PgResult matches = m_session.exec(
                    QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT %4")
                        .arg(m_key, m_quoted, m_where)
                        .arg(FewMatches + 1),
                    m_params);
                if (matches.rows() <= FewMatches) {
                    for (int r = 0; r < matches.rows(); ++r)
                        m_ids.append(matches.integer(r, 0));
                    m_gap = int(m_ids.size());
                    m_gapLow = 1, m_gapHigh = 0;
                }
            }
        }
        if (!complete())
            readSlice(+1);
    } else {
        PgResult all
            = m_session.exec(QStringLiteral("SELECT ctid::text FROM %1 WHERE %2 ORDER BY ctid")
                                 .arg(m_quoted, m_where),
                             m_params);
        for (int r = 0; r < all.rows(); ++r) {
            m_ids.append(m_addresses.size());
            m_addresses.append(all.text(r, 0));
        }
        m_gap = int(m_ids.size());
    }
    if (!m_order.isEmpty() && !(complete() && m_ids.isEmpty())) {
        startSorted();
        shown = false;
    }
    if (shown) {
        m_pos = 0;
        m_onRecord = true;
        return;
    }
    m_current.values.resize(m_fields.size());
    try {
        moveTo(0, +1);
    } catch (const EngineError &e) {
        // Cancelled while looking for the first record: open before it; a move goes on.
        if (e.code() != ErrorCode::ReadCancelled)
            throw;
    }
}

ServerKeyset::~ServerKeyset() = default;

void ServerKeyset::startSorted()
{
    if (m_key.isEmpty())
        throw EngineError(
            ErrorCode::SyntaxError,
            QCoreApplication::translate("EngineError", "The table %1 has no record ids to sort by.")
                .arg(m_table));
    qint64 floor = m_firstId;
    if (complete())
        for (qsizetype i = 0; i < m_ids.size(); ++i)
            floor = qMin(floor, m_ids[i]);
    QStringList rest;
    for (qsizetype k = 1; k < m_order.size(); ++k)
        rest << m_order[k].first << m_order[k].second;
    rest << m_key;
    const QString restTerms = rest.join(QStringLiteral(", "));
    // The first key's filled values, then its empty ones: apart, an index on the field
    // serves the filled ones' order.
    const QString base = QStringLiteral("SELECT %1 FROM %2 WHERE (%3) AND %1 <= $%4 AND ")
                             .arg(m_key, m_quoted, m_where, QString::number(m_params.size() + 1));
    const QStringList statements {
        base
            + QStringLiteral("NOT %1 ORDER BY %2, %3")
                  .arg(m_order[0].first, m_order[0].second, restTerms),
        base + QStringLiteral("%1 ORDER BY %2").arg(m_order[0].first, restTerms)};
    QList<QVariant> params = m_params;
    params << QString::number(rangeEnd());
    startOrdered(std::make_unique<ServerSortedIds>(m_session, statements, params), floor);
}

void ServerKeyset::adopt(const ServerConnection::ServerTable &table)
{
    m_table = table.def.name;
    m_quoted = table.quoted.isEmpty() ? schema::quote(m_table) : table.quoted;
    m_fields = table.def.fields;
    m_key = table.key;
    if (m_key.isEmpty() || m_readOnlyAccess || m_connection->isReadOnly())
        for (FieldDef &f : m_fields)
            f.attributes &= ~Updatable;
}

bool ServerKeyset::readFirstSteps(const ServerConnection::ServerTable &table, bool &shown)
{
    // Where the range ends and the first record in one statement: one snapshot and one
    // short round trip however big the table; the ids after it come with the first slice.
    // The result describes its own columns (their table, names, types and sizes), so a
    // definition remembered from a moment ago is checked against it for free: a table
    // another user changed or made anew since is described again.
    shown = false;
    PgResult first = m_session.run(
        table.firstSteps.isEmpty() ? firstStepsSql(m_key, m_quoted) : table.firstSteps, {});
    constexpr int FirstColumn = 3; // after the range's end, the key and the row version
    if (first.rows() != 1 || first.columns() - FirstColumn != table.columns.size())
        return false;
    const unsigned oid = table.oid.toUInt();
    QList<int> fieldColumns;
    for (int j = 0; j < table.columns.size(); ++j) {
        const auto &c = table.columns[j];
        const int column = FirstColumn + j;
        if (first.tableOid(column) != oid || !first.hasName(column, c.name)
            || first.type(column) != c.type || first.typeModifier(column) != c.modifier)
            return false;
        if (c.name != QLatin1String(schema::HiddenKey))
            fieldColumns.append(column);
    }
    if (fieldColumns.size() != m_fields.size())
        return false;
    if (first.isNull(0, 1))
        return true; // no records
    startWithFirst(first.integer(0, 1), first.integer(0, 0));
    m_current.values.resize(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const int column = fieldColumns[i];
        m_current.values[i] = first.isNull(0, column)
            ? QVariant()
            : values::fromServer(m_fields[i], first.data(0, column), first.length(0, column));
    }
    m_current.version = first.text(0, 2);
    shown = true;
    return true;
}

int ServerKeyset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (schema::sameName(m_fields[i].name, name))
            return i;
    return -1;
}

bool ServerKeyset::updatable() const
{
    return !m_key.isEmpty() && !m_readOnlyAccess && !m_connection->isReadOnly();
}

QString ServerKeyset::columnList() const
{
    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns.append(schema::quote(f.name));
    columns.append(QStringLiteral("xmin::text"));
    return columns.join(QStringLiteral(", "));
}

QVariant ServerKeyset::keyParam(qint64 id) const
{
    return m_key.isEmpty() ? QVariant(m_addresses[int(id)]) : QVariant(QString::number(id));
}

void ServerKeyset::rowFrom(const PgResult &result, int row, int first, Row &out) const
{
    out.values.resize(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i)
        out.values[i] = result.isNull(row, first + i)
            ? QVariant()
            : values::fromServer(m_fields[i], result.data(row, first + i),
                                 result.length(row, first + i));
    out.version = result.text(row, first + int(m_fields.size()));
}

void ServerKeyset::rethrowMissing(const EngineError &e) const
{
    if (e.code() == ErrorCode::TableNotFound || e.code() == ErrorCode::FieldNotFound
        || e.code() == ErrorCode::InternalError) {
        // A table dropped or changed by another user: say so plainly.
        m_connection->forgetTables();
        std::optional<TableDef> now;
        try {
            now = m_connection->findTable(m_table);
        } catch (const EngineError &) {
            throw e;
        }
        checkTableAsKnown(now);
    }
    throw e;
}

QString ServerKeyset::firstStepsSql(const QString &quotedKey, const QString &quotedTable)
{
    return QStringLiteral("SELECT m.top, r.* FROM (SELECT max(%1) FROM %2) m(top) LEFT JOIN "
                          "LATERAL (SELECT %1, xmin::text, t.* FROM %2 t ORDER BY %1 LIMIT 1) r "
                          "ON true")
        .arg(quotedKey, quotedTable);
}

int ServerKeyset::recordCount()
{
    if (m_filtered && !ordered() && !complete()
        && quint64(m_gapHigh) - quint64(m_gapLow) < RestTogether)
        readRestTogether();
    return SlicedKeyset::recordCount();
}

void ServerKeyset::readRestTogether()
{
    // Slices are read one after another by one server process; the rest of the range in
    // one statement the server may share among its parallel workers (as it does for any
    // program's single look-up), a few times faster on an idle server. The set's progress
    // handler is still asked while it runs, and its Cancel cancels the statement.
    QList<QVariant> params = m_params;
    const int n = int(params.size());
    params << QString::number(m_gapLow) << QString::number(m_gapHigh);
    std::function<bool()> progress;
    if (m_progress)
        progress = [this] { return m_progress(progressPercent()); };
    else
        progress = [] { return true; };
    PgResult rest;
    try {
        rest = m_session.exec(
            QStringLiteral("SELECT %1 FROM %2 WHERE (%3) AND %1 BETWEEN $%4 AND $%5 "
                           "ORDER BY %1")
                .arg(m_key, m_quoted, m_where)
                .arg(n + 1)
                .arg(n + 2),
            params, progress);
    } catch (const EngineError &e) {
        rethrowMissing(e);
    }
    std::vector<qint64> ids(size_t(rest.rows()));
    for (int r = 0; r < rest.rows(); ++r)
        ids[size_t(r)] = rest.integer(r, 0);
    insertIntoGap(ids, +1);
    markComplete();
    m_ids.squeeze();
}

int ServerKeyset::readSlice(int direction)
{
    try {
        return m_filtered ? readRangeSlice(direction) : readSteps(direction);
    } catch (const EngineError &e) {
        rethrowMissing(e);
    }
}

bool ServerKeyset::firstIdFrom(qint64 low, qint64 &found)
{
    PgResult edge = m_session.run(
        QStringLiteral("SELECT min(%1) FROM %2 WHERE %1 >= $1").arg(m_key, m_quoted),
        {QString::number(low)});
    if (edge.isNull(0, 0))
        return false;
    found = edge.integer(0, 0);
    return true;
}

bool ServerKeyset::lastIdUpTo(qint64 high, qint64 &found)
{
    PgResult edge = m_session.run(
        QStringLiteral("SELECT max(%1) FROM %2 WHERE %1 <= $1").arg(m_key, m_quoted),
        {QString::number(high)});
    if (edge.isNull(0, 0))
        return false;
    found = edge.integer(0, 0);
    return true;
}

void ServerKeyset::readIds(qint64 low, qint64 high, std::vector<qint64> &out)
{
    QList<QVariant> params = m_params;
    const int n = int(params.size());
    params << QString::number(low) << QString::number(high);
    PgResult slice
        = m_session.exec(QStringLiteral("SELECT %1 FROM %2 WHERE (%3) AND %1 BETWEEN $%4 AND $%5 "
                                        "ORDER BY %1")
                             .arg(m_key, m_quoted, m_where)
                             .arg(n + 1)
                             .arg(n + 2),
                         params);
    out.reserve(size_t(slice.rows()));
    for (int r = 0; r < slice.rows(); ++r)
        out.push_back(slice.integer(r, 0));
}

int ServerKeyset::readSteps(int direction)
{
    // A whole table: the next ids by count, from either end of the gap, through the key's
    // index; nothing is scanned that is not read.
    QElapsedTimer clock;
    clock.start();
    PgResult step = m_session.run(
        QStringLiteral("SELECT %1 FROM %2 WHERE %1 BETWEEN $1 AND $2 ORDER BY %1 %3 LIMIT $3")
            .arg(m_key, m_quoted, direction > 0 ? QStringLiteral("ASC") : QStringLiteral("DESC")),
        {QString::number(m_gapLow), QString::number(m_gapHigh), QString::number(m_span)});
    const int read = step.rows();
    std::vector<qint64> ids(static_cast<size_t>(read));
    for (int r = 0; r < read; ++r)
        ids[size_t(direction > 0 ? r : read - 1 - r)] = step.integer(r, 0);
    insertIntoGap(ids, direction);
    const qint64 edge = read ? step.integer(read - 1, 0) : 0;
    if (read < m_span || (direction > 0 ? edge >= m_gapHigh : edge <= m_gapLow))
        markComplete();
    else if (direction > 0)
        m_gapLow = edge + 1;
    else
        m_gapHigh = edge - 1;
    if (complete())
        m_ids.squeeze();
    // Round trips included: a window answers between steps.
    tuneSpan(clock, qint64(1) << 20);
    return read;
}

bool ServerKeyset::fetchRow(qint64 id, Row &row, bool lock)
{
    try {
        const QString where
            = m_key.isEmpty() ? QStringLiteral("ctid = $1::tid") : m_key + QStringLiteral(" = $1");
        PgResult r = m_session.run(QStringLiteral("SELECT %1 FROM %2 WHERE %3%4")
                                       .arg(columnList(), m_quoted, where,
                                            lock ? QStringLiteral(" FOR UPDATE") : QString()),
                                   {keyParam(id)});
        if (r.rows() == 0)
            return false;
        rowFrom(r, 0, 0, row);
        return true;
    } catch (const EngineError &e) {
        rethrowMissing(e);
    }
}

void ServerKeyset::holdCurrent(const std::function<void()> &work)
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    const qint64 id = m_ids[m_pos];
    // The row lock lasts until the transaction ends: another writer's UPDATE waits for it,
    // and the edit's own version check cannot fail meanwhile.
    m_session.transaction([&] {
        Row now;
        if (!fetchRow(id, now, true)) {
            dropCurrent();
            throw EngineError(ErrorCode::RecordDeleted);
        }
        m_current = std::move(now);
        work();
    });
}

void ServerKeyset::checkWritable() const
{
    if (m_key.isEmpty())
        throw EngineError(ErrorCode::NotUpdatable,
                          QCoreApplication::translate(
                              "EngineError",
                              "Table \"%1\" has no integer primary key: its records can be "
                              "browsed here but not changed.")
                              .arg(m_table));
    if (m_readOnlyAccess || m_connection->isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, m_connection->displayName());
}

bool ServerKeyset::rereadForEdit()
{
    Row now;
    if (!fetchRow(m_ids[m_pos], now))
        return false;
    // The edit starts from what the user was shown; a record another user changed since
    // is not written over (moving to it again shows the change).
    if (now.version != m_current.version)
        throw EngineError(ErrorCode::RecordChangedByAnotherUser);
    return true;
}

QVariant ServerKeyset::bufferValue(int index, const QVariant &value) const
{
    QVariant coerced = SlicedKeyset::bufferValue(index, value);
    values::toParam(m_fields[index], coerced); // and what the server cannot hold
    return coerced;
}

void ServerKeyset::writeBuffer(const QList<int> &changed)
{
    const bool adding = m_mode == EditMode::AddNew;
    PgResult written; // the record as stored
    if (History::limit() > 0)
        m_session.transaction([&] { written = writeBufferNow(changed, true); });
    else
        written = writeBufferNow(changed, false);
    // Only now is the write committed: a refused commit must leave the set editing its
    // pending values, not showing them as stored.
    cancel();
    if (adding)
        placeAdded(written.integer(0, 0));
    rowFrom(written, 0, adding ? 1 : 0, m_current);
    m_onRecord = true;
}

bool ServerKeyset::deleteStored()
{
    if (History::limit() <= 0)
        return deleteStoredNow(false);
    bool deleted = false;
    m_session.transaction([&] { deleted = deleteStoredNow(true); });
    return deleted;
}

PgResult ServerKeyset::writeBufferNow(const QList<int> &changed, bool withHistory)
{
    QStringList names;
    QList<QVariant> params;
    for (int i : changed) {
        names.append(schema::quote(m_fields[i].name));
        params.append(values::toParam(m_fields[i], m_buffer[i]));
    }
    try {
        if (m_mode == EditMode::Edit) {
            const qint64 id = m_ids[m_pos];
            const QString before
                = withHistory ? m_connection->rowJson(m_quoted, m_key, id) : QString();
            QStringList sets;
            for (int i = 0; i < names.size(); ++i)
                sets.append(QStringLiteral("%1 = $%2").arg(names[i]).arg(i + 1));
            const int n = int(params.size());
            params << QString::number(id) << m_current.version;
            // One statement that writes only while the record is still the version read.
            PgResult r = m_session.run(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3 = $%4 AND xmin = $%5::text::xid "
                               "RETURNING %6")
                    .arg(m_quoted, sets.join(QStringLiteral(", ")), m_key)
                    .arg(n + 1)
                    .arg(n + 2)
                    .arg(columnList()),
                params);
            if (r.rows() == 0) {
                Row now;
                if (fetchRow(id, now))
                    throw EngineError(
                        ErrorCode::RecordChangedByAnotherUser); // the pending values stay
                cancel();
                dropCurrent();
                throw EngineError(ErrorCode::RecordDeleted);
            }
            if (withHistory)
                m_connection->writeHistory(m_table, id, History::Action::Change, before,
                                           m_connection->rowJson(m_quoted, m_key, id));
            return r;
        }
        QString sql;
        if (names.isEmpty()) {
            sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(m_quoted);
        } else {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append(QStringLiteral("$%1").arg(i + 1));
            sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(m_quoted, names.join(QStringLiteral(", ")),
                           marks.join(QStringLiteral(", ")));
        }
        PgResult r = m_session.run(
            sql + QStringLiteral(" RETURNING %1, %2").arg(m_key, columnList()), params);
        const qint64 id = r.integer(0, 0);
        if (withHistory)
            m_connection->writeHistory(m_table, id, History::Action::Add, {},
                                       m_connection->rowJson(m_quoted, m_key, id));
        return r;
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordDeleted
            || e.code() == ErrorCode::RecordChangedByAnotherUser)
            throw;
        rethrowMissing(e); // the pending values stay, so the caller can correct them
    }
}

bool ServerKeyset::deleteStoredNow(bool withHistory)
{
    const qint64 id = m_ids[m_pos];
    const QString before = withHistory ? m_connection->rowJson(m_quoted, m_key, id) : QString();
    bool deletedHere = false;
    try {
        PgResult r
            = m_session.run(QStringLiteral("DELETE FROM %1 WHERE %2 = $1 AND xmin = $2::text::xid")
                                .arg(m_quoted, m_key),
                            {QString::number(id), m_current.version});
        deletedHere = r.affected() > 0;
        if (deletedHere && withHistory)
            m_connection->writeHistory(m_table, id, History::Action::Delete, before, {});
        Row now;
        if (!deletedHere && fetchRow(id, now))
            throw EngineError(ErrorCode::RecordChangedByAnotherUser); // changed meanwhile: kept
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::RecordChangedByAnotherUser)
            throw;
        rethrowMissing(e);
    }
    return deletedHere;
}

} // namespace engine::postgres
