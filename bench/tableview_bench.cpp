// Table View on a big table, through the real window off screen: the first screen against
// the raw C API reading the same visible rows into the same grid, the longest time the
// event loop is blocked (opening, scrolling to the middle and the end, header clicks), and
// the program's memory. See README.md.
#include "BenchSupport.h"
#include "EventLoopBlock.h"
#include "engine/Database.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/RecordTableModel.h"
#include "records/TableViewWindow.h"
#include "state/AppState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHeaderView>
#include <QLocale>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
using bench::check;

// Has to match the count sort_bench was run with, since it is part of the name of the file looked
// for.
int records = 10000000;
int over = 0;

void report(const char *name, double ours, double raw, double target)
{
    const double ratio = ours / raw;
    over += ratio > target;
    std::printf("%s: %.2f x (ours %.2f ms, raw %.2f ms; target %.1f)\n", name, ratio, ours, raw,
                target);
    std::fflush(stdout);
}

// For figures with a fixed limit in milliseconds and no raw side to compare with; misses go into
// the same count as the ratios.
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

// Counts a row cut off at the bottom edge too. rowAt() gives -1 when the rows end above that edge,
// and then the model's last row is taken: rows 0 to 7 in a tall grid make 8.
int visibleRows(QTableView *grid)
{
    const int first = grid->rowAt(0);
    int last = grid->rowAt(grid->viewport()->height() - 1);
    if (last < 0)
        last = grid->model()->rowCount() - 1;
    return last - first + 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, which is when Qt picks its platform plugin. A value
    // already in the environment wins, so the run can also be watched on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application object, so it is destroyed after it and the folder lasts as
    // long as the application does.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    QApplication app(argc, argv);
    // Nobody is there to answer a message box, so one ends the run with status 4 and its text on
    // stderr.
    setMsgBoxHandler([](const QString &text, int, const QString &title) -> int {
        std::fprintf(stderr, "message box \"%s\" (%s)\n", qPrintable(text), qPrintable(title));
        std::exit(4);
    });
    // A fixed locale keeps the displayed text from depending on the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    if (argc > 2)
        records = QString::fromLocal8Bit(argv[2]).toInt();
    // The table sort_bench builds: ID, Name (no index), Code (indexed).
    const QString path = QDir(folder).absoluteFilePath(QStringLiteral("Sort%1.Mdb").arg(records));
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "%s is missing: run sort_bench %s %d first\n", qPrintable(path),
                     qPrintable(folder), records);
        return 2;
    }
    // run() takes no arguments; the database and the table to show are set in the shared state
    // before it is called.
    AppState &s = appState();
    s.CurrentDatabase = path;
    s.CurrentTable = QStringLiteral("People");
    s.RecordSource = s.CurrentTable;

    // Raw: the visible rows read with the C API into the same kind of grid.
    sqlite3 *raw = nullptr;
    check(sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr), raw);
    QTableView rawGrid;
    QStandardItemModel rawModel(0, 3);
    rawGrid.setModel(&rawModel);

    // This first opening is not timed. It supplies the window whose grid pointer is used from here
    // to the end, so later run() calls have to keep that same grid.
    TableViewWindow::run();
    TableViewWindow &w = Forms::get<TableViewWindow>();
    QTableView *grid = w.Grid;
    // Equal size, column widths and row height give both grids the same area and the same cells to
    // paint.
    rawGrid.resize(grid->size());
    rawGrid.show();
    for (int c = 0; c < 3; ++c)
        rawGrid.setColumnWidth(c, grid->columnWidth(c));
    rawGrid.verticalHeader()->setDefaultSectionSize(grid->verticalHeader()->defaultSectionSize());
    // Lets pending layout and resize events finish before the rows are counted.
    QApplication::processEvents();
    const int rows = visibleRows(grid);
    // The first screen is every row that fits, there before the first paint.
    const int fit = grid->viewport()->height() / grid->verticalHeader()->defaultSectionSize();
    // With a viewport 600 pixels high and rows of 24, at least 25 rows must be there, or all of
    // them if the table is smaller.
    if (rows < std::min(fit, records)) {
        std::fprintf(stderr, "the first screen shows %d rows of %d\n", rows, fit);
        std::exit(3);
    }

    // More rounds for a profiler: FILEMINT_BENCH_ROUNDS.
    const int Rounds = qMax(10, qEnvironmentVariableIntValue("FILEMINT_BENCH_ROUNDS"));
    double ours = 1e300, rawMs = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        ours = std::min(ours, msOf([&] {
                            // repaint() paints at once where update() would only queue it, so the
                            // painting falls inside the measured time.
                            TableViewWindow::run();
                            grid->viewport()->repaint();
                        }));
        rawMs = std::min(
            rawMs, msOf([&] {
                sqlite3_stmt *st = nullptr;
                check(sqlite3_prepare_v2(raw,
                                         "SELECT rowid, Name, Code FROM People WHERE rowid >= 1 "
                                         "ORDER BY rowid LIMIT ?",
                                         -1, &st, nullptr),
                      raw);
                sqlite3_bind_int(st, 1, rows);
                // Drops the items of the round before; appendRow() below hands the new ones to the
                // model, which owns and deletes them.
                rawModel.setRowCount(0);
                while (sqlite3_step(st) == SQLITE_ROW) {
                    QList<QStandardItem *> items;
                    for (int c = 0; c < 3; ++c)
                        items << new QStandardItem(QString::fromUtf8(
                            reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
                    rawModel.appendRow(items);
                }
                sqlite3_finalize(st);
                rawGrid.viewport()->repaint();
            }));
    }
    // Guards against a fast but empty screen: the first cell must match the raw side's, and the
    // model must hold at least the visible rows.
    if (grid->model()->index(0, 0).data().toString() != rawModel.item(0, 0)->text()
        || grid->model()->rowCount() < rows)
        std::exit(3);
    std::printf("first screen: %d rows\n", rows);
    report("table view first screen", ours, rawMs, 1.5);
    // Measured for the whole process, so the raw grid and its items are included.
    std::printf("memory after the first screen: %.1f MB (target 100 MB)\n", residentMb());
    over += residentMb() > 100;

    double worst = 0;
    worst = std::max(worst, longestBlock([&] { TableViewWindow::run(); }));
    // The rows grow as the ids come in between events.
    QElapsedTimer waited;
    waited.start();
    // The scroll bar's maximum follows the number of rows, so the middle and the end are only
    // where they should be once the ids are in. The wait stops after 60 seconds.
    while (grid->model()->rowCount() < records && waited.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    const double middle = longestBlock([&] {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
        grid->viewport()->repaint();
    });
    const double end = longestBlock([&] {
        grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
        grid->viewport()->repaint();
    });
    // Emits the header's signal directly, without a simulated mouse press, so whatever is
    // connected to it runs as for a click. Column 2 is Code and column 1 is Name.
    const auto click = [&](int column) {
        return longestBlock(
            [&] {
                QHeaderView *header = grid->horizontalHeader();
                emit header->sectionClicked(column);
                grid->viewport()->repaint();
            },
            500);
    };
    const double indexed = click(2);
    reportMs("longest block: open", worst, 50);
    reportMs("longest block: scroll to the middle", middle, 50);
    reportMs("longest block: scroll to the end", end, 50);
    reportMs("longest block: header click, indexed field", indexed, 50);
    // Sorting by the unindexed Name is measured, and counted against its target, only when the
    // third argument is "text".
    if (argc > 3 && QString::fromLocal8Bit(argv[3]) == QLatin1String("text")) {
        const double text = click(1);
        reportMs("longest block: header click, text without an index", text, 50);
    }
    std::printf("worst: %d figures over their targets\n", over);
    sqlite3_close(raw);
    return over > 0 ? 1 : 0;
}
