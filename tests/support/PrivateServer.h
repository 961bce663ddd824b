#pragma once

#include <QString>
#include <QTemporaryDir>

// A PostgreSQL server of one test's own (support/test-server), for a test that stops and
// restarts it while the other server tests go on against the run's server. Removed with
// all its data when the object goes.
class PrivateServer
{
public:
    PrivateServer();
    // Also listening on 127.0.0.1 at a free port, for encrypted connections only, with a
    // certificate for "localhost" signed by caFile() (test-server create-tls).
    struct Tls
    {
    };
    explicit PrivateServer(Tls);
    // Also listening on 127.0.0.1 at a free port, without encryption (test-server
    // create-tcp).
    struct Tcp
    {
    };
    explicit PrivateServer(Tcp);
    ~PrivateServer();
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    // Why no server could be made, or empty when it runs.
    QString unavailableReason() const { return m_unavailable; }
    QString socketFolder() const { return m_folder; }
    int port() const { return m_port; }
    // The CA that signed the server's certificate, and one that signed nothing.
    QString caFile() const;
    QString otherCaFile() const;

    // pg_ctl stop: "immediate" ends every server process at once, as a crash would.
    void stop(const QString &mode = QStringLiteral("fast"));
    void start();

    // Runs the script that makes, starts and stops test servers; true when it succeeded.
    static bool runScript(const QStringList &arguments, QString *output = nullptr);

private:
    void create(const QStringList &arguments);

    QTemporaryDir m_parent;
    QString m_folder;
    int m_port = 5432;
    QString m_unavailable;
};
