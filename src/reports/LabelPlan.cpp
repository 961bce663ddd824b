#include "LabelPlan.h"

LabelPlan LabelPlan::fromBoxes(const QStringList &boxes)
{
    LabelPlan plan;
    for (int i = 0; i < Lines; ++i) {
        QStringList names;
        for (const QString &name : boxes.value(i).split(u';'))
            if (!name.isEmpty())
                names << name;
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
