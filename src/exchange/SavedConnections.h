#pragma once

#include "ServerAddress.h"

#include <QList>

// The server connections the Connect window opened, most recent first, in the program's
// settings file: server, port, database, user and encryption, and whether the user asked
// for the password to be kept in the desktop keyring. Never a password.
class SavedConnections
{
public:
    struct Entry
    {
        ServerAddress address;
        bool inKeyring = false;
    };

    static QList<Entry> load();
    // Puts the address first, replacing an entry for the same address.
    static void remember(const ServerAddress &address, bool inKeyring);
    static void remove(const ServerAddress &address);

    // How the list names an entry: "shop@db.example.org (ann)".
    static QString caption(const ServerAddress &address);
    // The keyring's key of an address's password.
    static QString keyringKey(const ServerAddress &address);

    static constexpr int MaxEntries = 20;

private:
    static void save(const QList<Entry> &entries);
};
