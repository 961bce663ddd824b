#pragma once

#include <QFont>
#include <QList>
#include <QPainterPath>
#include <QPointF>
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
    // Text on a sheet of label stock, in points from the paper's top-left corner (not
    // the margins): labels are placed where the maker put them.
    struct SheetText
    {
        QPointF baseline; // where the text's baseline starts
        qreal pointSize = 10;
        QString text;
    };
    struct Page
    {
        QStringList lines; // line 0 at the top margin; blanks fill skipped cells
        QList<PlacedText> placed;
        QList<QRectF> placedBars; // filled black, in twips from the top-left margin corner
        QList<SheetText> sheetTexts;
        QPainterPath sheetOutlines; // thin lines, in points from the paper's corner
        QList<QRectF> sheetBars; // filled black (barcodes), in points from the corner
        bool isEmpty() const;
    };

    // The proportional type of sheet texts, unhinted so widths scale with the size and
    // a width measured here is the width on paper.
    static QFont sheetFont(qreal pointSize);
    // A text's width in points at that size, as it prints.
    static qreal sheetTextWidth(const QString &text, qreal pointSize);
    // True when the text surely fits the width: a quick sum of its characters' advances
    // with room to spare, for Latin-1 text; false means "measure it".
    static bool sheetTextSurelyFits(const QString &text, qreal pointSize, qreal width);
    // Ascent and descent (below the baseline) in points at that size.
    static qreal sheetAscent(qreal pointSize);
    static qreal sheetDescent(qreal pointSize);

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
