/*
 * Reads, strips and writes the ORDER BY of a record source, so the order travels in the source
 * text itself. orderStart finds where it begins; of parses the keys from there, withoutOrder keeps
 * what stands before it, and appliedTo sets a new order behind that remainder. A table's bare name
 * has to become a SELECT to carry an order, and turns back into the name when the order goes.
 */
#include "SortOrder.h"

#include <QCoreApplication>

namespace {

// Where " ORDER BY" begins outside texts in apostrophes and names in brackets; -1.
qsizetype orderStart(const QString &source)
{
    const qsizetype n = source.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = source[i];
        if (c == u'\'' || c == u'[') {
            const QChar close = c == u'\'' ? u'\'' : u']';
            for (++i; i < n; ++i) {
                if (source[i] != close)
                    continue;
                if (i + 1 < n && source[i + 1] == close)
                    ++i; // doubled: part of the text
                else
                    break;
            }
            // i rests on the closing character, and the loop steps past it; a text left unclosed
            // runs to the end and gives -1.
            continue;
        }
        // A match needs a blank and five letters, i to i + 5. In "SELECT * FROM T ORDER BY Name"
        // the blank at 15 matches, so 15 is returned and left(15) is the statement without its
        // order.
        if (!c.isSpace() || i + 6 > n)
            continue;
        if (source.mid(i + 1, 5).compare(QLatin1String("ORDER"), Qt::CaseInsensitive) != 0)
            continue;
        qsizetype j = i + 6;
        if (j >= n || !source[j].isSpace())
            continue;
        while (j < n && source[j].isSpace())
            ++j;
        if (source.mid(j, 2).compare(QLatin1String("BY"), Qt::CaseInsensitive) == 0
            && (j + 2 == n || source[j + 2].isSpace()))
            return i;
    }
    return -1;
}

bool plainName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'_')
            return false;
    return true;
}

// As the look-up statements name tables and fields.
QString quotedName(const QString &name)
{
    if (plainName(name))
        return name;
    QString inner = name;
    inner.replace(QLatin1String("]"), QLatin1String("]]"));
    return u'[' + inner + u']';
}

// withoutOrder compares against this exact text to know a merely ordered table, so a change here
// makes sources written earlier look like ones that pick records.
QString tableStatement(const QString &table)
{
    return QStringLiteral("SELECT * FROM ") + quotedName(table);
}

} // namespace

SortOrder SortOrder::of(const QString &source)
{
    SortOrder order;
    const qsizetype start = orderStart(source);
    if (start < 0)
        return order;
    QString rest = source.mid(start).trimmed();
    rest = rest.mid(5).trimmed().mid(2); // "ORDER", "BY"
    qsizetype i = 0;
    const qsizetype n = rest.size();
    // One key per round. From "[A]]B] DESC, Born" the first gives the field "A]B", descending, as
    // a doubled bracket stands for one; the next skips the comma and gives Born, ascending, for
    // want of the word DESC.
    while (i < n) {
        while (i < n && (rest[i].isSpace() || rest[i] == u','))
            ++i;
        if (i >= n)
            break;
        Key key;
        if (rest[i] == u'[') {
            for (++i; i < n; ++i) {
                if (rest[i] == u']') {
                    if (i + 1 < n && rest[i + 1] == u']') {
                        key.field += u']';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                key.field += rest[i];
            }
        } else {
            while (i < n && !rest[i].isSpace() && rest[i] != u',')
                key.field += rest[i++];
        }
        QString word;
        while (i < n && rest[i].isSpace())
            ++i;
        while (i < n && !rest[i].isSpace() && rest[i] != u',')
            word += rest[i++];
        key.descending = word.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0;
        order.keys.append(key);
    }
    return order;
}

QString SortOrder::withoutOrder(const QString &source, const QString &table)
{
    const qsizetype start = orderStart(source);
    if (start < 0)
        return source;
    const QString base = source.left(start).trimmed();
    return base.compare(tableStatement(table), Qt::CaseInsensitive) == 0 ? table : base;
}

bool SortOrder::picks(const QString &source, const QString &table)
{
    return withoutOrder(source, table) != table;
}

QString SortOrder::appliedTo(const QString &source, const QString &table) const
{
    const QString base = withoutOrder(source, table);
    if (keys.isEmpty())
        return base;
    QStringList terms;
    for (const Key &k : keys)
        terms << quotedName(k.field) + (k.descending ? QStringLiteral(" DESC") : QString());
    // For the table Clients with Name and Born descending this gives "SELECT * FROM Clients ORDER
    // BY Name, Born DESC".
    return (base == table ? tableStatement(table) : base) + QStringLiteral(" ORDER BY ")
        + terms.join(QStringLiteral(", "));
}

QString SortOrder::describe() const
{
    QStringList parts;
    for (const Key &k : keys)
        parts << (k.descending
                      ? QCoreApplication::translate("SortOrder", "%1 descending").arg(k.field)
                      : k.field);
    return parts.join(QStringLiteral(", "));
}
