// The create-database window and the path it builds.
#include "database/Form18.h"
#include "database/Form9.h"
#include "database/NewDatabasePath.h"
#include "engine/Database.h"
#include "platform/controls/DirList.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSCommand.h"
#include "platform/frame/FormRegistry.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QtTest>

using namespace fixtures;

namespace {
// Gives the create-database window, loading it when the test has none yet. Tests that expect the
// window to be gone ask Forms::ifLoaded instead, since that call does not bring it back.
Form18 &window()
{
    return Forms::get<Form18>();
}

// Types the name and clicks into the box, as the user does.
void enterName(const QString &name)
{
    Form18 &w = window();
    // The name box stays hidden until this check box is clicked, so the click has to come before
    // any typing.
    w.Check3D2->click();
    QVERIFY(w.Text2->isVisible());
    QTest::keyClicks(w.Text2, name);
    // Typing alone leaves the text raw. This click makes the window check the name and either
    // replace it with the full path or refuse it with a message.
    clickInto(w.Text2);
}
} // namespace

// Drives the create-database window through its real controls. A name typed into Text2 is turned
// into a path by a click, Command3D1 creates the file, and Command3D2 goes on to the create-table
// window. Each test checks the controls together with the shared application state and the files
// on disk, because a step can succeed in one and fail in another.
class TestForm18 : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row, so each row starts with a
    // new frame and no window left from the row before.
    void init()
    {
        gui.emplace();
        QVERIFY(gui->ready());
    }
    void cleanup() { gui.reset(); }

    // Covers the path builder alone, without a window. The directory may or may not end in a
    // separator, and the result must hold exactly one before the name: "/home/ann/" and "NAME"
    // give "/home/ann/NAME.Mdb", and "/" gives "/NAME.Mdb".
    void pathHasOneSeparator_data()
    {
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("folder") << "/home/ann/data"
                                << "NEWBOOKS"
                                << "/home/ann/data/NEWBOOKS.Mdb";
        QTest::newRow("trailing separator") << "/home/ann/"
                                            << "NAME"
                                            << "/home/ann/NAME.Mdb";
        QTest::newRow("root") << "/"
                              << "NAME"
                              << "/NAME.Mdb";
        // The builder does not refuse an empty name; it returns just the suffix as the file name.
        // Refusing is left to the window, as the "empty" row of refusedNames shows.
        QTest::newRow("empty name") << "/home/ann"
                                    << ""
                                    << "/home/ann/.Mdb";
    }
    void pathHasOneSeparator()
    {
        QFETCH(QString, directory);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(NewDatabasePath(directory, name), path);
    }

    void createsInTheCurrentDirectory_data()
    {
        QTest::addColumn<QString>("folder"); // below the test's root
        QTest::newRow("home folder") << "home";
        QTest::newRow("folder below home") << "home/data";
    }
    void createsInTheCurrentDirectory()
    {
        QFETCH(QString, folder);
        const QString dir = gui->env().path(folder);
        // The path is built from the process's current directory, so this must be set before the
        // name is processed.
        QVERIFY(QDir::setCurrent(dir));
        Form18 &w = window();
        enterName(QStringLiteral("NEWBOOKS"));
        const QString expected = dir + QStringLiteral("/NEWBOOKS.Mdb");
        QCOMPARE(w.Text2->text(), expected);
        QCOMPARE(w.Label4->text(), QStringLiteral("Create New DataBase - "));
        QVERIFY(w.Command3D1->isVisible());
        QCOMPARE(appState().CurrentDatabase, QString()); // not cut: not set yet

        // Up to here only a path has been prepared. This click writes the file, and only then does
        // the current database change.
        w.Command3D1->click();
        QVERIFY(QFile::exists(expected));
        // Opening the file through the engine and reading its collating order shows that it is a
        // working database and not merely a file with the right name.
        QCOMPARE(engine::Database::open(expected).collatingOrder(),
                 QString::fromLatin1(engine::Database::GeneralCollatingOrder));
        QCOMPARE(w.Label4->text(), QStringLiteral("DataBase Created !"));
        QVERIFY(w.Label2->isVisible());
        QVERIFY(w.Command3D2->isVisible());
        QVERIFY(!w.Command3D1->isVisible());
        // The pending path is used up by the creation, and Create is hidden with it, so the same
        // path cannot be created twice by another click.
        QVERIFY(w.newDatabasePath().isEmpty());
        QCOMPARE(appState().CurrentDatabase, expected);
    }

    // Names keep up to 64 characters. Twelve letters pass whole, while 64 plus the 9 of " and
    // more" make 73 and are cut back to the first 64. The suffix is added after the cut and does
    // not count towards the limit.
    void longNameIsCut()
    {
        Form18 &w = window();
        // Twelve letters were cut to eight by the old file system; they stay whole now.
        enterName(QStringLiteral("LIBRARYBOOKS"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Create New DataBase - "));
        QCOMPARE(w.Text2->text(), gui->env().data() + QStringLiteral("/LIBRARYBOOKS.Mdb"));
        w.Command3D1->click();
        QVERIFY(QFile::exists(QStringLiteral("LIBRARYBOOKS.Mdb")));

        const QString sixtyFour
            = QStringLiteral("Customers and suppliers of the shop in the old town, 1990 to now");
        // Guards the test's own data: if the sentence were edited to another length, the expected
        // cut below would be wrong.
        QCOMPARE(sixtyFour.size(), 64);
        // Typing adds to what the box holds, and it still holds the path of the first database, so
        // it is emptied first.
        w.Text2->clear();
        enterName(sixtyFour + QStringLiteral(" and more"));
        const QString cutPath = gui->env().data() + u'/' + sixtyFour + QStringLiteral(".Mdb");
        // The cut name names no file yet: the current database stays until Create, and
        // the label says the name was cut.
        QCOMPARE(appState().CurrentDatabase,
                 gui->env().data() + QStringLiteral("/LIBRARYBOOKS.Mdb"));
        QCOMPARE(w.Label4->text(), QStringLiteral("Create New DataBase (cut to 64) - "));
        QCOMPARE(w.Text2->text(), cutPath);
        // A second click, or a double click, leaves the processed path alone.
        clickInto(w.Text2);
        // Processing the path again as if it were a name would refuse it for its '/' and '.', so
        // the window has to recognise text it has already turned into a path.
        QTest::mouseDClick(w.Text2, Qt::LeftButton, {}, w.Text2->rect().center());
        QCOMPARE(w.Text2->text(), cutPath);
        w.Command3D1->click();
        QCOMPARE(appState().CurrentDatabase, cutPath);
        QVERIFY(QFile::exists(cutPath));
        // Nor does a click after Create: the created database stays the current one.
        clickInto(w.Text2);
        QCOMPARE(appState().CurrentDatabase, cutPath);
        QCOMPARE(w.Text2->text(), cutPath);
    }

    // Each row gives a name and the exact message for it. The message quotes the offending
    // character, and blanks count as no name at all.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("dot") << "BOOKS.MDB"
                             << "Cannot use '.' in file name";
        QTest::newRow("hidden file") << ".books"
                                     << "Cannot use '.' in file name";
        QTest::newRow("slash") << "a/books"
                               << "Cannot use '/' in file name";
        QTest::newRow("backslash") << "a\\books"
                                   << "Cannot use '\\' in file name";
        QTest::newRow("empty") << ""
                               << "Must Enter a Name";
        QTest::newRow("blanks") << "   "
                                << "Must Enter a Name";
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Form18 &w = window();
        {
            // The block ends the script before the state is checked, so the expected message
            // belongs to the name entry alone.
            ScriptedMsgBox box;
            box.expect(message, QStringLiteral("Invalid Name"), 1, 6);
            enterName(name);
        }
        QVERIFY(w.Text2->text().isEmpty());
        QVERIFY(!w.Command3D1->isVisible());
        QVERIFY(w.newDatabasePath().isEmpty());
        // The box is emptied and keeps the focus, so the user can type another name straight away.
        QCOMPARE(QApplication::focusWidget(), w.Text2);
        // A refusal must leave the folder empty. Hidden files are listed too, because a file made
        // from ".books" would not show up otherwise.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void onlyALeftClickProcessesTheName()
    {
        Form18 &w = window();
        // The steps of enterName are spelled out here because that helper ends with the left click
        // whose absence is being tested.
        w.Check3D2->click();
        QTest::keyClicks(w.Text2, QStringLiteral("NEWBOOKS"));
        QTest::mouseClick(w.Text2, Qt::RightButton, {}, w.Text2->rect().center());
        QTest::mouseClick(w.Text2, Qt::MiddleButton, {}, w.Text2->rect().center());
        QCOMPARE(w.Text2->text(), QStringLiteral("NEWBOOKS"));
        QVERIFY(w.newDatabasePath().isEmpty());
        clickInto(w.Text2);
        // The same text that the right and middle clicks left alone becomes a path now, which
        // shows that the button made the difference and not the name.
        QCOMPARE(w.newDatabasePath(), gui->env().data() + QStringLiteral("/NEWBOOKS.Mdb"));
    }

    void existingFileGivesErrorMessage()
    {
        // The file has the very name and suffix the window will build from "BOOKS", so the path is
        // accepted and the collision comes only at Create.
        createDatabase(QStringLiteral("BOOKS.Mdb"), {table(QStringLiteral("Titles"))});
        Form18 &w = window();
        enterName(QStringLiteral("BOOKS"));
        {
            ScriptedMsgBox box;
            w.Command3D1->click();
            QCOMPARE(box.unexpected().size(), 1);
            // A copy is taken because the box's list is cleared on the next line, while the text
            // and title are still needed for the checks.
            const ScriptedMsgBox::Box shown = box.unexpected().first();
            box.clear();
            // Checks the general shape first: a number, a line break, then a quoted explanation.
            // The exact number for an existing file is checked separately after it.
            QVERIFY2(QRegularExpression(QStringLiteral("^Error # \\d+\\n\".+\"$"))
                         .match(shown.text)
                         .hasMatch(),
                     qPrintable(shown.text));
            QVERIFY(shown.text.startsWith(QStringLiteral("Error # 1005\n")));
            QCOMPARE(shown.title, QStringLiteral("Filemint")); // no title of its own
        }
        QVERIFY(w.Text2->text().isEmpty());
        QVERIFY(!w.Command3D1->isVisible());
        QVERIFY(!w.Command3D2->isVisible());
        QVERIFY(!w.Label2->isVisible());
        QCOMPARE(QApplication::focusWidget(), w.Text2);
        // The old database must survive the failed creation with its table in place, so nothing
        // may be truncated or overwritten before the error is noticed.
        QCOMPARE(userTables(QStringLiteral("BOOKS.Mdb")), QStringList {"Titles"});
        // The name must be processed again before Create shows.
        QTest::keyClicks(w.Text2, QStringLiteral("BOOKS2"));
        QVERIFY(!w.Command3D1->isVisible());
    }

    // A creation leaves no file of its own behind, and clears away the hidden files of
    // creations whose program was killed; a running program's stay, and so do names
    // that are not its to judge.
    void creationLeavesNothingAndClearsKilledOnes()
    {
        // Linux gives out process ids below pid_max, so the limit itself is a well-formed number
        // that no running process can have.
        QFile pidMax(QStringLiteral("/proc/sys/kernel/pid_max"));
        QVERIFY(pidMax.open(QIODevice::ReadOnly));
        const QString dead = QString::fromLatin1(pidMax.readAll().trimmed()); // never a process id
        const QString alive = QString::number(QCoreApplication::applicationPid());
        // Names of this form carry a process id and sixteen hex digits, and may end in "-journal".
        // With a dead id both are leftovers and must go.
        const QStringList stale {".filemint-new-" + dead + "-0123456789abcdef",
                                 ".filemint-new-" + dead + "-0123456789abcdef-journal"};
        // Three names that must stay: one whose process, this test, is running, one with hex
        // digits but no process id, and one that only shares the prefix.
        QStringList kept {".filemint-new-" + alive + "-fedcba9876543210",
                          ".filemint-new-0123456789abcdef", ".filemint-new-notes"};
        // Both lists are sorted the same way before they are compared, so the order in which the
        // folder is read does not matter.
        kept.sort();
        for (const QString &name : stale + kept) {
            QFile f(name);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Form18 &w = window();
        enterName(QStringLiteral("NEWDB"));
        w.Command3D1->click();
        QVERIFY(QFile::exists(QStringLiteral("NEWDB.Mdb")));
        QCOMPARE(engine::Database::open(QStringLiteral("NEWDB.Mdb")).collatingOrder(),
                 QString::fromLatin1(engine::Database::GeneralCollatingOrder));
        QStringList left
            = QDir().entryList({QStringLiteral(".filemint*")}, QDir::Files | QDir::Hidden);
        left.sort();
        // One comparison covers both promises: a leftover that survived or a hidden file of the
        // new creation would each add an entry, and a wrongly removed one would be missing.
        QCOMPARE(left, kept);
    }

    // A creation in a folder of its own size, run again in a mount namespace with a tmpfs
    // there (skipped where the system grants no such namespace). On a full disk the
    // message names the user's file and what happened, never a hidden file of the
    // program's, and the folder is left as it was. Without /proc the unnamed file cannot
    // be linked, and the hidden one beside it does the same.
    void creationInAFolderOfItsOwnSize_data()
    {
        QTest::addColumn<QString>("size"); // of the tmpfs
        QTest::addColumn<bool>("hideProc");
        QTest::addColumn<bool>("created");
        // A new database needs six pages of 4 KB.
        QTest::newRow("full disk") << "16k" << false << false;
        QTest::newRow("full disk, no /proc") << "16k" << true << false;
        QTest::newRow("room, no /proc") << "1m" << true << true;
    }
    void creationInAFolderOfItsOwnSize()
    {
        QFETCH(QString, size);
        QFETCH(bool, hideProc);
        QFETCH(bool, created);
        // The test runs twice. Without this variable it is the outer run, which prepares the mount
        // and starts this program again; with it, it is the inner run, which does the real check
        // in the folder named here.
        const QString inside = qEnvironmentVariable("FILEMINT_TEST_OWN_MOUNT");
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
        // The sanitizers' runtime reads /proc at exit and fails a child that passed; the
        // plain build runs these rows.
        if (hideProc)
            QSKIP("no /proc under the address sanitizer");
#endif
        if (inside.isEmpty()) {
            const QString folder = gui->env().path(QStringLiteral("mount"));
            QVERIFY(QDir().mkpath(folder));
            // Qt Test accepts "function:row" as an argument, so the inner run carries out this one
            // row only.
            const QString test = QStringLiteral("creationInAFolderOfItsOwnSize:")
                + QString::fromLatin1(QTest::currentDataTag());
            // The words after the script on the command line become $0, $1 and $2: the folder,
            // this program and the row to run. They are quoted because row names such as "full
            // disk, no /proc" contain spaces.
            QString script
                = QStringLiteral("mount -t tmpfs -o size=%1 filemint-test \"$0\"").arg(size);
            // An empty file system mounted over /proc hides it from the inner run. The mount stays
            // inside the new namespace.
            if (hideProc)
                script += QStringLiteral(" && mount -t tmpfs filemint-no-proc /proc");
            // exec puts the test in the shell's place, so the exit code read below is the test's
            // own. The && chain stops before it if a mount fails.
            script += QStringLiteral(" && exec \"$1\" \"$2\"");
            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("FILEMINT_TEST_OWN_MOUNT"), folder);
            child.setProcessEnvironment(env);
            child.start(QStringLiteral("unshare"),
                        {"--user", "--map-root-user", "--mount", "sh", "-c", script, folder,
                         QCoreApplication::applicationFilePath(), test});
            if (!child.waitForStarted())
                QSKIP("unshare is not installed");
            QVERIFY(child.waitForFinished(60000));
            const QString output = QString::fromLocal8Bit(child.readAll());
            // "Totals:" is the summary Qt Test prints at the end. A failure without it means the
            // test never got that far, so the row is skipped; a failure with it is a real one and
            // is reported below.
            if (child.exitCode() != 0 && !output.contains(QLatin1String("Totals:")))
                QSKIP(qPrintable(QStringLiteral("no mount namespace here: ") + output.trimmed()));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     qPrintable(output));
            // A skipped inner run also exits with 0, so the PASS line is required as proof that
            // the checks were carried out.
            QVERIFY2(output.contains(
                         QLatin1String("PASS   : TestForm18::creationInAFolderOfItsOwnSize(")),
                     qPrintable(output));
            return;
        }
        QVERIFY(QDir::setCurrent(inside));
        // Confirms that the mounts took effect as the row asks; otherwise a "no /proc" row could
        // pass by the ordinary way of creating.
        QCOMPARE(QFile::exists(QStringLiteral("/proc/self/fd")), !hideProc);
        Form18 &w = window();
        enterName(QStringLiteral("NEWDB"));
        {
            ScriptedMsgBox box;
            if (!created)
                box.expect(QStringLiteral(
                               "Error # 1009\n\"The disk is full. NEWDB.Mdb was not created.\""),
                           QStringLiteral("Filemint"));
            w.Command3D1->click();
        }
        QCOMPARE(w.Command3D2->isVisible(), created);
        // Everything is listed, hidden entries included. After a failure nothing may remain, and
        // after a success only the database.
        QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 created ? QStringList {"NEWDB.Mdb"} : QStringList());
        if (created)
            QCOMPARE(engine::Database::open(QStringLiteral("NEWDB.Mdb")).collatingOrder(),
                     QString::fromLatin1(engine::Database::GeneralCollatingOrder));
    }

    void directoryChange()
    {
        QVERIFY(QDir(gui->env().data()).mkdir(QStringLiteral("Sub")));
        Form18 &w = window();
        QVERIFY(!w.Dir1->isVisible());
        // The check box shows the directory list. Choosing a directory clears the box and hides
        // the list again, as the checks below follow.
        w.Check3D1->click();
        QVERIFY(w.Dir1->isVisible());
        const QString sub = gui->env().data() + QStringLiteral("/Sub");
        clickDirectory(w.Dir1, sub);
        QCOMPARE(QDir::currentPath(), sub);
        QCOMPARE(gui->frame().directoryPanel(), sub); // every directory change shows
        QCOMPARE(w.Text1->text(), sub);
        QCOMPARE(w.Check3D1->value(), 0);
        QVERIFY(!w.Dir1->isVisible());
        // A name entered after the change must use the new directory, not the one the window was
        // opened in.
        enterName(QStringLiteral("INSUB"));
        QCOMPARE(w.Text2->text(), sub + QStringLiteral("/INSUB.Mdb"));
    }

    void yesHandsOverToCreateTable()
    {
        Form18 &w = window();
        enterName(QStringLiteral("NEWBOOKS"));
        w.Command3D1->click();
        w.Command3D2->click();
        // The window is deleted later, through a posted event that an ordinary pass of events may
        // leave waiting, so it is delivered here by hand. From this line on w refers to a deleted
        // window and must not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::ifLoaded<Form18>());
        Form9 *next = Forms::ifLoaded<Form9>();
        QVERIFY(next && next->isFormVisible());
        QCOMPARE(next->Text1->text(), QDir::currentPath());
        // The create-table window shows the bare file name, with the directory in a box of its
        // own, whereas Text2 of this window holds the whole path.
        QCOMPARE(next->Text2->text(), QStringLiteral("NEWBOOKS.Mdb"));
        QCOMPARE(QApplication::focusWidget(), next->Text3);
    }

    void menuAndClose()
    {
        Form18 &w = window();
        for (const char *greyed : {"CrDbMnu3", "ChoMnu3", "DelMnu3"})
            QVERIFY2(!w.menuAction(QString::fromLatin1(greyed))->isEnabled(), greyed);
        QCOMPARE(w.menuAction(QStringLiteral("ChMnu3"))->text(), QStringLiteral("Cha&nge"));
        QMenu *reports = w.menu(QStringLiteral("RptMnu3"));
        // The reports menu must exist but be greyed and empty, so its null check comes before the
        // other two.
        QVERIFY(reports && !reports->menuAction()->isEnabled() && reports->actions().isEmpty());
        trigger(w, QStringLiteral("CLMnu3"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::ifLoaded<Form18>());
    }

private:
    // Optional, so that init can build the frame and cleanup can destroy it around each row, while
    // the test object itself lives for the whole run.
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestForm18)
#include "tst_form18.moc"
