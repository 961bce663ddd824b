#include "FileSystemKind.h"

#include <QFile>
#include <QFileInfo>

#include <sys/vfs.h>

namespace engine {

namespace {

struct NetworkKind
{
    qint64 type;
    const char *name;
};
// FUSE is left out: it serves local disks (NTFS, exFAT) as often as remote ones.
constexpr NetworkKind NetworkKinds[] = {
    {FileSystemKind::Nfs, "NFS"},
    {FileSystemKind::Smb, "SMB/CIFS"},
    {FileSystemKind::Cifs, "SMB/CIFS"},
    {FileSystemKind::Smb2, "SMB/CIFS"},
    {0x564C, "NetWare"},
    {0x5346414F, "AFS"},
    {0x6B414653, "AFS"},
    {0x73757245, "Coda"},
    {0x00C36400, "Ceph"},
    {0x01021997, "9P"},
    {0x0BD00BD0, "Lustre"},
    {0x01161970, "GFS2"},
    {0x7461636F, "OCFS2"},
    {0x13661366, "OrangeFS"},
};

qint64 systemProbe(const QString &path)
{
    struct statfs facts
    {
    };
    if (::statfs(QFile::encodeName(path).constData(), &facts) != 0)
        return 0;
    // f_type is signed on some architectures: CIFS's number must not come out negative.
    return qint64(quint32(facts.f_type));
}

FileSystemKind::Probe &probe()
{
    static FileSystemKind::Probe current = systemProbe;
    return current;
}

} // namespace

QString FileSystemKind::networkName(const QString &path)
{
    const QFileInfo info(path);
    const QString existing = info.exists() ? info.absoluteFilePath() : info.absolutePath();
    const qint64 type = probe()(existing);
    for (const NetworkKind &kind : NetworkKinds)
        if (kind.type == type)
            return QString::fromLatin1(kind.name);
    return QString();
}

void FileSystemKind::setProbe(Probe replacement)
{
    probe() = replacement ? std::move(replacement) : Probe(systemProbe);
}

} // namespace engine
