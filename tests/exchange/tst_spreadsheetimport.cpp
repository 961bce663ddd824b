#include "exchange/CsvTransfer.h"
#include "exchange/ExchangeError.h"
#include "exchange/SpreadsheetReader.h"

#include "engine/Database.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"

#include "support/Fixtures.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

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

QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

// LibreOffice converts the file in a profile of its own (tests run side by side).
QString convert(const QString &file, const QString &to, const QString &outDir)
{
    QProcess lo;
    lo.start(soffice(),
             {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
              QStringLiteral("--headless"), QStringLiteral("--norestore"),
              QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, file});
    if (!lo.waitForFinished(120000) || lo.exitCode() != 0)
        qFatal("LibreOffice did not convert the file: %s", lo.readAllStandardError().constData());
    const QString out = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u'.' + to);
    if (!QFile::exists(out))
        qFatal("LibreOffice wrote no %s", qPrintable(out));
    return out;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QList<QStringList> rows(const QString &file, int sheet, QList<int> *lines = nullptr)
{
    SpreadsheetReader reader(file);
    reader.open(sheet);
    QList<QStringList> all;
    QStringList fields;
    while (reader.next(fields)) {
        all << fields;
        if (lines)
            *lines << reader.line();
    }
    return all;
}

} // namespace

class TestSpreadsheetImport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;

    QString path(const QString &name) const { return env->path(name); }

    // The fixture as LibreOffice writes it in a format: xlsx, or ods; system1904 counts
    // the xlsx file's days from 1904.
    QString fromLibreOffice(const QString &format, bool system1904)
    {
        QByteArray fods = Fixture;
        fods.replace("NULLDATE",
                     system1904 ? "<table:calculation-settings><table:null-date "
                                  "table:date-value=\"1904-01-01\"/></table:calculation-settings>"
                                : "");
        const QString source = path(system1904 ? "goods1904.fods" : "goods.fods");
        writeFile(source, fods);
        return convert(source, format, path("lo"));
    }

private slots:
    void init() { env = std::make_unique<TestEnvironment>(); }
    void cleanup() { env.reset(); }

    // Every kind of cell, read from the files LibreOffice wrote, as the CSV import takes
    // it; the proposal types the columns from it, and the import stores it.
    void everyCellFromLibreOffice_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("system1904");
        QTest::newRow("xlsx") << "xlsx" << false;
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
        QVERIFY(QDir().mkpath(path("lo")));
        const QString file = fromLibreOffice(format, system1904);
        QCOMPARE(SpreadsheetReader(file).sheets(), (QStringList {"Goods", "Other"}));
        QList<int> lines;
        QCOMPARE(rows(file, 0, &lines),
                 (QList<QStringList> {
                     {"Name", "Count", "Price", "Born", "Flag", "Ratio", "Seen", "Label"},
                     {"Apple,  red", "12", "$1.5", "1999-07-04", "Yes", "0.125",
                      "2024-02-29 13:05:00", "Apple,  red!"},
                     {"two\nlines", "", "$-0.25", "1950-06-15", "No", "", "", "=1+1"},
                 }));
        QCOMPARE(lines, (QList<int> {1, 2, 4}));
        QCOMPARE(rows(file, 1), (QList<QStringList> {{"X"}, {"1"}}));

        const csvtransfer::Analysis a = csvtransfer::analyseSheet(file, 0);
        QCOMPARE(a.records, 2);
        const QList<csvtransfer::Column> columns = csvtransfer::proposeNewTable(a);
        QList<int> types;
        for (const csvtransfer::Column &c : columns)
            types << c.field.type;
        QCOMPARE(types, (QList<int> {Text, Long, Currency, Date, Boolean, Double, Date, Text}));
        fixtures::createDatabase(path("shop.mdb"), {});
        Database db = Database::open(path("shop.mdb"));
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        QCOMPARE(csvtransfer::import(db, file, "Goods", true, columns, options).stored, 2);
        Recordset rs = db.openRecordset("Goods");
        QCOMPARE(rs.value("Name").toString(), QStringLiteral("Apple,  red"));
        QCOMPARE(rs.value("Price").value<CurrencyValue>().tenThousandths, 15000);
        QCOMPARE(rs.value("Born").toDateTime().date(), QDate(1999, 7, 4));
        QCOMPARE(rs.value("Seen").toDateTime(),
                 QDateTime(QDate(2024, 2, 29), QTime(13, 5), Qt::UTC));
        rs.moveNext();
        QCOMPARE(rs.value("Name").toString(), QStringLiteral("two\nlines"));
        QCOMPARE(rs.value("Born").toDateTime().date(), QDate(1950, 6, 15));
        QCOMPARE(rs.value("Flag").toBool(), false);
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
        columns[7].field.type = Long; // Label holds texts
        fixtures::createDatabase(path("shop.mdb"), {});
        Database db = Database::open(path("shop.mdb"));
        csvtransfer::ImportOptions options;
        options.sheet = 0;
        try {
            csvtransfer::import(db, file, "Goods", true, columns, options);
            QFAIL("imported");
        } catch (const ExchangeError &e) {
            QCOMPARE(e.text(),
                     QStringLiteral("Nothing was imported from \"goods.xlsx\". The first "
                                    "errors:\nSheet Goods, row 2, field Label: \"Apple,  "
                                    "red!\" is not a number.\nSheet Goods, row 4, "
                                    "field Label: \"=1+1\" is not a number."));
        }
        QVERIFY(!db.hasTable("Goods"));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetImport)
#include "tst_spreadsheetimport.moc"
