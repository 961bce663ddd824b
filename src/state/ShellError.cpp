#include "ShellError.h"

namespace {
QString textFor(ShellError::Code code)
{
    switch (code) {
    case ShellError::FolderNotFound:
        return QStringLiteral("The folder cannot be opened");
    case ShellError::DataDirectoryNotWritten:
        return QStringLiteral(
            "The data directory cannot be remembered: this file cannot be written");
    }
    return QString();
}

// A path is shown whole unless it would swamp the message box.
QString shortened(const QString &detail)
{
    constexpr int Limit = 200;
    if (detail.size() <= Limit)
        return detail;
    return detail.left(Limit / 2) + QStringLiteral("...") + detail.right(Limit / 2);
}
} // namespace

ShellError::ShellError(Code code, const QString &detail)
    : CommandError(int(code),
                   textFor(code)
                       + (detail.isEmpty() ? QString() : QStringLiteral(": ") + shortened(detail)))
    , m_code(code)
{ }
