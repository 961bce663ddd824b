#include "GrowToShowControls.h"

#include "platform/DataControl.h"
#include "platform/Form.h"
#include "platform/Twips.h"

#include <QMdiSubWindow>
#include <QMenuBar>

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
