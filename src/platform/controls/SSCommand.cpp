/*
 * Turns the mouse events of a push button into signals of its own, with the position rounded to
 * whole pixels, converted to twips and counted from the button's top left corner. Each handler
 * emits its signal first and then hands the event to QPushButton. The caption and picture
 * constructors delegate to the first one, so tracking, icon size and focus policy are set in one
 * place.
 */
#include "SSCommand.h"

#include "ControlColors.h"
#include "platform/frame/Twips.h"

#include <QMouseEvent>
#include <QPointer>

SSCommand::SSCommand(QWidget *parent)
    : QPushButton(parent)
{
    setMouseTracking(true);
    setIconSize(QSize(32, 32));
    setFocusPolicy(Qt::StrongFocus);
}

SSCommand::SSCommand(const QString &caption, QWidget *parent)
    : SSCommand(parent)
{
    setText(caption);
}

SSCommand::SSCommand(const QIcon &picture, QWidget *parent)
    : SSCommand(parent)
{
    setPicture(picture);
}

void SSCommand::setPicture(const QIcon &picture)
{
    setIcon(picture);
    setIconSize(QSize(32, 32));
}

void SSCommand::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void SSCommand::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}

void SSCommand::mousePressEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), twips::fromPixelsX(p.x()),
                   twips::fromPixelsY(p.y()));
    QPushButton::mousePressEvent(event);
}

void SSCommand::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // buttons() is the set held during the move; in a move event Qt's button() is NoButton.
    emit mouseMove(event->buttons(), event->modifiers(), twips::fromPixelsX(p.x()),
                   twips::fromPixelsY(p.y()));
    QPushButton::mouseMoveEvent(event);
}

void SSCommand::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint p = event->position().toPoint();
    // Release comes before the click, so a hint cleared on release is gone before
    // the command (which may open a modal window) runs.
    QPointer<SSCommand> alive(this);
    emit mouseUp(event->button(), event->modifiers(), twips::fromPixelsX(p.x()),
                 twips::fromPixelsY(p.y()));
    // A slot of mouseUp may delete the button; the base class, which emits clicked(), must not run
    // on it then.
    if (alive)
        QPushButton::mouseReleaseEvent(event);
}
