#pragma once

// The commands of the Edit menu that take back what was done to a database.
namespace SafetyCommands {

// The database guard; a server database has no copies (said so); a file without any
// copies yet says so; otherwise the restore window for the current database.
void RestoreSafetyCopy();
// Both guards; the deleted records of the current table, from the change history.
void DeletedRecords();

} // namespace SafetyCommands
