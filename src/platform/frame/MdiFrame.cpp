/*
 * Holds the child windows in an MDI area and shows one menu bar at a time: the active child's own,
 * or else the frame's. Activation signals and the forms' calls to refreshMenuBar both end in
 * updateMenuBar, which swaps the bars and reports a change of active form. A bar on show belongs
 * to the main window for that time, so it is handed back to its owner before another replaces it
 * or it is deleted. The window list is built afresh from the live forms each time its menu opens.
 */
#include "MdiFrame.h"

#include "Form.h"
#include "FormRegistry.h"
#include "ProgramIcon.h"

#include <QAction>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace {
// Marks the entries fillWindowList added, so the next filling removes those and leaves the menu's
// fixed items.
const char *const WindowListEntry = "filemintWindowListEntry";
}

MdiFrame::MdiFrame(QWidget *parent)
    : QMainWindow(parent)
    , m_area(new QMdiArea(this))
{
    m_area->setObjectName(QStringLiteral("mdiArea"));
    setWindowIcon(ProgramIcon::icon());
    setCentralWidget(m_area);
    connect(m_area, &QMdiArea::subWindowActivated, this, &MdiFrame::updateMenuBar);
}

MdiFrame::~MdiFrame()
{
    // The area still signals activation changes while it is torn down.
    disconnect(m_area, nullptr, this, nullptr);
    // With no frame registered, the forms deleted below drop their bars without calling back into
    // this object. Another frame registered meanwhile is left in place.
    if (FormRegistry::instance().frame() == this)
        FormRegistry::instance().setFrame(nullptr);
    // Children go first, while the frame they report to is whole.
    const auto subs = m_area->subWindowList();
    for (QMdiSubWindow *sub : subs)
        delete sub;
}

void MdiFrame::setFrameMenuBar(QMenuBar *bar)
{
    if (bar == m_frameBar)
        return;
    QMenuBar *old = m_frameBar;
    m_frameBar = bar;
    if (bar) {
        bar->setParent(this);
        bar->hide();
    }
    // Taken out of the layout before the delete below; updateMenuBar then finds no bar showing and
    // puts up the right one.
    if (old && old == m_shownBar) {
        layout()->setMenuBar(nullptr);
        m_shownBar = nullptr;
    }
    delete old;
    updateMenuBar();
}

QMenuBar *MdiFrame::currentMenuBar() const
{
    return m_shownBar;
}
QMenuBar *MdiFrame::frameMenuBar() const
{
    return m_frameBar;
}

Form *MdiFrame::activeForm() const
{
    // The current sub-window stays the same while another window, such as a dialog, is active, so
    // the child's menu bar does not vanish then.
    QMdiSubWindow *sub = m_area->currentSubWindow();
    if (!sub || sub->isHidden())
        return nullptr;
    Form *form = qobject_cast<Form *>(sub->widget());
    return form && !form->isUnloading() ? form : nullptr;
}

QList<Form *> MdiFrame::childForms() const
{
    QList<Form *> forms;
    // Creation order keeps a window's place in the list steady whichever child is active.
    const auto subs = m_area->subWindowList(QMdiArea::CreationOrder);
    for (QMdiSubWindow *sub : subs) {
        Form *form = qobject_cast<Form *>(sub->widget());
        if (form && !sub->isHidden() && !form->isUnloading())
            forms.append(form);
    }
    return forms;
}

QList<Form *> MdiFrame::toolForms() const
{
    QList<Form *> forms;
    // Separate forms become direct children of the frame when Form::showForm makes them tool
    // windows; one never shown is usually not among them.
    for (QObject *child : children()) {
        auto *form = qobject_cast<Form *>(child);
        if (form && form->kind() == Form::Kind::Separate && form->isFormVisible())
            forms.append(form);
    }
    return forms;
}

QMdiSubWindow *MdiFrame::addChild(Form *form)
{
    QMdiSubWindow *sub = m_area->addSubWindow(form);
    // Closing is the form's decision (Form::closeRequested), never the sub-window's own.
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWindowTitle(form->windowTitle());
    sub->setObjectName(form->objectName() + QStringLiteral("Window"));
    // The controls stand where their twips put them: a maximised child would leave them
    // in a corner of blank space, so children are not maximised.
    sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    form->m_subWindow = sub;
    // Position and size set before now went to the bare form; this applies them to the sub-window.
    // It must come after m_subWindow is set.
    form->applyGeometry();
    return sub;
}

void MdiFrame::refreshMenuBar()
{
    // A hidden or unloading current child hands over to the one used before it, as
    // closing the active child does.
    if (!activeForm()) {
        const auto history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
        // The history ends with the latest activation, so walking backwards finds the most
        // recently used window that can still be shown.
        for (auto it = history.crbegin(); it != history.crend(); ++it) {
            auto *form = qobject_cast<Form *>((*it)->widget());
            if (!(*it)->isHidden() && form && !form->isUnloading()) {
                m_area->setActiveSubWindow(*it);
                break;
            }
        }
    }
    // Needed even when no child is left, to bring back the frame's own bar; when nothing changed
    // it does nothing.
    updateMenuBar();
}

