#pragma once

#include "ServerConnection.h"
#include "engine/EngineError.h"
#include "engine/SlicedKeyset.h"

#include <QStringList>
#include <QVector>
#include <memory>

namespace engine::postgres {

class ServerSession;

// A keyset over a server table or a look-up of one: the records' key values (the
// counter, or the table's integer primary key) in key order, read as on files (see
// SlicedKeyset): the first ids when the set opens, the others when a move needs them
// (MoveLast reads from the end) or readAhead() is given time. A whole table's keys are
// read by count from either end of the gap, a look-up's in slices of the key range.
//
// A record's values are read when it becomes current, with its row version (xmin).
// Writes are single statements that commit at once and change the record only while
// its row version is still the one read, so a change another user made meanwhile is
// never overwritten: RecordChangedByAnotherUser, nothing written. A record another
// user deleted is RecordDeleted, as on files, and is dropped from the set.
//
// A table without an integer key is read whole when the set opens (keyed by the
// server's row addresses) and can only be browsed.
class ServerKeyset : public SlicedKeyset
{
public:
    ServerKeyset(std::shared_ptr<ServerConnection> connection,
                 QString source,
                 bool readOnlyAccess,
                 Recordset::ProgressHandler progress);
    ~ServerKeyset() override;

    QString source() const override { return m_source; }
    QString tableName() const override { return m_table; }
    const QList<FieldDef> &fields() const override { return m_fields; }
    int fieldIndex(const QString &name) const override;
    bool updatable() const override;
    int recordCount() override;
    void holdCurrent(const std::function<void()> &work) override;

    // The statement that opens a set on a whole table: the range's end and the first
    // record. Kept with the table's remembered definition, so an open builds no SQL.
    static QString firstStepsSql(const QString &quotedKey, const QString &quotedTable);

private:
    struct Row
    {
        QVector<QVariant> values;
        QString version; // xmin as text
    };

    void adopt(const ServerConnection::ServerTable &table);
    // false: the table is no longer as described. shown: m_current holds the first record.
    bool readFirstSteps(const ServerConnection::ServerTable &table, bool &shown);
    int readSlice(int direction) override;
    int readSteps(int direction); // a set without condition
    void readRestTogether(); // a look-up's ids not read yet, in one statement
    bool firstIdFrom(qint64 low, qint64 &found) override;
    bool lastIdUpTo(qint64 high, qint64 &found) override;
    void readIds(qint64 low, qint64 high, std::vector<qint64> &out) override;
    bool fetchPending(qint64 id) override { return fetchRow(id, m_scratch); }
    void acceptPending() override { std::swap(m_current, m_scratch); }
    bool fetchRow(qint64 id, Row &row, bool lock = false);
    void checkWritable() const override;
    const QVector<QVariant> &currentValues() const override { return m_current.values; }
    bool rereadForEdit() override;
    QVariant bufferValue(int index, const QVariant &value) const override;
    void writeBuffer(const QList<int> &changed) override;
    PgResult writeBufferNow(const QList<int> &changed, bool withHistory);
    bool deleteStoredNow(bool withHistory);
    bool deleteStored() override;
    QString columnList() const;
    void rowFrom(const class PgResult &result, int row, int firstColumn, Row &out) const;
    QVariant keyParam(qint64 id) const;
    [[noreturn]] void rethrowMissing(const EngineError &e) const;

    std::shared_ptr<ServerConnection> m_connection;
    ServerSession &m_session;
    QString m_source;
    QString m_table; // as stored
    QString m_quoted; // quoted table name
    QList<FieldDef> m_fields;
    QString m_key; // quoted key column; empty: keyed by row address, browse only
    QStringList m_addresses; // a browse-only set's row addresses, which m_ids index
    bool m_readOnlyAccess = false;
    QString m_where = QStringLiteral("true");
    bool m_filtered = false; // a look-up: its ids are read in slices of the key range
    QList<QVariant> m_params;
    QList<QPair<QString, QString>> m_order; // the source's ORDER BY keys; empty: key order
    // From the opening's keys on: the set's keys in m_order, sorted by the server.
    void startSorted();

    Row m_current;
    Row m_scratch;
};

} // namespace engine::postgres
