/*
 * Packs version numbers into one word and cuts stored strings to the caller's buffer size.
 */
#include "FakeSystemInfo.h"

quint32 FakeSystemInfo::makeVersionWord(int major, int minor, int dosMajor, int dosMinor)
{
    // Windows 3.10 on DOS 6.20 gives low 0x0A03 and high 0x0614, together 0x06140A03.
    const quint32 low = quint32(major & 0xff) | (quint32(minor & 0xff) << 8);
    const quint32 high = quint32(dosMinor & 0xff) | (quint32(dosMajor & 0xff) << 8);
    return low | (high << 16);
}

std::optional<QString> FakeSystemInfo::userModuleString(int id, int capacity) const
{
    const auto it = strings.find(id);
    if (it == strings.end() || capacity <= 0)
        return std::nullopt;
    // One place is kept for the terminating null, so a capacity of 1 gives an empty string.
    return it.value().left(capacity - 1);
}
