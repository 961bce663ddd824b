#pragma once

class QAction;

// The help context number a menu item carries; F1 on it opens that topic (Help.h).
// Kept with the frame, which builds the menus, below the viewer that reads it.
namespace help {

void setContextId(QAction *action, int id);
int contextId(const QAction *action);

} // namespace help
