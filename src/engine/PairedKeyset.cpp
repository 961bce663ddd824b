/*
 * Moves through a list of id pairs and reads the field values of just the pair it lands on.
 * Backends deliver the pairs in steps through addPair, and readUntil asks for more only as far as
 * a move needs. The moves end in settle, which sets m_position and m_onRecord together and drops
 * an unsaved edit. Writes go through m_own, a separate set opened on the first table's record:
 * edit opens it, setValue fills it, update saves it and pairs the record again.
 */
#include "PairedKeyset.h"

#include "EngineError.h"

#include <algorithm>

namespace engine {

PairedKeyset::PairedKeyset(bool readOnlyAccess, Recordset::ProgressHandler progress)
    : m_readOnlyAccess(readOnlyAccess)
    , m_progress(std::move(progress))
{ }

void PairedKeyset::describe(const QString &table,
                            const QString &otherTable,
                            QList<FieldDef> fields,
                            int firstCount)
{
    m_table = table;
    m_source = QStringLiteral("%1, %2").arg(table, otherTable);
    m_fields = std::move(fields);
    m_firstCount = firstCount;
    // The second table's fields lose their Updatable bit in any case; the first table's lose it
    // below only when no counter is left to find the record by.
    for (int i = m_firstCount; i < m_fields.size(); ++i)
        m_fields[i].attributes &= ~qint32(Updatable);
    // A counter finds the record again for a write; without one the join is only shown.
    for (int i = 0; i < m_firstCount && m_idField.isEmpty(); ++i)
        if (m_fields[i].isAutoIncrement())
            m_idField = m_fields[i].name;
    // An empty m_idField is what marks the set read-only, for updatable() and ownRecord() alike,
    // so read-only access is expressed by clearing it.
    if (m_readOnlyAccess)
        m_idField.clear();
    if (m_idField.isEmpty())
        for (int i = 0; i < m_firstCount; ++i)
            m_fields[i].attributes &= ~qint32(Updatable);
    m_values.resize(m_fields.size());
}

void PairedKeyset::addPair(qint64 first, qint64 second)
{
    m_pairs.emplace_back(first, second);
}

// If steps bring 100 pairs each, position 250 takes three, and the handler is asked after the
// first two only.
void PairedKeyset::readUntil(int position)
{
    const auto wanted
        = [&] { return !m_complete && (position < 0 || position >= int(m_pairs.size())); };
    while (wanted()) {
        m_complete = readPairs(0); // one step: the handler is asked between steps
        // Only before another step: the handler lets events run, which would paint the
        // window half-opened when the step just read is all that was wanted.
        if (wanted() && m_progress && !m_progress(qBound(0, readPercent(), 100)))
            throw EngineError(ErrorCode::ReadCancelled, m_table);
    }
}

// An empty set that is complete still starts and returns true: it then has no current record, and
// bof and eof both hold.
bool PairedKeyset::startAtOnce()
{
    if (!m_complete)
        m_complete = readPairs(0);
    if (m_pairs.empty() && !m_complete)
        return false;
    start();
    return true;
}

int PairedKeyset::recordCount()
{
    readUntil(-1);
    return int(m_pairs.size());
}

bool PairedKeyset::readAhead(int milliseconds)
{
    if (!m_complete)
        m_complete = readPairs(milliseconds);
    return m_complete;
}

int PairedKeyset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void PairedKeyset::refuse() const
{
    throw EngineError(ErrorCode::NotUpdatable, m_source);
}

bool PairedKeyset::fetch(int position)
{
    const auto &pair = m_pairs[size_t(position)];
    return fetchPair(pair.first, pair.second, m_values);
}

void PairedKeyset::settle(int position, int step)
{
    // Read first: a cancelled read leaves the set where it was.
    if (position >= 0)
        readUntil(position);
    m_own.reset();
    m_droppedHere = false;
    // A pair whose first record is gone stays in m_pairs and is only stepped over, so positions do
    // not shift. Going forward, more pairs may have to be read before one can be fetched.
    while (position >= 0 && position < int(m_pairs.size()) && !fetch(position)) {
        position += step;
        if (position >= 0)
            readUntil(position);
    }
    const int count = int(m_pairs.size());
    // Running off the front gives -1, running off the end gives the count, which is what bof and
    // eof test. With 3 pairs, moving on from position 2 ends at 3 with no current record.
    m_position = position < 0 ? -1 : qMin(position, count);
    m_onRecord = m_position >= 0 && m_position < count;
}

void PairedKeyset::moveFirst()
{
    settle(0, 1);
}

void PairedKeyset::moveLast()
{
    // The last position is known only once every pair is read. In an empty set settle then gets
    // -1.
    readUntil(-1);
    settle(int(m_pairs.size()) - 1, -1);
}

void PairedKeyset::moveNext()
{
    // After a record was let go the following one has slid into m_position, so adding 1 would skip
    // it.
    if (!eof())
        settle(m_droppedHere ? m_position : m_position + 1, 1);
}

void PairedKeyset::movePrevious()
{
    if (!bof())
        settle(m_position - 1, -1);
}

void PairedKeyset::setAbsolutePosition(int position)
{
    if (position >= 0)
        readUntil(position);
    // Thrown before settle, so the current record and an edit in progress stay as they were.
    if (position < 0 || position >= int(m_pairs.size()))
        throw EngineError(ErrorCode::NoCurrentRecord, m_source);
    settle(position, 1);
}

qint64 PairedKeyset::currentId() const
{
    return m_onRecord ? m_pairs[size_t(m_position)].first : -1;
}

int PairedKeyset::letGo(qint64 id)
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
    // With pairs 2 to 4 removed (from 2, to 5), position 7 becomes 4 and still names the same
    // pair. Position 3 was among them: it becomes 2, with no current record until the next move.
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

std::unique_ptr<Recordset::Impl> PairedKeyset::ownRecord()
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
    auto own = openOwn(QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
                           .arg(name(m_table), name(m_idField))
                           .arg(id),
                       m_readOnlyAccess);
    own->moveFirst();
    if (!own->hasCurrent())
        throw EngineError(ErrorCode::RecordDeleted, m_table);
    return own;
}

