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

#include <QDir>
#include <QFileInfo>

namespace ServerCommands {

namespace {
const QString ConnectTitle = QStringLiteral("Connect to Server");
const QString CopyTitle = QStringLiteral("Copy DataBase to Server");

void makeCurrent(const engine::Database &database)
{
    CurrentPlace::setServerDatabase(database);
    // Its tables are what the user picks from next.
    commands::run(CommandId::ChooseTable);
}

void copyInto(const engine::Database &source, const engine::Database &target)
{
    const QString from = CurrentPlace::displayName(source.filePath());
    const QString to = ServerAddress::displayName(target.filePath(), target.displayName());
    try {
        DatabaseCopy copy(source, target);
        qint64 records = 0;
        { // the progress dialog goes before any message box shows
            ProgressWindow progress(commands::mainWindow(),
                                    QStringLiteral("Copying %1 to %2...").arg(from, to));
            records = copy.run(progress.progress());
        }
        const qsizetype tables = copy.tables().size();
        if (MsgBox(QStringLiteral("%1 with %2 copied to %3.\nOpen the copied database now?")
                       .arg(counted(tables, "table", "tables"),
                            counted(records, "record", "records"), to),
                   MsgBoxStyle::YesNo, CopyTitle)
            == MsgBoxAnswer::Yes)
            makeCurrent(target);
    } catch (const ExchangeError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, CopyTitle);
    } catch (const ExchangeCancelled &) {
        MsgBox(QStringLiteral("The copy of %1 to %2 was cancelled; nothing was left on the "
                              "server.")
                   .arg(from, to),
               MsgBoxStyle::Notice, CopyTitle);
    }
}
} // namespace

void ConnectToServer()
{
    auto *window = new ConnectServerWindow(ConnectTitle, &makeCurrent, commands::mainWindow());
    window->show();
}

void CopyToServer()
{
    if (!DatabaseGuard())
        return;
    QString current = appState().CurrentDatabase;
    if (engine::Database::isServerName(current)) {
        // The file worked on before connecting is the likely one to copy.
        const QString last = CurrentPlace::lastFile();
        if (last.isEmpty() || !QFileInfo(last).isFile()) {
            MsgBox(QStringLiteral("The current database is on a server already. Choose a "
                                  "database file to copy."),
                   MsgBoxStyle::Notice, CopyTitle);
            return;
        }
        if (MsgBox(QStringLiteral("The current database is on a server already. Copy the "
                                  "database file %1, the last one in use?")
                       .arg(QDir::toNativeSeparators(last)),
                   MsgBoxStyle::YesNo, CopyTitle)
            != MsgBoxAnswer::Yes)
            return;
        current = last;
    }
    // Opened now, so a file that cannot be read is reported before any server is asked.
    const engine::Database source
        = engine::Database::open(current, engine::Database::Access::ReadOnly);
    auto *window = new ConnectServerWindow(
        CopyTitle, [source](const engine::Database &target) { copyInto(source, target); },
        commands::mainWindow());
    // The database to copy into is a new one: its name is asked for every time.
    ServerAddress address = ConnectServerWindow::lastAddress();
    address.database.clear();
    window->setAddress(address);
    window->show();
}

bool OpenFromCommandLine(const QString &uri)
{
    try {
        makeCurrent(engine::Database::openServer(uri));
        return true;
    } catch (const engine::EngineError &e) {
        if (!ConnectServerWindow::needsPassword(e)) {
            MsgBox(QStringLiteral("\"%1\" cannot be opened: %2")
                       .arg(CurrentPlace::displayName(uri), e.text()),
                   MsgBoxStyle::Notice, QStringLiteral("Open DataBase"));
            return false;
        }
    }
    auto *window = new ConnectServerWindow(ConnectTitle, &makeCurrent, commands::mainWindow());
    window->setUri(uri, ServerAddress::fromUri(uri).value_or(ServerAddress()));
    window->askPassword();
    window->show();
    return true;
}

} // namespace ServerCommands
