/*
 * Builds a QMenuBar through chained calls, each returning the builder so that the next can follow.
 * menu() sets the current menu and the item calls append to it, so a menu has to come first. Menus
 * are children of the bar and actions children of their menu, so they all outlive the builder.
 */
#include "MenuBuilder.h"

#include "ErrorHandling.h"
#include "FormRegistry.h"
#include "HelpContext.h"
#include "MdiFrame.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

MenuBuilder::MenuBuilder(QMenuBar *bar)
    : m_bar(bar)
{ }

MenuBuilder &MenuBuilder::menu(const QString &name, const QString &text, int helpId, bool enabled)
{
    m_menu = new QMenu(text, m_bar);
    m_menu->setObjectName(name);
    m_last = m_menu->menuAction();
    m_last->setObjectName(name);
    m_last->setEnabled(enabled);
    help::setContextId(m_last, helpId);
    m_bar->addMenu(m_menu);
    return *this;
}

MenuBuilder &MenuBuilder::windowMenu(const QString &name, const QString &text, int helpId)
{
    menu(name, text.isEmpty() ? QCoreApplication::translate("MenuBuilder", "&Window") : text,
         helpId);
    QMenu *list = m_menu;
    // The list is rebuilt on each opening, and the frame is looked up then too, so the bar can be
    // built before a frame exists; with no frame the menu opens as it stands.
    QObject::connect(list, &QMenu::aboutToShow, list, [list] {
        if (MdiFrame *frame = FormRegistry::instance().frame())
            frame->fillWindowList(list);
    });
    return *this;
}

QAction *MenuBuilder::addAction(const QString &name, const QString &text, int helpId)
{
    Q_ASSERT_X(m_menu, "MenuBuilder", "an item needs a menu declared before it");
    QAction *action = m_menu->addAction(text);
    action->setObjectName(name);
    help::setContextId(action, helpId);
    m_last = action;
    return action;
}

MenuBuilder &MenuBuilder::item(const QString &name,
                               const QString &text,
                               int helpId,
                               std::function<void()> handler)
{
    QAction *action = addAction(name, text, helpId);
    // The connection keeps its own copy of the handler for as long as the action lives. An empty
    // std::function is skipped, since calling one would throw.
    QObject::connect(action, &QAction::triggered, action, [handler = std::move(handler)] {
        if (handler)
            runCommand(handler);
    });
    return *this;
}

MenuBuilder &MenuBuilder::greyed(const QString &name, const QString &text, int helpId)
{
    addAction(name, text, helpId)->setEnabled(false);
    return *this;
}

MenuBuilder &MenuBuilder::inert(const QString &name, const QString &text, int helpId)
{
    addAction(name, text, helpId);
    return *this;
}

MenuBuilder &MenuBuilder::separator(const QString &name)
{
    Q_ASSERT_X(m_menu, "MenuBuilder", "a separator needs a menu declared before it");
    m_last = m_menu->addSeparator();
    m_last->setObjectName(name);
    return *this;
}
