/*
 * Prints records as labels at measured positions on a sheet, and keeps an alignment offset for
 * each printer. A run turns the plan's names into field indexes once, fixes one set of line sizes
 * for the whole job, then for each record builds the line texts, places them in the label's text
 * area and hands texts and bars to the printer. Line kinds are looked up through one function, so
 * checking, sizing and placing agree on which lines are barcodes. Positions are in points; stored
 * offsets are in millimetres and are converted before use.
 */
#include "StockLabels.h"

#include "LabelReport.h"
#include "ReportPrinted.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"

#include <QCoreApplication>
#include <QSettings>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace StockLabels {
namespace {
// Ascent plus descent with no extra leading, so lines set at this pitch stand directly under each
// other.
qreal lineHeight(qreal pointSize)
{
    return PageDevice::sheetAscent(pointSize) + PageDevice::sheetDescent(pointSize);
}
} // namespace

QRectF textArea(const LabelStock &stock, const QRectF &label)
{
    QRectF area = label;
    // A round label 144 points across gives a square of about 101.8 points, and about 92.8 once
    // the margin below is taken off each side.
    if (stock.shape != LabelStock::Shape::Rectangle) {
        // The largest rectangle of the same proportions inside an ellipse.
        const QSizeF inner = label.size() / std::sqrt(2.0);
        area = QRectF(QPointF(), inner);
        area.moveCenter(label.center());
    }
    // The margin is 8% of the shorter side, held at 4.5 points once that side passes 56.25 points.
    const qreal margin = std::min<qreal>(4.5, std::min(area.width(), area.height()) * 0.08);
    return area.adjusted(margin, margin, -margin, -margin);
}

qreal fontSize(int lines, qreal height)
{
    // Without lines or height there is nothing to fit, and the division below would have no
    // meaningful result.
    if (lines < 1 || height <= 0)
        return MaxPointSize;
    // Line height is taken to grow in proportion to the point size. If one point of type needs 1.2
    // points of height, 6 lines in 60 points give 60 / 7.2, about 8.3.
    return std::min(MaxPointSize, height / (lines * lineHeight(1)));
}

QString cut(const QString &text, qreal width, qreal pointSize)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    QString kept = text.left(end);
    // The quick estimate comes first and spares the exact measurement when the text clearly fits.
    if (PageDevice::sheetTextSurelyFits(kept, pointSize, width)
        || PageDevice::sheetTextWidth(kept, pointSize) <= width)
        return kept;
    // Binary search on the length: widths grow with every character.
    qsizetype low = 0, high = kept.size();
    // The first low characters are known to fit, or low is 0. Rounding mid up keeps the search
    // moving: with low 3 and high 4 it tries 4, while rounding down would try 3 for ever.
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (PageDevice::sheetTextWidth(kept.left(mid), pointSize) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    // A character outside the basic plane takes two code units; a cut between them would leave
    // half a character, so the first half goes too.
    if (low > 0 && kept[low - 1].isHighSurrogate())
        --low;
    kept.truncate(low);
    // The cut may fall just after a word, leaving blanks at the end again.
    while (kept.endsWith(u' '))
        kept.chop(1);
    return kept;
}

LabelBarcode::Kind kindOf(const QList<LabelBarcode::Kind> &kinds, qsizetype line)
{
    // An empty or short list is therefore valid, and the lines it does not reach are text.
    return line < kinds.size() ? kinds[line] : LabelBarcode::Kind::Text;
}

LineSizes lineSizes(const QList<LabelBarcode::Kind> &kinds, int planLines, qreal height)
{
    LineSizes sizes;
    sizes.planLines = planLines;
    int barcodes = 0;
    for (int i = 0; i < planLines; ++i)
        barcodes += kindOf(kinds, i) != LabelBarcode::Kind::Text;
    const int texts = planLines - barcodes;
    // Returning here also keeps the division by the number of barcodes further down away from
    // zero.
    if (barcodes == 0) {
        sizes.pointSize = fontSize(planLines, height);
        return sizes;
    }
    constexpr int BarcodeLines = 3;
    // Each barcode counts as three text lines. With 1.2 points of height per point of type, three
    // texts and one barcode in 72 points share six lines: the type is 10 points, the texts take 36
    // and the barcode gets 36.
    sizes.pointSize
        = std::min(MaxPointSize, height / ((texts + BarcodeLines * barcodes) * lineHeight(1)));
    // When the type is held at its maximum, the spare height goes to the barcodes. The same four
    // lines in 144 points use 12 point type, 43.2 points of text and a barcode of 100.8.
    sizes.barcodeHeight
        = std::max<qreal>(0, (height - texts * lineHeight(sizes.pointSize)) / barcodes);
    return sizes;
}

