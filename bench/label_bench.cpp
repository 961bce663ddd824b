// Labels and the custom page against the raw work of the same task, in one run.
//   labels:      30,000 labels, 3 across, three lines each, to a PDF file through the
//                label print, against reading the same values with SQLite and drawing
//                the same lines with QPdfWriter and drawText
//   custom page: 1,000 records, one page each with three values placed in twips,
//                against the same texts drawn at the same points with QPdfWriter
//   sheet:       30,000 labels on Avery 5160 sheets (three lines each) to a PDF file,
//                against the same values read with SQLite and drawn with QPdfWriter at
//                the same points in the same type
//   QR codes:    10,000 labels on Avery 5160 sheets, each a QR code of its value, against
//                zint drawing the same symbols at the same places into a QPdfWriter
//   memory:      heap in use during each run, above what it was before, and its growth
//                after the first tenth
// Each side runs several rounds, alternating; the best round counts.
#include "BenchPage.h"
#include "BenchSupport.h"
#include "engine/Database.h"
#include "platform/printing/PaperPageDevice.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"
#include "reports/CustomPageReport.h"
#include "reports/LabelPlan.h"
#include "reports/LabelReport.h"
#include "reports/LabelStock.h"
#include "reports/StockLabels.h"
#include "state/AppState.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <malloc.h>
#include <sqlite3.h>
#include <zint.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>

using namespace engine;

namespace {
using bench::a4;
using bench::check;
using bench::heapInUse;
// The three counts fill three separate tables, since each print below works through one whole
// table.
constexpr int Labels = 30000;
constexpr int Pages = 1000;
constexpr int Codes = 10000;
constexpr int Rounds = 3;
// Spacing is in character columns, Between and Height in lines. One row of labels therefore takes
// Height + Between = 4 lines. The same constants go into the AppState for the label print and into
// rawLabels, so both sides lay out the same grid.
constexpr int Across = 3, Spacing = 30, Between = 1, Height = 3;

// Creates the table through the engine, so that it has the engine's own definition, then inserts
// the rows with plain SQLite in a single transaction. The file must already exist as a database.
void fill(const QString &path, const char *table, int count)
{
    {
        // The inner block ends the engine's Database object before SQLite opens the same file on
        // its own connection.
        Database db = Database::open(path);
        TableDef def;
        def.name = QString::fromLatin1(table);
        def.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                      {"Name", Text, 30, Updatable},
                      {"Street", Text, 30, Updatable},
                      {"City", Text, 20, Updatable}};
        db.createTable(def);
    }
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = nullptr;
    // A table name cannot be a bound parameter, so it is joined into the text; callers pass
    // literals. ID is left out and is numbered by the table, and readAll later sorts by it.
    const QByteArray sql
        = QByteArray("INSERT INTO ") + table + " (Name, Street, City) VALUES (?, ?, ?)";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr), db);
    for (int i = 0; i < count; ++i) {
        char name[32], street[32];
        std::snprintf(name, sizeof name, "Customer %d", i + 1);
        // Scatters the house numbers: i = 1 gives 7919, i = 2 gives 15838 % 10000 = 5838. They
        // repeat after 10,000 rows. The largest product, 29999 * 7919, still fits an int.
        std::snprintf(street, sizeof street, "%d Long Street", (i * 7919) % 10000);
        // SQLITE_TRANSIENT makes SQLite copy the text, since both buffers live for one pass of the
        // loop. The city literals last for the whole run and can be bound without a copy.
        sqlite3_bind_text(insert, 1, name, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, street, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, i % 3 ? "Springfield" : "Shelbyville", -1, SQLITE_STATIC);
        check(sqlite3_step(insert), db);
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    // The statement is finalized before the close, because sqlite3_close refuses a connection that
    // still has prepared statements.
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// Times one run in whole milliseconds and keeps the smaller value. Start bestSoFar at a huge
// number, or the first run cannot replace it.
void best(const std::function<void()> &work, qint64 &bestSoFar)
{
    QElapsedTimer t;
    t.start();
    work();
    bestSoFar = std::min(bestSoFar, t.elapsed());
}

// The writer is declared before the painter, so it is destroyed after the painter that draws on
// it. Positions are worked out in points and multiplied by unit.
struct RawPdf
{
    explicit RawPdf(const QString &file)
        : writer(file)
    {
        // Page layout and resolution are set before begin, so that they hold from the first page.
        // The font is set after begin, which resets the painter's state.
        writer.setPageLayout(a4());
        writer.setResolution(1200);
        painter.begin(&writer);
        painter.setFont(PaperPageDevice::cellFont());
        // Measured against the writer, so the ascent is already in device pixels and must not be
        // multiplied by unit.
        ascent = QFontMetricsF(painter.font(), &writer).ascent();
    }
    QPdfWriter writer;
    QPainter painter;
    qreal ascent = 0;
    // Device pixels per point: 1200 / 72 is about 16.67, so a 12 point line is 200 pixels high.
    const qreal unit = 1200 / 72.0;
};

// Hands the connection back through db and returns the statement before its first step. The caller
// owns both and must finalize the statement, then close the connection. Columns 0, 1 and 2 are
// Name, Street and City, and sorting by ID keeps the order of insertion.
sqlite3_stmt *readAll(sqlite3 *&db, const QString &path, const char *table)
{
    check(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    sqlite3_stmt *read = nullptr;
    const QByteArray sql = QByteArray("SELECT Name, Street, City FROM ") + table + " ORDER BY ID";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr), db);
    return read;
}

