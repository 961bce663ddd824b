#pragma once

#include <QString>

// The file a print is written to before it reaches its target. Where the file system
// has them it is an unnamed file (O_TMPFILE): a print killed half-way leaves nothing
// behind, and the finished file gets its name in one step. Elsewhere it is a hidden file
// whose name carries the process id and the host (".filemint-print-<pid>.<host>-XXXXXX.pdf");
// such files of this host's processes that no longer run are removed when the folder is
// next used.
//
// Errors are PrintError naming the user's target, never the spool file.
class SpoolFile
{
public:
    SpoolFile() = default;
    ~SpoolFile();
    SpoolFile(const SpoolFile &) = delete;
    SpoolFile &operator=(const SpoolFile &) = delete;

    // Opens a new, empty spool in the folder; target is what errors name.
    void open(const QString &folder, const QString &target);
    bool isOpen() const { return m_fd >= 0 || !m_named.isEmpty(); }
    // A path this process writes the spool through.
    QString writePath() const;
    // A path another program run by this user can read the spool from while it lives.
    QString readPath() const;

    // Throws PdfNotWritten unless the spool holds a whole PDF on disk: Qt's PDF output
    // reports no write error, so a full disk would otherwise pass as a short file.
    void checkWhole();
    // Gives the spool the target's name in one step: an older file of that name stays
    // whole until then. The spool is closed afterwards.
    void moveTo(const QString &target);
    void remove() noexcept;
    // Why writing may have stopped, for a message: "the disk is full" when the spool's
    // file system has no room left, otherwise what the caller saw.
    QString whyNotWritten(const QString &seen) const;

    // Removes from the folder the spool files of this host's processes that no longer
    // run (or that started after the file was last written, so their id was reused).
    static void removeStale(const QString &folder);
    // The start of a hidden spool's name for a process id on a host (this one by
    // default), for tests.
    static QString hiddenNamePrefix(qint64 pid, const QString &host = QString());
    // Tests force the hidden named file where unnamed ones would do.
    static void setUnnamedAllowed(bool allowed);

private:
    int m_fd = -1; // the unnamed file, or the named one's descriptor
    QString m_named; // the hidden file, when there is no unnamed one
    QString m_target;
    QString m_folder;
};
