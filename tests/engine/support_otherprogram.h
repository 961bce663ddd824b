/*
 * Opens a raw sqlite3 connection of its own on a database file and runs SQL through it, so that a
 * test can act beside the engine.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <sqlite3.h>

// Another program with the same file open, as the sqlite3 shell would have it.
struct OtherProgram
{
    sqlite3 *db = nullptr;
    explicit OtherProgram(const QString &path)
    {
        sqlite3_open(QFile::encodeName(path).constData(), &db);
        // A statement that meets another connection's lock retries for up to two seconds before it
        // fails as busy.
        sqlite3_busy_timeout(db, 2000);
    }
    ~OtherProgram() { sqlite3_close(db); }
    OtherProgram(const OtherProgram &) = delete;
    OtherProgram &operator=(const OtherProgram &) = delete;

    bool exec(const QByteArray &sql)
    {
        char *error = nullptr;
        const int rc = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK)
            qWarning("other program: %s", error);
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }
};
