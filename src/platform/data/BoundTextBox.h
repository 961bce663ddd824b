#pragma once

#include <QLineEdit>
#include <QPointer>

class DataControl;

// An entry box bound to a field of a data connection by name. It counts as changed
// only when the user edits it (typing, paste, cut, delete, undo, drop), never when a
// record's value is shown. Its maximum length limits typing only: a longer value
// loaded from the record is shown whole, and the user may shorten it. A box bound to
// no field, or to one the record source lacks, shows nothing and writes nothing.
//
// Shift+F2 opens a larger view of the whole text (ZoomBox), for long values above all.
// Escape takes back what was typed into the box; pressed again (or in a box not typed
// into), everything typed into the record (DataControl::undoTyping).
//
// While the box has focus, Ctrl+Home, Ctrl+PgUp, Ctrl+PgDown and Ctrl+End move its
// data connection to the first, previous, next and last record, as the bar does; PgUp
// and PgDown alone move to the previous and next record too.
class BoundTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit BoundTextBox(QWidget *parent = nullptr);
    ~BoundTextBox() override;

    DataControl *dataSource() const { return m_source; }
    void setDataSource(DataControl *source);
    QString dataField() const { return m_field; }
    // Binding to another field forgets what was typed for the old one.
    void setDataField(const QString &field);

    int typingLimit() const { return m_limit; } // 0: no limit
    void setTypingLimit(int limit) { m_limit = limit < 0 ? 0 : limit; }

    // A box for long text (memo fields): a double click opens the zoom (ZoomBox), as
    // Shift+F2 does in every box.
    bool isLongText() const { return m_longText; }
    void setLongText(bool longText);

    bool isDataChanged() const { return m_changed; }
    QString loadedText() const { return m_loaded; } // the record's value as last shown
    // Shows a value from the record set without marking the box changed.
    void showValue(const QString &text);
    // True while the box still shows an empty value as showValue left it: no text, nothing
    // typed, nothing to take back. Showing an empty value again would change nothing.
    bool isBlank() const { return m_blank; }

    // Escape's work, for Undo too: the box's typing, else the record's. False when there
    // was nothing to take back, so the key goes on to the window.
    bool undoOnEscape();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Inserts pasted text at the cursor, cut to what the typing limit leaves room for.
    void insertFromMimeData(const QString &text);

private:
    // How many characters may still be inserted in place of the selection.
    int room() const;
    // Any other way text arrives (context-menu paste, drop, middle click): the part
    // beyond the limit is taken out again.
    void userEdited(const QString &text);
    bool navigationKey(const QKeyEvent *event) const;

    QPointer<DataControl> m_source;
    QString m_field;
    QString m_shown; // the text before the latest user edit
    QString m_loaded; // the record's value, as last shown
    int m_limit = 0;
    bool m_changed = false;
    bool m_trimming = false;
    bool m_longText = false;
    bool m_blank = true;
    bool m_showing = false; // within showValue's setText
};
