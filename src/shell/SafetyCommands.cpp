/*
 * Opens the windows that bring back lost data: an earlier copy of the database file, or deleted
 * records of the current table. Each command checks the state in AppState first and ends early
 * when there is nothing to work on. The windows get the database and table names as arguments and
 * MDIForm1 as parent, and the command returns as soon as the window is shown.
 */
#include "SafetyCommands.h"

#include "MDIForm1.h"

#include "database/RestoreCopyWindow.h"
#include "engine/SafetyCopies.h"
#include "platform/dialogs/MsgBox.h"
#include "records/DeletedRecordsWindow.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace SafetyCommands {

void RestoreSafetyCopy()
{
    if (!DatabaseGuard())
        return;
    const QString title = QCoreApplication::translate("SafetyCommands", "Restore a Safety Copy");
    const QString database = appState().CurrentDatabase;
    // Tested before the copies are listed, because a server name is no file path to look for
    // copies of.
    if (!engine::SafetyCopies::appliesTo(database)) {
        MsgBox(QCoreApplication::translate("SafetyCommands",
                                           "%1 is a database on a server: no safety copies "
                                           "exist there, as they are made of database files "
                                           "only.")
                   .arg(CurrentPlace::databaseName()),
               MsgBoxStyle::Notice, title);
        return;
    }
    if (engine::SafetyCopies(database).list().isEmpty()) {
        MsgBox(QCoreApplication::translate("SafetyCommands",
                                           "No safety copies of %1 have been made yet.")
                   .arg(QFileInfo(database).fileName()),
               MsgBoxStyle::Notice, title);
        return;
    }
    // Created on the heap because it has to outlive this function: show() does not wait for the
    // user.
    auto *window = new RestoreCopyWindow(database, MDIForm1::instance());
    window->show();
}

void DeletedRecords()
{
    if (!DatabaseAndTableGuard())
        return;
    const AppState &s = appState();
    auto *window
        = new DeletedRecordsWindow(s.CurrentDatabase, s.CurrentTable, MDIForm1::instance());
    window->show();
}

} // namespace SafetyCommands
