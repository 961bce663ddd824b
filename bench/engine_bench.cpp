// The engine against raw SQLite on a million-record table. Every figure is a ratio of
// our time to the raw time for the same work in the same run, best of several rounds,
// so that the machine's speed cancels out. See README.md.
#include "platform/engine/Database.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/Recordset.h"

#include <QElapsedTimer>
#include <QLocale>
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

constexpr int Records = 1000000;
constexpr int Reads = 10000;
constexpr int Rounds = 7;

double bestMs(const std::function<void()> &work, int rounds = Rounds)
{
    double best = 1e300;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// Ours and raw alternate round by round, so that a busy machine slows both alike.
void measure(const char *name, const std::function<void()> &ours, const std::function<void()> &raw);

struct Figure
{
    const char *name;
    double ours;
    double raw;
};

std::vector<Figure> figures;

void report(const char *name, double ours, double raw)
{
    figures.push_back({name, ours, raw});
    std::printf("%s: %.2f x (ours %.1f ms, raw %.1f ms)\n", name, ours / raw, ours, raw);
    std::fflush(stdout);
}

void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    return stmt;
}

std::vector<qint64> rawIds(sqlite3 *db, const char *sql)
{
    std::vector<qint64> ids;
    sqlite3_stmt *stmt = prepare(db, sql);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(stmt, 0));
    sqlite3_finalize(stmt);
    return ids;
}

// Surnames from a telephone book's spread; "Sm" begins 2 of 60, "ab" is inside 3.
const char *const Surnames[] = {
    "Smith", "Smart", "Jones", "Taylor", "Brown", "Williams", "Wilson", "Johnson", "Davies", "Robinson",
    "Wright", "Thompson", "Evans", "Walker", "White", "Roberts", "Green", "Hall", "Wood", "Jackson",
    "Clarke", "Patel", "Khan", "Lewis", "James", "Phillips", "Mason", "Mitchell", "Rose", "Davis",
    "Rodriguez", "Cox", "Alexander", "Morgan", "Moore", "Martin", "Price", "King", "Lee", "Scott",
    "Crabtree", "Abbott", "Gable", "Young", "Allen", "Baker", "Harris", "Cooper", "Hill", "Ward",
    "Morris", "Turner", "Parker", "Hughes", "Edwards", "Collins", "Stewart", "Murphy", "Bell", "Cook"};
const char *const Forenames[] = {"John", "Mary", "Peter", "Anne", "David", "Susan", "Paul", "Helen",
                                 "Mark", "Karen", "Ian", "Ruth", "Alan", "Jane", "Tom", "Lucy"};

