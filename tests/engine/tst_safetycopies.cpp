// Safety copies of a database file: whole and consistent or absent, kept as the retention
// says, and a kill -9 in the middle of one leaves the older copies as they were. The
// killed child is this test binary started again with an argument.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "engine/SafetyCopies.h"

#include "support/ExpectEngineError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <optional>

#include <QScopeGuard>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/mount.h>

using namespace engine;

namespace {

// A file of the program's own with rows Log records; blobs make it big when asked.
void makeDatabase(const QString &path, int rows, int blobBytes = 16)
{
    // The engine makes the file, then SQLite itself adds the table, so Log is put there without
    // the engine's own calls.
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    // The recursive query counts 1, 2 and so on while i is below the number asked for, so 50 gives
    // IDs 1 to 50. The first row comes without a test, so rows must be at least 1: a 0 would still
    // insert one record.
    const QByteArray sql = QStringLiteral("CREATE TABLE Log (ID INTEGER PRIMARY KEY, Data BLOB);"
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                          "FROM n WHERE i < %1) INSERT INTO Log(Data) SELECT "
                                          "randomblob(%2) FROM n;")
                               .arg(rows)
                               .arg(blobBytes)
                               .toUtf8();
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// "ok" and the number of Log records, as another tool reads the copy.
QString checkCopy(const QString &path)
{
    sqlite3 *db = nullptr;
    QString result;
    // Opened read-only and without the create flag, a missing file is an error and not a new empty
    // database. The result then stays empty and cannot match an expected "ok 50".
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr)
        == SQLITE_OK) {
        sqlite3_stmt *st = nullptr;
        // On a sound file the first row is the single word "ok"; otherwise it is the first problem
        // found, and that text ends up in the failed comparison.
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        // If there is no Log table, prepare leaves st null, the step gives no row and the count is
        // missing from the result.
        sqlite3_prepare_v2(db, "SELECT count(*) FROM Log", -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            result += u' ' + QString::number(sqlite3_column_int64(st, 0));
        sqlite3_finalize(st);
    }
    // Closed outside the condition because SQLite usually hands out a handle even when opening
    // fails; closing a null one does nothing.
    sqlite3_close(db);
    return result;
}

// Names that start with a dot are skipped by QDir unless Hidden is asked for. A folder that does
// not exist also gives an empty list, so an empty answer alone does not prove that the folder is
// there.
QStringList hiddenLeftovers(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral(".*")},
                                  QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Child: one whole copy, then a second one that stops at stopAt percent to be killed.
int runCopier(const QString &path, int stopAt)
{
    const SafetyCopies copies(path);
    // This copy runs to its end before the second starts, so the parent has an older copy to look
    // for after the kill.
    copies.make(SafetyCopies::Reason::Daily);
    std::printf("whole\n");
    // Output to a pipe is buffered, and SIGKILL would throw the buffer away; without the flush the
    // parent would wait for a line that never comes.
    std::fflush(stdout);
    bool told = false;
    // The handler returns true to let the copy go on. It stops once, at the first report of stopAt
    // or more: with 50, reports of 48 and then 52 would stop it at 52.
    copies.make(SafetyCopies::Reason::DeleteTable, [&](int percent) {
        if (percent >= stopAt && !told) {
            told = true;
            std::printf("half\n");
            std::fflush(stdout);
            // Sleeping inside the handler holds the copy where it is, so the kill lands at a known
            // point. If no kill comes in 30 seconds the copy goes on and the child ends normally,
            // which the parent's check for a crash exit catches.
            QThread::sleep(30);
        }
        return true;
    });
    return 0;
}

// Child: restores a copy, telling how far it got, and stops at stopAt percent to be
// killed there (-1: runs to the end).
int runRestorer(const QString &path, const QString &copy, int stopAt)
{
    bool told = false;
    SafetyCopies(path).restore(copy, [&](int percent) {
        // The test for stopAt >= 0 is what makes -1 mean no stop; without it every percentage
        // would be above -1 and the restore would halt at its first report.
        if (stopAt >= 0 && percent >= stopAt && !told) {
            told = true;
            std::printf("stopped\n");
            std::fflush(stdout);
            QThread::sleep(30);
        }
        return true;
    });
    std::printf("restored\n");
    std::fflush(stdout);
    // Stays alive after the finished restore, so that in the -1 case too the parent kills a
    // running process and sees a crash exit.
    QThread::sleep(30);
    return 0;
}

// Adds records to a Log table that is already there. ID is left out, so SQLite numbers on from the
// highest: 25 more after 50 become 51 to 75. As in makeDatabase, rows must be at least 1.
void addRows(const QString &path, int rows)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    const QByteArray sql = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 "
                                          "FROM n WHERE i < %1) INSERT INTO Log(Data) SELECT "
                                          "randomblob(16) FROM n;")
                               .arg(rows)
                               .toUtf8();
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Damage as a disk or a hand editor does it: a page in the middle written over.
void damage(const QString &path)
{
    QFile f(path);
    // ReadWrite keeps what is in the file, where WriteOnly would empty it.
    QVERIFY(f.open(QIODevice::ReadWrite));
    // Bytes 12288 to 16383 are overwritten. The header at the start stays whole, so the file still
    // looks like a database and the damage shows only when its contents are checked.
    QVERIFY(f.seek(4096 * 3));
    f.write(QByteArray(4096, 'x'));
}

