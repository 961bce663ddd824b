/*
 * Sets up tables for the tests, puts records in them and has LibreOffice convert files. Small sets
 * of records go in field by field through a Recordset; a large numbered set takes the way round a
 * CSV file and csvtransfer. A bulk fill or a conversion that fails ends the whole run through
 * qFatal, so no test goes on with half its data.
 */
#include "support_spreadsheets.h"

#include "exchange/CsvTransfer.h"

#include "engine/FieldValues.h"
#include "engine/Recordset.h"

#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace engine;
using fixtures::field;

namespace spreadsheets {

QVariant money(qint64 tenThousandths)
{
    return QVariant::fromValue(CurrencyValue {tenThousandths});
}

void store(Database &db, const QString &table, const QList<QList<QVariant>> &records)
{
    Recordset rs = db.openRecordset(table);
    // The ID stands first in the field list, so r[0] belongs to fields[1], and a record may hold
    // at most one value less than the table has fields.
    const QList<FieldDef> fields = rs.fields();
    for (const QList<QVariant> &r : records) {
        rs.addNew();
        for (int i = 0; i < r.size(); ++i)
            if (r[i].isValid())
                rs.setValue(fields[i + 1].name, r[i]);
        rs.update();
    }
}

Database createGoods(const QString &path)
{
    fixtures::createDatabase(
        path,
        {fixtures::table("Goods",
                         {field("Flag", Boolean), field("Small", Byte), field("Count", Integer),
                          field("Big", Long), field("Price", Currency), field("Ratio", Single),
                          field("Exact", Double), field("Born", Date), fixtures::text("Name", 40),
                          field("Notes", Memo)})});
    return Database::open(path);
}

void addNumberedGoods(Database &db, const QString &folder, qint64 n)
{
    QByteArray lines = "Big\n";
    for (qint64 i = 0; i < n; ++i)
        lines += QByteArray::number(i) + '\n';
    const QString csv = QDir(folder).filePath(QStringLiteral("many.csv"));
    QFile file(csv);
    if (!file.open(QIODevice::WriteOnly) || file.write(lines) != lines.size())
        qFatal("cannot write %s", qPrintable(csv));
    // Closed before analyse() opens the same path: lines still in the buffer would be missing from
    // the import.
    file.close();
    const csvtransfer::Analysis a = csvtransfer::analyse(csv);
    const qint64 stored = csvtransfer::import(db, csv, "Goods", false,
                                              csvtransfer::matchTable(a, db.tableDef("Goods")));
    if (stored != n)
        qFatal("%lld of %lld numbered records stored", stored, n);
    QFile::remove(csv);
}

QString soffice()
{
    return QStandardPaths::findExecutable(QStringLiteral("soffice"));
}

QString convert(const QString &file, const QString &to, const QString &outDir)
{
    QProcess lo;
    lo.start(soffice(),
             {QStringLiteral("-env:UserInstallation=file://") + outDir + QStringLiteral("/profile"),
              QStringLiteral("--headless"), QStringLiteral("--norestore"),
              QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, file});
    if (!lo.waitForFinished(120000) || lo.exitCode() != 0)
        qFatal("LibreOffice did not convert the file: %s", lo.readAllStandardError().constData());
    // "xlsx:Calc MS Excel 2007 XML" gives the ending xlsx, so a.b.ods is looked for as a.b.xlsx.
    const QString ext = to.section(u':', 0, 0);
    const QString out = QDir(outDir).filePath(QFileInfo(file).completeBaseName() + u'.' + ext);
    if (!QFile::exists(out))
        qFatal("LibreOffice wrote no %s: %s", qPrintable(out), lo.readAllStandardOutput().data());
    return out;
}

} // namespace spreadsheets
