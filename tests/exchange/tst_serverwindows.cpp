// The Connect window and the server commands of the Exchange menu: the window's keys and
// checks, a socket folder where no server listens, the guards, how a server database is
// named where files were; then, on the test server, a connection (with and without a
// password), the chooser, a table made, filled, looked up and printed, and the copy.
#include "reports/support_reports.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/PgSession.h"
#include "support/PrivateServer.h"
#include "support/ScriptedMsgBox.h"
#include "support/ServerFixture.h"
#include "support/UserActions.h"

#include "database/ChooseDB.h"
#include "database/Form10.h"
#include "database/Form9.h"
#include "platform/controls/FileList.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "reports/Form13.h"

#include "engine/Database.h"
#include "exchange/windows/ConnectServerWindow.h"
#include "platform/dialogs/MsgBox.h"
#include "shell/CommandLine.h"
#include "shell/MDIForm1.h"
#include "shell/StartUp.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace fixtures;

namespace {
// How the windows name the test server's database: by its socket folder.
QString shownName(const ServerFixture &server)
{
    // Database "shop" in the folder /tmp/s gives "shop on /tmp/s", the same form
    // CurrentPlace::displayName() returns for a socket folder.
    return server.databaseName() + QStringLiteral(" on ") + server.socketFolder();
}

// Serves the Connect and the copy command alike, since both show this class. A window already
// closed but not yet deleted is passed over, so null reads as "the window has gone".
ConnectServerWindow *connectWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ConnectServerWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

// Records every box instead of showing it, for texts only partly known beforehand.
struct CapturedBoxes
{
    // Both lists grow together: texts[i] and titles[i] belong to the same box. The handler holds a
    // pointer to this object, so it must not outlive it.
    QStringList texts, titles;
    CapturedBoxes()
    {
        setMsgBoxHandler([this](const QString &text, int, const QString &title) {
            texts << text;
            titles << title;
            return MsgBoxAnswer::Ok;
        });
    }
    ~CapturedBoxes() { setMsgBoxHandler({}); }
};
// The record window's entry box i, typed into as the user does.
void type(int i, const QString &text)
{
    BoundTextBox *b = Forms::get<Form5>().Text1[i];
    // The old value is selected and deleted first; typing alone could add to it. Real key events
    // are sent, so the window sees an edit as it would from a user, which setText() would not show
    // it.
    b->setFocus();
    b->selectAll();
    QTest::keyClick(b, Qt::Key_Delete);
    QTest::keyClicks(b, text);
}

// One field in the definition window: name, type, length, indexed, then Tab on.
void defineField(const QString &name,
                 const QString &type,
                 const QString &length,
                 const QString &indexed)
{
    // The boxes are visited in the window's order, and the focus is moved by hand where text or a
    // choice goes in. A list is set with choose(), a text box with keys.
    Form10 &w = Forms::get<Form10>();
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, name);
    choose(w.List2, type);
    w.Text2->setFocus();
    QTest::keyClicks(w.Text2, length);
    w.List1->setFocus();
    choose(w.List1, indexed);
    // Leaving the last box is what makes the window take the field. Without the Tab the definition
    // would stay unfinished, and a following field would be typed over it.
    QTest::keyClick(w.List1, Qt::Key_Tab);
}
} // namespace

// Each test starts with a fresh frame and the file SHOP.MDB, so a change from file to server and
// back can be followed in the status bar. Tests that need a server open it through the Connect
// window with trigger() and fillIn(), then check three places: the windows, the program's state
// and the server itself, read through a separate PgSession or a separately opened Database.
class TestServerWindows : public QObject
{
    Q_OBJECT

    std::optional<GuiTestFrame> gui;

    // Hides fixtures::trigger inside this class, which is why the menu of a single form is reached
    // below with the qualified name. A failed QVERIFY2 returns from this helper only; the calling
    // test runs on.
    void trigger(const QString &name)
    {
        auto *action = gui->frame().findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }

    // The Connect window (or the copy's) filled in for the test server and confirmed.
    ConnectServerWindow *fillIn(const ServerFixture &server,
                                const QString &database,
                                const QString &user = QStringLiteral("filemint"))
    {
        // Null when no window is open, so callers wrap the call in QVERIFY. After O.K. the
        // returned window may be on its way out; callers that go on using it first check that it
        // is still the open one.
        ConnectServerWindow *w = connectWindow();
        if (!w)
            return nullptr;
        w->Host->setText(server.socketFolder());
        // The port matters for a socket folder too: PostgreSQL puts it into the name of the socket
        // file.
        w->Port->setText(QString::number(server.port()));
        w->Encryption->setCurrentIndex(0);
        w->DataBase->setText(database);
        w->User->setText(user);
        // The connection attempt runs within this click, so a box it raises has been shown before
        // fillIn() returns. Message handlers must therefore be in place before the call.
        w->OKButton->click();
        return w;
    }

private slots:
    void initTestCase()
    {
        // No keyring of the machine's user is ever asked (tst_serverkeyring starts one).
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    }

    void init()
    {
        gui.emplace(); // active: the definition window takes fields on focus changes
        QVERIFY(gui->ready());
        // Qt finds the settings file once per run, not per test's folders.
        QSettings().remove(QStringLiteral("ServerConnections"));
        // Made in the test's current directory, hence the bare file name in the tests. Fruit has
        // no field of its own here; a test that needs one makes the file again.
        createDatabase(QStringLiteral("SHOP.MDB"), {table(QStringLiteral("Fruit"))});
    }
    void cleanup()
    {
        // A failed check can leave a window open. Deleting takes it off the list of top-level
        // widgets, so the loop ends, and the windows go before the frame does.
        while (ConnectServerWindow *w = connectWindow())
            delete w;
        gui.reset();
    }

