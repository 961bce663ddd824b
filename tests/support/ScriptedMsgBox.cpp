/*
 * Installs a handler that records each message box and answers it from a queue of expectations.
 * Only the head of the queue is compared, so boxes must come in the order they were expected; a
 * box that does not match leaves the head waiting for a later one.
 */
#include "ScriptedMsgBox.h"

#include "platform/dialogs/MsgBox.h"

#include <QTest>
#include <exception>

ScriptedMsgBox::ScriptedMsgBox()
{
    setMsgBoxHandler([this](const QString &text, int style, const QString &title) {
        return answer(text, style, title);
    });
}

ScriptedMsgBox::~ScriptedMsgBox()
{
    setMsgBoxHandler({});
    // An exception is already ending the test, and leftover expectations would only follow from
    // it.
    if (std::uncaught_exceptions() > 0)
        return;
    QString problems;
    for (const Box &b : m_unexpected)
        problems += QStringLiteral("\n  unexpected box: \"%1\" titled \"%2\" style %3")
                        .arg(b.text, b.title)
                        .arg(b.style);
    for (const Expected &e : m_expected)
        problems += QStringLiteral("\n  expected box never shown: \"%1\" titled \"%2\"")
                        .arg(e.box.text, e.box.title);
    if (!problems.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("Message boxes:") + problems), __FILE__, __LINE__);
}

void ScriptedMsgBox::expect(const QString &text, const QString &title, int answer, int style)
{
    m_expected.append({{text, style, title}, answer});
}

void ScriptedMsgBox::clear()
{
    m_expected.clear();
    m_shown.clear();
    m_unexpected.clear();
}

int ScriptedMsgBox::answer(const QString &text, int style, const QString &title)
{
    m_shown.append({text, style, title});
    if (!m_expected.isEmpty()) {
        const Expected &next = m_expected.first();
        if (next.box.text == text && next.box.title == title
            && (next.box.style < 0 || next.box.style == style)) {
            // Copied first, because next refers into the list and removeFirst ends its life.
            const int a = next.answer;
            m_expected.removeFirst();
            return a;
        }
    }
    m_unexpected.append({text, style, title});
    // The low three bits hold the button set, the higher ones such things as the icon: style 36
    // gives 4, Yes/No, and is answered 7.
    switch (style & 7) {
    case 1:
        return 2; // OK/Cancel: Cancel
    case 3:
        return 2; // Yes/No/Cancel: Cancel
    case 4:
        return 7; // Yes/No: No
    default:
        return 1;
    }
}
