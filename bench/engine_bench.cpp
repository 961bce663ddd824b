// The engine against raw SQLite on a million-record table. Every figure is a ratio of
// our time to the raw time for the same work in the same run, best of several rounds,
// so that the machine's speed cancels out. See README.md.
#include "BenchSupport.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "engine/sqlite/FileConnection.h"
#include "engine/sqlite/SqliteStatement.h"
#include "engine/sqlite/StatementTranslator.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/ShowRecordWindow.h"
#include "state/AppState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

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
using bench::check;
using bench::heapInUse;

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
// prepare runs untimed before each round.
// between runs untimed after the first side of each round.
void measure(const char *name,
             const std::function<void()> &ours,
             const std::function<void()> &raw,
             const std::function<void()> &prepare = {},
             double target = 1.3,
             const std::function<void()> &between = {},
             int rounds = Rounds);

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::exit(3);
}

struct Figure
{
    const char *name;
    double ours;
    double raw;
    double target;
};

std::vector<Figure> figures;

void report(const char *name, double ours, double raw, double target)
{
    figures.push_back({name, ours, raw, target});
    std::printf("%s: %.2f x (ours %.3f ms, raw %.3f ms; target %.1f)\n", name, ours / raw, ours,
                raw, target);
    std::fflush(stdout);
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

void fill(const QString &path)
{
    Database::create(path, Database::GeneralCollatingOrder);
    {
        Database db = Database::open(path);
        TableDef people;
        people.name = "People";
        people.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                         {"Name", Text, 30, Updatable},
                         {"Price", Currency, 8, Updatable},
                         {"Born", Date, 8, Updatable}};
        people.indexes = {{"Name", "Name"}, {"Born", "Born"}};
        db.createTable(people);
    }
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = prepare(db, "INSERT INTO People (Name, Price, Born) VALUES (?, ?, ?)");
    QRandomGenerator random(42);
    for (int i = 0; i < Records; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "%s, %s",
                      bench::Surnames[random.bounded(bench::SurnameCount)],
                      bench::Forenames[random.bounded(bench::ForenameCount)]);
        char born[16];
        std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1920 + random.bounded(85),
                      1 + random.bounded(12), 1 + random.bounded(28));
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

void measure(const char *name,
             const std::function<void()> &ours,
             const std::function<void()> &raw,
             const std::function<void()> &prepare,
             double target,
             const std::function<void()> &between,
             int rounds)
{
    double bestOurs = 1e300;
    double bestRaw = 1e300;
    for (int r = 0; r < rounds; ++r) {
        if (prepare)
            prepare();
        // Each side goes first in every other round: the first after the preparation may
        // meet colder caches (a file another connection has just written).
        const bool oursFirst = r % 2 == 0;
        for (int side = 0; side < 2; ++side) {
            if (side == 1 && between)
                between();
            if ((side == 0) == oursFirst)
                bestOurs = std::min(bestOurs, bestMs(ours, 1));
            else
                bestRaw = std::min(bestRaw, bestMs(raw, 1));
        }
    }
    report(name, bestOurs, bestRaw, target);
}

} // namespace

