#include "GrowToShowControls.h"

#include "platform/data/DataControl.h"
#include "platform/frame/Form.h"
#include "platform/frame/TextFit.h"
#include "platform/frame/Twips.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

void GrowToShowControls(Form &form)
{
    QMdiSubWindow *frame = form.subWindow();
    if (!frame)
        return;
    int bottom = 0;
    for (QObject *child : form.children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || w->isWindow() || qobject_cast<QMenuBar *>(w) || qobject_cast<DataControl *>(w))
            continue;
        bottom = qMax(bottom, w->geometry().bottom() + 1);
    }
    const int needed = bottom + twips::toPixelsY(60);
    if (form.height() < needed)
        frame->resize(frame->width(), frame->height() + needed - form.height());
}

void GrowToShowText(Form &form, QLineEdit *box)
{
    // Grown from where the window placed it from the left, then mirrored again.
    textfit::unmirror(&form);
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
