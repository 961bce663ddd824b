#pragma once

#include "platform/engine/Definitions.h"

#include <QList>
#include <QString>

class Form;
class QListWidget;
class QWidget;

// Shared steps of the database windows' tests.
namespace databasetest {

// An "ID" counter first, then the given fields.
engine::TableDef table(const QString &name, const QList<engine::FieldDef> &fields = {});
engine::FieldDef text(const QString &name, qint16 size = 30);
// A table of `count` fields: ID, then F1, F2, ...
engine::TableDef wideTable(const QString &name, int count);
// Creates the file (relative to the current directory) with these tables.
void createDatabase(const QString &file, const QList<engine::TableDef> &tables = {});
// The user tables of a file, in the engine's order.
QStringList userTables(const QString &file);

// Clicks the entry with this text as the user does; fails the test when it is missing.
void clickEntry(QListWidget *list, const QString &text);
void doubleClickEntry(QListWidget *list, const QString &text);
// Triggers a window's own menu item; fails the test when it is missing or greyed.
void trigger(Form &form, const QString &objectName);
// A click into a widget (a text box) at its centre.
void clickInto(QWidget *widget);

// The program's name, so the configuration folder is the program's own.
void nameApplication();
// Forgets every window and the shared state, as between two runs.
void resetAll();

} // namespace databasetest
