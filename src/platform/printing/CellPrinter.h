#pragma once

#include "PageDevice.h"

#include <functional>

// The character-cell printer every report prints through: text at the current
// position, a move to a print column as a tab stop, end of line, end of page, end of
// job. Columns and lines count from 1 at the top-left margin corner.
//
// A line longer than the page is wide never loses characters: what passes the last
// column continues on the next printed line, from column 1. Pages break when full, and
// a page is started only when something is printed on it, so the job never ends with a
// blank page. The printer holds the current page only.
class CellPrinter
{
public:
    explicit CellPrinter(PageDevice &device);
    // A job neither ended nor abandoned is abandoned: an error half-way leaves nothing.
    ~CellPrinter();
    CellPrinter(const CellPrinter &) = delete;
    CellPrinter &operator=(const CellPrinter &) = delete;

    // A value's text made safe for one printed line: control characters and line or
    // paragraph separators would move the paper, so each becomes a blank.
    static QString printable(QString text);

    // What every page carries beside the body: lines at the top of the first page, lines
    // at the top of every page after those, and a foot on the page's last line after a
    // blank one. Head lines wrap at the page's width as printed lines do. A frame that
    // leaves no line for the body loses its foot, then its first-page lines, then the
    // rest. Set before the first line is printed.
    struct PageFrame
    {
        QStringList firstPageHead;
        QStringList everyPageHead;
        std::function<QString(int page)> foot; // page counts from 1
    };
    void setPageFrame(PageFrame frame);

    int columns() const { return m_columns; }
    int linesPerPage() const { return m_lines; }

    void print(const QString &text);
    // Moves to print column `column`; when the line already reaches past it, printing
    // goes on at that column of the next printed line. A column past the page's width
    // lands where the rest of a long line would: on a following printed line.
    void tab(int column);
    void newLine();
    void newPage();
    // Text at a position in twips from the top-left margin corner, on the current page.
    void printAt(int xTwips, int yTwips, const QString &text);
    // Filled rectangles (a barcode) in twips from the top-left margin corner.
    void fillAt(const QList<QRectF> &barsTwips);
    // Text and thin lines on a sheet of label stock, in points from the paper's corner,
    // on the current page.
    void printOnSheet(PageDevice::SheetText text);
    void outlineOnSheet(const QPainterPath &path);
    void fillOnSheet(const QList<QRectF> &bars);
    // Prints what is pending and ends the job.
    void endDoc();
    void abandon() noexcept;

    int currentColumn() const { return m_column + 1; } // on the logical line
    int pagesPrinted() const { return m_pagesPrinted; }

private:
    void emitLogicalLine();
    void emitPhysicalLine(const QString &line);
    void flushPage();
    void startPage();
    int headLines(const QStringList &head) const;
    int bodyEnd() const; // lines of a page before its foot

    PageDevice &m_device;
    int m_columns;
    int m_lines;
    QString m_logical; // the line being printed, as long as it grows
    int m_column = 0; // 0-based position on m_logical
    bool m_lineTouched = false;
    PageDevice::Page m_page;
    int m_pagesPrinted = 0;
    PageFrame m_frame;
    int m_pageHead = 0; // head lines at the top of m_page
    bool m_done = false;
};
