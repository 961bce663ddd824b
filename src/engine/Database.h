#pragma once

#include "Definitions.h"
#include "Recordset.h"
#include "TableChange.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

// An open database: a file, or a database on a server. Handles are cheap: every handle
// on the same database inside one program shares one connection, so windows, record
// sets and table changes see each other at once. Every change is committed before the
// call returns, unless it runs inside transaction().
// Tells of other users' changes to a table while it lives (Database::watchChanges).
class ChangeWatch
{
public:
    virtual ~ChangeWatch() = default;
};

class Database
{
public:
    enum class Access { ReadWrite, ReadOnly };

    // The collating order the windows pass when they create a database.
    static constexpr const char *GeneralCollatingOrder = ";LANGID=0x0809;CP=1252;COUNTRY=0";

    // Opens path, absolute or relative to the current directory. Throws EngineError for
    // a missing file, a directory, a file that is no database, or a damaged one.
    // A read-only file opens for reading even when ReadWrite is asked; its first
    // write gives ReadOnlyDatabase. A name that is a server URI (isServerName) opens
    // that server database as openServer does, without a password.
    static Database open(const QString &path, Access access = Access::ReadWrite);
    // A database on a server, named by a URI "postgresql://user@host:port/dbname". The
    // password, when the server asks for one, is kept only in the connection's memory.
    // A user signing in: a database open already with a password is opened again only
    // with a password the server takes (PasswordNeeded without one).
    static Database openServer(const QString &uri, const QString &password = {});
    static bool isServerName(const QString &name);
    // Whether any handle or record set of this program still holds the file open.
    static bool isOpenInProgram(const QString &path);
    // The name as it may be shown or remembered: a server URI without any password
    // written into it; a file's path as it is.
    static QString withoutPassword(const QString &name);

    // Creates a new, empty database; the collating order is recorded in the file.
    // An existing file is an error (FileExists) and is never touched.
    static void create(const QString &path, const QString &collatingOrder);

    // How long a lock held by another program is waited for before DatabaseInUse
    // (3000 ms unless set); applies to connections opened afterwards.
    static void setBusyTimeout(int milliseconds);

    // The most fields a table of the database named name (a file, or a server URI) can
    // have, its counter among them.
    static int maxFields(const QString &name);

    Database();
    ~Database();
    Database(const Database &);
    Database &operator=(const Database &);
    Database(Database &&) noexcept;
    Database &operator=(Database &&) noexcept;

    bool isOpen() const;
    QString name() const; // the path as it was passed to open
    QString filePath() const; // absolute path of the file; a server database's URI
    // What the windows call it: the file's name, or "dbname@host".
    QString displayName() const;
    bool isServer() const;
    // The connection to the server is encrypted (a file never is: it is not sent anywhere).
    bool isEncrypted() const;
    QString collatingOrder() const;
    bool isReadOnly() const;
    int maxFields() const; // as the static one, for this database

    // Table definitions, the engine's own included (their attributes carry
    // SystemObjectMask), with fields and indexes filled in.
    QList<TableDef> tableDefs() const;
    // The names of the tables tableDefs() lists without SystemObjectMask, in its order;
    // reads no definitions, so a file's list of tables shows at once.
    QStringList userTableNames() const;
    // Name lookup ignores case, as the engine compares names.
    bool hasTable(const QString &name) const;
    TableDef tableDef(const QString &name) const; // throws TableNotFound
    QList<FieldDef> fieldDefs(const QString &table) const;
    // The current user's rights on the table (throws TableNotFound); a read-only
    // database grants reading only.
    TableRights tableRights(const QString &table) const;
    // Calls changed, from this thread's event loop, soon after another user changed the
    // table's records (a server database: through a trigger the call makes where the user
    // may), and once after a lost connection came back, since changes may have been
    // missed. Nothing when the database cannot tell: a file, or a table without the
    // trigger the user may not make; the caller then checks for itself.
    std::unique_ptr<ChangeWatch> watchChanges(const QString &table,
                                              std::function<void()> changed) const;

