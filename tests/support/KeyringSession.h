#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A D-Bus session bus and an unlocked gnome-keyring of the test's own, which the program's
// keyring calls reach through DBUS_SESSION_BUS_ADDRESS while the object lives. Its keyring
// files lie below home(), a HOME of its own. The bus ends with the object, and the keyring
// daemon with the bus. Make one per test process, last (see the destructor).
class KeyringSession
{
public:
    KeyringSession();
    ~KeyringSession();
    KeyringSession(const KeyringSession &) = delete;
    KeyringSession &operator=(const KeyringSession &) = delete;

    // Why there is none (dbus-daemon or gnome-keyring-daemon missing, or not answering);
    // empty when it runs.
    QString unavailableReason() const { return m_unavailable; }
    QString home() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QProcess m_bus;
    QProcess m_keyring;
    QByteArray m_oldAddress;
    bool m_hadAddress = false;
    QString m_unavailable;
};
