#include "RecordUndo.h"

#include "engine/EngineError.h"
#include "engine/History.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "state/CurrentPlace.h"

#include <QLocale>

using engine::History;

namespace RecordUndo {

namespace {

QString what(History::Action action)
{
    switch (action) {
    case History::Action::Add:
        return QStringLiteral("the addition of");
    case History::Action::Change:
        return QStringLiteral("the change of");
    case History::Action::Delete:
        return QStringLiteral("the deletion of");
    }
    return QString();
}

} // namespace

void takeBack(DataControl &data, BoundTextBox *box)
{
    if (box && box->dataSource() == &data && box->isDataChanged() && box->undoOnEscape())
        return;
    // A new record nothing was typed into yet holds nothing to take back.
    if (data.hasTyping()) {
        data.undoTyping();
        return;
    }
    const QString title = QString::fromLatin1(Title);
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
        MsgBox(QStringLiteral("No stored change of %1 is left to take back.").arg(table),
               MsgBoxStyle::Notice, title);
        return;
    }
    const QString made = QLocale().toString(last->made.toLocalTime(), QLocale::ShortFormat);
    const QString by = last->user.isEmpty() ? QString() : QStringLiteral(" by ") + last->user;
    QStringList fields;
    for (const engine::FieldDef &f : data.recordset().fields())
        fields << f.name;
    const QString record = History::describe(*last, fields);
    if (MsgBox(QStringLiteral("Take back %1 %2 in %3, made %4%5?")
                   .arg(what(last->action), record, table, made, by),
               MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title)
        != MsgBoxAnswer::Yes)
        return;
    try {
        History::undo(db, *last);
    } catch (const engine::EngineError &e) {
        if (e.code() == engine::ErrorCode::ChangedSince)
            MsgBox(QStringLiteral("%1 has been changed since, by another user or another "
                                  "program: taking back %2 it would lose their change, so it "
                                  "is left as it is.")
                       .arg(record.at(0).toUpper() + record.mid(1), what(last->action)),
                   MsgBoxStyle::Notice, title);
        else
            MsgBox(e.text(), MsgBoxStyle::Notice, title);
        return;
    }
    data.refresh();
    // The windows showing the table follow the record the undo put back as it was.
    switch (last->action) {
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
    CurrentPlace::showMessage(QStringLiteral("Taken back: %1 %2").arg(what(last->action), record));
}

} // namespace RecordUndo
