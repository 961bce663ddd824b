/*
 * Gives QCheckBox a value of -1 or 0: toggled(), which Qt sends only when the state changes, is
 * passed on as valueChanged(), so setting the same state again stays silent.
 */
#include "SSCheck.h"

#include "ControlColors.h"

SSCheck::SSCheck(QWidget *parent)
    : QCheckBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QCheckBox::toggled, this, [this](bool on) { emit valueChanged(on ? -1 : 0); });
}

SSCheck::SSCheck(const QString &caption, QWidget *parent)
    : SSCheck(parent)
{
    setText(caption);
}

void SSCheck::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void SSCheck::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
