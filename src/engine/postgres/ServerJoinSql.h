#pragma once

#include "ServerConnection.h"

#include "engine/Database.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace engine::postgres {

// A join of two server tables in the server's terms, for its record sets and streams:
// the first table as "a", the second as "b", each pair named by the two tables' integer
// keys. With a condition (a look-up, an order) the pairs come from the join as a table of
// its own whose columns carry the join's field names, so the look-up's rendering applies
// to it as to any table.
struct ServerJoinSql
{
    ServerConnection::ServerTable first;
    ServerConnection::ServerTable second;
    QList<FieldDef> fields; // the first table's, then the second's named "Table.Field"
    QString on; // "a.key = b.key"
    QString firstId; // the pair's keys in a row of from
    QString secondId;
    QString from; // " FROM ... WHERE ...": the pairs
    QList<QVariant> params; // of from, $1 on
    QString order; // the pairs' order, ending with their keys
    // A row's columns in field order: each from its table, or (condition) the named one.
    QStringList columns;

    // Throws TableNotFound, FieldNotFound, DataTypeMismatch (naming both fields),
    // NotUpdatable for a table without an integer key, and what the condition's reading
    // throws.
    static ServerJoinSql make(ServerConnection &connection, const Database::JoinDef &join);
};

} // namespace engine::postgres
