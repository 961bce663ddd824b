/*
 * Opens a separate editor on a copy of a box's text and writes the result back only on acceptance.
 * The constructor remembers the starting text, and accept compares the box with it before
 * replacing anything. Moving the record or destroying the box leads to reject, which writes
 * nothing.
 */
#include "ZoomBox.h"

#include "BoundTextBox.h"
#include "DataControl.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ZoomBox *ZoomBox::open(BoundTextBox *box)
{
    auto *zoom = new ZoomBox(box);
    zoom->show();
    zoom->activateWindow();
    return zoom;
}

ZoomBox::ZoomBox(BoundTextBox *box)
    : QDialog(box ? box->window() : nullptr)
    , m_box(box)
    , m_original(box ? box->text() : QString())
{
    setObjectName(QStringLiteral("ZoomBox"));
    // The dialog deletes itself on closing, so a caller must not keep the pointer from open beyond
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    const QString field = box ? box->dataField() : QString();
    setWindowTitle(field.isEmpty() ? tr("Zoom") : tr("Zoom - %1").arg(field));

    // Not modal, so the record stays readable beside it; once the record moves, this
    // text is no longer the record's and the zoom closes.
    if (box && box->dataSource())
        connect(box->dataSource(), &DataControl::repositioned, this, &ZoomBox::reject);
    if (box)
        connect(box, &QObject::destroyed, this, &ZoomBox::reject);

    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("zoomText"));
    m_editor->setPlainText(m_original);
    m_editor->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    const bool readOnly = !box || box->isReadOnly();
    m_editor->setReadOnly(readOnly);
    if (box)
        m_editor->setFont(box->font());

    auto *buttons = new QDialogButtonBox(
        readOnly ? QDialogButtonBox::Close : QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("zoomButtons"));
    // A read-only zoom has just a Close button, so there is no O.K. to find; Close arrives as
    // rejected.
    if (QPushButton *ok = buttons->button(QDialogButtonBox::Ok))
        ok->setText(tr("O.K."));
    connect(buttons, &QDialogButtonBox::accepted, this, &ZoomBox::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ZoomBox::reject);
    m_editor->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_editor);
    layout->addWidget(buttons);
    const QFontMetrics metrics(m_editor->font());
    resize(metrics.averageCharWidth() * 72, metrics.lineSpacing() * 20);
}

// Closes the dialog in every case, even when the text is not put back: the box is gone or
// read-only, its text has changed since opening, or nothing was edited.
void ZoomBox::accept()
{
    const QString edited = m_editor->toPlainText();
    // Put back as typing, so the box counts as changed and its typing limit holds.
    if (m_box && !m_box->isReadOnly() && m_box->text() == m_original && edited != m_original) {
        m_box->setFocus();
        m_box->selectAll();
        m_box->insert(edited);
    }
    QDialog::accept();
}

bool ZoomBox::eventFilter(QObject *watched, QEvent *event)
{
    // Return makes a new line in the text; Ctrl+Return is O.K.
    if (watched == m_editor && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The Enter key of the number pad carries KeypadModifier, so it is masked out before the
        // comparison; Ctrl+Shift+Return still goes to the editor.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            accept();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
