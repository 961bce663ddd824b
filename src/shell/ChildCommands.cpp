/*
 * Runs the menu commands of the child windows: a command checks what it needs, minimises the
 * window that carries the menu if another is to open, then hands over to the shared commands or
 * shows the next window. Checks come before minimising, so a refused command leaves its window as
 * it was. What the next window should do travels in AppState.
 */
#include "ChildCommands.h"

#include "AppState.h"
#include "CommonProcedures.h"
#include "MainCommands.h"
#include "RecordCommands.h"
#include "ReportWindows.h"

#include "database/ChooseDB.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form27.h"


namespace ChildCommands {
namespace {
// The report commands have no guard of their own: LoadFieldNames shows the guard's
// message, and then the report window has nothing to list, so the command ends.
bool loadFieldNamesForReport()
{
    AppState &s = appState();
    LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
    // The outcome is judged from the state after the call, because both names are needed for a
    // report.
    return !s.CurrentDatabase.isEmpty() && !s.RecordSource.isEmpty();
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

void AddRecord(Form &self) { RecordCommands::AddRecord(&self); }

void Change(Form &self) { RecordCommands::ChangeRecords(&self, QStringLiteral("Change Record")); }

void Query(Form &)
{
    if (!DatabaseAndTableGuard())
        return;
    // Set before the window is shown, so the mode is already in place when it appears.
    appState().RecordWindowMode = 1;
    Forms::get<Form27>().showForm();
}

void Delete(Form &) { RecordCommands::Delete(); }

void Browse(Form &self) { RecordCommands::Browse(&self); }

void SetUp() { MainCommands::SetUp(); }

void CustomPage(Form &self)
{
    // Set ahead of the check, so the type stays 2 even when the command ends there; the picker is
    // therefore given no type.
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
