/*
 * Widens controls whose text needs more room and, for right-to-left windows, mirrors their places.
 * fitWindow() first measures the whole tree of hand-placed controls into an XMap of old and new x
 * coordinates, then moves the inner controls, the window's own controls and last the outer window.
 * mirror() works on the result, keeping each control's left-to-right place in dynamic properties,
 * and fitWindow() calls unmirror() before measuring because its map counts from the left.
 * setActive() installs an application-wide filter that runs both steps on windows other than Form
 * as they show.
 */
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
#include <algorithm>
#include <functional>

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
        // The application filter sees the events of every object, so the type is tested before the
        // cast. Fitting comes before mirroring because mirroring needs the final width.
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *w = static_cast<QWidget *>(watched);
            if (w->isWindow() && !w->inherits("Form")) {
                fitWindow(w, w);
                mirror(w);
            }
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

// A widget that places its own parts (a scroll area's viewport, a box's line edit).
bool placesItsParts(const QWidget *w)
{
    return w->layout() || qobject_cast<const QAbstractScrollArea *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QTabWidget *>(w);
}

// The children that stand where the program put them.
QList<QWidget *> placedChildren(const QWidget *parent)
{
    QList<QWidget *> out;
    if (placesItsParts(parent))
        return out;
    for (QObject *child : parent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !qobject_cast<QMenuBar *>(w) && !marked(w, PlacedBySibling))
            out << w;
    }
    return out;
}

// The width a text needs in its control.
int textWidth(const QWidget *control, int widest)
{
    auto *label = qobject_cast<const QLabel *>(control);
    if (label && label->wordWrap()) {
        int width = control->width();
        // The height stays fixed, so the label is widened in steps of 5%, at least 4 pixels, until
        // the wrapped text fits or `widest` is reached: 60 goes to 64, 200 to 210.
        while (label->heightForWidth(width) > label->height() && width < widest)
            width = qMin(widest, width + qMax(4, width / 20));
        return width;
    }
    return control->sizeHint().width();
}

// Measuring is kept apart from moving, so that the whole tree is measured at its old geometry
// before a single control moves.
struct Fit
{
    int width; // the width the control needs
    std::function<void()> apply; // places its contents for that width
};

Fit fitControl(QWidget *control, int widest);

// Computes the map of a container's children, and the container's width with it.
XMap mapChildren(QWidget *parent, int widest, QList<std::function<void()>> &applies)
{
    const QList<QWidget *> children = placedChildren(parent);
    struct Need
    {
        QWidget *w;
        int left, right, width;
    };
    QList<Need> needs;
    QList<int> xs {0, parent->width()};
    for (QWidget *w : children) {
        const QRect g = w->geometry();
        int width = g.width();
        if (!marked(w, KeepPlace)) {
            Fit fit = fitControl(w, widest);
            width = qMax(width, fit.width);
            applies << fit.apply;
        }
        needs.append({w, g.x(), g.x() + g.width(), width});
        xs << g.x() << g.x() + g.width();
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    XMap map;
    // Edges are taken from left to right: each keeps its distance from the one before, and a
    // control's right edge moves further if the control needs it. In a parent 200 wide, a label at
    // 10 to 60 that needs 80 sends 60 to 90; a button at 70 to 120 then goes to 100 to 150, and
    // the parent's edge to 230.
    for (int i = 0; i < xs.size(); ++i) {
        int to = i == 0 ? xs[0] : map.edges.last().second + xs[i] - xs[i - 1];
        for (const Need &n : needs)
            if (n.right == xs[i] && n.width > n.right - n.left)
                to = qMax(to, map(n.left) + n.width);
        map.edges.append({xs[i], to});
    }
    return map;
}

// The map is keyed by old coordinates, so it may be applied only once to a given geometry.
void place(QWidget *parent, const XMap &map)
{
    for (QWidget *w : placedChildren(parent)) {
        const QRect g = w->geometry();
        const int left = map(g.x());
        if (marked(w, KeepPlace))
            w->move(left, g.y());
        else
            w->setGeometry(left, g.y(), map(g.x() + g.width()) - left, g.height());
    }
}

Fit fitControl(QWidget *control, int widest)
{
    int width = control->width();
    if (!textOf(control).isEmpty())
        width = qMax(width, textWidth(control, widest));
    if (!placesItsParts(control)) {
        QList<std::function<void()>> applies;
        const XMap map = mapChildren(control, widest, applies);
        if (map.isIdentity())
            return {width, [] {}};
        width = qMax(width, map(control->width()));
        return {width, [control, map, applies] {
                    for (const auto &apply : applies)
                        apply();
                    place(control, map);
                }};
    }
    // A text in a laid-out bar or a box's parts gets its room from the whole; parts side
    // by side each need theirs.
    int shortBy = 0;
    for (QWidget *part : control->findChildren<QWidget *>())
        if (!textOf(part).isEmpty() && !part->isWindow())
            shortBy += qMax(0, textWidth(part, widest) - part->width());
    return {qMax(width, control->width() + shortBy), [] {}};
}
const char *const LeftToRightPlace = "filemint_leftToRightPlace";
const char *const MirroredPlace = "filemint_mirroredPlace";

// The place the window gave the control, from the left.
QRect leftToRightPlace(const QWidget *w)
{
    const QVariant mirrored = w->property(MirroredPlace);
    // A control still standing where mirroring left it gets its stored place back; one that has
    // moved since was placed afresh, so its current geometry counts from the left.
    if (mirrored.isValid() && mirrored.toRect() == w->geometry())
        return w->property(LeftToRightPlace).toRect();
    return w->geometry();
}

void mirrorChildren(QWidget *parent, bool rightToLeft)
{
    const int width = parent->width();
    for (QWidget *w : placedChildren(parent)) {
        if (marked(w, KeepPlace))
            continue;
        const QRect ltr = leftToRightPlace(w);
        // In a parent 300 wide, a control at x 20 with width 80 goes to 300 - 20 - 80 = 200; after
        // a resize to 400 the stored 20 gives 300.
        const QRect place = rightToLeft
            ? QRect(width - ltr.x() - ltr.width(), ltr.y(), ltr.width(), ltr.height())
            : ltr;
        if (w->geometry() != place)
            w->setGeometry(place);
        if (rightToLeft) {
            w->setProperty(LeftToRightPlace, ltr);
            w->setProperty(MirroredPlace, place);
        } else {
            w->setProperty(MirroredPlace, QVariant());
        }
        mirrorChildren(w, rightToLeft);
    }
}
} // namespace

