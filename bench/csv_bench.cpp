// CSV export and import against the sqlite3 shell on a million-record table: each figure
// is our time over the shell's for the same file in the same run, best of several
// rounds, the two sides alternating. Then the peak memory of both at a tenth of the
// records and at all of them: it must not grow with the file. See README.md.
#include "BenchSupport.h"
#include "exchange/CsvTransfer.h"

#include "engine/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace engine;

namespace {
using bench::check;
using bench::heapInUse;

constexpr int Records = 1000000;
constexpr int Rounds = 3;

void rawExec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

const QList<FieldDef> Columns {{"ID", Long, 4, AutoIncrement},  {"Name", Text, 30, Updatable},
                               {"Qty", Long, 4, Updatable},     {"Price", Currency, 8, Updatable},
                               {"Ratio", Double, 8, Updatable}, {"Born", Date, 8, Updatable},
                               {"Notes", Memo, 0, Updatable}};

void createTable(const QString &path, const QString &name)
{
    Database db = Database::open(path);
    if (db.hasTable(name))
        db.deleteTable(name);
    db.createTable(TableDef {name, 0, Columns, {}});
}

// Names with commas and quotes, so the writer quotes some fields and not others.
void fill(const QString &path, const QString &table, int records)
{
    createTable(path, table);
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = nullptr;
    const QByteArray sql = "INSERT INTO " + table.toUtf8()
        + " (Name, Qty, Price, Ratio, Born, Notes) VALUES (?,?,?,?,?,?)";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr), db);
    const char *const names[]
        = {"Smith, John", "Jones", "O\"Brien", "M\xC3\xBCller", "Taylor, Ann", "Lee"};
    QRandomGenerator random(42);
    for (int i = 0; i < records; ++i) {
        char born[16];
        std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1920 + random.bounded(85),
                      1 + random.bounded(12), 1 + random.bounded(28));
        sqlite3_bind_text(insert, 1, names[random.bounded(6)], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, int(random.bounded(100000)));
        sqlite3_bind_double(insert, 3, double(random.bounded(10000000)) / 100.0);
        sqlite3_bind_double(insert, 4, random.generateDouble());
        sqlite3_bind_text(insert, 5, born, -1, SQLITE_TRANSIENT);
        if (i % 3 == 0)
            sqlite3_bind_text(insert, 6, "a note\nover two lines", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 6);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

void shell(const QString &database, const QStringList &commands)
{
    QProcess p;
    QStringList args;
    for (const QString &c : commands)
        args << QStringLiteral("-cmd") << c;
    args << database << QStringLiteral(".quit");
    p.start(QStringLiteral("sqlite3"), args);
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 shell failed: %s\n", p.readAllStandardError().constData());
        std::exit(2);
    }
}

double ms(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return double(t.nsecsElapsed()) / 1e6;
}

double worst = 0;

void measure(const char *name,
             const std::function<void()> &ours,
             const std::function<void()> &raw,
             const std::function<void()> &prepare,
             double target = 1.5)
{
    double bestOurs = 1e300, bestRaw = 1e300;
    for (int r = 0; r < Rounds; ++r) {
        prepare();
        bestOurs = std::min(bestOurs, ms(ours));
        prepare();
        bestRaw = std::min(bestRaw, ms(raw));
    }
    worst = std::max(worst, bestOurs / bestRaw);
    std::printf("%s: %.2f x (ours %.0f ms, raw %.0f ms; target %.1f)\n", name, bestOurs / bestRaw,
                bestOurs, bestRaw, target);
    std::fflush(stdout);
}

