/*
 * Presents a radio button's state as -1 or 0: toggled is translated into valueChanged, so a user's
 * click and setValue report by the same route, and only when the state changes.
 */
#include "SSOption.h"

#include "ControlColors.h"

SSOption::SSOption(QWidget *parent)
    : QRadioButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QRadioButton::toggled, this,
            [this](bool on) { emit valueChanged(on ? -1 : 0); });
}

SSOption::SSOption(const QString &caption, QWidget *parent)
    : SSOption(parent)
{
    setText(caption);
}

void SSOption::setValue(int value)
{
    // Any nonzero value selects: after setValue(1), value() reads -1.
    if (value != 0) {
        setChecked(true);
        return;
    }
    // An exclusive radio button refuses to be unchecked by itself.
    const bool exclusive = autoExclusive();
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

void SSOption::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void SSOption::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
