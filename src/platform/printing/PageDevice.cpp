/*
 * Tests a page for content: placed text counts, blank-only lines do not.
 */
#include "PageDevice.h"

bool PageDevice::Page::isEmpty() const
{
    if (!placed.isEmpty())
        return false;
    for (const QString &line : lines)
        if (!line.trimmed().isEmpty())
            return false;
    return true;
}
