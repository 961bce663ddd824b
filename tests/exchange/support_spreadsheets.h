#pragma once

#include "engine/Database.h"

#include <QList>
#include <QString>
#include <QVariant>

// What the exchange tests share: stored values, and LibreOffice as the outside reader.
namespace spreadsheets {

QVariant money(qint64 tenThousandths);

// Each record's values in field order after the ID; an invalid value stays null.
void store(engine::Database &db, const QString &table, const QList<QList<QVariant>> &records);

// The table Goods with a field of every type, in a new database at path.
engine::Database createGoods(const QString &path);

// Records numbered 0 to n-1 in Goods' Big, stored in one transaction (a CSV import through
// a file in folder).
void addNumberedGoods(engine::Database &db, const QString &folder, qint64 n);

// LibreOffice's soffice, empty where it is not installed.
QString soffice();

// LibreOffice converts file in a profile of its own (tests run side by side) into outDir,
// to is its --convert-to argument ("csv", "xlsx:Calc MS Excel 2007 XML"); returns the
// converted file's path.
QString convert(const QString &file, const QString &to, const QString &outDir);

} // namespace spreadsheets
