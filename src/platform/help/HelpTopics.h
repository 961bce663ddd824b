#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The topics that stand in for the help file, read from one plain text source:
//
//   [4100] Adding a record
//   keywords: add, new record, save
//   Text of the topic. A blank line starts a new paragraph.
//
// Lines starting with '#' are comments. Topic 0 is the contents. Each title, keywords line
// and paragraph is translated whole (context "HelpTopics"); scripts/help-texts hands them
// to lupdate.
struct HelpTopic
{
    int id = 0;
    QString title;
    QStringList keywords;
    QString text;
};

class HelpTopics
{
public:
    static constexpr int ContentsId = 0;

    // The topics compiled into the program.
    static const HelpTopics &builtIn();
    static HelpTopics parse(const QString &source);

    const QList<HelpTopic> &topics() const { return m_topics; }
    const HelpTopic *topic(int id) const;
    // Topics that contain every word of the search text (ignoring case) in their
    // title, keywords or text; title and keyword hits first. Empty text finds nothing.
    QList<int> search(const QString &text) const;

private:
    QList<HelpTopic> m_topics;
};
