#include "HelpTopics.h"

#include <QFile>
#include <QRegularExpression>

// The topics live in a static library: its resources must be registered by hand.
static void initHelpResource()
{
    Q_INIT_RESOURCE(help);
}

const HelpTopics &HelpTopics::builtIn()
{
    static const HelpTopics topics = [] {
        initHelpResource();
        QFile file(QStringLiteral(":/help/topics.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return HelpTopics();
        return parse(QString::fromUtf8(file.readAll()));
    }();
    return topics;
}

HelpTopics HelpTopics::parse(const QString &source)
{
    static const QRegularExpression heading(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
    HelpTopics result;
    HelpTopic *current = nullptr;
    bool headerLines = false;
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const auto match = heading.match(line);
        if (match.hasMatch()) {
            result.m_topics.append({match.captured(1).toInt(), match.captured(2), {}, {}});
            current = &result.m_topics.last();
            headerLines = true;
            continue;
        }
        if (!current)
            continue;
        if (headerLines && line.startsWith(QLatin1String("keywords:"))) {
            for (const QString &k : line.mid(9).split(QLatin1Char(','), Qt::SkipEmptyParts))
                current->keywords.append(k.trimmed());
            continue;
        }
        headerLines = false;
        if (line.isEmpty()) {
            if (!current->text.isEmpty() && !current->text.endsWith(QLatin1String("\n\n")))
                current->text += QLatin1String("\n\n");
        } else {
            if (!current->text.isEmpty() && !current->text.endsWith(QLatin1Char('\n')))
                current->text += QLatin1Char(' ');
            current->text += line;
        }
    }
    for (HelpTopic &t : result.m_topics)
        t.text = t.text.trimmed();
    return result;
}

const HelpTopic *HelpTopics::topic(int id) const
{
    for (const HelpTopic &t : m_topics)
        if (t.id == id)
            return &t;
    return nullptr;
}

QList<int> HelpTopics::search(const QString &text) const
{
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QList<int> strong, weak;
    for (const HelpTopic &t : m_topics) {
        const QString head = t.title + QLatin1Char(' ') + t.keywords.join(QLatin1Char(' '));
        bool all = true, inHead = true;
        for (const QString &w : words) {
            const bool h = head.contains(w, Qt::CaseInsensitive);
            if (!h && !t.text.contains(w, Qt::CaseInsensitive)) {
                all = false;
                break;
            }
            inHead = inHead && h;
        }
        if (all)
            (inHead ? strong : weak).append(t.id);
    }
    return strong + weak;
}
