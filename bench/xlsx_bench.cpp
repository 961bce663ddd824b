// Spreadsheet export against a loop of libxlsxwriter calls writing the same cells from the
// same table, a million records of mixed types: our time over the loop's in the same run,
// best of several rounds, the two sides alternating. Then the heap's peak during the
// export at a tenth of the records and at all of them: it must not grow with the table.
// Then the import of that workbook (read and check, then store, as the import window does)
// against the sqlite3 shell's .import of the same records as CSV, and the heap's peak of the
// ods export and of the xlsx import at both sizes.
#include "BenchSupport.h"
#include "exchange/CsvTransfer.h"
#include "exchange/OdsExport.h"
#include "exchange/SheetSpill.h"
#include "exchange/SpreadsheetReader.h"
#include "exchange/XlsxExport.h"

#include "engine/Database.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <malloc.h>

using namespace engine;

namespace {
using bench::check;
using bench::heapInUse;

// With the heading row this makes 1,000,001 rows, which fits the 1,048,576 of an xlsx sheet.
constexpr int Records = 1000000;
constexpr int Rounds = 3;

// The order matters beyond the table's definition: fill() binds Name to Notes as parameters 1 to
// 7, and rawExport() reads columns 0 to 7 by number. A field added or moved here has to be changed
// in both.
const QList<FieldDef> Columns {{"ID", Long, 4, AutoIncrement},  {"Name", Text, 30, Updatable},
                               {"Qty", Long, 4, Updatable},     {"Price", Currency, 8, Updatable},
                               {"Ratio", Double, 8, Updatable}, {"Born", Date, 8, Updatable},
                               {"Paid", Boolean, 1, Updatable}, {"Notes", Memo, 0, Updatable}};

// Replaces the table if it exists, then loads it through SQLite directly, in one transaction, so
// that building the data stays short beside the measurements.
void fill(const QString &path, const QString &table, int records)
{
    {
        // The inner scope closes the engine's connection before the raw one opens the same file.
        Database db = Database::open(path);
        if (db.hasTable(table))
            db.deleteTable(table);
        db.createTable(TableDef {table, 0, Columns, {}});
    }
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    check(sqlite3_exec(db, "PRAGMA synchronous=OFF; BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt *insert = nullptr;
    // A table name can't be a bound parameter, so it is joined into the text. ID is left out and
    // SQLite numbers the records itself, from 1 in a new table.
    const QByteArray sql = "INSERT INTO " + table.toUtf8()
        + " (Name, Qty, Price, Ratio, Born, Paid, Notes) VALUES (?,?,?,?,?,?,?)";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &insert, nullptr), db);
    // Chosen to be awkward: a comma needs quoting in CSV, a leading equals sign must stay text and
    // not become a formula, and one name has a character outside ASCII.
    const char *const names[] = {"Smith, John", "Jones", "=O'Brien", "M\xC3\xBCller", "Lee"};
    // Each call starts from the same seed, so the smaller table holds the same records as the
    // first tenth of the big one and the two peaks differ by size alone.
    QRandomGenerator random(42);
    for (int i = 0; i < records; ++i) {
        char born[16];
        // bounded() excludes its limit, so years run from 1920 to 2004. Days stop at 28, which
        // makes every date valid in every month.
        std::snprintf(born, sizeof born, "%04d-%02d-%02d", 1920 + random.bounded(85),
                      1 + random.bounded(12), 1 + random.bounded(28));
        sqlite3_bind_text(insert, 1, names[random.bounded(5)], -1, SQLITE_STATIC);
        sqlite3_bind_int(insert, 2, int(random.bounded(100000)));
        // Whole cents divided by 100: prices from 0.00 to 99999.99.
        sqlite3_bind_double(insert, 3, double(random.bounded(10000000)) / 100.0);
        sqlite3_bind_double(insert, 4, random.generateDouble());
        // Bound as SQLITE_TRANSIENT, so SQLite takes a copy of the local buffer; the texts bound
        // as SQLITE_STATIC are literals that outlive the statement.
        sqlite3_bind_text(insert, 5, born, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 6, int(random.bounded(2)));
        // One record in three has a note, with a line break in it. The others need an explicit
        // null, because sqlite3_reset() keeps bindings and the previous note would be stored
        // again.
        if (i % 3 == 0)
            sqlite3_bind_text(insert, 7, "a note\nover two lines", -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(insert, 7);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// The same cells with the library alone: one SELECT, one call per cell.
void rawExport(const QString &path, const QString &table, const QString &out)
{
    sqlite3 *db = nullptr;
    check(sqlite3_open(path.toUtf8().constData(), &db), db);
    sqlite3_stmt *select = nullptr;
    const QByteArray sql = "SELECT * FROM " + table.toUtf8() + " ORDER BY ID";
    check(sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr), db);
    lxw_workbook_options options {};
    // In this mode libxlsxwriter writes out a row when the next one begins and keeps only the
    // current one in memory. Rows must therefore be written in increasing order, as the loop below
    // does.
    options.constant_memory = LXW_TRUE;
    const QByteArray name = out.toUtf8();
    lxw_workbook *book = workbook_new_opt(name.constData(), &options);
    lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
    lxw_format *money = workbook_add_format(book);
    // Shows two to four decimals: 5 appears as $5.00 and 1234.5678 as $1,234.5678.
    format_set_num_format(money, "\"$\"#,##0.00##");
    lxw_format *date = workbook_add_format(book);
    format_set_num_format(date, "yyyy-mm-dd");
    // Headings take row 0, so the records start at row 1.
    for (int c = 0; c < Columns.size(); ++c)
        worksheet_write_string(sheet, 0, lxw_col_t(c), Columns[c].name.toUtf8().constData(),
                               nullptr);
    lxw_row_t row = 1;
    while (sqlite3_step(select) == SQLITE_ROW) {
        worksheet_write_number(sheet, row, 0, sqlite3_column_double(select, 0), nullptr);
        worksheet_write_string(
            sheet, row, 1, reinterpret_cast<const char *>(sqlite3_column_text(select, 1)), nullptr);
        worksheet_write_number(sheet, row, 2, sqlite3_column_double(select, 2), nullptr);
        worksheet_write_number(sheet, row, 3, sqlite3_column_double(select, 3), money);
        worksheet_write_number(sheet, row, 4, sqlite3_column_double(select, 4), nullptr);
        // Zeroed first so that the time of day stays at midnight; "1987-04-09" fills in only 1987,
        // 4 and 9.
        lxw_datetime when {};
        std::sscanf(reinterpret_cast<const char *>(sqlite3_column_text(select, 5)), "%d-%d-%d",
                    &when.year, &when.month, &when.day);
        worksheet_write_datetime(sheet, row, 5, &when, date);
        worksheet_write_boolean(sheet, row, 6, sqlite3_column_int(select, 6), nullptr);
        // A null note leaves its cell out altogether, where an empty string would be a different
        // value.
        if (sqlite3_column_type(select, 7) != SQLITE_NULL)
            worksheet_write_string(sheet, row, 7,
                                   reinterpret_cast<const char *>(sqlite3_column_text(select, 7)),
                                   nullptr);
        ++row;
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    // Closing assembles the workbook file and frees the book with its sheet and formats, so it
    // belongs to the measured work, and errors in writing the file show up here.
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter failed\n");
        std::exit(2);
    }
}

// Times a single run, in nanoseconds. The callers repeat it and keep the minimum, then divide by
// 1e9 for seconds.
template<class Work> double best(const Work &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed());
}

// Each command goes in as a -cmd option, which the shell runs before the argument after the
// database name. Starting the process is part of the time a caller measures.
void shell(const QString &database, const QStringList &commands)
{
    QProcess p;
    QStringList args;
    for (const QString &c : commands)
        args << QStringLiteral("-cmd") << c;
    // The final .quit is given as the command to run, so the shell ends instead of reading from
    // standard input.
    args << database << QStringLiteral(".quit");
    p.start(QStringLiteral("sqlite3"), args);
    // Waits without a time limit, as an import may take long. waitForFinished() also returns false
    // if the program could not be started.
    if (!p.waitForFinished(-1) || p.exitCode() != 0) {
        std::fprintf(stderr, "sqlite3 shell failed: %s\n", p.readAllStandardError().constData());
        std::exit(2);
    }
}

// The heap's peak above where it began, sampled at the work's progress calls.
size_t peakOf(const std::function<void(const csvtransfer::Progress &)> &work)
{
    // Only sampled values count: memory taken and released between two progress calls goes unseen.
    const size_t before = heapInUse();
    size_t peak = 0;
    work([&](qint64, qint64) {
        // The inner minimum keeps the unsigned subtraction from wrapping when the heap has shrunk.
        // From a start of 100, a reading of 130 gives 30, and one of 80 gives 80 - 80 = 0.
        peak = std::max(peak, heapInUse() - std::min(before, heapInUse()));
        return true;
    });
    return peak;
}

// The heap's peak above where it began, sampled at the export's progress calls.
size_t exportPeak(const Database &db, const QString &table, const QString &out)
{
    // Takes the same measure as peakOf(), with the export call written in place.
    const size_t before = heapInUse();
    size_t peak = 0;
    xlsxexport::exportSource(db, table, out, [&](qint64, qint64) {
        peak = std::max(peak, heapInUse() - std::min(before, heapInUse()));
        return true;
    });
    return peak;
}
} // namespace

// Where an import's time goes, on a workbook given: reading its rows alone, the analysis
// (rows and the type proposal) and the storing pass.
void importParts(const QString &xlsx, const QString &folder)
{
    // The reading pass runs by itself first. The analysis reads the rows too, so its time less the
    // first figure hints at what the type proposal costs.
    QElapsedTimer timer;
    timer.start();
    qint64 rows = 0;
    {
        // Scoped so that the reader is gone before the analysis opens the workbook.
        SpreadsheetReader reader(xlsx);
        reader.open(0);
        CsvRecord record;
        while (reader.next(record))
            ++rows;
    }
    std::printf("read %lld rows: %.2f s\n", rows, timer.nsecsElapsed() / 1e9);
    timer.restart();
    const csvtransfer::Analysis a = csvtransfer::analyseSheet(xlsx, 0);
    std::printf("analysis: %.2f s\n", timer.nsecsElapsed() / 1e9);
    const QString path = QDir(folder).filePath(QStringLiteral("parts.mdb"));
    Database::create(path, Database::GeneralCollatingOrder);
    Database db = Database::open(path);
    csvtransfer::ImportOptions options;
    options.sheet = 0;
    // Hands the rows kept by the analysis to the storing pass.
    options.rows = a.rows;
    // The analysis may have kept no rows; the pointer is tested before it is followed, and 0.0 is
    // printed then.
    std::printf("rows kept: %.1f MB\n", a.rows ? SheetSpill::Reader(*a.rows).size() / 1e6 : 0.0);
    timer.restart();
    csvtransfer::import(db, xlsx, QStringLiteral("Fresh"), true, csvtransfer::proposeNewTable(a),
                        options);
    std::printf("import: %.2f s\n", timer.nsecsElapsed() / 1e9);
}

int main(int argc, char **argv)
{
    // One arena for every thread: heapInUse() counts the main arena only, and the import
    // parses and inflates on threads of their own.
    mallopt(M_ARENA_MAX, 1);
    QCoreApplication app(argc, argv);
    // With a workbook as argument, only the breakdown of its import is printed and none of the
    // comparisons run.
    if (argc > 1) {
        QTemporaryDir folder;
        importParts(QString::fromLocal8Bit(argv[1]), folder.path());
        return 0;
    }
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("bench.mdb"));
    Database::create(path, Database::GeneralCollatingOrder);
    const QString out = QDir(dir.path()).filePath(QStringLiteral("out.xlsx"));
    // Both tables are filled before the engine opens the file for the measurements.
    fill(path, QStringLiteral("Big"), Records);
    fill(path, QStringLiteral("Tenth"), Records / 10);
    Database db = Database::open(path);

