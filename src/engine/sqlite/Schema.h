#pragma once

#include "engine/Definitions.h"

#include <QString>

// How field definitions are written into and read back from SQLite's declared types,
// and the rules for names. The declared type carries the type code and the size, so
// definitions round-trip without extra bookkeeping and other tools see meaningful types.
namespace engine::sqlite::schema {

// Our own tables beside SQLite's.
inline constexpr const char *MetaTable = "filemint_meta";
inline constexpr const char *IndexTable = "filemint_indexes";
inline constexpr const char *LookupTable = "filemint_lookups";

// Identifier as SQL text: double quotes, inner quotes doubled.
QString quote(const QString &identifier);
// Names compare ignoring ASCII case, as SQLite compares identifiers.
bool sameName(const QString &a, const QString &b);
// Throws InvalidName (what is wrong as detail) for a name the engine cannot take.
void checkName(const QString &name, const char *what);
bool isSystemTable(const QString &name);

// Column definition text for a field, e.g. "Name" VARCHAR(30) COLLATE NOCASE.
// Throws InvalidFieldType / InvalidFieldSize.
QString columnSql(const FieldDef &field);
// The field a column of any SQLite file stands for. rowidAlias: the column is the
// table's INTEGER PRIMARY KEY. ownFile: the file is one of ours, where INTEGER is the
// 32-bit Long; elsewhere every integer column holds SQLite's 64 bits.
FieldDef fieldFromColumn(const QString &name,
                         const QString &declaredType,
                         bool rowidAlias,
                         bool ownFile = true);

} // namespace engine::sqlite::schema
