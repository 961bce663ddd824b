#pragma once

#include <functional>

class Form;
class QWidget;

// The commands that several windows run, each by its id. The main window installs
// every implementation at start-up (shell/Commands.h); a window runs a command here and
// so needs none of the windows above it, nor the frame.
enum class CommandId {
    CreateDatabase,
    ChooseTable,
    CreateTable,
    DeleteTable,
    AddRecord,
    ChangeRecords,
    Query,
    Browse, // the menus' Browse: the table message, help number 4700
    BrowseFromButton, // the tool button: both guards without " !", no help number
    DeleteRecord, // the main window's Delete Record: the record window to delete in
    Delete, // the child menus' Delete: asks, and deletes the current record
    SetUp,
    Exit,
    CustomPage,
    Labels,
    TableList,
    CreateReport, // the tool button: the table list's field picker
    ReportSetUp, // the report set-up window, from the chooser
    QueryForReports, // the look-up window for the Reports window's records
    PrinterSetup,
    HelpContents,
    HelpSearch,
    About,
    MinimiseActive,
    RestoreActive,
    ImportCsv,
    ExportCsv,
    ExportSpreadsheet, // .xlsx from the Exchange menu
    ImportSpreadsheet, // .xlsx and .ods from the Exchange menu
    ConnectServer,
    CopyToServer,
    ShowAllRecords,
    RestoreSafetyCopy, // the Edit menu
    DeletedRecords,
    SortRecords, // View, Sort Records...
    TableView,
    SaveLookup,
    SavedLookups,
    ShowSplash,
    ChooserClosed, // the window buttons go grey again
    ChangeTable, // the Table menu: the current table's fields changed with its records
    ChooseLanguage, // the Edit menu: the language of the next start
};

namespace commands {

// self is the child window whose menu or button ran the command (a command that opens
// another window minimises it first), or nullptr for the main window's own.
using Command = std::function<void(Form *self)>;

void install(CommandId id, Command command);
// Runs the command; one not installed (a window tested without the program) does nothing.
void run(CommandId id, Form *self = nullptr);

// The main window, parent of the commands' dialogs; nullptr while there is none.
QWidget *mainWindow();
void setMainWindow(QWidget *window);

} // namespace commands
