#pragma once

#include "engine/Recordset.h"

#include <QString>

struct sqlite3;

namespace engine::sqlite {

// Drops a table on a second connection to the file, on a thread of its own, while the
// caller's thread calls progress (with -1: how far is not known) every few hundredths of
// a second. SQLite frees a table's pages in one step of its machine, which neither its
// progress handler nor an interrupt breaks into: on the caller's thread a drop of ten
// million records would hold every event for seconds.
//
// db is the second connection, configured, in autocommit; the drop takes ownership and
// closes it. A false answer of progress keeps the table: the transaction is rolled back
// once the step ends, and ReadCancelled is thrown. Other failures throw EngineError.
void dropTableWatched(sqlite3 *db,
                      const QString &storedName,
                      bool hasIndexTable,
                      const Recordset::ProgressHandler &progress);

} // namespace engine::sqlite
