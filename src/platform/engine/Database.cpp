/*
 * Gives the program its handle on a database file and forwards the work to the connection behind
 * it. A handle holds a shared pointer to the connection, the path as given and its own read-only
 * flag; copies share the connection. Calls that need an open file go through live, which throws
 * when there is none, while the plain queries answer with an empty or false value. Changes to
 * tables are refused on a read-only handle before the connection is asked.
 */
#include "Database.h"

#include "EngineError.h"
#include "Recordset.h"
#include "sqlite/Connection.h"
#include "sqlite/RecordsetImpl.h"

#include <QFileInfo>

namespace engine {

namespace {

// Null for a default-constructed or moved-from handle; the check turns that into NotOpen instead
// of a null dereference.
Database::Connection &live(const std::shared_ptr<Database::Connection> &c)
{
    if (!c)
        throw EngineError(ErrorCode::NotOpen);
    return *c;
}

} // namespace

Database Database::open(const QString &path, Access access)
{
    // Read-only access is noted in the handle, not passed to the connection, which other handles
    // may be using for writing.
    return Database(Connection::open(path), path, access == Access::ReadOnly);
}

void Database::create(const QString &path, const QString &collatingOrder)
{
    Connection::create(path, collatingOrder);
}

void Database::setBusyTimeout(int milliseconds)
{
    Connection::setBusyTimeout(milliseconds);
}

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;

Database::Database(std::shared_ptr<Connection> connection, QString name, bool readOnly)
    : m_connection(std::move(connection)), m_name(std::move(name)), m_readOnly(readOnly)
{
}

bool Database::isOpen() const { return m_connection != nullptr; }
QString Database::name() const { return m_name; }
QString Database::filePath() const { return m_connection ? m_connection->filePath() : QString(); }
QString Database::collatingOrder() const { return m_connection ? m_connection->collatingOrder() : QString(); }

bool Database::isReadOnly() const
{
    // Either is enough: this handle was opened for reading, or the connection itself can't write.
    return m_readOnly || (m_connection && m_connection->isReadOnly());
}

QList<TableDef> Database::tableDefs() const { return live(m_connection).tableDefs(); }

bool Database::hasTable(const QString &name) const
{
    return live(m_connection).findTable(name).has_value();
}

TableDef Database::tableDef(const QString &name) const { return live(m_connection).tableDef(name); }

QList<FieldDef> Database::fieldDefs(const QString &table) const { return tableDef(table).fields; }

void Database::createTable(const TableDef &definition)
{
    // The connection doesn't know this handle's flag, so the check has to be made here, as in
    // createIndex and deleteTable.
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, QFileInfo(filePath()).fileName());
    live(m_connection).createTable(definition);
}

void Database::createIndex(const QString &table, const IndexDef &index)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, QFileInfo(filePath()).fileName());
    live(m_connection).createIndex(table, index);
}

void Database::deleteTable(const QString &name)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, QFileInfo(filePath()).fileName());
    live(m_connection).deleteTable(name);
}

Recordset Database::openRecordset(const QString &source, Recordset::ProgressHandler progress) const
{
    // Called only for its exception, so a closed handle fails before a record set is built.
    live(m_connection);
    return Recordset(std::make_unique<Recordset::Impl>(m_connection, source, m_readOnly, std::move(progress)));
}

} // namespace engine
