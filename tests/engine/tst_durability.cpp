// Durability across processes: a writer killed mid-stream loses no acknowledged record and
// leaves a sound file; a read-only file opens for reading and refuses its first write.
// The children are this test binary started again with an argument.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace {

// A file that cannot be opened gives an empty array, which can never equal the 32-byte digest of a
// file that was read.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly)
        ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
        : QByteArray();
}

// Callers and child processes rely on this layout: a table "Log" whose ID the engine fills in and
// whose Note they write. The file has to be created first, since createTable() works on a database
// that is already open.
void makeDatabase(const QString &path)
{
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    TableDef t;
    t.name = QStringLiteral("Log");
    t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                {QStringLiteral("Note"), Text, 40, Updatable}};
    t.indexes = {{QStringLiteral("Note"), QStringLiteral("Note")}};
    Database::open(path).createTable(t);
}

// Child: stores records one by one and acknowledges each once update() has returned.
int runWriter(const QString &path)
{
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(QStringLiteral("Log"));
    // The bound lies far beyond the number of records the parent waits for, so the kill lands
    // while the loop is still running.
    for (int i = 0; i < 1000000; ++i) {
        rs.addNew();
        rs.setText(QStringLiteral("Note"), QStringLiteral("entry %1").arg(i));
        rs.update();
        std::printf("%lld\n", rs.value(QStringLiteral("ID")).toLongLong());
        // Stdout is a pipe here and therefore fully buffered. Without the flush, acknowledgements
        // would sit in this process and vanish with the kill, and the parent would wait for lines
        // that had not been sent.
        std::fflush(stdout);
    }
    return 0;
}

// Child: reports what a read-only file allows, one "key value" line each.
int runReadOnlyCheck(const QString &path)
{
    // Turns one operation into output lines: "edit ok" on success, or "edit" with the error number
    // followed by "edit-text" with the message. The name must contain no space, because
    // parseLines() cuts each line at the first one. Catching the error here lets the next attempt
    // run after a refusal.
    auto attempt = [](const char *what, auto work) {
        try {
            work();
            std::printf("%s ok\n", what);
        } catch (const EngineError &e) {
            std::printf("%s %d\n", what, e.number());
            std::printf("%s-text %s\n", what, qPrintable(e.text()));
        }
    };
    // An EngineError outside the attempts, from opening the file, opening the recordset or reading
    // the first note, ends the check with an "open" line. The parent then finds the later keys
    // missing and its comparisons fail.
    try {
        Database db = Database::open(path);
        std::printf("readonly %d\n", db.isReadOnly() ? 1 : 0);
        Recordset rs = db.openRecordset(QStringLiteral("Log"));
        std::printf("first %s\n", qPrintable(rs.text(QStringLiteral("Note"))));
        // The refusal may come from any of the three calls; whichever throws first supplies the
        // reported number.
        attempt("edit", [&] {
            rs.edit();
            rs.setText(QStringLiteral("Note"), QStringLiteral("changed"));
            rs.update();
        });
        attempt("create", [&] {
            TableDef t;
            t.name = QStringLiteral("More");
            t.fields = {{QStringLiteral("N"), Long, 4, Updatable}};
            db.createTable(t);
        });
    } catch (const EngineError &e) {
        std::printf("open %d\n", e.number());
    }
    return 0;
}

