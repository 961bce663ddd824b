/*
 * Serves one SQLite file through one shared connection: opening or creating the file, reading its
 * tables, look-ups and indexes into definitions, and changing them. A registry keyed by canonical
 * path lets a second open of the same file find the connection already there. Table definitions
 * are kept between calls and dropped once SQLite has had to prepare a kept statement again, the
 * sign of a changed schema. Reads made of several statements run inside readTogether() to see one
 * state of the file. Writes refuse a read-only file and run inside transaction(), while slow
 * changes with a progress handler go through a second connection.
 */
#include "FileConnection.h"

#include <QCoreApplication>

#include "FileHistory.h"

#include "FileStream.h"
#include "JoinKeyset.h"
#include "Keyset.h"

#include "FileHeader.h"
#include "NewDatabaseFile.h"
#include "Schema.h"
#include "StatementTranslator.h"
#include "TableRebuild.h"
#include "WatchedDrop.h"

#include "engine/DefinitionRules.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace engine::sqlite {

namespace {

// In milliseconds. configure() hands it to SQLite, so a new value reaches connections configured
// after the change and not those already open.
int g_busyTimeout = 3000;

struct RegistryEntry
{
    // Weak, so the registry does not hold a file open. An expired entry stays until the path is
    // opened again and insert() replaces it.
    std::weak_ptr<FileConnection> connection;
    // Device and inode as they were when the connection was opened; open() compares them with the
    // present ones, since a path alone does not identify a file.
    dev_t device = 0;
    ino_t inode = 0;
};

// Held in open() from the look-up to the insert. Released in between, two opens of one path could
// both find nothing and make two connections.
std::mutex g_registryMutex;
// Keyed by canonical path. A static inside the function is built at its first use, so it does not
// depend on the order in which other globals are set up.
QHash<QString, RegistryEntry> &registry()
{
    static QHash<QString, RegistryEntry> entries;
    return entries;
}

// For statements whose rows, if there are any, do not matter. SQLite's message is freed before
// raising, which goes by the handle and the code; sqlite3_free() accepts the null left by a
// success.
void exec(sqlite3 *db, const char *sql)
{
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        sqlite::raise(db, rc);
}

// These settings belong to a connection and not to the file, so a handle opened beside the main
// one, for reading or for a long change, has to pass through here as well.
void configure(sqlite3 *db)
{
    // Result codes then carry their detail: SQLITE_BUSY_SNAPSHOT arrives as 517, not 5. Code that
    // wants the plain code has to take the low byte (517 & 0xff = 5).
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, g_busyTimeout);
    // SQL on this connection can then not write to the schema table directly or to the shadow
    // tables of virtual tables, which could damage the file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    // Views, triggers, defaults and CHECKs stored in the file may then call only functions marked
    // as innocuous, because the file may come from anywhere.
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // A name in double quotes is a name, never a text: a column that another tool
    // renamed or dropped must fail the statement, not read back as its own name.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // SQL functions added by a program exist per connection: without this, a statement using one
    // would fail to prepare on this handle.
    sqlite::registerFunctions(db);
}

} // namespace

void FileConnection::setBusyTimeout(int milliseconds)
{
    g_busyTimeout = milliseconds;
}

int FileConnection::busyTimeout()
{
    return g_busyTimeout;
}

// Takes over the handle, which the destructor closes. The path is the canonical one, so later
// opens of the same file do not depend on the working directory or on links.
FileConnection::FileConnection(sqlite3 *db, QString path)
    : m_db(db)
    , m_path(std::move(path))
{ }

FileConnection::~FileConnection()
{
    // Statements go before the handle: sqlite3_close_v2() puts off the real close while a
    // statement of the connection is left, and the file would stay open.
    m_statements.clear();
    m_spareStatements.clear();
    sqlite3_close_v2(m_db);
}

// Resolves links and relative parts first, so every spelling of a path finds the same entry. A
// path that names no existing file is reported as not open.
bool FileConnection::isOpen(const QString &path)
{
    char *resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return false;
    const QString canonical = QFile::decodeName(resolved);
    // realpath() allocated the buffer with malloc(), since it was given none to fill.
    std::free(resolved);
    std::lock_guard lock(g_registryMutex);
    const auto it = registry().constFind(canonical);
    return it != registry().constEnd() && !it->connection.expired();
}

