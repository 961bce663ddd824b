#pragma once

#include "CsvReader.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

class SpreadsheetReader;

// Reads a sheet's rows on a thread of its own, a few thousand rows ahead of the work done
// with them, so that parsing and that work take the time of the slower rather than of
// both. The reader, opened at its sheet, is the thread's until this ends; what it throws
// is thrown here, after the rows read before it.
class SheetRowsAhead
{
public:
    explicit SheetRowsAhead(SpreadsheetReader &reader);
    ~SheetRowsAhead();
    SheetRowsAhead(const SheetRowsAhead &) = delete;
    SheetRowsAhead &operator=(const SheetRowsAhead &) = delete;

    bool next(CsvRecord &record);
    int line() const { return m_line; }
    qint64 position() const { return m_position; }
    qint64 size() const { return m_size; }
    QString sheetName() const { return m_sheetName; }
    QStringList sheets() const { return m_sheets; }
    CsvReader::Encoding encoding() const { return CsvReader::Encoding::Utf8; }
    QChar separator() const { return u','; }

private:
    struct Row
    {
        CsvRecord record;
        int line = 0;
        qint64 position = 0;
    };
    struct Batch
    {
        std::vector<Row> rows;
        std::size_t count = 0;
        qsizetype bytes = 0;
    };
    void run();

    SpreadsheetReader &m_reader;
    const qint64 m_size;
    const QString m_sheetName;
    const QStringList m_sheets;
    int m_line = 0;
    qint64 m_position = 0;
    Batch m_current; // the consumer's
    std::size_t m_next = 0; // in m_current

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Batch> m_full;
    std::vector<Batch> m_free;
    qsizetype m_waiting = 0; // bytes of the full batches
    std::atomic<bool> m_stopping = false; // read between rows, without the lock
    std::exception_ptr m_error;
    bool m_ended = false;
    bool m_stop = false;
    std::thread m_thread; // last: it starts once the rest is made
};
