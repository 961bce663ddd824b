/*
 * Paints pages into a PDF spool file, then moves that file to its target or gives it to a print
 * queue through lp. The first printPage opens the job, so a live m_painter means a job is under
 * way, and finish without one does nothing. Cell lines and placed text share a monospaced font
 * stretched to the exact cell width, while bars and label sheets set transforms of their own. Any
 * failure in finish, and the destructor, go through abandon, which removes the spool file.
 */
#include "PaperPageDevice.h"

#include "PrintError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTransform>

#include <cmath>

namespace {
constexpr qreal CellPoints = PageDevice::CellWidthTwips / 20.0;
constexpr qreal LinePoints = PageDevice::CellHeightTwips / 20.0;

// Where the spool file goes: beside a PDF target, so the last step is a rename on the
// same file system; for a queue, the temporary folder.
QString spoolFolder(const PaperPageDevice::Target &target)
{
    if (target.kind == PaperPageDevice::Target::Kind::PdfFile)
        return QFileInfo(target.name).absolutePath();
    return QDir::tempPath();
}
} // namespace

PaperPageDevice::PaperPageDevice(Target target)
    : m_target(std::move(target))
{ }

PaperPageDevice::~PaperPageDevice()
{
    abandon();
}

QFont PaperPageDevice::cellFont()
{
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setKerning(false);
    // 0.6021 em per character: 9.966 points advance 6 points.
    font.setPointSizeF(9.966);
    return font;
}

QSize PaperPageDevice::cellsFor(const QPageLayout &layout)
{
    const QRectF area = layout.paintRect(QPageLayout::Point);
    // The small addition keeps a division that should come out whole from losing a cell:
    // 79.9999999 would otherwise be cut to 79 instead of 80. An area too small for one cell still
    // counts as one.
    return {std::max(1, int(area.width() / CellPoints + 1e-6)),
            std::max(1, int(area.height() / LinePoints + 1e-6))};
}

QSize PaperPageDevice::cells() const
{
    return cellsFor(m_target.layout);
}

void PaperPageDevice::open()
{
    // Checked before the spool is opened, since the name also decides its folder.
    if (m_target.kind == Target::Kind::PdfFile && m_target.name.isEmpty())
        throw PrintError(PrintError::PdfNotCreated, QString(),
                         QCoreApplication::translate("PaperPageDevice", "no file name"));
    m_spool.open(spoolFolder(m_target), m_target.name);

    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A queue gets a PDF too: the file is made the same way for both targets, and only finish
    // tells them apart.
    m_printer->setOutputFormat(QPrinter::PdfFormat);
    m_printer->setOutputFileName(m_spool.writePath());
    m_printer->setPageLayout(m_target.layout);
    m_printer->setDocName(m_target.title);
    m_printer->setCreator(QStringLiteral("Filemint"));
    m_painter = std::make_unique<QPainter>();
    if (!m_painter->begin(m_printer.get())) {
        abandon();
        throw PrintError(PrintError::PdfNotWritten, m_target.name,
                         m_spool.whyNotWritten(QCoreApplication::translate(
                             "PaperPageDevice", "the pages could not be started")));
    }
    // The device rounds the font to whole pixels; a horizontal scale of the text makes
    // up the difference, so a character advances exactly one cell. (Letter spacing
    // would do it too, at the price of a position for every glyph in the file.)
    const qreal cell = CellPoints * m_printer->resolution() / 72.0;
    const QFont font = cellFont();
    const QFontMetricsF metrics(font, m_printer.get());
    const qreal advance = metrics.horizontalAdvance(QStringLiteral("M"));
    m_scaleX = advance > 0 ? cell / advance : 1.0;
    m_painter->setFont(font);
    m_painter->setPen(Qt::black);
    // This scale stays on the painter for all cell text and stretches x positions too, so
    // printPage divides each x by m_scaleX to cancel it.
    m_painter->setTransform(QTransform::fromScale(m_scaleX, 1.0));
    // Measured over 100 characters because a small error adds up along a line. With a cell of 100
    // units, the run must come within 25 units of 10000 for whole lines to be drawn in one call.
    const qreal hundred = metrics.horizontalAdvance(QString(100, u'M')) * m_scaleX;
    m_exactCells = std::abs(hundred - 100 * cell) < cell / 4;
}

void PaperPageDevice::printPage(const Page &page)
{
    // Starting the painter already provides the first page; newPage is only for those after it.
    if (!m_painter)
        open();
    else if (!m_printer->newPage())
        throw PrintError(PrintError::PdfNotWritten, m_target.name,
                         m_spool.whyNotWritten(QCoreApplication::translate(
                             "PaperPageDevice", "a new page could not be started")));

    QPainter &p = *m_painter;
    // Device units per point; the painter's origin is the top-left margin corner.
    const qreal unit = m_printer->resolution() / 72.0;
    const qreal ascent = QFontMetricsF(p.font(), m_printer.get()).ascent();
    for (qsizetype line = 0; line < page.lines.size(); ++line) {
        const QString &text = page.lines[line];
        const qreal baseline = line * LinePoints * unit + ascent;
        // Whole lines in one call when the font advances exactly one cell; otherwise
        // each run of characters at its own cell, so columns stay exact on any device.
        if (m_exactCells) {
            // Leading blanks become an offset: text that starts at index 10 is drawn 60 points
            // from the margin. A line of blanks draws nothing.
            qsizetype first = 0;
            while (first < text.size() && text[first] == u' ')
                ++first;
            if (first < text.size())
                p.drawText(QPointF(first * CellPoints * unit / m_scaleX, baseline),
                           text.mid(first));
            continue;
        }
        qsizetype at = 0;
        while (at < text.size()) {
            while (at < text.size() && text[at] == u' ')
                ++at;
            qsizetype end = at;
            while (end < text.size() && text[end] != u' ')
                ++end;
            if (end > at)
                p.drawText(QPointF(at * CellPoints * unit / m_scaleX, baseline),
                           text.mid(at, end - at));
            at = end;
        }
    }
    for (const PlacedText &placed : page.placed)
        p.drawText(
            QPointF(placed.xTwips / 20.0 * unit / m_scaleX, placed.yTwips / 20.0 * unit + ascent),
            placed.text);
    if (!page.placedBars.isEmpty()) {
        p.save();
        // Replaces the text's stretch instead of adding to it, so the bars keep their true widths.
        // The save and restore around it bring back the transform and pen that later text needs.
        p.setTransform(QTransform::fromScale(unit / 20, unit / 20)); // twips
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRects(page.placedBars.constData(), int(page.placedBars.size()));
        p.restore();
    }
    if (!page.sheetTexts.isEmpty() || !page.sheetOutlines.isEmpty() || !page.sheetBars.isEmpty())
        paintSheet(page, unit);
}

