#pragma once

#include "SqliteStatement.h"
#include "engine/Backend.h"
#include "engine/Database.h"

#include <QVector>
#include <memory>
#include <utility>
#include <vector>

namespace engine::sqlite {

class FileConnection;

// The records of a join: one for each pair of matching records (a record of the first
// table without a match once, with empty second fields, when all its records are kept).
// The pairs are read whole when the set opens, in the first table's record order and the
// second's within it; a record's values are read again when it becomes current, so a
// second record changed meanwhile shows as it is now, and one deleted or no longer
// matching leaves its fields empty. The first table's fields are written through a set of
// its own on the record (history, checks and all), where that table has a counter to find
// it by; the second table's are never written, and no record is added through a join.
class JoinKeyset final : public Recordset::Impl
{
public:
    JoinKeyset(std::shared_ptr<FileConnection> connection,
               const Database::JoinDef &join,
               bool readOnlyAccess,
               Recordset::ProgressHandler progress);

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
    int recordCount() override { return int(m_pairs.size()); }
    int absolutePosition() override { return m_onRecord ? m_position : -1; }
    bool idsComplete() const override { return true; }
    int knownCount() const override { return int(m_pairs.size()); }
    int knownPosition() const override { return m_onRecord ? m_position : -1; }
    bool readAhead(int) override { return true; }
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

private:
    [[noreturn]] void refuse() const;
    // Makes the record at position current, skipping those whose first record is gone in
    // the direction step (+1, -1).
    void settle(int position, int step);
    bool fetch(int position);
    // The first table's current record in a set of its own, or RecordDeleted.
    std::unique_ptr<Recordset::Impl> ownRecord();
    // The current record's pairs read again after its key may have changed; it stays
    // current, with no partner where it has none now.
    void pairAgain();

    std::shared_ptr<FileConnection> m_connection;
    QString m_source;
    QString m_table;
    QList<FieldDef> m_fields;
    int m_firstCount = 0; // fields of the first table, at the front of m_fields
    std::vector<std::pair<qint64, qint64>> m_pairs; // record ids; 0 for no second record
    QVector<QVariant> m_values;
    int m_position = -1;
    bool m_onRecord = false;
    // m_position is where a record let go of was: the next move forward lands there.
    bool m_droppedHere = false;
    SqliteStatement m_fetch;
    SqliteStatement m_partners; // the second records of one first record, for pairAgain
    QString m_idField; // the first table's counter; empty: the set is read-only
    bool m_readOnlyAccess = false;
    std::unique_ptr<Recordset::Impl> m_own; // the first record being edited
    Recordset::ProgressHandler m_progress;
};

} // namespace engine::sqlite
