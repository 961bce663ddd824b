/*
 * Settles where a print goes and supplies the device that writes its pages. openDevice() asks
 * choose() for a target taken from the current printer's settings and wraps it in a
 * PaperPageDevice; choose() falls back to a file dialog when neither a queue nor a file name is at
 * hand. Three hooks, each tested before the step it replaces, can stand in for the device, the
 * whole choice or only the dialog.
 */
#include "PrintDestination.h"

#include "platform/CurrentPrinter.h"

#include <QFileDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintDestination {
namespace {
// A function-local static is built on first use, so a hook can be set even while other static
// objects are still being constructed.
AskHook &askHook()
{
    static AskHook h;
    return h;
}
ChooseHook &chooseHook()
{
    static ChooseHook h;
    return h;
}
DeviceHook &deviceHook()
{
    static DeviceHook h;
    return h;
}

QString askForPdfFile(QWidget *owner)
{
    // A hook's answer goes back as it is; the ".pdf" ending is added only to a name from the
    // dialog.
    if (askHook())
        return askHook()();
    QString name = QFileDialog::getSaveFileName(owner, QStringLiteral("Print to File"), QString(),
                                                QStringLiteral("PDF files (*.pdf)"));
    if (!name.isEmpty() && !name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        name += QLatin1String(".pdf");
    return name;
}
} // namespace

std::optional<PaperPageDevice::Target> choose(const QString &title, QWidget *owner)
{
    if (chooseHook())
        return chooseHook()(title);
    const QPrinter &printer = CurrentPrinter::printer();
    PaperPageDevice::Target target;
    target.layout = printer.pageLayout();
    target.copies = printer.copyCount();
    target.duplex = printer.duplex() != QPrinter::DuplexNone;
    target.title = title;
    // A printer name alone is not enough: if the system no longer knows that printer, its
    // QPrinterInfo is null and the print goes to a PDF file instead.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()
        && !QPrinterInfo::printerInfo(printer.printerName()).isNull()) {
        target.kind = PaperPageDevice::Target::Kind::CupsQueue;
        target.name = printer.printerName();
        return target;
    }
    target.kind = PaperPageDevice::Target::Kind::PdfFile;
    target.name
        = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (target.name.isEmpty())
        target.name = askForPdfFile(owner);
    if (target.name.isEmpty())
        return std::nullopt;
    return target;
}

std::unique_ptr<PageDevice> openDevice(const QString &title, QWidget *owner)
{
    if (deviceHook())
        return deviceHook()();
    auto target = choose(title, owner);
    if (!target)
        return nullptr;
    return std::make_unique<PaperPageDevice>(std::move(*target));
}

void setDeviceHook(DeviceHook hook)
{
    deviceHook() = std::move(hook);
}
void setAskHook(AskHook hook)
{
    askHook() = std::move(hook);
}
void setChooseHook(ChooseHook hook)
{
    chooseHook() = std::move(hook);
}

} // namespace PrintDestination
