/*
 * Re-adding a menu's action puts it last, so Help, handled second, ends up after Window.
 */
#include "MenuPlacement.h"

#include <QMenu>
#include <QMenuBar>

void placeWindowAndHelpLast(QMenuBar *bar, QMenu *window, QMenu *help)
{
    for (QMenu *menu : {window, help}) {
        if (!menu)
            continue;
        QAction *action = menu->menuAction();
        bar->removeAction(action);
        bar->addAction(action);
    }
}
