#pragma once

#include "ServerConnection.h"
#include "ServerSession.h"
#include "engine/Database.h"

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace engine::postgres {

// A connection of its own that LISTENs for the notify triggers and calls back, on the
// thread that made it, for changes to one table made by other connections than the
// database's own. A connection lost is made again every few seconds; once it is back the
// callback runs, since notifications were missed meanwhile.
class ServerListener : public ChangeWatch
{
public:
    ServerListener(std::shared_ptr<ServerConnection> connection,
                   const QString &table,
                   std::function<void()> changed);
    ~ServerListener() override;

private:
    void listen();
    void readNotifications();

    std::shared_ptr<ServerConnection> m_connection;
    QString m_table;
    std::function<void()> m_changed;
    ServerSession m_session;
    QObject m_context; // the notifier's and timer's parent, gone before the session
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_retry = nullptr;
};

} // namespace engine::postgres
