/*
 * Builds the message of a ShellError from its code, followed by the folder or file concerned when
 * one is given.
 */
#include "ShellError.h"

#include <QCoreApplication>

namespace {
QString textFor(ShellError::Code code)
{
    switch (code) {
    case ShellError::FolderNotFound:
        return QCoreApplication::translate("ShellError", "The folder cannot be opened");
    case ShellError::DataDirectoryNotWritten:
        return QCoreApplication::translate(
            "ShellError", "The data directory cannot be remembered: this file cannot be written");
    }
    // Reached only by a value outside the enum; a new code needs its case above, or its message
    // has no text.
    return QString();
}

// A path is shown whole unless it would swamp the message box.
QString shortened(const QString &detail)
{
    constexpr int Limit = 200;
    if (detail.size() <= Limit)
        return detail;
    // The start and the end are kept: 300 characters become 100, three dots and 100, or 203 in
    // all.
    return detail.left(Limit / 2) + QStringLiteral("...") + detail.right(Limit / 2);
}
} // namespace

ShellError::ShellError(Code code, const QString &detail)
    : CommandError(int(code),
                   detail.isEmpty() ? textFor(code)
                                    : QCoreApplication::translate("ShellError", "%1: %2")
                                          .arg(textFor(code), shortened(detail)))
    , m_code(code)
{ }
