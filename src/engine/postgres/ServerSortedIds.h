#pragma once

#include "engine/OrderedIds.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace engine::postgres {

class ServerSession;

// A record set's keys in a chosen order, sorted by the server: each statement is read
// through a cursor the server keeps (on disk when large), a page at a time, one after
// another, so the keys never sit here as one result. The waits are the session's, with
// their window and Cancel.
class ServerSortedIds final : public OrderedIds
{
public:
    // Each statement selects one column of keys; params are bound to every one.
    ServerSortedIds(ServerSession &session, QStringList statements, QList<QVariant> params);
    ~ServerSortedIds() override;

    bool take(std::vector<qint64> &out, int waitMs) override;

private:
    void close();

    ServerSession &m_session;
    QStringList m_statements;
    QList<QVariant> m_params;
    QString m_cursor; // open on m_statements.first(); empty: none
};

} // namespace engine::postgres
