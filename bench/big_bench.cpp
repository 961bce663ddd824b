// Ten million records through the real windows, off screen: the chooser's pick and
// Browse, the longest time the event loop is blocked, a look-up's first match and whole
// set, and the program's memory. Ratios against the raw C API in the same run; see
// README.md.
#include "BenchSupport.h"
#include "EventLoopBlock.h"
#include "database/ChooseDB.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/LookupCount.h"
#include "records/ShowRecordWindow.h"
#include "state/AppState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace engine;

namespace {
using bench::check;

// The second argument replaces this. The count also goes into the file's name and is what the
// record count, MoveLast and the look-up text are checked against.
int records = 10000000;
// Rounds for the look-ups, where finding the whole set or counting it takes in ten million
// records; the best of three is kept.
constexpr int Rounds = 3;
// Pick + Browse is short: more rounds, so the best is not one the machine disturbed.
// FILEMINT_BENCH_PICK_ROUNDS sets more for a profiler.
const int PickRounds = qEnvironmentVariableIntValue("FILEMINT_BENCH_PICK_ROUNDS") > 0
    ? qEnvironmentVariableIntValue("FILEMINT_BENCH_PICK_ROUNDS")
    : 20;

// A wrong answer makes its timing worthless, so the run stops at once. Exit code 3 sets it apart
// from 1 (engine error), 2 (raw SQLite) and 4 (message box).
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::exit(3);
}

// Raised by the three report functions and printed at the end; it does not change the exit code.
int over = 0;

// Judges a figure by its ratio, so the machine's speed largely cancels out. Ours 3.00 ms against
// raw 2.00 ms gives 1.50 x, which is within a target of 2.0; exactly on target also passes. The
// raw time alone picks the decimals for both: two below 10 ms, else one.
void report(const char *name, double ours, double raw, double target)
{
    const double ratio = ours / raw;
    over += ratio > target;
    // Figures under a millisecond keep their hundredths.
    const int digits = raw < 10 ? 2 : 1;
    std::printf("%s: %.2f x (ours %.*f ms, raw %.*f ms; target %.1f)\n", name, ratio, digits, ours,
                digits, raw, target);
    // Output to a pipe or file is buffered in blocks; flushing shows each figure as soon as it is
    // known in a long run.
    std::fflush(stdout);
}

// An absolute limit with no raw side to compare, so the target holds whatever the machine.
void reportMb(const char *name, double mb, double target)
{
    over += mb > target;
    std::printf("%s: %.1f MB (target %.0f MB)\n", name, mb, target);
    std::fflush(stdout);
}

void reportMs(const char *name, double ms, double target)
{
    over += ms > target;
    std::printf("%s: %.1f ms (target %.0f ms)\n", name, ms, target);
    std::fflush(stdout);
}

