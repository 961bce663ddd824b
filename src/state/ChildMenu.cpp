/*
 * Describes a child window's menu bar as plain data and then turns it into a QMenuBar. The
 * constructor fills m_menus with a standard set of menus, taking names, texts and help numbers
 * from the Entries table and handlers from the shared command table. A window adapts that
 * description through the chained setters and then calls build(), which creates the real menus and
 * actions. The setters change only the description, so they have to come before build(); action()
 * and menu() have something to return only after it.
 */
#include "ChildMenu.h"

#include "CommandTable.h"
#include "MenuPlacement.h"
#include "OwnHelpTopics.h"

#include "platform/frame/Form.h"
#include "platform/frame/MenuBuilder.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <optional>

namespace {
using C = ChildMenu::Command;

// One row of the template that makeItem copies into a menu item.
struct TemplateEntry
{
    C command;
    // Completed with the window's digit: "BMnu" becomes "BMnu3" in a window with digit 3.
    const char *base;
    // Only marked for translation here; the constructor translates it, when a translator can
    // already be installed.
    const char *text;
    // 0 where the template has no help number for the item.
    int helpId;
};

// Base names, the database chooser's texts and the help numbers of the template.
constexpr TemplateEntry Entries[] = {
    {C::CreateDatabase, "CrDbMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Create DataBase"), 3100},
    {C::ChooseTable, "ChoMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Choose Table"), 2000},
    {C::CreateTable, "CreTblMnu", QT_TRANSLATE_NOOP("ChildMenu", "C&reate Table"), 3200},
    {C::DeleteTable, "DelMnu", QT_TRANSLATE_NOOP("ChildMenu", "D&elete Table"), 4900},
    {C::JoinTables, "JTbl", QT_TRANSLATE_NOOP("ChildMenu", "&Join Tables"), 0},
    {C::AddRecord, "Amnu", QT_TRANSLATE_NOOP("ChildMenu", "&Add Record"), 4100},
    //: a verb: change the records
    {C::Change, "ChMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Change"), 4200},
    //: a verb: look up records
    {C::Query, "QMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Query"), 4600},
    {C::Delete, "DMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Delete"), 3300},
    {C::Browse, "BMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Browse"), 4700},
    {C::SaveChange, "SCMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Save Change"), 0},
    {C::SetUp, "Set", QT_TRANSLATE_NOOP("ChildMenu", "&SetUp"), 1000},
    {C::Close, "CLMnu", QT_TRANSLATE_NOOP("ChildMenu", "C&lose"), 0},
    {C::CustomPage, "CPgMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Custom Page"), 4400},
    {C::Labels, "LbRpt", QT_TRANSLATE_NOOP("ChildMenu", "&Labels"), 4500},
    {C::TableList, "TMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Table List"), 4300},
    {C::PrintReport, "PRptMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Print Report"), 0},
    {C::PrinterSetup, "PSMnu", QT_TRANSLATE_NOOP("ChildMenu", "Printer &Setup"), 5000},
    {C::HelpContents, "CHlpMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Contents"), 0},
    {C::HelpSearch, "SMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Search"), 0},
    {C::About, "AHlpMnu", QT_TRANSLATE_NOOP("ChildMenu", "&About"), 0},
    {C::ImportCsv, "ImpCsvMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Import CSV..."),
     help::ImportCsvTopic},
    {C::ExportCsv, "ExpCsvMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Export CSV..."),
     help::ExportCsvTopic},
    {C::ExportSpreadsheet, "ExpXlsMnu", QT_TRANSLATE_NOOP("ChildMenu", "Export &Spreadsheet..."),
     help::ExportSpreadsheetTopic},
    {C::ImportSpreadsheet, "ImpXlsMnu", QT_TRANSLATE_NOOP("ChildMenu", "Import Sp&readsheet..."),
     help::ImportSpreadsheetTopic},
    {C::ConnectServer, "ConSrvMnu", QT_TRANSLATE_NOOP("ChildMenu", "Connect to &Server..."),
     help::ConnectServerTopic},
    {C::CopyToServer, "CpSrvMnu", QT_TRANSLATE_NOOP("ChildMenu", "Copy DataBase to Server..."),
     help::CopyToServerTopic},
    {C::ShowAllRecords, "ShAllMnu", QT_TRANSLATE_NOOP("ChildMenu", "Show &All Records"),
     help::ShowAllRecordsTopic},
    {C::RestoreSafetyCopy, "RstCpMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Restore a Safety Copy..."),
     help::RestoreSafetyCopyTopic},
    {C::SortRecords, "SrtMnu", QT_TRANSLATE_NOOP("ChildMenu", "S&ort Records..."),
     help::SortRecordsTopic},
    {C::ChangeTable, "ChTblMnu", QT_TRANSLATE_NOOP("ChildMenu", "Change &Table..."),
     help::ChangeTableTopic},
    {C::TableView, "TblVwMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Table View"), help::TableViewTopic},
    {C::SaveLookup, "SvLkMnu", QT_TRANSLATE_NOOP("ChildMenu", "Sa&ve Look-up..."),
     help::SavedLookupsTopic},
    {C::SavedLookups, "SvdLkMnu", QT_TRANSLATE_NOOP("ChildMenu", "Saved &Look-ups..."),
     help::SavedLookupsTopic},
    {C::Undo, "UndoMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Undo"), help::UndoTopic},
    {C::DeletedRecords, "DelRcMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Deleted Records..."),
     help::DeletedRecordsTopic},
    {C::Language, "LangMnu", QT_TRANSLATE_NOOP("ChildMenu", "&Language..."), help::LanguageTopic},
};

