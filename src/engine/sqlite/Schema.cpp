/*
 * Converts field definitions to the column text of a CREATE TABLE and back, and decides which
 * names may be used. columnSql writes a declared type and fieldFromColumn reads it again, so a
 * type changed in one has to be changed in the other or existing files read back differently. The
 * name checks and comparisons share one folding of ASCII case. Refusals leave as EngineError, and
 * no state is kept between calls.
 */
#include "Schema.h"

#include <QCoreApplication>

#include "engine/DefinitionRules.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QRegularExpression>

namespace engine::sqlite::schema {

namespace {

// Adding 32 turns 'A' (65) into 'a' (97). Letters outside A to Z stay as they are, so names that
// differ only in the case of an Ä remain two names.
QString asciiLower(const QString &s)
{
    QString out = s;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

} // namespace

QString quote(const QString &identifier)
{
    QString inner = identifier;
    inner.replace(u'"', QStringLiteral("\"\""));
    return u'"' + inner + u'"';
}

bool sameName(const QString &a, const QString &b)
{
    // Folding never changes the length, so the cheap size test cannot part two names that are
    // equal.
    return a.size() == b.size() && asciiLower(a) == asciiLower(b);
}

bool isSystemTable(const QString &name)
{
    // Anything starting with sqlite_ is taken, while the engine's own tables must match whole:
    // filemint_metadata would not count.
    const QString lower = asciiLower(name);
    return lower.startsWith(QLatin1String("sqlite_")) || lower == QLatin1String(MetaTable)
        || lower == QLatin1String(IndexTable) || lower == QLatin1String(LookupTable)
        || lower == QLatin1String("filemint_history");
}

void checkName(const QString &name, const char *what)
{
    rules::checkName(name, what);
    if (isSystemTable(name))
        rules::refuseName(
            name, what,
            QCoreApplication::translate("EngineError", "the name is reserved for the engine."));
}

QString columnSql(const FieldDef &field)
{
    const QString name = quote(field.name);
    // Tested before the type switch because a counter has a declaration of its own. SQLite accepts
    // AUTOINCREMENT only on INTEGER PRIMARY KEY, which makes the column the rowid; it also keeps
    // the numbers of deleted records from being given out again.
    if (field.isAutoIncrement()) {
        if (field.type != Long)
            throw EngineError(ErrorCode::InvalidFieldType,
                              QCoreApplication::translate(
                                  "EngineError", "Field: %1 (a counter field is a long integer)")
                                  .arg(field.name));
        return name + QStringLiteral(" INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    switch (field.type) {
    case Text:
        // SQLite does not enforce the length, but the declared type is where the size is read back
        // from. VARCHAR(300) would come back as a memo.
        if (field.size < 1 || field.size > 255)
            throw EngineError(ErrorCode::InvalidFieldSize,
                              QCoreApplication::translate(
                                  "EngineError", "Field: %1 (text holds 1 to 255 characters)")
                                  .arg(field.name));
        // NOCASE lets an index on the column serve SQLite's LIKE, which ignores ASCII case too.
        return name + QStringLiteral(" VARCHAR(%1) COLLATE NOCASE").arg(field.size);
    case Memo:
        return name + QStringLiteral(" TEXT COLLATE NOCASE");
    case Boolean:
        return name + QStringLiteral(" BOOLEAN");
    case Byte:
        return name + QStringLiteral(" TINYINT");
    case Integer:
        return name + QStringLiteral(" SMALLINT");
    case Long:
        // The reference is not part of the declared type: fieldFromColumn sees plain INTEGER and
        // leaves lookupTable unset. SQLite empties the field on deletion only where foreign keys
        // are switched on for the connection.
        if (field.isLookup())
            return name
                + QStringLiteral(" INTEGER REFERENCES %1 ON DELETE SET NULL")
                      .arg(quote(field.lookupTable));
        return name + QStringLiteral(" INTEGER");
    case Single:
        return name + QStringLiteral(" REAL");
    case Double:
        return name + QStringLiteral(" DOUBLE");
    case Currency:
        return name + QStringLiteral(" CURRENCY");
    case Date:
        return name + QStringLiteral(" DATETIME");
    default:
        throw EngineError(ErrorCode::InvalidFieldType,
                          QCoreApplication::translate("EngineError", "Field: %1 (type %2)")
                              .arg(field.name)
                              .arg(field.type));
    }
}

// The order of the tests decides: rowid first, then exact type names, then SQLite's looser
// matching by parts of the name. Nothing is refused; what matches no test, our own DOUBLE among
// it, ends as Double.
FieldDef
fieldFromColumn(const QString &name, const QString &declaredType, bool rowidAlias, bool ownFile)
{
    FieldDef f;
    f.name = name;
    f.attributes = Updatable;
    const QString t = declaredType.trimmed().toUpper();
    // Captures the first number in parentheses: 30 from VARCHAR(30), 10 from CHAR(10,2).
    static const QRegularExpression lengthRe(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,[^)]*)?\\)"));

    auto set = [&](qint16 type) {
        f.type = type;
        f.size = values::storageSize(type);
    };
    if (rowidAlias) {
        set(Long);
        // Replaces Updatable rather than adding to it.
        f.attributes = AutoIncrement;
        return f;
    }
    // Our own declared types first, exactly as columnSql writes them.
    const QString base = t.section(u'(', 0, 0).trimmed();
    // SMALLINT and TINYINT contain INT, so they must be caught before the general integer test
    // makes them Long.
    if (base == u"SMALLINT") {
        set(Integer);
        return f;
    }
    if (base == u"TINYINT") {
        set(Byte);
        return f;
    }
    if (base == u"BOOLEAN" || base == u"BOOL") {
        set(Boolean);
        return f;
    }
    // Our Single is declared REAL; another tool's REAL is SQLite's 8-byte double, which a
    // Single would show and store cut to a float's precision.
    if (base == u"REAL") {
        set(ownFile ? Single : Double);
        return f;
    }
    if (base == u"CURRENCY") {
        set(Currency);
        return f;
    }
    if (base == u"DATETIME" || base == u"DATE" || base == u"TIMESTAMP") {
        set(Date);
        return f;
    }

    // SQLite's affinity rules for everything else. Integers keep all 64 bits unless the
    // column is our own 32-bit Long.
    if (t.contains(QLatin1String("INT"))) {
        set(Long);
        // The type stays Long and the size of 8 marks the wider range. BIGINT gets it even in our
        // own file.
        if (!ownFile || base != u"INTEGER")
            f.size = 8;
        return f;
    }
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("CLOB"))
        || t.contains(QLatin1String("TEXT"))) {
        const auto m = lengthRe.match(t);
        // A number too large for int gives 0 and so a memo, as does a type without a length.
        const int length = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (length >= 1 && length <= 255) {
            f.type = Text;
            f.size = qint16(length);
        } else {
            set(Memo);
        }
        return f;
    }
    // Other tools keep text in untyped and BLOB columns as often as bytes: such a column
    // is a memo, so its text can be looked up and edited; a value that is really binary
    // is shown as such and not edited (Recordset).
    if (t.isEmpty() || t.contains(QLatin1String("BLOB"))) {
        set(Memo);
        return f;
    }
    set(Double); // REAL-like and NUMERIC affinity
    return f;
}

} // namespace engine::sqlite::schema