// Finds out what the path names, then looks for a live connection, and only then lets SQLite at
// the file. Errors carry the path as the caller wrote it, while the connection keeps the canonical
// one.
std::shared_ptr<FileConnection> FileConnection::open(const QString &path)
{
    if (path.trimmed().isEmpty())
        throw EngineError(ErrorCode::InvalidPath,
                          QCoreApplication::translate("EngineError", "(no file name)"));
    // One stat and one realpath: an open of a file already open costs no more than that.
    const QByteArray encoded = QFile::encodeName(path);
    // stat() follows links, so device and inode are those of the file itself, whichever link led
    // to it.
    struct stat st;
    if (::stat(encoded.constData(), &st) != 0) {
        switch (errno) {
        case ELOOP:
            throw EngineError(ErrorCode::SymbolicLinkLoop, path);
        case ENAMETOOLONG:
            throw EngineError(ErrorCode::InvalidPath, path);
        case EACCES:
            throw EngineError(ErrorCode::IoFailure, path);
        default:
            throw EngineError(ErrorCode::FileNotFound, path);
        }
    }
    if (S_ISDIR(st.st_mode))
        throw EngineError(ErrorCode::IsADirectory, path);
    char *resolved = ::realpath(encoded.constData(), nullptr);
    if (!resolved)
        throw EngineError(ErrorCode::FileNotFound, path); // gone since the stat
    const QString canonical = QFile::decodeName(resolved);
    std::free(resolved);
    const dev_t device = st.st_dev;
    const ino_t inode = st.st_ino;
    std::lock_guard lock(g_registryMutex);
    auto &entries = registry();
    // An entry whose connection has gone gives null from lock() and falls through to a new open,
    // as does one whose device or inode differs.
    if (auto it = entries.find(canonical); it != entries.end()) {
        // The same path may name a new file since (deleted and made again): then the
        // old connection reads a file that is gone and must not be shared.
        if (auto existing = it->connection.lock();
            existing && it->device == device && it->inode == inode)
            return existing;
    }
    // Before SQLite first sees the file; an open connection has read it already.
    sqlite::checkDatabaseFile(canonical, path);

    // A connection serves the one thread that opened it: SQLite's own mutexes would only cost.
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE, a file that vanished after the checks gives an error instead of
    // a new empty database.
    int rc = sqlite3_open_v2(QFile::encodeName(canonical).constData(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually returns a handle even when the open fails, and it has to be closed; a
        // null one is harmless here.
        sqlite3_close(db);
        db = nullptr;
        // A file that cannot be opened for writing can still be read. isReadOnly() then reports
        // it, and checkWritable() stops changes before any SQL runs.
        rc = sqlite3_open_v2(QFile::encodeName(canonical).constData(), &db,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close(db);
            throw EngineError(sqlite::errorCodeFor(rc), path);
        }
    }
    // From here on the connection owns the handle, so the throw further down closes it too.
    std::shared_ptr<FileConnection> connection(new FileConnection(db, canonical));
    configure(db);
    try {
        // The journal mode is the file's own: a WAL file of another tool stays one, since
        // switching it would rewrite the file just by looking at it.
        // Reading the schema (this pragma's first step) is where a damaged file shows;
        // nothing here writes.
        exec(db, "PRAGMA synchronous=FULL");
    } catch (const EngineError &e) {
        ErrorCode code = e.code();
        // Other codes, such as that of a locked file, keep their meaning; only their detail
        // becomes the caller's path.
        if (code == ErrorCode::NotADatabase || code == ErrorCode::InternalError)
            code = ErrorCode::DatabaseDamaged; // the header was sound, so the rest is damaged
        throw EngineError(code, path);
    }
    // Last, so a failed open leaves no new entry. It replaces the entry of an expired connection
    // or of an earlier file at this path.
    entries.insert(canonical, RegistryEntry {connection, device, inode});
    return connection;
}

namespace {

// The bytes of a new, empty database: built in memory, so SQLite never names a file of
// its own in a failure, and the file is written once, whole.
QByteArray newDatabaseImage(const QString &collatingOrder, const QString &shownPath)
{
    sqlite3 *db = nullptr;
    const int rc
        = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Set up before the result of the open is looked at, so the handle is closed on every way out,
    // a failed open included.
    struct Closer
    {
        sqlite3 *db;
        ~Closer() { sqlite3_close(db); }
    } closer {db};
    // Whatever fails while the image is built is reported as a file that cannot be created, with
    // the path the user gave and nothing about the database in memory.
    try {
        if (rc != SQLITE_OK)
            sqlite::raise(db, rc, shownPath);
        configure(db);
        exec(db, "BEGIN IMMEDIATE");
        exec(db, "CREATE TABLE filemint_meta (key TEXT PRIMARY KEY NOT NULL, value TEXT)");
        exec(db,
             "CREATE TABLE filemint_indexes (table_name TEXT NOT NULL COLLATE NOCASE, "
             "index_name TEXT NOT NULL COLLATE NOCASE, sqlite_name TEXT NOT NULL UNIQUE, "
             "field_name TEXT NOT NULL, PRIMARY KEY (table_name, index_name))");
        {
            // The inner block ends the statement's life before the COMMIT.
            SqliteStatement insert(
                db, QStringLiteral("INSERT INTO filemint_meta VALUES ('collating_order', ?)"));
            insert.bind(1, collatingOrder);
            insert.run();
        }
        exec(db, "COMMIT");
    } catch (const EngineError &) {
        throw EngineError(ErrorCode::CannotCreateFile, shownPath);
    }
    sqlite3_int64 size = 0;
    // With no flags SQLite returns a copy it allocated itself. QByteArray copies it once more, so
    // the buffer can be freed straight away.
    unsigned char *bytes = sqlite3_serialize(db, "main", &size, 0);
    if (!bytes)
        throw EngineError(ErrorCode::CannotCreateFile, shownPath);
    QByteArray image(reinterpret_cast<const char *>(bytes), qsizetype(size));
    sqlite3_free(bytes);
    // A file of the rollback journal (the default, as "PRAGMA journal_mode=DELETE" made it).
    image[18] = 1;
    // Bytes 18 and 19 of the SQLite header are the versions needed to write and to read the file:
    // 1 stands for the rollback journal, 2 for WAL.
    image[19] = 1;
    return image;
}

} // namespace

// Writes the file and leaves it closed; a connection to it comes from open(). The checks come
// first, so no image is built for a path that cannot take one.
void FileConnection::create(const QString &path, const QString &collatingOrder)
{
    if (path.trimmed().isEmpty())
        throw EngineError(ErrorCode::InvalidPath,
                          QCoreApplication::translate("EngineError", "(no file name)"));
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const QByteArray encoded = QFile::encodeName(absolute);
    // lstat() does not follow links: a link whose target is missing still counts as an existing
    // name and is not written through.
    if (struct stat st; ::lstat(encoded.constData(), &st) == 0)
        throw EngineError(ErrorCode::FileExists, path);
    else if (errno != ENOENT)
        refuseCreate(errno, path);
    const QString folder = QFileInfo(absolute).absolutePath();
    // ENOENT above means a missing file as well as a missing folder. This second look tells them
    // apart before anything is written.
    if (struct stat st; ::stat(QFile::encodeName(folder).constData(), &st) != 0)
        refuseCreate(errno, path);
    // Whole or not at all under the user's name, whenever the run stops.
    placeNewDatabaseFile(absolute, newDatabaseImage(collatingOrder, path), path);
}

// Asks SQLite instead of remembering which open succeeded, since even an open for reading and
// writing can end up read-only on a write-protected file.
bool FileConnection::isReadOnly() const
{
    return sqlite3_db_readonly(m_db, "main") == 1;
}

void FileConnection::checkWritable() const
{
    if (isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase,
                          QCoreApplication::translate("EngineError", "(file %1)")
                              .arg(QFileInfo(m_path).fileName()));
}

// Prepares a text once and keeps the statement until the connection closes. Callers with the same
// text share one statement, so each has to reset it when done and must not use it again while
// stepping through it. The reference stays good when others are added, because the map holds
// pointers.
SqliteStatement &FileConnection::statement(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it == m_statements.end())
        it = m_statements.insert(sql, std::make_shared<SqliteStatement>(m_db, sql));
    return **it;
}

