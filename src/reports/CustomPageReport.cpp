/*
 * Prints one page per record, with fixed texts, field values and barcodes at given positions, as
 * steps that ReportRun::print carries out. The open step reads the records, checks the field names
 * and looks for a value no barcode can hold; the check step reports such a value; the stream step
 * prints through printPages and printPage. The steps share the record set, the look-up texts and
 * the refusal as locals of print. Checking and printing both take their values from itemText, so
 * they see the same text.
 */
#include "CustomPageReport.h"

#include "ReportRun.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "engine/ShownValues.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintProgress.h"
#include "state/AppState.h"

#include <algorithm>

#include <QCoreApplication>

namespace CustomPageReport {
namespace {
// Gives fixed text unchanged for an item without a field. A null value becomes an empty string,
// which printPage skips. Without shown the field's own text is used, not the look-up text.
QString itemText(const engine::Recordset &records,
                 const Item &item,
                 const engine::ShownValues *shown = nullptr)
{
    if (item.field.isEmpty())
        return item.text;
    if (records.isNull(item.field))
        return QString();
    return CellPrinter::printable(shown ? shown->text(records, item.field)
                                        : records.text(item.field));
}

// The first barcode value that cannot be encoded, named with its record and field.
QString barcodeRefusal(engine::Recordset &records,
                       const QList<Item> &items,
                       const engine::ShownValues &shown)
{
    // Without a barcode item there is nothing to refuse, and the walk through the whole record set
    // is saved.
    if (std::none_of(items.begin(), items.end(),
                     [](const Item &i) { return i.kind != LabelBarcode::Kind::Text; }))
        return QString();
    LabelBarcode code;
    int record = 0;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        if (!records.hasCurrent())
            continue;
        // Counts just the positions that hold a record, as printPages does, so the number in the
        // message is also the number of the page.
        ++record;
        for (const Item &item : items) {
            if (item.kind == LabelBarcode::Kind::Text || item.field.isEmpty())
                continue;
            // Trimmed as printPage trims it before encoding, so the value checked is the value
            // drawn. An empty one is no error.
            const QString value = itemText(records, item, &shown).trimmed();
            QString why;
            if (!value.isEmpty() && !code.check(item.kind, value, &why))
                return LabelBarcode::refusal(record, value, item.field, item.kind, why);
        }
    }
    return QString();
}
} // namespace

// Call it after the value has been encoded, as printPage does, because the width comes from the
// code's module count. 95 linear modules give 95 x 15 = 1425 twips, just under an inch, by 720
// high; a QR code of 25 modules gives a square of 25 x 30 = 750 twips.
QRectF barcodeBox(const LabelBarcode &code, LabelBarcode::Kind kind, int xTwips, int yTwips)
{
    constexpr qreal LinearModule = 15, QrModule = 30, BarHeight = 720; // twips
    const qreal across = code.modulesAcross();
    if (kind == LabelBarcode::Kind::Qr)
        return QRectF(xTwips, yTwips, across * QrModule, across * QrModule);
    return QRectF(xTwips, yTwips, across * LinearModule, BarHeight);
}

void printPage(CellPrinter &printer,
               const engine::Recordset &records,
               const QList<Item> &items,
               const engine::ShownValues *shown)
{
    bool any = false;
    LabelBarcode code;
    for (const Item &item : items) {
        const QString text = itemText(records, item, shown);
        if (text.isEmpty())
            continue;
        if (item.kind != LabelBarcode::Kind::Text && !item.field.isEmpty()) {
            // A value that does not encode leaves its place blank; the continue below keeps it
            // from being printed as plain text instead.
            if (code.encode(item.kind, text.trimmed())) {
                printer.fillAt(code.fitted(barcodeBox(code, item.kind, item.xTwips, item.yTwips)));
                any = true;
            }
            continue;
        }
        printer.printAt(item.xTwips, item.yTwips, text);
        any = true;
    }
    // A record whose labels are all empty still gets its page.
    if (!any && !items.isEmpty())
        printer.printAt(items.first().xTwips, items.first().yTwips, QStringLiteral(" "));
    // Ends the page for every record, even with no items at all, so pages and records stay in
    // step.
    printer.newPage();
}

// Starts from the first record wherever the set stood before, and skips positions without a
// current record. Progress is told after each page, so a cancel takes effect between pages and
// leaves those already drawn for the caller to deal with.
bool printPages(CellPrinter &printer,
                engine::Recordset &records,
                const QList<Item> &items,
                PrintProgress &progress,
                const engine::ShownValues *shown)
{
    int done = 0;
    for (records.moveFirst(); !records.eof(); records.moveNext()) {
        if (!records.hasCurrent())
            continue;
        printPage(printer, records, items, shown);
        if (!progress.step(++done))
            return false;
    }
    return true;
}

QList<QString> print(const QList<Item> &items, QWidget *owner)
{
    const AppState &s = appState();
    const engine::Database db = engine::Database::open(s.CurrentDatabase);
    ReadProgress reading(owner); // before the set that calls it
    engine::Recordset records;
    engine::ShownValues shown;
    QString refusal;

    // The steps capture the locals above by reference, so they may run only while this function
    // does, inside ReportRun::print.
    ReportRun::Steps steps;
    //: What is printed, after the table's name: in the print question and the proposed
    //: file name ("Customers custom page.pdf").
    steps.kind = QCoreApplication::translate("CustomPageReport", "custom page");
    steps.progressText
        = QCoreApplication::translate("CustomPageReport", "Printing the custom page...");
    // A look-up's first match and a big set's count wait for ids, with progress and Cancel.
    steps.open = [&] {
        records = db.openRecordset(s.RecordSource, reading.handler());
        // A label may name a field the record source lacks; throwing here stops the command before
        // any page is drawn.
        for (const Item &item : items)
            if (!item.field.isEmpty() && records.fieldIndex(item.field) < 0)
                throw engine::EngineError(engine::ErrorCode::FieldNotFound, item.field);
        shown = engine::ShownValues(db, records.fields());
        records.moveLast();
        const int count = records.recordCount();
        // This moves the set's position, which does no harm because printPages begins with
        // moveFirst.
        if (count > 0)
            refusal = barcodeRefusal(records, items, shown);
        return count;
    };
    steps.check = [&] {
        // Depends on open having run: refusal is filled there, and while it is empty the job goes
        // ahead.
        if (refusal.isEmpty())
            return true;
        MsgBox(refusal, MsgBoxStyle::Notice, QCoreApplication::translate("ReportRun", "Barcode"));
        return false;
    };
    steps.stream = [&](CellPrinter &printer, PrintProgress &progress) {
        return printPages(printer, records, items, progress, &shown);
    };
    if (!ReportRun::print(reading, steps, owner))
        return {};
    // The last record's values, for the labels on screen.
    QList<QString> last;
    // The last position may hold no record, so step back to one that does; bof ends the search
    // when there is none, and the list stays empty.
    records.moveLast();
    while (!records.bof() && !records.hasCurrent())
        records.movePrevious();
    if (records.hasCurrent())
        for (const Item &item : items)
            if (!item.field.isEmpty())
                last << itemText(records, item, &shown);
    return last;
}

} // namespace CustomPageReport
