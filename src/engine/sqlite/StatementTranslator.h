#pragma once

#include "engine/Definitions.h"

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
    // With withOrder: the ORDER BY terms of the statement's order (empty values last, then
    // the record id), without the words ORDER BY; empty for record-id order.
    QString orderSql;
    // The same terms by key: the empty-value test that puts empty values last, and the
    // term itself, so a reader can take the first key's filled and empty values apart
    // (where an index gives the filled ones in order).
    struct OrderKey
    {
        QString emptyTest;
        QString term;
    };
    QList<OrderKey> orderKeys;
};

// LookupStatement::looksLikeSelect, for this backend's callers.
bool looksLikeSelect(const QString &source);

// Parses the statement (LookupStatement::parse, which throws what it finds wrong) and
// renders it in SQLite's terms. tableLookup returns a table's definition or throws
// TableNotFound. textColumn tells
// whether a Text or Memo field's column has SQLite's TEXT affinity; one that has not
// (untyped, BLOB) may hold text as bytes, which SQLite's LIKE never matches, so its
// criteria are decided by our functions alone. Without it every such column is taken
// to have TEXT affinity.
using TextColumnTest = std::function<bool(const QString &table, const QString &field)>;
TranslatedStatement translateSelect(const QString &text,
                                    const std::function<TableDef(const QString &)> &tableLookup,
                                    const TextColumnTest &textColumn = {},
                                    bool withOrder = false);

// Registers the case-folding comparison and pattern functions on a connection. The
// translated SQL uses them, so every connection that runs it needs them:
//   fm_like(pattern, value)                 the engine's pattern (Pattern.h), ignoring case
//   fm_like_text(pattern, value, type, size) the same against a number's or date's shown text
//   fm_compare(a, b)                        -1, 0, 1 on the case-folded texts (TextFold.h)
//   fm_collate(a, b)                        -1, 0, 1 in the general collating order: the
//                                           Unicode collation of English, ignoring case,
//                                           ties broken as fm_compare does
// and the collation fm_order, fm_collate's order for ORDER BY.
// They are query functions only; nothing in a file's schema depends on them, so other
// SQLite tools read the files as they are.
void registerFunctions(sqlite3 *db);

} // namespace engine::sqlite
