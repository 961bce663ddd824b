/*
 * Gives a control without a name of its own one worked out from a neighbouring label or its tool
 * tip. follow marks the control with a dynamic property and puts one shared event filter on it.
 * The filter, refresh and follow itself all lead to Follower::update, which asks derivedName and
 * stores the answer both as the accessible name and in the property. Comparing the two later tells
 * a derived name from one the program set.
 */
#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

namespace accessiblenames {
namespace {
// Holds the name last derived; its mere presence, even when empty, marks the control as followed.
constexpr const char *DerivedProperty = "fmDerivedAccessibleName";

QString cleanCaption(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    // Repeated for captions such as "&Name ::", which goes through "Name ::" and "Name :" to
    // "Name".
    while (text.endsWith(QLatin1Char(':')))
        text = text.chopped(1).trimmed();
    return text;
}

// The label that captions the control: nearest to its left on the same row, else
// nearest above it and overlapping it sideways.
const QLabel *captionLabel(const QWidget *control)
{
    const QWidget *parent = control->parentWidget();
    if (!parent)
        return nullptr;
    const QRect c = control->geometry();
    const QLabel *left = nullptr, *above = nullptr;
    for (const QObject *o : parent->children()) {
        const auto *label = qobject_cast<const QLabel *>(o);
        if (!label || label == control || cleanCaption(label->text()).isEmpty())
            continue;
        // A hidden label may caption only a control that is hidden too.
        if (label->isHidden() && !control->isHidden())
            continue;
        const QRect l = label->geometry();
        const bool sameRow = l.top() < c.bottom() && l.bottom() > c.top();
        // With the control's left edge at 100, a label ending at up to 102 still counts as left of
        // it; the one ending furthest right wins.
        if (sameRow && l.right() <= c.left() + 2) {
            if (!left || l.right() > left->geometry().right())
                left = label;
            continue;
        }
        const bool overlapsSideways = l.left() < c.right() && l.right() > c.left();
        const int gap = c.top() - l.bottom();
        // For a label 20 high the gap may run from -2 (a slight overlap) to 40; a label further up
        // is taken to belong to something else.
        if (overlapsSideways && gap >= -2 && gap <= 2 * l.height()) {
            if (!above || l.bottom() > above->geometry().bottom())
                above = label;
        }
    }
    return left ? left : above;
}

bool hasOwnCaption(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !cleanCaption(button->text()).isEmpty();
    return false;
}

class Follower : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::FocusIn)
            if (auto *w = qobject_cast<QWidget *>(watched))
                update(w);
        // False lets the event go on to the control, which still has to show itself or take the
        // focus.
        return false;
    }

    static void update(QWidget *control)
    {
        const QString current = control->accessibleName();
        const QVariant ours = control->property(DerivedProperty);
        // A name the program set itself stays.
        if (!current.isEmpty() && (!ours.isValid() || ours.toString() != current))
            return;
        const QString name = derivedName(control);
        if (name == current)
            return;
        control->setAccessibleName(name);
        control->setProperty(DerivedProperty, name);
    }
};

Follower &follower()
{
    static Follower instance;
    return instance;
}
} // namespace

bool isControl(const QWidget *w)
{
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractSlider *>(w);
}

QString derivedName(const QWidget *control)
{
    if (hasOwnCaption(control))
        return {}; // the caption names it already
    if (const QLabel *label = captionLabel(control))
        return cleanCaption(label->text());
    return cleanCaption(control->toolTip());
}

void refresh(QWidget *window)
{
    for (QWidget *w : window->findChildren<QWidget *>())
        if (w->property(DerivedProperty).isValid())
            Follower::update(w);
}

void follow(QWidget *control)
{
    // The mark keeps a second call from installing the filter again, and a null control already
    // fails isControl.
    if (!isControl(control) || control->property(DerivedProperty).isValid())
        return;
    // A null string still makes a valid variant, so refresh and update recognise the control
    // before it has a name.
    control->setProperty(DerivedProperty, QString());
    control->installEventFilter(&follower());
    // A control already on screen has had its Show event, so it is named at once.
    if (control->isVisible())
        Follower::update(control);
}

} // namespace accessiblenames
