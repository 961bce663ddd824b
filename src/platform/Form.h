#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;
class QMdiSubWindow;

// Base of every window of the program. A window is one of three kinds: a child
// window of the main frame (it lives in the frame's MDI area and may carry its
// own menu bar), a separate top-level window, or a modal dialog.
class Form : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Child, Separate, Modal };
    enum class State { Normal, Minimized, Maximized };

    explicit Form(Kind kind, QWidget *parent = nullptr);
    ~Form() override;

    Kind kind() const { return m_kind; }

    // The window's load step: run once by the registry right after construction.
    virtual void load() {}

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption);
    int helpContextId() const { return m_helpContextId; }
    void setHelpContextId(int id) { m_helpContextId = id; }

    // Shows the window: a child inside the frame's MDI area, a separate window on its
    // own, a modal dialog modally (returns when it closes).
    void showForm();
    void hideForm();
    bool isFormVisible() const;
    // Destroys the window once control returns to the event loop, so a window may
    // unload itself in the middle of its own command. The registry forgets it at once.
    void unload();

    State formState() const;
    void setFormState(State state);

    // Position in twips inside the frame's client area (child windows) or on the screen.
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);

    // The child window's own menu bar; it replaces the frame's while the child is active.
    QMenuBar *formMenuBar() const { return m_menuBar; }
    void setFormMenuBar(QMenuBar *bar);

    QMdiSubWindow *subWindow() const { return m_subWindow; }
    // Where the window's close button leads: unload by default.
    virtual void closeRequested() { unload(); }

signals:
    // A double click on the window's own background (not on a control).
    void backgroundDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class FormRegistry;
    friend class MdiFrame;
    Kind m_kind;
    int m_helpContextId = 0;
    QMenuBar *m_menuBar = nullptr;
    QPointer<QMdiSubWindow> m_subWindow;
    bool m_unloading = false;
};
