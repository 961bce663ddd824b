/*
 * Colours a control by writing one colour to several palette roles, since different widgets paint
 * with different ones, and reads it back from a single role.
 */
#include "ControlColors.h"

#include <QPalette>
#include <QWidget>

namespace controlcolors {

void setForeColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, color);
    widget->setPalette(p);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette p = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        p.setColor(role, color);
    widget->setPalette(p);
    // A plain child widget does not paint its palette background unless this is set.
    widget->setAutoFillBackground(true);
}

QColor foreColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::WindowText);
}
QColor backColor(const QWidget *widget)
{
    return widget->palette().color(QPalette::Window);
}

} // namespace controlcolors