PlacedLabel place(const QStringList &lines,
                  const QRectF &area,
                  const LineSizes &sizes,
                  bool closeUp,
                  const QList<LabelBarcode::Kind> &kinds)
{
    PlacedLabel placed;
    const qreal pitch = lineHeight(sizes.pointSize);
    qreal block = 0;
    // The block is measured from the plan, not from what this record fills, so the first line
    // starts at the same height on each label even when empty lines are closed up.
    for (int i = 0; i < sizes.planLines; ++i)
        block += kindOf(kinds, i) == LabelBarcode::Kind::Text ? pitch : sizes.barcodeHeight;
    // The plan's block of lines stands in the middle of the area's height.
    qreal y = area.top() + std::max<qreal>(0, (area.height() - block) / 2);
    const qreal ascent = PageDevice::sheetAscent(sizes.pointSize);
    LabelBarcode code;
    // Lines beyond the plan are left out, since no height was reserved for them.
    for (qsizetype i = 0; i < lines.size() && i < sizes.planLines; ++i) {
        const LabelBarcode::Kind kind = kindOf(kinds, i);
        if (kind != LabelBarcode::Kind::Text) {
            const QString value = lines[i].trimmed();
            // An empty value and one that cannot be encoded are treated alike: no bars, and the
            // height is kept unless lines close up.
            if (!value.isEmpty() && code.encode(kind, value)) {
                // A little room above and below, so a code never touches the text.
                const qreal gap = std::min<qreal>(1.5, sizes.barcodeHeight * 0.05);
                placed.bars.append(code.fitted(
                    QRectF(area.left(), y + gap, area.width(), sizes.barcodeHeight - 2 * gap)));
                y += sizes.barcodeHeight;
            } else if (!closeUp) {
                y += sizes.barcodeHeight;
            }
            continue;
        }
        const QString text = cut(lines[i], area.width(), sizes.pointSize);
        if (!text.trimmed().isEmpty()) {
            // The text position is its baseline, so the ascent is added to the top of the line.
            placed.texts.append({QPointF(area.left(), y + ascent), sizes.pointSize, text});
            y += pitch;
        } else if (!closeUp) {
            y += pitch;
        }
    }
    return placed;
}

PlanFields planFields(const QList<engine::FieldDef> &fields, const LabelPlan &plan)
{
    PlanFields indexes;
    for (const QStringList &line : plan.lines) {
        QList<int> places;
        for (const QString &name : line) {
            int at = -1;
            // The search stops at the first match, so if two fields differ only in case the
            // earlier one is used.
            for (qsizetype k = 0; k < fields.size() && at < 0; ++k)
                if (fields[k].name.compare(name, Qt::CaseInsensitive) == 0)
                    at = int(k);
            // Throwing here means the indexes returned are valid places in the given field list,
            // and readers of them need no check for -1.
            if (at < 0)
                throw engine::EngineError(engine::ErrorCode::FieldNotFound, name);
            places << at;
        }
        indexes << places;
    }
    return indexes;
}

QStringList labelTexts(const engine::RecordStream &records, const PlanFields &fields)
{
    QStringList texts;
    for (const QList<int> &line : fields) {
        QString text;
        for (const int field : line) {
            const QVariant value = records.value(field);
            // A null adds neither text nor a blank: "Ann", null and "Lee" give "Ann Lee " with one
            // blank between the names.
            if (value.isValid() && !value.isNull())
                text += CellPrinter::printable(
                            engine::values::toText(records.fields()[field], value))
                    + u' ';
        }
        texts << text;
    }
    return texts;
}

QString barcodeRefusal(engine::RecordStream &records,
                       const LabelPlan &plan,
                       const PlanFields &fields,
                       const QList<LabelBarcode::Kind> &kinds)
{
    QList<int> coded;
    for (int i = 0; i < plan.height(); ++i)
        if (kindOf(kinds, i) != LabelBarcode::Kind::Text && !plan.lines[i].isEmpty())
            coded << i;
    // Without barcode lines no record is read, so plain text labels do not pay for the extra pass.
    if (coded.isEmpty())
        return QString();
    LabelBarcode code;
    int record = 0;
    QList<engine::RecordStream::Raw> raw;
    while (records.next(raw)) {
        ++record;
        const QStringList lines = labelTexts(records, fields);
        for (const int i : coded) {
            // Trimmed in the same way as when the label is placed, so the value checked is the
            // value that gets encoded.
            const QString value = lines[i].trimmed();
            QString why;
            if (!value.isEmpty() && !code.check(kindOf(kinds, i), value, &why))
                return LabelBarcode::refusal(record, value, plan.lines[i].join(u';'),
                                             kindOf(kinds, i), why);
        }
    }
    return QString();
}

