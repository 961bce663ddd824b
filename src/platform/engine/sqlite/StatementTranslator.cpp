/*
 * Turns a look-up statement of the form SELECT * FROM table WHERE criteria into an SQL condition
 * with bound parameters, and supplies the SQL functions that condition calls. translateSelect
 * pulls tokens from a Lexer one at a time, resolves names through the table's definition, and has
 * translateCriterion make a Term of SQL and parameters for each comparison; join then combines the
 * terms into one expression. Text criteria call fm_like, fm_compare and fm_collate, while patterns
 * on number or date fields call fm_like_text. registerFunctions must therefore have run on a
 * connection before the translated SQL is prepared there. The functions share compiled patterns
 * and folded texts between rows through SQLite's auxiliary data.
 */
#include "StatementTranslator.h"

#include "Pattern.h"
#include "Storage.h"
#include "TextFold.h"
#include "platform/engine/EngineError.h"
#include "platform/engine/FieldValues.h"

#include <QCollator>
#include <QLocale>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sqlite {

namespace {

// More criteria than any look-up needs; it keeps the statement far below SQLite's
// limits on bound parameters and expression size.
constexpr int MaxCriteria = 1000;

// The kind starts as End, so a token returned before anything is read marks the end of the
// statement. The position is kept for error messages.
struct Token
{
    enum Kind { End, Word, Bracketed, Literal, Operator, Star, Other } kind = End;
    QString text; // Word, Bracketed, Literal: the name or value; Operator, Other: as written
    qsizetype position = 0; // 0-based index into the statement
};

// No comparison uses "!", but counting it here makes "!=" a single token, so the error message
// quotes it whole.
bool isOperatorChar(QChar c)
{
    return c == u'=' || c == u'<' || c == u'>' || c == u'!';
}

// Words are defined by what ends them, so letters of any script, digits, hyphens and dots all
// belong to one: Order-No. is a single word. Names with spaces or the characters listed below need
// brackets.
bool isWordChar(QChar c)
{
    if (c.isSpace() || c.category() == QChar::Other_Control || isOperatorChar(c))
        return false;
    switch (c.unicode()) {
    case u'\'': case u'"': case u'[': case u']': case u'(': case u')':
    case u'*': case u',': case u';':
        return false;
    default:
        return true;
    }
}

// Shortens the user's text for a message: more than 40 characters become the first 40 and three
// dots.
QString shown(const QString &text)
{
    constexpr qsizetype Limit = 40;
    return text.size() <= Limit ? text : text.left(Limit) + QStringLiteral("...");
}

// Token positions count from 0, messages from 1: a fault at the very first character is reported
// at position 1.
[[noreturn]] void syntaxError(qsizetype position, const QString &what)
{
    throw EngineError(ErrorCode::SyntaxError,
                      QStringLiteral("At position %1: %2").arg(position + 1).arg(what));
}

class Lexer
{
public:
    // Only a reference to the text is kept, so the string must outlive the lexer.
    explicit Lexer(const QString &text) : m_text(text) {}