// A command without a row would get the first row, with Create DataBase's name, text and help
// number, so a new command needs a row of its own in Entries.
const TemplateEntry &entry(C command)
{
    for (const TemplateEntry &e : Entries)
        if (e.command == command)
            return e;
    return Entries[0];
}

// The shared command an item runs unless the window gives it its own handler. Delete
// Table, Close, Join Tables, Save Change and Print Report belong to each window; without a
// handler they do nothing.
std::optional<CommandId> sharedCommand(C command)
{
    switch (command) {
    case C::CreateDatabase:
        return CommandId::CreateDatabase;
    case C::ChooseTable:
        return CommandId::ChooseTable;
    case C::CreateTable:
        return CommandId::CreateTable;
    case C::AddRecord:
        return CommandId::AddRecord;
    case C::Change:
        return CommandId::ChangeRecords;
    case C::Query:
        return CommandId::Query;
    case C::Delete:
        return CommandId::Delete;
    case C::Browse:
        return CommandId::Browse;
    case C::SetUp:
        return CommandId::SetUp;
    case C::CustomPage:
        return CommandId::CustomPage;
    case C::Labels:
        return CommandId::Labels;
    case C::TableList:
        return CommandId::TableList;
    case C::PrinterSetup:
        return CommandId::PrinterSetup;
    case C::HelpContents:
        return CommandId::HelpContents;
    case C::HelpSearch:
        return CommandId::HelpSearch;
    case C::About:
        return CommandId::About;
    case C::ImportCsv:
        return CommandId::ImportCsv;
    case C::ExportCsv:
        return CommandId::ExportCsv;
    case C::ExportSpreadsheet:
        return CommandId::ExportSpreadsheet;
    case C::ImportSpreadsheet:
        return CommandId::ImportSpreadsheet;
    case C::ConnectServer:
        return CommandId::ConnectServer;
    case C::CopyToServer:
        return CommandId::CopyToServer;
    case C::ShowAllRecords:
        return CommandId::ShowAllRecords;
    case C::RestoreSafetyCopy:
        return CommandId::RestoreSafetyCopy;
    case C::DeletedRecords:
        return CommandId::DeletedRecords;
    case C::SortRecords:
        return CommandId::SortRecords;
    case C::ChangeTable:
        return CommandId::ChangeTable;
    case C::TableView:
        return CommandId::TableView;
    case C::SaveLookup:
        return CommandId::SaveLookup;
    case C::SavedLookups:
        return CommandId::SavedLookups;
    case C::Language:
        return CommandId::ChooseLanguage;
    // Undo ends here as well, so it too does nothing until a window gives it a handler.
    default:
        return std::nullopt;
    }
}

