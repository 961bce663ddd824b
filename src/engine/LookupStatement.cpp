/*
 * Reads look-up statements in two ways, both fed by a lexer that cuts the text into tokens on
 * demand. parse is strict: it follows the grammar token by token, looks the table up as soon as
 * its name is read, checks field names against it and fills the groups and sort keys, throwing
 * EngineError at the first thing that does not fit. fieldNames and renameFields need no table:
 * they share a walk that only finds where field names stand, and turn its errors into an empty
 * list or the unchanged text.
 */
#include "LookupStatement.h"

#include <QCoreApplication>

#include "EngineError.h"
#include "FieldValues.h"

#include <QLocale>

#include <tuple>

namespace engine {

namespace {

using Comparison = LookupStatement::Comparison;

struct Token
{
    enum Kind { End, Word, Bracketed, Literal, Operator, Star, Other } kind = End;
    QString text; // Word, Bracketed, Literal: the name or value; Operator, Other: as written
    qsizetype position = 0; // 0-based index into the statement
};

// These characters also end a word, so a='1' splits into a, = and '1' without any spaces.
bool isOperatorChar(QChar c)
{
    return c == u'=' || c == u'<' || c == u'>' || c == u'!';
}

// A word is what remains once spaces, control characters, operators and the punctuation below are
// ruled out, so Net-Price, a.b and 2nd each read as one word without brackets.
bool isWordChar(QChar c)
{
    if (c.isSpace() || c.category() == QChar::Other_Control || isOperatorChar(c))
        return false;
    switch (c.unicode()) {
    case u'\'':
    case u'"':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'*':
    case u',':
    case u';':
        return false;
    default:
        return true;
    }
}

// Keeps quoted text short in messages: 40 characters stay whole, 41 become the first 40 and three
// dots.
QString shown(const QString &text)
{
    constexpr qsizetype Limit = 40;
    return text.size() <= Limit ? text : text.left(Limit) + QStringLiteral("...");
}

// Positions count from 0 in the code and from 1 in the message. The text goes in last, so a %1 it
// quotes from the statement stays as typed.
[[noreturn]] void syntaxError(qsizetype position, const QString &what)
{
    throw EngineError(ErrorCode::SyntaxError,
                      QCoreApplication::translate("EngineError", "At position %1: %2")
                          .arg(position + 1)
                          .arg(what));
}

// Holds a reference to the text, not a copy, so the string must outlive the lexer. There is no way
// back to an earlier token: callers keep the one they still have to judge.
class Lexer
{
public:
    explicit Lexer(const QString &text)
        : m_text(text)
    { }

