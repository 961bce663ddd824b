#pragma once

#include <QString>
#include <optional>

// Dir.Dta, the one-line file that remembers the data directory between runs. It
// lives in the per-user configuration folder, which stands in for the Windows
// directory; its name is matched ignoring case, as that directory did.
//
// Read back: the whole first line without its line end, leading spaces skipped and one
// pair of surrounding double quotes dropped, so a directory whose name holds a comma
// comes back whole.
class DataDirectoryFile
{
public:
    static QString folder();
    // The existing file (any case of its name), else the folder's "Dir.Dta".
    static QString path();

    // The remembered directory, or nothing when the file is missing, unreadable or empty.
    static std::optional<QString> read();
    // Creates or overwrites the file with one line: the path, then CR LF. Creates the
    // folder when needed. Throws ShellError when the file cannot be written.
    static void write(const QString &directory);

    // The parsing rule on its own, for the line as it stands in the file.
    static QString parseLine(const QString &line);
};
