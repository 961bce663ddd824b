/*
 * Converts between the parts of a PostgreSQL address and its connection URI, and checks the parts.
 * uri() encodes the parts before joining them, and fromUri() splits at the raw delimiters before
 * decoding, so a delimiter inside a name is not taken for structure. Neither calls problem(): an
 * address that fromUri() returns may still lack a database or have a port out of range.
 */
#include "ServerAddress.h"

#include <QCoreApplication>

#include <QUrl>

#include <algorithm>
#include <iterator>

#include <pwd.h>
#include <unistd.h>

namespace {

QString encoded(const QString &part)
{
    // The encoded form is plain ASCII, so Latin-1 loses nothing; "a/b" becomes "a%2Fb".
    return QString::fromLatin1(QUrl::toPercentEncoding(part));
}

QString decoded(QStringView part)
{
    return QUrl::fromPercentEncoding(part.toUtf8());
}

// An IPv6 address goes between brackets as it is: its colons would read as a port.
bool isIpv6(const QString &host)
{
    // A colon is required because a host name such as "cafe" consists of hex digits too.
    if (!host.contains(u':'))
        return false;
    for (QChar c : host)
        if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':'
              || c == u'.'))
            return false;
    return true;
}

// Indexed by Encryption in uri(), and a position found here is cast back in fromUri(), so the
// order must match the enumerators.
const char *const SslModes[] = {"prefer", "require", "verify-full"};

// uri() writes the first; fromUri() accepts either.
const QString Schemes[] = {QStringLiteral("postgresql://"), QStringLiteral("postgres://")};

} // namespace

QString ServerAddress::loginName()
{
    // The account is that of the effective user id. Without a usable entry the environment
    // decides, and the result can be empty; uri() then leaves the user out.
    if (const passwd *pw = ::getpwuid(::geteuid()); pw && pw->pw_name && *pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString ServerAddress::problem() const
{
    if (host.trimmed().isEmpty())
        return QCoreApplication::translate(
            "ServerAddress", "Type the name of the server (localhost for this computer).");
    if (port < 1 || port > 65535)
        return QCoreApplication::translate(
            "ServerAddress",
            "The port is a number from 1 to 65535 (the server's usual one is "
            "5432).");
    if (database.isEmpty())
        return QCoreApplication::translate("ServerAddress",
                                           "Type the name of the database on the server.");
    // The host is tested untrimmed, so a tab at its end is refused although uri() would trim it
    // off.
    for (const QString *part : {&host, &database, &user})
        for (QChar c : *part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return QCoreApplication::translate("ServerAddress",
                                                   "A name cannot hold control characters.");
    if (encryption == Encryption::CheckIdentity && caFile.trimmed().isEmpty())
        return QCoreApplication::translate(
            "ServerAddress",
            "Choose the CA file: the certificate of the authority that "
            "signed the server's certificate.");
    return {};
}

QString ServerAddress::uri() const
{
    const QString h = host.trimmed();
    QString out = Schemes[0];
    if (!user.isEmpty())
        out += encoded(user) + u'@';
    // A socket folder is encoded whole: "/run/postgresql" becomes "%2Frun%2Fpostgresql", so its
    // slashes cannot end the host part.
    out += isIpv6(h) ? u'[' + h + u']' : encoded(h);
    out += u':' + QString::number(port) + u'/' + encoded(database);
    if (encryption != Encryption::IfOffered)
        out += QStringLiteral("?sslmode=") + QLatin1String(SslModes[int(encryption)]);
    // CheckIdentity has already written "?sslmode=verify-full" above, so this option can start
    // with "&".
    if (encryption == Encryption::CheckIdentity)
        out += QStringLiteral("&sslrootcert=") + encoded(caFile.trimmed());
    return out;
}

QString ServerAddress::displayName() const
{
    const QString h = host.trimmed();
    //: %1 is a database, %2 the folder of the server's socket
    return h.startsWith(u'/')
        ? QCoreApplication::translate("ServerAddress", "%1 on %2").arg(database, h)
        : database + u'@' + h;
}

QString ServerAddress::displayName(const QString &uri, const QString &otherwise)
{
    const std::optional<ServerAddress> a = fromUri(uri);
    return a ? a->displayName() : otherwise;
}

std::optional<ServerAddress> ServerAddress::fromUri(const QString &uri)
{
    // Stays null until a scheme matches, which is how a URI of another kind is told apart below.
    QStringView rest;
    for (const QString &scheme : Schemes)
        if (uri.startsWith(scheme, Qt::CaseInsensitive))
            rest = QStringView(uri).mid(scheme.size());
    if (rest.isNull())
        return std::nullopt;
    ServerAddress a;
    // The options come off first, so that a slash or "@" in the CA file's path is not taken for a
    // part of the address.
    if (const qsizetype question = rest.indexOf(u'?'); question >= 0) {
        bool modeGiven = false;
        for (QStringView item : rest.mid(question + 1).split(u'&')) {
            const qsizetype equals = item.indexOf(u'=');
            const QStringView key = item.left(equals), value = item.mid(equals + 1);
            if (equals > 0 && key == u"sslmode") {
                const QByteArray mode = decoded(value).toLatin1();
                // The comparison is exact: "Require" or a mode outside the table, such as
                // "disable", refuses the whole URI.
                const auto *found = std::find_if(std::begin(SslModes), std::end(SslModes),
                                                 [&](const char *m) { return mode == m; });
                if (found == std::end(SslModes))
                    return std::nullopt;
                a.encryption = Encryption(found - std::begin(SslModes));
                modeGiven = true;
            } else if (equals > 0 && key == u"sslrootcert") {
                a.caFile = decoded(value);
            } else {
                // An item without "=" or without a name ends here too, so a URI with a bare "?" at
                // its end is refused.
                return std::nullopt;
            }
        }
        // A CA file without the check would be dropped by uri(): not these parts.
        if (!modeGiven || (!a.caFile.isEmpty() && a.encryption != Encryption::CheckIdentity))
            return std::nullopt;
        rest = rest.left(question);
    }
    const qsizetype slash = rest.indexOf(u'/');
    QStringView authority = slash < 0 ? rest : rest.left(slash);
    // Everything after the first slash is the database, including further raw slashes.
    if (slash >= 0)
        a.database = decoded(rest.mid(slash + 1));
    // The last "@" counts, so a raw one in the user or password stays left of the host. Without
    // any, the user remains the default login name.
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
        QStringView user = authority.left(at);
        // A password written into a URI is not one of the parts: it is dropped here.
        if (const qsizetype colon = user.indexOf(u':'); colon >= 0)
            user = user.left(colon);
        a.user = decoded(user);
        authority = authority.mid(at + 1);
    }
    QStringView host = authority, port;
    // For "[::1]:5433" the bracket closes at index 4, so the host is the three characters "::1",
    // what follows is ":5433", and the port is "5433".
    if (authority.startsWith(u'[')) {
        const qsizetype close = authority.indexOf(u']');
        if (close < 0)
            return std::nullopt;
        host = authority.mid(1, close - 1);
        const QStringView after = authority.mid(close + 1);
        if (!after.isEmpty() && !after.startsWith(u':'))
            return std::nullopt;
        port = after.mid(1);
    } else if (const qsizetype colon = authority.lastIndexOf(u':'); colon >= 0) {
        host = authority.left(colon);
        port = authority.mid(colon + 1);
    }
    if (!host.isEmpty())
        a.host = decoded(host);
    if (!port.isEmpty()) {
        bool ok = false;
        // Only the number's form is checked here; 70000 is accepted and left for problem() to
        // refuse.
        a.port = port.toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return a;
}
