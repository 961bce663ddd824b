// The record window on a server whose process stops answering (SIGSTOP): Save Change
// shows the waiting window after the engine's delay instead of freezing, its Cancel ends
// in the lost connection's message with the typed value still in its box, and the next
// Save Change stores it once on a new connection.
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"
#include "support/UserActions.h"

#include "database/ChooseDB.h"
#include "engine/Database.h"
#include "engine/ServerWait.h"
#include "exchange/windows/ConnectServerWindow.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/ServerWaitWindow.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <signal.h>

using namespace fixtures;

namespace {

// Closed windows can stay among the top-level widgets until Qt deletes them, hence the test for
// visibility. Null means that none is open.
ConnectServerWindow *connectWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ConnectServerWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

// Matched by object name as well as type, so another progress dialog is not taken for it. The
// polling timer uses it to find the window, and the check after the save uses the null result as
// proof that it went.
QProgressDialog *waitingWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *dialog = qobject_cast<QProgressDialog *>(w);
            dialog && dialog->objectName() == u"waitingForServer" && dialog->isVisible())
            return dialog;
    return nullptr;
}

// The process number of the server process that works for the program, found by application name
// within the database of the asking session, whose own process is left out. The default 0 for
// except is no backend's number, so it excludes nothing.
int programBackend(PgSession &other, int except = 0)
{
    return other
        .value(QStringLiteral("SELECT pid FROM pg_stat_activity WHERE datname = current_database() "
                              "AND application_name = 'filemint' AND pid <> pg_backend_pid() "
                              "AND pid <> $1::int"),
               {QString::number(except)})
        .toInt();
}

// Answers each box with Ok and keeps its text. The handler points at this object, so the
// destructor must take it out; there is one handler at a time, so a nested second instance would
// leave the outer one without any.
struct CapturedBoxes
{
    QStringList texts;
    CapturedBoxes()
    {
        setMsgBoxHandler([this](const QString &text, int, const QString &) {
            texts << text;
            return MsgBoxAnswer::Ok;
        });
    }
    ~CapturedBoxes() { setMsgBoxHandler({}); }
};

} // namespace

// Each test gets a fresh frame together with the waiting window and a short delay. Delay and
// window hook belong to the engine and outlive a test, so cleanup() puts them back before the
// frame goes.
class TestServerStall : public QObject
{
    Q_OBJECT

    std::optional<GuiTestFrame> gui;

private slots:
    void init()
    {
        gui.emplace();
        QVERIFY(gui->ready());
        ServerWaitWindow::install();
        // Must follow install(), which sets the delay from the settings, as the data test shows.
        // 300 ms keeps the stall test short.
        engine::ServerWait::setDelay(300);
    }
    void cleanup()
    {
        engine::ServerWait::setDelay(2000);
        engine::ServerWait::install(nullptr);
        gui.reset();
    }

    // The setting counts seconds, the engine milliseconds: 5 becomes 5000. An invalid QVariant
    // stands for a missing setting. That, text that is no number, 0 and 100000 all end at the
    // default of 2000.
    void theWaitComesAfterTheSetTime_data()
    {
        QTest::addColumn<QVariant>("setting");
        QTest::addColumn<int>("delay");
        QTest::newRow("not set") << QVariant() << 2000;
        QTest::newRow("5 seconds") << QVariant(5) << 5000;
        QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 2000;
        QTest::newRow("none") << QVariant(0) << 2000;
        QTest::newRow("too long") << QVariant(100000) << 2000;
    }
    void theWaitComesAfterTheSetTime()
    {
        QFETCH(QVariant, setting);
        QFETCH(int, delay);
        QSettings settings;
        if (setting.isValid())
            settings.setValue(QLatin1String(ServerWaitWindow::WaitSetting), setting);
        else
            settings.remove(QLatin1String(ServerWaitWindow::WaitSetting));
        ServerWaitWindow::install();
        // Removed before the comparison: a failing QCOMPARE leaves the function at once and would
        // leave the setting behind. install() has read it by now.
        settings.remove(QLatin1String(ServerWaitWindow::WaitSetting));
        QCOMPARE(engine::ServerWait::delay(), delay);
    }

