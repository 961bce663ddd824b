#pragma once

#include <QDialog>
#include <QPointer>

class BoundTextBox;
class QPlainTextEdit;

// A larger view of one entry box's text, for long values (memo fields): the whole text
// with its line breaks, wrapped at the window's width. O.K. (or Ctrl+Return) puts the
// edited text back into the box as the user's own edit; Cancel and Escape leave the box
// as it was. It closes as soon as the record moves, and puts nothing back if the box's
// text changed while it was open.
class ZoomBox : public QDialog
{
    Q_OBJECT
public:
    // Opens a zoom on the box (deleted when closed) and returns it.
    static ZoomBox *open(BoundTextBox *box);

    QPlainTextEdit *editor() const { return m_editor; }

    void accept() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ZoomBox(BoundTextBox *box);

    QPointer<BoundTextBox> m_box;
    QString m_original;
    QPlainTextEdit *m_editor = nullptr;
};
