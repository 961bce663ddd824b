#pragma once

#include "engine/Definitions.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Small ".Mdb" files, the shared state the database chooser leaves, and the steps
// between two tests, shared by every test folder.
namespace fixtures {

engine::FieldDef text(const QString &name, qint16 size = 30);
// A field of a fixed-size type, at that type's own size.
engine::FieldDef field(const QString &name, qint16 type);
// An "ID" counter first, then the given fields.
engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields = {});
// A table of `count` fields: ID, then text fields F1, F2, ... Without a size, field Fi is
// i long, so a size read back tells which field it came from.
engine::TableDef wideTable(const QString &name, int count);
engine::TableDef wideTable(const QString &name, int count, qint16 size);

// Creates the file (a bare name is relative to the current directory) with these tables.
void createDatabase(const QString &file, const QList<engine::TableDef> &tables = {});
// Adds Customers (John, Mary, Ann) and Orders (Item; Customer, a look-up showing the
// customer's Name): Tea for Mary, Cake and Jam for John.
void createOrders(const QString &file);
// Adds one record; texts by field name.
void addRecord(const QString &file,
               const QString &table,
               const QList<QPair<QString, QString>> &values);
// The user tables of a file, in the engine's order.
QStringList userTables(const QString &file);
// The texts of one field over all records of a source, in record order.
QStringList column(const QString &file, const QString &source, const QString &field);

// As the chooser leaves the shared state after a click on the table.
void chooseTable(const QString &file, const QString &table);

// The program's name, so the configuration folder (and Dir.Dta) is the program's own.
void nameApplication();
// Lets deferred deletions (unloaded windows) happen.
void settle();
// Forgets every window and the shared state, as between two runs.
void resetAll();

} // namespace fixtures
