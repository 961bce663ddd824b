#pragma once

#include "FileConnection.h"

#include "engine/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace engine::sqlite {

// A join of two tables of a file in SQLite's terms, for its record sets and its streams:
// the first table as "a", the second as "b". Without a condition the pairs are read from
// the two tables straight; with one (a look-up, an order) from the join as a table of its
// own, whose columns carry the join's field names, so the look-up's translation applies
// to it as to any table.
struct JoinSql
{
    FileConnection::StoredTable first;
    FileConnection::StoredTable second;
    FieldDef key; // of the first table
    FieldDef otherKey; // of the second
    QList<FieldDef> fields; // the first table's, then the second's named "Table.Field"
    QString firstRowid; // the name that reaches each table's record id
    QString secondRowid;
    QString on; // "a.key = b.key"
    QStringList columns; // the fields' values in a row of from
    QString firstId; // the pair's record ids in a row of from
    QString secondId;
    QString from; // " FROM ... WHERE ...": the pairs
    QList<QVariant> params; // of from
    QString order; // the pairs' order, ending with their record ids

    // Throws TableNotFound, FieldNotFound, DataTypeMismatch (naming both fields),
    // NotUpdatable for a table without record ids, and what the condition's reading throws.
    static JoinSql make(FileConnection &connection, const Database::JoinDef &join);
};

} // namespace engine::sqlite
