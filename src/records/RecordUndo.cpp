/*
 * Takes back one step of work per call, from the nearest to the furthest: the typing of one box,
 * then the typing of the record, then the last stored change of the table. A step that finds
 * something to undo ends the call, so typing and a stored change are not given up together. The
 * stored change is read from the history, named in a question, undone, and then passed on to the
 * windows by a refresh and an announcement. The helpers choose a whole translated sentence by the
 * kind of action.
 */
#include "RecordUndo.h"

#include "engine/EngineError.h"
#include "engine/History.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QLocale>

using engine::History;

namespace RecordUndo {

namespace {

// Whole sentences per action, so each language words the action its own way.
QString question(History::Action action, bool byUser)
{
    // %1 is the record, %2 the table, %3 the time and %4 the user. The sentence without a user has
    // only the first three places, so byUser must agree with the number of values the caller fills
    // in.
    switch (action) {
    case History::Action::Add:
        return byUser ? QCoreApplication::translate(
                   "RecordUndo", "Take back the addition of %1 in %2, made %3 by %4?")
                      : QCoreApplication::translate("RecordUndo",
                                                    "Take back the addition of %1 in %2, made %3?");
    case History::Action::Change:
        return byUser ? QCoreApplication::translate(
                   "RecordUndo", "Take back the change of %1 in %2, made %3 by %4?")
                      : QCoreApplication::translate("RecordUndo",
                                                    "Take back the change of %1 in %2, made %3?");
    case History::Action::Delete:
        return byUser ? QCoreApplication::translate(
                   "RecordUndo", "Take back the deletion of %1 in %2, made %3 by %4?")
                      : QCoreApplication::translate("RecordUndo",
                                                    "Take back the deletion of %1 in %2, made %3?");
    }
    // Reached only for a value that is none of the three actions.
    return QString();
}

QString changedSince(History::Action action)
{
    switch (action) {
    case History::Action::Add:
        return QCoreApplication::translate(
            "RecordUndo",
            "%1 has been changed since, by another user or another program: taking back "
            "the addition of it would lose their change, so it is left as it is.");
    case History::Action::Change:
        return QCoreApplication::translate(
            "RecordUndo",
            "%1 has been changed since, by another user or another program: taking back "
            "the change of it would lose their change, so it is left as it is.");
    case History::Action::Delete:
        return QCoreApplication::translate(
            "RecordUndo",
            "%1 has been changed since, by another user or another program: taking back "
            "the deletion of it would lose their change, so it is left as it is.");
    }
    return QString();
}

QString takenBack(History::Action action)
{
    switch (action) {
    case History::Action::Add:
        return QCoreApplication::translate("RecordUndo", "Taken back: the addition of %1");
    case History::Action::Change:
        return QCoreApplication::translate("RecordUndo", "Taken back: the change of %1");
    case History::Action::Delete:
        return QCoreApplication::translate("RecordUndo", "Taken back: the deletion of %1");
    }
    return QString();
}

} // namespace

void takeBack(DataControl &data, BoundTextBox *box)
{
    // Only a box bound to this control counts. When undoOnEscape returns false, the call goes on
    // to the typing of the record.
    if (box && box->dataSource() == &data && box->isDataChanged() && box->undoOnEscape())
        return;
    // A new record nothing was typed into yet holds nothing to take back.
    if (data.hasTyping()) {
        data.undoTyping();
        return;
    }
    const QString title = QCoreApplication::translate("RecordUndo", Title);
    if (!data.isOpen())
        return;
    const QString table = data.recordset().tableName();
    if (table.isEmpty())
        return;
    engine::Database &db = data.database();
    std::optional<History::Change> last;
    try {
        last = History::last(db, table);
    } catch (const engine::EngineError &e) {
        MsgBox(e.text(), MsgBoxStyle::Notice, title);
        return;
    }
    if (!last) {
        MsgBox(QCoreApplication::translate("RecordUndo",
                                           "No stored change of %1 is left to take back.")
                   .arg(table),
               MsgBoxStyle::Notice, title);
        return;
    }
    const QString made = QLocale().toString(last->made.toLocalTime(), QLocale::ShortFormat);
    QStringList fields;
    for (const engine::FieldDef &f : data.recordset().fields())
        fields << f.name;
    const QString record = History::describe(*last, fields);
    const bool byUser = !last->user.isEmpty();
    // All values go into one arg call, which fills the places in a single pass. With chained
    // calls, a marker such as %2 that happens to stand in the record's description would be
    // replaced as well.
    const QString asked = byUser ? question(last->action, true).arg(record, table, made, last->user)
                                 : question(last->action, false).arg(record, table, made);
    // The second button, No, is the default, so Enter leaves the stored change alone.
    if (MsgBox(asked, MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title) != MsgBoxAnswer::Yes)
        return;
    try {
        // This is the change the question named, not one read anew, so the answer applies to the
        // record the user was asked about.
        History::undo(db, *last);
    } catch (const engine::EngineError &e) {
        // The record opens this sentence, so its first letter becomes a capital; in the question
        // it stands further in and keeps its own form.
        if (e.code() == engine::ErrorCode::ChangedSince)
            MsgBox(changedSince(last->action).arg(record.at(0).toUpper() + record.mid(1)),
                   MsgBoxStyle::Notice, title);
        else
            MsgBox(e.text(), MsgBoxStyle::Notice, title);
        return;
    }
    // Reached only when the undo went through, since a refusal has returned above.
    data.refresh();
    // The windows showing the table follow the record the undo put back as it was.
    switch (last->action) {
    // What is announced is the effect of the undo, not the action undone: taking back an addition
    // removes the record, so it goes out as Deleted, and taking back a deletion goes out as Added.
    // RecordTableModel::follow, for one, removes a row only on Deleted.
    case History::Action::Add:
        data.announce(DataControl::Change::Deleted, last->record);
        break;
    case History::Action::Change:
        data.announce(DataControl::Change::Stored, last->record);
        break;
    case History::Action::Delete:
        data.announce(DataControl::Change::Added, last->record);
        break;
    }
    CurrentPlace::showMessage(takenBack(last->action).arg(record));
}

} // namespace RecordUndo
