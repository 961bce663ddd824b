#include "CsvReader.h"

#include "ExchangeError.h"

#include <QFileInfo>

namespace {

constexpr qint64 ChunkSize = CsvReader::DefaultChunkSize;
constexpr qint64 SampleSize = 64 * 1024;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five holes stay as they are.
constexpr char16_t Cp1252High[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString fromCp1252(const char *data, qsizetype size)
{
    QString out(size, Qt::Uninitialized);
    QChar *o = out.data();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(data[i]);
        o[i] = (c >= 0x80 && c < 0xA0) ? QChar(Cp1252High[c - 0x80]) : QChar(c);
    }
    return out;
}

// Whether a byte can stand in a text file: control characters other than tab, line
// ends, form feed and the old end-of-file mark mean the file is something else.
bool textByte(uchar c)
{
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1A;
}

// UTF-8 checked across chunks: the bounds the next continuation byte must lie in.
struct Utf8Check
{
    int remaining = 0;
    uchar lo = 0x80, hi = 0xBF;
    bool valid = true;

    void feed(const uchar *p, qint64 n)
    {
        for (qint64 i = 0; i < n && valid; ++i) {
            const uchar c = p[i];
            if (remaining) {
                if (c < lo || c > hi) {
                    valid = false;
                    remaining = 0;
                    return;
                }
                --remaining;
                lo = 0x80;
                hi = 0xBF;
                continue;
            }
            if (c < 0x80)
                continue;
            if (c >= 0xC2 && c <= 0xDF) {
                remaining = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                remaining = 2;
                if (c == 0xE0)
                    lo = 0xA0; // no overlong forms
                else if (c == 0xED)
                    hi = 0x9F; // no surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                remaining = 3;
                if (c == 0xF0)
                    lo = 0x90;
                else if (c == 0xF4)
                    hi = 0x8F;
            } else {
                valid = false;
            }
        }
    }
};

// Field counts of the first records of a sample under one separator, quotes honoured.
QList<int> fieldCounts(QStringView text, QChar sep, int maxRecords, bool truncated)
{
    QList<int> counts;
    int fields = 1;
    bool inQuotes = false, any = false;
    for (qsizetype i = 0; i < text.size() && counts.size() < maxRecords; ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"')
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (c == u'"') {
            inQuotes = true;
            any = true;
        } else if (c == sep) {
            ++fields;
            any = true;
        } else if (c == u'\n' || c == u'\r') {
            if (any)
                counts << fields;
            fields = 1;
            any = false;
        } else {
            any = true;
        }
    }
    if (any && !truncated && counts.size() < maxRecords)
        counts << fields;
    return counts;
}

QChar detectSeparator(QStringView sample, bool truncated)
{
    const QChar candidates[] = {u',', u';', u'\t'};
    QChar best = u',';
    int bestFields = 1;
    bool bestConsistent = false;
    for (QChar sep : candidates) {
        const QList<int> counts = fieldCounts(sample, sep, 20, truncated);
        if (counts.isEmpty() || counts.first() < 2)
            continue;
        bool consistent = true;
        for (int n : counts)
            consistent = consistent && n == counts.first();
        // A separator that splits every sampled record alike beats one that does not;
        // among equals the one giving more fields wins, and the order above breaks ties.
        if ((consistent && !bestConsistent)
            || (consistent == bestConsistent && counts.first() > bestFields)) {
            best = sep;
            bestFields = counts.first();
            bestConsistent = consistent;
        }
    }
    return best;
}

} // namespace

CsvReader::CsvReader(const QString &path)
    : m_file(path)
    , m_fromFile(true)
{
    const QString name = QFileInfo(path).fileName();
    if (QFileInfo(path).isDir() || !m_file.open(QIODevice::ReadOnly))
        throw ExchangeError(QStringLiteral("The file \"%1\" cannot be opened: %2.")
                                .arg(name, m_file.errorString()));
    m_size = m_file.size();
    try {
        examine();
    } catch (const ExchangeError &e) {
        throw ExchangeError(QStringLiteral("\"%1\": %2").arg(name, e.text()));
    }
}

