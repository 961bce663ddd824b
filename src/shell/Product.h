#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QString>

// What the program says about itself: in the About box and for --version.
namespace Product {
inline const QString Name = QStringLiteral("Filemint");
constexpr double Version = 1.6;
constexpr int Year = 1994;
inline const QString Maker = QStringLiteral("Pelorus Consulting");

// The version as the About box shows it: 1.60.
inline QString versionText()
{
    return QString::number(Version, 'f', 2);
}
// The names the program goes by. With the organisation named too, the settings file is
// ~/.config/Filemint/Filemint.conf, as the documentation says (Qt puts it under "Unknown
// Organization" otherwise), beside Dir.Dta in ~/.config/Filemint.
inline void nameTheProgram()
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
