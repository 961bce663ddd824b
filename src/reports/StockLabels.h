#pragma once

#include "LabelBarcode.h"
#include "LabelPlan.h"
#include "LabelStock.h"

#include "platform/printing/PageDevice.h"

#include <QPointF>

class CellPrinter;
class PrintProgress;
class QWidget;
namespace engine {
class RecordStream;
struct FieldDef;
} // namespace engine

// A label print on a sheet of label stock rather than in character cells.
struct StockPrint
{
    LabelStock stock;
    int startAt = 1; // the first record's label on the first sheet, from 1
    bool closeUp = true; // a label's empty lines give their room to the lines below
    QPointF offset; // points added to every position: the printer's alignment
    QList<LabelBarcode::Kind> kinds; // of each line; lines beyond are text
};

// Labels placed where the maker put them: label n of a sheet at the layout's origin plus
// its column times the horizontal pitch and its row times the vertical pitch, in points,
// so nothing creeps down the sheet. A label's lines share one font size, the largest (up
// to MaxPointSize) at which the plan's lines fit the label's height; each line is cut
// where it would pass the label's width. A barcode line takes at least three text lines'
// height, and all the height the text lines leave.
namespace StockLabels {

constexpr qreal MaxPointSize = 12;

// Where a label's lines may stand: inside its rectangle by a small margin, and for a
// round or oval label inside the largest rectangle the shape holds.
QRectF textArea(const LabelStock &stock, const QRectF &label);
// The size at which `lines` lines fit `height` points.
qreal fontSize(int lines, qreal height);
// The longest beginning of the text (trailing blanks dropped) no wider than `width`.
QString cut(const QString &text, qreal width, qreal pointSize);

// How the plan's lines share a label's height.
struct LineSizes
{
    int planLines = 0;
    qreal pointSize = MaxPointSize;
    qreal barcodeHeight = 0; // each barcode line's
};
LineSizes lineSizes(const QList<LabelBarcode::Kind> &kinds, int planLines, qreal height);
LabelBarcode::Kind kindOf(const QList<LabelBarcode::Kind> &kinds, qsizetype line);

struct PlacedLabel
{
    QList<PageDevice::SheetText> texts;
    QList<QRectF> bars;
};
// One label: line i of the plan on the i-th line of the area, or, with closing up, on
// the next free line when the lines before it printed nothing. A barcode line's value
// is its text; one that cannot be encoded prints nothing (the print checks them first).
PlacedLabel place(const QStringList &lines,
                  const QRectF &area,
                  const LineSizes &sizes,
                  bool closeUp,
                  const QList<LabelBarcode::Kind> &kinds = {});

// The plan's names as places in the stream's fields, found once for a run; an unknown
// name throws the engine's FieldNotFound.
using PlanFields = QList<QList<int>>;
PlanFields planFields(const QList<engine::FieldDef> &fields, const LabelPlan &plan);
// The current record's line texts: every value that is not null, each followed by one
// blank, control characters as blanks (as character-cell labels print them).
QStringList labelTexts(const engine::RecordStream &records, const PlanFields &fields);

// The first value a barcode line cannot hold, in a pass of its own over the records,
// named with its record (counted from 1) and field; empty when every one can. Empty
// values pass.
QString barcodeRefusal(engine::RecordStream &records,
                       const LabelPlan &plan,
                       const PlanFields &fields,
                       const QList<LabelBarcode::Kind> &kinds);
// The paper's name as the user knows it: "US Letter", "A4", "210 x 297 mm".
QString paperName(const LabelStock &stock);

// Every record from the first, one label each, a new sheet when one is full; false
// when the user cancelled.
bool printLabels(CellPrinter &printer,
                 engine::RecordStream &records,
                 const LabelPlan &plan,
                 const PlanFields &fields,
                 const StockPrint &print,
                 PrintProgress &progress);

// The alignment page's lines: each label's outline and a small cross at its centre,
// moved by the offset.
QPainterPath alignmentOutlines(const LabelStock &stock, QPointF offset = {});
// Prints the alignment page on the sheet's paper; false when the user declined.
bool printAlignmentPage(const LabelStock &stock, QPointF offset, QWidget *owner = nullptr);

// The alignment offset of a printer (its CUPS queue, empty for PDF files), in
// millimetres across and down, kept in the settings.
QPointF printerOffsetMm(const QString &printer);
void setPrinterOffsetMm(const QString &printer, QPointF offset);
// The same in points, for the printer the next print goes to.
QPointF currentOffsetPoints();

} // namespace StockLabels
