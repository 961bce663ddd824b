/*
 * Copies the user tables of one database into another that has none. The constructor does the
 * checks that need no records and puts the tables in an order that respects look-ups; run then
 * counts the records and copies table after table inside one transaction on the target. Each value
 * passes through its CSV text form, written by csvvalues::toCsv and read back by
 * csvvalues::fromCsv for the target's field. Errors and cancelling both travel as exceptions out
 * through that transaction.
 */
#include "DatabaseCopy.h"

#include <QCoreApplication>

#include "CsvValues.h"
#include "ExchangeError.h"
#include "ServerAddress.h"

#include "engine/EngineError.h"
#include "engine/RecordStream.h"

#include <QLocale>
#include <algorithm>

using namespace engine;

namespace {
// Records between two progress reports, counted across tables and not per table.
constexpr qint64 ProgressEvery = 256;

// System tables are left out, so they do not make a target count as filled.
QStringList userTableNames(const Database &database)
{
    QStringList names;
    for (const TableDef &def : database.tableDefs())
        if (!def.isSystem())
            names << def.name;
    return names;
}

// Cancelling is an exception, so it ends the copy from any depth without return codes. With no
// progress function set, nothing is reported and nothing cancels.
void report(const csvtransfer::Progress &progress, qint64 done, qint64 total)
{
    if (progress && !progress(done, total))
        throw ExchangeCancelled();
}

// Keeps messages short: a value of 41 or more characters becomes its first 37 and three dots, 40
// in all.
QString shown(const QString &value)
{
    return value.size() > 40 ? value.left(37) + QStringLiteral("...") : value;
}
} // namespace

DatabaseCopy::DatabaseCopy(Database source, Database target)
    : m_source(std::move(source))
    , m_target(std::move(target))
{
    // Asks the member, since the parameter has already been moved from.
    if (const QStringList there = userTableNames(m_target); !there.isEmpty())
        throw ExchangeError(
            (there.size() == 1
                 ? QCoreApplication::translate(
                     "DatabaseCopy",
                     "The server database %1 is not empty: it holds the table %2. A database is "
                     "copied only into an empty one, so that nothing there is mixed with it or "
                     "overwritten.")
                 : QCoreApplication::translate(
                     "DatabaseCopy",
                     "The server database %1 is not empty: it holds the tables %2. A database is "
                     "copied only into an empty one, so that nothing there is mixed with it or "
                     "overwritten."))
                .arg(ServerAddress::displayName(m_target.filePath(), m_target.displayName()),
                     there.join(QStringLiteral(", "))));
    for (const TableDef &def : m_source.tableDefs()) {
        if (def.isSystem())
            continue;
        // Values travel as text, which bytes do not survive: refused before anything
        // is written rather than copied without them.
        for (const FieldDef &f : def.fields)
            if (f.type == Binary || f.type == LongBinary)
                throw ExchangeError(QCoreApplication::translate(
                                        "DatabaseCopy",
                                        "The field %1 of the table %2 holds binary data, which "
                                        "cannot be copied to a server. Nothing was copied.")
                                        .arg(f.name, def.name));
        m_tables << def;
    }
    // The server holds a look-up to its references: a table looked up goes over (and is
    // filled) before the tables that look it up, whatever order the file keeps them in.
    QList<TableDef> ordered;
    // Each round moves one table over: the first whose look-ups point at no other table still
    // waiting. With Orders looking up Customers and the file listing Orders first, Orders is
    // passed over, Customers goes, then Orders. A table looking up itself, or one that is not in
    // the list, does not wait for it.
    while (!m_tables.isEmpty()) {
        const auto ready = std::find_if(m_tables.begin(), m_tables.end(), [&](const TableDef &t) {
            return std::none_of(t.fields.cbegin(), t.fields.cend(), [&](const FieldDef &f) {
                return f.isLookup() && f.lookupTable.compare(t.name, Qt::CaseInsensitive) != 0
                    && std::any_of(m_tables.cbegin(), m_tables.cend(), [&](const TableDef &o) {
                           return o.name.compare(f.lookupTable, Qt::CaseInsensitive) == 0;
                       });
            });
        });
        // When tables look each other up, none is ready; taking the first one keeps the loop from
        // running forever.
        const auto next = ready == m_tables.end() ? m_tables.begin() : ready; // a cycle
        // Copied before the erase, which invalidates the iterator.
        ordered << *next;
        m_tables.erase(next);
    }
    m_tables = ordered;
}

// Opens a stream on each table just to count, so it has a cost on every call.
qint64 DatabaseCopy::records()
{
    qint64 total = 0;
    for (const TableDef &def : m_tables)
        total += RecordStream(m_source, def.name).count();
    return total;
}

qint64 DatabaseCopy::run(const csvtransfer::Progress &progress)
{
    // Counted once before copying starts, so the total stays fixed while done grows.
    const qint64 total = records();
    qint64 done = 0;
    report(progress, 0, total);
    // One transaction spans all tables, so a failure in the last one also concerns those before
    // it; the "Nothing was copied" messages rest on this.
    m_target.transaction([&] {
        for (const TableDef &def : m_tables)
            copyTable(def, done, total, progress);
    });
    report(progress, total, total);
    return done;
}

// Expects to run inside run's transaction, after the tables this one looks up. done is shared by
// all tables and goes on counting from where the previous one stopped.
void DatabaseCopy::copyTable(const TableDef &table,
                             qint64 &done,
                             qint64 total,
                             const csvtransfer::Progress &progress)
{
    // The indexes come after the records: one build per index instead of an update per
    // record.
    TableDef bare = table;
    bare.indexes.clear();
    m_target.createTable(bare);

    RecordStream in(m_source, table.name);
    // The stream's own field list serves both sides, so index k means the same field in reading,
    // checking and storing.
    const QList<FieldDef> fields = in.fields();
    RecordAppender out(m_target, table.name, fields, csvvalues::fromCsv);
    QList<RecordStream::Raw> raw;
    // Starts again for each table and is raised before use, so messages count records from 1.
    qint64 record = 0;
    out.transaction([&] {
        while (in.next(raw)) {
            ++record;
            for (int k = 0; k < fields.size(); ++k) {
                const QVariant value = in.value(k);
                // The constructor refused fields declared as binary; this finds bytes kept in a
                // field of another type, which only reading the values can show.
                if (csvvalues::holdsBinaryData(fields[k], value))
                    throw ExchangeError(
                        QCoreApplication::translate(
                            "DatabaseCopy",
                            "Table %1, record %2, field %3 holds binary data, which "
                            "cannot be copied to a server. Nothing was copied.")
                            .arg(table.name, QLocale().toString(record), fields[k].name));
                const QString text = csvvalues::toCsv(fields[k], value);
                try {
                    out.set(k, text);
                } catch (const EngineError &e) {
                    // The engine's error does not say where it happened, so table, record, field
                    // and the shortened value are added here.
                    throw ExchangeError(QCoreApplication::translate(
                                            "DatabaseCopy",
                                            "Table %1, record %2, field %3: \"%4\" cannot be "
                                            "stored on the server (%5) Nothing was copied.")
                                            .arg(table.name, QLocale().toString(record),
                                                 fields[k].name, shown(text), e.text()));
                }
            }
            out.store();
            if (++done % ProgressEvery == 0)
                report(progress, done, total);
        }
    });
    // Still within run's transaction: an index that cannot be built fails the whole copy, not just
    // this table.
    for (const IndexDef &index : table.indexes)
        m_target.createIndex(table.name, index);
    // Brings the count up to date after a table whose size is no multiple of 256.
    report(progress, done, total);
}
