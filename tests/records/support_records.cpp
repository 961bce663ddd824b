/*
 * Creates the file with its table first and then adds the rows one at a time, since a record needs
 * its table to exist.
 */
#include "support_records.h"

#include "support/Fixtures.h"

#include <QStringList>

using namespace fixtures;

void createPeople(const QString &file)
{
    createDatabase(file,
                   {table(QStringLiteral("People"),
                          {text(QStringLiteral("Name"), 30), text(QStringLiteral("City"), 30),
                           field(QStringLiteral("Age"), engine::Integer),
                           field(QStringLiteral("Salary"), engine::Currency),
                           field(QStringLiteral("Born"), engine::Date)})});
    // The rows get IDs 1 to 6 in this order. Smith and smythe begin with "sm" in different case,
    // while Asmith only holds "smith" further in, so look-ups by prefix and by content find
    // different records.
    const QList<QStringList> rows = {
        {"Smith", "London", "34", "1200.50", "1990-03-14"},
        {"smythe", "Leeds", "27", "950", "1997-07-01"},
        {"O'Brien", "Dublin", "45", "2000.25", "1979-11-30"},
        {"Jones", "Bath", "34", "1200.5", "1990-03-15"},
        {"Brown", "London", "61", "3100", "1963-01-02"},
        {"Asmith", "York", "19", "400", "2005-12-24"},
    };
    for (const QStringList &r : rows)
        addRecord(
            file, QStringLiteral("People"),
            {{"Name", r[0]}, {"City", r[1]}, {"Age", r[2]}, {"Salary", r[3]}, {"Born", r[4]}});
}
