/*
 * Runs the record commands on the shared record window, Form5. Adding, changing and browsing begin
 * with a guard that can end the command before any window changes; then the calling child window
 * is minimised and the record window is filled. Changing, browsing and deleting lay it out through
 * ShowRecordWindow, from the field count and mode kept in AppState.
 */
#include "RecordCommands.h"

#include "AppState.h"
#include "CommonProcedures.h"

#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "platform/dialogs/MsgBox.h"
#include "engine/EngineError.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"

namespace RecordCommands {
namespace {
void minimise(Form *self)
{
    // The main window's commands pass nullptr, so there may be nothing to minimise.
    if (self)
        self->setFormState(Form::State::Minimized);
}
} // namespace

void AddRecord(Form *self)
{
    if (!DatabaseAndTableGuard())
        return;
    auto &record = Forms::get<Form5>();
    record.setCaption(QStringLiteral("Add Record"));
    record.setHelpContextId(4100);
    record.setFormState(Form::State::Normal);
    minimise(self);
    record.showForm();
    // Comes last, when the window is already shown with its caption and help number.
    record.beginAddRecord();
}

void ChangeRecords(Form *self, const QString &caption)
{
    if (!DatabaseAndTableGuard())
        return;
    AppState &s = appState();
    s.RecordWindowMode = 9;
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    auto &record = Forms::get<Form5>();
    record.setHelpContextId(4200);
    record.setCaption(caption);
    // Cleared once the layout is done, so that a later Browse or Delete does not hand the change
    // mode on to ShowRecordWindow.
    s.RecordWindowMode = 0;
}

void Browse(Form *self)
{
    if (!BrowseGuard())
        return;
    AppState &s = appState();
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    Forms::get<Form5>().setHelpContextId(4700);
}

void Delete()
{
    AppState &s = appState();
    auto &record = Forms::get<Form5>();
    // A failure here is reported like every failure of Delete, and Delete goes on.
    try {
        record.setFormState(Form::State::Normal);
        ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    } catch (const engine::EngineError &) {
        MsgBox(QStringLiteral("No Current Record"), MsgBoxStyle::Notice, QStringLiteral("No Record"));
    }
    record.deleteRecord();
}

} // namespace RecordCommands
