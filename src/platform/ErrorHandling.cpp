/*
 * Funnels whatever a command throws into one message box: an EngineError keeps its own number and
 * text, and anything else is first wrapped as an InternalError.
 */
#include "ErrorHandling.h"

#include "MsgBox.h"
#include "platform/engine/EngineError.h"

#include <QString>

void reportError(const engine::EngineError &error)
{
    // The text goes in last, so a "%1" inside it is shown as it stands.
    MsgBox(QStringLiteral("Error # %1\n\"%2\"").arg(error.number()).arg(error.text()),
           MsgBoxStyle::Notice | MsgBoxStyle::StopIcon);
}

void runCommand(const std::function<void()> &command)
{
    try {
        command();
    } catch (const engine::EngineError &error) {
        reportError(error);
    } catch (const std::exception &error) {
        reportError(engine::EngineError(engine::ErrorCode::InternalError,
                                        QString::fromLocal8Bit(error.what())));
    } catch (...) {
        reportError(engine::EngineError(engine::ErrorCode::InternalError));
    }
}
