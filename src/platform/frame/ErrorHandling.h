#pragma once

#include <QObject>
#include <functional>
#include <type_traits>

class CommandError;
namespace engine {
class EngineError;
}

// The general error handling: every command (menu item, button, list click, focus
// change, double click, timer, navigation bar) runs through runCommand, which
// reports an error with its number and text and ends that command, never the
// program. Nothing thrown ever crosses Qt's event loop.
void runCommand(const std::function<void()> &command);

// Shows "Error # ", the number, a line feed and the text in double quotes.
void reportError(const engine::EngineError &error);
void reportError(const CommandError &error);

// Connects a signal to a command guarded by runCommand, in one line:
//   connectCommand(button, &QAbstractButton::clicked, this, [this] { save(); });
//   connectCommand(list, &QListWidget::currentRowChanged, this, [this](int row) { pick(row); });
// The command may take the signal's arguments or none. The connection ends with context.
namespace detail {
// A template of its own, so that the branch not taken stays uninstantiated.
template<class Command, class... Args> void runCommandWith(const Command &command, Args &&...args)
{
    if constexpr (std::is_invocable_v<const Command &, Args...>)
        runCommand([&] { command(std::forward<Args>(args)...); });
    else
        runCommand([&] { command(); });
}
} // namespace detail

template<class Sender, class Signal, class Command>
QMetaObject::Connection
connectCommand(Sender *sender, Signal signal, const QObject *context, Command command)
{
    return QObject::connect(
        sender, signal, context, [command = std::move(command)](auto &&...args) -> void {
            detail::runCommandWith(command, std::forward<decltype(args)>(args)...);
        });
}
