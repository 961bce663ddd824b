#pragma once

#include <QString>
#include <QStringList>

// The language of the program's texts. The setting "Language" (in the program's settings
// file) holds the choice: empty follows the user's locale, "en" keeps English, or one of
// available(); "pseudo" is the long bracketed test language, "pseudo-rtl" the same laid out
// right to left.
namespace language {

inline constexpr const char *SettingKey = "Language";

QStringList available();

// The stored choice.
QString chosen();
void choose(const QString &language);

// The language install() last put in place ("en" before any).
QString current();

// Puts in place the program's texts for `language` ("" for the user's locale) and, with
// them, Qt's own texts for the standard dialogs; replaces what an earlier call put in
// place. Where no translation applies, English stays. Returns the language now in use
// ("en" for English).
QString install(const QString &language);

} // namespace language
