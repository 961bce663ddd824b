/*
 * Works out where the About box's labels stand as rows are taken away. The constructor stacks the
 * rows from a fixed top, removeRow shifts what lies below, and label and shape read the resulting
 * positions. The static position function uses none of that state: it places a box of a given size
 * on the screen.
 */
#include "AboutLayout.h"

namespace {
constexpr int RowsTop = 1080, Left = 480, FullWidth = 4920, CaptionWidth = 2400, ValueLeft = 2940,
              ValueWidth = 2460, Margin = 120, BottomMargin = 240;
} // namespace

AboutLayout::AboutLayout()
{
    int top = RowsTop;
    for (int i = 0; i < Rows; ++i) {
        // The caption at i - 1 already has its top, and the value adds no height: labels 9 and 10
        // both start at 3105.
        if (isValue(i)) {
            m_top[size_t(i)] = m_top[size_t(i - 1)];
            continue;
        }
        m_top[size_t(i)] = top;
        top += rowHeight(i);
    }
    m_shapeBottom = top + Margin;
    m_height = m_shapeBottom + BottomMargin;
}

QRect AboutLayout::label(int index) const
{
    const int top = m_top[size_t(index)];
    if (isSeparator(index))
        return QRect(Left, top, FullWidth, SeparatorHeight);
    if (isValue(index))
        return QRect(ValueLeft, top, ValueWidth, LineHeight);
    if (index == 9 || index == 11 || index == 13)
        return QRect(Left, top, CaptionWidth, LineHeight);
    return QRect(Left, top, FullWidth, LineHeight);
}

QRect AboutLayout::shape() const
{
    const int top = RowsTop - Margin;
    return QRect(240, top, Width - 480, m_shapeBottom - top);
}

// For a caption and its value, pass the caption's index: the two share one line's height.
void AboutLayout::removeRow(int row)
{
    if (row < 0 || row >= Rows || m_removed[size_t(row)])
        return;
    m_removed[size_t(row)] = true;
    const int h = rowHeight(row);
    for (int i = row + 1; i < Rows; ++i)
        m_top[size_t(i)] -= h;
    m_shapeBottom -= h;
    m_height -= h;
}

QPoint AboutLayout::position(
    QSize box, bool centre, const QRect &screen, QPoint ownerTopLeft, QPoint offset, int inset)
{
    if (centre)
        return QPoint(screen.left() + (screen.width() - box.width()) / 2,
                      screen.top() + (screen.height() - box.height()) / 2);
    QPoint at = ownerTopLeft + offset;
    // QRect::right() is left + width - 1, so the real edge is one more: 1024 for a screen from 0
    // to 1023.
    if (at.x() + box.width() > screen.right() + 1)
        at.setX(screen.right() + 1 - inset - box.width());
    if (at.y() + box.height() > screen.bottom() + 1)
        at.setY(screen.bottom() + 1 - inset - box.height());
    return at;
}
