#include "BoundTextBox.h"

#include "DataControl.h"
#include "ZoomBox.h"
#include "engine/FieldValues.h"
#include "platform/frame/ErrorHandling.h"

#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <climits>

namespace {
// A field's size counts characters as the engine does, so a character outside the
// Basic Multilingual Plane (a surrogate pair) counts once.
int characters(const QString &text)
{
    return int(engine::values::characterCount(text));
}

// The text's first `count` characters, never half a surrogate pair.
QString firstCharacters(const QString &text, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype taken = 0; taken < count && units < text.size(); ++taken)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}
} // namespace
#include <limits>

BoundTextBox::BoundTextBox(QWidget *parent)
    : QLineEdit(parent)
{
    // QLineEdit's own maximum (32,767 by default) cuts even a text set from the record,
    // which a write would then store cut: the typing limit below works on input only.
    setMaxLength(std::numeric_limits<int>::max());
    // textEdited arrives before textChanged, so m_shown still holds the text the user
    // started from when userEdited runs.
    connect(this, &QLineEdit::textEdited, this, &BoundTextBox::userEdited);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_shown = text;
        m_blank = false;
        // An entry picked from a look-up's drop-down is typing, though no key made it.
        if (!m_showing && completer() && text != m_loaded)
            m_changed = true;
        // A shown value starts at its start. Put there while the text changes, before the box
        // reports where its cursor went, the cursor is reported moved once or not at all,
        // instead of to the end and back.
        if (m_showing)
            setCursorPosition(0);
    });
}

BoundTextBox::~BoundTextBox()
{
    if (m_source)
        m_source->detach(this);
}

void BoundTextBox::setDataSource(DataControl *source)
{
    if (m_source == source)
        return;
    if (m_source)
        m_source->detach(this);
    m_source = source;
    m_changed = false;
    if (m_source)
        m_source->attach(this);
}

void BoundTextBox::setDataField(const QString &field)
{
    if (field.compare(m_field, Qt::CaseInsensitive) != 0)
        m_changed = false;
    m_field = field;
    if (m_source)
        m_source->attach(this); // shows the new field's value (or nothing)
    else if (!m_changed)
        showValue(QString());
}

void BoundTextBox::showValue(const QString &text)
{
    // Most boxes of a record window show the same text from record to record (empty
    // unbound slots above all); laying that text out again is most of a move's cost.
    // Skipped only where setText would leave nothing different: no typing to forget,
    // no undo history to clear.
    if (text == m_shown && !m_changed && !isUndoAvailable() && !isRedoAvailable()) {
        setModified(false);
    } else {
        const QScopedValueRollback showing(m_showing, true);
        setText(text);
    }
    if (cursorPosition() != 0 || hasSelectedText())
        setCursorPosition(0); // a long value shows from its start; also drops a selection
    m_changed = false;
    m_loaded = text;
    m_blank = text.isEmpty();
}

int BoundTextBox::room() const
{
    if (m_limit <= 0)
        return INT_MAX;
    const int kept = characters(text()) - characters(selectedText());
    return qMax(0, m_limit - kept);
}

void BoundTextBox::insertFromMimeData(const QString &text)
{
    QString piece = text;
    piece.remove(QLatin1Char('\r'));
    piece.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const int fits = room();
    if (characters(piece) > fits)
        piece = firstCharacters(piece, fits);
    if (piece.isEmpty() && !hasSelectedText())
        return;
    insert(piece); // emits textEdited like any user edit
}

bool BoundTextBox::navigationKey(const QKeyEvent *event) const
{
    if (!m_source)
        return false;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
        return mods == Qt::ControlModifier;
    // A line box has no pages to scroll: the keys page through the records.
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return mods == Qt::ControlModifier || mods == Qt::NoModifier;
    default:
        return false;
    }
}

