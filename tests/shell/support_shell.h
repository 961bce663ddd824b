#pragma once

#include <QByteArray>

// Dir.Dta's bytes, or an empty array when it does not exist.
QByteArray dataDirectoryFileBytes();
void writeDataDirectoryFileBytes(const QByteArray &bytes);
