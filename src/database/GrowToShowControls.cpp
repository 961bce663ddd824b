/*
 * Enlarges windows and controls at run time until their contents fit, measuring with the widgets'
 * real geometry and fonts. Sizes only grow here, never shrink. A child window is enlarged through
 * its QMdiSubWindow frame by the amount its form lacks, which leaves the room for title bar and
 * borders as it was. WidenToShowTexts() leaves the area itself alone and returns the width for its
 * caller to use.
 */
#include "GrowToShowControls.h"

#include "platform/data/DataControl.h"
#include "platform/frame/Form.h"
#include "platform/frame/TextFit.h"
#include "platform/frame/Twips.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

void GrowToShowControls(Form &form)
{
    QMdiSubWindow *frame = form.subWindow();
    if (!frame)
        return;
    int bottom = 0;
    for (QObject *child : form.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        // Separate windows, the menu bar and data controls do not count towards the height.
        if (!w || w->isWindow() || qobject_cast<QMenuBar *>(w) || qobject_cast<DataControl *>(w))
            continue;
        // QRect::bottom() is the last row inside: a control at y 10, 20 high, gives 29, and the +
        // 1 makes it 30.
        bottom = qMax(bottom, w->geometry().bottom() + 1);
    }
    const int needed = bottom + twips::toPixelsY(60);
    if (form.height() < needed)
        frame->resize(frame->width(), frame->height() + needed - form.height());
}

int WidenToShowTexts(QWidget &area)
{
    QList<QWidget *> controls;
    for (QObject *child : area.children())
        if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
            controls << w;
    // From left to right, so a control pushed aside by its neighbours is already in its new place
    // when its own turn comes.
    std::sort(controls.begin(), controls.end(),
              [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });
    // A label with word wrap can use more lines instead. Whatever is neither label nor button is
    // moved but not widened.
    const auto hasText = [](const QWidget *w) {
        if (const auto *label = qobject_cast<const QLabel *>(w))
            return !label->wordWrap() && !label->text().isEmpty();
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            return !button->text().isEmpty();
        return false;
    };
    int right = 0;
    for (QWidget *w : std::as_const(controls)) {
        const int need = hasText(w) ? w->sizeHint().width() - w->width() : 0;
        if (need > 0) {
            // A control is on the same line if the vertical ranges overlap, and to the right if it
            // starts beyond the middle of w. With w at 0, 60 wide and needing 80, a neighbour at
            // 58 moves to 78 and one at 20 stays.
            const int top = w->y(), bottom = w->geometry().bottom();
            for (QWidget *other : std::as_const(controls))
                if (other != w && other->x() > w->x() + w->width() / 2 && other->y() <= bottom
                    && other->geometry().bottom() >= top)
                    other->move(other->x() + need, other->y());
            // Resized after the moves, because the test for "to the right" needs the old width.
            w->resize(w->width() + need, w->height());
        }
    }
    for (const QWidget *w : std::as_const(controls))
        if (!qobject_cast<const QMenuBar *>(w) && !qobject_cast<const DataControl *>(w))
            right = std::max(right, w->geometry().right() + 1);
    return right;
}

void GrowToShowText(Form &form, QLineEdit *box)
{
    // Grown from where the window placed it from the left, then mirrored again.
    textfit::unmirror(&form);
    // A guard, so that the early returns below mirror the window again too.
    const auto mirrorAgain = qScopeGuard([&form] { textfit::mirror(&form); });
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->hasFrame()
        ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box)
        : 0;
    const int textWidth = box->fontMetrics().horizontalAdvance(box->text());
    const QMargins margins = box->textMargins();
    // The frame, the text margins and the few pixels the box keeps free around the text.
    const int needed = textWidth + 2 * option.lineWidth + margins.left() + margins.right() + 8;
    const int available = box->screen()->availableGeometry().width() - box->x() - 40;
    // A text of 300 pixels with a 2-pixel frame and no margins needs 300 + 4 + 8 = 312; a longer
    // one stops 40 pixels short of the screen's width.
    const int width = qMin(needed, available);
    if (width <= box->width())
        return;
    box->resize(width, box->height());
    const int right = box->geometry().right() + 1 + twips::toPixelsX(120);
    if (form.width() >= right)
        return;
    if (QMdiSubWindow *frame = form.subWindow())
        frame->resize(frame->width() + right - form.width(), frame->height());
    else
        form.resize(right, form.height());
}
