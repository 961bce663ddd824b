#pragma once

#include "Definitions.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace engine {

// A keyset over a table or a statement: it holds record ids in a stable order and
// fetches a record's values only when it becomes current, so a million-record
// table opens fast and small. Records added through the set appear at its end;
// records deleted elsewhere are skipped when moved onto.
//
// The ids are read in slices of the table's record id range: the first when the set
// opens, the others when a move needs them (MoveLast reads from the end) or when
// readAhead() is given time. The set holds the records whose ids existed when it opened.
class Recordset
{
public:
    enum class EditMode { None, Edit, AddNew };
    // Called between slices of a read that a move, a count or a position waits for, with
    // how much of the id range is read (0-100); false cancels it (ReadCancelled, nothing
    // moved). Slices take a few milliseconds, so a handler that lets events run keeps
    // the window answering.
    using ProgressHandler = std::function<bool(int percent)>;

    Recordset();
    ~Recordset();
    Recordset(Recordset &&) noexcept;
    Recordset &operator=(Recordset &&) noexcept;

    bool isOpen() const;
    QString source() const;
    QString tableName() const;
    // Fields of the source in field order; a field the set cannot write lacks Updatable.
    QList<FieldDef> fields() const;
    // Index into fields() ignoring case, or -1.
    int fieldIndex(const QString &name) const;
    bool updatable() const;

    // Moving past either end stops at BOF or EOF without an error; a pending edit or new
    // record is dropped, so store it first. A move that fails (a lock) changes nothing.
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    bool bof() const;
    bool eof() const;
    bool hasCurrent() const; // false at BOF, at EOF, and on a deleted record
    // The number of records in the set; reads the ids not yet read first (the progress
    // handler is called). Exact after moveLast, as every count: records deleted elsewhere
    // that no move has passed yet are still counted.
    int recordCount() const;
    int absolutePosition() const; // 0-based; -1 without a current record; may read ids first
    bool idsComplete() const; // every id of the set is read
    // How many records from the first have a known position: all of them once the ids are
    // complete. A view showing the set as rows has these rows without waiting.
    int knownCount() const;
    // The 0-based position when it is known without reading further ids; -1 otherwise
    // (no current record, or a record reached from the end before the ids between).
    int knownPosition() const;
    // Reads further ids for about the given time; true when all are read. Between events.
    bool readAhead(int milliseconds);
    // Reads ids until the first count positions are known (or all are), for at most about
    // the given time and without waiting for a sort to find its first: a view's first
    // screen. Returns knownCount().
    int knowFirst(int count, int milliseconds);
    // The records at the known positions first..first+count-1 as the set would show them
    // now, read together without moving (the current record and an edit stay): row is
    // called with a position and its values (as value() gives them, in fields() order), in
    // no particular order. A record the set could only show after a move (deleted or
    // changed under its id elsewhere, ids renumbered, or a backend that reads one record at
    // a time) is left out: a move to its position shows what the set holds there.
    using RowHandler = std::function<void(int position, const QVector<QVariant> &values)>;
    void readRows(int first, int count, const RowHandler &row);
    void setProgressHandler(ProgressHandler handler);
    // Makes the record at a 0-based position current, like a move: a pending edit or new
    // record is dropped, and a record deleted elsewhere is skipped forward (possibly to
    // EOF). A position outside 0..recordCount()-1 throws NoCurrentRecord and changes
    // nothing, the pending edit included.
    void setAbsolutePosition(int position);

    // Values of the current record (or of the record being edited or added).
    // Unknown field names throw FieldNotFound naming the field; no current record
    // throws NoCurrentRecord.
    QVariant value(const QString &field) const;
    bool isNull(const QString &field) const;
    QString text(const QString &field) const; // the value's text form (FieldValues.h)
    // The same by the field's place in fields(), for callers that looked it up once.
    QString text(int field) const;
    bool isNull(int field) const;

    // Start changing the current record. Where the record id is not a field of the table
    // (no INTEGER PRIMARY KEY), edit, update and deleteCurrent write only while the record
    // under the id is still the one this set read, and otherwise throw RecordChanged
    // without writing; moving to the record again reads what is there now.
    void edit();
    void addNew(); // start a new record; nothing is stored until update()
    // Both check the value against the field at once and throw without changing
    // anything when it does not fit.
    void setValue(const QString &field, const QVariant &value);
    void setText(const QString &field, const QString &text);
    void update(); // store the edit or the new record; throws NoEditInProgress
    void cancelUpdate(); // drop the pending edit or new record
    // Deletes the stored current record; afterwards there is no current record until a
    // move, and moveNext goes to the record after it. Not while adding (NoCurrentRecord).
    void deleteCurrent();
    EditMode editMode() const;
    // Reads the current record again and keeps every other writer off it until work
    // returns, in one transaction with work's update: what work decides from the values it
    // finds cannot be outrun. A record deleted meanwhile throws RecordDeleted (none is
    // current). Where only this program changes the records (a file), work just runs.
    void holdCurrent(const std::function<void()> &work);

    // The current record's id (-1 without one): what another set showing the same table
    // is told about when the record is stored or deleted.
    qint64 currentId() const;
    // A record stored through another set of the program: added at the end of this one
    // (its position; -1 when the set will read it itself, already holds it, or cannot
    // place it without reading every id first). The current record stays current.
    int takeIn(qint64 id);
    // A record deleted through another set: out of this one (its former position; -1
    // when the set does not hold it). A current record so taken leaves none current.
    int letGo(qint64 id);

    class Impl;
    explicit Recordset(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> m_impl;
};

} // namespace engine
