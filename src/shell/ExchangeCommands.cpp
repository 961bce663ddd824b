/*
 * Runs the import and export commands on the database named in the shared state, which is why each
 * starts with a guard. The two imports ask for a file, analyse it under a progress window and hand
 * the analysis to an ImportCsvWindow. The two exports share exportTo and differ only in the list
 * of file types they pass, each type carrying its own writer function. Refusals and cancellations
 * arrive from the readers and writers as ExchangeError and ExchangeCancelled, and are handled
 * here.
 */
#include "ExchangeCommands.h"

#include "exchange/windows/ImportCsvWindow.h"
#include "exchange/windows/ProgressWindow.h"

#include "engine/Database.h"
#include "exchange/ExchangeError.h"
#include "exchange/OdsExport.h"
#include "exchange/XlsxExport.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/SortOrder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace ExchangeCommands {

namespace {
QString importTitle()
{
    return QCoreApplication::translate("ExchangeCommands", "Import CSV");
}

QString csvFilter()
{
    return QCoreApplication::translate("ExchangeCommands", "CSV files (*.csv *.txt)");
}

QString allFilesFilter()
{
    return QCoreApplication::translate("ExchangeCommands", "All files (*)");
}

QString readingText(const QString &path)
{
    return QCoreApplication::translate("ExchangeCommands", "Reading %1...")
        .arg(QFileInfo(path).fileName());
}

// An import may add to the current table only where a server grants insert on it; a new
// table is open to the user either way, so the window then offers only that.
bool mayAddToCurrentTable()
{
    // Without a current table the answer is true before any rights are asked for, as there is no
    // table to ask about.
    return appState().CurrentTable.isEmpty() || CurrentPlace::tableRights().add;
}

QString startFolder()
{
    const QString data = appState().DataDirectory;
    // The folder is checked at each call, so a data directory that was never set, or has been
    // deleted since, gives way to the current directory.
    return !data.isEmpty() && QFileInfo(data).isDir() ? data : QDir::currentPath();
}
} // namespace

void ImportCsv()
{
    if (!DatabaseGuard())
        return;
    QWidget *owner = commands::mainWindow();
    const QString path = filedialog::getOpenFileName(
        owner, importTitle(), startFolder(), csvFilter() + QStringLiteral(";;") + allFilesFilter());
    if (path.isEmpty())
        return;
    // Declared outside the try block because it must outlive the progress window. That window is
    // destroyed at the end of the block, or while an exception unwinds, so it is gone before a
    // message box or the import window shows.
    csvtransfer::Analysis analysis;
    try {
        ProgressWindow progress(owner, readingText(path));
        // A file too wide for this database is refused at its header.
        analysis = csvtransfer::analyse(path, progress.progress(),
                                        engine::Database::maxFields(appState().CurrentDatabase));
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, importTitle());
        return;
    } catch (const ExchangeCancelled &) {
        // Cancelling a first read needs no message: nothing has been written at this point.
        return;
    }
    // The right to add is worked out once, here, and passed as a plain bool; a later change of the
    // current table does not alter it for this window.
    auto *window = new ImportCsvWindow(engine::Database::open(appState().CurrentDatabase), analysis,
                                       appState().CurrentTable, owner, mayAddToCurrentTable());
    window->show();
}

void ImportSpreadsheet()
{
    const QString title = QCoreApplication::translate("ExchangeCommands", "Import Spreadsheet");
    if (!DatabaseGuard())
        return;
    QWidget *owner = commands::mainWindow();
    const QString path = filedialog::getOpenFileName(
        owner, title, startFolder(),
        QCoreApplication::translate("ExchangeCommands", "Spreadsheets (*.xlsx *.ods)")
            + QStringLiteral(";;") + allFilesFilter());
    if (path.isEmpty())
        return;
    csvtransfer::Analysis analysis;
    try {
        ProgressWindow progress(owner, readingText(path));
        // The 0 selects the first sheet. The result has the same type as that of a CSV file, so
        // the same import window serves both.
        analysis = csvtransfer::analyseSheet(
            path, 0, progress.progress(), engine::Database::maxFields(appState().CurrentDatabase));
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, title);
        return;
    } catch (const ExchangeCancelled &) {
        return;
    }
    auto *window = new ImportCsvWindow(engine::Database::open(appState().CurrentDatabase), analysis,
                                       appState().CurrentTable, owner, mayAddToCurrentTable());
    window->show();
}

