#pragma once

#include "exchange/CsvTransfer.h"

class QString;
class QWidget;

// The Exchange menu's commands, the same on the main window and every child window.
namespace ExchangeCommands {

// Database guard; a file dialog for the CSV file; a first read of it with progress;
// then the import window, where the user checks the fields before anything is written.
void ImportCsv();
// Database and table guards; a file dialog for the new file; the record source
// (the table, or the records of the last look-up) written with progress.
void ExportCsv();

// "1 record", "3 records": a count with its noun in the right number.
QString counted(qint64 n, const char *singular, const char *plural);

// Long work with a progress dialog whose Cancel stops it (the returned function says
// false once Cancel was pressed). The dialog shows only when the work lasts.
class ProgressWindow
{
public:
    ProgressWindow(QWidget *parent, const QString &label);
    ~ProgressWindow();
    csvtransfer::Progress progress();

private:
    struct Impl;
    Impl *m_impl;
};

} // namespace ExchangeCommands
