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

// Whether a record source is a statement rather than a table name: it begins with the
// word SELECT (any case). A table whose name begins "Select " is read as a statement.
bool looksLikeSelect(const QString &source);

// Parses "SELECT * FROM table WHERE criteria" (or without WHERE: every record). Names are
// as the look-up window writes them or [bracketed]; values are 'quoted' with doubled
// apostrophes; comparisons =, >, <, LIKE, NOT LIKE; criteria joined by And / Or (And first),
// at most 1000 of them. Values met with a number or date field are converted to it.
// Throws EngineError (SyntaxError naming what
// was not understood, UnknownTableInStatement, UnknownFieldInStatement, DataTypeMismatch).
// tableLookup returns a table's definition or throws TableNotFound. textColumn tells
// whether a Text or Memo field's column has SQLite's TEXT affinity; one that has not
// (untyped, BLOB) may hold text as bytes, which SQLite's LIKE never matches, so its
// criteria are decided by our functions alone. Without it every such column is taken
// to have TEXT affinity.
using TextColumnTest = std::function<bool(const QString &table, const QString &field)>;
TranslatedStatement translateSelect(const QString &text,
                                    const std::function<TableDef(const QString &)> &tableLookup,
                                    const TextColumnTest &textColumn = {});

// Registers the case-folding comparison and pattern functions on a connection. The
// translated SQL uses them, so every connection that runs it needs them:
//   fm_like(pattern, value)                 the engine's pattern (Pattern.h), ignoring case
//   fm_like_text(pattern, value, type, size) the same against a number's or date's shown text
//   fm_compare(a, b)                        -1, 0, 1 on the case-folded texts (TextFold.h)
//   fm_collate(a, b)                        -1, 0, 1 in the general collating order: the
//                                           Unicode collation of English, ignoring case,
//                                           ties broken as fm_compare does
// They are query functions only; nothing in a file's schema depends on them, so other
// SQLite tools read the files as they are.
void registerFunctions(sqlite3 *db);

} // namespace engine::sqlite
