#pragma once

#include "CsvReader.h"
#include "TypeGuess.h"

#include "engine/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SheetSpill;

// Import and export of CSV files. Long work reports progress (done of total) now and
// then; a progress function that returns false cancels: an export then leaves no
// file, an import stores nothing (ExchangeCancelled).
namespace csvtransfer {

using Progress = std::function<bool(qint64 done, qint64 total)>;

// Errors listed in one message at most.
inline constexpr int MaxListedErrors = 10;

// What a first read of a file found: its header, the records' count and a type
// proposal for each column. Rows with the wrong number of fields are errors here,
// before anything is written.
struct Analysis
{
    QString path;
    CsvReader::Encoding encoding = CsvReader::Encoding::Utf8;
    QChar separator = u',';
    QStringList headers;
    QList<TypeGuess> guesses;
    qint64 records = 0;
    int sheet = -1; // of a spreadsheet; -1 for a CSV file
    QStringList sheets; // all the spreadsheet's sheets, by name
    // A sheet's rows as this read found them, for the import to read instead of the file;
    // none where they could not be kept (the disk full).
    std::shared_ptr<const SheetSpill> rows;
};
// A file with more columns than a table of the target holds (maxFields, the counter
// among them; a file's limit unless given: engine::Database::maxFields) is refused right
// after its header.
Analysis analyse(const QString &path, const Progress &progress = {}, int maxFields = 0);
// The same for a sheet of an xlsx or ods file (SpreadsheetReader), by its place: the first
// row holding a value is the header; the messages name the sheet and row.
Analysis
analyseSheet(const QString &path, int sheet, const Progress &progress = {}, int maxFields = 0);

// A CSV column and the field it goes to; a column not imported has no field.
struct Column
{
    QString header;
    bool imported = true;
    engine::FieldDef field;
};

// Fields for a new table: names from the header made valid and unique (blank names
// become "Field N"); a column named ID is proposed as not imported, since the table
// numbers its records with its own ID counter.
QList<Column> proposeNewTable(const Analysis &analysis);
// Columns matched to the table's fields by name, ignoring case; the counter and the
// fields the engine cannot write are not filled from the file. unmatched: the headers
// of columns that match no field (or a field an earlier column of the same name took).
QList<Column> matchTable(const Analysis &analysis,
                         const engine::TableDef &table,
                         QStringList *unmatched = nullptr);
// The table a new import creates: the ID counter first, then the imported columns.
engine::TableDef newTableDef(const QString &name, const QList<Column> &columns);

// Reads the file again and stores every record in one transaction. newTable: the table
// is created first and removed again when the import fails or is cancelled. A value that
// does not fit its field stops the import before anything is kept; the message lists the
// first errors by line, field and value. Returns the records stored.
qint64 import(engine::Database &database,
              const QString &path,
              const QString &table,
              bool newTable,
              const QList<Column> &columns,
              const Progress &progress = {});

// Bad records listed by an import that stores the good ones, at most.
inline constexpr int MaxListedBadRecords = 10000;

struct ImportOptions
{
    // Store the records that fit and list the others, instead of storing nothing when
    // one does not fit. A rule a server checks only at the end still stops everything.
    bool storeGood = false;
    // Records left out, by number in the file (1: the first after the header), ascending.
    QList<qint64> leaveOut;
    // The sheet of a spreadsheet the records come from (Analysis::sheet); -1: a CSV file.
    int sheet = -1;
    // The analysis's rows of that sheet (Analysis::rows), read instead of the file.
    std::shared_ptr<const SheetSpill> rows;
};
struct ImportResult
{
    qint64 stored = 0;
    qint64 leftOut = 0;
    qint64 badCount = 0;
    // "Record 4, line 5, field Price: "x" is not a number.", up to MaxListedBadRecords.
    QStringList bad;
};
// As above; when no record at all is good, nothing is stored either.
ImportResult import(engine::Database &database,
                    const QString &path,
                    const QString &table,
                    bool newTable,
                    const QList<Column> &columns,
                    const ImportOptions &options,
                    const Progress &progress = {});

// Writes the record source (table name or look-up statement) to path: a header of field
// names, then one record per line. The file appears whole or not at all. Returns the
// records written.
qint64 exportSource(const engine::Database &database,
                    const QString &source,
                    const QString &path,
                    const Progress &progress = {});

} // namespace csvtransfer
