// The copy before work that destroys data in bulk: a copy that cannot be made for want of
// room, or that the user cancels, asks whether to go on without one, and leaves no half
// copy listed.
#include "engine/Database.h"
#include "engine/SafetyCopies.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "state/SafetyCopy.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sqlite3.h>
#include <sys/mount.h>

namespace {

// A file of about blobs * 4 KB.
void makeFile(const QString &path, int blobs)
{
    // create() runs first, so the SQL below adds its Log table to a database that already exists.
    engine::Database::create(path, QLatin1String(engine::Database::GeneralCollatingOrder));
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The recursion stops once i reaches blobs, so 150 gives 150 rows of 4000 random bytes, about
    // 600 KB.
    const QByteArray sql = "CREATE TABLE Log (ID INTEGER PRIMARY KEY, Data BLOB);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < "
        + QByteArray::number(blobs) + ") INSERT INTO Log (Data) SELECT randomblob(4000) FROM n";
    QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// Each row forces one way for the copy to fail, scripts the answer to the question that follows,
// then checks the returned decision and what is left on disk.
class TestSafetyCopy : public QObject
{
    Q_OBJECT
private slots:
    void aCopyNotMadeAsks_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("why");
        const QString full = QStringLiteral("No safety copy of Log.Mdb could be made: there is "
                                            "not enough free space on the disk.");
        const QString cancelled = QStringLiteral("The safety copy of Log.Mdb was cancelled.");
        QTest::newRow("disk full, stop") << "full" << int(MsgBoxAnswer::No) << full;
        QTest::newRow("disk full, go on") << "full" << int(MsgBoxAnswer::Yes) << full;
        QTest::newRow("cancelled, stop") << "cancel" << int(MsgBoxAnswer::No) << cancelled;
        QTest::newRow("cancelled, go on") << "cancel" << int(MsgBoxAnswer::Yes) << cancelled;
    }
    void aCopyNotMadeAsks()
    {
        QFETCH(QString, setup);
        QFETCH(int, answer);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QByteArray where = QFile::encodeName(dir.path());
        const bool full = setup == QLatin1String("full");
        // Room for the file, not for its copy.
        if (full && ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1000k") != 0)
            QSKIP("no small file system can be mounted here");
        // Declared after dir, so it runs before dir removes its folder, even when a failed check
        // returns early. MNT_DETACH lets the unmount succeed while files are still open.
        const auto unmount = qScopeGuard([&] {
            if (full)
                ::umount2(where.constData(), MNT_DETACH);
        });
        const QString path = dir.filePath(QStringLiteral("Log.Mdb"));
        // 150 rows take about 600 KB of the 1000 KB mount, leaving too little for a second 600 KB.
        // The cancel rows write about 6 MB, so that the copy lasts long enough to be interrupted.
        makeFile(path, full ? 150 : 1500);

        // The delay is shared by the whole process, so the guard sets it to 300 again for whatever
        // runs next.
        ReadProgress::setDelay(0);
        const auto delay = qScopeGuard([] { ReadProgress::setDelay(300); });
        QTimer poll;
        // A zero interval fires on every pass of the event loop, so the bar is cancelled as soon
        // as it is found. Until then the poll does nothing.
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [] {
            if (QProgressDialog *bar = fixtures::readingBar())
                bar->cancel();
        });
        if (!full)
            poll.start();
        ScriptedMsgBox boxes;
        // DefaultButton2 makes No the default, so a careless Enter does not go on without a copy.
        boxes.expect(why + QStringLiteral("\nGo on without one?"), QStringLiteral("Delete Table"),
                     answer, MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2);
        // True means the caller may go ahead, which here takes a Yes, since no copy exists in
        // either case.
        QCOMPARE(SafetyCopy::beforeChange(nullptr, path, engine::SafetyCopies::Reason::DeleteTable,
                                          QStringLiteral("Delete Table")),
                 answer == int(MsgBoxAnswer::Yes));
        poll.stop();
        QCOMPARE(boxes.unexpected().size(), 0);
        const engine::SafetyCopies copies(path);
        QVERIFY(copies.list().isEmpty());
        // Reads the folder itself, hidden files included, to catch a partial file that list()
        // might not report. A folder that does not exist also gives an empty list.
        QCOMPARE(QDir(copies.folder()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestSafetyCopy)
#include "tst_safetycopy.moc"
