#pragma once

#include <QString>
#include <functional>

namespace engine {

// Which kind of file system holds a file. SQLite's locks are only as good as the file
// system's, and network file systems are known to lose them, or a write, when the
// connection drops: a database file there can be damaged.
class FileSystemKind
{
public:
    // The file system's type number (statfs f_type) for a path; 0 when it cannot be read.
    using Probe = std::function<qint64(const QString &path)>;

    // The kind's name ("NFS", "SMB/CIFS", ...) when path lies on a network file system,
    // else empty. A file not yet made is judged by its folder.
    static QString networkName(const QString &path);

    // Replaces the system's answer (tests fake a mount with it); an empty probe restores it.
    static void setProbe(Probe probe);

    // The type numbers of the network file systems, as Linux names them.
    static constexpr qint64 Nfs = 0x6969;
    static constexpr qint64 Smb = 0x517B;
    static constexpr qint64 Cifs = 0xFF534D42;
    static constexpr qint64 Smb2 = 0xFE534D42;
};

} // namespace engine
