#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

// The cell editor of Table View. Enter in a cell being edited stores it and goes down a
// row, as in a spreadsheet; a refused value keeps the cell. The key never reaches the
// grid, where Enter opens the record.
class GridCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit GridCellDelegate(QAbstractItemView *view);

    void setModelData(QWidget *editor,
                      QAbstractItemModel *model,
                      const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QAbstractItemView *m_view;
    // Of the last setModelData: the cell, and whether its value was refused.
    mutable QPersistentModelIndex m_stored;
    mutable bool m_refused = false;
};
