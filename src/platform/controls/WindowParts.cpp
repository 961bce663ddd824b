/*
 * Builds plain controls through twips::make, which gets the name and the place, then sets text,
 * font and colours on each. Beside these makers stand keyboard helpers: an event filter that stops
 * a list without a selection from acting on an entry the user did not choose, and a function that
 * chains a window's controls for Tab by their position. That chain is worked out from pos() at the
 * time of the call, so it has to run after the controls are created and placed.
 */
#include "WindowParts.h"

#include "ControlColors.h"
#include "SSCheck.h"
#include "platform/frame/Twips.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {
// Acts only while the list has no selection; once an entry is selected, keys go to the view
// unchanged. The list is its parent, so both are destroyed together.
class NoCurrentOnFocus : public QObject
{
public:
    using QObject::QObject;
    // The watched object is cast unchecked, so this may be installed on a QListWidget only. A
    // focus-in is never consumed: it falls through to the return of false below.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // The view makes its first entry current on focus-in; undone once it has.
            auto *list = static_cast<QListWidget *>(watched);
            // The zero delay lets the view finish its focus handling first. With the list as
            // context the call is dropped if the list is destroyed meanwhile, and NoUpdate leaves
            // the selection alone.
            QTimer::singleShot(0, list, [list] {
                if (list->selectedItems().isEmpty())
                    list->selectionModel()->setCurrentIndex(QModelIndex(),
                                                            QItemSelectionModel::NoUpdate);
            });
        }
        auto *list = static_cast<QListWidget *>(watched);
        if (event->type() != QEvent::KeyPress || list->count() == 0
            || !list->selectedItems().isEmpty())
            return false;
        // Nothing chosen yet: whatever entry the view holds as current was not the user's
        // doing. The view would take every move from there, or from "no entry" as a move
        // to the first (End too), and Enter would pick it.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return true;
        case Qt::Key_End:
        case Qt::Key_PageDown:
            // The list is not empty here, so the row is valid: with five entries it is row 4.
            list->setCurrentRow(list->count() - 1);
            return true;
        case Qt::Key_Down:
        case Qt::Key_Up:
        case Qt::Key_Home:
        case Qt::Key_PageUp:
            list->setCurrentRow(0);
            return true;
        default:
            return false;
        }
    }
};
} // namespace

namespace parts {

void startWithoutCurrent(QListWidget *list)
{
    list->installEventFilter(new NoCurrentOnFocus(list));
}

QFont windowFont(int points, bool bold)
{
    return QFont(QStringLiteral("DejaVu Sans"), points, bold ? QFont::Bold : QFont::Normal);
}

QLabel *label(QWidget *parent,
              const char *name,
              const QString &text,
              int left,
              int top,
              int width,
              int height)
{
    auto *label = twips::make<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    label->setFont(windowFont(9, true));
    return label;
}

QLabel *label(QWidget *parent,
              const char *name,
              const QString &text,
              int left,
              int top,
              int width,
              int height,
              const QColor &foreColor)
{
    QLabel *made = label(parent, name, text, left, top, width, height);
    controlcolors::setForeColor(made, foreColor);
    return made;
}

QLineEdit *textBox(QWidget *parent,
                   const char *name,
                   int left,
                   int top,
                   int width,
                   int height,
                   const QColor &foreColor,
                   const QColor &backColor)
{
    auto *box = twips::make<QLineEdit>(parent, name, left, top, width, height);
    box->setFont(windowFont(9));
    controlcolors::setForeColor(box, foreColor);
    if (backColor.isValid())
        controlcolors::setBackColor(box, backColor);
    return box;
}

SSCheck *check(QWidget *parent,
               const char *name,
               const QString &caption,
               int left,
               int top,
               int width,
               int height,
               const QFont &font,
               const QColor &foreColor,
               const QColor &backColor)
{
    auto *made = twips::make<SSCheck>(parent, name, left, top, width, height);
    made->setCaption(caption);
    made->setFont(font);
    if (foreColor.isValid())
        made->setForeColor(foreColor);
    made->setBackColor(backColor);
    return made;
}

void focusIfShown(QWidget *widget)
{
    // isVisible() is also false while a parent is hidden, so nothing happens before the window is
    // first shown.
    if (widget && widget->isVisible())
        widget->setFocus();
}

QPushButton *button(QWidget *parent,
                    const char *name,
                    const QString &text,
                    int left,
                    int top,
                    int width,
                    int height)
{
    auto *button = twips::make<QPushButton>(parent, name, left, top, width, height);
    button->setText(text);
    button->setFont(windowFont(9));
    return button;
}

} // namespace parts

void parts::readingTabOrder(QWidget *window)
{
    QList<QWidget *> controls;
    // Direct children only; controls nested in a panel or another container do not join the chain.
    for (QObject *child : window->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isWindow() && !qobject_cast<QMenuBar *>(w)
            && (w->focusPolicy() & Qt::TabFocus))
            controls.append(w);
    }
    // Controls share a line only when their y is exactly equal: (10, 5) comes before (200, 5), but
    // a box at (300, 4) comes before both. Those at the same position keep their child order, as
    // the sort is stable.
    std::stable_sort(controls.begin(), controls.end(), [](const QWidget *a, const QWidget *b) {
        const QPoint pa = a->pos(), pb = b->pos();
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    // Each call places a control right after the one before it, so the pairs must be linked from
    // first to last. With fewer than two controls nothing is changed.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}
