#pragma once

#include <QString>

namespace engine::sqlite {

// Checks, without SQLite and without writing, that a file looks like a whole SQLite
// database: the magic text, a possible page size, and a length that matches the page
// count the header records. Throws NotADatabase, DatabaseDamaged or IoFailure naming
// shownName. Cheap on big files: it reads the first 100 bytes only.
void checkDatabaseFile(const QString &absolutePath, const QString &shownName);

} // namespace engine::sqlite
