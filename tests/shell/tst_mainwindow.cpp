// The main window: its menu bar, tool bar, status bar and commands.
#include "database/ChooseDB.h"
#include "database/Form18.h"
#include "engine/Database.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "records/Form5.h"
#include "shell/Form2.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QtTest>
#include <memory>

using namespace fixtures;

namespace {
// One request to the help viewer, as the hook in init() received it. The tests read id for a Topic
// request and search for a Search request.
struct HelpCall
{
    help::Request request;
    int id;
    QString search;
};
} // namespace

// The tests drive a real main window by the object names of its buttons and actions, and read the
// result from the forms, the program state and the labels. Message boxes are scripted, and help
// requests are caught by a hook and kept in helpCalls. The test object lives through the whole
// run, so init() renews whatever it holds.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    // Installed once for the run, not per test; the F1 test near the end relies on it.
    void initTestCase() { help::installF1Handler(); }
    void init()
    {
        // The frame starts hidden. Tests that need real positions, mouse events or an open popup
        // call show() themselves.
        gui.emplace(GuiTestFrame::Hidden);
        // The list belongs to the test object, so calls noted by the test before would still be
        // counted.
        helpCalls.clear();
        help::setViewerHook([this](help::Request r, int id, const QString &text) {
            helpCalls.append({r, id, text});
        });
    }
    void cleanup()
    {
        // The hook holds a pointer to this object, so it is taken out again once the test is over.
        help::setViewerHook({});
        gui.reset();
    }

    // Writes each menu as name=text/help number, with " greyed" added when it is disabled, and
    // compares the whole list at once. Reports, for example, becomes "RptMnu=&Reports/4000
    // greyed". A changed order, access key or help number fails here, so a new menu or item must
    // be added to these lists too.
    void menuBarAsDeclared()
    {
        QMenuBar *bar = frame().frameMenuBar();
        QVERIFY(bar);
        QCOMPARE(frame().windowTitle(), QStringLiteral("Filemint !"));
        QStringList menus;
        for (QAction *a : bar->actions())
            menus << a->objectName() + '=' + a->text() + '/' + QString::number(help::contextId(a))
                    + (a->isEnabled() ? "" : " greyed");
        QCOMPARE(menus,
                 (QStringList {"DbMnu=&DataBase/4800", "RptMnu=&Reports/4000 greyed",
                               "PrtMnu=&Printer/5000", "VwMnu=&View/0", "ExMnu=E&xchange/0",
                               "EdMnu=&Edit/0", "TblMnu=&Table/0", "WnLst=&Window/0",
                               "HlpMnu=&Help/0"}));

        // Separators are written by name alone, such as "Sep15", and the greyed state is left out
        // here. The menu is found by its object name and used at once, so the name passed must
        // exist on the bar.
        auto items = [&](const char *menu) {
            QStringList out;
            for (QAction *a : bar->findChild<QMenu *>(QString::fromLatin1(menu))->actions())
                out << (a->isSeparator() ? a->objectName()
                                         : a->objectName() + '=' + a->text() + '/'
                                + QString::number(help::contextId(a)));
            return out;
        };
        QCOMPARE(
            items("DbMnu"),
            (QStringList {"CrDbMnu=Create Data&base/3100", "Sep15", "CHsTbl=C&hoose Table/2000",
                          "CrTbl=C&reate Table/3200", "DlTbl=&Delete Table/4900", "Sep12",
                          "ARc=&Add Record/4100", "CnRec=&Change Record/4200", "QRc=&Query/4600",
                          "BrMnu=&Browse/4700", "DRc=D&elete Record/3300", "Sep13",
                          "SetUp=&SetUp/1000", "Sep19", "ExtMnu=E&xit/0"}));
        QCOMPARE(items("RptMnu"),
                 (QStringList {"CPMnu=&Custom Page/4400", "LblMnu=&Labels/4500",
                               "TLRptMnu=&Table List/4300"}));
        QCOMPARE(items("PrtMnu"), QStringList {"PSMnu=Printer &Setup/5000"});
        QCOMPARE(items("HlpMnu"),
                 (QStringList {"HlpCn=&Contents/0", "HlpSr=&Search/0", "AbHlp=&About/0"}));
        QCOMPARE(
            items("VwMnu"),
            (QStringList {"ShAllMnu=Show &All Records/4750", "SrtMnu=S&ort Records.../6310",
                          "TblVwMnu=&Table View/6320", "SepLk", "SvLkMnu=Sa&ve Look-up.../6330",
                          "SvdLkMnu=Saved &Look-ups.../6330"}));
        QCOMPARE(
            items("ExMnu"),
            (QStringList {"ImpCsvMnu=&Import CSV.../5100", "ImpXlsMnu=Import Sp&readsheet.../6520",
                          "ExpCsvMnu=&Export CSV.../5200", "ExpXlsMnu=Export &Spreadsheet.../6510",
                          "SepSrv", "ConSrvMnu=Connect to &Server.../5300",
                          "CpSrvMnu=Copy DataBase to Server.../5400"}));
        QCOMPARE(items("TblMnu"), QStringList {"ChTblMnu=Change &Table.../6210"});
    }

    void toolBarInOrderWithIcons()
    {
        // The order and the gaps are read from x positions, which are only laid out once the frame
        // is shown.
        frame().show();
        QList<SSCommand *> buttons
            = frame().findChild<QWidget *>(QStringLiteral("Picture1"))->findChildren<SSCommand *>();
        // findChildren() answers in the order of the object tree, not of the screen. Sorted by x,
        // the names prove what the user sees: Command3D10 stands between Command3D7 and
        // Command3D8.
        std::sort(buttons.begin(), buttons.end(),
                  [](SSCommand *a, SSCommand *b) { return a->x() < b->x(); });
        QStringList names;
        for (SSCommand *b : buttons) {
            names << b->objectName();
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->iconSize(), QSize(32, 32));
            // The buttons carry a picture only; their meaning is told by the hint in Label1.
            QVERIFY(b->text().isEmpty());
            // Command3D2 alone starts disabled, since there is no child window to restore yet.
            QCOMPARE(b->isEnabled(), b->objectName() != QLatin1String("Command3D2"));
        }
        QCOMPARE(
            names,
            (QStringList {"Command3D1", "Command3D2", "Command3D3", "Command3D4", "Command3D5",
                          "Command3D6", "Command3D7", "Command3D10", "Command3D8", "Command3D9"}));
        // The gap sits after the first two.
        const int step = buttons[2]->x() - buttons[1]->x();
        // Compares the distance from the second button to the third with that from the first to
        // the second, so the test holds whatever the buttons' actual width.
        QVERIFY(step > buttons[1]->x() - buttons[0]->x());
        QCOMPARE(frame().Label1->text(), QString());
        QCOMPARE(frame().Label1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The red hint label, empty at the start, has its place to the right of the last button.
        QVERIFY(frame().Label1->x() > buttons.last()->x());
    }

    void hintsFollowTheMouse()
    {
        ScriptedMsgBox boxes;
        // Announced before the mouse is used, because releasing the button runs the command and
        // brings the box up.
        boxes.expect(QStringLiteral("Must Choose DataBase"), QStringLiteral("No DataBase"));
        frame().show();
        SSCommand *report = frame().Command3D[5];
        // Press and release are sent apart: the hint appears on the press, before the command
        // runs, and a plain click would hide that moment.
        QTest::mousePress(report, Qt::LeftButton);
        QCOMPARE(frame().Label1->text(), QStringLiteral("Create Report"));
        QTest::mouseRelease(report, Qt::LeftButton); // runs Create Report: the guard speaks
        QCOMPARE(frame().Label1->text(), QString());

        SSCommand *minimise = frame().Command3D[1];
        // With no child window open the minimise command answers with a box as well, so a second
        // one is announced.
        boxes.expect(QStringLiteral("No Forms are active"), QStringLiteral("No Active Form"));
        QTest::mousePress(minimise, Qt::LeftButton);
        QCOMPARE(frame().Label1->text(), QStringLiteral("Minimize Active Form"));
        QTest::mouseRelease(minimise, Qt::LeftButton);
        // Unlike Create Report, this command leaves its hint standing after the release; the mouse
        // move below is what clears it.
        QCOMPARE(frame().Label1->text(), QStringLiteral("Minimize Active Form"));
        // A move with no button held, as when the mouse merely passes over. It is sent straight to
        // the button, so the real pointer plays no part.
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), minimise->mapToGlobal(QPointF(3, 3)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(minimise, &move);
        QCOMPARE(frame().Label1->text(), QString());
    }

    void guardsOfTheCommands_data()
    {
        // The control is a menu action or a tool button, told apart by trigger(). The database
        // column goes into the program state as it stands; no row chooses a table, so each one
        // must be stopped by a guard.
        QTest::addColumn<QString>("control"); // action or tool button
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const QString noDb = QStringLiteral("No DataBase"), noTable = QStringLiteral("No Table");
        // The menu item asks for a table whether or not a database is chosen, so this row and the
        // next expect the same text.
        QTest::newRow("Browse menu, nothing chosen") << "BrMnu"
                                                     << ""
                                                     << "Must Choose Table !" << noTable;
        QTest::newRow("Browse menu, no table") << "BrMnu"
                                               << "SHOP.MDB"
                                               << "Must Choose Table !" << noTable;
        // The tool button checks the database first and the table second, and its texts lack the "
        // !" of the menu item's. The texts are compared exactly, so the two ways in must keep
        // their own wording.
        QTest::newRow("Browse button, nothing chosen") << "Command3D6"
                                                       << ""
                                                       << "Must Choose DataBase" << noDb;
        QTest::newRow("Browse button, no table") << "Command3D6"
                                                 << "SHOP.MDB"
                                                 << "Must Choose Table" << noTable;
        QTest::newRow("Create Report, nothing chosen") << "Command3D5"
                                                       << ""
                                                       << "Must Choose DataBase" << noDb;
        QTest::newRow("Create Report, no table") << "Command3D5"
                                                 << "SHOP.MDB"
                                                 << "Must Choose Table" << noTable;
        QTest::newRow("Add Record") << "ARc"
                                    << ""
                                    << "Must Choose DataBase !" << noDb;
        // The record commands check in two steps too: with a database named, the complaint moves
        // on from the database to the table.
        QTest::newRow("Add Record button, no table") << "Command3D7"
                                                     << "SHOP.MDB"
                                                     << "Must Choose Table !" << noTable;
        QTest::newRow("Change Record button") << "Command3D10"
                                              << ""
                                              << "Must Choose DataBase !" << noDb;
        QTest::newRow("Query, no table") << "QRc"
                                         << "SHOP.MDB"
                                         << "Must Choose Table !" << noTable;
        QTest::newRow("Create Table") << "CrTbl"
                                      << ""
                                      << "Must Choose DataBase !" << noDb;
        QTest::newRow("Create Table button") << "Command3D4"
                                             << ""
                                             << "Must Choose DataBase !" << noDb;
    }
    void guardsOfTheCommands()
    {
        QFETCH(QString, control);
        QFETCH(QString, database);
        QFETCH(QString, text);
        QFETCH(QString, title);
        // Only the name is set and no SHOP.MDB is created, so the guard has to speak before
        // anything tries to open the file.
        appState().CurrentDatabase = database;
        ScriptedMsgBox boxes;
        boxes.expect(text, title, 1, 6);
        trigger(control);
        // One box and no more: the command stops at its first complaint.
        QCOMPARE(boxes.shown().size(), 1);
        // A command that was stopped must not leave a record window behind, not even a hidden one.
        QVERIFY(!Forms::ifLoaded<Form5>());
    }

    // Nothing is chosen and no box is announced, yet the record window opens, in contrast to the
    // guarded commands above. It becomes the active child, in normal size, with the caption and
    // help number of deleting.
    void deleteRecordNeedsNoGuard()
    {
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("DRc"));
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record);
        QCOMPARE(record->caption(), QStringLiteral("Delete Record"));
        QCOMPARE(record->helpContextId(), 3300);
        QCOMPARE(record->formState(), Form::State::Normal);
        QCOMPARE(frame().activeForm(), record);
    }

    void addAndChangeRecordSetCaptionAndHelp_data()
    {
        // Menu item and tool button of the same command stand in neighbouring rows with the same
        // expectations, so the two cannot drift apart.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("helpId");
        QTest::addColumn<bool>("adding");
        QTest::newRow("Add Record") << "ARc"
                                    << "Add Record" << 4100 << true;
        QTest::newRow("Add Record button") << "Command3D7"
                                           << "Add Record" << 4100 << true;
        QTest::newRow("Change Record") << "CnRec"
                                       << "Change Records" << 4200 << false;
        QTest::newRow("Change Record button") << "Command3D10"
                                              << "Change Records" << 4200 << false;
    }
    // The main window's record commands lay the window out for the current table, as the
    // child menus' copies do: Add Record starts a new record, so typing never overwrites
    // the record on screen; Change shows the records.
    void addAndChangeRecordSetCaptionAndHelp()
    {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(int, helpId);
        QFETCH(bool, adding);
        createDatabase(QStringLiteral("SHOP.MDB"),
                       {table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"), 20)})});
        // One record has to exist, so that starting a new one can be told from showing the present
        // one.
        addRecord(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"),
                  {{QStringLiteral("Name"), QStringLiteral("Apple")}});
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        ScriptedMsgBox boxes;
        // Browse opens the window first, so the command under test meets a window already laid out
        // and filled, the case in which a record could be overwritten.
        trigger(QStringLiteral("BrMnu"));
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record && record->isLaidOut());
        // Index 1 is the Name field; index 0 holds the ID field, as addRecordOpensALaidOutWindow()
        // shows.
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));

        trigger(control);
        QCOMPARE(record->caption(), caption);
        QCOMPARE(record->helpContextId(), helpId);
        QVERIFY(record->isLaidOut());
        QCOMPARE(record->Label3[1]->text(), QStringLiteral("Name"));
        // Adding empties the box for a new record; changing leaves Apple in it.
        QCOMPARE(record->Text1[1]->text(), adding ? QString() : QStringLiteral("Apple"));
        if (adding) {
            QTest::keyClicks(record->Text1[1], QStringLiteral("Mango"));
            record->saveChange();
            // Both names must be in the table. Had Mango been typed into the record on screen,
            // Apple would be gone and the list would hold a single name.
            QCOMPARE(
                column(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"), QStringLiteral("Name")),
                (QStringList {"Apple", "Mango"}));
        }
    }

    // With no record window open, Add Record opens one laid out for the table.
    void addRecordOpensALaidOutWindow()
    {
        createDatabase(QStringLiteral("SHOP.MDB"),
                       {table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"), 20)})});
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        ScriptedMsgBox boxes;
        // No Browse comes before this, so the command itself has to create the window and lay it
        // out.
        trigger(QStringLiteral("Command3D7"));
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record && record->isLaidOut());
        // The table was declared with Name only, yet the window shows ID in front of it. That is
        // why the typed text goes to index 1.
        QCOMPARE(record->Label3[0]->text(), QStringLiteral("ID"));
        QCOMPARE(record->Label3[1]->text(), QStringLiteral("Name"));
        QTest::keyClicks(record->Text1[1], QStringLiteral("Kiwi"));
        record->saveChange();
        // The saved name is read back from the database file, not from the window.
        QCOMPARE(
            column(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"), QStringLiteral("Name")),
            QStringList {"Kiwi"});
    }

    // F1 opens the topic of what the record window shows now, whichever command showed it.
    void recordWindowHelpFollowsItsPurpose()
    {
        createDatabase(QStringLiteral("SHOP.MDB"),
                       {table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"), 20)})});
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("ARc"));
        QCOMPARE(Forms::get<Form5>().helpContextId(), 4100);
        trigger(QStringLiteral("Command3D6")); // Browse button
        QCOMPARE(Forms::get<Form5>().caption(), QStringLiteral("Browse Records"));
        QCOMPARE(Forms::get<Form5>().helpContextId(), 4700);
        trigger(QStringLiteral("Command3D10"));
        QCOMPARE(Forms::get<Form5>().helpContextId(), 4200);
        trigger(QStringLiteral("BrMnu"));
        QCOMPARE(Forms::get<Form5>().helpContextId(), 4700);
    }

    void createReportReadsTheFieldNamesEachTime()
    {
        createDatabase(QStringLiteral("SHOP.MDB"),
                       {table(QStringLiteral("Customers"), {text(QStringLiteral("Name"), 30)})});
        AppState &s = appState();
        // Sets the state directly, with table and record source alike, instead of going through
        // chooseTable(); the command has to work from these three values.
        s.CurrentDatabase = QStringLiteral("SHOP.MDB");
        s.CurrentTable = s.RecordSource = QStringLiteral("Customers");
        ScriptedMsgBox boxes;
        for (int round = 0; round < 2; ++round) {
            // Wipes what the round before filled in. A command that read the names only once would
            // pass the first round and leave this entry empty in the second.
            s.FieldNames[1].clear();
            frame().Command3D[5]->click();
            // The upper bound is the highest index, not the count: ID at 0 and Name at 1 give 1.
            QCOMPARE(s.FieldUpperBound, qint16(1));
            QCOMPARE(s.FieldNames[0], QStringLiteral("ID"));
            QCOMPARE(s.FieldNames[1], QStringLiteral("Name"));
        }
    }

    // First with no child, where both buttons complain, then with one, where they change its state
    // without a word.
    void minimiseAndRestoreTheActiveChild()
    {
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("No Forms are active"), QStringLiteral("No Active Form"), 1,
                         6);
            boxes.expect(QStringLiteral("No Forms are active"), QStringLiteral("No Active Form"), 1,
                         6);
            frame().Command3D[1]->click();
            // The restore button starts disabled, and a disabled button ignores click(), so it is
            // enabled by hand to reach the guard behind it.
            frame().setWindowButtonsEnabled(true);
            frame().Command3D[2]->click();
        }
        // A fresh script with nothing announced: with a child open, neither button has a box to
        // show.
        ScriptedMsgBox boxes;
        Form2 &child = Forms::get<Form2>();
        child.showForm();
        frame().Command3D[1]->click();
        QCOMPARE(child.formState(), Form::State::Minimized);
        frame().Command3D[2]->click();
        QCOMPARE(child.formState(), Form::State::Normal);
    }

    // Opening a child through the command switches on minimise and restore; of the two, restore
    // was disabled before.
    void chooseTableEnablesTheWindowButtons()
    {
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("CHsTbl"));
        QVERIFY(frame().Command3D[1]->isEnabled());
        QVERIFY(frame().Command3D[2]->isEnabled());
    }

    void chooseTableThenCloseDisablesTheWindowButtons()
    {
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("CHsTbl"));
        ChooseDB *chooser = Forms::ifLoaded<ChooseDB>();
        QVERIFY(chooser);
        QCOMPARE(frame().activeForm(), chooser);
        // Closes the chooser by its own menu item, as the user would. With the last child gone the
        // two buttons have nothing to act on and must be disabled again.
        chooser->menuAction(QStringLiteral("CLMnu1"))->trigger();
        QVERIFY(!frame().Command3D[1]->isEnabled());
        QVERIFY(!frame().Command3D[2]->isEnabled());
    }

    void menuBarSwapsBetweenTwoChildren()
    {
        ScriptedMsgBox boxes;
        frame().show();
        trigger(QStringLiteral("CHsTbl"));
        ChooseDB *chooser = Forms::ifLoaded<ChooseDB>();
        QCOMPARE(frame().currentMenuBar(), chooser->formMenuBar());
        // trigger() looks the name up among the frame's children, so the frame's own command runs
        // although the chooser's bar is the one on show.
        trigger(QStringLiteral("CrDbMnu"));
        Form18 *create = Forms::ifLoaded<Form18>();
        QVERIFY(create);
        // The new window proposes the current directory as the place for the database.
        QCOMPARE(create->Text1->text(), QDir::currentPath());
        QCOMPARE(frame().currentMenuBar(), create->formMenuBar());
        // Each child has a bar of its own; if they shared one, the comparisons around this line
        // would prove nothing.
        QVERIFY(chooser->formMenuBar() != create->formMenuBar());
        // Goes back to the first child without opening anything, so the bar has to follow the
        // activation and not just the creation of a window.
        frame().mdiArea()->setActiveSubWindow(chooser->subWindow());
        QCOMPARE(frame().currentMenuBar(), chooser->formMenuBar());
        // The frame's own items are not reachable while a child's bar shows.
        QVERIFY(!frame().currentMenuBar()->findChild<QAction *>(QStringLiteral("CHsTbl")));
    }

    void setUpOpensTheSetUpWindow()
    {
        trigger(QStringLiteral("SetUp"));
        Form4 *setup = Forms::ifLoaded<Form4>();
        QVERIFY(setup && setup->isVisible());
        QCOMPARE(setup->Text1->text(), QDir::currentPath());
    }

    void helpAndPrinterCommands()
    {
        int dialogs = 0;
        // Stands in for the dialog: it counts the call and answers false, as a cancelled dialog
        // does. It refers to a local counter, so it must be removed before the function ends.
        PrinterDialog::setHook([&](QPrinter &) {
            ++dialogs;
            return false;
        });
        ScriptedMsgBox boxes; // cancelling the printer dialog says nothing
        trigger(QStringLiteral("PSMnu"));
        trigger(QStringLiteral("Command3D8"));
        PrinterDialog::setHook({});
        // One from the menu item and one from the tool button.
        QCOMPARE(dialogs, 2);

        trigger(QStringLiteral("HlpCn"));
        // The help button asks for the contents just as the menu item does, hence two Contents
        // requests before the Search.
        trigger(QStringLiteral("Command3D9"));
        trigger(QStringLiteral("HlpSr"));
        QCOMPARE(helpCalls.size(), 3);
        QCOMPARE(helpCalls[0].request, help::Request::Contents);
        QCOMPARE(helpCalls[1].request, help::Request::Contents);
        QCOMPARE(helpCalls[2].request, help::Request::Search);
        QCOMPARE(helpCalls[2].search, QString());

        QStringList modal; // the About box has its own tests; here only that it opens
        // Notes the object name of the form about to be shown modally. It too refers to a local
        // variable and is taken out right after its one use.
        Form::setModalHook([&](Form &f) { modal << f.objectName(); });
        trigger(QStringLiteral("AbHlp"));
        Form::setModalHook({});
        QCOMPARE(modal, QStringList {QStringLiteral("FAB")});
        // Checked at the very end, so it covers the printer, help and About commands together.
        QCOMPARE(boxes.shown().size(), 0);
    }

    // The highlighted item decides the topic, not the menu it stands in: Query has 4600, while the
    // DataBase menu itself has 4800.
    void f1OnAHighlightedItemOpensItsTopic()
    {
        frame().show();
        QMenu *db = frame().frameMenuBar()->findChild<QMenu *>(QStringLiteral("DbMnu"));
        db->popup(QPoint(0, 0));
        // The key press goes to the popup, so it must really be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(db));
        db->setActiveAction(frame().findChild<QAction *>(QStringLiteral("QRc")));
        QTest::keyClick(db, Qt::Key_F1);
        QCOMPARE(helpCalls.size(), 1);
        QCOMPARE(helpCalls[0].request, help::Request::Topic);
        QCOMPARE(helpCalls[0].id, 4600);
    }

    void windowMenuListsTheOpenChildren()
    {
        Forms::get<Form2>().showForm();
        QMenu *list = frame().frameMenuBar()->findChild<QMenu *>(QStringLiteral("WnLst"));
        // The menu's list is made when it is about to open. Sending that signal by hand fills it
        // without a popup, which suits a hidden frame.
        QMetaObject::invokeMethod(list, "aboutToShow");
        QStringList texts;
        for (QAction *a : list->actions())
            texts << a->text();
        // Asks only that some entry contains the program's name, and prints the whole list when
        // none does.
        QVERIFY2(texts.join('|').contains(QStringLiteral("Filemint")), qPrintable(texts.join('|')));
    }

    // The labels follow the signals of CurrentPlace: the directory goes to Label2, the database
    // and table to Label5. The test emits the signals itself, so nothing has to be opened.
    void statusPanelsWriteTheFrame()
    {
        emit CurrentPlace::instance().directoryShown(QStringLiteral("/data"));
        emit CurrentPlace::instance().databaseShown(QStringLiteral("SHOP.MDB - Customers"));
        QCOMPARE(frame().findChild<QLabel *>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("/data"));
        QCOMPARE(frame().findChild<QLabel *>(QStringLiteral("Label5"))->text(),
                 QStringLiteral("SHOP.MDB - Customers"));
        QVERIFY(frame().findChild<QWidget *>(QStringLiteral("Panel3D1")));
        QVERIFY(frame().findChild<QWidget *>(QStringLiteral("Panel3D2")));
        // CurrentPlace outlives the frame. A signal sent while there is no frame must not reach
        // the labels that went with it.
        gui->destroyFrame();
        emit CurrentPlace::instance().directoryShown(
            QStringLiteral("/elsewhere")); // no frame: nothing happens
        // Puts a frame back, so that cleanup() finds the fixture as init() left it.
        gui->recreateFrame();
    }

private:
    // Looks for a tool button of this name first and for an action second, so one data column can
    // name either. A button must be enabled, since a click on a disabled one would do nothing and
    // go unnoticed. A failed check leaves only this helper: the failure is recorded, but the
    // calling test runs on.
    void trigger(const QString &name)
    {
        if (auto *button = frame().findChild<SSCommand *>(name)) {
            QVERIFY2(button->isEnabled(), qPrintable(name));
            button->click();
        } else {
            auto *action = frame().findChild<QAction *>(name);
            QVERIFY2(action, qPrintable(name));
            action->trigger();
        }
    }

    // Asks the fixture anew each time, so it follows a frame that was recreated. It must not be
    // used between destroyFrame() and recreateFrame().
    MDIForm1 &frame() { return gui->frame(); }
    std::optional<GuiTestFrame> gui;
    QList<HelpCall> helpCalls;
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
