#pragma once

#include "Definitions.h"
#include "Recordset.h"

#include <QString>
#include <memory>

namespace engine {


// An open database file. Handles are cheap: every handle on the same file inside
// one program shares one connection, so windows, record sets and table changes see
// each other at once. Every change is committed before the call returns.
class Database
{
public:
    enum class Access { ReadWrite, ReadOnly };

    // The collating order the windows pass when they create a database.
    static constexpr const char *GeneralCollatingOrder = ";LANGID=0x0809;CP=1252;COUNTRY=0";

    // Opens path, absolute or relative to the current directory. Throws EngineError for
    // a missing file, a directory, a file that is no database, or a damaged one.
    // A read-only file opens for reading even when ReadWrite is asked; its first
    // write gives ReadOnlyDatabase.
    static Database open(const QString &path, Access access = Access::ReadWrite);

    // Creates a new, empty database; the collating order is recorded in the file.
    // An existing file is an error (FileExists) and is never touched.
    static void create(const QString &path, const QString &collatingOrder);

    // How long a lock held by another program is waited for before DatabaseInUse
    // (3000 ms unless set); applies to connections opened afterwards.
    static void setBusyTimeout(int milliseconds);

    Database();
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    bool isOpen() const;
    QString name() const;     // the path as it was passed to open
    QString filePath() const; // absolute path of the file
    QString collatingOrder() const;
    bool isReadOnly() const;

    // Table definitions, the engine's own included (their attributes carry
    // SystemObjectMask), with fields and indexes filled in.
    QList<TableDef> tableDefs() const;
    // Name lookup ignores case, as the engine compares names.
    bool hasTable(const QString &name) const;
    TableDef tableDef(const QString &name) const; // throws TableNotFound
    QList<FieldDef> fieldDefs(const QString &table) const;

    // Creates the table with all its fields and indexes, or nothing at all.
    void createTable(const TableDef &definition);
    // Adds one index to an existing table, for callers that append indexes one by one.
    void createIndex(const QString &table, const IndexDef &index);
    void deleteTable(const QString &name);

    // source: a table name, or a SELECT statement of the look-up window's form. A source
    // that names an existing table is that table, even "Select Customers".
    // The handler is the set's from the start, so the read that finds its first record
    // can show progress and be cancelled (then the set opens at BOF, not at EOF).
    Recordset openRecordset(const QString &source, Recordset::ProgressHandler progress = {}) const;

    class Connection; // the backend's shared connection
    explicit Database(std::shared_ptr<Connection> connection, QString name, bool readOnly = false);
    const std::shared_ptr<Connection> &connection() const { return m_connection; }

private:
    std::shared_ptr<Connection> m_connection;
    QString m_name;
    bool m_readOnly = false; // asked for ReadOnly access
};

} // namespace engine
