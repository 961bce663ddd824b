/*
 * Keeps one replaceable pointer to the object that answers; while it is null, a live object built
 * on first use does.
 */
#include "SystemInfo.h"

#include "LiveSystemInfo.h"

namespace {
const SystemInfo *g_current = nullptr;
}

SystemInfo::~SystemInfo() = default;

const SystemInfo &SystemInfo::current()
{
    static const LiveSystemInfo live;
    return g_current ? *g_current : live;
}

void SystemInfo::setCurrent(const SystemInfo *info)
{
    g_current = info;
}
