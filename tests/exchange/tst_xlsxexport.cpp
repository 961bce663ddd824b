/*
 * Exports records of a Goods table to xlsx workbooks and checks the outcome from outside the
 * exporter, by letting openpyxl print what it finds in them. Before each test init() makes a new
 * environment holding one database; the test then fills the table, calls
 * xlsxexport::exportSource(), and compares either the lines from readBack() or the text of the
 * error thrown. The tests of refused and cancelled exports also look at the folder or at the open
 * file descriptors, because such an export must leave nothing new behind.
 */
#include "exchange/ExchangeError.h"
#include "exchange/XlsxExport.h"

#include "engine/Database.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"

#include "support/Fixtures.h"
#include "support/TestEnvironment.h"
#include "support_spreadsheets.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace engine;
using fixtures::field;
using spreadsheets::money;
using spreadsheets::store;

namespace {

// openpyxl reads the workbook as a spreadsheet program would (texts with their escapes
// of control characters undone): one line per filled cell
// with its Python type, value and number format, then the frozen cell and the widths.
const char *const Reader = R"(
import sys, openpyxl
from openpyxl.utils.escape import unescape
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            v = unescape(c.value) if isinstance(c.value, str) else c.value
            print(c.coordinate, type(v).__name__, repr(v), c.number_format, sep='|')
print('freeze', ws.freeze_panes, sep='|')
for k, d in sorted(ws.column_dimensions.items()):
    print('width', k, int(d.width), sep='|')
)";

