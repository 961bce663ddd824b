#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// A file that cannot be read or written as CSV, or rows that do not fit their fields.
// The text is whole sentences, ready for a message box.
class ExchangeError : public std::exception
{
public:
    explicit ExchangeError(QString text)
        : m_text(std::move(text))
        , m_utf8(m_text.toUtf8())
    { }

    QString text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_text;
    QByteArray m_utf8;
};

// Thrown when the user cancels long work; whatever it had begun is undone.
class ExchangeCancelled : public std::exception
{
public:
    const char *what() const noexcept override { return "cancelled"; }
};
