#pragma once

#include "engine/Database.h"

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
    // A server database's URI is taken as it is; another database than the server one
    // made current by setServerDatabase lets go of that connection.
    static void setDatabase(const QString &file);
    // Makes an open server database current, by its URI (which holds no password). Its
    // connection is kept here while it is current, so a password typed for it lives in
    // that connection only, and every window opening CurrentDatabase shares it.
    static void setServerDatabase(const engine::Database &database);

    // The name CurrentDatabase takes for a database name: a file's absolute path, a
    // server database's URI unchanged.
    static QString resolved(const QString &name);
    // How the windows show a database: a file's name ("SHOP.Mdb"), a server database
    // as "dbname@host" or "dbname on /socket/folder".
    static QString displayName(const QString &name);

    // Makes a table of the current database current: CurrentTable, RecordSource and the
    // field state (names, sizes, types, count) from its definitions.
    static void setTable(const QString &table, const QList<engine::FieldDef> &fields);
    // The same, reading the definitions from the current database.
    static void setTable(const QString &table);
    // The current table's records as the source picks and orders them (a look-up).
    static void setRecordSource(const QString &source);

    // The user's rights on the current table, read when it was made current (a server
    // grants them per table; a file everything); all of them when no table is current.
    static engine::TableRights tableRights();

    // The database file current last in this run (an absolute path), also while a
    // server database is current; empty when no file was.
    static QString lastFile();

    // The current database as the windows show it (displayName).
    static QString databaseName();
    // The status bar's "DataBase :" text: the file name, " - ", the table; a server
    // database reached over an encrypted connection says " (encrypted)" after its name,
    // and a table the user may only read " - read only" after it.
    static QString databasePanelText();

    // A line in the status bar about what was just done ("3 pages to Customers labels.pdf");
    // it stays until the next one.
    static void showMessage(const QString &text);
    static QString message();

    // A database file was created, or a table created in a database: windows listing
    // them read their lists again.
    static void announceNewDatabase(const QString &path);
    static void announceNewTable(const QString &databasePath);
    // A table was deleted from a database: when it is the current table it is current no
    // more (table, record source and field state cleared, the status bar says so), and
    // the windows that list or show it let go of it.
    static void forgetDeletedTable(const QString &databasePath, const QString &table);

    // Before a table's fields change: a window holding typing for that table stores it.
    // False when one could not and the user kept the typing: the change must wait.
    static bool prepareTableChange(const QString &databasePath, const QString &table);
    // After the change: windows showing the table's fields lay them out again.
    static void announceChangedTable(const QString &databasePath, const QString &table);

    // Words after the database and table in the status bar: a note on the record source
    // while it is a look-up ("Look-up: 3 of 4").
    static void setLookupNote(const QString &note);

signals:
    // The status bar's texts: the current directory, the database panel
    // (databasePanelText) and the line about what was just done. The main window shows them.
    void directoryShown(const QString &text);
    void databaseShown(const QString &text);
    void messageShown(const QString &text);
    void directoryChanged(const QString &path);
    void databaseChanged(const QString &path);
    void databaseCreated(const QString &path);
    // Another table (or none) is current, or the current one was defined anew: what a
    // window holds of the old fields no longer fits. Not sent when the same table, with
    // the same fields, is picked again.
    void tableChanged();
    void tableCreated(const QString &databasePath);
    void tableDeleted(const QString &databasePath, const QString &table);
    // See prepareTableChange: a handler that could not store its typing sets *kept.
    void tableChanging(const QString &databasePath, const QString &table, bool *kept);
    void tableRedefined(const QString &databasePath, const QString &table);
    // RecordSource is the table again, or empty: a look-up is no longer in force.
    void recordSourceChanged();

private:
    CurrentPlace() = default;
    static void showDatabase();
    static void makeCurrent(const QString &name);

    engine::Database m_server; // the current server database's connection, if any
    engine::TableRights m_rights; // on the current table
    QString m_lastFile;
    QString m_lookupNote;
    QString m_message;
};
