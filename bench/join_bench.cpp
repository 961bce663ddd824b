// A join of ten million orders with a hundred thousand customers on the customers' key,
// through the real record window, off screen: the first joined record shown, the whole
// list of pairs, and the longest time the event loop is blocked while the window reads
// them. Ratios against the raw C API in the same run; see README.md.
#include "BenchSupport.h"
#include "EventLoopBlock.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/JoinTablesWindow.h"
#include "records/ShowRecordWindow.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <vector>

using namespace engine;

namespace {
using bench::check;

// Not a constant, because the second argument replaces it before the file name is made and the
// file is filled.
int orders = 10000000;
// Also fixes the range of valid keys: customers are numbered 1 to 100000, so Customers + 1 is a
// number that matches nobody.
constexpr int Customers = 100000;
constexpr int Rounds = 3;
// FILEMINT_BENCH_FIRST_ROUNDS sets more for a profiler.
const int FirstRounds = qEnvironmentVariableIntValue("FILEMINT_BENCH_FIRST_ROUNDS") > 0
    ? qEnvironmentVariableIntValue("FILEMINT_BENCH_FIRST_ROUNDS")
    : 20;

// The raw join: the same pairs, in the same order, as the set reads them.
const char *const RawPairs = "SELECT a.rowid, b.rowid FROM Orders AS a JOIN Customers AS b "
                             "ON a.Cust = b.ID ORDER BY a.rowid, b.rowid";

// Exit code 3 stands for a wrong result, apart from 2 for an engine error and 4 for an unexpected
// message box. A figure over its target does not end the run.
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::exit(3);
}

// Counts the figures over their target, from report() and reportMs() alike, for the last line
// printed.
int over = 0;

void report(const char *name, double ours, double raw, double target)
{
    const double ratio = ours / raw;
    // The comparison adds 1 when the ratio is over the target and 0 otherwise; a ratio equal to
    // the target passes.
    over += ratio > target;
    // Both times get the same precision, chosen by the raw one: a raw 3.217 ms prints as 3.22, a
    // raw 41.36 ms as 41.4.
    const int digits = raw < 10 ? 2 : 1;
    std::printf("%s: %.2f x (ours %.*f ms, raw %.*f ms; target %.1f)\n", name, ratio, digits, ours,
                digits, raw, target);
    std::fflush(stdout);
}

void reportMs(const char *name, double ms, double target)
{
    over += ms > target;
    std::printf("%s: %.1f ms (target %.0f ms)\n", name, ms, target);
    std::fflush(stdout);
}

