// The child windows' menu template and the common commands behind it.
#include "database/ChooseDB.h"
#include "database/Form9.h"
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "records/Form5.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>

using namespace fixtures;
using C = ChildMenu::Command;

// A child window carrying the template as it is, or with the differences a test asks for.
class TemplateChild : public Form
{
    Q_OBJECT
public:
    // The digit goes into the object name and caption, and ChildMenu appends it to its action
    // names: digit 1 gives DbMnu1, digit 3 gives DbMnu3. Tests look items up by those names, so
    // the digit passed here and the names they ask for must agree.
    explicit TemplateChild(int digit = 1, const std::function<void(ChildMenu &)> &adapt = {})
        : Form(Kind::Child)
    {
        setObjectName(QStringLiteral("TemplateChild%1").arg(digit));
        setCaption(QStringLiteral("Template %1").arg(digit));
        ChildMenu menu(*this, digit);
        // An empty std::function throws when called, so the default argument has to be tested for
        // first. The differences are applied before build(), which then makes the menu with them
        // already in place.
        if (adapt)
            adapt(menu);
        menu.build();
    }
};
class SecondChild : public TemplateChild
{
    Q_OBJECT
public:
    // Forms::get picks a window by its type and passes no arguments, so a second child open beside
    // the first needs a type of its own with a default constructor. Digit 6 keeps its menu names
    // apart from those of digit 1.
    SecondChild()
        : TemplateChild(6)
    { }
};

namespace {
// Leaves SHOP.MDB in the current directory with Customers as the chosen table. With records = 0
// the table is chosen but empty, which is how the delete test gets a table without a current
// record.
void makeShop(int records)
{
    const QString shop = QStringLiteral("SHOP.MDB");
    createDatabase(shop, {table(QStringLiteral("Customers"), {text(QStringLiteral("Name"), 30)})});
    for (int i = 0; i < records; ++i)
        addRecord(shop, QStringLiteral("Customers"),
                  {{"Name", QStringLiteral("Customer %1").arg(i)}});
    chooseTable(shop, QStringLiteral("Customers"));
}

// Counts through a newly opened recordset, so the tests compare what is stored in the file and not
// what a record window happens to show.
int recordCount()
{
    engine::Recordset rs = engine::Database::open(QStringLiteral("SHOP.MDB"))
                               .openRecordset(QStringLiteral("Customers"));
    // An empty table is at its end as soon as it is opened. It is answered here, before the move
    // to a last record it does not have.
    if (rs.eof())
        return 0;
    // Keep the move ahead of the count: in DAO-style recordsets the count covers just the records
    // reached so far, so reading it first could give too few.
    rs.moveLast();
    return rs.recordCount();
}
} // namespace

class TestChildMenu : public QObject
{
    Q_OBJECT
private slots:
    // The frame is built anew for each test function and each data row, so windows and choices
    // left by one do not reach the next. cleanup() also runs after a failed test, and by then the
    // test's own locals are already gone.
    void init() { gui.emplace(GuiTestFrame::Shown); }
    void cleanup() { gui.reset(); }

