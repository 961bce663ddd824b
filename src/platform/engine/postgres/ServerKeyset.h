#pragma once

#include "ServerConnection.h"
#include "platform/engine/Backend.h"
#include "platform/engine/EngineError.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QVector>
#include <memory>

namespace engine::postgres {

class ServerSession;

// A keyset over a server table or a look-up of one: the records' key values (the
// counter, or the table's integer primary key) in key order, read in slices of the key
// range as on files: the first slice when the set opens, the others when a move needs
// them (MoveLast reads from the end) or readAhead() is given time. m_ids holds the keys
// read from the start (below m_gap) and those read back from the end (from m_gap on);
// the keys m_gapLow..m_gapHigh between are not read yet.
//
// A record's values are read when it becomes current, with its row version (xmin).
// Writes are single statements that commit at once and change the record only while
// its row version is still the one read, so a change another user made meanwhile is
// never overwritten: RecordChangedByAnotherUser, nothing written. A record another
// user deleted is RecordDeleted, as on files, and is dropped from the set.
//
// A table without an integer key is read whole when the set opens (keyed by the
// server's row addresses) and can only be browsed.
class ServerKeyset : public Recordset::Impl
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
    void setProgressHandler(Recordset::ProgressHandler handler) override
    {
        m_progress = std::move(handler);
    }
    void setAbsolutePosition(int position) override;
    QVariant value(int field) const override;
    void edit() override;
    void addNew() override;
    void setValue(int field, const QVariant &value) override;
    void update() override;
    void cancelUpdate() override { cancel(); }
    void deleteCurrent() override;
    Recordset::EditMode editMode() const override { return m_mode; }

private:
    struct Row
    {
        QVector<QVariant> values;
        QString version; // xmin as text
    };

    bool complete() const { return m_gapLow > m_gapHigh; }
    void adopt(const ServerConnection::ServerTable &table);
    // false: the table changed. shown: m_current holds the first record.
    bool readFirstSteps(const QString &shape, const QString &oid, bool &shown);
    int readSlice(int direction);
    int readSteps(int direction, const QElapsedTimer &clock); // a set without condition
    int progressPercent() const;
    void reportProgress();
    void readAll();
    void removeIds(int from, int count);
    void moveTo(int start, int direction);
    bool fetchRow(qint64 id, Row &row);
    void accept(Row &row);
    void cancel();
    void checkWritable() const;
    QString columnList() const;
    void rowFrom(const class PgResult &result, int row, int firstColumn, Row &out) const;
    QVariant keyParam(qint64 id) const;
    [[noreturn]] void rethrowMissing(const EngineError &e) const;
    void dropCurrent(); // the current record is gone: out of the set, no current record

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

    QVector<qint64> m_ids;
    int m_gap = 0;
    qint64 m_gapLow = 0, m_gapHigh = -1;
    qint64 m_firstId = 0;
    static constexpr int FirstStep = 256; // ids read when the set opens
    qint64 m_span = 4096;
    Recordset::ProgressHandler m_progress;

    int m_pos = -1;
    bool m_onRecord = false;
    bool m_afterDelete = false;
    Row m_current;
    Row m_scratch;

    Recordset::EditMode m_mode = Recordset::EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_dirty;
};

} // namespace engine::postgres
