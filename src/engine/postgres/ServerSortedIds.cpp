/*
 * Reads integer keys from one server cursor after another, appending up to one page to the
 * caller's vector per fetch. The name of the open cursor is the state kept between calls: take
 * sets it once DECLARE has succeeded, and close clears it, also from the destructor. The result is
 * true once the last statement is used up.
 */
#include "ServerSortedIds.h"

#include "PgResult.h"
#include "ServerSession.h"

#include <atomic>

namespace engine::postgres {

namespace {
constexpr int PageKeys = 20000;
}

ServerSortedIds::ServerSortedIds(ServerSession &session,
                                 QStringList statements,
                                 QList<QVariant> params)
    : m_session(session)
    , m_statements(std::move(statements))
    , m_params(std::move(params))
{ }

ServerSortedIds::~ServerSortedIds()
{
    try {
        close();
    } catch (...) {
        // A lost connection took the cursor with it.
    }
}

void ServerSortedIds::close()
{
    if (m_cursor.isEmpty())
        return;
    const QString cursor = m_cursor;
    // Cleared before the command, so that a CLOSE that throws is not sent again by the destructor.
    m_cursor.clear();
    m_session.exec(QStringLiteral("CLOSE %1").arg(cursor));
}

bool ServerSortedIds::take(std::vector<qint64> &out, int waitMs)
{
    (void)waitMs; // each page is one bounded wait of the session's
    while (!m_statements.isEmpty()) {
        if (m_cursor.isEmpty()) {
            static std::atomic<int> cursors {0};
            const QString cursor = QStringLiteral("fm_sorted_keys_%1").arg(++cursors);
            m_session.exec(QStringLiteral("DECLARE %1 NO SCROLL CURSOR WITH HOLD FOR %2")
                               .arg(cursor, m_statements.first()),
                           m_params);
            m_cursor = cursor;
        }
        const PgResult page
            = m_session.exec(QStringLiteral("FETCH %1 FROM %2").arg(PageKeys).arg(m_cursor));
        for (int r = 0; r < page.rows(); ++r)
            out.push_back(page.integer(r, 0));
        // A full page may have more behind it, so the cursor stays open. With exactly 20000 keys
        // the next call fetches 0 rows, closes the cursor and goes straight on to the next
        // statement.
        if (page.rows() == PageKeys)
            return false;
        close();
        m_statements.removeFirst();
        if (page.rows() > 0)
            return m_statements.isEmpty();
    }
    return true;
}

} // namespace engine::postgres
