/*
 * Lets the user set up the program's current printer and undoes everything if the choice is
 * cancelled. show copies the printer's settings, then runs the hook or the system dialog directly
 * on the shared printer, and writes the copy back unless the result was acceptance. The hook is
 * kept in one static and goes through the same restore as the dialog.
 */
#include "PrinterDialog.h"

#include "CurrentPrinter.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

namespace PrinterDialog {
namespace {
Hook &hook()
{
    static Hook h;
    return h;
}

// What a print dialog can change, so a cancelled dialog changes nothing.
struct Settings
{
    // Reads the values out at once, so later changes to the printer don't reach the copy.
    explicit Settings(const QPrinter &p)
        : name(p.printerName())
        , file(p.outputFileName())
        , format(p.outputFormat())
        , layout(p.pageLayout())
        , copies(p.copyCount())
        , collate(p.collateCopies())
        , duplex(p.duplex())
        , color(p.colorMode())
        , range(p.printRange())
        , from(p.fromPage())
        , to(p.toPage())
    { }
    void restore(QPrinter &p) const
    {
        p.setOutputFormat(format);
        // QPrinter switches to native output when given a valid printer's name, so naming one here
        // would undo a restored PDF format.
        if (format == QPrinter::NativeFormat)
            p.setPrinterName(name);
        p.setOutputFileName(file);
        // Page and copy settings come after the format and printer, so that they are set on the
        // output they belong to.
        p.setPageLayout(layout);
        p.setCopyCount(copies);
        p.setCollateCopies(collate);
        p.setDuplex(duplex);
        p.setColorMode(color);
        p.setPrintRange(range);
        p.setFromTo(from, to);
    }
    QString name, file;
    QPrinter::OutputFormat format;
    QPageLayout layout;
    int copies;
    bool collate;
    QPrinter::DuplexMode duplex;
    QPrinter::ColorMode color;
    QPrinter::PrintRange range;
    int from, to;
};
} // namespace

bool show(QWidget *owner)
{
    QPrinter &printer = CurrentPrinter::printer();
    // Must be taken before the hook or dialog runs, since both work on the printer itself.
    const Settings before(printer);
    bool accepted;
    if (hook()) {
        accepted = hook()(printer);
    } else {
        QPrintDialog dialog(&printer, owner);
        dialog.setWindowTitle(QCoreApplication::translate("PrinterDialog", "Printer Setup"));
        // The reports print whole: no page range, selection or current page.
        dialog.setOptions(options());
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        before.restore(printer);
    return accepted;
}

QAbstractPrintDialog::PrintDialogOptions options()
{
    return QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
        | QAbstractPrintDialog::PrintCollateCopies;
}

void setHook(Hook h)
{
    hook() = std::move(h);
}

} // namespace PrinterDialog
