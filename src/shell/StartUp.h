#pragma once

#include <QString>

// Start-up, run by the frame's load step before it is first shown: the splash window,
// the data directory read from Dir.Dta and made current (the file is repaired
// silently when it is missing or names a directory that is gone), and the
// "Current Directory :" panel.
void RunStartUp();

// Opens the database file named on the command line (an absolute path): its folder
// becomes the current directory and the file the current database, and the chooser
// shows its tables. A missing file or one that is no database is said in a message box
// and nothing changes. Returns whether the database was opened.
bool openDatabaseFromCommandLine(const QString &path);
