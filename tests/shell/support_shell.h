#pragma once

#include <QString>

class MDIForm1;

// Shared steps of the shell's tests.
namespace shelltest {

// The program's name, so the configuration folder (and Dir.Dta) is the program's own.
void nameApplication();
// Forgets every window and the shared state, as between two runs.
void resetAll();
// Dir.Dta's bytes, or an empty array when it does not exist.
QByteArray dataDirectoryFileBytes();
void writeDataDirectoryFileBytes(const QByteArray &bytes);
// Lets deferred deletions (unloaded windows) happen.
void settle();

} // namespace shelltest
