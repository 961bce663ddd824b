// The program's own menus: where they stand on every bar, and their help.
#include "support/GuiTestFrame.h"

#include "database/ChooseDB.h"
#include "database/Form10.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "platform/help/HelpTopics.h"
#include "records/Form5.h"
#include "reports/Form12.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <optional>

namespace {
// A menu bar with the name of its window, which serves only to make failure messages readable. The
// bar belongs to its window, so the pointer holds no longer than that window does.
struct Bar
{
    QString window;
    QMenuBar *bar;
};

// The menus between Printer and Window: the program's own.
QList<QMenu *> ownMenus(QMenuBar *bar)
{
    QList<QMenu *> out;
    bool afterPrinter = false;
    for (QAction *a : bar->actions()) {
        // The Window menu goes by either of two names, depending on the bar, and ends the walk
        // before it is collected.
        if (a->objectName().startsWith(QLatin1String("WnLst"))
            || a->objectName().startsWith(QLatin1String("WnMnu")))
            break;
        if (afterPrinter && a->menu())
            out << a->menu();
        // Set after the test above, so the Printer menu itself stays out of the list.
        if (a->objectName().startsWith(QLatin1String("PrtMnu")))
            afterPrinter = true;
    }
    return out;
}
} // namespace

// Each rule about the bars is checked on all windows that bars() lists, and failure messages name
// the window concerned. The search tests at the end need no window and ask the built-in topics
// directly.
class TestOwnMenus : public QObject
{
    Q_OBJECT
private slots:
    void init() { gui.emplace(GuiTestFrame::Shown); }
    void cleanup() { gui.reset(); }

    void ownMenusStandBeforeWindowAndHelp()
    {
        for (const Bar &b : bars()) {
            const QList<QAction *> menus = b.bar->actions();
            // Guards the fixed positions read below; at() with an index beyond the end would stop
            // the program instead of failing the test.
            QVERIFY2(menus.size() >= 6, qPrintable(b.window));
            QCOMPARE(menus.at(menus.size() - 2)->text(), QStringLiteral("&Window"));
            QCOMPARE(menus.last()->text(), QStringLiteral("&Help"));
            QStringList own;
            for (QMenu *m : ownMenus(b.bar))
                own << m->title();
            // Exchange is the one menu asked of each bar; which others stand beside it is left
            // open.
            QVERIFY2(own.contains(QStringLiteral("E&xchange")),
                     qPrintable(b.window + ": " + own.join(',')));
            // The seed's menus keep their order in front.
            QVERIFY2(menus.at(0)->objectName().startsWith(QLatin1String("DbMnu")),
                     qPrintable(b.window));
            QVERIFY2(menus.at(2)->objectName().startsWith(QLatin1String("PrtMnu")),
                     qPrintable(b.window));
        }
    }

    // Follows each command to its help in three steps: it has a number, a topic is written under
    // that number, and a search for the command's own words finds it. A new command in these menus
    // needs all three.
    void everyOwnCommandHasATopic()
    {
        const HelpTopics &topics = HelpTopics::builtIn();
        for (const Bar &b : bars())
            for (QMenu *menu : ownMenus(b.bar))
                for (QAction *item : menu->actions()) {
                    if (item->isSeparator())
                        continue;
                    const QString where = b.window + ": " + item->objectName();
                    const int id = help::contextId(item);
                    // Zero means that no help number was set.
                    QVERIFY2(id != 0, qPrintable(where));
                    const HelpTopic *topic = topics.topic(id);
                    QVERIFY2(topic, qPrintable(where));
                    // The topic is found by the command's own words.
                    const QString words
                        = QString(item->text()).remove(u'&').remove(QLatin1String("..."));
                    // The access key mark and the dots are taken off first: "&Import CSV..." is
                    // searched as "Import CSV". Other topics may be found as well, as long as this
                    // one is among them.
                    QVERIFY2(topics.search(words).contains(id), qPrintable(where + " / " + words));
                }
    }

    // Alt and a letter opens one menu on every bar.
    void mnemonicsAreUniqueOnEveryBar()
    {
        for (const Bar &b : bars()) {
            QStringList seen;
            for (QAction *a : b.bar->actions()) {
                const QString text = a->text();
                // The letter after the first ampersand is the access key: "E&xchange" gives x. It
                // is compared in lower case, since Alt makes no difference between x and X.
                const qsizetype amp = text.indexOf(u'&');
                // A text without an ampersand, or with one at its very end, has no access key and
                // cannot clash.
                if (amp < 0 || amp + 1 >= text.size())
                    continue;
                const QString key = text.mid(amp + 1, 1).toLower();
                QVERIFY2(!seen.contains(key), qPrintable(b.window + ": " + text));
                seen << key;
            }
        }
    }

    void searchFindsTheOwnCommands_data()
    {
        // Each row asks only that the topic is among the results, so one word may lead to several:
        // "server" has to find both 5300 and 5400. The rows "csv" and "CSV" cover both ways of
        // typing it.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("topic");
        QTest::newRow("csv") << "csv" << 5100;
        QTest::newRow("CSV export") << "CSV" << 5200;
        QTest::newRow("import") << "import" << 5100;
        QTest::newRow("server") << "server" << 5300;
        QTest::newRow("copy to server") << "server" << 5400;
        QTest::newRow("show all records") << "show all records" << 4750;
        QTest::newRow("restore") << "restore" << 6110;
        QTest::newRow("network share") << "network" << 6140;
    }
    void searchFindsTheOwnCommands()
    {
        QFETCH(QString, text);
        QFETCH(int, topic);
        QVERIFY(HelpTopics::builtIn().search(text).contains(topic));
    }

    void showAllRecordsTopicIsWritten()
    {
        const HelpTopic *topic = HelpTopics::builtIn().topic(4750);
        QVERIFY(topic);
        QCOMPARE(topic->title, QStringLiteral("Show All Records"));
    }

private:
    // Forms::get() supplies the child windows, so none has to be opened through a menu first. The
    // list is made afresh at each call because the frame is new for each test. A window left out
    // here escapes the checks above, so a new one with a bar of its own must be added.
    QList<Bar> bars()
    {
        return {{QStringLiteral("MDIForm1"), gui->frame().frameMenuBar()},
                {QStringLiteral("ChooseDB"), Forms::get<ChooseDB>().formMenuBar()},
                {QStringLiteral("Form5"), Forms::get<Form5>().formMenuBar()},
                {QStringLiteral("Form18"), Forms::get<Form18>().formMenuBar()},
                {QStringLiteral("Form9"), Forms::get<Form9>().formMenuBar()},
                {QStringLiteral("Form10"), Forms::get<Form10>().formMenuBar()},
                {QStringLiteral("Form12"), Forms::get<Form12>().formMenuBar()}};
    }

    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestOwnMenus)
#include "tst_ownmenus.moc"
