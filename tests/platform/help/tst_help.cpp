/*
 * Checks help from the F1 key to the topic on screen. The F1 handler finds a help number from the
 * highlighted menu item or the active window and hands a request to the viewer hook; here the hook
 * records it in m_calls, where the tests read it back. Parsing and searching topics are tried on
 * their own, and the last two tests make a HelpViewer directly, without the hook.
 */
#include "platform/frame/support_windows.h"

#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/MenuBuilder.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "platform/help/HelpViewer.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>

class TstHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void everyHelpNumberHasATopic_data();
    void everyHelpNumberHasATopic();
    void searchFindsByWordIgnoringCase();
    void parseKeepsParagraphsAndSkipsComments();
    void f1OnHighlightedMenuItem();
    void f1OnActiveWindow();
    void viewerOpensTopicContentsAndSearch();
    void viewerBesideTheFrameReadableAndClosedByEscape();

private:
    struct Call
    {
        help::Request request;
        int id;
        QString text;
    };
    QList<Call> m_calls;
};

void TstHelp::initTestCase()
{
    help::installF1Handler();
    // Set once and kept for the whole run, so m_calls must be emptied after each test for the
    // counts to start from zero.
    help::setViewerHook([this](help::Request r, int id, const QString &text) {
        m_calls.append({r, id, text});
    });
}

void TstHelp::cleanup()
{
    m_calls.clear();
    // The forms go first, then the frame that holds them. frame() may be null after a test that
    // made none, and deleting null does nothing.
    FormRegistry::instance().unloadAll();
    delete FormRegistry::instance().frame();
}

void TstHelp::everyHelpNumberHasATopic_data()
{
    QTest::addColumn<int>("id");
    // 0 is the contents, the topic the viewer falls back on for unknown numbers.
    for (int id : {0, 1000, 2000, 3000, 3100, 3200, 3300, 4000, 4100, 4200, 4300, 4400, 4500, 4600,
                   4700, 4800, 4900, 5000})
        QTest::addRow("%d", id) << id;
}

void TstHelp::everyHelpNumberHasATopic()
{
    QFETCH(int, id);
    const HelpTopic *t = HelpTopics::builtIn().topic(id);
    QVERIFY(t);
    QVERIFY(!t->title.isEmpty());
    QVERIFY(t->text.size() > 80);
}

void TstHelp::searchFindsByWordIgnoringCase()
{
    const HelpTopics &topics = HelpTopics::builtIn();
    QList<int> found = topics.search(QStringLiteral("PRINTER"));
    QVERIFY(!found.isEmpty());
    QCOMPARE(found.first(), 5000); // its title and keywords, before texts that mention it
    found = topics.search(QStringLiteral("delete table"));
    QCOMPARE(found.first(), 4900);
    QVERIFY(topics.search(QStringLiteral("labels across")).contains(4500));
    QVERIFY(topics.search(QStringLiteral("zebra")).isEmpty());
    // A search for blanks finds nothing, rather than matching all topics.
    QVERIFY(topics.search(QStringLiteral("  ")).isEmpty());
}

void TstHelp::parseKeepsParagraphsAndSkipsComments()
{
    // The sample covers these rules: keywords split at commas and are trimmed, so "b c" stays one;
    // the two lines of a paragraph join with a space; the blank line starts a new paragraph, and
    // the # line inside the text vanishes without adding a break.
    const HelpTopics t
        = HelpTopics::parse(QStringLiteral("# comment\n[7] Seven\nkeywords: a, b c\nFirst "
                                           "line\ncontinues.\n\n# not text\nSecond.\n[8] Eight\n"));
    QCOMPARE(t.topics().size(), 2);
    QCOMPARE(t.topic(7)->keywords, (QStringList {QStringLiteral("a"), QStringLiteral("b c")}));
    QCOMPARE(t.topic(7)->text, QStringLiteral("First line continues.\n\nSecond."));
    // A topic without text is still found and has an empty text, while an unknown number gives a
    // null pointer.
    QVERIFY(t.topic(8)->text.isEmpty());
    QVERIFY(!t.topic(9));
}

void TstHelp::f1OnHighlightedMenuItem()
{
    QMenuBar bar;
    MenuBuilder(&bar)
        .menu(QStringLiteral("DbMnu"), QStringLiteral("&DataBase"), 4800)
        .item(QStringLiteral("ARc"), QStringLiteral("&Add Record"), 4100, [] {})
        .inert(QStringLiteral("NoHelp"), QStringLiteral("&Nothing"));
    auto *menu = bar.findChild<QMenu *>(QStringLiteral("DbMnu"));
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // Stands for the user moving the highlight; the item is not triggered, and F1 must take its
    // number from the highlight.
    menu->setActiveAction(bar.findChild<QAction *>(QStringLiteral("ARc")));
    QTest::keyClick(menu, Qt::Key_F1);
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].request, help::Request::Topic);
    QCOMPARE(m_calls[0].id, 4100);
    // F1 closes the menu, which is why it is popped up again below.
    QVERIFY(!menu->isVisible());

    // An item without a number falls back on its menu's.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    menu->setActiveAction(bar.findChild<QAction *>(QStringLiteral("NoHelp")));
    QTest::keyClick(menu, Qt::Key_F1);
    QCOMPARE(m_calls.size(), 2);
    QCOMPARE(m_calls[1].id, 4800);
}

