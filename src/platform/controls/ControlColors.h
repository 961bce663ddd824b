#pragma once

#include <QColor>

class QWidget;

// Fore and back colours of the controls, as the windows give them in red, green and blue.
// The palette carries them, so they follow the control into its children (a panel's label)
// unless a child sets its own.
namespace controlcolors {

void setForeColor(QWidget *widget, const QColor &color);
void setBackColor(QWidget *widget, const QColor &color);
QColor foreColor(const QWidget *widget);
QColor backColor(const QWidget *widget);

} // namespace controlcolors
