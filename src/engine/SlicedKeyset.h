#pragma once

#include "Backend.h"
#include "IdList.h"
#include "OrderedIds.h"

#include <QElapsedTimer>
#include <QVariant>
#include <QVector>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// What the keysets of every backend share: the record ids in key order, read in slices,
// and the moves over them. m_ids holds the ids read from the start (positions below m_gap)
// and those read back from the end (from m_gap on); the ids m_gapLow..m_gapHigh between
// them are not read yet. Reading into the gap inserts at m_gap, so positions from m_gap on
// (the current one included) shift by what was read.
//
// A backend reads slices into the gap (readSlice, mostly through readRangeSlice), reads a
// record's values into a pending buffer and makes them current, and does the writes.
//
// The edit buffer is kept here for every backend: edit() starts it from the record as
// read again, setValue() fills it with checked values, value() shows it while an edit is
// in progress, update() hands the changed fields to the backend's write, and
// cancelUpdate() drops it. The backend only reads, checks and writes.
class SlicedKeyset : public Recordset::Impl
{
public:
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool bof() const override;
    bool eof() const override;
    bool hasCurrent() const override { return m_onRecord; }
    int recordCount() override;
    int absolutePosition() override;
    bool idsComplete() const override { return complete(); }
    int knownCount() const override { return complete() ? int(m_ids.size()) : m_gap; }
    int knownPosition() const override;
    bool readAhead(int milliseconds) override;
    int knowFirst(int count, int milliseconds) override;
    void setProgressHandler(Recordset::ProgressHandler handler) override
    {
        m_progress = std::move(handler);
    }
    void setAbsolutePosition(int position) override { moveToPosition(position); }
    QVariant value(int field) const override;
    void edit() override;
    void addNew() override;
    void setValue(int field, const QVariant &value) override;
    void update() override;
    void cancelUpdate() override { cancel(); }
    void deleteCurrent() override;
    Recordset::EditMode editMode() const override { return m_mode; }
    qint64 currentId() const override;
    int takeIn(qint64 id) override;
    int letGo(qint64 id) override;

protected:
    SlicedKeyset(Recordset::ProgressHandler progress, qint64 span);

    // Reads one slice into the gap, from its low end (direction > 0) or its high end;
    // returns how many ids were inserted at m_gap (forward reads move m_gap past them).
    virtual int readSlice(int direction) = 0;
    // Reads the values of the record with this id into the pending buffer; false when the
    // record is gone. acceptPending() makes them the current values.
    virtual bool fetchPending(qint64 id) = 0;
    // The same, but when the record is gone may read the nearest existing one beyond it
    // in direction (whatever set it belongs to) into the pending buffer and give its id,
    // so that passing many records deleted elsewhere costs one read, not one a record.
    enum class Near { Found, Beyond, NoneBeyond, Gone };
    virtual Near fetchPendingNear(qint64 id, int direction, qint64 &beyond)
    {
        (void)direction, (void)beyond;
        return fetchPending(id) ? Near::Found : Near::Gone;
    }
    virtual void acceptPending() = 0;
    // Throws why the set's records cannot be changed, if they cannot.
    virtual void checkWritable() const = 0;

    // The current record's values as last read.
    virtual const QVector<QVariant> &currentValues() const = 0;
    // Before an edit: reads the current record again and makes that current; false when
    // it is gone. Throws when it is no longer the record the caller was shown.
    virtual bool rereadForEdit() = 0;
    // The value the buffer keeps for a field; throws before anything changes when the
    // field cannot take it. This one coerces it to the field's type.
    virtual QVariant bufferValue(int field, const QVariant &value) const;
    // Writes the buffer (an edit of the current record, or a new record, by m_mode):
    // the fields named, at least one for an edit. Ends the edit when the write is done.
    virtual void writeBuffer(const QList<int> &changed) = 0;
    // Deletes the current record; false when it was already gone.
    virtual bool deleteStored() = 0;
    // After a statement that met a missing table or field: the set's table as it is now
    // (nullopt when dropped). Throws TableNotFound, or TableChanged when its fields are
    // no longer the set's; returns when the table is as the set knows it.
    void checkTableAsKnown(const std::optional<TableDef> &now) const;

    // Range reads, for readRangeSlice: the first id at or above low, the last at or below
    // high (false when there is none), and the set's ids low..high in order into out.
    virtual bool firstIdFrom(qint64 low, qint64 &found) = 0;
    virtual bool lastIdUpTo(qint64 high, qint64 &found) = 0;
    virtual void readIds(qint64 low, qint64 high, std::vector<qint64> &out) = 0;
    // A slice of m_span ids of the key range from one end of the gap, past its holes.
    int readRangeSlice(int direction);
    // Puts ids read from one end of the gap (in key order) into it.
    int insertIntoGap(const std::vector<qint64> &ids, int direction);
    // Slices of about 8 ms: short enough to keep a window answering between them.
    void tuneSpan(const QElapsedTimer &clock, qint64 maxSpan);

    bool complete() const { return m_gapLow > m_gapHigh; }
    void markComplete() { m_gapLow = 1, m_gapHigh = 0; }
    // From here on the set's ids come from ordered, in its order, instead of slices of the
    // key range; floor lies at or below every id. Nothing is current until a move.
    void startOrdered(std::unique_ptr<OrderedIds> ordered, qint64 floor);
    bool ordered() const { return m_ordered != nullptr; }
    // The highest id the set holds or will read: the bound of an ordered read.
    qint64 rangeEnd() const;
    // Opens on a range's first id, read with its last: the ids between come in slices.
    void startWithFirst(qint64 first, qint64 last);
    int progressPercent() const;
    void reportProgress(); // throws ReadCancelled when the handler says so
    void readAll();
    // A slice, or in an ordered set the ids found since (waiting a little for them). The
    // wait holds the window's thread, as a slice does: as short as a slice.
    int readMore(int direction, int waitMs = 8);
    void removeIds(int from, int count); // keeps m_gap on the ids it separated
    void moveTo(int start, int direction);
    void moveToPosition(int position); // throws NoCurrentRecord out of range
    void dropCurrent(); // the current record is gone: out of the set, no current record
    void placeAdded(qint64 id); // a record added through the set: at its end, current
    int letGoPosition(qint64 id) const; // -1 when the set does not hold it
    void cancel();

    IdList m_ids;
    int m_gap = 0;
    qint64 m_gapLow = 0, m_gapHigh = -1; // ids not read yet; empty once all are read
    qint64 m_firstId = 0; // of the range when the set opened, for progress
    qint64 m_span; // ids a slice covers, tuned to its time
    Recordset::ProgressHandler m_progress;
    std::unique_ptr<OrderedIds> m_ordered;
    int m_pos = -1; // -1: before the first; m_ids.size(): after the last
    bool m_onRecord = false; // m_pos names a record whose values are current
    bool m_afterDelete = false; // the record at m_pos was deleted through this set

    Recordset::EditMode m_mode = Recordset::EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_dirty;
};

} // namespace engine