const char *const Mirrored = "filemint_mirrored";

void mirror(QWidget *window)
{
    if (!window->isRightToLeft()) {
        unmirror(window); // the direction may have changed since
        return;
    }
    if (placesItsParts(window))
        return;
    mirrorChildren(window, true);
    window->setProperty(Mirrored, true);
}

void unmirror(QWidget *window)
{
    if (!marked(window, Mirrored))
        return;
    mirrorChildren(window, false);
    window->setProperty(Mirrored, QVariant());
}

int XMap::operator()(int x) const
{
    if (edges.isEmpty())
        return x;
    // upper_bound finds the first edge right of x, so the one before it governs the point: with
    // edges 60 to 90 and 70 to 100, x 65 becomes 95. A point left of the first edge moves with
    // that edge.
    auto it = std::upper_bound(edges.cbegin(), edges.cend(), x,
                               [](int v, const QPair<int, int> &e) { return v < e.first; });
    if (it == edges.cbegin())
        return x + edges.first().second - edges.first().first;
    --it;
    return it->second + x - it->first;
}

bool XMap::isIdentity() const
{
    return std::all_of(edges.cbegin(), edges.cend(),
                       [](const QPair<int, int> &e) { return e.first == e.second; });
}

void setActive(bool active)
{
    g_active = active;
    // The filter belongs to the application, and the QPointer clears when that goes, so a later
    // application gets a new one. Turning active off leaves it installed: fitWindow() then returns
    // at once, while mirror() still follows the window's direction.
    static QPointer<ShowFilter> filter;
    // A program without widgets (a test, a tool) may set the language too.
    QCoreApplication *app = QCoreApplication::instance();
    if (!filter && app) {
        filter = new ShowFilter(app);
        app->installEventFilter(filter);
    }
}
bool active()
{
    return g_active;
}

XMap fitWindow(QWidget *window, QWidget *outer)
{
    if (!g_active)
        return {};
    unmirror(window);
    const QScreen *screen = outer->screen();
    if (!screen)
        return {};
    // The window manager's frame counts against the screen too.
    const int frameWidth
        = (outer->isWindow() ? outer->frameGeometry().width() : outer->width()) - window->width();
    // Never below the current width, so that fitting cannot shrink a window already wider than the
    // screen.
    const int widest = qMax(window->width(), screen->availableGeometry().width() - frameWidth);
    QList<std::function<void()>> applies;
    XMap map = mapChildren(window, widest, applies);
    if (map.isIdentity())
        return {};
    const int width = window->width();
    if (const int wanted = map(width); wanted > widest) {
        // Each edge gives up the same share of what it gained; none moves left of where it was.
        const double keep = double(widest - width) / (wanted - width);
        for (auto &edge : map.edges)
            edge.second = edge.first + int((edge.second - edge.first) * keep);
    }
    for (const auto &apply : applies)
        apply();
    place(window, map);
    const int grow = map(width) - width;
    // Equal limits mean a fixed width, which resize() could not exceed, so the limits have to move
    // along.
    if (outer->minimumWidth() == outer->maximumWidth())
        outer->setFixedWidth(outer->width() + grow);
    else
        outer->resize(outer->width() + grow, outer->height());
    return map;
}

} // namespace textfit