CsvReader::CsvReader(const QByteArray &bytes, qint64 chunkSize)
    : m_bytes(bytes)
    , m_size(bytes.size())
    , m_chunkSize(qMax<qint64>(1, chunkSize))
{
    examine();
}

CsvReader::~CsvReader() = default;

qint64 CsvReader::readRaw(char *data, qint64 max)
{
    if (m_fromFile) {
        const qint64 n = m_file.read(data, max);
        if (n < 0)
            throw ExchangeError(QStringLiteral("The file \"%1\" cannot be read: %2.")
                                    .arg(QFileInfo(m_file.fileName()).fileName(),
                                         m_file.errorString()));
        return n;
    }
    const qint64 n = qMin(max, m_bytes.size() - m_bytesPos);
    memcpy(data, m_bytes.constData() + m_bytesPos, size_t(n));
    m_bytesPos += n;
    return n;
}

// One pass over the bytes before any record is read: a file that is not valid UTF-8
// anywhere is read as Windows-1252 throughout, never half one and half the other.
void CsvReader::examine()
{
    const qint64 chunkSize = qBound<qint64>(1, m_size, ChunkSize);
    QByteArray chunk(chunkSize, Qt::Uninitialized);
    QByteArray sample;
    Utf8Check utf8;
    qint64 total = 0;
    for (;;) {
        const qint64 n = readRaw(chunk.data(), chunkSize);
        if (n <= 0)
            break;
        const auto *p = reinterpret_cast<const uchar *>(chunk.constData());
        // Printable ASCII, nearly every byte of most files, is passed over first.
        for (qint64 i = 0; i < n; ++i) {
            const uchar c = p[i];
            if (c >= 0x20 && c < 0x80 && !utf8.remaining)
                continue;
            if (!textByte(c))
                throw ExchangeError(QStringLiteral("this is not a text file (it holds control "
                                                   "characters), so it cannot be read as CSV."));
            if (utf8.valid)
                utf8.feed(p + i, 1);
        }
        if (sample.size() < SampleSize)
            sample.append(chunk.constData(), qMin(n, SampleSize - sample.size()));
        total += n;
    }
    if (utf8.remaining)
        utf8.valid = false;
    if (sample.startsWith("\xEF\xBB\xBF"))
        m_encoding = utf8.valid ? Encoding::Utf8WithBom : Encoding::Windows1252;
    else
        m_encoding = utf8.valid ? Encoding::Utf8 : Encoding::Windows1252;

    const bool truncated = total > sample.size();
    QString text;
    if (m_encoding == Encoding::Windows1252) {
        text = fromCp1252(sample.constData(), sample.size());
    } else {
        qsizetype end = sample.size();
        if (truncated) // do not cut a character in two
            while (end > 0 && (uchar(sample[end - 1]) & 0xC0) == 0x80)
                --end;
        if (truncated && end > 0 && uchar(sample[end - 1]) >= 0xC0)
            --end;
        text = QString::fromUtf8(sample.constData(), end);
        if (m_encoding == Encoding::Utf8WithBom)
            text.remove(0, 1);
    }
    m_separator = detectSeparator(text, truncated);

    if (m_fromFile) {
        if (!m_file.seek(0))
            throw ExchangeError(QStringLiteral("The file \"%1\" cannot be read: %2.")
                                    .arg(QFileInfo(m_file.fileName()).fileName(),
                                         m_file.errorString()));
    } else {
        m_bytesPos = 0;
    }
    if (m_encoding == Encoding::Utf8WithBom) {
        char bom[3];
        readRaw(bom, 3);
        m_consumed = 3;
    }
}

qint64 CsvReader::position() const
{
    return m_consumed;
}

