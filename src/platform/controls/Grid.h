#pragma once

#include <QTableView>
#include <QVector>

#include "GridModel.h"

// The grid control: rows and columns of texts, the first fixedRows() rows and
// fixedCols() columns fixed as headings (they stay in view while the rest scrolls).
// Cells are addressed as (row, col) from 0, fixed ones included. Widths and heights
// are in twips. The cells are drawn by one view over GridModel, never one widget per
// cell, so setRows(1000001) with a text source is as quick as setRows(2).
//
// Defaults as the classic control: 2 rows, 2 columns, 1 fixed row, 1 fixed column.
class Grid : public QTableView
{
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    int rows() const { return m_model->rows(); }
    int cols() const { return m_model->cols(); }
    int fixedRows() const { return m_model->fixedRows(); }
    int fixedCols() const { return m_model->fixedCols(); }
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    QString textMatrix(int row, int col) const { return m_model->text(row, col); }
    bool setTextMatrix(int row, int col, const QString &text)
    {
        return m_model->setText(row, col, text);
    }
    // The current cell's text.
    QString text() const { return textMatrix(m_row, m_col); }
    void setText(const QString &text) { setTextMatrix(m_row, m_col, text); }
    // Empties every cell (fixed ones too).
    void clear() { m_model->clearTexts(); }
    // Cells nobody set ask `source` for their text, when the view needs them.
    void setTextSource(GridModel::TextSource source) { m_model->setTextSource(std::move(source)); }

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // 0 left, 1 right, 2 centre; applies to the whole column, heading included.
    int colAlignment(int col) const { return m_model->alignment(col); }
    void setColAlignment(int col, int alignment) { m_model->setAlignment(col, alignment); }

    // The current cell; setting it to a scrolling cell also moves the view's cursor there.
    int row() const { return m_row; }
    int col() const { return m_col; }
    void setRow(int row);
    void setCol(int col);

    GridModel *gridModel() const { return m_model; }

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    // The current cell changed, by the user or by setRow()/setCol().
    void cellChanged(int row, int col);

private:
    void applySizes();
    void applyColWidth(int col);
    void applyRowHeight(int row);
    void syncCursor();

    GridModel *m_model;
    QVector<int> m_colWidths; // twips, per grid column
    QHash<int, int> m_rowHeights; // twips, only the rows given one
    int m_defaultColWidth;
    int m_defaultRowHeight;
    int m_row = 0;
    int m_col = 0;
    bool m_syncing = false;
};
