#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace engine {

// Case folding for comparisons and patterns: Unicode simple case folding, one code
// point to one code point (so "Ä" matches "ä", "Σ" and "ς" both fold to "σ", and
// "Straße" does not equal "STRASSE": ß stays ß).
//
// By design U+017F (long s) and U+212A (Kelvin sign) fold to themselves rather than to
// ASCII "s" and "k". They are the only characters outside ASCII whose fold is ASCII; keeping
// them apart means a folded ASCII prefix can only come from ASCII letters, so an index
// condition with SQLite's ASCII-only LIKE is an exact superset of our match.
char32_t foldCodePoint(char32_t c);

// Folds UTF-8 text into out (cleared first). Bytes that are not valid UTF-8 become
// U+FFFD, so out is always valid UTF-8 and folding never fails.
void foldUtf8(const char *text, int length, std::string &out);

// Decodes UTF-8 text into folded code points (out cleared first), invalid bytes as U+FFFD.
void foldUtf8ToCodePoints(const char *text, int length, std::u32string &out);

QString foldText(const QString &text);

} // namespace engine
