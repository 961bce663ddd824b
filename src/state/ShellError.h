#pragma once

#include "platform/frame/CommandError.h"

// Errors of the shell's own file handling: the data-directory file and the folders
// the windows make current. Numbers continue after the engine's groups and are
// stable, as the engine's are.
class ShellError : public CommandError
{
public:
    enum Code {
        FolderNotFound = 5001, // a folder to make current is gone or is no folder
        DataDirectoryNotWritten = 5002, // Dir.Dta could not be written
    };

    // detail names the folder or file concerned.
    ShellError(Code code, const QString &detail);

    Code code() const { return m_code; }

private:
    Code m_code;
};
