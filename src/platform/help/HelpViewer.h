#pragma once

#include <QWidget>

class HelpTopics;
class QLineEdit;
class QListWidget;
class QTextBrowser;

// The small window that reads the help topics: a search box, the list of topics (all
// of them, or those the search found) and the text of the chosen topic.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(const HelpTopics &topics, QWidget *parent = nullptr);

    // The one viewer of the program, created when first needed.
    static HelpViewer &instance();

    void showContents();
    // An unknown number opens the contents.
    void showTopic(int contextId);
    void showSearch(const QString &text);

    int currentTopic() const { return m_current; }

private:
    void listTopics(const QList<int> &ids);
    void display(int contextId);
    void bringUp();
    void placeBesideFrame();

    const HelpTopics &m_topics;
    QLineEdit *m_search;
    QListWidget *m_list;
    QTextBrowser *m_text;
    int m_current = -1;
};