    void windowAsksWithDefaultsAndKeys()
    {
        trigger(QStringLiteral("ConSrvMnu"));
        // A QPointer, because the window deletes itself after closing: the pointer turns null
        // then, and the last checks of this test rely on that.
        QPointer<ConnectServerWindow> w = connectWindow();
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("ConnectServer"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Connect to Server"));
        QVERIFY(w->isModal());
        QCOMPARE(w->Host->text(), QStringLiteral("localhost"));
        QCOMPARE(w->Port->text(), QStringLiteral("5432"));
        QCOMPARE(w->User->text(), ServerAddress::loginName());
        QVERIFY(w->DataBase->text().isEmpty());
        QCOMPARE(w->focusWidget(), w->DataBase);
        QVERIFY(w->Password->isHidden());
        QCOMPARE(w->Password->echoMode(), QLineEdit::Password);
        QVERIFY(w->OKButton->isDefault());
        QCOMPARE(w->OKButton->text(), QStringLiteral("O.K."));
        // Access keys lead to their boxes.
        for (QLabel *label : {w->HostLabel, w->PortLabel, w->DataBaseLabel, w->UserLabel})
            QVERIFY(label->buddy());

        // Enter is O.K.: the missing database is asked for and the window stays.
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("Type the name of the database on the server."),
                         QStringLiteral("Connect to Server"));
            QTest::keyClick(w->DataBase, Qt::Key_Return);
        }
        // The refused O.K. must not have closed the window, as the same window is used for the
        // port check next.
        QVERIFY(w->isVisible());
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("The port is a number from 1 to 65535 (the server's usual "
                                        "one is 5432)."),
                         QStringLiteral("Connect to Server"));
            w->DataBase->setText(QStringLiteral("shop"));
            // 0 lies just below the allowed range. The database name is filled in first, since its
            // absence would be reported instead of the port.
            w->Port->setText(QStringLiteral("0"));
            w->OKButton->click();
        }
        QCOMPARE(w->focusWidget(), w->Port);
        // Escape is Cancel: the window goes and nothing changed.
        QTest::keyClick(w, Qt::Key_Escape);
        // Two stages: right after the key the window is hidden or already gone; after settle() has
        // let pending events run it must be deleted.
        QVERIFY(!w || !w->isVisible());
        settle();
        QVERIFY(!w);
        QVERIFY(appState().CurrentDatabase.isEmpty());
    }

    void noServerListeningIsReportedAndNothingChanges()
    {
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        // The full path is kept for comparison, as the state holds the file's absolute path and
        // the status bar just its name.
        const QString before = appState().CurrentDatabase;
        QTemporaryDir nowhere; // a socket folder where no server runs
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        // An empty folder holds no socket file, so the attempt fails at once and needs no server
        // on the machine.
        w->Host->setText(nowhere.path());
        w->DataBase->setText(QStringLiteral("shop"));
        CapturedBoxes boxes;
        w->OKButton->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts[0].startsWith(
                     QStringLiteral("Error # 1015\n\"The database server cannot be reached")),
                 qPrintable(boxes.texts[0]));
        // A failed connection leaves both the state and the status bar on the file: the database
        // is changed only after the connection stands.
        QCOMPARE(appState().CurrentDatabase, before);
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - "));
        QVERIFY(connectWindow()); // for another try
        QVERIFY(w->Password->isHidden());
    }

    void aServerThatDoesNotAnswerLeavesTheWindowAnsweringAndCancelEndsTheWait()
    {
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        const QString before = appState().CurrentDatabase;
        // A socket that takes the connection and never answers, as a stalled server does.
        QTemporaryDir folder;
        // PostgreSQL clients look for a socket named .s.PGSQL. plus the port inside the folder.
        // 5432 is what the window has in its port box, which this test leaves alone.
        const QByteArray path = (folder.path() + QStringLiteral("/.s.PGSQL.5432")).toLocal8Bit();
        const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        // sun_path is an array of fixed size. qstrncpy stops at its end and still writes the
        // closing zero, where a plain copy could run over.
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QVERIFY(::bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        // No accept() is needed: the kernel completes connections up to the backlog. The client
        // thus believes it is connected and waits for a greeting that never comes.
        QVERIFY(::listen(listening, 4) == 0);

        trigger(QStringLiteral("ConSrvMnu"));
        QPointer<ConnectServerWindow> w = connectWindow();
        QVERIFY(w);
        w->Host->setText(folder.path());
        w->DataBase->setText(QStringLiteral("shop"));
        bool answered = false;
        // Set up before O.K. is pressed, because that click does not return until the attempt
        // ends. The timer can fire only if the window keeps handling events, which is the point of
        // the test. With w as its context it does not fire once the window is deleted.
        QTimer::singleShot(200, w, [&] {
            // Read before Cancel is pressed, as cancelling may change the label and the button.
            answered = w->MessageLabel->text().startsWith(QStringLiteral("Connecting to"))
                && !w->OKButton->isEnabled();
            w->CancelButton->click();
        });
        CapturedBoxes boxes;
        QElapsedTimer clock;
        clock.start();
        w->OKButton->click();
        ::close(listening);
        // The socket was closed ahead of these checks, since a failing one returns at once and
        // would leave it open. answered is still false if the timer never ran.
        QVERIFY(answered);
        QVERIFY2(clock.elapsed() < 5000, "Cancel did not end the wait");
        QTRY_VERIFY(!w || !w->isVisible());
        // Giving up by choice is no error, so no box may appear.
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(appState().CurrentDatabase, before);
    }

    // On a server taking encrypted connections only: the identity check wants a CA file,
    // a wrong one is refused in plain words and the window stays, the right one connects
    // and the status bar says the connection is encrypted.
    void encryptionChosenInTheWindow()
    {
        PrivateServer tls {PrivateServer::Tls {}};
        REQUIRE_SERVER(tls.unavailableReason());
        // The fixture makes its database on the private server, reached by its socket; the window
        // under test goes to the same server by TCP.
        ServerFixture server(tls.socketFolder(), tls.port());
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        QCOMPARE(w->Encryption->currentText(), QStringLiteral("If the server offers it"));
        QVERIFY(!w->CaFile->isEnabled());
        // A host name and not the folder: PostgreSQL does not encrypt socket connections, and the
        // identity check compares the certificate with the name connected to.
        w->Host->setText(QStringLiteral("localhost"));
        w->Port->setText(QString::number(tls.port()));
        w->DataBase->setText(server.databaseName());
        w->User->setText(QStringLiteral("filemint"));
        // Index 2 is the strictest choice and the one that opens the CA file box. With index 0,
        // the choice on opening, that box was closed.
        w->Encryption->setCurrentIndex(2);
        QCOMPARE(w->Encryption->currentText(),
                 QStringLiteral("Required, and check the server's identity"));
        QVERIFY(w->CaFile->isEnabled() && w->CaFileButton->isEnabled());
        {
            ScriptedMsgBox boxes;
            // No file chosen yet: the window asks for one by itself, and the focus goes to the
            // empty box.
            boxes.expect(QStringLiteral("Choose the CA file: the certificate of the authority that "
                                        "signed the server's certificate."),
                         QStringLiteral("Connect to Server"));
            w->OKButton->click();
        }
        QCOMPARE(w->focusWidget(), w->CaFile);
        // A CA file that did not sign this server's certificate, so the check itself has to fail
        // and not the reading of the file.
        w->CaFile->setText(tls.otherCaFile());
        {
            CapturedBoxes boxes;
            w->OKButton->click();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(QStringLiteral("Error # 1021\n")),
                     qPrintable(boxes.texts[0]));
            // The start of the message gives the error number, this part the reason. The rest is
            // left open, hence a capturing handler and not a scripted one.
            QVERIFY2(boxes.texts[0].contains(u"not signed by the CA file chosen"),
                     qPrintable(boxes.texts[0]));
        }
        QVERIFY(connectWindow());
        QVERIFY(appState().CurrentDatabase.isEmpty());
        // The same window is used again with just the file replaced, which shows that a refusal
        // spoils nothing else that was entered.
        w->CaFile->setText(tls.caFile());
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        QVERIFY2(gui->frame().databasePanel().startsWith(
                     server.databaseName() + QStringLiteral("@localhost (encrypted) - ")),
                 qPrintable(gui->frame().databasePanel()));
        // The choice travels in the URI that names the current database, so whatever opens it
        // later by that name asks for the same check.
        QVERIFY(appState().CurrentDatabase.contains(QStringLiteral("sslmode=verify-full")));
    }

    // "Required" of a server that offers no encryption: refused in plain words before
    // anything is sent, the window stays for another choice.
    void encryptionRequiredOfAServerWithoutIt()
    {
        PrivateServer plain {PrivateServer::Tcp {}};
        REQUIRE_SERVER(plain.unavailableReason());
        ServerFixture server(plain.socketFolder(), plain.port());
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        w->Host->setText(QStringLiteral("127.0.0.1"));
        w->Port->setText(QString::number(plain.port()));
        w->DataBase->setText(server.databaseName());
        w->User->setText(QStringLiteral("filemint"));
        // Index 1 demands encryption without the identity check, so no CA file is asked for and
        // the refusal comes from the server's lack of encryption alone.
        w->Encryption->setCurrentIndex(1);
        QCOMPARE(w->Encryption->currentText(), QStringLiteral("Required"));
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("Error # 1021\n\"The connection to the database server "
                                        "cannot be encrypted as chosen, so nothing was sent to "
                                        "it: the server does not offer encryption.\""),
                         QStringLiteral("Filemint"));
            w->OKButton->click();
        }
        QVERIFY(connectWindow());
        QVERIFY(appState().CurrentDatabase.isEmpty());
        // Index 0 accepts an unencrypted connection. The status bar then shows the name without
        // the "(encrypted)" that the test above finds.
        w->Encryption->setCurrentIndex(0);
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        QCOMPARE(gui->frame().databasePanel(),
                 server.databaseName() + QStringLiteral("@127.0.0.1 - "));
    }

    // Each connection opened is offered first the next time, its password nowhere; an
    // entry picked fills the boxes, Remove forgets it. Without a keyring the box says so.
    void connectionsAreSavedAndOfferedFirst()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        // init() removed the saved connections, so entries of earlier tests cannot be counted
        // here.
        QCOMPARE(w->Saved->count(), 0);
        // The path is noted because Qt settles the settings file once per run: it may lie outside
        // this test's folders and is added to the search by name further down.
        const QString settingsFile = QSettings().fileName();
        QVERIFY(!w->RemoveSaved->isEnabled());
        // This role has to give a password, so O.K. does not finish here: the window stays and
        // shows its password box.
        fillIn(server, server.databaseName(), ServerFixture::loginRole());
        QVERIFY(!w->RememberPassword->isHidden());
        // Shown but closed: initTestCase() points the session bus at a path that does not exist,
        // so no keyring can be reached.
        QVERIFY(!w->RememberPassword->isEnabled());
        QVERIFY2(w->RememberPassword->text().endsWith(
                     QStringLiteral("The password stays in memory only.")),
                 qPrintable(w->RememberPassword->text()));
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        QTest::keyClick(w->Password, Qt::Key_Return);
        QTRY_VERIFY(!connectWindow());
        // Back to the file, with the chooser unloaded, so the next connection starts from the same
        // place as the first.
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        Forms::get<ChooseDB>().unload();

        // A second connection, with other parts: the newest comes first.
        trigger(QStringLiteral("ConSrvMnu"));
        w = connectWindow();
        QVERIFY(w);
        fillIn(server, server.databaseName());
        QTRY_VERIFY(!connectWindow());
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        Forms::get<ChooseDB>().unload();

        trigger(QStringLiteral("ConSrvMnu"));
        w = connectWindow();
        QVERIFY(w);
        const QString socket
            = server.databaseName() + QStringLiteral(" on ") + server.socketFolder();
        // Both entries name the same database and differ by user. The user filemint connected last
        // and therefore stands first, the login role second.
        QCOMPARE(entries(w->Saved),
                 (QStringList {socket + QStringLiteral(" (filemint)"),
                               socket + QStringLiteral(" (") + ServerFixture::loginRole() + u')'}));
        // Row 1 is the older entry. Its user differs from the last one used, so the check on the
        // User box proves that the boxes came from the entry.
        w->Saved->setCurrentRow(1);
        QCOMPARE(w->User->text(), ServerFixture::loginRole());
        QCOMPARE(w->Host->text(), server.socketFolder());
        QCOMPARE(w->DataBase->text(), server.databaseName());
        QVERIFY(w->RemoveSaved->isEnabled());
        w->RemoveSaved->click();
        QCOMPARE(entries(w->Saved), QStringList {socket + QStringLiteral(" (filemint)")});
        delete w;

        // The settings hold the parts only; no file holds the password.
        QStringList written {settingsFile};
        // QDir::Hidden is needed because programs like to write below folders whose names start
        // with a dot; without it those would be passed over unnoticed.
        QDirIterator files(gui->env().root(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext())
            written << files.next();
        for (const QString &name : std::as_const(written)) {
            QFile f(name);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray bytes = f.readAll();
            // Applies to the settings file alone: for any other name the first half is true
            // already. It proves that the connections were written there, without which finding no
            // password would mean little.
            QVERIFY2(name != settingsFile || bytes.contains("ServerConnections"), qPrintable(name));
            QVERIFY2(!bytes.contains(ServerFixture::loginPassword().toUtf8()), qPrintable(name));
        }
    }

    // While the database is open with a password, another Connect to it must know the
    // password too: it is asked for, and a wrong one is refused.
    void aSecondConnectChecksThePassword()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = fillIn(server, server.databaseName(), ServerFixture::loginRole());
        QVERIFY(w && !w->Password->isHidden());
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        // The name is kept to show at the end that the second connection leads to the same current
        // database.
        const QString connected = appState().CurrentDatabase;

        // The first connection is still open and current. fillIn() gives no password, so the
        // window has to ask again and may not let the user in on the strength of the open
        // connection.
        trigger(QStringLiteral("ConSrvMnu"));
        w = fillIn(server, server.databaseName(), ServerFixture::loginRole());
        QVERIFY(w && connectWindow() == w);
        QVERIFY(!w->Password->isHidden());
        {
            CapturedBoxes boxes;
            QTest::keyClicks(w->Password, QStringLiteral("wrong"));
            w->OKButton->click();
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(QStringLiteral("Error # 1016\n")),
                     qPrintable(boxes.texts[0]));
        }
        QVERIFY(connectWindow() == w);
        // Typed without clearing the box first: a refusal empties it. Were "wrong" still there, it
        // would stand in front of the right password and the login would fail.
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        QCOMPARE(appState().CurrentDatabase, connected);
    }

    void copyNeedsADatabaseFile()
    {
        // One script serves the whole test. Each expectation is added just before the command that
        // raises its box, so the order of lines is the order of boxes.
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"));
        trigger(QStringLiteral("CpSrvMnu"));
        // A file: the window asks where to, with no database name filled in.
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        trigger(QStringLiteral("CpSrvMnu"));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Copy DataBase to Server"));
        QVERIFY(w->DataBase->text().isEmpty());
        delete w;

        // A server database current: the file current before is offered, and No is no copy.
        CurrentPlace::setDatabase(QStringLiteral("postgresql://ann@db.example.org:5432/shop"));
        // The text holds the absolute path with the platform's own separators, so it is put
        // together here the same way. A server database being current does not make the program
        // forget the file used before it.
        const QString offer
            = QStringLiteral("The current database is on a server already. Copy "
                             "the database file %1, the last one in use?")
                  .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath("SHOP.MDB")));
        boxes.expect(offer, QStringLiteral("Copy DataBase to Server"), MsgBoxAnswer::No,
                     MsgBoxStyle::YesNo);
        trigger(QStringLiteral("CpSrvMnu"));
        QVERIFY(!connectWindow());
        // The same question answered with Yes opens the window, but the server database stays
        // current: accepting the offer chooses what to copy, not what is open.
        boxes.expect(offer, QStringLiteral("Copy DataBase to Server"), MsgBoxAnswer::Yes,
                     MsgBoxStyle::YesNo);
        trigger(QStringLiteral("CpSrvMnu"));
        QVERIFY(connectWindow());
        delete connectWindow();
        QVERIFY(engine::Database::isServerName(appState().CurrentDatabase));

        // That file gone: nothing to offer.
        QVERIFY(QFile::remove(QStringLiteral("SHOP.MDB")));
        // With the file removed the same command has no question left to ask, just a plain
        // message, and no window follows.
        boxes.expect(QStringLiteral("The current database is on a server already. Choose a "
                                    "database file to copy."),
                     QStringLiteral("Copy DataBase to Server"));
        trigger(QStringLiteral("CpSrvMnu"));
        QVERIFY(!connectWindow());
    }

    void aServerDatabaseIsNamedByItsParts()
    {
        // The database is called a/b. Its slash is written %2F, as a bare one would divide the
        // URI's path; the shown name has it decoded and leaves out user and port.
        const QString uri = QStringLiteral("postgresql://ann@db.example.org:5432/a%2Fb");
        CurrentPlace::setDatabase(uri);
        // Taken as it is, not as a file below the current directory.
        QCOMPARE(appState().CurrentDatabase, uri);
        QCOMPARE(CurrentPlace::resolved(uri), uri);
        QCOMPARE(CurrentPlace::databaseName(), QStringLiteral("a/b@db.example.org"));
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("a/b@db.example.org - "));
        // A socket folder is no host: it is named as the folder it is.
        QCOMPARE(CurrentPlace::displayName(QStringLiteral("postgresql://%2Ftmp%2Fs:5432/shop")),
                 QStringLiteral("shop on /tmp/s"));
        // The user is left out here as well, and the folder's encoded slashes come back:
        // %2Frun%2Fpostgresql is shown as /run/postgresql.
        CurrentPlace::setDatabase(QStringLiteral("postgresql://ann@%2Frun%2Fpostgresql:5432/shop"));
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("shop on /run/postgresql - "));
        // A file picked afterwards is a file again.
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        QCOMPARE(appState().CurrentDatabase, QDir::current().absoluteFilePath("SHOP.MDB"));
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - "));
    }

    void commandLineTakesAServerUri()
    {
        const QString uri = QStringLiteral("postgresql://ann@localhost:5432/shop");
        // The first entry is the program's own name, as in argv; the URI after it is taken over
        // unchanged as the database to open.
        const CommandLine line = CommandLine::parse({QStringLiteral("filemint"), uri});
        QCOMPARE(line.action, CommandLine::Action::Run);
        QCOMPARE(line.databasePath, uri);

        QTemporaryDir nowhere;
        // The folder stands where the host would, so its slashes must be encoded: /tmp/x becomes
        // %2Ftmp%2Fx. The result must not go through another arg(), which would take the "%2" in
        // it for a place marker.
        const QString unreachable
            = QStringLiteral("postgresql://ann@%1:5432/shop")
                  .arg(QString::fromLatin1(QUrl::toPercentEncoding(nowhere.path())));
        CapturedBoxes boxes;
        // The box carries the title of opening a database, not of the Connect window, and names
        // the database in its shown form, with the folder readable again.
        QVERIFY(!openDatabaseFromCommandLine(unreachable));
        QCOMPARE(boxes.titles, QStringList {QStringLiteral("Open DataBase")});
        QVERIFY2(boxes.texts[0].startsWith(
                     QStringLiteral("\"shop on %1\" cannot be opened: ").arg(nowhere.path())),
                 qPrintable(boxes.texts[0]));
        QVERIFY(appState().CurrentDatabase.isEmpty());

        // A password written into the URI is never shown, whatever form the URI has.
        const QString folder = QString::fromLatin1(QUrl::toPercentEncoding(nowhere.path()));
        // The password stands before the host in three forms and in the query part of the third.
        // The last has a word for its port, so it is no valid address, and hiding the password may
        // not depend on the URI being well formed.
        for (const QString &secret :
             {QStringLiteral("postgresql://ann:s3cr3t@%1:5432/shop"),
              QStringLiteral("postgresql://ann:s3cr3t@/shop?host=%1"),
              QStringLiteral("postgresql://ann@/shop?password=s3cr3t&host=%1"),
              QStringLiteral("postgres://ann:s3cr3t@%1:port/shop")}) {
            // The handler stays in place for all rounds, so the texts are cleared for the count of
            // one to hold in each.
            boxes.texts.clear();
            QVERIFY(!openDatabaseFromCommandLine(secret.arg(folder)));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(!boxes.texts[0].contains(QStringLiteral("s3cr3t")),
                     qPrintable(boxes.texts[0]));
            // Hiding the password must not go as far as hiding which database was meant.
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("shop")), qPrintable(boxes.texts[0]));
            // The shown name is checked on its own too, since it is used in other places than this
            // message.
            QVERIFY(
                !CurrentPlace::displayName(secret.arg(folder)).contains(QStringLiteral("s3cr3t")));
        }
    }

    void connectsAndTheChooserListsTheServerTables()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        // A name with every delimiter of a URI still names that database.
        const QString odd = QStringLiteral("odd/name?x=1@y#z %");
        // A session in another database: PostgreSQL cannot drop a database from a session inside
        // it. It is declared before the guard below, which still needs it when it runs.
        PgSession admin(server.socketFolder(), QStringLiteral("postgres"));
        // template0 takes no connections, so no other session can be using it; PostgreSQL refuses
        // to copy a template that is in use. The quotes are needed for the blank and the signs in
        // the name.
        admin.query(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE template0").arg(odd));
        {
            // ServerAddress puts the parts together and encodes them, so the test does not have to
            // spell out the odd name in URI form.
            ServerAddress a;
            a.host = server.socketFolder();
            a.database = odd;
            a.user = QStringLiteral("filemint");
            engine::Database::open(a.uri()).createTable(table(QStringLiteral("Oddities")));
            engine::Database::open(server.uri())
                .createTable(table(QStringLiteral("Fruit"), {text("Name")}));
        }
        // Runs on each way out, also after a failed check. Setting an empty database first lets
        // the program give up its own hold; FORCE then ends sessions that are still there, which
        // would otherwise block the drop.
        const auto dropOdd = qScopeGuard([&] {
            CurrentPlace::setDatabase(QString());
            admin.query(QStringLiteral("DROP DATABASE \"%1\" WITH (FORCE)").arg(odd));
        });

        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        trigger(QStringLiteral("ConSrvMnu"));
        {
            // The failed attempt has its own handler, gone at the end of the block, before the
            // script for the rest of the test is set up.
            CapturedBoxes boxes;
            QVERIFY(fillIn(server, QStringLiteral("no such database")));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(QStringLiteral("Error # 1019\n")),
                     qPrintable(boxes.texts[0]));
            QVERIFY(connectWindow());
            QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - "));
        }
        ScriptedMsgBox boxes;
        QVERIFY(fillIn(server, odd));
        QVERIFY(!connectWindow());
        QVERIFY(engine::Database::isServerName(appState().CurrentDatabase));
        QVERIFY(!appState().CurrentDatabase.contains(u'?')); // the name's "?" is encoded
        QCOMPARE(gui->frame().databasePanel(),
                 odd + QStringLiteral(" on ") + server.socketFolder() + QStringLiteral(" - "));
        // The reference is kept for the rest of the test: connecting again must refill this same
        // window, not open a second one.
        ChooseDB &chooser = Forms::get<ChooseDB>();
        QVERIFY(chooser.isFormVisible());
        QCOMPARE(entries(chooser.List1), QStringList {QStringLiteral("Oddities")});

        // Another server database: the chooser follows, a table picked is current.
        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        // A different table name from before, so the list cannot be the old one. No file may look
        // picked while it shows a server's tables.
        QCOMPARE(entries(chooser.List1), QStringList {QStringLiteral("Fruit")});
        QVERIFY(chooser.File1->selectedItems().isEmpty());
        clickEntry(chooser.List1, QStringLiteral("Fruit"));
        QCOMPARE(gui->frame().databasePanel(),
                 server.databaseName() + QStringLiteral(" on ") + server.socketFolder()
                     + QStringLiteral(" - Fruit"));
        // Two, although table() was given just Name: the ID column comes with each table and
        // stands first, which puts Name at index 1.
        QCOMPARE(appState().FieldCount, 2);
        QCOMPARE(appState().FieldNames[1], QStringLiteral("Name"));

        // A file picked afterwards is current again, with its own tables.
        chooser.showForm();
        clickEntry(chooser.File1, QStringLiteral("SHOP.MDB"));
        QCOMPARE(appState().CurrentDatabase, QDir::current().absoluteFilePath("SHOP.MDB"));
        // The file has a Fruit too, so the list looks the same as before; the current database and
        // the status bar, with no table named, tell the two apart.
        QCOMPARE(entries(chooser.List1), QStringList {QStringLiteral("Fruit")});
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - "));
    }

    // The file picked before is neither selected nor current while the server's tables
    // show, also once the file list has the focus again.
    void noFileShowsPickedWhileServerTablesAreListed()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri()).createTable(table(QStringLiteral("Fruit")));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.showForm();
        // A file is picked first, so that there is a selection which connecting to the server has
        // to clear.
        clickEntry(chooser.File1, QStringLiteral("SHOP.MDB"));
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        settle();
        QCOMPARE(entries(chooser.List1), QStringList {QStringLiteral("Fruit")});
        // Qt's list views may choose a current item by themselves when they receive the focus. The
        // focus goes to the other list first so that it really arrives here, once by Tab and once
        // by other means.
        for (Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
            chooser.List1->setFocus(reason);
            chooser.File1->setFocus(reason);
            settle();
            QVERIFY(chooser.File1->hasFocus());
            QVERIFY(chooser.File1->selectedItems().isEmpty());
            // Being current is checked apart from being selected: Qt keeps the two separately, and
            // either would show the file as picked.
            QCOMPARE(chooser.File1->currentItem(), nullptr);
        }
        // The keys still pick a file, which is then current as before.
        QTest::keyClick(chooser.File1, Qt::Key_Down);
        // With no current item, Down lands on the first file, the only one here. Return then makes
        // it the current database.
        QCOMPARE(chooser.File1->fileName(), QStringLiteral("SHOP.MDB"));
        QTest::keyClick(chooser.File1, Qt::Key_Return);
        QCOMPARE(appState().CurrentDatabase, QDir::current().absoluteFilePath("SHOP.MDB"));
    }

    void aPasswordIsAskedMaskedAndKeptNowhere()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri()).createTable(table(QStringLiteral("T")));
        const QString password = ServerFixture::loginPassword();
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = fillIn(server, server.databaseName(), ServerFixture::loginRole());
        // Still the same window: a login that needs a password keeps it open and adds the box,
        // with the focus there, ready for typing.
        QVERIFY(w && connectWindow() == w);
        QVERIFY(!w->Password->isHidden());
        QCOMPARE(w->focusWidget(), w->Password);
        QCOMPARE(w->MessageLabel->text(),
                 QStringLiteral("The server asks for the password of %1.")
                     .arg(ServerFixture::loginRole()));
        // Nothing is current until the login has succeeded, so no other window can try to open the
        // database meanwhile.
        QVERIFY(appState().CurrentDatabase.isEmpty());

        // A wrong one: refused in plain words, the box emptied, the window kept.
        {
            CapturedBoxes boxes;
            QTest::keyClicks(w->Password, QStringLiteral("wrong"));
            QTest::keyClick(w->Password, Qt::Key_Return);
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(
                         QStringLiteral("Error # 1016\n\"The database server refused the login")),
                     qPrintable(boxes.texts[0]));
            // The server's refusal is shown without the text that was typed.
            QVERIFY(!boxes.texts[0].contains(QStringLiteral("wrong")));
        }
        QVERIFY(connectWindow() == w);
        // Empty again, so the right password can be typed straight away below.
        QVERIFY(w->Password->text().isEmpty());
        QVERIFY(appState().CurrentDatabase.isEmpty());

        QTest::keyClicks(w->Password, password);
        QTest::keyClick(w->Password, Qt::Key_Return);
        QVERIFY(!connectWindow());
        QCOMPARE(gui->frame().databasePanel(), shownName(server) + QStringLiteral(" - "));
        // The name that other windows open the database by has no password in it, so they depend
        // on the connection that is already open.
        QVERIFY(!appState().CurrentDatabase.contains(password));
        // Other windows open the current database by its name and share the connection
        // the password was given to.
        QCOMPARE(entries(Forms::get<ChooseDB>().List1), QStringList {QStringLiteral("T")});
        clickEntry(Forms::get<ChooseDB>().List1, QStringLiteral("T"));
        QCOMPARE(appState().RecordSource, QStringLiteral("T"));
        // Opened by the bare name, from the test itself: this succeeds because the open connection
        // is shared, as the role could not log in without its password.
        QVERIFY(engine::Database::open(appState().CurrentDatabase).hasTable(QStringLiteral("T")));

        // Nothing the program wrote holds the password.
        Forms::get<ChooseDB>().unload();
        // Searched after the chooser was unloaded, so that anything written on closing is
        // included. Hidden files are read as well.
        QDirIterator files(gui->env().root(), QDir::Files | QDir::Hidden,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile f(files.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(!f.readAll().contains(password.toUtf8()), qPrintable(f.fileName()));
        }
        // Another database made current: the connection that holds the password goes.
        PgSession admin(server.socketFolder(), QStringLiteral("postgres"));
        // Filtered by user as well as database, so the sessions the fixture's own user may have
        // there are not counted.
        const QString sessions = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = $1 AND usename = $2");
        const QStringList who {server.databaseName(), ServerFixture::loginRole()};
        // One session, although the Connect window, the chooser and the test all used the
        // database: they share it.
        QCOMPARE(admin.value(sessions, who), QStringLiteral("1"));
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        // Polled, since the server needs a moment to notice that a client has gone.
        QTRY_COMPARE(admin.value(sessions, who), QStringLiteral("0"));
    }

    void aLostConnectionIsReportedAndAConnectAgainWorks()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri()).createTable(table(QStringLiteral("Fruit")));
        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        QCOMPARE(entries(chooser.List1), QStringList {QStringLiteral("Fruit")});
        // Ends the sessions in the test's database from one in "postgres", much as a restart of
        // the server would. The temporary session is gone at the end of the statement.
        PgSession(server.socketFolder(), QStringLiteral("postgres"))
            .query(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                  "WHERE datname = $1 AND pid <> pg_backend_pid()"),
                   {server.databaseName()});
        {
            CapturedBoxes boxes;
            // The list still shows the table, so the loss is noticed only when the click needs the
            // server. One box, not one for each step that fails after it.
            clickEntry(chooser.List1, QStringLiteral("Fruit"));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].startsWith(QStringLiteral(
                         "Error # 1018\n\"The connection to the database server was lost.")),
                     qPrintable(boxes.texts[0]));
        }
        // Connecting again gives a working connection, not the lost one.
        trigger(QStringLiteral("ConSrvMnu"));
        // Made after the capturing block has ended. The second connection must not pick up the
        // shared one that was lost, or the click below would fail again.
        ScriptedMsgBox boxes;
        QVERIFY(fillIn(server, server.databaseName()));
        clickEntry(chooser.List1, QStringLiteral("Fruit"));
        QCOMPARE(appState().RecordSource, QStringLiteral("Fruit"));
    }

    void aServerTableIsMadeFilledLookedUpAndPrinted()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        const QString shown = shownName(server);
        // The definition window takes fields on focus changes: its frame must be active again.
        QVERIFY(QTest::qWaitForWindowActive(&gui->frame()));

        // Create Table: the window names the server database; the definition saves there.
        trigger(QStringLiteral("CrTbl"));
        // Create Table took over the server as its target from the current database; the shown
        // name in Text2 is the proof, as nothing was entered there.
        Form9 &create = Forms::get<Form9>();
        QCOMPARE(create.Text2->text(), shown);
        QTest::keyClicks(create.Text3, QStringLiteral("Parts"));
        create.Command1->click();
        Form10 &define = Forms::get<Form10>();
        define.Command1->click(); // Add Fields
        defineField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("20"),
                    QStringLiteral("Yes"));
        defineField(QStringLiteral("Price"), QStringLiteral("Currency"), QStringLiteral("8"),
                    QStringLiteral("No"));
        define.Command2->click(); // Save Fields
        // trimmed() allows for blanks around the message; the two blanks inside it are part of the
        // text.
        QCOMPARE(define.Text3->text().trimmed(),
                 shown + QStringLiteral("/Parts  Has been created !"));
        QCOMPARE(gui->frame().databasePanel(), shown + QStringLiteral(" - Parts"));
        // Opened apart from the program's own connection, so the check sees what the server has
        // stored and not what a window remembers.
        const engine::Database db = engine::Database::open(server.uri());
        // Name and Price plus the ID column, which was not typed in.
        QCOMPARE(db.fieldDefs(QStringLiteral("Parts")).size(), 3);

        // Add Record, twice, through the record window.
        trigger(QStringLiteral("ARc"));
        // Add Record is chosen once. After a save the window is ready for the next new record, so
        // the second round types straight into it.
        for (const auto &[name, price] :
             {std::pair {"Bolt", "0.25"}, std::pair {"Bracket", "3.5"}}) {
            type(1, QString::fromLatin1(name));
            type(2, QString::fromLatin1(price));
            fixtures::trigger(Forms::get<Form5>(), QStringLiteral("SCMnu2"));
        }
        QCOMPARE(column(server.uri(), QStringLiteral("Parts"), QStringLiteral("Name")),
                 (QStringList {"Bolt", "Bracket"}));

        // Look up Name Begins with "bR": the record window shows the one match.
        Form27 &q = Forms::get<Form27>();
        // The mode has to be set before the window is shown. The calls after it stand for the
        // user's steps and must keep this order: field, comparison, value, then the answer and the
        // confirmation.
        appState().RecordWindowMode = RecordWindowMode::RecordLookup;
        q.showForm();
        q.define();
        q.fieldChosen(QStringLiteral("Name"));
        q.comparisonChosen(QStringLiteral("Begins with"));
        // Matches "Bracket" but not "Bolt", and only if case is ignored; "b" alone would match
        // both and prove less.
        q.Text1->setText(QStringLiteral("bR"));
        q.valueEntered();
        q.answerChosen(QStringLiteral("No"));
        q.confirm();
        Form5 &records = Forms::get<Form5>();
        QVERIFY(records.isFormVisible());
        QCOMPARE(records.Data1->recordCount(), 1);
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Bracket"));

        // A table list of the whole table, printed to a PDF file and read back.
        appState().RecordSource = QStringLiteral("Parts");
        // The names of the chosen fields count from 1, so two fields fill the places 1 and 2.
        appState().SelectedFieldCount = 2;
        appState().SelectedFieldNames[1] = QStringLiteral("Name");
        appState().SelectedFieldNames[2] = QStringLiteral("Price");
        Form13 &report = Forms::get<Form13>();
        report.openReport();
        const QString pdf = QDir::current().filePath(QStringLiteral("parts.pdf"));
        // Printing is sent to the file before the button is pressed and put back right after, so
        // that nothing later prints into this file.
        printToPdf(pdf);
        report.Command3D3->click();
        resetPrinting();
        const QStringList lines = listBody(pdfText(pdf));
        // One line for each record. The price typed as 3.5 is printed as 3.50, the form of a
        // currency field.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].contains(QStringLiteral("Bolt"))
                     && lines[0].contains(QStringLiteral("0.25")),
                 qPrintable(lines.join(u'/')));
        QVERIFY(lines[1].contains(QStringLiteral("Bracket"))
                && lines[1].contains(QStringLiteral("3.50")));
        // Checked before the deletion below, where boxes are expected: up to here the whole way
        // through the windows had to pass without one.
        QVERIFY(boxes.unexpected().isEmpty());

        // Delete Table in the chooser removes it from the server.
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.showForm();
        // Two questions must be answered with Yes before the report comes. They are scripted in
        // the order in which they appear.
        boxes.expect(QStringLiteral("This will totally destroy Parts. Are you SURE ??"),
                     QStringLiteral("Delete Table"), MsgBoxAnswer::Yes);
        boxes.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"),
                     MsgBoxAnswer::Yes);
        boxes.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"));
        fixtures::trigger(chooser, QStringLiteral("DelMnu1"));
        QVERIFY(!engine::Database::open(server.uri()).hasTable(QStringLiteral("Parts")));
    }

    // The record window shows a server record while other windows, another user and the
    // server act on it: what is typed lands in the record shown or is kept with a message,
    // never in another database and never reported as stored when it was not.
    void theRecordWindowStoresIntoWhatItShowsWhateverHappensAround()
    {
        REQUIRE_TEST_SERVER();
        // Four events, one for each data row. What comes before the event is the same for all: the
        // record is shown and "Quince" is typed but not saved.
        QFETCH(QString, event);
        ServerFixture server;
        const engine::TableDef fruit
            = table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"))});
        engine::Database::open(server.uri()).createTable(fruit);
        PgSession other(server.socketFolder(), server.databaseName()); // a second user
        other.query(QStringLiteral("INSERT INTO \"Fruit\" (\"Name\") VALUES ('Apple')"));
        // The file made by init() has a Fruit without Name. It is replaced by one with the
        // server's table layout, so that a value stored into the wrong database would fit there
        // and be noticed.
        QFile::remove(QStringLiteral("SHOP.MDB"));
        createDatabase(QStringLiteral("SHOP.MDB"), {fruit}); // the same table in a file
        addRecord(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"),
                  {{QStringLiteral("Name"), QStringLiteral("Pear")}});

        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        clickEntry(chooser.List1, QStringLiteral("Fruit"));
        trigger(QStringLiteral("BrMnu"));
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Apple"));
        type(1, QStringLiteral("Quince"));

        // Read through the second user's session, which survives the loss of the program's
        // connection. An empty list means that the row is gone.
        const auto names = [&] {
            return other.query(QStringLiteral("SELECT \"Name\" FROM \"Fruit\" ORDER BY \"ID\""));
        };
        CapturedBoxes boxes;
        // The one event where the save succeeds. The status bar shows the file, yet the record
        // window still belongs to the server's record: "Quince" goes there, and the file keeps
        // "Pear".
        if (event == u"file made current") {
            // The chooser makes the file's table of the same name current.
            chooser.showForm();
            clickEntry(chooser.File1, QStringLiteral("SHOP.MDB"));
            clickEntry(chooser.List1, QStringLiteral("Fruit"));
            QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - Fruit"));
            fixtures::trigger(records, QStringLiteral("SCMnu2"));
            QCOMPARE(boxes.texts, QStringList());
            QCOMPARE(names(), (QList<QStringList> {{QStringLiteral("Quince")}}));
            QCOMPARE(
                column(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"), QStringLiteral("Name")),
                QStringList {QStringLiteral("Pear")});
            return;
        }
        // Each of the other events leaves the server in a state the save must not paper over. For
        // the lost connection two processes are spared: the one that asks and the second user's,
        // whose number that session supplies itself.
        if (event == u"record deleted")
            other.query(QStringLiteral("DELETE FROM \"Fruit\""));
        else if (event == u"record changed")
            other.query(QStringLiteral("UPDATE \"Fruit\" SET \"Name\" = 'Plum'"));
        else // connection lost: every session of the program's ends, the other user's stays
            PgSession(server.socketFolder(), QStringLiteral("postgres"))
                .query(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                      "WHERE datname = $1 AND pid <> pg_backend_pid() "
                                      "AND pid <> $2::int"),
                       {server.databaseName(),
                        other.value(QStringLiteral("SELECT pg_backend_pid()"))});
        fixtures::trigger(records, QStringLiteral("SCMnu2"));
        QVERIFY2(boxes.texts.size() >= 1, "a write that did not happen is reported");
        // A lost connection of a user without a password must not be explained as a matter of
        // passwords.
        QVERIFY(!boxes.texts.join(u'\n').contains(QStringLiteral("password")));
        // Fetched here because the first event has returned already and leaves this column empty.
        // Deleted stays deleted, the other user's "Plum" is not overwritten, and after the lost
        // connection "Apple" is still there.
        QFETCH(QList<QStringList>, onServer);
        QCOMPARE(names(), onServer);
        QCOMPARE(gui->frame().databasePanel(), shownName(server) + QStringLiteral(" - Fruit"));
    }
    // Qt Test runs this first, finding it by the _data ending, and then calls the test once for
    // each row.
    void theRecordWindowStoresIntoWhatItShowsWhateverHappensAround_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QList<QStringList>>("onServer");
        QTest::newRow("file made current")
            << QStringLiteral("file made current") << QList<QStringList>();
        QTest::newRow("record deleted") << QStringLiteral("record deleted") << QList<QStringList>();
        QTest::newRow("record changed")
            << QStringLiteral("record changed") << QList<QStringList> {{QStringLiteral("Plum")}};
        QTest::newRow("connection lost")
            << QStringLiteral("connection lost") << QList<QStringList> {{QStringLiteral("Apple")}};
    }

    // The definition window saves into the server database it was opened for, even when a
    // file was made current meanwhile; that database is current afterwards with the
    // connection the password was given to, not a name no window can open any more.
    void aTableDefinedForAServerWhileAFileIsCurrentKeepsItsPasswordConnection()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri())
            .createTable(table(QStringLiteral("T"), {text(QStringLiteral("Name"))}));
        // In double quotes, as a role name is an identifier in SQL and may hold signs that need
        // them.
        const QString role = QStringLiteral("\"%1\"").arg(ServerFixture::loginRole());
        PgSession owner(server.socketFolder(), server.databaseName());
        // The schema right lets the role create "Parts"; the other two cover what exists at this
        // moment, which is T, made just before. Tables made later would not be covered, so the
        // order matters.
        for (const char *what :
             {"SCHEMA public", "ALL TABLES IN SCHEMA public", "ALL SEQUENCES IN SCHEMA public"})
            owner.query(QStringLiteral("GRANT ALL ON %1 TO %2").arg(QLatin1String(what), role));
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = fillIn(server, server.databaseName(), ServerFixture::loginRole());
        QVERIFY(w);
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        QTest::keyClick(w->Password, Qt::Key_Return);
        QVERIFY(!connectWindow());
        QVERIFY(QTest::qWaitForWindowActive(&gui->frame()));
        ScriptedMsgBox boxes;
        ChooseDB &chooser = Forms::get<ChooseDB>();
        clickEntry(chooser.List1, QStringLiteral("T"));
        trigger(QStringLiteral("BrMnu")); // the record window holds the connection too

        trigger(QStringLiteral("CrTbl"));
        Form9 &create = Forms::get<Form9>();
        QTest::keyClicks(create.Text3, QStringLiteral("Parts"));
        create.Command1->click();
        Form10 &define = Forms::get<Form10>();
        define.Command1->click(); // Add Fields
        // The field is taken into the definition now, while the server is still current; saving
        // comes after the change below.
        defineField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("20"),
                    QStringLiteral("No"));
        chooser.showForm();
        // The change between defining and saving. From here the current database and the one the
        // definition belongs to are different.
        clickEntry(chooser.File1, QStringLiteral("SHOP.MDB"));
        QCOMPARE(gui->frame().databasePanel(), QStringLiteral("SHOP.MDB - "));
        define.Command2->click(); // Save Fields
        // Looked for in both places: it must be on the server and must not be in the file, whose
        // list of tables is unchanged.
        QVERIFY(engine::Database::open(server.uri()).hasTable(QStringLiteral("Parts")));
        QCOMPARE(userTables(QStringLiteral("SHOP.MDB")), QStringList {QStringLiteral("Fruit")});
        const QString shown = shownName(server);
        QCOMPARE(gui->frame().databasePanel(), shown + QStringLiteral(" - Parts"));

        // Every window that held the connection goes; the current database still opens.
        define.unload();
        // With these windows gone, none of them can keep the connection alive any more; the
        // current database has to hold it by itself.
        Forms::get<Form5>().unload();
        chooser.unload();
        trigger(QStringLiteral("ARc"));
        // Add Record had to open the database by a name without a password. That works only while
        // the connection is still held; otherwise a box would have come up.
        type(1, QStringLiteral("Bolt"));
        fixtures::trigger(Forms::get<Form5>(), QStringLiteral("SCMnu2"));
        QVERIFY(boxes.unexpected().isEmpty());
        QCOMPARE(column(server.uri(), QStringLiteral("Parts"), QStringLiteral("Name")),
                 QStringList {QStringLiteral("Bolt")});
    }

    // A table list previewed from a server database goes when another database becomes
    // current: Print would print the other one, and the preview would keep the
    // connection the password was given to.
    void aPreviewOfAServerTableGoesWhenAFileBecomesCurrent()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri())
            .createTable(table(QStringLiteral("T"), {text(QStringLiteral("Name"))}));
        PgSession owner(server.socketFolder(), server.databaseName());
        // Put in by the owner, so the preview has a record to show and the role needs no change of
        // its own.
        owner.query(QStringLiteral("INSERT INTO \"T\" (\"Name\") VALUES ('Bolt')"));
        const QString role = QStringLiteral("\"%1\"").arg(ServerFixture::loginRole());
        for (const char *what :
             {"SCHEMA public", "ALL TABLES IN SCHEMA public", "ALL SEQUENCES IN SCHEMA public"})
            owner.query(QStringLiteral("GRANT ALL ON %1 TO %2").arg(QLatin1String(what), role));
        trigger(QStringLiteral("ConSrvMnu"));
        ConnectServerWindow *w = fillIn(server, server.databaseName(), ServerFixture::loginRole());
        QVERIFY(w);
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        QTest::keyClick(w->Password, Qt::Key_Return);
        QVERIFY(!connectWindow());
        ScriptedMsgBox boxes;
        clickEntry(Forms::get<ChooseDB>().List1, QStringLiteral("T"));
        appState().SelectedFieldCount = 1;
        appState().SelectedFieldNames[1] = QStringLiteral("Name");
        Form13 &report = Forms::get<Form13>();
        report.openReport();
        report.Command3D1->click(); // Print Preview
        QVERIFY(!report.Grid1->isHidden());
        // The first record stands in row 1, its first chosen field in column 0.
        QCOMPARE(report.Grid1->textMatrix(1, 0), QStringLiteral("Bolt"));
        // The chooser gives up its share of the connection here, so the count below depends on the
        // preview and the current database.
        Forms::get<ChooseDB>().unload();

        PgSession admin(server.socketFolder(), QStringLiteral("postgres"));
        const QString sessions = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = $1 AND usename = $2");
        const QStringList who {server.databaseName(), ServerFixture::loginRole()};
        // Checked before the change, so that the 0 afterwards is a real drop and not a query that
        // never matched.
        QCOMPARE(admin.value(sessions, who), QStringLiteral("1"));
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        // Hidden at once with the change of database; the connection follows a moment later, hence
        // the polling on the next line.
        QVERIFY(report.Grid1->isHidden());
        QTRY_COMPARE(admin.value(sessions, who), QStringLiteral("0"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // Another user drops the table the chooser lists and the record window shows: each
    // command says so once, and nothing takes the old table for current.
    void aTableAnotherUserDroppedIsReportedWhereverItIsUsed()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        engine::Database::open(server.uri())
            .createTable(table(QStringLiteral("T"), {text(QStringLiteral("Name"))}));
        // Two tables for two places: T is the one open in the record window, U the one still to be
        // picked in the chooser.
        engine::Database::open(server.uri())
            .createTable(table(QStringLiteral("U"), {text(QStringLiteral("Name"))}));
        PgSession other(server.socketFolder(), server.databaseName());
        other.query(QStringLiteral("INSERT INTO \"T\" (\"Name\") VALUES ('Bolt')"));
        trigger(QStringLiteral("ConSrvMnu"));
        QVERIFY(fillIn(server, server.databaseName()));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        clickEntry(chooser.List1, QStringLiteral("T"));
        trigger(QStringLiteral("BrMnu"));
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Bolt"));
        type(1, QStringLiteral("Nut"));
        // Dropped only after both windows have read the tables, so each works from what it
        // remembers until it asks the server.
        other.query(QStringLiteral("DROP TABLE \"T\""));
        other.query(QStringLiteral("DROP TABLE \"U\""));
        const QString shown = shownName(server);
        {
            // The save and the choice of a table have a handler each, so that "once" is counted
            // for each command by itself.
            CapturedBoxes boxes;
            fixtures::trigger(records, QStringLiteral("SCMnu2"));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("The table does not exist.")),
                     qPrintable(boxes.texts[0]));
        }
        {
            CapturedBoxes boxes;
            chooser.showForm();
            // The chooser still lists U, as nothing has told it of the drop; the click is the
            // first to find out.
            clickEntry(chooser.List1, QStringLiteral("U"));
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY2(boxes.texts[0].contains(QStringLiteral("The table does not exist.")),
                     qPrintable(boxes.texts[0]));
            // The failed choice does not replace the current table. T has been dropped as well,
            // but U, which was never opened, must not take its place in the state or the status
            // bar.
            QCOMPARE(appState().CurrentTable, QStringLiteral("T"));
            QCOMPARE(gui->frame().databasePanel(), shown + QStringLiteral(" - T"));
        }
    }

    void aCommandLineUriAsksForThePasswordInTheWindow()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        const QString uri = server.uri(ServerFixture::loginRole());
        // True although the database is not open yet: the missing password is no failure, and the
        // window filled in from the URI takes over.
        QVERIFY(openDatabaseFromCommandLine(uri));
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        QCOMPARE(w->Host->text(), server.socketFolder());
        QCOMPARE(w->DataBase->text(), server.databaseName());
        QCOMPARE(w->User->text(), ServerFixture::loginRole());
        QVERIFY(!w->Password->isHidden());
        QVERIFY(appState().CurrentDatabase.isEmpty());
        QTest::keyClicks(w->Password, ServerFixture::loginPassword());
        QTest::keyClick(w->Password, Qt::Key_Return);
        QVERIFY(!connectWindow());
        // The very URI from the command line, without the password that was typed in the window.
        QCOMPARE(appState().CurrentDatabase, uri);
        QVERIFY(Forms::get<ChooseDB>().isFormVisible());
    }

    void copiesTheCurrentFileThroughTheWindow()
    {
        REQUIRE_TEST_SERVER();
        ServerFixture server;
        // A has a field of its own, B just its ID. The two and one records added below make the "2
        // tables with 3 records" of the message.
        createDatabase(QStringLiteral("MORE.MDB"),
                       {table(QStringLiteral("A"), {text("Name")}), table(QStringLiteral("B"))});
        addRecord("MORE.MDB", "A", {{"Name", "one"}});
        addRecord("MORE.MDB", "A", {{"Name", "two"}});
        addRecord("MORE.MDB", "B", {});
        CurrentPlace::setDatabase(QStringLiteral("MORE.MDB"));
        const QString shown = shownName(server);
        // The definition window takes fields on focus changes: its frame must be active again.
        QVERIFY(QTest::qWaitForWindowActive(&gui->frame()));
        // Takes the shown name of the target; the counts are fixed, as both copies start from the
        // same file.
        const QString copied = QStringLiteral(
            "2 tables with 3 records copied to %1.\nOpen the copied database now?");
        {
            ScriptedMsgBox boxes;
            // Scripted before the window is opened, since the question comes up while fillIn() is
            // still pressing O.K.
            boxes.expect(copied.arg(shown), QStringLiteral("Copy DataBase to Server"),
                         MsgBoxAnswer::No, MsgBoxStyle::YesNo);
            trigger(QStringLiteral("CpSrvMnu"));
            QVERIFY(fillIn(server, server.databaseName()));
        }
        QCOMPARE(column(server.uri(), QStringLiteral("A"), QStringLiteral("Name")),
                 (QStringList {"one", "two"}));
        // The file stays the current database.
        QCOMPARE(appState().CurrentDatabase, QDir::current().absoluteFilePath("MORE.MDB"));

        // Again into the same database: refused, and nothing there changes.
        {
            ScriptedMsgBox boxes;
            // The tables found there are named in the message, so the target of the copy above is
            // recognised by its A and B.
            boxes.expect(QStringLiteral("The server database %1 is not empty: it holds the tables "
                                        "A, B. A database is copied only into an empty one, so "
                                        "that nothing there is mixed with it or overwritten.")
                             .arg(shown),
                         QStringLiteral("Copy DataBase to Server"));
            trigger(QStringLiteral("CpSrvMnu"));
            QVERIFY(fillIn(server, server.databaseName()));
        }
        // Still two rows: a second copy added to the first would have made four.
        QCOMPARE(column(server.uri(), QStringLiteral("A"), QStringLiteral("Name")).size(), 2);

        // Into another one, opened afterwards: its tables are listed to pick from.
        ServerFixture other;
        {
            // The answer is Yes this time, so the copy must become the current database, where No
            // left the file current.
            ScriptedMsgBox boxes;
            boxes.expect(copied.arg(shownName(other)), QStringLiteral("Copy DataBase to Server"),
                         MsgBoxAnswer::Yes, MsgBoxStyle::YesNo);
            trigger(QStringLiteral("CpSrvMnu"));
            QVERIFY(fillIn(other, other.databaseName()));
        }
        QVERIFY(!connectWindow());
        QCOMPARE(CurrentPlace::databaseName(), shownName(other));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        QVERIFY(chooser.isFormVisible());
        // The file has tables of the same names, so this list alone would not tell them apart; the
        // name checked above shows that they are the server's.
        QCOMPARE(entries(chooser.List1), (QStringList {"A", "B"}));
    }
};

QTEST_MAIN(TestServerWindows)
#include "tst_serverwindows.moc"