// For a caller that needs a statement to itself. take() removes the spare from the map, so no
// second caller can get the same one; without a spare, a new one is prepared.
SqliteStatement FileConnection::takeStatement(const QString &sql)
{
    if (const std::shared_ptr<SqliteStatement> spare = m_spareStatements.take(sql))
        return std::move(*spare);
    return SqliteStatement(m_db, sql);
}

void FileConnection::giveBackStatement(const QString &sql, SqliteStatement statement)
{
    // A statement stepped but not reset keeps its read open, and with it a lock on the file, for
    // as long as it lies among the spares.
    statement.reset();
    m_spareStatements.insert(sql, std::make_shared<SqliteStatement>(std::move(statement)));
}

// Runs one kept statement with double-quoted text allowed as a string. The setting also covers
// what SQLite compiles along with the statement, such as the triggers of the table written to.
void FileConnection::runWrite(const QString &sql,
                              const std::function<void(SqliteStatement &)> &bind)
{
    struct QuotedStrings
    {
        sqlite3 *db;
        explicit QuotedStrings(sqlite3 *d)
            : db(d)
        {
            sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
        }
        // Back to the value configure() set, also when bind or run throws; otherwise later
        // statements would read a misspelt column as text.
        ~QuotedStrings() { sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr); }
    } allowed(m_db);
    auto &st = statement(sql);
    bind(st);
    st.run();
}

// Worked out at the first call and then kept. A negative value makes sqlite3_limit() report the
// limit without changing it. Two columns are held back: a limit of 2000 gives 1998.
int FileConnection::maxFields()
{
    static const int limit = [] {
        sqlite3 *db = nullptr;
        int n = 2000;
        if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            n = sqlite3_limit(db, SQLITE_LIMIT_COLUMN, -1);
        sqlite3_close(db);
        return n - 2;
    }();
    return limit;
}

