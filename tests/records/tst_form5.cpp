// The record window driven by its object names, on real ".Mdb" files.
#include "support_records.h"

#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/Twips.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"
#include "shell/Form2.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QCompleter>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <sqlite3.h>

using namespace fixtures;

namespace {
// The tests that write to this file through SQLite directly use the same name as the window.
const QString People = QStringLiteral("PEOPLE.Mdb");

// Asks the registry anew at each call instead of keeping a reference. Some tests unload the window
// half way, and a kept reference would then point at a destroyed form. After an unload the next
// call gives a new window.
Form5 &window()
{
    return Forms::get<Form5>();
}

// Runs one of the record window's own menu commands by object name. Going through window(), it
// loads the window if there is none.
void trigger(const char *name)
{
    fixtures::trigger(window(), QString::fromLatin1(name));
}

// Uses ifLoaded, so asking does not itself bring the splash window into being.
bool splashShown()
{
    Form2 *splash = Forms::ifLoaded<Form2>();
    return splash && splash->isFormVisible();
}

// The index counts the table's fields from 0. In People that is 0 ID, 1 Name, 2 City, 3 Age, 4
// Salary and 5 Born. A table without an ID begins with its first field at 0.
BoundTextBox *box(int i)
{
    return window().Text1[i];
}

// Counts the boxes that are not hidden themselves. A box on a page that is hidden at the moment
// still counts, since isHidden() does not look at the parent. That way the sum covers all three
// pages.
int visibleBoxes()
{
    int n = 0;
    for (BoundTextBox *b : window().Text1)
        n += b->isHidden() ? 0 : 1;
    return n;
}

// Types into a box as the user does (so the box counts as edited).
void type(int i, const QString &text)
{
    BoundTextBox *b = box(i);
    b->setFocus();
    b->selectAll();
    // Selecting and deleting happens even when there is no new text, so type(i, QString()) empties
    // a box as a user would.
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
}

// The widget a click at the centre of w would reach in the record window.
QWidget *topmostAt(const QWidget *w)
{
    return window().childAt(w->mapTo(&window(), w->rect().center()));
}

// The People record whose Name is name, read afresh; a null value reads as empty.
QString storedValue(const QString &name, const char *field)
{
    const QStringList values
        = column(People, QStringLiteral("SELECT * FROM People WHERE Name = '%1'").arg(name),
                 QLatin1String(field));
    // With no match, or with several, the result reads like "<0 records>", which cannot be taken
    // for an empty value.
    return values.size() == 1 ? values.first() : QStringLiteral("<%1 records>").arg(values.size());
}

// Another program holding a lock on the file while it lives.
struct OtherProgramsLock
{
    sqlite3 *db = nullptr;
    // The statement given decides how much is blocked. The default shuts out readers as well,
    // "BEGIN IMMEDIATE" only other writers, and a transaction that has read something keeps others
    // from committing.
    explicit OtherProgramsLock(const char *begin = "BEGIN EXCLUSIVE")
    {
        // The program's own wait for a lock is cut from 3000 to 100, so the refusal these tests
        // are after comes quickly.
        engine::Database::setBusyTimeout(100);
        sqlite3_open(QFile::encodeName(People).constData(), &db);
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr);
    }
    // The lock ends with the enclosing block, so tests put this object in a block of its own and
    // read the file after it. The longer wait is restored here, also after a failed check.
    ~OtherProgramsLock()
    {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        engine::Database::setBusyTimeout(3000);
    }
};

// People plus a table of 20 fields whose field 17 (page 2) is an integer.
void createFixture()
{
    // The file has to exist before it can be opened to take the further tables.
    createPeople(People);
    engine::Database db = engine::Database::open(People);
    QList<engine::FieldDef> fields;
    // With the ID in front, 19 fields make 20, and field number i lands in box i. N17 therefore
    // sits in box 17.
    for (int i = 1; i < 20; ++i)
        fields << (i == 17 ? field(QStringLiteral("N17"), engine::Integer)
                           : text(QStringLiteral("F%1").arg(i), 20));
    db.createTable(table(QStringLiteral("Wide"), fields));
    db.createTable(table(
        QStringLiteral("Measures"),
        {text(QStringLiteral("Label"), 10), field(QStringLiteral("Weight"), engine::Single),
         field(QStringLiteral("Price"), engine::Currency),
         field(QStringLiteral("Day"), engine::Date), field(QStringLiteral("Note"), engine::Memo)}));
    // The sizes lie on both sides of the points where the layout changes, plus 60, which is more
    // than the window has boxes. The count includes the ID, so T10 has F1 to F9.
    for (int n : {10, 15, 16, 17, 31, 32, 40, 60})
        db.createTable(wideTable(QStringLiteral("T%1").arg(n), n, 20));
}
} // namespace

// Each test works on files made anew by init(). No table is chosen there, so a test picks the one
// it needs before giving commands.
class TestForm5 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuAsDeclared();
    void layoutPerFieldCount_data();
    void layoutPerFieldCount();
    void slotsPlacedOnTheirPages();
    void insideTheFrameAtItsPlaceWithTheBarShowing();
    void captionAndHelpPerCommand_data();
    void captionAndHelpPerCommand();
    void browseWithoutTable();
    void changeAndBrowseShowTheLookup();
    void addRecordAfterLookupTakesWholeTable();
    void fewerFieldsLayOutAgain();
    void onlyTextLimitsTyping();
    void saveChangeRejectedOnPage2();
    void saveChangeStoresAndStartsNew();
    void savedValuesReadBackInTheirForm();
    void addedTypesTypedAndReadBack();
    void saveChangeRefusedByTheEngine();
    void saveChangeWithNothingPending();
    void deleteTwiceAndCancel();
    void deleteNeverLaidOut();
    void pageButtons();
    void doubleClickShowsSplashCloseDoesNot();
    void closingWritesTyping_data();
    void closingWritesTyping();
    void moveWritesEdit();
    void refusedWriteKeepsRecordAndText_data();
    void refusedWriteKeepsRecordAndText();
    void refusedStatementLeavesWindowUsable();
    void deleteTableBeforeOpen();
    void laterPagesWhollyInFront();
    void saveChangeLeavesUntouchedNumbersAlone();
    void saveChangeChecksOnlyWhatIsTyped();
    void newRecordCanBeAbandoned();
    void counterAndDeletedRecordTakeNoTyping();
    void lookupFieldShowsAndTakesTheOtherTablesText();
    void deletingAReferredRecordAsksFirst();
    void deleteRefusedByALock();
    void refusedCommitLeavesTheRecordUnsaved();
    void refusedMoveLosesNoEdit();
    void memoKeptWholeInALongTextBox();
    void otherToolsNumbersShownAsStored();
    void exitStoresTypingFirst_data();
    void exitStoresTypingFirst();
    void saveChangeSaysWhichRecordWasSaved();
    void recordChangedMeanwhileOffersAWayOut_data();
    void recordChangedMeanwhileOffersAWayOut();
    void keysSaveMoveAndGoOnToTheNextBox();
    void keysFoundInHelp();
    void boxesWidenWithTheWindow();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

// The environment comes first, since the files are created in it.
void TestForm5::init()
{
    m_env = std::make_unique<TestEnvironment>();
    createFixture();
}

// Resets the program's state before the environment goes, the reverse of the order in init().
void TestForm5::cleanup()
{
    resetAll();
    m_env.reset();
}

// Each entry is described as object name, caption with its access key, and after the slash a
// number where it has one. For the record commands that number is the help id the window takes on,
// as 4100 for Amnu2. A dash is a separator.
void TestForm5::menuAsDeclared()
{
    Form5 &w = window();
    QCOMPARE(describeMenu(w.menu(QStringLiteral("DbMnu2"))),
             (QStringList {"ChoMnu2=&Choose Table/2000", "CreTblMnu2=C&reate Table/3200",
                           "DelMnu2=D&elete Table/4900", "-", "JTbl2=&Join Tables", "-",
                           "Amnu2=&Add Record/4100", "ChMnu2=&Change/4200", "QMnu2=&Query/4600",
                           "DMnu2=&Delete/3300", "BMnu2=&Browse/4700", "SCMnu2=&Save Change", "-",
                           "Set2=&SetUp/1000", "-", "CLMnu2=C&lose"}));
    QCOMPARE(describeMenu(w.menu(QStringLiteral("RptMnu2"))),
             (QStringList {"CPgMnu2=&Custom Page/4400", "LbRpt2=&Labels/4500",
                           "TMnu2=&Table List/4300"}));
    QCOMPARE(describeMenu(w.menu(QStringLiteral("PrtMnu2"))),
             QStringList {"PSMnu2=Printer &Setup/5000"});
    QCOMPARE(describeMenu(w.menu(QStringLiteral("HlpMnu2"))),
             (QStringList {"CHlpMnu2=&Contents", "SMnu2=&Search", "AHlpMnu2=&About"}));
    QCOMPARE(w.menuAction(QStringLiteral("RptMnu2"))->text(), QStringLiteral("R&eports"));
}

