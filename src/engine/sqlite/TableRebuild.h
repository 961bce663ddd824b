#pragma once

#include "engine/Recordset.h"
#include "engine/TableChange.h"

#include <atomic>
#include <functional>

struct sqlite3;

namespace engine::sqlite {

// Carries out a planned change of a table on db, inside a transaction the caller holds:
// renamed columns by ALTER TABLE RENAME COLUMN (views, triggers and indexes follow),
// added ones by ALTER TABLE ADD COLUMN when nothing else needs it, and otherwise SQLite's
// own rebuild: the table made anew from its own CREATE TABLE text with the columns
// changed, the records copied with their ids, the old table dropped, the new one renamed,
// its indexes and triggers made again, the views and foreign keys checked.
//
// Values that do not fit their field's new definition come back (the first ten, by
// record) and nothing has been changed in that case; the caller rolls back. cancelled is
// looked at between slices of the copy (ReadCancelled); progress gets 0..100.
QList<ConversionProblem> runTableChange(sqlite3 *db,
                                        const TableChangePlan &plan,
                                        const std::atomic<bool> &cancelled,
                                        const std::function<void(int)> &progress);

// The same on a second connection and thread, as a watched drop: the caller's thread
// calls handler every 20 ms with how far the copy is; false stops it, and the file is as
// before (ReadCancelled). db is the second connection, configured and in autocommit; it
// is closed here. Opens its own BEGIN IMMEDIATE transaction.
QList<ConversionProblem> runTableChangeWatched(sqlite3 *db,
                                               const TableChangePlan &plan,
                                               const Recordset::ProgressHandler &handler);

} // namespace engine::sqlite
