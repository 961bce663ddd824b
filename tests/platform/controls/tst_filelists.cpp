/*
 * Checks the file, folder and drive lists against a temporary folder with known contents, and the
 * drive list also against made-up drives. Before each test init() fills the folder with files and
 * subfolders whose names probe the matching rules, and cleanup() removes it after restoring the
 * working directory, which one test changes. Clicks and keys are sent to shown widgets, and signal
 * spies then tell which signals came, how often and with which name.
 */
#include "platform/controls/DirList.h"
#include "platform/controls/DriveList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/FileSystemSource.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates an empty file. A failure is recorded by QVERIFY but leaves only this function, so the
// caller goes on.
void touch(const QString &path)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Drives as a machine with two volumes mounted below the home folder's volume.
class FakeDrives : public FileSystemSource
{
public:
    // "/" is the start of both other drives, so a path below one of those fits two entries.
    QStringList drives() const override { return {"/home/ann", "/", "/media/usb"}; }
    QStringList subfolders(const QString &) const override { return {}; }
    QStringList files(const QString &) const override { return {}; }
    bool isFolder(const QString &) const override { return true; }
};

} // namespace

class TestFileLists : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fileListMatchesPatternIgnoringCase();
    void fileListFollowsCurrentDirectoryUntilPathSet();
    void fileListClicks();
    void fileListClickWithNoFileSelected();
    void dirListShowsAncestorsThenSortedSubfolders();
    void dirListPathChangesBySetPathAndClick();
    void driveListPutsHomeFirstAndPicksLongestRoot();

private:
    // Made in init() and deleted in cleanup(), so no two tests share a folder.
    QTemporaryDir *m_dir = nullptr;
    QString m_oldCwd;
};

void TestFileLists::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The working directory belongs to the whole process, so a change would otherwise carry over
    // into the next test.
    m_oldCwd = QDir::currentPath();
    const QDir d(m_dir->path());
    // Three names end in .mdb in different cases; "mdb" has no dot and must not match. The first
    // two differ only in case, so the temporary folder has to be on a file system that tells them
    // apart.
    for (const char *name : {"BOOKS.MDB", "books.mdb", "NEWBOOKS.Mdb", "notes.txt", "mdb"})
        touch(d.filePath(name));
    // The last name fits the file pattern but is a folder, so it may appear in the folder list
    // only.
    for (const char *name : {"beta", "Alpha", "gamma", "folder.mdb"})
        QVERIFY(d.mkdir(name));
}

void TestFileLists::cleanup()
{
    // Has to come before the folder is removed, or the process could be left in a directory that
    // no longer exists.
    QDir::setCurrent(m_oldCwd);
    delete m_dir;
}

void TestFileLists::fileListMatchesPatternIgnoringCase()
{
    FileList list(QStringLiteral("*.MDB"));
    list.setPath(m_dir->path());
    // Folders never show, whatever their name.
    QCOMPARE(list.fileNames(), (QStringList {"BOOKS.MDB", "books.mdb", "NEWBOOKS.Mdb"}));
    // A semicolon separates patterns. "notes.txt" fits both of them but is listed once.
    list.setPattern(QStringLiteral("*.TXT;N*"));
    QCOMPARE(list.fileNames(), (QStringList {"NEWBOOKS.Mdb", "notes.txt"}));
}

void TestFileLists::fileListFollowsCurrentDirectoryUntilPathSet()
{
    QVERIFY(QDir::setCurrent(m_dir->path()));
    FileList list(QStringLiteral("*.MDB"));
    QCOMPARE(list.count(), 3);

    const QString sub = QDir(m_dir->path()).filePath("beta");
    touch(QDir(sub).filePath("LOANS.MDB"));
    QVERIFY(QDir::setCurrent(sub));
    list.refresh();
    QCOMPARE(list.fileNames(), QStringList {"LOANS.MDB"});
    // Compared with the current path as the system gives it, since the temporary path may lead
    // through a symbolic link and be spelled differently.
    QCOMPARE(list.path(), QDir::currentPath());

    // From here on the list keeps to the path it was given: after the working directory changes,
    // refresh() still finds the three files of the temporary folder.
    list.setPath(m_dir->path());
    QVERIFY(QDir::setCurrent(m_oldCwd));
    list.refresh();
    QCOMPARE(list.count(), 3);
}

void TestFileLists::fileListClicks()
{
    FileList list(QStringLiteral("*.MDB"));
    list.setPath(m_dir->path());
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &FileList::fileClicked);
    QSignalSpy doubles(&list, &FileList::fileDoubleClicked);
    QSignalSpy empty(&list, &FileList::clickedWithoutFile);

    // Row 1 is books.mdb, between BOOKS.MDB and NEWBOOKS.Mdb. The rectangle is in the coordinates
    // of the viewport, so the mouse events go there and not to the list itself.
    const QPoint second = list.visualItemRect(list.item(1)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(list.fileName(), QStringLiteral("books.mdb"));
    QCOMPARE(clicks.size(), 1);
    QCOMPARE(clicks.at(0).at(0).toString(), QStringLiteral("books.mdb"));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, second);
    QCOMPARE(doubles.size(), 1);

    // Keyboard: arrow to the next file, Enter picks it.
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    // Enter gives the same signal as a double click, so a handler for that one covers both ways of
    // picking a file.
    QCOMPARE(doubles.size(), 2);
    QCOMPARE(doubles.at(1).at(0).toString(), QStringLiteral("NEWBOOKS.Mdb"));
    QCOMPARE(empty.size(), 0);
}