bool BoundTextBox::event(QEvent *event)
{
    // Keep the navigation keys from the window's shortcuts while the box has focus.
    if (event->type() == QEvent::ShortcutOverride
        && navigationKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void BoundTextBox::keyPressEvent(QKeyEvent *event)
{
    if (navigationKey(event)) {
        QPointer<DataControl> source = m_source;
        const int key = event->key();
        event->accept();
        runCommand([source, key] {
            if (!source)
                return;
            switch (key) {
            case Qt::Key_Home:
                source->moveFirst();
                break;
            case Qt::Key_PageUp:
                source->movePrevious();
                break;
            case Qt::Key_PageDown:
                source->moveNext();
                break;
            case Qt::Key_End:
                source->moveLast();
                break;
            }
        });
        return;
    }
    if (event->key() == Qt::Key_F2
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        event->accept();
        ZoomBox::open(this);
        return;
    }
    // F4 and Alt+Down open a look-up's drop-down: what was typed narrows it, a stored
    // value shows the whole list.
    if (completer() && !isReadOnly()
        && (event->key() == Qt::Key_F4
            || (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier)))) {
        event->accept();
        completer()->setCompletionPrefix(m_changed ? text() : QString());
        completer()->complete();
        return;
    }
    if (event->key() == Qt::Key_Escape && !(event->modifiers() & ~Qt::KeypadModifier)
        && undoOnEscape()) {
        event->accept();
        return;
    }
    if (m_limit > 0 && !isReadOnly()) {
        if (event == QKeySequence::Paste) {
            event->accept();
            insertFromMimeData(QGuiApplication::clipboard()->text());
            return;
        }
        const QString typed = event->text();
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint()
            && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
        if (printable && characters(typed) > room()) {
            event->accept();
            if (room() > 0)
                insert(firstCharacters(typed, room()));
            else
                QApplication::beep();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void BoundTextBox::setLongText(bool longText)
{
    m_longText = longText;
    const QString tip
        = longText ? tr("Shift+F2 or a double click shows the whole text") : QString();
    if (toolTip() != tip) // a record window sets it for every slot it lays out
        setToolTip(tip);
}

void BoundTextBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (m_longText) {
        ZoomBox::open(this);
        return;
    }
    QLineEdit::mouseDoubleClickEvent(event);
}

bool BoundTextBox::undoOnEscape()
{
    if (m_changed) {
        showValue(m_loaded);
        return true;
    }
    if (m_source && m_source->hasPendingChanges()) {
        m_source->undoTyping();
        return true;
    }
    return false;
}

void BoundTextBox::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    const int fits = m_limit > 0 ? room() + qMax(0, event->replacementLength()) : INT_MAX;
    if (characters(commit) <= fits || isReadOnly()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(firstCharacters(commit, fits), event->replacementStart(),
                        event->replacementLength());
    QLineEdit::inputMethodEvent(&cut);
}

void BoundTextBox::userEdited(const QString &edited)
{
    m_changed = true;
    const QString before = m_shown;
    if (m_trimming || m_limit <= 0 || characters(edited) <= m_limit
        || edited.size() <= before.size())
        return;
    // Cut the inserted run (between the common start and end) to the room left. Done
    // once the edit's own signals are through, so every listener sees a consistent text.
    QMetaObject::invokeMethod(
        this,
        [this, before] {
            const QString now = text();
            if (characters(now) <= m_limit || now.size() <= before.size())
                return;
            qsizetype head = 0;
            while (head < before.size() && head < now.size() && before[head] == now[head])
                ++head;
            if (head > 0 && now[head - 1].isHighSurrogate())
                --head; // never split a pair
            qsizetype tail = 0;
            while (tail < before.size() - head && tail < now.size() - head
                   && before[before.size() - 1 - tail] == now[now.size() - 1 - tail])
                ++tail;
            if (tail > 0 && now[now.size() - tail].isLowSurrogate())
                --tail;
            const qsizetype kept = characters(now.left(head)) + characters(now.right(tail));
            const qsizetype fits = qMax<qsizetype>(0, m_limit - kept);
            const QString inserted = firstCharacters(now.mid(head, now.size() - head - tail), fits);
            m_trimming = true;
            setText(now.left(head) + inserted + now.right(tail));
            setCursorPosition(int(head + inserted.size()));
            m_trimming = false;
        },
        Qt::QueuedConnection);
}
