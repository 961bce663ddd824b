/*
 * Keeps one process-wide table of functions by command id: install() puts them in, replacing an
 * earlier one under the same id, and run() looks one up and calls it with the window that asked.
 */
#include "CommandTable.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace commands {
namespace {
QHash<int, Command> &table()
{
    static QHash<int, Command> commands;
    return commands;
}

QPointer<QWidget> &main()
{
    static QPointer<QWidget> window;
    return window;
}
} // namespace

void install(CommandId id, Command command)
{
    table().insert(int(id), std::move(command));
}

void run(CommandId id, Form *self)
{
    // A copy: the command may install another while it runs.
    const Command command = table().value(int(id));
    if (command)
        command(self);
}

QWidget *mainWindow()
{
    return main().data();
}
void setMainWindow(QWidget *window)
{
    main() = window;
}

} // namespace commands
