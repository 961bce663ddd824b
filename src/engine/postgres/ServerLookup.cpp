#include "ServerLookup.h"

#include "ServerConnection.h"
#include "ServerSchema.h"
#include "ServerValues.h"

#include "engine/FieldValues.h"
#include "engine/Pattern.h"
#include "engine/TextFold.h"

#include <QHash>
#include <algorithm>
#include <mutex>
#include <vector>

namespace engine::postgres {

namespace {

using Comparison = LookupStatement::Comparison;
using engine::foldCodePoint;

// Every character whose fold is another one, grouped by that fold: what a letter of a
// pattern stands for besides itself. Worked out once from the engine's own folding.
const QHash<char32_t, std::vector<char32_t>> &unfoldings()
{
    static QHash<char32_t, std::vector<char32_t>> map;
    static std::once_flag once;
    std::call_once(once, [] {
        for (char32_t c = 0; c <= 0x10FFFF; ++c) {
            if (c >= 0xD800 && c <= 0xDFFF)
                continue;
            const char32_t f = foldCodePoint(c);
            if (f != c)
                map[f].push_back(c);
        }
    });
    return map;
}

// A character as regular expression text, inside or outside brackets.
QString regexChar(char32_t c)
{
    if (c < 0x20 || c == 0x7F)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    if (c < 0x80) {
        const char ch = char(c);
        const bool alnum
            = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
        return alnum ? QString(QChar(ch)) : QStringLiteral("\\") + QChar(ch);
    }
    return QString::fromUcs4(&c, 1);
}

using Intervals = std::vector<std::pair<char32_t, char32_t>>;

Intervals merged(Intervals in)
{
    std::sort(in.begin(), in.end());
    Intervals out;
    for (const auto &r : in) {
        if (r.first > r.second)
            continue;
        if (!out.empty() && r.first <= out.back().second + 1)
            out.back().second = std::max(out.back().second, r.second);
        else
            out.push_back(r);
    }
    return out;
}

bool inside(const Intervals &set, char32_t c)
{
    for (const auto &r : set)
        if (c >= r.first && c <= r.second)
            return true;
    return false;
}

// The bracket content for every character whose fold lies in the ranges; empty when
// there is none.
QString setClass(const Intervals &written)
{
    Intervals ranges = written;
    for (const auto &r : written)
        ranges.emplace_back(foldCodePoint(r.first), foldCodePoint(r.second));
    ranges = merged(ranges);
    // A character inside a range whose fold lies outside every range does not match;
    // one outside whose fold lies inside does.
    std::vector<char32_t> excluded, added;
    const auto &map = unfoldings();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const bool foldIn = inside(ranges, it.key());
        for (char32_t c : it.value()) {
            const bool in = inside(ranges, c);
            if (in && !foldIn)
                excluded.push_back(c);
            else if (!in && foldIn)
                added.push_back(c);
        }
    }
    std::sort(excluded.begin(), excluded.end());
    Intervals pieces;
    for (auto r : ranges) {
        for (char32_t x : excluded) {
            if (x < r.first || x > r.second)
                continue;
            if (x > r.first)
                pieces.emplace_back(r.first, x - 1);
            r.first = x + 1;
        }
        if (r.first <= r.second)
            pieces.emplace_back(r);
    }
    for (char32_t c : added)
        pieces.emplace_back(c, c);
    pieces = merged(pieces);
    QString out;
    for (const auto &r : pieces) {
        out += regexChar(r.first);
        if (r.second != r.first)
            out += u'-' + regexChar(r.second);
    }
    return out;
}

// A folded character and every character that folds to it.
QString literalClass(char32_t folded)
{
    const auto &map = unfoldings();
    const auto it = map.constFind(folded);
    if (it == map.cend())
        return regexChar(folded);
    QString out = QStringLiteral("[") + regexChar(folded);
    for (char32_t c : it.value())
        out += regexChar(c);
    return out + u']';
}

QString asciiLower(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    return out;
}

bool isPrintableAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
}

