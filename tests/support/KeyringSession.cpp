#include "KeyringSession.h"

#include "exchange/PasswordKeyring.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

KeyringSession::KeyringSession()
{
    m_hadAddress = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
    m_oldAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    const QString keyring = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (dbus.isEmpty() || keyring.isEmpty()) {
        m_unavailable = QStringLiteral("No keyring to test with: dbus-daemon and "
                                       "gnome-keyring-daemon are needed (scripts/setup installs "
                                       "them).");
        return;
    }
    // A test that dies takes its bus with it, and the bus the keyring daemon.
    m_bus.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    m_bus.start(dbus,
                {QStringLiteral("--session"), QStringLiteral("--nofork"),
                 QStringLiteral("--print-address=1")});
    QByteArray address;
    while (!address.contains('\n') && m_bus.waitForReadyRead(5000))
        address += m_bus.readAllStandardOutput();
    address = address.trimmed();
    if (address.isEmpty()) {
        m_unavailable = QStringLiteral("The test's D-Bus session did not start.");
        return;
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromUtf8(address));
    m_keyring.setProcessEnvironment(env);
    m_keyring.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // When the bus ends, the daemon signals its process group: a session of its own keeps
    // the test out of it.
    m_keyring.setChildProcessModifier([] { ::setsid(); });
    // --unlock reads the new login keyring's password from its input; the daemon serves
    // the bus once the started process has ended, and ends with the bus.
    m_keyring.start(keyring, {QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    m_keyring.write("test-keyring-only");
    m_keyring.closeWriteChannel();
    if (!m_keyring.waitForFinished(10000) || m_keyring.exitCode() != 0) {
        m_unavailable = QStringLiteral("gnome-keyring-daemon did not start.");
        return;
    }
    // The login keyring is made a moment after the daemon serves the bus; on a loaded
    // machine that moment has been over ten seconds.
    const QString probe = QStringLiteral("filemint-test-probe");
    QElapsedTimer clock;
    clock.start();
    QString problem;
    while (!(problem = PasswordKeyring::store(probe, QStringLiteral("probe"))).isEmpty()
           && clock.elapsed() < 30000)
        QThread::msleep(50);
    PasswordKeyring::forget(probe);
    if (!problem.isEmpty())
        m_unavailable = QStringLiteral("The test's keyring does not answer: ") + problem;
}

KeyringSession::~KeyringSession()
{
    // GLib's shared session connection (the keyring calls') raises SIGTERM in this process
    // once its bus goes: from here on the test process ignores it.
    if (m_bus.state() != QProcess::NotRunning)
        std::signal(SIGTERM, SIG_IGN);
    for (QProcess *p : {&m_keyring, &m_bus}) {
        if (p->state() == QProcess::NotRunning)
            continue;
        p->terminate();
        if (!p->waitForFinished(5000)) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    if (m_hadAddress)
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_oldAddress);
    else
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
}