// The columns are the number of fields in the table, the boxes expected, and whether the buttons
// leading to page 2 and page 3 show. The limits are tested from both sides: 15 against 16 fields
// and 31 against 32. The table of 60 stops at 48, the number of boxes there are.
void TestForm5::layoutPerFieldCount_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("next1");
    QTest::addColumn<bool>("next2");
    QTest::newRow("10") << 10 << 10 << false << false;
    QTest::newRow("15") << 15 << 15 << false << false;
    QTest::newRow("16") << 16 << 16 << true << false;
    QTest::newRow("31") << 31 << 31 << true << false;
    QTest::newRow("32") << 32 << 32 << true << true;
    QTest::newRow("40") << 40 << 40 << true << true;
    QTest::newRow("60") << 60 << 48 << true << true;
}

// Opens the table of the given size and checks each slot, used or not.
void TestForm5::layoutPerFieldCount()
{
    QFETCH(int, fields);
    QFETCH(int, shown);
    QFETCH(bool, next1);
    QFETCH(bool, next2);
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("T%1").arg(fields));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");

    QCOMPARE(visibleBoxes(), shown);
    // The loop goes over the unused slots too. They must have no caption and no field, or a box
    // out of sight could still be tied to a column.
    for (int i = 0; i < Form5::Slots; ++i) {
        const QString name = i == 0 ? QStringLiteral("ID") : QStringLiteral("F%1").arg(i);
        QCOMPARE(window().Label3[i]->text(), i < shown ? name : QString());
        QCOMPARE(box(i)->dataField(), i < shown ? name : QString());
    }
    // isHidden() is asked because the second button lies on a page that is itself hidden.
    QCOMPARE(!window().Command6->isHidden(), next1);
    QCOMPARE(!window().Command8->isHidden(), next2);
    QCOMPARE(box(shown - 1)->text(), QString()); // the table is empty
}

// Checks the fixed structure before any table is opened: which page a slot belongs to and where it
// stands.
void TestForm5::slotsPlacedOnTheirPages()
{
    Form5 &w = window();
    // Children carry their index in the object name, as "Label3(8)", which makes them findable one
    // by one.
    QCOMPARE(w.findChild<QLabel *>(QStringLiteral("Label3(8)"))->parentWidget(), w.Picture1);
    QCOMPARE(w.findChild<BoundTextBox *>(QStringLiteral("Text1(16)"))->parentWidget(), w.Picture2);
    QCOMPARE(w.Text1[47]->parentWidget(), w.Picture3);
    // Page 2 is a child of page 1. Hiding page 1 would hide it too, so page 1 stays up while page
    // 2 is shown over it.
    QCOMPARE(w.Picture2->parentWidget(), w.Picture1);
    // field 8 at the top of page 1's right column, on the row of field 0
    QCOMPARE(w.Label3[8]->y(), w.Label3[0]->y());
    QVERIFY(w.Label3[8]->x() > w.Text1[0]->x());
    // The alignment value also carries the vertical part, so the horizontal flag is tested with &
    // and not by equality.
    QVERIFY(w.Label3[0]->alignment() & Qt::AlignRight);
    QVERIFY(w.Label3[16]->alignment() & Qt::AlignLeft);
    QVERIFY(w.Label3[40]->alignment() & Qt::AlignRight);
    QVERIFY(w.Picture2->isHidden() && w.Picture3->isHidden() && !w.Picture1->isHidden());
    QCOMPARE(w.Data1->caption(), QStringLiteral("Records"));
}

void TestForm5::insideTheFrameAtItsPlaceWithTheBarShowing()
{
    ScriptedMsgBox msg;
    auto frame = std::make_unique<MdiFrame>();
    frame->resize(1000, 700);
    // The registry must know the frame before the record window is first fetched, so that it opens
    // as a window inside the frame.
    FormRegistry::instance().setFrame(frame.get());
    frame->show();
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    Form5 &w = window();
    QVERIFY(w.subWindow());
    // The place is given in twips from the frame's corner and converted to pixels in each
    // direction.
    QCOMPARE(w.subWindow()->pos(), QPoint(twips::toPixelsX(500), twips::toPixelsY(200)));
    QVERIFY(w.Data1->isVisible());
    // The navigation bar must end inside the window, not be cut off by its lower edge.
    QVERIFY(w.Data1->geometry().bottom() < w.height());
    // The registry holds a plain pointer to the frame, which is destroyed when this test returns.
    // The window is unloaded and the pointer cleared before that.
    FormRegistry::instance().unloadAll();
    FormRegistry::instance().setFrame(nullptr);
}

// Names beginning with "show" are no menu entries: their last digit is the mode handed to
// ShowRecordWindow.
void TestForm5::captionAndHelpPerCommand_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("help");
    QTest::addColumn<int>("mode");
    QTest::newRow("add") << "Amnu2"
                         << "Add Record" << 4100 << 0;
    // The caption differs by route: "Change Records" from the menu, "Change Record" when shown for
    // a change.
    QTest::newRow("change") << "ChMnu2"
                            << "Change Records" << 4200 << 9;
    QTest::newRow("browse") << "BMnu2"
                            << "Browse Records" << 4700 << 0;
    QTest::newRow("delete") << "DMnu2"
                            << "Delete Record" << 3300 << 0;
    QTest::newRow("show, look-up") << "show1"
                                   << "Browse Records" << 4700 << 1;
    QTest::newRow("show, change") << "show9"
                                  << "Change Record" << 4200 << 9;
}

// Runs the command named by the row and compares the caption, help id and mode it leaves behind.
void TestForm5::captionAndHelpPerCommand()
{
    QFETCH(QString, command);
    QFETCH(QString, caption);
    QFETCH(int, help);
    QFETCH(int, mode);
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    window().showForm(); // its own menu is used while it is on screen
    if (command.startsWith(QLatin1String("show"))) {
        // mid(4) cuts off "show", so "show9" gives mode 9.
        appState().RecordWindowMode = RecordWindowMode(command.mid(4).toInt());
        ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
    } else {
        // Nothing is laid out yet, so Delete first tells the user to choose a record. That box has
        // to be scripted before the command runs.
        if (command == QLatin1String("DMnu2"))
            msg.expect(QStringLiteral("Must Choose a Record "), QStringLiteral("Delete Record"), 1,
                       1);
        trigger(command.toLatin1().constData());
    }
    QCOMPARE(window().caption(), caption);
    QCOMPARE(window().helpContextId(), help);
    // Change leaves its mode 9 in force, while the other menu commands leave 0.
    QCOMPARE(appState().RecordWindowMode, RecordWindowMode(mode));
    QVERIFY(window().isFormVisible());
}

// A database is set but no table. The command must stop at its message before it touches anything,
// which the unchanged caption, the missing layout and the closed data control show.
void TestForm5::browseWithoutTable()
{
    ScriptedMsgBox msg;
    appState().CurrentDatabase = People;
    window().setCaption(QStringLiteral("Before"));
    msg.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
    trigger("BMnu2");
    QCOMPARE(window().caption(), QStringLiteral("Before"));
    QVERIFY(!window().isLaidOut());
    QVERIFY(!window().Data1->isOpen());
}

// Both commands open whatever RecordSource holds, here a selection of two records.
void TestForm5::changeAndBrowseShowTheLookup()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE Name LIKE 'sm*'");
    window().setCaption(QStringLiteral("x"));
    for (const char *command : {"BMnu2", "ChMnu2"}) {
        trigger(command);
        // The second round begins with the window on smythe, so seeing Smith again shows that the
        // command opened the selection anew.
        QCOMPARE(box(1)->text(), QStringLiteral("Smith"));
        window().Data1->moveNext();
        QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
        window().Data1->moveNext(); // stays on the last record of the selection
        QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
    }
}

// A look-up's statement must not limit where new records go, so Add Record switches from the
// selection back to the table itself.
void TestForm5::addRecordAfterLookupTakesWholeTable()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE Name LIKE 'sm*'");
    trigger("Amnu2");
    Form5 &w = window();
    QCOMPARE(w.Data1->recordSource(), QStringLiteral("People"));
    QVERIFY(w.Data1->isAddingNew());
    // The cursor starts in box 1, because the ID in box 0 takes no typing.
    QCOMPARE(w.focusWidget(), box(1));
    // A second Add Record is barred while the first new record is still open.
    QVERIFY(!w.addRecordAction()->isEnabled());
    type(1, QStringLiteral("Newman"));
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).last(),
             QStringLiteral("Newman"));
}

