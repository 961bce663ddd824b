/*
 * Drives a table view through a classic grid's calls, which count the headings as cells and
 * measure in twips, and checks that Qt sees the same thing. Values go in by grid coordinates and
 * are read back both through the grid and through its model, headers and pixel sizes. The model
 * leaves out the fixed row and columns: with the one fixed row used here, grid row r is model row
 * r - 1, and grid column c is model column c less the fixed columns. Each test builds its own
 * Grid, so no state passes between tests.
 */
#include "platform/controls/Grid.h"
#include "platform/frame/Twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>

class TestGrid : public QObject
{
    Q_OBJECT
private slots:
    void headingRowWidthsAndAlignment();
    void cellsOutsideTheGridAreRefusedAndShrinkingDropsThem();
    void fixedColumnShowsAsRowHeading();
    void currentCellFollowsUserAndProgram();
    void millionRowsFromATextSource();
    void growingRowsKeepsWidthsHeightsAndCell();
    void setCellsHideTheSource();
};

void TestGrid::headingRowWidthsAndAlignment()
{
    Grid grid;
    grid.setObjectName("Grid1");
    grid.setRows(50);
    grid.setCols(4);
    // With no fixed column, grid and model columns have the same numbers, and the row headings
    // must be hidden.
    grid.setFixedCols(0);
    const int widths[] = {1400, 1400, 700, 800};
    const char *headings[] = {"Field Name", "Field Type", "Lenth", "Indexed"};
    for (int c = 0; c < 4; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setTextMatrix(0, c, headings[c]);
        grid.setColAlignment(c, 2);
    }
    grid.setTextMatrix(1, 0, "Title");
    // Replaces the 2 (centred) given in the loop, so column 3 alone must come out right-aligned.
    grid.setColAlignment(3, 1);

    // The grid is never shown here, so isVisible() would be false for both headers; isVisibleTo()
    // tells whether each would appear with its parent.
    QVERIFY(grid.horizontalHeader()->isVisibleTo(&grid));
    QVERIFY(!grid.verticalHeader()->isVisibleTo(&grid));
    QAbstractItemModel *m = grid.model();
    // 50 grid rows less the heading row.
    QCOMPARE(m->rowCount(), 49);
    QCOMPARE(m->columnCount(), 4);
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(grid.colWidth(c), widths[c]);
        QCOMPARE(grid.columnWidth(c), twips::toPixelsX(widths[c]));
        QCOMPARE(m->headerData(c, Qt::Horizontal).toString(), QString(headings[c]));
    }
    QCOMPARE(grid.textMatrix(1, 0), QStringLiteral("Title"));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("Title"));
    const auto align
        = [&](int c) { return Qt::Alignment(m->index(0, c).data(Qt::TextAlignmentRole).toInt()); };
    QVERIFY(align(0) & Qt::AlignHCenter);
    QVERIFY(align(3) & Qt::AlignRight);
    QVERIFY(Qt::Alignment(m->headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt())
            & Qt::AlignHCenter);

    // Grid row 5 is view row 4. The qualified call below reaches Qt's own rowHeight(), which
    // counts view rows and answers in pixels.
    grid.setRowHeight(5, 600);
    QCOMPARE(grid.rowHeight(5), 600);
    QCOMPARE(grid.QTableView::rowHeight(4), twips::toPixelsY(600));
}

void TestGrid::cellsOutsideTheGridAreRefusedAndShrinkingDropsThem()
{
    Grid grid;
    grid.setRows(10);
    grid.setCols(3);
    // With 10 rows and 3 columns the valid cells run from (0, 0) to (9, 2), so the first index
    // past each end and a negative one must be refused.
    QVERIFY(!grid.setTextMatrix(10, 0, "x"));
    QVERIFY(!grid.setTextMatrix(0, 3, "x"));
    QVERIFY(!grid.setTextMatrix(-1, 0, "x"));
    QVERIFY(grid.setTextMatrix(9, 2, "last"));
    grid.setColWidth(2, 900);
    // Shrinking to 5 rows must discard the text in row 9; growing back to 10 shows whether it was
    // only hidden.
    grid.setRows(5);
    grid.setRows(10);
    QCOMPARE(grid.textMatrix(9, 2), QString());
    // Growing the grid keeps the widths already given.
    grid.setCols(6);
    QCOMPARE(grid.colWidth(2), 900);
    // The default fixed column is still there, so grid column 2 is view column 1.
    QCOMPARE(grid.columnWidth(1), twips::toPixelsX(900));
}

void TestGrid::fixedColumnShowsAsRowHeading()
{
    Grid grid; // one fixed row and one fixed column, as the classic control starts
    grid.setRows(3);
    grid.setCols(3);
    grid.setTextMatrix(2, 0, "two");
    grid.setTextMatrix(0, 1, "A");
    grid.setColWidth(0, 1200);
    // Header sections start after the fixed cells: section 1 down is grid row 2, and section 0
    // across is grid column 1.
    QCOMPARE(grid.model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("two"));
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("A"));
    QCOMPARE(grid.verticalHeader()->width(), twips::toPixelsX(1200));

    // Dropping the fixed column keeps the widths given before.
    grid.setColWidth(2, 900);
    // Every column moves up one place in the view: grid column 0 stops being the row heading and
    // becomes view column 0, taking its 1200 twips and its texts along.
    grid.setFixedCols(0);
    QCOMPARE(grid.columnWidth(0), twips::toPixelsX(1200));
    QCOMPARE(grid.columnWidth(2), twips::toPixelsX(900));
    QCOMPARE(grid.model()->index(1, 0).data().toString(), QStringLiteral("two"));
}

