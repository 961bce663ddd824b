#include "LabelSheet.h"

#include <algorithm>

int LabelSheet::startColumn(int k) const
{
    return k == 0 ? 1 : std::max(1, k * spacing);
}

int LabelSheet::width(int k) const
{
    if (k + 1 < across)
        return std::max(0, std::min(spacing - 1, startColumn(k + 1) - startColumn(k)));
    // The last label reaches the page's edge. One that starts past the edge (announced
    // before printing) keeps its share and wraps onto the next line instead of losing text.
    const int start = startColumn(k);
    return start <= pageColumns ? pageColumns - start + 1 : std::max(1, spacing - 1);
}

QString LabelSheet::line(const QStringList &labelTexts) const
{
    QString out;
    for (int k = 0; k < labelTexts.size() && k < across; ++k) {
        const QString text = labelTexts[k].left(width(k));
        if (text.isEmpty())
            continue;
        const int at = startColumn(k) - 1;
        if (out.size() < at)
            out += QString(at - out.size(), u' ');
        out.replace(at, text.size(), text);
    }
    qsizetype end = out.size();
    while (end > 0 && out[end - 1] == u' ')
        --end;
    out.truncate(end);
    return out;
}
