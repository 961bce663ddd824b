#pragma once

#include <QString>

// The path of a new database: the directory without one trailing separator, the
// platform's separator, the name and ".Mdb". The root "/" gives "/NAME.Mdb".
QString NewDatabasePath(const QString &directory, const QString &name);
