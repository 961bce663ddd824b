/*
 * Keeps a sheet's rows in an unnamed temporary file and gives them back in the same order. Rows
 * collect in a buffer that goes to the file when the next row would not fit; finish() writes the
 * rest, and only then does the spill count as usable. A failed write closes the file for good, so
 * m_fd tells later calls whether there is anything left to do. A Reader walks the file at an
 * offset of its own and compares the bytes it has given with m_written to know where the rows end.
 */
#include "SheetSpill.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t BufferSize = std::size_t(1) << 20;

// A row on file: its line and field count, each field's end, then the fields' bytes.
struct RowHead
{
    std::int32_t line;
    std::uint32_t fields;
};

int unnamedFile(const QString &folder)
{
    const QByteArray where = QFile::encodeName(folder);
#ifdef O_TMPFILE
    const int fd = ::open(where.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
#endif
    // Reached where O_TMPFILE is unknown or the open failed. mkostemp fills in the X's in place,
    // and after the unlink the open descriptor alone keeps the file alive.
    QByteArray name = where + "/.filemint-rows-XXXXXX";
    const int named = ::mkostemp(name.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(name.constData());
    return named;
}

} // namespace

SheetSpill::SheetSpill(QString path, int sheet, QString sheetName)
    : m_path(std::move(path))
    , m_sheet(sheet)
    , m_sheetName(std::move(sheetName))
    , m_fd(unnamedFile(QDir::tempPath()))
{
    if (m_fd >= 0)
        m_buffer.reserve(BufferSize);
}

SheetSpill::~SheetSpill()
{
    drop();
}

void SheetSpill::drop()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // From here on write(), add() and finish() find no file and do nothing.
    m_fd = -1;
    m_buffer = {};
}

void SheetSpill::write(const char *data, qsizetype size)
{
    while (size > 0 && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, data, std::size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            drop();
            return;
        }
        // A write may take only a part of the bytes; the loop goes on with the rest.
        data += n;
        size -= n;
        m_written += n;
    }
}

void SheetSpill::add(int line, const CsvRecord &record)
{
    if (m_fd < 0 || m_finished)
        return;
    const qsizetype fields = record.m_ends.size();
    const qsizetype bytes = record.m_bytes.size();
    if (bytes > INT32_MAX) {
        drop();
        return;
    }
    // Two fields "ab" and "c" need 8 bytes of head, two ends of 4 bytes each (2 and 3) and 3 bytes
    // of text: 19.
    const std::size_t need = sizeof(RowHead) + std::size_t(fields) * 4 + std::size_t(bytes);
    if (m_buffer.size() + need > BufferSize) {
        write(m_buffer.data(), qsizetype(m_buffer.size()));
        m_buffer.clear();
        if (m_fd < 0)
            return;
    }
    const RowHead head {std::int32_t(line), std::uint32_t(fields)};
    const auto put = [this](const void *data, std::size_t size) {
        const char *p = static_cast<const char *>(data);
        m_buffer.insert(m_buffer.end(), p, p + size);
    };
    put(&head, sizeof head);
    for (const qsizetype end : record.m_ends) {
        const std::uint32_t e = std::uint32_t(end);
        put(&e, 4);
    }
    put(record.m_bytes.constData(), std::size_t(bytes));
    // A row larger than the buffer goes out at once, so the buffer never grows past it.
    if (m_buffer.size() > BufferSize) {
        write(m_buffer.data(), qsizetype(m_buffer.size()));
        m_buffer.clear();
        m_buffer.shrink_to_fit();
        if (m_fd >= 0)
            m_buffer.reserve(BufferSize);
    }
}

void SheetSpill::finish()
{
    if (m_fd < 0 || m_finished)
        return;
    write(m_buffer.data(), qsizetype(m_buffer.size()));
    m_buffer = {};
    m_finished = m_fd >= 0;
}

SheetSpill::Reader::Reader(const SheetSpill &spill)
    : m_spill(spill)
    , m_buffer(BufferSize)
{ }

bool SheetSpill::Reader::need(qsizetype bytes)
{
    if (m_end - m_pos >= bytes)
        return true;
    // The bytes not yet consumed move to the front, so that a row split between two reads lies in
    // one piece. Pointers into the buffer taken earlier no longer fit.
    std::memmove(m_buffer.data(), m_buffer.data() + m_pos, std::size_t(m_end - m_pos));
    m_end -= m_pos;
    m_pos = 0;
    if (qsizetype(m_buffer.size()) < bytes)
        m_buffer.resize(std::size_t(bytes));
    while (m_end < bytes) {
        // pread goes by the reader's own offset and leaves the descriptor's position alone.
        const ssize_t n = ::pread(m_spill.m_fd, m_buffer.data() + m_end,
                                  m_buffer.size() - std::size_t(m_end), m_offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        m_end += n;
        m_offset += n;
    }
    return true;
}

// The file ends before all that was written, or reading it failed: never a short import.
void SheetSpill::Reader::failed() const
{
    throw Unreadable();
}

bool SheetSpill::Reader::next(CsvRecord &record)
{
    if (m_done >= m_spill.m_written)
        return false;
    if (!need(sizeof(RowHead)))
        failed();
    RowHead head;
    std::memcpy(&head, m_buffer.data() + m_pos, sizeof head);
    const qsizetype ends = qsizetype(head.fields) * 4;
    std::uint32_t bytes = 0;
    if (head.fields > 0) {
        if (!need(qsizetype(sizeof head) + ends))
            failed();
        // The last field's end is also the length of all the text, so the row's size is known
        // before its text is loaded.
        std::memcpy(&bytes, m_buffer.data() + m_pos + sizeof head + std::size_t(ends) - 4, 4);
    }
    const qsizetype row = qsizetype(sizeof head) + ends + qsizetype(bytes);
    if (!need(row))
        failed();
    // Taken after the last need(), which may move or reallocate the buffer. Rows are packed
    // without padding, so the numbers are copied out rather than read in place.
    const char *p = m_buffer.data() + m_pos + sizeof head;
    record.m_ends.resize(qsizetype(head.fields));
    for (qsizetype i = 0; i < qsizetype(head.fields); ++i) {
        std::uint32_t e;
        std::memcpy(&e, p + i * 4, 4);
        record.m_ends[i] = qsizetype(e);
    }
    record.m_bytes.resize(qsizetype(bytes));
    std::memcpy(record.m_bytes.data(), p + ends, bytes);
    m_line = head.line;
    m_pos += row;
    m_done += row;
    return true;
}

bool SheetSpill::Reader::next(QStringList &fields)
{
    if (!next(m_record))
        return false;
    fields = m_record.texts();
    return true;
}
