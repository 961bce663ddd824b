#pragma once

#include <QByteArray>
#include <QString>

// Puts a new database file in place whole, or not at all. The bytes go into a file
// without a name (O_TMPFILE) that is linked under the user's name once it is on disk, so
// a run killed at any moment leaves nothing behind. Where the file system has no such
// file, a hidden one beside it is used (".filemint-new-" with the process id) and
// renamed; those of processes that no longer run are removed when a database is next
// created in that folder. An existing file of the name is never replaced.
namespace engine::sqlite {

// Throws EngineError naming shownPath (the user's file) for errno: FileExists,
// DiskFull, ReadOnlyFolder, InvalidPath and so on.
[[noreturn]] void refuseCreate(int error, const QString &shownPath);

void placeNewDatabaseFile(const QString &absolutePath,
                          const QByteArray &bytes,
                          const QString &shownPath);

// The hidden files of creations whose process no longer runs; returns how many went.
int removeStaleCreationFiles(const QString &folder);

// The prefix of the hidden files: ".filemint-new-", the process id, "-", 16 hex digits.
inline constexpr char CreationFilePrefix[] = ".filemint-new-";

} // namespace engine::sqlite
