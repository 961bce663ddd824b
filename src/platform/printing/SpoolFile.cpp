#include "SpoolFile.h"

#include "PrintError.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {
bool unnamedAllowed = true;

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString randomPart()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString part;
    for (int i = 0; i < 6; ++i)
        part += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
    return part;
}

// Creates a new hidden spool name in the folder; the descriptor, or -1 with errno set.
int createHidden(const QString &folder, QString &name)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = QDir(folder).filePath(SpoolFile::hiddenNamePrefix(::getpid()) + randomPart()
                                     + QStringLiteral(".pdf"));
        const int fd
            = ::open(encoded(name).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// When a running process started, from its clock ticks since boot.
std::optional<QDateTime> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    QFile system(QStringLiteral("/proc/stat"));
    if (!stat.open(QIODevice::ReadOnly) || !system.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    // The command name may hold blanks and parentheses: fields count after the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 1).simplified().split(' ');
    constexpr int StartTime = 19; // field 22 of the line; the fields here start at 3
    if (fields.size() <= StartTime)
        return std::nullopt;
    qint64 boot = -1;
    for (const QByteArray &entry : system.readAll().split('\n'))
        if (entry.startsWith("btime "))
            boot = entry.mid(6).trimmed().toLongLong();
    const long ticks = ::sysconf(_SC_CLK_TCK);
    if (boot < 0 || ticks <= 0)
        return std::nullopt;
    return QDateTime::fromSecsSinceEpoch(boot + fields[StartTime].toLongLong() / ticks);
}

bool isStale(qint64 pid, const QFileInfo &file)
{
    if (::kill(pid_t(pid), 0) == -1 && errno == ESRCH)
        return true;
    // A running process of that id that began after the file was last written is not
    // the one that made it. (A spool being written is younger than its process.)
    const std::optional<QDateTime> start = processStart(pid);
    return start && file.lastModified().addSecs(2) < *start;
}
} // namespace

SpoolFile::~SpoolFile()
{
    remove();
}

QString SpoolFile::hiddenNamePrefix(qint64 pid, const QString &host)
{
    // The host too: a folder shared over the network may hold another machine's spool,
    // whose process id means nothing here.
    QString safeHost = host.isNull() ? QSysInfo::machineHostName() : host;
    safeHost.replace(u'/', u'_');
    return QStringLiteral(".filemint-print-%1.%2-").arg(pid).arg(safeHost);
}

void SpoolFile::setUnnamedAllowed(bool allowed)
{
    unnamedAllowed = allowed;
}

void SpoolFile::open(const QString &folder, const QString &target)
{
    remove();
    m_target = target;
    m_folder = folder;
    removeStale(folder);
#ifdef O_TMPFILE
    if (unnamedAllowed) {
        const int fd = ::open(encoded(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0) {
            m_fd = fd;
            return;
        }
        // File systems without unnamed files say so in one of these ways.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOSYS)
            throw PrintError(PrintError::PdfNotCreated, target, reason(errno));
    }
#endif
    QString name;
    const int fd = createHidden(folder, name);
    if (fd < 0)
        throw PrintError(PrintError::PdfNotCreated, target, reason(errno));
    m_fd = fd;
    m_named = name;
}

QString SpoolFile::writePath() const
{
    return m_named.isEmpty() ? QStringLiteral("/proc/self/fd/%1").arg(m_fd) : m_named;
}

QString SpoolFile::readPath() const
{
    return m_named.isEmpty() ? QStringLiteral("/proc/%1/fd/%2").arg(::getpid()).arg(m_fd) : m_named;
}

void SpoolFile::checkWhole()
{
    if (::fsync(m_fd) != 0)
        throw PrintError(PrintError::PdfNotWritten, m_target, reason(errno));
    struct stat info = {};
    char tail[32] = {};
    const bool read = ::fstat(m_fd, &info) == 0 && info.st_size > 0
        && ::pread(m_fd, tail, sizeof tail - 1,
                   std::max<off_t>(0, info.st_size - off_t(sizeof tail - 1)))
            > 0;
    if (!read || !std::strstr(tail, "%%EOF"))
        throw PrintError(PrintError::PdfNotWritten, m_target,
                         whyNotWritten(QCoreApplication::translate(
                             "SpoolFile", "it could not be written whole")));
}

QString SpoolFile::whyNotWritten(const QString &seen) const
{
    struct statvfs room = {};
    if (::statvfs(encoded(m_folder).constData(), &room) == 0 && room.f_bavail == 0)
        return QCoreApplication::translate("SpoolFile", "the disk is full");
    return seen;
}

void SpoolFile::moveTo(const QString &target)
{
    const QByteArray to = encoded(QFileInfo(target).absoluteFilePath());
    // The report gets the modes of any new file; the spool was private.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(m_fd, 0666 & ~mask);
    QString from = m_named;
    if (from.isEmpty()) {
        // An unnamed file cannot take the place of an existing one: it is linked under a
        // hidden name first, then renamed over the target.
        const QByteArray self = encoded(writePath());
        int linked = -1;
        for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
            from = QFileInfo(target).absoluteDir().filePath(
                hiddenNamePrefix(::getpid()) + randomPart() + QStringLiteral(".pdf"));
            linked = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(from).constData(),
                              AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno != EEXIST)
                break;
        }
        if (linked != 0)
            throw PrintError(PrintError::PdfNotCreated, target, reason(errno));
    }
    if (std::rename(encoded(from).constData(), to.constData()) != 0) {
        const int error = errno;
        if (m_named.isEmpty())
            ::unlink(encoded(from).constData());
        throw PrintError(PrintError::PdfNotCreated, target, reason(error));
    }
    m_named.clear(); // it is the target now
    remove();
}

void SpoolFile::remove() noexcept
{
    if (!m_named.isEmpty()) {
        ::unlink(encoded(m_named).constData());
        m_named.clear();
    }
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

void SpoolFile::removeStale(const QString &folder)
{
    const QDir dir(folder);
    const QString lead = QStringLiteral(".filemint-print-");
    const QString here = hiddenNamePrefix(0).mid(lead.size() + 2); // "<host>-"
    for (const QFileInfo &file : dir.entryInfoList({lead + QStringLiteral("*.*-*.pdf")},
                                                   QDir::Files | QDir::Hidden | QDir::System)) {
        // ".filemint-print-<pid>.<host>-XXXXXX.pdf"; the random part holds no '-'.
        const QString name = file.fileName();
        const QString middle = name.mid(lead.size(), name.lastIndexOf(u'-') + 1 - lead.size());
        const qsizetype dot = middle.indexOf(u'.');
        bool ok = false;
        const qint64 pid = middle.left(dot).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == ::getpid() || middle.mid(dot + 1) != here)
            continue;
        if (isStale(pid, file))
            QFile::remove(file.absoluteFilePath());
    }
}
