/*
 * Settles where a print goes and builds the device for it. openDevice() runs choose(), which reads
 * the current printer's settings and then either confirms a CUPS queue or asks for a PDF path; a
 * refusal travels back as an empty optional and becomes nullptr. The three hooks and the last PDF
 * folder live in function-local statics shared by the whole process. The device hook is looked at
 * before the choose hook, so while it is set openDevice() asks nothing.
 */
#include "PrintDestination.h"

#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintDestination {
namespace {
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
QueueHook &queueHook()
{
    static QueueHook h;
    return h;
}
// The installed CUPS queue Printer SetUp chose, or nothing.
QString chosenQueue(const QPrinter &printer)
{
    // A set hook has the last word: an empty name from it means no queue, without a look at the
    // real printer.
    if (queueHook())
        return queueHook()();
    // The name must still belong to an installed printer; otherwise the result is empty and
    // choose() turns to a PDF file.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()
        && !QPrinterInfo::printerInfo(printer.printerName()).isNull())
        return printer.printerName();
    return QString();
}
QString &lastFolder()
{
    static QString folder;
    return folder;
}

QString fileTitle()
{
    return QCoreApplication::translate("PrintDestination", "Print to File");
}

// A name the file system takes: no folder separators or control characters.
QString fileNameFor(const QString &what)
{
    QString name;
    // "Q1/Q2 sales" becomes "Q1_Q2 sales.pdf", so the slash cannot point into another folder.
    for (const QChar c : what)
        name += (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) ? u'_' : c;
    name = name.trimmed();
    // A leading dot would hide the file; a name of nothing but dots ends up empty and takes the
    // default below.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return (name.isEmpty() ? QCoreApplication::translate("PrintDestination", "Filemint report")
                           : name)
        + QStringLiteral(".pdf");
}

QString proposedFolder(const QPrinter &printer)
{
    // The remembered folder may have been deleted or unmounted since the last print, so it is
    // checked again.
    if (!lastFolder().isEmpty() && QFileInfo(lastFolder()).isDir())
        return lastFolder();
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QFileInfo setUp(printer.outputFileName());
        if (setUp.absoluteDir().exists())
            return setUp.absolutePath();
    }
    return QDir::currentPath();
}

// The file dialog until a name is taken: an existing file only after "Yes".
QString askForPdfFile(const QString &what, const QPrinter &printer, QWidget *owner)
{
    QString proposal = QDir(proposedFolder(printer)).filePath(fileNameFor(what));
    for (;;) {
        QString name = filedialog::getSaveFileName(
            owner, fileTitle(), proposal,
            QCoreApplication::translate("PrintDestination", "PDF files (*.pdf)"),
            filedialog::Replace::CallerAsks);
        if (name.isEmpty())
            return QString();
        // The suffix goes on before the existence check: typing "report" must ask about
        // "report.pdf", the file that would be replaced. The dialog leaves that question to this
        // loop.
        if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            name += QLatin1String(".pdf");
        name = QFileInfo(name).absoluteFilePath();
        if (QFileInfo::exists(name)
            && MsgBox(QCoreApplication::translate("PrintDestination",
                                                  "%1 already exists.\nDo you want to replace it?")
                          .arg(QDir::toNativeSeparators(name)),
                      MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2, fileTitle())
                != MsgBoxAnswer::Yes) {
            proposal = name; // back to the dialog, to choose another name
            continue;
        }
        // Remembered only once a name is accepted, so a cancelled dialog leaves the earlier folder
        // in place.
        lastFolder() = QFileInfo(name).absolutePath();
        return name;
    }
}
} // namespace

QString reportName(const QString &table, const QString &kind)
{
    return table.isEmpty() ? kind : table + u' ' + kind;
}

QPageLayout sheetLayout(const SheetPaper &paper)
{
    // QPageLayout wants the upright size plus an orientation. A sheet of 792 x 612 points is
    // stored as 612 x 792 with Landscape, which lays out 792 wide again; a square sheet counts as
    // portrait.
    const bool across = paper.points.width() > paper.points.height();
    const QSizeF upright = across ? paper.points.transposed() : paper.points;
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       across ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

std::optional<PaperPageDevice::Target>
choose(const QString &what, QWidget *owner, const std::optional<SheetPaper> &paper)
{
    if (chooseHook()) {
        auto target = chooseHook()(what);
        // Sheet paper overrides the hook's layout too, so tests see the page size a real print
        // would have.
        if (target && paper)
            target->layout = sheetLayout(*paper);
        return target;
    }
    const QPrinter &printer = CurrentPrinter::printer();
    PaperPageDevice::Target target;
    target.layout = paper ? sheetLayout(*paper) : printer.pageLayout();
    target.copies = printer.copyCount();
    target.duplex = printer.duplex() != QPrinter::DuplexNone;
    target.title = what;
    if (const QString queue = chosenQueue(printer); !queue.isEmpty()) {
        target.kind = PaperPageDevice::Target::Kind::CupsQueue;
        target.name = queue;
        // One arg() call fills both places in a single pass, so a "%2" inside the report's name
        // stays as text.
        QString question
            = QCoreApplication::translate("PrintDestination", "Print %1 on the printer %2?")
                  .arg(what, target.name);
        const QPageSize setUp = printer.pageLayout().pageSize();
        // Only the paper sizes are compared, not the orientation: sheetLayout() keeps sizes
        // upright, so a sheet used across on the same paper brings no warning.
        if (paper && !setUp.isEquivalentTo(target.layout.pageSize()))
            question += QCoreApplication::translate(
                            "PrintDestination",
                            "\nThe printer %1 is set up for %2 paper; these sheets "
                            "are %3. Put %3 sheets in first.")
                            .arg(target.name, setUp.name(), paper->name);
        if (MsgBox(question, MsgBoxStyle::OkCancel,
                   QCoreApplication::translate("PrintDestination", "Print"))
            != MsgBoxAnswer::Ok)
            return std::nullopt;
        return target;
    }
    target.kind = PaperPageDevice::Target::Kind::PdfFile;
    target.name = askForPdfFile(what, printer, owner);
    if (target.name.isEmpty())
        return std::nullopt;
    return target;
}

std::unique_ptr<PageDevice>
openDevice(const QString &what, QWidget *owner, const std::optional<SheetPaper> &paper)
{
    if (deviceHook())
        return deviceHook()();
    auto target = choose(what, owner, paper);
    if (!target)
        return nullptr;
    return std::make_unique<PaperPageDevice>(std::move(*target));
}

QString printerName()
{
    // Shares chosenQueue() with choose(), so both name the same queue; the choose hook is not
    // consulted.
    return chosenQueue(CurrentPrinter::printer());
}

void setDeviceHook(DeviceHook hook)
{
    deviceHook() = std::move(hook);
}
void setChooseHook(ChooseHook hook)
{
    chooseHook() = std::move(hook);
}
void setQueueHook(QueueHook hook)
{
    queueHook() = std::move(hook);
}
void forgetLastFolder()
{
    lastFolder().clear();
}

} // namespace PrintDestination