// Runs a check as a user whom file modes stop (root is not), from a copy of this binary
// in dir that such a user can run; returns its "key value" lines.
QByteArray runUnprivileged(const QString &dir, const QString &mode, const QString &path)
{
    const QString self = QDir(dir).filePath(QStringLiteral("checker"));
    // The copy is made once per directory. Its permissions let the owner run it when the test is
    // not root, and let others run it when root hands over to another user.
    if (!QFile::exists(self)) {
        QFile::copy(QCoreApplication::applicationFilePath(), self);
        QFile::setPermissions(
            self, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
    }
    QStringList command {self, mode, path};
    // As root the command becomes "setpriv --reuid=65534 --regid=65534 --clear-groups checker mode
    // path". Clearing the supplementary groups matters because one of root's groups could
    // otherwise still grant access to the files.
    if (::geteuid() == 0)
        command = QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                               QStringLiteral("--clear-groups")}
            + command;
    QProcess child;
    // QProcess takes the program apart from its arguments, so without setpriv the leading program
    // name is dropped with mid(1).
    child.start(::geteuid() == 0 ? QStringLiteral("setpriv") : self,
                ::geteuid() == 0 ? command : command.mid(1));
    // A failed run only warns here. The output may then be empty or partial, and it is the
    // caller's comparisons on missing keys that fail the test.
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        qWarning("checker: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput();
}

// Child: what a writable file in a read-only folder allows.
int runFolderCheck(const QString &path)
{
    try {
        Database db = Database::open(path);
        std::printf("readonly %d\n", db.isReadOnly() ? 1 : 0);
        Recordset rs = db.openRecordset(QStringLiteral("Log"));
        // Each write has its own handler, so a refused record does not stop the attempt to create
        // a second database in the same folder.
        try {
            rs.addNew();
            rs.setText(QStringLiteral("Note"), QStringLiteral("new"));
            rs.update();
            std::printf("add ok\n");
        } catch (const EngineError &e) {
            std::printf("add %d\nadd-text %s\n", e.number(), qPrintable(e.text()));
        }
        try {
            Database::create(QFileInfo(path).absolutePath() + QStringLiteral("/OTHER.Mdb"),
                             QStringLiteral("x"));
            std::printf("create ok\n");
        } catch (const EngineError &e) {
            std::printf("create %d\n", e.number());
        }
    } catch (const EngineError &e) {
        std::printf("open %d\n", e.number());
    }
    return 0;
}

// Splits at the first space only, so "add-text cannot write here" gives the key "add-text" and the
// value "cannot write here". Lines without a space, or starting with one, are dropped, as is the
// empty piece after the last newline. If a key repeats, the later line wins.
QMap<QString, QString> parseLines(const QByteArray &out)
{
    QMap<QString, QString> m;
    for (const QByteArray &line : out.split('\n'))
        if (const int sp = line.indexOf(' '); sp > 0)
            m.insert(QString::fromUtf8(line.left(sp)), QString::fromUtf8(line.mid(sp + 1)));
    return m;
}

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNothingAcknowledged_data()
    {
        QTest::addColumn<int>("acknowledgedBeforeKill");
        QTest::newRow("early") << 5;
        QTest::newRow("later") << 40;
        QTest::newRow("later still") << 90;
    }
    void killedWriterLosesNothingAcknowledged()
    {
        QFETCH(int, acknowledgedBeforeKill);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("LOG.Mdb"));
        makeDatabase(path);

        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), path});
        QVERIFY(child.waitForStarted());
        QList<qint64> acknowledged;
        QByteArray pending;
        QElapsedTimer timer;
        timer.start();
        // Each wait lasts at most a second, so the 60-second limit is checked again even if the
        // child stays silent.
        while (acknowledged.size() < acknowledgedBeforeKill && timer.elapsed() < 60000) {
            child.waitForReadyRead(1000);
            pending += child.readAllStandardOutput();
            // A read can end in the middle of a line. From "12\n13\n1" this takes 12 and 13 and
            // keeps "1" in pending until the rest arrives.
            while (pending.contains('\n')) {
                const int nl = pending.indexOf('\n');
                acknowledged << pending.left(nl).toLongLong();
                pending.remove(0, nl + 1);
            }
        }
        QCOMPARE_GE(acknowledged.size(), acknowledgedBeforeKill);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        // A normal exit would mean the writer had ended by itself, so the kill would have tested
        // nothing.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Whatever was acknowledged in the meantime counts too.
        pending += child.readAllStandardOutput();
        for (const QByteArray &line : pending.split('\n'))
            if (line.size())
                acknowledged << line.toLongLong();

        Database db = Database::open(path); // plays back a journal left by the kill
        Recordset rs = db.openRecordset(QStringLiteral("Log"));
        QSet<qint64> stored;
        for (; !rs.eof(); rs.moveNext())
            stored.insert(rs.value(QStringLiteral("ID")).toLongLong());
        // The check runs in one direction only: a record may have been stored although the kill
        // came before its line was printed, so extra stored IDs are allowed.
        for (qint64 id : acknowledged)
            QVERIFY2(stored.contains(id), qPrintable(QStringLiteral("record %1 lost").arg(id)));
        // The engine's objects are emptied before the file is opened directly through SQLite for
        // the integrity check.
        db = Database();
        rs = Recordset();

        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        // The text belongs to the statement and must be copied before sqlite3_finalize() frees it.
        // The verdict is compared only after closing, because a failing QCOMPARE returns from the
        // function at once.
        const QString verdict
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(raw);
        QCOMPARE(verdict, QStringLiteral("ok"));
    }

    void readOnlyFileReadsAndRefusesWrites()
    {
        QTemporaryDir dir;
        // QTemporaryDir makes its directory accessible to the owner alone. The unprivileged child
        // needs read and search permission to reach both the database and the copied checker.
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                          | QFile::ExeGroup));
        const QString path = dir.filePath(QStringLiteral("FIXED.Mdb"));
        makeDatabase(path);
        {
            // The block ends the recordset's life before the file is made read-only and hashed.
            // Its record is the one the child must report as "first".
            Recordset rs = Database::open(path).openRecordset(QStringLiteral("Log"));
            rs.addNew();
            rs.setText(QStringLiteral("Note"), QStringLiteral("kept"));
            rs.update();
        }
        // The owner loses write permission too, because without root the child runs as the file's
        // owner.
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = hashOf(path);

        const auto result
            = parseLines(runUnprivileged(dir.path(), QStringLiteral("--readonly-check"), path));
        QCOMPARE(result.value(QStringLiteral("readonly")), QStringLiteral("1"));
        QCOMPARE(result.value(QStringLiteral("first")), QStringLiteral("kept"));
        QCOMPARE(result.value(QStringLiteral("edit")),
                 QString::number(int(ErrorCode::ReadOnlyDatabase)));
        QCOMPARE(result.value(QStringLiteral("create")),
                 QString::number(int(ErrorCode::ReadOnlyDatabase)));
        // The message names the file that cannot be written.
        QVERIFY2(result.value(QStringLiteral("edit-text")).contains(QLatin1String("FIXED.Mdb")),
                 qPrintable(result.value(QStringLiteral("edit-text"))));
        QCOMPARE(hashOf(path), before);
    }

    // A writable file in a read-only folder: SQLite cannot make its journal there, and
    // the message says it is the folder, naming it.
    void readOnlyFolderIsNamed()
    {
        QTemporaryDir dir;
        // The read-only folder is nested because runUnprivileged() still has to copy the checker
        // into the outer directory, which stays writable for its owner.
        const QString folder = dir.filePath(QStringLiteral("shelf"));
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + QStringLiteral("/SHELF.Mdb");
        makeDatabase(path);
        QVERIFY(QFile::setPermissions(dir.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        // The file is writable for the owner and for others, so whichever user the child runs as,
        // only the folder stands in its way. The folder's own write permission goes last, since
        // creating the database needs it.
        QVERIFY(QFile::setPermissions(
            path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther));
        QVERIFY(QFile::setPermissions(
            folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        const auto result
            = parseLines(runUnprivileged(dir.path(), QStringLiteral("--folder-check"), path));
        // Write permission returns before the first comparison, because a failing QCOMPARE leaves
        // the function and QTemporaryDir must still be able to delete the folder's contents.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The file itself counts as writable; it is the write that gets refused, with the folder's
        // error rather than the file's.
        QCOMPARE(result.value(QStringLiteral("readonly")), QStringLiteral("0"));
        QCOMPARE(result.value(QStringLiteral("add")),
                 QString::number(int(ErrorCode::ReadOnlyFolder)));
        QVERIFY2(result.value(QStringLiteral("add-text")).contains(folder),
                 qPrintable(result.value(QStringLiteral("add-text"))));
        QCOMPARE(result.value(QStringLiteral("create")),
                 QString::number(int(ErrorCode::ReadOnlyFolder)));
    }

    // Killed at any moment, making a database leaves either nothing under its name or a
    // whole empty database, never a file that neither opens nor lets itself be made again.
    void createKilledHalfWayLeavesNoBrokenFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("NEW.Mdb"));
        QElapsedTimer timer;
        timer.start();
        Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
        // One undisturbed creation sets the time scale for the kills. The floor of 200
        // microseconds keeps the delays spread out even if creation is very quick.
        const qint64 takes = std::max<qint64>(timer.nsecsElapsed() / 1000, 200); // microseconds
        QVERIFY(QFile::remove(path));
        int cutShort = 0;
        // The delay grows by a fiftieth of the measured time per round. With 5000 microseconds it
        // runs 0, 100, 200 and so on up to 5900, so kills fall from the very start to somewhat
        // past the expected end.
        for (int i = 0; i < 60; ++i) {
            const pid_t pid = ::fork();
            // The forked child leaves through _exit() on both paths, so it never returns into the
            // test framework, runs the parent's exit handlers or flushes copied output buffers.
            if (pid == 0) {
                try {
                    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
                } catch (...) {
                    ::_exit(1);
                }
                ::_exit(0);
            }
            QVERIFY(pid > 0);
            ::usleep(useconds_t(takes * i / 50));
            ::kill(pid, SIGKILL);
            // Waiting reaps the child and makes sure it is gone before the file is examined. A
            // child that finished before the signal reports a normal exit and is not counted as
            // cut short.
            int status = 0;
            ::waitpid(pid, &status, 0);
            if (WIFSIGNALED(status))
                ++cutShort;
            if (QFile::exists(path)) {
                try {
                    const Database db = Database::open(path);
                    QCOMPARE(db.collatingOrder(), QLatin1String(Database::GeneralCollatingOrder));
                } catch (const EngineError &e) {
                    QFAIL(qPrintable(QStringLiteral("killed after %1 us: %2")
                                         .arg(takes * i / 50)
                                         .arg(e.text())));
                }
            } else {
                // With nothing under the name, creation has to succeed in spite of whatever the
                // killed run left behind. Either branch therefore ends with a file at path, which
                // is why its removal below can be asserted.
                Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
            }
            QVERIFY(QFile::remove(path));
            // A leftover journal must not carry over into the next round. Often there is none, so
            // the result is ignored.
            QFile::remove(path + QStringLiteral("-journal"));
        }
        // If every child had finished before its signal, the checks above would have proved
        // nothing about interruption.
        QVERIFY(cutShort > 0);
        // What a stopped run leaves is hidden from the "*.MDB" list.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.mdb")}, QDir::Files | QDir::Hidden),
                 QStringList());
    }
};

int main(int argc, char **argv)
{
    // The application object comes first because the tests ask it for the path of this binary. The
    // child modes are handled before qExec(), which would otherwise try to read "--writer" and the
    // path as its own arguments.
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--readonly-check") == 0)
        return runReadOnlyCheck(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--folder-check") == 0)
        return runFolderCheck(QString::fromLocal8Bit(argv[2]));
    TestDurability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_durability.moc"
