/*
 * Runs the CSV import and export commands. Each passes a guard, asks for a path, starts the
 * csvtransfer work under a ProgressWindow and turns an ExchangeError into a message box. The work
 * reports through the callback from progress(), which shows the dialog, lets events through and
 * answers false once Cancel was clicked. Import only analyses the file here and leaves the rest to
 * an ImportCsvWindow, while export finishes its file before it tells the count.
 */
#include "ExchangeCommands.h"

#include "ImportCsvWindow.h"

#include "exchange/ExchangeError.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "engine/Database.h"
#include "state/CommandTable.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>

#include <limits>

namespace ExchangeCommands {

namespace {
const QString ImportTitle = QStringLiteral("Import CSV");
const QString ExportTitle = QStringLiteral("Export CSV");
const QString Filter = QStringLiteral("CSV files (*.csv *.txt);;All files (*)");

// Falls back to the working directory when the data directory is empty, missing or not a folder.
QString startFolder()
{
    const QString data = appState().DataDirectory;
    return !data.isEmpty() && QFileInfo(data).isDir() ? data : QDir::currentPath();
}
} // namespace

// Only exactly 1 takes the singular, so 0 gives "0 records"; the digits are grouped as the default
// locale does.
QString counted(qint64 n, const char *singular, const char *plural)
{
    return QLocale().toString(n) + u' ' + QString::fromUtf8(n == 1 ? singular : plural);
}

struct ProgressWindow::Impl
{
    QProgressDialog dialog;
    QElapsedTimer clock;
};

ProgressWindow::ProgressWindow(QWidget *parent, const QString &label)
    : m_impl(new Impl)
{
    QProgressDialog &d = m_impl->dialog;
    // The flags are passed again because setParent with a parent alone clears them, and the dialog
    // would become a plain child inside the parent.
    d.setParent(parent, d.windowFlags());
    d.setObjectName(QStringLiteral("CsvProgress"));
    d.setWindowTitle(QStringLiteral("Filemint"));
    d.setLabelText(label);
    d.setCancelButtonText(QStringLiteral("Cancel"));
    d.setRange(0, 1000);
    d.setWindowModality(Qt::ApplicationModal);
    // Shown by progress() once the work has lasted: a modal dialog lets events through
    // (and with them the Cancel click) only while it blocks every other window, so no
    // other command can write into the open transaction.
    d.setMinimumDuration(std::numeric_limits<int>::max());
    d.setAutoReset(false);
    d.setAutoClose(false);
    m_impl->clock.start();
}

ProgressWindow::~ProgressWindow()
{
    delete m_impl;
}

// The callback holds a bare pointer to the Impl, so it must not be called after this
// ProgressWindow is destroyed.
csvtransfer::Progress ProgressWindow::progress()
{
    Impl *impl = m_impl;
    return [impl](qint64 done, qint64 total) {
        QProgressDialog *d = &impl->dialog;
        if (!d->isVisible()) {
            // Work that ends within half a second never flashes a dialog; until then no events are
            // processed here.
            if (impl->clock.elapsed() < 500)
                return true;
            d->show();
        }
        // In thousandths: 500 of 2000 gives 250. The cap at 999 keeps the bar below its maximum
        // even when done equals total, and an unknown or zero total stays at 0.
        d->setValue(total > 0 ? int(qBound(qint64(0), done * 1000 / total, qint64(999))) : 0);
        // The dialog was shown here, not by setValue, which then leaves the events alone.
        QCoreApplication::processEvents();
        return !d->wasCanceled();
    };
}

void ImportCsv()
{
    if (!DatabaseGuard())
        return;
    QWidget *owner = commands::mainWindow();
    const QString path = filedialog::getOpenFileName(owner, ImportTitle, startFolder(), Filter);
    if (path.isEmpty())
        return;
    csvtransfer::Analysis analysis;
    try {
        // Declared inside the try, so unwinding removes the dialog before a handler shows its
        // message.
        ProgressWindow progress(owner,
                                QStringLiteral("Reading %1...").arg(QFileInfo(path).fileName()));
        // A file too wide for this database is refused at its header.
        analysis = csvtransfer::analyse(
            path, progress.progress(), engine::Database::maxFields(appState().CurrentDatabase));
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, ImportTitle);
        return;
    } catch (const ExchangeCancelled &) {
        return;
    }
    auto *window = new ImportCsvWindow(engine::Database::open(appState().CurrentDatabase),
                                       analysis, appState().CurrentTable, owner);
    // Returns at once; the import goes on from the window after this command has ended.
    window->show();
}

void ExportCsv()
{
    if (!DatabaseAndTableGuard())
        return;
    QWidget *owner = commands::mainWindow();
    const engine::Database db = engine::Database::open(appState().CurrentDatabase);
    // A look-up's records are what goes out: the name says so.
    const bool lookup = appState().RecordSource != appState().CurrentTable;
    // For a table named Orders this suggests "Orders.csv", or "Orders look-up.csv" when the record
    // source differs from the table.
    const QString suggested = QDir(startFolder()).filePath(
        appState().CurrentTable + (lookup ? QStringLiteral(" look-up.csv") : QStringLiteral(".csv")));
    QString path = filedialog::getSaveFileName(owner, ExportTitle, suggested, Filter);
    if (path.isEmpty())
        return;
    // A typed "list" becomes "list.csv", while "list.txt" keeps its own suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    try {
        // Outside the inner block, so that the count outlives the progress dialog.
        qint64 n = 0;
        { // the progress dialog goes before any message box shows
            ProgressWindow progress(
                owner, QStringLiteral("Writing %1...").arg(QFileInfo(path).fileName()));
            n = csvtransfer::exportSource(db, appState().RecordSource, path, progress.progress());
        }
        MsgBox(QStringLiteral("%1 exported to %2.")
                   .arg(counted(n, "record", "records"), QDir::toNativeSeparators(path)),
               MsgBoxStyle::Notice, ExportTitle);
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, ExportTitle);
    } catch (const ExchangeCancelled &) {
        MsgBox(QStringLiteral("The export was cancelled; %1 was not written.")
                   .arg(QDir::toNativeSeparators(path)),
               MsgBoxStyle::Notice, ExportTitle);
    }
}

} // namespace ExchangeCommands
