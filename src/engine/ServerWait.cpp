/*
 * Keeps the one installed wait and its thread's id under a single mutex, so that a reader sees
 * them as a pair, while the delay is a separate atomic that is read without the lock.
 */
#include "ServerWait.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {

namespace {
std::mutex g_mutex;
ServerWait *g_wait = nullptr;
std::thread::id g_thread;
std::atomic<int> g_delay {2000};
} // namespace

void ServerWait::install(ServerWait *wait)
{
    std::lock_guard lock(g_mutex);
    g_wait = wait;
    g_thread = std::this_thread::get_id();
}

ServerWait *ServerWait::forThisThread()
{
    std::lock_guard lock(g_mutex);
    return g_wait && g_thread == std::this_thread::get_id() ? g_wait : nullptr;
}

void ServerWait::setDelay(int milliseconds)
{
    g_delay = milliseconds < 0 ? 0 : milliseconds;
}

int ServerWait::delay()
{
    return g_delay;
}

} // namespace engine
