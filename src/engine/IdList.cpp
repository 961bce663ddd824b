/*
 * Keeps a long list of 64-bit ids, addressed by position, in little memory. The ids stay in the
 * order given, cut into chunks: a run of consecutive ids needs just its first id and count, other
 * chunks hold 32-bit offsets from a base or, where ids lie too far apart, the full ids. A parallel
 * list holds the position at which each chunk ends, and lookups search it. Edits change the chunks
 * first and then bring these ends up to date, which must happen before the next lookup.
 */
#include "IdList.h"

#include <algorithm>
#include <iterator>

namespace engine {

qint64 IdList::at(qsizetype position) const
{
    // The ends turn a list position into one inside the chunk: with ends 3 and 7, position 5 is
    // index 2 of the second chunk.
    const qsizetype c = chunkOf(position);
    return m_chunks[size_t(c)].at(position - (c == 0 ? 0 : m_ends[size_t(c) - 1]));
}

qsizetype IdList::chunkOf(qsizetype position) const
{
    Q_ASSERT(position >= 0 && position < size());
    // Neighbouring positions are mostly asked for in turn, so the chunk found last is tried first.
    // It may be out of date after an edit, hence the check against the size and both bounds.
    const size_t last = m_lastChunk;
    if (last < m_ends.size() && position < m_ends[last]
        && position >= (last == 0 ? 0 : m_ends[last - 1]))
        return qsizetype(last);
    // The first end greater than position marks the chunk: with ends 3 and 7, position 3 gives the
    // second one.
    m_lastChunk = size_t(std::upper_bound(m_ends.begin(), m_ends.end(), position) - m_ends.begin());
    return qsizetype(m_lastChunk);
}

void IdList::appendTo(std::vector<Chunk> &chunks, qint64 id, Floor floor)
{
    if (!chunks.empty()) {
        Chunk &c = chunks.back();
        // Subtracting as unsigned avoids signed overflow when the ids lie at opposite ends of the
        // range.
        const quint64 offset = quint64(id) - quint64(c.first);
        const bool fits = id >= c.first && offset <= 0xFFFFFFFFu;
        if (c.isRun()) {
            // The run 5, 6, 7 has count 3, so just 8, at offset 3, extends it.
            if (id > c.first && offset == quint64(c.count)) {
                ++c.count;
                return;
            }
            // The run 5, 6 followed by 9 becomes the offsets 0, 1, 4. A run of ShortRun ids or
            // more stays as it is, and the id starts a new chunk.
            if (c.count < ShortRun) {
                // A short run goes on as offsets, or as the ids where they lie far apart.
                for (qsizetype i = 0; i < c.count; ++i) {
                    if (fits)
                        c.offsets.push_back(quint32(i));
                    else
                        c.wide.push_back(c.first + i);
                }
                if (fits)
                    c.offsets.push_back(quint32(offset));
                else
                    c.wide.push_back(id);
                ++c.count;
                return;
            }
        } else if (c.count < ChunkOffsets && (!c.wide.empty() || fits)) {
            // A chunk of full ids takes any id, one of offsets only those within 32 bits above its
            // base.
            if (c.wide.empty())
                c.offsets.push_back(quint32(offset));
            else
                c.wide.push_back(id);
            ++c.count;
            return;
        }
    }
    // With the floor as base instead of the id itself, later ids that are smaller than this one
    // can still join the chunk.
    if (floor.set && id >= floor.value) {
        const quint64 offset = quint64(id) - quint64(floor.value);
        Chunk c {floor.value, 1, {}, {}};
        if (offset <= 0xFFFFFFFFu)
            c.offsets.push_back(quint32(offset));
        else
            c.wide.push_back(id);
        chunks.push_back(std::move(c));
        return;
    }
    chunks.push_back(Chunk {id, 1, {}, {}});
}

void IdList::append(qint64 id)
{
    const size_t before = m_chunks.size();
    const qsizetype n = size();
    appendTo(m_chunks, id, Floor {m_hasFloor, m_floor});
    // One id adds at most one chunk, and that chunk holds this id alone.
    if (m_chunks.size() > before)
        m_ends.push_back(n + 1);
    else
        ++m_ends.back();
}

// Leaves the first from ids in chunk and returns the rest. Callers pass a from above 0 and below
// the count, so neither part is empty.
IdList::Chunk IdList::splitOff(Chunk &chunk, qsizetype from)
{
    Chunk tail;
    tail.count = chunk.count - from;
    if (chunk.isRun()) {
        tail.first = qint64(quint64(chunk.first) + quint64(from));
    } else {
        // The tail keeps the same first id, so its offsets stay valid.
        tail.first = chunk.first;
        if (chunk.wide.empty()) {
            tail.offsets.assign(chunk.offsets.begin() + from, chunk.offsets.end());
            chunk.offsets.resize(size_t(from));
        } else {
            tail.wide.assign(chunk.wide.begin() + from, chunk.wide.end());
            chunk.wide.resize(size_t(from));
        }
    }
    chunk.count = from;
    return tail;
}

void IdList::insert(qsizetype position, const std::vector<qint64> &ids)
{
    if (ids.empty())
        return;
    Q_ASSERT(position >= 0 && position <= size());
    if (position == size()) {
        for (qint64 id : ids)
            append(id);
        return;
    }
    std::vector<Chunk> middle;
    // The new ids are packed apart from the list, so that they go in as whole chunks.
    for (qint64 id : ids)
        appendTo(middle, id, Floor {m_hasFloor, m_floor});
    size_t at = size_t(chunkOf(position));
    const qsizetype local = position - (at == 0 ? 0 : m_ends[at - 1]);
    // A position inside a chunk splits it, and the new chunks go between its halves.
    if (local > 0) {
        Chunk tail = splitOff(m_chunks[at], local);
        ++at;
        m_chunks.insert(m_chunks.begin() + qsizetype(at), std::move(tail));
    }
    const size_t added = middle.size();
    m_chunks.insert(m_chunks.begin() + qsizetype(at), std::make_move_iterator(middle.begin()),
                    std::make_move_iterator(middle.end()));
    // Runs that meet become one again: a table read in slices from both ends ends as one run.
    const size_t from = at == 0 ? 0 : at - 1;
    // Going backwards, an erased chunk shifts no index still to be visited. Runs 1 to 3 and 4 to 6
    // join because 4 - 1 equals the first count.
    for (size_t k = at + added; k-- > from;) {
        if (k + 1 >= m_chunks.size())
            continue;
        Chunk &a = m_chunks[k];
        const Chunk &b = m_chunks[k + 1];
        if (a.isRun() && b.isRun() && b.first > a.first
            && quint64(b.first) - quint64(a.first) == quint64(a.count)) {
            a.count += b.count;
            m_chunks.erase(m_chunks.begin() + qsizetype(k) + 1);
        }
    }
    // The chunk before the insertion may have been split or joined, so the ends are counted again
    // from there.
    recount(from);
}

void IdList::remove(qsizetype from, qsizetype count)
{
    if (count <= 0)
        return;
    Q_ASSERT(from >= 0 && from + count <= size());
    size_t c = size_t(chunkOf(from));
    const size_t changed = c;
    qsizetype i = from - (c == 0 ? 0 : m_ends[c - 1]);
    while (count > 0) {
        Chunk &ch = m_chunks[c];
        qsizetype n = std::min(count, ch.count - i);
        // Taking 50 ids at index 10 out of the run 1 to 100 leaves 1 to 10 and 61 to 100, if 50
        // reaches ShortRun.
        if (ch.isRun() && i > 0 && i + n < ch.count && n >= ShortRun) {
            // A block out of the middle of a run (records deleted together): two runs.
            Chunk rest = splitOff(ch, i + n);
            ch.count = i;
            m_chunks.insert(m_chunks.begin() + qsizetype(c) + 1, std::move(rest));
            count -= n;
            continue;
        }
        if (ch.isRun() && i > 0 && i + n < ch.count) {
            // Out of the middle of a run: the ids from there on, a chunk's worth, become
            // offsets. Records deleted here and there then cost no chunk each.
            Chunk window = splitOff(ch, i);
            if (window.count > ChunkOffsets) {
                Chunk rest = splitOff(window, ChunkOffsets);
                m_chunks.insert(m_chunks.begin() + qsizetype(c) + 1, std::move(rest));
            }
            for (qsizetype k = 0; k < window.count; ++k)
                window.offsets.push_back(quint32(k));
            // The order is now the run's head, the window, then the rest. Nothing is removed yet:
            // count is unchanged, and the next pass takes the ids from the window's start.
            m_chunks.insert(m_chunks.begin() + qsizetype(c) + 1, std::move(window));
            ++c;
            i = 0;
            continue;
        }
        count -= n;
        // After the erase, c already names the following chunk, so it is not advanced.
        if (n == ch.count) {
            m_chunks.erase(m_chunks.begin() + qsizetype(c));
            i = 0;
            continue;
        }
        // Only a cut at either end of a run gets here: at the front the first id moves up, at the
        // back a smaller count is enough.
        if (ch.isRun()) {
            if (i == 0)
                ch.first = qint64(quint64(ch.first) + quint64(n));
            ch.count -= n;
        } else if (ch.wide.empty()) {
            ch.offsets.erase(ch.offsets.begin() + i, ch.offsets.begin() + i + n);
            ch.count -= n;
        } else {
            ch.wide.erase(ch.wide.begin() + i, ch.wide.begin() + i + n);
            ch.count -= n;
        }
        ++c;
        i = 0;
    }
    recount(changed);
}

void IdList::clear()
{
    m_chunks.clear();
    m_ends.clear();
    m_lastChunk = 0;
    // Without a floor, a new chunk takes its first id as base again.
    m_hasFloor = false;
}

void IdList::squeeze()
{
    for (Chunk &c : m_chunks) {
        c.offsets.shrink_to_fit();
        c.wide.shrink_to_fit();
    }
    m_chunks.shrink_to_fit();
    m_ends.shrink_to_fit();
}

size_t IdList::bytes() const
{
    // Counts capacity, not size, so memory that squeeze could give back is included.
    size_t total = sizeof(*this) + m_chunks.capacity() * sizeof(Chunk)
        + m_ends.capacity() * sizeof(qsizetype);
    for (const Chunk &c : m_chunks)
        total += c.offsets.capacity() * sizeof(quint32) + c.wide.capacity() * sizeof(qint64);
    return total;
}

// The ends before fromChunk must still be right, as the sums build on them: counts 3, 4, 2 give
// ends 3, 7, 9.
void IdList::recount(size_t fromChunk)
{
    m_ends.resize(m_chunks.size());
    for (size_t k = fromChunk; k < m_chunks.size(); ++k)
        m_ends[k] = (k == 0 ? 0 : m_ends[k - 1]) + m_chunks[k].count;
}

} // namespace engine
