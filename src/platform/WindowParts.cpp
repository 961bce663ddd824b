#include "WindowParts.h"

#include "Twips.h"

#include <QLabel>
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

QPushButton *button(QWidget *parent, const char *name, const QString &text, int left, int top,
                    int width, int height)
{
    auto *button = twips::make<QPushButton>(parent, name, left, top, width, height);
    button->setText(text);
    button->setFont(windowFont(9));
    return button;
}

} // namespace parts
