#pragma once

#include "platform/engine/Definitions.h"

#include <QList>
#include <QString>
#include <QStringList>

// Small ".Mdb" files for the record and look-up windows, and the shared state the
// database chooser leaves after a click on a table.
namespace recordsfixture {

// An "ID" counter first, then the given fields.
engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields);
engine::FieldDef text(const QString &name, qint16 size = 50);
engine::FieldDef field(const QString &name, qint16 type);

// A table of `count` fields (ID, then text fields F1, F2, ...).
engine::TableDef wideTable(const QString &name, int count);

// Creates the file (bare name, in the current directory) with these tables.
void createDatabase(const QString &file, const QList<engine::TableDef> &tables);
// Adds one record; texts by field name.
void addRecord(const QString &file, const QString &table, const QList<QPair<QString, QString>> &values);
// The texts of one field over all records of a source, in record order.
QStringList column(const QString &file, const QString &source, const QString &field);

// As the chooser leaves it after a click on the table.
void chooseTable(const QString &file, const QString &table);

// The people table most look-up tests use: Name, City, Age (integer), Salary
// (currency), Born (date), with six records.
void createPeople(const QString &file);

} // namespace recordsfixture
