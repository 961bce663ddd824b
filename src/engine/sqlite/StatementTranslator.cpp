#include "StatementTranslator.h"

#include "Storage.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/LookupStatement.h"
#include "engine/Pattern.h"
#include "engine/TextFold.h"

#include <QCollator>
#include <QLocale>
#include <QSet>
#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sqlite {

namespace {

QString quoted(const QString &identifier)
{
    QString out = identifier;
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

// A LIKE pattern with SQLite's own characters escaped, for the index condition.
QString likeEscaped(const QString &text)
{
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
    qsizetype k = 0;
    while (k < text.size() && text[k].unicode() >= 0x20 && text[k].unicode() < 0x7F)
        ++k;
    return text.left(k);
}

bool isTextType(qint16 type)
{
    return type == Text || type == Memo;
}

using Comparison = LookupStatement::Comparison;

struct Term
{
    QString sql;
    QList<QVariant> params;
};

Term translateCriterion(const LookupStatement::Criterion &criterion,
                        bool textAffinity,
                        QSet<QString> &dateTested)
{
    const FieldDef &field = criterion.field;
    const Comparison comparison = criterion.comparison;
    const QString &value = criterion.value;
    const QString column = quoted(field.name);
    Term term;
    if (!isTextType(field.type)) {
        if (comparison == Comparison::Like || comparison == Comparison::NotLike) {
            term.sql = QStringLiteral("fm_like_text(?, %1, %2, %3)")
                           .arg(column)
                           .arg(field.type)
                           .arg(field.size);
            if (comparison == Comparison::NotLike)
                term.sql = QStringLiteral("NOT ") + term.sql;
            term.params << value;
            return term;
        }
        const char *op = comparison == Comparison::Equal ? "="
            : comparison == Comparison::NotEqual         ? "<>"
            : comparison == Comparison::Greater          ? ">"
                                                         : "<";
        term.sql = QStringLiteral("%1 %2 ?").arg(column, QLatin1String(op));
        // A number beyond the field's range comes as a double and compares as one.
        term.params << (criterion.beyondRange ? criterion.typed
                                              : toStorage(field, criterion.typed));
        // Another tool may keep a value of another type in the column ('n/a' as a price,
        // '15/01/2024' as a date): SQLite would order it among the field's values by its
        // storage class or its text. It matches no comparison of the field's type. The
        // test follows the comparison, so an index on the field still serves that; = needs
        // none, since no value of another type equals one of the field's.
        if (comparison != Comparison::Equal) {
            if (field.type == Date) {
                // ISO text: a number, another form or bytes fail the dashes. Once a group.
                if (!dateTested.contains(field.name)) {
                    dateTested.insert(field.name);
                    term.sql
                        = QStringLiteral("(%1 AND %2 LIKE '____-__-__%')").arg(term.sql, column);
                }
            } else if (comparison != Comparison::Less) {
                // SQLite orders every text and blob above every number; the + keeps the
                // index's choice as it was for the comparison alone.
                term.sql = QStringLiteral("(%1 AND +%2 < '')").arg(term.sql, column);
            }
        }
        return term;
    }

    // Text: the exact test is ours (Unicode folding); an ASCII prefix adds a condition an
    // index on the field can serve, a superset of the exact test.
    QString prefix;
    bool whole = false;
    bool prefixDecides = false; // the index condition alone is exact
    QString exact;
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
    if (!textAffinity) {
        prefix.clear();
        prefixDecides = false;
    }
    if (prefix.size() > MaxPrefix) {
        prefix.truncate(MaxPrefix);
        whole = false;
        prefixDecides = false;
    }
    // SQLite's LIKE folds ASCII only, so it is exact for a "begins with" made of ASCII
    // alone (no other character folds into ASCII, TextFold.h); otherwise our
    // function decides among the rows it lets through.
    if (!prefix.isEmpty() && prefixDecides) {
        term.sql = QStringLiteral("%1 LIKE ? ESCAPE '\\'").arg(column);
        term.params << likeEscaped(prefix) + (whole ? QString() : QStringLiteral("%"));
        return term;
    }
    if (!prefix.isEmpty()) {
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

} // namespace

bool looksLikeSelect(const QString &source)
{
    return LookupStatement::looksLikeSelect(source);
}

TranslatedStatement translateSelect(const QString &text,
                                    const std::function<TableDef(const QString &)> &tableLookup,
                                    const TextColumnTest &textColumn,
                                    bool withOrder)
{
    const LookupStatement statement = LookupStatement::parse(text, tableLookup, withOrder);
    TranslatedStatement result;
    result.table = statement.table.name;
    QStringList order;
    for (const LookupStatement::SortKey &key : statement.order) {
        const QString column = quoted(key.field.name);
        const QString direction = key.descending ? QStringLiteral(" DESC") : QString();
        // Empty last in either direction; a text that is only blanks counts as typed.
        TranslatedStatement::OrderKey k;
        k.emptyTest = isTextType(key.field.type)
            ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(column)
            : QStringLiteral("(%1 IS NULL)").arg(column);
        k.term
            = (isTextType(key.field.type) ? column + QStringLiteral(" COLLATE fm_order") : column)
            + direction;
        order << k.emptyTest << k.term;
        result.orderKeys.append(k);
    }
    result.orderSql = order.join(QStringLiteral(", "));
    if (statement.groups.isEmpty()) {
        result.whereSql = QStringLiteral("1");
        return result;
    }
    std::vector<Term> ors;
    for (const QList<LookupStatement::Criterion> &group : statement.groups) {
        std::vector<Term> terms;
        QSet<QString> dateTested; // fields of the group whose values are checked for a date
        for (const LookupStatement::Criterion &criterion : group) {
            const bool textAffinity = !isTextType(criterion.field.type) || !textColumn
                || textColumn(statement.table.name, criterion.field.name);
            terms.push_back(translateCriterion(criterion, textAffinity, dateTested));
        }
        Term conjunction;
        join(terms, 0, terms.size(), " AND ", conjunction);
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

const char *valueText(sqlite3_value *value, int &length)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(value));
    length = sqlite3_value_bytes(value);
    return text ? text : "";
}

template<typename T> void deleteAux(void *p)
{
    delete static_cast<T *>(p);
}

// The compiled pattern of argument 0, kept by SQLite for the statement while the
// argument stays the same.
const Pattern *patternArgument(sqlite3_context *context, sqlite3_value *argument)
{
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
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL)
        return sqlite3_result_null(context);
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

QVariant storedValue(sqlite3_value *value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        return qint64(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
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
        thread_local std::string left;
        int length = 0;
        const char *text = valueText(argv[0], length);
        foldUtf8(text, length, left);

        const std::string *right
            = static_cast<const std::string *>(sqlite3_get_auxdata(context, 1));
        std::string local;
        if (!right) {
            text = valueText(argv[1], length);
            auto *folded = new std::string;
            foldUtf8(text, length, *folded);
            local = *folded;
            sqlite3_set_auxdata(context, 1, folded, &deleteAux<std::string>);
            right = &local;
        }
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
        if (order != 0)
            return sqlite3_result_int(context, order < 0 ? -1 : 1);
        compareFunction(context, argc, argv);
    } catch (const std::bad_alloc &) {
        sqlite3_result_error_nomem(context);
    } catch (...) {
        sqlite3_result_error(context, "comparison failed", -1);
    }
}

// fm_order: fm_collate as a collation, so that ORDER BY sorts as the look-ups compare.
int orderCollation(void *, int leftLength, const void *left, int rightLength, const void *right)
{
    try {
        thread_local std::optional<QCollator> collator;
        if (!collator) {
            collator.emplace(QLocale(QLocale::English, QLocale::UnitedKingdom));
            collator->setCaseSensitivity(Qt::CaseInsensitive);
            collator->setNumericMode(false);
        }
        const auto *l = static_cast<const char *>(left);
        const auto *r = static_cast<const char *>(right);
        const int order = collator->compare(QString::fromUtf8(l, leftLength),
                                            QString::fromUtf8(r, rightLength));
        if (order != 0)
            return order < 0 ? -1 : 1;
        thread_local std::string foldedLeft, foldedRight;
        foldUtf8(l, leftLength, foldedLeft);
        foldUtf8(r, rightLength, foldedRight);
        // Texts that fold alike are equal keys: the record id orders them.
        const int folded = foldedLeft.compare(foldedRight);
        return folded < 0 ? -1 : folded > 0 ? 1 : 0;
    } catch (...) {
        // A collation cannot report an error; byte order keeps the sort going.
        const int bytes
            = std::string_view(static_cast<const char *>(left), size_t(leftLength))
                  .compare(std::string_view(static_cast<const char *>(right), size_t(rightLength)));
        return bytes < 0 ? -1 : bytes > 0 ? 1 : 0;
    }
}

// fm_fingerprint(v, ...): a 64-bit hash of the values, their storage classes and bytes
// (FNV-1a), so that a record set can tell whether the record under an id is still the
// one it read without keeping every value.
void fingerprintFunction(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    quint64 hash = 14695981039346656037ULL;
    const auto mix = [&hash](const void *data, size_t length) {
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (size_t i = 0; i < length; ++i) {
            hash ^= bytes[i];
            hash *= 1099511628211ULL;
        }
    };
    for (int i = 0; i < argc; ++i) {
        const unsigned char type = static_cast<unsigned char>(sqlite3_value_type(argv[i]));
        mix(&type, 1);
        switch (type) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 v = sqlite3_value_int64(argv[i]);
            mix(&v, sizeof v);
            break;
        }
        case SQLITE_FLOAT: {
            const double v = sqlite3_value_double(argv[i]);
            mix(&v, sizeof v);
            break;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void *data = type == SQLITE_TEXT
                ? static_cast<const void *>(sqlite3_value_text(argv[i]))
                : sqlite3_value_blob(argv[i]);
            const int length = sqlite3_value_bytes(argv[i]);
            mix(&length, sizeof length);
            if (data)
                mix(data, size_t(length));
            break;
        }
        default:
            break;
        }
    }
    sqlite3_result_int64(context, sqlite3_int64(hash));
}

} // namespace

void registerFunctions(sqlite3 *db)
{
    constexpr int Flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(db, "fm_like", 2, Flags, nullptr, &likeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "fm_fingerprint", -1, Flags, nullptr, &fingerprintFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "fm_compare", 2, Flags, nullptr, &compareFunction, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "fm_collate", 2, Flags, nullptr, &collateFunction, nullptr,
                               nullptr, nullptr);
    sqlite3_create_collation_v2(db, "fm_order", SQLITE_UTF8, nullptr, &orderCollation, nullptr);
    // Not deterministic: the text form of a date follows the locale.
    sqlite3_create_function_v2(db, "fm_like_text", 4, SQLITE_UTF8 | SQLITE_INNOCUOUS, nullptr,
                               &likeTextFunction, nullptr, nullptr, nullptr);
}

} // namespace engine::sqlite
