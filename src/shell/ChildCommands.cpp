#include "ChildCommands.h"

#include "AppState.h"
#include "CommonProcedures.h"
#include "MainCommands.h"
#include "ReportWindows.h"

#include "database/ChooseDB.h"
#include "platform/DataControl.h"
#include "platform/FormRegistry.h"
#include "platform/MsgBox.h"
#include "platform/engine/EngineError.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"


namespace ChildCommands {
namespace {
// The report commands have no guard of their own: LoadFieldNames shows the guard's
// message, and then the report window has nothing to list, so the command ends.
bool loadFieldNamesForReport()
{
    AppState &s = appState();
    LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
    return !s.CurrentDatabase.isEmpty() && !s.RecordSource.isEmpty();
}

void noCurrentRecord()
{
    MsgBox(QStringLiteral("No Current Record"), MsgBoxStyle::Notice, QStringLiteral("No Record"));
}

// Runs one step of Delete: an error shows "No Current Record" and the command goes on.
template<class Step>
void deleteStep(Step step)
{
    try {
        step();
    } catch (const engine::EngineError &) {
        noCurrentRecord();
    }
}
} // namespace

void minimise(Form &self) { self.setFormState(Form::State::Minimized); }

void CreateTable(Form &self)
{
    if (!DatabaseGuard())
        return;
    minimise(self);
    MainCommands::ShowCreateTableWindow();
}

void ChooseTable(Form &self)
{
    minimise(self);
    Forms::get<ChooseDB>().showForm();
}

void AddRecord(Form &self)
{
    if (!DatabaseAndTableGuard())
        return;
    auto &record = Forms::get<Form5>();
    record.setCaption(QStringLiteral("Add Record"));
    record.setHelpContextId(4100);
    record.setFormState(Form::State::Normal);
    minimise(self);
    record.showForm();
    record.beginAddRecord();
}

void Change(Form &self)
{
    if (!DatabaseAndTableGuard())
        return;
    AppState &s = appState();
    auto &record = Forms::get<Form5>();
    record.Data1->setDatabaseName(s.CurrentDatabase);
    record.Data1->setRecordSource(s.RecordSource);
    record.Data1->refresh();
    s.RecordWindowMode = 9;
    record.setHelpContextId(4200);
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    record.setCaption(QStringLiteral("Change Record"));
    s.RecordWindowMode = 0;
}

void Query(Form &)
{
    if (!DatabaseAndTableGuard())
        return;
    appState().RecordWindowMode = 1;
    Forms::get<Form27>().showForm();
}

void Delete(Form &)
{
    AppState &s = appState();
    auto &record = Forms::get<Form5>();
    deleteStep([&] {
        record.setFormState(Form::State::Normal);
        ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    });
    record.setCaption(QStringLiteral("Delete Record"));
    record.setHelpContextId(3300);
    if (!record.isLaidOut()) {
        MsgBox(QStringLiteral("Must Choose a Record "), MsgBoxStyle::OkCancel,
               QStringLiteral("Delete Record"));
        return;
    }
    if (MsgBox(QStringLiteral("ARE You SURE ?"), MsgBoxStyle::OkCancel,
               QStringLiteral("Delete Record"))
        != MsgBoxAnswer::Ok)
        return;
    deleteStep([&] { record.Data1->deleteCurrent(); });
}

void Browse(Form &self)
{
    AppState &s = appState();
    if (s.CurrentDatabase.isEmpty() || s.RecordSource.isEmpty()) {
        MsgBox(QStringLiteral("Must Choose Table !"), MsgBoxStyle::Notice, QStringLiteral("No Table"));
        return;
    }
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    Forms::get<Form5>().setHelpContextId(4700);
}

void SetUp() { MainCommands::SetUp(); }

void CustomPage(Form &self)
{
    appState().ReportType = 2;
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    ReportWindows::showFieldPicker(std::nullopt);
}

void TableList(Form &self)
{
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    ReportWindows::showFieldPicker(qint16(1));
}

void Labels(Form &self)
{
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    ReportWindows::showLabelSettings();
}

void PrinterSetup() { MainCommands::PrinterSetup(); }
void HelpContents() { MainCommands::HelpContents(); }
void HelpSearch() { MainCommands::HelpSearch(); }
void About() { MainCommands::About(); }

} // namespace ChildCommands
