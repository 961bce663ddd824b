#pragma once

#include "CsvTransfer.h"

#include "engine/Database.h"

#include <QList>

// Finds the records of a CSV file that equal records already in a table, before an
// import appends them: equal on every field the file fills, text ignoring case as the
// database compares it, values as the import would store them. A value the field does
// not take makes its record no duplicate (the import reports it).
class DuplicateRecords
{
public:
    // The file's records (1: the first after the header) equal to a record of the table,
    // ascending. Throws ExchangeCancelled when progress says stop. sheet: of a
    // spreadsheet (csvtransfer::Analysis::sheet), -1 for a CSV file; rows: the sheet's rows
    // its analysis kept (Analysis::rows), read instead of the file, as the import reads them.
    static QList<qint64> find(const engine::Database &database,
                              const QString &path,
                              const QString &table,
                              const QList<csvtransfer::Column> &columns,
                              const csvtransfer::Progress &progress = {},
                              int sheet = -1,
                              const SheetSpill *rows = nullptr);
};
