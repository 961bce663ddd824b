/*
 * Reads the help topics from the text resource, translates them piece by piece and finds them by
 * number or by words. parse walks the source line by line, with the current topic and the
 * unfinished paragraph as its only state besides the result. builtIn keeps one parsed set for the
 * whole program and parses again on each call to notice a change of language, so callers should
 * hold its result and not call it in a loop.
 */
#include "HelpTopics.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

// The topics live in a static library: its resources must be registered by hand.
static void initHelpResource()
{
    // Q_INIT_RESOURCE declares a function and cannot be used inside a namespace, hence a function
    // at file scope.
    Q_INIT_RESOURCE(help);
}

namespace {
// The help's pieces are translated one by one, the texts scripts/help-texts hands to lupdate.
QString translated(const QString &piece)
{
    if (piece.isEmpty())
        return piece;
    return QCoreApplication::translate("HelpTopics", piece.toUtf8().constData());
}

bool sameTopics(const QList<HelpTopic> &a, const QList<HelpTopic> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id || a[i].title != b[i].title || a[i].keywords != b[i].keywords
            || a[i].text != b[i].text)
            return false;
    return true;
}
} // namespace

const HelpTopics &HelpTopics::builtIn()
{
    static const QString source = [] {
        initHelpResource();
        QFile file(QStringLiteral(":/help/topics.txt"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    // Made again in the language now in place; replaced only when that changed, so that
    // topics handed out earlier stay valid as long as the language does.
    static HelpTopics topics;
    HelpTopics now = parse(source);
    if (!sameTopics(now.m_topics, topics.m_topics))
        topics = std::move(now);
    return topics;
}

HelpTopics HelpTopics::parse(const QString &source)
{
    static const QRegularExpression heading(QStringLiteral("^\\[(\\d+)\\]\\s*(.*)$"));
    HelpTopics result;
    HelpTopic *current = nullptr;
    bool headerLines = false;
    QStringList paragraph;
    const auto endParagraph = [&] {
        // Text before the first heading belongs to no topic, and a second blank line in a row adds
        // no empty paragraph.
        if (!current || paragraph.isEmpty())
            return;
        if (!current->text.isEmpty())
            current->text += QLatin1String("\n\n");
        current->text += translated(paragraph.join(QLatin1Char(' ')));
        paragraph.clear();
    };
    const QStringList lines = source.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        const auto match = heading.match(line);
        if (match.hasMatch()) {
            endParagraph();
            result.m_topics.append(
                {match.captured(1).toInt(), translated(match.captured(2)), {}, {}});
            // Taken again after each append, because growing the list may move its elements.
            current = &result.m_topics.last();
            headerLines = true;
            continue;
        }
        if (!current)
            continue;
        // Counts as keywords only between the heading and the first other line, even a blank one;
        // later the same words are ordinary text.
        if (headerLines && line.startsWith(QLatin1String("keywords:"))) {
            const QString keywords = translated(line.mid(9).trimmed());
            for (const QString &k : keywords.split(QLatin1Char(','), Qt::SkipEmptyParts))
                current->keywords.append(k.trimmed());
            continue;
        }
        headerLines = false;
        if (line.isEmpty())
            endParagraph();
        else
            paragraph.append(line);
    }
    // The last paragraph may have no blank line or heading after it to close it.
    endParagraph();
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
    // Words match as parts of words: "add record" finds the title "Adding a record" and is strong.
    // If one of the words stands only in the text, the topic is weak; if one stands nowhere, it is
    // left out.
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
