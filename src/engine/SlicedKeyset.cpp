#include "SlicedKeyset.h"

#include <QCoreApplication>

#include "EngineError.h"
#include "FieldValues.h"

#include <limits>

namespace engine {

SlicedKeyset::SlicedKeyset(Recordset::ProgressHandler progress, qint64 span)
    : m_span(span)
    , m_progress(std::move(progress))
{ }

int SlicedKeyset::readRangeSlice(int direction)
{
    QElapsedTimer clock;
    clock.start();
    qint64 low = m_gapLow, high = m_gapHigh;
    // Past the holes in the id range at once, so sparse ids cost no empty slices.
    qint64 found = 0;
    if (direction > 0) {
        if (!firstIdFrom(low, found) || found > high) {
            markComplete();
            return 0;
        }
        low = found;
        // Unsigned: the range may exceed qint64.
        if (quint64(high) - quint64(low) >= quint64(m_span))
            high = low + m_span - 1;
    } else {
        if (!lastIdUpTo(high, found) || found < low) {
            markComplete();
            return 0;
        }
        high = found;
        if (quint64(high) - quint64(low) >= quint64(m_span))
            low = high - m_span + 1;
    }
    // Not kept between slices: a set that has read all its ids holds nothing more.
    std::vector<qint64> ids;
    readIds(low, high, ids);
    const int read = insertIntoGap(ids, direction);
    if (direction > 0) {
        if (high == std::numeric_limits<qint64>::max())
            markComplete();
        else
            m_gapLow = high + 1;
    } else {
        if (low == std::numeric_limits<qint64>::min())
            markComplete();
        else
            m_gapHigh = low - 1;
    }
    if (complete())
        m_ids.squeeze();
    tuneSpan(clock, qint64(1) << 24);
    return read;
}

void SlicedKeyset::startOrdered(std::unique_ptr<OrderedIds> ordered, qint64 floor)
{
    m_ordered = std::move(ordered);
    m_ids.clear();
    m_ids.setFloor(floor);
    m_gap = 0;
    m_gapLow = 0, m_gapHigh = 0;
    m_pos = -1;
    m_onRecord = false;
    m_afterDelete = false;
}

qint64 SlicedKeyset::rangeEnd() const
{
    if (!complete())
        return m_gapHigh;
    qint64 end = std::numeric_limits<qint64>::min();
    for (qsizetype i = 0; i < m_ids.size(); ++i)
        end = qMax(end, m_ids[i]);
    return end;
}

int SlicedKeyset::readMore(int direction, int waitMs)
{
    if (!m_ordered)
        return readSlice(direction);
    // Found ids go after those read: the gap stays at the end whichever way a move goes.
    std::vector<qint64> ids;
    const bool done = m_ordered->take(ids, waitMs);
    const int read = insertIntoGap(ids, +1);
    if (done) {
        markComplete();
        m_ordered.reset();
        m_ids.squeeze();
    }
    return read;
}

void SlicedKeyset::startWithFirst(qint64 first, qint64 last)
{
    m_ids.append(first);
    m_gap = 1;
    m_firstId = first;
    if (first == std::numeric_limits<qint64>::max()) {
        markComplete(); // no id above it: first + 1 would wrap round
    } else {
        m_gapLow = first + 1;
        m_gapHigh = last;
    }
}

int SlicedKeyset::insertIntoGap(const std::vector<qint64> &ids, int direction)
{
    const int read = int(ids.size());
    if (m_gap == m_ids.size()) {
        for (qint64 id : ids)
            m_ids.append(id);
    } else {
        m_ids.insert(m_gap, ids);
    }
    if (m_pos >= m_gap)
        m_pos += read;
    if (direction > 0)
        m_gap += read;
    return read;
}

void SlicedKeyset::tuneSpan(const QElapsedTimer &clock, qint64 maxSpan)
{
    const qint64 spent = qMax<qint64>(clock.nsecsElapsed(), 1);
    const qint64 wanted = qint64(double(m_span) * 8e6 / double(spent));
    m_span = qBound<qint64>(256, qMin(wanted, m_span * 4), maxSpan);
}

int SlicedKeyset::progressPercent() const
{
    if (complete())
        return 100;
    if (m_ordered)
        return -1; // a sort does not say how far it is
    const double whole = double(m_gapHigh) - double(m_firstId) + 1.0;
    const double left = double(m_gapHigh) - double(m_gapLow) + 1.0;
    return qBound(0, int(100.0 * (1.0 - left / qMax(whole, 1.0))), 99);
}

void SlicedKeyset::reportProgress()
{
    if (m_progress && !m_progress(progressPercent()))
        throw EngineError(ErrorCode::ReadCancelled);
}

void SlicedKeyset::readAll()
{
    while (!complete()) {
        readMore(+1);
        if (!complete())
            reportProgress();
    }
}

void SlicedKeyset::removeIds(int from, int count)
{
    if (count <= 0)
        return;
    m_ids.remove(from, count);
    if (from < m_gap)
        m_gap -= qMin(m_gap, from + count) - from;
}

void SlicedKeyset::moveTo(int start, int direction)
{
    // Nothing changes until the move succeeds: a move refused by a lock or a failed read
    // leaves the current record (and a pending edit) as they were. Ids read on the way stay.
    int p = start;
    bool found = false;
    for (;;) {
        // Ids not read yet lie between positions m_gap - 1 and m_gap.
        bool first = true;
        while (!complete() && (direction > 0 ? p == m_gap : p == m_gap - 1)) {
            if (!first)
                reportProgress();
            first = false;
            const int read = readMore(direction);
            if (direction < 0) {
                start = start >= m_gap ? start + read : p + read;
                p += read;
            }
        }
        if (p < 0 || p >= int(m_ids.size()))
            break;
        const qint64 id = m_ids[p];
        qint64 near = 0;
        // The record beyond a gone one is the next in id order, not in a chosen order.
        const Near fetched = m_ordered || m_ids.hasFloor()
            ? (fetchPending(id) ? Near::Found : Near::Gone)
            : fetchPendingNear(id, direction, near);
        if (fetched == Near::Found) {
            found = true;
            break;
        }
        if (fetched == Near::Gone) {
            p += direction; // deleted elsewhere since the set was made
            continue;
        }
        // Deleted elsewhere, and every record up to the one read (or, with none read, to
        // the gap or the end): on to the set's first id past them.
        const int size = int(m_ids.size());
        if (direction > 0) {
            const int limit = !complete() && p < m_gap ? m_gap : size;
            if (fetched == Near::NoneBeyond) {
                p = limit;
                continue;
            }
            int low = p + 1, high = limit; // the first position in low..limit with an id >= near
            while (low < high) {
                const int middle = low + (high - low) / 2;
                if (m_ids[middle] < near)
                    low = middle + 1;
                else
                    high = middle;
            }
            p = low;
        } else {
            const int limit = !complete() && p >= m_gap ? m_gap - 1 : -1;
            if (fetched == Near::NoneBeyond) {
                p = limit;
                continue;
            }
            int low = limit, high = p - 1; // the last position in limit..p - 1 with an id <= near
            while (low < high) {
                const int middle = high - (high - low) / 2;
                if (m_ids[middle] > near)
                    high = middle - 1;
                else
                    low = middle;
            }
            p = high;
        }
        if (p >= 0 && p < size && m_ids[p] == near) {
            found = true; // its values are the pending ones
            break;
        }
    }
    const int n = int(m_ids.size());
    cancel();
    m_afterDelete = false;
    // The records passed over are gone: drop them in one step, so passing many stays linear.
    if (direction > 0) {
        const int from = qBound(0, start, n), to = qBound(0, p, n);
        if (to > from)
            removeIds(from, to - from);
        p = from;
    } else {
        const int from = qBound(-1, p, n - 1) + 1, to = qBound(-1, start, n - 1) + 1;
        if (to > from)
            removeIds(from, to - from);
    }
    if (found) {
        acceptPending();
        m_pos = p;
        m_onRecord = true;
        return;
    }
    m_onRecord = false;
    m_pos = direction > 0 ? int(m_ids.size()) : -1;
}

void SlicedKeyset::moveToPosition(int position)
{
    // A position beyond the ids read from the start needs the ones before it.
    while (position >= m_gap && !complete()) {
        readMore(+1);
        if (position >= m_gap && !complete())
            reportProgress();
    }
    if (position < 0 || position >= m_ids.size())
        throw EngineError(
            ErrorCode::NoCurrentRecord,
            QCoreApplication::translate("EngineError", "(position %1; the set has %2 records)")
                .arg(position)
                .arg(m_ids.size()));
    moveTo(position, +1);
}

void SlicedKeyset::dropCurrent()
{
    removeIds(m_pos, 1);
    m_onRecord = false;
    m_afterDelete = true;
}

void SlicedKeyset::placeAdded(qint64 id)
{
    if (!complete() && (m_ordered || id <= m_gapHigh))
        readAll(); // an id inside the range not read yet (reused): read it there, not twice
    m_ids.append(id);
    m_pos = int(m_ids.size()) - 1;
    m_afterDelete = false;
}

qint64 SlicedKeyset::currentId() const
{
    return m_onRecord && m_pos >= 0 && m_pos < m_ids.size() ? m_ids.at(m_pos) : -1;
}

int SlicedKeyset::takeIn(qint64 id)
{
    // An id the range still to be read covers comes in with it; a sorted set still being
    // built would have to wait for all of it.
    if (!complete() && (m_ordered || id <= m_gapHigh))
        return -1;
    if (letGoPosition(id) >= 0)
        return -1;
    const int size = int(m_ids.size());
    m_ids.append(id);
    if (m_pos >= size)
        m_pos = size + 1; // after the last stays after the last
    return size;
}

int SlicedKeyset::letGo(qint64 id)
{
    const int p = letGoPosition(id);
    if (p < 0)
        return -1;
    const bool current = m_onRecord && p == m_pos;
    removeIds(p, 1);
    if (current) {
        cancel();
        m_onRecord = false;
        m_afterDelete = true;
    } else if (p < m_pos) {
        --m_pos;
    }
    return p;
}

int SlicedKeyset::letGoPosition(qint64 id) const
{
    // Positions in order, so the list's look-up stays in one chunk after another.
    const qsizetype n = m_ids.size();
    for (qsizetype p = 0; p < n; ++p)
        if (m_ids.at(p) == id)
            return int(p);
    return -1;
}

void SlicedKeyset::addNew()
{
    checkWritable();
    cancel();
    const qsizetype n = fields().size();
    m_buffer = QVector<QVariant>(n);
    m_dirty = QVector<bool>(n, false);
    m_mode = Recordset::EditMode::AddNew;
}

QVariant SlicedKeyset::value(int field) const
{
    if (m_mode != Recordset::EditMode::None)
        return m_buffer[field];
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    return currentValues()[field];
}

void SlicedKeyset::edit()
{
    if (!m_onRecord)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    if (!rereadForEdit()) {
        dropCurrent();
        throw EngineError(ErrorCode::RecordDeleted);
    }
    m_buffer = currentValues();
    m_dirty = QVector<bool>(fields().size(), false);
    m_mode = Recordset::EditMode::Edit;
}

QVariant SlicedKeyset::bufferValue(int field, const QVariant &value) const
{
    return values::coerce(fields()[field], value);
}

void SlicedKeyset::setValue(int field, const QVariant &value)
{
    if (m_mode == Recordset::EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    const FieldDef &def = fields()[field];
    if (!def.isUpdatable())
        throw EngineError(ErrorCode::NotUpdatable,
                          QCoreApplication::translate("EngineError", "Field: %1").arg(def.name));
    m_buffer[field] = bufferValue(field, value); // throws before anything changes
    m_dirty[field] = true;
}

void SlicedKeyset::update()
{
    if (m_mode == Recordset::EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    checkWritable();
    QList<int> changed;
    for (int i = 0; i < m_dirty.size(); ++i)
        if (m_dirty[i])
            changed.append(i);
    if (m_mode == Recordset::EditMode::Edit && changed.isEmpty()) {
        cancel();
        return;
    }
    writeBuffer(changed);
}

void SlicedKeyset::deleteCurrent()
{
    // While a new record is being added the record on show is the unsaved one; deleting
    // the stored record behind it would remove one the user does not see.
    if (!m_onRecord || m_mode == Recordset::EditMode::AddNew)
        throw EngineError(ErrorCode::NoCurrentRecord);
    checkWritable();
    cancel();
    const bool deletedHere = deleteStored();
    dropCurrent();
    if (!deletedHere)
        throw EngineError(ErrorCode::RecordDeleted);
}

void SlicedKeyset::checkTableAsKnown(const std::optional<TableDef> &now) const
{
    if (!now)
        throw EngineError(ErrorCode::TableNotFound, tableName());
    const QList<FieldDef> &known = fields();
    bool same = now->fields.size() == known.size();
    for (qsizetype i = 0; same && i < known.size(); ++i)
        same = now->fields[i].name == known[i].name;
    if (!same)
        throw EngineError(
            ErrorCode::TableChanged,
            QCoreApplication::translate("EngineError", "(table %1)").arg(tableName()));
}

void SlicedKeyset::cancel()
{
    m_mode = Recordset::EditMode::None;
    m_buffer.clear();
    m_dirty.clear();
}

void SlicedKeyset::moveFirst()
{
    moveTo(0, +1);
}

void SlicedKeyset::moveLast()
{
    moveTo(int(m_ids.size()) - 1, -1);
}

void SlicedKeyset::moveNext()
{
    if (!m_afterDelete && m_pos >= int(m_ids.size()))
        return; // already past the last record
    moveTo(m_afterDelete ? m_pos : m_pos + 1, +1);
}

void SlicedKeyset::movePrevious()
{
    if (!m_afterDelete && m_pos < 0)
        return; // already before the first record
    moveTo(m_pos - 1, -1);
}

// An empty set is one whose ids are all read and none found.
bool SlicedKeyset::bof() const
{
    return (complete() && m_ids.isEmpty()) || m_pos < 0;
}

bool SlicedKeyset::eof() const
{
    return (complete() && m_ids.isEmpty()) || m_pos >= int(m_ids.size());
}

int SlicedKeyset::recordCount()
{
    readAll();
    return int(m_ids.size());
}

int SlicedKeyset::absolutePosition()
{
    if (!m_onRecord)
        return -1;
    // A record read back from the end has its position once the ids before it are read.
    if (m_pos >= m_gap)
        readAll();
    return m_pos;
}

int SlicedKeyset::knownPosition() const
{
    // Past the gap a position counts from the end, until the gap is read.
    if (!m_onRecord || (m_pos >= m_gap && !complete()))
        return -1;
    return m_pos;
}

bool SlicedKeyset::readAhead(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // A sort under way is looked at, not waited for: the events go on meanwhile.
    while (!complete() && clock.elapsed() < milliseconds)
        if (readMore(+1, 1) == 0 && m_ordered)
            break;
    return complete();
}

int SlicedKeyset::knowFirst(int count, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (!complete() && knownCount() < count) {
        // A sort that has found nothing yet is not waited for.
        if (readMore(+1, 0) == 0 && m_ordered)
            break;
        if (clock.elapsed() >= milliseconds)
            break;
    }
    return knownCount();
}

} // namespace engine