    void templateAsDeclared()
    {
        TemplateChild &child = Forms::get<TemplateChild>();
        QMenuBar *bar = child.formMenuBar();
        QStringList menus;
        for (QAction *a : bar->actions())
            menus << a->objectName() + '=' + a->text();
        // Both the order of the menus and the place of each & count here: the list is compared as
        // a whole, so a moved menu or a changed access key fails the test.
        QCOMPARE(menus,
                 (QStringList {"DbMnu1=&DataBase", "RptMnu1=R&eports", "PrtMnu1=&Printer",
                               "VwMnu1=&View", "ExMnu1=E&xchange", "EdMnu1=Ed&it", "TblMnu1=&Table",
                               "WnMnu1=&Window", "HlpMnu1=&Help"}));
        // An entry reads name=text/help id, and "-" stands for a separator. ShAllMnu1=Show &All
        // Records/4750 is therefore the item ShAllMnu1 with help id 4750; an item without an id,
        // such as CLMnu1, ends after its text.
        QCOMPARE(describeMenu(child.menu(QStringLiteral("VwMnu1")), true),
                 (QStringList {"ShAllMnu1=Show &All Records/4750", "SrtMnu1=S&ort Records.../6310",
                               "TblVwMnu1=&Table View/6320", "-", "SvLkMnu1=Sa&ve Look-up.../6330",
                               "SvdLkMnu1=Saved &Look-ups.../6330"}));
        QCOMPARE(describeMenu(child.menu(QStringLiteral("TblMnu1")), true),
                 QStringList {"ChTblMnu1=Change &Table.../6210"});
        QCOMPARE(
            describeMenu(child.menu(QStringLiteral("DbMnu1")), true),
            (QStringList {"ChoMnu1=&Choose Table/2000", "CreTblMnu1=C&reate Table/3200",
                          "DelMnu1=D&elete Table/4900", "-", "Amnu1=&Add Record/4100",
                          "ChMnu1=&Change/4200", "QMnu1=&Query/4600", "DMnu1=&Delete/3300",
                          "BMnu1=&Browse/4700", "-", "Set1=&SetUp/1000", "-", "CLMnu1=C&lose"}));
        QCOMPARE(describeMenu(child.menu(QStringLiteral("RptMnu1")), true),
                 (QStringList {"CPgMnu1=&Custom Page/4400", "LbRpt1=&Labels/4500",
                               "TMnu1=&Table List/4300", "-", "PRptMnu1=&Print Report"}));
        QCOMPARE(describeMenu(child.menu(QStringLiteral("PrtMnu1")), true),
                 QStringList {"PSMnu1=Printer &Setup/5000"});
        QCOMPARE(describeMenu(child.menu(QStringLiteral("HlpMnu1")), true),
                 (QStringList {"CHlpMnu1=&Contents", "SMnu1=&Search", "AHlpMnu1=&About"}));
        QCOMPARE(describeMenu(child.menu(QStringLiteral("ExMnu1")), true),
                 (QStringList {
                     "ImpCsvMnu1=&Import CSV.../5100", "ImpXlsMnu1=Import Sp&readsheet.../6520",
                     "ExpCsvMnu1=&Export CSV.../5200", "ExpXlsMnu1=Export &Spreadsheet.../6510",
                     "-", "ConSrvMnu1=Connect to &Server.../5300",
                     "CpSrvMnu1=Copy DataBase to Server.../5400"}));
        // The lists above describe the items inside a menu, so the help ids of the menu titles
        // have to be read from the menus' own actions.
        QCOMPARE(help::contextId(child.menuAction(QStringLiteral("DbMnu1"))), 4800);
        QCOMPARE(help::contextId(child.menuAction(QStringLiteral("RptMnu1"))), 4000);
        QCOMPARE(help::contextId(child.menuAction(QStringLiteral("PrtMnu1"))), 5000);
    }

    void differencesApply()
    {
        // Counts the calls of the replacement Close handler. The handler holds a reference to it,
        // so it is declared before the window's owner and outlives the window.
        int own = 0;
        // The create-table window's kind of copy.
        auto *form = new TemplateChild(3, [&](ChildMenu &m) {
            // The last argument, true, asks for a separator after the inserted item: the new
            // CrDbMnu3 is followed by "-" and then ChoMnu3. Further down the chain, the separator
            // before Print Report is taken out while the item that locates it is still there.
            m.insertBefore(C::ChooseTable, C::CreateDatabase, QStringLiteral("Crea&te DataBase"),
                           true)
                .setText(C::ChooseTable, QStringLiteral("C&hoose Table"))
                .setState(C::ChooseTable, ChildMenu::State::Inert)
                .setText(C::CreateTable, QStringLiteral("&Create Table"))
                .setState(C::CreateTable, ChildMenu::State::Greyed)
                .setText(C::Change, QStringLiteral("Cha&nge "))
                .handle(C::Close, [&] { ++own; })
                .setMenuText(ChildMenu::Menu::Reports, QStringLiteral("&Reports"))
                .removeSeparatorBefore(C::PrintReport)
                .remove(C::PrintReport)
                .setMenuEnabled(ChildMenu::Menu::Printer, false);
        });
        // This window is made with new and not through Forms::get, so the test owns it and
        // destroys it on return, before cleanup() takes the frame down.
        std::unique_ptr<TemplateChild> owner(form);
        // Inert and Greyed differ in what the user sees: ChoMnu3 is described like an ordinary
        // item, while CreTblMnu3 carries the mark "greyed".
        QCOMPARE(describeMenu(form->menu(QStringLiteral("DbMnu3")), true).mid(0, 4),
                 (QStringList {"CrDbMnu3=Crea&te DataBase/3100", "-", "ChoMnu3=C&hoose Table/2000",
                               "CreTblMnu3=&Create Table/3200 greyed"}));
        // The blank at the end of the text must survive, which is why the expected entry has a
        // space before /4200.
        QVERIFY(describeMenu(form->menu(QStringLiteral("DbMnu3")), true)
                    .contains(QStringLiteral("ChMnu3=Cha&nge /4200")));
        // The template has five entries here. Without Print Report and the separator before it
        // three are left, and no separator hangs at the end of the menu.
        QCOMPARE(describeMenu(form->menu(QStringLiteral("RptMnu3")), true),
                 (QStringList {"CPgMnu3=&Custom Page/4400", "LbRpt3=&Labels/4500",
                               "TMnu3=&Table List/4300"}));
        QCOMPARE(form->menuAction(QStringLiteral("RptMnu3"))->text(), QStringLiteral("&Reports"));
        QVERIFY(!form->menuAction(QStringLiteral("PrtMnu3"))->isEnabled());

        ScriptedMsgBox boxes; // the inert item does nothing at all
        form->menuAction(QStringLiteral("ChoMnu3"))->trigger();
        // ifLoaded only looks for the window. Forms::get would create it and so could not show
        // that the command left it unopened.
        QVERIFY(!Forms::ifLoaded<ChooseDB>());
        // The handler given above takes the place of the template's own closing, so the window is
        // still there for the check of the greyed item that follows.
        form->menuAction(QStringLiteral("CLMnu3"))->trigger();
        QCOMPARE(own, 1);
        // A greyed item cannot be chosen.
        form->menuAction(QStringLiteral("CreTblMnu3"))->trigger();
        // QAction::trigger() does nothing on a disabled action, so the create-table window must
        // not have been loaded.
        QVERIFY(!Forms::ifLoaded<Form9>());
    }

