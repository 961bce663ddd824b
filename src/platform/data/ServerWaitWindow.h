#pragma once

#include "engine/ServerWait.h"

#include <QPointer>

class QProgressDialog;

// The windows' side of a database server that is slow to answer: once the engine has
// waited its delay, a modal progress window with Cancel shows over the active window and
// events run while the statement waits. Cancel gives the statement up; the engine then
// reports ConnectionLost to the command, which keeps what the user typed.
class ServerWaitWindow : public engine::ServerWait
{
public:
    // Installs the program's one wait for the calling thread, the windows' thread, after
    // the settings' Server/WaitSeconds (2 unless set; 1 to 600).
    static void install();
    static constexpr const char *WaitSetting = "Server/WaitSeconds";

    bool waiting(int waitedMs) override;
    void ended() override;

private:
    QPointer<QProgressDialog> m_dialog;
};
