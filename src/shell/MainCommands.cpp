/*
 * Carries out the commands of the menus and tool buttons, mostly by fetching a window through
 * Forms::get, filling it and showing it. Several commands first ask a guard and return at once
 * when it refuses. What the windows share, such as the current database and the record window's
 * mode, travels through appState(); adding and changing records is passed on to RecordCommands.
 */
#include "MainCommands.h"

#include "AboutRows.h"
#include "AppState.h"
#include "CommonProcedures.h"
#include "CurrentPlace.h"
#include "FAB.h"
#include "RecordCommands.h"
#include "Form4.h"
#include "MDIForm1.h"
#include "Product.h"
#include "ReportWindows.h"

#include "database/ChooseDB.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "platform/frame/MdiFrame.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/dialogs/PrinterDialog.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>

namespace MainCommands {
namespace {
// Returns null after telling the user that no form is active; a missing frame counts as the same
// case. Callers need only skip null.
Form *activeChild()
{
    MdiFrame *frame = FormRegistry::instance().frame();
    Form *form = frame ? frame->activeForm() : nullptr;
    if (!form)
        MsgBox(QStringLiteral("No Forms are active"), MsgBoxStyle::Notice,
               QStringLiteral("No Active Form"));
    return form;
}
} // namespace

void CreateDatabase()
{
    auto &create = Forms::get<Form18>();
    create.showForm();
    // Filled after showing, so this replaces any text the window gives the box while it opens.
    if (create.Text1)
        create.Text1->setText(QDir::currentPath());
}

void ChooseTable()
{
    // Without a frame the chooser still opens.
    if (MDIForm1 *frame = MDIForm1::instance())
        frame->setWindowButtonsEnabled(true);
    Forms::get<ChooseDB>().showForm();
}

// Has no guard of its own: CreateTable() checks for a database first, and any other caller must do
// the same.
void ShowCreateTableWindow()
{
    auto &createTable = Forms::get<Form9>();
    createTable.Text1->setText(QDir::currentPath());
    createTable.Text2->setText(CurrentPlace::databaseName());
    createTable.Text2->setToolTip(appState().CurrentDatabase);
    createTable.showForm();
}

void CreateTable()
{
    if (!DatabaseGuard())
        return;
    ShowCreateTableWindow();
}

void DeleteTable() { Forms::get<ChooseDB>().showForm(); }

void AddRecord() { RecordCommands::AddRecord(nullptr); }

void ChangeRecord() { RecordCommands::ChangeRecords(nullptr, QStringLiteral("Change Records")); }

void Query()
{
    if (!DatabaseAndTableGuard())
        return;
    // Stays in the shared state after the query window opens; BrowseFromButton() passes the same
    // value on.
    appState().RecordWindowMode = 1;
    Forms::get<Form27>().showForm();
}

void BrowseFromMenu() { RecordCommands::Browse(nullptr); }

void BrowseFromButton()
{
    if (!DatabaseAndTableGuard(GuardText::Plain))
        return;
    AppState &s = appState();
    ShowRecordWindow(s.FieldCount, s.RecordWindowMode);
    // F1 must open the topic of what the window now shows, not of its last purpose.
    Forms::get<Form5>().setHelpContextId(4700);
}

void DeleteRecord()
{
    // Form5 serves browsing as well, so its caption and help topic are set afresh here, and a
    // minimised window is brought back.
    auto &record = Forms::get<Form5>();
    record.setCaption(QStringLiteral("Delete Record"));
    record.setHelpContextId(3300);
    record.setFormState(Form::State::Normal);
    record.showForm();
}

void SetUp() { Form4::open(); }

void Exit()
{
    if (Form5::storeBeforeExit())
        QCoreApplication::quit();
}

void PrinterSetup() { PrinterDialog::show(MDIForm1::instance()); }

void HelpContents() { help::show(help::Request::Contents, 0, {}, MDIForm1::instance()); }

void HelpSearch() { help::show(help::Request::Search, 0, QString(), MDIForm1::instance()); }

void About()
{
    ShowAboutBox(MDIForm1::instance(), Product::Name, Product::Version, Product::Year,
                 Product::Maker, QString(), QString(), AboutHide::DosVersion, true);
}

void MinimiseActive()
{
    if (Form *form = activeChild())
        form->setFormState(Form::State::Minimized);
}

void RestoreActive()
{
    if (Form *form = activeChild())
        form->setFormState(Form::State::Normal);
}

void CreateReport()
{
    if (!DatabaseAndTableGuard(GuardText::Plain))
        return;
    AppState &s = appState();
    // Comes before the picker, which would otherwise open with the shared field names of an
    // earlier table.
    LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
    ReportWindows::showFieldPicker(qint16(1));
}

} // namespace MainCommands
