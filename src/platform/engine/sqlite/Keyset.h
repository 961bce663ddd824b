#pragma once

#include "platform/engine/Backend.h"
#include "IdList.h"
#include "SqliteStatement.h"

#include <QVector>
#include <memory>

namespace engine::sqlite {

class FileConnection;

// A keyset of record ids (held compactly, see IdList) in rowid order over one table, with
// the current record's values fetched when it becomes current. A table without rowid is
// keyed by its primary key instead (m_ids then index m_keys), read whole, and is only
// browsed.
//
// The ids are read in slices of the rowid range. m_ids holds the ids read from the start
// (positions below m_gap) and those read back from the end (from m_gap on); the rowids
// m_gapLow..m_gapHigh between them are not read yet. Reading into the gap inserts at
// m_gap, so positions from m_gap on (the current one included) shift by what was read.
class Keyset final : public Recordset::Impl
{
public:
    using EditMode = Recordset::EditMode;

    Keyset(std::shared_ptr<FileConnection> connection, QString source, bool readOnlyAccess,
           Recordset::ProgressHandler progress);

    QString source() const override { return m_source; }
    QString tableName() const override { return m_table; }
    const QList<FieldDef> &fields() const override { return m_fields; }
    bool updatable() const override;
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
    int knownPosition() const override;
    bool readAhead(int milliseconds) override;
    void setProgressHandler(Recordset::ProgressHandler handler) override { m_progress = std::move(handler); }
    void setAbsolutePosition(int position) override { moveToPosition(position); }
    QVariant value(int field) const override { return currentValue(field); }
    void edit() override;
    void addNew() override;
    void setValue(int index, const QVariant &value) override;
    void update() override;
    void cancelUpdate() override { cancel(); }
    void deleteCurrent() override;
    EditMode editMode() const override { return m_mode; }

    // The connection is declared first so that the statements below go before it.
    std::shared_ptr<FileConnection> m_connection;
    QString m_source;
    QString m_table;
    QList<FieldDef> m_fields;
    QString m_rowid; // the name that reaches the record id in this table
    bool m_readOnlyAccess = false;
    bool m_hasRowid = true;
    QStringList m_keyColumns; // quoted primary key columns of a table without rowid
    QVector<QList<QVariant>> m_keys; // their values, for such a table

    IdList m_ids;
    int m_gap = 0;
    qint64 m_gapLow = 0, m_gapHigh = -1; // rowids not read yet; empty once all are read
    qint64 m_firstRowid = 0;              // of the table when the set opened, for progress
    // Rowids a slice covers, tuned to its time; the first is small, so the first record
    // shows at once.
    qint64 m_span = 256;
    Recordset::ProgressHandler m_progress;
    SqliteStatement m_slice;      // the set's ids in a rowid range
    SqliteStatement m_nextRowid;  // the first rowid at or above one
    SqliteStatement m_lastRowid;  // the last rowid at or below one
    QList<QVariant> m_params;             // of the source's condition
    int m_pos = -1;            // -1: before the first; m_ids.size(): after the last
    bool m_onRecord = false;   // m_pos names a record whose values are in m_values
    bool m_afterDelete = false; // the record at m_pos was deleted through this set
    QVector<QVariant> m_values;
    // The current record as stored when it was read, so a write can check that the
    // record under its id is still that one (ids of tables without INTEGER PRIMARY KEY
    // are reused and renumbered by other programs).
    QVector<QVariant> m_stored;
    bool m_storedKnown = false;
    QVector<QVariant> m_scratch; // a read's buffer, kept so a move allocates nothing
    // The fields that tell one record from another where the id alone does not: the
    // primary key, or every field of a table without one. Empty when the id is a field
    // of the table itself (INTEGER PRIMARY KEY), which no other program renumbers.
    QList<int> m_identity;

    EditMode m_mode = EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_dirty;

    SqliteStatement m_fetch;

    void prepare(); // everything of the opening but the move to the first record
    int fieldIndex(const QString &name) const override;
    int requireField(const QString &name) const; // throws FieldNotFound
    bool fetchRow(qint64 id, QVector<QVariant> &raw); // false when the record is gone
    void accept(QVector<QVariant> &raw); // makes raw the current values (takes it)
    bool fetch(qint64 id); // fetchRow, then accept
    void readBack(qint64 id, const QVector<QVariant> &written); // after a committed write
    bool complete() const { return m_gapLow > m_gapHigh; }
    // Reads one slice into the gap, from its low end (direction > 0) or its high end;
    // returns how many ids were inserted at m_gap (forward reads move m_gap past them).
    int readSlice(int direction);
    int progressPercent() const;
    void reportProgress(); // throws ReadCancelled when the handler says so
    void readAll();
    void removeIds(int from, int count); // keeps m_gap on the ids it separated
    void moveTo(int start, int direction);
    void moveToPosition(int position); // throws NoCurrentRecord out of range
    void cancel();
    void checkWritable() const;
    const QVariant &currentValue(int index) const;
    [[noreturn]] void rethrowMissing(const EngineError &e) const;
    QString keyCondition() const; // WHERE text selecting one record by its id
    void bindKey(SqliteStatement &st, int first, qint64 id) const;
    QString sameRecordCondition() const; // " AND " each identity field IS its stored value
    QList<QVariant> identityValues() const;
    bool recordExists(qint64 id);
    bool holdsBinary(int index) const;
};

} // namespace engine::sqlite
