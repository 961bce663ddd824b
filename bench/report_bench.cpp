// The table list against the raw work of the same task, in one run.
//   print:   the table list of a 100,000-record table to a PDF file, through the
//            report printing window's print, against reading the same values with
//            SQLite and writing the same lines with QPdfWriter and drawText
//   preview: "Print Preview" on a 1,000,000-record table until the grid's first screen
//            is painted, against reading the ids of the record set
//   memory:  heap in use during the 100,000-record print, above what it was before
// Each side runs several rounds, alternating; the best round counts.
#include "BenchPage.h"
#include "BenchSupport.h"
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SSCommand.h"
#include "platform/frame/FormRegistry.h"
#include "platform/printing/PaperPageDevice.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/Form13.h"
#include "state/AppState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace engine;

namespace {
using bench::a4;
using bench::check;
using bench::heapInUse;
// These counts also set how many rows the tables Hundred and Million get. The table names and the
// printed labels spell the sizes out on their own, so a change here has to be carried over to
// them.
constexpr int PrintRecords = 100000;
constexpr int PreviewRecords = 1000000;
constexpr int Rounds = 3;

// The engine creates the table, so it has the engine's own layout, and plain SQLite then inserts
// the rows in bulk. The inner scope ends the engine's Database before the second connection opens
// the same file. The table name goes into the SQL unquoted, so it has to be a plain identifier.
void fill(const QString &path, const char *table, int count)
{
    {
        Database db = Database::open(path);
        TableDef def;
        def.name = QString::fromLatin1(table);
        def.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                      {"Name", Text, 30, Updatable},
                      {"Maker", Text, 20, Updatable},
                      {"Stock", Long, 4, Updatable}};
        db.createTable(def);
    }
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    // One transaction around all the inserts spares a commit per row, and synchronous=OFF spares
    // waiting for the disk; the file is scratch data, so durability does not matter.
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = nullptr;
    const QByteArray sql
        = QByteArray("INSERT INTO ") + table + " (Name, Maker, Stock) VALUES (?, ?, ?)";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr), db);
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Item number %d", i + 1);
        // The name buffer is local to the loop pass, so SQLite has to take its own copy; the maker
        // strings are literals and can be bound without one.
        sqlite3_bind_text(insert, 1, name, -1, SQLITE_TRANSIENT);
        // Every third row, starting with the first, gets the short maker: rows 1, 4 and 7 are
        // "Acme", rows 2, 3, 5 and 6 "Bolt and Sons".
        sqlite3_bind_text(insert, 2, i % 3 ? "Bolt and Sons" : "Acme", -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 3, (i * 7919) % 100000);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The caller keeps the minimum and starts it at LLONG_MAX, so the first round always replaces it.
// Rounds of 120, 95 and 101 ms leave 95. Times are whole milliseconds.
qint64 best(const std::function<void()> &work, qint64 &bestSoFar)
{
    QElapsedTimer t;
    t.start();
    work();
    bestSoFar = std::min(bestSoFar, t.elapsed());
    return bestSoFar;
}

// The same lines, composed by hand: Name at column 2, Maker at 32, Stock at 52.
void rawPrint(const QString &dbPath, const QString &pdf)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt *read = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT Name, Maker, Stock FROM Hundred ORDER BY ID", -1, &read,
                             nullptr),
          db);
    QPdfWriter writer(pdf);
    writer.setPageLayout(a4());
    writer.setResolution(1200);
    QPainter p(&writer);
    p.setFont(PaperPageDevice::cellFont());
    // Device dots per point: 1200 / 72 is about 16.67, so a line of 12 points is 200 dots high.
    const qreal unit = 1200 / 72.0;
    const QSize cells = PaperPageDevice::cellsFor(a4());
    // drawText places the baseline, not the top of the text, so the first line has to be moved
    // down by the ascent to lie within the page. The metrics are taken for the writer, whose
    // resolution differs from the screen's.
    const qreal ascent = QFontMetricsF(p.font(), &writer).ascent();
    int line = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        // The page is turned only when another record is waiting, so a table that exactly fills
        // its last page leaves no blank one behind it.
        if (line == cells.height()) {
            writer.newPage();
            line = 0;
        }
        // One leading space puts Name at column 2; padding to 31 and 51 characters puts Maker at
        // 32 and Stock at 52. leftJustified does not cut, so a longer text would push the later
        // columns right. The longest name here, "Item number 100000", ends at column 19.
        QString text = QString(1, u' ')
            + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 0)));
        text = text.leftJustified(31, u' ')
            + QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)));
        text = text.leftJustified(51, u' ') + QString::number(sqlite3_column_int(read, 2));
        p.drawText(QPointF(0, line * 12 * unit + ascent), text);
        ++line;
    }
    // Ending the painter completes the PDF document, so that work falls within the measured time.
    p.end();
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// The loop stops at any result other than a row, so a failed read just gives a shorter list; main
// compares the length with PreviewRecords to notice it.
std::vector<qint64> readIds(const QString &dbPath)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open_v2(dbPath.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt *read = nullptr;
    check(sqlite3_prepare_v2(db, "SELECT ID FROM Million ORDER BY ID", -1, &read, nullptr), db);
    std::vector<qint64> ids;
    while (sqlite3_step(read) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(read, 0));
    sqlite3_finalize(read);
    sqlite3_close(db);
    return ids;
}