double msOf(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// One transaction, one prepared insert each; an order names a customer at random, one in
// twenty none (a number no customer has), so the join drops some orders.
void fill(const QString &path)
{
    // The engine makes the file and both tables, so their definitions are the ones the record
    // window reads; only the rows go in through a raw connection, which skips the engine's cost
    // per record.
    Database::create(path, Database::GeneralCollatingOrder);
    Database db = Database::open(path);
    TableDef customers;
    customers.name = "Customers";
    customers.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                        {"Name", Text, 30, Updatable},
                        {"City", Text, 20, Updatable}};
    db.createTable(customers);
    TableDef lines;
    lines.name = "Orders";
    lines.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                    {"Item", Text, 20, Updatable},
                    {"Cust", Long, 4, Updatable},
                    {"Price", Currency, 8, Updatable}};
    db.createTable(lines);
    sqlite3 *raw = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &raw), raw);
    // Without a journal or syncs the inserts do not wait for the disk, but nothing can be rolled
    // back either. That suits only a file being built from nothing. The BEGIN here is closed by
    // the COMMIT after the last order.
    check(sqlite3_exec(raw, "PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF; BEGIN", nullptr,
                       nullptr, nullptr),
          raw);
    // A fixed seed gives the same sequence of draws in each build. Adding, removing or reordering
    // draws below changes which customer each order gets.
    QRandomGenerator random(42);
    sqlite3_stmt *insert = nullptr;
    check(sqlite3_prepare_v2(raw, "INSERT INTO Customers (Name, City) VALUES (?, ?)", -1, &insert,
                             nullptr),
          raw);
    for (int i = 0; i < Customers; ++i) {
        char name[64];
        const int n = std::snprintf(name, sizeof name, "%s, %s",
                                    bench::Surnames[random.bounded(bench::SurnameCount)],
                                    bench::Forenames[random.bounded(bench::ForenameCount)]);
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the buffer
        // must stay alive and unchanged until the step is done. Here it lives for the whole pass
        // of the loop, and the next pass binds anew before it steps.
        sqlite3_bind_text(insert, 1, name, n, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, "Leeds", 5, SQLITE_STATIC);
        check(sqlite3_step(insert), raw);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_prepare_v2(raw, "INSERT INTO Orders (Item, Cust, Price) VALUES (?, ?, ?)", -1,
                             &insert, nullptr),
          raw);
    for (int i = 0; i < orders; ++i) {
        char item[32];
        const int n = std::snprintf(item, sizeof item, "Item %d", i % 5000);
        sqlite3_bind_text(insert, 1, item, n, SQLITE_STATIC);
        // Zero out of 0 to 19 gives the order 100001, beyond the last customer; otherwise the key
        // is 1 to 100000. Of ten million orders about 9.5 million therefore find a customer and
        // appear in the join.
        sqlite3_bind_int64(insert, 2,
                           random.bounded(20) == 0 ? Customers + 1 : 1 + random.bounded(Customers));
        // Whole hundredths from 0.00 to 999.99.
        sqlite3_bind_double(insert, 3, double(random.bounded(100000)) / 100.0);
        check(sqlite3_step(insert), raw);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr), raw);
    sqlite3_close(raw);
}

// Notes the first paint of a box showing a text after it is armed: an earlier paint of
// the window half laid out, its boxes empty, is not the record shown.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QLineEdit *box)
        : m_box(box)
    {
        box->installEventFilter(this);
    }
    // Clears the last result too, so one watch serves every round.
    void arm()
    {
        m_seen = false;
        m_armed = true;
    }
    bool seen() const { return m_seen; }

protected:
    // A filter runs before the box handles the event, so the paint is noted just before it is
    // drawn. Returning false lets the box go on and paint itself. Disarming after the first match
    // leaves later repaints without effect.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_armed && event->type() == QEvent::Paint && !m_box->text().isEmpty())
            m_seen = true, m_armed = false;
        return false;
    }

private:
    QLineEdit *m_box;
    bool m_armed = false;
    bool m_seen = false;
};

} // namespace

