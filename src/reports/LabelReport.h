#pragma once

#include "LabelPlan.h"
#include "LabelSheet.h"

#include <QList>
#include <QStringList>

class CellPrinter;
class PrintProgress;
struct StockPrint;
class QWidget;
namespace engine {
class Recordset;
class ShownValues;
} // namespace engine

// Prints one label per record of the record source, several side by side. Every row
// of labels is the plan's height, then the blank lines between rows; a row that does
// not fit on the rest of the page starts the next one. Everything that can stop the
// print (the names, an empty record source, labels wider than the page) is checked
// before a job opens; a failure half-way abandons the job.
namespace LabelReport {

// A label's text for each line of the plan: every value that is not null, each
// followed by one blank, control characters as blanks.
QStringList labelTexts(const engine::Recordset &records, const LabelPlan &plan);
// The plan's names as places in the record set's fields, looked up once for a run (an
// unknown name throws the engine's FieldNotFound), and the texts by them.
using PlanFields = QList<QList<int>>;
PlanFields planFields(const engine::Recordset &records, const LabelPlan &plan);
// shown: the texts of look-up fields, as they print.
QStringList labelTexts(const engine::Recordset &records,
                       const PlanFields &fields,
                       const engine::ShownValues *shown = nullptr);

// The printed lines of one row: `labels[k]` holds label k's line texts. As many lines
// as `height`, each label from its own column; the blank lines between rows follow.
QStringList rowLines(const QList<QStringList> &labels, int height, const LabelSheet &sheet);

// Every record from the first, with progress; false when the user cancelled.
bool printLabels(CellPrinter &printer,
                 engine::Recordset &records,
                 const LabelPlan &plan,
                 const LabelSheet &sheet,
                 PrintProgress &progress,
                 const engine::ShownValues *shown = nullptr);

// The whole command with the shared state's database, record source and label
// settings, or on a sheet of label stock when one is given (its paper, its labels; the
// settings of character cells then play no part). Returns true when the job was
// printed; a refusal, a declined question or Cancel returns false.
bool print(const LabelPlan &plan, QWidget *owner = nullptr, const StockPrint *stock = nullptr);

} // namespace LabelReport
