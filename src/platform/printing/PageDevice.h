#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Where a CellPrinter's pages go: the paper (a QPrinter) or a record of the pages.
// The printer hands over one finished page at a time and keeps nothing of it, so a
// long report costs the memory of one page.
//
// A page is a grid of character cells (12 to the inch across, 6 lines to the inch)
// inside the margins, plus text placed freely at twip positions from the top-left
// margin corner (labels and page layouts drawn by position use that).
class PageDevice
{
public:
    static constexpr int CellWidthTwips = 120; // 12 characters to the inch
    static constexpr int CellHeightTwips = 240; // 6 lines to the inch

    struct PlacedText
    {
        int xTwips = 0;
        int yTwips = 0; // top of the text's line
        QString text;
    };
    struct Page
    {
        QStringList lines; // line 0 at the top margin; blanks fill skipped cells
        QList<PlacedText> placed;
        bool isEmpty() const;
    };

    virtual ~PageDevice() = default;

    // Columns and lines of a page's cell grid.
    virtual QSize cells() const = 0;
    // Where the pages go, as the user knows it: a PDF file's name, "printer <queue>".
    virtual QString destination() const { return QString(); }
    // The first page opens the job. Throws engine::EngineError when the job cannot
    // be opened or written.
    virtual void printPage(const Page &page) = 0;
    // Ends the job so that it prints (or the file appears). A job without pages
    // leaves nothing behind.
    virtual void finish() = 0;
    // Drops the job: no file, no queued job is left. Safe to call at any time.
    virtual void abandon() noexcept = 0;
};
