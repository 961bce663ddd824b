/*
 * Puts one label inside a sunken frame and keeps the caption in that label alone. Alignment goes
 * to the label too, while colours are set on the panel itself.
 */
#include "SSPanel.h"

#include "ControlColors.h"

#include <QHBoxLayout>
#include <QLabel>

SSPanel::SSPanel(QWidget *parent)
    : QFrame(parent)
    , m_label(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 0, 3, 0);
    layout->addWidget(m_label);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A long path must not widen the status bar; the full text stays in the tool tip.
    m_label->setMinimumWidth(0);
    // Ignored makes the layout disregard the label's width hint, so a long text is clipped to the
    // panel's width.
    m_label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

SSPanel::SSPanel(const QString &caption, QWidget *parent)
    : SSPanel(parent)
{
    setCaption(caption);
}

QString SSPanel::caption() const
{
    return m_label->text();
}

void SSPanel::setCaption(const QString &caption)
{
    m_label->setText(caption);
    m_label->setToolTip(caption);
}

void SSPanel::setAlignment(int alignment)
{
    // Any number but 1 and 2 means left. Vertical centring is added again below because the
    // label's setAlignment replaces both directions.
    const Qt::Alignment h = alignment == 1 ? Qt::AlignRight
        : alignment == 2                   ? Qt::AlignHCenter
                                           : Qt::AlignLeft;
    m_label->setAlignment(h | Qt::AlignVCenter);
}

void SSPanel::setForeColor(const QColor &color)
{
    controlcolors::setForeColor(this, color);
}
void SSPanel::setBackColor(const QColor &color)
{
    controlcolors::setBackColor(this, color);
}
