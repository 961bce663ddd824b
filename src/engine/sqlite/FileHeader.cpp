#include "FileHeader.h"

#include "engine/EngineError.h"

#include <QFile>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::sqlite {

namespace {

quint32 be32(const unsigned char *b, int at)
{
    return (quint32(b[at]) << 24) | (quint32(b[at + 1]) << 16) | (quint32(b[at + 2]) << 8)
        | quint32(b[at + 3]);
}

quint32 be16(const unsigned char *b, int at)
{
    return (quint32(b[at]) << 8) | quint32(b[at + 1]);
}

} // namespace

void checkDatabaseFile(const QString &absolutePath, const QString &shownName)
{
    // The system calls themselves: this runs on every open, and Qt's file classes cost
    // several times the reads.
    static const char magic[16]
        = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    const QByteArray encoded = QFile::encodeName(absolutePath);
    const int fd = ::open(encoded.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw EngineError(ErrorCode::IoFailure, shownName);
    struct stat st;
    unsigned char header[100];
    ssize_t got = 0;
    const bool statted = ::fstat(fd, &st) == 0;
    while (statted && got < ssize_t(sizeof header)) {
        const ssize_t n = ::pread(fd, header + got, sizeof header - size_t(got), got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    const bool readError
        = got < ssize_t(sizeof header) && statted && st.st_size >= qint64(sizeof header);
    ::close(fd);
    if (!statted || readError)
        throw EngineError(ErrorCode::IoFailure, shownName);
    const qint64 size = st.st_size;
    if (got < ssize_t(sizeof header)) {
        // A cut-off database still starts with the magic text; anything else is no database.
        if (got > 0 && std::memcmp(header, magic, size_t(qMin<ssize_t>(got, 16))) == 0)
            throw EngineError(ErrorCode::DatabaseDamaged, shownName);
        throw EngineError(ErrorCode::NotADatabase, shownName);
    }
    if (std::memcmp(header, magic, sizeof magic) != 0)
        throw EngineError(ErrorCode::NotADatabase, shownName);

    quint32 pageSize = be16(header, 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        throw EngineError(ErrorCode::DatabaseDamaged, shownName);

    const quint32 changeCounter = be32(header, 24);
    const quint32 pageCount = be32(header, 28);
    const quint32 validFor = be32(header, 92);
    const bool cutShort = size < qint64(pageSize)
        || (pageCount != 0 && validFor == changeCounter && size < qint64(pageCount) * pageSize);
    if (!cutShort)
        return;
    // A crash in the middle of a commit leaves a journal that SQLite plays back on
    // open; the file's length means nothing until then. Asked only when the length is
    // wrong: two system calls fewer on every sound open.
    struct stat journal;
    const bool recovering
        = (::stat((encoded + "-journal").constData(), &journal) == 0 && journal.st_size > 0)
        || ::access((encoded + "-wal").constData(), F_OK) == 0;
    if (!recovering)
        throw EngineError(ErrorCode::DatabaseDamaged, shownName);
}

} // namespace engine::sqlite
