#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One record's fields as UTF-8, side by side in one buffer that the reader reuses from
// record to record: reading a record allocates nothing once the buffer is large enough.
class CsvRecord
{
public:
    qsizetype size() const { return m_ends.size(); }
    QByteArrayView field(qsizetype i) const
    {
        const qsizetype begin = i ? m_ends[i - 1] : 0;
        return QByteArrayView(m_bytes.constData() + begin, m_ends[i] - begin);
    }
    QString text(qsizetype i) const { return QString::fromUtf8(field(i)); }
    QStringList texts() const;

private:
    friend class CsvReader;
    friend class SpreadsheetReader;
    friend class SheetSpill;
    friend class SheetRowsAhead;
    QByteArray m_bytes;
    QList<qsizetype> m_ends; // where each field ends in m_bytes
};

// Reads a CSV file (RFC 4180) record by record, never holding more than a chunk of it
// besides the record. UTF-8 with or without a byte-order mark, Windows-1252 when the
// bytes are not valid UTF-8; the separator is the one of comma, semicolon and tab that
// splits the first records alike; quoted fields may hold separators, doubled quotes and
// line breaks; CR LF, LF and lone CR end lines, mixed too; the last line end may be
// missing. Empty lines are skipped. Throws ExchangeError for a file that is not text, a
// quote left open, or text after a closing quote, naming the line.
class CsvReader
{
public:
    enum class Encoding { Utf8, Utf8WithBom, Windows1252 };
    // When the file's bytes are checked: all before the first record, or as they are read,
    // so the first record (a header that is refused) comes without reading the rest.
    enum class Check { WholeFileFirst, AsItGoes };
    // Thrown, as it goes, at the first bytes that are not UTF-8 in a file that began as
    // UTF-8: the caller reads it again from the start as Windows1252, since a file is one
    // encoding throughout.
    struct NotUtf8
    {
    };
    static constexpr qint64 DefaultChunkSize = 1 << 20;

    // Opens and examines the file (encoding, separator). Throws ExchangeError. As it
    // goes, the encoding is the one given or else UTF-8 unless the first chunk is not.
    explicit CsvReader(const QString &path,
                       Check check = Check::WholeFileFirst,
                       std::optional<Encoding> encoding = {});
    // The same for bytes already in memory (the fuzz target, small tests); a small
    // chunk size puts chunk ends everywhere.
    explicit CsvReader(const QByteArray &bytes,
                       qint64 chunkSize = DefaultChunkSize,
                       Check check = Check::WholeFileFirst,
                       std::optional<Encoding> encoding = {});
    ~CsvReader();

    Encoding encoding() const { return m_encoding; }
    QChar separator() const { return QChar(uchar(m_separator)); }
    qint64 size() const { return m_size; }
    qint64 position() const { return m_consumed; } // bytes consumed so far, for progress

    // The next record's fields; false at the end of the file.
    bool next(CsvRecord &record);
    bool next(QStringList &fields);
    // 1-based line on which the record last returned begins.
    int line() const { return m_recordLine; }

private:
    void begin(Check check, std::optional<Encoding> encoding);
    void examine();
    void sample();
    void rewind();
    bool fill(); // the next chunk into m_chunk; false at the end
    void checkChunk(const uchar *p, qint64 n);
    [[noreturn]] void notText() const;
    [[noreturn]] void fail(const QString &what, int line) const;
    qint64 readRaw(char *data, qint64 max);
    bool ensure() { return m_pos < m_chunk.size() || fill(); }

    QFile m_file;
    QString m_name; // the file's name, for messages
    QByteArray m_bytes; // the in-memory source, when there is no file
    qint64 m_bytesPos = 0;
    bool m_fromFile = false;
    qint64 m_size = 0;
    qint64 m_chunkSize = DefaultChunkSize;
    qint64 m_consumed = 0;
    Encoding m_encoding = Encoding::Utf8;
    char m_separator = ',';
    bool m_checking = false; // checking the bytes as they are read

    QByteArray m_raw; // a chunk as read (Windows-1252)
    QByteArray m_chunk; // UTF-8, not yet parsed
    qsizetype m_pos = 0;
    int m_utf8Remaining = 0; // a UTF-8 sequence cut at a chunk's end
    uchar m_utf8Lo = 0x80, m_utf8Hi = 0xBF;
    bool m_atEnd = false;
    int m_line = 1;
    int m_recordLine = 0;
    CsvRecord m_record; // for next(QStringList &)
};