// Goes from 40 fields to 6 in the same window. What the larger table left behind must be cleared
// and not just hidden.
void TestForm5::fewerFieldsLayOutAgain()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("T40"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(visibleBoxes(), 40);
    // Another table with fewer fields; the window stays open in between.
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    QCOMPARE(visibleBoxes(), 6);
    // These are the slots the smaller table does not use. A field name left in one would tie its
    // box to a column People does not have.
    for (int i = 6; i < 40; ++i) {
        QVERIFY(box(i)->dataField().isEmpty());
        QVERIFY(window().Label3[i]->text().isEmpty());
    }
    // With six fields there is no second page, so both paging buttons go again.
    QVERIFY(window().Command6->isHidden() && window().Command8->isHidden());
    QCOMPARE(window().Label3[1]->text(), QStringLiteral("Name"));
}

// The typing limit comes from a text field's size. Number and date boxes report 0, as their values
// are checked when they are saved.
void TestForm5::onlyTextLimitsTyping()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(box(1)->typingLimit(), 30); // Name, text of 30
    QCOMPARE(box(3)->typingLimit(), 0); // Age
    QCOMPARE(box(5)->typingLimit(), 0); // Born
    QVERIFY(box(0)->isReadOnly()); // the ID counter
    QVERIFY(!box(1)->isReadOnly());
    // What a user saved reads back in its type's own form.
    QCOMPARE(box(4)->text(), QStringLiteral("1200.50"));
    // Entered as 1990-03-14 and shown as month, day, year without leading zeros.
    QCOMPARE(box(5)->text(), QStringLiteral("3/14/1990"));
}

// The wrong value is on a page that is not showing when Save Change is given. The window has to
// turn to it by itself, so the user sees what the message is about.
void TestForm5::saveChangeRejectedOnPage2()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("Wide"));
    trigger("Amnu2");
    Form5 &w = window();
    // Box 17 is on page 2, and type() needs it on screen to give it the focus.
    w.Command6->click();
    type(17, QStringLiteral("abc"));
    w.Command7->click(); // back to page 1 before saving
    QVERIFY(w.Picture2->isHidden());
    msg.expect(QStringLiteral("The Data in field  'N17' Is of the wrong type"),
               QStringLiteral("Type MisMatch"), 1);
    trigger("SCMnu2");
    // Page 2 is back in front with the cursor in the box at fault, its text untouched.
    QVERIFY(!w.Picture2->isHidden());
    QVERIFY(w.Picture3->isHidden());
    QCOMPARE(w.focusWidget(), box(17));
    QCOMPARE(box(17)->text(), QStringLiteral("abc"));
    // Wide starts without records, so an empty column shows that no part of the new record was
    // stored.
    QVERIFY(column(People, QStringLiteral("Wide"), QStringLiteral("F1")).isEmpty());
}

// Stores a record with one number left out, and checks that the window goes straight on to the
// next new record.
void TestForm5::saveChangeStoresAndStartsNew()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    Form5 &w = window();
    type(1, QStringLiteral("Ng"));
    type(4, QStringLiteral("12.5"));
    type(5, QStringLiteral("1999-02-03"));
    // Age stays empty: stored as 0
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 7);
    // Selects the new record by its name, so each of the columns read below comes from that record
    // alone.
    const QString last = QStringLiteral("SELECT * FROM People WHERE Name = 'Ng'");
    QCOMPARE(column(People, last, QStringLiteral("Age")), QStringList {"0"});
    QCOMPARE(column(People, last, QStringLiteral("Salary")), QStringList {"12.50"});
    QCOMPARE(column(People, last, QStringLiteral("Born")), QStringList {"2/3/1999"});
    // The following record is already begun: boxes empty, cursor in box 1, page 1 in front.
    QVERIFY(w.Data1->isAddingNew());
    QVERIFY(box(1)->text().isEmpty() && box(3)->text().isEmpty());
    QCOMPARE(w.focusWidget(), box(1));
    QVERIFY(!w.Picture1->isHidden() && w.Picture2->isHidden() && w.Picture3->isHidden());
}

// Types values in one form and expects the form of their type: 19.9900 comes back as 19.99 and the
// date as month/day/year. The Single keeps the digits typed and shows none of its binary rounding.
void TestForm5::savedValuesReadBackInTheirForm()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("Measures"));
    trigger("Amnu2");
    type(1, QStringLiteral("a"));
    type(2, QStringLiteral("3.14159"));
    type(3, QStringLiteral("19.9900"));
    type(4, QStringLiteral("2024-02-29"));
    trigger("SCMnu2");
    // Browse opens on the first record, which here is the one just saved, as Measures had none.
    trigger("BMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("a"));
    QCOMPARE(box(2)->text(), QStringLiteral("3.14159"));
    QCOMPARE(box(3)->text(), QStringLiteral("19.99"));
    QCOMPARE(box(4)->text(), QStringLiteral("2/29/2024"));
}

// The types Define Table offers besides the first six, in a table of our own.
void TestForm5::addedTypesTypedAndReadBack()
{
    engine::Database::open(People).createTable(
        table(QStringLiteral("Members"),
              {field(QStringLiteral("Paid"), engine::Boolean),
               field(QStringLiteral("Weight"), engine::Double),
               field(QStringLiteral("Copies"), engine::Byte),
               field(QStringLiteral("Notes"), engine::Memo)}));
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("Members"));
    trigger("Amnu2");
    // Typed as Yes, shown as True. The 255 further down is the highest value a byte can hold, and
    // 0.1 has no exact binary form but must still read back as typed.
    type(1, QStringLiteral("Yes"));
    type(2, QStringLiteral("0.1"));
    type(3, QStringLiteral("255"));
    type(4, QString(300, u'n'));
    trigger("SCMnu2");
    trigger("BMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("True"));
    QCOMPARE(box(2)->text(), QStringLiteral("0.1"));
    QCOMPARE(box(3)->text(), QStringLiteral("255"));
    QCOMPARE(box(4)->text(), QString(300, u'n'));
}

// 99999 passes as a number in the window's own check and is turned down later, by the engine. The
// window must be left as it was, so the user can mend the one value.
void TestForm5::saveChangeRefusedByTheEngine()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    type(1, QStringLiteral("Big"));
    type(3, QStringLiteral("99999")); // a number, but too large for an integer field
    trigger("SCMnu2");
    // The refusal comes as a general error box, not as the "Type MisMatch" message with its own
    // wording.
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # ")));
    msg.clear();
    // Still the same new record with both values in their boxes, and nothing added to the six in
    // the file.
    QVERIFY(window().Data1->isAddingNew());
    QCOMPARE(box(1)->text(), QStringLiteral("Big"));
    QCOMPARE(box(3)->text(), QStringLiteral("99999"));
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
    // Only the bad value is typed again. Saving then stores the record with the name kept from
    // before.
    type(3, QStringLiteral("99"));
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Age")).last(),
             QStringLiteral("99"));
}

// Save Change must do nothing in three states: a new record without typing, a stored record
// without a change, and a window that has never opened a table.
void TestForm5::saveChangeWithNothingPending()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    trigger("SCMnu2"); // a new record with nothing typed
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    trigger("SCMnu2"); // an existing record, unchanged
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
    // A window never bound stores nothing either.
    FormRegistry::instance().unloadAll();
    window().setCaption(QStringLiteral("x"));
    trigger("SCMnu2");
}

void TestForm5::deleteTwiceAndCancel()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    const QString title = QStringLiteral("Delete Record");
    // The answer 2 cancels, so the six records stay. The answer 1 further down goes ahead.
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 2, 1);
    trigger("DMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 1, 1);
    trigger("DMnu2");
    // The second Delete comes without a move after the first. The question is still asked, then
    // the window says that there is no current record. The two boxes are scripted in the order
    // they appear.
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 1, 1);
    msg.expect(QStringLiteral("No Current Record"), QStringLiteral("No Record"), 1, 6);
    trigger("DMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")),
             (QStringList {"smythe", "O'Brien", "Jones", "Brown", "Asmith"}));
    // Moving on from the place of the deleted record leads to the one after it and skips none.
    window().Data1->moveNext();
    QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
}

// A table is chosen but no record was ever shown, so there is nothing Delete could mean. It asks
// for a record first, and cancelling leaves the table as it was.
void TestForm5::deleteNeverLaidOut()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("Add Record"));
    msg.expect(QStringLiteral("Must Choose a Record "), QStringLiteral("Delete Record"), 2, 1);
    trigger("DMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
}

// Command6 goes from page 1 to 2, Command8 from 2 to 3, Command9 back to 2 and Command7 back to 1.
// After each click exactly one of the later pages may show, and after the last none.
void TestForm5::pageButtons()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("T40"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    Form5 &w = window();
    QTest::mouseClick(w.Command6, Qt::LeftButton);
    QVERIFY(!w.Picture2->isHidden() && w.Picture3->isHidden());
    QTest::mouseClick(w.Command8, Qt::LeftButton);
    QVERIFY(w.Picture2->isHidden() && !w.Picture3->isHidden());
    QTest::mouseClick(w.Command9, Qt::LeftButton);
    QVERIFY(!w.Picture2->isHidden() && w.Picture3->isHidden());
    QTest::mouseClick(w.Command7, Qt::LeftButton);
    QVERIFY(w.Picture2->isHidden() && w.Picture3->isHidden() && !w.Picture1->isHidden());
}

