#pragma once

#include "LabelBarcode.h"

#include <QList>
#include <QString>

class CellPrinter;
class PrintProgress;
class QWidget;
namespace engine {
class Recordset;
class ShownValues;
} // namespace engine

// Prints the custom page: one page per record, each field's value where the user put
// its label, the title and date where theirs stand. Positions are twips from the
// page's top-left margin corner, drawn as vector text (x in points = margin + twips /
// 20). Text is black on white whatever the screen's colours, and a value wider than
// its label is printed whole; a field may print as a barcode instead. The names, every
// barcode value and an empty record source are checked before the job opens; all pages go into one
// job, and a failure half-way abandons it.
namespace CustomPageReport {

struct Item
{
    int xTwips = 0;
    int yTwips = 0;
    QString field; // the field whose value prints here; empty for fixed text
    QString text; // the fixed text (title, date)
    LabelBarcode::Kind kind = LabelBarcode::Kind::Text; // a field's value as a barcode
};

// A barcode's place on the page, in twips from where its label stands: a linear code's
// modules 0.75 point wide and its bars half an inch high, a QR code's modules 1.5 points.
QRectF barcodeBox(const LabelBarcode &code, LabelBarcode::Kind kind, int xTwips, int yTwips);

// One record's page.
// shown gives the look-up fields' texts.
void printPage(CellPrinter &printer,
               const engine::Recordset &records,
               const QList<Item> &items,
               const engine::ShownValues *shown = nullptr);

// Every record from the first, one page each, with progress; false when cancelled.
bool printPages(CellPrinter &printer,
                engine::Recordset &records,
                const QList<Item> &items,
                PrintProgress &progress,
                const engine::ShownValues *shown = nullptr);

// The whole command with the shared state's database and record source. Returns the
// texts of the last record printed for the field items (empty when nothing printed).
QList<QString> print(const QList<Item> &items, QWidget *owner = nullptr);

} // namespace CustomPageReport
