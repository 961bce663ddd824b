#pragma once

#include "SqliteStatement.h"
#include "engine/SlicedKeyset.h"

#include <QVector>
#include <memory>

namespace engine::sqlite {

class FileConnection;

// A keyset of record ids in rowid order over one table, read in slices of the rowid range
// (see SlicedKeyset), with the current record's values fetched when it becomes current. A
// table without rowid is keyed by its primary key instead (m_ids then index m_keys), read
// whole, and is only browsed.
class Keyset final : public SlicedKeyset
{
public:
    using EditMode = Recordset::EditMode;

    Keyset(std::shared_ptr<FileConnection> connection, QString source, bool readOnlyAccess,
           Recordset::ProgressHandler progress);

    QString source() const override { return m_source; }
    QString tableName() const override { return m_table; }
    const QList<FieldDef> &fields() const override { return m_fields; }
    bool updatable() const override;
    QVariant value(int field) const override { return currentValue(field); }
    void edit() override;
    void setValue(int index, const QVariant &value) override;
    void update() override;
    void deleteCurrent() override;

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

    // Each prepared when first used (kept()) from the text beside it.
    SqliteStatement m_slice;      // the set's ids in a rowid range
    SqliteStatement m_nextRowid;  // the first rowid at or above one
    SqliteStatement m_lastRowid;  // the last rowid at or below one
    QString m_sliceSql, m_nextRowidSql, m_lastRowidSql, m_fetchSql;
    QList<QVariant> m_params;             // of the source's condition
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

    SqliteStatement m_fetch;

    // Everything of the opening but the move to the first record; true when it read that
    // record too (into m_scratch).
    bool prepare();
    SqliteStatement &kept(SqliteStatement &st, const QString &sql);
    int fieldIndex(const QString &name) const override;
    int requireField(const QString &name) const; // throws FieldNotFound
    bool fetchRow(qint64 id, QVector<QVariant> &raw); // false when the record is gone
    void accept(QVector<QVariant> &raw); // makes raw the current values (takes it)
    bool fetch(qint64 id); // fetchRow, then accept
    void readBack(qint64 id, const QVector<QVariant> &written); // after a committed write
    int readSlice(int direction) override;
    bool firstIdFrom(qint64 low, qint64 &found) override;
    bool lastIdUpTo(qint64 high, qint64 &found) override;
    void readIds(qint64 low, qint64 high, std::vector<qint64> &out) override;
    bool fetchPending(qint64 id) override { return fetchRow(id, m_scratch); }
    void acceptPending() override { accept(m_scratch); }
    void checkWritable() const override;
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
