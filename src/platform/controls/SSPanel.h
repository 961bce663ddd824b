#pragma once

#include <QFrame>

class QLabel;

// The 3-D panel: a sunken frame holding one caption label, as the status bar's
// panels use it. The label is reachable so a window can give it its own name
// (the status bar's Label2 and Label5) and colours.
class SSPanel : public QFrame
{
    Q_OBJECT
public:
    explicit SSPanel(QWidget *parent = nullptr);
    explicit SSPanel(const QString &caption, QWidget *parent = nullptr);

    QString caption() const;
    void setCaption(const QString &caption);
    QLabel *label() const { return m_label; }
    // 0 left, 1 right, 2 centre, as the grid's column alignment.
    void setAlignment(int alignment);

    void setForeColor(const QColor &color);
    void setBackColor(const QColor &color);

private:
    QLabel *m_label;
};
