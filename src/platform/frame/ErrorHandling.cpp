/*
 * Runs commands so that whatever they throw ends in a message box with a number and a text, and
 * does not reach the caller.
 */
#include "ErrorHandling.h"

#include "CommandError.h"
#include "engine/EngineError.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QString>

namespace {
void reportNumbered(int number, const QString &text)
{
    // The text goes in last, so a "%1" inside it stays as it is.
    MsgBox(QCoreApplication::translate("ErrorHandling", "Error # %1\n\"%2\"").arg(number).arg(text),
           MsgBoxStyle::Notice | MsgBoxStyle::StopIcon);
}
} // namespace

void reportError(const engine::EngineError &error)
{
    reportNumbered(error.number(), error.text());
}

void reportError(const CommandError &error)
{
    reportNumbered(error.number(), error.text());
}

void runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const engine::EngineError &error) {
        reportError(error);
    } catch (const CommandError &error) {
        // CommandError is a std::exception, so this handler must stand before the general one, or
        // its own number would be lost to InternalError.
        reportError(error);
    } catch (const std::exception &error) {
        reportError(engine::EngineError(engine::ErrorCode::InternalError,
                                        QString::fromLocal8Bit(error.what())));
    } catch (...) {
        reportError(engine::EngineError(engine::ErrorCode::InternalError));
    }
}