    // Skips white space, then lets the first character decide the kind of token. At the end of the
    // text it returns End without moving, so further calls return End again.
    Token next()
    {
        const qsizetype n = m_text.size();
        while (m_pos < n && m_text[m_pos].isSpace())
            ++m_pos;
        Token token;
        token.position = m_pos;
        if (m_pos >= n)
            return token;
        const QChar c = m_text[m_pos];
        if (c == u'\'') {
            token.kind = Token::Literal;
            ++m_pos;
            // A doubled apostrophe stands for one and does not close the text: 'O''Brien' yields
            // O'Brien. Two apostrophes with nothing between them give an empty value, which is a
            // valid literal.
            for (;;) {
                if (m_pos >= n)
                    syntaxError(token.position, QStringLiteral("the text that starts here has no closing apostrophe."));
                if (m_text[m_pos] == u'\'') {
                    if (m_pos + 1 < n && m_text[m_pos + 1] == u'\'') {
                        token.text += u'\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                token.text += m_text[m_pos++];
            }
        } else if (c == u'[') {
            token.kind = Token::Bracketed;
            // The name runs to the first closing bracket; there is no way to escape one inside it.
            // Spaces within the brackets stay part of the name, since trimming serves only to
            // detect an empty one.
            const qsizetype close = m_text.indexOf(u']', m_pos + 1);
            if (close < 0)
                syntaxError(token.position, QStringLiteral("the name that starts here has no closing \"]\"."));
            token.text = m_text.mid(m_pos + 1, close - m_pos - 1);
            if (token.text.trimmed().isEmpty())
                syntaxError(token.position, QStringLiteral("the brackets hold no name."));
            m_pos = close + 1;
        } else if (isOperatorChar(c)) {
            // Takes the longest run of operator characters, so "<>" is one token, and so is ">=",
            // which translateSelect then refuses as a whole.
            token.kind = Token::Operator;
            while (m_pos < n && isOperatorChar(m_text[m_pos]))
                token.text += m_text[m_pos++];
        } else if (c == u'*') {
            token.kind = Token::Star;
            token.text = c;
            ++m_pos;
        } else if (isWordChar(c)) {
            token.kind = Token::Word;
            while (m_pos < n && isWordChar(m_text[m_pos]))
                token.text += m_text[m_pos++];
        } else {
            // Anything left over, such as a parenthesis or semicolon, becomes a token of one
            // character. The lexer must still step past it to make progress; the parser decides
            // whether to complain.
            token.kind = Token::Other;
            token.text = c;
            ++m_pos;
        }
        return token;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

QString describe(const Token &token)
{
    switch (token.kind) {
    case Token::End: return QStringLiteral("the statement ends");
    case Token::Literal: return QStringLiteral("the text '%1'").arg(shown(token.text));
    case Token::Bracketed: return QStringLiteral("[%1]").arg(shown(token.text));
    default: return QStringLiteral("\"%1\"").arg(shown(token.text));
    }
}

[[noreturn]] void unexpected(const Token &token, const QString &expected)
{
    syntaxError(token.position, QStringLiteral("%1 where %2 was expected.").arg(describe(token), expected));
}

// Only an unbracketed word can be a keyword, so [Like] stays a name. The parser asks this only
// where a keyword may stand; where a name is due, nameOf accepts even a word such as From.
bool isKeyword(const Token &token, const char *keyword)
{
    return token.kind == Token::Word
        && token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

void expectKeyword(const Token &token, const char *keyword)
{
    if (!isKeyword(token, keyword))
        unexpected(token, QStringLiteral("\"%1\"").arg(QLatin1String(keyword)));
}

QString nameOf(const Token &token, const QString &what)
{
    if (token.kind != Token::Word && token.kind != Token::Bracketed)
        unexpected(token, what);
    return token.text;
}

// Makes an SQL identifier of a name by doubling its inner quotation marks: a"b becomes "a""b".
// Without this, such a name would end the identifier early.
QString quoted(const QString &identifier)
{
    QString out = identifier;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// A LIKE pattern with SQLite's own characters escaped, for the index condition.
QString likeEscaped(const QString &text)
{
    // The backslash must match the ESCAPE clause that translateCriterion writes. It is escaped
    // too, or it would act on the character after it: 50%_a becomes 50\%\_a.
    QString out;
    out.reserve(text.size() + 1);
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

// The printable ASCII run a value starts with.
QString asciiPrefix(const QString &text)
{
    // Stops at the first control or non-ASCII character, because SQLite's LIKE would not fold the
    // latter as our functions do. For "Müller" the result is "M"; for a value starting with "Ä" it
    // is empty.
    qsizetype k = 0;
    while (k < text.size() && text[k].unicode() >= 0x20 && text[k].unicode() < 0x7F)
        ++k;
    return text.left(k);
}

bool isTextType(qint16 type)
{
    return type == Text || type == Memo;
}

enum class Comparison { Equal, NotEqual, Greater, Less, Like, NotLike };

// The parameters stand in the order of the question marks in sql. Code that joins terms must
// append both in the same order, or values end up bound to the wrong criteria.
struct Term
{
    QString sql;
    QList<QVariant> params;
};

// The stored form of a literal compared with a number or date field.
QVariant typedLiteral(const FieldDef &field, const QString &value)
{
    // Converts the text to the field's own type and then to its stored form, so that SQLite
    // compares like with like.
    try {
        return toStorage(field, values::fromText(field, value));
    } catch (const EngineError &error) {
        // A well-formed number beyond the field's range or precision still compares.
        if (error.code() != ErrorCode::DataTypeMismatch && values::isNumeric(field.type)) {
            // If fromText refuses '40000' for a smaller field with a code other than
            // DataTypeMismatch, the double 40000 is bound instead, and "less than" can still match
            // every number stored. The C locale makes the decimal sign a point whatever the user's
            // settings. Text that is no number falls through to the error below.
            bool ok = false;
            const double number = QLocale::c().toDouble(value.trimmed(), &ok);
            if (ok)
                return number;
        }
    }
    throw EngineError(ErrorCode::DataTypeMismatch,
                      QStringLiteral("The field %1 cannot be compared with '%2'.").arg(field.name, shown(value)));
}

// Builds the SQL for one comparison. Number and date fields use SQLite's own operators, or
// fm_like_text for patterns; text fields get an exact test by our functions, with a LIKE condition
// in front where a usable prefix exists. The user's value goes into the parameters, never into the
// SQL text.
Term translateCriterion(const FieldDef &field,
                        Comparison comparison,
                        const QString &value,
                        bool textAffinity)
{
    const QString column = quoted(field.name);
    Term term;
    if (!isTextType(field.type)) {
        if (comparison == Comparison::Like || comparison == Comparison::NotLike) {
            // Type and size are integers from the field's definition, written into the SQL so that
            // likeTextFunction can rebuild enough of the field to format its value. The pattern is
            // the only parameter.
            term.sql = QStringLiteral("fm_like_text(?, %1, %2, %3)").arg(column).arg(field.type).arg(field.size);
            if (comparison == Comparison::NotLike)
                term.sql = QStringLiteral("NOT ") + term.sql;
            term.params << value;
            return term;
        }
        // Both pattern comparisons have returned by now, so the last branch can only be Less.
        const char *op = comparison == Comparison::Equal      ? "="
                         : comparison == Comparison::NotEqual ? "<>"
                         : comparison == Comparison::Greater  ? ">"
                                                              : "<";
        term.sql = QStringLiteral("%1 %2 ?").arg(column, QLatin1String(op));
        term.params << typedLiteral(field, value);
        return term;
    }

    // Text: the exact test is ours (Unicode folding); an ASCII prefix adds a condition an
    // index on the field can serve, a superset of the exact test.
    QString prefix;
    // True when the prefix is all there is to match, so no % is added after it.
    bool whole = false;
    bool prefixDecides = false; // the index condition alone is exact
    QString exact;
    // Only Equal and Like can offer a prefix. The other comparisons also select records that do
    // not begin with the value, so a prefix condition would lose some of them. For Equal, "Smith"
    // is wholly ASCII and gives the LIKE pattern Smith, while "Müller" gives M%; fm_compare
    // decides in both cases.
    switch (comparison) {
    case Comparison::Equal:
        prefix = asciiPrefix(value);
        whole = prefix.size() == value.size();
        exact = QStringLiteral("fm_compare(%1, ?) = 0").arg(column);
        break;
    case Comparison::NotEqual:
        exact = QStringLiteral("fm_compare(%1, ?) <> 0").arg(column);
        break;
    // Order is the collating order's (Ärger before rot), not the code points'.
    case Comparison::Greater:
        exact = QStringLiteral("fm_collate(%1, ?) > 0").arg(column);
        break;
    case Comparison::Less:
        exact = QStringLiteral("fm_collate(%1, ?) < 0").arg(column);
        break;
    case Comparison::Like: {
        const Pattern pattern(value);
        prefix = pattern.literalPrefix();
        whole = pattern.prefixIsWhole();
        prefixDecides = pattern.prefixDecides();
        exact = QStringLiteral("fm_like(?, %1)").arg(column);
        break;
    }
    case Comparison::NotLike:
        exact = QStringLiteral("NOT fm_like(?, %1)").arg(column);
        break;
    }
    // SQLite refuses LIKE patterns past 50,000 bytes; a shorter prefix still narrows.
    constexpr qsizetype MaxPrefix = 1000;
    // Since the LIKE condition is joined with AND, a row it cannot match would be lost even if our
    // function accepted it. Clearing the prefix leaves the exact test alone.
    if (!textAffinity) {
        prefix.clear();
        prefixDecides = false;
    }
    // Both flags must fall with the cut: whole, so that % is appended, and prefixDecides, so that
    // the text past the cut is still tested. A value of 1500 characters is narrowed by its first
    // 1000 and then compared in full. Escaping can at most double the length, which stays well
    // within the limit.
    if (prefix.size() > MaxPrefix) {
        prefix.truncate(MaxPrefix);
        whole = false;
        prefixDecides = false;
    }
    // SQLite's LIKE folds ASCII only, so it is exact for a "begins with" made of ASCII
    // alone (no other character folds into ASCII, TextFold.h); otherwise our
    // function decides among the rows it lets through.
    if (!prefix.isEmpty() && prefixDecides) {
        // For a "begins with" on 50% the bound pattern is 50\%%: the escaped sign, then the
        // wildcard. The original value is not bound here, because the SQL has only one question
        // mark.
        term.sql = QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
        term.params << likeEscaped(prefix) + (whole ? QString() : QStringLiteral("%"));
        return term;
    }
    if (!prefix.isEmpty()) {
        // The LIKE pattern is the first question mark and the value, appended further down, the
        // second.
        term.sql = QStringLiteral("(%1 LIKE ? ESCAPE '\\' AND %2)").arg(column, exact);
        term.params << likeEscaped(prefix) + (whole ? QString() : QStringLiteral("%"));
    } else {
        term.sql = exact;
    }
    term.params << value;
    return term;
}

// Joins terms as a balanced tree, so the expression stays shallow however many there are.
void join(std::vector<Term> &terms, size_t low, size_t high, const char *op, Term &out)
{
    // The range must hold at least one term; an empty one would recurse without end. Five terms a
    // to e joined by AND give ((a AND b) AND (c AND (d AND e))). A thousand terms nest about ten
    // levels deep, where a plain chain would nest about a thousand, SQLite's default limit on
    // expression depth.
    if (high - low == 1) {
        out.sql += terms[low].sql;
        out.params += terms[low].params;
        return;
    }
    const size_t middle = low + (high - low) / 2;
    out.sql += u'(';
    join(terms, low, middle, op, out);
    out.sql += QLatin1String(op);
    join(terms, middle, high, op, out);
    out.sql += u')';
}

// Ignores case and returns the first match, or null. The pointer refers into the table's field
// list, so it is valid only while that table exists unchanged.
const FieldDef *findField(const TableDef &table, const QString &name)
{
    for (const FieldDef &field : table.fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

} // namespace

// The character after the word decides: "select*" and "select " begin a statement, "Selection" is
// a table name. The word alone also counts, and the length test keeps index 6 within the text.
bool looksLikeSelect(const QString &source)
{
    const QString text = source.trimmed();
    return text.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
        && (text.size() == 6 || text[6].isSpace() || text[6] == u'*');
}

// Parses strictly from left to right and throws at the first thing that does not fit. The table is
// looked up before the criteria are read, since each field name and literal is checked against its
// definition. Names in the result have the definition's spelling, not the user's.
TranslatedStatement translateSelect(const QString &text,
                                    const std::function<TableDef(const QString &)> &tableLookup,
                                    const TextColumnTest &textColumn)
{
    Lexer lexer(text);
    expectKeyword(lexer.next(), "SELECT");
    Token token = lexer.next();
    if (token.kind != Token::Star)
        unexpected(token, QStringLiteral("\"*\""));
    expectKeyword(lexer.next(), "FROM");
    token = lexer.next();
    const QString tableName = nameOf(token, QStringLiteral("a table name"));

    TableDef table;
    try {
        table = tableLookup(tableName);
    } catch (const EngineError &error) {
        // A missing table gets the statement's own error code, with the name as typed; other
        // failures of the look-up pass through unchanged.
        if (error.code() == ErrorCode::TableNotFound)
            throw EngineError(ErrorCode::UnknownTableInStatement, shown(tableName));
        throw;
    }

    TranslatedStatement result;
    result.table = table.name;
    token = lexer.next();
    if (token.kind == Token::End) {
        // A condition true for every record, so the caller can always put whereSql after WHERE.
        result.whereSql = QStringLiteral("1");
        return result;
    }
    expectKeyword(token, "WHERE");

    // Criteria in groups joined by Or; within a group joined by And (And binds tighter).
    std::vector<std::vector<Term>> groups(1);
    // Each Or opens a new group, and the next turn either fills it or throws, so no group reaches
    // join empty. For a And b Or c the groups are {a, b} and {c}, giving ((a AND b) OR c).
    int criteria = 0;
    for (;;) {
        token = lexer.next();
        const QString fieldName = nameOf(token, QStringLiteral("a field name"));
        const FieldDef *field = findField(table, fieldName);
        if (!field)
            throw EngineError(ErrorCode::UnknownFieldInStatement, shown(fieldName));

        token = lexer.next();
        Comparison comparison;
        if (token.kind == Token::Operator && token.text == u"=")
            comparison = Comparison::Equal;
        else if (token.kind == Token::Operator && token.text == u"<>")
            comparison = Comparison::NotEqual;
        else if (token.kind == Token::Operator && token.text == u">")
            comparison = Comparison::Greater;
        else if (token.kind == Token::Operator && token.text == u"<")
            comparison = Comparison::Less;
        else if (isKeyword(token, "LIKE"))
            comparison = Comparison::Like;
        else if (isKeyword(token, "NOT")) {
            token = lexer.next();
            expectKeyword(token, "LIKE");
            comparison = Comparison::NotLike;
        } else {
            unexpected(token, QStringLiteral("a comparison (=, <>, >, <, LIKE or NOT LIKE)"));
        }

        // Numbers and dates need apostrophes as well: Age > '30' is accepted, Age > 30 is not.
        token = lexer.next();
        if (token.kind != Token::Literal)
            unexpected(token, QStringLiteral("a value in apostrophes"));
        // Counted before the criterion is translated, so the 1000th is accepted and the 1001st
        // refused.
        if (++criteria > MaxCriteria)
            syntaxError(token.position, QStringLiteral("the statement has more than %1 criteria.").arg(MaxCriteria));
        // The test is asked about text fields only. For other types the value does not matter, as
        // translateCriterion returns before using it.
        const bool textAffinity
            = !isTextType(field->type) || !textColumn || textColumn(table.name, field->name);
        groups.back().push_back(translateCriterion(*field, comparison, token.text, textAffinity));

        token = lexer.next();
        if (token.kind == Token::End)
            break;
        if (isKeyword(token, "OR"))
            groups.emplace_back();
        else if (!isKeyword(token, "AND"))
            unexpected(token, QStringLiteral("\"And\", \"Or\" or the end of the statement"));
    }

    std::vector<Term> ors;
    // The inner joins run first and put their own parentheses around groups of several terms, so
    // And keeps its precedence inside the Or expression.
    for (std::vector<Term> &group : groups) {
        Term conjunction;
        join(group, 0, group.size(), " AND ", conjunction);
        ors.push_back(std::move(conjunction));
    }
    Term where;
    join(ors, 0, ors.size(), " OR ", where);
    result.whereSql = where.sql;
    result.params = where.params;
    return result;
}

// ---- Functions registered on every connection -------------------------------------

namespace {

// The text must be requested before the length: the request may convert the value to UTF-8, and
// only then does the byte count describe that form. The pointer belongs to SQLite and is good only
// during the call. A null pointer becomes an empty string, so callers need no check.
const char *valueText(sqlite3_value *value, int &length)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    length = sqlite3_value_bytes(value);
    return text ? text : "";
}

// Matches the destructor signature SQLite expects. T must be the type that was stored, since the
// void pointer carries no type.
template <typename T>
void deleteAux(void *p)
{
    delete static_cast<T *>(p);
}

// The compiled pattern of argument 0, kept by SQLite for the statement while the
// argument stays the same.
const Pattern *patternArgument(sqlite3_context *context, sqlite3_value *argument)
{
    // Slot 0 belongs to the pattern in both functions that call this. SQLite owns the object once
    // it is stored, so callers must not delete it; on null they compile a temporary pattern for
    // the one row.
    if (auto *cached = static_cast<const Pattern *>(sqlite3_get_auxdata(context, 0)))
        return cached;
    int length = 0;
    const char *text = valueText(argument, length);
    auto *pattern = new Pattern(text, length);
    sqlite3_set_auxdata(context, 0, pattern, &deleteAux<Pattern>);
    // SQLite may drop it at once (a value that is not constant); fetch it back.
    if (auto *cached = static_cast<const Pattern *>(sqlite3_get_auxdata(context, 0)))
        return cached;
    return nullptr;
}

// fm_like(pattern, value): the engine's pattern, ignoring case.
void likeFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    // A null result makes the condition neither true nor false, and NOT leaves it null. A record
    // whose field is null is thus found by neither LIKE nor NOT LIKE.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    // No exception may pass into SQLite, which is C code, so each one ends here as an SQL error.
    try {
        int length = 0;
        const char *value = valueText(argv[1], length);
        if (const Pattern *pattern = patternArgument(context, argv[0])) {
            sqlite3_result_int(context, pattern->matches(value, length));
        } else {
            int patternLength = 0;
            const char *text = valueText(argv[0], patternLength);
            sqlite3_result_int(context, Pattern(text, patternLength).matches(value, length));
        }
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "pattern match failed", -1);
    }
}

// Keeps the type SQLite stored the value with, because fromStorage needs the raw value rather than
// its text. Bytes and text are copied, so the result outlives SQLite's buffers. Nulls have been
// turned away by the caller.
QVariant storedValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER: return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT: return sqlite3_value_double(value);
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_value_blob(value));
        return QByteArray(data, sqlite3_value_bytes(value));
    }
    default: {
        int length = 0;
        const char *text = valueText(value, length);
        return QString::fromUtf8(text, length);
    }
    }
}

// fm_like_text(pattern, value, type, size): the pattern against the text a window shows
// for a number or date field.
void likeTextFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    try {
        // Only type and size are filled in, from the numbers translateCriterion wrote into the
        // SQL.
        FieldDef field;
        field.type = qint16(sqlite3_value_int(argv[2]));
        field.size = qint16(sqlite3_value_int(argv[3]));
        const QVariant stored = storedValue(argv[1]);
        QString shownText;
        try {
            shownText = values::toText(field, fromStorage(field, stored));
        } catch (const EngineError &) {
            shownText = stored.toString(); // a value the field type does not expect
        }
        const Pattern *pattern = patternArgument(context, argv[0]);
        if (pattern) {
            sqlite3_result_int(context, pattern->matches(shownText));
        } else {
            int length = 0;
            const char *text = valueText(argv[0], length);
            sqlite3_result_int(context, Pattern(text, length).matches(shownText));
        }
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "pattern match failed", -1);
    }
}

// fm_compare(a, b): -1, 0 or 1 comparing the case-folded texts in code point order.
void compareFunction(sqlite3_context *context, int, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    try {
        // The buffer lives on between rows to save allocations, one for each thread so that
        // connections on different threads do not share it.
        thread_local std::string left;
        int length = 0;
        const char *text = valueText(argv[0], length);
        foldUtf8(text, length, left);

        const std::string *right = static_cast<const std::string *>(sqlite3_get_auxdata(context, 1));
        std::string local;
        // SQLite may destroy the stored string as soon as it receives it, so this row works on a
        // copy taken beforehand. Later rows find the folded text in slot 1, the place of the
        // constant value in the SQL built above, and skip the folding.
        if (!right) {
            text = valueText(argv[1], length);
            auto *folded = new std::string;
            foldUtf8(text, length, *folded);
            local = *folded;
            sqlite3_set_auxdata(context, 1, folded, &deleteAux<std::string>);
            right = &local;
        }
        // Comparing the bytes of UTF-8 gives code point order: "z" (7A) comes before "é" (C3 A9).
        // The result may be any positive or negative number, so it is reduced to -1, 0 or 1.
        const int order = left.compare(*right);
        sqlite3_result_int(context, order < 0 ? -1 : order > 0 ? 1 : 0);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "comparison failed", -1);
    }
}