// Heap in use, sampled through the progress calls while the work runs: the most it
// grew over the heap in use before, in kB.
long growthKb(const std::function<void(const csvtransfer::Progress &)> &work)
{
    const size_t before = heapInUse();
    size_t peak = before;
    work([&](qint64, qint64) {
        peak = std::max(peak, heapInUse());
        return true;
    });
    return long((peak - before) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir(argc > 1 ? QDir(QString::fromLocal8Bit(argv[1])).filePath("csvbench-XXXXXX")
                               : QString());
    const QString file = dir.filePath("bench.mdb");
    const QString ours = dir.filePath("ours.csv"), raw = dir.filePath("raw.csv");
    Database::create(file, Database::GeneralCollatingOrder);
    fill(file, "Goods", Records);
    fill(file, "Tenth", Records / 10);
    Database db = Database::open(file);

    measure(
        "export 1,000,000 records", [&] { csvtransfer::exportSource(db, "Goods", ours); },
        [&] {
            shell(file, {".headers on", ".mode csv", ".once " + raw, "SELECT * FROM Goods;"});
        },
        [] {}, 1.2);

    // As the export window runs it: with a progress, which the stream also asks while a
    // step passes many records.
    measure(
        "export 1,000,000 records, with progress",
        [&] { csvtransfer::exportSource(db, "Goods", ours, [](qint64, qint64) { return true; }); },
        [&] {
            shell(file, {".headers on", ".mode csv", ".once " + raw, "SELECT * FROM Goods;"});
        },
        [] {}, 1.2);

    const csvtransfer::Analysis analysis = csvtransfer::analyse(ours);
    Database target = db;
    createTable(file, "Copy");
    const QList<csvtransfer::Column> columns
        = csvtransfer::matchTable(analysis, db.tableDef("Copy"));
    const QList<csvtransfer::Column> proposed = csvtransfer::proposeNewTable(analysis);
    // The records numbered as ours are: 1 to the last, the counter at the last.
    const auto numbered = [&](const char *table) {
        sqlite3 *raw = nullptr;
        check(sqlite3_open(file.toUtf8().constData(), &raw), raw);
        sqlite3_stmt *st = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*), min(ID), max(ID), (SELECT seq FROM "
                                          "sqlite_sequence WHERE name = '")
            + table + "') FROM " + table;
        check(sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr), raw);
        check(sqlite3_step(st), raw);
        const bool ok = sqlite3_column_int(st, 0) == Records && sqlite3_column_int(st, 1) == 1
            && sqlite3_column_int(st, 2) == Records && sqlite3_column_int(st, 3) == Records;
        sqlite3_finalize(st);
        sqlite3_close(raw);
        if (!ok) {
            std::fprintf(stderr, "%s: the records are not numbered 1 to %d\n", table, Records);
            std::exit(2);
        }
    };
    // The raw side: the shell's .import of the same file into a table of the same columns
    // without AUTOINCREMENT (which costs the shell a counter read and write a record), the
    // IDs stored as given; ours lets the counter number the records, as our files do.
    const auto freshRaw = [&] {
        if (Database::open(file).hasTable("Fresh"))
            numbered("Fresh"); // ours, just made
        rawExec(file,
                "DROP TABLE IF EXISTS Raw; DROP TABLE IF EXISTS Fresh;"
                "CREATE TABLE Raw (ID INTEGER PRIMARY KEY, Name VARCHAR(30) COLLATE NOCASE,"
                " Qty INTEGER, Price CURRENCY, Ratio DOUBLE, Born DATETIME,"
                " Notes TEXT COLLATE NOCASE)");
    };
    const auto rawImport = [&] { shell(file, {".mode csv", ".import --skip 1 " + ours + " Raw"}); };
    measure(
        "import 1,000,000 records into a new table (read and check, then store)",
        [&] {
            csvtransfer::import(target, ours, "Fresh", true,
                                csvtransfer::proposeNewTable(csvtransfer::analyse(ours)));
        },
        rawImport, freshRaw, 1.2);
    measure(
        "import 1,000,000 records into a new table (store only)",
        [&] { csvtransfer::import(target, ours, "Fresh", true, proposed); }, rawImport, freshRaw,
        1.2);
    measure(
        "import 1,000,000 records into an existing table (store only)",
        [&] { csvtransfer::import(target, ours, "Copy", false, columns); }, rawImport,
        [&] {
            freshRaw();
            rawExec(file, "DELETE FROM Copy");
        },
        1.2);

    const QString small = dir.filePath("small.csv");
    const long exportSmall
        = growthKb([&](auto &p) { csvtransfer::exportSource(db, "Tenth", small, p); });
    const long exportLarge
        = growthKb([&](auto &p) { csvtransfer::exportSource(db, "Goods", ours, p); });
    rawExec(file, "DELETE FROM Copy");
    const long importSmall = growthKb([&](auto &p) {
        csvtransfer::analyse(small, p);
        csvtransfer::import(target, small, "Copy", false, columns, p);
    });
    rawExec(file, "DELETE FROM Copy");
    const long importLarge = growthKb([&](auto &p) {
        csvtransfer::analyse(ours, p);
        csvtransfer::import(target, ours, "Copy", false, columns, p);
    });
    std::printf("memory, export: peak +%ld kB at 100,000 records, +%ld kB at 1,000,000\n",
                exportSmall, exportLarge);
    std::printf("memory, import: peak +%ld kB at 100,000 records, +%ld kB at 1,000,000\n",
                importSmall, importLarge);
    std::printf("worst ratio: %.2f x\n", worst);
    return 0;
}
