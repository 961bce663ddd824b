#pragma once

#include "Definitions.h"

#include <QList>
#include <QString>
#include <functional>

namespace engine {

// An existing table's fields and indexes as they are to be: every field in its new
// order, each naming the field it was (empty for a new one), and the whole list of
// indexes. A field left out is removed with its values.
struct TableChange
{
    struct Field
    {
        FieldDef def;
        QString from; // the field's name before the change; empty: a new field
    };
    QList<Field> fields;
    QList<IndexDef> indexes;
};

// A stored value that the change cannot keep: it does not convert to its field's new
// type, or is longer than the field's new length.
struct ConversionProblem
{
    QString record; // the record's id (its key in a table without ids)
    QString field; // the field's old name
    QString value; // as stored
};

// What a change does, worked out from the table as it is and checked before anything is
// written. Both backends carry out the same plan.
struct TableChangePlan
{
    QString table;
    TableChange change;
    QList<FieldDef> before; // the fields as they are
    struct Kept
    {
        int to; // index in change.fields
        FieldDef was;
        bool renamed = false;
        bool retyped = false; // type or size differs
        bool needsCheck = false; // some stored values may not fit the new definition
    };
    QList<Kept> kept;
    QStringList removed; // old names
    QList<int> added; // indexes in change.fields
    QList<IndexDef> droppedIndexes; // as the table has them
    QList<IndexDef> newIndexes; // as change.indexes names them
    bool reordered = false;

    // The records must be copied into a new table: a field removed, retyped or moved.
    bool needsRebuild() const;
    bool changesNothing() const;
    // Each renamed field's old name and new one; saved look-ups follow them.
    QList<std::pair<QString, QString>> renames() const;
};

namespace rules {
using NameCheck = std::function<void(const QString &name, const char *what)>;
using SameName = std::function<bool(const QString &a, const QString &b)>;
// Throws for a change no backend may make: a name empty, invalid or used twice
// (InvalidName, DuplicateFieldName, DuplicateIndexName), a from naming no field or one
// field twice (FieldNotFound), the counter field changed, retyped or removed, a counter
// added (InvalidFieldType), an index on no field of the new table (IndexFieldNotFound),
// no fields left (NoFields).
TableChangePlan planChange(const TableDef &current,
                           const TableChange &change,
                           const NameCheck &checkName,
                           const SameName &sameName);
} // namespace rules

// Whether a value of field from converts to field to, and into what (the field's own
// representation, a null for a null). False for a value that does not fit.
bool convertValue(const FieldDef &from, const QVariant &value, const FieldDef &to, QVariant &out);

} // namespace engine
