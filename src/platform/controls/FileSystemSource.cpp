/*
 * Reads drives and folders from this machine through Qt and keeps the process-wide choice of
 * source. current() gives the installed source, or the live one while g_current is null.
 * setCurrent() only stores the pointer, so the installed object must outlive its use, and no list
 * is told to refresh.
 */
#include "FileSystemSource.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>

namespace {

class LiveFileSystemSource final : public FileSystemSource
{
public:
    QStringList drives() const override
    {
        QStringList roots {QDir::homePath()};
        for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
            if (!volume.isValid() || !volume.isReady())
                continue;
            // Pseudo file systems (proc, sysfs, cgroups ...) hold no user data.
            const QByteArray device = volume.device();
            // A tmpfs on /run is dropped and /dev/sda1 is kept; the root volume stays whatever its
            // device is called, such as an overlay in a container.
            if (!device.startsWith('/') && volume.rootPath() != QLatin1String("/"))
                continue;
            const QString root = QDir::cleanPath(volume.rootPath());
            if (!roots.contains(root))
                roots << root;
        }
        return roots;
    }

    QStringList subfolders(const QString &path) const override
    {
        return QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QStringList files(const QString &path) const override
    {
        return QDir(path).entryList(QDir::Files);
    }

    bool isFolder(const QString &path) const override { return QFileInfo(path).isDir(); }
};

FileSystemSource *g_current = nullptr;

} // namespace

FileSystemSource *FileSystemSource::live()
{
    static LiveFileSystemSource source;
    return &source;
}

FileSystemSource *FileSystemSource::current()
{
    return g_current ? g_current : live();
}

void FileSystemSource::setCurrent(FileSystemSource *source)
{
    g_current = source;
}

void FileSystemSource::sortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        // std::sort is not stable, so names that fold alike need the exact comparison: "A.txt"
        // comes before "a.txt" whatever order they arrived in.
        return folded != 0 ? folded < 0 : a < b;
    });
}
