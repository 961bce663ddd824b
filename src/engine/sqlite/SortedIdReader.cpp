/*
 * Runs the id queries on a worker thread and passes their results to the caller through a vector
 * guarded by a mutex. The constructor prepares and binds on the caller's thread, so those errors
 * are thrown at once; an error while stepping is stored and thrown by the next take. From the
 * thread's start until it has finished, the statements belong to the worker.
 */
#include "SortedIdReader.h"

#include "SqliteStatement.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine::sqlite {

// What runs on the second thread: plain SQLite calls, no Qt, nothing thrown.
struct SortedIdReader::Work
{
    sqlite3 *db = nullptr;
    std::vector<SqliteStatement> statements;
    std::atomic<bool> stop {false};
    std::thread thread;

    std::mutex mutex;
    std::condition_variable found;
    std::vector<qint64> ids; // found and not taken yet, from taken on
    size_t taken = 0;
    // Set under the mutex together with rc and message, so whoever sees it true sees their final
    // values.
    bool done = false;
    int rc = SQLITE_OK;
    QString message;

    void run()
    {
        // Batches spare a lock for each row. 10,000 ids go over as two batches of 4,096 and a last
        // 1,808 under the closing lock.
        constexpr size_t Batch = 4096;
        std::vector<qint64> batch;
        batch.reserve(Batch);
        int result = SQLITE_OK;
        for (SqliteStatement &statement : statements) {
            sqlite3_stmt *st = statement.handle();
            while (!stop && (result = sqlite3_step(st)) == SQLITE_ROW) {
                batch.push_back(sqlite3_column_int64(st, 0));
                if (batch.size() == Batch)
                    hand(batch);
            }
            if (result == SQLITE_DONE)
                result = SQLITE_OK;
            sqlite3_reset(st); // the read lock goes with the statement's end
            // The first failure ends the run, and later statements are not tried.
            if (result != SQLITE_OK || stop)
                break;
        }
        std::lock_guard lock(mutex);
        ids.insert(ids.end(), batch.begin(), batch.end());
        rc = result;
        if (result != SQLITE_OK)
            message = QString::fromUtf8(sqlite3_errmsg(db));
        done = true;
        found.notify_all();
    }

    void hand(std::vector<qint64> &batch)
    {
        {
            std::lock_guard lock(mutex);
            ids.insert(ids.end(), batch.begin(), batch.end());
        }
        batch.clear();
        found.notify_all();
    }
};

SortedIdReader::SortedIdReader(sqlite3 *db,
                               const QStringList &statements,
                               const QList<QVariant> &params)
    : m_work(std::make_shared<Work>())
{
    m_work->db = db;
    try {
        for (const QString &sql : statements) {
            SqliteStatement st(db, sql);
            // Each statement takes as many leading params as it has parameters, so one without any
            // binds nothing.
            st.bindAll(params.mid(0, st.parameterCount()));
            m_work->statements.push_back(std::move(st));
        }
    } catch (...) {
        // sqlite3_close refuses while statements are open, so they go first. The destructor does
        // not run for a constructor that throws, hence the closing here.
        m_work->statements.clear();
        sqlite3_close(db);
        throw;
    }
    Work *work = m_work.get();
    m_work->thread = std::thread([work] { work->run(); });
}

SortedIdReader::~SortedIdReader()
{
    m_work->stop = true;
    // Breaks off a sort inside sqlite3_step, where stop is not looked at; stop keeps the next
    // statement from starting.
    sqlite3_interrupt(m_work->db);
    // The worker uses the statements and the connection until it ends, so both may go only after
    // this.
    m_work->thread.join();
    m_work->statements.clear();
    sqlite3_close(m_work->db);
}

bool SortedIdReader::take(std::vector<qint64> &out, int waitMs)
{
    Work &work = *m_work;
    std::unique_lock lock(work.mutex);
    // A timeout is no error: the call then adds no ids and returns false.
    work.found.wait_for(lock, std::chrono::milliseconds(waitMs),
                        [&work] { return work.done || work.ids.size() > work.taken; });
    if (work.done && work.rc != SQLITE_OK)
        raise(work.db, work.rc, work.message);
    // A sort hands all its ids over in a rush once SQLite has sorted: given at once, ten
    // million of them would hold the window's thread while the keyset takes them in.
    constexpr size_t MostAtOnce = size_t(1) << 18;
    // With 600,000 ids waiting, three calls give 262,144, 262,144 and 75,712.
    const size_t from = work.taken;
    const size_t count = std::min(work.ids.size() - from, MostAtOnce);
    out.insert(out.end(), work.ids.begin() + qsizetype(from),
               work.ids.begin() + qsizetype(from + count));
    work.taken += count;
    if (work.taken == work.ids.size()) {
        work.ids.clear();
        work.ids.shrink_to_fit();
        work.taken = 0;
    } else if (work.taken > work.ids.size() / 2) {
        // Moving the rest down only once more than half is taken means fewer ids are moved than
        // were handed out.
        work.ids.erase(work.ids.begin(), work.ids.begin() + qsizetype(work.taken));
        work.taken = 0;
    }
    return work.done && work.ids.empty();
}

} // namespace engine::sqlite
