#pragma once

#include <QHash>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class Form;
class QAction;
class QMenu;
class QMenuBar;

// The menu bar that the child windows carry, built from one template. A window takes
// the template and declares where its copy differs: texts, greyed items (present but
// disabled), inert items (present, enabled, doing nothing), missing items, extra items
// and its own handlers. Items are named after the template's base name and the window's
// digit (ChoMnu2, CreTblMnu2 on the record window), so tests find them by name.
// Delete Table, Join Tables, Save Change, Close and Print Report have no common command:
// without a handler of the window they are inert.
class ChildMenu
{
public:
    enum class Command {
        CreateDatabase, // not in the template; windows that have it insert it first
        ChooseTable,
        CreateTable,
        DeleteTable,
        JoinTables, // record window only
        AddRecord,
        Change,
        Query,
        Delete,
        Browse,
        SaveChange, // record window only
        SetUp,
        Close,
        CustomPage,
        Labels,
        TableList,
        PrintReport,
        PrinterSetup,
        HelpContents,
        HelpSearch,
        About,
        ImportCsv, // the Exchange menu, the program's own, before Window and Help
        ExportCsv,
        ExportSpreadsheet,
        ImportSpreadsheet,
        ConnectServer,
        CopyToServer,
        ShowAllRecords, // the View menu
        RestoreSafetyCopy, // the Edit menu
        SortRecords,
        ChangeTable, // the Table menu
        TableView,
        SaveLookup,
        SavedLookups,
        Undo, // the record window's Edit menu only
        DeletedRecords,
        Language, // the Edit menu, last
    };
    // In the order of m_menus; the bar shows View before Window (see build()).
    enum class Menu { DataBase, Reports, Printer, Window, Help, Exchange, View, Edit, Table };
    enum class State { Normal, Greyed, Inert };

    // The template with the database chooser's texts; every item runs the common
    // command (CommandTable.h) for the owner unless a handler replaces it.
    ChildMenu(Form &owner, int digit);

    ChildMenu &setText(Command command, const QString &text);
    ChildMenu &setName(Command command, const QString &objectName);
    ChildMenu &setState(Command command, State state);
    ChildMenu &setHelpId(Command command, int helpId); // 0: none
    ChildMenu &remove(Command command);
    ChildMenu &handle(Command command, std::function<void()> handler);
    // Inserts an item that is not in the template after another, optionally with a
    // separator before it (CreateDatabase may be inserted before ChooseTable).
    ChildMenu &
    insertAfter(Command after, Command command, const QString &text, bool separatorBefore = false);
    ChildMenu &
    insertBefore(Command before, Command command, const QString &text, bool separatorAfter = false);
    // Drops the separator that stands right before the command (e.g. before Print Report).
    ChildMenu &removeSeparatorBefore(Command command);

    ChildMenu &setMenuText(Menu menu, const QString &text);
    ChildMenu &setMenuEnabled(Menu menu, bool enabled);
    ChildMenu &clearMenu(Menu menu); // a menu with no items

    // Builds the bar and gives it to the owner (Form::setFormMenuBar). Every handler
    // runs through the general error handling.
    QMenuBar *build();

    // After build(): the item of a command, or nullptr when it was removed.
    QAction *action(Command command) const;
    QMenu *menu(Menu menu) const;

    // The common base names and texts: ChooseTable -> "ChoMnu", "&Choose Table", 2000 ...
    static QString baseName(Command command);

private:
    struct Item
    {
        Command command;
        QString name;
        QString text;
        int helpId = 0;
        State state = State::Normal;
        std::function<void()> handler;
        bool separator = false; // a separator line instead of an item
    };
    struct MenuDef
    {
        QString name;
        QString text;
        int helpId = 0;
        bool enabled = true;
        QList<Item> items;
    };
    Item makeItem(Command command, const QString &text);
    Item makeSeparator();
    Item *find(Command command);
    std::pair<MenuDef *, int> locate(Command command);

    Form &m_owner;
    int m_digit;
    int m_separatorCount = 0;
    // Declared in Menu's order; on the bar the program's own menus (declared after Help)
    // stand before Window and Help.
    QList<MenuDef> m_menus;
    QHash<int, QAction *> m_actions;
    QHash<int, QMenu *> m_builtMenus;
};

// Show All Records' key on every menu bar that has the command.
inline const QKeySequence ShowAllRecordsKey {Qt::CTRL | Qt::SHIFT | Qt::Key_A};
