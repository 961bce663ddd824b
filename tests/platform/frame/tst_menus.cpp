/*
 * Checks which menu bar the frame shows and what the menus do. The bar follows the active child:
 * its own bar if it has one, else the frame's, and a bar that is swapped out must survive with its
 * window to be shown again. Further tests cover the declarations of MenuBuilder, the list of open
 * windows, and the corner buttons of a maximised child, which have to move along with the bar.
 * init makes a new frame for each test; cleanup unloads the children before it deletes that frame.
 */
#include "support/ScriptedMsgBox.h"
#include "support_windows.h"

#include "engine/EngineError.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/MenuBuilder.h"
#include "platform/help/Help.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

class TstMenus : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void declaredItemsCarryNamesTextsHelpAndState();
    void failingHandlerReportsAndEndsTheCommand();
    void activeChildBarReplacesFrameBar();
    void childWithoutBarShowsFrameBar();
    void minimisedCurrentChildKeepsItsBar();
    void windowMenuListsOpenChildrenAndActivates();
    void maximisedChildButtonsFollowTheBar();

private:
    QMenuBar *shown() const { return m_frame->currentMenuBar(); }
    MdiFrame *m_frame = nullptr;
};

void TstMenus::init()
{
    m_frame = makeFrame();
}

void TstMenus::cleanup()
{
    FormRegistry::instance().unloadAll();
    delete m_frame;
}

void TstMenus::declaredItemsCarryNamesTextsHelpAndState()
{
    QMenuBar bar;
    int runs = 0;
    // The calls chain: item, separator, greyed and inert go into the menu begun last, so DbMnu
    // gets four actions and RptMnu none. The false at the end disables RptMnu.
    MenuBuilder(&bar)
        .menu(QStringLiteral("DbMnu"), QStringLiteral("&DataBase"), 4800)
        .item(QStringLiteral("ARc"), QStringLiteral("&Add Record"), 4100, [&] { ++runs; })
        .separator(QStringLiteral("Sep15"))
        .greyed(QStringLiteral("ChoMnu2"), QStringLiteral("&Choose Table"), 2000)
        .inert(QStringLiteral("PrRpt2"), QStringLiteral("&Print Report"))
        .menu(QStringLiteral("RptMnu"), QStringLiteral("&Reports"), 4000, false);

    auto *db = bar.findChild<QMenu *>(QStringLiteral("DbMnu"));
    QVERIFY(db);
    QCOMPARE(db->title(), QStringLiteral("&DataBase"));
    // The help number of a whole menu is kept on its menuAction(), that of an item on the item's
    // own action.
    QCOMPARE(help::contextId(db->menuAction()), 4800);
    const auto items = db->actions();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items[0]->objectName(), QStringLiteral("ARc"));
    QCOMPARE(items[0]->text(), QStringLiteral("&Add Record"));
    QCOMPARE(help::contextId(items[0]), 4100);
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[1]->objectName(), QStringLiteral("Sep15"));
    QVERIFY(!items[2]->isEnabled());
    QCOMPARE(help::contextId(items[2]), 2000);
    // An inert item differs from a greyed one: it stays enabled and can be triggered, but runs
    // nothing.
    QVERIFY(items[3]->isEnabled());

    ScriptedMsgBox boxes; // inert does nothing, not even a message
    items[0]->trigger();
    items[3]->trigger();
    QCOMPARE(runs, 1);

    auto *reports = bar.findChild<QMenu *>(QStringLiteral("RptMnu"));
    QVERIFY(reports && !reports->menuAction()->isEnabled());
    QCOMPARE(bar.actions().size(), 2);
}

