#pragma once

#include <QString>
#include <QStringList>

// Builds "SELECT * FROM table WHERE ..." from criteria 1..count of the four lists
// (index 0 unused), writing it into statement; index is the loop counter. Names other
// than letters, digits and underscores are bracketed ([First Name]). Values are quoted
// texts, apostrophes doubled:
//   Begins with  field LIKE 'value*'      Greater than  field > 'value'
//   Contains     field LIKE '*value*'     Less than     field < 'value'
//   Matches      field = 'value'          Not equal     field <> 'value'
// "Not equal" is a plain inequality, not NOT LIKE 'value*', which would also drop
// every value that merely begins with the typed one.
void BuildLookupSql(const QStringList &fields, const QStringList &comparisons,
                    const QStringList &values, const QStringList &connectors,
                    QString &statement, const QString &table, qint16 &index, qint16 count);
