#include "NewDatabaseFile.h"

#include <QCoreApplication>

#include "engine/EngineError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::sqlite {

void refuseCreate(int error, const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    switch (error) {
    case EEXIST:
        throw EngineError(ErrorCode::FileExists, path);
    case ELOOP:
        throw EngineError(ErrorCode::SymbolicLinkLoop, path);
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case EISDIR:
        throw EngineError(ErrorCode::InvalidPath, path);
    case ENOSPC:
    case EDQUOT:
        throw EngineError(
            ErrorCode::DiskFull,
            QCoreApplication::translate("EngineError", "%1 was not created.").arg(name));
    case EACCES:
    case EROFS:
    case EPERM:
        throw EngineError(ErrorCode::ReadOnlyFolder,
                          QCoreApplication::translate("EngineError", "(folder %1)")
                              .arg(QFileInfo(path).absolutePath()));
    case EIO:
        throw EngineError(
            ErrorCode::IoFailure,
            QCoreApplication::translate("EngineError", "%1 was not created.").arg(name));
    default:
        throw EngineError(
            ErrorCode::CannotCreateFile,
            QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(strerror(error))));
    }
}

namespace {

// 0, or the errno of the first failing write.
int writeAll(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        at += written;
        left -= written;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

void syncFolder(const QString &folder)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Puts the finished file in place; an existing file of that name is never replaced,
// even one made while this file was being built.
int moveIntoPlace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return errno;
    // A file system without that rename: a hard link fails on an existing name too.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return 0;
    }
    if (errno != EPERM && errno != ENOTSUP && errno != EOPNOTSUPP)
        return errno;
    struct stat st;
    if (::lstat(to.constData(), &st) == 0)
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// The unnamed file: true when it is in place, false when the file system has no unnamed
// files (the hidden one is used then). Throws for every other failure.
bool placeUnnamed(const QString &folder,
                  const QByteArray &target,
                  const QByteArray &bytes,
                  const QString &shownPath)
{
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL || errno == ENOSYS)
            return false;
        refuseCreate(errno, shownPath);
    }
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer {fd};
    if (const int error = writeAll(fd, bytes))
        refuseCreate(error, shownPath);
    // Linking through /proc needs no privilege, unlike AT_EMPTY_PATH; without /proc the
    // hidden file does it.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0)
        return true;
    const int error = errno;
    if (error == ENOENT && ::access("/proc/self/fd", F_OK) != 0)
        return false;
    // A file system that links no files, or a rule against linking: the rename way.
    if (error == EPERM || error == EOPNOTSUPP || error == EXDEV)
        return false;
    refuseCreate(error, shownPath);
}

void placeHidden(const QString &folder,
                 const QByteArray &target,
                 const QByteArray &bytes,
                 const QString &shownPath)
{
    QString temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder + u'/' + QLatin1String(CreationFilePrefix)
            + QStringLiteral("%1-%2")
                  .arg(::getpid())
                  .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
        fd = ::open(QFile::encodeName(temporary).constData(),
                    O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            refuseCreate(errno, shownPath);
    }
    const QByteArray encoded = QFile::encodeName(temporary);
    int error = writeAll(fd, bytes);
    ::close(fd);
    if (!error)
        error = moveIntoPlace(encoded, target);
    if (error) {
        ::unlink(encoded.constData());
        refuseCreate(error, shownPath);
    }
}

} // namespace

int removeStaleCreationFiles(const QString &folder)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList({QLatin1String(CreationFilePrefix) + u'*'},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        // ".filemint-new-<pid>-<16 hex digits>", perhaps with SQLite's "-journal".
        const QStringList parts = name.mid(qsizetype(sizeof CreationFilePrefix) - 1).split(u'-');
        bool isPid = false;
        const qint64 pid = parts.size() >= 2 ? parts.first().toLongLong(&isPid) : 0;
        if (!isPid || pid <= 0 || parts.at(1).size() != 16)
            continue; // not ours to judge
        if (::kill(pid_t(pid), 0) == 0 || errno != ESRCH)
            continue; // still running (or someone else's, whom we may not signal)
        if (QFile::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

void placeNewDatabaseFile(const QString &absolutePath,
                          const QByteArray &bytes,
                          const QString &shownPath)
{
    const QString folder = QFileInfo(absolutePath).absolutePath();
    removeStaleCreationFiles(folder);
    const QByteArray target = QFile::encodeName(absolutePath);
    if (!placeUnnamed(folder, target, bytes, shownPath))
        placeHidden(folder, target, bytes, shownPath);
    syncFolder(folder);
}

} // namespace engine::sqlite
