#pragma once

// The Exchange menu's commands, the same on the main window and every child window.
namespace ExchangeCommands {

// Database guard; a file dialog for the CSV file; a first read of it with progress;
// then the import window, where the user checks the fields before anything is written.
void ImportCsv();
// Database and table guards; a file dialog for the new file; the record source
// (the table, or the records of the last look-up) written with progress.
void ExportCsv();
// The table or the last look-up to an Excel workbook (.xlsx) or an OpenDocument
// spreadsheet (.ods), by the name the user gives.
void ExportSpreadsheet();
// Database guard; a file dialog for an .xlsx or .ods file; its first sheet read and
// proposed in the import window, which lists the others to choose from.
void ImportSpreadsheet();

} // namespace ExchangeCommands
