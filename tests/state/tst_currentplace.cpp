// The current directory, database and table as the windows share them: paths that cross
// from one window to another, driven as a user would, on real ".Mdb" files.
#include "database/ChooseDB.h"
#include "database/Form10.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "engine/Database.h"
#include "platform/controls/DirList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "reports/Form11.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.MDB");
const int AskStyle = 4 + 16 + 256;

ChooseDB &chooser()
{
    return Forms::get<ChooseDB>();
}

// Types into a box as the user does, so the box counts as edited.
void type(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Orders (Item, Note, Remark: all text) and People (Name, City, Age: an integer) in
// one file, so that slot 3 is text in one table and a number in the other.
const QString Mixed = QStringLiteral("MIXED.MDB");
void createMixed()
{
    createDatabase(Mixed,
                   {table(QStringLiteral("Orders"),
                          {text(QStringLiteral("Item"), 20), text(QStringLiteral("Note"), 20),
                           text(QStringLiteral("Remark"), 20)}),
                    table(QStringLiteral("People"),
                          {text(QStringLiteral("Name"), 20), text(QStringLiteral("City"), 20),
                           field(QStringLiteral("Age"), engine::Integer)})});
    addRecord(Mixed, QStringLiteral("Orders"), {{QStringLiteral("Item"), QStringLiteral("Nails")}});
    addRecord(Mixed, QStringLiteral("People"), {{QStringLiteral("Name"), QStringLiteral("Ann")}});
}

// Picks the file and the table in the chooser, as the user does.
void pick(const QString &file, const QString &table)
{
    chooser().showForm();
    clickEntry(chooser().File1, file);
    clickEntry(chooser().List1, table);
}

} // namespace