// Copies the value out, because SQLite's pointer holds only until the next step or reset. Read the
// columns of a row before stepping on.
QString column(sqlite3_stmt *read, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(read, i)));
}

// The same rows composed by hand: labels at columns 1, 30 and 60, three lines and one
// blank line a row, a row that does not fit starting the next page.
void rawLabels(const QString &path, const QString &pdf)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *read = readAll(db, path, "Labels");
    RawPdf out(pdf);
    const int pageLines = PaperPageDevice::cellsFor(a4()).height();
    int line = 0;
    // One record is read ahead, so a row of labels starts only when there is a record for it. A
    // count that does not divide by three just leaves the last row short.
    bool more = sqlite3_step(read) == SQLITE_ROW;
    while (more) {
        QString lines[Height];
        for (int k = 0; k < Across && more; ++k) {
            for (int i = 0; i < Height; ++i) {
                // Labels start at offsets 0, 29 and 59, counted from zero. Each value is cut to 29
                // characters including its blank, so the first label ends where the second begins
                // and leftJustified never meets a line that is already too long.
                const int at = k == 0 ? 0 : k * Spacing - 1;
                lines[i]
                    = lines[i].leftJustified(at, u' ') + (column(read, i) + u' ').left(Spacing - 1);
            }
            more = sqlite3_step(read) == SQLITE_ROW;
        }
        if (line > 0 && line + Height > pageLines) {
            out.writer.newPage();
            line = 0;
        }
        for (const QString &text : lines)
            out.painter.drawText(QPointF(0, line++ * 12 * out.unit + out.ascent), text.trimmed());
        // The blank line is held to the page's end, so line never passes pageLines.
        line = std::min(line + Between, pageLines);
    }
    // Ending the painter completes the PDF, so the timed run includes that work.
    out.painter.end();
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// The sheet's raw side: the same lines at the same points, one drawText each.
struct RawSheet
{
    // Takes the page from the stock's paper size and sets no font, so a caller that draws text
    // must choose one after construction.
    RawSheet(const QString &file, const LabelStock &stock)
        : writer(file)
    {
        writer.setPageLayout(PrintDestination::sheetLayout({stock.paperSize, QString()}));
        writer.setResolution(1200);
        painter.begin(&writer);
    }
    QPdfWriter writer;
    QPainter painter;
    const qreal unit = 1200 / 72.0;
};

