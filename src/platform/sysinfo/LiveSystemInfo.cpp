/*
 * Answers from the running Linux system: the password database and environment for the user, /proc
 * for memory and processor, Qt for the system's name. The members that read the machine hand the
 * raw text to static parsers, which hold the rules for reading it. A source without a usable
 * answer leads to a fallback where there is one, and otherwise to nullopt.
 */
#include "LiveSystemInfo.h"

#include <QFile>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

namespace {
QByteArray readProcFile(const char *path)
{
    QFile file(QString::fromLatin1(path));
    // Files under /proc report size 0: read until the end instead of by size.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
} // namespace

std::optional<QString> LiveSystemInfo::userName(const QString &gecos, const QString &login)
{
    // Only the text before the first comma counts: "Ann Smith,Room 4" gives "Ann Smith", while
    // ",Room 4" falls back to the login.
    const QString full = gecos.section(QLatin1Char(','), 0, 0).trimmed();
    if (!full.isEmpty())
        return full;
    if (!login.trimmed().isEmpty())
        return login.trimmed();
    return std::nullopt;
}

std::optional<QString> LiveSystemInfo::userModuleString(int id, int capacity) const
{
    // There is no registered company on this system: only the user is answered.
    if (id != UserNameString || capacity <= 0)
        return std::nullopt;
    QString gecos, login;
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd *found = nullptr;
    // getpwuid_r() also returns 0 when the user has no entry, with found left null, so both are
    // tested. The strings of the entry lie in buffer, which must outlive these conversions.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found) {
        gecos = QString::fromLocal8Bit(found->pw_gecos ? found->pw_gecos : "");
        login = QString::fromLocal8Bit(found->pw_name ? found->pw_name : "");
    }
    // LOGNAME counts only when USER is not set at all; a USER that is set but empty stays empty.
    if (login.isEmpty())
        login = qEnvironmentVariable("USER", qEnvironmentVariable("LOGNAME"));
    std::optional<QString> name = userName(gecos, login);
    if (name)
        name = name->left(capacity - 1);
    return name;
}

std::optional<quint64> LiveSystemInfo::availableMemory(const QByteArray &meminfo)
{
    for (const QByteArray &line : meminfo.split('\n')) {
        if (!line.startsWith("MemAvailable:"))
            continue;
        // The key is 13 characters long. "MemAvailable:   8000 kB" leaves "8000" and "kB", which
        // makes 8192000 bytes; a bad number or another unit is passed over.
        const QList<QByteArray> parts = line.mid(13).simplified().split(' ');
        bool ok = false;
        const quint64 kb = parts.value(0).toULongLong(&ok);
        if (ok && parts.value(1) == "kB")
            return kb * 1024;
    }
    return std::nullopt;
}

std::optional<quint64> LiveSystemInfo::freeMemory() const
{
    if (const auto available = availableMemory(readProcFile("/proc/meminfo")))
        return available;
    // Free pages leave out the caches the kernel could give back, so this usually lower figure is
    // only the fallback.
    const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return quint64(pages) * quint64(pageSize);
    return std::nullopt;
}

std::optional<QString> LiveSystemInfo::systemVersion() const
{
    const QString name = QSysInfo::prettyProductName().trimmed();
    if (!name.isEmpty())
        return name;
    return std::nullopt;
}

// Gives three answers: true at the first flags line that names floating point, false if there were
// such lines but none did, and nullopt if there were none, as with an unreadable file.
std::optional<bool> LiveSystemInfo::floatingPoint(const QByteArray &cpuinfo)
{
    std::optional<bool> answer;
    for (const QByteArray &line : cpuinfo.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon < 0)
            continue;
        const QByteArray key = line.left(colon).trimmed();
        if (key != "flags" && key != "Features")
            continue;
        bool present = false;
        // "fpu" and "fp" must match whole, so "fpu_exception" does not count, while "vfpv3" passes
        // by its prefix.
        for (const QByteArray &flag : line.mid(colon + 1).simplified().split(' '))
            if (flag == "fpu" || flag == "fp" || flag.startsWith("vfp"))
                present = true;
        if (present)
            return true;
        answer = false;
    }
    return answer;
}

std::optional<bool> LiveSystemInfo::coprocessorPresent() const
{
    return floatingPoint(readProcFile("/proc/cpuinfo"));
}
