/*
 * Stores the edit of a grid cell and, on Enter, makes the cell below it current. The key filter
 * emits commitData, which the view answers by calling setModelData before the emit returns. That
 * call leaves the cell and its verdict in m_stored and m_refused, which the filter reads straight
 * after, so the two methods depend on a directly connected signal.
 */
#include "GridCellDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMetaProperty>

GridCellDelegate::GridCellDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
    , m_view(view)
{ }

void GridCellDelegate::setModelData(QWidget *editor,
                                    QAbstractItemModel *model,
                                    const QModelIndex &index) const
{
    m_stored = index;
    m_refused = false;
    const QMetaProperty value = editor->metaObject()->userProperty();
    if (!value.isValid()) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const QVariant typed = value.read(editor);
    // Nothing typed is stored as nothing, which is no refusal.
    m_refused = !model->setData(index, typed, Qt::EditRole)
        && typed.toString() != index.data(Qt::EditRole).toString();
}

bool GridCellDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QWidget *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Cleared so that an earlier commit's result is not taken for this one: if
            // setModelData is not reached, the cell stays invalid and the cursor does not move.
            m_stored = QPersistentModelIndex();
            m_refused = false;
            emit commitData(editor); // stored now, its messages shown
            const QModelIndex cell = m_stored;
            const bool refused = m_refused;
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            if (cell.isValid() && !refused) {
                // In the last row the sibling is invalid, so the cursor stays.
                const QModelIndex below = cell.sibling(cell.row() + 1, cell.column());
                if (below.isValid())
                    m_view->setCurrentIndex(below);
            }
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
