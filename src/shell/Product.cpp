#include "Product.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace Product {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(Name);
    QCoreApplication::setOrganizationName(Name);
    QCoreApplication::setApplicationVersion(versionText());
    // Before the organisation was named the settings lived under "Unknown Organization":
    // take that file over once, so saved connections, offsets and choices stay.
    const QString now = QSettings().fileName();
    const QString before = QDir::cleanPath(QFileInfo(now).absolutePath()
                                           + QStringLiteral("/../Unknown Organization/")
                                           + QFileInfo(now).fileName());
    if (!QFileInfo::exists(now) && QFileInfo::exists(before)) {
        QDir().mkpath(QFileInfo(now).absolutePath());
        QFile::copy(before, now);
    }
}

} // namespace Product
