/*
 * Holds the grid's texts and alignments and shows them to the view with the fixed rows and columns
 * taken off. A text is looked up first in the sparse m_cells, then in the source; data() and
 * headerData() both go through text(). A change in the counts the view sees is wrapped in the
 * matching begin and end calls, with the member changed between them, because rowCount() and
 * columnCount() are computed from the members.
 */
#include "GridModel.h"

#include <algorithm>

GridModel::GridModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void GridModel::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    // Columns change by inserting or removing, which keeps the view's other column widths.
    const int oldBodyRows = rowCount(), oldBodyCols = columnCount();
    const int newBodyRows = std::max(rows - m_fixedRows, 0);
    const int newBodyCols = std::max(cols - m_fixedCols, 0);
    if (newBodyCols > oldBodyCols) {
        beginInsertColumns({}, oldBodyCols, newBodyCols - 1);
        m_cols = cols;
        endInsertColumns();
    } else if (newBodyCols < oldBodyCols) {
        beginRemoveColumns({}, newBodyCols, oldBodyCols - 1);
        m_cols = cols;
        endRemoveColumns();
    }
    // Still needed when the scrolling part keeps its size: with one fixed column, going from 1
    // column to 0 leaves 0 scrolling columns before and after, and neither branch above runs.
    m_cols = cols;
    if (newBodyRows > oldBodyRows) {
        // Inserting rows costs the view a step per row; after a reset it takes them whole.
        // Its header keeps the column widths through a reset that keeps the columns.
        beginResetModel();
        m_rows = rows;
        endResetModel();
    } else if (newBodyRows < oldBodyRows) {
        beginRemoveRows({}, newBodyRows, oldBodyRows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    m_rows = rows;
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        // Undoes key(): the row is in the upper 32 bits, the column in the lower. Cells outside
        // the new size are dropped, so their texts do not come back when the grid grows again.
        const int r = int(it.key() >> 32), c = int(it.key() & 0xffffffffu);
        it = (r >= m_rows || c >= m_cols) ? m_cells.erase(it) : std::next(it);
    }
    m_alignment.resize(m_cols);
    if (m_fixedRows > 0 && m_cols > m_fixedCols)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void GridModel::setRows(int rows)
{
    if (rows != m_rows)
        resize(rows, m_cols);
}

void GridModel::setCols(int cols)
{
    if (cols != m_cols)
        resize(m_rows, cols);
}

void GridModel::setFixedRows(int fixedRows)
{
    // The bounds are in order because resize() stores no negative count. An unchanged value
    // returns early to spare the view a reset, which drops its cursor and selection.
    fixedRows = std::clamp(fixedRows, 0, m_rows);
    if (fixedRows == m_fixedRows)
        return;
    beginResetModel();
    m_fixedRows = fixedRows;
    endResetModel();
}

void GridModel::setFixedCols(int fixedCols)
{
    fixedCols = std::clamp(fixedCols, 0, m_cols);
    if (fixedCols == m_fixedCols)
        return;
    beginResetModel();
    m_fixedCols = fixedCols;
    endResetModel();
}

QString GridModel::text(int row, int col) const
{
    const auto it = m_cells.constFind(key(row, col));
    if (it != m_cells.constEnd())
        return *it;
    // The source is only asked for cells inside the grid, so it need not check its arguments.
    if (m_source && row >= 0 && row < m_rows && col >= 0 && col < m_cols)
        return m_source(row, col);
    return {};
}

bool GridModel::setText(int row, int col, const QString &text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_cols)
        return false;
    // An empty cell needs no entry unless it has to hide a text of the source.
    if (text.isEmpty() && !m_source)
        m_cells.remove(key(row, col));
    else
        m_cells.insert(key(row, col), text);
    // With one fixed row and column, cell (0, 3) is section 2 of the horizontal header and cell
    // (4, 2) is view index (3, 1). A cell fixed both ways is part of neither header's texts, so
    // nothing is sent for it.
    if (row < m_fixedRows && col >= m_fixedCols)
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    else if (col < m_fixedCols && row >= m_fixedRows)
        emit headerDataChanged(Qt::Vertical, row - m_fixedRows, row - m_fixedRows);
    else if (row >= m_fixedRows && col >= m_fixedCols) {
        const QModelIndex i = index(row - m_fixedRows, col - m_fixedCols);
        emit dataChanged(i, i, {Qt::DisplayRole});
    }
    return true;
}

void GridModel::clearTexts()
{
    m_cells.clear();
    // In an empty body index(0, 0) is invalid and a header range would end at -1, hence the
    // checks. The source stays in place, so its texts show again.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    if (rowCount() > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

void GridModel::setTextSource(TextSource source)
{
    m_source = std::move(source);
    // Texts set one by one go as well; they would otherwise hide those of the new source.
    clearTexts();
}

int GridModel::alignment(int col) const
{
    return col >= 0 && col < m_alignment.size() ? m_alignment[col] : 0;
}

void GridModel::setAlignment(int col, int alignment)
{
    if (col < 0 || col >= m_alignment.size() || m_alignment[col] == alignment)
        return;
    m_alignment[col] = alignment;
    if (col >= m_fixedCols && rowCount() > 0) {
        emit dataChanged(index(0, col - m_fixedCols), index(rowCount() - 1, col - m_fixedCols),
                         {Qt::TextAlignmentRole});
        emit headerDataChanged(Qt::Horizontal, col - m_fixedCols, col - m_fixedCols);
    }
}

Qt::Alignment GridModel::qtAlignment(int col) const
{
    const int a = alignment(col);
    return (a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows. The max covers fewer rows than fixed ones: 0 rows with 1 fixed
    // gives 0, not -1.
    return parent.isValid() ? 0 : std::max(m_rows - m_fixedRows, 0);
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : std::max(m_cols - m_fixedCols, 0);
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row() + m_fixedRows, col = index.column() + m_fixedCols;
    if (role == Qt::DisplayRole)
        return text(row, col);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(qtAlignment(col));
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        const int col = section + m_fixedCols;
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(qtAlignment(col));
        if (role != Qt::DisplayRole)
            return {};
        // Fixed rows are stacked as lines of one heading; fixed columns, further down, are joined
        // by blanks into a single line.
        QStringList parts;
        for (int r = 0; r < m_fixedRows; ++r)
            parts << text(r, col);
        return parts.join(QLatin1Char('\n'));
    }
    if (role != Qt::DisplayRole)
        return {};
    QStringList parts;
    for (int c = 0; c < m_fixedCols; ++c)
        parts << text(section + m_fixedRows, c);
    return parts.join(QLatin1Char(' '));
}
