/*
 * Turns an F1 press into a help request and passes it on to be shown. An event filter on the
 * application catches the key, contextIdFor looks for a number in the open menu, the target and
 * the active window, in that order, and show gets it as a topic, or as the contents when it is 0.
 * A hook set with setViewerHook takes every request in place of the HelpViewer window.
 */
#include "Help.h"

#include "HelpViewer.h"
#include "platform/frame/Form.h"
#include "platform/frame/MdiFrame.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace help {
namespace {
ViewerHook &viewerHook()
{
    static ViewerHook hook;
    return hook;
}

int formContextId(QWidget *widget)
{
    // The nearest widget with a number of its own wins. A Form or the frame ends the walk even
    // when its answer is 0, so nothing above it is asked.
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (const int own = contextId(w))
            return own;
        if (auto *form = qobject_cast<Form *>(w))
            return form->helpContextId();
        if (auto *frame = qobject_cast<MdiFrame *>(w))
            return frame->activeForm() ? frame->activeForm()->helpContextId() : 0;
    }
    return 0;
}

int menuContextId(QMenu *menu)
{
    const int id = menu->activeAction() ? contextId(menu->activeAction()) : 0;
    return id ? id : contextId(menu->menuAction());
}

class F1Filter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier
            || !watched->isWidgetType())
            return false;
        // Must be read before the menu closes: contextIdFor depends on the popup still being
        // active and on its highlighted item.
        const int id = contextIdFor(watched);
        // The menu closes first, as it would when any window opens over it.
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
            menu->close();
        if (id)
            show(Request::Topic, id);
        else
            show(Request::Contents);
        return true;
    }
};
} // namespace

int contextIdFor(QObject *target)
{
    // An open menu decides alone: without a number it gives 0, the contents, and the window behind
    // it is not asked.
    if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
        return menuContextId(menu);
    if (auto *menu = qobject_cast<QMenu *>(target))
        return menuContextId(menu);
    if (auto *bar = qobject_cast<QMenuBar *>(target); bar && bar->activeAction())
        if (const int id = contextId(bar->activeAction()))
            return id;
    if (auto *widget = qobject_cast<QWidget *>(target))
        if (const int id = formContextId(widget))
            return id;
    return formContextId(QApplication::activeWindow());
}

void installF1Handler()
{
    static F1Filter *filter = nullptr;
    if (filter)
        return;
    filter = new F1Filter(qApp);
    qApp->installEventFilter(filter);
}

void show(Request request, int contextId, const QString &searchText, QWidget *owner)
{
    Q_UNUSED(owner); // the viewer is a window of its own, as the help program was
    if (viewerHook()) {
        viewerHook()(request, contextId, searchText);
        return;
    }
    HelpViewer &viewer = HelpViewer::instance();
    switch (request) {
    case Request::Contents:
        viewer.showContents();
        break;
    case Request::Topic:
        viewer.showTopic(contextId);
        break;
    case Request::Search:
        viewer.showSearch(searchText);
        break;
    }
}

void setViewerHook(ViewerHook hook)
{
    viewerHook() = std::move(hook);
}

} // namespace help
