#pragma once

#include <QAbstractPrintDialog>
#include <functional>

class QPrinter;
class QWidget;

// The common dialog in printer mode: the system's print dialog on the current
// printer (CurrentPrinter). What the user chooses applies to later printing;
// cancelling says nothing and leaves the printer exactly as it was.
namespace PrinterDialog {

// Returns true when the user accepted the dialog.
bool show(QWidget *owner = nullptr);

// What the dialog offers besides the printer and its page: print to file, page size,
// collation. The reports always print whole, so no page range, selection or current page.
QAbstractPrintDialog::PrintDialogOptions options();

// Replaces the real dialog, for tests: the hook gets the current printer, may change
// it, and returns whether the user "accepted". An empty hook restores the dialog.
using Hook = std::function<bool(QPrinter &printer)>;
void setHook(Hook hook);

} // namespace PrinterDialog
