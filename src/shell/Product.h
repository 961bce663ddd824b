#pragma once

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
// ~/.config/Filemint/Filemint.conf, as the documentation says, beside Dir.Dta.
void nameTheProgram();
} // namespace Product
