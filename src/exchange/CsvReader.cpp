/*
 * Reads separated text record by record, from a file or from bytes in memory. Construction settles
 * the encoding and the separator, from the whole input or from its first 64 KB, and then goes back
 * to the start of the data. From there next() parses the current chunk and fill() brings the
 * following one, turning Windows-1252 into UTF-8 on the way, so the parser works on one encoding
 * only. When just the start was looked at, checkChunk() examines each chunk as it arrives, and a
 * later byte that breaks UTF-8 ends in NotUtf8 instead of a change of encoding midway.
 */
#include "CsvReader.h"

#include <QCoreApplication>

#include "ExchangeError.h"

#include <QFileInfo>

#include <cstring>

namespace {

constexpr qint64 ChunkSize = CsvReader::DefaultChunkSize;
constexpr qint64 SampleSize = 64 * 1024;

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five holes stay as they are.
constexpr char16_t Cp1252High[32]
    = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
       0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
       0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Windows-1252 bytes as UTF-8, appended to out.
void appendCp1252(QByteArray &out, const char *data, qsizetype size)
{
    // Three bytes for each input byte is the worst case, since the table holds nothing above
    // 0xFFFF; the last resize cuts off what was not used.
    const qsizetype at = out.size();
    out.resize(at + 3 * size);
    char *o = out.data() + at;
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(data[i]);
        if (c < 0x80) {
            *o++ = char(c);
            continue;
        }
        // Byte 0x80 becomes U+20AC and is written as E2 82 AC; 0xE9 keeps its value and is written
        // as C3 A9.
        const char16_t u = c < 0xA0 ? Cp1252High[c - 0x80] : char16_t(c);
        if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        }
    }
    out.resize(o - out.constData());
}

// Whether a byte can stand in a text file: control characters other than tab, line
// ends, form feed and the old end-of-file mark mean the file is something else.
bool textByte(uchar c)
{
    // Bytes from 0x80 up pass here and are left to the UTF-8 check. A zero byte fails, so UTF-16
    // text with ASCII characters in it is refused.
    return c >= 0x20 || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == 0x1A;
}