QString likeEscaped(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

// The pattern as a LIKE pattern over ASCII-folded text, or a null string when it holds
// anything else than ASCII characters, stars and "?".
QString asciiLike(const QString &pattern)
{
    const Pattern compiled(pattern);
    QString out;
    for (const auto &piece : compiled.pieces()) {
        using Kind = Pattern::Piece::Kind;
        if (piece.kind == Kind::Star)
            out += u'%';
        else if (piece.kind == Kind::AnyOne)
            out += u'_';
        else if (piece.kind == Kind::Literal && piece.ch > 0 && piece.ch < 0x80)
            out += likeEscaped(QString(QChar(char16_t(piece.ch)))); // folded: lower case already
        else
            return QString();
    }
    return out.isNull() ? QStringLiteral("") : out;
}

class Renderer
{
public:
    explicit Renderer(QString collation)
        : m_collation(std::move(collation))
    { }

    QList<QVariant> params;

    QString bind(const QVariant &value)
    {
        params.append(value);
        return QStringLiteral("$%1").arg(params.size());
    }

    QString criterion(const LookupStatement::Criterion &c)
    {
        QString column = schema::quote(c.field.name);
        const bool text = c.field.type == Text || c.field.type == Memo;
        // A column of a type the engine has no field for is compared in its text form.
        if (c.field.type == Memo && !(c.field.attributes & Updatable))
            column += QStringLiteral("::text");
        if (!text && (c.comparison == Comparison::Like || c.comparison == Comparison::NotLike))
            return patternTerm(shownText(c.field, column), c.value,
                               c.comparison == Comparison::NotLike);
        if (!text) {
            const char *op = c.comparison == Comparison::Equal ? "="
                : c.comparison == Comparison::NotEqual         ? "<>"
                : c.comparison == Comparison::Greater          ? ">"
                                                               : "<";
            if (c.beyondRange)
                return QStringLiteral("%1::double precision %2 %3::double precision")
                    .arg(column, QLatin1String(op),
                         bind(QString::number(c.typed.toDouble(), 'g', 17)));
            return QStringLiteral("%1 %2 %3")
                .arg(column, QLatin1String(op), bind(values::toParam(c.field, c.typed)));
        }
        switch (c.comparison) {
        case Comparison::Equal:
            return equalTerm(column, c.value, false);
        case Comparison::NotEqual:
            return equalTerm(column, c.value, true);
        case Comparison::Greater:
        case Comparison::Less: {
            // Texts that fold alike are equal, neither greater nor less.
            const QString order
                = QStringLiteral("%1 COLLATE %2 %3 %4")
                      .arg(column, m_collation,
                           c.comparison == Comparison::Greater ? QStringLiteral(">")
                                                               : QStringLiteral("<"),
                           bind(c.value));
            return QStringLiteral("(%1 AND NOT %2)").arg(order, equalTerm(column, c.value, false));
        }
        case Comparison::Like:
            return patternTerm(column, c.value, false, true);
        case Comparison::NotLike:
            return patternTerm(column, c.value, true);
        }
        return QStringLiteral("false");
    }

private:
    QString equalTerm(const QString &column, const QString &value, bool negated)
    {
        // All ASCII: the folded text decides alone (no other character folds into ASCII).
        if (isPrintableAscii(value))
            return QStringLiteral("%1 %2 %3")
                .arg(schema::asciiFolded(column),
                     negated ? QStringLiteral("<>") : QStringLiteral("="), bind(asciiLower(value)));
        const QString exact = QStringLiteral("%1 ~ %2").arg(column, bind(equalityRegex(value)));
        if (negated)
            return QStringLiteral("NOT (%1)").arg(exact);
        qsizetype k = 0;
        while (k < value.size() && value[k].unicode() >= 0x20 && value[k].unicode() < 0x7F)
            ++k;
        if (k == 0)
            return exact;
        return QStringLiteral("(%1 LIKE %2 AND %3)")
            .arg(schema::asciiFolded(column), bind(likeEscaped(asciiLower(value.left(k))) + u'%'),
                 exact);
    }

    QString patternTerm(const QString &subject,
                        const QString &pattern,
                        bool negated,
                        bool indexable = false)
    {
        // ASCII characters, stars and "?" alone: LIKE on the ASCII-folded text decides
        // exactly (no other character folds into ASCII), faster than an expression and
        // served by the engine's index where the pattern has a beginning.
        if (const QString like = asciiLike(pattern); !like.isNull()) {
            const QString term
                = QStringLiteral("%1 LIKE %2").arg(schema::asciiFolded(subject), bind(like));
            return negated ? QStringLiteral("NOT (%1)").arg(term) : term;
        }
        const QString regex = patternRegex(pattern);
        if (regex.isEmpty())
            return negated ? QStringLiteral("(%1 IS NOT NULL)").arg(subject)
                           : QStringLiteral("false");
        if (negated)
            return QStringLiteral("NOT (%1 ~ %2)").arg(subject, bind(regex));
        const engine::Pattern compiled(pattern);
        const QString prefix = indexable ? compiled.literalPrefix() : QString();
        if (prefix.isEmpty())
            return QStringLiteral("%1 ~ %2").arg(subject, bind(regex));
        // An ASCII beginning decides alone where the pattern is only that (and a star).
        const QString folded = schema::asciiFolded(subject);
        if (compiled.prefixIsWhole())
            return QStringLiteral("%1 = %2").arg(folded, bind(asciiLower(prefix)));
        const QString begins = QStringLiteral("%1 LIKE %2")
                                   .arg(folded, bind(likeEscaped(asciiLower(prefix)) + u'%'));
        if (compiled.prefixDecides())
            return begins;
        return QStringLiteral("(%1 AND %2 ~ %3)").arg(begins, subject, bind(regex));
    }

    // The text a window shows for a number, yes/no or date value, as server SQL.
    QString shownText(const FieldDef &field, const QString &column)
    {
        switch (field.type) {
        case Boolean:
            return QStringLiteral("CASE WHEN %1 THEN 'True' ELSE 'False' END").arg(column);
        case Currency:
            // Two to four decimals, as amounts are shown.
            return QStringLiteral(
                       "regexp_replace(%1::numeric(15,4)::text, '(\\.[0-9][0-9][1-9]?)0+$', '\\1')")
                .arg(column);
        case Date:
            return dateText(column + QStringLiteral("::timestamp"));
        case Double:
            // The server's shortest text, but written out where the window does: from 1e-5 on
            // (the server writes 1e-05 up to 1e-4; the exponent is always -05 there).
            return QStringLiteral("regexp_replace(%1::text, '^(-?)([0-9])(?:\\.([0-9]+))?e-05$', "
                                  "'\\10.0000\\2\\3')")
                .arg(column);
        default:
            return column + QStringLiteral("::text");
        }
    }

    QString dateText(const QString &column)
    {
        // The locale's short form when it is made of numbers and separators only;
        // otherwise ISO, the form dates are stored in.
        const QString format = engine::values::shortDateFormat();
        QString out;
        QString literal;
        bool numeric = QLocale().zeroDigit() == u"0";
        const auto flush = [&] {
            if (!literal.isEmpty()) {
                out += u'"' + literal + u'"';
                literal.clear();
            }
        };
        for (qsizetype i = 0; i < format.size() && numeric;) {
            const QChar c = format[i];
            qsizetype run = 1;
            while (i + run < format.size() && format[i + run] == c)
                ++run;
            if (c == u'd' || c == u'M' || c == u'y') {
                flush();
                if (c == u'd' && run <= 2)
                    out += run == 1 ? QStringLiteral("FMDD") : QStringLiteral("DD");
                else if (c == u'M' && run <= 2)
                    out += run == 1 ? QStringLiteral("FMMM") : QStringLiteral("MM");
                else if (c == u'y' && run == 4)
                    out += QStringLiteral("YYYY");
                else
                    numeric = false;
                i += run;
            } else if (c.isLetter() || c == u'\'' || c == u'"' || c == u'\\') {
                numeric = false;
            } else {
                literal += c;
                ++i;
            }
        }
        flush();
        if (!numeric)
            out = QStringLiteral("YYYY-MM-DD");
        return QStringLiteral("(to_char(%1, %2) || CASE WHEN %1::time <> '00:00:00' THEN "
                              "to_char(%1, ' HH24:MI:SS') "
                              "ELSE '' END)")
            .arg(column, bind(out));
    }

    QString m_collation;
};

// Joins terms as a balanced tree, so the expression stays shallow however many there are.
QString joined(const QStringList &terms, qsizetype low, qsizetype high, const char *op)
{
    if (high - low == 1)
        return terms[low];
    const qsizetype middle = low + (high - low) / 2;
    return u'(' + joined(terms, low, middle, op) + QLatin1String(op)
        + joined(terms, middle, high, op) + u')';
}

} // namespace