void TstHelp::f1OnActiveWindow()
{
    MdiFrame *frame = makeFrame();
    TestChild &a = Forms::get<TestChild>();
    a.setHelpContextId(4700);
    // The key goes to the edit field inside the form; the number set on the form must be found
    // from there.
    QTest::keyClick(a.edit, Qt::Key_F1);
    QCOMPARE(m_calls.size(), 1);
    QCOMPARE(m_calls[0].id, 4700);

    // On the frame itself: the active child's number.
    QTest::keyClick(frame, Qt::Key_F1);
    QCOMPARE(m_calls.size(), 2);
    QCOMPARE(m_calls[1].id, 4700);

    // A window without a number opens the contents.
    BarlessChild &splash = Forms::get<BarlessChild>();
    QTest::keyClick(&splash, Qt::Key_F1);
    QCOMPARE(m_calls.size(), 3);
    QCOMPARE(m_calls[2].request, help::Request::Contents);

    TestSeparate &s = Forms::get<TestSeparate>();
    s.setHelpContextId(3000);
    s.showForm();
    QTest::keyClick(s.edit, Qt::Key_F1);
    QCOMPARE(m_calls.last().id, 3000);
}

void TstHelp::viewerOpensTopicContentsAndSearch()
{
    HelpViewer viewer(HelpTopics::builtIn());
    auto *text = viewer.findChild<QTextBrowser *>(QStringLiteral("topicText"));
    auto *list = viewer.findChild<QListWidget *>(QStringLiteral("topicList"));
    viewer.showTopic(4900);
    QCOMPARE(viewer.currentTopic(), 4900);
    QVERIFY(text->toPlainText().contains(QStringLiteral("Delete Table")));
    QCOMPARE(list->currentItem()->text(), HelpTopics::builtIn().topic(4900)->title);

    viewer.showTopic(12345); // unknown numbers land on the contents
    QCOMPARE(viewer.currentTopic(), 0);
    QCOMPARE(list->count(), HelpTopics::builtIn().topics().size());

    viewer.showSearch(QStringLiteral("labels"));
    QVERIFY(list->count() >= 1);
    // A row carries its topic number under Qt::UserRole. A search opens its first hit, and picking
    // another row opens that one; with a single hit the first and last rows are the same.
    QCOMPARE(viewer.currentTopic(), list->item(0)->data(Qt::UserRole).toInt());
    list->setCurrentRow(list->count() - 1);
    QCOMPARE(viewer.currentTopic(), list->item(list->count() - 1)->data(Qt::UserRole).toInt());

    viewer.showSearch(QStringLiteral("zebra"));
    QCOMPARE(list->count(), 0);
    QVERIFY(text->toPlainText().contains(QStringLiteral("zebra")));
}

void TstHelp::viewerBesideTheFrameReadableAndClosedByEscape()
{
    MdiFrame frame;
    frame.setFrameMenuBar(new QMenuBar);
    frame.frameMenuBar()->addMenu(QStringLiteral("&DataBase"));
    // The viewer is given no pointer to the frame, so the frame is registered for the viewer to be
    // placed against it.
    FormRegistry::instance().setFrame(&frame);
    frame.setGeometry(0, 0, 1000, 700);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    HelpViewer viewer(HelpTopics::builtIn());
    viewer.showContents();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    // Not over the frame's menu bar: at or below the top of its work area.
    const int workTop = frame.mdiArea()->mapToGlobal(QPoint(0, 0)).y();
    QVERIFY2(viewer.frameGeometry().top() >= workTop,
             qPrintable(QString::number(viewer.frameGeometry().top())));
    QVERIFY2(viewer.frameGeometry().right() <= frame.geometry().right(),
             qPrintable(QStringLiteral("%1 %2 %3")
                            .arg(viewer.frameGeometry().right())
                            .arg(frame.geometry().right())
                            .arg(viewer.width())));

    auto *list = viewer.findChild<QListWidget *>(QStringLiteral("topicList"));
    // No title may be cut: it must fit the viewport, the width the list really has for its rows,
    // without its border and scroll bar.
    for (int row = 0; row < list->count(); ++row) {
        const QString title = list->item(row)->text();
        QVERIFY2(list->fontMetrics().horizontalAdvance(title) <= list->viewport()->width(),
                 qPrintable(title));
    }

    // Sent to the list and not to the viewer itself, so Escape must work with the focus in a
    // child.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(viewer.isHidden());
    // The frame is a local of this test, and cleanup deletes whatever frame the registry holds, so
    // it is taken out here.
    FormRegistry::instance().setFrame(nullptr);
}

QTEST_MAIN(TstHelp)
#include "tst_help.moc"