void rawSheetLabels(const QString &path, const QString &pdf, const LabelStock &stock)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *read = readAll(db, path, "Labels");
    RawSheet out(pdf, stock);
    // Sizes and offsets are worked out once on label 0 and then moved to each label, which relies
    // on all labels of a stock having the same size.
    const QRectF area0 = StockLabels::textArea(stock, stock.labelRect(0));
    const StockLabels::LineSizes sizes = StockLabels::lineSizes({}, Height, area0.height());
    const qreal pitch
        = PageDevice::sheetAscent(sizes.pointSize) + PageDevice::sheetDescent(sizes.pointSize);
    // Offset from a label's corner to the baseline of its first line, with the block of lines
    // centred in height. In an area 60 points high with a pitch of 12 and an ascent of 9, the
    // baseline is (60 - 36) / 2 + 9 = 21 points below the area's top.
    const QPointF first = area0.topLeft() - stock.labelRect(0).topLeft()
        + QPointF(0,
                  (area0.height() - Height * pitch) / 2 + PageDevice::sheetAscent(sizes.pointSize));
    out.painter.setFont(PageDevice::sheetFont(sizes.pointSize));
    const int perSheet = stock.labelsPerSheet();
    int slot = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        // The page is turned only when another record is waiting, so a full last sheet is not
        // followed by an empty one.
        if (slot == perSheet) {
            out.writer.newPage();
            slot = 0;
        }
        const QPointF at = stock.labelRect(slot++).topLeft() + first;
        for (int i = 0; i < Height; ++i)
            out.painter.drawText(QPointF(at.x(), at.y() + i * pitch) * out.unit, column(read, i));
    }
    out.painter.end();
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// zint straight into the writer: each symbol's rectangles at its label's place.
void rawQrLabels(const QString &path, const QString &pdf, const LabelStock &stock)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *read = readAll(db, path, "Codes");
    RawSheet out(pdf, stock);
    // With a pen, each rectangle would also get an outline and the dark modules would grow into
    // the light ones.
    out.painter.setPen(Qt::NoPen);
    out.painter.setBrush(Qt::black);
    const QRectF area0 = StockLabels::textArea(stock, stock.labelRect(0));
    const int perSheet = stock.labelsPerSheet();
    int slot = 0;
    while (sqlite3_step(read) == SQLITE_ROW) {
        if (slot == perSheet) {
            out.writer.newPage();
            slot = 0;
        }
        // The slot moves on here, once for each record; the area of label 0 is shifted by the
        // distance between the two label corners.
        const QRectF area
            = area0.translated(stock.labelRect(slot++).topLeft() - stock.labelRect(0).topLeft());
        const QByteArray value = column(read, 0).toUtf8();
        zint_symbol *symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_QRCODE;
        symbol->input_mode = UNICODE_MODE;
        symbol->show_hrt = 0;
        symbol->output_options |= BARCODE_QUIET_ZONES;
        // Only results from ZINT_ERROR upwards stop the run; zint's warnings have lower numbers
        // and still leave a symbol to draw.
        if (ZBarcode_Encode_and_Buffer_Vector(
                symbol, reinterpret_cast<const unsigned char *>(value.constData()),
                int(value.size()), 0)
            >= ZINT_ERROR)
            std::exit(3);
        // The gap above and below is 5 percent of the height but at most 1.5 points: an area 20
        // points high gets 1, one 60 points high gets 1.5.
        const qreal gap = std::min<qreal>(1.5, area.height() * 0.05);
        const qreal side = area.height() - 2 * gap;
        // The smaller of the two scales keeps the symbol square and inside the area both ways.
        const qreal scale
            = std::min(area.width() / symbol->vector->width, side / symbol->vector->height);
        // The transforms build on each other: first to points, then to the label's place, then to
        // symbol units. Without save and restore they would pile up from one label to the next.
        out.painter.save();
        out.painter.scale(out.unit, out.unit);
        out.painter.translate(area.left(), area.top() + gap);
        out.painter.scale(scale, scale);
        for (const zint_vector_rect *r = symbol->vector->rectangles; r; r = r->next)
            out.painter.drawRect(QRectF(r->x, r->y, r->width, r->height));
        out.painter.restore();
        // The vector and its rectangles belong to the symbol, so it is deleted only after drawing.
        ZBarcode_Delete(symbol);
    }
    out.painter.end();
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// Positions are in twips, 20 to a point. The order of the items must match the columns of readAll,
// because rawPages uses one index for both.
const QList<CustomPageReport::Item> PageItems {{2273, 1813, QStringLiteral("Name"), {}},
                                               {600, 2400, QStringLiteral("Street"), {}},
                                               {5280, 480, QStringLiteral("City"), {}}};

