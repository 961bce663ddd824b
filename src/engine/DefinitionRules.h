#pragma once

#include "Definitions.h"

#include <QString>
#include <functional>

// What every backend refuses in a new table's definition, before it writes anything. Each
// backend adds its own rules for names and compares names as its database does.
namespace engine::rules {

// A control character, or a text-direction mark or override, which no name may hold.
bool isControlInName(QChar c);
// Throws InvalidName (what is wrong as detail): an empty name, one beginning with a blank,
// longer than 64 characters, or holding a control character (text-direction marks and
// overrides count as such). what: "Table", "Field"...
void checkName(const QString &name, const char *what);
// Throws InvalidName naming what and why, for a backend's own rules.
[[noreturn]] void refuseName(const QString &name, const char *what, const QString &why);

using NameCheck = std::function<void(const QString &name, const char *what)>;
using SameName = std::function<bool(const QString &a, const QString &b)>;
// The table's name, its fields' and indexes' names through the backend's check; no
// fields (NoFields), a field or index name twice (DuplicateFieldName, DuplicateIndexName),
// more than one counter field (InvalidFieldType).
void checkTable(const TableDef &definition, const NameCheck &checkName, const SameName &sameName);

} // namespace engine::rules
