#pragma once

#include <QLabel>

class QMimeData;

// A label the user drags to a new place inside its container (its parent widget).
// Pressing the mouse on it and moving starts the drag; dropping it on the free area
// of the container, or on the label itself, centres it on the drop point. A drop on
// another control of the container (a label, a button) leaves it where it was.
// With the keyboard, the arrow keys move a focused label by 120 twips.
// Positions are in twips, relative to the container.
class DragLabel : public QLabel
{
    Q_OBJECT
public:
    explicit DragLabel(QWidget *parent = nullptr);
    explicit DragLabel(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

    // Dragging starts by itself on a press (the default); off, the label is fixed.
    bool dragEnabled() const { return m_dragEnabled; }
    void setDragEnabled(bool enabled) { m_dragEnabled = enabled; }

    int leftTwips() const;
    int topTwips() const;
    int widthTwips() const;
    int heightTwips() const;
    // What a drop at (x, y) does: left = x - width / 2, top = y - height / 2, in
    // whole twips. Emits dropped(x, y).
    void dropAt(int xTwips, int yTwips);

    // The format of the drag's data, which names the dragged label.
    static QString mimeType();

signals:
    void dragStarted(int xTwips, int yTwips);
    void dropped(int xTwips, int yTwips);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchContainer();
    bool isMine(const QMimeData *data) const;
    void startDrag();

    bool m_dragEnabled = true;
    QPoint m_pressPos;
    bool m_pressed = false;
    QWidget *m_container = nullptr;
    // The twips geometry last placed by dropAt(), valid while the pixels still match.
    QRect m_twipsRect;
    QRect m_pixelRect;
};
