// Durability across processes: a writer killed mid-stream loses no acknowledged record and
// leaves a sound file; a read-only file opens for reading and refuses its first write.
// The children are this test binary started again with an argument.
#include "platform/engine/Database.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <sqlite3.h>
#include <unistd.h>

using namespace engine;

namespace {

// A file that cannot be opened gives an empty array, whereas an empty file still gives a 32-byte
// digest.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

// The Database opened for createTable() is a temporary that goes at the end of its statement, so
// no handle from here is left when a child process opens the file.
void makeDatabase(const QString &path)
{
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    TableDef t;
    t.name = QStringLiteral("Log");
    t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement}, {QStringLiteral("Note"), Text, 40, Updatable}};
    t.indexes = {{QStringLiteral("Note"), QStringLiteral("Note")}};
    Database::open(path).createTable(t);
}

// Child: stores records one by one and acknowledges each once update() has returned.
int runWriter(const QString &path)
{
    Database db = Database::open(path);
    Recordset rs = db.openRecordset(QStringLiteral("Log"));
    // The count is far above the 90 records that the largest data row waits for, so the parent's
    // kill arrives while records are still being stored.
    for (int i = 0; i < 1000000; ++i) {
        rs.addNew();
        rs.setText(QStringLiteral("Note"), QStringLiteral("entry %1").arg(i));
        rs.update();
        // Printing must stay after update(): an id sent earlier would promise a record that the
        // kill could still prevent.
        std::printf("%lld\n", rs.value(QStringLiteral("ID")).toLongLong());
        // Output to a pipe is buffered in blocks, so without the flush the parent would see ids
        // late and a kill would discard those still in the buffer.
        std::fflush(stdout);
    }
    return 0;
}

// Child: reports what a read-only file allows, one "key value" line each.
int runReadOnlyCheck(const QString &path)
{
    // Prints "ok" or the error number and swallows the exception, so a refused edit does not keep
    // the create attempt from running.
    auto attempt = [](const char *what, auto work) {
        try {
            work();
            std::printf("%s ok\n", what);
        } catch (const EngineError &e) {
            std::printf("%s %d\n", what, e.number());
        }
    };
    try {
        Database db = Database::open(path);
        std::printf("readonly %d\n", db.isReadOnly() ? 1 : 0);
        Recordset rs = db.openRecordset(QStringLiteral("Log"));
        std::printf("first %s\n", qPrintable(rs.text(QStringLiteral("Note"))));
        // The refusal may come from any of the three calls; the first one that throws supplies the
        // number.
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
        // When opening fails, this line replaces the others; the parent then finds no "readonly"
        // key and its comparison fails.
        std::printf("open %d\n", e.number());
    }
    return 0;
}