class TestCurrentPlace : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        gui.emplace();
        QVERIFY(gui->ready());
        sub = gui->env().data() + QStringLiteral("/Sub");
        QVERIFY(QDir().mkpath(sub));
        // Two files of the same name in two folders, with different tables.
        createDatabase(Shop,
                       {table(QStringLiteral("Customers"), {text(QStringLiteral("Name"), 20)})});
        addRecord(Shop, QStringLiteral("Customers"),
                  {{QStringLiteral("Name"), QStringLiteral("Ann")}});
        createDatabase(sub + QStringLiteral("/") + Shop,
                       {table(QStringLiteral("Parts"), {text(QStringLiteral("Part"), 10)})});
    }
    void cleanup() { gui.reset(); }

    // Set-up's Exit pointed the chooser's list at a folder; another window moves the
    // directory; the chooser then lists, and opens, the new folder's files.
    void chooserListsTheFolderItOpensFrom()
    {
        ScriptedMsgBox boxes;
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        QTest::mouseClick(setup.Command3, Qt::LeftButton);
        QCOMPARE(QDir(chooser().File1->path()), QDir(gui->env().data()));

        Forms::get<Form9>().showForm();
        Form9 &createTable = Forms::get<Form9>();
        createTable.Check3D1->click();
        clickDirectory(createTable.Dir1, sub);
        QCOMPARE(QDir::currentPath(), sub);

        chooser().showForm();
        QCOMPARE(QDir(chooser().File1->path()), QDir(sub));
        clickEntry(chooser().File1, Shop);
        QCOMPARE(appState().CurrentDatabase, sub + QStringLiteral("/") + Shop);
        QCOMPARE(entries(chooser().List1), QStringList {"Parts"});
        QCOMPARE(frame().directoryPanel(), sub);
        QCOMPARE(frame().databasePanel(), Shop + QStringLiteral(" - "));
    }

    // The chosen file stays the one the user picked wherever the directory moves.
    void browseOpensTheChosenFileAfterTheDirectoryMoved()
    {
        ScriptedMsgBox boxes;
        clickEntry(chooser().File1, Shop);
        clickEntry(chooser().List1, QStringLiteral("Customers"));
        commands::run(CommandId::CreateDatabase);
        Form18 &create = Forms::get<Form18>();
        create.Check3D1->click();
        clickDirectory(create.Dir1, sub);
        QCOMPARE(QDir::currentPath(), sub);
        QCOMPARE(frame().directoryPanel(), sub);
        QCOMPARE(frame().databasePanel(), QStringLiteral("SHOP.MDB - Customers"));

        commands::run(CommandId::Browse);
        Form5 &record = Forms::get<Form5>();
        QCOMPARE(record.Data1->database().filePath(),
                 gui->env().data() + QStringLiteral("/") + Shop);
        QCOMPARE(record.Label3[1]->text(), QStringLiteral("Name"));
        QCOMPARE(record.Text1[1]->text(), QStringLiteral("Ann"));
    }

    // A file picked in the create-table window is the current database from then on: the
    // status bar names it, and Delete Table works on it, never on the file chosen before.
    void deleteTableAfterAFilePickedInCreateTable()
    {
        ScriptedMsgBox boxes;
        createDatabase(QStringLiteral("OTHER.MDB"), {table(QStringLiteral("Customers"))});
        clickEntry(chooser().File1, Shop);
        clickEntry(chooser().List1, QStringLiteral("Customers"));
        commands::run(CommandId::CreateTable);
        Form9 &createTable = Forms::get<Form9>();
        createTable.Check3D2->click();
        clickEntry(createTable.File1, QStringLiteral("OTHER.MDB"));
        QCOMPARE(frame().databasePanel(), QStringLiteral("OTHER.MDB - "));
        boxes.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
        trigger(createTable, QStringLiteral("DelMnu4"));
        QCOMPARE(userTables(Shop), QStringList {"Customers"});
        QCOMPARE(userTables(QStringLiteral("OTHER.MDB")), QStringList {"Customers"});

        // Chosen in that file, the table is asked about and deleted there alone.
        chooser().showForm();
        QVERIFY(entries(chooser().List1).isEmpty()); // its list showed the other file's tables
        clickEntry(chooser().File1, QStringLiteral("OTHER.MDB"));
        clickEntry(chooser().List1, QStringLiteral("Customers"));
        QCOMPARE(appState().CurrentDatabase, gui->env().data() + QStringLiteral("/OTHER.MDB"));
        boxes.expect(QStringLiteral("This will totally destroy Customers. Are you SURE ??"),
                     QStringLiteral("Delete Table"), 6, AskStyle);
        boxes.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                     AskStyle);
        boxes.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1, 6);
        trigger(createTable, QStringLiteral("DelMnu4"));
        QCOMPARE(userTables(Shop), QStringList {"Customers"});
        QVERIFY(userTables(QStringLiteral("OTHER.MDB")).isEmpty());
    }

    // Created in this run, a database and a table are listed at once by a chooser that is
    // already open, and the new table takes records straight away.
    void newDatabaseAndTableAreListedAndUsableAtOnce()
    {
        ScriptedMsgBox boxes;
        chooser().showForm();
        commands::run(CommandId::CreateDatabase);
        Form18 &create = Forms::get<Form18>();
        create.Check3D2->click();
        QTest::keyClicks(create.Text2, QStringLiteral("NEWSHOP"));
        clickInto(create.Text2);
        create.Command3D1->click();
        QVERIFY(entries(chooser().File1).contains(QStringLiteral("NEWSHOP.Mdb")));
        QCOMPARE(frame().databasePanel(), QStringLiteral("NEWSHOP.Mdb - "));
        clickEntry(chooser().File1, QStringLiteral("NEWSHOP.Mdb"));
        QVERIFY(entries(chooser().List1).isEmpty());

        create.Command3D2->click(); // Yes: on to the create-table window
        Form9 &createTable = Forms::get<Form9>();
        QCOMPARE(createTable.Text2->text(), QStringLiteral("NEWSHOP.Mdb"));
        QTest::keyClicks(createTable.Text3, QStringLiteral("Stock"));
        createTable.Command1->click();
        Form10 &editor = Forms::get<Form10>();
        editor.Command1->click();
        editor.Text1->setText(QStringLiteral("Item"));
        choose(editor.List2, QStringLiteral("Text"));
        editor.Text2->setText(QStringLiteral("12"));
        editor.acceptField();
        editor.Command2->click();
        QCOMPARE(frame().databasePanel(), QStringLiteral("NEWSHOP.Mdb - Stock"));
        QCOMPARE(editor.Text3->text(), QStringLiteral("   NEWSHOP.Mdb/Stock  Has been created !"));
        const AppState &s = appState();
        QCOMPARE(s.CurrentTable, QStringLiteral("Stock"));
        QCOMPARE(s.RecordSource, QStringLiteral("Stock"));
        QCOMPARE(s.FieldCount, qint16(2));
        QCOMPARE(s.FieldNames[1], QStringLiteral("Item"));
        QCOMPARE(s.FieldSizes[1], qint16(12));
        QCOMPARE(entries(chooser().List1), QStringList {"Stock"});

        // From the editor's own menu, the new table's slots, and a record stored in it.
        trigger(editor, QStringLiteral("Amnu5"));
        Form5 &record = Forms::get<Form5>();
        QCOMPARE(record.Label3[1]->text(), QStringLiteral("Item"));
        QTest::keyClicks(record.Text1[1], QStringLiteral("Bolts"));
        record.saveChange();
        QCOMPARE(
            column(QStringLiteral("NEWSHOP.Mdb"), QStringLiteral("Stock"), QStringLiteral("Item")),
            QStringList {"Bolts"});
    }

    // A table defined but not saved leaves the chosen table's state alone: its typing
    // limits, its name in the status bar, and what Add Record lays out.
    void definingATableLeavesTheChosenTableAlone()
    {
        ScriptedMsgBox boxes;
        createDatabase(QStringLiteral("BOOKS.MDB"),
                       {table(QStringLiteral("Titles"), {text(QStringLiteral("Title"), 40)})});
        chooseTable(QStringLiteral("BOOKS.MDB"), QStringLiteral("Titles"));
        commands::run(CommandId::CreateTable);
        Form9 &createTable = Forms::get<Form9>();
        QTest::keyClicks(createTable.Text3, QStringLiteral("Codes"));
        createTable.Command1->click();
        Form10 &editor = Forms::get<Form10>();
        editor.Command1->click();
        editor.Text1->setText(QStringLiteral("Code"));
        choose(editor.List2, QStringLiteral("Text"));
        editor.Text2->setText(QStringLiteral("3"));
        editor.acceptField();
        QCOMPARE(frame().databasePanel(), QStringLiteral("BOOKS.MDB - Titles"));
        boxes.expect(QStringLiteral("The fields are not saved. Close and lose them ?"),
                     QStringLiteral("Define Table"), 6);
        editor.Command3->click();
        settle();

        trigger(createTable, QStringLiteral("Amnu4"));
        Form5 &record = Forms::get<Form5>();
        QCOMPARE(record.Label3[1]->text(), QStringLiteral("Title"));
        QTest::keyClicks(record.Text1[1], QStringLiteral("Foundation"));
        QCOMPARE(record.Text1[1]->text(), QStringLiteral("Foundation"));
        QVERIFY(
            !engine::Database::open(QStringLiteral("BOOKS.MDB")).hasTable(QStringLiteral("Codes")));
    }

    // The record window keeps the table it shows when another window makes another
    // table current: Save Change checks and stores the values by that table's fields.
    void saveChangeChecksTheTableTheWindowShows()
    {
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        triggerMain(QStringLiteral("ARc"));
        Form5 &record = Forms::get<Form5>();
        QCOMPARE(record.Label3[3]->text(), QStringLiteral("Remark"));
        type(record.Text1[1], QStringLiteral("Bolts"));
        type(record.Text1[2], QStringLiteral("boxed"));

        pick(Mixed, QStringLiteral("People")); // slot 3 is Age there, a number
        QCOMPARE(frame().databasePanel(), QStringLiteral("MIXED.MDB - People"));
        record.saveChange();
        QCOMPARE(column(Mixed, QStringLiteral("Orders"), QStringLiteral("Item")),
                 (QStringList {"Nails", "Bolts"}));
        QCOMPARE(column(Mixed, QStringLiteral("Orders"), QStringLiteral("Note")),
                 (QStringList {"", "boxed"}));
        // Remark was left empty: no 0 put in for the other table's number.
        QCOMPARE(column(Mixed, QStringLiteral("Orders"), QStringLiteral("Remark")),
                 (QStringList {"", ""}));

        // A text in slot 3 is a remark here, not a wrong number.
        type(record.Text1[1], QStringLiteral("Screws"));
        type(record.Text1[3], QStringLiteral("none left"));
        record.saveChange();
        QCOMPARE(column(Mixed, QStringLiteral("Orders"), QStringLiteral("Remark")),
                 (QStringList {"", "", "none left"}));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // What was typed into the record window is stored in its own table before the
    // window is laid out for the table chosen since.
    void typingStoredBeforeTheWindowTakesAnotherTable_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Browse from the main menu") << QStringLiteral("BrMnu");
        QTest::newRow("Change from the main menu") << QStringLiteral("CnRec");
        QTest::newRow("Add Record from the main menu") << QStringLiteral("ARc");
        QTest::newRow("Browse from the window's menu") << QStringLiteral("BMnu2");
        QTest::newRow("Change from the window's menu") << QStringLiteral("ChMnu2");
    }
    void typingStoredBeforeTheWindowTakesAnotherTable()
    {
        QFETCH(QString, command);
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        triggerMain(QStringLiteral("BrMnu"));
        Form5 &record = Forms::get<Form5>();
        QCOMPARE(record.Text1[1]->text(), QStringLiteral("Nails"));
        type(record.Text1[1], QStringLiteral("Tacks"));

        pick(Mixed, QStringLiteral("People"));
        if (command.endsWith(u'2'))
            fixtures::trigger(record, command);
        else
            triggerMain(command);
        QCOMPARE(record.Label3[1]->text(), QStringLiteral("Name"));
        QCOMPARE(column(Mixed, QStringLiteral("Orders"), QStringLiteral("Item")),
                 QStringList {"Tacks"});
        QCOMPARE(column(Mixed, QStringLiteral("People"), QStringLiteral("Name")),
                 QStringList {"Ann"});
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A look-up under way is about the fields of the table it began on: another table
    // made current ends it, so no statement mixes one table's fields with another's.
    void lookupUnderWayEndsWhenAnotherTableIsChosen()
    {
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        triggerMain(QStringLiteral("QRc"));
        Form27 &lookup = Forms::get<Form27>();
        QVERIFY(lookup.isFormVisible());
        lookup.Command2->click(); // Define
        QCOMPARE(entries(lookup.List1), (QStringList {"ID", "Item", "Note", "Remark"}));

        pick(Mixed, QStringLiteral("People"));
        QVERIFY(!lookup.isFormVisible());
        QCOMPARE(lookup.criterionNumber(), qint16(0));
        QCOMPARE(appState().RecordSource, QStringLiteral("People"));

        // Asked for again, it lists the new table's fields and its statement works.
        triggerMain(QStringLiteral("QRc"));
        lookup.Command2->click();
        QCOMPARE(entries(lookup.List1), (QStringList {"ID", "Name", "City", "Age"}));
        clickEntry(lookup.List1, QStringLiteral("Name"));
        clickEntry(lookup.List4, QStringLiteral("Begins with"));
        QTest::keyClicks(lookup.Text1, QStringLiteral("A"));
        QTest::mouseClick(lookup.Text1, Qt::LeftButton);
        clickEntry(lookup.List3, QStringLiteral("No"));
        lookup.Command3->click();
        QCOMPARE(Forms::get<Form5>().Text1[1]->text(), QStringLiteral("Ann"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // The Reports window's lists belong to the table they were filled for: with another
    // table current, the next report command lists that table's fields, and no pick of
    // the old table is kept.
    void reportFieldsFollowTheCurrentTable()
    {
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        frame().Command3D[5]->click(); // Create Report
        Form11 &reports = Forms::get<Form11>();
        QCOMPARE(entries(reports.List1), (QStringList {"ID", "Item", "Note", "Remark"}));
        clickEntry(reports.List1, QStringLiteral("Item"));
        QCOMPARE(entries(reports.List2), QStringList {"Item"});

        pick(Mixed, QStringLiteral("People"));
        fixtures::trigger(chooser(), QStringLiteral("TMnu1"));
        QVERIFY(reports.isFormVisible());
        QCOMPARE(entries(reports.List1), (QStringList {"ID", "Name", "City", "Age"}));
        QVERIFY(entries(reports.List2).isEmpty());
        QCOMPARE(appState().SelectedFieldCount, qint16(0));
        // The same table again keeps the list and the picks.
        clickEntry(reports.List1, QStringLiteral("Name"));
        frame().Command3D[5]->click();
        QCOMPARE(entries(reports.List2), QStringList {"Name"});
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A look-up is for the window whose Query opened it: a command that opens the record
    // window meanwhile does not leave O.K. with nothing to show its result in.
    void lookupShowsItsResultAfterAnotherCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Change Record from the main menu") << QStringLiteral("CnRec");
        QTest::newRow("Change from the record window") << QStringLiteral("ChMnu2");
    }
    void lookupShowsItsResultAfterAnotherCommand()
    {
        QFETCH(QString, command);
        ScriptedMsgBox boxes;
        createMixed();
        addRecord(Mixed, QStringLiteral("Orders"),
                  {{QStringLiteral("Item"), QStringLiteral("Bolts")}});
        pick(Mixed, QStringLiteral("Orders"));
        triggerMain(QStringLiteral("BrMnu"));
        Form5 &record = Forms::get<Form5>();
        fixtures::trigger(record, QStringLiteral("QMnu2"));
        Form27 &lookup = Forms::get<Form27>();
        lookup.Command2->click(); // Define
        clickEntry(lookup.List1, QStringLiteral("Item"));
        clickEntry(lookup.List4, QStringLiteral("Begins with"));
        QTest::keyClicks(lookup.Text1, QStringLiteral("B"));
        QTest::mouseClick(lookup.Text1, Qt::LeftButton);
        clickEntry(lookup.List3, QStringLiteral("No"));

        if (command.endsWith(u'2'))
            fixtures::trigger(record, command);
        else
            triggerMain(command);
        lookup.Command3->click(); // O.K.
        QCOMPARE(record.caption(), QStringLiteral("Browse Records"));
        QCOMPARE(record.Data1->recordSource(), appState().RecordSource);
        QCOMPARE(record.Text1[1]->text(), QStringLiteral("Bolts"));
        QCOMPARE(record.Data1->positionText(), QStringLiteral("Record 1 of 1"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // The create-table window names the file its table will go into: when another
    // window makes another file current, its database box follows.
    void createTableWindowNamesTheFileItCreatesIn()
    {
        ScriptedMsgBox boxes;
        createDatabase(QStringLiteral("OTHER.MDB"), {table(QStringLiteral("Suppliers"))});
        pick(Shop, QStringLiteral("Customers"));
        triggerMain(QStringLiteral("CrTbl"));
        Form9 &createTable = Forms::get<Form9>();
        QCOMPARE(createTable.Text2->text(), Shop);

        pick(QStringLiteral("OTHER.MDB"), QStringLiteral("Suppliers"));
        QCOMPARE(createTable.Text2->text(), QStringLiteral("OTHER.MDB"));
        QCOMPARE(createTable.Text2->toolTip(), gui->env().data() + QStringLiteral("/OTHER.MDB"));
        createTable.showForm();
        QTest::keyClicks(createTable.Text3, QStringLiteral("Stock"));
        createTable.Command1->click();
        Form10 &editor = Forms::get<Form10>();
        editor.Command1->click();
        editor.Text1->setText(QStringLiteral("Item"));
        choose(editor.List2, QStringLiteral("Text"));
        editor.Text2->setText(QStringLiteral("12"));
        editor.acceptField();
        editor.Command2->click();
        QCOMPARE(userTables(QStringLiteral("OTHER.MDB")), (QStringList {"Suppliers", "Stock"}));
        QCOMPARE(userTables(Shop), QStringList {"Customers"});
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // After a deletion, from any of the four windows that delete, the table is current no
    // more: the next command asks for a table instead of opening one that is gone, and no
    // window shows its fields.
    void deletedTableIsNoLongerCurrent_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("question");
        QTest::newRow("chooser") << "ChooseDB"
                                 << "DelMnu1"
                                 << "This will totally destroy Orders. Are you SURE ??";
        QTest::newRow("record window") << "Form5"
                                       << "DelMnu2"
                                       << "This will totally destroy Orders.. Are you SURE ??";
        QTest::newRow("create table") << "Form9"
                                      << "DelMnu4"
                                      << "This will totally destroy Orders. Are you SURE ??";
        QTest::newRow("define table") << "Form10"
                                      << "DTblMnu5"
                                      << "This will totally destroy Orders. Are you SURE ??";
    }
    void deletedTableIsNoLongerCurrent()
    {
        QFETCH(QString, window);
        QFETCH(QString, command);
        QFETCH(QString, question);
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        triggerMain(QStringLiteral("BrMnu"));
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Label3[1]->text(), QStringLiteral("Item"));
        QVERIFY(records.Text1[1]->isVisible());
        Form *deleting = &records;
        if (window == QLatin1String("ChooseDB"))
            deleting = &chooser();
        else if (window == QLatin1String("Form9"))
            deleting = &Forms::get<Form9>();
        else if (window == QLatin1String("Form10"))
            deleting = &Forms::get<Form10>();
        deleting->showForm();

        boxes.expect(question, QStringLiteral("Delete Table"), 6, AskStyle);
        boxes.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                     AskStyle);
        boxes.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1, 6);
        fixtures::trigger(*deleting, command);
        QCOMPARE(userTables(Mixed), QStringList {"People"});

        QVERIFY(appState().CurrentTable.isEmpty());
        QVERIFY(appState().RecordSource.isEmpty());
        QCOMPARE(appState().FieldCount, 0);
        QCOMPARE(frame().databasePanel(), QStringLiteral("MIXED.MDB - "));
        QCOMPARE(entries(chooser().List1), QStringList {"People"});
        for (int i = 0; i < Form5::Slots; ++i) {
            QVERIFY2(records.Text1[size_t(i)]->isHidden(), qPrintable(QString::number(i)));
            QVERIFY(records.Label3[size_t(i)]->text().isEmpty());
        }
        // The next command asks for a table; the table left is picked as before.
        boxes.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
        triggerMain(QStringLiteral("BrMnu"));
        pick(Mixed, QStringLiteral("People"));
        triggerMain(QStringLiteral("BrMnu"));
        QCOMPARE(records.Label3[1]->text(), QStringLiteral("Name"));
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Ann"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A table deleted and defined again under its name is another table: the Reports
    // window lists the new fields.
    void reportFieldsFollowATableDefinedAgain()
    {
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("Orders"));
        frame().Command3D[5]->click(); // Create Report
        Form11 &reports = Forms::get<Form11>();
        QCOMPARE(entries(reports.List1), (QStringList {"ID", "Item", "Note", "Remark"}));

        chooser().showForm();
        boxes.expect(QStringLiteral("This will totally destroy Orders. Are you SURE ??"),
                     QStringLiteral("Delete Table"), 6);
        boxes.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6);
        boxes.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1);
        fixtures::trigger(chooser(), QStringLiteral("DelMnu1"));
        triggerMain(QStringLiteral("CrTbl"));
        Form9 &createTable = Forms::get<Form9>();
        QTest::keyClicks(createTable.Text3, QStringLiteral("Orders"));
        createTable.Command1->click();
        Form10 &editor = Forms::get<Form10>();
        editor.Command1->click();
        editor.Text1->setText(QStringLiteral("Code"));
        choose(editor.List2, QStringLiteral("Text"));
        editor.Text2->setText(QStringLiteral("4"));
        editor.acceptField();
        editor.Command2->click();
        QCOMPARE(appState().FieldNames[1], QStringLiteral("Code"));

        frame().Command3D[5]->click();
        QCOMPARE(entries(reports.List1), (QStringList {"ID", "Code"}));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A new database made current while the record window holds a new record: the record
    // goes into the file the window shows, checked by its fields, and the new file stays
    // empty.
    void saveChangeAfterANewDatabaseStoresInTheShownFile()
    {
        ScriptedMsgBox boxes;
        createMixed();
        pick(Mixed, QStringLiteral("People"));
        triggerMain(QStringLiteral("ARc"));
        Form5 &record = Forms::get<Form5>();
        type(record.Text1[1], QStringLiteral("Bo"));
        type(record.Text1[3], QStringLiteral("41"));

        commands::run(CommandId::CreateDatabase);
        Form18 &create = Forms::get<Form18>();
        create.Check3D2->click();
        QTest::keyClicks(create.Text2, QStringLiteral("FRESH"));
        clickInto(create.Text2);
        create.Command3D1->click();
        QCOMPARE(frame().databasePanel(), QStringLiteral("FRESH.Mdb - "));
        QCOMPARE(appState().FieldTypes[3], qint16(engine::Integer)); // the fields stay as they were

        record.saveChange();
        QCOMPARE(column(Mixed, QStringLiteral("People"), QStringLiteral("Name")),
                 (QStringList {"Ann", "Bo"}));
        QCOMPARE(column(Mixed, QStringLiteral("People"), QStringLiteral("Age")),
                 (QStringList {"", "41"}));
        QVERIFY(userTables(QStringLiteral("FRESH.Mdb")).isEmpty());
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A message shows in the status bar beside the database, never over its text: to
    // the right of the panel where the bar has room, else in the panel's free part.
    void aMessageShowsBesideTheDatabase()
    {
        createMixed();
        pick(Mixed, QStringLiteral("People"));
        CurrentPlace::showMessage(QStringLiteral("3 pages to People labels.pdf"));
        QLabel *message = frame().StatusMessage;
        const QWidget *panel = frame().Label5->parentWidget();
        for (const int width : {1920, 1280}) {
            frame().resize(width, 800);
            QTRY_COMPARE(frame().width(), width);
            QVERIFY(message->isVisible());
            QCOMPARE(message->text(), QStringLiteral("3 pages to People labels.pdf"));
            const int textEnd = panel->x()
                + frame().Label5->fontMetrics().horizontalAdvance(frame().Label5->text());
            QVERIFY2(message->x() > textEnd, qPrintable(QString::number(width)));
            QVERIFY(message->geometry().right() <= message->parentWidget()->width());
            QVERIFY(message->fontMetrics().horizontalAdvance(message->text()) <= message->width());
        }
        QCOMPARE(frame().messagePanel(), CurrentPlace::message());
    }

    // The status texts are announced whether or not a main window shows them, and a main
    // window made later shows the next ones.
    void statusTextsAnnouncedWithoutTheMainWindow()
    {
        gui->destroyFrame();
        CurrentPlace &place = CurrentPlace::instance();
        QSignalSpy directory(&place, &CurrentPlace::directoryShown);
        QSignalSpy database(&place, &CurrentPlace::databaseShown);
        QSignalSpy message(&place, &CurrentPlace::messageShown);
        CurrentPlace::setDirectory(sub);
        CurrentPlace::setDatabase(Shop);
        CurrentPlace::setTable(QStringLiteral("Parts"));
        CurrentPlace::showMessage(QStringLiteral("Record 1 saved"));
        QCOMPARE(QDir(directory.last().at(0).toString()), QDir(sub));
        QCOMPARE(database.last().at(0).toString(), CurrentPlace::databasePanelText());
        QVERIFY2(database.last().at(0).toString().contains(QStringLiteral("Parts")),
                 qPrintable(database.last().at(0).toString()));
        QCOMPARE(message.last().at(0).toString(), QStringLiteral("Record 1 saved"));

        gui->recreateFrame();
        CurrentPlace::showMessage(QStringLiteral("Record 2 saved"));
        QCOMPARE(frame().messagePanel(), QStringLiteral("Record 2 saved"));
    }

private:
    void triggerMain(const QString &name)
    {
        auto *action = frame().findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }
    MDIForm1 &frame() { return gui->frame(); }
    std::optional<GuiTestFrame> gui;
    QString sub;
};

QTEST_MAIN(TestCurrentPlace)
#include "tst_currentplace.moc"
