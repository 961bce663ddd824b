/*
 * Wraps one prepared SQLite statement and turns failing result codes into EngineError. A caller
 * binds, steps, reads columns while a row is there, then resets, after which the parameters must
 * be bound afresh. Preparing, binding and stepping report through raise, which picks the code with
 * errorCodeFor and adds the file or folder concerned. Each statement has one owner, and moving
 * leaves the source empty.
 */
#include "SqliteStatement.h"

#include <QCoreApplication>

#include <QFileInfo>

#include <sqlite3.h>

namespace engine::sqlite {

ErrorCode errorCodeFor(int rc)
{
    // The journal is made beside the file: a writable file in a read-only folder.
    if (rc == SQLITE_READONLY_DIRECTORY)
        return ErrorCode::ReadOnlyFolder;
    // Another file moved over ours (or ours deleted): the connection still reads the old
    // one, and SQLite refuses to write to it.
    if (rc == SQLITE_READONLY_DBMOVED)
        return ErrorCode::FileReplaced;
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY. The two tests above must come first, since both of their codes reduce to
    // SQLITE_READONLY.
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ErrorCode::DatabaseInUse;
    case SQLITE_READONLY:
        return ErrorCode::ReadOnlyDatabase;
    case SQLITE_FULL:
        return ErrorCode::DiskFull;
    case SQLITE_IOERR:
        return ErrorCode::IoFailure;
    case SQLITE_CORRUPT:
        return ErrorCode::DatabaseDamaged;
    case SQLITE_NOTADB:
        return ErrorCode::NotADatabase;
    case SQLITE_CANTOPEN:
        return ErrorCode::IoFailure;
    case SQLITE_CONSTRAINT:
        return ErrorCode::ConstraintFailed;
    case SQLITE_MISMATCH:
        return ErrorCode::DataTypeMismatch;
    case SQLITE_TOOBIG:
        return ErrorCode::ValueOutOfRange;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ErrorCode::ReadOnlyDatabase;
    default:
        return ErrorCode::InternalError;
    }
}

void raise(sqlite3 *db, int rc, const QString &detail)
{
    const ErrorCode code = errorCodeFor(rc);
    QString text = detail;
    // A failure of the file itself says which file (or folder) it is.
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    // A detail from the caller takes precedence over the file name. In-memory and temporary
    // databases have an empty name and get no text here.
    if (text.isEmpty() && file && *file) {
        const QFileInfo info(QString::fromUtf8(file));
        switch (code) {
        case ErrorCode::ReadOnlyFolder:
            text = QCoreApplication::translate("EngineError", "(folder %1)")
                       .arg(info.absolutePath());
            break;
        case ErrorCode::ReadOnlyDatabase:
        case ErrorCode::DiskFull:
        case ErrorCode::IoFailure:
        case ErrorCode::DatabaseInUse:
        case ErrorCode::DatabaseDamaged:
        case ErrorCode::FileReplaced:
            text = QCoreApplication::translate("EngineError", "(file %1)").arg(info.fileName());
            break;
        default:
            break;
        }
    }
    // Only unforeseen errors carry SQLite's own words, for the support note.
    if (code == ErrorCode::InternalError && db) {
        const QString msg = QString::fromUtf8(sqlite3_errmsg(db));
        text = text.isEmpty() ? msg : text + QStringLiteral(" (") + msg + u')';
    }
    throw EngineError(code, text);
}

SqliteStatement::SqliteStatement(sqlite3 *db, const QString &sql)
    : m_db(db)
{
    const QByteArray utf8 = sql.toUtf8();
    // Passing no tail pointer means only the first statement in the text is compiled. Blank text
    // succeeds but yields no statement, so isPrepared() stays false.
    const int rc = sqlite3_prepare_v3(db, utf8.constData(), int(utf8.size()),
                                      SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when the constructor throws.
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        raise(db, rc);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement::SqliteStatement(SqliteStatement &&other) noexcept
    : m_db(other.m_db)
    , m_stmt(other.m_stmt)
{
    // Otherwise both objects would finalize the same statement.
    other.m_stmt = nullptr;
}

SqliteStatement &SqliteStatement::operator=(SqliteStatement &&other) noexcept
{
    // Without this test, moving an object onto itself would finalize its statement and leave it
    // with none.
    if (this != &other) {
        sqlite3_finalize(m_stmt);
        m_db = other.m_db;
        m_stmt = other.m_stmt;
        other.m_stmt = nullptr;
    }
    return *this;
}

void SqliteStatement::bind(int index, const QVariant &value)
{
    int rc;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(m_stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
            rc = sqlite3_bind_int64(m_stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(m_stmt, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes now; b is gone before the statement is
            // stepped.
            rc = sqlite3_bind_blob64(m_stmt, index, b.constData(), sqlite3_uint64(b.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            // Other types go in as their string form, which is empty for a type that has none.
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(m_stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    // An index out of range, or a statement stepped and not yet reset, fails here and surfaces as
    // InternalError.
    if (rc != SQLITE_OK)
        raise(m_db, rc);
}

void SqliteStatement::bindAll(const QList<QVariant> &values, int first)
{
    // With first 2, three values go to parameters 2, 3 and 4.
    for (int i = 0; i < values.size(); ++i)
        bind(first + i, values[i]);
}

bool SqliteStatement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Resetting before the throw ends the failed run and leaves the statement ready for reuse. The
    // code to report is already held in rc.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    raise(m_db, rc);
}

void SqliteStatement::run()
{
    // Rows are discarded. If a step throws, it has reset the statement itself.
    while (step()) { }
    reset();
}

QVariant SqliteStatement::column(int index) const
{
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, index)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, index));
    case SQLITE_TEXT: {
        // The text is fetched before its length, so that the length is that of the UTF-8 form.
        // SQLite's buffer lasts only until the next step or reset, so the value is copied out.
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, index));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index)));
    }
    case SQLITE_BLOB: {
        const auto *data = static_cast<const char *>(sqlite3_column_blob(m_stmt, index));
        return QVariant(QByteArray(data, sqlite3_column_bytes(m_stmt, index)));
    }
    default:
        // NULL becomes an invalid QVariant, which bind writes back as NULL.
        return {};
    }
}

qint64 SqliteStatement::columnInt(int index) const
{
    // NULL reads as 0 here; column() tells the two apart.
    return sqlite3_column_int64(m_stmt, index);
}

int SqliteStatement::preparations() const
{
    // The final 0 leaves SQLite's counter running, so the figure is a total over the statement's
    // life.
    return m_stmt ? sqlite3_stmt_status(m_stmt, SQLITE_STMTSTATUS_REPREPARE, 0) : 0;
}

int SqliteStatement::columnCount() const
{
    return sqlite3_column_count(m_stmt);
}

int SqliteStatement::parameterCount() const
{
    // This is the highest parameter index, not the number of placeholders: ?1 used twice counts as
    // 1.
    return sqlite3_bind_parameter_count(m_stmt);
}

void SqliteStatement::reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        // sqlite3_reset alone keeps the bindings, and a parameter left unbound next time would
        // reuse the old value instead of NULL.
        sqlite3_clear_bindings(m_stmt);
    }
}

} // namespace engine::sqlite
