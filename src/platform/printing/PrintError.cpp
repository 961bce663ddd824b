/*
 * Builds the message of a failed print from a fixed sentence for the code, the target's name and,
 * if there is one, the reason in parentheses.
 */
#include "PrintError.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString textFor(PrintError::Code code)
{
    switch (code) {
    case PrintError::PdfNotCreated:
        return QCoreApplication::translate("PrintError", "The PDF file cannot be created");
    case PrintError::PdfNotWritten:
        return QCoreApplication::translate("PrintError", "The PDF file cannot be written");
    case PrintError::PrinterRefused:
        return QCoreApplication::translate("PrintError", "The printer did not take the job");
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a code left out.
    return QString();
}

// A path is shown whole unless it would swamp the message box.
QString shortened(const QString &text)
{
    constexpr int Limit = 200;
    if (text.size() <= Limit)
        return text;
    // Keeps both ends, the root folders and the file name: 250 characters become 100 + 3 + 100 =
    // 203.
    return text.left(Limit / 2) + QStringLiteral("...") + text.right(Limit / 2);
}
} // namespace

PrintError::PrintError(Code code, const QString &target, const QString &reason)
    : CommandError(
        int(code),
        reason.isEmpty()
            ? QCoreApplication::translate("PrintError", "%1: %2")
                  .arg(textFor(code), shortened(QDir::toNativeSeparators(target)))
            : QCoreApplication::translate("PrintError", "%1: %2 (%3)")
                  .arg(textFor(code), shortened(QDir::toNativeSeparators(target)), reason))
    , m_code(code)
{ }
