#include "BuildLookupSql.h"

#include <algorithm>

namespace {
QString quoted(const QString &value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString at(const QStringList &list, int i)
{
    return i < list.size() ? list.at(i) : QString();
}

// A name of letters, digits and underscores reads as one word; any other (a blank, an
// operator, an apostrophe) would end the name early, so it goes into brackets, where a
// "]" of the name (files of other tools have them) is written twice.
QString name(const QString &text)
{
    const bool plain = !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isLetterOrNumber() || c == u'_';
    });
    if (plain)
        return text;
    QString inside = text;
    inside.replace(QLatin1Char(']'), QLatin1String("]]"));
    return QLatin1Char('[') + inside + QLatin1Char(']');
}
} // namespace

QString BuildLookupSql(const QStringList &fields,
                       const QStringList &comparisons,
                       const QStringList &values,
                       const QStringList &connectors,
                       const QString &table,
                       qint16 count)
{
    return QStringLiteral("SELECT * FROM ") + name(table) + QStringLiteral(" WHERE ")
        + BuildLookupCriteria(fields, comparisons, values, connectors, count);
}

QString BuildLookupCriteria(const QStringList &fields,
                            const QStringList &comparisons,
                            const QStringList &values,
                            const QStringList &connectors,
                            qint16 count)
{
    QString sql;
    for (qint16 index = 1; index <= count; ++index) {
        const QString comparison = at(comparisons, index);
        const QString value = at(values, index);
        QString op;
        QString written;
        if (comparison == QLatin1String("Matches")) {
            op = QStringLiteral(" = ");
            written = value;
        } else if (comparison == QLatin1String("Greater than")) {
            op = QStringLiteral(" > ");
            written = value;
        } else if (comparison == QLatin1String("Less than")) {
            op = QStringLiteral(" < ");
            written = value;
        } else if (comparison == QLatin1String("Not equal")) {
            // Not a prefix pattern: "Not equal Smith" must keep Smithson.
            op = QStringLiteral(" <> ");
            written = value;
        } else if (comparison == QLatin1String("Contains")) {
            op = QStringLiteral(" LIKE ");
            written = QLatin1Char('*') + value + QLatin1Char('*');
        } else {
            // "Begins with", and whatever else arrives, is a prefix match.
            op = QStringLiteral(" LIKE ");
            written = value + QLatin1Char('*');
        }
        sql += name(at(fields, index)) + op + quoted(written);
        const QString connector = at(connectors, index);
        if (!connector.isEmpty())
            sql += QLatin1Char(' ') + connector + QLatin1Char(' ');
    }
    return sql;
}