void TestForm5::doubleClickShowsSplashCloseDoesNot()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("T40"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    // The pointer stays good past the double click, because that hides the window and does not
    // unload it.
    Form5 *w = &window();
    w->Command6->click();
    // The bare surface of a page, away from every slot.
    QTest::mouseDClick(w->Picture2, Qt::LeftButton, {}, QPoint(w->Picture2->width() - 3, 3));
    QVERIFY(!w->isFormVisible());
    // Leaving this way also clears the layout: no box, paging button or later page is left
    // showing.
    QCOMPARE(visibleBoxes(), 0);
    QVERIFY(w->Command6->isHidden() && w->Picture2->isHidden());
    QVERIFY(splashShown());

    // Starts over without any window, so that neither the hidden record window nor the splash from
    // the first half can influence the second.
    FormRegistry::instance().unloadAll();
    trigger("CLMnu2");
    QVERIFY(!FormRegistry::instance().isLoaded<Form5>());
    QVERIFY(!splashShown());
}

// The value 7 for the age can be stored, 99999 cannot. The last column is the answer to the
// question that follows a refusal: 6 gives the typing up, 7 keeps it, and 0 means no question is
// expected.
void TestForm5::closingWritesTyping_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("age");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("discard"); // the answer to the question after a refused write
    QTest::newRow("Close, new record") << true << "Close"
                                       << "7" << true << 0;
    QTest::newRow("Close, changed record") << false << "Close"
                                           << "7" << true << 0;
    QTest::newRow("close button, new record") << true << "button"
                                              << "7" << true << 0;
    QTest::newRow("close button, changed record") << false << "button"
                                                  << "7" << true << 0;
    QTest::newRow("background double click") << false << "double click"
                                             << "7" << true << 0;
    QTest::newRow("Close, refused write, kept") << true << "Close"
                                                << "99999" << false << 7;
    QTest::newRow("close button, refused write, kept") << false << "button"
                                                       << "99999" << false << 7;
    QTest::newRow("Close, refused write, discarded") << true << "Close"
                                                     << "99999" << false << 6;
    QTest::newRow("close button, refused write, discarded") << false << "button"
                                                            << "99999" << false << 6;
    QTest::newRow("background double click, refused write, kept") << false << "double click"
                                                                  << "99999" << false << 7;
}

// One edit, three ways of leaving the window. Whichever is used, the typing must be stored first,
// or the user asked before it is lost.
void TestForm5::closingWritesTyping()
{
    QFETCH(bool, adding);
    QFETCH(QString, how);
    QFETCH(QString, age);
    QFETCH(bool, stored);
    QFETCH(int, discard);
    ScriptedMsgBox msg;
    // Only rows with a refused write script the question. In the others such a box would be
    // counted as unexpected.
    if (discard)
        msg.expect(QStringLiteral("What was typed into the record could not be stored. Discard it "
                                  "and close the window?"),
                   QStringLiteral("Filemint"), discard,
                   MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2);
    // The window needs a frame here, because the "button" rows close the sub-window around it.
    auto frame = std::make_unique<MdiFrame>();
    FormRegistry::instance().setFrame(frame.get());
    frame->show();
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger(adding ? "Amnu2" : "BMnu2");
    // The changed name marks the record, so the checks can find it whether it was added or edited.
    type(1, QStringLiteral("Typed"));
    type(3, age);
    if (how == QLatin1String("button"))
        window().subWindow()->close();
    else if (how == QLatin1String("Close"))
        trigger("CLMnu2");
    else
        QTest::mouseDClick(window().Picture1, Qt::LeftButton, {},
                           QPoint(window().Picture1->width() - 3, 3));
    const QString typed = QStringLiteral("SELECT * FROM People WHERE Name = 'Typed'");
    if (stored) {
        QCOMPARE(msg.unexpected().size(), 0);
        // The double click only hides the window, while the other two ways unload it.
        QVERIFY(how == QLatin1String("double click") ? !window().isFormVisible()
                                                     : !FormRegistry::instance().isLoaded<Form5>());
        QCOMPARE(column(People, typed, QStringLiteral("Age")), QStringList {age});
        // A new record makes seven. An edit keeps the count at six, so it was not stored as an
        // extra record.
        QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(),
                 adding ? 7 : 6);
    } else {
        // Reported once, then the question; Yes lets the typing go and the window close.
        QCOMPARE(msg.unexpected().size(), 1);
        QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # ")));
        // No scripted box is left over, so the question really was asked and answered.
        QCOMPARE(msg.pending(), 0);
        msg.clear();
        QVERIFY(column(People, typed, QStringLiteral("Age")).isEmpty());
        if (discard == MsgBoxAnswer::Yes) {
            QVERIFY(!FormRegistry::instance().isLoaded<Form5>());
            QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
            // This branch returns early, so it has to detach the frame itself before the frame is
            // destroyed.
            FormRegistry::instance().setFrame(nullptr);
            return;
        }
        QVERIFY(FormRegistry::instance().isLoaded<Form5>());
        // After No the window is still open with both typed values in place.
        QVERIFY(window().isFormVisible() && window().subWindow()->isVisible());
        QCOMPARE(box(1)->text(), QStringLiteral("Typed"));
        QCOMPARE(box(3)->text(), age);
        QVERIFY(column(People, typed, QStringLiteral("Age")).isEmpty());
    }
    // Unloads the window and detaches the frame while the frame still exists, as the registry
    // keeps only a pointer to it.
    FormRegistry::instance().unloadAll();
    FormRegistry::instance().setFrame(nullptr);
}

// Moving to another record stores the edit without Save Change.
void TestForm5::moveWritesEdit()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    type(1, QStringLiteral("Smithers"));
    window().Data1->moveNext();
    QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).first(),
             QStringLiteral("Smithers"));
}

// Each row breaks another rule: no number at all, out of range, a fraction where whole numbers are
// kept, a month 31, and five decimals where currency has four.
void TestForm5::refusedWriteKeepsRecordAndText_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("typed");
    QTest::newRow("letters in a number") << 3 << "abc";
    QTest::newRow("number too large for an integer") << 3 << "99999";
    QTest::newRow("fraction in an integer") << 3 << "1.5";
    QTest::newRow("no date") << 5 << "31/31/1990";
    QTest::newRow("currency past four decimals") << 4 << "1.23456";
}

// A refused value must hold the window on its record. Were the move to go through, the typing
// would be lost and the message would concern a record no longer on screen.
void TestForm5::refusedWriteKeepsRecordAndText()
{
    QFETCH(int, slot);
    QFETCH(QString, typed);
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    type(slot, typed);
    // The bar's Next button, through the general error handling as the bar runs it.
    auto *next = window().Data1->findChild<QToolButton *>(QStringLiteral("nextRecord"));
    QVERIFY(next);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # ")));
    msg.clear();
    // The name is still Smith's and the refused text is still in its box, ready to be corrected.
    QCOMPARE(box(1)->text(), QStringLiteral("Smith"));
    QCOMPARE(box(slot)->text(), typed);
    // Positions count from 0, so this is still the first record.
    QCOMPARE(window().Data1->recordset().absolutePosition(), 0);
}

// The blank in the unbracketed field name makes the statement unreadable for the engine. The
// failure must not keep the window from opening a good source afterwards.
void TestForm5::refusedStatementLeavesWindowUsable()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE First Name = 'x'");
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # ")));
    msg.clear();
    // The caption changes although the opening failed.
    QCOMPARE(window().caption(), QStringLiteral("Browse Records"));
    appState().RecordSource = QStringLiteral("People");
    trigger("BMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("Smith"));
}

// Deletes the chosen table from the record window's menu before that window has opened it.
void TestForm5::deleteTableBeforeOpen()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("T10"));
    window().setCaption(QStringLiteral("Add Record"));
    // Both questions are Yes/No with No as the default button, so a stray Enter destroys nothing.
    // Each must be answered Yes.
    const int style = MsgBoxStyle::YesNo | MsgBoxStyle::StopIcon | MsgBoxStyle::DefaultButton2;
    msg.expect(QStringLiteral("This will totally destroy T10.. Are you SURE ??"),
               QStringLiteral("Delete Table"), MsgBoxAnswer::Yes, style);
    msg.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"),
               MsgBoxAnswer::Yes, style);
    msg.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1);
    trigger("DelMnu2");
    // Looks through a newly opened database, so the answer comes from the file.
    QVERIFY(!engine::Database::open(People).hasTable(QStringLiteral("T10")));
}

