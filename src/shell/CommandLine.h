#pragma once

#include <QString>
#include <QStringList>

// What the program was started with: --help, --version, or a database file to open.
// Read before any window exists, so --help and --version work without a display.
class CommandLine
{
public:
    enum class Action { Run, ShowHelp, ShowVersion, Fail };

    // arguments[0] is the program itself. A relative file is taken against the current
    // directory of the moment, before start-up moves it.
    static CommandLine parse(const QStringList &arguments);

    Action action = Action::Run;
    QString databasePath; // absolute, or a server URI as given; empty when none was given
    QString output; // the help or version text, or the error with a hint

    // Prints the output where it belongs and gives the exit code; -1 means start.
    int finish() const;
};