void TestGrid::currentCellFollowsUserAndProgram()
{
    Grid grid;
    grid.setFixedCols(0);
    grid.setRows(20);
    grid.setCols(3);
    grid.resize(400, 300);
    grid.show();
    // The click below needs a laid-out viewport, since its position comes from visualRect().
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    grid.setRow(3);
    grid.setCol(2);
    QCOMPARE(grid.currentIndex(), grid.model()->index(2, 2));
    grid.setText("here");
    QCOMPARE(grid.textMatrix(3, 2), QStringLiteral("here"));

    // Model row 4 is grid row 5, so the click must set row() to 5 and the Down key then 6.
    const QRect cell = grid.visualRect(grid.model()->index(4, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(grid.row(), 5);
    QCOMPARE(grid.col(), 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QCOMPARE(grid.row(), 6);
}

void TestGrid::millionRowsFromATextSource()
{
    Grid grid;
    grid.setFixedCols(0);
    grid.setCols(3);
    int asked = 0;
    // The source receives grid coordinates, heading row included, which is why the heading of
    // column 1 reads r0c1. The counter records every request, whether from painting or from the
    // test.
    grid.setTextSource([&](int row, int col) {
        ++asked;
        return QStringLiteral("r%1c%2").arg(row).arg(col);
    });
    grid.setRows(1000001);
    grid.resize(500, 300);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    QCOMPARE(grid.model()->rowCount(), 1000000);
    QCOMPARE(grid.textMatrix(1000000, 2), QStringLiteral("r1000000c2"));
    QCOMPARE(grid.model()->index(999999, 2).data().toString(), QStringLiteral("r1000000c2"));
    QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("r0c1"));

    // Only what is on screen is asked for, not every row.
    asked = 0;
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    // repaint() paints at once, so the requests are counted before the check reads them.
    grid.viewport()->repaint();
    QVERIFY2(asked > 0 && asked < 2000, qPrintable(QString::number(asked)));
    const QModelIndex bottom = grid.indexAt(QPoint(5, grid.viewport()->height() - 5));
    QVERIFY(bottom.row() > 999000);
}

void TestGrid::growingRowsKeepsWidthsHeightsAndCell()
{
    // As a preview fills its grid: widths given and dragged at the default size, then the
    // records' rows; then more rows with the view scrolled away from the current cell.
    for (const int fixedCols : {0, 1}) {
        Grid grid;
        grid.setFixedCols(fixedCols);
        grid.setCols(4);
        grid.resize(250, 200);
        grid.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grid));
        // The first scrolling column in either pass: grid column 0 or 1, view column 0 both times.
        grid.setColWidth(fixedCols, 1500);
        const int dragged = twips::toPixelsX(2000);
        // Resizes the header section as a user's drag would, without going through setColWidth(),
        // so this width too must outlive the growth.
        grid.horizontalHeader()->resizeSection(2, dragged);
        grid.setColAlignment(3, 1);
        grid.setRowHeight(1, 500);
        // Run after each growth. Grid cell (1000, 3) is model row 999 and model column 3 or, with
        // a fixed column, 2.
        const auto kept = [&](int rows) {
            QCOMPARE(grid.model()->rowCount(), rows - 1);
            QCOMPARE(grid.columnWidth(0), twips::toPixelsX(1500));
            QCOMPARE(grid.columnWidth(2), dragged);
            QCOMPARE(grid.QTableView::rowHeight(0), twips::toPixelsY(500));
            QCOMPARE(grid.currentIndex(), grid.model()->index(999, 3 - fixedCols));
            const QVariant align
                = grid.model()->index(0, 3 - fixedCols).data(Qt::TextAlignmentRole);
            QVERIFY(Qt::Alignment(align.toInt()) & Qt::AlignRight);
        };
        grid.setRows(1001);
        grid.setRow(1000);
        grid.setCol(3);
        kept(1001);

        QScrollBar *down = grid.verticalScrollBar(), *across = grid.horizontalScrollBar();
        // Halfway down is far from current row 1000, so a jump back to the current cell while rows
        // are added would change the scroll value.
        down->setValue(down->maximum() / 2);
        across->setValue(0);
        const int shownDown = down->value();
        QVERIFY(shownDown > 0);
        grid.setRows(200001);
        QCoreApplication::processEvents();
        QCOMPARE(down->value(), shownDown);
        QCOMPARE(across->value(), 0);
        kept(200001);
    }
}

void TestGrid::setCellsHideTheSource()
{
    Grid grid;
    grid.setFixedCols(0);
    grid.setRows(5);
    grid.setTextSource([](int row, int) { return QStringLiteral("from source %1").arg(row); });
    grid.setTextMatrix(1, 0, "typed");
    // An empty text that was set still counts as set: cell (2, 0) must read empty, not "from
    // source 2", while the untouched row 3 falls through to the source.
    grid.setTextMatrix(2, 0, "");
    QCOMPARE(grid.textMatrix(1, 0), QStringLiteral("typed"));
    QCOMPARE(grid.textMatrix(2, 0), QString());
    QCOMPARE(grid.textMatrix(3, 0), QStringLiteral("from source 3"));
}

QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