// UTF-8 checked across chunks: the bounds the next continuation byte must lie in.
struct Utf8Check
{
    // How many continuation bytes the current character still needs; it outlives a call of feed(),
    // so a character may be split between calls.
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
                    // examine() skips ASCII only while remaining is 0, so clearing it lets the
                    // quick path go on after the first bad byte.
                    remaining = 0;
                    return;
                }
                --remaining;
                // Only the first continuation byte can have narrower bounds; those after it may be
                // anything in 0x80..0xBF.
                lo = 0x80;
                hi = 0xBF;
                continue;
            }
            if (c < 0x80)
                continue;
            // 0xC0 and 0xC1 could only begin overlong forms, so they fall through to the invalid
            // case, as does a continuation byte with no lead.
            if (c >= 0xC2 && c <= 0xDF) {
                remaining = 1;
            } else if (c >= 0xE0 && c <= 0xEF) {
                remaining = 2;
                if (c == 0xE0)
                    lo = 0xA0; // no overlong forms
                else if (c == 0xED)
                    hi = 0x9F; // no surrogates
            } else if (c >= 0xF0 && c <= 0xF4) {
                // After 0xF0 a byte below 0x90 would be an overlong form; after 0xF4 one above
                // 0x8F would pass U+10FFFF.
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
// Separators, quotes and line ends are ASCII, the same bytes in either encoding.
QList<int> fieldCounts(QByteArrayView text, char sep, int maxRecords, bool truncated)
{
    QList<int> counts;
    int fields = 1;
    // any tells a record from an empty line. In "a;b\r\n" the CR counts the record and clears it,
    // so the LF adds nothing.
    bool inQuotes = false, any = false;
    for (qsizetype i = 0; i < text.size() && counts.size() < maxRecords; ++i) {
        const char c = text[i];
        if (inQuotes) {
            if (c == '"') {
                // A doubled quote is a quote character inside the field; both are passed and the
                // field stays open.
                if (i + 1 < text.size() && text[i + 1] == '"')
                    ++i;
                else
                    inQuotes = false;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = true;
            any = true;
        } else if (c == sep) {
            ++fields;
            any = true;
        } else if (c == '\n' || c == '\r') {
            if (any)
                counts << fields;
            fields = 1;
            any = false;
        } else {
            any = true;
        }
    }
    // The last record may lack a line end, but in a truncated sample it may also be cut short, and
    // its low count would make a good separator look inconsistent.
    if (any && !truncated && counts.size() < maxRecords)
        counts << fields;
    return counts;
}

char detectSeparator(QByteArrayView sample, bool truncated)
{
    const char candidates[] = {',', ';', '\t'};
    char best = ',';
    int bestFields = 1;
    bool bestConsistent = false;
    for (char sep : candidates) {
        const QList<int> counts = fieldCounts(sample, sep, 20, truncated);
        // A separator that does not split the first record is no candidate; if none does, the
        // comma stays.
        if (counts.isEmpty() || counts.first() < 2)
            continue;
        bool consistent = true;
        // With the records "a,b;c" and "1;2" the comma counts 2 and 1, the semicolon 2 and 2, so
        // the semicolon replaces the comma although both begin with 2.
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

// Eight bytes that are all printable ASCII, the bulk of most files.
inline bool printableAscii8(const uchar *p)
{
    quint64 w;
    memcpy(&w, p, 8);
    constexpr quint64 High = 0x8080808080808080ULL;
    // Adding 0x60 sets the high bit of a byte just when it is 0x20 or more. The first test must
    // hold as well: with bytes below 0x80 the sum is at most 0xDF, so nothing carries into the
    // neighbouring byte.
    return (w & High) == 0 && ((w + 0x6060606060606060ULL) & High) == High;
}

} // namespace

QStringList CsvRecord::texts() const
{
    QStringList out;
    out.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        out << text(i);
    return out;
}

CsvReader::CsvReader(const QString &path, Check check, std::optional<Encoding> encoding)
    : m_file(path)
    , m_name(QFileInfo(path).fileName())
    , m_fromFile(true)
{
    if (QFileInfo(path).isDir() || !m_file.open(QIODevice::ReadOnly))
        throw ExchangeError(
            QCoreApplication::translate("CsvReader", "The file \"%1\" cannot be opened: %2.")
                .arg(m_name, m_file.errorString()));
    m_size = m_file.size();
    begin(check, encoding);
}

CsvReader::CsvReader(const QByteArray &bytes,
                     qint64 chunkSize,
                     Check check,
                     std::optional<Encoding> encoding)
    : m_bytes(bytes)
    , m_size(bytes.size())
    , m_chunkSize(qMax<qint64>(1, chunkSize))
{
    begin(check, encoding);
}

CsvReader::~CsvReader() = default;

void CsvReader::begin(Check check, std::optional<Encoding> encoding)
{
    try {
        if (check == Check::WholeFileFirst) {
            // The whole pass decides the encoding by itself; the caller's encoding is used only in
            // the other branch.
            examine();
        } else {
            sample();
            if (encoding)
                m_encoding = *encoding;
            // Set after sample(), since notText() adds the file name itself only while checking.
            // Before that the name is added by the catch below.
            m_checking = true;
        }
    } catch (const ExchangeError &e) {
        if (m_name.isEmpty())
            throw;
        throw ExchangeError(QStringLiteral("\"%1\": %2").arg(m_name, e.text()));
    }
    // Looking at the input has moved the read position, so reading starts over.
    rewind();
}

qint64 CsvReader::readRaw(char *data, qint64 max)
{
    if (m_fromFile) {
        const qint64 n = m_file.read(data, max);
        if (n < 0)
            throw ExchangeError(
                QCoreApplication::translate("CsvReader", "The file \"%1\" cannot be read: %2.")
                    .arg(QFileInfo(m_file.fileName()).fileName(), m_file.errorString()));
        return n;
    }
    const qint64 n = qMin(max, m_bytes.size() - m_bytesPos);
    memcpy(data, m_bytes.constData() + m_bytesPos, size_t(n));
    m_bytesPos += n;
    return n;
}

void CsvReader::notText() const
{
    const QString what = QCoreApplication::translate("CsvReader",
                                                     "this is not a text file (it holds control "
                                                     "characters), so it cannot be read as CSV.");
    throw ExchangeError(
        m_name.isEmpty() || !m_checking ? what : QStringLiteral("\"%1\": %2").arg(m_name, what));
}

// One pass over the bytes before any record is read: a file that is not valid UTF-8
// anywhere is read as Windows-1252 throughout, never half one and half the other.
void CsvReader::examine()
{
    // A small file gets a buffer of its own size, an empty one still a single byte.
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
            // Not inside a character: an ASCII byte there is an error that feed() has to see.
            if (!utf8.remaining && i + 8 <= n && printableAscii8(p + i)) {
                i += 7;
                continue;
            }
            const uchar c = p[i];
            if (c >= 0x20 && c < 0x80 && !utf8.remaining)
                continue;
            if (!textByte(c))
                notText();
            // Once the UTF-8 check has failed the pass still goes on, as a control character
            // further along must refuse the file.
            if (utf8.valid)
                utf8.feed(p + i, 1);
        }
        if (sample.size() < SampleSize)
            sample.append(chunk.constData(), qMin(n, SampleSize - sample.size()));
        total += n;
    }
    // The input ended in the middle of a character.
    if (utf8.remaining)
        utf8.valid = false;
    if (sample.startsWith("\xEF\xBB\xBF"))
        m_encoding = utf8.valid ? Encoding::Utf8WithBom : Encoding::Windows1252;
    else
        m_encoding = utf8.valid ? Encoding::Utf8 : Encoding::Windows1252;
    // The mark is kept out of the sample so that it does not count as text of the first record.
    // When the rest is not UTF-8, the three bytes are ordinary Windows-1252 characters and stay.
    const qsizetype skip = m_encoding == Encoding::Utf8WithBom ? 3 : 0;
    m_separator = detectSeparator(QByteArrayView(sample).sliced(skip), total > sample.size());
}

// The first chunk alone: the encoding it shows, and the separator.
void CsvReader::sample()
{
    QByteArray sample(qBound<qint64>(0, m_size, SampleSize), Qt::Uninitialized);
    qint64 got = 0;
    // A read may give fewer bytes than asked for, so it is repeated until the sample is full or
    // the input ends.
    while (got < sample.size()) {
        const qint64 n = readRaw(sample.data() + got, sample.size() - got);
        if (n <= 0)
            break;
        got += n;
    }
    sample.resize(got);
    const bool truncated = m_size > got;
    Utf8Check utf8;
    const auto *p = reinterpret_cast<const uchar *>(sample.constData());
    for (qint64 i = 0; i < got; ++i) {
        if (!textByte(p[i]))
            notText();
        if (utf8.valid)
            utf8.feed(p + i, 1);
    }
    // A character cut by the sample's end is no fault of the file.
    const bool valid = utf8.valid && (truncated || !utf8.remaining);
    if (sample.startsWith("\xEF\xBB\xBF"))
        m_encoding = valid ? Encoding::Utf8WithBom : Encoding::Windows1252;
    else
        m_encoding = valid ? Encoding::Utf8 : Encoding::Windows1252;
    const qsizetype skip = m_encoding == Encoding::Utf8WithBom ? 3 : 0;
    m_separator = detectSeparator(QByteArrayView(sample).sliced(skip), truncated);
}

void CsvReader::rewind()
{
    if (m_fromFile) {
        if (!m_file.seek(0))
            throw ExchangeError(
                QCoreApplication::translate("CsvReader", "The file \"%1\" cannot be read: %2.")
                    .arg(QFileInfo(m_file.fileName()).fileName(), m_file.errorString()));
    } else {
        m_bytesPos = 0;
    }
    // Counts bytes of the source, the mark included, not the UTF-8 bytes made from them.
    m_consumed = 0;
    if (m_encoding == Encoding::Utf8WithBom) {
        char bom[3];
        m_consumed = readRaw(bom, 3);
    }
}

// The bytes of a chunk checked as they are read: text only, and UTF-8 where the file
// began as UTF-8.
void CsvReader::checkChunk(const uchar *p, qint64 n)
{
    // Any byte has a character in this encoding, so only control characters can be wrong.
    if (m_encoding == Encoding::Windows1252) {
        for (qint64 i = 0; i < n; ++i) {
            if (i + 8 <= n && printableAscii8(p + i)) {
                i += 7;
                continue;
            }
            if (!textByte(p[i]))
                notText();
        }
        return;
    }
    for (qint64 i = 0; i < n; ++i) {
        const uchar c = p[i];
        // Comes before the quick path, which would otherwise pass over ASCII standing where a
        // continuation byte is due. The state is kept in members because a character may begin in
        // one chunk and end in the next.
        if (m_utf8Remaining) {
            if (c < m_utf8Lo || c > m_utf8Hi)
                throw NotUtf8();
            --m_utf8Remaining;
            m_utf8Lo = 0x80;
            m_utf8Hi = 0xBF;
            continue;
        }
        if (i + 8 <= n && printableAscii8(p + i)) {
            i += 7;
            continue;
        }
        if (c < 0x80) {
            if (!textByte(c))
                notText();
        } else if (c >= 0xC2 && c <= 0xDF) {
            m_utf8Remaining = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            m_utf8Remaining = 2;
            if (c == 0xE0)
                m_utf8Lo = 0xA0; // no overlong forms
            else if (c == 0xED)
                m_utf8Hi = 0x9F; // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            m_utf8Remaining = 3;
            if (c == 0xF0)
                m_utf8Lo = 0x90;
            else if (c == 0xF4)
                m_utf8Hi = 0x8F;
        } else {
            throw NotUtf8();
        }
    }
}

bool CsvReader::fill()
{
    m_pos = 0;
    m_chunk.resize(0);
    while (m_chunk.isEmpty()) {
        if (m_atEnd)
            return false;
        // UTF-8 is read straight into the chunk; Windows-1252 goes through m_raw first, and the
        // check below sees those source bytes, not the converted ones.
        QByteArray &target = m_encoding == Encoding::Windows1252 ? m_raw : m_chunk;
        target.resize(m_chunkSize);
        const qint64 n = readRaw(target.data(), m_chunkSize);
        target.resize(qMax<qint64>(n, 0));
        if (n <= 0) {
            m_atEnd = true;
            // A character cut off by the end of the data shows only here, as no further byte comes
            // to contradict it.
            if (m_checking && m_utf8Remaining)
                throw NotUtf8();
            return false;
        }
        m_consumed += n;
        if (m_checking)
            checkChunk(reinterpret_cast<const uchar *>(target.constData()), n);
        if (m_encoding == Encoding::Windows1252)
            appendCp1252(m_chunk, m_raw.constData(), m_raw.size());
    }
    return true;
}

void CsvReader::fail(const QString &what, int line) const
{
    throw ExchangeError(
        QCoreApplication::translate("CsvReader", "Line %1: %2").arg(line).arg(what));
}

bool CsvReader::next(QStringList &fields)
{
    // The parse goes into the member m_record, whose fields are then turned into strings; at the
    // end of the data the list is left empty.
    if (!next(m_record)) {
        fields.clear();
        return false;
    }
    fields.resize(m_record.size());
    for (qsizetype i = 0; i < m_record.size(); ++i)
        fields[i] = m_record.text(i);
    return true;
}

bool CsvReader::next(CsvRecord &record)
{
    // The fields stand one after another in m_bytes, without separators or outer quotes, and
    // m_ends holds where each one stops. The record a,"b""c", gives the bytes ab"c and the ends 1,
    // 4, 4: the separator at the end makes an empty third field.
    QByteArray &out = record.m_bytes;
    out.resize(0);
    record.m_ends.resize(0);
    // Empty lines hold no record (spreadsheets often leave some at the end).
    for (;;) {
        if (!ensure())
            return false;
        const char c = m_chunk[m_pos];
        if (c == '\n') {
            ++m_pos;
            ++m_line;
        } else if (c == '\r') {
            ++m_pos;
            // The LF of a CR LF pair may be in the next chunk, so ensure() is asked again before
            // looking at it.
            if (ensure() && m_chunk[m_pos] == '\n')
                ++m_pos;
            ++m_line;
        } else {
            break;
        }
    }
    // A quoted field can run over several lines; an unclosed one is reported at the line where its
    // record began, not at the end of the file.
    m_recordLine = m_line;
    const char sep = m_separator;
    for (;;) {
        // A quote opens a quoted field only as the first byte of the field. A line holding just ""
        // is therefore a record with one empty field, unlike an empty line.
        if (ensure() && m_chunk[m_pos] == '"') {
            ++m_pos;
            bool crAtChunkEnd = false; // a CR whose LF may begin the next chunk
            for (;;) {
                if (!ensure())
                    fail(QCoreApplication::translate("CsvReader", "a quoted field is not closed."),
                         m_recordLine);
                // Fetched anew on each turn, because ensure() may have replaced the chunk and its
                // contents.
                const qsizetype start = m_pos;
                const qsizetype size = m_chunk.size();
                const char *t = m_chunk.constData();
                // A CR that ended the previous chunk is counted now if no LF follows; with an LF
                // the loop below counts the pair once.
                if (crAtChunkEnd && t[m_pos] != '\n')
                    ++m_line;
                crAtChunkEnd = false;
                qsizetype pos = m_pos;
                while (pos < size && t[pos] != '"') {
                    if (t[pos] == '\n')
                        ++m_line;
                    else if (t[pos] == '\r') {
                        if (pos + 1 == size)
                            crAtChunkEnd = true;
                        else if (t[pos + 1] != '\n')
                            ++m_line;
                    }
                    ++pos;
                }
                m_pos = pos;
                out.append(t + start, m_pos - start);
                // The chunk ran out before a quote was found: the field goes on in the next one.
                if (m_pos == size)
                    continue;
                ++m_pos; // the quote
                // Only the byte after a quote tells whether it closes the field or is half of a
                // doubled one, and that byte may be in the next chunk. At the end of the data the
                // quote closes the field.
                if (ensure() && m_chunk[m_pos] == '"') {
                    out.append('"');
                    ++m_pos;
                    continue;
                }
                break;
            }
            if (ensure()) {
                const char c = m_chunk[m_pos];
                if (c != sep && c != '\r' && c != '\n')
                    fail(QCoreApplication::translate("CsvReader",
                                                     "text follows the closing quote of field %1.")
                             .arg(record.m_ends.size() + 1),
                         m_line);
            }
        } else {
            // An unquoted field runs to the next separator or line end, over as many chunks as it
            // takes; a quote inside it is an ordinary character.
            for (;;) {
                if (!ensure())
                    break;
                const qsizetype start = m_pos;
                const qsizetype size = m_chunk.size();
                const char *t = m_chunk.constData();
                qsizetype pos = m_pos;
                while (pos < size && t[pos] != sep && t[pos] != '\n' && t[pos] != '\r')
                    ++pos;
                m_pos = pos;
                out.append(t + start, m_pos - start);
                if (m_pos < size)
                    break;
            }
        }
        record.m_ends.append(out.size());
        // The data may end without a line end; the record is complete all the same, and the next
        // call finds nothing more.
        if (!ensure())
            return true;
        const char c = m_chunk[m_pos++];
        // Another field always follows a separator, even when the line or the data ends right
        // after it.
        if (c == sep)
            continue;
        if (c == '\r' && ensure() && m_chunk[m_pos] == '\n')
            ++m_pos;
        ++m_line;
        return true;
    }
}