void rawPages(const QString &path, const QString &pdf)
{
    sqlite3 *db = nullptr;
    sqlite3_stmt *read = readAll(db, path, "Pages");
    RawPdf out(pdf);
    bool first = true;
    while (sqlite3_step(read) == SQLITE_ROW) {
        // The writer begins with its first page open, so a new page is asked for only from the
        // second record on.
        if (!first)
            out.writer.newPage();
        first = false;
        // 600 twips are 30 points or 500 pixels; the ascent turns the item's top into a baseline.
        for (int i = 0; i < 3; ++i)
            out.painter.drawText(QPointF(PageItems[i].xTwips / 20.0 * out.unit,
                                         PageItems[i].yTwips / 20.0 * out.unit + out.ascent),
                                 column(read, i));
    }
    out.painter.end();
    sqlite3_finalize(read);
    sqlite3_close(db);
}

// Keeps the worst ratio as a share of its own target, so that tests with different targets
// compare: 600 ms against 400 ms is 1.5, which is 1.0 of a target of 1.5 and not over it. A raw
// time of 0 ms gives a ratio of 0.
void report(const char *name, qint64 ours, qint64 raw, double target, double &worst, int &over)
{
    const double ratio = raw > 0 ? double(ours) / double(raw) : 0.0;
    std::printf("%s: %.2f x (ours %lld ms, raw %lld ms; target %.1f)\n", name, ratio,
                static_cast<long long>(ours), static_cast<long long>(raw), target);
    worst = std::max(worst, ratio / target);
    if (ratio > target)
        ++over;
}

// Heap during one run: above the start, and its growth after the first tenth.
void memory(const char *name, int total, const std::function<void()> &run)
{
    size_t peak = 0, atTenth = 0;
    const size_t before = heapInUse();
    PrintProgress::setHook([&](int done, int) {
        const size_t now = heapInUse();
        peak = std::max(peak, now);
        // Overwritten until the first tenth has passed, so it ends as the last sample in that
        // tenth: for 30,000 labels, the last one with done at 3,000 or less.
        if (done <= total / 10)
            atTenth = now;
        return true;
    });
    run();
    // The hook refers to locals of this function and must be taken out before they go.
    PrintProgress::setHook({});
    // The sizes are unsigned, so each difference is taken only when it is positive. With no sample
    // in the first tenth the growth prints as 0.
    std::printf("%s memory: %.1f KB above the start, %.1f KB more after the first tenth\n", name,
                peak > before ? double(peak - before) / 1024.0 : 0.0,
                peak > atTenth && atTenth ? double(peak - atTenth) / 1024.0 : 0.0);
}
} // namespace

