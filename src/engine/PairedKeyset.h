#pragma once

#include "Backend.h"
#include "Database.h"

#include <QVector>
#include <deque>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The records of a join, over any backend: one for each pair of matching records (a
// record of the first table without a match once, with empty second fields, when all its
// records are kept). The pairs' record ids are read whole when the set opens, in the
// order the backend gives them; a record's values are read again when it becomes current,
// so a second record changed meanwhile shows as it is now, and one deleted or no longer
// matching leaves its fields empty. The first table's fields are written through a set of
// its own on the record (history, checks and all), where that table has a counter to find
// it by; the second table's are never written, and no record is added through a join.
class PairedKeyset : public Recordset::Impl
{
public:
    QString source() const override { return m_source; }
    QString tableName() const override { return m_table; }
    const QList<FieldDef> &fields() const override { return m_fields; }
    int fieldIndex(const QString &name) const override;
    bool updatable() const override { return !m_idField.isEmpty(); }

    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    bool bof() const override { return m_position < 0 || m_pairs.empty(); }
    bool eof() const override { return m_position >= int(m_pairs.size()); }
    bool hasCurrent() const override { return m_onRecord; }
    int recordCount() override; // reads the pairs not read yet
    int absolutePosition() override { return m_onRecord ? m_position : -1; }
    bool idsComplete() const override { return m_complete; }
    int knownCount() const override { return int(m_pairs.size()); }
    int knownPosition() const override { return m_onRecord ? m_position : -1; }
    bool readAhead(int milliseconds) override;
    void setProgressHandler(Recordset::ProgressHandler handler) override
    {
        m_progress = std::move(handler);
    }
    void setAbsolutePosition(int position) override;

    QVariant value(int field) const override;
    void edit() override;
    void addNew() override { refuse(); }
    void setValue(int field, const QVariant &value) override;
    void update() override;
    void cancelUpdate() override { m_own.reset(); }
    void deleteCurrent() override;
    Recordset::EditMode editMode() const override
    {
        return m_own ? Recordset::EditMode::Edit : Recordset::EditMode::None;
    }
    // The first table's record id: the table another set of the program shows and stores.
    qint64 currentId() const override;
    // A record of the first table stored elsewhere has its pairs only in a join read
    // afresh: placing them would need the second table read for it.
    int takeIn(qint64) override { return -1; }
    int letGo(qint64 id) override;

protected:
    static constexpr qint64 NoSecond = std::numeric_limits<qint64>::min();

    PairedKeyset(bool readOnlyAccess, Recordset::ProgressHandler progress);
    // The fields: the first table's (firstCount of them, as the table has them), then the
    // second's named "Table.Field". Called by the backend's constructor before the pairs.
    void describe(const QString &table,
                  const QString &otherTable,
                  QList<FieldDef> fields,
                  int firstCount);
    // In readPairs: each pair in turn, in the set's order.
    void addPair(qint64 first, qint64 second);
    // After the backend is ready to read pairs: the first record becomes current, read
    // with as few pairs as find it.
    void start() { settle(0, 1); }
    // One step of the pairs, and the first record when that step holds it (false when
    // more steps are needed: then start(), outside any lock held meanwhile).
    bool startAtOnce();

    // Reads further pairs for about the given time (at least one step); true when all
    // are read.
    virtual bool readPairs(int milliseconds) = 0;
    // How much of the pairs is read, 0-100, for the progress handler.
    virtual int readPercent() const = 0;

    // The pair's values in field order; false when its first record is gone. A second
    // record that no longer matches leaves its fields null.
    virtual bool fetchPair(qint64 first, qint64 second, QVector<QVariant> &values) = 0;
    // The second table's records that match the first record now, in their order.
    virtual std::vector<qint64> partnersOf(qint64 first) = 0;
    // A record set of the backend on source, a look-up of the first table.
    virtual std::unique_ptr<Recordset::Impl> openOwn(const QString &source, bool readOnly) = 0;

private:
    [[noreturn]] void refuse() const;
    // Reads pairs until the one at position is read (or all, for -1 and past the end),
    // calling the progress handler between steps; false from it throws ReadCancelled.
    void readUntil(int position);
    // Makes the record at position current, skipping those whose first record is gone in
    // the direction step (+1, -1).
    void settle(int position, int step);
    bool fetch(int position);
    // The first table's current record in a set of its own, or RecordDeleted.
    std::unique_ptr<Recordset::Impl> ownRecord();
    // The current record's pairs read again after its key may have changed; it stays
    // current, with no partner where it has none now.
    void pairAgain();

    QString m_source;
    QString m_table;
    QList<FieldDef> m_fields;
    int m_firstCount = 0; // fields of the first table, at the front of m_fields
    // Record ids; NoSecond for none. In blocks: a vector of millions moved whole to grow
    // would hold the window up.
    std::deque<std::pair<qint64, qint64>> m_pairs;
    bool m_complete = false; // every pair is read
    QVector<QVariant> m_values;
    int m_position = -1;
    bool m_onRecord = false;
    // m_position is where a record let go of was: the next move forward lands there.
    bool m_droppedHere = false;
    QString m_idField; // the first table's counter; empty: the set is read-only
    bool m_readOnlyAccess = false;
    std::unique_ptr<Recordset::Impl> m_own; // the first record being edited
    Recordset::ProgressHandler m_progress;
};

} // namespace engine