// Page 2 lies inside page 1: shown, it must cover page 1's title and slots, so the
// titles do not overlap and fields past the 16th can be reached.
void TestForm5::laterPagesWhollyInFront()
{
    ScriptedMsgBox msg;
    // T17 has 17 fields, so exactly one box, number 16, lies on page 2.
    chooseTable(People, QStringLiteral("T17"));
    trigger("Amnu2");
    Form5 &w = window();
    auto *title1 = w.findChild<QLabel *>(QStringLiteral("Label4"));
    auto *title2 = w.findChild<QLabel *>(QStringLiteral("Label5"));
    // Asks what a click would reach at that point. A page can be shown and still be covered by
    // another, which isHidden() would not tell.
    QCOMPARE(topmostAt(box(1)), box(1));
    QTest::mouseClick(w.Command6, Qt::LeftButton);
    QCOMPARE(topmostAt(title2), title2);
    // Page 2 is a child of page 1, so page 1 is an ancestor of whatever page 2 shows as well. The
    // second half lets those widgets pass. What must not be met here is something that belongs to
    // page 1 alone.
    QVERIFY(!w.Picture1->isAncestorOf(topmostAt(title1))
            || w.Picture2->isAncestorOf(topmostAt(title1)));
    QCOMPARE(topmostAt(box(16)), box(16));
    // At the place of box 1 there may be a widget of page 2 or its bare surface, so both are
    // allowed.
    QVERIFY(w.Picture2->isAncestorOf(topmostAt(box(1))) || topmostAt(box(1)) == w.Picture2);
    QCOMPARE(topmostAt(w.Command7), w.Command7);
    // The navigation bar has to stay reachable over whichever page is in front.
    QVERIFY(w.Data1->isAncestorOf(topmostAt(w.Data1)) || topmostAt(w.Data1) == w.Data1);
    // Typed on page 2 and saved: back on page 1, which is wholly in front again.
    type(16, QStringLiteral("p2"));
    trigger("SCMnu2");
    QCOMPARE(topmostAt(box(1)), box(1));
    QCOMPARE(topmostAt(title1), title1);
    QCOMPARE(column(People, QStringLiteral("T17"), QStringLiteral("F16")), QStringList {"p2"});
    // Add Record while page 2 shows: the cursor goes to field 1 on page 1, in front.
    w.Command6->click();
    w.beginAddRecord(); // as the other windows' Add Record does
    QCOMPARE(w.focusWidget(), box(1));
    QCOMPARE(topmostAt(box(1)), box(1));

    // Page 3 over pages 1 and 2, the navigation bar still on top.
    chooseTable(People, QStringLiteral("T40"));
    // The same window is used on for the larger table, which also checks the stacking after a new
    // layout.
    w.setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    w.Command6->click();
    w.Command8->click();
    QCOMPARE(topmostAt(box(32)), box(32));
    QCOMPARE(topmostAt(w.Command9), w.Command9);
    QVERIFY(w.Data1->isAncestorOf(topmostAt(w.Data1)) || topmostAt(w.Data1) == w.Data1);
    // Back from page 3, page 2 must be wholly in front again: box 24 is one of its slots.
    w.Command9->click();
    QCOMPARE(topmostAt(box(24)), box(24));
}

void TestForm5::saveChangeLeavesUntouchedNumbersAlone()
{
    ScriptedMsgBox msg;
    addRecord(People, QStringLiteral("People"), {{"Name", "Nully"}}); // Age, Salary, Born NULL
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    // The record without values was added last, so it is the seventh and final one.
    window().Data1->moveLast();
    QCOMPARE(box(1)->text(), QStringLiteral("Nully"));
    // Only the City is typed into. The empty Age and Salary must stay null and not turn into 0
    // just because the record is saved.
    type(2, QStringLiteral("Hull"));
    trigger("SCMnu2");
    QCOMPARE(storedValue(QStringLiteral("Nully"), "City"), QStringLiteral("Hull"));
    QCOMPARE(storedValue(QStringLiteral("Nully"), "Age"), QString());
    QCOMPARE(storedValue(QStringLiteral("Nully"), "Salary"), QString());

    // A box the user empties does become 0.
    trigger("BMnu2");
    type(3, QString());
    trigger("SCMnu2");
    QCOMPARE(storedValue(QStringLiteral("Smith"), "Age"), QStringLiteral("0"));
    // Salary was not touched, so it keeps its value although Age next to it was written.
    QCOMPARE(storedValue(QStringLiteral("Smith"), "Salary"), QStringLiteral("1200.50"));
}

// Another tool's file may hold values of the wrong type; Save Change stores the typing
// around them, and still refuses them once typed into. Bytes take no typing at all.
void TestForm5::saveChangeChecksOnlyWhatIsTyped()
{
    ScriptedMsgBox msg;
    const QString file = QStringLiteral("OTHER.Mdb");
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(file).constData(), &db);
    // SQLite lets a column hold values of another type, so 'many' can stand in an INTEGER column.
    // The table has no ID: box 0 is Name, 1 Count, 2 Due and 3 Picture. The first Picture is a
    // text, the second real bytes.
    QCOMPARE(sqlite3_exec(db,
                          "CREATE TABLE Stock (Name TEXT, Count INTEGER, Due DATE, Picture BLOB);"
                          "INSERT INTO Stock VALUES ('Tea', 'many', 'soon', 'x'), ('Jam', 'few', "
                          "'2024-13-45', x'00ff');",
                          nullptr, nullptr, nullptr),
             SQLITE_OK);
    sqlite3_close(db);
    chooseTable(file, QStringLiteral("Stock"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("many"));
    // Typing into Name alone must be enough to save, even though Count and Due of this record do
    // not fit their types.
    type(0, QStringLiteral("Green tea"));
    trigger("SCMnu2");
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(column(file, QStringLiteral("Stock"), QStringLiteral("Name")),
             (QStringList {"Green tea", "Jam"}));
    // The odd values are still in the file exactly as the other tool wrote them.
    QCOMPARE(column(file, QStringLiteral("Stock"), QStringLiteral("Count")),
             (QStringList {"many", "few"}));
    QCOMPARE(column(file, QStringLiteral("Stock"), QStringLiteral("Due")),
             (QStringList {"soon", "2024-13-45"}));

    trigger("BMnu2");
    window().Data1->moveNext();
    // Bytes take no typing (the engine would refuse to write over them); text there does.
    QCOMPARE(box(3)->text(), QStringLiteral("(binary data)"));
    QVERIFY(box(3)->isReadOnly());
    // Whether the box is closed depends on the value of the current record, not on the column: the
    // first record has a text there and can be edited.
    window().Data1->movePrevious();
    QVERIFY(!box(3)->isReadOnly());
    window().Data1->moveNext();
    // Now the date itself is typed into, so it is checked and refused, and the message also lists
    // the accepted forms.
    type(2, QStringLiteral("later"));
    msg.expect(QStringLiteral("The Data in field  'Due' Is of the wrong type\n") + DateFormsText(),
               QStringLiteral("Type MisMatch"));
    trigger("SCMnu2");
    // The cursor goes to the date box, and the file keeps both old values.
    QCOMPARE(window().focusWidget(), box(2));
    QCOMPARE(column(file, QStringLiteral("Stock"), QStringLiteral("Due")),
             (QStringList {"soon", "2024-13-45"}));
}

void TestForm5::newRecordCanBeAbandoned()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    type(1, QStringLiteral("Gone"));
    type(3, QStringLiteral("5"));
    // Escape works in two steps. The first takes back the typing of this box alone, so the name is
    // still there. The second takes back the rest of the record.
    QTest::keyClick(box(3), Qt::Key_Escape); // this box's typing
    QCOMPARE(box(3)->text(), QString());
    QCOMPARE(box(1)->text(), QStringLiteral("Gone"));
    QTest::keyClick(box(3), Qt::Key_Escape); // the whole record's
    QCOMPARE(box(1)->text(), QString());
    // After both Escapes nothing typed is left, so saving adds no record.
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);

    // Every box emptied again: neither Save Change nor Close stores an empty record.
    type(1, QStringLiteral("x"));
    type(1, QString());
    trigger("SCMnu2");
    // A number box is emptied this time. Left alone it must not count as a 0 worth storing when
    // the window closes.
    type(4, QStringLiteral("3"));
    type(4, QString());
    trigger("CLMnu2");
    QVERIFY(!FormRegistry::instance().isLoaded<Form5>());
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
}

void TestForm5::counterAndDeletedRecordTakeNoTyping()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    QVERIFY(box(0)->isReadOnly());
    // The keys go to the box directly, and it has to ignore them. The engine gives out the ID.
    QTest::keyClicks(box(0), QStringLiteral("42"));
    QCOMPARE(box(0)->text(), QString());

    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QVERIFY(box(0)->isReadOnly());
    msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
    trigger("DMnu2");
    // After the deletion no record is current. The boxes are blank and closed, so nothing can be
    // typed that would have no record to go to.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(box(i)->text(), QString());
        QVERIFY(box(i)->isReadOnly());
    }
    // The move makes the following record current and fills the boxes again.
    window().Data1->moveNext();
    QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
}

