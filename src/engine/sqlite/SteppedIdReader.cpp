#include "SteppedIdReader.h"

#include <QElapsedTimer>

namespace engine::sqlite {

SteppedIdReader::SteppedIdReader(sqlite3 *db,
                                 const QStringList &statements,
                                 const QList<QVariant> &params)
    : m_db(db)
    , m_sql(statements)
    , m_params(params)
{ }

bool SteppedIdReader::take(std::vector<qint64> &out, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qMax(waitMs, 2);
    // The first call gives a few ids at once: the first record is what the window waits for.
    const int enough = m_given ? 0 : 16;
    int stepped = 0;
    while (m_next < m_sql.size()) {
        // Each prepared when the one before ends: the first record waits for one alone.
        if (!m_statement.isPrepared()) {
            m_statement = SqliteStatement(m_db, m_sql[m_next]);
            m_statement.bindAll(m_params.mid(0, m_statement.parameterCount()));
        }
        SqliteStatement &st = m_statement;
        if (!st.step()) {
            st = SqliteStatement(); // its read lock goes with it
            ++m_next;
            continue;
        }
        out.push_back(st.columnInt(0));
        if (++m_given == enough)
            return false;
        // The clock is looked at now and then; a row costs well under a microsecond.
        if (++stepped % 256 == 0 && clock.elapsed() >= budget)
            return false;
    }
    return true;
}

} // namespace engine::sqlite
