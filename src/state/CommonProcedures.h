#pragma once

#include "AppState.h"

#include "engine/Database.h"

#include <optional>

#include <QString>
#include <QVariant>
#include <array>

// The database and table guards every command checks before it opens a window.
// Each shows its message and returns false when the command must stop.
enum class GuardText { WithBang, Plain }; // "Must Choose DataBase !" or "Must Choose DataBase"
bool DatabaseGuard(GuardText text = GuardText::WithBang);
bool TableGuard(GuardText text = GuardText::WithBang);
// Both guards in order.
bool DatabaseAndTableGuard(GuardText text = GuardText::WithBang);
// The Browse and Change commands' one message, "Must Choose Table !", for a missing
// database as well as a missing table.
bool BrowseGuard();

// The join of CurrentTable with another table that recordSource is, if it is one.
std::optional<engine::Database::JoinDef> JoinOfCurrentTable(const QString &recordSource);
// The fields the record source shows: CurrentTable's, and a join's second table's after
// them ("Customers.Name").
QList<engine::FieldDef> RecordSourceFields(const QString &database, const QString &recordSource);

// Reads the field names of the record source (CurrentTable, or a join of it) into names;
// upperBound = count - 1.
void LoadFieldNames(const QString &database,
                    const QString &recordSource,
                    std::array<QString, AppState::FieldSlots> &names,
                    qint16 &upperBound);

// Checks typed values before a record is stored; see its definition for the rules.
// values holds the typed texts; an empty numeric value is replaced by the number 0.
// The forms a date box takes, the locale's short form and ISO 8601, with an example of
// each: the date boxes' tool tip and the second line of their wrong-type message.
QString DateFormsText();

// False once a value is rejected (its message shown), index at its field; true with
// index = count when every value passes.
bool ValidateFieldValues(const std::array<qint16, AppState::FieldSlots> &types,
                         const std::array<QString, AppState::FieldSlots> &names,
                         std::array<QVariant, AppState::FieldSlots> &values,
                         qint16 &index,
                         qint16 count);
