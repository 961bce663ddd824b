/*
 * Turns a join definition into the pieces of SQL that read its pairs, checking it against the
 * stored tables first. Both tables are looked up, then the two key fields, then whether their
 * types can be joined, so a bad definition throws before any SQL is built. Next come the field
 * list and the record id names, which both forms of the query use. An empty condition returns
 * early with the plain form; otherwise the join is wrapped in a subquery and the condition
 * translated against a made-up table definition.
 */
#include "JoinSql.h"

#include "Schema.h"
#include "StatementTranslator.h"

#include "engine/EngineError.h"

namespace engine::sqlite {

namespace {

FileConnection::StoredTable storedTable(FileConnection &c, const QString &name)
{
    auto stored = c.findStoredTable(name);
    if (!stored)
        throw EngineError(ErrorCode::TableNotFound, name);
    // The pairs are kept by record id, which a table without one lacks.
    if (stored->withoutRowid)
        throw EngineError(ErrorCode::NotUpdatable, stored->def.name);
    return std::move(*stored);
}

// A field that bears one of these names hides the record id under it, so the first name no field
// uses is taken: with a field "RowId", the result is "_rowid_".
QString rowidName(const TableDef &def)
{
    for (const char *alias : {"rowid", "_rowid_", "oid"}) {
        bool shadowed = false;
        for (const FieldDef &f : def.fields)
            shadowed = shadowed || schema::sameName(f.name, QLatin1String(alias));
        if (!shadowed)
            return QLatin1String(alias);
    }
    throw EngineError(ErrorCode::NotUpdatable, def.name);
}

// The reference points into def, so it is good only as long as def is.
const FieldDef &field(const TableDef &def, const QString &name)
{
    for (const FieldDef &f : def.fields)
        if (schema::sameName(f.name, name))
            return f;
    throw EngineError(ErrorCode::FieldNotFound, QStringLiteral("%1.%2").arg(def.name, name));
}

} // namespace

JoinSql JoinSql::make(FileConnection &c, const Database::JoinDef &join)
{
    JoinSql j;
    j.first = storedTable(c, join.table);
    j.second = storedTable(c, join.otherTable);
    j.key = field(j.first.def, join.field);
    j.otherKey = field(j.second.def, join.otherField);
    if (!Database::joinable(j.key, j.otherKey))
        throw EngineError(
            ErrorCode::DataTypeMismatch,
            QStringLiteral("%1.%2, %3.%4")
                .arg(j.first.def.name, j.key.name, j.second.def.name, j.otherKey.name));
    j.fields = j.first.def.fields;
    // Copied by value: only the joined list gets the new name, while the SQL below still needs the
    // field's own.
    for (FieldDef f : j.second.def.fields) {
        f.name = Database::joinedFieldName(j.second.def.name, f.name);
        j.fields.append(f);
    }
    j.firstRowid = rowidName(j.first.def);
    j.secondRowid = rowidName(j.second.def);
    j.on = QStringLiteral("a.%1 = b.%2")
               .arg(schema::quote(j.key.name), schema::quote(j.otherKey.name));
    const QString tables = QStringLiteral("%1 AS a %2 JOIN %3 AS b ON %4")
                               .arg(schema::quote(j.first.def.name),
                                    join.allRecords ? QStringLiteral("LEFT") : QString(),
                                    schema::quote(j.second.def.name), j.on);
    // In the same order as j.fields, which the loop over both further down relies on.
    QStringList plain;
    for (const FieldDef &f : j.first.def.fields)
        plain << QStringLiteral("a.") + schema::quote(f.name);
    for (const FieldDef &f : j.second.def.fields)
        plain << QStringLiteral("b.") + schema::quote(f.name);
    const QString a = QStringLiteral("a.") + j.firstRowid;
    const QString b = QStringLiteral("b.") + j.secondRowid;
    if (join.condition.isEmpty()) {
        j.columns = plain;
        j.firstId = a;
        j.secondId = b;
        j.from = QStringLiteral(" FROM ") + tables;
        j.order = a + QStringLiteral(", ") + b;
        return j;
    }
    // The join as a table whose columns have the join's field names.
    QStringList named;
    for (int i = 0; i < j.fields.size(); ++i) {
        named << QStringLiteral("%1 AS %2").arg(plain[i], schema::quote(j.fields[i].name));
        j.columns << schema::quote(j.fields[i].name);
    }
    // Outside the subquery a and b can't be reached, so the record ids are carried out under names
    // of their own.
    j.firstId = QStringLiteral("fm_first");
    j.secondId = QStringLiteral("fm_second");
    TableDef asTable;
    asTable.name = j.first.def.name;
    asTable.fields = j.fields;
    // A "]" in the name is doubled to stay inside the brackets: "A]B" is written [A]]B].
    const TranslatedStatement t = translateSelect(
        QStringLiteral("SELECT * FROM [%1] %2")
            .arg(QString(asTable.name).replace(u']', QStringLiteral("]]")), join.condition),
        [&](const QString &name) {
            if (!schema::sameName(name, asTable.name))
                throw EngineError(ErrorCode::TableNotFound, name);
            return asTable;
        },
        {}, true);
    j.from = QStringLiteral(" FROM (SELECT %1 AS fm_first, %2 AS fm_second, %3 FROM %4) WHERE %5")
                 .arg(a, b, named.join(QStringLiteral(", ")), tables, t.whereSql);
    j.params = t.params;
    // The ids come last to settle ties: "x DESC" becomes "x DESC, fm_first, fm_second".
    j.order = (t.orderSql.isEmpty() ? QString() : t.orderSql + QStringLiteral(", "))
        + QStringLiteral("fm_first, fm_second");
    return j;
}

} // namespace engine::sqlite
