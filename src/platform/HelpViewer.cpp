/*
 * Shows help topics in a window of its own: a list beside the text of one topic, with a search box
 * above. Contents, a context id and a search each refill the list through listTopics(), pick a
 * topic through display() if there is one, and raise the window. A choice in the list goes
 * straight to display(). The list's signals are blocked while code refills it or selects a row, so
 * those changes do not come back through currentItemChanged.
 */
#include "HelpViewer.h"

#include "HelpTopics.h"
#include "ProgramIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HelpViewer::HelpViewer(const HelpTopics &topics, QWidget *parent)
    : QWidget(parent, Qt::Window), m_topics(topics), m_search(new QLineEdit(this)),
      m_list(new QListWidget(this)), m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Filemint Help"));
    m_search->setObjectName(QStringLiteral("searchBox"));
    m_search->setPlaceholderText(QStringLiteral("Type a word and press Enter"));
    m_list->setObjectName(QStringLiteral("topicList"));
    m_text->setObjectName(QStringLiteral("topicText"));
    // No caption beside these two for a screen reader to name them by.
    m_list->setAccessibleName(QStringLiteral("Help topics"));
    m_text->setAccessibleName(QStringLiteral("Topic text"));
    setWindowIcon(ProgramIcon::icon());

    auto *contents = new QPushButton(QStringLiteral("&Contents"), this);
    contents->setObjectName(QStringLiteral("contentsButton"));
    auto *searchLabel = new QLabel(QStringLiteral("&Search:"), this);
    searchLabel->setBuddy(m_search);

    auto *top = new QHBoxLayout;
    top->addWidget(contents);
    top->addWidget(searchLabel);
    top->addWidget(m_search, 1);
    auto *body = new QHBoxLayout;
    body->addWidget(m_list, 1);
    body->addWidget(m_text, 3);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body);
    resize(720, 480);

    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { showSearch(m_search->text()); });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            display(item->data(Qt::UserRole).toInt());
    });
}

HelpViewer &HelpViewer::instance()
{
    // Built on first use and never deleted here, so one viewer serves all later calls.
    static HelpViewer *viewer = new HelpViewer(HelpTopics::builtIn());
    return *viewer;
}

void HelpViewer::listTopics(const QList<int> &ids)
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    // Ids without a topic are skipped, so the list may be shorter than the ids given.
    for (int id : ids)
        if (const HelpTopic *t = m_topics.topic(id)) {
            auto *item = new QListWidgetItem(t->title, m_list);
            item->setData(Qt::UserRole, id);
        }
}

void HelpViewer::display(int contextId)
{
    // An unknown id leaves the shown text and m_current as they were.
    const HelpTopic *t = m_topics.topic(contextId);
    if (!t)
        return;
    m_current = contextId;
    QString html = QStringLiteral("<h2>%1</h2>").arg(t->title.toHtmlEscaped());
    // Blank lines part the paragraphs, and a run of them adds no empty one: "a\n\n\n\nb" gives
    // two.
    for (const QString &para : t->text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(para.toHtmlEscaped());
    m_text->setHtml(html);
    // If no row carries the id, the text is still shown and the selection stays as it was.
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toInt() == contextId) {
            const QSignalBlocker block(m_list);
            m_list->setCurrentRow(row);
        }
}

void HelpViewer::bringUp()
{
    show();
    raise();
    activateWindow();
}

void HelpViewer::showContents()
{
    QList<int> all;
    for (const HelpTopic &t : m_topics.topics())
        all.append(t.id);
    listTopics(all);
    display(HelpTopics::ContentsId);
    bringUp();
}

void HelpViewer::showTopic(int contextId)
{
    if (!m_topics.topic(contextId)) {
        showContents();
        return;
    }
    // The list is refilled with all topics first: after a search it may lack this one, and
    // display() would find no row to select.
    showContents();
    display(contextId);
}

void HelpViewer::showSearch(const QString &text)
{
    m_search->setText(text);
    if (text.trimmed().isEmpty()) {
        showContents();
        // Comes after showContents() has activated the window, so the user can type the next word
        // at once.
        m_search->setFocus();
        return;
    }
    const QList<int> found = m_topics.search(text);
    listTopics(found);
    if (found.isEmpty())
        m_text->setHtml(QStringLiteral("<p>No topic contains \"%1\".</p>").arg(text.toHtmlEscaped()));
    else
        display(found.first());
    bringUp();
}
