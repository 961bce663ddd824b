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
// child with a bar is active. Every "&Window" menu lists the open children.
class MdiFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit MdiFrame(QWidget *parent = nullptr);
    ~MdiFrame() override;

    QMdiArea *mdiArea() const { return m_area; }
    // The frame's own menu bar (kept even while a child's bar is showing).
    QMenuBar *frameMenuBar() const { return m_frameBar; }
    void setFrameMenuBar(QMenuBar *bar);
    // The bar on screen now: the active child's or the frame's.
    QMenuBar *currentMenuBar() const;

    Form *activeForm() const;
    QList<Form *> childForms() const;

    // Fills a "&Window" menu with the open children each time it opens.
    void attachWindowList(QMenu *windowMenu);

    // Adds a child window to the MDI area (the registry calls this).
    QMdiSubWindow *addChild(Form *form);

signals:
    void activeFormChanged(Form *form);

private:
    void updateMenuBar();

    QMdiArea *m_area = nullptr;
    QMenuBar *m_frameBar = nullptr;
    QPointer<QMenuBar> m_shownBar;
};
