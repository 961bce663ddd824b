#include "support_shell.h"

#include "platform/FormRegistry.h"
#include "shell/AppState.h"
#include "shell/DataDirectoryFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

namespace shelltest {

void nameApplication() { QCoreApplication::setApplicationName(QStringLiteral("Filemint")); }

void resetAll()
{
    FormRegistry::instance().unloadAll();
    settle();
    appState().reset();
}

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

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace shelltest