// The outermost call begins and commits; calls made inside its work join in. There is no
// savepoint: an inner failure undoes nothing by itself, and the whole is rolled back only if the
// exception reaches the outermost call.
void FileConnection::transaction(const std::function<void()> &work)
{
    checkWritable();
    if (m_transactionDepth > 0) {
        // The outer transaction commits or rolls back all of it.
        ++m_transactionDepth;
        // Lowers the depth on a throw as well. Left too high, the next outermost call would take
        // itself for an inner one and never begin a transaction.
        struct Leave
        {
            int &depth;
            ~Leave() { --depth; }
        } leave {m_transactionDepth};
        work();
        return;
    }
    // IMMEDIATE takes the write lock at once, so a busy file shows here, after the busy timeout,
    // and not halfway through the work. SQLite refuses a BEGIN inside an open transaction, so an
    // outermost call cannot start within readTogether().
    exec(m_db, "BEGIN IMMEDIATE");
    m_transactionDepth = 1;
    try {
        work();
        m_transactionDepth = 0;
        exec(m_db, "COMMIT");
    } catch (...) {
        m_transactionDepth = 0;
        // After some failures, a full disk for one, SQLite has rolled back already. The plain
        // sqlite3_exec() ignores its own result, so the first error is the one the caller sees.
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

std::optional<History::Change> FileConnection::lastChange(const QString &table)
{
    return filehistory::last(*this, table);
}

void FileConnection::undoChange(const History::Change &change)
{
    filehistory::undo(*this, change);
}

QList<History::Change> FileConnection::deletedRecords(const QString &table)
{
    return filehistory::deleted(*this, table);
}

qint64 FileConnection::restoreDeleted(const History::Change &change)
{
    return filehistory::restoreDeleted(*this, change);
}

void FileConnection::emptyBin(const QString &table)
{
    filehistory::emptyBin(*this, table);
}

// Runs the work inside one read transaction, so all its statements see the same state even while
// another program writes. The plain BEGIN takes no lock; the first read does.
void FileConnection::readTogether(const std::function<void()> &work)
{
    // Inside a transaction the work simply joins it. Within a write transaction m_readingTogether
    // stays false, so objects() checks the schema at each call and sees tables just made or
    // dropped.
    if (!sqlite3_get_autocommit(m_db)) {
        work();
        return;
    }
    auto &begin = statement(QStringLiteral("BEGIN"));
    begin.run();
    // While the flag is up, objects() may trust its list without asking the file, since no other
    // program can change what this transaction sees. Both flags fall before the COMMIT and also on
    // a throw.
    struct Reading
    {
        FileConnection &c;
        explicit Reading(FileConnection &connection)
            : c(connection)
        {
            c.m_readingTogether = true;
        }
        ~Reading() { c.m_readingTogether = c.m_objectsKept = false; }
    };
    try {
        {
            Reading reading(*this);
            work();
        }
        statement(QStringLiteral("COMMIT"))
            .run(); // nothing was written: this only lets the lock go
    } catch (...) {
        if (!sqlite3_get_autocommit(m_db))
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Read at the first call and then kept for the life of the connection.
QString FileConnection::collatingOrder() const
{
    if (!m_collatingOrder) {
        // Only the file's own table holds it; asking is a read like any other.
        auto &self = const_cast<FileConnection &>(*this);
        QString order;
        self.readTogether([&] {
            if (self.hasObject(QLatin1String(schema::MetaTable))) {
                auto &st = self.statement(QStringLiteral(
                    "SELECT value FROM filemint_meta WHERE key = 'collating_order'"));
                if (st.step())
                    order = st.column(0).toString();
                st.reset();
            }
        });
        // A file without the table or the row keeps a null string, so it is not asked again. If
        // the read throws, nothing is kept and the next call tries anew.
        m_collatingOrder = order;
    }
    return *m_collatingOrder;
}

QString FileConnection::displayName() const
{
    return QFileInfo(m_path).fileName();
}

// Works only because open() puts each connection in a shared_ptr. Record sets, streams and
// appenders are given this pointer, so they can keep the connection alive.
std::shared_ptr<FileConnection> FileConnection::self()
{
    return std::static_pointer_cast<FileConnection>(shared_from_this());
}

std::unique_ptr<Recordset::Impl> FileConnection::openRecordset(const QString &source,
                                                               bool readOnlyAccess,
                                                               Recordset::ProgressHandler progress)
{
    return std::make_unique<Keyset>(self(), source, readOnlyAccess, std::move(progress));
}

std::unique_ptr<Recordset::Impl> FileConnection::openJoin(const Database::JoinDef &join,
                                                          bool readOnlyAccess,
                                                          Recordset::ProgressHandler progress)
{
    return std::make_unique<JoinKeyset>(self(), join, readOnlyAccess, std::move(progress));
}

std::unique_ptr<RecordStream::Source> FileConnection::openStream(const QString &source)
{
    return std::make_unique<FileStream>(self(), source);
}

std::unique_ptr<RecordAppender::Target> FileConnection::openAppender(
    const QString &table, const QList<FieldDef> &fields, RecordAppender::Conversion convert)
{
    return std::make_unique<FileAppender>(self(), table, fields, std::move(convert));
}

// Lists everything in the schema, in the order of its rows. The reference is to the kept list,
// which a later call may refill: a loop over it should not call what leads back here, unless
// inside readTogether().
const QList<FileConnection::StoredObject> &FileConnection::objects()
{
    if (m_objectsKept)
        return m_objects;
    // SQLite stores the text of a virtual table starting with exactly these words. Automatic
    // indexes have no text at all, and the resulting NULL reads as 0, not virtual.
    auto &st = statement(QStringLiteral(
        "SELECT name, type, sql LIKE 'CREATE VIRTUAL TABLE%' FROM sqlite_master ORDER BY rowid"));
    // Its first step checks the schema: changed since (by this connection or another),
    // SQLite prepares the statement again first. No new preparation, no change.
    bool row = st.step();
    // Say another program adds a table: the step finds the schema changed and prepares again, the
    // count goes from 1 to 2, and the list is read anew. With an equal count the rows are not read
    // at all.
    const int stamp = st.preparations();
    if (stamp != m_schemaStamp) {
        m_objects.clear();
        // The kept table definitions came from the old schema too and would outlive a changed or
        // dropped table.
        m_tables.clear();
        // The first row was fetched by the step above, so the loop uses it before stepping on.
        for (; row; row = st.step())
            m_objects.append(StoredObject {st.column(0).toString(), st.column(1).toString(),
                                           st.columnInt(2) != 0});
        m_schemaStamp = stamp;
    }
    st.reset();
    // Outside readTogether() another program may change the schema between two calls, so the list
    // is then checked each time.
    m_objectsKept = m_readingTogether;
    return m_objects;
}

bool FileConnection::hasObject(const QString &name)
{
    for (const StoredObject &o : objects())
        if (schema::sameName(o.name, name))
            return true;
    return false;
}

// Gives the name as the file spells it, whatever case was asked for. Views and indexes do not
// count.
std::optional<QString> FileConnection::storedTableName(const QString &name)
{
    // The schema table has no row in itself, so the list cannot find it.
    if (schema::sameName(name, QStringLiteral("sqlite_master")))
        return QStringLiteral("sqlite_master");
    for (const StoredObject &o : objects())
        if (o.type == QLatin1String("table") && schema::sameName(o.name, name))
            return o.name;
    return std::nullopt;
}

std::optional<TableDef> FileConnection::findTable(const QString &name)
{
    std::optional<TableDef> found;
    readTogether([&] {
        if (auto table = readTable(name, true))
            found = std::move(table->def);
    });
    return found;
}

// Leaves the indexes out and so saves their queries, which readIndexes() repeats at every call.
std::optional<FileConnection::StoredTable> FileConnection::findStoredTable(const QString &name)
{
    std::optional<StoredTable> found;
    readTogether([&] { found = readTable(name, false); });
    return found;
}

std::optional<FileConnection::StoredTable> FileConnection::readTable(const QString &name,
                                                                     bool withIndexes)
{
    // SQLite prepares a kept statement again whenever the schema changes (here or in
    // another program): the kept one's preparations tell whether the definitions kept
    // still hold. Not a pragma: SQLite prepares those again at every run.
    bool ownFile = false;
    {
        auto &st = statement(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' "
                                            "AND name = '%1' COLLATE NOCASE")
                                 .arg(QLatin1String(schema::MetaTable)));
        // Whether the file has filemint_meta. Field types are then read by this program's own
        // rules, and the look-up settings can be queried.
        ownFile = st.step();
        // Kept apart from m_schemaStamp: each counts the preparations of its own statement, and
        // the two need not be equal.
        if (st.preparations() != m_tablesStamp) {
            m_tables.clear();
            m_tablesStamp = st.preparations();
        }
        st.reset();
    }
    // Asked by its stored name, a table read since needs no pragma at all.
    if (const auto kept = m_tables.constFind(name); kept != m_tables.cend()) {
        // A copy, so the indexes added to it do not get into the kept definition.
        StoredTable table = *kept;
        if (withIndexes)
            readIndexes(table.def);
        return table;
    }
    // The table as stored and whether it has rowids (a table without has no INTEGER
    // PRIMARY KEY alias). Not kept: any text may be asked for, a look-up's too.
    StoredTable table;
    std::optional<QString> stored;
    if (!name.contains(QChar(0))) { // it would end the statement's text
        SqliteStatement st(m_db,
                           QStringLiteral("PRAGMA main.table_list(%1)").arg(schema::quote(name)));
        // The columns of table_list used here are 1 for the stored name, 2 for the kind and 4 for
        // WITHOUT ROWID. A view is passed over, so it ends up as not found.
        if (st.step() && st.column(2).toString() != QLatin1String("view")) {
            stored = st.column(1).toString();
            table.withoutRowid = st.columnInt(4) != 0;
        }
    }
    if (schema::sameName(name, QStringLiteral("sqlite_master")))
        stored = QStringLiteral("sqlite_master");
    if (!stored)
        return std::nullopt;
    // The first look compares exactly: with "Orders" kept, asking for "orders" misses there and is
    // found here.
    if (const auto kept = m_tables.constFind(*stored); kept != m_tables.cend()) {
        table = *kept;
        if (withIndexes)
            readIndexes(table.def);
        return table;
    }
    TableDef &def = table.def;
    def.name = *stored;
    def.attributes = schema::isSystemTable(def.name) ? SystemObjectMask : 0;
    // The pragmas themselves, not their table-valued forms: a fresh connection prepares
    // them in a fraction of the time.
    const QString quoted = schema::quote(def.name);
    // pk is the column's place in the primary key, counted from 1, or 0 for a column outside it.
    struct Column
    {
        QString name, type;
        int pk;
    };
    QList<Column> columns;
    QList<std::pair<int, QString>> keyParts;
    {
        auto &st = statement(QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted));
        while (st.step()) {
            columns.append(
                Column {st.column(1).toString(), st.column(2).toString(), int(st.columnInt(5))});
            if (columns.last().pk > 0)
                keyParts.append({columns.last().pk, columns.last().name});
        }
        st.reset();
    }
    std::sort(keyParts.begin(), keyParts.end());
    for (const auto &part : std::as_const(keyParts))
        table.primaryKey.append(part.second);
    for (const Column &c : columns) {
        // Such a column is the rowid itself, and SQLite fills it in. That takes a table with
        // rowids, a key of one column and the type INTEGER in full: INT PRIMARY KEY is an ordinary
        // column.
        const bool alias = !table.withoutRowid && keyParts.size() == 1 && c.pk == 1
            && c.type.compare(u"INTEGER", Qt::CaseInsensitive) == 0;
        def.fields.append(schema::fieldFromColumn(c.name, c.type, alias, ownFile));
    }
    readLookups(def, ownFile);
    // Kept before the indexes are read, so the kept definition holds none and readIndexes() can
    // append to each copy without doubling them.
    m_tables.insert(def.name, table);
    if (withIndexes)
        readIndexes(def);
    return table;
}

// Fills in lookupTable and lookupShow of the fields already in def, so it has to run after they
// are read and before the definition is kept.
void FileConnection::readLookups(TableDef &def, bool ownFile)
{
    // A single-column reference from an integer field to a table is a look-up field.
    QList<std::pair<QString, QString>> references; // field, table
    {
        auto &st = statement(
            QStringLiteral("PRAGMA main.foreign_key_list(%1)").arg(schema::quote(def.name)));
        // A reference over several columns comes as several rows with one id: id 0 on two columns
        // counts 2 and is left out, id 1 on one column counts 1 and stays. The count is known only
        // after the last row, so the rows are gathered first.
        QMap<int, int> columnsOf;
        QList<std::tuple<int, QString, QString>> rows;
        while (st.step()) {
            const int id = int(st.columnInt(0));
            ++columnsOf[id];
            rows.append({id, st.column(3).toString(), st.column(2).toString()});
        }
        st.reset();
        // A reference to a table that is gone (deleted since) is a plain number again.
        for (const auto &row : std::as_const(rows))
            if (columnsOf.value(std::get<0>(row)) == 1 && storedTableName(std::get<2>(row)))
                references.append({std::get<1>(row), std::get<2>(row)});
    }
    for (const auto &reference : std::as_const(references)) {
        for (FieldDef &f : def.fields) {
            // An automatic number stays a counter even when it refers to another table.
            if (f.type != Long || f.isAutoIncrement() || !schema::sameName(f.name, reference.first))
                continue;
            f.lookupTable = reference.second;
            // Which field to show is stored in filemint_meta. Without that table the query below
            // could not be prepared, so the field keeps only the table it looks in.
            if (!ownFile)
                break;
            auto &show = statement(QStringLiteral("SELECT value FROM filemint_meta WHERE key = ?"));
            show.bind(1, lookupKey(def.name, f.name));
            if (show.step())
                f.lookupShow = show.column(0).toString();
            show.reset();
            break;
        }
    }
}

// Appends to def.indexes, so def has to come without any.
void FileConnection::readIndexes(TableDef &def)
{
    // Read each time: their names are kept in a table, which other programs may change
    // without changing the schema.
    const QString quoted = schema::quote(def.name);
    const bool haveIndexNames = hasObject(QLatin1String(schema::IndexTable));
    QList<QString> sqliteNames;
    {
        auto &st = statement(QStringLiteral("PRAGMA main.index_list(%1)").arg(quoted));
        // Column 3 tells where an index comes from. The one behind a primary key is left out,
        // while those of CREATE INDEX and of UNIQUE constraints stay.
        while (st.step())
            if (st.column(3).toString() != QLatin1String("pk"))
                sqliteNames.append(st.column(1).toString());
        st.reset();
    }
    // The order is that of text: filemint_index_10 comes before filemint_index_2.
    std::sort(sqliteNames.begin(), sqliteNames.end()); // creation order is not kept; be stable
    for (const QString &sqliteName : sqliteNames) {
        IndexDef index;
        auto &info = statement(
            QStringLiteral("PRAGMA main.index_info(%1)").arg(schema::quote(sqliteName)));
        // Only the first column is read, so an index over several columns is listed under its
        // first one. An expression has no column name and leaves the field empty.
        if (info.step())
            index.field = info.column(2).toString();
        info.reset();
        if (index.field.isEmpty())
            continue; // an index on an expression: no field to name
        // An index made by another tool has no row in filemint_indexes and keeps its SQLite name.
        index.name = sqliteName;
        // The name table comes with the first index made here in a file that lacks it; querying it
        // earlier would fail to prepare.
        if (haveIndexNames) {
            auto &names = statement(
                QStringLiteral("SELECT index_name FROM filemint_indexes WHERE sqlite_name = ?"));
            names.bind(1, sqliteName);
            if (names.step())
                index.name = names.column(0).toString();
            names.reset();
        }
        def.indexes.append(index);
    }
}

TableDef FileConnection::tableDef(const QString &name)
{
    if (auto def = findTable(name))
        return *def;
    throw EngineError(ErrorCode::TableNotFound, name);
}

QList<FieldDef> FileConnection::fieldDefs(const QString &table)
{
    if (auto stored = findStoredTable(table))
        return stored->def.fields;
    throw EngineError(ErrorCode::TableNotFound, table);
}

QList<TableDef> FileConnection::tableDefs()
{
    QList<TableDef> defs;
    readTogether([&] { defs = readTables(); });
    return defs;
}

// Lists names without reading definitions; only virtual tables are read, since only their module
// can tell whether they can be used.
QStringList FileConnection::userTableNames()
{
    QStringList names;
    readTogether([&] {
        QStringList virtualTables;
        for (const StoredObject &o : objects()) {
            if (o.type != QLatin1String("table") || schema::isSystemTable(o.name))
                continue;
            names.append(o.name);
            if (o.isVirtual)
                virtualTables.append(o.name);
        }
        // As in tableDefs(): a virtual table SQLite cannot describe is left out.
        for (const QString &name : std::as_const(virtualTables)) {
            try {
                // The definition is thrown away: what counts is whether reading it fails.
                readTable(name, false);
            } catch (const EngineError &e) {
                if (e.code() != ErrorCode::InternalError)
                    throw;
                names.removeOne(name);
            }
        }
    });
    return names;
}

QList<TableDef> FileConnection::readTables()
{
    // First by hand, since the schema table does not list itself. The names are copied before the
    // first readTable(), which may call objects() and refill the list.
    QStringList names {QStringLiteral("sqlite_master")};
    for (const StoredObject &o : objects())
        if (o.type == QLatin1String("table"))
            names.append(o.name);
    QList<TableDef> defs;
    for (const QString &name : names) {
        try {
            if (auto table = readTable(name, true))
                defs.append(std::move(table->def));
        } catch (const EngineError &e) {
            // A table SQLite cannot describe (a virtual table of a module this program
            // lacks) must not hide every other table of the file; it stays out of the list.
            if (e.code() != ErrorCode::InternalError)
                throw;
        }
    }
    return defs;
}

// Gives the lowest free number: with filemint_index_1 and filemint_index_3 present,
// filemint_index_2. Names of every kind are compared. The name is free only until someone uses it,
// so it is asked for inside the transaction that makes the index.
QString FileConnection::uniqueIndexName()
{
    for (int n = 1;; ++n) {
        const QString name = QStringLiteral("filemint_index_%1").arg(n);
        if (!hasObject(name))
            return name;
    }
}

// Makes the index and the row that names it. It has to run inside transaction(), or a failure
// between the two would leave an index without its name.
void FileConnection::addIndex(const QString &table,
                              const QList<FieldDef> &fields,
                              const IndexDef &index)
{
    QString field;
    // Takes the field's name as the table spells it, so the stored row does not depend on the
    // caller's use of case.
    for (const FieldDef &f : fields)
        if (schema::sameName(f.name, index.field))
            field = f.name;
    if (field.isEmpty())
        throw EngineError(ErrorCode::IndexFieldNotFound,
                          QCoreApplication::translate("EngineError", "Index: %1, field: %2")
                              .arg(index.name, index.field));
    // Files of other tools lack this table. The columns have to match those in newDatabaseImage(),
    // because the INSERT below goes by position.
    exec(m_db,
         "CREATE TABLE IF NOT EXISTS filemint_indexes (table_name TEXT NOT NULL COLLATE NOCASE, "
         "index_name TEXT NOT NULL COLLATE NOCASE, sqlite_name TEXT NOT NULL UNIQUE, "
         "field_name TEXT NOT NULL, PRIMARY KEY (table_name, index_name))");
    // SQLite wants index names unique in the whole file, while users name them per table. With a
    // made-up name underneath, two tables can each have an index called "Name".
    const QString sqliteName = uniqueIndexName();
    // Names cannot be bound as parameters, so they are quoted into the text.
    SqliteStatement(m_db,
                    QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                        .arg(schema::quote(sqliteName), schema::quote(table), schema::quote(field)))
        .run();
    SqliteStatement insert(m_db,
                           QStringLiteral("INSERT INTO filemint_indexes VALUES (?, ?, ?, ?)"));
    insert.bindAll({table, index.name, sqliteName, field});
    insert.run();
}

// Checks the whole definition before the first write. The table, its indexes and its look-up
// settings then appear together or not at all.
void FileConnection::createTable(const TableDef &definition)
{
    checkWritable();
    schema::checkName(definition.name, QT_TRANSLATE_NOOP("EngineError", "Table"));
    // Any kind of object counts, not just tables: SQLite would also refuse a table named like an
    // existing view or index.
    if (hasObject(definition.name))
        throw EngineError(ErrorCode::TableExists, definition.name);
    rules::checkTable(definition, schema::checkName, schema::sameName);
    const QList<FieldDef> &fields = definition.fields;
    QStringList columns;
    for (const FieldDef &f : fields)
        columns.append(schema::columnSql(f));

    transaction([&] {
        SqliteStatement(
            m_db,
            QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(schema::quote(definition.name), columns.join(QStringLiteral(", "))))
            .run();
        for (const IndexDef &index : definition.indexes)
            addIndex(definition.name, fields, index);
        // Leaves only the lambda, and the transaction still commits. The look-ups keep their
        // reference in the table itself, but which field they show has no place to be stored.
        if (!hasObject(QLatin1String(schema::MetaTable)))
            return;
        for (const FieldDef &f : fields) {
            if (!f.isLookup())
                continue;
            // Replaces a row already stored under the same key instead of failing on it.
            SqliteStatement keep(
                m_db, QStringLiteral("INSERT OR REPLACE INTO filemint_meta VALUES (?, ?)"));
            keep.bind(1, lookupKey(definition.name, f.name));
            keep.bind(2, f.lookupShow);
            keep.run();
        }
    });
}

// For table "Orders" and field "Customer" the key is lookup, orders and customer joined by the
// control character 0x1f. The separator keeps "ab" with "c" apart from "a" with "bc".
QString FileConnection::lookupKey(const QString &table, const QString &field)
{
    // Names compare ignoring case; the key is kept in one form.
    return QStringLiteral("lookup\x1f%1\x1f%2").arg(table.toLower(), field.toLower());
}

// Index names need to be unique within their table only. The stored spelling of the table from
// tableDef() is passed on, not the caller's.
void FileConnection::createIndex(const QString &table, const IndexDef &index)
{
    checkWritable();
    const TableDef def = tableDef(table);
    if (def.isSystem())
        throw EngineError(ErrorCode::InvalidName, def.name);
    schema::checkName(index.name, QT_TRANSLATE_NOOP("EngineError", "Index"));
    for (const IndexDef &existing : def.indexes)
        if (schema::sameName(existing.name, index.name))
            throw EngineError(ErrorCode::DuplicateIndexName, index.name);
    transaction([&] { addIndex(def.name, def.fields, index); });
}

namespace {
// Shared by both ways of deleting, so they refuse the same tables with the same errors. The name
// as asked is used only to report a missing table.
QString deletableName(const std::optional<QString> &stored, const QString &name)
{
    if (!stored)
        throw EngineError(ErrorCode::TableNotFound, name);
    if (schema::isSystemTable(*stored))
        throw EngineError(
            ErrorCode::InvalidName,
            QCoreApplication::translate("EngineError",
                                        "Table \"%1\": the engine's own tables cannot be deleted.")
                .arg(*stored));
    return *stored;
}
} // namespace

void FileConnection::deleteTableWatched(const QString &name,
                                        const Recordset::ProgressHandler &progress)
{
    // Inside a transaction the second connection would wait for locks this one does not let go
    // until the caller is done. Without a handler there is nobody to report to, so the plain way
    // does.
    if (!progress || m_transactionDepth > 0 || !sqlite3_get_autocommit(m_db))
        return deleteTable(name);
    checkWritable();
    const QString stored = deletableName(storedTableName(name), name);
    const bool hasIndexTable = hasObject(QLatin1String(schema::IndexTable));
    // The other connection's commit waits for every read of this one to end: none is left
    // running (kept statements included).
    for (sqlite3_stmt *st = sqlite3_next_stmt(m_db, nullptr); st; st = sqlite3_next_stmt(m_db, st))
        if (sqlite3_stmt_busy(st))
            sqlite3_reset(st);
    sqlite3 *second = nullptr;
    // The canonical path makes sure that this is the same file. On success the handle goes to
    // dropTableWatched(), and nothing here closes it afterwards.
    const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &second,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(second);
        throw EngineError(sqlite::errorCodeFor(rc), displayName());
    }
    configure(second);
    // This connection sees the new schema at its next statement, as after another
    // program's change.
    dropTableWatched(second, stored, hasIndexTable, progress);
}

QList<Database::SavedLookup> FileConnection::savedLookups()
{
    QList<Database::SavedLookup> out;
    if (!hasObject(QLatin1String(schema::LookupTable)))
        return out; // opening a file changes nothing: the table comes with the first save
    SqliteStatement &st = statement(QStringLiteral(
        "SELECT name, table_name, statement FROM filemint_lookups ORDER BY name COLLATE NOCASE"));
    while (st.step())
        out.append({st.column(0).toString(), st.column(1).toString(), st.column(2).toString()});
    st.reset();
    return out;
}

// The name is the primary key and ignores case, so saving "Cities" replaces an existing "cities",
// its spelling included.
void FileConnection::saveLookup(const Database::SavedLookup &lookup)
{
    checkWritable();
    transaction([&] {
        SqliteStatement(m_db,
                        QStringLiteral("CREATE TABLE IF NOT EXISTS filemint_lookups ("
                                       "name TEXT PRIMARY KEY NOT NULL COLLATE NOCASE, "
                                       "table_name TEXT NOT NULL, statement TEXT NOT NULL)"))
            .run();
        SqliteStatement insert(m_db,
                               QStringLiteral("INSERT OR REPLACE INTO filemint_lookups "
                                              "(name, table_name, statement) VALUES (?, ?, ?)"));
        insert.bindAll({lookup.name, lookup.table, lookup.statement});
        insert.run();
    });
}

// Does nothing if no look-up was ever saved or none is called by the old name: the UPDATE then
// matches no row.
void FileConnection::renameLookup(const QString &from, const QString &to)
{
    checkWritable();
    if (!hasObject(QLatin1String(schema::LookupTable)))
        return;
    transaction([&] {
        // The second condition lets a change of case through. From "cities" to "Cities", the row
        // found by the new name also equals the old one, since the column ignores case, and does
        // not count as taken.
        SqliteStatement taken(m_db,
                              QStringLiteral("SELECT 1 FROM filemint_lookups WHERE name = ? "
                                             "AND name <> ?"));
        taken.bindAll({to, from});
        const bool exists = taken.step();
        taken.reset();
        if (exists)
            throw EngineError(ErrorCode::InvalidName,
                              QCoreApplication::translate(
                                  "EngineError", "A saved look-up is called \"%1\" already.")
                                  .arg(to));
        SqliteStatement update(
            m_db, QStringLiteral("UPDATE filemint_lookups SET name = ? WHERE name = ?"));
        update.bindAll({to, from});
        update.run();
    });
}

// A name that is not there is no error, and case is ignored, as the column compares that way.
void FileConnection::deleteLookup(const QString &name)
{
    checkWritable();
    if (!hasObject(QLatin1String(schema::LookupTable)))
        return;
    transaction([&] {
        SqliteStatement del(m_db, QStringLiteral("DELETE FROM filemint_lookups WHERE name = ?"));
        del.bindAll({name});
        del.run();
    });
}

// The caller owns the handle and has to close it. It sees only what has been committed, not
// changes of a transaction still open on this connection, and without mutexes it is for one thread
// at a time.
sqlite3 *FileConnection::openReader() const
{
    sqlite3 *reader = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &reader,
                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(reader);
        throw EngineError(sqlite::errorCodeFor(rc), displayName());
    }
    configure(reader);
    return reader;
}

