#pragma once

#include "SqliteStatement.h"
#include "engine/Backend.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;

namespace engine::sqlite {

// One SQLite connection per file inside the program, shared by every Database handle
// and record set on it. No transaction outlives one call: table changes run in their
// own transaction, record reads and writes in autocommit, so that another window may
// create or drop tables at any time.
class FileConnection final : public Database::Connection
{
public:
    // The shared connection for path (absolute or relative); checks the file first.
    static std::shared_ptr<FileConnection> open(const QString &path);
    static void create(const QString &path, const QString &collatingOrder);
    // Whether a connection to the file at path is alive in this program.
    static bool isOpen(const QString &path);
    // How long a lock held by another program is waited for, in milliseconds.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();
    // The most fields a table may have and still be read by a record set: SQLite's limit
    // of columns (2000 unless built otherwise), which a statement's result obeys too, less
    // the two columns a set's first statement reads besides the fields (Keyset).
    static int maxFields();

    ~FileConnection() override;

    sqlite3 *handle() const { return m_db; }
    QString filePath() const override { return m_path; }
    QString displayName() const override;
    bool isServer() const override { return false; }
    bool isReadOnly() const override;
    QString collatingOrder() const override; // read when first asked

    QList<TableDef> tableDefs() override;
    QStringList userTableNames() override;
    std::optional<TableDef> findTable(const QString &name) override;
    TableDef tableDef(const QString &name) override;
    QList<FieldDef> fieldDefs(const QString &table) override;
    void createTable(const TableDef &definition) override;
    void createIndex(const QString &table, const IndexDef &index) override;
    void deleteTable(const QString &name) override;
    // On a second connection and thread (WatchedDrop.h), outside a transaction.
    void deleteTableWatched(const QString &name,
                            const Recordset::ProgressHandler &progress) override;
    // In one BEGIN IMMEDIATE transaction; with progress and outside a transaction on a
    // second connection and thread (TableRebuild.h), so that events keep running.
    QList<ConversionProblem> changeTable(const QString &table,
                                         const TableChange &change,
                                         const Recordset::ProgressHandler &progress) override;
    // One BEGIN IMMEDIATE transaction; a nested call joins it.
    void transaction(const std::function<void()> &work) override;
    std::optional<History::Change> lastChange(const QString &table) override;
    void undoChange(const History::Change &change) override;
    QList<History::Change> deletedRecords(const QString &table) override;
    qint64 restoreDeleted(const History::Change &change) override;
    void emptyBin(const QString &table) override;

    QList<Database::SavedLookup> savedLookups() override;
    void saveLookup(const Database::SavedLookup &lookup) override;
    void renameLookup(const QString &from, const QString &to) override;
    void deleteLookup(const QString &name) override;

    std::unique_ptr<Recordset::Impl> openRecordset(const QString &source,
                                                   bool readOnlyAccess,
                                                   Recordset::ProgressHandler progress) override;
    std::unique_ptr<Recordset::Impl> openJoin(const Database::JoinDef &join,
                                              bool readOnlyAccess,
                                              Recordset::ProgressHandler progress) override;
    std::unique_ptr<RecordStream::Source> openStream(const QString &source) override;
    std::unique_ptr<RecordAppender::Target>
    openAppender(const QString &table,
                 const QList<FieldDef> &fields,
                 RecordAppender::Conversion convert) override;

    // Runs reads that belong together (a table's definition, a record set's opening) under
    // one shared lock: in autocommit SQLite locks the file and checks its header for every
    // statement, which was most of the cost of opening a table. Inside a transaction it
    // runs work as it is. work only reads and never lets events run, so no write of this
    // program or another waits on it for longer than the reads take.
    void readTogether(const std::function<void()> &work);

    // A table as a record set needs it: its fields (indexes left unread) and how its
    // records are keyed. Reads under one lock like findTable.
    struct StoredTable
    {
        TableDef def;
        bool withoutRowid = false;
        QStringList primaryKey; // in key order
    };
    std::optional<StoredTable> findStoredTable(const QString &name);

    // A second connection to the file for reading on another thread, configured as this one;
    // the caller closes it.
    sqlite3 *openReader() const;
    std::shared_ptr<FileConnection> self();
    void checkWritable() const; // throws ReadOnlyDatabase
    // A statement kept prepared for the life of the connection; reset it after use.
    sqlite::SqliteStatement &statement(const QString &sql);
    // A statement one reader steps across calls, so it cannot be shared: the one given
    // back last for the same text, or prepared now. Given back, it is reset and kept.
    sqlite::SqliteStatement takeStatement(const QString &sql);
    void giveBackStatement(const QString &sql, sqlite::SqliteStatement statement);
    // Runs a kept record write (bind sets its values). Reads never take a double-quoted
    // name for a text; a write may, since it compiles the table's triggers, and other
    // tools' triggers use that form. The write's own names are only ever columns, which
    // fail when missing whatever the setting.
    void runWrite(const QString &sql, const std::function<void(sqlite::SqliteStatement &)> &bind);

private:
    FileConnection(sqlite3 *db, QString path);
    std::optional<StoredTable> readTable(const QString &name, bool withIndexes);
    void readIndexes(TableDef &def);
    void readLookups(TableDef &def, bool ownFile);
    static QString lookupKey(const QString &table, const QString &field);
    QList<TableDef> readTables();
    std::optional<QString> storedTableName(const QString &name);
    bool hasObject(const QString &name);
    // The file's objects in creation order: read once per readTogether (the schema cannot
    // change under its lock), afresh for every call outside one.
    struct StoredObject
    {
        QString name;
        QString type;
        bool isVirtual = false;
    };
    const QList<StoredObject> &objects();
    QString uniqueIndexName();
    void addIndex(const QString &table, const QList<FieldDef> &fields, const IndexDef &index);

    sqlite3 *m_db = nullptr;
    QString m_path;
    mutable std::optional<QString> m_collatingOrder;
    QHash<QString, std::shared_ptr<sqlite::SqliteStatement>> m_statements;
    QHash<QString, std::shared_ptr<sqlite::SqliteStatement>> m_spareStatements;
    int m_transactionDepth = 0;
    bool m_readingTogether = false;
    bool m_objectsKept = false; // m_objects serve the rest of this readTogether
    QList<StoredObject> m_objects;
    // Tables read since the schema last changed, by stored name (indexes left out).
    // The stamp is the kept look-up of the program's own table's preparations then.
    QHash<QString, StoredTable> m_tables;
    int m_tablesStamp = -1;
    int m_schemaStamp = -1; // the objects statement's preparations when m_objects was read
};

} // namespace engine::sqlite
