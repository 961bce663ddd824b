#pragma once

#include <QPushButton>

// The 3-D command button: a caption, a picture (shown 32 x 32) or both. Besides
// clicked() it reports the raw mouse events with the position in twips, as the
// main window's tool bar needs them for its hints. Mouse tracking is on, so
// mouseMove also arrives while the mouse only passes over the button.
class SSCommand : public QPushButton
{
    Q_OBJECT
public:
    explicit SSCommand(QWidget *parent = nullptr);
    explicit SSCommand(const QString &caption, QWidget *parent = nullptr);
    SSCommand(const QIcon &picture, QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setPicture(const QIcon &picture);

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);
    void
    mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int xTwips, int yTwips);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};
