#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Writes CSV records (RFC 4180) in UTF-8 to a device, buffered: a field is quoted when
// it holds the separator, a quote, a line break, or blanks at either end, and its quotes
// are doubled; records end in CR LF as the RFC has it.
class CsvWriter
{
public:
    explicit CsvWriter(QIODevice &device, QChar separator = u',');
    ~CsvWriter(); // flushes; call flush() first to see errors

    void writeRecord(const QStringList &fields);
    void flush(); // throws ExchangeError when the device refuses the bytes

    // One field as it appears in the file.
    static QString quoted(const QString &field, QChar separator = u',');

private:
    QIODevice &m_device;
    QChar m_separator;
    QByteArray m_buffer;
};
