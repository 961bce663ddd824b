#pragma once

class QAction;
class QWidget;

// The help context number a menu item carries; F1 on it opens that topic (Help.h).
// Kept with the frame, which builds the menus, below the viewer that reads it.
namespace help {

void setContextId(QAction *action, int id);
int contextId(const QAction *action);
// A part of a window with a topic of its own: F1 inside it opens that topic, elsewhere
// in the window the window's.
void setContextId(QWidget *widget, int id);
int contextId(const QWidget *widget);

} // namespace help
