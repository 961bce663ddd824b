#pragma once

#include "engine/Definitions.h"

#include <QString>

// What the xlsx and ods exports share: a sheet's limits and their messages, the columns'
// widths, and the hidden name a workbook is written under before it is renamed into place.
namespace spreadsheetsheet {

// Rows of a sheet below its header row, and characters of one cell, at most (both
// formats, as the spreadsheet programs read them).
inline constexpr qint64 MaxRecords = 1048575;
inline constexpr qsizetype MaxCellText = 32767;

// Throws ExchangeError when the records do not fit in a sheet.
void checkRecordCount(qint64 records);
// The refusal of a text longer than a cell holds, naming its record and field.
[[noreturn]] void textTooLong(qint64 record, const QString &field, qsizetype characters);
// The refusal of bytes no cell can hold.
[[noreturn]] void binaryData(qint64 record, const QString &field);

// Characters of a column's width, from the field's size: a text's defined length, or what
// a value of the type usually takes; at least the name, at most 80.
int columnChars(const engine::FieldDef &field);

// A hidden name beside path for the file being written.
QString hiddenPath(const QString &path);
// Moves the finished hidden file over path in one step (an older file is replaced only
// now); removes it and throws ExchangeError when that fails.
void moveIntoPlace(const QString &hidden, const QString &path);
[[noreturn]] void cannotWrite(const QString &path, const QString &why);

} // namespace spreadsheetsheet
