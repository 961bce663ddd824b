#pragma once

#include "engine/Definitions.h"

#include <QString>

// How field definitions are written as server column types and read back from the
// catalog, and the rules for names on the server.
namespace engine::postgres::schema {

// The key column added to a table created without a counter field: record sets need a
// stable id to keep, and the server has no rowid. Never listed among the fields.
inline constexpr const char *HiddenKey = "filemint_rowid";
inline constexpr const char *HistoryTable = "filemint_history";

QString quote(const QString &identifier);
// Names compare ignoring case, as the engine compares names on files.
bool sameName(const QString &a, const QString &b);
// checks as on files, and the server's limit of 63 bytes a name.
void checkName(const QString &name, const char *what);

// Column definition text, e.g. "Name" varchar(30). Throws InvalidFieldType/Size.
QString columnSql(const FieldDef &field);

// The field a catalog column stands for. formatted: format_type() of the column;
// byteCheck: the column carries the engine's CHECK (0 to 255); counter: an identity
// column that is the table's primary key.
FieldDef
fieldFromColumn(const QString &name, const QString &formatted, bool byteCheck, bool counter);

} // namespace engine::postgres::schema

namespace engine::postgres::schema {

// A text column with ASCII letters lowered, the form the engine's text indexes hold:
// the same in every server locale (lower() under the database's own collation is not:
// a Turkish one lowers I to dotless i), and exact for ASCII, since no other character
// folds into ASCII.
QString asciiFolded(const QString &quotedColumn);

} // namespace engine::postgres::schema
