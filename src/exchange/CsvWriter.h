#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Writes CSV records (RFC 4180) in UTF-8 to a device, buffered: a field is quoted when
// it holds the separator, a quote, a line break, or a blank or tab at either end, and its quotes
// are doubled; records end in CR LF as the RFC has it.
class CsvWriter
{
public:
    explicit CsvWriter(QIODevice &device, QChar separator = u',');
    ~CsvWriter(); // flushes; call flush() first to see errors

    void writeRecord(const QStringList &fields);
    // A record field by field, for writers that have UTF-8 bytes at hand.
    void field(const char *utf8, qsizetype size);
    void field(const QString &text);
    void endRecord();
    void flush(); // throws ExchangeError when the device refuses the bytes

private:
    QIODevice &m_device;
    QChar m_separator;
    QByteArray m_buffer;
    bool m_first = true; // no field of the record written yet
};