    double ours = 1e300, raw = 1e300;
    // Alternating the sides in each round spreads a slow spell of the machine over both. Both
    // write the same output path, so each run replaces the last one's workbook.
    for (int r = 0; r < Rounds; ++r) {
        ours = std::min(ours,
                        best([&] { xlsxexport::exportSource(db, QStringLiteral("Big"), out); }));
        raw = std::min(raw, best([&] { rawExport(path, QStringLiteral("Big"), out); }));
    }
    std::printf("xlsx export / libxlsxwriter loop, %d records: %.2f (%.2f s / %.2f s; target "
                "at most 1.3)\n",
                Records, ours / raw, ours / 1e9, raw / 1e9);
    // A peak of 6.0 MB for the tenth and 6.3 MB for the whole gives 1.05; memory that grew with
    // the table would push the ratio towards 10.
    const size_t tenth = exportPeak(db, QStringLiteral("Tenth"), out);
    const size_t all = exportPeak(db, QStringLiteral("Big"), out);
    std::printf("heap peak during the export: %.1f MB at %d records, %.1f MB at %d (ratio "
                "%.2f; target about 1)\n",
                tenth / 1e6, Records / 10, all / 1e6, Records, double(all) / double(tenth));

    // The import: our workbook of the table, and the same records as CSV for the shell.
    const QString bigXlsx = QDir(dir.path()).filePath(QStringLiteral("big.xlsx"));
    const QString tenthXlsx = QDir(dir.path()).filePath(QStringLiteral("tenth.xlsx"));
    const QString bigCsv = QDir(dir.path()).filePath(QStringLiteral("big.csv"));
    // These exports only prepare the import's input and are not timed. Both sides then import the
    // same records, one from xlsx and the other from CSV.
    xlsxexport::exportSource(db, QStringLiteral("Big"), bigXlsx);
    xlsxexport::exportSource(db, QStringLiteral("Tenth"), tenthXlsx);
    csvtransfer::exportSource(db, QStringLiteral("Big"), bigCsv);
    // Must run before each import, outside the timer, so that neither side meets the tables of the
    // round before. Only Raw is created again here; the import makes Fresh itself from the
    // proposed fields.
    const auto fresh = [&] {
        for (const char *table : {"Fresh", "Raw"})
            if (db.hasTable(QString::fromLatin1(table)))
                db.deleteTable(QString::fromLatin1(table));
        shell(path,
              {QStringLiteral("CREATE TABLE Raw (ID INTEGER PRIMARY KEY, Name VARCHAR(30) "
                              "COLLATE NOCASE, Qty INTEGER, Price CURRENCY, Ratio DOUBLE, "
                              "Born DATETIME, Paid BIT, Notes TEXT COLLATE NOCASE);")});
    };
    // Does both passes of an import, so a time taken around it covers analysis and storing. The
    // progress callback goes to both as well, which lets peakOf() sample the heap through the
    // whole import.
    const auto importSheet = [&](const QString &file, const csvtransfer::Progress &progress) {
        const csvtransfer::Analysis a = csvtransfer::analyseSheet(file, 0, progress);
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        options.rows = a.rows;
        const qint64 stored
            = csvtransfer::import(db, file, QStringLiteral("Fresh"), true,
                                  csvtransfer::proposeNewTable(a), options, progress)
                  .stored;
        // A run that loses records would look fast, so the number stored must equal the number the
        // analysis counted.
        if (stored != a.records) {
            std::fprintf(stderr, "the import stored %lld of %lld records\n", stored, a.records);
            std::exit(2);
        }
    };
    double oursImport = 1e300, rawImport = 1e300;
    for (int r = 0; r < Rounds; ++r) {
        fresh();
        // The empty callback keeps heap sampling out of the timed rounds.
        oursImport = std::min(oursImport, best([&] { importSheet(bigXlsx, {}); }));
        fresh();
        rawImport = std::min(
            rawImport, best([&] {
                // The table exists already, so the shell would store the CSV's heading line as a
                // record; --skip 1 passes over it.
                shell(path,
                      {QStringLiteral(".mode csv"),
                       QStringLiteral(".import --skip 1 ") + bigCsv + QStringLiteral(" Raw")});
            }));
    }
    std::printf("xlsx import / sqlite3 shell importing the same CSV, %d records: %.2f (%.2f s / "
                "%.2f s; target at most 2)\n",
                Records, oursImport / rawImport, oursImport / 1e9, rawImport / 1e9);

