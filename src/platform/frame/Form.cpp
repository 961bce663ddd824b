/*
 * Carries a window through showing, hiding, closing and unloading, whether it lives in the frame's
 * MDI area, stands alone or runs modally. Once a child has a sub-window, visibility, state and
 * geometry go through that outer widget, not the form. State and geometry asked for too early are
 * stored and applied when the window is shown or gets its sub-window. unload sets m_unloading
 * first, and most other paths check that flag, because the object lives on until the event loop
 * deletes it. Changes that affect the active child are reported to the frame, which then picks the
 * menu bar.
 */
#include "Form.h"

#include "AccessibleNames.h"
#include "FormRegistry.h"
#include "MdiFrame.h"
#include "ProgramIcon.h"
#include "TextFit.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace {
// Empty unless setModalHook was called; runModal then uses its own event loop.
Form::ModalHook &modalHook()
{
    static Form::ModalHook hook;
    return hook;
}
} // namespace

Form::Form(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    if (kind == Kind::Separate)
        setWindowFlag(Qt::Window);
    else if (kind == Kind::Modal)
        setWindowFlag(Qt::Dialog);
    setWindowIcon(ProgramIcon::icon());
}

Form::~Form()
{
    // runModal may still be waiting further up the stack; its loop must end when the window is
    // destroyed directly.
    if (m_modalLoop)
        m_modalLoop->quit();
    FormRegistry::instance().forget(this);
    if (m_menuBar) {
        // The frame must let go of the bar before it is deleted, since it may be the one in its
        // layout.
        if (MdiFrame *frame = FormRegistry::instance().frame())
            frame->releaseMenuBar(m_menuBar);
        delete m_menuBar.data();
    }
}

QMenuBar *Form::formMenuBar() const
{
    return m_menuBar;
}
QMdiSubWindow *Form::subWindow() const
{
    return m_subWindow;
}

void Form::setModalHook(ModalHook hook)
{
    modalHook() = std::move(hook);
}

void Form::setCaption(const QString &caption)
{
    setWindowTitle(caption);
    if (m_subWindow)
        m_subWindow->setWindowTitle(caption);
}

void Form::showForm()
{
    if (m_unloading)
        return;
    // Captions changed while the window stayed on screen get no show event of their own.
    accessiblenames::refresh(this);
    // Enter presses a focused button, as on every desktop (outside dialogs Qt leaves it
    // to Space).
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setAutoDefault(true);
    if (m_kind == Kind::Modal) {
        // The form may be gone when this returns, so no member is touched afterwards.
        runModal();
        return;
    }
    MdiFrame *frame = FormRegistry::instance().frame();
    if (m_kind == Kind::Child && frame) {
        if (!m_subWindow)
            frame->addChild(this);
        // The exchange empties the stored state before applying it, so formState reads the real
        // window from then on. applyState also shows the window, which is why show is only the
        // other branch.
        if (m_pendingState)
            applyState(*std::exchange(m_pendingState, std::nullopt));
        else
            m_subWindow->show();
        frame->mdiArea()->setActiveSubWindow(m_subWindow);
        frame->refreshMenuBar();
        return;
    }
    // Done at the first show under this frame; later shows find the frame as parent and skip it. A
    // child window without a frame also comes down to the plain show below.
    if (m_kind == Kind::Separate && frame && parentWidget() != frame)
        becomeToolWindowOf(frame);
    if (m_pendingState)
        applyState(*std::exchange(m_pendingState, std::nullopt));
    else
        show();
    raise();
    activateWindow();
}

void Form::becomeToolWindowOf(QWidget *frame)
{
    // A tool window of the frame stays above it: a click on the frame no longer buries it.
    const QPoint at = pos();
    // A change of parent hides the window and resets its position, so the old position is put back
    // here and showForm shows the window afterwards.
    setParent(frame, windowFlags() | Qt::Tool);
    move(at);
}

void Form::runModal()
{
    // The hook or the nested loop may destroy the form; this pointer then turns null, and members
    // may be used only while it is set.
    QPointer<Form> self(this);
    if (modalHook()) {
        show();
        modalHook()(*this);
        if (self && !isHidden())
            hide();
        return;
    }
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_modalLoop = &loop;
    // Blocks here until unload, a hide or the destructor quits the loop.
    loop.exec(QEventLoop::DialogExec);
    if (self)
        m_modalLoop = nullptr;
}

void Form::hideForm()
{
    if (m_subWindow) {
        // Hiding only the form would leave its empty MDI window standing.
        m_subWindow->hide();
        if (MdiFrame *frame = FormRegistry::instance().frame())
            frame->refreshMenuBar();
    } else {
        hide();
    }
}

bool Form::isFormVisible() const
{
    if (m_unloading)
        return false;
    const QWidget *w = m_subWindow ? static_cast<const QWidget *>(m_subWindow.data()) : this;
    // isHidden looks at the window's own setting, so a child still counts as visible while the
    // frame around it is not on screen.
    return !w->isHidden();
}

void Form::unload()
{
    if (m_unloading)
        return;
    // Set before the hide and the menu refresh below, so that the frame passes this form over when
    // it looks for the active one.
    m_unloading = true;
    // From here on the registry creates a new window when asked for this type, even though this
    // object still awaits deletion.
    FormRegistry::instance().forget(this);
    if (m_modalLoop)
        m_modalLoop->quit();
    QWidget *w = m_subWindow ? static_cast<QWidget *>(m_subWindow.data()) : this;
    w->hide();
    if (MdiFrame *frame = FormRegistry::instance().frame())
        frame->refreshMenuBar();
    // Deleting the sub-window deletes the form inside it as well.
    w->deleteLater();
}

