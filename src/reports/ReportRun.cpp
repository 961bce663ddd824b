/*
 * Runs a print job as a chain of steps in which a false or null result ends the run with false.
 * The caller's callbacks supply the report's part; the count they return decides whether a device
 * is opened at all, and the device's width is passed on to them.
 */
#include "ReportRun.h"

#include "ReportPrinted.h"

#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"
#include "state/AppState.h"

#include <QCoreApplication>

namespace ReportRun {

bool print(ReadProgress &reading, const Steps &steps, QWidget *owner)
{
    int count = 0;
    if (!reading.wait([&] { count = steps.open(); }))
        return false;
    if (count == 0) {
        MsgBox(QCoreApplication::translate("ReportRun", "There are no records to print."),
               MsgBoxStyle::Notice, QCoreApplication::translate("ReportRun", "No Records"));
        return false;
    }
    if (steps.check && !steps.check())
        return false;

    // Declared before the printer that draws on it, so it is destroyed after it.
    const std::unique_ptr<PageDevice> device = PrintDestination::openDevice(
        PrintDestination::reportName(appState().CurrentTable, steps.kind), owner, steps.paper);
    if (!device)
        return false;
    const int columns = device->cells().width();
    if (steps.fits && !steps.fits(columns))
        return false;

    CellPrinter printer(*device);
    if (steps.prepare)
        steps.prepare(printer, columns);
    PrintProgress progress(steps.progressText, count, owner);
    if (!steps.stream(printer, progress)) {
        // A cancelled job is abandoned instead of ended, and no message is shown for it.
        printer.abandon();
        return false;
    }
    printer.endDoc();
    ReportPrinted::tell(printer.pagesPrinted(), device->destination());
    return true;
}

} // namespace ReportRun
