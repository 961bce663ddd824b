#pragma once

#include "platform/frame/CommandError.h"

// A print that could not reach its PDF file or its printer. The text names the user's
// file (or the printer) and what happened, never the hidden spool file. Numbers follow
// the shell's group and are stable.
class PrintError : public CommandError
{
public:
    enum Code {
        PdfNotCreated = 6001, // the file, or its folder, cannot be made
        PdfNotWritten = 6002, // writing the pages failed (a full disk, an I/O error)
        PrinterRefused = 6003, // the print queue did not take the job
    };

    // target is the PDF file or the printer; reason says what happened.
    PrintError(Code code, const QString &target, const QString &reason);

    Code code() const { return m_code; }

private:
    Code m_code;
};
