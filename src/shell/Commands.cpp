#include "Commands.h"

#include "AboutRows.h"
#include "FAB.h"
#include "Form2.h"
#include "Form4.h"
#include "LanguageWindow.h"
#include "MDIForm1.h"
#include "Product.h"

#include "ExchangeCommands.h"
#include "SafetyCommands.h"
#include "ServerCommands.h"
#include "database/ChangeTable.h"
#include "database/ChooseDB.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "engine/EngineError.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/help/Help.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/LookupCount.h"
#include "records/SavedLookupsWindow.h"
#include "records/ShowRecordWindow.h"
#include "records/SortRecordsWindow.h"
#include "records/TableViewWindow.h"
#include "reports/Form11.h"
#include "reports/Form12.h"
#include "reports/ReportHandOvers.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QStringList>
#include <optional>

namespace {
// A command run from a child window's menu minimises that window first.
void minimise(Form *self)
{
    if (self)
        self->setFormState(Form::State::Minimized);
}

Form *activeChild()
{
    MdiFrame *frame = FormRegistry::instance().frame();
    Form *form = frame ? frame->activeForm() : nullptr;
    if (!form)
        MsgBox(QCoreApplication::translate("Commands", "No Forms are active"), MsgBoxStyle::Notice,
               QCoreApplication::translate("Commands", "No Active Form"));
    return form;
}

// The report commands of the child menus have no guard of their own: LoadFieldNames
// shows the guard's message, and then the report window has nothing to list, so the
// command ends.
bool loadFieldNamesForReport()
{
    AppState &s = appState();
    LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
    return !s.CurrentDatabase.isEmpty() && !s.RecordSource.isEmpty();
}

// Shows the Reports window; the first time (its field list not yet visible) the list
// is filled from FieldNames and SelectedFieldCount cleared. ReportType is set to type
// when given, whether the list was filled now or before; the window's list header
// follows it.
void showFieldPicker(std::optional<ReportType> type)
{
    auto &reports = Forms::get<Form11>();
    reports.showForm();
    reports.fillFieldList();
    // Set whether or not the list was already shown: a Table List after a Custom Page
    // must not make a custom page.
    if (type)
        appState().ReportType = *type;
    reports.followReportType();
}

void createDatabase(Form *self)
{
    minimise(self);
    auto &create = Forms::get<Form18>();
    create.showForm();
    if (create.Text1)
        create.Text1->setText(QDir::currentPath());
}

// A server grants each right per table: a command the user may not use is refused before
// its window opens, so nothing is typed in vain.
enum class Right { Add, Change, Remove };
bool mayUse(Right right, const QString &title)
{
    const engine::TableRights rights = CurrentPlace::tableRights();
    const bool granted = right == Right::Add ? rights.add
        : right == Right::Change             ? rights.change
                                             : rights.remove;
    if (granted)
        return true;
    const QString text = rights.readOnly()
        ? QCoreApplication::translate("Commands", "You may not change this table")
        : right == Right::Add
        ? QCoreApplication::translate("Commands", "You may not add records to this table")
        : right == Right::Change
        ? QCoreApplication::translate("Commands", "You may not change the records of this table")
        : QCoreApplication::translate("Commands", "You may not delete records of this table");
    MsgBox(text, MsgBoxStyle::Notice, title);
    return false;
}

void chooseTable(Form *self)
{
    // The window buttons wake up with the chooser opened from the main window only.
    if (self)
        minimise(self);
    else if (MDIForm1 *frame = MDIForm1::instance())
        frame->setWindowButtonsEnabled(true);
    Forms::get<ChooseDB>().showForm();
}

// Fills the create-table window's directory and database boxes and shows it.
void createTable(Form *self)
{
    if (!DatabaseGuard())
        return;
    minimise(self);
    auto &createTable = Forms::get<Form9>();
    createTable.Text1->setText(QDir::currentPath());
    createTable.Text2->setText(CurrentPlace::databaseName());
    createTable.Text2->setToolTip(appState().CurrentDatabase);
    createTable.showForm();
}

// Guards ending in " !"; a new record in the record window, laid out for the current
// table, with the caption "Add Record" and help number 4100.
void addRecord(Form *self)
{
    if (!DatabaseAndTableGuard()
        || !mayUse(Right::Add, QCoreApplication::translate("Commands", "Add Record")))
        return;
    auto &record = Forms::get<Form5>();
    record.setCaption(QCoreApplication::translate("Commands", "Add Record"));
    record.setHelpContextId(4100);
    record.setFormState(Form::State::Normal);
    minimise(self);
    record.showForm();
    record.beginAddRecord();
}

// Guards ending in " !"; the record source's records laid out to be changed, help
// number 4200, then the caption: a child menu changes one record, the main window
// records.
void changeRecords(Form *self)
{
    if (!DatabaseAndTableGuard()
        || !mayUse(Right::Change,
                   self ? QCoreApplication::translate("Commands", "Change Record")
                        : QCoreApplication::translate("Commands", "Change Records")))
        return;
    AppState &s = appState();
    s.RecordWindowMode = RecordWindowMode::ChangeRecords;
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    auto &record = Forms::get<Form5>();
    record.setHelpContextId(4200);
    record.setCaption(self ? QCoreApplication::translate("Commands", "Change Record")
                           : QCoreApplication::translate("Commands", "Change Records"));
    s.RecordWindowMode = RecordWindowMode::None;
}

void query(Form *)
{
    if (!DatabaseAndTableGuard())
        return;
    appState().RecordWindowMode = RecordWindowMode::RecordLookup;
    Forms::get<Form27>().showForm();
}

// "Must Choose Table !" for a missing database or table; the record source's records,
// help number 4700.
void browse(Form *self)
{
    if (!BrowseGuard())
        return;
    AppState &s = appState();
    minimise(self);
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    Forms::get<Form5>().setHelpContextId(4700);
}

void browseFromButton(Form *)
{
    if (!DatabaseAndTableGuard(GuardText::Plain))
        return;
    AppState &s = appState();
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    // F1 must open the topic of what the window now shows, not of its last purpose.
    Forms::get<Form5>().setHelpContextId(4700);
}

void deleteRecord(Form *)
{
    if (!mayUse(Right::Remove, QCoreApplication::translate("Commands", "Delete Record")))
        return;
    auto &record = Forms::get<Form5>();
    record.setCaption(QCoreApplication::translate("Commands", "Delete Record"));
    record.setHelpContextId(3300);
    record.setFormState(Form::State::Normal);
    record.showForm();
}

// The record window in its normal state showing the record source, then its own Delete:
// asks, and deletes the current record.
void deleteCurrent(Form *)
{
    if (!mayUse(Right::Remove, QCoreApplication::translate("Commands", "Delete Record")))
        return;
    AppState &s = appState();
    auto &record = Forms::get<Form5>();
    // A failure here is reported like every failure of Delete, and Delete goes on.
    try {
        record.setFormState(Form::State::Normal);
        ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    } catch (const engine::EngineError &) {
        MsgBox(QCoreApplication::translate("Commands", "No Current Record"), MsgBoxStyle::Notice,
               QCoreApplication::translate("Commands", "No Record"));
    }
    record.deleteRecord();
}

void exitProgram(Form *)
{
    if (Form5::storeBeforeExit())
        QCoreApplication::quit();
}

void customPage(Form *self)
{
    appState().ReportType = ReportType::CustomPage;
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    showFieldPicker(std::nullopt);
}

void tableList(Form *self)
{
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    showFieldPicker(ReportType::TableList);
}

void labels(Form *self)
{
    if (!loadFieldNamesForReport())
        return;
    minimise(self);
    ReportHandOvers::showLabelSettings(true);
}

void createReport(Form *)
{
    if (!DatabaseAndTableGuard(GuardText::Plain))
        return;
    AppState &s = appState();
    LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
    showFieldPicker(ReportType::TableList);
}

void reportSetUp(Form *self)
{
    if (!DatabaseAndTableGuard())
        return;
    minimise(self);
    Forms::get<Form12>().showForm();
}

void queryForReports(Form *)
{
    appState().RecordWindowMode = RecordWindowMode::ReportsLookup;
    Forms::get<Form27>().showForm();
}

// The current table's fields in the editor; edits not saved yet stay when it is open
// on that table already.
void changeTable(Form *self)
{
    if (!DatabaseAndTableGuard())
        return;
    const AppState &s = appState();
    const Form::State before = self ? self->formState() : Form::State::Normal;
    minimise(self);
    ChangeTable *open = Forms::ifLoaded<ChangeTable>();
    const bool keep = open && open->hasUnsavedEdits();
    auto &window = Forms::get<ChangeTable>();
    if (!keep)
        window.openTable(s.CurrentDatabase, s.CurrentTable);
    if (self != &window)
        window.setCaller(self, before);
    window.setFormState(Form::State::Normal);
    window.showForm();
}

void about(Form *)
{
    ShowAboutBox(MDIForm1::instance(), Product::Name, Product::Version, Product::Year,
                 Product::Maker, QString(), QString(), AboutHide::DosVersion, true);
}
} // namespace

