/*
 * Collects printed pages in memory; abandon() empties the list, and text() flattens it, so two
 * pages of 60 lines give 121 entries.
 */
#include "TextPageDevice.h"

void TextPageDevice::printPage(const Page &page)
{
    m_pages.append(page);
}

void TextPageDevice::abandon() noexcept
{
    m_pages.clear();
    m_abandoned = true;
}

QStringList TextPageDevice::text() const
{
    QStringList out;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        if (i > 0)
            out << QStringLiteral("\f");
        out << m_pages[i].lines;
    }
    return out;
}
