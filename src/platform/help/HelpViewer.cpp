/*
 * Shows help topics in a window with a search box, a list and a text pane. The three show methods
 * follow one path: listTopics fills the list, display writes a topic and selects its row, and
 * bringUp places and raises the window. Choosing a row by hand calls display directly. Changes the
 * code itself makes to the list are done with its signals blocked, so that they do not come back
 * as choices of the user.
 */
#include "HelpViewer.h"

#include "HelpTopics.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/MdiFrame.h"
#include "platform/frame/ProgramIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

// The topics are kept by reference and must outlive the window.
HelpViewer::HelpViewer(const HelpTopics &topics, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_topics(topics)
    , m_search(new QLineEdit(this))
    , m_list(new QListWidget(this))
    , m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(tr("Filemint Help"));
    m_search->setObjectName(QStringLiteral("searchBox"));
    m_search->setPlaceholderText(tr("Type a word and press Enter"));
    m_list->setObjectName(QStringLiteral("topicList"));
    m_text->setObjectName(QStringLiteral("topicText"));
    // No caption beside these two for a screen reader to name them by.
    m_list->setAccessibleName(tr("Help topics"));
    m_text->setAccessibleName(tr("Topic text"));
    setWindowIcon(ProgramIcon::icon());

    auto *contents = new QPushButton(tr("&Contents"), this);
    contents->setObjectName(QStringLiteral("contentsButton"));
    auto *searchLabel = new QLabel(tr("&Search:"), this);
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
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    connect(contents, &QPushButton::clicked, this, &HelpViewer::showContents);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { showSearch(m_search->text()); });
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (item)
            display(item->data(Qt::UserRole).toInt());
    });
}

HelpViewer &HelpViewer::instance()
{
    // Closing only hides the window, so the same one returns with its size. It is held by a
    // pointer and never deleted, which keeps a widget from being destroyed after the application
    // object at exit.
    static HelpViewer *viewer = new HelpViewer(HelpTopics::builtIn());
    return *viewer;
}

void HelpViewer::listTopics(const QList<int> &ids)
{
    // Clearing or filling the list can change its current item, which would call display in the
    // middle of the work.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (int id : ids)
        if (const HelpTopic *t = m_topics.topic(id)) {
            auto *item = new QListWidgetItem(t->title, m_list);
            item->setData(Qt::UserRole, id);
        }
    // Every title whole, beside a vertical scroll bar.
    const int needed = m_list->sizeHintForColumn(0) + 2 * m_list->frameWidth()
        + m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 8;
    // The width only grows, so a search with short titles does not make the list jump. With 260
    // needed, the window must be 780 wide: the default 720 is widened, and about two thirds stay
    // for the text.
    if (m_list->minimumWidth() < needed)
        m_list->setMinimumWidth(needed);
    if (width() < needed * 3)
        resize(needed * 3, height());
}

void HelpViewer::display(int contextId)
{
    // An unknown number leaves the text, the selection and m_current as they were.
    const HelpTopic *t = m_topics.topic(contextId);
    if (!t)
        return;
    m_current = contextId;
    // Titles and paragraphs are plain text; unescaped, a "<" in them would be read as markup.
    QString html = QStringLiteral("<h2>%1</h2>").arg(t->title.toHtmlEscaped());
    for (const QString &para : t->text.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        html += QStringLiteral("<p>%1</p>").arg(para.toHtmlEscaped());
    m_text->setHtml(html);
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->data(Qt::UserRole).toInt() == contextId) {
            const QSignalBlocker block(m_list);
            m_list->setCurrentRow(row);
        }
}

void HelpViewer::bringUp()
{
    // A viewer already open stays where the user moved it.
    if (!isVisible())
        placeBesideFrame();
    show();
    raise();
    activateWindow();
}

void HelpViewer::placeBesideFrame()
{
    // Beside the main window's work, at the right of its client area, never over its
    // menu bar or tool bar.
    const MdiFrame *frame = FormRegistry::instance().frame();
    if (!frame || !frame->isVisible())
        return;
    const QWidget *area = frame->mdiArea();
    const int workTop = area->mapToGlobal(QPoint(0, 0)).y();
    const QRect client(QPoint(frame->geometry().left(), workTop), frame->geometry().bottomRight());
    // Before its first showing the viewer has no decoration yet: the frame's, from the
    // same window manager, stands in for it.
    const auto decorationOf = [](const QWidget *w) {
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                        outer.right() - inner.right(), outer.bottom() - inner.bottom());
    };
    const QMargins decoration
        = testAttribute(Qt::WA_WState_Created) && decorationOf(this) != QMargins()
        ? decorationOf(this)
        : decorationOf(frame);
    // Shrinks to fit the client area, but not below 300 by 200, even if that then reaches outside
    // it.
    const int w = qMin(width(), client.width() - decoration.left() - decoration.right());
    const int h = qMin(height(), client.height() - decoration.top() - decoration.bottom());
    resize(qMax(w, 300), qMax(h, 200));
    const int outerWidth = width() + decoration.left() + decoration.right();
    // move counts the decoration in, and right() is the last pixel inside, hence the 1. With a
    // client area from 0 to 999 and an outer width of 728, the left edge lands at 272. A viewer
    // wider than the area starts at its left edge.
    move(qMax(client.left(), client.right() + 1 - outerWidth), client.top());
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
    // Lists every topic first, so that display finds a row to select even after a search had
    // shortened the list.
    showContents();
    display(contextId);
}

void HelpViewer::showSearch(const QString &text)
{
    // Needed when the request comes from outside the box; setting the text does not emit
    // returnPressed, so nothing is searched twice.
    m_search->setText(text);
    if (text.trimmed().isEmpty()) {
        showContents();
        m_search->setFocus();
        return;
    }
    const QList<int> found = m_topics.search(text);
    listTopics(found);
    if (found.isEmpty())
        m_text->setHtml(QStringLiteral("<p>%1</p>")
                            .arg(tr("No topic contains \"%1\".").arg(text).toHtmlEscaped()));
    else
        display(found.first());
    bringUp();
}
