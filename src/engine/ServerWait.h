#pragma once

namespace engine {

// How the engine waits for a database server that is slow to answer. Every statement
// waits on the connection's socket in short steps; once one has gone unanswered for
// delay(), the wait installed by the windows' thread is asked at every step (there the
// windows show a progress window with Cancel and let events run). A false answer gives
// the statement up: the connection is dropped and the call throws ConnectionLost; the
// next call outside a transaction connects again.
//
// Other threads are never asked: there a connection being made is given up after the
// connect timeout, as on the windows' thread. With no wait installed a statement waits as
// long as the server takes (a silent network is still noticed by TCP keepalives).
class ServerWait
{
public:
    virtual ~ServerWait() = default;

    // The statement has waited waitedMs so far; false gives it up.
    virtual bool waiting(int waitedMs) = 0;
    // The statement that was waited for is answered or given up.
    virtual void ended() = 0;

    // Installs wait for the calling thread (nullptr: none). The caller keeps it alive.
    static void install(ServerWait *wait);
    // The installed wait when called on the thread that installed it, else nullptr.
    static ServerWait *forThisThread();

    // How long a statement runs before the wait is asked (2000 ms unless set).
    static void setDelay(int milliseconds);
    static int delay();
};

} // namespace engine
