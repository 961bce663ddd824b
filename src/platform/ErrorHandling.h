#pragma once

#include <functional>

namespace engine { class EngineError; }

// The general error handling: every command (menu item, button, list click, focus
// change, double click, timer, navigation bar) runs through runCommand, which
// reports an error with its number and text and ends that command, never the
// program. Nothing thrown ever crosses Qt's event loop.
void runCommand(const std::function<void()> &command);

// Shows "Error # ", the number, a line feed and the text in double quotes.
void reportError(const engine::EngineError &error);