// Wall time of one call. Nanoseconds are divided as a double, so 1,500,000 ns gives 1.5 ms and
// short steps keep their fraction.
double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The look-ups depend on this mix: "Sm" begins 2 of the 20 and "ab" is inside 3 (Crabtree, Abbott,
// Gable), so '*ab*' finds about 15%, some 1.5 million of ten million. fill() draws with a literal
// 20, which must follow the length of this list.
const char *const Surnames[]
    = {"Smith", "Jones",  "Taylor", "Brown",   "Crabtree", "Wilson", "Abbott",
       "Evans", "Walker", "White",  "Roberts", "Green",    "Hall",   "Wood",
       "Gable", "Clarke", "Patel",  "Khan",    "Lewis",    "Smart"};
// None of these contains "ab", so only the surname decides a match. fill() draws with a literal 8,
// which must match this list too.
const char *const Forenames[]
    = {"John", "Mary", "Peter", "Anne", "David", "Susan", "Paul", "Helen"};

// One transaction, one prepared insert, no index until the rows are in.
void fill(const QString &path)
{
    // The engine creates the file and the table, so their layout is its own; only the rows go in
    // through the raw API, for speed.
    Database::create(path, Database::GeneralCollatingOrder);
    Database db = Database::open(path);
    TableDef people;
    people.name = "People";
    // The field order is relied on later: box 0 is checked for the ID and box 1 for the name. The
    // insert leaves ID out, so the counter numbers the rows from 1 to the record count, which the
    // first-record and MoveLast checks need.
    people.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                     {"Name", Text, 30, Updatable},
                     {"Price", Currency, 8, Updatable},
                     {"Born", Date, 8, Updatable}};
    db.createTable(people);
    sqlite3 *raw = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &raw), raw);
    check(sqlite3_exec(raw, "PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF; BEGIN", nullptr,
                       nullptr, nullptr),
          raw);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(raw, "INSERT INTO People (Name, Price, Born) VALUES (?, ?, ?)", -1,
                             &insert, nullptr),
          raw);
    // The fixed seed makes a rebuild by the same program draw the same rows, so runs on files of
    // one size can be compared.
    QRandomGenerator random(42);
    for (int i = 0; i < records; ++i) {
        char name[64];
        // The longest name, "Crabtree, Helen", has 15 characters: it fits the buffer and the
        // field's 30, and n is its true length for the bind below.
        const int n = std::snprintf(name, sizeof name, "%s, %s", Surnames[random.bounded(20)],
                                    Forenames[random.bounded(8)]);
        char born[16];
        // Years run from 1920 to 2004. Days stop at 28, so each date exists in whatever month is
        // drawn. The text is 10 characters long, the length bound below.
        std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1920 + random.bounded(85),
                      1 + random.bounded(12), 1 + random.bounded(28));
        // SQLITE_STATIC makes SQLite keep the pointer without copying. That holds because name and
        // born live until the end of this pass, after the step, and the next pass binds again
        // before it steps.
        sqlite3_bind_text(insert, 1, name, n, SQLITE_STATIC);
        // Whole cents divided by 100: 1234567 becomes 12345.67, and the range is 0.00 to 99999.99.
        sqlite3_bind_double(insert, 2, double(random.bounded(10000000)) / 100.0);
        sqlite3_bind_text(insert, 3, born, 10, SQLITE_STATIC);
        check(sqlite3_step(insert), raw);
        sqlite3_reset(insert);
    }
    // The statement goes first, since sqlite3_close refuses a connection that still has one. The
    // commit and close then free the file's lock before the engine writes the index through its
    // own connection.
    sqlite3_finalize(insert);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw);
    sqlite3_close(raw);
    // Building the index over finished rows sorts the names once instead of updating the tree at
    // each insert.
    db.createIndex("People", {"Name", "Name"});
}

} // namespace