int main(int argc, char **argv)
{
    // The platform is read when QApplication is constructed, so it must be set before that; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application so that the folder is removed only after the application is
    // gone.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    // The previous handler is static because a handler must be a plain function pointer: a lambda
    // that captured a local could not be converted to one, while a static can be used without a
    // capture.
    static const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
            // Drops only messages with this phrase; all others go on to the handler that was there
            // before.
            if (!message.contains(QLatin1String("does not support")))
                previous(type, context, message);
        });
    QApplication app(argc, argv);
    // Nobody is there to answer a box in an unattended run, so its text is printed and the run
    // ends instead of waiting.
    setMsgBoxHandler([](const QString &text, int, const QString &title) -> int {
        std::fprintf(stderr, "message box \"%s\" (%s)\n", qPrintable(text), qPrintable(title));
        std::exit(4);
    });
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    if (argc > 2)
        orders = QString::fromLocal8Bit(argv[2]).toInt();
    // The order count is part of the name, so files of different sizes can lie side by side in one
    // folder.
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Join%1.Mdb").arg(orders));
    QDir::setCurrent(folder);
    // An existing file is used as it stands, since building ten million orders takes long. After a
    // change to fill() the old file must be deleted, or the run goes on measuring the old rows.
    if (!QFile::exists(path)) {
        std::printf("building %d orders and %d customers in %s ...\n", orders, Customers,
                    qPrintable(path));
        std::fflush(stdout);
        const double ms = msOf([&] { fill(path); });
        std::printf("built in %.1f s\n", ms / 1000);
    } else {
        std::printf("using %s (%d orders)\n", qPrintable(path), orders);
    }
    std::fflush(stdout);

    try {
        // Warm the cache: both sides read the same file.
        {
            sqlite3 *warm = nullptr;
            check(sqlite3_open_v2(path.toUtf8().constData(), &warm, SQLITE_OPEN_READONLY, nullptr),
                  warm);
            check(sqlite3_exec(warm,
                               "SELECT count(*) FROM Orders AS a JOIN Customers AS b ON a.Cust = "
                               "b.ID",
                               nullptr, nullptr, nullptr),
                  warm);
            sqlite3_close(warm);
        }
        // The raw statements spell out this same join by hand, so a change here must be made in
        // them as well.
        const Database::JoinDef join {"Orders", "Cust", "Customers", "ID", false};
        CurrentPlace::setDatabase(path);
        CurrentPlace::setTable("Orders");
        Form5 &window = Forms::get<Form5>();
        window.showForm();
        // Opens the join without the dialog; used at the end, where the event loop is watched and
        // not the click.
        const auto show = [&] {
            appState().RecordSource = Database::joinSource(join);
            ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
        };
        // Puts the window back on the plain orders before each of our rounds, outside the timing,
        // so each one starts from the same state.
        const auto showOrders = [&] {
            appState().RecordSource = QStringLiteral("Orders");
            ShowRecordWindow(appState().FieldCount, appState().RecordWindowMode);
            QCoreApplication::processEvents();
        };

        // What the user waits for: the record window open on the orders (the file open,
        // its definitions read), O.K. in Join Tables, until the first pair is painted.
        // Against the least a program showing that record does: the same join stepped once
        // on an open connection, its values set into as many boxes like the window's, in a
        // window of its size already shown, and painted. The step alone is printed too.
        sqlite3 *raw = nullptr;
        check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), raw);
        // Box 5 holds the customer's name: the four fields of Orders take boxes 0 to 3, and ID,
        // Name and City of Customers take 4 to 6. Orders alone does not reach it, so a text there
        // shows that the join has arrived.
        PaintWatch painted(window.Text1[5]);
        constexpr int Shown = 7; // both tables' fields
        QWidget rawWindow;
        std::array<QLineEdit *, Shown> rawBoxes {};
        double bestOurs = 1e300, bestRaw = 1e300, bestStep = 1e300;
        double oursCold = 0, rawCold = 0, stepCold = 0;
        QString firstCustomer, rawCustomer;
        // Prepares and finalizes the statement on each call, so the raw side pays for preparing it
        // every round. The column texts belong to the statement, so the callback must copy what it
        // needs before returning.
        const auto firstRow = [&](const std::function<void(sqlite3_stmt *)> &shown) {
            sqlite3_stmt *first = nullptr;
            check(sqlite3_prepare_v2(raw,
                                     "SELECT a.*, b.* FROM Orders AS a JOIN Customers AS b "
                                     "ON a.Cust = b.ID ORDER BY a.rowid, b.rowid LIMIT 1",
                                     -1, &first, nullptr),
                  raw);
            if (sqlite3_step(first) == SQLITE_ROW)
                shown(first);
            sqlite3_finalize(first);
        };
        const auto oursRound = [&] {
            showOrders();
            auto *dialog = new JoinTablesWindow;
            dialog->show();
            QCoreApplication::processEvents();
            // The dialog has to propose the join the raw statement reads; with other fields the
            // two sides would time different work.
            if (dialog->chosen().field != join.field
                || dialog->chosen().otherField != join.otherField
                || dialog->chosen().otherTable != join.otherTable)
                fail("Join Tables proposes another pair of fields");
            // Armed only after the dialog's own events have been handled, so paints caused by
            // opening it are not taken for the answer to the click.
            painted.arm();
            const double ours = msOf([&] {
                dialog->OKButton->click();
                QElapsedTimer waited;
                waited.start();
                // No exec() loop runs here, so the events have to be pumped by hand until the
                // paint comes; after five seconds the run gives up rather than hang.
                while (!painted.seen()) {
                    QCoreApplication::processEvents();
                    if (waited.elapsed() > 5000)
                        fail("the first joined record is never painted");
                }
            });
            // Counts on order 1 having drawn a real customer in fill(); otherwise the join would
            // begin with a later order and this check would end the run.
            if (window.Text1[0]->text() != QLatin1String("1"))
                fail("the join does not show the first order");
            // Kept as the expected name: both raw checks and the engine's check further down
            // compare with it, so one of our rounds must come before any of them.
            firstCustomer = window.Text1[5]->text();
            if (window.Label3[5]->text() != QLatin1String("Customers.Name")
                || firstCustomer.isEmpty())
                fail("the first order's customer does not show");
            for (size_t c = 0; c < Shown; ++c)
                if (window.Text1[c]->isHidden())
                    fail("the join shows fewer fields than both tables have");
            // processEvents() does not deliver deferred deletions, so those posted during the
            // round are carried out here, after the time is taken, and do not pile up over the
            // rounds.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return ours;
        };
        const auto rawRound = [&] {
            // Each round sets its texts into empty boxes, as our boxes held other texts.
            for (QLineEdit *box : rawBoxes)
                box->clear();
            // Paints the emptied boxes before the clock starts, so the timed repaint covers only
            // the new texts.
            rawWindow.repaint();
            const double shown = msOf([&] {
                firstRow([&](sqlite3_stmt *first) {
                    for (int c = 0; c < Shown; ++c)
                        rawBoxes[size_t(c)]->setText(QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(first, c))));
                });
                rawWindow.repaint();
            });
            if (rawBoxes[5]->text() != firstCustomer)
                fail("the raw join's first row shows another customer");
            // The same query again with one text converted and no widget touched, which separates
            // the cost of the data from that of showing it.
            const double step = msOf([&] {
                firstRow([&](sqlite3_stmt *first) {
                    rawCustomer = QString::fromUtf8(
                        reinterpret_cast<const char *>(sqlite3_column_text(first, 5)));
                });
            });
            if (rawCustomer != firstCustomer)
                fail("the raw join's first row is another");
            return std::pair {shown, step};
        };
        for (int r = 0; r < FirstRounds; ++r) {
            // The sides take turns at going first; the first round is ours, which lays out
            // the boxes the raw window copies.
            double ours = 0;
            // Even rounds start with our side, odd ones with the raw side. Round 0 must start with
            // ours for a second reason: rawRound() checks against the name that oursRound() found.
            if (r % 2 == 0)
                ours = oursRound();
            if (r == 0) {
                rawWindow.resize(window.size());
                for (size_t c = 0; c < Shown; ++c) {
                    const BoundTextBox *like = window.Text1[c];
                    // The boxes are children of the raw window, which deletes them. They are made
                    // before it is shown, so showing it shows them too.
                    rawBoxes[c] = new QLineEdit(&rawWindow);
                    rawBoxes[c]->setGeometry(like->geometry());
                    rawBoxes[c]->setFont(like->font());
                    rawBoxes[c]->setFrame(like->hasFrame());
                    rawBoxes[c]->setAlignment(like->alignment());
                    rawBoxes[c]->setReadOnly(like->isReadOnly());
                }
                rawWindow.show();
                QCoreApplication::processEvents();
            }
            const auto [shown, step] = rawRound();
            if (r % 2 == 1)
                ours = oursRound();
            // Round 0 is also kept apart as the cold figure, because the best-of values soon hide
            // what a first opening costs.
            if (r == 0)
                oursCold = ours, rawCold = shown, stepCold = step;
            bestOurs = std::min(bestOurs, ours);
            bestRaw = std::min(bestRaw, shown);
            bestStep = std::min(bestStep, step);
        }
        rawWindow.hide();
        sqlite3_close(raw);
        report("first joined record painted after O.K. vs raw join's first row set into boxes and "
               "painted",
               bestOurs, bestRaw, 2.0);
        std::printf("  against the raw join's first row alone: %.2f x (raw %.3f ms)\n",
                    bestOurs / bestStep, bestStep);
        std::printf("  first round (the join's statements prepared): %.2f x (ours %.3f ms, raw "
                    "shown %.3f ms, raw row alone %.3f ms)\n",
                    oursCold / rawCold, oursCold, rawCold, stepCold);
        // Where the time goes: the engine's opening of the join alone on the open file,
        // with its first record.
        {
            // Held open through the loop, so each round times the opening of the join and not that
            // of the file.
            const Database held = Database::open(path);
            window.Data1->release();
            double open = 1e300;
            for (int r = 0; r < FirstRounds; ++r)
                open = std::min(open, msOf([&] {
                                    Recordset set = held.openJoin(join);
                                    // Reading the name inside the timing makes the figure include
                                    // fetching the first record, and checks it at the same time.
                                    if (set.text(5) != firstCustomer)
                                        fail("the join's set opens on another record");
                                }));
            std::printf("  of which the join's set opening on its first record: %.3f ms\n", open);
        }
        window.Data1->release();

        // Every pair's ids: the join's set, counted, against the raw join stepped whole.
        qint64 rawPairs = 0;
        int ourPairs = 0;
        // The two best times are used again for the whole list, so they must go back to a value
        // that any real time beats.
        bestOurs = bestRaw = 1e300;
        for (int r = 0; r < Rounds; ++r) {
            bestOurs = std::min(bestOurs, msOf([&] {
                                    // The file is opened inside the timing because the raw side
                                    // below opens its own connection inside its timing as well.
                                    Recordset set = Database::open(path).openJoin(join);
                                    ourPairs = set.recordCount();
                                }));
            bestRaw
                = std::min(bestRaw, msOf([&] {
                               sqlite3 *raw = nullptr;
                               check(sqlite3_open_v2(path.toUtf8().constData(), &raw,
                                                     SQLITE_OPEN_READONLY, nullptr),
                                     raw);
                               sqlite3_stmt *pairs = nullptr;
                               check(sqlite3_prepare_v2(raw, RawPairs, -1, &pairs, nullptr), raw);
                               // The raw side stores the ids too, rather than only stepping over
                               // them. At 16 bytes a pair, 9.5 million pairs come to about 150 MB,
                               // besides the copying as the vector grows.
                               std::vector<std::pair<qint64, qint64>> ids;
                               while (sqlite3_step(pairs) == SQLITE_ROW)
                                   ids.emplace_back(sqlite3_column_int64(pairs, 0),
                                                    sqlite3_column_int64(pairs, 1));
                               rawPairs = qint64(ids.size());
                               sqlite3_finalize(pairs);
                               sqlite3_close(raw);
                           }));
        }
        // Without equal counts the ratio below would compare lists of different length.
        if (ourPairs != rawPairs)
            fail("the join holds another number of pairs than the raw join");
        std::printf("pairs: %d\n", ourPairs);
        report("whole joined id list vs raw join reading all ids", bestOurs, bestRaw, 1.3);

        // The record window opening the join and reading the rest between events.
        const double settle = bestOurs * 2 + 500;
        reportMs("longest event-loop block: join shown and read between events",
                 longestBlock(show, int(settle)), 50);
        if (!window.Data1->recordset().idsComplete())
            fail("the window did not read every pair between events");
    } catch (const EngineError &e) {
        std::fprintf(stderr, "engine error %d: %s\n", e.number(), qPrintable(e.text()));
        return 2;
    }
    // The exit code stays 0 even when figures are over their target, so a script has to read this
    // line to learn of them.
    std::printf("figures over their target: %d\n", over);
    return 0;
}
