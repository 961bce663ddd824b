#include "TextFit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QVariant>
#include <cmath>

namespace textfit {
namespace {
bool g_active = false;

// Windows outside the program's forms (dialogs placed in twips) widen as they show.
class ShowFilter : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && g_active && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->inherits("Form"))
                fitWindow(w, w);
        }
        return false;
    }
};

QString textOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(w))
        return group->title();
    return QString();
}

bool marked(const QWidget *w, const char *property)
{
    return w->property(property).toBool();
}

// Placed by its parent's own code (a layout, a scroll area's viewport, a tab's page):
// the parent's size decides, not ours.
bool placedByParent(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    return parent->layout() || qobject_cast<const QAbstractScrollArea *>(parent)
        || qobject_cast<const QAbstractSpinBox *>(parent) || qobject_cast<const QComboBox *>(parent)
        || qobject_cast<const QLineEdit *>(parent) || qobject_cast<const QTabWidget *>(parent);
}

bool skipped(const QWidget *w)
{
    return w->isWindow() || qobject_cast<const QMenuBar *>(w) || marked(w, KeepPlace)
        || marked(w, PlacedBySibling);
}

// The control itself when it is placed by twips, else its nearest such ancestor below
// the window; nullptr inside a paper layout or a widget that places its own parts.
QWidget *placedAncestor(QWidget *control, QWidget *window)
{
    for (QWidget *w = control; w && w != window; w = w->parentWidget()) {
        if (skipped(w))
            return nullptr;
        if (!placedByParent(w)) {
            for (QWidget *up = w->parentWidget(); up && up != window; up = up->parentWidget())
                if (skipped(up) || placedByParent(up))
                    return nullptr;
            return w;
        }
    }
    return nullptr;
}

// The width factor the label needs for its wrapped lines to fit its height.
double wrappedFactor(const QLabel *label, double cap)
{
    const int width = qMax(1, label->width());
    double factor = 1.0;
    while (label->heightForWidth(int(std::ceil(width * factor))) > label->height() && factor < cap)
        factor += 0.05;
    return qMin(factor, cap);
}

void scale(QWidget *parent, double factor)
{
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || qobject_cast<QMenuBar *>(w) || marked(w, PlacedBySibling)
            || placedByParent(w))
            continue;
        const QRect g = w->geometry();
        const int left = int(std::lround(g.x() * factor));
        if (marked(w, KeepPlace)) {
            w->move(left, g.y());
            continue;
        }
        const int right = int(std::lround((g.x() + g.width()) * factor));
        w->setGeometry(left, g.y(), right - left, g.height());
        scale(w, factor);
    }
}
} // namespace

void setActive(bool active)
{
    g_active = active;
    static QPointer<ShowFilter> filter;
    if (active && !filter && qApp) {
        filter = new ShowFilter(qApp);
        qApp->installEventFilter(filter);
    }
}
bool active()
{
    return g_active;
}

double neededFactor(QWidget *window, int maxWidth)
{
    const double cap = qMax(1.0, double(maxWidth) / qMax(1, window->width()));
    double factor = 1.0;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (textOf(control).isEmpty())
            continue;
        QWidget *placed = placedAncestor(control, window);
        if (!placed)
            continue;
        auto *label = qobject_cast<QLabel *>(control);
        if (label && label->wordWrap()) {
            if (label == placed)
                factor = qMax(factor, wrappedFactor(label, cap));
            continue;
        }
        const int short_ = control->sizeHint().width() - control->width();
        if (short_ <= 0)
            continue;
        // A pixel over, so rounding the scaled edges never takes one back.
        factor = qMax(factor, double(placed->width() + short_ + 1) / qMax(1, placed->width()));
    }
    return qMin(factor, cap);
}

void widenControls(QWidget *window, double factor)
{
    if (factor > 1.0)
        scale(window, factor);
}

double fitWindow(QWidget *window, QWidget *outer)
{
    if (!g_active)
        return 1.0;
    const QScreen *screen = outer->screen();
    if (!screen)
        return 1.0;
    // The window manager's frame counts against the screen too.
    const int frameWidth
        = (outer->isWindow() ? outer->frameGeometry().width() : outer->width()) - window->width();
    const double factor = neededFactor(window, screen->availableGeometry().width() - frameWidth);
    if (factor <= 1.0)
        return 1.0;
    const int grow = int(std::lround(window->width() * factor)) - window->width();
    widenControls(window, factor);
    const int width = outer->width() + grow;
    if (outer->minimumWidth() == outer->maximumWidth())
        outer->setFixedWidth(width);
    else
        outer->resize(width, outer->height());
    return factor;
}

} // namespace textfit
