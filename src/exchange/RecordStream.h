#pragma once

#include "platform/engine/Database.h"

#include <QList>
#include <QVariant>
#include <memory>

// Reads every record of a record source (a table, or a look-up statement of the look-up
// window's form) in record order, in one pass over the file, without the keyset a
// record set would build: export needs each record once, in order.
//
// This and RecordAppender are the two places outside the engine that know its SQLite
// backend; they belong in the engine's interface once it has calls for bulk reading
// and writing.
class RecordStream
{
public:
    RecordStream(const engine::Database &database, const QString &source);
    ~RecordStream();

    const QList<engine::FieldDef> &fields() const { return m_fields; }
    qint64 count(); // records the source holds
    // The next record's values in field order, each in its field's own representation.
    bool next(QList<QVariant> &values);

private:
    struct State;
    std::unique_ptr<State> m_state;
    QList<engine::FieldDef> m_fields;
};

// Appends records to one table inside one write transaction: all are stored or none.
class RecordAppender
{
public:
    // fields: the table's fields that receive values, in the order values are given.
    RecordAppender(engine::Database &database, const QString &table, const QList<engine::FieldDef> &fields);
    ~RecordAppender();

    // Runs work in the transaction; work calls append() for each record. An exception
    // from work or from append rolls everything back and goes on to the caller.
    void transaction(const std::function<void()> &work);
    void append(const QList<QVariant> &values); // the fields' own representations

private:
    struct State;
    std::unique_ptr<State> m_state;
};
