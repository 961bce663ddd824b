#include "ReportPrinted.h"

#include "state/CurrentPlace.h"

namespace ReportPrinted {
QString text(int pages, const QString &destination)
{
    const QString count
        = pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(pages);
    return destination.isEmpty() ? count + QStringLiteral(" printed")
                                 : count + QStringLiteral(" to ") + destination;
}

void tell(int pages, const QString &destination)
{
    CurrentPlace::showMessage(text(pages, destination));
}
} // namespace ReportPrinted
