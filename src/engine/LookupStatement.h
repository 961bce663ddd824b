#pragma once

#include "Definitions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace engine {

// A look-up statement as the look-up window writes it, parsed once for every backend:
// "SELECT * FROM table WHERE criteria" (or without WHERE: every record). Names are as the
// window writes them or [bracketed]; values are 'quoted' with doubled apostrophes;
// comparisons =, <>, >, <, LIKE, NOT LIKE; criteria joined by And / Or (And first), at
// most 1000 of them. Each backend renders it into its own SQL with bound values only.
struct LookupStatement
{
    enum class Comparison { Equal, NotEqual, Greater, Less, Like, NotLike };

    struct Criterion
    {
        FieldDef field;
        Comparison comparison = Comparison::Equal;
        QString value; // as typed, apostrophes undoubled
        // For =, <>, >, < on a number or date field: the value in the field's own
        // representation (values::fromText); or, with beyondRange, a double for a
        // well-formed number beyond the field's range or precision, which still compares.
        QVariant typed;
        bool beyondRange = false;
    };

    struct SortKey
    {
        FieldDef field;
        bool descending = false;
    };

    TableDef table;
    // Groups joined by Or, the criteria of a group by And. Empty: every record.
    QList<QList<Criterion>> groups;

    // The order of an "ORDER BY a [ASC|DESC], ..." clause after the criteria: text in the
    // general collating order ignoring case, numbers numerically, dates by date, empty
    // values last in either direction, ties in record-id order. Empty: record-id order.
    QList<SortKey> order;

    static constexpr int MaxCriteria = 1000;

    // Whether a record source is a statement rather than a table name: it begins with the
    // word SELECT (any case).
    static bool looksLikeSelect(const QString &source);

    // Throws EngineError: SyntaxError naming what was not understood and where,
    // UnknownTableInStatement, UnknownFieldInStatement, DataTypeMismatch (a value a number
    // or date field cannot be compared with). tableLookup returns a table's definition or
    // throws TableNotFound.
    // An ORDER BY clause is taken only where withOrder says the caller can follow it;
    // elsewhere it is a SyntaxError as any other word would be.
    static LookupStatement parse(const QString &text,
                                 const std::function<TableDef(const QString &)> &tableLookup,
                                 bool withOrder = false);

    // The field names the criteria and the order name, as written; none for a text that
    // does not read as a statement. No table is looked up.
    static QStringList fieldNames(const QString &text);
    // The text with each field name of its criteria and order that a rename names (was,
    // now; ignoring case) written as the new name, everything else as it was; a text that
    // does not read as a statement comes back as it is.
    static QString renameFields(const QString &text,
                                const QList<std::pair<QString, QString>> &renames);
};

} // namespace engine
