#pragma once

#include "platform/engine/Definitions.h"

#include <QList>
#include <QObject>
#include <QString>

// The one owner of where the program works: the current directory, the current
// database and the current table. Windows never make a folder current or set these
// values of the shared state themselves; they call here, and follow the signals to
// keep their own lists in step.
class CurrentPlace : public QObject
{
    Q_OBJECT
public:
    static CurrentPlace &instance();

    // Makes the folder (relative paths against the current directory) the current
    // directory, shows it in the status bar and tells every window. Throws ShellError,
    // changing nothing, when it is no folder.
    static void setDirectory(const QString &path);

    // Makes a database file current. It is resolved to an absolute path here, so the
    // choice holds wherever the directory moves later. A table belongs to its file: the
    // current table and record source are cleared, and the status bar shows the file.
    static void setDatabase(const QString &file);

    // Makes a table of the current database current: CurrentTable, RecordSource and the
    // field state (names, sizes, types, count) from its definitions.
    static void setTable(const QString &table, const QList<engine::FieldDef> &fields);
    // The same, reading the definitions from the current database.
    static void setTable(const QString &table);

    // The file name of the current database, as the windows show it.
    static QString databaseName();
    // The status bar's "DataBase :" text: the file name, " - ", the table.
    static QString databasePanelText();

    // A database file was created, or a table created in a database: windows listing
    // them read their lists again.
    static void announceNewDatabase(const QString &path);
    static void announceNewTable(const QString &databasePath);

signals:
    void directoryChanged(const QString &path);
    void databaseChanged(const QString &path);
    void databaseCreated(const QString &path);
    void tableCreated(const QString &databasePath);

private:
    CurrentPlace() = default;
    static void showDatabase();
};
