#pragma once

#include <QAbstractButton>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QAction;
class QEventLoop;
class QMenu;
class QMenuBar;
class QMdiSubWindow;

// Base of every window of the program. A window is one of three kinds: a child
// window of the main frame (it lives in the frame's MDI area and may carry its
// own menu bar), a separate top-level window, or a modal dialog.
//
// A child window needs the frame (FormRegistry::setFrame); without one it is shown
// as a top-level window, which keeps windows usable in tests of a single window.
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
    virtual void load() { }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption);
    int helpContextId() const { return m_helpContextId; }
    void setHelpContextId(int id) { m_helpContextId = id; }

    // Shows the window: a child inside the frame's MDI area (and makes it the active
    // child), a separate window on its own, brought to the front; a modal dialog
    // modally (returns when it closes; do not touch the window after that, its own
    // command may have unloaded it).
    void showForm();
    void hideForm();
    bool isFormVisible() const;
    // Destroys the window once control returns to the event loop, so a window may
    // unload itself in the middle of its own command. The registry forgets it at once.
    void unload();
    bool isUnloading() const { return m_unloading; }

    State formState() const;
    // A hidden window takes the state when it is next shown.
    void setFormState(State state);

    // Position in twips inside the frame's client area (child windows) or on the screen.
    // For a child window the size is the outer size of its MDI window, as the system
    // counts it.
    void moveTwips(int left, int top);
    void resizeTwips(int width, int height);

    // The child window's own menu bar; it replaces the frame's while the child is active.
    // The form owns the bar (it is deleted with the form) even while the frame shows it.
    QMenuBar *formMenuBar() const;
    void setFormMenuBar(QMenuBar *bar);
    // Items and menus of the own bar by object name, wherever the bar is showing.
    QAction *menuAction(const QString &objectName) const;
    QMenu *menu(const QString &objectName) const;

    // Escape anywhere in the window clicks this button (the window's Cancel or Exit)
    // while it is on screen and enabled.
    void setEscapeButton(QAbstractButton *button);

    QMdiSubWindow *subWindow() const;

    // Widens the window and its controls where a translated text needs more room than its
    // control has (run at each show; a window that changes texts on screen runs it too).
    void fitTexts();
    // Where an x of the window's own controls went when they widened for their texts;
    // a window that places controls itself on a resize puts them there.
    int fittedX(int x) const;
    // Where the window's close button leads: unload by default.
    virtual void closeRequested() { unload(); }

    // Replaces the modal loop of Kind::Modal windows, for tests: the hook is called
    // with the window already shown (not modally) and may drive it; when it returns,
    // the window is hidden if it is still showing, and showForm returns.
    using ModalHook = std::function<void(Form &)>;
    static void setModalHook(ModalHook hook);

signals:
    // A double click on the window's own background (not on a control).
    void backgroundDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    friend class FormRegistry;
    friend class MdiFrame;
    void runModal();
    void applyGeometry();
    void applyState(State state);
    void becomeToolWindowOf(QWidget *frame);

    Kind m_kind;
    int m_helpContextId = 0;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QMdiSubWindow> m_subWindow;
    QPointer<QEventLoop> m_modalLoop;
    std::optional<QPoint> m_twipsPos;
    std::optional<QSize> m_twipsSize;
    std::optional<State> m_pendingState;
    bool m_unloading = false;
    int m_grownBy = 0;
    QList<QList<QPair<int, int>>> m_fits; // each widening's edges, old and new
    QPointer<QAbstractButton> m_escapeButton;
};
