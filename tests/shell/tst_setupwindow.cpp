// The directory set-up window: Change, the directory list, O.K. and Exit.
#include "support_shell.h"

#include "database/ChooseDB.h"
#include "platform/controls/DirList.h"
#include "platform/controls/DriveList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/FileSystemSource.h"
#include "platform/frame/FormRegistry.h"
#include "shell/Form4.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "state/DataDirectoryFile.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <memory>

using namespace fixtures;

namespace {
// The machine's folders, with a second "drive" whose root is a temporary folder.
class TwoDrives : public FileSystemSource
{
public:
    // The path is kept just as passed in, so drives() hands back the same string that
    // anotherDriveThenOk later compares with Dir1's path.
    explicit TwoDrives(QString second)
        : m_second(std::move(second))
    { }
    // The order matters: home is entry 0 and the second root entry 1. anotherDriveThenOk picks the
    // second drive by index 1 and expects home to be selected after Change.
    QStringList drives() const override { return {QDir::homePath(), m_second}; }
    // This and the two queries below pass through to the live source, so folders and files that a
    // test makes on disk are seen without being declared here. Only the list of drives is made up.
    QStringList subfolders(const QString &path) const override { return live()->subfolders(path); }
    QStringList files(const QString &path) const override { return live()->files(path); }
    bool isFolder(const QString &path) const override { return live()->isFolder(path); }

private:
    QString m_second;
};
} // namespace