QString patternRegex(const QString &pattern)
{
    const engine::Pattern compiled(pattern);
    QString out = QStringLiteral("^");
    for (const auto &piece : compiled.pieces()) {
        using Kind = engine::Pattern::Piece::Kind;
        switch (piece.kind) {
        case Kind::Literal:
            out += literalClass(piece.ch);
            break;
        case Kind::AnyOne:
            out += u'.';
            break;
        case Kind::Digit:
            out += QStringLiteral("[0-9]");
            break;
        case Kind::Star:
            out += QStringLiteral(".*");
            break;
        case Kind::Set: {
            const QString members = setClass(piece.ranges);
            if (members.isEmpty()) {
                if (!piece.negated)
                    return QString(); // a set nothing is in: no value matches
                out += u'.';
            } else {
                out += (piece.negated ? QStringLiteral("[^") : QStringLiteral("[")) + members
                    + u']';
            }
            break;
        }
        }
    }
    return out + u'$';
}

QString equalityRegex(const QString &value)
{
    QString out = QStringLiteral("^");
    for (const uint c : value.toUcs4())
        out += literalClass(foldCodePoint(char32_t(c)));
    return out + u'$';
}

ServerCondition renderLookup(const LookupStatement &statement, const QString &textCollation)
{
    ServerCondition result;
    result.table = statement.table.name;
    QStringList order;
    for (const LookupStatement::SortKey &key : statement.order) {
        const QString column = schema::quote(key.field.name);
        const QString direction = key.descending ? QStringLiteral(" DESC") : QString();
        const bool text = key.field.type == Text || key.field.type == Memo;
        // Empty last in either direction, as on files.
        const QString emptyTest = text ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column)
                                       : QStringLiteral("(%1 IS NULL)").arg(column);
        // Case ignored as on files: the collation alone puts small letters first.
        const QString term
            = (text ? QStringLiteral("lower(%1 COLLATE %2) COLLATE %2").arg(column, textCollation)
                    : column)
            + direction;
        order << emptyTest << term;
        result.orderKeys.append({emptyTest, term});
    }
    result.orderSql = order.join(QStringLiteral(", "));
    if (statement.groups.isEmpty()) {
        result.whereSql = QStringLiteral("true");
        return result;
    }
    Renderer renderer(textCollation);
    QStringList ors;
    for (const auto &group : statement.groups) {
        QStringList ands;
        for (const auto &criterion : group)
            ands.append(renderer.criterion(criterion));
        ors.append(joined(ands, 0, ands.size(), " AND "));
    }
    result.whereSql = joined(ors, 0, ors.size(), " OR ");
    result.params = renderer.params;
    return result;
}

ServerCondition translateLookup(const QString &text, ServerConnection &connection, bool withOrder)
{
    const LookupStatement statement = LookupStatement::parse(
        text, [&](const QString &name) { return connection.tableDef(name); }, withOrder);
    return renderLookup(statement, connection.textCollation());
}

} // namespace engine::postgres