// An empty function is returned for a command that is not shared, and build() takes that as a sign
// to make the item inert.
std::function<void()> commonHandler(C command, Form &self)
{
    const std::optional<CommandId> id = sharedCommand(command);
    if (!id)
        return {};
    Form *form = &self;
    const CommandId shared = *id;
    // The closure keeps a bare pointer to the form, which must therefore outlive the menu items
    // that carry it.
    return [shared, form] { commands::run(shared, form); };
}
} // namespace

// Fills the description only; no menu or action exists before build(). The digit is stored in the
// initialiser list because makeItem and makeSeparator already use it for object names in the body.
ChildMenu::ChildMenu(Form &owner, int digit)
    : m_owner(owner)
    , m_digit(digit)
{
    const QString d = QString::number(digit);
    auto item = [this](C command) {
        return makeItem(command, QCoreApplication::translate("ChildMenu", entry(command).text));
    };
    auto separator = [this] { return makeSeparator(); };

    // The position in this list is the menu's value in the Menu enum, which setMenuText,
    // setMenuEnabled, clearMenu and build() use as an index, so the two orders must stay the same.
    // Create DataBase, Join Tables, Save Change and Undo have template rows but no place here; a
    // window adds them with insertAfter or insertBefore.
    m_menus = {
        MenuDef {QStringLiteral("DbMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&DataBase"),
                 4800,
                 true,
                 {item(C::ChooseTable), item(C::CreateTable), item(C::DeleteTable), separator(),
                  item(C::AddRecord), item(C::Change), item(C::Query), item(C::Delete),
                  item(C::Browse), separator(), item(C::SetUp), separator(), item(C::Close)}},
        MenuDef {QStringLiteral("RptMnu") + d,
                 QCoreApplication::translate("ChildMenu", "R&eports"),
                 4000,
                 true,
                 {item(C::CustomPage), item(C::Labels), item(C::TableList), separator(),
                  item(C::PrintReport)}},
        MenuDef {QStringLiteral("PrtMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&Printer"),
                 5000,
                 true,
                 {item(C::PrinterSetup)}},
        MenuDef {QStringLiteral("WnMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&Window"),
                 0,
                 true,
                 {}},
        MenuDef {QStringLiteral("HlpMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&Help"),
                 0,
                 true,
                 {item(C::HelpContents), item(C::HelpSearch), item(C::About)}},
        MenuDef {QStringLiteral("ExMnu") + d,
                 QCoreApplication::translate("ChildMenu", "E&xchange"),
                 0,
                 true,
                 {item(C::ImportCsv), item(C::ImportSpreadsheet), item(C::ExportCsv),
                  item(C::ExportSpreadsheet), separator(), item(C::ConnectServer),
                  item(C::CopyToServer)}},
        MenuDef {QStringLiteral("VwMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&View"),
                 0,
                 true,
                 {item(C::ShowAllRecords), item(C::SortRecords), item(C::TableView), separator(),
                  item(C::SaveLookup), item(C::SavedLookups)}},
        // "Ed&it": R&eports already answers to Alt+E on these bars.
        MenuDef {QStringLiteral("EdMnu") + d,
                 QCoreApplication::translate("ChildMenu", "Ed&it"),
                 0,
                 true,
                 {item(C::RestoreSafetyCopy), item(C::DeletedRecords), item(C::Language)}},
        MenuDef {QStringLiteral("TblMnu") + d,
                 QCoreApplication::translate("ChildMenu", "&Table"),
                 0,
                 true,
                 {item(C::ChangeTable)}},
    };
}

// The pointer leads into the menu's item list, so use it at once: inserting or removing items can
// make it stale.
ChildMenu::Item *ChildMenu::find(Command command)
{
    auto [menu, index] = locate(command);
    return menu ? &menu->items[index] : nullptr;
}

// Looks through the menus in list order and returns the first match, or a null menu with index -1.
std::pair<ChildMenu::MenuDef *, int> ChildMenu::locate(Command command)
{
    for (MenuDef &menu : m_menus)
        for (int i = 0; i < menu.items.size(); ++i)
            if (!menu.items[i].separator && menu.items[i].command == command)
                return {&menu, i};
    return {nullptr, -1};
}

