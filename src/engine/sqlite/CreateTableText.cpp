/*
 * Splits a CREATE TABLE statement into columns, table constraints and trailing options, keeping
 * the pieces as written. A small lexer skips blanks and comments and returns a quoted name or a
 * whole parenthesised group as one token, so the commas it reports within the body are those
 * between definitions. parse runs new lexers over ever smaller ranges: the statement, its body,
 * then each part. All positions are indices into the one original string, from which the pieces
 * are cut.
 */
#include "CreateTableText.h"

#include "Schema.h"

namespace engine::sqlite {

namespace {

// begin and end are indices into the lexed string, with end one past the token. Text in
// apostrophes has its word set but is neither quoted nor bare; punct marks it instead.
struct Token
{
    int begin = 0;
    int end = 0;
    QString word; // upper case for a bare word; the unquoted name for a quoted one
    bool quoted = false;
    bool bare = false;
    QChar punct; // '(' for a whole parenthesised group, ',' or another single character
};

class Lexer
{
public:
    Lexer(const QString &s, int from, int to)
        : m_s(s)
        , m_pos(from)
        , m_end(to)
    { }

    std::optional<Token> next()
    {
        skipBlanks();
        if (m_pos >= m_end)
            return std::nullopt;
        Token t;
        t.begin = m_pos;
        const QChar c = m_s[m_pos];
        if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            QString inner;
            ++m_pos;
            while (m_pos < m_end) {
                if (m_s[m_pos] == close) {
                    // A doubled quote stands for one, so "a""b" gives a"b. Square brackets have no
                    // such escape: the first ] ends the name.
                    if (close != u']' && m_pos + 1 < m_end && m_s[m_pos + 1] == close) {
                        inner += close;
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                inner += m_s[m_pos++];
            }
            t.word = inner;
            t.quoted = c != u'\'';
            if (c == u'\'')
                t.punct = u'\'';
        } else if (c == u'(') {
            skipGroup();
            t.punct = u'(';
        } else if (c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() > 127) {
            while (m_pos < m_end
                   && (m_s[m_pos].isLetterOrNumber() || m_s[m_pos] == u'_' || m_s[m_pos] == u'$'
                       || m_s[m_pos].unicode() > 127))
                ++m_pos;
            // Upper case lets keywords be compared directly. The spelling as written has to be cut
            // from the string by begin and end.
            t.word = m_s.mid(t.begin, m_pos - t.begin).toUpper();
            t.bare = true;
        } else {
            t.punct = c;
            ++m_pos;
        }
        t.end = m_pos;
        return t;
    }

    int pos() const { return m_pos; }

private:
    void skipBlanks()
    {
        while (m_pos < m_end) {
            if (m_s[m_pos].isSpace()) {
                ++m_pos;
            } else if (m_s.mid(m_pos, 2) == u"--") {
                while (m_pos < m_end && m_s[m_pos] != u'\n')
                    ++m_pos;
            } else if (m_s.mid(m_pos, 2) == u"/*") {
                // A block comment that is never closed takes up the rest of the range.
                const int close = m_s.indexOf(QStringLiteral("*/"), m_pos + 2);
                m_pos = close < 0 ? m_end : close + 2;
            } else {
                break;
            }
        }
    }
    // From an opening parenthesis past its partner, over quotes and comments.
    void skipGroup()
    {
        // Quoted text is passed over by next and comments by skipBlanks, so parentheses inside
        // them do not count. For (a, (b)) the depth goes 1, 2, 1, 0, and m_pos ends just past the
        // last parenthesis. Without a partner it stops at m_end.
        int depth = 0;
        while (m_pos < m_end) {
            const QChar c = m_s[m_pos];
            if (c == u'"' || c == u'`' || c == u'[' || c == u'\'') {
                next();
                continue;
            }
            if (m_s.mid(m_pos, 2) == u"--" || m_s.mid(m_pos, 2) == u"/*") {
                skipBlanks();
                continue;
            }
            ++m_pos;
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth == 0)
                return;
        }
    }

