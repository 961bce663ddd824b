#pragma once

#include <QString>

// Passwords in the desktop's keyring (the Secret Service, through QtKeychain), never in
// a file: where no keyring answers the calls say so and nothing is stored. Each call
// waits for the keyring's answer (events run meanwhile), at most Timeout.
class PasswordKeyring
{
public:
    struct Read
    {
        QString password; // empty when none is kept
        QString problem; // why the keyring could not be asked; empty when it answered
    };
    static Read read(const QString &key);
    // Empty when stored; otherwise why not.
    static QString store(const QString &key, const QString &password);
    static void forget(const QString &key);

    static constexpr int TimeoutMs = 10000;
};