// Adds one comparison to the running totals. With ours 300 ms, raw 250 ms and target 1.5 the ratio
// is 1.20 and its share of the target 0.80, so over stays as it is. A raw time of 0 ms gives ratio
// 0 instead of a division by zero.
void report(const char *name, qint64 ours, qint64 raw, double target, double &worst, int &over)
{
    const double ratio = raw > 0 ? double(ours) / double(raw) : 0.0;
    std::printf("%s: %.2f x (ours %lld ms, raw %lld ms; target %.1f)\n", name, ratio,
                static_cast<long long>(ours), static_cast<long long>(raw), target);
    worst = std::max(worst, ratio / target);
    if (ratio > target)
        ++over;
}
} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first. A
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The database and both PDF files live in this folder, which is deleted when main returns. An
    // argument names the directory to create it in, and so the disk that is measured.
    QTemporaryDir dir(argc > 1
                          ? QDir(QString::fromLocal8Bit(argv[1])).filePath("report-bench-XXXXXX")
                          : QString());
    const QString path = dir.filePath(QStringLiteral("BENCH.Mdb"));
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    fill(path, "Hundred", PrintRecords);
    fill(path, "Million", PreviewRecords);

    AppState &s = appState();
    s.CurrentDatabase = path;
    // The selected field names are filled from index 1, so the count equals the last index used.
    s.SelectedFieldCount = 3;
    s.SelectedFieldNames[1] = QStringLiteral("Name");
    s.SelectedFieldNames[2] = QStringLiteral("Maker");
    s.SelectedFieldNames[3] = QStringLiteral("Stock");
    const QString oursPdf = dir.filePath(QStringLiteral("ours.pdf"));
    const QString rawPdf = dir.filePath(QStringLiteral("raw.pdf"));
    // Answers with the same PDF target for each print, so no user is needed. The lambda refers to
    // oursPdf, which therefore has to outlive the prints.
    PrintDestination::setChooseHook([&](const QString &title) {
        PaperPageDevice::Target t;
        t.name = oursPdf;
        t.layout = a4();
        t.title = title;
        return std::optional(t);
    });
    Form13 &window = Forms::get<Form13>();
    window.openReport();

    double worst = 0;
    int over = 0;
    {
        s.CurrentTable = s.RecordSource = QStringLiteral("Hundred");
        qint64 ours = LLONG_MAX, raw = LLONG_MAX;
        for (int r = 0; r < Rounds; ++r) {
            best([&] { window.Command3D3->click(); }, ours);
            best([&] { rawPrint(path, rawPdf); }, raw);
        }
        // Without its output a side's time would mean nothing, so a missing file ends the run
        // before any ratio is reported.
        if (!QFileInfo::exists(oursPdf) || !QFileInfo::exists(rawPdf)) {
            std::fprintf(stderr, "a PDF file is missing\n");
            return 1;
        }
        std::printf("(PDF sizes: ours %lld bytes, raw %lld bytes)\n",
                    static_cast<long long>(QFileInfo(oursPdf).size()),
                    static_cast<long long>(QFileInfo(rawPdf).size()));
        report("table list 100000 records to PDF", ours, raw, 1.5, worst, over);
    }
    {
        // Where the time goes: the same print with pages recorded instead of drawn.
        PrintDestination::setDeviceHook(
            [] { return std::make_unique<TextPageDevice>(QSize(87, 64)); });
        qint64 composed = LLONG_MAX;
        for (int r = 0; r < Rounds; ++r)
            best([&] { window.Command3D3->click(); }, composed);
        // The empty hook takes the recording device out again, so that the memory measurement
        // below prints to the PDF file.
        PrintDestination::setDeviceHook({});
        std::printf("(of which reading and composing, pages not drawn: %lld ms)\n",
                    static_cast<long long>(composed));
        {
            Database db = Database::open(path);
            QElapsedTimer t;
            // Opening the database is left out of this time; opening the record set is included.
            t.start();
            Recordset rs = db.openRecordset(QStringLiteral("Hundred"));
            // Summing the lengths uses every text read, and a sum of zero shows that nothing was
            // read.
            qint64 n = 0;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                n += rs.text(QStringLiteral("Name")).size()
                    + rs.text(QStringLiteral("Maker")).size()
                    + rs.text(QStringLiteral("Stock")).size();
            if (n == 0)
                return 1;
            std::printf("(of which the engine's reads alone, first to last record: %lld ms)\n",
                        static_cast<long long>(t.elapsed()));
        }
    }
    {
        // Heap while the records print: above the start (the record set's keyset, the
        // PDF writer) and how much it still grows after the first thousand records.
        size_t peak = 0, atThousand = 0;
        const size_t before = heapInUse();
        // Heap is sampled only when progress is reported, so a peak between two calls goes unseen.
        // The second figure relies on a call with done at exactly 1000; otherwise atThousand stays
        // 0.
        PrintProgress::setHook([&](int done, int) {
            const size_t now = heapInUse();
            peak = std::max(peak, now);
            if (done == 1000)
                atThousand = now;
            return true;
        });
        window.Command3D3->click();
        // The hook refers to locals of this block, so it has to be removed before they go out of
        // scope.
        PrintProgress::setHook({});
        std::printf("printer memory during 100000 records: %.1f KB above the start, "
                    "%.1f KB more after record 1000\n",
                    peak > before ? double(peak - before) / 1024.0 : 0.0,
                    peak > atThousand ? double(peak - atThousand) / 1024.0 : 0.0);
    }
    {
        s.CurrentTable = s.RecordSource = QStringLiteral("Million");
        // Qt does not paint a hidden widget, so the repaint calls below need the window shown.
        window.show();
        qint64 ours = LLONG_MAX, raw = LLONG_MAX;
        size_t ids = 0;
        for (int r = 0; r < Rounds; ++r) {
            best(
                [&] {
                    window.Command3D1->click();
                    // repaint paints at once, where update would only queue it, so the first
                    // screen is drawn before the timer is read.
                    window.Grid1->viewport()->repaint();
                },
                ours);
            best([&] { ids = readIds(path).size(); }, raw);
        }
        // The grid has one row more than there are records, and the first record is expected in
        // row 1. The check sees the state after the last round.
        if (window.Grid1->rows() != PreviewRecords + 1 || ids != size_t(PreviewRecords)
            || window.Grid1->textMatrix(1, 0) != QStringLiteral("Item number 1")) {
            std::fprintf(stderr, "the preview shows the wrong records\n");
            return 1;
        }
        report("preview first screen, 1000000 records", ours, raw, 1.5, worst, over);
        // Memory of a preview: a fresh one, from an empty grid, then scrolled to the end.
        s.CurrentTable = s.RecordSource = QStringLiteral("Hundred");
        window.Command3D1->click();
        s.CurrentTable = s.RecordSource = QStringLiteral("Million");
        const size_t before = heapInUse();
        window.Command3D1->click();
        window.Grid1->viewport()->repaint();
        // Going to the end and painting again adds whatever the grid keeps for the last rows to
        // the figure.
        window.Grid1->scrollToBottom();
        window.Grid1->viewport()->repaint();
        const size_t after = heapInUse();
        std::printf("preview memory, 1000000 records: %.1f bytes a record (the record set's "
                    "keyset is 8)\n",
                    after > before ? double(after - before) / PreviewRecords : 0.0);
    }
    // A worst of 1.00 is exactly on target. Missed targets are only printed and leave the exit
    // code at 0.
    std::printf("worst: %.2f of its target; %d over\n", worst, over);
    return 0;
}