void MdiFrame::releaseMenuBar(QMenuBar *bar)
{
    // A bar that is not showing is already with its owner. The null check matters because
    // m_shownBar may be null too.
    if (bar && bar == m_shownBar) {
        // No recorded owner means the bar is the frame's own.
        QWidget *owner = m_shownBarOwner ? static_cast<QWidget *>(m_shownBarOwner.data()) : this;
        layout()->setMenuBar(nullptr);
        bar->hide();
        bar->setParent(owner);
        m_shownBar = nullptr;
        m_shownBarOwner = nullptr;
        showBar(m_frameBar);
    }
}

void MdiFrame::updateMenuBar()
{
    Form *form = activeForm();
    QMenuBar *wanted = form && form->formMenuBar() ? form->formMenuBar() : m_frameBar.data();
    if (wanted != m_shownBar) {
        // Release the old bar to its owner before QMainWindow can delete it.
        if (m_shownBar) {
            QMenuBar *old = m_shownBar;
            QWidget *owner
                = m_shownBarOwner ? static_cast<QWidget *>(m_shownBarOwner.data()) : this;
            layout()->setMenuBar(nullptr);
            old->hide();
            // Noted before the swap, so that below only a widget still in its old corner is moved;
            // one that has left or been replaced meanwhile is not touched.
            const QWidget *corners[]
                = {old->cornerWidget(Qt::TopLeftCorner), old->cornerWidget(Qt::TopRightCorner)};
            old->setParent(owner);
            // Cleared here because showBar leaves it alone when there is no bar to show.
            m_shownBar = nullptr;
            // Recorded now because another form may be active by the time this bar has to go back.
            m_shownBarOwner = (wanted && wanted != m_frameBar) ? form : nullptr;
            showBar(wanted);
            // A maximised child's window buttons sit in the bar's corners: keep them on
            // the bar that is showing.
            if (wanted && form && form->subWindow() && form->subWindow()->isMaximized()) {
                const Qt::Corner where[] = {Qt::TopLeftCorner, Qt::TopRightCorner};
                for (int i = 0; i < 2; ++i) {
                    if (QWidget *w = old->cornerWidget(where[i]); w && w == corners[i]) {
                        old->setCornerWidget(nullptr, where[i]);
                        wanted->setCornerWidget(w, where[i]);
                        w->show();
                    }
                }
            }
        } else {
            m_shownBarOwner = (wanted && wanted != m_frameBar) ? form : nullptr;
            showBar(wanted);
        }
    }
    // The signal is sent only when the form differs from the last one reported, and it carries
    // null when no child is active.
    if (form != m_lastActive) {
        m_lastActive = form;
        emit activeFormChanged(form);
    }
}

void MdiFrame::showBar(QMenuBar *bar)
{
    if (!bar)
        return;
    // The main window takes ownership of the bar here, which is why the release paths set its
    // parent back.
    setMenuBar(bar);
    bar->show();
    m_shownBar = bar;
}

void MdiFrame::attachWindowList(QMenu *windowMenu)
{
    // Filled at each opening, so captions and windows are current without tracking their changes.
    connect(windowMenu, &QMenu::aboutToShow, this, [this, menu = QPointer<QMenu>(windowMenu)] {
        if (menu)
            fillWindowList(menu);
    });
}

void MdiFrame::fillWindowList(QMenu *windowMenu)
{
    const auto actions = windowMenu->actions();
    for (QAction *a : actions)
        if (a->property(WindowListEntry).toBool()) {
            windowMenu->removeAction(a);
            a->deleteLater();
        }
    const QList<Form *> forms = childForms();
    // The separate windows follow the children, so one lost behind another is found again.
    const QList<Form *> tools = toolForms();
    Form *current = activeForm();
    // The old entries are gone by now, so this asks whether fixed items remain; a list on its own
    // needs no separator.
    if ((!forms.isEmpty() || !tools.isEmpty()) && !windowMenu->actions().isEmpty()) {
        QAction *sep = windowMenu->addSeparator();
        sep->setProperty(WindowListEntry, true);
    }
    int number = 0;
    const auto addEntry = [&](Form *form) {
        ++number;
        QString title = form->caption();
        // A title "R&D" becomes "R&&D", which the menu shows as "R&D" and not as a shortcut on D.
        title.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *a
            = windowMenu->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(title)
                                                : QStringLiteral("%1 %2").arg(number).arg(title));
        a->setProperty(WindowListEntry, true);
        a->setObjectName(QStringLiteral("WindowListEntry%1").arg(number));
        return a;
    };
    for (Form *form : forms) {
        QAction *a = addEntry(form);
        a->setCheckable(true);
        a->setChecked(form == current);
        // The window may be destroyed or start unloading before the entry is chosen, so it is held
        // weakly and checked again.
        connect(a, &QAction::triggered, this, [this, target = QPointer<Form>(form)] {
            if (!target || target->isUnloading())
                return;
            // Restored first, or activating it would leave it minimised.
            if (target->formState() == Form::State::Minimized)
                target->setFormState(Form::State::Normal);
            m_area->setActiveSubWindow(target->subWindow());
            updateMenuBar();
        });
    }
    for (Form *form : tools)
        connect(addEntry(form), &QAction::triggered, this, [target = QPointer<Form>(form)] {
            // showForm also raises and activates the window, which brings a buried one to the
            // front.
            if (target && !target->isUnloading())
                target->showForm();
        });
}
