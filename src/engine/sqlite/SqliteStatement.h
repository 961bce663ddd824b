#pragma once

#include "engine/EngineError.h"

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

// Throws the engine error that a SQLite result code stands for.
[[noreturn]] void raise(sqlite3 *db, int rc, const QString &detail = {});
ErrorCode errorCodeFor(int rc);

// One prepared statement. Kept prepared for reuse; reset() after each use so that no
// read transaction outlives the call that stepped it.
class SqliteStatement
{
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3 *db, const QString &sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement &&other) noexcept;
    SqliteStatement &operator=(SqliteStatement &&other) noexcept;
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    bool isPrepared() const { return m_stmt != nullptr; }
    // For stepping on another thread (SortedIdReader), which must not throw.
    sqlite3_stmt *handle() const { return m_stmt; }
    void bind(int index, const QVariant &value); // 1-based; null, integral, real, text, blob
    void bindAll(const QList<QVariant> &values, int first = 1);
    bool step(); // true while a row is there; throws on failure (after resetting)
    void run(); // step to the end, then reset
    QVariant column(int index) const;
    qint64 columnInt(int index) const;
    int columnCount() const;
    int parameterCount() const;
    // How often SQLite prepared it again, as it does after any change of the schema.
    int preparations() const;
    void reset(); // also clears the bindings

private:
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace engine::sqlite
