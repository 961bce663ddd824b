#pragma once

#include <QLineEdit>
#include <QPointer>

class DataControl;

// An entry box bound to a field of a data connection by name. It counts as changed
// only when the user edits it. Its maximum length limits typing only: a longer value
// loaded from the record is shown whole. A box bound to no field shows nothing and
// writes nothing.
class BoundTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit BoundTextBox(QWidget *parent = nullptr);
    ~BoundTextBox() override;

    DataControl *dataSource() const { return m_source; }
    void setDataSource(DataControl *source);
    QString dataField() const { return m_field; }
    void setDataField(const QString &field);

    int typingLimit() const { return m_limit; } // 0: no limit
    void setTypingLimit(int limit) { m_limit = limit; }

    bool isDataChanged() const { return m_changed; }
    // Shows a value from the record set without marking the box changed.
    void showValue(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QString &text);

private:
    QPointer<DataControl> m_source;
    QString m_field;
    int m_limit = 0;
    bool m_changed = false;
};
