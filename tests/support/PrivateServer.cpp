#include "PrivateServer.h"

#include "ServerFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

namespace {

// A socket path is limited to about a hundred bytes, so the folder stays in /tmp.
QString shortTemporaryTemplate()
{
    return QStringLiteral("/tmp/filemint-pg-XXXXXX");
}

} // namespace

bool PrivateServer::runScript(const QStringList &arguments, QString *output)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral(FILEMINT_TEST_SERVER), arguments);
    const bool finished = script.waitForFinished(120000);
    if (output)
        *output = QString::fromLocal8Bit(script.readAll()).trimmed();
    return finished && script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0;
}

PrivateServer::PrivateServer()
    : m_parent(shortTemporaryTemplate())
{
    // The script makes the server's folder itself, owned by the user the server runs as,
    // who must be able to pass through this one.
    QFile::setPermissions(m_parent.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                              | QFile::ExeOther);
    m_folder = QDir(m_parent.path()).filePath(QStringLiteral("s"));
    QString output;
    if (!runScript({QStringLiteral("create"), m_folder, ServerFixture::loginRole(),
                    ServerFixture::loginPassword()},
                   &output))
        m_unavailable = QStringLiteral("The private test server did not start: ") + output;
    else if (QFile unavailable(QDir(m_folder).filePath(QStringLiteral("unavailable")));
             unavailable.open(QIODevice::ReadOnly))
        m_unavailable = QString::fromUtf8(unavailable.readAll()).trimmed();
}

PrivateServer::~PrivateServer()
{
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