void fill(const QString &path)
{
    Database::create(path, Database::GeneralCollatingOrder);
    {
        Database db = Database::open(path);
        TableDef people;
        people.name = "People";
        people.fields = {{"ID", Long, 4, AutoIncrement | Updatable}, {"Name", Text, 30, Updatable},
                         {"Price", Currency, 8, Updatable}, {"Born", Date, 8, Updatable}};
        people.indexes = {{"Name", "Name"}};
        db.createTable(people);
    }
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = prepare(db, "INSERT INTO People (Name, Price, Born) VALUES (?, ?, ?)");
    QRandomGenerator random(42);
    for (int i = 0; i < Records; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s, %s", Surnames[random.bounded(60)], Forenames[random.bounded(16)]);
        char born[16];
        std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1920 + random.bounded(85), 1 + random.bounded(12),
                      1 + random.bounded(28));
        sqlite3_bind_text(insert, 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 2, double(random.bounded(10000000)) / 100.0);
        sqlite3_bind_text(insert, 3, born, -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void measure(const char *name, const std::function<void()> &ours, const std::function<void()> &raw)
{
    double bestOurs = 1e300;
    double bestRaw = 1e300;
    for (int r = 0; r < Rounds; ++r) {
        bestOurs = std::min(bestOurs, bestMs(ours, 1));
        bestRaw = std::min(bestRaw, bestMs(raw, 1));
    }
    report(name, bestOurs, bestRaw);
}

} // namespace

int main(int argc, char **argv)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/benchXXXXXX" : QString());
    const QString path = dir.filePath("Bench.Mdb");
    std::printf("building %d records in %s ...\n", Records, qPrintable(path));
    std::fflush(stdout);
    fill(path);

    try {
        const Database db = Database::open(path);
        sqlite3 *raw = nullptr;
        check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), raw);

        // Opening a record set on the table: the keyset of a million ids.
        {
            measure("open table record set vs reading all ids",
                    [&] { Recordset set = db.openRecordset("People"); },
                    [&] { rawIds(raw, "SELECT rowid FROM People ORDER BY rowid"); });
        }

        // Record reads. The record set has no call that jumps to a position, so it reads
        // Reads consecutive records with every field; raw SQLite fetches the same ids one
        // prepared statement step each (both autocommit: one implicit transaction a read).
        {
            Recordset set = db.openRecordset("People");
            const QStringList fields = {"ID", "Name", "Price", "Born"};
            const auto ours = [&] {
                set.moveFirst();
                for (int i = 0; i < Reads && !set.eof(); ++i, set.moveNext())
                    for (const QString &f : fields)
                        (void)set.value(f);
            };
            std::vector<qint64> ids = rawIds(raw, "SELECT rowid FROM People ORDER BY rowid LIMIT 10001");
            sqlite3_stmt *fetch = prepare(raw, "SELECT ID, Name, Price, Born FROM People WHERE rowid = ?");
            const auto rawWork = [&] {
                for (int i = 0; i <= Reads && i < int(ids.size()); ++i) {
                    sqlite3_bind_int64(fetch, 1, ids[size_t(i)]);
                    if (sqlite3_step(fetch) == SQLITE_ROW) {
                        for (int c = 0; c < 4; ++c)
                            (void)sqlite3_column_value(fetch, c);
                        (void)sqlite3_column_text(fetch, 1);
                        (void)sqlite3_column_text(fetch, 3);
                    }
                    sqlite3_reset(fetch);
                }
            };
            measure("10000 record reads vs prepared fetches by id", ours, rawWork);
            sqlite3_finalize(fetch);
        }

        // MoveLast then MoveFirst, repeated so the figure is above timer noise.
        {
            constexpr int Repeats = 1000;
            Recordset set = db.openRecordset("People");
            const auto ours = [&] {
                for (int i = 0; i < Repeats; ++i) {
                    set.moveLast();
                    set.moveFirst();
                }
            };
            sqlite3_stmt *last = prepare(raw, "SELECT ID, Name, Price, Born FROM People ORDER BY rowid DESC LIMIT 1");
            sqlite3_stmt *first = prepare(raw, "SELECT ID, Name, Price, Born FROM People ORDER BY rowid LIMIT 1");
            const auto rawWork = [&] {
                for (int i = 0; i < Repeats; ++i) {
                    for (sqlite3_stmt *s : {last, first}) {
                        if (sqlite3_step(s) == SQLITE_ROW)
                            (void)sqlite3_column_text(s, 1);
                        sqlite3_reset(s);
                    }
                }
            };
            measure("1000 x MoveLast+MoveFirst vs reading last and first id", ours, rawWork);
            sqlite3_finalize(last);
            sqlite3_finalize(first);
        }

        // Look-ups: our pattern functions (with the index condition for a prefix) against
        // SQLite's own ASCII-only LIKE on the same file and index.
        measure("look-up 'Sm*' (indexed) vs native LIKE",
                [&] { Recordset set = db.openRecordset("SELECT * FROM People WHERE Name LIKE 'Sm*'"); },
                [&] { rawIds(raw, "SELECT rowid FROM People WHERE Name LIKE 'Sm%' ORDER BY rowid"); });
        measure("look-up '*ab*' vs native LIKE",
                [&] { Recordset set = db.openRecordset("SELECT * FROM People WHERE Name LIKE '*ab*'"); },
                [&] { rawIds(raw, "SELECT rowid FROM People WHERE Name LIKE '%ab%' ORDER BY rowid"); });

        // Figures of the record window's data connection belong here, each as a ratio
        // through report(): binding the connection to "People" until the first record
        // shows (against opening the keyset and fetching one record raw), and one
        // navigation move (against one prepared fetch by id).

        // Memory of a table record set: heap in use before and after opening it.
        {
            malloc_trim(0);
            const size_t before = heapInUse();
            Recordset set = db.openRecordset("People");
            const size_t after = heapInUse();
            std::printf("record set memory: %.1f bytes per record (target 16)\n",
                        double(after - before) / Records);
        }
        sqlite3_close(raw);
    } catch (const EngineError &error) {
        std::fprintf(stderr, "engine error %d: %s\n", error.number(), qPrintable(error.text()));
        return 1;
    }

    const auto worst = std::max_element(figures.begin(), figures.end(), [](const Figure &a, const Figure &b) {
        return a.ours / a.raw < b.ours / b.raw;
    });
    std::printf("worst ratio: %.2f x (%s; target 1.3)\n", worst->ours / worst->raw, worst->name);
    return 0;
}