// Like the other setters, ignores a command that is not on the bar and returns the object for
// chaining.
ChildMenu &ChildMenu::setText(Command command, const QString &text)
{
    if (Item *it = find(command))
        it->text = text;
    return *this;
}

// Replaces the whole object name; the window's digit is not added to it.
ChildMenu &ChildMenu::setName(Command command, const QString &objectName)
{
    if (Item *it = find(command))
        it->name = objectName;
    return *this;
}

// Greyed and Inert take precedence over a handler in build(), but the handler stays stored and
// works again once the state is Normal.
ChildMenu &ChildMenu::setState(Command command, State state)
{
    if (Item *it = find(command))
        it->state = state;
    return *this;
}

ChildMenu &ChildMenu::setHelpId(Command command, int helpId)
{
    if (Item *it = find(command))
        it->helpId = helpId;
    return *this;
}

// Takes out the item alone and leaves the separators around it. Set Up stands between two of them,
// so removing it leaves two in a row unless removeSeparatorBefore is called first, while the item
// can still be found.
ChildMenu &ChildMenu::remove(Command command)
{
    auto [menu, index] = locate(command);
    if (menu)
        menu->items.removeAt(index);
    return *this;
}

// Replaces the shared handler with the window's own. An inert item becomes normal, as it now has
// something to run; a greyed one stays greyed. Calling setState with Inert afterwards switches the
// item off again.
ChildMenu &ChildMenu::handle(Command command, std::function<void()> handler)
{
    if (Item *it = find(command)) {
        it->handler = std::move(handler);
        if (it->state == State::Inert)
            it->state = State::Normal;
    }
    return *this;
}

// Name, help number and shared handler come from the template, while the text is the caller's, so
// a window can word an inserted item its own way.
ChildMenu::Item ChildMenu::makeItem(Command command, const QString &text)
{
    const TemplateEntry &e = entry(command);
    Item it;
    it.command = command;
    it.name = QLatin1String(e.base) + QString::number(m_digit);
    it.text = text;
    it.helpId = e.helpId;
    it.handler = commonHandler(command, m_owner);
    return it;
}

ChildMenu::Item ChildMenu::makeSeparator()
{
    Item it;
    it.separator = true;
    // The running number keeps separator names apart within one bar, and the digit keeps them
    // apart between windows, as in "ChildSep2_3". The constructor uses six numbers: three for
    // DataBase and one each for Reports, Exchange and View. A number is not given back when its
    // separator is removed.
    it.name = QStringLiteral("ChildSep%1_%2").arg(++m_separatorCount).arg(m_digit);
    return it;
}

// Does nothing if the anchor command is not on the bar. It does not check whether the new command
// is there already; with two of them, the setters would reach only the first.
ChildMenu &
ChildMenu::insertAfter(Command after, Command command, const QString &text, bool separatorBefore)
{
    auto [menu, index] = locate(after);
    if (!menu)
        return *this;
    int at = index + 1;
    // With the anchor at index 2, the separator goes in at 3 and the item at 4; without a
    // separator the item takes 3.
    if (separatorBefore)
        menu->items.insert(at++, makeSeparator());
    menu->items.insert(at, makeItem(command, text));
    return *this;
}

// The mirror of insertAfter, with the same silent return when the anchor is missing.
ChildMenu &
ChildMenu::insertBefore(Command before, Command command, const QString &text, bool separatorAfter)
{
    auto [menu, index] = locate(before);
    if (!menu)
        return *this;
    // The item takes the anchor's index and pushes the anchor down by one. With the anchor at 2,
    // the item is at 2 and a separator goes in at 3, which leaves the anchor at 4.
    menu->items.insert(index, makeItem(command, text));
    if (separatorAfter)
        menu->items.insert(index + 1, makeSeparator());
    return *this;
}

