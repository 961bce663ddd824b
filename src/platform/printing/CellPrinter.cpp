/*
 * Collects text on one logical line of any length, cuts it to the page's width and passes pages to
 * the device. print and tab work on the logical line; newLine, a tab backwards, newPage and endDoc
 * push it onto the current page, which goes out when full or ended. printAt places text on that
 * page directly.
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

void CellPrinter::print(const QString &text)
{
    if (text.isEmpty())
        return;
    // tab only moves m_column; the gap is filled here, so a tab with nothing after it adds no
    // blanks.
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
        // At 80 columns, 200 characters become lines of 80, 80 and 40.
        for (qsizetype at = 0; at < m_logical.size(); at += m_columns)
            emitPhysicalLine(m_logical.mid(at, m_columns));
    }
    m_logical.clear();
    m_column = 0;
    m_lineTouched = false;
}

void CellPrinter::emitPhysicalLine(const QString &line)
{
    // Flushing waits for the next line, so printAt can still reach a full page.
    if (m_page.lines.size() >= m_lines)
        flushPage();
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == u' ')
        --end;
    m_page.lines.append(line.left(end));
}

void CellPrinter::flushPage()
{
    if (!m_page.isEmpty()) {
        m_device.printPage(m_page);
        ++m_pagesPrinted;
    }
    m_page = {};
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

void CellPrinter::endDoc()
{
    if (m_done)
        return;
    if (m_lineTouched || !m_logical.isEmpty())
        emitLogicalLine();
    flushPage();
    m_device.finish();
    // Set last: if printing or finish throws, the destructor still abandons the job.
    m_done = true;
}

void CellPrinter::abandon() noexcept
{
    m_done = true;
    m_page = {};
    m_logical.clear();
    m_device.abandon();
}
