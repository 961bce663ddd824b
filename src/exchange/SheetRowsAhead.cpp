/*
 * Parses rows on a background thread and hands them over in batches. run() takes a used batch from
 * m_free if there is one, fills it outside the lock and queues it in m_full; next() moves it to
 * m_current, deals out its rows and returns it to m_free. m_mutex guards both queues, the byte
 * count and the end, stop and error state, while m_current and the current line and position
 * belong to the caller alone.
 */
#include "SheetRowsAhead.h"

#include "SpreadsheetReader.h"

namespace {
constexpr std::size_t BatchRows = 512;
constexpr std::size_t Depth = 4;
// Bytes of a batch, and of the batches waiting, past which no more are added: a sheet of
// huge rows holds a few rows ahead, not thousands. A row's buffers past this are let go
// before the slot takes another row.
constexpr qsizetype BatchBytes = qsizetype(1) << 20;
constexpr qsizetype WaitingBytes = 4 * BatchBytes;
constexpr qsizetype KeptEnds = 4096;
} // namespace

// The thread starts last, so the reader's size and names are copied before the thread begins to
// use it; the getters answer from these copies.
SheetRowsAhead::SheetRowsAhead(SpreadsheetReader &reader)
    : m_reader(reader)
    , m_size(reader.size())
    , m_sheetName(reader.sheetName())
    , m_sheets(reader.sheets())
    , m_thread([this] { run(); })
{ }

SheetRowsAhead::~SheetRowsAhead()
{
    // Ends a batch between two rows, so join() waits for one row at most, not for a full batch.
    m_stopping = true;
    {
        // Set under the lock, so the notification cannot fall between the thread's test of m_stop
        // and its wait.
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void SheetRowsAhead::run()
{
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] {
                return m_full.empty() || (m_full.size() < Depth && m_waiting < WaitingBytes)
                    || m_stop;
            });
            if (m_stop)
                return;
            if (!m_free.empty()) {
                batch = std::move(m_free.back());
                m_free.pop_back();
            }
        }
        // A reused batch keeps its rows and their buffers; count tells how many are valid.
        batch.rows.resize(BatchRows);
        batch.count = 0;
        batch.bytes = 0;
        bool more = true;
        std::exception_ptr error;
        try {
            while (batch.count < BatchRows && batch.bytes < BatchBytes && !m_stopping) {
                Row &row = batch.rows[batch.count];
                if (row.record.m_bytes.capacity() > BatchBytes)
                    row.record.m_bytes = QByteArray();
                if (row.record.m_ends.capacity() > KeptEnds)
                    row.record.m_ends = QList<qsizetype>();
                more = m_reader.next(row.record);
                if (!more)
                    break;
                row.line = m_reader.line();
                row.position = m_reader.position();
                // The limit is tested before each row, so a batch exceeds it by no more than its
                // last row.
                batch.bytes += row.record.m_bytes.size() + row.record.m_ends.size() * 8;
                ++batch.count;
            }
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is kept for
            // next() to throw.
            error = std::current_exception();
            more = false;
        }
        std::lock_guard lock(m_mutex);
        if (batch.count > 0) {
            m_waiting += batch.bytes;
            m_full.push_back(std::move(batch));
        }
        // Set under the same lock as the last batch is queued, so the consumer gets those rows
        // before the end or the error.
        if (!more) {
            m_error = error;
            m_ended = true;
        }
        m_changed.notify_all();
        if (!more)
            return;
    }
}

bool SheetRowsAhead::next(CsvRecord &record)
{
    // Also true on the first call, when both are 0.
    if (m_next == m_current.count) {
        std::unique_lock lock(m_mutex);
        if (!m_current.rows.empty())
            m_free.push_back(std::move(m_current));
        m_current = Batch();
        m_next = 0;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_full.empty() || m_ended; });
        if (m_full.empty()) {
            // The exchange clears the error, so it is thrown once and later calls return false.
            if (m_error)
                std::rethrow_exception(std::exchange(m_error, nullptr));
            return false;
        }
        m_current = std::move(m_full.front());
        m_full.pop_front();
        m_waiting -= m_current.bytes;
    }
    Row &row = m_current.rows[m_next++];
    // Swapped, so the record's buffers go back to the thread for a later row.
    std::swap(record.m_bytes, row.record.m_bytes);
    std::swap(record.m_ends, row.record.m_ends);
    m_line = row.line;
    m_position = row.position;
    return true;
}
