/*
 * Joins a directory and a name into the path of a database file.
 */
#include "NewDatabasePath.h"

#include <QDir>

QString NewDatabasePath(const QString &directory, const QString &name)
{
    QString dir = QDir::fromNativeSeparators(directory);
    if (dir.endsWith(u'/'))
        dir.chop(1);
    return dir + u'/' + name + QStringLiteral(".Mdb");
}
