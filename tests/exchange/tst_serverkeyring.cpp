// Passwords kept in the desktop keyring: a keyring of the test's own (a D-Bus session with
// gnome-keyring, see KeyringSession) keeps the password the user asked it to keep, the next
// connection takes it from there; without a keyring nothing is stored anywhere.
#include "support/GuiTestFrame.h"
#include "support/KeyringSession.h"
#include "support/PgSession.h"
#include "support/ScriptedMsgBox.h"
#include "support/ServerFixture.h"
#include "support/UserActions.h"

#include "database/ChooseDB.h"
#include "exchange/PasswordKeyring.h"
#include "exchange/SavedConnections.h"
#include "exchange/windows/ConnectServerWindow.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDirIterator>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <optional>

namespace {
// Hidden windows are passed over, so waiting for a null result means waiting until the window has
// closed or been hidden.
ConnectServerWindow *connectWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ConnectServerWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

// Looks for the secret as plain bytes in every file below the folder, hidden ones included. A
// failed check returns from this helper alone: the test is marked as failed, but its caller
// carries on.
void noFileHolds(const QString &folder, const QByteArray &secret)
{
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(!f.readAll().contains(secret), qPrintable(f.fileName()));
    }
}
} // namespace

// Qt Test runs the slots in the order they are declared, so the case without a keyring has to stay
// first; the two after it share one session.
class TestServerKeyring : public QObject
{
    Q_OBJECT

    std::optional<KeyringSession> keyring;
    // One for the whole run, started after the case without a keyring.
    QString startKeyring()
    {
        if (!keyring)
            keyring.emplace();
        // Empty when the keyring is running; otherwise the text is handed to REQUIRE_SERVER as the
        // reason.
        return keyring->unavailableReason();
    }

private slots:
    void cleanupTestCase() { keyring.reset(); }

    void noKeyringStoresNothing()
    {
        const QByteArray old = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
        TestEnvironment env;
        const QString problem
            = PasswordKeyring::store(QStringLiteral("k"), QStringLiteral("s3cret nowhere"));
        const PasswordKeyring::Read read = PasswordKeyring::read(QStringLiteral("k"));
        // Put back before the first check, because a failing QVERIFY returns at once and would
        // leave the later tests with the dead bus address.
        qputenv("DBUS_SESSION_BUS_ADDRESS", old);
        QVERIFY(!problem.isEmpty());
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(read.password.isEmpty());
        noFileHolds(env.root(), "s3cret nowhere");
    }

    void keptReadAndForgotten()
    {
        REQUIRE_SERVER(startKeyring());
        const QString key = QStringLiteral("postgresql://ann@db:5432/shop");
        // A key that was never stored is no error: the password and the problem are both empty.
        // That differs from the case without a keyring, where the problem is filled.
        QCOMPARE(PasswordKeyring::read(key).password, QString());
        QCOMPARE(PasswordKeyring::read(key).problem, QString());
        QCOMPARE(PasswordKeyring::store(key, QStringLiteral("s3cret in keyring")), QString());
        QCOMPARE(PasswordKeyring::read(key).password, QStringLiteral("s3cret in keyring"));
        PasswordKeyring::forget(key);
        QCOMPARE(PasswordKeyring::read(key).password, QString());
        // The home folder of the keyring session is searched, so the keyring's own files must not
        // hold the password as plain text either.
        noFileHolds(keyring->home(), "s3cret in keyring");
    }

    // Ticked, the password goes to the keyring; the saved entry then connects without
    // asking, from a fresh connection; unticked later, the keyring forgets it.
    void theWindowKeepsThePasswordInTheKeyring()
    {
        REQUIRE_TEST_SERVER();
        REQUIRE_SERVER(startKeyring());
        GuiTestFrame gui;
        QVERIFY(gui.ready());
        // Starts without saved connections, so the single entry counted later must be the one this
        // test made.
        QSettings().remove(QStringLiteral("ServerConnections"));
        // Every box is a failure here; recorded, so that none waits for an answer.
        QStringList boxes;
        setMsgBoxHandler([&boxes](const QString &text, int, const QString &) {
            boxes << text;
            return MsgBoxAnswer::Ok;
        });
        // Takes the handler away on every way out, including a failed check. It is declared after
        // boxes and so destroyed before it, and the handler never outlives the list it refers to.
        struct Restore
        {
            ~Restore() { setMsgBoxHandler({}); }
        } restore;
        ServerFixture server;
        const QString password = ServerFixture::loginPassword();
        auto *connect = gui.frame().findChild<QAction *>(QStringLiteral("ConSrvMnu"));
        QVERIFY(connect);

        connect->trigger();
        ConnectServerWindow *w = connectWindow();
        QVERIFY(w);
        w->Host->setText(server.socketFolder());
        w->DataBase->setText(server.databaseName());
        w->User->setText(ServerFixture::loginRole());
        // The first OK goes without a password. The window must stay open and show the password
        // field, which the checks below rely on.
        w->OKButton->click();
        QVERIFY(!w->Password->isHidden());
        QVERIFY(w->RememberPassword->isEnabled());
        QVERIFY(!w->RememberPassword->isChecked()); // opt-in
        w->RememberPassword->setChecked(true);
        QTest::keyClicks(w->Password, password);
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        // Built from the same host, database and user that were typed into the window, since the
        // keyring key is made from the address.
        ServerAddress address;
        address.host = server.socketFolder();
        address.database = server.databaseName();
        address.user = ServerFixture::loginRole();
        QCOMPARE(PasswordKeyring::read(SavedConnections::keyringKey(address)).password, password);
        noFileHolds(gui.env().root(), password.toUtf8());

        // The connection that knows the password goes; the next one asks the keyring.
        CurrentPlace::setDatabase(QString());
        Forms::get<ChooseDB>().unload();
        // Connected to the postgres database, so this session is not among those counted for the
        // test database.
        PgSession admin(server.socketFolder(), QStringLiteral("postgres"));
        const QString sessions = QStringLiteral(
            "SELECT count(*) FROM pg_stat_activity WHERE datname = $1 AND usename = $2");
        const QStringList who {server.databaseName(), ServerFixture::loginRole()};
        // Waits until the server has no session of this user left. The count of 1 further down
        // then has to come from a new connection and not from one that still knew the password.
        QTRY_COMPARE(admin.value(sessions, who), QStringLiteral("0"));
        connect->trigger();
        w = connectWindow();
        QVERIFY(w);
        QCOMPARE(w->Saved->count(), 1);
        w->Saved->setCurrentRow(0);
        QVERIFY(w->RememberPassword->isChecked());
        // No password was typed this time, so the connection can succeed without a question only
        // if the keyring supplied it.
        w->OKButton->click();
        QTRY_VERIFY(!connectWindow());
        QCOMPARE(admin.value(sessions, who), QStringLiteral("1"));
        QVERIFY(appState().CurrentDatabase.startsWith(u"postgresql://"));

        // Removing the entry removes the password too.
        CurrentPlace::setDatabase(QString());
        Forms::get<ChooseDB>().unload();
        connect->trigger();
        w = connectWindow();
        QVERIFY(w);
        w->Saved->setCurrentRow(0);
        w->RemoveSaved->click();
        QCOMPARE(w->Saved->count(), 0);
        QCOMPARE(PasswordKeyring::read(SavedConnections::keyringKey(address)).password, QString());
        // OK was not clicked this time, so the window is still open and is deleted here.
        delete w;
        // Checked last, with the texts joined, so that a box shown at any step is reported with
        // its message.
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(u'\n')));
    }
};

QTEST_MAIN(TestServerKeyring)
#include "tst_serverkeyring.moc"