    // Held by reference: the string must outlive the lexer.
    const QString &m_s;
    int m_pos;
    int m_end;
};

bool isConstraintStart(const Token &t)
{
    static const QStringList words {
        QStringLiteral("CONSTRAINT"), QStringLiteral("PRIMARY"), QStringLiteral("NOT"),
        QStringLiteral("NULL"),       QStringLiteral("UNIQUE"),  QStringLiteral("CHECK"),
        QStringLiteral("DEFAULT"),    QStringLiteral("COLLATE"), QStringLiteral("REFERENCES"),
        QStringLiteral("GENERATED"),  QStringLiteral("AS"),
    };
    // A quoted word such as "check" is a name, not a keyword, so only bare tokens count.
    return t.bare && words.contains(t.word);
}

bool isTableConstraint(const Token &t)
{
    return t.bare
        && (t.word == u"CONSTRAINT" || t.word == u"PRIMARY" || t.word == u"UNIQUE"
            || t.word == u"CHECK" || t.word == u"FOREIGN");
}

} // namespace

std::optional<CreateTableText> CreateTableText::parse(const QString &sql)
{
    // Finds the first parenthesis that is a token of its own; one inside a quoted table name or a
    // comment is passed over.
    const int open = [&] {
        Lexer lx(sql, 0, int(sql.size()));
        while (auto t = lx.next())
            if (t->punct == u'(')
                return t->begin;
        return -1;
    }();
    if (open < 0)
        return std::nullopt;
    Lexer whole(sql, open, int(sql.size()));
    const auto group = whole.next();
    if (!group || group->punct != u'(')
        return std::nullopt;
    const int close = group->end - 1;
    CreateTableText out;
    out.options = sql.mid(group->end).trimmed();

    // The body's parts, split at commas outside parentheses and quotes.
    QList<std::pair<int, int>> parts;
    {
        // In a INT, b DECIMAL(10,2) only the first comma splits, since (10,2) arrives as one
        // group.
        Lexer lx(sql, open + 1, close);
        int start = open + 1;
        while (auto t = lx.next())
            if (t->punct == u',') {
                parts.append({start, t->begin});
                start = t->end;
            }
        parts.append({start, close});
    }
    for (const auto &[from, to] : std::as_const(parts)) {
        // To the end of the part's last token: a comment after it would swallow whatever is
        // written after the part once the line end is gone.
        int last = from;
        {
            Lexer ends(sql, from, to);
            while (auto t = ends.next())
                last = t->end;
        }
        Lexer lx(sql, from, to);
        const auto first = lx.next();
        // A part without any token, as in an empty body or after a stray comma, makes the whole
        // parse fail.
        if (!first)
            return std::nullopt;
        const QString text = sql.mid(first->begin, last - first->begin);
        if (isTableConstraint(*first)) {
            out.tableConstraints.append(text);
            continue;
        }
        Column c;
        // SQLite takes a name in apostrophes too.
        c.name = first->quoted || first->punct == u'\''
            ? first->word
            : sql.mid(first->begin, first->end - first->begin);
        c.text = text;
        // The declared type runs up to the first constraint; COLLATE and its name go.
        int constraintsStart = -1;
        // For x TEXT NOT NULL COLLATE NOCASE DEFAULT 0, constraintsStart is at NOT and one cut
        // covers COLLATE NOCASE. Joining what lies around it gives NOT NULL and DEFAULT 0, with
        // the blanks on both sides of the cut kept.
        bool skipNext = false;
        QList<std::pair<int, int>> cut;
        while (auto t = lx.next()) {
            if (constraintsStart < 0 && isConstraintStart(*t))
                constraintsStart = t->begin;
            if (constraintsStart < 0)
                continue;
            // Tested before the keywords, so that the token after COLLATE is taken as its name
            // whatever it says, and the cut is extended over it.
            if (skipNext) {
                skipNext = false;
                cut.last().second = t->end;
                continue;
            }
            if (t->bare && t->word == u"COLLATE") {
                skipNext = true;
                cut.append({t->begin, t->end});
                continue;
            }
            // An AS inside parentheses, as in CHECK (CAST(x AS INT) > 0), is hidden in its group
            // and does not mark the column as generated.
            if (t->bare && (t->word == u"GENERATED" || t->word == u"AS"))
                c.generated = true;
        }
        if (constraintsStart >= 0) {
            QString rest;
            int at = constraintsStart;
            // Copies the stretches between the cuts; the cuts were added from left to right, so at
            // only moves forward.
            for (const auto &[b, e] : std::as_const(cut)) {
                rest += sql.mid(at, b - at);
                at = e;
            }
            rest += sql.mid(at, last - at);
            c.constraints = rest.trimmed();
        }
        out.columns.append(c);
    }
    return out;
}

// The pointer leads into columns, so it holds only while that list is unchanged and this object
// lives. When two names match, the first column wins; when none does, the result is null.
const CreateTableText::Column *CreateTableText::column(const QString &name) const
{
    for (const Column &c : columns)
        if (schema::sameName(c.name, name))
            return &c;
    return nullptr;
}

} // namespace engine::sqlite
