// A safety copy of a big database file against the sqlite3 shell's ".backup" of the same
// file, in one run, and the heap a copy holds beyond what it held before, sampled between
// its steps. The file's size in MB is the argument (1024 unless given). See README.md.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/SafetyCopies.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

void makeFile(const QString &path, int megabytes)
{
    engine::Database::create(path, QLatin1String(engine::Database::GeneralCollatingOrder));
    sqlite3 *db = nullptr;
    bench::check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    const QByteArray sql = "CREATE TABLE Blobs (ID INTEGER PRIMARY KEY, Data BLOB);"
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                           "WHERE i < "
        + QByteArray::number(megabytes * 256)
        + ") INSERT INTO Blobs (Data) SELECT randomblob(4000) FROM n;";
    bench::check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Big.Mdb"));
    makeFile(path, megabytes);
    const engine::SafetyCopies copies(path);
    copies.make(engine::SafetyCopies::Reason::Daily); // warms the page cache for both sides

    double ours = 1e300, shell = 1e300;
    size_t heapGrowth = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer timer;
        timer.start();
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {path, QStringLiteral(".backup '%1'").arg(dir.filePath("shell.copy"))});
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0) {
            std::fprintf(stderr, "the sqlite3 shell is needed (Debian: sqlite3)\n");
            return 2;
        }
        shell = std::min(shell, timer.nsecsElapsed() / 1e9);
        QFile::remove(dir.filePath("shell.copy"));

        const size_t before = bench::heapInUse();
        timer.restart();
        const QString made = copies.make(engine::SafetyCopies::Reason::DeleteTable, [&](int) {
            heapGrowth
                = std::max(heapGrowth, bench::heapInUse() - std::min(before, bench::heapInUse()));
            return true;
        });
        ours = std::min(ours, timer.nsecsElapsed() / 1e9);
        QFile::remove(made);
    }
    std::printf("safety copy of %d MB: %.2f s, sqlite3 .backup %.2f s, ratio %.2f (target at most "
                "1.2)\n",
                megabytes, ours, shell, ours / shell);
    std::printf("heap held during the copy: %.2f MB, %.4f of the file (target: flat in the "
                "file's size)\n",
                heapGrowth / 1048576.0, heapGrowth / (megabytes * 1048576.0));
    return 0;
}
