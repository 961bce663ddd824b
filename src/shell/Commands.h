#pragma once

// Installs every shared command into the command table (state/CommandTable.h): one
// implementation per id, for the main window's menu and tool buttons and the child
// windows' menus alike. The main window calls it when it is made.
void installCommands();
