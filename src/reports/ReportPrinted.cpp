/*
 * Words the message for a finished print, with or without a destination, and puts it in the status
 * bar.
 */
#include "ReportPrinted.h"

#include "state/CurrentPlace.h"

#include <QCoreApplication>

namespace ReportPrinted {
QString text(int pages, const QString &destination)
{
    // One sentence for each case, so each language words it whole.
    if (destination.isEmpty())
        return pages == 1
            ? QCoreApplication::translate("ReportPrinted", "1 page printed")
            : QCoreApplication::translate("ReportPrinted", "%1 pages printed").arg(pages);
    // The page count is filled in first because its digits cannot add a new % marker; a
    // destination's name could.
    return pages == 1
        ? QCoreApplication::translate("ReportPrinted", "1 page to %1").arg(destination)
        : QCoreApplication::translate("ReportPrinted", "%1 pages to %2")
              .arg(pages)
              .arg(destination);
}

void tell(int pages, const QString &destination)
{
    CurrentPlace::showMessage(text(pages, destination));
}
} // namespace ReportPrinted
