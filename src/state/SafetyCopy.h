#pragma once

#include "engine/SafetyCopies.h"

#include <QString>

class QWidget;

// The program's side of the safety copies: when to make one, what the user is told, and
// the retention the settings give ("SafetyCopies/KeepLast", default 10, and
// "SafetyCopies/KeepDays", default 7).
class SafetyCopy
{
public:
    // Before work that destroys or rewrites data in bulk: makes a copy of the database
    // file, with progress and Cancel on a big one. True to go on: the copy was made, the
    // user chose to go on without one, or the database is on a server (the status line
    // says no copy is made there).
    static bool beforeChange(QWidget *owner,
                             const QString &database,
                             engine::SafetyCopies::Reason reason,
                             const QString &title);

    // At an open: the day's first copy of a file. Nothing is about to be lost, so a copy
    // that cannot be made is a status line, not a question.
    static void daily(QWidget *owner, const QString &database);

    static engine::SafetyCopies::Retention retention();

    // Puts a copy in the database file's place: checks the copy (a damaged one is named
    // and left alone), has every window and data control let go of the file
    // (DatabaseHolders), keeps the file as it is as a copy of its own, swaps the files,
    // and has every holder open the restored file; the current table, when the restored
    // file lacks it, is current no more. Progress with Cancel on a big file. Each refusal
    // is said in a message box; true when the copy was restored.
    static bool restore(QWidget *owner, const QString &database, const QString &copy);
};
