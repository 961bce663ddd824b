// The command line: --help, --version and a database file opened at start.
#include "database/ChooseDB.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCommand.h"
#include "platform/frame/FormRegistry.h"
#include "shell/CommandLine.h"
#include "shell/Form2.h"
#include "shell/MDIForm1.h"
#include "shell/StartUp.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>
#include <optional>

using namespace fixtures;

// Parsing is tested on plain string lists without a window. Opening the file is tested in a shown
// frame, through the state, labels and chooser it leaves behind.
class TestCommandLine : public QObject
{
    Q_OBJECT
private slots:
    // Resetting an empty optional does nothing, which suits the parse rows: they never build a
    // frame.
    void cleanup() { gui.reset(); }

    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("database"); // relative to the current directory
        // Compared with contains(), which is true for an empty string, so rows with "" here put no
        // condition on the output.
        QTest::addColumn<QString>("output"); // a part of it
        using A = CommandLine::Action;
        QTest::newRow("nothing") << QStringList {} << int(A::Run) << ""
                                 << "";
        QTest::newRow("version") << QStringList {"--version"} << int(A::ShowVersion) << ""
                                 << "Filemint 1.60\n";
        QTest::newRow("help") << QStringList {"--help"} << int(A::ShowHelp) << ""
                              << "[options] [database]";
        QTest::newRow("short help") << QStringList {"-h"} << int(A::ShowHelp) << ""
                                    << "--version";
        QTest::newRow("relative file")
            << QStringList {"shop/BOOKS.MDB"} << int(A::Run) << "shop/BOOKS.MDB"
            << "";
        // Both options take the argument after them as their value. If those values were not
        // skipped too, "offscreen", "fusion" and the database would count as three files and the
        // action would be Fail.
        QTest::newRow("Qt's own options stay Qt's")
            << QStringList {"-platform", "offscreen", "-style", "fusion", "BOOKS.MDB"}
            << int(A::Run) << "BOOKS.MDB"
            << "";
        // The expected path is empty although files were given: a failed parse hands none of them
        // on.
        QTest::newRow("two files") << QStringList {"a.Mdb", "b.Mdb"} << int(A::Fail) << ""
                                   << "Only one database file";
        QTest::newRow("unknown option") << QStringList {"--frobnicate"} << int(A::Fail) << ""
                                        << "Unknown option 'frobnicate'";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, database);
        QFETCH(QString, output);
        // The first entry stands for the program's own path, as in argv, and must not be taken for
        // a database.
        const CommandLine line = CommandLine::parse(QStringList {"/usr/bin/filemint"} + arguments);
        QCOMPARE(int(line.action), action);
        // The path is made absolute against the current directory, and the file need not exist:
        // started in /tmp/w, "shop/BOOKS.MDB" gives "/tmp/w/shop/BOOKS.MDB". Where no file is
        // expected, a null string is compared, which QString holds equal to an empty one.
        QCOMPARE(line.databasePath,
                 database.isEmpty() ? QString() : QDir::current().absoluteFilePath(database));
        QVERIFY2(line.output.contains(output), qPrintable(line.output));
    }

    void fileGivenBecomesCurrentAndShowsItsTables_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("listed by the chooser") << "BOOKS.Mdb";
        QTest::newRow("another extension") << "books.sqlite";
    }
    void fileGivenBecomesCurrentAndShowsItsTables()
    {
        QFETCH(QString, name);
        gui.emplace(GuiTestFrame::Shown);
        ScriptedMsgBox boxes;
        const QString folder = gui->env().path("shop");
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(name);
        createDatabase(file, {table("Titles"), table("Authors")});
        // A neighbour in the same folder, so the checks on the file and its tables can tell the
        // named database from another one there.
        createDatabase(QDir(folder).filePath("OTHER.MDB"));

        QVERIFY(openDatabaseFromCommandLine(file));
        // The current directory, the state and the frame's label must all agree on the folder and
        // file after one call.
        QCOMPARE(QDir::currentPath(), folder);
        QCOMPARE(appState().CurrentDatabase, file);
        QCOMPARE(gui->frame().Label2->text(), folder);
        QVERIFY(gui->frame().Command3D[1]->isEnabled()); // as Choose Table leaves them
        ChooseDB *chooser = Forms::ifLoaded<ChooseDB>();
        QVERIFY(chooser && chooser->isFormVisible());
        QStringList tables;
        for (int i = 0; i < chooser->List1->count(); ++i)
            tables << chooser->List1->item(i)->text();
        // Sorted because the test is about which tables are listed, not their order.
        tables.sort();
        QCOMPARE(tables, (QStringList {"Authors", "Titles"}));
        // endsWith() is case-sensitive and matches only the first row. For "books.sqlite" the
        // tables must still appear, but nothing is asked of the file list.
        if (name.endsWith(".Mdb"))
            QCOMPARE(chooser->File1->fileName(), name);
        // The tables can be picked as after a click on the file.
        clickEntry(chooser->List1, "Titles");
        QCOMPARE(appState().RecordSource, QStringLiteral("Titles"));
        // The fixture was given no fields for Titles, yet the first field is ID, so createDatabase
        // supplies that one itself.
        QCOMPARE(appState().FieldNames[0], QStringLiteral("ID"));
    }

    // Start-up's splash is on screen when the named file's chooser opens: the chooser
    // does not cover it, and is the window the keyboard works in.
    void chooserLeavesTheSplashInSight()
    {
        gui.emplace(GuiTestFrame::Shown);
        // Maximized to give the MDI area as much room as the screen allows, since splash and
        // chooser must fit without overlapping.
        gui->frame().showMaximized();
        ScriptedMsgBox boxes;
        const QString file = gui->env().path("BOOKS.Mdb");
        createDatabase(file, {table("Titles")});
        // Start-up runs before the file is opened, so the splash is already placed when the
        // chooser looks for its own position.
        RunStartUp();
        Form2 *splash = Forms::ifLoaded<Form2>();
        QVERIFY(splash && splash->isFormVisible());

        QVERIFY(openDatabaseFromCommandLine(file));
        ChooseDB *chooser = Forms::ifLoaded<ChooseDB>();
        QVERIFY(chooser && chooser->isFormVisible());
        QVERIFY(splash->isFormVisible());
        // Both rectangles are in the coordinates of the subwindows' common parent, so they can be
        // compared without mapping.
        const QRect splashArea = splash->subWindow()->geometry();
        const QRect chooserArea = chooser->subWindow()->geometry();
        QVERIFY2(!splashArea.intersects(chooserArea),
                 qPrintable(QStringLiteral("splash %1,%2 %3x%4, chooser %5,%6 %7x%8")
                                .arg(splashArea.x())
                                .arg(splashArea.y())
                                .arg(splashArea.width())
                                .arg(splashArea.height())
                                .arg(chooserArea.x())
                                .arg(chooserArea.y())
                                .arg(chooserArea.width())
                                .arg(chooserArea.height())));
        // Avoiding the splash is not enough, as a chooser pushed out of view would manage that
        // too. It must also lie wholly inside the visible area.
        QVERIFY(chooser->subWindow()->parentWidget()->rect().contains(chooserArea));
        QCOMPARE(gui->frame().mdiArea()->activeSubWindow(), chooser->subWindow());
    }

    void missingOrNoDatabaseIsSaidAndChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        // This column decides what is put at the path: nothing when empty, a folder when it is
        // "/", otherwise a file with these bytes.
        QTest::addColumn<QByteArray>("content"); // none: the file is not made
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "GONE.MDB" << QByteArray() << "The file \"%1\" does not exist.";
        QTest::newRow("not a database")
            << "NOTES.MDB" << QByteArray("Dear diary,\nnot a database at all.\n")
            << "\"%1\" is not a database that Filemint can open.";
        QTest::newRow("a folder") << "FOLDER.MDB" << QByteArray("/")
                                  << "\"%1\" is not a database that Filemint can open.";
    }
    void missingOrNoDatabaseIsSaidAndChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        gui.emplace(GuiTestFrame::Shown);
        const QString path = gui->env().path(name);
        // Tested before the general case, because "/" is not empty either and would otherwise be
        // written into a file.
        if (content == "/") {
            QVERIFY(QDir().mkpath(path));
        } else if (!content.isEmpty()) {
            // The file object lives in this block only. Its destructor flushes and closes the file
            // before the program tries to open it.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QString before = QDir::currentPath();
        ScriptedMsgBox boxes;
        // The box is scripted before the call because it comes up during it. "%1" becomes the full
        // path, so the "missing" row expects the message to name GONE.MDB with its folder.
        boxes.expect(message.arg(path), "Open DataBase", 1, 6);
        QVERIFY(!openDatabaseFromCommandLine(path));
        // A refused file must leave no trace: same directory, no current database, and no chooser.
        // ifLoaded() returns null in that case, so asking does not itself load the form.
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(appState().CurrentDatabase, QString());
        QVERIFY(!Forms::ifLoaded<ChooseDB>());
    }

private:
    // Optional so that each test builds its own frame and cleanup() can destroy it before the next
    // one.
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
