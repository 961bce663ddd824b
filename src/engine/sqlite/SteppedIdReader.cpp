#include "SteppedIdReader.h"

#include "FileConnection.h"

#include <QElapsedTimer>

namespace engine::sqlite {

SteppedIdReader::SteppedIdReader(std::shared_ptr<FileConnection> connection,
                                 const QStringList &statements,
                                 const QList<QVariant> &params)
    : m_connection(std::move(connection))
    , m_sql(statements)
    , m_params(params)
{ }

SteppedIdReader::~SteppedIdReader()
{
    giveBack();
}

void SteppedIdReader::giveBack()
{
    // Reset on its way back: its read lock goes with it.
    if (m_statement.isPrepared())
        m_connection->giveBackStatement(m_sql[m_next], std::move(m_statement));
    m_statement = SqliteStatement();
}

bool SteppedIdReader::take(std::vector<qint64> &out, int waitMs)
{
    QElapsedTimer clock;
    clock.start();
    const qint64 budget = qMax(waitMs, 2);
    // The first call gives a few ids at once: the first record is what the window waits for.
    const int enough = m_given ? 0 : 16;
    int stepped = 0;
    while (m_next < m_sql.size()) {
        // Each taken when the one before ends: the first record waits for one alone.
        if (!m_statement.isPrepared()) {
            m_statement = m_connection->takeStatement(m_sql[m_next]);
            m_statement.bindAll(m_params.mid(0, m_statement.parameterCount()));
        }
        SqliteStatement &st = m_statement;
        if (!st.step()) {
            giveBack();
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
