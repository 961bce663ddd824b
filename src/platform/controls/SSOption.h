#pragma once

#include <QRadioButton>

// The 3-D option button. Buttons with the same parent exclude each other, but
// setValue(0) can clear a selected one, so a window can clear its whole group.
// Value -1 selected, 0 cleared.
class SSOption : public QRadioButton
{
    Q_OBJECT
public:
    explicit SSOption(QWidget *parent = nullptr);
    explicit SSOption(const QString &caption, QWidget *parent = nullptr);

    int value() const { return isChecked() ? -1 : 0; }
    void setValue(int value);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void valueChanged(int value);
};
