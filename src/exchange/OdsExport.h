#pragma once

#include "CsvTransfer.h"

#include "engine/Database.h"

#include <QString>

// Export of a record source to an OpenDocument spreadsheet (.ods), one sheet, typed cells.
namespace odsexport {

// As xlsxexport::exportSource, with the same limits and messages: numbers, amounts,
// dates, Yes/No and texts as their cell types, a frozen header row, widths from the
// field sizes; written under a hidden name and renamed at the end, so a refusal, a
// failure or Cancel leaves no file and an older one as it was.
qint64 exportSource(const engine::Database &database,
                    const QString &source,
                    const QString &path,
                    const csvtransfer::Progress &progress = {});

// The sheet's name for a source: a table's own name with the characters a sheet's name
// cannot hold replaced, "Look-up" for a statement.
QString sheetName(const engine::Database &database, const QString &source);

} // namespace odsexport
