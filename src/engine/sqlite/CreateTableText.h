#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// A table's CREATE TABLE statement as SQLite keeps it, taken apart far enough to write the
// same table again with some columns changed: every constraint, default, check, foreign
// key and the WITHOUT ROWID and STRICT options of another tool's table stay as written.
namespace engine::sqlite {

struct CreateTableText
{
    struct Column
    {
        QString name; // unquoted
        QString text; // the whole definition, name first
        QString constraints; // what follows the declared type, COLLATE clauses left out
        bool generated = false; // GENERATED ALWAYS AS / AS (...): never inserted into
    };
    QList<Column> columns;
    QStringList tableConstraints; // PRIMARY KEY (...), FOREIGN KEY ..., CHECK ..., as written
    QString options; // after the closing parenthesis: "WITHOUT ROWID", "STRICT", ...

    // nullopt for a statement of another form (CREATE TABLE ... AS SELECT is never kept
    // in that form; a virtual table is no CREATE TABLE).
    static std::optional<CreateTableText> parse(const QString &sql);
    const Column *column(const QString &name) const; // ignoring ASCII case
};

} // namespace engine::sqlite
