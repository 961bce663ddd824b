#include "JoinKeyset.h"

#include "FileConnection.h"
#include "JoinSql.h"
#include "Schema.h"
#include "Storage.h"

#include <algorithm>
#include <limits>

namespace engine::sqlite {

namespace {

constexpr qint64 NoSecond = std::numeric_limits<qint64>::min();

} // namespace

JoinKeyset::JoinKeyset(std::shared_ptr<FileConnection> connection,
                       const Database::JoinDef &join,
                       bool readOnlyAccess,
                       Recordset::ProgressHandler progress)
    : m_connection(std::move(connection))
    , m_readOnlyAccess(readOnlyAccess)
    , m_progress(std::move(progress))
{
    const JoinSql j = JoinSql::make(*m_connection, join);
    m_table = j.first.def.name;
    m_source = QStringLiteral("%1, %2").arg(j.first.def.name, j.second.def.name);
    m_fields = j.fields;
    m_firstCount = int(j.first.def.fields.size());
    for (int i = m_firstCount; i < m_fields.size(); ++i)
        m_fields[i].attributes &= ~qint32(Updatable);
    // A counter finds the record again for a write; without one the join is only shown.
    for (const FieldDef &f : j.first.def.fields)
        if (f.isAutoIncrement() && m_idField.isEmpty())
            m_idField = f.name;
    if (readOnlyAccess)
        m_idField.clear();
    if (m_idField.isEmpty())
        for (int i = 0; i < m_firstCount; ++i)
            m_fields[i].attributes &= ~qint32(Updatable);
    m_values.resize(m_fields.size());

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
    while (pairs.step()) {
        const QVariant other = pairs.column(1);
        m_pairs.emplace_back(pairs.columnInt(0), other.isNull() ? NoSecond : other.toLongLong());
        if ((m_pairs.size() & 0xffff) == 0 && m_progress && lastId > 0) {
            const int percent
                = int(qBound<qint64>(qint64(0), m_pairs.back().first * 100 / lastId, qint64(100)));
            if (!m_progress(percent)) {
                pairs.reset();
                throw EngineError(ErrorCode::ReadCancelled, m_table);
            }
        }
    }
    pairs.reset();
    settle(0, 1);
}

int JoinKeyset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (schema::sameName(m_fields[i].name, name))
            return i;
    return -1;
}

void JoinKeyset::refuse() const
{
    throw EngineError(ErrorCode::NotUpdatable, m_source);
}

bool JoinKeyset::fetch(int position)
{
    const auto &pair = m_pairs[size_t(position)];
    m_fetch.bind(1, pair.first);
    m_fetch.bind(2, pair.second == NoSecond ? QVariant() : QVariant(pair.second));
    const bool found = m_fetch.step();
    if (found)
        for (int i = 0; i < m_fields.size(); ++i)
            m_values[i] = fromStorage(m_fields[i], m_fetch.column(i));
    m_fetch.reset();
    return found;
}

void JoinKeyset::settle(int position, int step)
{
    m_own.reset();
    m_droppedHere = false;
    const int count = int(m_pairs.size());
    while (position >= 0 && position < count && !fetch(position))
        position += step;
    m_position = position < 0 ? -1 : qMin(position, count);
    m_onRecord = m_position >= 0 && m_position < count;
}

void JoinKeyset::moveFirst()
{
    settle(0, 1);
}

void JoinKeyset::moveLast()
{
    settle(int(m_pairs.size()) - 1, -1);
}

void JoinKeyset::moveNext()
{
    if (!eof())
        settle(m_droppedHere ? m_position : m_position + 1, 1);
}

void JoinKeyset::movePrevious()
{
    if (!bof())
        settle(m_position - 1, -1);
}

void JoinKeyset::setAbsolutePosition(int position)
{
    if (position < 0 || position >= int(m_pairs.size()))
        throw EngineError(ErrorCode::NoCurrentRecord, m_source);
    settle(position, 1);
}

qint64 JoinKeyset::currentId() const
{
    return m_onRecord ? m_pairs[size_t(m_position)].first : -1;
}

int JoinKeyset::letGo(qint64 id)
{
    const auto first = std::find_if(m_pairs.begin(), m_pairs.end(),
                                    [id](const auto &pair) { return pair.first == id; });
    if (first == m_pairs.end())
        return -1;
    // Pairs of one record lie together, in the first table's record order.
    const auto last
        = std::find_if(first, m_pairs.end(), [id](const auto &pair) { return pair.first != id; });
    const int from = int(first - m_pairs.begin());
    const int to = int(last - m_pairs.begin());
    m_pairs.erase(first, last);
    if (m_position >= to) {
        m_position -= to - from;
    } else if (m_position >= from) {
        m_own.reset();
        m_position = from;
        m_onRecord = false;
        m_droppedHere = true;
    }
    return from;
}

std::unique_ptr<Recordset::Impl> JoinKeyset::ownRecord()
{
    if (m_idField.isEmpty())
        refuse();
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord, m_source);
    const qint64 id = m_pairs[size_t(m_position)].first;
    // The look-up form the engine reads anyway; the id is a number, never outside text.
    const QString bracketed = QStringLiteral("[%1]");
    const auto name = [&](const QString &n) {
        return bracketed.arg(QString(n).replace(u']', QStringLiteral("]]")));
    };
    auto own = m_connection->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                                               .arg(name(m_table), name(m_idField))
                                               .arg(id),
                                           m_readOnlyAccess, {});
    own->moveFirst();
    if (!own->hasCurrent())
        throw EngineError(ErrorCode::RecordDeleted, m_table);
    return own;
}

void JoinKeyset::edit()
{
    auto own = ownRecord();
    own->edit();
    m_own = std::move(own);
}

void JoinKeyset::setValue(int field, const QVariant &value)
{
    if (!m_own)
        throw EngineError(ErrorCode::NoEditInProgress, m_source);
    if (field < 0 || field >= m_firstCount)
        refuse();
    m_own->setValue(field, value);
}

void JoinKeyset::update()
{
    if (!m_own)
        throw EngineError(ErrorCode::NoEditInProgress, m_source);
    m_own->update();
    m_own.reset();
    pairAgain();
}

void JoinKeyset::pairAgain()
{
    const qint64 id = m_pairs[size_t(m_position)].first;
    auto first = m_pairs.begin() + m_position;
    while (first != m_pairs.begin() && (first - 1)->first == id)
        --first;
    auto last
        = std::find_if(first, m_pairs.end(), [id](const auto &pair) { return pair.first != id; });
    const int from = int(first - m_pairs.begin());
    const int offset = m_position - from;
    std::vector<std::pair<qint64, qint64>> now;
    m_partners.bind(1, id);
    while (m_partners.step())
        now.emplace_back(id, m_partners.columnInt(0));
    m_partners.reset();
    // Without a partner now it stays where it was until the join is read afresh, also in
    // a join of matches only: a record must not vanish under the user's save.
    if (now.empty())
        now.emplace_back(id, NoSecond);
    const auto at = m_pairs.erase(first, last);
    m_pairs.insert(at, now.begin(), now.end());
    settle(from + qMin(offset, int(now.size()) - 1), 1);
}

void JoinKeyset::deleteCurrent()
{
    auto own = ownRecord();
    own->deleteCurrent();
    letGo(m_pairs[size_t(m_position)].first);
}

QVariant JoinKeyset::value(int field) const
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord, m_source);
    if (m_own && field < m_firstCount)
        return m_own->value(field);
    return m_values[field];
}

} // namespace engine::sqlite
