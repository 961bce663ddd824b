#pragma once

#include "platform/engine/Database.h"
#include "platform/engine/Recordset.h"
#include "SqliteStatement.h"

#include <QVector>
#include <memory>

namespace engine {

// A keyset of record ids (8 bytes a record) in rowid order over one table, with the
// current record's values fetched when it becomes current.
class Recordset::Impl
{
public:
    Impl(std::shared_ptr<Database::Connection> connection, QString source, bool readOnlyAccess);

    // The connection is declared first so that the statements below go before it.
    std::shared_ptr<Database::Connection> m_connection;
    QString m_source;
    QString m_table;
    QList<FieldDef> m_fields;
    QString m_rowid; // the name that reaches the record id in this table
    bool m_readOnlyAccess = false;
    bool m_hasRowid = true;

    QVector<qint64> m_ids;
    int m_pos = -1;            // -1: before the first; m_ids.size(): after the last
    bool m_onRecord = false;   // m_pos names a record whose values are in m_values
    bool m_afterDelete = false; // the record at m_pos was deleted through this set
    QVector<QVariant> m_values;

    EditMode m_mode = EditMode::None;
    QVector<QVariant> m_buffer;
    QVector<bool> m_dirty;

    sqlite::SqliteStatement m_fetch;

    int fieldIndex(const QString &name) const;
    int requireField(const QString &name) const; // throws FieldNotFound
    bool fetch(qint64 id);                       // false when the record is gone
    void readBack(qint64 id, const QVector<QVariant> &written); // after a committed write
    void moveTo(int start, int direction);
    void moveToPosition(int position); // throws NoCurrentRecord out of range
    void cancel();
    void checkWritable() const;
    const QVariant &currentValue(int index) const;
    void setValue(int index, const QVariant &value);
    void update();
    void deleteCurrent();
    void edit();
    void addNew();
    [[noreturn]] void rethrowMissing(const EngineError &e) const;
};

} // namespace engine
