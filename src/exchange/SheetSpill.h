#pragma once

#include "CsvReader.h"

#include <QString>

#include <memory>
#include <vector>

// The rows of a sheet as its first read gave them, kept in a temporary file, so that the
// import reads them back instead of inflating and parsing the sheet a second time. The
// file has no name (or loses it as soon as it is made): it goes when the spill goes, and
// a killed program leaves nothing behind. Memory holds one buffer, whatever the sheet's
// size. A spill that cannot be written (no temporary folder, the disk full) stops being
// usable and keeps nothing; its reader is then the sheet itself, read again.
class SheetSpill
{
public:
    // For the rows of a file's sheet (by its place and name), in QDir::tempPath(); an
    // unusable spill where no file can be made there.
    SheetSpill(QString path, int sheet, QString sheetName);
    ~SheetSpill();
    SheetSpill(const SheetSpill &) = delete;
    SheetSpill &operator=(const SheetSpill &) = delete;

    // Keeps a row and the sheet's row number it is on.
    void add(int line, const CsvRecord &record);
    // Writes what is buffered; after it the rows can be read.
    void finish();
    bool usable() const { return m_fd >= 0 && m_finished; }
    bool holds(const QString &path, int sheet) const
    {
        return usable() && path == m_path && sheet == m_sheet;
    }

    // Thrown by a reader whose file cannot give back what was written: the caller undoes
    // its work and reads the sheet itself, as where no rows were kept.
    struct Unreadable
    {
    };
    // Reads the rows back in their order, as SpreadsheetReader gives them.
    class Reader
    {
    public:
        explicit Reader(const SheetSpill &spill);
        bool next(CsvRecord &record);
        bool next(QStringList &fields);
        int line() const { return m_line; }
        QString sheetName() const { return m_spill.m_sheetName; }
        qint64 position() const { return m_done; }
        qint64 size() const { return m_spill.m_written; }
        CsvReader::Encoding encoding() const { return CsvReader::Encoding::Utf8; }
        QChar separator() const { return u','; }

    private:
        bool need(qsizetype bytes);
        [[noreturn]] void failed() const;
        const SheetSpill &m_spill;
        std::vector<char> m_buffer;
        qsizetype m_pos = 0; // in m_buffer
        qsizetype m_end = 0;
        qint64 m_offset = 0; // of m_buffer's end in the file
        qint64 m_done = 0; // bytes of the rows given
        int m_line = 0;
        CsvRecord m_record; // for next(QStringList &)
    };

private:
    void write(const char *data, qsizetype size);
    void drop();
    const QString m_path;
    const int m_sheet;
    const QString m_sheetName;
    int m_fd = -1;
    bool m_finished = false;
    qint64 m_written = 0;
    std::vector<char> m_buffer;
};
