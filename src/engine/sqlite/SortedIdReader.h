#pragma once

#include "engine/OrderedIds.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

struct sqlite3;

namespace engine::sqlite {

// A record set's ids in a chosen order, sorted by SQLite on a second connection and a
// thread of their own: sorting ten million records takes SQLite seconds in one step,
// which on the window's thread would hold every event. The statements run one after
// another, each giving rowids in its order; the caller takes what they found so far.
class SortedIdReader final : public OrderedIds
{
public:
    // db: the second connection, configured; the reader owns and closes it. Each
    // statement reads one column of rowids with params bound.
    SortedIdReader(sqlite3 *db, const QStringList &statements, const QList<QVariant> &params);
    ~SortedIdReader() override; // stops the sort

    bool take(std::vector<qint64> &out, int waitMs) override;

private:
    struct Work;
    std::shared_ptr<Work> m_work;
};

} // namespace engine::sqlite
