#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// What the About box asks the system about the machine. The calls mirror the old
// system's (version word, mode flags, the USER module's strings, free memory, free
// resources); a system that has no such thing answers nothing (nullopt), and then the
// box removes that row. Two calls serve systems without a version word or mode flags.
class SystemInfo
{
public:
    // Bits of the mode flags.
    static constexpr quint32 ProtectedMode = 1;
    static constexpr quint32 EnhancedMode = 32;
    static constexpr quint32 Coprocessor = 1024;
    // Numbers of the USER module's strings.
    static constexpr int UserNameString = 514;
    static constexpr int CompanyNameString = 515;

    virtual ~SystemInfo();

    // Low word: Windows major version in its low byte, minor in its high byte; high
    // word: DOS major version in its high byte, minor in its low byte.
    virtual std::optional<quint32> versionWord() const = 0;
    virtual std::optional<quint32> modeFlags() const = 0;
    // A string of the USER module read into a buffer of `capacity` characters: at most
    // capacity - 1 come back, as with the system's own call.
    virtual std::optional<QString> userModuleString(int id, int capacity) const = 0;
    // Memory free for programs, in bytes.
    virtual std::optional<quint64> freeMemory() const = 0;
    // Free system resources in percent.
    virtual std::optional<int> freeSystemResources() const = 0;

    // Where there is no version word: the system's own name and version, as it reports them.
    virtual std::optional<QString> systemVersion() const = 0;
    // Where there are no mode flags: whether the processor does floating point itself.
    virtual std::optional<bool> coprocessorPresent() const = 0;

    // The one the program asks: the live one unless a test put another in its place.
    static const SystemInfo &current();
    // nullptr restores the live one; the caller keeps ownership.
    static void setCurrent(const SystemInfo *info);
};
