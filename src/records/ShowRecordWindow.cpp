#include "ShowRecordWindow.h"

#include "Form5.h"

#include "engine/Database.h"

#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>

void ShowRecordWindow(qint16 &fieldCount, RecordWindowMode mode)
{
    Form5 &window = Forms::get<Form5>();
    window.Data1->show();
    // Every caller passes FieldCount, which the layout reads with the field lists.
    Q_UNUSED(fieldCount);
    // A join's layout reads its second table: the file stays open from there to the
    // refresh, which would otherwise open it a second time.
    engine::Database held;
    if (JoinOfCurrentTable(appState().RecordSource))
        held = engine::Database::open(appState().CurrentDatabase);
    if (!window.layoutSlots())
        return; // a refused write of the typing, settled by the user
    window.Data1->setDatabaseName(appState().CurrentDatabase);
    window.Data1->setRecordSource(appState().RecordSource);
    // Without the right to change records the boxes take no typing.
    window.Data1->setReadOnly(!CurrentPlace::tableRights().change);
    window.setFormState(Form::State::Normal);
    window.showForm();
    const bool change = mode == RecordWindowMode::ChangeRecords;
    window.setCaption(change ? QCoreApplication::translate("Form5", "Change Record")
                             : QCoreApplication::translate("Form5", "Browse Records"));
    // F1 opens the topic of what the window now shows; callers with a purpose of their
    // own set theirs afterwards.
    window.setHelpContextId(change ? 4200 : 4700);
    // Opened last, so a statement the engine refuses is reported on a window already
    // laid out, captioned and usable.
    window.Data1->refresh();
}