// Splits each line at its first space, so "readonly 1" becomes key "readonly" with value "1".
// Lines without a space, such as the empty piece after the last newline, are skipped, and a
// repeated key keeps its last value.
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
        // Each row kills the writer at a different depth of its work, after at least that many ids
        // have been read.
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
        // The time limit ends the wait if the writer stalls; the size check after the loop then
        // reports the failure.
        while (acknowledged.size() < acknowledgedBeforeKill && timer.elapsed() < 60000) {
            child.waitForReadyRead(1000);
            pending += child.readAllStandardOutput();
            // A read may end in the middle of a number, so only text up to a newline is converted.
            // From "7\n8\n9" this takes 7 and 8 and leaves "9" until the rest arrives.
            while (pending.contains('\n')) {
                const int nl = pending.indexOf('\n');
                acknowledged << pending.left(nl).toLongLong();
                pending.remove(0, nl + 1);
            }
        }
        QCOMPARE_GE(acknowledged.size(), acknowledgedBeforeKill);
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
        // CrashExit shows that the signal ended the writer, and not a normal return from its loop.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Whatever was acknowledged in the meantime counts too.
        pending += child.readAllStandardOutput();
        // The split yields an empty piece after the final newline, which would otherwise be taken
        // as id 0 and reported lost.
        for (const QByteArray &line : pending.split('\n'))
            if (line.size())
                acknowledged << line.toLongLong();

        Database db = Database::open(path); // plays back a journal left by the kill
        Recordset rs = db.openRecordset(QStringLiteral("Log"));
        // The check goes one way only: a record may be stored although its id was never printed,
        // when the kill falls between update() and the flush.
        QSet<qint64> stored;
        for (; !rs.eof(); rs.moveNext())
            stored.insert(rs.value(QStringLiteral("ID")).toLongLong());
        for (qint64 id : acknowledged)
            QVERIFY2(stored.contains(id), qPrintable(QStringLiteral("record %1 lost").arg(id)));
        // Both handles are replaced by empty ones before SQLite opens the file directly.
        db = Database();
        rs = Recordset();

        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        // SQLite answers with the single row "ok" for a sound file and with descriptions of the
        // damage otherwise, so the first row is enough.
        sqlite3_prepare_v2(raw, "PRAGMA integrity_check", -1, &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        const QString verdict = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(raw);
        QCOMPARE(verdict, QStringLiteral("ok"));
    }

    void readOnlyFileReadsAndRefusesWrites()
    {
        QTemporaryDir dir;
        // QTemporaryDir makes a folder that only its owner can enter. Others need read and search
        // rights here, or the unprivileged child could not reach the database; they get no write
        // right.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                      | QFile::ExeGroup));
        const QString path = dir.filePath(QStringLiteral("FIXED.Mdb"));
        makeDatabase(path);
        {
            // The Database is a temporary, so the recordset has to keep working after it is gone.
            // The enclosing block ends the recordset before the file is made read-only and hashed.
            Recordset rs = Database::open(path).openRecordset(QStringLiteral("Log"));
            rs.addNew();
            rs.setText(QStringLiteral("Note"), QStringLiteral("kept"));
            rs.update();
        }
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const QByteArray before = hashOf(path);

        // File modes do not stop root: then the check runs as an unprivileged user, from a
        // copy of this binary that user can run. Anyone else is stopped by the modes.
        const QString self = dir.filePath(QStringLiteral("checker"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), self));
        QFile::setPermissions(self, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        // The list starts with the program itself because setpriv expects the command after its
        // own options. Without setpriv, start() takes the program separately, so mid(1) drops that
        // first entry.
        QStringList command{self, QStringLiteral("--readonly-check"), path};
        if (::geteuid() == 0)
            command = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups")} + command;
        QProcess child;
        child.start(::geteuid() == 0 ? QStringLiteral("setpriv") : self,
                    ::geteuid() == 0 ? command : command.mid(1));
        QVERIFY(child.waitForFinished(30000));
        // Refused writes are reported in the output and still exit with 0, so another code means
        // the check itself did not run through.
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        const QByteArray output = child.readAllStandardOutput();
        const auto result = parseLines(output);
        QCOMPARE(result.value(QStringLiteral("readonly")), QStringLiteral("1"));
        QCOMPARE(result.value(QStringLiteral("first")), QStringLiteral("kept"));
        QCOMPARE(result.value(QStringLiteral("edit")), QString::number(int(ErrorCode::ReadOnlyDatabase)));
        QCOMPARE(result.value(QStringLiteral("create")), QString::number(int(ErrorCode::ReadOnlyDatabase)));
        // Equal hashes show that neither opening the file nor the refused writes altered a single
        // byte.
        QCOMPARE(hashOf(path), before);
    }
};

// The child modes are handled before qExec(), which would otherwise parse their arguments as test
// options. QCoreApplication comes first because the tests ask it for the path of this binary.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0)
        return runWriter(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && qstrcmp(argv[1], "--readonly-check") == 0)
        return runReadOnlyCheck(QString::fromLocal8Bit(argv[2]));
    TestDurability test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_durability.moc"