void TstMenus::failingHandlerReportsAndEndsTheCommand()
{
    QMenuBar bar;
    bool after = false;
    MenuBuilder(&bar)
        .menu(QStringLiteral("M"), QStringLiteral("&M"))
        .item(QStringLiteral("Bad"), QStringLiteral("&Bad"), 0, [&] {
            throw engine::EngineError(engine::ErrorCode::TableNotFound, QStringLiteral("Shop"));
            after = true;
        });
    ScriptedMsgBox boxes;
    const engine::EngineError expected(engine::ErrorCode::TableNotFound, QStringLiteral("Shop"));
    boxes.expect(QStringLiteral("Error # 2001\n\"%1\"").arg(expected.text()),
                 QStringLiteral("Filemint"));
    bar.findChild<QAction *>(QStringLiteral("Bad"))->trigger();
    QVERIFY(!after);
}

void TstMenus::activeChildBarReplacesFrameBar()
{
    // A QPointer turns null when its bar is deleted, which is how the checks below tell a bar that
    // is merely swapped out from one that is lost.
    QPointer<QMenuBar> frameBar = m_frame->frameMenuBar();
    QCOMPARE(shown(), frameBar.data());

    TestChild &a = Forms::get<TestChild>();
    QPointer<QMenuBar> aBar = a.formMenuBar();
    QCOMPARE(shown(), aBar.data());
    QCOMPARE(m_frame->menuBar(), aBar.data());
    QVERIFY(aBar->isVisible());
    QVERIFY(!frameBar->isVisible());

    OtherChild &b = Forms::get<OtherChild>();
    QPointer<QMenuBar> bBar = b.formMenuBar();
    QCOMPARE(shown(), bBar.data());
    QVERIFY(aBar); // the replaced bar is kept with its window, not deleted
    QVERIFY(!aBar->isVisible());
    QVERIFY(a.menuAction(QStringLiteral("ChildACmd"))); // still found through its window

    m_frame->mdiArea()->setActiveSubWindow(a.subWindow());
    QCOMPARE(shown(), aBar.data());
    QVERIFY(bBar);

    // With a hidden, b is the one left on screen and its bar comes back. Once b is unloaded too,
    // no child is left, and the frame's bar returns at once, before the event loop has deleted b.
    a.hideForm();
    QCOMPARE(shown(), bBar.data());
    b.unload();
    QCOMPARE(shown(), frameBar.data());
    QVERIFY(frameBar);
    QTRY_VERIFY(bBar.isNull()); // an unloaded window's bar goes with it
    // The first child is hidden and not unloaded, so its bar must still be there for showForm
    // below.
    QVERIFY(aBar);

    // The frame's own items keep working after all the swaps.
    QVERIFY(frameBar->findChild<QMenu *>(QStringLiteral("DbMnu")));
    a.showForm();
    QCOMPARE(shown(), aBar.data());
}

void TstMenus::childWithoutBarShowsFrameBar()
{
    TestChild &a = Forms::get<TestChild>();
    QCOMPARE(shown(), a.formMenuBar());
    // TestChild, which has a bar, is still open behind this one; the frame must not go on showing
    // that bar.
    BarlessChild &splash = Forms::get<BarlessChild>();
    QCOMPARE(m_frame->activeForm(), &splash);
    QCOMPARE(shown(), m_frame->frameMenuBar());
}

void TstMenus::minimisedCurrentChildKeepsItsBar()
{
    TestChild &a = Forms::get<TestChild>();
    a.setFormState(Form::State::Minimized);
    QCOMPARE(m_frame->activeForm(), &a);
    QCOMPARE(shown(), a.formMenuBar());
    // A separate window in front does not take the child's bar away.
    TestSeparate &s = Forms::get<TestSeparate>();
    s.showForm();
    QCOMPARE(shown(), a.formMenuBar());
}

