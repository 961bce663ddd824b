#include "support_shell.h"

#include "state/DataDirectoryFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QByteArray dataDirectoryFileBytes()
{
    QFile file(DataDirectoryFile::path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeDataDirectoryFileBytes(const QByteArray &bytes)
{
    const QString path = DataDirectoryFile::path();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}
