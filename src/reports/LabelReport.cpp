#include "LabelReport.h"

#include "ReportRun.h"
#include "StockLabels.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/ShownValues.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintProgress.h"
#include "state/AppState.h"

#include <algorithm>

#include <QCoreApplication>

namespace LabelReport {
namespace {
// Physical lines a logical line takes: only labels starting past the page wrap.
int physicalLines(const QString &line, int columns)
{
    // Rounds up, with at least 1 because an empty line takes a line too: at 80 columns, 0 and 80
    // characters take 1 line and 81 take 2. `columns` must be above 0.
    return std::max<int>(1, int((line.size() + columns - 1) / columns));
}
} // namespace

QStringList labelTexts(const engine::Recordset &records, const LabelPlan &plan)
{
    return labelTexts(records, planFields(records, plan));
}

PlanFields planFields(const engine::Recordset &records, const LabelPlan &plan)
{
    PlanFields fields;
    for (const QStringList &line : plan.lines) {
        QList<int> indexes;
        for (const QString &name : line) {
            const int index = records.fieldIndex(name);
            if (index < 0)
                throw engine::EngineError(engine::ErrorCode::FieldNotFound, name);
            indexes << index;
        }
        fields << indexes;
    }
    return fields;
}

QStringList labelTexts(const engine::Recordset &records,
                       const PlanFields &fields,
                       const engine::ShownValues *shown)
{
    QStringList texts;
    for (const QList<int> &line : fields) {
        QString text;
        for (const int field : line) {
            // Only an empty text can be a null: most values are read once.
            const QString value = shown ? shown->text(records, field) : records.text(field);
            if (!value.isEmpty() || !records.isNull(field))
                text += CellPrinter::printable(value) + u' ';
        }
        texts << text;
    }
    return texts;
}

QStringList rowLines(const QList<QStringList> &labels, int height, const LabelSheet &sheet)
{
    QStringList lines;
    for (int i = 0; i < height; ++i) {
        // A label with nothing on this line still adds its empty text; without it the labels to
        // its right would slide one column over.
        QStringList across;
        for (const QStringList &label : labels)
            across << label.value(i);
        lines << sheet.line(across);
    }
    for (int i = 0; i < sheet.linesBetween; ++i)
        lines << QString();
    return lines;
}

bool printLabels(CellPrinter &printer,
                 engine::Recordset &records,
                 const LabelPlan &plan,
                 const LabelSheet &sheet,
                 PrintProgress &progress,
                 const engine::ShownValues *shown)
{
    const int height = plan.height();
    const int pageLines = printer.linesPerPage();
    int onPage = 0;
    int done = 0;
    const PlanFields fields = planFields(records, plan);
    records.moveFirst();
    while (!records.eof()) {
        QList<QStringList> labels;
        while (labels.size() < sheet.across && !records.eof()) {
            if (records.hasCurrent()) {
                labels << labelTexts(records, fields, shown);
                ++done;
            }
            records.moveNext();
        }
        if (labels.isEmpty())
            break;
        if (onPage > 0 && onPage + height > pageLines) {
            printer.newPage();
            onPage = 0;
        }
        const QStringList lines = rowLines(labels, height, sheet);
        for (int i = 0; i < lines.size(); ++i) {
            // Blank lines between rows that pass the page's end are left out: the next
            // row starts at the top of the next page, like the first.
            if (i >= height && onPage >= pageLines)
                break;
            printer.print(lines[i]);
            printer.newLine();
            onPage += physicalLines(lines[i], printer.columns());
        }
        if (onPage >= pageLines)
            onPage = pageLines;
        if (!progress.step(done))
            return false;
    }
    return true;
}

namespace {
// On a sheet of label stock: one pass in record order, as the table list reads, and a
// pass before it that tries every barcode value.
bool printOnStock(const LabelPlan &plan, QWidget *owner, const StockPrint &stock)
{
    const AppState &s = appState();
    const engine::Database db = engine::Database::open(s.CurrentDatabase);
    ReadProgress reading(owner); // before the streams that call it
    engine::RecordStream records(db, s.RecordSource, engine::RecordStream::Values::Shown);
    records.setProgressHandler(reading.handler());
    StockLabels::PlanFields fields;
    QString refusal;

    ReportRun::Steps steps;
    //: What is printed, after the table's name: in the print question and the proposed
    //: file name ("Customers labels.pdf").
    steps.kind = QCoreApplication::translate("LabelReport", "labels");
    steps.progressText = QCoreApplication::translate("LabelReport", "Printing the labels...");
    steps.open = [&] {
        fields = StockLabels::planFields(records.fields(), plan);
        const int count = int(records.count());
        const bool barcodes
            = std::any_of(stock.kinds.begin(), stock.kinds.end(),
                          [](LabelBarcode::Kind k) { return k != LabelBarcode::Kind::Text; });
        if (count > 0 && barcodes) {
            engine::RecordStream values(db, s.RecordSource, engine::RecordStream::Values::Shown);
            values.setProgressHandler(reading.handler());
            refusal = StockLabels::barcodeRefusal(values, plan, fields, stock.kinds);
        }
        return count;
    };
    steps.check = [&] {
        if (refusal.isEmpty())
            return true;
        MsgBox(refusal, MsgBoxStyle::Notice, QCoreApplication::translate("ReportRun", "Barcode"));
        return false;
    };
    steps.paper
        = PrintDestination::SheetPaper {stock.stock.paperSize, StockLabels::paperName(stock.stock)};
    steps.stream = [&](CellPrinter &printer, PrintProgress &progress) {
        return StockLabels::printLabels(printer, records, plan, fields, stock, progress);
    };
    return ReportRun::print(reading, steps, owner);
}
} // namespace

bool print(const LabelPlan &plan, QWidget *owner, const StockPrint *stock)
{
    if (stock)
        return printOnStock(plan, owner, *stock);
    const AppState &s = appState();
    // The settings window refuses these too; the Reports window's "Run Report" reaches
    // the print without it, and an advance of no record would print for ever.
    if (s.LabelsAcross < 1 || s.LabelSpacing < 1) {
        MsgBox(s.LabelsAcross < 1 ? QCoreApplication::translate("Form15", "Must Enter # Across !")
                                  : QCoreApplication::translate("Form15", "Must Enter # Spaces !"),
               MsgBoxStyle::Notice, QCoreApplication::translate("Form15", "Missing Number"));
        return false;
    }
    const engine::Database db = engine::Database::open(s.CurrentDatabase);
    ReadProgress reading(owner); // before the set that calls it
    engine::Recordset records;
    engine::ShownValues shown;
    LabelSheet sheet;
    sheet.across = s.LabelsAcross;
    sheet.spacing = s.LabelSpacing;
    sheet.linesBetween = std::max<int>(0, s.LinesBetweenLabels);

    ReportRun::Steps steps;
    //: What is printed, after the table's name: in the print question and the proposed
    //: file name ("Customers labels.pdf").
    steps.kind = QCoreApplication::translate("LabelReport", "labels");
    steps.progressText = QCoreApplication::translate("LabelReport", "Printing the labels...");
    // A look-up's first match and a big set's count wait for ids, with progress and Cancel.
    steps.open = [&] {
        records = db.openRecordset(s.RecordSource, reading.handler());
        for (const QString &name : plan.names())
            if (records.fieldIndex(name) < 0)
                throw engine::EngineError(engine::ErrorCode::FieldNotFound, name);
        shown = engine::ShownValues(db, records.fields());
        records.moveLast();
        return records.recordCount();
    };
    steps.fits = [&](int columns) {
        sheet.pageColumns = columns;
        if (sheet.fitsPage())
            return true;
        const QString text
            = QCoreApplication::translate("LabelReport",
                                          "Label %1 starts at column %2; the page holds %3.\n"
                                          "Its lines go on the next line.\n"
                                          "Fewer labels across, less spacing or landscape in "
                                          "Printer SetUp make the labels fit.")
                  .arg(sheet.across)
                  .arg(sheet.startColumn(sheet.across - 1))
                  .arg(sheet.pageColumns);
        return MsgBox(text, MsgBoxStyle::OkCancel,
                      QCoreApplication::translate("ReportRun", "Wider Than The Page"))
            == MsgBoxAnswer::Ok;
    };
    steps.stream = [&](CellPrinter &printer, PrintProgress &progress) {
        return printLabels(printer, records, plan, sheet, progress, &shown);
    };

    return ReportRun::print(reading, steps, owner);
}

} // namespace LabelReport
