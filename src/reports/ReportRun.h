#pragma once

#include "platform/printing/PrintDestination.h"

#include <QString>

#include <functional>
#include <optional>

class CellPrinter;
class PrintProgress;
class QWidget;
class ReadProgress;

// The sequence every report print follows, with the report's own steps passed in: open
// and count behind the read progress (Cancel ends it quietly), "There are no records to
// print." for an empty source, the destination shown and asked, the report's check of
// the page's width, the job streamed with progress (abandoned when cancelled), and the
// status message that says what went where. Nothing reaches a device before the count
// and the destination are settled.
namespace ReportRun {

struct Steps
{
    QString kind; // what is printed, for the proposed file name: "labels"
    QString progressText; // "Printing the labels..."
    // Opens the records, checks the names and returns the count; runs as one wait of
    // the caller's ReadProgress and may throw the engine's errors.
    std::function<int()> open;
    // After the count, before the destination: may tell what stops the print, false
    // ends it. Optional.
    std::function<bool()> check;
    // Given the page's width in print columns; may ask, false ends the print. Optional.
    std::function<bool(int columns)> fits;
    // Sets the printer up before the first record (a page frame). Optional.
    std::function<void(CellPrinter &printer, int columns)> prepare;
    // The pages' own paper (label stock), in place of Printer SetUp's. Optional.
    std::optional<PrintDestination::SheetPaper> paper;
    // Prints every record; false when the user cancelled.
    std::function<bool(CellPrinter &printer, PrintProgress &progress)> stream;
};

// True when the job was printed; an empty source, a declined question or Cancel
// returns false. `reading` is the progress the records report to; the caller makes it
// before them, so it outlives them.
bool print(ReadProgress &reading, const Steps &steps, QWidget *owner = nullptr);

} // namespace ReportRun
