#pragma once

#include "SystemInfo.h"

#include <QHash>

// Answers like the old system, from the values a test sets: by default Windows 3.10 in
// enhanced mode on DOS 6.20, with a co-processor, a registered user and company, 8 MB
// of free memory and 63% free resources.
class FakeSystemInfo : public SystemInfo
{
public:
    // The version word of Windows major.minor on DOS dosMajor.dosMinor.
    static quint32 makeVersionWord(int major, int minor, int dosMajor, int dosMinor);

    std::optional<quint32> version = makeVersionWord(3, 10, 6, 20);
    std::optional<quint32> flags = ProtectedMode | EnhancedMode | Coprocessor;
    QHash<int, QString> strings {{UserNameString, QStringLiteral("Ann Smith")},
                                 {CompanyNameString, QStringLiteral("Smith Books")}};
    std::optional<quint64> memory = 8ull * 1024 * 1024;
    std::optional<int> resources = 63;
    std::optional<QString> ownVersion;
    std::optional<bool> coprocessor;

    std::optional<quint32> versionWord() const override { return version; }
    std::optional<quint32> modeFlags() const override { return flags; }
    std::optional<QString> userModuleString(int id, int capacity) const override;
    std::optional<quint64> freeMemory() const override { return memory; }
    std::optional<int> freeSystemResources() const override { return resources; }
    std::optional<QString> systemVersion() const override { return ownVersion; }
    std::optional<bool> coprocessorPresent() const override { return coprocessor; }
};