Form::State Form::formState() const
{
    // A state set on a hidden window reads back at once, before it takes effect.
    if (m_pendingState)
        return *m_pendingState;
    const QWidget *w = m_subWindow ? static_cast<const QWidget *>(m_subWindow.data()) : this;
    // Asked first, because a minimised window can carry the maximised flag as well.
    if (w->isMinimized())
        return State::Minimized;
    if (w->isMaximized())
        return State::Maximized;
    return State::Normal;
}

void Form::setFormState(State state)
{
    // applyState would show the window, so a hidden one only stores the state. So does a child not
    // yet placed in the frame, which would otherwise appear as a window of its own.
    if (!isFormVisible()
        || (m_kind == Kind::Child && !m_subWindow && FormRegistry::instance().frame())) {
        m_pendingState = state;
        return;
    }
    applyState(state);
}

void Form::applyState(State state)
{
    QWidget *w = m_subWindow ? static_cast<QWidget *>(m_subWindow.data()) : this;
    switch (state) {
    case State::Normal:
        w->showNormal();
        break;
    case State::Minimized:
        w->showMinimized();
        break;
    case State::Maximized:
        w->showMaximized();
        break;
    }
    if (m_subWindow)
        if (MdiFrame *frame = FormRegistry::instance().frame())
            frame->refreshMenuBar();
}

void Form::moveTwips(int left, int top)
{
    // Kept, not just applied, because addChild calls applyGeometry again once the sub-window
    // exists.
    m_twipsPos = QPoint(twips::toPixelsX(left), twips::toPixelsY(top));
    applyGeometry();
}

void Form::resizeTwips(int width, int height)
{
    m_twipsSize = QSize(twips::toPixelsX(width), twips::toPixelsY(height));
    applyGeometry();
}

void Form::applyGeometry()
{
    QWidget *w = m_subWindow ? static_cast<QWidget *>(m_subWindow.data()) : this;
    // The room gained for texts is added back: with 400 pixels asked for and 30 gained, the window
    // becomes 430 wide, and a later resize does not cut the texts off again.
    if (m_twipsSize)
        w->resize(m_twipsSize->width() + m_grownBy, m_twipsSize->height());
    if (m_twipsPos)
        w->move(*m_twipsPos);
}

void Form::setFormMenuBar(QMenuBar *bar)
{
    if (m_menuBar == bar)
        return;
    MdiFrame *frame = FormRegistry::instance().frame();
    if (m_menuBar) {
        if (frame)
            frame->releaseMenuBar(m_menuBar);
        delete m_menuBar.data();
    }
    m_menuBar = bar;
    if (bar) {
        bar->setParent(this);
        // Hidden until the frame chooses to show it for the active child.
        bar->hide();
    }
    if (frame && m_subWindow)
        frame->refreshMenuBar();
}

QAction *Form::menuAction(const QString &objectName) const
{
    return m_menuBar ? m_menuBar->findChild<QAction *>(objectName) : nullptr;
}

QMenu *Form::menu(const QString &objectName) const
{
    return m_menuBar ? m_menuBar->findChild<QMenu *>(objectName) : nullptr;
}

void Form::setEscapeButton(QAbstractButton *button)
{
    m_escapeButton = button;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    // Controls that have no use for Escape pass it on to their window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeButton
        && m_escapeButton->isVisible() && m_escapeButton->isEnabled()) {
        m_escapeButton->click();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Controls that ignore a double click pass it up to the form, so the position is checked for a
    // child.
    if (event->button() == Qt::LeftButton && !childAt(event->position().toPoint())) {
        emit backgroundDoubleClicked();
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void Form::closeEvent(QCloseEvent *event)
{
    // closeRequested may unload, hide or do nothing, and the test below reads the outcome from the
    // window's state.
    if (!m_unloading)
        closeRequested();
    // The window's own answer decides: unloaded or hidden lets the close go on (so
    // quitting the program is never blocked), anything else keeps the window.
    if (m_unloading || isHidden() || (m_subWindow && m_subWindow->isHidden()))
        event->accept();
    else
        event->ignore();
}

void Form::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fitTexts();
    textfit::mirror(this);
}

bool Form::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // After the window's own resize handling, which places from the left.
    if (event->type() == QEvent::Resize && isRightToLeft())
        textfit::mirror(this);
    return handled;
}

void Form::fitTexts()
{
    QWidget *outer = m_subWindow ? static_cast<QWidget *>(m_subWindow.data()) : this;
    const int before = outer->width();
    const textfit::XMap map = textfit::fitWindow(this, outer);
    textfit::mirror(this);
    if (map.isIdentity())
        return;
    // Each widening starts from the positions the last one left, so the edges are kept in order.
    // Widths add up the same way: growing from 400 to 430 and later to 440 leaves m_grownBy at 40.
    m_fits.append(map.edges);
    m_grownBy += outer->width() - before;
}

int Form::fittedX(int x) const
{
    for (const auto &edges : m_fits) {
        textfit::XMap map;
        map.edges = edges;
        // Each map takes the result of the one before: if the first moves 100 to 120 and the
        // second 120 to 125, the answer is 125.
        x = map(x);
    }
    return x;
}

void Form::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, as when the user minimises the window, and
    // must not end the dialog.
    if (m_modalLoop && !event->spontaneous())
        m_modalLoop->quit();
    QWidget::hideEvent(event);
}
