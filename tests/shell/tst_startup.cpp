// Start-up, the splash window and the data-directory file.
#include "support_shell.h"

#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "shell/Form2.h"
#include "shell/MDIForm1.h"
#include "shell/StartUp.h"
#include "state/AppState.h"
#include "state/DataDirectoryFile.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QtTest>
#include <memory>

using namespace fixtures;

// Runs RunStartUp() against a fresh environment and checks what it leaves behind: the
// data-directory file, the current directory, AppState and the frame's label. Most tests first put
// the file into a given state (missing, empty, quoted, pointing to a folder that is gone) and then
// start up. Others read the file directly or look at the splash window. DataDirectory and the
// current directory are checked separately, because after a failed change of directory they
// differ.
class TestStartUp : public QObject
{
    Q_OBJECT
private slots:
    // Nothing is remembered at this point: no data-directory file is written here, and
    // firstRunWritesHomeAndMakesItCurrent depends on that.
    void init() { gui.emplace(GuiTestFrame::Hidden); }
    void cleanup() { gui.reset(); }

    void firstRunWritesHomeAndMakesItCurrent()
    {
        ScriptedMsgBox boxes;
        QVERIFY(!QFile::exists(DataDirectoryFile::path()));
        RunStartUp();
        QCOMPARE(dataDirectoryFileBytes(), QDir::homePath().toUtf8() + "\r\n");
        QCOMPARE(QDir::currentPath(), QDir::homePath());
        QCOMPARE(appState().DataDirectory, QDir::homePath());
        // Start-up sets this flag itself. secondStartUpKeepsTheDirectory begins from the same
        // value.
        QVERIFY(appState().KeepStartupDirectory);
        QCOMPARE(frame().Label2->text(), QDir::homePath());
    }

    void deletedDataDirectoryIsRepairedSilently()
    {
        ScriptedMsgBox boxes; // no "Path Error" box
        const QString gone = gui->env().path(QStringLiteral("gone"));
        // The folder is named but not created, so the file reads well and it is the change to that
        // directory that fails.
        writeDataDirectoryFileBytes(gone.toUtf8() + "\r\n");
        RunStartUp();
        QCOMPARE(dataDirectoryFileBytes(), QDir::homePath().toUtf8() + "\r\n");
        QCOMPARE(appState().DataDirectory, QDir::homePath());
        // Only the directory change failed: the start directory stays current.
        QCOMPARE(QDir::currentPath(), gui->env().data());
        // The label follows the current directory, not DataDirectory, which is already the home
        // folder here.
        QCOMPARE(frame().Label2->text(), gui->env().data());
    }

    void unwritableFileAsksForSetUp()
    {
        // The configuration folder cannot be made: a plain file stands in its way.
        QDir(gui->env().config()).removeRecursively();
        // The folder must be removed first, because a file cannot be opened for writing where a
        // folder stands. With the plain file in place, making the folder fails, and so does
        // writing the data-directory file.
        QFile blocker(gui->env().config());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ScriptedMsgBox boxes;
        // Has to be set up before RunStartUp(), as the box is raised inside that call.
        boxes.expect(QStringLiteral("You must run SETUP before proceding !"),
                     QStringLiteral("Path Error"), 1, 6);
        RunStartUp();
        // The failed write does not stop start-up: home is still made current and kept in
        // AppState, though it could not be remembered.
        QCOMPARE(QDir::currentPath(), QDir::homePath());
        QCOMPARE(appState().DataDirectory, QDir::homePath());
        QVERIFY(appState().KeepStartupDirectory);
    }

