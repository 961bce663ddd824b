#pragma once

#include "SystemInfo.h"

#include <QStringList>

// This machine as it is: no version word, mode flags, company or system resources (the
// box removes those rows); the user's full name (else the login name) as string 514;
// the memory available to programs; the system's own name and version; whether the
// processor says it does floating point.
class LiveSystemInfo : public SystemInfo
{
public:
    std::optional<quint32> versionWord() const override { return std::nullopt; }
    std::optional<quint32> modeFlags() const override { return std::nullopt; }
    std::optional<QString> userModuleString(int id, int capacity) const override;
    std::optional<quint64> freeMemory() const override;
    std::optional<int> freeSystemResources() const override { return std::nullopt; }
    std::optional<QString> systemVersion() const override;
    std::optional<bool> coprocessorPresent() const override;

    // Pieces of the above, on given text, so they are tested without this machine.
    // The first field of the account's comment field, else the login name.
    static std::optional<QString> userName(const QString &gecos, const QString &login);
    // MemAvailable of /proc/meminfo, in bytes.
    static std::optional<quint64> availableMemory(const QByteArray &meminfo);
    // From /proc/cpuinfo: "fpu" among x86 flags, "fp" or a "vfp" among ARM features.
    static std::optional<bool> floatingPoint(const QByteArray &cpuinfo);
};
