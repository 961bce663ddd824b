#pragma once

#include <QStringList>

// Where the drive, directory and file lists get their drives and folders from. The
// live source reads this machine; tests may install their own with setCurrent().
// Paths are absolute, with "/" as separator.
class FileSystemSource
{
public:
    virtual ~FileSystemSource() = default;

    // The mounted volumes by their root folders, the home folder first, no repeats.
    virtual QStringList drives() const = 0;
    // Names (not paths) of the visible subfolders of a folder, in any order.
    virtual QStringList subfolders(const QString &path) const = 0;
    // Names of the plain files in a folder, in any order.
    virtual QStringList files(const QString &path) const = 0;
    virtual bool isFolder(const QString &path) const = 0;

    // The source the lists use when none is given: the live one unless replaced.
    static FileSystemSource *current();
    // nullptr puts the live source back. The caller keeps ownership.
    static void setCurrent(FileSystemSource *source);
    static FileSystemSource *live();

    // Sorts names ignoring case; names that differ only in case keep a fixed order.
    static void sortNames(QStringList &names);
};