    void aStalledSaveShowsTheWaitAndCancelKeepsWhatWasTyped()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri())
            .createTable(table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"))}));
        // This session has a server process of its own, so it can still put in data and ask
        // questions while the program's process is stopped.
        PgSession other(server.socketFolder(), server.databaseName());
        other.query(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") VALUES ('Apple')"));

        gui->frame().findChild<QAction *>(QStringLiteral("ConSrvMnu"))->trigger();
        ConnectServerWindow *connect = connectWindow();
        QVERIFY(connect);
        connect->Host->setText(server.socketFolder());
        connect->DataBase->setText(server.databaseName());
        connect->User->setText(QStringLiteral("filemint"));
        connect->OKButton->click();
        clickEntry(Forms::get<ChooseDB>().List1, QStringLiteral("Fruit"));
        gui->frame().findChild<QAction *>(QStringLiteral("BrMnu"))->trigger();
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Apple"));
        BoundTextBox *name = records.Text1[1];
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QTest::keyClicks(name, QStringLiteral("Quince"));

        // Asked while the program is connected and nothing is stopped yet; the number is needed
        // for both signals and for the last wait.
        const int stalled = programBackend(other);
        QVERIFY(stalled > 0);
        ::kill(stalled, SIGSTOP);
        // Wakes the process on every way out, also when a failed check returns early. A stopped
        // backend cannot end by itself and would stay behind on the server. A second SIGCONT to a
        // running process changes nothing.
        struct Resume
        {
            int pid;
            ~Resume() { ::kill(pid, SIGCONT); }
        } resume {stalled};

        QElapsedTimer clock;
        clock.start();
        // Stays -1 if the window never appears, which then fails the lower bound below.
        qint64 shownAfter = -1;
        QTimer watch;
        watch.setInterval(20);
        // The save does not return until the wait is over, so Cancel has to be pressed from a
        // timer, which fires in the events handled during the wait. It looks every 20 ms and stops
        // after one click.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QProgressDialog *dialog = waitingWindow()) {
                shownAfter = clock.elapsed();
                dialog->findChild<QPushButton *>()->click();
                watch.stop();
            }
        });
        watch.start();
        {
            CapturedBoxes boxes;
            trigger(records, QStringLiteral("SCMnu2"));
            // The lower bound is the delay set in init(): a window at 100 ms would mean the delay
            // was ignored. The upper one leaves room for a slow machine.
            QVERIFY2(shownAfter >= 300 && shownAfter < 3000,
                     qPrintable(QString::number(shownAfter)));
            QVERIFY2(clock.elapsed() < 5000, "Cancel did not end the wait");
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(QStringLiteral(
                         "Error # 1018\n\"The connection to the database server was lost.")),
                     qPrintable(boxes.texts[0]));
        }
        QVERIFY(!waitingWindow());
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Quince"));

        // Saved again on a new connection while the stalled process still sleeps; that
        // process, let go, stores nothing of what was given up.
        CapturedBoxes boxes;
        trigger(records, QStringLiteral("SCMnu2"));
        QCOMPARE(boxes.texts, QStringList());
        ::kill(stalled, SIGCONT);
        // Polled until the server no longer lists the woken process. Only then is it certain that
        // it has nothing left to store, and the table can be read for the final result.
        QTRY_COMPARE(
            other.value(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE pid = $1"),
                        {QString::number(stalled)}),
            QStringLiteral("0"));
        // One row, changed in place: "Apple" is gone and "Quince" is there once, not twice.
        QCOMPARE(other.query(QStringLiteral("SELECT \"Name\" FROM \"Fruit\"")),
                 (QList<QStringList> {{QStringLiteral("Quince")}}));
    }
};

QTEST_MAIN(TestServerStall)
#include "tst_serverstall.moc"
