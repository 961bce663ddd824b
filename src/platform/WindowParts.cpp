/*
 * Builds the labels, text boxes, check boxes and buttons of the windows. Each builder has
 * twips::make create the control from its parent, name and place in twips, then sets text, font
 * and colours on the result. The typeface comes from windowFont(), except for a check box, whose
 * font the caller passes.
 */
#include "WindowParts.h"

#include "ControlColors.h"
#include "SSCheck.h"
#include "Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace parts {

QFont windowFont(int points, bool bold)
{
    return QFont(QStringLiteral("DejaVu Sans"), points, bold ? QFont::Bold : QFont::Normal);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top,
              int width, int height)
{
    auto *label = twips::make<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    label->setFont(windowFont(9, true));
    return label;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int left, int top,
              int width, int height, const QColor &foreColor)
{
    QLabel *made = label(parent, name, text, left, top, width, height);
    controlcolors::setForeColor(made, foreColor);
    return made;
}

QLineEdit *textBox(QWidget *parent, const char *name, int left, int top, int width, int height,
                   const QColor &foreColor, const QColor &backColor)
{
    auto *box = twips::make<QLineEdit>(parent, name, left, top, width, height);
    box->setFont(windowFont(9));
    controlcolors::setForeColor(box, foreColor);
    // An invalid colour, such as a default QColor, leaves the box the background it already has.
    if (backColor.isValid())
        controlcolors::setBackColor(box, backColor);
    return box;
}

SSCheck *check(QWidget *parent, const char *name, const QString &caption, int left, int top,
               int width, int height, const QFont &font, const QColor &foreColor,
               const QColor &backColor)
{
    auto *made = twips::make<SSCheck>(parent, name, left, top, width, height);
    made->setCaption(caption);
    made->setFont(font);
    // Only the fore colour can be left out this way; the back colour is passed on as it comes.
    if (foreColor.isValid())
        made->setForeColor(foreColor);
    made->setBackColor(backColor);
    return made;
}

void focusIfShown(QWidget *widget)
{
    // isVisible() is also false while a parent is hidden. The check matters because Qt remembers
    // setFocus() on a hidden widget and may give it the focus later.
    if (widget && widget->isVisible())
        widget->setFocus();
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top,
                    int width, int height)
{
    auto *button = twips::make<QPushButton>(parent, name, left, top, width, height);
    button->setText(text);
    button->setFont(windowFont(9));
    return button;
}

} // namespace parts