    const QString ods = QDir(dir.path()).filePath(QStringLiteral("out.ods"));
    // peakOf() supplies the callback p, and the export has to pass it on, or nothing would be
    // sampled and the peak would stay 0.
    const size_t odsTenth = peakOf(
        [&](const auto &p) { odsexport::exportSource(db, QStringLiteral("Tenth"), ods, p); });
    const size_t odsAll = peakOf(
        [&](const auto &p) { odsexport::exportSource(db, QStringLiteral("Big"), ods, p); });
    std::printf("heap peak during the ods export: %.1f MB at %d records, %.1f MB at %d (ratio "
                "%.2f; target about 1)\n",
                odsTenth / 1e6, Records / 10, odsAll / 1e6, Records,
                double(odsAll) / double(odsTenth));
    // The last timed round left its tables behind, so they are cleared again before each measured
    // import.
    fresh();
    const size_t importTenth = peakOf([&](const auto &p) { importSheet(tenthXlsx, p); });
    fresh();
    const size_t importAll = peakOf([&](const auto &p) { importSheet(bigXlsx, p); });
    std::printf("heap peak during the xlsx import: %.1f MB at %d records, %.1f MB at %d (ratio "
                "%.2f; target about 1)\n",
                importTenth / 1e6, Records / 10, importAll / 1e6, Records,
                double(importAll) / double(importTenth));
    // The ratios and targets above are for reading: a missed one doesn't change the exit status.
    // Only a failure, such as a wrong record count, ends the run with another status.
    return 0;
}
