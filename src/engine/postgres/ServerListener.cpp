/*
 * Turns readable data on a LISTEN session's socket into calls of m_changed. The notifier that
 * listen() sets up leads to readNotifications(), which looks for m_table among the reported names.
 * When the session is down, the notifier goes and m_retry runs listen() again after RetryMs. Both
 * need the thread's event loop to fire.
 */
#include "ServerListener.h"

#include <QSocketNotifier>
#include <QTimer>

namespace engine::postgres {

namespace {
constexpr int RetryMs = 3000;
}

ServerListener::ServerListener(std::shared_ptr<ServerConnection> connection,
                               const QString &table,
                               std::function<void()> changed)
    : m_connection(std::move(connection))
    , m_table(table)
    , m_changed(std::move(changed))
    , m_session(m_connection->uri(), m_connection->password(), "filemint live changes")
{
    // Only the timer's attempts catch EngineError; one thrown by the first listen() leaves the
    // constructor.
    m_session.endSetup();
    m_retry = new QTimer(&m_context);
    m_retry->setSingleShot(true);
    m_retry->setInterval(RetryMs);
    QObject::connect(m_retry, &QTimer::timeout, &m_context, [this] {
        try {
            listen();
        } catch (const EngineError &) {
            // The timer is single-shot, so each failed attempt has to start the next.
            m_retry->start();
            return;
        }
        // What changed while the connection was down was not told.
        if (m_changed)
            m_changed();
    });
    listen();
}

ServerListener::~ServerListener()
{
    delete m_notifier;
    m_notifier = nullptr;
}

void ServerListener::listen()
{
    delete m_notifier;
    m_notifier = nullptr;
    m_session.exec(QStringLiteral("LISTEN %1").arg(QLatin1String(ServerConnection::ChangeChannel)));
    const int socket = m_session.socket();
    if (socket < 0)
        throw EngineError(ErrorCode::ConnectionLost);
    m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, &m_context);
    QObject::connect(m_notifier, &QSocketNotifier::activated, &m_context,
                     [this] { readNotifications(); });
}

void ServerListener::readNotifications()
{
    QStringList tables;
    const bool up = m_session.takeNotifications(m_connection->session().backendPid(), tables);
    if (!up) {
        // This runs inside the notifier's own signal, so deletion waits for the event loop;
        // disabling it stops further activations until then.
        m_notifier->setEnabled(false);
        m_notifier->deleteLater();
        m_notifier = nullptr;
        m_retry->start();
        return;
    }
    // Many notifications at once (a script's changes) make one call.
    for (const QString &t : std::as_const(tables))
        if (t == m_table) {
            if (m_changed)
                m_changed();
            return;
        }
}

} // namespace engine::postgres
