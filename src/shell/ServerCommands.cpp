/*
 * Connects to a server database, copies a database file into one, and opens a server URI from the
 * command line. The Connect window is shown without waiting for it, so what follows a connection
 * sits in the callback it is given: makeCurrent for connecting, copyInto for copying. Both routes
 * meet in makeCurrent, which sets the current database and brings up the table chooser. A URI that
 * opens without a password goes to makeCurrent directly and shows no Connect window.
 */
#include "ServerCommands.h"

#include "exchange/windows/ConnectServerWindow.h"
#include "exchange/windows/ProgressWindow.h"

#include "engine/EngineError.h"
#include "exchange/DatabaseCopy.h"
#include "exchange/ExchangeError.h"
#include "platform/dialogs/MsgBox.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace ServerCommands {

namespace {
QString connectTitle()
{
    return QCoreApplication::translate("ServerCommands", "Connect to Server");
}

QString copyTitle()
{
    return QCoreApplication::translate("ServerCommands", "Copy DataBase to Server");
}

// One sentence for each number of tables and of records: the words agree with them.
QString copiedText(qint64 tables, qint64 records)
{
    // The first index is the number of tables, the second the number of records, with 0 for
    // exactly one and 1 for anything else. One table with 0 records gives texts[0][1], "1 table
    // with 0 records". Whole sentences are kept so that a translation can change the word order.
    const char *const texts[2][2] = {
        {QT_TRANSLATE_NOOP("ServerCommands",
                           "%1 table with %2 record copied to %3.\nOpen the copied database now?"),
         QT_TRANSLATE_NOOP(
             "ServerCommands",
             "%1 table with %2 records copied to %3.\nOpen the copied database now?")},
        {QT_TRANSLATE_NOOP("ServerCommands",
                           "%1 tables with %2 record copied to %3.\nOpen the copied database now?"),
         QT_TRANSLATE_NOOP("ServerCommands",
                           "%1 tables with %2 records copied to %3.\nOpen the "
                           "copied database now?")},
    };
    return QCoreApplication::translate("ServerCommands", texts[tables != 1][records != 1]);
}

// The database has to be current before the chooser command runs, or the chooser would start from
// the previous one.
void makeCurrent(const engine::Database &database)
{
    CurrentPlace::setServerDatabase(database);
    // Its tables are what the user picks from next.
    commands::run(CommandId::ChooseTable);
}

// Runs the copy and reports how it ended. Both exchange exceptions stop here in a message box; any
// answer but Yes to the closing question leaves the current database as it was.
void copyInto(const engine::Database &source, const engine::Database &target)
{
    const QString from = CurrentPlace::displayName(source.filePath());
    const QString to = ServerAddress::displayName(target.filePath(), target.displayName());
    try {
        DatabaseCopy copy(source, target);
        // Declared outside the inner block because the closing message needs the count after the
        // progress dialog is gone.
        qint64 records = 0;
        { // the progress dialog goes before any message box shows
            ProgressWindow progress(
                commands::mainWindow(),
                QCoreApplication::translate("ServerCommands", "Copying %1 to %2...").arg(from, to));
            records = copy.run(progress.progress());
        }
        const qsizetype tables = copy.tables().size();
        // The three values go in with one arg() call, so a "%1" inside the database name stays
        // plain text and is not taken for a marker.
        if (MsgBox(copiedText(tables, records)
                       .arg(QLocale().toString(tables), QLocale().toString(records), to),
                   MsgBoxStyle::YesNo, copyTitle())
            == MsgBoxAnswer::Yes)
            makeCurrent(target);
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, copyTitle());
    } catch (const ExchangeCancelled &) {
        MsgBox(QCoreApplication::translate("ServerCommands",
                                           "The copy of %1 to %2 was cancelled; "
                                           "nothing was left on the server.")
                   .arg(from, to),
               MsgBoxStyle::Notice, copyTitle());
    }
}
} // namespace

void ConnectToServer()
{
    auto *window = new ConnectServerWindow(connectTitle(), &makeCurrent, commands::mainWindow());
    window->show();
}

// Settles which file is the source, opens it, and leaves the copying to the Connect window's
// callback. With a server database current, the last file used is offered instead, and only a Yes
// goes on with it.
void CopyToServer()
{
    if (!DatabaseGuard())
        return;
    QString current = appState().CurrentDatabase;
    if (engine::Database::isServerName(current)) {
        // The file worked on before connecting is the likely one to copy.
        const QString last = CurrentPlace::lastFile();
        // The remembered file may have been moved or deleted since, so it is offered only if it
        // still exists as a file.
        if (last.isEmpty() || !QFileInfo(last).isFile()) {
            MsgBox(QCoreApplication::translate("ServerCommands",
                                               "The current database is on a server already. "
                                               "Choose a database file to copy."),
                   MsgBoxStyle::Notice, copyTitle());
            return;
        }
        if (MsgBox(QCoreApplication::translate("ServerCommands",
                                               "The current database is on a server already. "
                                               "Copy the database file %1, the last one in use?")
                       .arg(QDir::toNativeSeparators(last)),
                   MsgBoxStyle::YesNo, copyTitle())
            != MsgBoxAnswer::Yes)
            return;
        current = last;
    }
    // Opened now, so a file that cannot be read is reported before any server is asked.
    const engine::Database source
        = engine::Database::open(current, engine::Database::Access::ReadOnly);
    // The callback holds its own copy of source, as it runs after this function has returned and
    // its locals are gone.
    auto *window = new ConnectServerWindow(
        copyTitle(), [source](const engine::Database &target) { copyInto(source, target); },
        commands::mainWindow());
    // The database to copy into is a new one: its name is asked for every time.
    ServerAddress address = ConnectServerWindow::lastAddress();
    address.database.clear();
    window->setAddress(address);
    window->show();
}

// True means that the database is open or that the Connect window is now asking for the password;
// the caller cannot tell the two apart.
bool OpenFromCommandLine(const QString &uri)
{
    try {
        makeCurrent(engine::Database::openServer(uri));
        return true;
    } catch (const engine::EngineError &e) {
        // Only a missing password is worth a second try through the Connect window; another engine
        // error is shown and ends the attempt.
        if (!ConnectServerWindow::needsPassword(e)) {
            MsgBox(QCoreApplication::translate("ServerCommands", "\"%1\" cannot be opened: %2")
                       .arg(CurrentPlace::displayName(uri), e.text()),
                   MsgBoxStyle::Notice,
                   QCoreApplication::translate("ServerCommands", "Open DataBase"));
            return false;
        }
    }
    auto *window = new ConnectServerWindow(connectTitle(), &makeCurrent, commands::mainWindow());
    // A URI that cannot be split into its parts gives an empty address, while the full text is
    // still passed along.
    window->setUri(uri, ServerAddress::fromUri(uri).value_or(ServerAddress()));
    window->askPassword();
    window->show();
    return true;
}

} // namespace ServerCommands
