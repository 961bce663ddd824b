#include "FileHeader.h"

#include "platform/engine/EngineError.h"

#include <QFile>
#include <QFileInfo>

namespace engine::sqlite {

namespace {

quint32 be32(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 24) | (quint32(quint8(b[at + 1])) << 16)
           | (quint32(quint8(b[at + 2])) << 8) | quint32(quint8(b[at + 3]));
}

quint32 be16(const QByteArray &b, int at)
{
    return (quint32(quint8(b[at])) << 8) | quint32(quint8(b[at + 1]));
}

} // namespace

void checkDatabaseFile(const QString &absolutePath, const QString &shownName)
{
    static const QByteArray magic("SQLite format 3\0", 16);
    QFile file(absolutePath);
    if (!file.open(QIODevice::ReadOnly))
        throw EngineError(ErrorCode::IoFailure, shownName);
    const qint64 size = file.size();
    const QByteArray header = file.read(100);
    if (header.size() < 100) {
        // A cut-off database still starts with the magic text; anything else is no database.
        if (!header.isEmpty() && magic.startsWith(header.left(16)))
            throw EngineError(ErrorCode::DatabaseDamaged, shownName);
        throw EngineError(ErrorCode::NotADatabase, shownName);
    }
    if (!header.startsWith(magic))
        throw EngineError(ErrorCode::NotADatabase, shownName);

    quint32 pageSize = be16(header, 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0)
        throw EngineError(ErrorCode::DatabaseDamaged, shownName);

    // A crash in the middle of a commit leaves a journal that SQLite plays back on
    // open; the file's length means nothing until then.
    const bool recovering = QFileInfo(absolutePath + QStringLiteral("-journal")).size() > 0
                            || QFileInfo::exists(absolutePath + QStringLiteral("-wal"));
    if (recovering)
        return;
    if (size < qint64(pageSize))
        throw EngineError(ErrorCode::DatabaseDamaged, shownName);
    const quint32 changeCounter = be32(header, 24);
    const quint32 pageCount = be32(header, 28);
    const quint32 validFor = be32(header, 92);
    if (pageCount != 0 && validFor == changeCounter && size < qint64(pageCount) * pageSize)
        throw EngineError(ErrorCode::DatabaseDamaged, shownName);
}

} // namespace engine::sqlite