bool CsvReader::fill()
{
    m_text.clear();
    m_pos = 0;
    while (m_text.isEmpty()) {
        if (m_atEnd)
            return false;
        QByteArray raw = m_pending;
        m_pending.clear();
        const qsizetype had = raw.size();
        raw.resize(had + m_chunkSize);
        const qint64 n = readRaw(raw.data() + had, m_chunkSize);
        raw.resize(had + qMax<qint64>(n, 0));
        m_consumed += qMax<qint64>(n, 0);
        if (n <= 0)
            m_atEnd = true;
        if (m_encoding == Encoding::Windows1252) {
            m_text = fromCp1252(raw.constData(), raw.size());
            continue;
        }
        // Keep a character cut at the chunk's end for the next chunk.
        qsizetype end = raw.size();
        if (!m_atEnd) {
            qsizetype lead = end;
            while (lead > 0 && end - lead < 4 && (uchar(raw[lead - 1]) & 0xC0) == 0x80)
                --lead;
            if (lead > 0 && uchar(raw[lead - 1]) >= 0xC0) {
                const uchar c = uchar(raw[lead - 1]);
                const int length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
                if (end - (lead - 1) < length)
                    end = lead - 1;
            }
        }
        m_pending = raw.mid(end);
        m_text = QString::fromUtf8(raw.constData(), end);
    }
    return true;
}

void CsvReader::fail(const QString &what, int line) const
{
    throw ExchangeError(QStringLiteral("Line %1: %2").arg(line).arg(what));
}

bool CsvReader::next(QStringList &fields)
{
    // The list's strings are written in place: unless the caller kept copies, they keep
    // their buffers from record to record and reading allocates nothing.
    qsizetype count = 0;
    auto ensure = [this] { return m_pos < m_text.size() || fill(); };
    // Empty lines hold no record (spreadsheets often leave some at the end).
    for (;;) {
        if (!ensure()) {
            fields.clear();
            return false;
        }
        const QChar c = m_text[m_pos];
        if (c == u'\n') {
            ++m_pos;
            ++m_line;
        } else if (c == u'\r') {
            ++m_pos;
            if (ensure() && m_text[m_pos] == u'\n')
                ++m_pos;
            ++m_line;
        } else {
            break;
        }
    }
    m_recordLine = m_line;
    const QChar sep = m_separator;
    for (;;) {
        if (count == fields.size())
            fields.append(QString());
        QString &field = fields[count++];
        field.resize(0);
        if (ensure() && m_text[m_pos] == u'"') {
            ++m_pos;
            bool crAtChunkEnd = false; // a CR whose LF may begin the next chunk
            for (;;) {
                if (!ensure())
                    fail(QStringLiteral("a quoted field is not closed."), m_recordLine);
                const qsizetype start = m_pos;
                const qsizetype size = m_text.size();
                const QChar *t = m_text.constData();
                if (crAtChunkEnd && t[m_pos] != u'\n')
                    ++m_line;
                crAtChunkEnd = false;
                while (m_pos < size && t[m_pos] != u'"') {
                    if (t[m_pos] == u'\n')
                        ++m_line;
                    else if (t[m_pos] == u'\r') {
                        if (m_pos + 1 == size)
                            crAtChunkEnd = true;
                        else if (t[m_pos + 1] != u'\n')
                            ++m_line;
                    }
                    ++m_pos;
                }
                field.append(QStringView(t + start, m_pos - start));
                if (m_pos == size)
                    continue;
                ++m_pos; // the quote
                if (ensure() && m_text[m_pos] == u'"') {
                    field.append(u'"');
                    ++m_pos;
                    continue;
                }
                break;
            }
            if (ensure()) {
                const QChar c = m_text[m_pos];
                if (c != sep && c != u'\r' && c != u'\n')
                    fail(QStringLiteral("text follows the closing quote of field %1.").arg(count),
                         m_line);
            }
        } else {
            for (;;) {
                if (!ensure())
                    break;
                const qsizetype start = m_pos;
                const qsizetype size = m_text.size();
                const QChar *t = m_text.constData();
                while (m_pos < size && t[m_pos] != sep && t[m_pos] != u'\n' && t[m_pos] != u'\r')
                    ++m_pos;
                field.append(QStringView(t + start, m_pos - start));
                if (m_pos < size)
                    break;
            }
        }
        if (!ensure()) {
            fields.resize(count);
            return true;
        }
        const QChar c = m_text[m_pos++];
        if (c == sep)
            continue;
        if (c == u'\r' && ensure() && m_text[m_pos] == u'\n')
            ++m_pos;
        ++m_line;
        fields.resize(count);
        return true;
    }
}