// Returns the values that could not be converted. An empty list means that the change was made or
// that there was nothing to change; all other failures are thrown.
QList<ConversionProblem> FileConnection::changeTable(const QString &table,
                                                     const TableChange &change,
                                                     const Recordset::ProgressHandler &progress)
{
    checkWritable();
    const TableDef current = tableDef(table);
    if (current.isSystem())
        throw EngineError(
            ErrorCode::InvalidName,
            QCoreApplication::translate("EngineError",
                                        "Table \"%1\": the engine's own tables cannot be changed.")
                .arg(current.name));
    const TableChangePlan plan
        = rules::planChange(current, change, schema::checkName, schema::sameName);
    if (plan.changesNothing())
        return {};
    // A copy of the records, a look through them or a new index's sort takes long enough
    // for a thread; a field added or renamed alone does not.
    bool slow = plan.needsRebuild() || !plan.newIndexes.isEmpty();
    // A kept field whose values have to be looked through makes the change slow even if the table
    // is not rebuilt.
    for (const TableChangePlan::Kept &k : plan.kept)
        slow = slow || k.needsCheck;
    // The same conditions as in deleteTableWatched(): inside a transaction the second connection
    // would wait for this one's locks, so even a slow change then runs here.
    if (slow && progress && m_transactionDepth == 0 && sqlite3_get_autocommit(m_db)) {
        // The other connection's commit waits for every read of this one to end.
        for (sqlite3_stmt *st = sqlite3_next_stmt(m_db, nullptr); st;
             st = sqlite3_next_stmt(m_db, st))
            if (sqlite3_stmt_busy(st))
                sqlite3_reset(st);
        sqlite3 *second = nullptr;
        const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &second,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_close(second);
            throw EngineError(sqlite::errorCodeFor(rc), displayName());
        }
        configure(second);
        // The setting belongs to a connection and is not stored in the file, so the one made in
        // open() does not reach this handle.
        exec(second, "PRAGMA synchronous=FULL");
        return runTableChangeWatched(second, plan, progress);
    }
    // Values that do not fit leave the file as it was.
    struct NotConverted
    {
        QList<ConversionProblem> problems;
    };
    const std::atomic<bool> never {false};
    try {
        // An outermost transaction() rolls back only on an exception. The problems are therefore
        // thrown out of the work and turned back into a result by the catch.
        transaction([&] {
            QList<ConversionProblem> problems = runTableChange(m_db, plan, never, {});
            if (!problems.isEmpty())
                throw NotConverted {problems};
        });
    } catch (const NotConverted &n) {
        return n.problems;
    }
    return {};
}

// The drop and the clearing of index names share one transaction, so neither is left without the
// other.
void FileConnection::deleteTable(const QString &name)
{
    checkWritable();
    const QString stored = deletableName(storedTableName(name), name);
    // Kept statements may name the table; they are reset, so the drop can go ahead,
    // and a record set on the table reports it missing from then on.
    transaction([&] {
        SqliteStatement(m_db, QStringLiteral("DROP TABLE %1").arg(schema::quote(stored))).run();
        // Dropping a table removes its indexes but not their rows here. Were they left,
        // filemint_index_1 would look free to uniqueIndexName(), and storing it again would fail
        // because sqlite_name is unique.
        if (hasObject(QLatin1String(schema::IndexTable))) {
            SqliteStatement del(
                m_db, QStringLiteral("DELETE FROM filemint_indexes WHERE table_name = ?"));
            del.bind(1, stored);
            del.run();
        }
    });
}

} // namespace engine::sqlite
