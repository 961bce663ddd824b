// The data connection against SQLite's C API on a million-record table: opening until
// the first record shows in four boxes, and moves to the next record. The raw side does
// the least a program showing the same needs: open the file, read the record, set its
// texts into boxes of the same kind. Each figure is a ratio of the control's time to the
// raw time in the same run, best of several rounds, alternating which side goes first.
#include "BenchSupport.h"
#include "engine/Database.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace engine;

namespace {

// Must stay above Moves, since the timed run walks from record 1 to record Moves + 1 and both
// sides then check that record's name.
constexpr int Records = 1000000;
// Seven rounds: the control goes first in rounds 0, 2, 4 and 6, the raw side in 1, 3 and 5.
constexpr int Rounds = 7;
// The label passed to the last report spells this number out, so the two change together; the same
// holds for Opens and its "x 20".
constexpr int Moves = 2000;
constexpr int Opens = 20;
// The order matches the columns of both raw SELECTs, so box c shows column c on either side, and
// box 1 holds the name that the checks read.
const QStringList Fields {QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Pages"),
                          QStringLiteral("Price")};

// Wall-clock time of a single run in milliseconds; the caller keeps the smallest over the rounds.
double ms(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// A ratio above the target is only printed: it does not change the exit code.
void report(const char *name, double ours, double raw, double target)
{
    std::printf("%s: %.2f x (control %.3f ms, raw %.3f ms; target %.1f)\n", name, ours / raw, ours,
                raw, target);
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "wrong result: %s\n", what);
    std::exit(3);
}

// SQLite's pointer is good only until the statement is stepped, reset or finalized; fromUtf8
// copies the bytes, so the text outlives that. A NULL column gives an empty string.
QString columnText(sqlite3_stmt *st, int c)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it. A value already set by the user wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BIG.Mdb"));
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    {
        TableDef table;
        table.name = QStringLiteral("Big");
        table.fields = {{Fields[0], Long, 4, AutoIncrement},
                        {Fields[1], Text, 30, Updatable},
                        {Fields[2], Long, 4, Updatable},
                        {Fields[3], Currency, 8, Updatable}};
        Database::open(path).createTable(table);
    }
    {
        sqlite3 *fill = nullptr;
        sqlite3_open(QFile::encodeName(path).constData(), &fill);
        // The recursion stops once i reaches Records, giving exactly that many rows. ID is left
        // out and numbered from 1 in the same order, so record 5 holds 'name 5', 5 and 1.25. The
        // raw fetches by rowid and the name checks rest on this match.
        const QByteArray sql
            = QByteArrayLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
            + QByteArray::number(Records)
            + ") INSERT INTO Big (Name, Pages, Price) SELECT 'name ' || i, i, i / 4.0 FROM n";
        bench::check(sqlite3_exec(fill, sql.constData(), nullptr, nullptr, nullptr), fill);
        sqlite3_close(fill);
    }

    // Declared before data, which is its child: data is destroyed first and leaves the parent's
    // list, so host does not delete it a second time. The boxes are on the heap and belong to
    // host.
    QWidget host;
    DataControl data(&host);
    QList<BoundTextBox *> boxes;
    for (const QString &field : Fields) {
        auto *box = new BoundTextBox(&host);
        box->setDataSource(&data);
        box->setDataField(field);
        boxes << box;
    }
    // The same class of box but with no data source, so setting a text costs the raw side a like
    // amount of widget work.
    QWidget rawHost;
    QList<BoundTextBox *> rawBoxes;
    for (int i = 0; i < Fields.size(); ++i)
        rawBoxes << new BoundTextBox(&rawHost);
    host.show();
    rawHost.show();

