#pragma once

#include <QString>
#include <optional>

// Where a server database is: the parts the Connect window asks for, and the connection
// URI made of them. Every part is percent-encoded, so a database named "a/b?c@d" is that
// database and never a path, an option or a user.
struct ServerAddress
{
    QString host = QStringLiteral("localhost"); // a name, an address, or a socket folder
    int port = 5432;
    QString database;
    QString user = loginName();
    // libpq's sslmode: prefer, require, verify-full (which checks the certificate against
    // caFile and the host name against the certificate).
    enum class Encryption { IfOffered, Required, CheckIdentity };
    Encryption encryption = Encryption::IfOffered;
    QString caFile;

    // The account's login name, the server's own default for the user.
    static QString loginName();

    // What keeps the parts from making an address, as a sentence for a message box;
    // empty when they make one.
    QString problem() const;
    // postgresql://user@host:port/database; no user part when the user is empty;
    // ?sslmode=... (and &sslrootcert=...) unless the encryption is IfOffered.
    QString uri() const;

    // How the windows name the database: "shop@db.example.org", or "shop on
    // /run/postgresql" for a socket folder, which is no host name.
    QString displayName() const;
    // The same for a URI; otherwise for a URI whose parts fromUri cannot read.
    static QString displayName(const QString &uri, const QString &otherwise);

    // The parts of a URI as uri() builds them, also "postgres://" and without user, host,
    // port or database (then the defaults above); nothing for other names, or for a URI
    // with options after "?" other than the encryption's, which the parts cannot hold.
    static std::optional<ServerAddress> fromUri(const QString &uri);

    bool operator==(const ServerAddress &) const = default;
};
