/*
 * Finds how far a number reaches from the start of the text and converts only that part, so "-12.5
 * cm" gives -12.5, "1.2.3" gives 1.2 and "1e5" gives 1.
 */
#include "LeadingNumber.h"

double leadingNumber(const QString &text)
{
    qsizetype at = 0;
    while (at < text.size() && (text[at] == u' ' || text[at] == u'\t'))
        ++at;
    const qsizetype start = at;
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
    bool point = false;
    qsizetype digits = 0;
    for (; at < text.size(); ++at) {
        if (text[at] >= u'0' && text[at] <= u'9')
            ++digits;
        else if (text[at] == u'.' && !point)
            point = true;
        else
            break;
    }
    // A sign or a point alone is no number.
    if (digits == 0)
        return 0;
    bool ok = false;
    const double value = text.mid(start, at - start).toDouble(&ok);
    return ok ? value : 0;
}