void TstMenus::windowMenuListsOpenChildrenAndActivates()
{
    TestChild &a = Forms::get<TestChild>();
    OtherChild &b = Forms::get<OtherChild>();
    Forms::get<BarlessChild>().hideForm(); // hidden windows are not listed
    a.setFormState(Form::State::Minimized);
    m_frame->mdiArea()->setActiveSubWindow(b.subWindow());

    QMenu *list = b.menu(QStringLiteral("ChildBWn"));
    QVERIFY(list);
    m_frame->fillWindowList(list);
    m_frame->fillWindowList(list); // refilling replaces, never piles up
    const auto entries = list->actions();
    QCOMPARE(entries.size(), 2);
    // Entries are numbered in the order the windows were made, whichever is active: a, though
    // minimised, is 1, b is 2, and the hidden BarlessChild gets none.
    QCOMPARE(entries[0]->text(), QStringLiteral("&1 ChildA window"));
    QCOMPARE(entries[1]->text(), QStringLiteral("&2 ChildB window"));
    QVERIFY(!entries[0]->isChecked());
    QVERIFY(entries[1]->isChecked());

    // Choosing an entry activates the window and also restores it, since a was minimised above.
    entries[0]->trigger();
    QCOMPARE(m_frame->activeForm(), &a);
    QCOMPARE(a.formState(), Form::State::Normal);
    QCOMPARE(shown(), a.formMenuBar());

    // Opening the menu fills it too.
    QMenu *aList = a.menu(QStringLiteral("ChildAWn"));
    // Emits the menu's own signal without popping it up, which is enough to have the list filled.
    QMetaObject::invokeMethod(aList, "aboutToShow");
    QCOMPARE(aList->actions().size(), 2);
}

void TstMenus::maximisedChildButtonsFollowTheBar()
{
    TestChild &a = Forms::get<TestChild>();
    a.setFormState(Form::State::Maximized);
    // In some styles Qt puts the minimise, restore and close buttons of a maximised sub window
    // into the menu bar's corner; the test follows that corner widget from bar to bar.
    QWidget *buttons = a.formMenuBar()->cornerWidget(Qt::TopRightCorner);
    if (!buttons)
        QSKIP("this style draws the title bar of a maximised child itself");
    // The barless child comes up maximised too; the frame's bar must carry the buttons.
    BarlessChild &splash = Forms::get<BarlessChild>();
    QVERIFY(splash.subWindow()->isMaximized());
    QCOMPARE(shown(), m_frame->frameMenuBar());
    QVERIFY(shown()->cornerWidget(Qt::TopRightCorner));
    QVERIFY(shown()->cornerWidget(Qt::TopRightCorner)->isVisible());
    // The buttons must have moved, not been doubled: the bar that was swapped out gives them up.
    QVERIFY(!a.formMenuBar()->cornerWidget(Qt::TopRightCorner));

    m_frame->mdiArea()->setActiveSubWindow(a.subWindow());
    QCOMPARE(shown(), a.formMenuBar());
    QVERIFY(shown()->cornerWidget(Qt::TopRightCorner));
    QVERIFY(shown()->cornerWidget(Qt::TopRightCorner)->isVisible());

    // Restoring takes the buttons off whatever bar shows them.
    a.setFormState(Form::State::Normal);
    // Either outcome will do, no corner widget or a hidden one; the order of the two conditions
    // keeps a null pointer from being used.
    QVERIFY(!shown()->cornerWidget(Qt::TopRightCorner)
            || !shown()->cornerWidget(Qt::TopRightCorner)->isVisible());

    // Unloading a maximised child whose bar carries the buttons leaves a sound frame.
    a.setFormState(Form::State::Maximized);
    QPointer<TestChild> gone(&a);
    a.unload();
    QTRY_VERIFY(gone.isNull());
    QCOMPARE(m_frame->activeForm(), &splash);
    QCOMPARE(shown(), m_frame->frameMenuBar());
    // Going through Normal and back has the buttons set up afresh, which shows that they still
    // reach the bar in use after the child that had them is gone.
    splash.setFormState(Form::State::Normal);
    splash.setFormState(Form::State::Maximized);
    QVERIFY(shown()->cornerWidget(Qt::TopRightCorner));
}

QTEST_MAIN(TstMenus)
#include "tst_menus.moc"
