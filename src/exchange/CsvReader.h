#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>

// Reads a CSV file (RFC 4180) record by record, never holding more than a chunk of it.
// UTF-8 with or without a byte-order mark, Windows-1252 when the bytes are not valid
// UTF-8; the separator is the one of comma, semicolon and tab that splits the first
// records alike; quoted fields may hold separators, doubled quotes and line breaks;
// CR LF, LF and lone CR end lines, mixed too; the last line end may be missing. Empty
// lines are skipped. Throws ExchangeError for a file that is not text, a quote left
// open, or text after a closing quote, naming the line.
class CsvReader
{
public:
    enum class Encoding { Utf8, Utf8WithBom, Windows1252 };
    static constexpr qint64 DefaultChunkSize = 1 << 20;

    // Opens and examines the file (encoding, separator). Throws ExchangeError.
    explicit CsvReader(const QString &path);
    // The same for bytes already in memory (the fuzz target, small tests); a small
    // chunk size puts chunk ends everywhere.
    explicit CsvReader(const QByteArray &bytes, qint64 chunkSize = DefaultChunkSize);
    ~CsvReader();

    Encoding encoding() const { return m_encoding; }
    QChar separator() const { return m_separator; }
    qint64 size() const { return m_size; }
    qint64 position() const; // bytes consumed so far, for progress

    // The next record's fields; false at the end of the file.
    bool next(QStringList &fields);
    // 1-based line on which the record last returned begins.
    int line() const { return m_recordLine; }

private:
    void examine();
    bool fill(); // decodes the next chunk into m_text; false at the end
    [[noreturn]] void fail(const QString &what, int line) const;
    qint64 readRaw(char *data, qint64 max);

    QFile m_file;
    QByteArray m_bytes; // the in-memory source, when there is no file
    qint64 m_bytesPos = 0;
    bool m_fromFile = false;
    qint64 m_size = 0;
    qint64 m_chunkSize = DefaultChunkSize;
    qint64 m_consumed = 0;
    Encoding m_encoding = Encoding::Utf8;
    QChar m_separator = u',';

    QString m_text; // decoded, not yet parsed
    qsizetype m_pos = 0;
    QByteArray m_pending; // a UTF-8 sequence cut at a chunk's end
    bool m_atEnd = false;
    int m_line = 1;
    int m_recordLine = 0;
};
