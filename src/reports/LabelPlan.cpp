/*
 * Turns the text of the line boxes into lists of field names and answers questions about the
 * result. Which names belong together depends on the known fields, so fromBoxes() needs them to
 * keep a name with a ";" whole.
 */
#include "LabelPlan.h"

LabelPlan LabelPlan::fromBoxes(const QStringList &boxes, const QStringList &fields)
{
    const auto isField
        = [&fields](const QString &name) { return fields.contains(name, Qt::CaseInsensitive); };
    LabelPlan plan;
    for (int i = 0; i < Lines; ++i) {
        // value() gives an empty text for a box that is not there, so the plan still gets all its
        // lines.
        const QStringList pieces = boxes.value(i).split(u';');
        QStringList names;
        // With the field "B;C", the box "A;B;C" gives "A" and then "B;C".
        for (qsizetype first = 0; first < pieces.size(); ++first) {
            qsizetype last = first;
            for (qsizetype end = pieces.size() - 1; end > first; --end)
                if (isField(pieces.mid(first, end - first + 1).join(u';'))) {
                    last = end;
                    break;
                }
            const QString name = pieces.mid(first, last - first + 1).join(u';');
            if (!name.isEmpty())
                names << name;
            first = last;
        }
        plan.lines << names;
    }
    return plan;
}

int LabelPlan::height() const
{
    for (int i = int(lines.size()); i > 0; --i)
        if (!lines[i - 1].isEmpty())
            return i;
    return 0;
}

QStringList LabelPlan::names() const
{
    QStringList all;
    for (const QStringList &line : lines)
        all << line;
    return all;
}
