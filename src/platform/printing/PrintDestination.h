#pragma once

#include "PaperPageDevice.h"

#include <QPageSize>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Where the next print goes, shown to the user before the job: the CUPS queue that
// Printer SetUp chose (asked OK or Cancel), or else a PDF file chosen in a file dialog
// that proposes a name from what is printed ("Customers labels.pdf") in the folder of
// the last PDF (or of Printer SetUp's print-to-file). An existing file is replaced only
// after a question; declining anything ends the print silently.
namespace PrintDestination {

// What a print is called in questions and proposed file names: "Customers labels".
QString reportName(const QString &table, const QString &kind);

// A print that needs paper of its own (a sheet of label stock): its pages have that size
// and no margins, whatever Printer SetUp chose, and a printer set up for another paper
// is named in the question before the job.
struct SheetPaper
{
    QSizeF points; // width and height
    QString name; // as the user knows it: "US Letter", "A4"
};

std::optional<PaperPageDevice::Target>
choose(const QString &what, QWidget *owner = nullptr, const std::optional<SheetPaper> &paper = {});

// The device for the next print: paper at the chosen destination, or nullptr when the
// user declined. Nothing is opened until the first page is printed.
std::unique_ptr<PageDevice> openDevice(const QString &what,
                                       QWidget *owner = nullptr,
                                       const std::optional<SheetPaper> &paper = {});

// The page layout of a sheet's paper: its size, upright or across, without margins.
QPageLayout sheetLayout(const SheetPaper &paper);

// The CUPS queue the next print goes to, empty when it goes to a PDF file.
QString printerName();

// Replaces the whole choice, for tests that print to a recording device or a file.
using ChooseHook = std::function<std::optional<PaperPageDevice::Target>(const QString &what)>;
void setChooseHook(ChooseHook hook);

// Replaces the device, for tests that record the pages (a TextPageDevice they keep).
using DeviceHook = std::function<std::unique_ptr<PageDevice>()>;
void setDeviceHook(DeviceHook hook);

// Stands in for the installed printer Printer SetUp chose, for tests: the queue's name,
// empty for none. An empty hook restores the system's.
using QueueHook = std::function<QString()>;
void setQueueHook(QueueHook hook);

// Forgets the folder of the last PDF, for tests.
void forgetLastFolder();

} // namespace PrintDestination
