/*
 * Exports a small goods table to an ods file and checks the result from outside, by having
 * LibreOffice convert the file to csv and xlsx and by having Python scripts unpack the archive.
 * Each test function, and each data row, starts with a fresh database from init() and hands it
 * back in cleanup(). The tests that need LibreOffice skip when it is not installed, while the
 * refusal tests run without it. Those put an older file in place, make the export stop part-way or
 * refuse, then compare the message, the folder's contents and the number of open files with what
 * they were before.
 */
#include "exchange/ExchangeError.h"
#include "exchange/OdsExport.h"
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
#include <QStandardPaths>
#include <QtTest>

using namespace engine;
using fixtures::field;
using spreadsheets::convert;
using spreadsheets::money;
using spreadsheets::soffice;
using spreadsheets::store;

namespace {

// Runs the script with -c, so its own arguments begin at sys.argv[1]. A start that fails, a run
// longer than 60 seconds or a non-zero exit code ends the whole test program through qFatal, with
// the script's error output in the message; callers therefore get only the output of a run that
// succeeded.
QString runPython(const char *script, const QStringList &args)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList {QStringLiteral("-c"), QString::fromUtf8(script)} + args);
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("python3 failed: %s", python.readAllStandardError().constData());
    return QString::fromUtf8(python.readAllStandardOutput());
}

// The archive as a reader meets it: the entries in order, how the first is stored and
// whether its header has an extra field, and the view settings of the sheet.
const char *const ZipReader = R"(
import sys, zipfile, xml.etree.ElementTree as ET
z = zipfile.ZipFile(sys.argv[1])
first = z.infolist()[0]
print('entries', *[i.filename for i in z.infolist()])
print('first', first.filename, first.compress_type, len(first.extra), z.read(first).decode())
C = '{urn:oasis:names:tc:opendocument:xmlns:config:1.0}'
root = ET.fromstring(z.read('settings.xml'))
for e in root.iter(C + 'config-item-map-named'):
    for t in e.findall(C + 'config-item-map-entry'):
        items = {i.get(C + 'name'): i.text for i in t.findall(C + 'config-item')}
        print('view', t.get(C + 'name'), items['VerticalSplitMode'], items['VerticalSplitPosition'],
              items['PositionBottom'])
T = '{urn:oasis:names:tc:opendocument:xmlns:table:1.0}'
for t in ET.fromstring(z.read('content.xml')).iter(T + 'table'):
    print('sheet', t.get(T + 'name'))
)";

// The xlsx LibreOffice makes of our file: the sheet's name and the rows it repeats.
const char *const XlsxReader = R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(ws.title, ws.print_title_rows, sep='|')
)";

// Hidden files are asked for because a temporary file whose name starts with a dot would otherwise
// go unnoticed. Sorting by name makes the list comparable with a fixed one.
QStringList hiddenAndAll(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Counts the entries Linux keeps for this process's open descriptors. QDir::System is needed
// because links to sockets and pipes point to no real path and would be left out. The number means
// little alone: it is for comparing two calls, as whatever the listing itself opens weighs equally
// in both.
int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

} // namespace

class TestOdsExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    // Declared after env, so it is also destroyed before it.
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
        // The order matters: assigning an empty Database lets go of the open one while the
        // environment that gave the path of shop.mdb still exists.
        db = Database();
        env.reset();
    }

    // Every type as LibreOffice reads it: the CSV it writes quotes text cells only, so a
    // number, a date or a Yes/No that came out as text would show; shown as formatted,
    // the amounts carry the currency format and the dates the date formats.
    void everyTypeThroughLibreOffice()
    {
        if (soffice().isEmpty())
            QSKIP("LibreOffice (soffice, libreoffice-calc-nogui in scripts/setup) is not "
                  "installed: the ods files are not checked by a reader of their own");
        // The rows start at Flag, yet the sheet has ID in front, numbered 1 to 3. The first two
        // rows take values at or near the ends of ranges, and the third leaves seven fields null,
        // which must come out as empty cells, not as 0 or FALSE. Names and notes starting with =,
        // +, - or @ must stay text instead of turning into formulas or numbers. The amount is
        // given in ten-thousandths: -12345678 is shown as -$1,234.5678.
        store(db, "Goods",
              {
                  {true, 255, -32768, 2147483647, money(-12345678), 0.5, 0.1,
                   QDateTime(QDate(1999, 7, 4), QTime(0, 0), Qt::UTC), QStringLiteral("=1+1"),
                   QStringLiteral("two\nlines \u00C5 \u20AC \U0001F600")},
                  {false, 0, 7, -1, money(0), -3.25, 1e-300,
                   QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC), QStringLiteral("+A"),
                   QStringLiteral("  two  blanks\tand a tab ")},
                  {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                   QVariant(), QDateTime(QDate(1850, 5, 1), QTime(0, 0), Qt::UTC),
                   QStringLiteral("-2"), QStringLiteral("@SUM(A1)")},
              });
        const QString file = path("goods.ods");
        // The result counts records and leaves out the header row.
        QCOMPARE(odsexport::exportSource(db, "Goods", file), 3);
        const QString out = path("lo");
        QVERIFY(QDir().mkpath(out));
        // Comma, quote, UTF-8, quote all text cells, values as shown.
        QFile csv(convert(file,
                          QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,true,"
                                         "true,true"),
                          out));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The list has six pieces: the header, record 1 in two halves because of the line end in
        // its Notes, records 2 and 3, and an empty piece after the last line end.
        const QString got = QString::fromUtf8(csv.readAll());
        // Split at line ends, the one inside a text among them.
        QCOMPARE(got.split(u'\n'),
                 (QStringList {"\"ID\",\"Flag\",\"Small\",\"Count\",\"Big\",\"Price\",\"Ratio\","
                               "\"Exact\",\"Born\",\"Name\",\"Notes\"",
                               "1,TRUE,255,-32768,2147483647,\"-$1,234.5678\",0.5,0.1,1999-07-04,"
                               "\"=1+1\",\"two",
                               "lines \u00C5 \u20AC \U0001F600\"",
                               "2,FALSE,0,7,-1,$0.00,-3.25,1E-300,2024-02-29 13:05:09,\"+A\","
                               "\"  two  blanks\tand a tab \"",
                               "3,,,,,,,,1850-05-01,\"-2\",\"@SUM(A1)\"", ""}));

        // The archive: the type first and stored, the header row frozen in the view of
        // the sheet content.xml names; LibreOffice keeps the name and the header rows.
        const QStringList zip = runPython(ZipReader, {file}).split(u'\n', Qt::SkipEmptyParts);
        // Compression type 0 means stored, and the second 0 is the length of the extra field.
        // Together they put the type's text at byte 38 of the file, after 30 bytes of fixed header
        // and the 8 letters of "mimetype". In the view line, 2 is a frozen split, the first 1 is
        // the rows above it, and the last 1 is the zero-based row where the lower pane starts.
        QCOMPARE(zip,
                 (QStringList {"entries mimetype META-INF/manifest.xml styles.xml settings.xml "
                               "content.xml",
                               "first mimetype 0 0 application/vnd.oasis.opendocument.spreadsheet",
                               "view Goods 2 1 1", "sheet Goods"}));
        const QString xlsx = convert(file, QStringLiteral("xlsx"), out);
        QCOMPARE(runPython(XlsxReader, {xlsx}), QStringLiteral("Goods|$1:$1\n"));
    }

    // A look-up gives its records only, on a sheet named for it; a table's name loses
    // the characters a sheet's name cannot hold.
    void lookupAndSheetNames()
    {
        spreadsheets::addNumberedGoods(db, env->root(), 5);
        QCOMPARE(odsexport::sheetName(db, "Goods"), QStringLiteral("Goods"));
        QCOMPARE(odsexport::sheetName(db, "SELECT * FROM Goods WHERE Big < '3'"),
                 QStringLiteral("Look-up"));
        // Each forbidden character becomes one underscore, so the length stays: the closing ]?'
        // turns into three. The apostrophes are part of the table's name here, and a sheet's name
        // may not begin or end with one.
        db.createTable(fixtures::table("'Q1: a/b [x]?'", {fixtures::text("N", 10)}));
        QCOMPARE(odsexport::sheetName(db, "'Q1: a/b [x]?'"), QStringLiteral("_Q1_ a_b _x___"));
        // Placed after the name checks, which need no LibreOffice and so still run.
        if (soffice().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        const QString file = path("look.ods");
        QCOMPARE(odsexport::exportSource(db, "SELECT * FROM Goods WHERE Big < '3'", file), 3);
        const QString out = path("lo");
        QVERIFY(QDir().mkpath(out));
        QFile csv(convert(file, QStringLiteral("csv"), out));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = csv.readAll().split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[3].split(',').value(4), QByteArray("2"));
    }

    // Limits, Cancel and a failed write: no file is left, hidden or not, an older file
    // stays as it was, and no file stays open.
    void refusalsLeaveNothing_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("text too long") << "long";
        QTest::newRow("too many records") << "many";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("folder gone") << "gone";
    }
    // The row's word picks the data, the progress callback and the expected message. In "long" and
    // "many" the callback stays empty.
    void refusalsLeaveNothing()
    {
        QFETCH(QString, what);
        const QString folder = path("out");
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath("goods.ods");
        // The "gone" row deletes the folder during the export, so an older file there would prove
        // nothing.
        if (what != "gone") {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older");
        }
        csvtransfer::Progress progress;
        if (what == "long") {
            // The first record is valid, so the message has to name record 2. The letter takes two
            // bytes in UTF-8, which shows that the limit counts characters: 32,768 of them are one
            // too many, whatever their size in bytes.
            store(db, "Goods",
                  {{true},
                   {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                    QVariant(), QVariant(), QVariant(),
                    QString(xlsxexport::MaxCellText + 1, u'\u00E9')}});
        } else if (what == "many") {
            spreadsheets::addNumberedGoods(db, env->root(), xlsxexport::MaxRecords + 1);
        } else {
            spreadsheets::addNumberedGoods(db, env->root(), 10000);
            // Returning false cancels the export. "cancel" does so at the first call that reports
            // 5000 or more of the 10000 records; "gone" keeps returning true, so its failure comes
            // from the missing folder alone.
            progress = [what, folder](qint64 done, qint64) {
                if (what == "gone" && done > 0)
                    QDir(folder).removeRecursively();
                return what != "cancel" || done < 5000;
            };
        }
        // Taken after the set-up, so files opened while filling the table are in both counts.
        const int filesBefore = openFiles();
        QString message;
        try {
            odsexport::exportSource(db, "Goods", file, progress);
            QFAIL("exported");
        } catch (const ExchangeError &e) {
            message = e.text();
        } catch (const ExchangeCancelled &) {
            message = "cancelled";
        }
        const QString expected = what == "long"
            ? "Record 2, field Notes holds a text of 32,768 characters; a spreadsheet cell "
              "holds at most 32,767. Export to CSV instead, which has no such limit. Nothing was "
              "exported."
            : what == "many"   ? "The 1,048,576 records do not fit in a spreadsheet: a sheet holds "
                                 "1,048,575 records below its header. Export to CSV instead, "
                                 "which has no such limit. Nothing was exported."
            : what == "cancel" ? "cancelled"
                               : "The file \"goods.ods\" cannot be written: No such file or "
                                 "directory.";
        QCOMPARE(message, expected);
        QCOMPARE(openFiles(), filesBefore);
        // The folder must stay gone: an export that created it again would leave something behind.
        if (what == "gone") {
            QVERIFY(!QFileInfo::exists(folder));
            return;
        }
        // Exactly one name is allowed, so a leftover temporary file fails here even if the older
        // file is intact.
        QCOMPARE(hiddenAndAll(folder), QStringList {"goods.ods"});
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("older"));
    }
};

QTEST_GUILESS_MAIN(TestOdsExport)
#include "tst_odsexport.moc"
