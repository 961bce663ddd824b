/*
 * Prints picked fields of the current table as a list in character columns. The layout is made
 * from the record stream's own field definitions, and it then fixes the page headings, the width
 * question and the position of each value. Callbacks over the open stream are passed to the shared
 * print sequence, which calls them in turn; records are read once, forward, and written as they
 * come. Long memos continue on further lines within their column, so a record may take several
 * lines.
 */
#include "TableListReport.h"

#include "ReportRun.h"

#include "engine/Database.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintProgress.h"
#include "state/AppState.h"

#include <QCoreApplication>

namespace TableListReport {
namespace {
// A memo's text cut into pieces of its column's width, at its line breaks too.
QStringList memoPieces(const QString &text, int width)
{
    QStringList pieces;
    // Both kinds of line break become one before the split, so no carriage return is left at the
    // end of a paragraph.
    const QStringList paragraphs
        = QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
    for (const QString &paragraph : paragraphs) {
        const QString line = CellPrinter::printable(paragraph);
        // An empty paragraph yields no piece in the loop below, so its blank line is added here.
        if (line.isEmpty()) {
            pieces << QString();
            continue;
        }
        // A line of 70 characters at width 30 gives pieces of 30, 30 and 10. The width must be
        // above 0 or the loop would not advance.
        for (qsizetype at = 0; at < line.size(); at += width)
            pieces << line.mid(at, width);
    }
    // Line breaks at the end of a memo would print as blank lines; an empty memo ends up with no
    // pieces at all.
    while (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}
} // namespace

Heading heading()
{
    const AppState &s = appState();
    // A missing title falls back to the table's name and a missing date to today, passed with a
    // midnight time so that the day alone is meant.
    return {s.ReportTitle.isEmpty() ? s.CurrentTable : s.ReportTitle,
            s.ReportDate.isEmpty()
                ? engine::values::formatDate(QDateTime(QDate::currentDate(), QTime(0, 0), Qt::UTC))
                : s.ReportDate};
}

namespace {
// Text placed from a print column (counted from 1) on a line.
void place(QString &line, int column, const QString &text)
{
    const int at = std::max(0, column - 1);
    // The line is padded up to the column first; text already standing there is overwritten, not
    // pushed to the right.
    if (line.size() < at)
        line += QString(at - line.size(), u' ');
    line.replace(at, text.size(), text);
}
} // namespace

CellPrinter::PageFrame pageFrame(const TableListLayout &layout, const Heading &heading, int columns)
{
    CellPrinter::PageFrame frame;
    const int first = TableListLayout::FirstPrintColumn;
    const QString title = CellPrinter::printable(heading.title);
    const QString date = CellPrinter::printable(heading.date);
    QString top;
    place(top, first, title);
    if (!date.isEmpty()) {
        // The date ends at the list's right edge, or further right if the title needs the room.
        // With a title of 20 and a date of 10 characters, the edge is at least 33: title in 2 to
        // 21, two blanks, date in 24 to 33. A list 60 wide on an 80 column page puts the date in
        // 51 to 60.
        const int right = std::max(std::min(layout.lineWidth, columns),
                                   first + int(title.size()) + 2 + int(date.size()) - 1);
        if (right <= columns) {
            place(top, right - int(date.size()) + 1, date);
            frame.firstPageHead << top;
        } else { // no room beside the title: a line of its own
            QString below;
            place(below, first, date);
            frame.firstPageHead << top << below;
        }
    } else {
        frame.firstPageHead << top;
    }
    frame.firstPageHead << QString();

    QString names, rules;
    // A column one cell wide still gets one character of its name and one dash.
    for (const TableListLayout::Column &c : layout.columns) {
        // One cell short of the column, so neighbours' names and rules stay apart.
        const int room = std::max(1, c.width - 1);
        place(names, c.printColumn, CellPrinter::printable(c.field).left(room));
        place(rules, c.printColumn, QString(room, u'-'));
    }
    frame.everyPageHead << names << rules;
    // The width is captured by value because the foot is called after this function has returned.
    // On 80 columns "Page 7" gets 37 blanks before it.
    frame.foot = [columns](int page) {
        const QString text = QCoreApplication::translate("TableListReport", "Page %1").arg(page);
        return QString(std::max<qsizetype>(0, (columns - text.size()) / 2), u' ') + text;
    };
    return frame;
}

void printRecord(CellPrinter &printer, const QStringList &values, const TableListLayout &layout)
{
    // The values must be in the layout's column order, one for each. The first line carries the
    // first piece of each memo; the remaining pieces wait here by column.
    QList<QStringList> continuation(layout.columns.size());
    bool more = false;
    for (qsizetype i = 0; i < layout.columns.size(); ++i) {
        const TableListLayout::Column &c = layout.columns[i];
        const QString &value = values[i];
        printer.tab(c.printColumn);
        if (c.def.type == engine::Memo) {
            QStringList pieces = memoPieces(value, c.width);
            if (!pieces.isEmpty())
                printer.print(pieces.takeFirst());
            more = more || !pieces.isEmpty();
            continuation[i] = pieces;
        } else {
            printer.print(CellPrinter::printable(value));
        }
    }
    printer.newLine();
    // Each round prints one more piece of every memo that still has one. A memo of three pieces
    // therefore adds two lines, and a record without leftovers adds none.
    for (int line = 0; more; ++line) {
        more = false;
        for (qsizetype i = 0; i < layout.columns.size(); ++i) {
            // A shorter memo has run out; its column stays empty while the longer ones go on.
            if (line >= continuation[i].size())
                continue;
            printer.tab(layout.columns[i].printColumn);
            printer.print(continuation[i][line]);
            // Set again only when a further piece exists, so the loop ends without an extra blank
            // line.
            more = more || line + 1 < continuation[i].size();
        }
        printer.newLine();
    }
}

bool printRecords(CellPrinter &printer,
                  engine::RecordStream &records,
                  const TableListLayout &layout,
                  PrintProgress &progress)
{
    // Where each column's field stands in the records' own field order.
    QList<int> source;
    // Looked up once for the run, not for each record.
    for (const TableListLayout::Column &c : layout.columns) {
        int at = -1;
        for (qsizetype k = 0; k < records.fields().size() && at < 0; ++k)
            if (records.fields()[k].name.compare(c.def.name, Qt::CaseInsensitive) == 0)
                at = int(k);
        source << at;
    }
    QList<engine::RecordStream::Raw> raw;
    QStringList values;
    int done = 0;
    while (records.next(raw)) {
        values.clear();
        // A field not found gives an empty text instead of being skipped, which keeps the later
        // values in their own columns.
        for (qsizetype i = 0; i < layout.columns.size(); ++i)
            values << (source[i] < 0 ? QString()
                                     : engine::values::toText(layout.columns[i].def,
                                                              records.value(source[i])));
        printRecord(printer, values, layout);
        if (!progress.step(++done))
            return false;
    }
    return true;
}

bool print(const QStringList &fields, QWidget *owner)
{
    const AppState &s = appState();
    const engine::Database db = engine::Database::open(s.CurrentDatabase);
    ReadProgress reading(owner); // before the stream that calls it
    // One pass in record order: a record set would fetch each record on its own.
    engine::RecordStream records(db, s.RecordSource, engine::RecordStream::Values::Shown);
    // A look-up's count, and the search for its next match, go through the whole table:
    // events run meanwhile, and the count shows a bar with Cancel.
    records.setProgressHandler(reading.handler());
    // Made before any step runs, so an unknown field name throws before the count or the
    // destination question.
    const TableListLayout layout = TableListLayout::make(fields, records.fields());

    // The callbacks hold references to the locals of this function; that works because they are
    // called within the print call at the end.
    ReportRun::Steps steps;
    //: What is printed, after the table's name: in the print question and the proposed
    //: file name ("Customers table list.pdf").
    steps.kind = QCoreApplication::translate("TableListReport", "table list");
    steps.progressText
        = QCoreApplication::translate("TableListReport", "Printing the table list...");
    steps.open = [&] { return int(records.count()); };
    steps.fits = [&](int columns) {
        // A list exactly as wide as the page fits and raises no question.
        if (layout.lineWidth <= columns)
            return true;
        const QString text
            = QCoreApplication::translate("TableListReport",
                                          "The list is %1 columns wide; the page holds %2.\n"
                                          "What passes the last column goes on the next line.\n"
                                          "Landscape in Printer SetUp gives more columns.")
                  .arg(layout.lineWidth)
                  .arg(columns);
        return MsgBox(text, MsgBoxStyle::OkCancel,
                      QCoreApplication::translate("ReportRun", "Wider Than The Page"))
            == MsgBoxAnswer::Ok;
    };
    steps.prepare = [&](CellPrinter &printer, int columns) {
        // The page frame needs the width of the chosen device, so it is built here and not
        // together with the layout.
        printer.setPageFrame(pageFrame(layout, heading(), columns));
    };
    steps.stream = [&](CellPrinter &printer, PrintProgress &progress) {
        return printRecords(printer, records, layout, progress);
    };
    return ReportRun::print(reading, steps, owner);
}

} // namespace TableListReport