    // Creates the table with all its fields and indexes, or nothing at all.
    void createTable(const TableDef &definition);
    // A look-up field's record choices of its other table: record ID and shown text, in
    // record order; and the name of the field shown (the named one, or the first text).
    struct LookupChoice
    {
        qint64 id = 0;
        QString shown;
    };
    QList<LookupChoice> lookupChoices(const FieldDef &lookup) const;
    QString shownField(const FieldDef &lookup) const;
    // How many records of every table refer to the record id of table through a look-up
    // field; clearReferences empties those fields, so a deletion leaves none dangling.
    qint64 referenceCount(const QString &table, qint64 id) const;
    void clearReferences(const QString &table, qint64 id);
    // Adds one index to an existing table, for callers that append indexes one by one.
    void createIndex(const QString &table, const IndexDef &index);
    void deleteTable(const QString &name);
    // The same for a command that must keep its window answering: progress is called
    // while the table goes (with -1, as how far is not known); false keeps the table and
    // throws ReadCancelled.
    void deleteTable(const QString &name, const Recordset::ProgressHandler &progress);
    // Changes an existing table's fields and indexes (see TableChange), all or nothing,
    // keeping its records. When a stored value does not fit its field's new type or
    // length, the first ten such values come back and nothing is changed. The records
    // are copied only when a field is removed, retyped or moved; progress (0..100) is
    // called meanwhile so that events can run, and false keeps the table as it was
    // (ReadCancelled). Throws TableNotFound, InvalidName, DuplicateFieldName, ...
    QList<ConversionProblem> changeTable(const QString &table,
                                         const TableChange &change,
                                         const Recordset::ProgressHandler &progress = {});
    // Runs work so that all the table and record changes it makes are kept, or none (an
    // exception from work undoes them and goes on to the caller). Calls nest.
    void transaction(const std::function<void()> &work);

    // source: a table name, or a SELECT statement of the look-up window's form. A source
    // that names an existing table is that table, even "Select Customers".
    // The handler is the set's from the start, so the read that finds its first record
    // can show progress and be cancelled (then the set opens at BOF, not at EOF).
    Recordset openRecordset(const QString &source, Recordset::ProgressHandler progress = {}) const;

    // A join of two tables of the database: every record of table paired with each record
    // of otherTable whose otherField equals its field, and with allRecords also the records
    // of table that have none (their second fields empty). The fields are table's, then
    // otherTable's named "otherTable.field"; the table's fields are written through it. Fields of
    // unlike types (text with a number, a date with text) are refused (DataTypeMismatch naming
    // both). The first table's fields are written where it has a counter (PairedKeyset.h); a
    // server's tables need an integer key each (NotUpdatable otherwise).
    struct JoinDef
    {
        QString table;
        QString field;
        QString otherTable;
        QString otherField;
        bool allRecords = false;
        // A look-up's criteria and order over the join's fields, as the look-up window
        // writes them after a table ("WHERE [Customers.Name] LIKE 'A*' ORDER BY [Item]");
        // empty: every pair, in record order.
        QString condition {};
    };
    Recordset openJoin(const JoinDef &join, Recordset::ProgressHandler progress = {}) const;
    // The join as a record source: "SELECT * FROM [Orders] INNER JOIN [Customers] ON
    // [Orders].[Cust] = [Customers].[ID]" (LEFT JOIN for allRecords), every name in
    // brackets with "]" written "]]". openRecordset opens such a source as openJoin does.
    static QString joinSource(const JoinDef &join);
    // The name a second table's field has in a join: "Customers.Name".
    static QString joinedFieldName(const QString &table, const QString &field);
    // The join's fields as its record sets have them: table's, then otherTable's.
    QList<FieldDef> joinFields(const JoinDef &join) const;
    // Whether two fields can be matched in a join: integers (Byte, Integer, Long) with
    // each other, Text with Memo, any other type only with its own.
    static bool joinable(const FieldDef &a, const FieldDef &b);
    static std::optional<JoinDef> parseJoin(const QString &source);

    // Saved look-ups: a name, the table and the record source (criteria and order), kept
    // in the database in a table every table list hides (made by the first save), in
    // name order. Names compare ignoring case.
    struct SavedLookup
    {
        QString name;
        QString table;
        QString statement;
    };
    QList<SavedLookup> savedLookups() const;
    // Keeps the look-up, replacing one of the same name.
    void saveLookup(const SavedLookup &lookup);
    // A name another look-up has is refused (InvalidName); the look-up keeps its own.
    void renameLookup(const QString &from, const QString &to);
    void deleteLookup(const QString &name);
    // The first field the statement names that its table does not have; empty when
    // every one is there (a join's own two and its condition's, "Customers.Name"). Throws
    // TableNotFound for a table that is gone.
    QString missingField(const QString &statement) const;

    class Connection; // the backend's shared connection (Backend.h)
    explicit Database(std::shared_ptr<Connection> connection, QString name, bool readOnly = false);
    const std::shared_ptr<Connection> &connection() const { return m_connection; }

private:
    std::shared_ptr<Connection> m_connection;
    QString m_name;
    bool m_readOnly = false; // asked for ReadOnly access
};

} // namespace engine