ChildMenu &ChildMenu::removeSeparatorBefore(Command command)
{
    auto [menu, index] = locate(command);
    // Only a separator directly above the item is removed. The index test keeps the first item of
    // a menu from looking at position -1.
    if (menu && index > 0 && menu->items[index - 1].separator)
        menu->items.removeAt(index - 1);
    return *this;
}

ChildMenu &ChildMenu::setMenuText(Menu menu, const QString &text)
{
    m_menus[int(menu)].text = text;
    return *this;
}

ChildMenu &ChildMenu::setMenuEnabled(Menu menu, bool enabled)
{
    m_menus[int(menu)].enabled = enabled;
    return *this;
}

// The menu itself stays on the bar, but its commands can no longer be found, so they cannot serve
// as anchors for insertAfter or insertBefore.
ChildMenu &ChildMenu::clearMenu(Menu menu)
{
    m_menus[int(menu)].items.clear();
    return *this;
}

// Creates the bar in three steps: work out the order of the menus, add each menu with its items,
// then place Window and Help and hand the bar to the form.
QMenuBar *ChildMenu::build()
{
    auto *bar = new QMenuBar;
    bar->setObjectName(QStringLiteral("MenuBar%1").arg(m_digit));
    MenuBuilder builder(bar);
    // Emptied first, so that after a second build() the look-ups do not return actions or menus of
    // the earlier bar.
    m_actions.clear();
    m_builtMenus.clear();
    // The program's own View menu stands before Window and Help.
    QList<int> order;
    for (int m = 0; m < m_menus.size(); ++m)
        if (m != int(Menu::View))
            order.append(m);
    // View comes after Window in m_menus, so leaving it out does not shift Window, whose enum
    // value is still its position in order. The indices 0 to 8 without View (6) are 0 1 2 3 4 5 7
    // 8; putting 6 in at 3 gives 0 1 2 6 3 4 5 7 8.
    order.insert(int(Menu::Window), int(Menu::View));
    for (int m : std::as_const(order)) {
        const MenuDef &def = m_menus[m];
        // The Window menu has a builder call of its own, which takes no enabled flag.
        if (m == int(Menu::Window))
            builder.windowMenu(def.name, def.text, def.helpId);
        else
            builder.menu(def.name, def.text, def.helpId, def.enabled);
        // Stored under the enum value, not the place on the bar, so menu() finds View although it
        // was moved.
        m_builtMenus.insert(m, builder.currentMenu());
        for (const Item &it : def.items) {
            if (it.separator) {
                builder.separator(it.name);
                // Separators do not get into m_actions, where their unset command could stand in
                // for a real one.
                continue;
            }
            switch (it.state) {
            case State::Greyed:
                builder.greyed(it.name, it.text, it.helpId);
                break;
            case State::Inert:
                builder.inert(it.name, it.text, it.helpId);
                break;
            case State::Normal:
                // A normal item without a handler is built as inert, so a window that forgets
                // handle() gets an item that does nothing and not a call to an empty function.
                if (it.handler)
                    builder.item(it.name, it.text, it.helpId, it.handler);
                else
                    builder.inert(it.name, it.text, it.helpId);
                break;
            }
            // Done after the switch because builder.last() is the action just added, whichever
            // branch made it.
            if (it.command == C::ShowAllRecords)
                builder.last()->setShortcut(ShowAllRecordsKey);
            m_actions.insert(int(it.command), builder.last());
        }
    }
    // Needs the finished m_builtMenus, from which menu() takes both pointers, so it cannot move
    // above the loop.
    placeWindowAndHelpLast(bar, menu(Menu::Window), menu(Menu::Help));
    // The bar was created without a parent; this call hands it to the form.
    m_owner.setFormMenuBar(bar);
    return bar;
}

// Returns nullptr before build() and for a command that is not on the bar, so callers have to test
// the result.
QAction *ChildMenu::action(Command command) const
{
    return m_actions.value(int(command));
}

// Also nullptr until build() has run.
QMenu *ChildMenu::menu(Menu menu) const
{
    return m_builtMenus.value(int(menu));
}

// The template name without the window's digit; a name changed with setName does not show here.
QString ChildMenu::baseName(Command command)
{
    return QString::fromLatin1(entry(command).base);
}
