/*
 * Turns a join definition into the SQL fragments that the join's readers put together. make
 * describes both tables, checks that the two fields exist and can be joined, and builds the joined
 * field list. Without a condition the fragments read the two tables directly; with one, the join
 * is wrapped in a subselect and the condition is parsed and rendered against a table definition
 * made from the joined fields.
 */
#include "ServerJoinSql.h"

#include "ServerLookup.h"
#include "ServerSchema.h"

#include "engine/EngineError.h"
#include "engine/LookupStatement.h"

namespace engine::postgres {

namespace {

ServerConnection::ServerTable described(ServerConnection &c, const QString &name)
{
    auto table = c.describe(name, false);
    if (!table)
        throw EngineError(ErrorCode::TableNotFound, name);
    // Pairs are kept by the tables' integer keys, which a table without one lacks.
    if (table->key.isEmpty())
        throw EngineError(ErrorCode::NotUpdatable, table->def.name);
    return std::move(*table);
}

// Returns a reference into def, so def must stay alive and its fields unchanged while the result
// is used; make therefore fills j.first and j.second before it calls this.
const FieldDef &field(const TableDef &def, const QString &name)
{
    for (const FieldDef &f : def.fields)
        if (schema::sameName(f.name, name))
            return f;
    throw EngineError(ErrorCode::FieldNotFound, QStringLiteral("%1.%2").arg(def.name, name));
}

} // namespace

ServerJoinSql ServerJoinSql::make(ServerConnection &c, const Database::JoinDef &join)
{
    ServerJoinSql j;
    j.first = described(c, join.table);
    j.second = described(c, join.otherTable);
    const FieldDef &key = field(j.first.def, join.field);
    const FieldDef &otherKey = field(j.second.def, join.otherField);
    if (!Database::joinable(key, otherKey))
        throw EngineError(ErrorCode::DataTypeMismatch,
                          QStringLiteral("%1.%2, %3.%4")
                              .arg(j.first.def.name, key.name, j.second.def.name, otherKey.name));
    j.fields = j.first.def.fields;
    // Each field is copied so that only the joined list gets the new name; j.second.def keeps the
    // column's real name, which the b. columns below need.
    for (FieldDef f : j.second.def.fields) {
        f.name = Database::joinedFieldName(j.second.def.name, f.name);
        j.fields.append(f);
    }
    j.on = QStringLiteral("a.%1 = b.%2").arg(schema::quote(key.name), schema::quote(otherKey.name));
    const QString tables
        = QStringLiteral("%1 AS a %2 JOIN %3 AS b ON %4")
              .arg(j.first.quoted,
                   join.allRecords ? QStringLiteral("LEFT") : QStringLiteral("INNER"),
                   j.second.quoted, j.on);
    QStringList plain;
    for (const FieldDef &f : j.first.def.fields)
        plain << QStringLiteral("a.") + schema::quote(f.name);
    for (const FieldDef &f : j.second.def.fields)
        plain << QStringLiteral("b.") + schema::quote(f.name);
    const QString a = QStringLiteral("a.") + j.first.key;
    const QString b = QStringLiteral("b.") + j.second.key;
    // Here the aliases a and b stay visible to the caller's SELECT, so columns and keys are used
    // with their prefixes and params stays empty.
    if (join.condition.isEmpty()) {
        j.columns = plain;
        j.firstId = a;
        j.secondId = b;
        j.from = QStringLiteral(" FROM ") + tables;
        j.order = a + QStringLiteral(", ") + b;
        return j;
    }
    // Both lists run through the first table's fields and then the second's, so index i is the
    // same field in each: with two fields in the first table, plain[2] is the second table's first
    // column. The new names keep apart columns that both tables call the same, and outside the
    // subselect only these names can be used, no longer a. or b.
    QStringList named;
    for (int i = 0; i < j.fields.size(); ++i) {
        named << QStringLiteral("%1 AS %2").arg(plain[i], schema::quote(j.fields[i].name));
        j.columns << schema::quote(j.fields[i].name);
    }
    j.firstId = QStringLiteral("fm_first");
    j.secondId = QStringLiteral("fm_second");
    TableDef asTable;
    asTable.name = j.first.def.name;
    asTable.fields = j.fields;
    // The condition is read as a look-up on the first table's name, though its fields are those of
    // the whole join. A closing bracket in the name is doubled, so a]b is written [a]]b].
    const LookupStatement statement = LookupStatement::parse(
        QStringLiteral("SELECT * FROM [%1] %2")
            .arg(QString(asTable.name).replace(u']', QStringLiteral("]]")), join.condition),
        [&](const QString &name) {
            if (!schema::sameName(name, asTable.name))
                throw EngineError(ErrorCode::TableNotFound, name);
            return asTable;
        },
        true);
    // WHERE is written in every case, so this relies on whereSql holding a term even when the
    // condition gives only an order.
    const ServerCondition t = renderLookup(statement, c.textCollation());
    j.from
        = QStringLiteral(" FROM (SELECT %1 AS fm_first, %2 AS fm_second, %3 FROM %4) AS j WHERE %5")
              .arg(a, b, named.join(QStringLiteral(", ")), tables, t.whereSql);
    j.params = t.params;
    // The two keys come after the look-up's own order, so pairs that are equal in it still have
    // one fixed order.
    j.order = (t.orderSql.isEmpty() ? QString() : t.orderSql + QStringLiteral(", "))
        + QStringLiteral("fm_first, fm_second");
    return j;
}

} // namespace engine::postgres
