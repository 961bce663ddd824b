// The habits every desktop user has, over the windows: Enter and Escape, Tab in reading
// order, the small lists from the keyboard, separate windows kept above the frame and
// listed in the Window menu, children that keep their controls in place.
#include "database/ChooseDB.h"
#include "database/Form10.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/ProgramIcon.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CommonProcedures.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include "engine/Definitions.h"
#include "platform/controls/DirList.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <optional>

using namespace fixtures;

namespace {
// A relative name, so the file is made in and looked up from the current directory; init and the
// tests that return to this database share it.
const QString Shop = QStringLiteral("SHOP.MDB");

// The window's own controls in the order Tab visits them, from the named one.
QStringList tabWalk(QWidget *window, const QString &first)
{
    // Direct children only, so a control of the same name nested deeper cannot become the start.
    // When nothing matches, the empty list makes the caller's comparison fail instead of following
    // a null pointer.
    auto *start = window->findChild<QWidget *>(first, Qt::FindDirectChildrenOnly);
    if (!start)
        return {};
    QStringList names;
    QWidget *w = start;
    // Qt's focus chain is a ring that ends where it began. The limit of 500 steps keeps the walk
    // finite if the ring never comes back to the start.
    for (int guard = 0; guard < 500; ++guard) {
        // The chain of an MDI child runs on through the rest of the frame, so widgets with another
        // parent are passed over. Visibility is not tested: controls that are shown only at a
        // later step still count in the order.
        if (w->parentWidget() == window && (w->focusPolicy() & Qt::TabFocus)
            && !qobject_cast<QMenuBar *>(w) && !names.contains(w->objectName()))
            names << w->objectName();
        w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return names;
}

// Sends one key straight to the control after giving it focus. The Tab reason matters: a line edit
// then selects its whole text, as it does when the user tabs into it.
void key(QWidget *target, Qt::Key k)
{
    target->setFocus(Qt::TabFocusReason);
    QTest::keyClick(target, k);
}

// Focus comes in from the keyboard, and the list settles as it does between two keys.
void tabInto(QListWidget *list)
{
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Returns the texts of the window entries in menu order. Emitting aboutToShow by hand stands in
// for opening the menu, so entries refreshed on that signal are current without a popup on screen;
// the object name prefix separates them from the menu's other actions.
QStringList windowMenuEntries(QMenu *menu)
{
    QStringList out;
    emit menu->aboutToShow();
    for (QAction *a : menu->actions())
        if (a->objectName().startsWith(QStringLiteral("WindowListEntry")))
            out << a->text();
    return out;
}

// Goes the user's way to the table definition: a name in the create window, Create Table, then Add
// Fields. It needs a chosen database, which init provides. The reference is good only until the
// form is unloaded, which Escape does.
Form10 &openDefineTable()
{
    Form9 &create = Forms::get<Form9>();
    commands::run(CommandId::CreateTable);
    create.Text3->setText(QStringLiteral("Orders"));
    create.Command1->click();
    Form10 &define = Forms::get<Form10>();
    define.Command1->click(); // Add Fields
    return define;
}

// Leaves the look-up at its second step: Define offers the fields, and picking Name brings up the
// comparison list List4. Name has to be a field of the chosen table, as it is in the Customers
// table that init makes.
Form27 &openQueryAtComparison()
{
    commands::run(CommandId::Query);
    Form27 &q = Forms::get<Form27>();
    q.Command2->click(); // Define
    clickEntry(q.List1, QStringLiteral("Name"));
    return q;
}
} // namespace

// Each test starts with its own frame and a freshly made database, so windows, typed text and
// chosen tables do not carry over. QtTest calls init and cleanup around every test slot, and
// cleanup runs after a failed one too.
class TestWindowHabits : public QObject
{
    Q_OBJECT
    std::optional<GuiTestFrame> gui;

private slots:
    void init()
    {
        // The frame comes before the database and the chosen table. Some tests wait for a window
        // to become active, hence the Active mode.
        gui.emplace(GuiTestFrame::Active);
        QVERIFY(gui->ready());
        createDatabase(
            Shop,
            {table(QStringLiteral("Customers"),
                   {text(QStringLiteral("Name")), field(QStringLiteral("Born"), engine::Date)})});
        chooseTable(Shop, QStringLiteral("Customers"));
    }
    // Destroys the frame here, before the next init builds another, so two frames never exist side
    // by side.
    void cleanup() { gui.reset(); }

    void tabFollowsReadingOrder()
    {
        ScriptedMsgBox boxes;
        commands::run(CommandId::SetUp);
        // Names are compared in sequence, so a control that is missing, added or moved fails the
        // test alike.
        QCOMPARE(tabWalk(&Forms::get<Form4>(), "Text1"),
                 (QStringList {"Text1", "Drive1", "Dir1", "Command1", "Command2", "Command3"}));
        commands::run(CommandId::CreateDatabase);
        QCOMPARE(tabWalk(&Forms::get<Form18>(), "Text1"),
                 (QStringList {"Text1", "Text2", "Command3D1", "Dir1", "Command3D2", "Check3D1",
                               "Check3D2"}));
        // Was: name, Change Directory, Create Table, Exit, Change DataBase, then the boxes.
        commands::run(CommandId::CreateTable);
        QCOMPARE(tabWalk(&Forms::get<Form9>(), "Text1"),
                 (QStringList {"Text1", "Text2", "Text3", "Check3D1", "Check3D2", "File1", "Dir1",
                               "Command1", "Command2"}));
        Form10 &define = openDefineTable();
        QCOMPARE(tabWalk(&define, "Text1"),
                 (QStringList {"Text1", "List2", "Text2", "LookupIn", "List1", "Grid1", "Text3",
                               "Command1", "Command2", "Command3"}));
        commands::run(CommandId::ChooseTable);
        QCOMPARE(tabWalk(&Forms::get<ChooseDB>(), "File1"), (QStringList {"File1", "List1"}));
        commands::run(CommandId::Query);
        QCOMPARE(tabWalk(&Forms::get<Form27>(), "List3"),
                 (QStringList {"List3", "List1", "List4", "Text1", "List2", "Command2", "Command3",
                               "Command1"}));
    }

    void escapeDoesWhatCancelOrExitDoes()
    {
        ScriptedMsgBox boxes;
        // Set-up: Exit hides the lists and the window.
        commands::run(CommandId::SetUp);
        Form4 &setup = Forms::get<Form4>();
        // Activation of a separate window comes from the window system and takes a moment; the
        // wait makes sure it is done before keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&setup));
        setup.Command2->click(); // Change
        // Seen open first, so that the check for a hidden list after Escape proves a change.
        QVERIFY(setup.Dir1->isVisible());
        key(setup.Dir1, Qt::Key_Escape);
        QVERIFY(setup.isHidden());
        // isHidden is true only for a widget hidden itself, not for one that is merely inside a
        // hidden window. This therefore shows that Exit closed the list as well.
        QVERIFY(setup.Dir1->isHidden());

        // Create table: Exit minimises it.
        commands::run(CommandId::CreateTable);
        Form9 &create = Forms::get<Form9>();
        create.Text3->setText(QStringLiteral("half typed"));
        key(create.Text3, Qt::Key_Escape);
        QCOMPARE(create.formState(), Form::State::Minimized);
        // The half typed name must be gone, so that the window comes back empty when it is
        // restored.
        QCOMPARE(create.Text3->text(), QString());

        // Table definition: Exit unloads it.
        Form10 &define = openDefineTable();
        key(define.Text1, Qt::Key_Escape);
        settle();
        // Asks the registry and not the reference, which may no longer be used once the form is
        // unloaded.
        QVERIFY(!Forms::ifLoaded<Form10>());
        Q_UNUSED(define);

        // Look-up: Cancel resets and hides it, the record source untouched.
        const QString source = appState().RecordSource;
        Form27 &q = openQueryAtComparison();
        QVERIFY(QTest::qWaitForWindowActive(&q));
        key(q.List4, Qt::Key_Escape);
        QVERIFY(q.isHidden());
        QVERIFY(q.List1->isHidden());
        // Define being enabled again shows that the look-up went back to its first step.
        QVERIFY(q.Command2->isEnabled());
        QCOMPARE(appState().RecordSource, source);
    }

    void enterDoesWhatTheClickDoes()
    {
        ScriptedMsgBox boxes;
        // Create database: Enter processes the name, and Enter on the path then creates.
        commands::run(CommandId::CreateDatabase);
        Form18 &newDb = Forms::get<Form18>();
        newDb.Check3D2->click(); // keep the directory
        QTest::keyClicks(newDb.Text2, QStringLiteral("NEWBOOKS"));
        // The first Enter turns NEWBOOKS into a full path ending in NEWBOOKS.Mdb and brings up the
        // create button; nothing is typed between this and the second Enter.
        key(newDb.Text2, Qt::Key_Return);
        // Only the file name is compared, so the result does not depend on the directory the test
        // runs in.
        QCOMPARE(QFileInfo(newDb.Text2->text()).fileName(), QStringLiteral("NEWBOOKS.Mdb"));
        QVERIFY(newDb.Command3D1->isVisible());
        key(newDb.Text2, Qt::Key_Return);
        // The relative name resolves against the current directory, so this also proves that the
        // directory was kept.
        QVERIFY(QFileInfo::exists(QStringLiteral("NEWBOOKS.Mdb")));
        QCOMPARE(newDb.findChild<QLabel *>(QStringLiteral("Label4"))->text(),
                 QStringLiteral("DataBase Created !"));

        // Create table: Enter in the name box runs Create Table.
        chooseTable(Shop, QStringLiteral("Customers"));
        commands::run(CommandId::CreateTable);
        Form9 &create = Forms::get<Form9>();
        // The expected box has to be scripted before the key that raises it. Enter on the empty
        // name gives the refusal, and a pending count of 0 then proves that it was shown.
        boxes.expect(QStringLiteral("Must Name !"), QStringLiteral("Name Table"));
        key(create.Text3, Qt::Key_Return);
        QCOMPARE(boxes.pending(), 0);
        QTest::keyClicks(create.Text3, QStringLiteral("Orders"));
        // Key_Enter is the keypad key and Key_Return the main one; the test uses both because Qt
        // reports them as different keys.
        key(create.Text3, Qt::Key_Enter);
        QVERIFY(Forms::ifLoaded<Form10>() && Forms::ifLoaded<Form10>()->isFormVisible());

        // A focused button: Enter presses it, in a separate window as in a child.
        commands::run(CommandId::SetUp);
        Form4 &setup = Forms::get<Form4>();
        key(setup.Command2, Qt::Key_Return); // Change
        QVERIFY(setup.Dir1->isVisible());
        key(setup.Command3, Qt::Key_Enter); // Exit
        QVERIFY(setup.isHidden());
        // Still open from the Create Table step above, but without Add Fields, which the next key
        // runs.
        Form10 &define = Forms::get<Form10>();
        key(define.Command1, Qt::Key_Return); // Add Fields
        QVERIFY(define.Text1->isVisible());
        QCOMPARE(define.List2->count(), 11);

        // Look-up: Enter in the value box accepts the value.
        Form27 &q = openQueryAtComparison();
        q.List4->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        // Down makes the first comparison current; Return then takes it and moves on to the value
        // box.
        QTest::keyClick(q.List4, Qt::Key_Down);
        QTest::keyClick(q.List4, Qt::Key_Return);
        QVERIFY(q.Text1->isVisible());
        QTest::keyClicks(q.Text1, QStringLiteral("Sm"));
        QTest::keyClick(q.Text1, Qt::Key_Return);
        QVERIFY(q.List3->isVisible()); // "Add more criteria ?"
    }

    void firstKeyInTheSmallLists()
    {
        ScriptedMsgBox boxes;
        Form10 &define = openDefineTable();
        // Down and End go to the entry they name; passing through picks nothing (and
        // leaving the indexed list asks for the field's name each time).
        boxes.expect(QStringLiteral("Must Name Field"), QStringLiteral("Unamed Field"));
        // Two boxes for two departures: Text2 takes the focus from List1 once after the End check
        // and once after the Down check.
        boxes.expect(QStringLiteral("Must Name Field"), QStringLiteral("Unamed Field"));
        tabInto(define.List1);
        QTest::keyClick(define.List1, Qt::Key_End);
        QCOMPARE(define.List1->selectedItems().value(0)->text(), QStringLiteral("No"));
        // Both the selection and the current item are cleared. With "No" still current, Down would
        // start from the last row instead of entering the list at "Yes".
        define.List1->clearSelection();
        define.List1->setCurrentItem(nullptr);
        define.Text2->setFocus();
        tabInto(define.List1);
        QTest::keyClick(define.List1, Qt::Key_Down);
        QCOMPARE(define.List1->selectedItems().value(0)->text(), QStringLiteral("Yes"));

        define.Text2->setFocus();
        tabInto(define.List2);
        // Arriving with Tab must not select anything; only the Down that follows picks the first
        // entry.
        QVERIFY(define.List2->selectedItems().isEmpty());
        QTest::keyClick(define.List2, Qt::Key_Down);
        QCOMPARE(define.List2->selectedItems().value(0)->text(), QStringLiteral("Text"));

        // The comparison list: Enter before any move picks nothing; Down then Enter the first.
        Form27 &q = openQueryAtComparison();
        tabInto(q.List4);
        QTest::keyClick(q.List4, Qt::Key_Return);
        QVERIFY(q.List4->isVisible());
        QVERIFY(q.Text1->isHidden());
        QTest::keyClick(q.List4, Qt::Key_Down);
        QTest::keyClick(q.List4, Qt::Key_Return);
        QVERIFY(q.Text1->isVisible());
        // Taking a comparison empties the list, so a count of 0 confirms that the second Enter was
        // accepted.
        QCOMPARE(q.List4->count(), 0);
    }

    void smallListsShowEveryEntryWhole()
    {
        ScriptedMsgBox boxes;
        Form10 &define = openDefineTable();
        Form27 &q = openQueryAtComparison();
        for (QListWidget *list : {define.List2, define.List1, q.List4}) {
            // Geometry is dependable only for a list that has been shown, so visibility is checked
            // before anything is measured.
            QVERIFY(list->isVisible());
            for (int row = 0; row < list->count(); ++row) {
                const QString entry = list->item(row)->text();
                // Measured against the viewport, not the list, because the frame and a scroll bar
                // take their share of the list's width.
                QVERIFY2(list->fontMetrics().horizontalAdvance(entry) <= list->viewport()->width(),
                         qPrintable(list->objectName() + ": " + entry));
                // One row at least is on show whole.
                QVERIFY2(list->visualItemRect(list->item(row)).height()
                             <= list->viewport()->height(),
                         qPrintable(list->objectName() + ": " + entry));
            }
        }
    }

    void captionsAndBoxesShowTheirTextsWhole()
    {
        ScriptedMsgBox boxes;
        // A failing check inside the lambda leaves only the lambda: the failure is recorded and
        // the test goes on to the next text.
        const auto whole = [](QWidget *w, const QString &text) {
            // A text 100 pixels wide thus needs a box of at least 106, but a label of only 100.
            const int margin = qobject_cast<QLineEdit *>(w) ? 6 : 0; // a box's frame and margins
            QVERIFY2(w->fontMetrics().horizontalAdvance(text) + margin <= w->width(),
                     qPrintable(w->objectName() + ": " + text));
        };
        commands::run(CommandId::CreateDatabase);
        Form18 &newDb = Forms::get<Form18>();
        newDb.Check3D1->click(); // the directory list: four rows at least, names whole
        QVERIFY(newDb.Dir1->isVisible());
        // With rows 20 pixels high, for example, the viewport has to be at least 80 high.
        QVERIFY(newDb.Dir1->viewport()->height() >= 4 * newDb.Dir1->sizeHintForRow(0));
        QVERIFY(!newDb.Dir1->horizontalScrollBar()->isVisible());
        // right() is the last pixel inside the widget: at x 10 and 90 wide it is 99, which still
        // fits a window 100 wide.
        QVERIFY(newDb.Dir1->geometry().right() < newDb.width());
        newDb.Check3D1->setChecked(false);
        newDb.Check3D2->click();
        QTest::keyClicks(newDb.Text2, QStringLiteral("LIBRARYBOOKS"));
        key(newDb.Text2, Qt::Key_Return);
        auto *caption = newDb.findChild<QLabel *>(QStringLiteral("Label4"));
        whole(caption, caption->text());
        // The caption must end before the box begins, or the two would overlap.
        QVERIFY(caption->geometry().right() < newDb.Text2->x());
        whole(newDb.Text1, newDb.Text1->text());
        whole(newDb.Text2, newDb.Text2->text());
        QVERIFY(newDb.Text2->geometry().right() < newDb.width());

        Form10 &define = openDefineTable();
        define.Command2->click(); // Save Fields
        QVERIFY(define.Text3->text().endsWith(QStringLiteral("Has been created !")));
        whole(define.Text3, define.Text3->text());
        QVERIFY(define.Text3->geometry().right() < define.width());
    }

    void separateWindowsStayAboveAndAreListed()
    {
        ScriptedMsgBox boxes;
        // One MDI child and two separate windows, which make the three entries expected below.
        commands::run(CommandId::ChooseTable);
        commands::run(CommandId::SetUp);
        commands::run(CommandId::Query);
        Form4 &setup = Forms::get<Form4>();
        Form27 &q = Forms::get<Form27>();
        // The element type is written out because the two pointers have different types and the
        // list could not be deduced.
        for (Form *f : std::initializer_list<Form *> {&setup, &q}) {
            // A window owned by the frame is kept above it by the window system. The cast gives
            // both sides the same type, as QCOMPARE requires.
            QCOMPARE(f->parentWidget(), static_cast<QWidget *>(&gui->frame()));
            QVERIFY(f->windowFlags().testFlag(Qt::Tool));
            QVERIFY(f->isWindow());
            // Made a tool window, it still carries the program's icon.
            QCOMPARE(f->windowIcon().pixmap(32).toImage(),
                     ProgramIcon::icon().pixmap(32).toImage());
        }
        // Every Window menu lists them after the children: the frame's and a child's.
        QMenu *frameMenu = gui->frame().frameMenuBar()->findChild<QMenu *>(QStringLiteral("WnLst"));
        QVERIFY(frameMenu);
        const QStringList listed = windowMenuEntries(frameMenu);
        // The size is checked before the entries are indexed; a failure here leaves the test.
        QCOMPARE(listed.size(), 3);
        // Only the end is compared, which leaves room for a number or mnemonic in front of the
        // title.
        QVERIFY(listed[0].endsWith(QStringLiteral("Choose DataBase")));
        QVERIFY(listed[1].endsWith(QStringLiteral("Directory Set-Up")));
        QVERIFY(listed[2].endsWith(QStringLiteral("Query")));
        QMenu *childMenu = nullptr;
        // The child's menu is found by its title, mnemonic mark included.
        for (QMenu *m : Forms::get<ChooseDB>().formMenuBar()->findChildren<QMenu *>())
            if (m->title() == QStringLiteral("&Window"))
                childMenu = m;
        QVERIFY(childMenu);
        QCOMPARE(windowMenuEntries(childMenu).size(), 3);

        // The entry brings the window back to the front.
        gui->frame().activateWindow();
        // The frame has to be active first; otherwise the look-up could already be in front and
        // the check after the trigger would prove nothing.
        QVERIFY(QTest::qWaitForWindowActive(&gui->frame()));
        for (QAction *a : frameMenu->actions())
            if (a->text().endsWith(QStringLiteral("Query")))
                a->trigger();
        QVERIFY(QTest::qWaitForWindowActive(&q));

        // A hidden one is not listed.
        q.Command1->click(); // Cancel hides the look-up
        QCOMPARE(windowMenuEntries(frameMenu).size(), 2);
    }

    void childWindowsAreNotMaximised()
    {
        commands::run(CommandId::ChooseTable);
        // The frame buttons belong to the MDI wrapper around the form, so its flags are the ones
        // to look at.
        QMdiSubWindow *sub = Forms::get<ChooseDB>().subWindow();
        QVERIFY(sub);
        QVERIFY(!sub->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(sub->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        // The mnemonic mark is taken out of a copy of the text, so it cannot split the word; the
        // action itself is unchanged.
        for (QAction *a : sub->systemMenu()->actions())
            if (a->text().remove(u'&').contains(QStringLiteral("Maximize")))
                QVERIFY(!a->isVisible());
    }

    void dateBoxesSayTheirForms()
    {
        // The field arrays run in parallel by index, and the record window's text boxes use the
        // same index: 0 is ID, 1 is Name and 2 is Born.
        appState().FieldCount = 3;
        appState().FieldNames[0] = QStringLiteral("ID");
        appState().FieldNames[1] = QStringLiteral("Name");
        appState().FieldNames[2] = QStringLiteral("Born");
        appState().FieldTypes[0] = engine::Long;
        appState().FieldTypes[1] = engine::Text;
        appState().FieldTypes[2] = engine::Date;
        appState().FieldSizes[1] = 30;
        appState().FieldSizes[2] = 8;
        ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Text1[2]->toolTip(), DateFormsText());
        QVERIFY(DateFormsText().contains(QStringLiteral("2026-12-31")));
        // The tip is for dates only, so the text field beside it has none.
        QVERIFY(records.Text1[1]->toolTip().isEmpty());
        auto *place = records.findChild<QLabel *>(QStringLiteral("recordPosition"));
        QVERIFY(place && place->isVisible());
        QCOMPARE(place->text(), QStringLiteral("No records"));

        // The same fields shown again in another locale: the tip follows its date form.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // Taken while the German locale is in force, since the text follows the default locale.
        const QString german = DateFormsText();
        ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
        // Restored before the checks: a failing one returns at once and would leave the German
        // locale to the tests that follow.
        QLocale::setDefault(before);
        // Without a difference between the two texts, the tip comparison below could pass on a tip
        // that was never refreshed.
        QVERIFY(german != DateFormsText());
        QCOMPARE(records.Text1[2]->toolTip(), german);
    }
};

// Supplies main with an application object and runs the test slots. The moc file is included after
// the class because a Q_OBJECT class defined in a source file needs its generated code in the same
// unit.
QTEST_MAIN(TestWindowHabits)
#include "tst_windowhabits.moc"
