#pragma once

#include <QtGlobal>

#include <vector>

namespace engine {

// A keyset's record ids in their order, held compactly: a run of consecutive ids (a table
// without gaps, the common case) costs a few bytes in all, other ids 4 bytes each as
// offsets from the first id of their chunk, ids too far apart for that 8 bytes. Positions
// are looked up through the chunks' ends; the chunk of the last look-up is tried first,
// so moving from record to record costs no search.
class IdList
{
public:
    qsizetype size() const { return m_ends.empty() ? 0 : m_ends.back(); }
    bool isEmpty() const { return size() == 0; }
    qint64 at(qsizetype position) const;
    qint64 operator[](qsizetype position) const { return at(position); }
    qint64 last() const { return at(size() - 1); }

    void append(qint64 id);
    // Puts ids (in their order) before position; position may be size().
    void insert(qsizetype position, const std::vector<qint64> &ids);
    void remove(qsizetype from, qsizetype count);
    void clear();
    // For ids in no order (a sorted set): every chunk holds offsets from floor, which
    // lies at or below every id, so ids cost 4 bytes each however they alternate.
    void setFloor(qint64 floor) { m_floor = floor, m_hasFloor = true; }
    bool hasFloor() const { return m_hasFloor; }
    // Gives back what growing left spare.
    void squeeze();
    // Bytes held, for the memory figures.
    size_t bytes() const;

private:
    struct Chunk
    {
        qint64 first = 0;
        qsizetype count = 0;
        // Either id - first of each id, or the ids themselves where they lie too far
        // apart; both empty for the run first .. first + count - 1.
        std::vector<quint32> offsets;
        std::vector<qint64> wide;
        bool isRun() const { return offsets.empty() && wide.empty(); }
        qint64 at(qsizetype i) const
        {
            if (!wide.empty())
                return wide[size_t(i)];
            // Unsigned: ids near the ends of the range must not overflow.
            return qint64(quint64(first)
                          + (offsets.empty() ? quint64(i) : quint64(offsets[size_t(i)])));
        }
    };
    // Offsets a chunk holds at most: small enough that removing from one moves little.
    static constexpr qsizetype ChunkOffsets = 8192;
    // A run shorter than this goes on as offsets when an id breaks it: a chunk of its own
    // per short run would cost more than the ids.
    static constexpr qsizetype ShortRun = 16;

    struct Floor
    {
        bool set = false;
        qint64 value = 0;
    };
    static void appendTo(std::vector<Chunk> &chunks, qint64 id, Floor floor);
    // Cuts the chunk after its first `from` ids and returns the rest.
    static Chunk splitOff(Chunk &chunk, qsizetype from);
    qsizetype chunkOf(qsizetype position) const;
    void recount(size_t fromChunk);

    std::vector<Chunk> m_chunks;
    std::vector<qsizetype> m_ends; // position after each chunk's last id
    mutable size_t m_lastChunk = 0;
    qint64 m_floor = 0;
    bool m_hasFloor = false;
};

} // namespace engine
