#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

// Declares a menu bar like a table, one line per menu or item:
//
//   MenuBuilder(bar)
//       .menu("DbMnu", "&DataBase", 4800)
//       .item("CrDbMnu", "Create Data&base", 3100, [this] { createDatabase(); })
//       .separator("Sep15")
//       .greyed("ChoMnu2", "&Choose Table", 2000)
//       .inert("PrRpt2", "&Print Report")
//       .windowMenu("WnLst");
//
// Items go into the menu declared last. Every handler runs through the general error
// handling (runCommand). Greyed items are present and disabled; inert items are
// present and enabled and do nothing. Menus are QMenu and items QAction, each with its
// object name, so tests find them by name.
class MenuBuilder
{
public:
    explicit MenuBuilder(QMenuBar *bar);

    MenuBuilder &
    menu(const QString &name, const QString &text, int helpId = 0, bool enabled = true);
    // A menu whose entries are the frame's open child windows, listed when it opens.
    MenuBuilder &windowMenu(const QString &name,
                            const QString &text = QString(), // "&Window"
                            int helpId = 0);
    MenuBuilder &
    item(const QString &name, const QString &text, int helpId, std::function<void()> handler);
    MenuBuilder &greyed(const QString &name, const QString &text, int helpId = 0);
    MenuBuilder &inert(const QString &name, const QString &text, int helpId = 0);
    MenuBuilder &separator(const QString &name);

    QMenuBar *bar() const { return m_bar; }
    QMenu *currentMenu() const { return m_menu; }
    // The action added last (the menu's own action right after menu()).
    QAction *last() const { return m_last; }

private:
    QAction *addAction(const QString &name, const QString &text, int helpId);

    QMenuBar *m_bar;
    QMenu *m_menu = nullptr;
    QAction *m_last = nullptr;
};