    void rememberedDirectoryBecomesCurrent_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("quoted");
        QTest::newRow("plain") << QStringLiteral("shop") << false;
        QTest::newRow("comma survives") << QStringLiteral("Smith, Jones") << false;
        QTest::newRow("quoted comma") << QStringLiteral("Smith, Jones") << true;
    }
    void rememberedDirectoryBecomesCurrent()
    {
        QFETCH(QString, folder);
        QFETCH(bool, quoted);
        ScriptedMsgBox boxes;
        // Made absolute under the home folder and created below, so the change of directory can
        // succeed.
        const QString dir = QDir(gui->env().home()).filePath(folder);
        QVERIFY(QDir().mkpath(dir));
        // The quoted row is written by hand, with two leading blanks and a pair of quotes round
        // the path. DataDirectoryFile::write() stores a path without quotes, so it could not
        // produce this form.
        if (quoted)
            writeDataDirectoryFileBytes("  \"" + dir.toUtf8() + "\"\r\n");
        else
            DataDirectoryFile::write(dir);
        RunStartUp();
        QCOMPARE(appState().DataDirectory, dir);
        QCOMPARE(QDir::currentPath(), dir);
        QCOMPARE(frame().Label2->text(), dir);
    }

    void readingTakesTheWholeFirstLine_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << QByteArray("/data/shop\r\n") << QStringLiteral("/data/shop");
        QTest::newRow("LF only, second line ignored")
            << QByteArray("/data/shop\n/other\n") << QStringLiteral("/data/shop");
        QTest::newRow("no line end") << QByteArray("/data/shop") << QStringLiteral("/data/shop");
        QTest::newRow("leading spaces")
            << QByteArray("   /data/shop\r\n") << QStringLiteral("/data/shop");
        QTest::newRow("comma") << QByteArray("/data/a,b\r\n") << QStringLiteral("/data/a,b");
        // Quotes go only as a pair: "/data/a,b" between two quotes loses both, while in the next
        // row a single opening quote stays part of the path.
        QTest::newRow("one pair of quotes")
            << QByteArray("\"/data/a,b\"\r\n") << QStringLiteral("/data/a,b");
        QTest::newRow("lone quote kept") << QByteArray("\"/data\r\n") << QStringLiteral("\"/data");
    }
    void readingTakesTheWholeFirstLine()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        writeDataDirectoryFileBytes(bytes);
        QCOMPARE(DataDirectoryFile::read().value_or(QStringLiteral("<none>")), expected);
    }

    void emptyFileCountsAsMissing()
    {
        ScriptedMsgBox boxes;
        // The file exists but holds no bytes. read() must then give no value, which sends start-up
        // down the same way as a first run.
        writeDataDirectoryFileBytes({});
        QVERIFY(!DataDirectoryFile::read());
        RunStartUp();
        QCOMPARE(dataDirectoryFileBytes(), QDir::homePath().toUtf8() + "\r\n");
        QCOMPARE(QDir::currentPath(), QDir::homePath());
    }

    void fileNameIsMatchedIgnoringCase()
    {
        // Opening a file for writing does not create its folder, and at this point nothing else
        // has made it.
        QDir().mkpath(DataDirectoryFile::folder());
        // The capitals are put in by hand. read() has to find this file, and write() must choose
        // it again and not add a file in another spelling.
        QFile file(QDir(DataDirectoryFile::folder()).filePath(QStringLiteral("DIR.DTA")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(gui->env().home().toUtf8() + "\r\n");
        file.close();
        QCOMPARE(DataDirectoryFile::read().value_or(QString()), gui->env().home());
        DataDirectoryFile::write(gui->env().data());
        // The existing file is rewritten, no second one appears.
        QCOMPARE(QDir(DataDirectoryFile::folder()).entryList(QDir::Files).size(), 1);
    }

    void splashShowsAndCloses()
    {
        ScriptedMsgBox boxes;
        RunStartUp();
        Form2 *splash = Forms::ifLoaded<Form2>();
        QVERIFY(splash);
        QCOMPARE(splash->caption(), QStringLiteral("Filemint"));
        QVERIFY(!splash->formMenuBar());
        // The splash sits in a sub-window of the frame's MDI area. The frame itself is hidden in
        // these tests, so isVisible() would be false for anything inside it; isHidden() asks about
        // the sub-window alone.
        QVERIFY(splash->subWindow() && !splash->subWindow()->isHidden());
        QCOMPARE(splash->Label1->text(), QStringLiteral("Filemint !"));
        QCOMPARE(splash->Label2->text(), QStringLiteral("DataBase Management System"));
        // The position is kept in twips, 1440 to the inch. At 96 dots per inch that is 15 twips a
        // pixel, so 1500 twips across is 100 pixels.
        QCOMPARE(splash->subWindow()->pos(), QPoint(twips::toPixelsX(1500), twips::toPixelsY(500)));
        // The interval is in milliseconds, so the splash stays for ten seconds.
        QCOMPARE(splash->Timer1->interval(), 10000);
        QVERIFY(splash->Timer1->isActive());
        // The frame stays usable while the splash shows.
        QVERIFY(frame().isEnabled());

        // timeout is a private signal of QTimer and cannot be emitted from here, so it is invoked
        // by name. That runs the splash's handler at once and saves the ten seconds.
        QVERIFY(QMetaObject::invokeMethod(splash->Timer1, "timeout"));
        QVERIFY(!Forms::ifLoaded<Form2>());
        // The form leaves the registry at once, but its sub-window may need pending events to be
        // handled before it is gone from the MDI area's list.
        settle();
        QVERIFY(frame().mdiArea()->subWindowList().isEmpty());
    }

    void splashTimerIsDisabledWhenCreated()
    {
        // get() creates the form without start-up having run. The interval is already set but the
        // timer is off, so merely loading the form does not begin the countdown.
        auto &splash = Forms::get<Form2>();
        QVERIFY(!splash.Timer1->isActive());
        QCOMPARE(splash.Timer1->interval(), 10000);
    }

    void secondStartUpKeepsTheDirectory()
    {
        ScriptedMsgBox boxes;
        // With the flag already set, start-up must neither show the splash nor write the file, and
        // the directory stays where it was.
        appState().KeepStartupDirectory = true;
        RunStartUp();
        QVERIFY(!Forms::ifLoaded<Form2>());
        QVERIFY(!QFile::exists(DataDirectoryFile::path()));
        QCOMPARE(frame().Label2->text(), gui->env().data());
    }

private:
    MDIForm1 &frame() { return gui->frame(); }
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