    void menuBarFollowsTheActiveChild()
    {
        auto &first = Forms::get<TemplateChild>();
        auto &second = Forms::get<SecondChild>();
        first.showForm();
        second.showForm();
        // The window shown last is the active one, so the frame carries the second window's bar
        // until the first is activated.
        QCOMPARE(frame().currentMenuBar(), second.formMenuBar());
        frame().mdiArea()->setActiveSubWindow(first.subWindow());
        QCOMPARE(frame().currentMenuBar(), first.formMenuBar());
        first.unload();
        second.unload();
        settle();
        // With both children unloaded there is no active child, and the frame falls back to its
        // own menu bar.
        QCOMPARE(frame().currentMenuBar(), frame().frameMenuBar());
    }

    // Each row names the item to trigger, the current database and the one message expected. No
    // row sets a table, and SHOP.MDB is never created in this test: the guards go by the names in
    // the application state, not by the file.
    void guardsOfTheCommonCommands_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("Add Record") << "Amnu1"
                                    << ""
                                    << "Must Choose DataBase !"
                                    << "No DataBase";
        QTest::newRow("Change, no table") << "ChMnu1"
                                          << "SHOP.MDB"
                                          << "Must Choose Table !"
                                          << "No Table";
        QTest::newRow("Query") << "QMnu1"
                               << ""
                               << "Must Choose DataBase !"
                               << "No DataBase";
        // Database and table are both missing here, as in the Query row, yet the message is about
        // the table. Browse does not report the missing database first as the other commands do.
        QTest::newRow("Browse, no database: the table message") << "BMnu1"
                                                                << ""
                                                                << "Must Choose Table !"
                                                                << "No Table";
        QTest::newRow("Create Table") << "CreTblMnu1"
                                      << ""
                                      << "Must Choose DataBase !"
                                      << "No DataBase";
        QTest::newRow("Custom Page") << "CPgMnu1"
                                     << ""
                                     << "Must Choose DataBase !"
                                     << "No DataBase";
        QTest::newRow("Table List, no table") << "TMnu1"
                                              << "SHOP.MDB"
                                              << "Must Choose Table !"
                                              << "No Table";
        QTest::newRow("Labels") << "LbRpt1"
                                << ""
                                << "Must Choose DataBase !"
                                << "No DataBase";
    }
    void guardsOfTheCommonCommands()
    {
        QFETCH(QString, item);
        QFETCH(QString, database);
        QFETCH(QString, text);
        QFETCH(QString, title);
        appState().CurrentDatabase = database;
        auto &child = Forms::get<TemplateChild>();
        ScriptedMsgBox boxes;
        // The third argument is the answer the scripted box gives and the fourth is the style it
        // must have been shown with.
        boxes.expect(text, title, 1, 6);
        child.menuAction(item)->trigger();
        // One message exactly: a command stopped for want of a database must not go on to complain
        // about the table too.
        QCOMPARE(boxes.shown().size(), 1);
        QCOMPARE(child.formState(), Form::State::Normal); // stopped before minimising
        QVERIFY(!Forms::ifLoaded<Form5>());
    }

    void customPageSetsTheReportTypeFirst()
    {
        auto &child = Forms::get<TemplateChild>();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"));
        child.menuAction(QStringLiteral("CPgMnu1"))->trigger();
        // The command was refused for want of a database, yet the report type is set. The
        // assignment must therefore stay ahead of the guard.
        QCOMPARE(appState().ReportType, ReportType::CustomPage);
    }

    void createTableMinimisesAndFillsTheBoxes()
    {
        // The name alone is enough to pass the guard and fill the window's box; no file is made
        // for this test.
        appState().CurrentDatabase = QStringLiteral("SHOP.MDB");
        auto &child = Forms::get<TemplateChild>();
        child.showForm();
        ScriptedMsgBox boxes;
        child.menuAction(QStringLiteral("CreTblMnu1"))->trigger();
        QCOMPARE(child.formState(), Form::State::Minimized);
        Form9 *createTable = Forms::ifLoaded<Form9>();
        QVERIFY(createTable);
        QCOMPARE(createTable->Text1->text(), QDir::currentPath());
        QCOMPARE(createTable->Text2->text(), QStringLiteral("SHOP.MDB"));
    }

    void setUpOpensTheSetUpWindow()
    {
        auto &child = Forms::get<TemplateChild>();
        child.menuAction(QStringLiteral("Set1"))->trigger();
        QVERIFY(Forms::ifLoaded<Form4>() && Forms::ifLoaded<Form4>()->isVisible());
    }

    void addRecordStartsANewRecord()
    {
        makeShop(1);
        auto &child = Forms::get<TemplateChild>();
        child.showForm();
        ScriptedMsgBox boxes;
        child.menuAction(QStringLiteral("Amnu1"))->trigger();
        QCOMPARE(child.formState(), Form::State::Minimized);
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record);
        QCOMPARE(record->caption(), QStringLiteral("Add Record"));
        // The record window takes the help id of the item that opened it: 4100 is the id of Amnu1
        // in the template, as 4200 is that of ChMnu1.
        QCOMPARE(record->helpContextId(), 4100);
        QCOMPARE(record->formState(), Form::State::Normal);
        QVERIFY(record->Data1->isAddingNew());
        // While a new record is under way the window's own add action is disabled, so a second one
        // cannot be started on top of it.
        QVERIFY(!record->addRecordAction()->isEnabled());
    }

    void changeOpensTheRecordWindowToChange()
    {
        makeShop(1);
        auto &child = Forms::get<TemplateChild>();
        child.showForm();
        ScriptedMsgBox boxes;
        child.menuAction(QStringLiteral("ChMnu1"))->trigger();
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record && record->isLaidOut());
        QCOMPARE(record->caption(), QStringLiteral("Change Record"));
        QCOMPARE(record->helpContextId(), 4200);
        // The mode serves just for opening the window. It must be back at None afterwards, or the
        // next opening would find the mode of this one.
        QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
        QCOMPARE(child.formState(), Form::State::Minimized);
    }

    void deleteAsksFirst()
    {
        makeShop(2);
        auto &child = Forms::get<TemplateChild>();
        {
            ScriptedMsgBox boxes;
            // Answer 2 declines. The record window is opened and captioned all the same, but both
            // records must still be in the file.
            boxes.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 2, 1);
            child.menuAction(QStringLiteral("DMnu1"))->trigger();
        }
        Form5 *record = Forms::ifLoaded<Form5>();
        QCOMPARE(record->caption(), QStringLiteral("Delete Record"));
        QCOMPARE(record->helpContextId(), 3300);
        QCOMPARE(recordCount(), 2);
        {
            ScriptedMsgBox boxes;
            // Answer 1 accepts the same question, and the count in the file goes from 2 to 1. Each
            // round has its own script, so an answer cannot carry over from the first.
            boxes.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
            child.menuAction(QStringLiteral("DMnu1"))->trigger();
        }
        QCOMPARE(recordCount(), 1);
    }

    void deleteWithoutFieldsOrRecord()
    {
        auto &child = Forms::get<TemplateChild>();
        {
            // Nothing chosen: the record window shows no fields.
            ScriptedMsgBox boxes;
            // The blank after "Record" belongs to the message text and must be kept.
            boxes.expect(QStringLiteral("Must Choose a Record "), QStringLiteral("Delete Record"),
                         1, 1);
            child.menuAction(QStringLiteral("DMnu1"))->trigger();
        }
        // Unloading the windows makes the second half start with new ones, not with the record
        // window laid out for no table. The reference child must not be used after this, hence
        // again.
        FormRegistry::instance().unloadAll();
        settle();
        makeShop(0);
        auto &again = Forms::get<TemplateChild>();
        ScriptedMsgBox boxes;
        // The table now has fields but no record. The question still comes first, and only after
        // it is accepted does the second message report that there is nothing to delete.
        boxes.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
        boxes.expect(QStringLiteral("No Current Record"), QStringLiteral("No Record"), 1, 6);
        again.menuAction(QStringLiteral("DMnu1"))->trigger();
    }

private:
    MDIForm1 &frame() { return gui->frame(); }
    // Filled by init() and emptied by cleanup(), so frame() may be called just from within a test.
    std::optional<GuiTestFrame> gui;
};

// The moc include below is needed because classes with Q_OBJECT are defined in this .cpp and not
// in a header.
QTEST_MAIN(TestChildMenu)
#include "tst_childmenu.moc"
