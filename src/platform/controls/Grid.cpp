/*
 * Puts a table view over GridModel and converts between grid cells, which count the fixed rows and
 * columns, and the view's sections, which do not. Sizes are held here in twips and pushed to the
 * view in pixels; the two headers show the fixed part. A change of the row, column or fixed counts
 * goes to the model first and then through applySizes(), which ends by putting the view's cursor
 * back on the current cell.
 */
#include "Grid.h"

#include "ControlColors.h"
#include "platform/frame/Twips.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

Grid::Grid(QWidget *parent)
    : QTableView(parent)
    , m_model(new GridModel(this))
{
    setModel(m_model);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::StrongFocus);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setHighlightSections(false);
    // The classic control's sizes: 64-pixel columns, rows one line of text high.
    m_defaultColWidth = twips::fromPixelsX(64);
    m_defaultRowHeight = twips::fromPixelsY(fontMetrics().height() + 4);
    verticalHeader()->setDefaultSectionSize(twips::toPixelsY(m_defaultRowHeight));
    horizontalHeader()->setDefaultSectionSize(twips::toPixelsX(m_defaultColWidth));
    m_colWidths.fill(m_defaultColWidth, cols());

    // setModel() makes the selection model, so this connection has to come after it. An invalid
    // index is passed over, so m_row and m_col keep the last cell and syncCursor() can return to
    // it.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (m_syncing || !current.isValid())
                    return;
                m_row = current.row() + fixedRows();
                m_col = current.column() + fixedCols();
                emit cellChanged(m_row, m_col);
            });
    applySizes();
}

void Grid::setRows(int rows)
{
    // More rows reset the model, after which setting the current cell again would scroll
    // the view to it: the view stays where it was, as it did before.
    const bool grown = rows > this->rows();
    const int down = verticalScrollBar()->value(), across = horizontalScrollBar()->value();
    m_model->setRows(rows);
    // The inner max keeps the clamp's bounds in order when no rows are left; the current row is
    // then 0.
    m_row = std::clamp(m_row, 0, std::max(this->rows() - 1, 0));
    // Heights of dropped rows go too, or a row added later under the same number would inherit
    // one.
    for (auto it = m_rowHeights.begin(); it != m_rowHeights.end();)
        it = it.key() >= this->rows() ? m_rowHeights.erase(it) : std::next(it);
    applySizes();
    if (grown) {
        verticalScrollBar()->setValue(down);
        horizontalScrollBar()->setValue(across);
    }
}

void Grid::setCols(int cols)
{
    m_model->setCols(cols);
    m_colWidths.resize(this->cols(), m_defaultColWidth);
    m_col = std::clamp(m_col, 0, std::max(this->cols() - 1, 0));
    applySizes();
}

void Grid::setFixedRows(int fixedRows)
{
    m_model->setFixedRows(fixedRows);
    applySizes();
}

void Grid::setFixedCols(int fixedCols)
{
    m_model->setFixedCols(fixedCols);
    applySizes();
}

int Grid::colWidth(int col) const
{
    return col >= 0 && col < m_colWidths.size() ? m_colWidths[col] : 0;
}

void Grid::setColWidth(int col, int twips)
{
    // A preview sets every column's width once per record: make repeats free.
    if (col < 0 || col >= m_colWidths.size() || m_colWidths[col] == twips)
        return;
    m_colWidths[col] = std::max(twips, 0);
    applyColWidth(col);
}

int Grid::rowHeight(int row) const
{
    if (row < 0 || row >= rows())
        return 0;
    return m_rowHeights.value(row, m_defaultRowHeight);
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows() || rowHeight(row) == twips)
        return;
    m_rowHeights.insert(row, std::max(twips, 0));
    applyRowHeight(row);
}

void Grid::applyColWidth(int col)
{
    // The header is one strip for all fixed columns, so its width is their sum: two of 600 and 400
    // twips give 1000, converted to pixels once.
    if (col < fixedCols()) {
        int total = 0;
        for (int c = 0; c < fixedCols(); ++c)
            total += m_colWidths[c];
        verticalHeader()->setFixedWidth(twips::toPixelsX(total));
    } else {
        QTableView::setColumnWidth(col - fixedCols(), twips::toPixelsX(m_colWidths[col]));
    }
}

void Grid::applyRowHeight(int row)
{
    if (row < fixedRows()) {
        int total = 0;
        for (int r = 0; r < fixedRows(); ++r)
            total += rowHeight(r);
        horizontalHeader()->setFixedHeight(twips::toPixelsY(total));
    } else {
        QTableView::setRowHeight(row - fixedRows(), twips::toPixelsY(rowHeight(row)));
    }
}

void Grid::applySizes()
{
    horizontalHeader()->setVisible(fixedRows() > 0);
    verticalHeader()->setVisible(fixedCols() > 0);
    // Fixed columns need one call, since applyColWidth() sums them all; other columns at the
    // default width rely on the header's default section size.
    for (int c = 0; c < cols(); ++c)
        if (c < fixedCols() ? c == 0 : m_colWidths[c] != m_defaultColWidth)
            applyColWidth(c);
    if (fixedRows() > 0)
        applyRowHeight(0);
    // Only rows with a height of their own are visited, so a million plain rows cost nothing here.
    for (auto it = m_rowHeights.cbegin(); it != m_rowHeights.cend(); ++it)
        if (it.key() >= fixedRows())
            applyRowHeight(it.key());
    syncCursor();
}

void Grid::setRow(int row)
{
    if (row < 0 || row >= rows())
        return;
    m_row = row;
    syncCursor();
    emit cellChanged(m_row, m_col);
}

void Grid::setCol(int col)
{
    if (col < 0 || col >= cols())
        return;
    m_col = col;
    syncCursor();
    emit cellChanged(m_row, m_col);
}

void Grid::syncCursor()
{
    // A current cell in the fixed part has no place in the view, whose cursor then stays where it
    // is.
    const int r = m_row - fixedRows(), c = m_col - fixedCols();
    if (r < 0 || c < 0 || r >= m_model->rowCount() || c >= m_model->columnCount())
        return;
    // setCurrentIndex() fires currentChanged at once; the flag keeps the handler from sending a
    // second cellChanged() besides that of setRow() or setCol().
    m_syncing = true;
    setCurrentIndex(m_model->index(r, c));
    m_syncing = false;
}

void Grid::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void Grid::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
