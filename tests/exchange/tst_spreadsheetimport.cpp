/*
 * Tests the path from a spreadsheet file into a database table: the reader turns cells into texts,
 * the analysis proposes typed columns, and the import stores the records. The files come from
 * three sources: LibreOffice converting a flat sheet, the program's own xlsx and ods exports, and
 * a Python script that writes broken or oversized archives. A test usually analyses a file first
 * and hands the result to the import, then reads the table back to compare. The test methods share
 * nothing but a test environment that is made anew around each run, so database and file names can
 * repeat between them.
 */
#include "exchange/CsvTransfer.h"
#include "exchange/CsvValues.h"
#include "exchange/DuplicateRecords.h"
#include "exchange/ExchangeError.h"
#include "exchange/OdsExport.h"
#include "exchange/SpreadsheetReader.h"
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

#include <sys/mount.h>
#include <unistd.h>

using namespace engine;

namespace {

// A sheet LibreOffice turns into the files under test: every kind of cell, a formula with
// its cached value, an empty row, merged cells and cells left empty; a second sheet.
const char *const Fixture = R"FODS(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
<number:date-style style:name="D"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
<number:date-style style:name="DT"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/><number:text> </number:text><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:date-style>
<number:currency-style style:name="C"><number:currency-symbol>$</number:currency-symbol><number:number number:decimal-places="2" number:min-integer-digits="1"/></number:currency-style>
<number:boolean-style style:name="B"><number:boolean/></number:boolean-style>
<style:style style:name="cB" style:family="table-cell" style:data-style-name="B"/>
<style:style style:name="cD" style:family="table-cell" style:data-style-name="D"/>
<style:style style:name="cDT" style:family="table-cell" style:data-style-name="DT"/>
<style:style style:name="cC" style:family="table-cell" style:data-style-name="C"/>
</office:styles>
<office:body><office:spreadsheet>
NULLDATE
<table:table table:name="Goods">
<table:table-row>
<table:table-cell office:value-type="string"><text:p>Name</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Count</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Price</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Born</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Flag</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Ratio</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Seen</text:p></table:table-cell>
<table:table-cell office:value-type="string"><text:p>Label</text:p></table:table-cell>
</table:table-row>
<table:table-row>
<table:table-cell office:value-type="string"><text:p>Apple,  red</text:p></table:table-cell>
<table:table-cell office:value-type="float" office:value="12"/>
<table:table-cell table:style-name="cC" office:value-type="currency" office:currency="USD" office:value="1.5"/>
<table:table-cell table:style-name="cD" office:value-type="date" office:date-value="1999-07-04"/>
<table:table-cell table:style-name="cB" office:value-type="boolean" office:boolean-value="true"/>
<table:table-cell office:value-type="float" office:value="0.125"/>
<table:table-cell table:style-name="cDT" office:value-type="date" office:date-value="2024-02-29T13:05:00"/>
<table:table-cell table:formula="of:=[.A2]&amp;&quot;!&quot;" office:value-type="string" office:string-value="Apple,  red!"><text:p>Apple,  red!</text:p></table:table-cell>
</table:table-row>
<table:table-row><table:table-cell table:number-columns-repeated="8"/></table:table-row>
<table:table-row>
<table:table-cell table:number-columns-spanned="2" office:value-type="string"><text:p>two</text:p><text:p>lines</text:p></table:table-cell>
<table:covered-table-cell/>
<table:table-cell table:style-name="cC" office:value-type="currency" office:currency="USD" office:value="-0.25"/>
<table:table-cell table:style-name="cD" office:value-type="date" office:date-value="1950-06-15"/>
<table:table-cell table:style-name="cB" office:value-type="boolean" office:boolean-value="false"/>
<table:table-cell table:number-columns-repeated="2"/>
<table:table-cell office:value-type="string"><text:p>=1+1</text:p></table:table-cell>
</table:table-row>
</table:table>
<table:table table:name="Other"><table:table-row><table:table-cell office:value-type="string"><text:p>X</text:p></table:table-cell></table:table-row><table:table-row><table:table-cell office:value-type="float" office:value="1"/></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
)FODS";

