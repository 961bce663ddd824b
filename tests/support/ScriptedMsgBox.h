#pragma once

#include <QList>
#include <QString>

// Stands in for the message box while it lives. Expected boxes are queued with the
// answer to give; a box that does not match the head of the queue is recorded as
// unexpected and answered with its style's safe default (Cancel, No, OK). When the
// object goes out of scope, an unexpected box or an unused expectation fails the test.
class ScriptedMsgBox
{
public:
    struct Box
    {
        QString text;
        int style = 0;
        QString title;
    };

    ScriptedMsgBox();
    ~ScriptedMsgBox();
    ScriptedMsgBox(const ScriptedMsgBox &) = delete;
    ScriptedMsgBox &operator=(const ScriptedMsgBox &) = delete;

    // style < 0 accepts any style.
    void expect(const QString &text, const QString &title, int answer = 1, int style = -1);

    const QList<Box> &shown() const { return m_shown; }
    const QList<Box> &unexpected() const { return m_unexpected; }
    int pending() const { return int(m_expected.size()); }
    // Forgets everything seen and expected so far, without failing.
    void clear();

private:
    struct Expected
    {
        Box box;
        int answer;
    };
    int answer(const QString &text, int style, const QString &title);

    QList<Expected> m_expected;
    QList<Box> m_shown;
    QList<Box> m_unexpected;
};