QString paperName(const LabelStock &stock)
{
    // compare returns 0 for a match, so this branch is for a named paper other than "Other", with
    // its hyphens shown as blanks.
    if (!stock.paper.isEmpty() && stock.paper.compare(QLatin1String("Other"), Qt::CaseInsensitive))
        return QString(stock.paper).replace(u'-', u' ');
    // Points become whole millimetres: 612 x 792 points reads "216 x 279 mm".
    return QStringLiteral("%1 x %2 mm")
        .arg(std::round(stock.paperSize.width() * 25.4 / 72))
        .arg(std::round(stock.paperSize.height() * 25.4 / 72));
}

bool printLabels(CellPrinter &printer,
                 engine::RecordStream &records,
                 const LabelPlan &plan,
                 const PlanFields &fields,
                 const StockPrint &print,
                 PrintProgress &progress)
{
    const LabelStock &stock = print.stock;
    const int perSheet = std::max(1, stock.labelsPerSheet());
    // Worked out once from the first label's height, so the type size does not change from record
    // to record.
    const LineSizes sizes
        = lineSizes(print.kinds, plan.height(), textArea(stock, stock.labelRect(0)).height());
    // The start position counts from 1 and the slot from 0. On a sheet of 30, a start at 5 gives
    // slot 4, and a start at 40 is held to the last label.
    int slot = std::clamp(print.startAt, 1, perSheet) - 1;
    int done = 0;
    QList<engine::RecordStream::Raw> raw;
    while (records.next(raw)) {
        // The sheet is changed when a further record arrives, not when the last label is filled,
        // so a job that exactly fills a sheet adds no blank one.
        if (slot == perSheet) {
            printer.newPage();
            slot = 0;
        }
        const QRectF label = stock.labelRect(slot).translated(print.offset);
        PlacedLabel placed = place(labelTexts(records, fields), textArea(stock, label), sizes,
                                   print.closeUp, print.kinds);
        for (PageDevice::SheetText &t : placed.texts)
            printer.printOnSheet(std::move(t));
        if (!placed.bars.isEmpty())
            printer.fillOnSheet(placed.bars);
        ++slot;
        // Progress is stepped after the label is handed over; a false answer stops before the next
        // record is read.
        if (!progress.step(++done))
            return false;
    }
    return true;
}

QPainterPath alignmentOutlines(const LabelStock &stock, QPointF offset)
{
    constexpr qreal Arm = 4; // points from the centre
    QPainterPath path;
    for (int n = 0; n < stock.labelsPerSheet(); ++n) {
        // The same rectangle and offset as in the label print, so the outlines show where labels
        // will land.
        const QRectF label = stock.labelRect(n).translated(offset);
        if (stock.shape == LabelStock::Shape::Rectangle)
            path.addRect(label);
        else
            path.addEllipse(label);
        const QPointF c = label.center();
        path.moveTo(c.x() - Arm, c.y());
        path.lineTo(c.x() + Arm, c.y());
        // A new starting point keeps the two strokes of the cross from being joined by a line.
        path.moveTo(c.x(), c.y() - Arm);
        path.lineTo(c.x(), c.y() + Arm);
    }
    return path;
}

bool printAlignmentPage(const LabelStock &stock, QPointF offset, QWidget *owner)
{
    const std::unique_ptr<PageDevice> device = PrintDestination::openDevice(
        //: What is printed, after the sheet's name: in the print question and the
        //: proposed file name ("Avery 5160 alignment page.pdf").
        PrintDestination::reportName(stock.displayName(),
                                     QCoreApplication::translate("StockLabels", "alignment page")),
        owner, PrintDestination::SheetPaper {stock.paperSize, paperName(stock)});
    if (!device)
        return false;
    CellPrinter printer(*device);
    printer.outlineOnSheet(alignmentOutlines(stock, offset));
    printer.endDoc();
    ReportPrinted::tell(printer.pagesPrinted(), device->destination());
    return true;
}

namespace {
QString offsetKey(const QString &printer)
{
    // A queue's name may hold characters a settings key treats as groups.
    const QString name = printer.isEmpty() ? QStringLiteral("PDF files") : printer;
    // Percent encoding turns a queue named "Office/2" into "Office%2F2", which stays a single key.
    return QStringLiteral("Labels/Offset/")
        + QString::fromLatin1(QUrl::toPercentEncoding(name, QByteArray(), "/\\"));
}
} // namespace

QPointF printerOffsetMm(const QString &printer)
{
    // A printer with no stored offset gets the zero point, so its labels are not moved.
    return QSettings().value(offsetKey(printer), QPointF()).toPointF();
}

void setPrinterOffsetMm(const QString &printer, QPointF offset)
{
    QSettings().setValue(offsetKey(printer), offset);
}

QPointF currentOffsetPoints()
{
    // One millimetre is about 2.83 points, so a stored shift of 2 mm moves the print by about 5.67
    // points.
    return printerOffsetMm(PrintDestination::printerName()) * (72 / 25.4);
}

} // namespace StockLabels