void TestForm5::deleteRefusedByALock()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
    {
        // This lock lets others go on reading and keeps them from writing, so it is the deletion
        // that fails and not the display.
        OtherProgramsLock lock("BEGIN IMMEDIATE");
        trigger("DMnu2");
    }
    // The question was answered, so the one unexpected box is the engine's error.
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY2(msg.unexpected().first().text.startsWith(QLatin1String("Error # 1008")),
             qPrintable(msg.unexpected().first().text));
    msg.clear();
    // The lock is gone by now, so the table can be read: all six records are there, and Smith is
    // still on screen.
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 6);
    QCOMPARE(box(1)->text(), QStringLiteral("Smith"));
}

// A change and its history row commit together; a reader holding the file refuses that
// commit. The window says so, keeps the typing and stores it at the next try.
void TestForm5::refusedCommitLeavesTheRecordUnsaved()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    // Runs a command while another connection is in the middle of reading. The inner block
    // releases that reader before the checks, which need the file themselves. The error text goes
    // into the failure message.
    const auto refused = [&](const char *command) {
        {
            OtherProgramsLock reader("BEGIN; SELECT count(*) FROM People");
            trigger(command);
        }
        QCOMPARE(msg.unexpected().size(), 1);
        QVERIFY2(msg.unexpected().first().text.contains(QLatin1String("in use by another program")),
                 qPrintable(msg.unexpected().first().text));
        msg.clear();
    };

    type(2, QStringLiteral("Paris"));
    refused("SCMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("Smith"));
    QCOMPARE(box(2)->text(), QStringLiteral("Paris"));
    QCOMPARE(storedValue(QStringLiteral("Smith"), "City"), QStringLiteral("London"));
    // The window's record is the stored one, not what the refused write would have made.
    QCOMPARE(window().Data1->recordset().text(QStringLiteral("City")), QStringLiteral("London"));
    // The same command again, with nothing retyped, now stores the change. The refused try must
    // not have marked it as saved.
    trigger("SCMnu2");
    QCOMPARE(storedValue(QStringLiteral("Smith"), "City"), QStringLiteral("Paris"));

    // The same for a new record: after the refusal it is still being added, and neither the file
    // nor the open recordset counts it.
    trigger("Amnu2");
    type(1, QStringLiteral("Newman"));
    refused("SCMnu2");
    QVERIFY(window().Data1->isAddingNew());
    QCOMPARE(box(1)->text(), QStringLiteral("Newman"));
    QCOMPARE(storedValue(QStringLiteral("Newman"), "City"), QStringLiteral("<0 records>"));
    QCOMPARE(window().Data1->recordset().recordCount(), 6);
    // The second try gives seven records, not eight, so the refused one left nothing behind.
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 7);

    trigger("BMnu2");
    // Remembers whichever record is showing, to compare after the refused deletion.
    const QString shown = box(1)->text();
    msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
    refused("DMnu2");
    QCOMPARE(box(1)->text(), shown);
    QCOMPARE(column(People, QStringLiteral("People"), QStringLiteral("Name")).size(), 7);
}

// After a move another program's lock refused, the next edit is stored, not dropped.
void TestForm5::refusedMoveLosesNoEdit()
{
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    auto *next = window().Data1->findChild<QToolButton *>(QStringLiteral("nextRecord"));
    {
        // The default lock also shuts out readers, so the move cannot even fetch the next record.
        OtherProgramsLock lock;
        QTest::mouseClick(next, Qt::LeftButton);
    }
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # 1008")));
    msg.clear();
    // Two outcomes are accepted after the refusal: the window is still on a record, or it has
    // none, with blank closed boxes. In the second case another move brings a record up before
    // typing.
    if (box(1)->isReadOnly()) { // nothing current: nothing to type into until a move
        QCOMPARE(box(1)->text(), QString());
        QTest::mouseClick(next, Qt::LeftButton);
    }
    // As either outcome may leave a different record on screen, its name is read here and not
    // assumed.
    const QString shown = box(1)->text();
    type(2, QStringLiteral("Fixed"));
    // This move should store the edit. Save Change after it then finds nothing pending.
    QTest::mouseClick(next, Qt::LeftButton);
    trigger("SCMnu2");
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(storedValue(shown, "City"), QStringLiteral("Fixed"));
}

