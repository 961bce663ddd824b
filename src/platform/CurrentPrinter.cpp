/*
 * Creates one high-resolution printer on first use and shares it.
 */
#include "CurrentPrinter.h"

#include <QPrinter>

namespace CurrentPrinter {
QPrinter &printer()
{
    static QPrinter *current = new QPrinter(QPrinter::HighResolution);
    return *current;
}
} // namespace CurrentPrinter