void PairedKeyset::edit()
{
    // m_own is set only after edit has succeeded, so a refused edit does not leave the set in edit
    // mode.
    auto own = ownRecord();
    own->edit();
    m_own = std::move(own);
}

void PairedKeyset::setValue(int field, const QVariant &value)
{
    if (!m_own)
        throw EngineError(ErrorCode::NoEditInProgress, m_source);
    if (field < 0 || field >= m_firstCount)
        refuse();
    m_own->setValue(field, value);
}

void PairedKeyset::update()
{
    if (!m_own)
        throw EngineError(ErrorCode::NoEditInProgress, m_source);
    // If this throws, m_own is kept and the edit goes on with the values entered. It must be reset
    // before pairAgain, which reads the record as saved.
    m_own->update();
    m_own.reset();
    pairAgain();
}

void PairedKeyset::pairAgain()
{
    const qint64 id = m_pairs[size_t(m_position)].first;
    auto first = m_pairs.begin() + m_position;
    while (first != m_pairs.begin() && (first - 1)->first == id)
        --first;
    auto last
        = std::find_if(first, m_pairs.end(), [id](const auto &pair) { return pair.first != id; });
    const int from = int(first - m_pairs.begin());
    // The place among the record's own pairs is kept where possible: with pairs 4 to 6 and
    // position 5 the offset is 1. Three partners now lead back to 5, a single one to 4.
    const int offset = m_position - from;
    std::vector<std::pair<qint64, qint64>> now;
    for (const qint64 second : partnersOf(id))
        now.emplace_back(id, second);
    // Without a partner now it stays where it was until the join is read afresh, also in
    // a join of matches only: a record must not vanish under the user's save.
    if (now.empty())
        now.emplace_back(id, NoSecond);
    const auto at = m_pairs.erase(first, last);
    m_pairs.insert(at, now.begin(), now.end());
    settle(from + qMin(offset, int(now.size()) - 1), 1);
}

void PairedKeyset::deleteCurrent()
{
    auto own = ownRecord();
    // Comes first, so that a failed delete leaves the pairs untouched.
    own->deleteCurrent();
    letGo(m_pairs[size_t(m_position)].first);
}

QVariant PairedKeyset::value(int field) const
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord, m_source);
    // During an edit the first table's fields come from the set being edited; the second table's
    // still come from the values read when the record became current.
    if (m_own && field < m_firstCount)
        return m_own->value(field);
    return m_values[field];
}

} // namespace engine