void TestFileLists::fileListClickWithNoFileSelected()
{
    QTemporaryDir bare;
    FileList list(QStringLiteral("*.MDB"));
    list.setPath(bare.path());
    list.resize(200, 150);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy clicks(&list, &FileList::fileClicked);
    QSignalSpy empty(&list, &FileList::clickedWithoutFile);
    QCOMPARE(list.count(), 0);
    // There is no item under the mouse, so the click must come as clickedWithoutFile and not as
    // fileClicked with an empty name.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(empty.size(), 1);
    QCOMPARE(clicks.size(), 0);
    QCOMPARE(list.fileName(), QString());
}

void TestFileLists::dirListShowsAncestorsThenSortedSubfolders()
{
    DirList dirs;
    QVERIFY(dirs.setPath(m_dir->path()));
    const QString path = QDir::cleanPath(m_dir->path());
    QCOMPARE(dirs.path(), path);

    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    // Row 0 is the root and each part of the path takes one more row: for /tmp/x the rows are "/",
    // "tmp" and "x", and the path's own row is 2.
    QCOMPARE(dirs.pathRow(), int(parts.size()));
    QCOMPARE(dirs.item(0)->text(), QStringLiteral("/"));
    QCOMPARE(dirs.entryPath(0), QStringLiteral("/"));
    QCOMPARE(dirs.item(dirs.pathRow())->text(), parts.last());
    QStringList subs;
    // The rows below the path's own are its subfolders; the files in the folder must not be among
    // them.
    for (int row = dirs.pathRow() + 1; row < dirs.count(); ++row) {
        subs << dirs.item(row)->text();
        QCOMPARE(dirs.entryPath(row), path + '/' + dirs.item(row)->text());
    }
    QCOMPARE(subs, (QStringList {"Alpha", "beta", "folder.mdb", "gamma"}));
}

void TestFileLists::dirListPathChangesBySetPathAndClick()
{
    DirList dirs;
    dirs.resize(300, 400);
    const QString path = QDir::cleanPath(m_dir->path());
    QSignalSpy changes(&dirs, &DirList::pathChanged);
    QVERIFY(dirs.setPath(path));
    QCOMPARE(changes.size(), 1);
    QVERIFY(dirs.setPath(path + "/"));
    QCOMPARE(changes.size(), 1); // the same folder is no change
    // A failed setPath() returns false, keeps the old path and sends no signal.
    QVERIFY(!dirs.setPath(path + "/missing"));
    QCOMPARE(dirs.path(), path);
    QCOMPARE(changes.size(), 1);

    dirs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dirs));
    QStringList order;
    connect(&dirs, &DirList::pathChanged, this, [&](const QString &p) { order << "change " + p; });
    connect(&dirs, &DirList::entryClicked, this, [&](const QString &p) { order << "click " + p; });

    // Below the path's row come Alpha, beta, folder.mdb and gamma, so gamma is the fourth.
    const int gamma = dirs.pathRow() + 4;
    QCOMPARE(dirs.item(gamma)->text(), QStringLiteral("gamma"));
    dirs.scrollToItem(dirs.item(gamma));
    QTest::mouseClick(dirs.viewport(), Qt::LeftButton, {},
                      dirs.visualItemRect(dirs.item(gamma)).center());
    QCOMPARE(dirs.path(), path + "/gamma");
    // The path has already changed when the click is reported, so a handler of entryClicked can
    // read the new one.
    QCOMPARE(order, (QStringList {"change " + path + "/gamma", "click " + path + "/gamma"}));

    // Up again by the keyboard: the parent entry sits just above the path's own.
    dirs.setCurrentRow(dirs.pathRow() - 1);
    QTest::keyClick(&dirs, Qt::Key_Return);
    QCOMPARE(dirs.path(), path);
    // Three changes in all: the first setPath(), the click on gamma and the way back up.
    QCOMPARE(changes.size(), 3);
}

void TestFileLists::driveListPutsHomeFirstAndPicksLongestRoot()
{
    // Declared before the list that uses it, so it is destroyed after it.
    FakeDrives fake;
    DriveList drives;
    drives.setSource(&fake);
    QCOMPARE(drives.count(), 3);
    QCOMPARE(drives.drive(), QStringLiteral("/home/ann"));
    QSignalSpy changed(&drives, &DriveList::driveChanged);
    // Both "/" and "/media/usb" begin this path, and the longer one wins; "/etc" below fits only
    // "/".
    drives.setDrive("/media/usb/photos");
    QCOMPARE(drives.drive(), QStringLiteral("/media/usb"));
    drives.setDrive("/etc");
    QCOMPARE(drives.drive(), QStringLiteral("/"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("/"));

    // The live machine: the home folder comes first.
    drives.setSource(FileSystemSource::live());
    QCOMPARE(drives.itemText(0), QDir::homePath());
}

QTEST_MAIN(TestFileLists)
#include "tst_filelists.moc"
