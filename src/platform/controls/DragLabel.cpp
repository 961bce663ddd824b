/*
 * Moves a label by mouse drag or arrow keys, both ending in dropAt(). A press is remembered, a
 * long enough move starts a QDrag whose data names this label, and the drop is caught by an event
 * filter on the container. The place is kept in twips beside the pixels, so rounding to pixels
 * does not add up from move to move.
 */
#include "DragLabel.h"

#include "ControlColors.h"
#include "platform/frame/ToolIcons.h"
#include "platform/frame/Twips.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

DragLabel::DragLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    watchContainer();
}

DragLabel::DragLabel(const QString &caption, QWidget *parent)
    : DragLabel(parent)
{
    setText(caption);
}

QString DragLabel::mimeType()
{
    return QStringLiteral("application/x-filemint-draglabel");
}

void DragLabel::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void DragLabel::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}

void DragLabel::watchContainer()
{
    QWidget *container = parentWidget();
    if (container == m_container)
        return;
    if (m_container)
        m_container->removeEventFilter(this);
    m_container = container;
    if (m_container) {
        // Without this Qt sends the container no drag events, and the filter would see none.
        m_container->setAcceptDrops(true);
        m_container->installEventFilter(this);
    }
}

bool DragLabel::event(QEvent *event)
{
    // By the time ParentChange arrives the new parent is in place, so the filter can move to it.
    if (event->type() == QEvent::ParentChange)
        watchContainer();
    return QLabel::event(event);
}

int DragLabel::leftTwips() const
{
    // The stored twips count only while the label's geometry is unchanged since dropAt();
    // otherwise the pixels are converted back.
    return geometry() == m_pixelRect ? m_twipsRect.left() : twips::fromPixelsX(x());
}
int DragLabel::topTwips() const
{
    return geometry() == m_pixelRect ? m_twipsRect.top() : twips::fromPixelsY(y());
}
int DragLabel::widthTwips() const
{
    return geometry() == m_pixelRect ? m_twipsRect.width() : twips::fromPixelsX(width());
}
int DragLabel::heightTwips() const
{
    return geometry() == m_pixelRect ? m_twipsRect.height() : twips::fromPixelsY(height());
}

void DragLabel::dropAt(int xTwips, int yTwips)
{
    // The size is read before m_twipsRect is overwritten. With 301 by 255 twips, a drop at (1000,
    // 600) gives left 1000 - 150 = 850 and top 600 - 127 = 473.
    const int w = widthTwips(), h = heightTwips();
    m_twipsRect = QRect(xTwips - w / 2, yTwips - h / 2, w, h);
    twips::place(this, m_twipsRect.left(), m_twipsRect.top(), w, h);
    // Taken after placing, so the getters can tell whether the stored twips still apply.
    m_pixelRect = geometry();
    emit dropped(xTwips, yTwips);
}

bool DragLabel::isMine(const QMimeData *data) const
{
    // The data holds the label's own address, so of several labels in one container only the
    // dragged one answers.
    return data && data->hasFormat(mimeType())
        && data->data(mimeType()) == QByteArray::number(quintptr(this));
}

bool DragLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_container)
        return false;
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto *e = static_cast<QDragMoveEvent *>(event);
        if (!isMine(e->mimeData()))
            return false;
        e->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        if (!isMine(e->mimeData()))
            return false;
        const QPoint at = e->position().toPoint();
        // Another control under the point refuses the drop; returning true then keeps the event
        // from the container.
        const QWidget *under = m_container->childAt(at);
        if (under && under != this && !isAncestorOf(under)) {
            e->ignore();
            return true;
        }
        e->acceptProposedAction();
        dropAt(twips::fromPixelsX(at.x()), twips::fromPixelsY(at.y()));
        return true;
    }
    default:
        return false;
    }
}

void DragLabel::mousePressEvent(QMouseEvent *event)
{
    if (m_dragEnabled && event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_pressPos = event->position().toPoint();
    }
    QLabel::mousePressEvent(event);
}

void DragLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - m_pressPos).manhattanLength()
            >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, so one press starts at most one drag.
        m_pressed = false;
        startDrag();
        return;
    }
    QLabel::mouseMoveEvent(event);
}

void DragLabel::startDrag()
{
    const QPoint at = mapToParent(m_pressPos);
    emit dragStarted(twips::fromPixelsX(at.x()), twips::fromPixelsY(at.y()));
    auto *data = new QMimeData;
    data->setData(mimeType(), QByteArray::number(quintptr(this)));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(ToolIcons::pixmap(ToolIcons::DragLabel));
    drag->setHotSpot(QPoint(16, 16));
    drag->exec(Qt::MoveAction);
}

void DragLabel::keyPressEvent(QKeyEvent *event)
{
    constexpr int step = 120;
    int dx = 0, dy = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        dx = -step;
        break;
    case Qt::Key_Right:
        dx = step;
        break;
    case Qt::Key_Up:
        dy = -step;
        break;
    case Qt::Key_Down:
        dy = step;
        break;
    default:
        QLabel::keyPressEvent(event);
        return;
    }
    if (!m_dragEnabled)
        return;
    // dropAt() takes a centre and halves the same width again, so an odd width loses nothing: 850
    // + 150 + 120 = 1120, and 1120 - 150 = 970.
    dropAt(leftTwips() + widthTwips() / 2 + dx, topTwips() + heightTwips() / 2 + dy);
}
