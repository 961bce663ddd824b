#pragma once

#include <QString>

// The Exchange menu's server commands, the same on the main window and every child window.
namespace ServerCommands {

// The Connect window; the database it opens becomes the current one, and the chooser
// shows its tables.
void ConnectToServer();
// Database guard; the current database must be a file. The Connect window asks for the
// empty server database to copy into; the copy shows its progress and can be cancelled.
void CopyToServer();
// A server URI given on the command line: opened at once when it needs no password,
// otherwise the Connect window asks for one. False when it cannot be opened.
bool OpenFromCommandLine(const QString &uri);

} // namespace ServerCommands
