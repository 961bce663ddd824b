#pragma once

#include "engine/LookupStatement.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace engine::postgres {

class ServerConnection;

// A look-up statement in server terms: the table it reads and a WHERE condition whose
// names are checked and quoted and whose values are bound parameters $1, $2, ...
struct ServerCondition
{
    QString table;
    QString whereSql;
    QList<QVariant> params;
    // With withOrder: the statement's ORDER BY terms (empty values last), without the
    // words ORDER BY and without the record key the caller ends them with.
    QString orderSql;
    // The same by key: the test that puts its empty values last, and the term.
    QList<QPair<QString, QString>> orderKeys;
};

// Text compares as on files: "=" and the patterns fold case over all of Unicode (a
// pattern becomes a regular expression whose every letter lists the characters that
// fold alike, so the server's locale plays no part), "Greater than" and "Less than"
// follow the Unicode collation of English. An ASCII beginning adds a condition that the
// engine's text indexes (on the ASCII-folded text) serve.
ServerCondition renderLookup(const LookupStatement &statement, const QString &textCollation);
ServerCondition
translateLookup(const QString &text, ServerConnection &connection, bool withOrder = false);

// The regular expression (for the server's "~") that matches exactly the values the
// engine's pattern matches; whole: the value itself rather than a pattern. Empty when
// nothing can match.
QString patternRegex(const QString &pattern);
QString equalityRegex(const QString &value);

} // namespace engine::postgres
