#pragma once

#include "Database.h"
#include "EngineError.h"
#include "History.h"
#include "RecordStream.h"
#include "Recordset.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

// What a storage backend (a file, a server) gives the public engine classes. Only the
// engine's own sources include this; the windows see Database and Recordset alone.

// One open database of one backend, shared by every Database handle on it.
class Database::Connection : public std::enable_shared_from_this<Database::Connection>
{
public:
    virtual ~Connection();

    virtual QString filePath() const = 0; // a file's absolute path; a server's URI (no password)
    virtual QString displayName() const = 0; // "SHOP.Mdb", or "dbname@host" for a server
    virtual bool isServer() const = 0;
    virtual bool isEncrypted() const { return false; }
    virtual bool isReadOnly() const = 0;
    virtual QString collatingOrder() const = 0;

    virtual QList<TableDef> tableDefs() = 0;
    // What Database::userTableNames() lists; this one reads them from tableDefs(), a backend
    // that can name its tables without reading their definitions does that instead.
    virtual QStringList userTableNames();
    virtual std::optional<TableDef> findTable(const QString &name) = 0; // ignoring case
    virtual TableDef tableDef(const QString &name) = 0; // throws TableNotFound
    // The fields alone, as tableDef(name).fields; a backend that can leave the indexes
    // unread does.
    virtual QList<FieldDef> fieldDefs(const QString &table) { return tableDef(table).fields; }
    // A file grants everything its access allows (Database applies that).
    virtual TableRights tableRights(const QString &) { return {}; }
    virtual std::unique_ptr<ChangeWatch> watchChanges(const QString &, std::function<void()>)
    {
        return nullptr;
    }
    virtual void createTable(const TableDef &definition) = 0; // all or nothing
    virtual void createIndex(const QString &table, const IndexDef &index) = 0;
    virtual void deleteTable(const QString &name) = 0;
    // The same, calling progress (-1: how far is not known) while it runs so that events
    // can run; false keeps the table (ReadCancelled). A backend whose drop is quick asks
    // once before it.
    virtual void deleteTableWatched(const QString &name, const Recordset::ProgressHandler &progress)
    {
        if (progress && !progress(-1))
            throw EngineError(ErrorCode::ReadCancelled);
        deleteTable(name);
    }
    // Database::savedLookups() and the rest, in the backend's hidden table.
    virtual QList<Database::SavedLookup> savedLookups() = 0;
    virtual void saveLookup(const Database::SavedLookup &lookup) = 0;
    virtual void renameLookup(const QString &from, const QString &to) = 0;
    virtual void deleteLookup(const QString &name) = 0;
    // Changes an existing table's fields and indexes, all or nothing (Database::changeTable).
    // A backend that cannot change tables refuses (NotUpdatable).
    virtual QList<ConversionProblem> changeTable(const QString &table,
                                                 const TableChange &change,
                                                 const Recordset::ProgressHandler &progress);
    // All table and record changes work makes, or none; a nested call joins the outer one.
    virtual void transaction(const std::function<void()> &work) = 0;

    // The change history (History.h): the last change of a table not taken back, and the
    // undo of one (checked against the record as it is, applied and marked in one
    // transaction).
    virtual std::optional<History::Change> lastChange(const QString &table) = 0;
    virtual void undoChange(const History::Change &change) = 0;
    virtual QList<History::Change> deletedRecords(const QString &table) = 0;
    virtual qint64 restoreDeleted(const History::Change &change) = 0;
    virtual void emptyBin(const QString &table) = 0;

    virtual std::unique_ptr<Recordset::Impl>
    openRecordset(const QString &source, bool readOnlyAccess, Recordset::ProgressHandler progress)
        = 0;
    // Database::openJoin; a backend without joins refuses (NotUpdatable).
    virtual std::unique_ptr<Recordset::Impl> openJoin(const Database::JoinDef &join,
                                                      bool readOnlyAccess,
                                                      Recordset::ProgressHandler progress);
    virtual std::unique_ptr<RecordStream::Source> openStream(const QString &source) = 0;
    virtual std::unique_ptr<RecordAppender::Target> openAppender(const QString &table,
                                                                 const QList<FieldDef> &fields,
                                                                 RecordAppender::Conversion convert)
        = 0;

protected:
    Connection() = default;
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
};

// A record set's backend: Recordset forwards every call to it. Field numbers index fields().
class Recordset::Impl
{
public:
    virtual ~Impl();

    virtual QString source() const = 0;
    virtual QString tableName() const = 0;
    virtual const QList<FieldDef> &fields() const = 0;
    virtual int fieldIndex(const QString &name) const = 0; // as the backend compares names; -1
    virtual bool updatable() const = 0;

    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    virtual bool bof() const = 0;
    virtual bool eof() const = 0;
    virtual bool hasCurrent() const = 0;
    virtual int recordCount() = 0;
    virtual int absolutePosition() = 0;
    virtual bool idsComplete() const = 0;
    virtual int knownCount() const = 0;
    virtual int knownPosition() const = 0;
    virtual bool readAhead(int milliseconds) = 0;
    virtual int knowFirst(int count, int milliseconds)
    {
        (void)count, (void)milliseconds;
        return knownCount();
    }
    // A backend that reads one record at a time leaves every row to a move.
    virtual void readRows(int first, int count, const Recordset::RowHandler &row)
    {
        (void)first, (void)count, (void)row;
    }
    virtual void setProgressHandler(Recordset::ProgressHandler handler) = 0;
    virtual void setAbsolutePosition(int position) = 0;

    virtual QVariant value(int field) const = 0;
    virtual void edit() = 0;
    virtual void addNew() = 0;
    virtual void setValue(int field, const QVariant &value) = 0;
    virtual void update() = 0;
    virtual void cancelUpdate() = 0;
    virtual void deleteCurrent() = 0;
    virtual Recordset::EditMode editMode() const = 0;
    virtual void holdCurrent(const std::function<void()> &work) { work(); }
    virtual qint64 currentId() const = 0;
    virtual int takeIn(qint64 id) = 0;
    virtual int letGo(qint64 id) = 0;

protected:
    Impl() = default;
};

// The one pass of a RecordStream.
class RecordStream::Source
{
public:
    virtual ~Source();
    virtual const QList<FieldDef> &fields() const = 0;
    virtual qint64 count() = 0;
    virtual bool next(QList<RecordStream::Raw> &values) = 0;
    virtual QVariant value(int field) const = 0;
    // A backend that cannot call it in the middle of its work ignores it.
    virtual void setProgressHandler(Recordset::ProgressHandler) { }
};

// The table a RecordAppender fills.
class RecordAppender::Target
{
public:
    virtual ~Target();
    virtual void transaction(const std::function<void()> &work) = 0;
    virtual void set(int k, const QString &text) = 0;
    virtual void set(int k, QByteArrayView utf8) { set(k, QString::fromUtf8(utf8)); }
    virtual void store(qint64 mark) = 0;
    // A backend that holds records back writes them here.
    virtual void flush() { }
    // The mark of the record that broke a rule, when it was not the one just stored.
    virtual std::optional<qint64> failedMark() const { return {}; }
    // True once a rule of the table has ended the whole transaction.
    virtual bool transactionEnded() const { return false; }
};

} // namespace engine
