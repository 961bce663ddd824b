#pragma once

#include "platform/engine/Definitions.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace engine::sqlite {

// A look-up statement turned into SQLite terms: the table it reads and a WHERE clause
// whose identifiers are checked and quoted and whose literals are bound parameters.
struct TranslatedStatement
{
    QString table;
    QString whereSql;
    QList<QVariant> params;
};

// Whether a record source is a statement rather than a table name.
bool looksLikeSelect(const QString &source);

// Parses "SELECT * FROM table WHERE criteria". Throws EngineError (SyntaxError naming what
// was not understood, UnknownTableInStatement, UnknownFieldInStatement, DataTypeMismatch).
// tableLookup returns a table's definition or throws TableNotFound.
TranslatedStatement translateSelect(const QString &text,
                                    const std::function<TableDef(const QString &)> &tableLookup);

// Registers the case-folding comparison and pattern functions on a connection.
void registerFunctions(sqlite3 *db);

} // namespace engine::sqlite