// fm_collate(a, b): the general collating order, then fm_compare's order for texts the
// collation holds equal, so that =, > and < stay one consistent order.
void collateFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    try {
        // Built once for each thread, since creating a collator is costly and one object should
        // not be used by two threads at once. The fixed locale keeps the order the same on every
        // user's system. With numeric mode off, "10" sorts before "9".
        thread_local std::optional<QCollator> collator;
        if (!collator) {
            collator.emplace(QLocale(QLocale::English, QLocale::UnitedKingdom));
            collator->setCaseSensitivity(Qt::CaseInsensitive);
            collator->setNumericMode(false);
        }
        int leftLength = 0, rightLength = 0;
        const char *left = valueText(argv[0], leftLength);
        const char *right = valueText(argv[1], rightLength);
        const int order = collator->compare(QString::fromUtf8(left, leftLength),
                                            QString::fromUtf8(right, rightLength));
        // Only a tie goes on to compareFunction, which then sets the result itself. "abc" and
        // "ABC" tie here and fold to the same text, so the answer is 0 and neither > nor < holds
        // where = does. Slot 1 is not used by this function, so the folded text can be cached
        // there.
        if (order != 0)
            return sqlite3_result_int(context, order < 0 ? -1 : 1);
        compareFunction(context, argc, argv);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "comparison failed", -1);
    }
}

} // namespace

// Names and argument counts must agree with the SQL translateCriterion writes. The deterministic
// flag holds for the first three because their results depend on the arguments alone, which for
// fm_collate rests on its fixed locale.
void registerFunctions(sqlite3 *db)
{
    constexpr int Flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "fm_like", 2, Flags, nullptr, &likeFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "fm_compare", 2, Flags, nullptr, &compareFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "fm_collate", 2, Flags, nullptr, &collateFunction, nullptr,
                               nullptr, nullptr);
    // Not deterministic: the text form of a date follows the locale.
    sqlite3_create_function_v2(db, "fm_like_text", 4, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                               &likeTextFunction, nullptr, nullptr, nullptr);
}

} // namespace engine::sqlite
