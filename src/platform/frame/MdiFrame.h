#pragma once

#include <QMainWindow>
#include <QPointer>

class Form;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QMenuBar;

// The multiple-document frame: child windows live in its MDI area; the active
// child's own menu bar replaces the frame's, and the frame's bar comes back when no
// child with a bar is active. Every "&Window" menu lists the open children and
// then the separate windows on screen.
//
// "Active" here is the MDI area's current child: it stays current while another
// top-level window of the program has the focus, and a minimised child that is
// current keeps its bar on screen, as on the old system. Only a hidden or unloading
// child never counts.
class MdiFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit MdiFrame(QWidget *parent = nullptr);
    ~MdiFrame() override;

    QMdiArea *mdiArea() const { return m_area; }
    // The frame's own menu bar (kept even while a child's bar is showing). The frame
    // owns it; a replaced frame bar is deleted.
    QMenuBar *frameMenuBar() const;
    void setFrameMenuBar(QMenuBar *bar);
    // The bar on screen now: the active child's or the frame's.
    QMenuBar *currentMenuBar() const;

    // The current child window (also when minimised), or nullptr.
    Form *activeForm() const;
    // The children on screen (not hidden), in the order they were opened.
    QList<Form *> childForms() const;
    // The separate windows on screen, which stay above the frame as its tool windows.
    QList<Form *> toolForms() const;

    // Fills a "&Window" menu with the open children each time it opens.
    void attachWindowList(QMenu *windowMenu);
    // Replaces the list entries in the menu now (attachWindowList does it on opening).
    void fillWindowList(QMenu *windowMenu);

    // Adds a child window to the MDI area (the registry calls this).
    QMdiSubWindow *addChild(Form *form);

    // Puts the right bar on screen for the current child; windows call it through
    // Form when their state or bar changes.
    void refreshMenuBar();
    // Takes a child's bar off screen (before the child deletes it).
    void releaseMenuBar(QMenuBar *bar);

signals:
    void activeFormChanged(Form *form);

private:
    void updateMenuBar();
    void showBar(QMenuBar *bar);

    QMdiArea *m_area = nullptr;
    QPointer<QMenuBar> m_frameBar;
    QPointer<QMenuBar> m_shownBar;
    QPointer<Form> m_lastActive;
    QPointer<Form> m_shownBarOwner;
};
