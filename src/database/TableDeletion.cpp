#include "TableDeletion.h"

#include "engine/Database.h"
#include "platform/data/DataControl.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "state/SafetyCopy.h"

#include <QCoreApplication>

void RunTableDeletion(DataControl &connection, const TableDeletionVariant &variant)
{
    if (variant.before)
        variant.before();
    const int style = MsgBoxStyle::YesNo + MsgBoxStyle::StopIcon + MsgBoxStyle::DefaultButton2;
    const QString name = appState().CurrentTable;
    if (!DatabaseGuard()) {
        if (variant.afterDatabaseMessage)
            variant.afterDatabaseMessage();
        return;
    }
    // The table to delete is CurrentTable: RecordSource may name a look-up or the table
    // of another file.
    if (name.isEmpty()) {
        MsgBox(QCoreApplication::translate("TableDeletion", "Must Choose Table !"),
               MsgBoxStyle::Notice, QCoreApplication::translate("TableDeletion", "No Table"));
        if (variant.afterTableMessage)
            variant.afterTableMessage();
        return;
    }
    const QString title = QCoreApplication::translate("TableDeletion", "Delete Table");
    const QString first
        = (variant.extraDot ? QCoreApplication::translate(
               "TableDeletion", "This will totally destroy %1.. Are you SURE ??")
                            : QCoreApplication::translate(
                                "TableDeletion", "This will totally destroy %1. Are you SURE ??"))
              .arg(name);
    if (MsgBox(first, style, title) != MsgBoxAnswer::Yes)
        return;
    if (MsgBox(QCoreApplication::translate("TableDeletion", "REALLY, REALLY, SURE ??"), style,
               title)
        != MsgBoxAnswer::Yes)
        return;
    // Opened before the connection lets go: when CurrentDatabase cannot be opened (a
    // window whose connection was never opened, a name that names no file), the error
    // is reported and nothing changes.
    const QString file = appState().CurrentDatabase;
    engine::Database database = engine::Database::open(file);
    if (!SafetyCopy::beforeChange(&connection, file, engine::SafetyCopies::Reason::DeleteTable,
                                  title))
        return;
    connection.release();
    // A big table takes seconds to go: the window keeps answering, with the bar after a
    // moment; Cancel keeps the table and ends the command without a word.
    ReadProgress progress(
        &connection,
        QCoreApplication::translate("TableDeletion", "Deleting the table %1...").arg(name), title);
    if (!progress.wait([&] { database.deleteTable(name, progress.handler()); }))
        return;
    // Gone from the file, the table must not stay current: the next command would open
    // a table that is not there, under the old fields.
    CurrentPlace::forgetDeletedTable(file, name);
    MsgBox(QCoreApplication::translate("TableDeletion", "Table is Deleted"), MsgBoxStyle::Notice,
           title);
}
