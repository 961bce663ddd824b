#pragma once

#include "Recordset.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace engine {

// Copies of a database file kept beside it, made before work that destroys data in bulk
// and at the first open of a day, so a user can go back to them.
//
// They live in a hidden folder beside the file (".NAME.copies"), which neither the chooser
// nor a file dialog lists. Each copy is made with SQLite's online backup, so it is
// consistent even while the file is open and written elsewhere, into a hidden temporary
// name that is renamed into place once whole: a copy is either listed and whole, or absent.
// The copy's name says when it was made (UTC) and why.
class SafetyCopies
{
public:
    enum class Reason { Daily, DeleteTable, Import, BeforeRestore, ChangeTable };

    struct Copy
    {
        QString path;
        QDateTime made; // UTC
        Reason reason;
    };

    // How many are kept: the newest `last`, and besides them the first copy of each of
    // the last `days` calendar days (local time).
    struct Retention
    {
        int last = 10;
        int days = 7;
    };

    explicit SafetyCopies(const QString &databaseFile);

    // False for a server database: its data are not a file to copy.
    static bool appliesTo(const QString &databaseName);

    QString folder() const;

    // Makes a copy and returns its path. progress gets 0..100 and returns false to cancel.
    // Throws EngineError: ReadOnlyFolder (no folder can be made or written), DiskFull (the
    // free space is less than the file), ReadCancelled, or what reading the file gives.
    // Nothing is left behind when it throws.
    QString make(Reason reason,
                 const Recordset::ProgressHandler &progress = {},
                 const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    // The whole copies, newest first.
    QList<Copy> list() const;

    // Whether a copy was made on the local calendar day of now.
    bool madeOnDayOf(const QDateTime &now) const;

    // Removes the copies the retention does not keep (and temporary files a killed copy
    // left behind).
    void prune(const Retention &retention,
               const QDateTime &now = QDateTime::currentDateTimeUtc()) const;

    static QString reasonText(Reason reason);

    // What a copy holds, as the restore window lists it: its tables (the user's, as a
    // table list shows them) with their record counts. Throws EngineError for a file that
    // is no database or is damaged.
    struct TableCount
    {
        QString name;
        qint64 records = 0;
    };
    static QList<TableCount> contents(const QString &copy);

    // SQLite's integrity check of a copy: empty when it is sound, else the first problem
    // it names (or why the file could not be read at all).
    static QString integrityProblem(const QString &copy);

    // Puts the copy in the database file's place and returns the copy made of the file
    // as it was (Reason::BeforeRestore). Nothing of this program may have the file open
    // (DatabaseInUse otherwise, as when another program is writing it). The copy is
    // checked first (DatabaseDamaged, naming it, changes nothing); the restored file is
    // written beside the database under a hidden name, synced, and renamed over it, so a
    // kill at any moment leaves the old file or the restored one. progress gets 0..100
    // and may cancel (ReadCancelled) until the rename. Without keepCurrent no copy of the
    // file is made (the caller made one, or the user chose to go on without) and the
    // result is empty.
    QString restore(const QString &copy,
                    const Recordset::ProgressHandler &progress = {},
                    bool keepCurrent = true) const;

private:
    QString m_file;
};

} // namespace engine
