#include "CsvWriter.h"

#include "ExchangeError.h"

#include <QIODevice>

namespace {
constexpr qsizetype FlushAt = 256 * 1024;

bool needsQuotes(const QString &field, QChar separator)
{
    if (field.isEmpty())
        return false;
    if (field.front().isSpace() || field.back().isSpace())
        return true; // readers that trim blanks would lose them
    for (QChar c : field)
        if (c == separator || c == u'"' || c == u'\n' || c == u'\r')
            return true;
    return false;
}
} // namespace

CsvWriter::CsvWriter(QIODevice &device, QChar separator) : m_device(device), m_separator(separator)
{
    m_buffer.reserve(FlushAt + 4096);
}

CsvWriter::~CsvWriter()
{
    try {
        flush();
    } catch (const ExchangeError &) {
        // Only reachable when the caller did not flush; the device reports its state.
    }
}

QString CsvWriter::quoted(const QString &field, QChar separator)
{
    if (!needsQuotes(field, separator))
        return field;
    QString out = field;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

void CsvWriter::writeRecord(const QStringList &fields)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i)
            m_buffer.append(char(m_separator.unicode()));
        m_buffer.append(quoted(fields[i], m_separator).toUtf8());
    }
    m_buffer.append("\r\n");
    if (m_buffer.size() >= FlushAt)
        flush();
}

void CsvWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    const qint64 n = m_device.write(m_buffer);
    m_buffer.clear();
    if (n < 0)
        throw ExchangeError(QStringLiteral("The file cannot be written: %1.").arg(m_device.errorString()));
}
