#pragma once

#include "platform/engine/Database.h"
#include "SqliteStatement.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace engine {

// One SQLite connection per file inside the program, shared by every Database handle
// and record set on it. No transaction outlives one call: table changes run in their
// own transaction, record reads and writes in autocommit, so that another window may
// create or drop tables at any time.
class Database::Connection
{
public:
    // The shared connection for path (absolute or relative); checks the file first.
    static std::shared_ptr<Connection> open(const QString &path);
    static void create(const QString &path, const QString &collatingOrder);
    // How long a lock held by another program is waited for, in milliseconds.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    sqlite3 *handle() const { return m_db; }
    QString filePath() const { return m_path; }
    bool isReadOnly() const;
    QString collatingOrder() const { return m_collatingOrder; }

    QList<TableDef> tableDefs();
    std::optional<TableDef> findTable(const QString &name); // name ignoring case
    TableDef tableDef(const QString &name);                // throws TableNotFound
    void createTable(const TableDef &definition);
    void createIndex(const QString &table, const IndexDef &index);
    void deleteTable(const QString &name);

    void checkWritable() const; // throws ReadOnlyDatabase
    // Runs work inside one write transaction: all of it is committed, or none.
    void transaction(const std::function<void()> &work);
    // A statement kept prepared for the life of the connection; reset it after use.
    sqlite::SqliteStatement &statement(const QString &sql);
    // Runs a kept record write (bind sets its values). Reads never take a double-quoted
    // name for a text; a write may, since it compiles the table's triggers, and other
    // tools' triggers use that form. The write's own names are only ever columns, which
    // fail when missing whatever the setting.
    void runWrite(const QString &sql, const std::function<void(sqlite::SqliteStatement &)> &bind);

private:
    Connection(sqlite3 *db, QString path);
    std::optional<QString> storedTableName(const QString &name);
    bool hasObject(const QString &name);
    QString uniqueIndexName();
    void addIndex(const QString &table, const QList<FieldDef> &fields, const IndexDef &index);

    sqlite3 *m_db = nullptr;
    QString m_path;
    QString m_collatingOrder;
    QHash<QString, std::shared_ptr<sqlite::SqliteStatement>> m_statements;
};

} // namespace engine