namespace {
using Writer = qint64 (*)(const engine::Database &,
                          const QString &,
                          const QString &,
                          const csvtransfer::Progress &);

// One format an export can write. The filter text doubles as a key, compared with the choice the
// dialog returns, so the filters within one list must differ. The suffix is held without its dot,
// as QFileInfo::suffix() returns it.
struct FileType
{
    QString filter; // as the file dialog shows it
    QString suffix;
    Writer write;
};

// The table or the look-up's records to a file the user names, of the first type unless
// the name's suffix or the dialog's choice says another; the writer leaves no file on a
// refusal or Cancel.
void exportTo(const QString &title, const QList<FileType> &types)
{
    if (!DatabaseAndTableGuard())
        return;
    QWidget *owner = commands::mainWindow();
    const engine::Database db = engine::Database::open(appState().CurrentDatabase);
    // A look-up's records are what goes out: the name says so.
    const bool lookup = SortOrder::picks(appState().RecordSource, appState().CurrentTable);
    // For a table Clients and a first type of csv this suggests "Clients.csv", or "Clients
    // look-up.csv" when the record source is a look-up. The list of types must not be empty, as
    // first() is used here and below.
    const QString suggested
        = QDir(startFolder())
              .filePath(appState().CurrentTable
                        + (lookup ? QStringLiteral(" look-up.") : QStringLiteral("."))
                        + types.first().suffix);
    QStringList filters;
    for (const FileType &type : types)
        filters += type.filter;
    filters += allFilesFilter();
    // Goes in as the preselected filter and comes back as the user's choice. If that is the "all
    // files" entry, the loop over the filters matches nothing and the first type stands.
    QString chosenFilter = types.first().filter;
    QString path = filedialog::getSaveFileName(owner, title, suggested, filters.join(u";;"),
                                               filedialog::Replace::DialogAsks, &chosenFilter);
    if (path.isEmpty())
        return;
    const FileType *type = &types.first();
    for (const FileType &t : types)
        if (t.filter == chosenFilter)
            type = &t;
    // Runs after the filter loop so that a typed suffix wins: "report.ODS" saved under the xlsx
    // filter is written as ods. A suffix that matches no type, as in "report.txt", leaves both the
    // filter's type and the name as they are.
    for (const FileType &t : types)
        if (QFileInfo(path).suffix().compare(t.suffix, Qt::CaseInsensitive) == 0)
            type = &t;
    // Only a bare name is completed, and by now type is the one the filter chose: "report" under
    // the ods filter becomes "report.ods".
    if (QFileInfo(path).suffix().isEmpty())
        path += u'.' + type->suffix;
    const Writer write = type->write;
    try {
        qint64 n = 0;
        { // the progress dialog goes before any message box shows
            ProgressWindow progress(owner,
                                    QCoreApplication::translate("ExchangeCommands", "Writing %1...")
                                        .arg(QFileInfo(path).fileName()));
            // The record source is passed, not the current table, so that a look-up exports just
            // its own records. The returned count feeds the message below.
            n = write(db, appState().RecordSource, path, progress.progress());
        }
        // One sentence for each number: the word for records agrees with it.
        const QString text = n == 1
            ? QCoreApplication::translate("ExchangeCommands", "%1 record exported to %2.")
            : QCoreApplication::translate("ExchangeCommands", "%1 records exported to %2.");
        // Both values go into one arg() call, which fills the places in a single pass; with
        // chained calls, a "%2" inside the path or name could be taken for a place to fill.
        MsgBox(text.arg(QLocale().toString(n), QDir::toNativeSeparators(path)), MsgBoxStyle::Notice,
               title);
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, title);
    } catch (const ExchangeCancelled &) {
        MsgBox(QCoreApplication::translate("ExchangeCommands",
                                           "The export was cancelled; %1 was not written.")
                   .arg(QDir::toNativeSeparators(path)),
               MsgBoxStyle::Notice, title);
    }
}
} // namespace

void ExportCsv()
{
    // With a single type neither the filter nor the suffix can change the writer, so "list.txt" is
    // written as CSV too.
    exportTo(QCoreApplication::translate("ExchangeCommands", "Export CSV"),
             {{csvFilter(), QStringLiteral("csv"), &csvtransfer::exportSource}});
}

void ExportSpreadsheet()
{
    // The order counts: xlsx comes first, so it gives the suggested name its suffix and is the
    // format used when neither filter nor suffix decides.
    exportTo(QCoreApplication::translate("ExchangeCommands", "Export Spreadsheet"),
             {{QCoreApplication::translate("ExchangeCommands", "Excel workbooks (*.xlsx)"),
               QStringLiteral("xlsx"), &xlsxexport::exportSource},
              {QCoreApplication::translate("ExchangeCommands", "OpenDocument spreadsheets (*.ods)"),
               QStringLiteral("ods"), &odsexport::exportSource}});
}

} // namespace ExchangeCommands
