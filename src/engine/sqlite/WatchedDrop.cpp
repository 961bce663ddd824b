/*
 * Runs a DROP TABLE, and the delete of that table's rows in filemint_indexes, as one transaction
 * on a worker thread, while the calling thread polls a handler that can ask for a stop. Both
 * threads share one work record on the caller's stack. The stop request is an atomic flag; the
 * outcome is written under the mutex together with done, and read by the caller after the join.
 * Only then is the connection closed and the outcome turned into a return or an exception.
 */
#include "WatchedDrop.h"

#include "Schema.h"
#include "SqliteStatement.h"

#include "engine/EngineError.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace engine::sqlite {

namespace {

// What runs on the second thread: plain SQLite calls, no Qt, nothing thrown.
struct DropWork
{
    sqlite3 *db = nullptr;
    QByteArray drop;
    QByteArray name;
    bool hasIndexTable = false;
    std::atomic<bool> cancelled {false};

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int rc = SQLITE_OK;
    bool rolledBack = false;

    int exec(const char *sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    void run()
    {
        int result = exec("BEGIN IMMEDIATE");
        if (result == SQLITE_OK)
            result = exec(drop.constData());
        if (result == SQLITE_OK && hasIndexTable) {
            sqlite3_stmt *del = nullptr;
            result = sqlite3_prepare_v2(db, "DELETE FROM filemint_indexes WHERE table_name = ?", -1,
                                        &del, nullptr);
            if (result == SQLITE_OK) {
                sqlite3_bind_text(del, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                // A finished DELETE answers SQLITE_DONE, which becomes SQLITE_OK here because the
                // steps below go on only with that value.
                result = sqlite3_step(del);
                if (result == SQLITE_DONE)
                    result = SQLITE_OK;
            }
            sqlite3_finalize(del);
        }
        // Asked to stop while the drop ran: nothing is committed.
        const bool stop = cancelled.load();
        if (result == SQLITE_OK && !stop)
            result = exec("COMMIT");
        bool undone = false;
        // SQLite ends the transaction by itself on some errors, and autocommit is then back on. A
        // failed COMMIT can leave it open, so this test comes after the commit.
        if ((result != SQLITE_OK || stop) && !sqlite3_get_autocommit(db)) {
            exec("ROLLBACK");
            undone = true;
        }
        {
            std::lock_guard lock(mutex);
            rc = result;
            rolledBack = undone || (stop && result == SQLITE_OK);
            done = true;
        }
        finished.notify_all();
    }
};

} // namespace

void dropTableWatched(sqlite3 *db,
                      const QString &storedName,
                      bool hasIndexTable,
                      const Recordset::ProgressHandler &progress)
{
    DropWork work;
    work.db = db;
    work.drop = QStringLiteral("DROP TABLE %1").arg(schema::quote(storedName)).toUtf8();
    work.name = storedName.toUtf8();
    work.hasIndexTable = hasIndexTable;
    std::thread thread([&work] { work.run(); });

    std::exception_ptr error;
    bool stopAsked = false;
    for (;;) {
        {
            std::unique_lock lock(work.mutex);
            // The predicate also covers a worker that finished before this wait began.
            if (work.finished.wait_for(lock, std::chrono::milliseconds(20),
                                       [&work] { return work.done; }))
                break;
        }
        if (error)
            continue; // the handler failed: only the end of the step is waited for now
        try {
            if (!progress(-1) && !stopAsked) {
                stopAsked = true;
                work.cancelled = true;
                sqlite3_interrupt(db); // takes effect once the freeing step ends
            }
        } catch (...) {
            // The exception is kept, not let through: leaving now would destroy a joinable thread,
            // which ends the program, and the work record the worker still uses.
            error = std::current_exception();
            work.cancelled = true;
            sqlite3_interrupt(db);
        }
    }
    thread.join();

    // Closes the connection on return and on throw alike, but after raise() has been given it
    // still open.
    struct Closer
    {
        sqlite3 *db;
        ~Closer() { sqlite3_close(db); }
    } closer {db};
    if (work.rc == SQLITE_OK && !work.rolledBack)
        return; // dropped, even when a late Cancel came after the commit
    // The handler's own exception goes before the interrupt error it caused.
    if (error)
        std::rethrow_exception(error);
    if (work.rolledBack && (work.rc == SQLITE_OK || work.rc == SQLITE_INTERRUPT))
        throw EngineError(ErrorCode::ReadCancelled);
    raise(db, work.rc);
}

} // namespace engine::sqlite
