#pragma once

#include <QCheckBox>

// The 3-D check box. Its value is -1 when checked and 0 when cleared.
// clicked() comes from the user (mouse or space bar) or click(); valueChanged()
// from every change, setValue() included.
class SSCheck : public QCheckBox
{
    Q_OBJECT
public:
    explicit SSCheck(QWidget *parent = nullptr);
    explicit SSCheck(const QString &caption, QWidget *parent = nullptr);

    int value() const { return isChecked() ? -1 : 0; }
    // Any value other than 0 checks the box.
    void setValue(int value) { setChecked(value != 0); }

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }
    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

signals:
    void valueChanged(int value);
};
