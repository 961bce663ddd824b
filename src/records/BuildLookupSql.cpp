#include "BuildLookupSql.h"

namespace {
QString quoted(const QString &value)
{
    QString doubled = value;
    doubled.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + doubled + QLatin1Char('\'');
}

QString at(const QStringList &list, int i) { return i < list.size() ? list.at(i) : QString(); }
} // namespace

void BuildLookupSql(const QStringList &fields, const QStringList &comparisons,
                    const QStringList &values, const QStringList &connectors,
                    QString &statement, const QString &table, qint16 &index, qint16 count)
{
    QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ");
    for (index = 1; index <= count; ++index) {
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
            op = QStringLiteral(" NOT LIKE ");
            written = value + QLatin1Char('*');
        } else if (comparison == QLatin1String("Contains")) {
            op = QStringLiteral(" LIKE ");
            written = QLatin1Char('*') + value + QLatin1Char('*');
        } else {
            // "Begins with", and whatever else arrives, is a prefix match.
            op = QStringLiteral(" LIKE ");
            written = value + QLatin1Char('*');
        }
        sql += at(fields, index) + op + quoted(written);
        const QString connector = at(connectors, index);
        if (!connector.isEmpty())
            sql += QLatin1Char(' ') + connector + QLatin1Char(' ');
    }
    statement = sql;
}
