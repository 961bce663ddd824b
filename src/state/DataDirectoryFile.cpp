#include "DataDirectoryFile.h"

#include "ShellError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

QString DataDirectoryFile::folder()
{
    // The program's own folder of the configuration, whether or not an organisation is
    // named (which would add a level).
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
        + QCoreApplication::applicationName();
}

QString DataDirectoryFile::path()
{
    const QDir dir(folder());
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names)
        if (name.compare(QLatin1String("Dir.Dta"), Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return dir.filePath(QStringLiteral("Dir.Dta"));
}

QString DataDirectoryFile::parseLine(const QString &line)
{
    QString item = line;
    while (item.endsWith(QLatin1Char('\n')) || item.endsWith(QLatin1Char('\r')))
        item.chop(1);
    qsizetype start = 0;
    while (start < item.size() && item.at(start) == QLatin1Char(' '))
        ++start;
    item = item.mid(start);
    if (item.size() >= 2 && item.startsWith(QLatin1Char('"')) && item.endsWith(QLatin1Char('"')))
        item = item.mid(1, item.size() - 2);
    return item;
}

std::optional<QString> DataDirectoryFile::read()
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readLine();
    if (line.isEmpty())
        return std::nullopt; // nothing to read: the old system failed here too
    const QString item = parseLine(QString::fromUtf8(line));
    if (item.isEmpty())
        return std::nullopt;
    return item;
}

void DataDirectoryFile::write(const QString &directory)
{
    const QString target = path();
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        throw ShellError(ShellError::DataDirectoryNotWritten, target);
    // Written whole or not at all: a half-written file would lose the directory.
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        throw ShellError(ShellError::DataDirectoryNotWritten, target);
    file.write(directory.toUtf8() + "\r\n");
    if (!file.commit())
        throw ShellError(ShellError::DataDirectoryNotWritten, target);
}