int main(int argc, char **argv)
{
    // The record window is measured too: off screen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The offscreen platform cannot raise a window, and says so at every show: drop that.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support raise()")))
                previous(type, context, message);
        });
    QApplication app(argc, argv);
    // A message box would wait for a click that never comes: print it and stop.
    setMsgBoxHandler([](const QString &text, int, const QString &title) -> int {
        std::fprintf(stderr, "message box \"%s\" (%s)\n", qPrintable(text), qPrintable(title));
        std::exit(4);
    });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + "/benchXXXXXX" : QString());
    const QString path = dir.filePath("Bench.Mdb");
    QDir::setCurrent(dir.path());
    std::printf("building %d records in %s ...\n", Records, qPrintable(path));
    std::fflush(stdout);
    fill(path);

    try {
        const Database db = Database::open(path);
        sqlite3 *raw = nullptr;
        check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), raw);

        // Opening a record set on the table and reading its keyset of a million ids whole
        // (the set reads them in slices; the count needs all of them).
        {
            measure(
                "open table record set vs reading all ids",
                [&] {
                    Recordset set = db.openRecordset("People");
                    (void)set.recordCount();
                },
                [&] { rawIds(raw, "SELECT rowid FROM People ORDER BY rowid"); });
        }

        // Random record reads: the record set moves to positions drawn with a fixed seed
        // and reads every field; raw SQLite fetches the records of the same ids with one
        // prepared statement (both autocommit: one implicit transaction a read).
        {
            Recordset set = db.openRecordset("People");
            const std::vector<qint64> all = rawIds(raw, "SELECT rowid FROM People ORDER BY rowid");
            std::vector<int> positions(Reads);
            QRandomGenerator random(7);
            for (int &p : positions)
                p = int(random.bounded(quint32(all.size())));
            const QStringList fields = {"ID", "Name", "Price", "Born"};
            const auto ours = [&] {
                for (int p : positions) {
                    set.setAbsolutePosition(p);
                    for (const QString &f : fields)
                        (void)set.value(f);
                }
            };
            sqlite3_stmt *fetch
                = prepare(raw, "SELECT ID, Name, Price, Born FROM People WHERE rowid = ?");
            const auto rawWork = [&] {
                for (int p : positions) {
                    sqlite3_bind_int64(fetch, 1, all[size_t(p)]);
                    if (sqlite3_step(fetch) == SQLITE_ROW) {
                        for (int c = 0; c < 4; ++c)
                            (void)sqlite3_column_value(fetch, c);
                        (void)sqlite3_column_text(fetch, 1);
                        (void)sqlite3_column_text(fetch, 3);
                    }
                    sqlite3_reset(fetch);
                }
            };
            set.setAbsolutePosition(positions.back());
            if (set.value("ID").toLongLong() != all[size_t(positions.back())])
                fail("a position reached another record than the raw fetch by its id");
            measure("10000 random record reads vs prepared fetches by id", ours, rawWork);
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
            sqlite3_stmt *last = prepare(
                raw, "SELECT ID, Name, Price, Born FROM People ORDER BY rowid DESC LIMIT 1");
            sqlite3_stmt *first
                = prepare(raw, "SELECT ID, Name, Price, Born FROM People ORDER BY rowid LIMIT 1");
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
        measure(
            "look-up 'Sm*' (indexed) vs native LIKE",
            [&] {
                Recordset set = db.openRecordset("SELECT * FROM People WHERE Name LIKE 'Sm*'");
                (void)set.recordCount();
            },
            [&] { rawIds(raw, "SELECT rowid FROM People WHERE Name LIKE 'Sm%' ORDER BY rowid"); });
        measure(
            "look-up '*ab*' vs native LIKE",
            [&] {
                Recordset set = db.openRecordset("SELECT * FROM People WHERE Name LIKE '*ab*'");
                (void)set.recordCount();
            },
            [&] { rawIds(raw, "SELECT rowid FROM People WHERE Name LIKE '%ab%' ORDER BY rowid"); });

        // A date range on the index on Born: the comparison's test that a value is a date
        // (another tool's '15/01/2024' must not match) leaves the index search in place.
        {
            const QString range
                = "SELECT * FROM People WHERE Born > '1/1/1950' AND Born < '1/1/1951'";
            sqlite3_stmt *plan = prepare(raw,
                                         "EXPLAIN QUERY PLAN SELECT rowid FROM People WHERE Born > "
                                         "'1950-01-01' AND Born < '1951-01-01' ORDER BY rowid");
            bool rawIndexed = false;
            while (sqlite3_step(plan) == SQLITE_ROW)
                rawIndexed = rawIndexed
                    || QString::fromUtf8(
                           reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)))
                           .contains(" INDEX ");
            sqlite3_finalize(plan);
            // The record set's own plan, as it asks SQLite when it opens.
            sqlite3 *mine = static_cast<sqlite::FileConnection &>(*db.connection()).handle();
            const auto translated
                = sqlite::translateSelect(range, [&](const QString &t) { return db.tableDef(t); });
            sqlite::SqliteStatement ours(mine,
                                         "EXPLAIN QUERY PLAN SELECT rowid FROM People WHERE ("
                                             + translated.whereSql + ") ORDER BY rowid");
            ours.bindAll(translated.params);
            bool oursIndexed = false;
            while (ours.step())
                oursIndexed = oursIndexed || ours.column(3).toString().contains(" INDEX ");
            ours.reset();
            std::printf("date range plan: %s (raw: %s)\n", oursIndexed ? "index search" : "scan",
                        rawIndexed ? "index search" : "scan");
            if (oursIndexed != rawIndexed)
                fail("the date range's plan differs from the raw one's");
            int matches = 0;
            measure(
                "look-up Born in 1950 (indexed) vs native range",
                [&] {
                    Recordset set = db.openRecordset(range);
                    matches = set.recordCount();
                },
                [&] {
                    rawIds(raw,
                           "SELECT rowid FROM People WHERE Born > '1950-01-01' AND Born < "
                           "'1951-01-01' ORDER BY rowid");
                });
            if (matches
                != int(rawIds(raw,
                              "SELECT rowid FROM People WHERE Born > '1950-01-01' AND Born < "
                              "'1951-01-01'")
                           .size()))
                fail("the date range found another number of records");
        }

        // The record window on the same table, set up as the chooser leaves the state
        // after a click on "People".
        {
            AppState &state = appState();
            state.CurrentDatabase = QFileInfo(path).fileName(); // bare name, current directory
            state.CurrentTable = state.RecordSource = "People";
            const QList<FieldDef> defs = db.fieldDefs("People");
            state.FieldCount = qint16(defs.size());
            for (int i = 0; i < defs.size(); ++i) {
                state.FieldNames[size_t(i)] = defs[i].name;
                state.FieldSizes[size_t(i)] = defs[i].size;
                state.FieldTypes[size_t(i)] = defs[i].type;
            }
            Form5 &window = Forms::get<Form5>();
            const int shown = state.FieldCount;
            // The texts a box must show for the record at a position.
            Recordset expected = db.openRecordset("People");
            const auto boxesShow = [&](int position) {
                expected.setAbsolutePosition(position);
                for (int i = 0; i < shown; ++i)
                    if (window.Text1[size_t(i)]->text()
                        != expected.text(state.FieldNames[size_t(i)]))
                        return false;
                return true;
            };

            // Binding: ShowRecordWindow lays the window out, shows it and refreshes its data
            // connection, which opens the file and the keyset and shows the first record.
            // Raw: opening the file, reading its first record and setting the four texts
            // into the same boxes, the least a program showing the first record does.
            sqlite3_stmt *first
                = prepare(raw, "SELECT ID, Name, Price, Born FROM People WHERE rowid = ?");
            measure(
                "record window bound until the first record shows vs open and the first record",
                [&] {
                    ShowRecordWindow(state.FieldCount, state.RecordWindowMode);
                    if (!boxesShow(0))
                        fail("the record window does not show the first record");
                },
                [&] {
                    sqlite3 *fresh = nullptr;
                    check(sqlite3_open_v2(path.toUtf8().constData(), &fresh, SQLITE_OPEN_READWRITE,
                                          nullptr),
                          fresh);
                    sqlite3_stmt *head = prepare(
                        fresh, "SELECT ID, Name, Price, Born FROM People ORDER BY rowid LIMIT 1");
                    if (sqlite3_step(head) == SQLITE_ROW)
                        for (int c = 0; c < 4; ++c)
                            window.Text1[size_t(c)]->setText(QString::fromUtf8(
                                reinterpret_cast<const char *>(sqlite3_column_text(head, c))));
                    sqlite3_finalize(head);
                    sqlite3_close(fresh);
                },
                [&] { window.Data1->release(); }, 1.5,
                [&] {
                    // Each side starts from empty boxes, as the release leaves them.
                    for (int c = 0; c < 4; ++c)
                        window.Text1[size_t(c)]->setText(QString());
                });

            // One move: the bar's Next button, until the boxes show the next record, against
            // one prepared fetch of that record's fields as text set into the same boxes (the
            // display work no implementation can skip). Averaged over Moves clicks from the
            // first record; each round starts there again, untimed.
            constexpr int Moves = 5000;
            auto *next = window.Data1->findChild<QToolButton *>("nextRecord");
            if (!next || !next->isEnabled())
                fail("the navigation bar has no enabled Next button");
            const std::vector<qint64> ids
                = rawIds(raw, "SELECT rowid FROM People ORDER BY rowid LIMIT 5001");
            bool moved = false;
            measure(
                "navigation-bar Next (5000 moves) vs as many prepared fetches by id",
                [&] {
                    for (int i = 0; i < Moves; ++i)
                        next->click();
                    moved = true;
                },
                [&] {
                    for (int i = 1; i <= Moves; ++i) {
                        sqlite3_bind_int64(first, 1, ids[size_t(i)]);
                        if (sqlite3_step(first) == SQLITE_ROW)
                            for (int c = 0; c < 4; ++c)
                                window.Text1[size_t(c)]->setText(QString::fromUtf8(
                                    reinterpret_cast<const char *>(sqlite3_column_text(first, c))));
                        sqlite3_reset(first);
                    }
                },
                [&] { window.Data1->moveFirst(); }, 1.3);
            // The raw side's texts are in the boxes now: the bar must show its own again.
            window.Data1->moveFirst();
            for (int i = 0; i < Moves && moved; ++i)
                next->click();
            if (!boxesShow(Moves))
                fail("Next did not show the record after the moves");
            sqlite3_finalize(first);
            window.Data1->release();
            FormRegistry::instance().unloadAll();
        }

        // Memory of a table record set: heap in use before and after opening it.
        {
            malloc_trim(0);
            const size_t before = heapInUse();
            Recordset set = db.openRecordset("People");
            (void)set.recordCount();
            const size_t after = heapInUse();
            std::printf("record set memory: %.1f bytes per record (target 16)\n",
                        double(after - before) / Records);
        }

        // Passing records that another program deleted: one Next over a block of 50,000,
        // against as many fetches by id that find nothing. Last, as it deletes records:
        // each round deletes its own block, after the record set was opened.
        {
            constexpr int Gone = 50000;
            sqlite3 *other = nullptr;
            check(
                sqlite3_open_v2(path.toUtf8().constData(), &other, SQLITE_OPEN_READWRITE, nullptr),
                other);
            std::vector<qint64> all;
            Recordset set;
            int round = 0;
            qint64 expected = 0;
            std::vector<qint64> block;
            // The raw side finds the next record in one statement, as a program that knows
            // nothing was deleted in between would not: the least work that shows it.
            sqlite3_stmt *fetch = prepare(
                raw,
                "SELECT ID, Name, Price, Born FROM People WHERE rowid > ? ORDER BY rowid LIMIT 1");
            measure(
                "Next over 50000 records deleted elsewhere vs one fetch of the next record",
                [&] {
                    set.moveNext();
                    if (set.value("ID").toLongLong() != expected)
                        fail("Next did not reach the record after the deleted ones");
                },
                [&] {
                    sqlite3_bind_int64(fetch, 1, block.front() - 1);
                    if (sqlite3_step(fetch) != SQLITE_ROW
                        || sqlite3_column_int64(fetch, 0) != expected)
                        fail("the raw fetch did not reach the record after the deleted ones");
                    for (int c = 0; c < 4; ++c)
                        (void)sqlite3_column_text(fetch, c);
                    sqlite3_reset(fetch);
                },
                [&] {
                    const size_t start = 100000 + size_t(round++) * 10;
                    all = rawIds(raw, "SELECT rowid FROM People ORDER BY rowid");
                    set = db.openRecordset("People");
                    set.setAbsolutePosition(int(start) - 1);
                    block.assign(all.begin() + qsizetype(start),
                                 all.begin() + qsizetype(start + Gone));
                    expected = all[start + Gone];
                    const QByteArray sql
                        = QStringLiteral("DELETE FROM People WHERE rowid >= %1 AND rowid <= %2")
                              .arg(block.front())
                              .arg(block.back())
                              .toUtf8();
                    check(sqlite3_exec(other, sql.constData(), nullptr, nullptr, nullptr), other);
                },
                1.3, {}, 15); // a tenth of a millisecond a round: more rounds for a steady best
            sqlite3_finalize(fetch);
            sqlite3_close(other);
        }
        sqlite3_close(raw);
    } catch (const EngineError &error) {
        std::fprintf(stderr, "engine error %d: %s\n", error.number(), qPrintable(error.text()));
        return 1;
    }

    const auto worst
        = std::max_element(figures.begin(), figures.end(), [](const Figure &a, const Figure &b) {
              return a.ours / a.raw < b.ours / b.raw;
          });
    const auto missed = std::count_if(figures.begin(), figures.end(),
                                      [](const Figure &f) { return f.ours / f.raw > f.target; });
    std::printf("worst ratio: %.2f x (%s; target %.1f); %d of %d figures over their target\n",
                worst->ours / worst->raw, worst->name, worst->target, int(missed),
                int(figures.size()));
    return 0;
}
