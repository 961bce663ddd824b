#include "CurrentPrinter.h"

#include <QMarginsF>
#include <QPrinter>

namespace CurrentPrinter {
QPrinter &printer()
{
    static QPrinter *current = [] {
        auto *p = new QPrinter(QPrinter::HighResolution);
        // Half an inch all round, within what every printer can reach.
        p->setPageMargins(QMarginsF(36, 36, 36, 36), QPageLayout::Point);
        return p;
    }();
    return *current;
}
} // namespace CurrentPrinter
