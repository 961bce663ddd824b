#pragma once

#include <QString>
#include <QStringList>

// Builds "SELECT * FROM table WHERE ..." from criteria 1..count of the four lists
// (index 0 unused), writing it into statement; index is the loop counter.
void BuildLookupSql(const QStringList &fields, const QStringList &comparisons,
                    const QStringList &values, const QStringList &connectors,
                    QString &statement, const QString &table, qint16 &index, qint16 count);