// Sets up an off-screen session, builds or reuses the file, then times the real windows against
// raw SQLite on it. The steps share the two windows and appState(), so their order matters: each
// starts from what the one before left or released.
int main(int argc, char **argv)
{
    // Qt picks its platform when QApplication is constructed, so this must come first. A value
    // already set wins, which lets the run use a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application so that the folder outlives it; it is removed when main
    // returns.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // A message handler is a plain function pointer, so the lambda cannot capture; a static
    // variable is how it reaches the handler it replaces. Only messages containing "does not
    // support" are dropped.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            if (!message.contains(QLatin1String("does not support")))
                previous(type, context, message);
        });
    QApplication app(argc, argv);
    // Nobody is there to answer a box, and an unexpected one means a step went wrong, so its text
    // is printed and the run ends.
    setMsgBoxHandler([](const QString &text, int, const QString &title) -> int {
        std::fprintf(stderr, "message box \"%s\" (%s)\n", qPrintable(text), qPrintable(title));
        std::exit(4);
    });
    // Keeps text formatted through the default locale the same on machines with other settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    if (argc > 2)
        records = QString::fromLocal8Bit(argv[2]).toInt();
    // With the count in the name, 1000000 gives Big1000000.Mdb, and files of different sizes lie
    // side by side.
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Big%1.Mdb").arg(records));
    // Comes after the path is made absolute: a relative folder would otherwise be resolved a
    // second time, inside itself.
    QDir::setCurrent(folder);
    // A file found here is used as it stands; whether it really holds that many records shows only
    // at the record count check further down.
    if (!QFile::exists(path)) {
        std::printf("building %d records in %s ...\n", records, qPrintable(path));
        std::fflush(stdout);
        const double ms = msOf([&] { fill(path); });
        std::printf("built in %.1f s\n", ms / 1000);
    } else {
        std::printf("using %s (%d records)\n", qPrintable(path), records);
    }
    std::fflush(stdout);

    try {
        // Warm the cache: both sides read the same file.
        {
            // The leading % leaves no range to seek in an index, so this count has to look at
            // every name.
            sqlite3 *warm = nullptr;
            check(sqlite3_open_v2(path.toUtf8().constData(), &warm, SQLITE_OPEN_READONLY, nullptr),
                  warm);
            check(sqlite3_exec(warm, "SELECT count(*) FROM People WHERE Name LIKE '%ab%'", nullptr,
                               nullptr, nullptr),
                  warm);
            sqlite3_close(warm);
        }
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.showForm();
        Form5 &window = Forms::get<Form5>();
        // Both windows are shown before any clock starts, so showing them is not part of a round.
        window.showForm();
        const auto firstBoxesShow
            = [&](const char *id) { return window.Text1[0]->text() == QLatin1String(id); };
        // Takes the steps a user would: open the file, select the table in the list, pick it,
        // browse. The windows do their own work, so the time covers the whole path.
        const auto pickAndBrowse = [&] {
            chooser.openFile(path);
            const QList<QListWidgetItem *> items
                = chooser.List1->findItems("People", Qt::MatchExactly);
            if (items.isEmpty())
                fail("the chooser does not list the table");
            chooser.List1->setCurrentItem(items.first());
            chooser.pickTable();
            window.browse();
        };

        // Pick + Browse against the raw C API doing the least that shows the same.
        double bestOurs = 1e300, bestRaw = 1e300;
        // The sides take turns, so a slow spell of the machine tends to touch both, and each keeps
        // its lowest time. The releases stand outside the clock.
        for (int r = 0; r < PickRounds; ++r) {
            window.Data1->release();
            chooser.Data1->release();
            bestOurs = std::min(bestOurs, msOf([&] {
                                    pickAndBrowse();
                                    if (!firstBoxesShow("1"))
                                        fail("Browse does not show the first record");
                                }));
            // The raw side starts where ours did, from boxes that show nothing: after our
            // round they show these very texts, and setting a box's own text again lays
            // nothing out (a third of the work of showing it).
            for (int c = 0; c < 4; ++c)
                window.Text1[size_t(c)]->setText(QString());
            bestRaw = std::min(
                bestRaw, msOf([&] {
                    // Opened and closed within the timed part, because our side opens the file in
                    // each round as well.
                    sqlite3 *raw = nullptr;
                    check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY,
                                          nullptr),
                          raw);
                    // table_info gives a row per column in table order, with the name in column 1,
                    // so the four names land in labels 0 to 3.
                    sqlite3_stmt *info = nullptr;
                    check(sqlite3_prepare_v2(raw, "PRAGMA table_info(People)", -1, &info, nullptr),
                          raw);
                    int i = 0;
                    while (sqlite3_step(info) == SQLITE_ROW)
                        window.Label3[size_t(i++)]->setText(QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(info, 1))));
                    sqlite3_finalize(info);
                    sqlite3_stmt *first = nullptr;
                    check(sqlite3_prepare_v2(raw, "SELECT * FROM People ORDER BY rowid LIMIT 1", -1,
                                             &first, nullptr),
                          raw);
                    if (sqlite3_step(first) == SQLITE_ROW)
                        for (int c = 0; c < 4; ++c)
                            window.Text1[size_t(c)]->setText(QString::fromUtf8(
                                reinterpret_cast<const char *>(sqlite3_column_text(first, c))));
                    sqlite3_finalize(first);
                    sqlite3_close(raw);
                }));
        }
        report("pick + Browse until the first record shows vs raw table_info + first row into the "
               "boxes",
               bestOurs, bestRaw, 2.0);
        // Where the time goes: the file's listing, the pick, and Browse, each its best.
        {
            // The three minimums may come from different rounds, so their sum can be less than the
            // best whole time above.
            double listing = 1e300, pick = 1e300, browse = 1e300;
            for (int r = 0; r < PickRounds; ++r) {
                window.Data1->release();
                chooser.Data1->release();
                listing = std::min(listing, msOf([&] { chooser.openFile(path); }));
                pick = std::min(
                    pick, msOf([&] {
                        chooser.List1->setCurrentItem(
                            chooser.List1->findItems("People", Qt::MatchExactly).first());
                        chooser.pickTable();
                    }));
                browse = std::min(browse, msOf([&] { window.browse(); }));
            }
            std::printf(
                "(of which listing the file's tables %.2f ms, the pick %.2f ms, Browse %.2f ms)\n",
                listing, pick, browse);
        }
        // Leaves a profiler with nothing but the pick and Browse; the closing line with the count
        // of missed targets is not printed.
        if (qEnvironmentVariableIsSet("FILEMINT_BENCH_PICK_ONLY"))
            return 0;

        // Memory right after Browse: the whole program.
        window.Data1->release();
        chooser.Data1->release();
        pickAndBrowse();
        reportMb("resident memory of the program after Browse", residentMb(), 100);
        // And once the read between events has read all the ids.
        {
            // Reading goes on only while events are processed, so the loop keeps them running, for
            // two minutes at most.
            QElapsedTimer wait;
            wait.start();
            while (!window.Data1->recordset().idsComplete() && wait.elapsed() < 120000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            // Also catches a reused file whose contents do not match the count in its name.
            if (window.Data1->recordCount() != records)
                fail("the record window's set does not hold every record");
            reportMb("resident memory of the program once all ids are read", residentMb(), 100);
        }

        // The longest block of the event loop.
        window.Data1->release();
        chooser.Data1->release();
        // Opening the file is part of the pick here. longestBlock keeps watching for 300 ms after
        // the work, so reading that follows between events counts too.
        reportMs("longest event-loop block: pick", longestBlock([&] {
                     chooser.openFile(path);
                     chooser.List1->setCurrentItem(
                         chooser.List1->findItems("People", Qt::MatchExactly).first());
                     chooser.pickTable();
                 }),
                 50);
        reportMs("longest event-loop block: Browse", longestBlock([&] { window.browse(); }), 50);
        // Clicking the control's own button sends the move through the same signal as a user's
        // click.
        auto *last = window.Data1->findChild<QToolButton *>("lastRecord");
        reportMs("longest event-loop block: MoveLast", longestBlock([&] { last->click(); }), 50);
        if (window.Text1[0]->text() != QString::number(records))
            fail("MoveLast does not show the last record");
        // Patterns use the engine's * wildcard where the raw queries use %. The query is handed
        // over in appState().RecordSource, and the other two values are passed on as the earlier
        // steps left them.
        const auto lookUp = [&](const char *pattern) {
            appState().RecordSource
                = QStringLiteral("SELECT * FROM People WHERE Name LIKE '%1'").arg(pattern);
            ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
        };
        // A pattern with a fixed beginning, about one record in ten; the next one has its text in
        // the middle, so the beginning of a name cannot narrow the search.
        reportMs("longest event-loop block: look-up 'Sm*'", longestBlock([&] { lookUp("Sm*"); }),
                 50);
        reportMs("longest event-loop block: look-up '*ab*'", longestBlock([&] { lookUp("*ab*"); }),
                 50);

        // '*ab*': the first match in the boxes, and the whole set against native LIKE.
        {
            double first = 1e300;
            for (int r = 0; r < Rounds; ++r) {
                window.Data1->release();
                first = std::min(first, msOf([&] { lookUp("*ab*"); }));
                // Box 1 holds the name. Case is ignored because Abbott matches through its capital
                // A.
                if (window.Text1[1]->text().indexOf("ab", 0, Qt::CaseInsensitive) < 0)
                    fail("the look-up shows no match");
            }
            reportMs("look-up '*ab*' first match in the boxes", first, 50);
            const Database db = Database::open(path);
            sqlite3 *raw = nullptr;
            check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
                  raw);
            double ours = 1e300, native = 1e300;
            int ourCount = 0, nativeCount = 0;
            for (int r = 0; r < Rounds; ++r) {
                ours = std::min(ours, msOf([&] {
                                    // Asking for the count makes the set find every match; opening
                                    // and destroying the set are timed as well.
                                    Recordset set = db.openRecordset(
                                        "SELECT * FROM People WHERE Name LIKE '*ab*'");
                                    ourCount = set.recordCount();
                                }));
                native = std::min(
                    native, msOf([&] {
                        sqlite3_stmt *st = nullptr;
                        check(sqlite3_prepare_v2(
                                  raw,
                                  "SELECT rowid FROM People WHERE Name LIKE '%ab%' ORDER BY rowid",
                                  -1, &st, nullptr),
                              raw);
                        // The ids are collected, not just counted, so the raw side also ends up
                        // holding the whole result in ID order.
                        std::vector<qint64> ids;
                        while (sqlite3_step(st) == SQLITE_ROW)
                            ids.push_back(sqlite3_column_int64(st, 0));
                        nativeCount = int(ids.size());
                        sqlite3_finalize(st);
                    }));
            }
            // Tested before the ratio is reported: times for two different results could not be
            // compared.
            if (ourCount != nativeCount)
                fail("the look-up found another number of records than native LIKE");
            report("look-up '*ab*' whole set vs native LIKE reading all matching ids", ours, native,
                   1.3);

            // The look-up's counts for the status bar, with no window reading its records:
            // read between events until "Look-up: n of N" shows, against the two native
            // counts in one go.
            window.Data1->release();
            appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE Name LIKE '*ab*'");
            // The numbers are plain digits without group separators, as in "Look-up: 1500000 of
            // 10000000"; the wait below compares the whole text.
            const QString wanted
                = QStringLiteral("Look-up: %1 of %2").arg(nativeCount).arg(records);
            double counted = 1e300, worstBlock = 0, nativeCounts = 1e300;
            for (int r = 0; r < Rounds; ++r) {
                // Measures gaps as longestBlock does, but that function stops a fixed time after
                // the work, while this wait ends when a text appears.
                double block = 0;
                QElapsedTimer clock;
                clock.start();
                qint64 last = 0;
                QTimer ticker;
                ticker.setInterval(1);
                QObject::connect(&ticker, &QTimer::timeout, [&] {
                    const qint64 now = clock.nsecsElapsed();
                    block = std::max(block, double(now - last) / 1e6);
                    last = now;
                });
                ticker.start();
                // Set again just before the recount, so the first gap covers what recount() does
                // directly and not the timer's setup.
                last = clock.nsecsElapsed();
                LookupCount::instance().recount();
                while (LookupCount::instance().text() != wanted && clock.elapsed() < 600000)
                    QCoreApplication::processEvents(QEventLoop::AllEvents);
                // The wait also ends after ten minutes; comparing once more tells a finished count
                // from a timeout.
                if (LookupCount::instance().text() != wanted)
                    fail("the look-up's count is not the native one");
                // The time keeps the best round but the block keeps the worst, since a single long
                // freeze is what a user would notice.
                counted = std::min(counted, double(clock.nsecsElapsed()) / 1e6);
                worstBlock = std::max(worstBlock, block);
                nativeCounts
                    = std::min(nativeCounts, msOf([&] {
                                   for (const char *sql :
                                        {"SELECT count(*) FROM People WHERE Name LIKE '%ab%'",
                                         "SELECT count(*) FROM People"}) {
                                       sqlite3_stmt *st = nullptr;
                                       check(sqlite3_prepare_v2(raw, sql, -1, &st, nullptr), raw);
                                       // count(*) returns a single row, so this one step does all
                                       // the counting. The value is not read, as only the time
                                       // matters here.
                                       sqlite3_step(st);
                                       sqlite3_finalize(st);
                                   }
                               }));
            }
            report("look-up count until the status bar shows it vs native count(*) of the look-up "
                   "and the table",
                   counted, nativeCounts, 3.0);
            reportMs("longest event-loop block: the look-up counted", worstBlock, 50);
            // Puts the shared state back to the whole table, so the counter is not left on the
            // look-up.
            appState().RecordSource = QStringLiteral("People");
            LookupCount::instance().recount();
            sqlite3_close(raw);
        }
        // The data controls let go before their windows are unloaded, and the windows go while the
        // application still exists, as widgets must not outlive it.
        window.Data1->release();
        chooser.Data1->release();
        FormRegistry::instance().unloadAll();
    } catch (const EngineError &error) {
        std::fprintf(stderr, "engine error %d: %s\n", error.number(), qPrintable(error.text()));
        return 1;
    }
    // Missed targets still end with exit code 0, so a script has to read this line to notice them.
    std::printf("%d figures over their target\n", over);
    return 0;
}
