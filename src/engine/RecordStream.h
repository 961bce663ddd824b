#pragma once

#include "Database.h"

#include <QByteArrayView>
#include <QList>
#include <QVariant>
#include <functional>
#include <memory>

namespace engine {

// Reads every record of a record source (a table, or a look-up statement of the look-up
// window's form) in record order, in one pass over the file, without the keyset a
// record set would build: export needs each record once, in order.
// Bulk work (an export, an import) that a keyset and a commit per record cannot afford.
class RecordStream
{
public:
    // Shown: a look-up field gives the text of the record it refers to (a Text field
    // then), as reports and exports print it; Stored: the record ID it holds.
    enum class Values { Stored, Shown };
    RecordStream(const Database &database, const QString &source, Values values = Values::Stored);
    ~RecordStream();

    const QList<FieldDef> &fields() const;
    qint64 count(); // records the source holds

    // Called now and then while count() or next() works through many records that it does
    // not give (a look-up's count, the search for its next match), so that events can run;
    // false interrupts the work with ReadCancelled, which ends the pass. The percent is 0:
    // the end is not known.
    void setProgressHandler(Recordset::ProgressHandler handler);

    // A value as the file holds it, for writers that turn it into text themselves: the
    // bytes stay valid until the next call of next().
    struct Raw
    {
        enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
        qint64 integer = 0;
        double real = 0;
        const char *data = nullptr; // Text: UTF-8; Blob: the bytes
        int size = 0;
    };
    // Moves to the next record and gives its stored values in field order.
    bool next(QList<Raw> &values);
    // A field of the current record in the field's own representation.
    QVariant value(int field) const;

    class Source; // the backend's pass

private:
    std::unique_ptr<Source> m_source;
};

// Appends records to one table inside one write transaction: all are stored or none.
// Values come as text. The plain forms (whole numbers, "." decimals, ISO dates, Yes/No,
// text that fits) go straight into what the file stores; every other text goes through
// the caller's conversion to the field's value (values::fromText unless given), whose
// error names what is wrong.
class RecordAppender
{
public:
    using Conversion = std::function<QVariant(const FieldDef &field, const QString &text)>;

    // fields: the table's fields that receive values, in the order values are given.
    RecordAppender(Database &database,
                   const QString &table,
                   const QList<FieldDef> &fields,
                   Conversion convert = {});
    ~RecordAppender();

    // Runs work in the transaction; work calls set() and store() for each record. An
    // exception from work rolls everything back and goes on to the caller.
    void transaction(const std::function<void()> &work);
    // The value of field k for the next record; throws EngineError as values::fromText.
    void set(int k, const QString &text);
    // The same from UTF-8 bytes, which need stay valid only until store().
    void set(int k, QByteArrayView utf8);
    // Inserts the record of the values set. A backend may hold records back and write
    // many at once: a record that breaks a rule of the table (ConstraintFailed) may then
    // be reported by a later store() or by flush(), and failedMark() is the mark that
    // record was stored with (the caller's own number for it, a line of a file).
    void store(qint64 mark = -1);
    // Writes the records held back; transaction() does at the end of work.
    void flush();
    qint64 failedMark() const { return m_failedMark; }
    // A rule of another tool's table can end the whole transaction when it is broken:
    // nothing can be stored after that.
    bool transactionEnded() const;

    class Target; // the backend's table

private:
    std::unique_ptr<Target> m_target;
    qint64 m_failedMark = -1;
};

} // namespace engine