    // Once the text is used up, further calls give End again, with the text's length as position.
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
            // 'O''Brien' gives O'Brien: a doubled apostrophe adds one and reading goes on, a
            // single one closes the literal. Two apostrophes alone give an empty text, which still
            // counts as a value.
            for (;;) {
                if (m_pos >= n)
                    syntaxError(
                        token.position,
                        QCoreApplication::translate(
                            "EngineError", "the text that starts here has no closing apostrophe."));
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
            // "]]" inside the brackets is one "]" of the name (other tools allow it).
            for (++m_pos;; ++m_pos) {
                if (m_pos >= n)
                    syntaxError(
                        token.position,
                        QCoreApplication::translate(
                            "EngineError", "the name that starts here has no closing \"]\"."));
                if (m_text[m_pos] == u']') {
                    if (m_pos + 1 < n && m_text[m_pos + 1] == u']') {
                        token.text += u']';
                        // Steps over the first bracket of the pair; the loop's own step takes the
                        // second, so [a]]b] gives a]b.
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                token.text += m_text[m_pos];
            }
            if (token.text.trimmed().isEmpty())
                syntaxError(
                    token.position,
                    QCoreApplication::translate("EngineError", "the brackets hold no name."));
            // The loop stops on the closing bracket. Stepping past it makes position() the end of
            // the whole bracketed name, so that renameFields replaces the brackets too.
            ++m_pos;
        } else if (isOperatorChar(c)) {
            token.kind = Token::Operator;
            // Takes operator characters in a row, so <> is one token. So is >=, which parse then
            // refuses because it matches none of its comparisons.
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
            // Parentheses, double quotes, semicolons and the like come out one character at a
            // time; of these parse accepts only the comma, between sort keys.
            token.kind = Token::Other;
            token.text = c;
            ++m_pos;
        }
        return token;
    }

    qsizetype position() const { return m_pos; }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

QString describe(const Token &token)
{
    switch (token.kind) {
    case Token::End:
        return QCoreApplication::translate("EngineError", "the statement ends");
    case Token::Literal:
        return QCoreApplication::translate("EngineError", "the text '%1'").arg(shown(token.text));
    case Token::Bracketed:
        return QStringLiteral("[%1]").arg(shown(token.text));
    default:
        return QStringLiteral("\"%1\"").arg(shown(token.text));
    }
}

// Both texts go in through one arg call: with two calls, a %2 typed in the statement would be
// taken for the second place.
[[noreturn]] void unexpected(const Token &token, const QString &expected)
{
    syntaxError(token.position,
                QCoreApplication::translate("EngineError", "%1 where %2 was expected.")
                    .arg(describe(token), expected));
}

// A bracketed name is never a keyword, so [And] or [Order] can be told from the bare words.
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

// Where a name is due a bare keyword is taken as one, because the place decides and not the word:
// in WHERE like = '1' the field is like.
QString nameOf(const Token &token, const QString &what)
{
    if (token.kind != Token::Word && token.kind != Token::Bracketed)
        unexpected(token, what);
    return token.text;
}

bool isTextType(qint16 type)
{
    return type == Text || type == Memo;
}

// A literal compared with a number or date field, in the field's own representation.
QVariant typedLiteral(const FieldDef &field, const QString &value, bool &beyondRange)
{
    // Cleared first, so that the flag is right for this value on each way out.
    beyondRange = false;
    try {
        return values::fromText(field, value);
    } catch (const EngineError &error) {
        // A well-formed number beyond the field's range or precision still compares.
        if (error.code() != ErrorCode::DataTypeMismatch && values::isNumeric(field.type)) {
            // If a field cannot take 99999999999, for example, the caller gets it as a double with
            // beyondRange set. The C locale reads a point as the decimal sign whatever the user's
            // settings.
            bool ok = false;
            const double number = QLocale::c().toDouble(value.trimmed(), &ok);
            if (ok) {
                beyondRange = true;
                return number;
            }
        }
    }
    throw EngineError(
        ErrorCode::DataTypeMismatch,
        QCoreApplication::translate("EngineError", "The field %1 cannot be compared with '%2'.")
            .arg(field.name, shown(value)));
}

// The result points into table.fields and holds only while that list lives unchanged, so parse
// copies the field into each criterion and sort key. The first name that matches wins.
const FieldDef *findField(const TableDef &table, const QString &name)
{
    for (const FieldDef &field : table.fields) {
        if (field.name.compare(name, Qt::CaseInsensitive) == 0)
            return &field;
    }
    return nullptr;
}

// Calls found with each token that stands where the grammar wants a field name, and the
// position just after it. Throws what the lexer throws.
void forEachFieldName(const QString &text,
                      const std::function<void(const Token &, qsizetype)> &found)
{
    // A text that does not begin with SELECT throws here, while one that goes on without * or FROM
    // just ends the walk with nothing found.
    Lexer lexer(text);
    expectKeyword(lexer.next(), "SELECT");
    if (lexer.next().kind != Token::Star)
        return;
    if (!isKeyword(lexer.next(), "FROM"))
        return;
    (void)lexer.next(); // the table's name
    // nameNext means the next name is a field's; inOrder means BY has been passed, after which
    // commas announce names and WHERE, And and Or no longer do. For WHERE a = '1' ORDER BY b DESC,
    // c the walk reports a, b and c: DESC comes while nameNext is off.
    bool nameNext = false;
    bool inOrder = false;
    for (Token token = lexer.next(); token.kind != Token::End; token = lexer.next()) {
        const bool name = token.kind == Token::Word || token.kind == Token::Bracketed;
        // Tested before the keywords, so a bare And right after WHERE is reported as a name, just
        // as parse would read it.
        if (nameNext && name) {
            found(token, lexer.position());
            nameNext = false;
        } else if (!inOrder
                   && (isKeyword(token, "WHERE") || isKeyword(token, "AND")
                       || isKeyword(token, "OR"))) {
            nameNext = true;
        } else if (isKeyword(token, "BY")) {
            nameNext = inOrder = true;
        } else if (inOrder && token.kind == Token::Other && token.text == u",") {
            nameNext = true;
        }
    }
}

// Narrower than what the lexer takes as a word, so a new name may get brackets it could do
// without, but never lacks those it needs.
bool plainName(const QString &name)
{
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != u'_')
            return false;
    return !name.isEmpty();
}

} // namespace

QStringList LookupStatement::fieldNames(const QString &text)
{
    QStringList names;
    try {
        forEachFieldName(text, [&](const Token &token, qsizetype) { names.append(token.text); });
    } catch (const EngineError &) {
        // Names found before the error are dropped too, so a caller never gets part of a list.
        return {};
    }
    return names;
}

QString LookupStatement::renameFields(const QString &text,
                                      const QList<std::pair<QString, QString>> &renames)
{
    // Replaced from the end, so that the positions found still hold.
    QList<std::tuple<qsizetype, qsizetype, QString>> edits;
    try {
        forEachFieldName(text, [&](const Token &token, qsizetype end) {
            // Each name takes the first rename that matches and is changed once, judged by the
            // text as it was, so a and b can be swapped in one call.
            for (const auto &rename : renames)
                if (token.text.compare(rename.first, Qt::CaseInsensitive) == 0) {
                    const QString &now = rename.second;
                    const bool bracket = token.kind == Token::Bracketed || !plainName(now);
                    edits.append(
                        {token.position, end - token.position,
                         bracket ? u'['
                                 + QString(now).replace(QStringLiteral("]"), QStringLiteral("]]"))
                                 + u']'
                                 : now});
                    return;
                }
        });
    } catch (const EngineError &) {
        return text;
    }
    QString out = text;
    // In SELECT * FROM T WHERE a = '1' AND a = '2' the field names stand at 22 and 34; writing a
    // longer name at 34 first leaves 22 right.
    for (auto it = edits.crbegin(); it != edits.crend(); ++it)
        out.replace(std::get<0>(*it), std::get<1>(*it), std::get<2>(*it));
    return out;
}

// Selection passes for a table name, while select, select * and select* are statements. The size
// test comes before text[6] and keeps that index within the string.
bool LookupStatement::looksLikeSelect(const QString &source)
{
    const QString text = source.trimmed();
    return text.startsWith(QLatin1String("select"), Qt::CaseInsensitive)
        && (text.size() == 6 || text[6].isSpace() || text[6] == u'*');
}

LookupStatement LookupStatement::parse(const QString &text,
                                       const std::function<TableDef(const QString &)> &tableLookup,
                                       bool withOrder)
{
    Lexer lexer(text);
    expectKeyword(lexer.next(), "SELECT");
    Token token = lexer.next();
    if (token.kind != Token::Star)
        unexpected(token, QStringLiteral("\"*\""));
    expectKeyword(lexer.next(), "FROM");
    token = lexer.next();
    const QString tableName
        = nameOf(token, QCoreApplication::translate("EngineError", "a table name"));

    LookupStatement result;
    // Looked up before the rest is read, so an unknown table is reported ahead of a mistake
    // further on. Only TableNotFound is reworded; other errors pass through unchanged.
    try {
        result.table = tableLookup(tableName);
    } catch (const EngineError &error) {
        if (error.code() == ErrorCode::TableNotFound)
            throw EngineError(ErrorCode::UnknownTableInStatement, shown(tableName));
        throw;
    }

    // Runs after ORDER has been taken and returns only at the end of the text, so nothing can
    // follow the clause. After a trailing comma nameOf throws, since a field name is due.
    const auto readOrder = [&]() {
        expectKeyword(lexer.next(), "BY");
        for (;;) {
            token = lexer.next();
            const QString fieldName
                = nameOf(token, QCoreApplication::translate("EngineError", "a field name"));
            const FieldDef *field = findField(result.table, fieldName);
            if (!field)
                throw EngineError(ErrorCode::UnknownFieldInStatement, shown(fieldName));
            SortKey key {*field, false};
            token = lexer.next();
            if (isKeyword(token, "ASC") || isKeyword(token, "DESC")) {
                key.descending = isKeyword(token, "DESC");
                token = lexer.next();
            }
            result.order.append(key);
            if (token.kind == Token::End)
                return;
            if (token.kind != Token::Other || token.text != u",")
                unexpected(token,
                           QCoreApplication::translate("EngineError",
                                                       "\",\", \"ASC\", \"DESC\" or the end of the "
                                                       "statement"));
        }
    };

    token = lexer.next();
    if (token.kind == Token::End)
        return result;
    // Without withOrder the word ORDER falls through to expectKeyword, which reports it as
    // standing where WHERE was expected.
    if (withOrder && isKeyword(token, "ORDER")) {
        readOrder();
        return result;
    }
    expectKeyword(token, "WHERE");

    // Or opens a new group, And stays in the last one: a = '1' AND b = '2' OR c = '3' gives {a, b}
    // and {c}. After either word the loop demands a whole criterion, so no returned group is
    // empty.
    result.groups.append(QList<Criterion>());
    int criteria = 0;
    for (;;) {
        token = lexer.next();
        const QString fieldName
            = nameOf(token, QCoreApplication::translate("EngineError", "a field name"));
        const FieldDef *field = findField(result.table, fieldName);
        if (!field)
            throw EngineError(ErrorCode::UnknownFieldInStatement, shown(fieldName));

        token = lexer.next();
        // Needs no starting value: each branch below sets it or ends in unexpected, which does not
        // return.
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
            unexpected(token,
                       QCoreApplication::translate("EngineError",
                                                   "a comparison (=, <>, >, <, LIKE or NOT LIKE)"));
        }

        token = lexer.next();
        if (token.kind != Token::Literal)
            unexpected(token, QCoreApplication::translate("EngineError", "a value in apostrophes"));
        // Counted over all groups together: the 1000th criterion passes, the 1001st throws at its
        // value.
        if (++criteria > MaxCriteria)
            syntaxError(token.position,
                        QCoreApplication::translate("EngineError",
                                                    "the statement has more than %1 criteria.")
                            .arg(MaxCriteria));
        // typed stays null for text fields, and for LIKE and NOT LIKE on any field, where value
        // alone carries what was typed.
        Criterion criterion {*field, comparison, token.text, {}, false};
        if (!isTextType(field->type) && comparison != Comparison::Like
            && comparison != Comparison::NotLike)
            criterion.typed = typedLiteral(*field, token.text, criterion.beyondRange);
        result.groups.back().append(criterion);

        token = lexer.next();
        if (token.kind == Token::End)
            break;
        if (withOrder && isKeyword(token, "ORDER")) {
            readOrder();
            break;
        }
        if (isKeyword(token, "OR"))
            result.groups.append(QList<Criterion>());
        else if (!isKeyword(token, "AND"))
            unexpected(token,
                       QCoreApplication::translate("EngineError",
                                                   "\"And\", \"Or\" or the end of the statement"));
    }
    return result;
}

} // namespace engine