// Built from local time and handed over as UTC, so the day and hour read back with toLocalTime are
// the same in whatever time zone the test runs.
QDateTime localAt(int day, int hour)
{
    return QDateTime(QDate(2027, 1, day), QTime(hour, 0), Qt::LocalTime).toUTC();
}

} // namespace

// Each test works in a temporary folder of its own, so they share no files and can run singly or
// in any order. A slot ending in _data supplies the rows for the slot of the same name.
class TestSafetyCopies : public QObject
{
    Q_OBJECT

private slots:
    void copyIsConsistentHiddenAndListed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.Mdb"));
        makeDatabase(path, 50);
        // A change in progress elsewhere is not in the copy; once committed, it is.
        sqlite3 *other = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &other);
        // The transaction stays open: the delete is not committed, so other connections still read
        // 50 records until the COMMIT below, and 49 after it.
        sqlite3_exec(other, "BEGIN; DELETE FROM Log WHERE ID = 1", nullptr, nullptr, nullptr);
        const SafetyCopies copies(path);
        QCOMPARE(checkCopy(copies.make(SafetyCopies::Reason::Daily)), QStringLiteral("ok 50"));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        const QString made = copies.make(SafetyCopies::Reason::DeleteTable);
        QCOMPARE(checkCopy(made), QStringLiteral("ok 49"));
        QVERIFY(QFileInfo(made).absolutePath() == copies.folder());
        QVERIFY(QFileInfo(copies.folder()).fileName().startsWith(u'.'));
        // Neither a plain listing of the folder nor the copies' own folder shows anything
        // but the database and whole copies.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList {QStringLiteral("Shop.Mdb")});
        QVERIFY(hiddenLeftovers(copies.folder()).isEmpty());
        const QList<SafetyCopies::Copy> listed = copies.list();
        QCOMPARE(listed.size(), 2);
        // The newest copy comes first, though the two were made only moments apart.
        QCOMPARE(listed[0].path, made);
        QCOMPARE(listed[0].reason, SafetyCopies::Reason::DeleteTable);
        QVERIFY(qAbs(listed[0].made.secsTo(QDateTime::currentDateTimeUtc())) < 60);
        QVERIFY(copies.madeOnDayOf(QDateTime::currentDateTimeUtc()));
        QVERIFY(!copies.madeOnDayOf(QDateTime::currentDateTimeUtc().addDays(1)));
        // A server address is not a database file, so there is nothing to copy beside it.
        QVERIFY(!SafetyCopies::appliesTo(QStringLiteral("postgresql://u@h/db")));
    }

    // The error codes travel as int, a type QTest columns take as it is, and are cast back where
    // they are compared.
    void refusalsLeaveNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::newRow("copies folder is a file") << "folder-file" << int(ErrorCode::ReadOnlyFolder);
        QTest::newRow("not a database") << "garbage" << int(ErrorCode::NotADatabase);
        QTest::newRow("cancelled") << "cancel" << int(ErrorCode::ReadCancelled);
    }
    void refusalsLeaveNothing()
    {
        QFETCH(QString, setup);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.Mdb"));
        // Set up before there is a file at the path; folder() can already tell where the copies
        // will go, which the folder-file case needs.
        const SafetyCopies copies(path);
        if (setup == QLatin1String("garbage")) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        } else {
            makeDatabase(path, 2000, 2048); // a few steps, so Cancel comes mid-way
        }
        // An ordinary file takes the name the copies' folder would have, so the folder cannot be
        // made.
        if (setup == QLatin1String("folder-file")) {
            QFile f(copies.folder());
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        Recordset::ProgressHandler progress;
        // Returning false cancels. Reports below 30 let the copy go on and the first of 30 or more
        // ends it; in the other cases the handler stays empty.
        if (setup == QLatin1String("cancel"))
            progress = [](int percent) { return percent < 30; };
        EXPECT_ENGINE_ERROR(copies.make(SafetyCopies::Reason::Import, progress), ErrorCode(code));
        QVERIFY(copies.list().isEmpty());
        // In the folder-file case this path is a file, so there is no folder to look into.
        if (QFileInfo(copies.folder()).isDir())
            QCOMPARE(hiddenLeftovers(copies.folder()), QStringList());
    }

    // In the first row the last ten are all of the 10th, 9th and 8th and "7 11". Seven days, the
    // 10th back to the 4th, each keep their earliest copy; the 9 o'clock ones of the 8th to 10th
    // are already in, so four are added and 14 remain. In the last row "10 11" is the one latest,
    // and three days add "10 9", "9 9" and "8 9".
    void retentionKeepsTheLastAndOnePerDay_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("days");
        QTest::addColumn<QStringList>("kept"); // "day hour", newest first
        // Three copies a day, at 9, 10 and 11, on the 1st to the 10th; now is the 10th, noon.
        QTest::newRow("defaults") << 10 << 7
                                  << QStringList {"10 11", "10 10", "10 9", "9 11", "9 10",
                                                  "9 9",   "8 11",  "8 10", "8 9",  "7 11",
                                                  "7 9",   "6 9",   "5 9",  "4 9"};
        QTest::newRow("last two only") << 2 << 0 << QStringList {"10 11", "10 10"};
        QTest::newRow("one and three days")
            << 1 << 3 << QStringList {"10 11", "10 9", "9 9", "8 9"};
    }
    void retentionKeepsTheLastAndOnePerDay()
    {
        QFETCH(int, last);
        QFETCH(int, days);
        QFETCH(QStringList, kept);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.Mdb"));
        makeDatabase(path, 3);
        const SafetyCopies copies(path);
        // Thirty copies in all, each given its time by the last argument, so ten days pass without
        // waiting.
        for (int day = 1; day <= 10; ++day)
            for (int hour = 9; hour <= 11; ++hour)
                copies.make(SafetyCopies::Reason::Daily, {}, localAt(day, hour));
        copies.prune({last, days}, localAt(10, 12));
        QStringList left;
        for (const SafetyCopies::Copy &c : copies.list()) {
            const QDateTime local = c.made.toLocalTime();
            // Numbers are written without leading zeros to match the rows, as in "9 11". The lists
            // are compared in order, so list() must also give the newest first.
            left << QStringLiteral("%1 %2").arg(local.date().day()).arg(local.time().hour());
            QCOMPARE(checkCopy(c.path), QStringLiteral("ok 3"));
        }
        QCOMPARE(left, kept);
    }

    void restorePutsTheCopyInPlaceAndKeepsTheFileAsItWas()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Shop.Mdb"));
        makeDatabase(path, 50);
        const SafetyCopies copies(path);
        const QString earlier = copies.make(SafetyCopies::Reason::DeleteTable);
        // The file now has 75 records and the copy 50, so the counts below tell which of the two
        // is being read.
        addRows(path, 25);
        const QList<SafetyCopies::TableCount> held = SafetyCopies::contents(earlier);
        QCOMPARE(held.size(), 1);
        QCOMPARE(held[0].name, QStringLiteral("Log"));
        QCOMPARE(held[0].records, 50);

        // restore returns the path of the copy it made of the file as it was, here with 75
        // records, before the earlier state took its place.
        const QString before = copies.restore(earlier);
        QCOMPARE(checkCopy(path), QStringLiteral("ok 50"));
        QCOMPARE(checkCopy(before), QStringLiteral("ok 75"));
        QCOMPARE(copies.list().size(), 2);
        QCOMPARE(copies.list()[0].reason, SafetyCopies::Reason::BeforeRestore);
        QCOMPARE(SafetyCopies::reasonText(SafetyCopies::Reason::BeforeRestore),
                 QStringLiteral("Before a restore"));
        // Nothing but the file and the copies' folder beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList {QStringLiteral(".Shop.Mdb.copies"), QStringLiteral("Shop.Mdb")}));
        // The program opens the restored file afresh and sees it.
        QCOMPARE(Database::open(path).openRecordset(QStringLiteral("Log")).recordCount(), 50);
    }

    void restoreRefusalsChangeNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::newRow("copy damaged by hand") << "damaged" << int(ErrorCode::DatabaseDamaged);
        QTest::newRow("copy is no database") << "garbage" << int(ErrorCode::DatabaseDamaged);
        QTest::newRow("still open in the program") << "open" << int(ErrorCode::DatabaseInUse);
        QTest::newRow("another program writing") << "writer" << int(ErrorCode::DatabaseInUse);
        QTest::newRow("cancelled") << "cancel" << int(ErrorCode::ReadCancelled);
        QTest::newRow("no room for the file's own copy") << "full" << int(ErrorCode::DiskFull);
    }
    void restoreRefusalsChangeNothing()
    {
        QFETCH(QString, setup);
        QFETCH(int, code);
        QTemporaryDir dir;
        const QByteArray where = QFile::encodeName(dir.path());
        // Room for the file and one copy, not for a second.
        if (setup == QLatin1String("full")
            && ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=1500k") != 0)
            QSKIP("no small file system can be mounted here");
        // Declared after dir and where, so it runs before either is destroyed: the file system is
        // off before the temporary folder is removed, also when a check fails and the test returns
        // early. MNT_DETACH takes it out of the tree even if something in it is still open.
        const auto unmount = qScopeGuard([&] {
            if (setup == QLatin1String("full"))
                ::umount2(where.constData(), MNT_DETACH);
        });
        const QString path = dir.filePath(QStringLiteral("Shop.Mdb"));
        // The size matters for the "full" case. With pages of 4096 bytes three such records fit on
        // one, so 400 need about 134 pages or 536 KB: two files of that fit into 1500 KB, three do
        // not.
        makeDatabase(path, 400, 1024);
        const SafetyCopies copies(path);
        const QString copy = copies.make(SafetyCopies::Reason::Daily);
        // The file has 410 records and the copy 400, so the final count shows whether the file was
        // replaced.
        addRows(path, 10);
        if (setup == QLatin1String("damaged"))
            damage(copy);
        if (setup == QLatin1String("garbage")) {
            // WriteOnly empties the copy first, so nothing of the database is left in it, not even
            // its header.
            QFile f(copy);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(8192, 'x'));
        }
        // Declared outside the condition so that the recordset is still open while restore runs.
        std::optional<Recordset> held;
        if (setup == QLatin1String("open"))
            held = Database::open(path).openRecordset(QStringLiteral("Log"));
        sqlite3 *other = nullptr;
        if (setup == QLatin1String("writer")) {
            sqlite3_open(QFile::encodeName(path).constData(), &other);
            // BEGIN IMMEDIATE takes the write lock at once. The delete is rolled back after the
            // attempt, so record 1 counts again and the file must have all 410.
            sqlite3_exec(other, "BEGIN IMMEDIATE; DELETE FROM Log WHERE ID = 1", nullptr, nullptr,
                         nullptr);
        }
        Recordset::ProgressHandler progress;
        if (setup == QLatin1String("cancel"))
            progress = [](int percent) { return percent < 70; };
        // Caught here by hand because the message is checked too: for a damaged copy it must name
        // that copy's file.
        try {
            copies.restore(copy, progress);
            QFAIL("restored");
        } catch (const EngineError &e) {
            QCOMPARE(int(e.code()), code);
            if (code == int(ErrorCode::DatabaseDamaged))
                QVERIFY2(e.text().contains(QFileInfo(copy).fileName()), qPrintable(e.text()));
        }
        if (other) {
            sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        }
        // Both holds on the file are let go before it is read again.
        held.reset();
        QCOMPARE(checkCopy(path), QStringLiteral("ok 410"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList {QStringLiteral(".Shop.Mdb.copies"), QStringLiteral("Shop.Mdb")}));
        // A damaged copy is left where it is, for the user to see.
        QVERIFY(QFileInfo::exists(copy));
    }

    void killDuringRestoreLeavesTheOldFileOrTheRestoredOne_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<QString>("left");
        QTest::newRow("keeping the file as a copy") << 25 << "ok 3000";
        QTest::newRow("writing the restored file") << 75 << "ok 3000";
        QTest::newRow("done") << -1 << "ok 2000";
    }
    void killDuringRestoreLeavesTheOldFileOrTheRestoredOne()
    {
        QFETCH(int, stopAt);
        QFETCH(QString, left);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Big.Mdb"));
        // About 8 MB of blobs, so that the restore reports progress on its way and can be stopped
        // between start and end.
        makeDatabase(path, 2000, 4096);
        const SafetyCopies copies(path);
        const QString copy = copies.make(SafetyCopies::Reason::Daily);
        addRows(path, 1000);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--restorer"), path, copy, QString::number(stopAt)});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        // Output can arrive in pieces, so it is gathered until a whole line is there. The loop
        // also ends when the child exits or is silent for 30 seconds.
        while (!out.contains("stopped\n") && !out.contains("restored\n")
               && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        QVERIFY2(!out.isEmpty(), qPrintable(child.readAllStandardError()));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        // A crash exit shows that the child was still running when killed and had not ended by
        // itself.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(checkCopy(path), left);
        if (stopAt == 75) {
            // The killed restore's half file is not the database and a next one goes on.
            QCOMPARE(checkCopy(copies.restore(copy)), QStringLiteral("ok 3000"));
            // The second restore ran to its end, so the file now has the copy's 2000 records,
            // while its 3000 were kept in the copy checked above.
            QCOMPARE(checkCopy(path), QStringLiteral("ok 2000"));
        }
        QCOMPARE(checkCopy(copy), QStringLiteral("ok 2000"));
    }

    void killDuringCopyKeepsOlderCopiesAndListsNoHalfOne_data()
    {
        QTest::addColumn<int>("stopAt");
        QTest::newRow("at the first step") << 0;
        QTest::newRow("half-way") << 50;
        QTest::newRow("at the last step") << 95;
    }
    void killDuringCopyKeepsOlderCopiesAndListsNoHalfOne()
    {
        QFETCH(int, stopAt);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Big.Mdb"));
        makeDatabase(path, 3000, 4096);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--copier"), path, QString::number(stopAt)});
        QVERIFY(child.waitForStarted());
        QByteArray out;
        while (!out.contains("half\n") && child.waitForReadyRead(30000))
            out += child.readAllStandardOutput();
        // Both lines must be there in this order: the first copy was finished and the second was
        // under way.
        QVERIFY2(out.contains("whole\nhalf\n"), out.constData());
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const SafetyCopies copies(path);
        // The killed copy is there under its hidden temporary name, and not listed.
        const QStringList leftovers = hiddenLeftovers(copies.folder());
        // Something must be left over, or the kill did not come in the middle of a copy and the
        // test would prove nothing.
        QVERIFY(!leftovers.isEmpty());
        for (const QString &name : leftovers)
            QVERIFY2(name.startsWith(QLatin1String(".making-")), qPrintable(name));
        const QList<SafetyCopies::Copy> listed = copies.list();
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed[0].reason, SafetyCopies::Reason::Daily);
        QCOMPARE(checkCopy(listed[0].path), QStringLiteral("ok 3000"));
        // The next copy is made as if nothing had happened.
        QCOMPARE(checkCopy(copies.make(SafetyCopies::Reason::Import)), QStringLiteral("ok 3000"));
        // The first daily copy and the new one; the killed copy still does not count.
        QCOMPARE(copies.list().size(), 2);
    }
};

// The child modes are looked for before QTest sees the arguments, as it would not know them. The
// number of arguments is tested first, so argv is not read past its end; with any other command
// line the tests run.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--copier") == 0)
        return runCopier(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    if (argc == 5 && qstrcmp(argv[1], "--restorer") == 0)
        return runRestorer(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QByteArray(argv[4]).toInt());
    TestSafetyCopies test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safetycopies.moc"
