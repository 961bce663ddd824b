/*
 * Builds pages of character cells from a stream of text and hands each finished page to the
 * PageDevice. print and tab work on one logical line of any length; ending it cuts it into
 * physical lines of page width, and those fill m_page until flushPage sends it. Text, bars and
 * outlines placed by position skip the lines and go straight onto the current page. The job counts
 * only once endDoc has run; otherwise the destructor drops it.
 */
#include "CellPrinter.h"

#include <algorithm>

QString CellPrinter::printable(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
            || c.category() == QChar::Separator_Paragraph)
            c = u' ';
    return text;
}

CellPrinter::CellPrinter(PageDevice &device)
    : m_device(device)
    , m_columns(std::max(1, device.cells().width()))
    , m_lines(std::max(1, device.cells().height()))
{ }

CellPrinter::~CellPrinter()
{
    if (!m_done)
        abandon();
}

void CellPrinter::setPageFrame(PageFrame frame)
{
    m_frame = std::move(frame);
    // One line is kept for the body, and the foot takes two with its blank line. With 10 lines,
    // heads of 5 and 4 and a foot, 12 are needed; without the foot it is 10, which fits, and both
    // heads stay.
    auto fits = [this] {
        const int foot = m_frame.foot ? 2 : 0;
        return headLines(m_frame.firstPageHead) + headLines(m_frame.everyPageHead) + 1 + foot
            <= m_lines;
    };
    if (!fits())
        m_frame.foot = nullptr;
    if (!fits())
        m_frame.firstPageHead.clear();
    if (!fits())
        m_frame.everyPageHead.clear();
}

int CellPrinter::headLines(const QStringList &head) const
{
    int lines = 0;
    for (const QString &line : head)
        lines += std::max<int>(1, int((line.size() + m_columns - 1) / m_columns));
    return lines;
}

int CellPrinter::bodyEnd() const
{
    return m_frame.foot ? m_lines - 2 : m_lines;
}

void CellPrinter::startPage()
{
    auto add = [this](const QStringList &head) {
        for (const QString &line : head) {
            qsizetype at = 0;
            do {
                QString piece = line.mid(at, m_columns);
                while (piece.endsWith(u' '))
                    piece.chop(1);
                m_page.lines.append(piece);
                at += m_columns;
            } while (at < line.size());
        }
    };
    // A blank page is not counted, so the first-page head waits for the first page really printed.
    if (m_pagesPrinted == 0)
        add(m_frame.firstPageHead);
    add(m_frame.everyPageHead);
    m_pageHead = int(m_page.lines.size());
}

void CellPrinter::print(const QString &text)
{
    if (text.isEmpty())
        return;
    // After "AB" and tab(6) the position is 5, so three blanks are filled in before the next text.
    if (m_logical.size() < m_column)
        m_logical += QString(m_column - m_logical.size(), u' ');
    m_logical.replace(m_column, text.size(), text);
    m_column += int(text.size());
    m_lineTouched = true;
}

void CellPrinter::tab(int column)
{
    const int target = std::max(0, column - 1);
    if (m_column > target)
        emitLogicalLine();
    // A stop beyond the width is kept on the logical line: it wraps with the rest, so
    // every record's values wrap to the same places.
    m_column = target;
}

void CellPrinter::newLine()
{
    emitLogicalLine();
}

void CellPrinter::emitLogicalLine()
{
    if (m_logical.isEmpty()) {
        emitPhysicalLine(QString());
    } else {
        for (qsizetype at = 0; at < m_logical.size(); at += m_columns)
            emitPhysicalLine(m_logical.mid(at, m_columns));
    }
    m_logical.clear();
    m_column = 0;
    m_lineTouched = false;
}

void CellPrinter::emitPhysicalLine(const QString &line)
{
    // A full page is sent only when another line arrives, so a body that ends exactly at the
    // page's end starts no further page. The flush comes first because it empties the page that
    // startPage then heads.
    if (m_page.lines.size() >= bodyEnd())
        flushPage();
    if (m_page.lines.isEmpty())
        startPage();
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ')
        --end;
    m_page.lines.append(line.left(end));
}

void CellPrinter::flushPage()
{
    // A page whose body is blank is no page, whatever its head says.
    PageDevice::Page body {
        m_page.lines.mid(m_pageHead), m_page.placed,   m_page.placedBars, m_page.sheetTexts,
        m_page.sheetOutlines,         m_page.sheetBars};
    if (!body.isEmpty()) {
        if (m_frame.foot) {
            while (m_page.lines.size() < m_lines - 1)
                m_page.lines.append(QString());
            m_page.lines.append(m_frame.foot(m_pagesPrinted + 1).left(m_columns));
        }
        m_device.printPage(m_page);
        ++m_pagesPrinted;
    }
    m_page = {};
    m_pageHead = 0;
}

void CellPrinter::newPage()
{
    if (m_lineTouched || !m_logical.isEmpty())
        emitLogicalLine();
    flushPage();
}

void CellPrinter::printAt(int xTwips, int yTwips, const QString &text)
{
    if (!text.isEmpty())
        m_page.placed.append({xTwips, yTwips, text});
}

void CellPrinter::fillAt(const QList<QRectF> &barsTwips)
{
    m_page.placedBars.append(barsTwips);
}

void CellPrinter::printOnSheet(PageDevice::SheetText text)
{
    if (!text.text.isEmpty())
        m_page.sheetTexts.append(std::move(text));
}

void CellPrinter::outlineOnSheet(const QPainterPath &path)
{
    m_page.sheetOutlines.addPath(path);
}

void CellPrinter::fillOnSheet(const QList<QRectF> &bars)
{
    m_page.sheetBars.append(bars);
}

void CellPrinter::endDoc()
{
    if (m_done)
        return;
    if (m_lineTouched || !m_logical.isEmpty())
        emitLogicalLine();
    flushPage();
    m_device.finish();
    // Set last: if a page or the ending throws, the destructor still abandons the job.
    m_done = true;
}

void CellPrinter::abandon() noexcept
{
    m_done = true;
    m_page = {};
    m_logical.clear();
    m_device.abandon();
}
