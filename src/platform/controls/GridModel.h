#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QVector>

#include <functional>

// The cells of a Grid. Rows and columns are counted as the grid counts them, fixed
// ones included; the model itself shows only the scrolling part and gives the fixed
// rows and columns as header texts. Texts set one by one are kept sparsely; any other
// cell asks the text source, so a grid of a million rows costs no storage per row.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using TextSource = std::function<QString(int row, int col)>;

    explicit GridModel(QObject *parent = nullptr);

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int fixedRows() const { return m_fixedRows; }
    int fixedCols() const { return m_fixedCols; }
    void setRows(int rows);
    void setCols(int cols);
    void setFixedRows(int fixedRows);
    void setFixedCols(int fixedCols);

    QString text(int row, int col) const;
    // Out-of-range cells are ignored and reported by false.
    bool setText(int row, int col, const QString &text);
    void clearTexts();
    void setTextSource(TextSource source);

    // 0 left, 1 right, 2 centre.
    int alignment(int col) const;
    void setAlignment(int col, int alignment);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    void resize(int rows, int cols);
    Qt::Alignment qtAlignment(int col) const;

    int m_rows = 2;
    int m_cols = 2;
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    QHash<quint64, QString> m_cells;
    QVector<int> m_alignment;
    TextSource m_source;
};
