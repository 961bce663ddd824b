#include "CsvWriter.h"

#include <QCoreApplication>

#include "ExchangeError.h"

#include <QFileDevice>
#include <QFileInfo>

namespace {
constexpr qsizetype FlushAt = 256 * 1024;

} // namespace

CsvWriter::CsvWriter(QIODevice &device, QChar separator)
    : m_device(device)
    , m_separator(separator)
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

void CsvWriter::writeRecord(const QStringList &fields)
{
    for (const QString &f : fields)
        field(f);
    endRecord();
}

void CsvWriter::field(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    field(utf8.constData(), utf8.size());
}

void CsvWriter::field(const char *utf8, qsizetype size)
{
    // Quoted when it holds the separator, a quote or a line break, and when it begins or
    // ends with a blank, which readers that trim fields would lose.
    if (!m_first)
        m_buffer.append(char(m_separator.unicode()));
    m_first = false;
    const char sep = char(m_separator.unicode());
    bool quote = size > 0
        && (utf8[0] == ' ' || utf8[0] == '\t' || utf8[size - 1] == ' ' || utf8[size - 1] == '\t');
    for (qsizetype i = 0; i < size && !quote; ++i) {
        const char c = utf8[i];
        quote = c == sep || c == '"' || c == '\n' || c == '\r';
    }
    if (!quote) {
        m_buffer.append(utf8, size);
        return;
    }
    m_buffer.append('"');
    for (qsizetype i = 0; i < size; ++i) {
        if (utf8[i] == '"')
            m_buffer.append('"');
        m_buffer.append(utf8[i]);
    }
    m_buffer.append('"');
}

void CsvWriter::endRecord()
{
    m_buffer.append("\r\n");
    m_first = true;
    if (m_buffer.size() >= FlushAt)
        flush();
}

void CsvWriter::flush()
{
    if (m_buffer.isEmpty())
        return;
    // A full disk takes part of the bytes and reports no error for them: only writing
    // the rest again fails, with the reason.
    qint64 written = 0;
    qint64 n = 0;
    while (written < m_buffer.size()
           && (n = m_device.write(m_buffer.constData() + written, m_buffer.size() - written)) > 0)
        written += n;
    const bool failed = written < m_buffer.size();
    m_buffer.clear();
    if (failed) {
        // A save file's name is the user's file, not its hidden temporary one.
        if (const auto *file = qobject_cast<const QFileDevice *>(&m_device))
            throw ExchangeError(
                QCoreApplication::translate("CsvWriter", "The file \"%1\" cannot be written: %2.")
                    .arg(QFileInfo(file->fileName()).fileName(), m_device.errorString()));
        throw ExchangeError(
            QCoreApplication::translate("CsvWriter", "The file cannot be written: %1.")
                .arg(m_device.errorString()));
    }
}
