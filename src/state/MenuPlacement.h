#pragma once

class QMenuBar;
class QMenu;

// Desktop programs end their menu bar with Window and Help; the program's own menus
// (Exchange, View, ...) are declared after the seed's and go before those two.
// Moves the Window and Help menus to the end of the bar, keeping every other menu's order.
void placeWindowAndHelpLast(QMenuBar *bar, QMenu *window, QMenu *help);