// Runs the set-up window through real clicks and key strokes and compares the places that must
// agree afterwards: the process's current directory, AppState's DataDirectory, the bytes of the
// remembered file and the frame's Label2. A cancelled or refused change has to leave the current
// directory and the file as init() set them; an accepted one has to move them together. The window
// is reached through the form registry, and tests go on using it after it has closed, so they
// count on it being hidden and not destroyed.
class TestSetUpWindow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // This has to come first, because the lines below ask gui->env() for the data directory.
        // emplace() would also destroy a frame left from an earlier test before building the new
        // one.
        gui.emplace(GuiTestFrame::Hidden);
        // As start-up leaves it: the data directory remembered and current.
        appState().DataDirectory = gui->env().data();
        // Set to true so that okAfterChoosingADirectory can see O.K. turn it off.
        appState().KeepStartupDirectory = true;
        DataDirectoryFile::write(gui->env().data());
    }
    // Destroys the frame after each test, so windows opened by one test do not carry over to the
    // next.
    void cleanup() { gui.reset(); }

    void setUpOpensWithTheCurrentDirectoryOnly()
    {
        // Goes through the frame's own action, while the other tests call Form4::open(); this is
        // what shows that the action is wired to the window.
        frame().findChild<QAction *>(QStringLiteral("SetUp"))->trigger();
        Form4 *setup = Forms::ifLoaded<Form4>();
        QVERIFY(setup && setup->isVisible());
        QVERIFY(setup->isWindow()); // not a child of the frame
        QCOMPARE(setup->caption(), QStringLiteral("Directory Set-Up"));
        QCOMPARE(setup->Text1->text(), gui->env().data());
        QCOMPARE(setup->Command1->text(), QStringLiteral("O.K."));
        QCOMPARE(setup->Command2->text(), QStringLiteral("Change"));
        QCOMPARE(setup->Command3->text(), QStringLiteral("Exit"));
        // The casts give the braced list one element type, since the four members are of different
        // widget classes. isHidden() asks for the control's own hidden flag, so a failure here
        // means the control itself was left shown, and the message names which one.
        for (QWidget *w :
             {static_cast<QWidget *>(setup->Label5), static_cast<QWidget *>(setup->Label6),
              static_cast<QWidget *>(setup->Drive1), static_cast<QWidget *>(setup->Dir1)})
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));
    }

    // Exit is the window's cancel: what Change showed is never made current or remembered.
    void changeThenExitChangesNothing()
    {
        ScriptedMsgBox boxes;
        // Taken before the window opens, so the comparisons below notice a change of content made
        // by opening, by Change or by Exit.
        const QByteArray remembered = dataDirectoryFileBytes();
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        QVERIFY(setup.Dir1->isVisible() && setup.Drive1->isVisible() && setup.Label5->isVisible());
        // Change moves the box to the home folder while the process stays in the data directory.
        // The two differ on purpose from here until O.K. or Exit.
        QCOMPARE(setup.Text1->text(), QDir::homePath());
        QCOMPARE(QDir::currentPath(), gui->env().data());
        QCOMPARE(dataDirectoryFileBytes(), remembered);

        QTest::mouseClick(setup.Command3, Qt::LeftButton);
        QVERIFY(!setup.isVisible());
        QVERIFY(setup.Dir1->isHidden());
        QCOMPARE(QDir::currentPath(), gui->env().data());
        QCOMPARE(dataDirectoryFileBytes(), remembered);
        QCOMPARE(frame().Label2->text(), gui->env().data());
        ChooseDB *chooser = Forms::ifLoaded<ChooseDB>();
        QVERIFY(chooser);
        // Compared as QDir objects and not as strings, so a difference such as a trailing slash
        // does not count.
        QCOMPARE(QDir(chooser->File1->path()), QDir(gui->env().data()));
        // The next start still finds the data directory.
        QCOMPARE(DataDirectoryFile::read().value_or(QString()), gui->env().data());
    }

    // Another window moves the directory while set-up is open: O.K. without Change takes
    // the directory now shown, which is the current one.
    void okWithoutChangeTakesTheDirectoryShown()
    {
        ScriptedMsgBox boxes;
        const QString elsewhere = gui->env().path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        // Set-up shown and dismissed once: its list stood on the data directory.
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        // The first showing ends with Exit, so the lists have been used once and hold a path of
        // their own when the window opens again.
        QTest::mouseClick(setup.Command3, Qt::LeftButton);
        Form4::open();
        // The open window has to follow this call: its box shows the new directory at once, with
        // no click in between.
        CurrentPlace::setDirectory(elsewhere);
        QCOMPARE(setup.Text1->text(), elsewhere);
        // If O.K. took its folder from the list, which was last used in the earlier showing, the
        // result would not be "elsewhere". The box has to win.
        QTest::mouseClick(setup.Command1, Qt::LeftButton);
        QCOMPARE(QDir::currentPath(), elsewhere);
        QCOMPARE(appState().DataDirectory, elsewhere);
        QCOMPARE(dataDirectoryFileBytes(), elsewhere.toUtf8() + "\r\n");
        QCOMPARE(frame().Label2->text(), elsewhere);
    }

    void okAfterChoosingADirectory()
    {
        ScriptedMsgBox boxes;
        // The comma and the blank are there for the remembered file, which must give the path back
        // whole. The folder lies directly under home because that is where Change opens the list,
        // so one click can reach it.
        const QString shop = QDir(QDir::homePath()).filePath(QStringLiteral("Shop, Ltd"));
        QVERIFY(QDir().mkpath(shop));
        // The temporary QFile creates an empty file and closes it at the end of the statement. The
        // name is enough, as the check below looks at the names in the chooser's list.
        QFile(QDir(shop).filePath(QStringLiteral("SHOP.MDB"))).open(QIODevice::WriteOnly);
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        // One click on the folder's entry opens it.
        clickDirectory(setup.Dir1, shop);
        QCOMPARE(setup.Dir1->path(), shop);
        QCOMPARE(setup.Text1->text(), shop);

        QTest::mouseClick(setup.Command1, Qt::LeftButton);
        QCOMPARE(QDir::currentPath(), shop);
        QCOMPARE(appState().DataDirectory, shop);
        QVERIFY(!appState().KeepStartupDirectory);
        // The file holds the path in UTF-8 followed by CR LF, with no quotes even though there is
        // a comma in it.
        QCOMPARE(dataDirectoryFileBytes(), shop.toUtf8() + "\r\n");
        QCOMPARE(DataDirectoryFile::read().value_or(QString()), shop); // the comma survives
        QVERIFY(!setup.isVisible());
        QCOMPARE(frame().Label2->text(), shop);
        // The whole list is compared, so the chooser must have moved to the new directory and
        // dropped what it listed before.
        QCOMPARE(Forms::ifLoaded<ChooseDB>()->File1->fileNames(), QStringList {"SHOP.MDB"});
    }

    void anotherDriveThenOk()
    {
        const QString second = gui->env().path(QStringLiteral("second"));
        QVERIFY(QDir().mkpath(second + QStringLiteral("/books")));
        QFile(second + QStringLiteral("/books/BOOKS.MDB")).open(QIODevice::WriteOnly);
        // Declared before the guard on purpose. Locals are destroyed in reverse order, so the
        // guard takes the pointer out of FileSystemSource before this object goes.
        TwoDrives drives(second);
        FileSystemSource::setCurrent(&drives);
        // A failed QVERIFY or QCOMPARE returns from the function at once; the guard puts the
        // source back on that path too, so later tests do not use a dead object.
        auto restore = qScopeGuard([] { FileSystemSource::setCurrent(nullptr); });
        ScriptedMsgBox boxes;
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        QCOMPARE(setup.Drive1->drive(), QDir::homePath());

        const QByteArray remembered = dataDirectoryFileBytes();
        // Index 1 is the second root given by TwoDrives::drives(). The directory list has to move
        // to that root as a result.
        setup.Drive1->setCurrentIndex(1);
        QCOMPARE(setup.Dir1->path(), second);
        // Choosing is not yet O.K.: nothing made current, nothing written.
        QCOMPARE(QDir::currentPath(), gui->env().data());
        QCOMPARE(dataDirectoryFileBytes(), remembered);
        QVERIFY(setup.Dir1->setPath(second + QStringLiteral("/books")));
        QTest::mouseClick(setup.Command1, Qt::LeftButton);
        QCOMPARE(QDir::currentPath(), second + QStringLiteral("/books"));
        QCOMPARE(dataDirectoryFileBytes(), second.toUtf8() + "/books\r\n");
        QCOMPARE(Forms::ifLoaded<ChooseDB>()->File1->fileNames(), QStringList {"BOOKS.MDB"});

        // Change again: back to the home folder, and the drive list says so.
        Form4::open();
        // The reference taken before O.K. is used again here, so Form4::open() must bring back the
        // same window and not build a new one.
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        // The drive list was left on entry 1 by the first round. Change must set both lists again,
        // or the drive shown would not match the folder.
        QCOMPARE(setup.Drive1->drive(), QDir::homePath());
        QCOMPARE(setup.Dir1->path(), QDir::homePath());
    }

    // What is typed into the box is what O.K. takes; a folder that is not there is
    // refused with the window left open and nothing made current or written.
    void okTakesTheFolderTyped_data()
    {
        QTest::addColumn<QString>("typed"); // "@" stands for the test's root, "~" the home folder
        QTest::addColumn<QString>("taken"); // empty: refused
        QTest::addColumn<QString>("message");
        QTest::newRow("absolute") << "@/typed"
                                  << "@/typed"
                                  << "";
        // Same result as the row above: the outer blanks and the last slash are dropped before the
        // folder is taken, so the remembered file holds the plain path.
        QTest::newRow("with blanks and a trailing slash") << "  @/typed/  "
                                                          << "@/typed"
                                                          << "";
        QTest::newRow("below home") << "~/typed"
                                    << "~/typed"
                                    << "";
        QTest::newRow("missing") << "@/nowhere"
                                 << ""
                                 << "The folder \"@/nowhere\" does not exist.";
        QTest::newRow("a file") << "@/typed/file.txt"
                                << ""
                                << "\"@/typed/file.txt\" is a file, not a folder.";
        QTest::newRow("empty") << ""
                               << ""
                               << "Type the folder of the data, or choose it with Change.";
    }
    void okTakesTheFolderTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, taken);
        QFETCH(QString, message);
        // Asking for "." can leave a "/." at the end of the path. cleanPath() drops it, so that
        // "@/typed" expands to the same spelling that the results are compared with.
        const QString root = QDir::cleanPath(gui->env().path(QStringLiteral(".")));
        // Takes the text by value because replace() changes it in place. The same expansion serves
        // the typed text, the expected folder and the message, so the rows can be written without
        // knowing the temporary paths.
        const auto place = [root](QString text) {
            return text.replace(u'@', root).replace(u'~', QDir::homePath());
        };
        QVERIFY(QDir().mkpath(place(QStringLiteral("@/typed"))));
        QVERIFY(QDir().mkpath(place(QStringLiteral("~/typed"))));
        QFile(place(QStringLiteral("@/typed/file.txt"))).open(QIODevice::WriteOnly);
        const QByteArray remembered = dataDirectoryFileBytes();
        ScriptedMsgBox boxes;
        // Registered before Return is pressed, since the box comes up during that key stroke. Rows
        // with an empty message register nothing: an accepted folder should bring up no box.
        if (!message.isEmpty())
            boxes.expect(place(message), QStringLiteral("Directory Set-Up"));
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        // The box opens filled with the current directory. Selecting all and deleting it by key
        // leaves it empty, so the row's text is not added to the old path; for the "empty" row it
        // stays that way.
        setup.Text1->selectAll();
        QTest::keyClick(setup.Text1, Qt::Key_Backspace);
        QTest::keyClicks(setup.Text1, place(typed));
        // Return in the box has to do the same as a click on O.K.
        QTest::keyClick(setup.Text1, Qt::Key_Return);
        if (taken.isEmpty()) {
            QVERIFY(setup.isVisible());
            QCOMPARE(QDir::currentPath(), gui->env().data());
            QCOMPARE(dataDirectoryFileBytes(), remembered);
            QCOMPARE(setup.Text1->text(), place(typed)); // to mend
            return;
        }
        QVERIFY(!setup.isVisible());
        QCOMPARE(QDir::currentPath(), place(taken));
        QCOMPARE(appState().DataDirectory, place(taken));
        QCOMPARE(dataDirectoryFileBytes(), place(taken).toUtf8() + "\r\n");
        QCOMPARE(frame().Label2->text(), place(taken));
    }

    void doubleClickOnTheBackgroundIsExit()
    {
        ScriptedMsgBox boxes;
        Form4::open();
        Form4 &setup = *Forms::ifLoaded<Form4>();
        QTest::mouseClick(setup.Command2, Qt::LeftButton);
        // The double click goes to the form itself and not to a control, at a point 5 pixels in
        // from the right and bottom edges; a form 400 by 300 is hit at 395, 295.
        QTest::mouseDClick(&setup, Qt::LeftButton, {},
                           QPoint(setup.width() - 5, setup.height() - 5));
        QVERIFY(!setup.isVisible());
        // Change had shown the drive list. It must be hidden again on the way out, so that the
        // next opening starts without it.
        QVERIFY(setup.Drive1->isHidden());
    }

private:
    // Follows the optional, so it may be used only between init() and cleanup().
    MDIForm1 &frame() { return gui->frame(); }
    std::optional<GuiTestFrame> gui;
};

// Supplies main() with the application object the widgets need. The .moc file is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSetUpWindow)
#include "tst_setupwindow.moc"
