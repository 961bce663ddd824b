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

namespace CustomPageReport {
namespace {
QString
itemText(const engine::Recordset &records, const Item &item, const engine::ShownValues *shown)
{
    if (item.field.isEmpty())
        return item.text;
    if (records.isNull(item.field))
        return QString();
    return CellPrinter::printable(shown ? shown->text(records, item.field)
                                        : records.text(item.field));
}
} // namespace

void printPage(CellPrinter &printer,
               const engine::Recordset &records,
               const QList<Item> &items,
               const engine::ShownValues *shown)
{
    bool any = false;
    for (const Item &item : items) {
        const QString text = itemText(records, item, shown);
        if (text.isEmpty())
            continue;
        printer.printAt(item.xTwips, item.yTwips, text);
        any = true;
    }
    // A record whose labels are all empty still gets its page.
    if (!any && !items.isEmpty())
        printer.printAt(items.first().xTwips, items.first().yTwips, QStringLiteral(" "));
    printer.newPage();
}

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

    ReportRun::Steps steps;
    steps.kind = QStringLiteral("custom page");
    steps.progressText = QStringLiteral("Printing the custom page...");
    // A look-up's first match and a big set's count wait for ids, with progress and Cancel.
    steps.open = [&] {
        records = db.openRecordset(s.RecordSource, reading.handler());
        for (const Item &item : items)
            if (!item.field.isEmpty() && records.fieldIndex(item.field) < 0)
                throw engine::EngineError(engine::ErrorCode::FieldNotFound, item.field);
        shown = engine::ShownValues(db, records.fields());
        records.moveLast();
        return records.recordCount();
    };
    steps.stream = [&](CellPrinter &printer, PrintProgress &progress) {
        return printPages(printer, records, items, progress, &shown);
    };
    if (!ReportRun::print(reading, steps, owner))
        return {};
    // The last record's values, for the labels on screen.
    QList<QString> last;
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