// Runs Reader on the file and gives its output line by line. Splitting at line ends works because
// Python's repr() writes a line break inside a text as \n, so a cell never takes more than one
// line.
QStringList readBack(const QString &file)
{
    QProcess python;
    // Debian's Python, which the python3-openpyxl package serves.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(Reader), file});
    // waitForFinished() is also false when Python could not be started, so that case and a run
    // over 60 seconds end here too. qFatal() ends the whole test program, not just the current
    // test.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("openpyxl could not read the workbook (python3-openpyxl, scripts/setup): %s",
               python.readAllStandardError().constData());
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestXlsxExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Declared after env, so even without cleanup() it would be destroyed before the environment
    // it was made in.
    Database db;

    QString path(const QString &name) const { return env->path(name); }

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        db = spreadsheets::createGoods(path("shop.mdb"));
    }
    void cleanup()
    {
        // The database handle is given up first, while the environment with its file still exists.
        db = Database();
        env.reset();
    }

    // Every type as a spreadsheet program reads it: typed cells, formats, a header row
    // that stays in view, widths from the field sizes; texts that look like formulas stay
    // texts.
    void everyTypeAsItsCell()
    {
        // Values start at the second column, Flag; the ID is not given and comes back as 1 to 4. A
        // row may be shorter than the table: the last one stops at Born, which leaves Name and
        // Notes empty.
        store(db, "Goods",
              {
                  {true, 255, -32768, 2147483647, money(-12345678), 0.5, 0.1,
                   QDateTime(QDate(1999, 7, 4), QTime(0, 0), Qt::UTC), QStringLiteral("=1+1"),
                   QStringLiteral("two\nlines \u00C5 \u20AC \U0001F600")},
                  {false, 0, 7, -1, money(0), -3.25, 1e-300,
                   QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC), QStringLiteral("+A"),
                   QStringLiteral("@SUM(A1)")},
                  {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant(), QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC),
                   QStringLiteral("-2"), QStringLiteral("a\r\nb _x0041_ \u0001")},
                  // No day number before 1900: the date goes out as its text.
                  {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant(), QDateTime(QDate(1850, 5, 1), QTime(0, 0), Qt::UTC)},
              });
        const QString file = path("goods.xlsx");
        // The return value is the number of records, without the header row.
        QCOMPARE(xlsxexport::exportSource(db, "Goods", file), 4);
        // From here on this variable hides the function money() used for the records above, so
        // calls of that function have to come before it.
        const QString money = QStringLiteral("#,##0.00##");
        QStringList got = readBack(file);
        // The currency format's sign is the locale's; its number part is checked.
        for (QString &line : got) {
            // The number format is the last part of a line. Only a tail containing the currency
            // pattern is cut down to it; other cells and the freeze and width lines stay as they
            // are.
            const int at = line.lastIndexOf(u'|');
            if (line.mid(at).contains(money))
                line = line.left(at + 1) + money;
        }
        const QStringList header
            = {"A1|str|'ID'|General",    "B1|str|'Flag'|General",  "C1|str|'Small'|General",
               "D1|str|'Count'|General", "E1|str|'Big'|General",   "F1|str|'Price'|General",
               "G1|str|'Ratio'|General", "H1|str|'Exact'|General", "I1|str|'Born'|General",
               "J1|str|'Name'|General",  "K1|str|'Notes'|General"};
        // openpyxl goes through the sheet row by row, so the 11 header cells are the first 11
        // lines.
        QCOMPARE(got.mid(0, 11), header);
        // Empty fields give no line, which is why row 4 has just A, I, J and K. The date format is
        // chosen for each cell: midnight shows the day alone, 13:05:09 adds the time. A currency
        // amount counts ten-thousandths, so -12345678 reads as -1234.5678, and a zero amount comes
        // back from openpyxl as an int. In K4 the typed characters _x0041_ must return as typed
        // and not as the letter A that this escape would stand for.
        const QStringList cells = {
            "A2|int|1|General",
            "B2|bool|True|General",
            "C2|int|255|General",
            "D2|int|-32768|General",
            "E2|int|2147483647|General",
            "F2|float|-1234.5678|" + money,
            "G2|float|0.5|General",
            "H2|float|0.1|General",
            "I2|datetime|datetime.datetime(1999, 7, 4, 0, 0)|yyyy-mm-dd",
            "J2|str|'=1+1'|General",
            "K2|str|'two\\nlines Å € 😀'|General",
            "A3|int|2|General",
            "B3|bool|False|General",
            "C3|int|0|General",
            "D3|int|7|General",
            "E3|int|-1|General",
            "F3|int|0|" + money,
            "G3|float|-3.25|General",
            "H3|float|1e-300|General",
            "I3|datetime|datetime.datetime(2024, 2, 29, 13, 5, 9)|yyyy-mm-dd hh:mm:ss",
            "J3|str|'+A'|General",
            "K3|str|'@SUM(A1)'|General",
            "A4|int|3|General",
            "I4|datetime|datetime.datetime(1900, 1, 1, 0, 0)|yyyy-mm-dd",
            "J4|str|'-2'|General",
            "K4|str|'a\\r\\nb _x0041_ \\x01'|General",
            "A5|int|4|General",
            "I5|str|'1850-05-01'|General",
        };
        QCOMPARE(got.mid(11, cells.size()), cells);
        // After 11 header and 28 record cells come the frozen cell and the widths. A2 means that
        // row 1 stays in view. Reader cuts widths to whole numbers, so a fraction in the file does
        // not matter here.
        QCOMPARE(got.mid(11 + cells.size()),
                 (QStringList {"freeze|A2", "width|A|14", "width|B|8", "width|C|7", "width|D|10",
                               "width|E|14", "width|F|18", "width|G|16", "width|H|16", "width|I|22",
                               "width|J|42", "width|K|62"}));
    }

    // A text longer than a cell holds is refused with its record and field; nothing is
    // written, and an older file stays as it was.
    void tooLongTextRefused()
    {
        // One character over the limit of 32,767. The letter takes two bytes in UTF-8, so the
        // 32,768 in the message shows that characters are counted and not bytes.
        const QString longText(xlsxexport::MaxCellText + 1, u'\u00E9');
        // The first record is fine and the second is not, so the refusal comes after a record that
        // could be exported.
        store(db, "Goods",
              {{true},
               {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                QVariant(), QVariant(), longText}});
        const QString file = path("goods.xlsx");
        {
            // The inner block closes the file, so "older" is on disk before the export starts.
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older");
        }
        try {
            xlsxexport::exportSource(db, "Goods", file);
            QFAIL("exported");
        } catch (const ExchangeError &e) {
            QVERIFY2(e.text().startsWith(QStringLiteral("Record 2, field Notes holds a text of "
                                                        "32,768 characters")),
                     qPrintable(e.text()));
            QVERIFY(e.text().contains(QStringLiteral("CSV")));
        }
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older"));
        // Hidden files are listed as well, so a temporary file with a leading dot would show up
        // here.
        QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList {"goods.xlsx", "shop.mdb"}));
    }

    // More records than a sheet holds: refused before anything is written.
    void tooManyRecordsRefused()
    {
        // MaxRecords is 1,048,575, as the header takes one of the sheet's 1,048,576 rows; one more
        // record is the smallest number that must be refused.
        spreadsheets::addNumberedGoods(db, env->root(), xlsxexport::MaxRecords + 1);
        try {
            xlsxexport::exportSource(db, "Goods", path("goods.xlsx"));
            QFAIL("exported");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(),
                     QStringLiteral("The 1,048,576 records do not fit in a spreadsheet: a sheet "
                                    "holds 1,048,575 records below its header. Export to CSV "
                                    "instead, which has no such limit. Nothing was exported."));
        }
        QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), (QStringList {"shop.mdb"}));
    }

    // A workbook that cannot be created at the end (its folder went away meanwhile) is
    // refused with the reason, and the library's temporary file of the sheet is closed.
    void failedCloseLeavesNoOpenFile()
    {
        spreadsheets::addNumberedGoods(db, env->root(), 5000);
        const QString folder = path("out");
        QVERIFY(QDir().mkpath(folder));
        // Counts the entries Linux keeps for this process's open descriptors. QDir::System brings
        // in pipes, devices and links whose target is gone, such as a deleted temporary file still
        // held open. Reading the folder needs a descriptor itself, but equally in both counts.
        const auto openFiles = [] {
            return QDir(QStringLiteral("/proc/self/fd"))
                .entryList(QDir::Files | QDir::System)
                .size();
        };
        const qsizetype before = openFiles();
        try {
            // The folder disappears at the first progress call with records done, when the export
            // is already running. Returning true lets it go on until it fails to create the
            // workbook.
            xlsxexport::exportSource(db, "Goods", QDir(folder).filePath("goods.xlsx"),
                                     [folder](qint64 done, qint64) {
                                         if (done > 0)
                                             QDir(folder).removeRecursively();
                                         return true;
                                     });
            QFAIL("exported");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(),
                     QStringLiteral("The file \"goods.xlsx\" cannot be written: No "
                                    "such file or directory."));
        }
        QCOMPARE(openFiles(), before);
    }

    // Cancel leaves no file behind, hidden or not; a look-up gives its records only.
    void cancelAndLookup()
    {
        spreadsheets::addNumberedGoods(db, env->root(), 10000);
        const QString file = path("goods.xlsx");
        QVERIFY_THROWS_EXCEPTION(
            ExchangeCancelled,
            xlsxexport::exportSource(db, "Goods", file, [](qint64 done, qint64 total) {
                // False from the callback cancels: with 4999 records done the export goes on, with
                // 5000 it stops and throws ExchangeCancelled.
                return total == 10000 && done < 5000;
            }));
        QCOMPARE(QDir(path(".")).entryList(QDir::Files | QDir::Hidden), (QStringList {"shop.mdb"}));
        // Big is compared as a number although '3' is written as a text. Compared as texts, 10 and
        // 11 would also come before 3, and far more than three of the 10000 records would match.
        QCOMPARE(xlsxexport::exportSource(db, "SELECT * FROM Goods WHERE Big < '3'", file), 3);
        const QStringList got = readBack(file);
        // Keeps the cells of column E, the field Big; the width line of that column begins with
        // "width" and does not match.
        QCOMPARE(got.filter(QRegularExpression("^E[0-9]+\\|")),
                 (QStringList {"E1|str|'Big'|General", "E2|int|0|General", "E3|int|1|General",
                               "E4|int|2|General"}));
    }
};

// No window is needed, so the tests run without a GUI application. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestXlsxExport)
#include "tst_xlsxexport.moc"
