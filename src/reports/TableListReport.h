#pragma once

#include "TableListLayout.h"

#include "platform/printing/CellPrinter.h"

#include <QStringList>

class CellPrinter;
class PrintProgress;
class QWidget;
namespace engine {
class RecordStream;
}

// Prints the table list: the picked fields of every record of the record source, one
// record per printed line, each value from its print column. Everything that can
// stop the print is checked before a job opens (the names, an empty record source, a
// list wider than the page); a failure half-way abandons the job.
namespace TableListReport {

// The list's title and date: the set-up's when given, otherwise the table's name and
// today's date.
struct Heading
{
    QString title;
    QString date;
};
Heading heading();

// The frame of every page: on the first, the title from the first print column and
// the date ending at the list's right edge (or the page's, if narrower), then a blank
// line; on every page, the field names over their columns (cut to the column's width)
// and a rule under each; "Page n" centred at the foot.
CellPrinter::PageFrame
pageFrame(const TableListLayout &layout, const Heading &heading, int columns);

// The whole command: reads the shared state's database and record source. Returns
// true when the job was printed; a declined question or Cancel returns false.
bool print(const QStringList &fields, QWidget *owner = nullptr);

// One record's lines from its values' texts in the layout's column order: the first at
// the fields' print columns, a memo's continuation on the following lines inside its
// column.
void printRecord(CellPrinter &printer, const QStringList &values, const TableListLayout &layout);

// Every record in record order, read in one pass, with progress; false when the user
// cancelled.
bool printRecords(CellPrinter &printer,
                  engine::RecordStream &records,
                  const TableListLayout &layout,
                  PrintProgress &progress);

} // namespace TableListReport