void TestForm5::memoKeptWholeInALongTextBox()
{
    ScriptedMsgBox msg;
    addRecord(People, QStringLiteral("Measures"), {{"Label", "m"}, {"Note", QString(40003, u'n')}});
    chooseTable(People, QStringLiteral("Measures"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(box(5)->text().size(), 40003);
    // Only the memo box becomes a long-text box. The Label beside it stays an ordinary one.
    QVERIFY(box(5)->isLongText());
    QVERIFY(!box(1)->isLongText());
    box(5)->setFocus();
    // Puts the cursor at the end without selecting, so the typed character is added and replaces
    // nothing: 40,003 characters become 40,004.
    box(5)->end(false);
    QTest::keyClicks(box(5), QStringLiteral("!"));
    trigger("SCMnu2");
    const QStringList stored = column(People, QStringLiteral("Measures"), QStringLiteral("Note"));
    QCOMPARE(stored.first().size(), 40004);
    QVERIFY(stored.first().endsWith(QLatin1String("n!")));
    // Laid out for another table, the slot is an ordinary box again.
    chooseTable(People, QStringLiteral("People"));
    trigger("BMnu2");
    QVERIFY(!box(5)->isLongText());
}

// Another program may write any number into our Single and Currency fields: only what a
// Single keeps shows as a float, only an amount of ten-thousandths as currency; the rest as
// stored. Another tool's own REAL column is a double, typed and stored whole.
void TestForm5::otherToolsNumbersShownAsStored()
{
    ScriptedMsgBox msg;
    const QString file = QStringLiteral("MEASURES.Mdb");
    createDatabase(
        file,
        {table(QStringLiteral("Readings"),
               {text(QStringLiteral("Label")), field(QStringLiteral("Value"), engine::Single),
                field(QStringLiteral("Amount"), engine::Currency)})});
    // Opens, runs and closes in one go, so no connection is left to lock the file while the window
    // works with it.
    auto exec = [](const QString &path, const char *sql) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    };
    // The sum in the 'float' row is 0.2 as a single-precision number holds it, written out as a
    // double. It must show as 0.2. The full value of pi does not fit a Single, so its digits are
    // all shown.
    QCOMPARE(exec(file,
                  "INSERT INTO Readings (Label, Value, Amount) VALUES ('huge', 1e300, 12.34567),"
                  " ('pi', 3.141592653589793, 1e20), ('tenth', 0.1, 1.1),"
                  " ('float', CAST(0.2 AS REAL) + 0.000000002980232238769531, 100000000000000000),"
                  " ('negative', -2.5, -3.000049999);"),
             SQLITE_OK);
    chooseTable(file, QStringLiteral("Readings"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QStringList values, amounts;
    auto *next = window().Data1->findChild<QToolButton *>(QStringLiteral("nextRecord"));
    // The click belongs to the loop step, so each record is read before the move. The fifth click
    // finds no further record.
    for (int i = 0; i < 5; ++i, QTest::mouseClick(next, Qt::LeftButton)) {
        values << box(2)->text();
        amounts << box(3)->text();
    }
    QCOMPARE(values, (QStringList {"1e+300", "3.141592653589793", "0.1", "0.2", "-2.5"}));
    // Five decimals are too many for currency, so 12.34567 shows as stored, while 1.1 fits and
    // gets its two decimals as 1.10.
    QCOMPARE(amounts,
             (QStringList {"12.34567", "1e+20", "1.10", "100000000000000000", "-3.000049999"}));

    const QString other = QStringLiteral("OTHER.Mdb");
    QCOMPARE(
        exec(other,
             "CREATE TABLE Other (Label TEXT, Value REAL); INSERT INTO Other VALUES ('pi', 3.14);"),
        SQLITE_OK);
    chooseTable(other, QStringLiteral("Other"));
    // The type is Double and not Single, because the column was declared by another tool. Index 1
    // is Value, as this table has no ID.
    QCOMPARE(appState().FieldTypes[1], qint16(engine::Double));
    trigger("BMnu2");
    type(1, QStringLiteral("3.141592653589793"));
    // There is only one record, so the click cannot move, but it still has to write the edit.
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(column(other, QStringLiteral("Other"), QStringLiteral("Value")),
             QStringList {"3.141592653589793"});
    QCOMPARE(msg.unexpected().size(), 0);
}

// An answer of 0 means that the write succeeds and no question comes. The last column tells
// whether the program may end: yes after a stored edit or a discarded one, no when the user keeps
// the typing.
void TestForm5::exitStoresTypingFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("age");
    QTest::addColumn<int>("answer"); // to the question after a refused write; 0: none
    QTest::addColumn<bool>("ends");
    QTest::newRow("Exit") << "Exit"
                          << "7" << 0 << true;
    QTest::newRow("main window closed") << "frame"
                                        << "7" << 0 << true;
    QTest::newRow("Exit, refused, kept") << "Exit"
                                         << "99999" << 7 << false;
    QTest::newRow("main window closed, refused, kept") << "frame"
                                                       << "99999" << 7 << false;
    QTest::newRow("main window closed, refused, discarded") << "frame"
                                                            << "99999" << 6 << true;
}

// Leaving the program must treat an unsaved edit as closing the window does: store it, or ask
// before it is lost.
void TestForm5::exitStoresTypingFirst()
{
    QFETCH(QString, how);
    QFETCH(QString, age);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    ScriptedMsgBox msg;
    if (answer)
        msg.expect(QStringLiteral(
                       "What was typed into the record could not be stored. Discard it and exit?"),
                   QStringLiteral("Filemint"), answer,
                   MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2);
    auto frame = std::make_unique<MDIForm1>();
    chooseTable(People, QStringLiteral("People"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    type(1, QStringLiteral("Typed"));
    type(3, age);
    // Only close() reports whether the main window went. The Exit command gives no result here, so
    // the value is compared for the "frame" rows alone.
    bool closed = true;
    if (how == QLatin1String("Exit"))
        commands::run(CommandId::Exit);
    else
        closed = frame->close();
    // A refused write brings one engine error, which is not scripted, before the scripted
    // question.
    QCOMPARE(msg.unexpected().size(), answer ? 1 : 0);
    QCOMPARE(msg.pending(), 0);
    msg.clear();
    // Under a refusal no record is called Typed, because the name was part of the same refused
    // write.
    QCOMPARE(storedValue(QStringLiteral("Typed"), "Age"),
             answer ? QStringLiteral("<0 records>") : age);
    if (how == QLatin1String("frame"))
        QCOMPARE(closed, ends);
    if (!ends)
        QCOMPARE(box(3)->text(), age);
    // Unloads the record window while the main window it belongs to still exists.
    FormRegistry::instance().unloadAll();
}

// The status text names the record by its ID, which matters most for a new one, as the window has
// moved on to the next by then.
void TestForm5::saveChangeSaysWhichRecordWasSaved()
{
    ScriptedMsgBox msg;
    auto frame = std::make_unique<MDIForm1>();
    chooseTable(People, QStringLiteral("People"));
    trigger("Amnu2");
    type(1, QStringLiteral("Ng"));
    trigger("SCMnu2");
    // People has six records, so the new one gets 7.
    QCOMPARE(frame->messagePanel(), QStringLiteral("Record 7 saved"));
    QVERIFY(window().Data1->isAddingNew());

    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    // Moves to smythe, whose ID is 2.
    window().Data1->moveNext();
    type(2, QStringLiteral("Hull"));
    trigger("SCMnu2");
    QCOMPARE(frame->messagePanel(), QStringLiteral("Record 2 saved"));
    QCOMPARE(storedValue(QStringLiteral("smythe"), "City"), QStringLiteral("Hull"));

    // Nothing typed: nothing saved, and the word about the last save stays until another
    // table is chosen.
    trigger("SCMnu2");
    QCOMPARE(frame->messagePanel(), QStringLiteral("Record 2 saved"));
    chooseTable(People, QStringLiteral("Wide"));
    // Choosing a table puts the file and table names into the panel.
    QCOMPARE(frame->databasePanel(), QStringLiteral("PEOPLE.Mdb - Wide"));
    QCOMPARE(msg.unexpected().size(), 0);
    FormRegistry::instance().unloadAll();
}

void TestForm5::recordChangedMeanwhileOffersAWayOut_data()
{
    QTest::addColumn<QString>("how"); // what wanted the write
    QTest::addColumn<int>("answer");
    // Four ways of asking for the write with two answers each make eight rows.
    for (const char *how : {"next", "save", "browse", "close"}) {
        QTest::addRow("%s, stored record", how) << how << int(MsgBoxAnswer::Yes);
        QTest::addRow("%s, back to the typing", how) << how << int(MsgBoxAnswer::No);
    }
}

void TestForm5::recordChangedMeanwhileOffersAWayOut()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    // Another tool's table without a key of its own: its records are written only while
    // they are still as they were read.
    const QString file = QStringLiteral("OTHER.Mdb");
    // Stands for the other program: a connection of its own, closed again after each statement.
    auto exec = [&file](const char *sql) {
        sqlite3 *db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return rc;
    };
    QCOMPARE(exec("CREATE TABLE Other (Label TEXT, City TEXT);"
                  "INSERT INTO Other VALUES ('a', 'Leeds'), ('b', 'York');"),
             SQLITE_OK);
    ScriptedMsgBox msg;
    chooseTable(file, QStringLiteral("Other"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    type(1, QStringLiteral("Typed"));
    // The change is made after the window has read the record and the user has typed. It touches
    // the same field, so writing now would destroy the other program's value.
    QCOMPARE(exec("UPDATE Other SET City = 'Changed' WHERE Label = 'a'"), SQLITE_OK);

    const QString text = QStringLiteral("Error # 3011\n\"The record has been changed by another "
                                        "program; nothing was written. Move to the "
                                        "record again to see it.\"\n\nYes shows the stored record "
                                        "(your typing is dropped); No goes back to "
                                        "your typing.");
    // No is the default button, so a hasty Enter keeps the typing.
    const int style = MsgBoxStyle::YesNo | MsgBoxStyle::StopIcon | MsgBoxStyle::DefaultButton2;
    msg.expect(text, QStringLiteral("Filemint"), answer, style);
    auto *next = window().Data1->findChild<QToolButton *>(QStringLiteral("nextRecord"));
    if (how == QLatin1String("next"))
        QTest::mouseClick(next, Qt::LeftButton);
    else if (how == QLatin1String("save"))
        trigger("SCMnu2");
    else if (how == QLatin1String("browse"))
        trigger("BMnu2");
    else
        trigger("CLMnu2");
    // Exactly the one scripted box has appeared, whichever command wanted the write.
    QCOMPARE(msg.pending(), 0);
    QCOMPARE(msg.unexpected().size(), 0);
    if (how == QLatin1String("close")) {
        // Yes lets the typing go and the window with it; No keeps both, with no further
        // question.
        settle();
        // Asked with ifLoaded, because window() would load a new one if the old had gone.
        QCOMPARE(Forms::ifLoaded<Form5>() != nullptr, answer == MsgBoxAnswer::No);
        if (answer == MsgBoxAnswer::No)
            QCOMPARE(box(1)->text(), QStringLiteral("Typed"));
        // With either answer the other program's value stands, and the typing was not written over
        // it.
        QCOMPARE(column(file, QStringLiteral("Other"), QStringLiteral("City")),
                 (QStringList {"Changed", "York"}));
        return;
    }
    // Either way the command ends on the record: no move, no new record.
    QVERIFY(!window().Data1->isAddingNew());
    // Still on record a, which also shows that "next" did not move.
    QCOMPARE(box(0)->text(), QStringLiteral("a"));
    QCOMPARE(column(file, QStringLiteral("Other"), QStringLiteral("City")),
             (QStringList {"Changed", "York"}));
    if (answer == MsgBoxAnswer::Yes) {
        QCOMPARE(box(1)->text(), QStringLiteral("Changed"));
        // The box shows the stored value and counts as unedited, so the next move has nothing to
        // write.
        QVERIFY(!box(1)->isDataChanged());
        // The way is free again, and an edit now starts from what is stored.
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(box(0)->text(), QStringLiteral("b"));
        QTest::mouseClick(window().Data1->findChild<QToolButton *>(QStringLiteral("firstRecord")),
                          Qt::LeftButton);
        // The same typing again, this time on a record read after the other program's change. It
        // matches the file, so the write is accepted.
        type(1, QStringLiteral("Typed"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(column(file, QStringLiteral("Other"), QStringLiteral("City")),
                 (QStringList {"Typed", "York"}));
    } else {
        QCOMPARE(box(1)->text(), QStringLiteral("Typed"));
        QVERIFY(box(1)->isDataChanged());
        // Escape is still there to let the typing go; the move then goes through.
        QTest::keyClick(box(1), Qt::Key_Escape);
        // Escape goes back to the value the window had read, Leeds, and not to the newer one in
        // the file.
        QCOMPARE(box(1)->text(), QStringLiteral("Leeds"));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(box(0)->text(), QStringLiteral("b"));
    }
    QCOMPARE(msg.unexpected().size(), 0);
}

void TestForm5::keysSaveMoveAndGoOnToTheNextBox()
{
    ScriptedMsgBox msg;
    auto frame = std::make_unique<MDIForm1>();
    frame->show();
    frame->activateWindow();
    // Focus and shortcuts work only in an active window, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowActive(frame.get()));
    chooseTable(People, QStringLiteral("Wide"));
    trigger("Amnu2");
    Form5 &w = window();
    QCOMPARE(w.menuAction(QStringLiteral("SCMnu2"))->shortcut(), QKeySequence(QKeySequence::Save));
    // Enter goes down the fields, over to page 2 after the last of page 1.
    QCOMPARE(w.focusWidget(), box(1));
    QTest::keyClicks(box(1), QStringLiteral("one"));
    QTest::keyClick(box(1), Qt::Key_Return);
    QCOMPARE(w.focusWidget(), box(2));
    // Box 15 is the last slot of page 1. Enter from there has to turn the page as well as move the
    // focus, and the Enter of the number pad must do the same.
    box(15)->setFocus();
    QTest::keyClick(box(15), Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(w.focusWidget(), box(16));
    QVERIFY(w.Picture2->isVisible());
    // Box 19 is the last field of Wide, so Enter goes round to box 0 and page 1 comes back.
    box(19)->setFocus();
    QTest::keyClick(box(19), Qt::Key_Return);
    QCOMPARE(w.focusWidget(), box(0));
    QVERIFY(!w.Picture2->isVisible());

    // Ctrl+S is Save Change: the record is stored and a new one begins.
    QTest::keyClick(box(0), Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(column(People, QStringLiteral("Wide"), QStringLiteral("F1")), QStringList {"one"});
    // No boxes are scripted here, so the new record begins without a question.
    QVERIFY(w.Data1->isAddingNew());

    // Page Down and Page Up move to the next and previous record.
    chooseTable(People, QStringLiteral("People"));
    trigger("BMnu2");
    box(1)->setFocus();
    // The window stays on the same box while the records change under it, so box 1 shows the names
    // one after another.
    QTest::keyClick(box(1), Qt::Key_PageDown);
    QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
    QTest::keyClick(box(1), Qt::Key_PageDown);
    QCOMPARE(box(1)->text(), QStringLiteral("O'Brien"));
    QTest::keyClick(box(1), Qt::Key_PageUp);
    QCOMPARE(box(1)->text(), QStringLiteral("smythe"));
    QCOMPARE(msg.unexpected().size(), 0);
    FormRegistry::instance().unloadAll();
}

// Checks that the help topic on the keys can be found: by number, by the words a user might look
// for, and by its title in the topic of the record window.
void TestForm5::keysFoundInHelp()
{
    const HelpTopics &topics = HelpTopics::builtIn();
    const HelpTopic *keys = topics.topic(4150);
    QVERIFY(keys);
    QCOMPARE(keys->title, QStringLiteral("Keys of the record window"));
    // The search gives topic numbers. The word itself is the failure text, so it is clear which
    // one found nothing.
    for (const char *word : {"keys", "keyboard", "shortcuts", "page down"})
        QVERIFY2(topics.search(QLatin1String(word)).contains(4150), word);
    // Reached from the record window's own topic.
    QVERIFY(topics.topic(4100)->text.contains(QStringLiteral("\"Keys of the record window\"")));
    for (const char *key : {"Enter", "Ctrl+S", "Page Down", "Page Up", "Ctrl+Page Down",
                            "Ctrl+Page Up", "Ctrl+Home", "Ctrl+End", "Shift+F2", "Escape"})
        QVERIFY2(keys->text.contains(QLatin1String(key)), key);
}

// Widens the window in two steps and takes both back. The second step is measured exactly, and the
// return must restore the first geometry.
void TestForm5::boxesWidenWithTheWindow()
{
    ScriptedMsgBox msg;
    auto frame = std::make_unique<MDIForm1>();
    frame->resize(1200, 800);
    frame->show();
    chooseTable(People, QStringLiteral("Wide"));
    trigger("Amnu2");
    Form5 &w = window();
    QMdiSubWindow *sub = w.subWindow();
    QVERIFY(sub);
    const int boxWidth = box(0)->width();
    // Kept for the comparison at the very end. Box 8 is the top of the right column.
    const QRect right = box(8)->geometry();
    sub->resize(sub->width() + 100, sub->height());
    const QRect wider = box(8)->geometry();
    QVERIFY(box(0)->width() > boxWidth);
    // Of 200 further pixels each column gets 100. The right box grows by 100 and also moves by
    // 100, since the left column in front of it has grown as well.
    sub->resize(sub->width() + 200, sub->height());
    // Half the further room to each column, give or take the odd pixel.
    QVERIFY(qAbs(box(8)->width() - (wider.width() + 100)) <= 1);
    QVERIFY(qAbs(box(8)->x() - (wider.x() + 100)) <= 1);
    QCOMPARE(box(0)->width(), box(8)->width());
    // Box 16 is on a page that is hidden at this point, and it must have been widened along with
    // the others.
    QCOMPARE(box(16)->width(), box(8)->width());
    // The columns stay apart and on their page.
    QVERIFY(box(0)->geometry().right() < w.Label3[8]->x());
    QVERIFY(box(8)->geometry().right() < w.Picture1->width());
    QVERIFY(w.Picture1->width() <= w.width());
    // Back to the window's own size, the boxes have theirs again.
    sub->resize(sub->width() - 300, sub->height());
    QCOMPARE(box(8)->geometry(), right);
    QCOMPARE(msg.unexpected().size(), 0);
    FormRegistry::instance().unloadAll();
}

void TestForm5::lookupFieldShowsAndTakesTheOtherTablesText()
{
    createOrders(People);
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("Orders"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    // The order stores the customer's ID, 2, and the box shows the name that belongs to it.
    QCOMPARE(box(2)->text(), QStringLiteral("Mary"));
    QVERIFY(box(2)->completer());
    // A field without a look-up gets no drop-down list.
    QVERIFY(!box(1)->completer());
    // Type-ahead: what is typed narrows the drop-down to the names that begin with it.
    type(2, QStringLiteral("j"));
    QCOMPARE(box(2)->completer()->completionCount(), 1);
    QCOMPARE(box(2)->completer()->currentCompletion(), QStringLiteral("John"));
    // Typed in lower case, it still finds John. What is stored is his ID, 1, in place of Mary's 2.
    type(2, QStringLiteral("john"));
    trigger("SCMnu2");
    QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
             (QStringList {"1", "1", "1"}));

    // A name the other table lacks is refused, and nothing is stored.
    trigger("BMnu2");
    type(2, QStringLiteral("Nobody"));
    // The message names the typed text and the other table, and its title is the field.
    msg.expect(QStringLiteral("\"Nobody\" is not in the table Customers: choose one of the list "
                              "(F4 shows it)."),
               QStringLiteral("Customer"), 1, 6);
    trigger("SCMnu2");
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(box(2)->text(), QStringLiteral("Nobody")); // kept for the user to mend
    QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
             (QStringList {"1", "1", "1"}));
    // A customer added meanwhile in another window is taken.
    {
        // The block closes this second recordset before the window saves.
        engine::Recordset people
            = engine::Database::open(People).openRecordset(QStringLiteral("Customers"));
        people.addNew();
        people.setText(QStringLiteral("Name"), QStringLiteral("Nobody"));
        people.update();
    }
    trigger("SCMnu2");
    // The text is still in the box from the refused try. Saving looks the name up again and finds
    // the new customer, whose ID is 4 after the first three.
    QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
             (QStringList {"4", "1", "1"}));
}

// Two orders point at John. Deleting him takes a second question, and a Yes empties those two
// references instead of leaving them on a missing record.
void TestForm5::deletingAReferredRecordAsksFirst()
{
    createOrders(People);
    ScriptedMsgBox msg;
    chooseTable(People, QStringLiteral("Customers"));
    window().setCaption(QStringLiteral("x"));
    trigger("BMnu2");
    QCOMPARE(box(1)->text(), QStringLiteral("John"));
    const QString title = QStringLiteral("Delete Record");
    const QString question
        = QStringLiteral("2 record(s) of other tables refer to this record. "
                         "Deleted, their look-up fields are emptied. Delete it ?");
    // The usual question comes first and is answered with OK. The second one, about the
    // references, has No as its default button, and 7 answers it with No.
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 1, 1);
    msg.expect(question, title, 7, 4 + 256);
    trigger("DMnu2");
    // One No is enough to keep the record, even after the first question was confirmed.
    QCOMPARE(column(People, QStringLiteral("Customers"), QStringLiteral("Name")).size(), 3);
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 1, 1);
    msg.expect(question, title, 6, 4 + 256);
    trigger("DMnu2");
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(column(People, QStringLiteral("Customers"), QStringLiteral("Name")),
             (QStringList {"Mary", "Ann"}));
    // The orders themselves stay. Only the references to John are emptied, and the one to Mary is
    // as before.
    QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
             (QStringList {"2", "", ""}));
    // Nobody refers to Mary's neighbour Ann: the usual question alone.
    window().Data1->moveLast();
    msg.expect(QStringLiteral("ARE You SURE ?"), title, 1, 1);
    trigger("DMnu2");
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(column(People, QStringLiteral("Customers"), QStringLiteral("Name")),
             (QStringList {"Mary"}));
}

// Runs the tests under a QApplication, which the windows and the simulated keys and clicks need.
QTEST_MAIN(TestForm5)
#include "tst_form5.moc"
