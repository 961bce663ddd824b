/*
 * Makes, stops, starts and removes a PostgreSQL server by running the test-server script, each
 * step a separate run that names the server by its folder. The constructors differ in the script's
 * command and in whether a free port is chosen first; create() does the rest. A failed creation
 * does not throw but leaves its reason in m_unavailable, while a failed stop or start throws.
 */
#include "PrivateServer.h"

#include "ServerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket path is limited to about a hundred bytes, so the folder stays in /tmp.
QString shortTemporaryTemplate()
{
    return QStringLiteral("/tmp/filemint-pg-XXXXXX");
}

// A port no one listens on now (the kernel's choice); the server takes it a moment later.
int freePort()
{
    // The address keeps port 0, which asks the kernel to pick one at bind; getsockname then reads
    // back the choice. If a step fails the result is 0.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (s >= 0)
        ::close(s);
    return port;
}

} // namespace

bool PrivateServer::runScript(const QStringList &arguments, QString *output)
{
    QProcess script;
    // Error output is merged in, so the caller's message can quote what the script complained of.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(FILEMINT_TEST_SERVER), arguments);
    const bool finished = script.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(script.readAll()).trimmed();
    // A script that could not be started, ran past two minutes, crashed or returned a nonzero code
    // counts as failed.
    return finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

PrivateServer::PrivateServer()
    : m_parent(shortTemporaryTemplate())
{
    create({QStringLiteral("create")});
}

PrivateServer::PrivateServer(Tls)
    : m_parent(shortTemporaryTemplate())
{
    // Chosen before create(), which passes m_port on to the script.
    m_port = freePort();
    create({QStringLiteral("create-tls")});
}

PrivateServer::PrivateServer(Tcp)
    : m_parent(shortTemporaryTemplate())
{
    m_port = freePort();
    create({QStringLiteral("create-tcp")});
}

QString PrivateServer::caFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("tls/ca.crt"));
}

QString PrivateServer::otherCaFile() const
{
    return QDir(m_folder).filePath(QStringLiteral("tls/other-ca.crt"));
}

void PrivateServer::create(const QStringList &command)
{
    // The script makes the server's folder itself, owned by the user the server runs as,
    // who must be able to pass through this one.
    QFile::setPermissions(m_parent.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                              | QFile::ExeOther);
    m_folder = QDir(m_parent.path()).filePath(QStringLiteral("s"));
    QString output;
    QStringList arguments = command;
    arguments << m_folder;
    // The port is an optional argument between folder and login role: 5432 is left out, while
    // 40123 would be added as text.
    if (m_port != 5432)
        arguments << QString::number(m_port);
    arguments << ServerFixture::loginRole() << ServerFixture::loginPassword();
    if (!runScript(arguments, &output))
        m_unavailable = QStringLiteral("The private test server did not start: ") + output;
    else if (QFile unavailable(QDir(m_folder).filePath(QStringLiteral("unavailable")));
             unavailable.open(QIODevice::ReadOnly))
        m_unavailable = QString::fromUtf8(unavailable.readAll()).trimmed();
}

PrivateServer::~PrivateServer()
{
    // Runs before the members are destroyed, so the script can still find the folder inside
    // m_parent. The result is ignored, and this also runs after a failed creation.
    runScript({QStringLiteral("remove"), m_folder});
}

void PrivateServer::stop(const QString &mode)
{
    QString output;
    if (!runScript({QStringLiteral("stop"), m_folder, mode}, &output))
        throw std::runtime_error("test server did not stop: " + output.toStdString());
}

void PrivateServer::start()
{
    QString output;
    if (!runScript({QStringLiteral("start"), m_folder}, &output))
        throw std::runtime_error("test server did not start: " + output.toStdString());
}