int main(int argc, char **argv)
{
    // Has to be set before the QApplication is made, which picks its platform then. A platform
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An optional first argument names the folder that holds the temporary one, and with it the
    // disk the run writes to.
    QTemporaryDir dir(argc > 1
                          ? QDir(QString::fromLocal8Bit(argv[1])).filePath("label-bench-XXXXXX")
                          : QString());
    const QString path = dir.filePath(QStringLiteral("BENCH.Mdb"));
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    fill(path, "Labels", Labels);
    fill(path, "Pages", Pages);
    fill(path, "Codes", Codes);

    AppState &s = appState();
    s.CurrentDatabase = path;
    s.LabelsAcross = Across;
    s.LabelSpacing = Spacing;
    s.LinesBetweenLabels = Between;
    const QString oursPdf = dir.filePath(QStringLiteral("ours.pdf"));
    const QString rawPdf = dir.filePath(QStringLiteral("raw.pdf"));
    // Answers the choice of a target with a fixed file, so every run of the engine's side writes
    // to the same path.
    PrintDestination::setChooseHook([&](const QString &title) {
        PaperPageDevice::Target t;
        t.name = oursPdf;
        t.layout = a4();
        t.title = title;
        return std::optional(t);
    });
    const LabelPlan plan = LabelPlan::fromBoxes({"Name", "Street", "City"});
    // A failed print ends the program, so that its short time cannot count as the best round.
    const auto labels = [&] {
        if (!LabelReport::print(plan))
            std::exit(1);
    };
    const auto pages = [&] {
        if (CustomPageReport::print(PageItems).isEmpty())
            std::exit(1);
    };

    double worst = 0;
    int over = 0;
    // Both times start at the largest value, so the first round always replaces them. The sizes
    // printed are those of the files left by the last round.
    const auto compare = [&](const char *name, const std::function<void()> &ours,
                             const std::function<void()> &raw, double target) {
        qint64 o = LLONG_MAX, r = LLONG_MAX;
        for (int round = 0; round < Rounds; ++round) {
            best(ours, o);
            best(raw, r);
        }
        std::printf("(PDF sizes: ours %lld bytes, raw %lld bytes)\n",
                    static_cast<long long>(QFileInfo(oursPdf).size()),
                    static_cast<long long>(QFileInfo(rawPdf).size()));
        report(name, o, r, target, worst, over);
    };
    // The print calls are not given a table, so it is set in the shared state before both compare
    // and memory, which print from it.
    s.CurrentTable = s.RecordSource = QStringLiteral("Labels");
    compare(
        "30000 labels, 3 across, to PDF", labels, [&] { rawLabels(path, rawPdf); }, 1.5);
    // Memory is measured in a run of its own, which keeps the heap samples out of the times above.
    memory("labels", Labels, labels);
    s.CurrentTable = s.RecordSource = QStringLiteral("Pages");
    compare(
        "custom page, 1000 pages, to PDF", pages, [&] { rawPages(path, rawPdf); }, 2.0);
    memory("custom page", Pages, pages);

    const LabelCatalogue catalogue = LabelCatalogue::read();
    const LabelStock *avery = catalogue.find(QStringLiteral("Avery"), QStringLiteral("5160"));
    if (!avery) {
        std::fprintf(stderr, "no Avery 5160 in %s\n", qPrintable(LabelCatalogue::defaultFolder()));
        return 1;
    }
    StockPrint sheet;
    sheet.stock = *avery;
    const auto sheetLabels = [&] {
        if (!LabelReport::print(plan, nullptr, &sheet))
            std::exit(1);
    };
    s.CurrentTable = s.RecordSource = QStringLiteral("Labels");
    compare(
        "30000 labels on Avery 5160 to PDF", sheetLabels,
        [&] { rawSheetLabels(path, rawPdf, *avery); }, 1.5);
    memory("sheet labels", Labels, sheetLabels);

    // Starts as a copy of the sheet settings, so both prints use the same stock. The single kind
    // goes with the plan's single box.
    StockPrint codes = sheet;
    codes.kinds = {LabelBarcode::Kind::Qr};
    const LabelPlan qrPlan = LabelPlan::fromBoxes({"Name"});
    const auto qrLabels = [&] {
        if (!LabelReport::print(qrPlan, nullptr, &codes))
            std::exit(1);
    };
    s.CurrentTable = s.RecordSource = QStringLiteral("Codes");
    compare(
        "10000 QR code labels on Avery 5160 to PDF", qrLabels,
        [&] { rawQrLabels(path, rawPdf, *avery); }, 1.3);
    memory("QR code labels", Codes, qrLabels);
    // A missed target shows only in this line; the exit status stays 0. A failed print ends with 1
    // and a zint error with 3.
    std::printf("worst: %.2f of its target; %d over\n", worst, over);
    return 0;
}