    // The raw side's moves: one prepared fetch by id a record, on a connection opened once.
    sqlite3 *raw = nullptr;
    bench::check(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw, SQLITE_OPEN_READONLY, nullptr),
        raw);
    sqlite3_stmt *fetch = nullptr;
    bench::check(sqlite3_prepare_v2(raw, "SELECT ID, Name, Pages, Price FROM Big WHERE rowid = ?",
                                    -1, &fetch, nullptr),
                 raw);

    // Larger than any real time, so the first measurement always replaces it.
    double openOurs = 1e300, openRaw = 1e300, openDescribed = 1e300, moveOurs = 1e300,
           moveRaw = 1e300;
    // The raw open as a program must do it that knows nothing of the table beforehand:
    // its columns and types first, as the control reads them.
    const auto rawOpen = [&](bool describe, bool emptyAfter) {
        sqlite3 *fresh = nullptr;
        bench::check(sqlite3_open_v2(QFile::encodeName(path).constData(), &fresh,
                                     SQLITE_OPEN_READWRITE, nullptr),
                     fresh);
        if (describe) {
            // Column 2 of table_info is the declared type; stepping through all rows makes SQLite
            // produce each one.
            sqlite3_stmt *columns = nullptr;
            bench::check(
                sqlite3_prepare_v2(fresh, "PRAGMA main.table_info(\"Big\")", -1, &columns, nullptr),
                fresh);
            while (sqlite3_step(columns) == SQLITE_ROW)
                (void)sqlite3_column_text(columns, 2);
            sqlite3_finalize(columns);
        }
        sqlite3_stmt *first = nullptr;
        bench::check(sqlite3_prepare_v2(
                         fresh, "SELECT ID, Name, Pages, Price FROM Big ORDER BY rowid LIMIT 1", -1,
                         &first, nullptr),
                     fresh);
        if (sqlite3_step(first) == SQLITE_ROW)
            for (int c = 0; c < 4; ++c)
                rawBoxes[c]->setText(columnText(first, c));
        sqlite3_finalize(first);
        sqlite3_close(fresh);
        // Matches the control's release between opens, so the next open again sets texts into
        // empty boxes.
        if (emptyAfter)
            for (BoundTextBox *box : rawBoxes)
                box->setText(QString());
    };
    for (int round = 0; round < Rounds; ++round) {
        // Untimed: both sides begin the round with empty boxes, and the control's first open does
        // not find a connection left from the round before.
        data.release();
        for (BoundTextBox *box : rawBoxes)
            box->setText(QString());
        for (int side = 0; side < 2; ++side) {
            // True for the control's turn. Round 0: side 0 gives true == true, so the control runs
            // first; round 1: side 0 gives true == false, so the raw side runs first and the
            // control follows as side 1.
            if ((side == 0) == (round % 2 == 0)) {
                // Opens: each to the first record shown, then closed again (the release
                // empties the boxes), twenty a round so that the figure stands above noise.
                openOurs = std::min(openOurs, ms([&] {
                                        for (int i = 0; i < Opens; ++i) {
                                            data.setDatabaseName(path);
                                            data.setRecordSource(QStringLiteral("Big"));
                                            data.refresh();
                                            // The last open is kept, because the check and the
                                            // moves below need the control standing on record 1.
                                            if (i + 1 < Opens)
                                                data.release();
                                        }
                                    }));
                if (boxes[1]->text() != QLatin1String("name 1"))
                    fail("the control does not show the first record");
                moveOurs = std::min(moveOurs, ms([&] {
                                        for (int i = 0; i < Moves; ++i)
                                            data.moveNext();
                                    }));
                // Starting from record 1, 2000 moves end on record 2001, so the box must read
                // "name 2001".
                if (boxes[1]->text() != QStringLiteral("name %1").arg(Moves + 1))
                    fail("the control does not show the record after the moves");
            } else {
                openRaw = std::min(openRaw, ms([&] {
                                       for (int i = 0; i < Opens; ++i)
                                           rawOpen(false, i + 1 < Opens);
                                   }));
                // Timed apart from the plain raw open, so the cost of reading the columns can be
                // told from the rest.
                openDescribed = std::min(openDescribed, ms([&] {
                                             for (int i = 0; i < Opens; ++i)
                                                 rawOpen(true, i + 1 < Opens);
                                         }));
                moveRaw = std::min(moveRaw, ms([&] {
                                       for (int i = 0; i < Moves; ++i) {
                                           // The first move goes from record 1 to 2, hence i + 2;
                                           // the last, with i = 1999, fetches 2001, where the
                                           // control's moves end too.
                                           sqlite3_bind_int64(fetch, 1, i + 2);
                                           if (sqlite3_step(fetch) == SQLITE_ROW)
                                               for (int c = 0; c < 4; ++c)
                                                   rawBoxes[c]->setText(columnText(fetch, c));
                                           // A statement that has been stepped refuses new
                                           // bindings until it is reset.
                                           sqlite3_reset(fetch);
                                       }
                                   }));
                if (rawBoxes[1]->text() != QStringLiteral("name %1").arg(Moves + 1))
                    fail("the raw side does not show the record after the moves");
            }
        }
    }
    // Before the close, as sqlite3_close refuses a connection that still has open statements.
    sqlite3_finalize(fetch);
    sqlite3_close(raw);
    data.release();
    // Both times are totals for all twenty opens, not for one.
    report("refresh until the first record shows (x 20) vs open and the first record", openOurs,
           openRaw, 1.5);
    std::printf(
        "(the same against a raw open that reads the table's columns first: %.2f x, raw %.3f ms)\n",
        openOurs / openDescribed, openDescribed);
    report("2000 moves to the next record, boxes filled, vs prepared fetches by id", moveOurs,
           moveRaw, 1.3);
    return 0;
}