// Paints what is placed on the paper itself: texts, then bars, then outlines. Leaves the painter
// as it found it, so the next page's cells still have their font and stretch.
void PaperPageDevice::paintSheet(const Page &page, qreal unit)
{
    QPainter &p = *m_painter;
    p.save();
    // Sheet positions count from the paper's corner; the painter's origin is the margins'.
    const QPointF corner = m_target.layout.paintRect(QPageLayout::Point).topLeft();
    // A point is shifted first and scaled after: with margins starting at 18 points, a position of
    // 90 lands 72 points from the painter's origin.
    QTransform toDevice;
    toDevice.scale(unit, unit);
    toDevice.translate(-corner.x(), -corner.y());
    // Texts are drawn without a transform, at baselines already mapped to device units. The font's
    // point size is turned into device units by the device, so drawing through toDevice would
    // enlarge it a second time.
    p.setTransform(QTransform());
    // Matches no real size, so the first text sets its font; after that the font changes only when
    // the size does.
    qreal size = -1;
    for (const SheetText &t : page.sheetTexts) {
        if (t.pointSize != size) {
            size = t.pointSize;
            p.setFont(sheetFont(size));
        }
        p.drawText(toDevice.map(t.baseline), t.text);
    }
    if (!page.sheetBars.isEmpty()) {
        p.setTransform(toDevice);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRects(page.sheetBars.constData(), int(page.sheetBars.size()));
    }
    if (!page.sheetOutlines.isEmpty()) {
        p.setTransform(toDevice);
        p.setBrush(Qt::NoBrush);
        // The width is in points here, since the transform scales the pen as well.
        p.setPen(QPen(Qt::black, 0.25));
        p.drawPath(page.sheetOutlines);
    }
    p.restore();
}

void PaperPageDevice::finish()
{
    if (!m_painter)
        return; // no page, no job
    // The painter must end and go before the printer it paints on, and both before the spool file
    // is checked and passed on.
    const bool ended = m_painter->end();
    m_painter.reset();
    m_printer.reset();
    try {
        if (!ended)
            throw PrintError(PrintError::PdfNotWritten, m_target.name,
                             m_spool.whyNotWritten(QCoreApplication::translate(
                                 "PaperPageDevice", "the pages could not be ended")));
        m_spool.checkWhole();
        if (m_target.kind == Target::Kind::CupsQueue)
            submitToQueue(m_spool.readPath());
        else
            m_spool.moveTo(m_target.name); // one step: an older report stays whole until then
    } catch (...) {
        // Drops the spool file and lets the first error go on to the caller; abandon is noexcept,
        // so it cannot put another in its place.
        abandon();
        throw;
    }
    m_spool.remove();
}

QString PaperPageDevice::destination() const
{
    if (m_target.kind == Target::Kind::CupsQueue)
        return QCoreApplication::translate("PaperPageDevice", "printer %1").arg(m_target.name);
    return QFileInfo(m_target.name).fileName();
}

void PaperPageDevice::submitToQueue(const QString &file)
{
    // Passed as a list with no shell between, so blanks in a title or queue name need no quoting.
    // The "--" further down keeps the file name from being read as an option.
    QStringList args {QStringLiteral("-d"), m_target.name,
                      QStringLiteral("-n"), QString::number(std::max(1, m_target.copies)),
                      QStringLiteral("-t"), m_target.title};
    if (m_target.duplex)
        args << QStringLiteral("-o") << QStringLiteral("sides=two-sided-long-edge");
    args << QStringLiteral("--") << file;
    QProcess lp;
    lp.start(QStringLiteral("lp"), args);
    // Blocks the caller for up to 60 seconds. A program that cannot start, a timeout, a crash and
    // a nonzero exit code all count as a refusal.
    if (!lp.waitForFinished(60000) || lp.exitStatus() != QProcess::NormalExit
        || lp.exitCode() != 0) {
        // What lp wrote itself comes first; the general reasons serve only when it wrote nothing.
        QString why = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (why.isEmpty())
            why = lp.error() == QProcess::FailedToStart
                ? QCoreApplication::translate("PaperPageDevice", "lp cannot be run")
                : QCoreApplication::translate("PaperPageDevice", "lp gave no reason");
        throw PrintError(PrintError::PrinterRefused, m_target.name, why);
    }
}

void PaperPageDevice::abandon() noexcept
{
    // The painter may exist without being active when begin failed in open. With both pointers
    // cleared, a repeated call finds no job left to end.
    if (m_painter) {
        if (m_painter->isActive())
            m_painter->end();
        m_painter.reset();
    }
    m_printer.reset();
    m_spool.remove();
}
