#pragma once

#include <QJsonObject>

#include "SqliteStatement.h"
#include "StatementTranslator.h"
#include "engine/SlicedKeyset.h"

#include <QHash>
#include <QVector>
#include <functional>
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

    Keyset(std::shared_ptr<FileConnection> connection,
           QString source,
           bool readOnlyAccess,
           Recordset::ProgressHandler progress);

    QString source() const override { return m_source; }
    QString tableName() const override { return m_table; }
    const QList<FieldDef> &fields() const override { return m_fields; }
    bool updatable() const override;
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    void setAbsolutePosition(int position) override;
    void readRows(int first, int count, const Recordset::RowHandler &row) override;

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

    // Statement texts, each prepared when first used and kept by the connection (kept()):
    // the set's ids in a rowid range, the first rowid at or above one, the last at or
    // below one, a record by its id.
    QString m_sliceSql, m_nextRowidSql, m_lastRowidSql, m_fetchSql;
    QString m_rowsSql; // records by up to RowsAtOnce ids, made when first used
    static constexpr int RowsAtOnce = 32;
    QList<QVariant> m_params; // of the source's condition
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

    // A table whose ids other programs reuse and renumber (no INTEGER PRIMARY KEY) keeps a
    // fingerprint of each record's identity fields as the set read it: a record another
    // program put under a known id is not the set's, and after a renumbering (VACUUM)
    // the set finds its records again by their fingerprints.
    bool m_fingerprinted = false;
    bool m_keyless = false; // the identity is every field: the table has no primary key
    QString m_printSql; // ", fm_fingerprint(...)" of the identity fields
    QHash<qint64, quint64> m_prints;
    quint64 m_lastPrint = 0; // of the record fetchRow read last
    qint64 m_rangeEnd = 0; // the table's last id when the set opened or was matched again
    int m_schemaVersion = 0; // the file's, which VACUUM counts up
    bool m_reconciling = false; // a move after reconcile(): no second one
    QList<TranslatedStatement::OrderKey> m_order; // the source's ORDER BY; empty: id order
    // From the opening's ids on: the set's ids in m_order, sorted on a second connection.
    // True when an index gives the order, so the ids are stepped here without a sort.
    bool startSorted();
    QString m_where; // the source's condition and its values, empty for a whole table
    QList<QVariant> m_whereParams;
    QString m_aboveSql;
    struct Renumbered
    {
    }; // thrown by a fetch that finds the ids renumbered, caught by following()

    int schemaVersion();
    // Runs a move; when it meets renumbered ids, matches the set to the table and moves again.
    void following(const std::function<void()> &move);
    // Before a write: the ids of a file another program vacuumed are matched again.
    void followRenumbering();
    // Matches the set's records to the table's by fingerprint, in id order.
    void reconcile();
    // For a table without a key: the record under id was changed where it is, not put
    // there in place of the one read (a new record gets an id above every existing one).
    bool changedInPlace(qint64 id);

    // Everything of the opening but the move to the first record; true when it read that
    // record too (into m_scratch).
    bool prepare();
    // The connection's statement for sql: sets that open again and again (a sort, a
    // view's refresh) prepare nothing after the first. Reset after each use.
    SqliteStatement &kept(const QString &sql);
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
    bool fetchPending(qint64 id) override;
    Near fetchPendingNear(qint64 id, int direction, qint64 &beyond) override;
    QString m_fetchAfterSql, m_fetchBeforeSql; // the first record at or after an id, the last
                                               // at or before
    void acceptPending() override { accept(m_scratch); }
    void checkWritable() const override;
    const QVector<QVariant> &currentValues() const override { return m_values; }
    bool rereadForEdit() override;
    QVariant bufferValue(int index, const QVariant &value) const override;
    void writeBuffer(const QList<int> &changed) override;
    bool deleteStored() override;
    // The writes themselves; with history, inside the transaction that writes its row.
    qint64 writeBufferNow(const QList<int> &changed, bool withHistory); // the record's id
    bool deleteStoredNow(bool withHistory);
    // The record's stored values as the history keeps them.
    QJsonObject storedAsHistory(qint64 id);
    [[noreturn]] void rethrowMissing(const EngineError &e) const;
    QString keyCondition() const; // WHERE text selecting one record by its id
    void bindKey(SqliteStatement &st, int first, qint64 id) const;
    QString sameRecordCondition() const; // " AND " each identity field IS its stored value
    QList<QVariant> identityValues() const;
    bool recordExists(qint64 id);
    bool holdsBinary(int index) const;
};

} // namespace engine::sqlite
