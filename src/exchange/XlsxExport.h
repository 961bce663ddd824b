#pragma once

#include "CsvTransfer.h"
#include "SpreadsheetSheet.h"

#include "engine/Database.h"

#include <QString>

// Export of a record source to an Excel workbook (.xlsx), one sheet, typed cells.
namespace xlsxexport {

// Rows of a sheet below its header row, and characters of one cell, at most.
inline constexpr qint64 MaxRecords = spreadsheetsheet::MaxRecords;
inline constexpr qsizetype MaxCellText = spreadsheetsheet::MaxCellText;

// Writes the source's records in its order: numbers as numbers, currency and dates with
// their number formats, Yes/No as booleans, nulls as empty cells, texts as texts (never a
// formula); the field names as a frozen header row. The workbook is written under a
// hidden name beside path and renamed over it at the end, so a refusal, a failure or
// Cancel (ExchangeCancelled) leaves no file and an older one as it was. Throws
// ExchangeError naming the record and field that a sheet cannot hold. Returns the records.
qint64 exportSource(const engine::Database &database,
                    const QString &source,
                    const QString &path,
                    const csvtransfer::Progress &progress = {});

} // namespace xlsxexport
