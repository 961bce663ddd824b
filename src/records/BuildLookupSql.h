#pragma once

#include <QString>
#include <QStringList>

// Builds "SELECT * FROM table WHERE ..." from criteria 1..count of the four lists
// (index 0 unused) and returns it. Names other than letters, digits and underscores
// are bracketed ([First Name]). Values are quoted texts, apostrophes doubled:
//   Begins with  field LIKE 'value*'      Greater than  field > 'value'
//   Contains     field LIKE '*value*'     Less than     field < 'value'
//   Matches      field = 'value'          Not equal     field <> 'value'
// "Not equal" is a plain inequality, not NOT LIKE 'value*', which would also drop
// every value that merely begins with the typed one.
// The criteria alone, as they follow " WHERE ": a join's look-up puts them after its join.
QString BuildLookupCriteria(const QStringList &fields,
                            const QStringList &comparisons,
                            const QStringList &values,
                            const QStringList &connectors,
                            qint16 count);
QString BuildLookupSql(const QStringList &fields,
                       const QStringList &comparisons,
                       const QStringList &values,
                       const QStringList &connectors,
                       const QString &table,
                       qint16 count);