void installCommands()
{
    using C = CommandId;
    using commands::install;
    install(C::CreateDatabase, &createDatabase);
    install(C::ChooseTable, &chooseTable);
    install(C::CreateTable, &createTable);
    install(C::DeleteTable, [](Form *) { Forms::get<ChooseDB>().showForm(); });
    install(C::AddRecord, &addRecord);
    install(C::ChangeRecords, &changeRecords);
    install(C::Query, &query);
    install(C::Browse, &browse);
    install(C::BrowseFromButton, &browseFromButton);
    install(C::DeleteRecord, &deleteRecord);
    install(C::Delete, &deleteCurrent);
    install(C::SetUp, [](Form *) { Form4::open(); });
    install(C::Exit, &exitProgram);
    install(C::CustomPage, &customPage);
    install(C::Labels, &labels);
    install(C::TableList, &tableList);
    install(C::CreateReport, &createReport);
    install(C::ReportSetUp, &reportSetUp);
    install(C::QueryForReports, &queryForReports);
    install(C::PrinterSetup, [](Form *) { PrinterDialog::show(MDIForm1::instance()); });
    install(C::HelpContents,
            [](Form *) { help::show(help::Request::Contents, 0, {}, MDIForm1::instance()); });
    install(C::HelpSearch,
            [](Form *) { help::show(help::Request::Search, 0, QString(), MDIForm1::instance()); });
    install(C::About, &about);
    install(C::MinimiseActive, [](Form *) {
        if (Form *form = activeChild())
            form->setFormState(Form::State::Minimized);
    });
    install(C::RestoreActive, [](Form *) {
        if (Form *form = activeChild())
            form->setFormState(Form::State::Normal);
    });
    install(C::ImportCsv, [](Form *) { ExchangeCommands::ImportCsv(); });
    install(C::ExportCsv, [](Form *) { ExchangeCommands::ExportCsv(); });
    install(C::ExportSpreadsheet, [](Form *) { ExchangeCommands::ExportSpreadsheet(); });
    install(C::ImportSpreadsheet, [](Form *) { ExchangeCommands::ImportSpreadsheet(); });
    install(C::ConnectServer, [](Form *) { ServerCommands::ConnectToServer(); });
    install(C::CopyToServer, [](Form *) { ServerCommands::CopyToServer(); });
    install(C::ShowAllRecords, [](Form *) { ShowAllRecords(); });
    install(C::RestoreSafetyCopy, [](Form *) { SafetyCommands::RestoreSafetyCopy(); });
    install(C::ChooseLanguage, [](Form *) { (new LanguageWindow(MDIForm1::instance()))->show(); });
    install(C::DeletedRecords, [](Form *) { SafetyCommands::DeletedRecords(); });
    install(C::SortRecords, [](Form *) { SortRecordsWindow::run(); });
    install(C::ChangeTable, &changeTable);
    install(C::TableView, [](Form *) { TableViewWindow::run(); });
    install(C::SaveLookup, [](Form *) { SavedLookupsWindow::save(); });
    install(C::SavedLookups, [](Form *) { SavedLookupsWindow::list(); });
    // Its timer is left alone: the splash stays until the user closes it.
    install(C::ShowSplash, [](Form *) { Forms::get<Form2>().showForm(); });
    install(C::ChooserClosed, [](Form *) {
        if (MDIForm1 *frame = MDIForm1::instance())
            frame->setWindowButtonsEnabled(false);
    });
}
