#pragma once

#include "SqliteStatement.h"
#include "engine/OrderedIds.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

namespace engine::sqlite {

class FileConnection;

// A record set's ids in a chosen order that an index gives without a sort: stepped on
// the set's own connection, a few milliseconds at a time, so the first record shows at
// once and the rest come between events. (A sort needs SortedIdReader's thread.)
class SteppedIdReader final : public OrderedIds
{
public:
    // Each statement reads one column of rowids with params bound, one after another.
    SteppedIdReader(std::shared_ptr<FileConnection> connection,
                    const QStringList &statements,
                    const QList<QVariant> &params);
    ~SteppedIdReader() override;

    bool take(std::vector<qint64> &out, int waitMs) override;

private:
    void giveBack();

    std::shared_ptr<FileConnection> m_connection;
    QStringList m_sql;
    QList<QVariant> m_params;
    SqliteStatement m_statement; // of m_sql[m_next], once taken
    qsizetype m_next = 0; // the statement being stepped
    qint64 m_given = 0; // ids given so far
};

} // namespace engine::sqlite