// Hostile files, made with Python's zipfile: a workbook around the sheet each case gives,
// and archives that are wrong in one way each.
const char *const HostileMaker = R"PY(
import os, sys, struct, zipfile
out = sys.argv[1]
RELS = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="ws" Target="%s"/></Relationships>')
BOOK = ('<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" '
        'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
        '<sheets><sheet name="S" sheetId="1" r:id="rId1"/></sheets></workbook>')
ROW = '<row r="1"><c r="A1" t="inlineStr"><is><t>Name</t></is></c></row>'
def sheet(body):
    return ('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            '<sheetData>' + body + '</sheetData></worksheet>')
def book(name, data, target='worksheets/sheet1.xml', extra=()):
    with zipfile.ZipFile(os.path.join(out, name), 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('xl/workbook.xml', BOOK)
        z.writestr('xl/_rels/workbook.xml.rels', RELS % target)
        z.writestr('xl/worksheets/sheet1.xml', data)
        for n, d in extra:
            z.writestr(n, d)
def patch_sizes(name, entry, size):
    # The sizes the local and the central header claim, alike, so the archive is consistent.
    b = bytearray(open(os.path.join(out, name), 'rb').read())
    z = zipfile.ZipFile(os.path.join(out, name))
    i = z.getinfo(entry)
    struct.pack_into('<I', b, i.header_offset + 22, size)
    c = 0
    while True:
        c = b.find(b'PK\x01\x02', c)
        if c < 0:
            break
        n = struct.unpack_from('<H', b, c + 28)[0]
        if b[c + 46:c + 46 + n] == entry.encode():
            struct.pack_into('<I', b, c + 24, size)
        c += 4
    open(os.path.join(out, name), 'wb').write(b)
book('bomb.xlsx', sheet(ROW + ' ' * (8 << 20)))
book('liar.xlsx', sheet(ROW + ' ' * (8 << 20)))
patch_sizes('liar.xlsx', 'xl/worksheets/sheet1.xml', 1000)
book('huge.xlsx', sheet(ROW))
patch_sizes('huge.xlsx', 'xl/worksheets/sheet1.xml', 0xF0000000)
laughs = '<!DOCTYPE w [<!ENTITY a "aaaaaaaaaa">' + ''.join(
    '<!ENTITY %s "%s">' % (chr(98 + k), ('&%s;' % chr(97 + k)) * 10) for k in range(8)) + ']>'
book('entities.xlsx', laughs + sheet('<row r="1"><c r="A1" t="inlineStr"><is><t>&i;</t></is></c></row>'))
book('climbing.xlsx', sheet(ROW), extra=[('../../evil.xml', 'x')])
book('pointing.xlsx', sheet(ROW), target='../../../etc/passwd')
with zipfile.ZipFile(os.path.join(out, 'letter.xlsx'), 'w') as z:
    z.writestr('word/document.xml', '<document/>')
whole = open(os.path.join(out, 'climbing.xlsx'), 'rb').read()
open(os.path.join(out, 'cut.xlsx'), 'wb').write(whole[:len(whole) // 2])
open(os.path.join(out, 'locked.xlsx'), 'wb').write(b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1' + b'\0' * 504)
with zipfile.ZipFile(os.path.join(out, 'locked.ods'), 'w') as z:
    z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
    z.writestr('META-INF/manifest.xml', '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:'
               'opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="content.xml">'
               '<manifest:encryption-data/></manifest:file-entry></manifest:manifest>')
    z.writestr('content.xml', os.urandom(64))
with zipfile.ZipFile(os.path.join(out, 'rows.ods'), 'w') as z:
    z.writestr('mimetype', 'application/vnd.oasis.opendocument.spreadsheet', zipfile.ZIP_STORED)
    z.writestr('content.xml', '<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:'
               'xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0">'
               '<office:body><office:spreadsheet><table:table table:name="S">'
               '<table:table-row table:number-rows-repeated="2000000"><table:table-cell '
               'office:value-type="float" office:value="1"/></table:table-row>'
               '</table:table></office:spreadsheet></office:body></office:document-content>')
)PY";

// The result is empty when soffice is not on the search path; the tests that need it check for
// that first and skip, because convert() would end the program.
QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// LibreOffice converts the file in a profile of its own (tests run side by side).
QString convert(const QString &file, const QString &to, const QString &outDir)
{
    // The tests create outDir beforehand. The profile lies inside it, so it goes wherever the
    // test's own files go.
    QProcess lo;
    lo.start(soffice(),
             {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
              QStringLiteral("--headless"), QStringLiteral("--norestore"),
              QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, file});
    // A timeout after 120000 ms, a failed start and a non-zero exit code all end here. The QtTest
    // checks leave a function with a plain return, which one returning a QString cannot do, so
    // qFatal ends the whole program instead.
    if (!lo.waitForFinished(120000) || lo.exitCode() != 0)
        qFatal("LibreOffice did not convert the file: %s", lo.readAllStandardError().constData());
    // LibreOffice names its output after the source with the ending swapped: goods.fods converted
    // to xlsx gives goods.xlsx in outDir. errorsNameSheetAndRow() relies on that name in the
    // message it expects.
    const QString out = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u'.' + to);
    // The exit code alone does not tell whether a file was written, so its presence is checked as
    // well.
    if (!QFile::exists(out))
        qFatal("LibreOffice wrote no %s", qPrintable(out));
    return out;
}

// WriteOnly empties a file that exists already, so the bytes replace it; a test uses this to spoil
// a workbook after its analysis. The file is closed when f goes out of scope, so its content can
// be read by another program once the function has returned.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure too, since write() returns how many bytes it took, or -1.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Reads one sheet to its end; sheet counts from 0 in the order of sheets(). When lines is given,
// it gets one row number for each row returned, at the same index, so a gap in the numbers shows
// where a row was passed over.
QList<QStringList> rows(const QString &file, int sheet, QList<int> *lines = nullptr)
{
    SpreadsheetReader reader(file);
    // The sheet has to be open before next() can deliver rows from it; the list of sheets, by
    // contrast, is asked for without opening one.
    reader.open(sheet);
    QList<QStringList> all;
    QStringList fields;
    // next() refills the same list for each row, so the row is copied into all before the
    // following call; line() is asked right after next(), while it still belongs to that row.
    while (reader.next(fields)) {
        all << fields;
        if (lines)
            *lines << reader.line();
    }
    return all;
}

} // namespace

// QtTest runs each private slot as a test, once per row of the slot with the same name and the
// ending _data. init() and cleanup() surround each such run, so a row finds no files or tables
// left by the row before it.
class TestSpreadsheetImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    // Works only between init() and cleanup(), as env is null outside them.
    QString path(const QString &name) const { return env->path(name); }

    // The fixture as LibreOffice writes it in a format: xlsx, or ods; system1904 counts
    // the xlsx file's days from 1904.
    QString fromLibreOffice(const QString &format, bool system1904)
    {
        // The fixture is copied so that the constant stays as it is, and NULLDATE in the copy is a
        // mark to be replaced: by the setting for 1904, or by nothing, which leaves the default
        // start of the day count. The mark must stay in the fixture, or the 1904 case would
        // silently test the same file as the plain one.
        QByteArray fods = Fixture;
        fods.replace("NULLDATE",
                     system1904 ? "<table:calculation-settings><table:null-date "
                                  "table:date-value=\"1904-01-01\"/></table:calculation-settings>"
                                : "");
        // The base name of the source becomes the base name of the converted file, so the two day
        // counts give goods.xlsx and goods1904.xlsx.
        const QString source = path(system1904 ? "goods1904.fods" : "goods.fods");
        writeFile(source, fods);
        return convert(source, format, path("lo"));
    }

private slots:
    // A new environment for each run, which path() and the database helpers build on.
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // Every kind of cell, read from the files LibreOffice wrote, as the CSV import takes
    // it; the proposal types the columns from it, and the import stores it.
    void everyCellFromLibreOffice_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("system1904");
        QTest::newRow("xlsx") << "xlsx" << false;
        // The same dates must come out although the numbers stored for them differ: a day counted
        // from 1904 is 1462 less than the same day in the usual count. A reader that ignored the
        // setting would give dates about four years too early.
        QTest::newRow("xlsx, days from 1904") << "xlsx" << true;
        QTest::newRow("ods") << "ods" << false;
    }
    void everyCellFromLibreOffice()
    {
        QFETCH(QString, format);
        QFETCH(bool, system1904);
        if (soffice().isEmpty())
            QSKIP("LibreOffice (soffice, libreoffice-calc-nogui in scripts/setup) is not "
                  "installed: there are no files of another program to read");
        // convert() expects this folder to exist; it takes both the LibreOffice profile and the
        // converted file.
        QVERIFY(QDir().mkpath(path("lo")));
        const QString file = fromLibreOffice(format, system1904);
        // The names come in the order of the tables in the fixture, which is the order the sheet
        // numbers 0 and 1 used below refer to.
        QCOMPARE(SpreadsheetReader(file).sheets(), (QStringList {"Goods", "Other"}));
        QList<int> lines;
        // Cells arrive as text in the form the CSV import understands: currency with its sign,
        // booleans as Yes or No, a date without a time when it falls on midnight. A formula gives
        // its cached value, while the text =1+1 stays text. The cell covered by the merge and the
        // repeated empty cells still give empty fields, so that later columns keep their places.
        QCOMPARE(rows(file, 0, &lines),
                 (QList<QStringList> {
                     {"Name", "Count", "Price", "Born", "Flag", "Ratio", "Seen", "Label"},
                     {"Apple,  red", "12", "$1.5", "1999-07-04", "Yes", "0.125",
                      "2024-02-29 13:05:00", "Apple,  red!"},
                     {"two\nlines", "", "$-0.25", "1950-06-15", "No", "", "", "=1+1"},
                 }));
        // Row 3 of the sheet is empty: it gives no record but still counts, so the last record is
        // on row 4. Messages depend on this to name the row a user sees.
        QCOMPARE(lines, (QList<int> {1, 2, 4}));
        QCOMPARE(rows(file, 1), (QList<QStringList> {{"X"}, {"1"}}));

        const csvtransfer::Analysis a = csvtransfer::analyseSheet(file, 0);
        // The header row is not counted, nor is the empty one: four rows in the sheet, two
        // records.
        QCOMPARE(a.records, 2);
        const QList<csvtransfer::Column> columns = csvtransfer::proposeNewTable(a);
        QList<int> types;
        for (const csvtransfer::Column &c : columns)
            types << c.field.type;
        // The proposal has to hold for the empty cells too. Count has one value, 12, and one empty
        // cell and is still proposed as Long; Seen, a date with a time, shares the type Date with
        // Born.
        QCOMPARE(types, (QList<int> {Text, Long, Currency, Date, Boolean, Double, Date, Text}));
        // The database starts without tables, so Goods can only come from the import.
        fixtures::createDatabase(path("shop.mdb"), {});
        Database db = Database::open(path("shop.mdb"));
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        QCOMPARE(csvtransfer::import(db, file, "Goods", true, columns, options).stored, 2);
        Recordset rs = db.openRecordset("Goods");
        QCOMPARE(rs.value("Name").toString(), QStringLiteral("Apple,  red"));
        // Currency is held as a whole number of ten-thousandths: 1.5 times 10000 is 15000, with no
        // rounding of a binary fraction.
        QCOMPARE(rs.value("Price").value<CurrencyValue>().tenThousandths, 15000);
        QCOMPARE(rs.value("Born").toDateTime().date(), QDate(1999, 7, 4));
        QCOMPARE(rs.value("Seen").toDateTime(),
                 QDateTime(QDate(2024, 2, 29), QTime(13, 5), Qt::UTC));
        rs.moveNext();
        QCOMPARE(rs.value("Name").toString(), QStringLiteral("two\nlines"));
        // The date in the second record is before 1970 and so would show an error in how early
        // dates are converted.
        QCOMPARE(rs.value("Born").toDateTime().date(), QDate(1950, 6, 15));
        QCOMPARE(rs.value("Flag").toBool(), false);
        // The covered cell was an empty text, and the field has to be without a value rather than
        // hold 0.
        QVERIFY(!rs.value("Count").isValid());
    }

    // A value its field does not take stops the import; the message names the sheet and
    // row, and nothing is stored.
    void errorsNameSheetAndRow()
    {
        if (soffice().isEmpty())
            QSKIP("LibreOffice (soffice) is not installed");
        QVERIFY(QDir().mkpath(path("lo")));
        const QString file = fromLibreOffice("xlsx", false);
        const csvtransfer::Analysis a = csvtransfer::analyseSheet(file, 0);
        QList<csvtransfer::Column> columns = csvtransfer::proposeNewTable(a);
        // Only the type in the proposal is changed, so the file and the other columns are the same
        // as in a successful import. Index 7 is the eighth column, which the message calls H.
        columns[7].field.type = Long; // Label holds texts
        fixtures::createDatabase(path("shop.mdb"), {});
        Database db = Database::open(path("shop.mdb"));
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        try {
            csvtransfer::import(db, file, "Goods", true, columns, options);
            QFAIL("imported");
        } catch (const ExchangeError &e) {
            // The message lists the errors of both records, so the import goes on checking after
            // the first bad value. The second is on row 4 because the empty row 3 is counted.
            QCOMPARE(e.text(),
                     QStringLiteral("Nothing was imported from \"goods.xlsx\". The first "
                                    "errors:\nSheet Goods, row 2, column H, field Label: "
                                    "\"Apple,  red!\" is not a number.\nSheet Goods, row 4, "
                                    "column H, field Label: \"=1+1\" is not a number."));
        }
        // Goods was to be created by this import, so its absence shows that neither the table nor
        // a part of the records stays behind.
        QVERIFY(!db.hasTable("Goods"));
    }

    // Every field type out through each format and back in through the import, with the
    // types it proposes: the values come back as they went out.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("xlsx") << "goods.xlsx";
        QTest::newRow("ods") << "goods.ods";
    }
    void roundTrip()
    {
        QFETCH(QString, file);
        using fixtures::field;
        // One field of each type the round trip covers. The order here is the order of the values
        // in records below.
        fixtures::createDatabase(
            path("shop.mdb"),
            {fixtures::table("Goods",
                             {field("Flag", Boolean), field("Small", Byte), field("Count", Integer),
                              field("Big", Long), field("Price", Currency), field("Ratio", Single),
                              field("Exact", Double), field("Born", Date),
                              fixtures::text("Name", 40), field("Notes", Memo)})});
        Database db = Database::open(path("shop.mdb"));
        // Takes ten-thousandths: money(-12345678) is -1234.5678 and money(5) is 0.0005, which uses
        // all four decimal places.
        const auto money = [](qint64 v) { return QVariant::fromValue(CurrencyValue {v}); };
        // Values at the edges: the ends of the whole number types, a fraction without an exact
        // binary form, 1e-300, a date of 1850 before either day count begins, and an emoji that
        // takes two QChars. Texts beginning with =, + or @ must not turn into formulas, and
        // leading spaces, tabs and line breaks must survive. The third record has no numbers and
        // stops before Notes, so empty fields make the trip as well.
        const QList<QList<QVariant>> records = {
            {true, 255, -32768, 2147483647, money(-12345678), 0.5, 0.1,
             QDateTime(QDate(1999, 7, 4), QTime(0, 0), Qt::UTC), QStringLiteral("=1+1"),
             QStringLiteral("two\nlines \u00C5 \u20AC \U0001F600")},
            {false, 0, 7, -1, money(5), -3.25, 1e-300,
             QDateTime(QDate(2024, 2, 29), QTime(13, 5, 9), Qt::UTC), QStringLiteral("  +A"),
             QStringLiteral("tab\there")},
            {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
             QDateTime(QDate(1850, 5, 1), QTime(0, 0), Qt::UTC), QStringLiteral("@x")},
        };
        {
            // The inner block ends the recordset before the export opens the table.
            Recordset rs = db.openRecordset("Goods");
            const QList<FieldDef> fields = rs.fields();
            for (const QList<QVariant> &r : records) {
                rs.addNew();
                // The table has a field in front of the ones listed above, so value i belongs to
                // field i + 1: value 0 goes to Flag, which is field 1. An invalid value is not set
                // at all, which leaves its field empty.
                for (int i = 0; i < r.size(); ++i)
                    if (r[i].isValid())
                        rs.setValue(fields[i + 1].name, r[i]);
                rs.update();
            }
        }
        const QString out = path(file);
        if (file.endsWith(".ods"))
            odsexport::exportSource(db, "Goods", out);
        else
            xlsxexport::exportSource(db, "Goods", out);
        // The columns of Back come from this analysis alone, not from the definition of Goods, so
        // the types are found again from what the file holds.
        const csvtransfer::Analysis a = csvtransfer::analyseSheet(out, 0);
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        QCOMPARE(
            csvtransfer::import(db, out, "Back", true, csvtransfer::proposeNewTable(a), options)
                .stored,
            3);
        // Both recordsets start at their first record and move on together, so the comparison also
        // requires the import to keep the order of the records.
        Recordset before = db.openRecordset("Goods");
        Recordset after = db.openRecordset("Back");
        const QList<FieldDef> fields = before.fields();
        const QList<FieldDef> back = after.fields();
        for (int r = 0; r < records.size(); ++r) {
            // Starts at 1 to pass over the field in front, which the test did not set. The fields
            // are paired by position, so Back must have its columns in the order of Goods.
            for (int i = 1; i < fields.size(); ++i) {
                // The types of the two tables may differ, as a whole number column is proposed as
                // Long where Goods has Byte. Each value is therefore turned into CSV text by its
                // own field, and the texts are compared instead of the variants.
                const QString sent = csvvalues::toCsv(fields[i], before.value(fields[i].name));
                const QString got = csvvalues::toCsv(back[i], after.value(back[i].name));
                QVERIFY2(sent == got,
                         qPrintable(QStringLiteral("record %1, %2: %3 came back as %4")
                                        .arg(r + 1)
                                        .arg(fields[i].name, sent, got)));
            }
            before.moveNext();
            after.moveNext();
        }
    }

    // The import reads the rows its analysis kept instead of the file; where the temporary
    // folder has no room for them, or they cannot be read back whole, it reads the file
    // again. Either way the folder shows no file.
    void importReadsTheRowsItsAnalysisKept_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("room for the rows") << "room";
        QTest::newRow("temporary folder full") << "full";
        QTest::newRow("kept rows cut short") << "cut";
    }
    // Moves the temporary folder to one of its own, exports 3000 records, analyses the file, then
    // disturbs either the file or the kept rows before reading them twice. The counts at the end
    // are the same in all three cases; what differs is which source the rows must have come from.
    void importReadsTheRowsItsAnalysisKept()
    {
        QFETCH(QString, what);
        const bool full = what == "full";
        const QString folder = path("tmp");
        QVERIFY(QDir().mkpath(folder));
        const QByteArray where = QFile::encodeName(folder);
        // The 64k file system is too small for the kept rows of 3000 records. Mounting usually
        // needs root, so the case is skipped where it is refused.
        if (full && ::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no small file system can be mounted here");
        // Guards run in reverse order, so TMPDIR is set back before the folder is unmounted. Both
        // also run when a failed check leaves the function early. MNT_DETACH takes the mount away
        // even if a file on it is still open.
        const auto unmount = qScopeGuard([&] {
            if (full)
                ::umount2(where.constData(), MNT_DETACH);
        });
        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Set before the analysis, because that is when the file for the kept rows is made.
        qputenv("TMPDIR", where);
        const auto restore = qScopeGuard([&] { qputenv("TMPDIR", oldTemp); });
        // Hidden entries count too, so a leftover whose name starts with a dot would be noticed.
        const auto nothingIn = [&] {
            return QDir(folder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                .isEmpty();
        };

        Database db = spreadsheets::createGoods(path("shop.mdb"));
        spreadsheets::addNumberedGoods(db, path(""), 3000);
        const QString out = path("goods.xlsx");
        xlsxexport::exportSource(db, "Goods", out);
        const csvtransfer::Analysis a = csvtransfer::analyseSheet(out, 0);
        QCOMPARE(a.records, 3000);
        // A full folder is no error for the analysis: it still counts all 3000 records and just
        // leaves rows null.
        QCOMPARE(bool(a.rows), !full);
        QVERIFY(nothingIn());
        // Changed since its analysis, the file is no longer read when the rows are kept.
        if (what == "room")
            writeFile(out, "not a workbook any more");
        // The kept rows' file, found by the folder its unnamed file was made in, loses its end.
        if (what == "cut") {
            int cut = 0;
            // An open file without a name can still be reached through its descriptor. The links
            // in /proc/self/fd give the path it was made under, so the descriptor whose path
            // begins with the test's folder is the one sought.
            for (int fd = 0; fd < 1024; ++fd) {
                char target[4096];
                const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
                const ssize_t n = ::readlink(link.constData(), target, sizeof target);
                // readlink() does not end its text with a null byte, so the length n has to be
                // passed on. The ++cut in the condition counts a descriptor only after its path
                // has matched.
                if (n > 0 && QByteArray(target, n).startsWith(where + '/') && ++cut)
                    QCOMPARE(::ftruncate(fd, 1000), 0);
            }
            // Exactly one file must match; with none, the case would pass without having cut
            // anything.
            QCOMPARE(cut, 1);
        }
        // Goods holds every record of the file: the comparison reads the same rows.
        QCOMPARE(DuplicateRecords::find(db, out, "Goods",
                                        csvtransfer::matchTable(a, db.tableDef("Goods")), {}, 0,
                                        a.rows.get())
                     .size(),
                 3000);
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        // The options share the rows with the analysis, whereas the search for duplicates above
        // only borrowed a pointer to them.
        options.rows = a.rows;
        QCOMPARE(
            csvtransfer::import(db, out, "Back", true, csvtransfer::proposeNewTable(a), options)
                .stored,
            3000);
        Recordset back = db.openRecordset("Back");
        back.moveLast();
        // The last record has to be the last one written, so a count of 3000 made up of repeated
        // or misplaced rows would not pass.
        QCOMPARE(back.value("Big").toInt(), 2999);
        QVERIFY(nothingIn());
    }

    // Hostile files: each refused with a plain message before anything is stored.
    void hostileFilesRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        // Three rows expect this message. One sheet really unpacks to over 8 MB of spaces, one
        // does so while claiming 1000 bytes, and one claims 0xF0000000 bytes but holds a single
        // row. Neither the claimed size nor the unpacked size alone would catch all three.
        const QString bomb = "its part xl/worksheets/sheet1.xml unpacks to more than a "
                             "spreadsheet holds (a zip bomb?)";
        QTest::newRow("zip bomb") << "bomb.xlsx" << bomb;
        QTest::newRow("claims little, inflates much") << "liar.xlsx" << bomb;
        QTest::newRow("claims too much") << "huge.xlsx" << bomb;
        // The entity a is ten characters and each of the eight after it repeats the one before ten
        // times, so the single reference in the cell would grow to 1,000,000,000 characters. The
        // declaration itself is refused.
        QTest::newRow("entity expansion")
            << "entities.xlsx"
            << "its part xl/worksheets/sheet1.xml declares entities, which a spreadsheet does not";
        // No part of the workbook refers to this entry; its name alone is enough for the file to
        // be refused.
        QTest::newRow("entry climbing out") << "climbing.xlsx"
                                            << "its part ../../evil.xml lies outside the archive";
        QTest::newRow("sheet pointing out") << "pointing.xlsx"
                                            << "its sheet S points outside the archive";
        // A sound archive with the ending .xlsx but no workbook in it: the content decides, not
        // the name. The next case is cut to half its bytes and loses the directory at the end of
        // the archive, hence the different message.
        QTest::newRow("no spreadsheet") << "letter.xlsx"
                                        << "it is not an xlsx or ods file";
        QTest::newRow("damaged") << "cut.xlsx"
                                 << "it is not an xlsx or ods file, or it is damaged";
        QTest::newRow("password, xlsx")
            << "locked.xlsx"
            << "it is protected by a password, or it is an old Excel file (.xls); save it as "
               ".xlsx without a password";
        QTest::newRow("password, ods") << "locked.ods"
                                       << "it is protected by a password";
        // One row element with a repeat count of 2,000,000 against the limit of 1,048,576, so the
        // file is tiny and the repeat count has to be checked.
        QTest::newRow("rows past a sheet's") << "rows.ods"
                                             << "its sheet has more than 1,048,576 rows";
    }
    void hostileFilesRefused()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        const QString folder = path("hostile");
        QVERIFY(QDir().mkpath(folder));
        QProcess python;
        // The script is passed as one argument without a shell, so it needs no quoting. It writes
        // the files of all the cases into the folder, and the test then picks the one for its row.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"), QString::fromUtf8(HostileMaker), folder});
        // Also false when python3 cannot be started, so a missing interpreter fails the test here.
        QVERIFY(python.waitForFinished(60000));
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        const QString expected
            = QStringLiteral("\"%1\" cannot be read as a spreadsheet: %2.").arg(file, why);
        const QString name = QDir(folder).filePath(file);
        try {
            csvtransfer::analyseSheet(name, 0);
            // Reached only when nothing was thrown; an analysis that accepts the file is the
            // failure.
            QFAIL("read");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(), expected);
        }
        // The import reads the file afresh and refuses it the same way, storing nothing.
        fixtures::createDatabase(path("shop.mdb"), {});
        Database db = Database::open(path("shop.mdb"));
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        // Written by hand, since the analysis threw and left no columns to propose. It matches the
        // header Name that most of the workbooks carry.
        csvtransfer::Column column;
        column.header = "Name";
        column.field = fixtures::text("Name", 10);
        try {
            csvtransfer::import(db, name, "Stock", true, {column}, options);
            QFAIL("imported");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(), expected);
        }
        // Stock did not exist before, so a table left behind by the refused import would show
        // here.
        QVERIFY(!db.hasTable("Stock"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The include below brings in the moc
// output, which a Q_OBJECT class defined in a .cpp file needs.
QTEST_GUILESS_MAIN(TestSpreadsheetImport)
#include "tst_spreadsheetimport.moc"
