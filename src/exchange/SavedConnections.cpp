/*
 * Keeps the list of server connections as an array in QSettings and makes the texts that name
 * them. remember() and remove() load the whole list, change it in memory and write it all back
 * through save(), so the array's order is the list's order. Entries are matched by the address's
 * URI, which is also the keyring key: a changed port, user or encryption makes another entry with
 * another key.
 */
#include "SavedConnections.h"

#include <QCoreApplication>

#include <QSettings>

namespace {

const QString Group = QStringLiteral("ServerConnections");

// The URI names the address whole: two entries with the same one are one connection.
bool same(const ServerAddress &a, const ServerAddress &b)
{
    return a.uri() == b.uri();
}

} // namespace

QList<SavedConnections::Entry> SavedConnections::load()
{
    QSettings settings;
    QList<Entry> entries;
    const int count = settings.beginReadArray(Group);
    // The limit counts accepted entries, so skipped ones do not use up places.
    for (int i = 0; i < count && entries.size() < MaxEntries; ++i) {
        settings.setArrayIndex(i);
        Entry e;
        e.address.host = settings.value(QStringLiteral("host")).toString();
        e.address.port = settings.value(QStringLiteral("port"), 5432).toInt();
        e.address.database = settings.value(QStringLiteral("database")).toString();
        e.address.user = settings.value(QStringLiteral("user")).toString();
        const int encryption = settings.value(QStringLiteral("encryption")).toInt();
        // Checked before the cast: uri() uses the value as an array index. A missing setting reads
        // as 0, IfOffered.
        if (encryption < 0 || encryption > int(ServerAddress::Encryption::CheckIdentity))
            continue;
        e.address.encryption = ServerAddress::Encryption(encryption);
        e.address.caFile = settings.value(QStringLiteral("caFile")).toString();
        e.inKeyring = settings.value(QStringLiteral("keyring")).toBool();
        // An entry edited by hand into something the window would refuse is left out.
        if (e.address.problem().isEmpty())
            entries.append(e);
    }
    settings.endArray();
    return entries;
}

void SavedConnections::save(const QList<Entry> &entries)
{
    QSettings settings;
    // Without this, a list shorter than the stored one would leave the old surplus entries' keys
    // in the settings.
    settings.remove(Group);
    settings.beginWriteArray(Group, int(entries.size()));
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("host"), e.address.host);
        settings.setValue(QStringLiteral("port"), e.address.port);
        settings.setValue(QStringLiteral("database"), e.address.database);
        settings.setValue(QStringLiteral("user"), e.address.user);
        settings.setValue(QStringLiteral("encryption"), int(e.address.encryption));
        settings.setValue(QStringLiteral("caFile"), e.address.caFile);
        settings.setValue(QStringLiteral("keyring"), e.inKeyring);
    }
    settings.endArray();
    settings.sync();
}

void SavedConnections::remember(const ServerAddress &address, bool inKeyring)
{
    QList<Entry> entries = load();
    // Dropping the old entry first moves a reused connection to the front with its new keyring
    // choice. With 20 entries stored, a new address makes 21 and the last one goes.
    entries.removeIf([&](const Entry &e) { return same(e.address, address); });
    entries.prepend(Entry {address, inKeyring});
    while (entries.size() > MaxEntries)
        entries.removeLast();
    save(entries);
}

void SavedConnections::remove(const ServerAddress &address)
{
    QList<Entry> entries = load();
    entries.removeIf([&](const Entry &e) { return same(e.address, address); });
    save(entries);
}

QString SavedConnections::caption(const ServerAddress &address)
{
    // Database shop on localhost, port 5433, user ann and Required give "shop@localhost:5433
    // (ann), encrypted". Required and CheckIdentity read alike.
    QString text = address.displayName();
    if (address.port != 5432)
        text += u':' + QString::number(address.port);
    //: %1 is the server and database, %2 the user
    if (!address.user.isEmpty())
        text = QCoreApplication::translate("SavedConnections", "%1 (%2)").arg(text, address.user);
    if (address.encryption != ServerAddress::Encryption::IfOffered)
        text = QCoreApplication::translate("SavedConnections", "%1, encrypted").arg(text);
    return text;
}

QString SavedConnections::keyringKey(const ServerAddress &address)
{
    return address.uri();
}
