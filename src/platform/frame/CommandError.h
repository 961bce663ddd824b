#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// An error of the program's own layers (not the engine's) that the general error
// handling reports like an engine error: "Error # ", its number and its text.
class CommandError : public std::exception
{
public:
    CommandError(int number, QString text)
        : m_number(number)
        , m_text(std::move(text))
        , m_utf8(m_text.toUtf8())
    { }

    int number() const { return m_number; }
    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    int m_number;
    QString m_text;
    QByteArray m_utf8;
};
