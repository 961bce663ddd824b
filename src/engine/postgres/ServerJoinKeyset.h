#pragma once

#include "engine/PairedKeyset.h"

#include <memory>

namespace engine::postgres {

class ServerConnection;

// A join of two server tables (PairedKeyset): the pairs' keys in one statement, a pair's
// values by the two keys, the match tested again.
class ServerJoinKeyset final : public PairedKeyset
{
public:
    ServerJoinKeyset(std::shared_ptr<ServerConnection> connection,
                     const Database::JoinDef &join,
                     bool readOnlyAccess,
                     Recordset::ProgressHandler progress);

private:
    // The pairs in one statement: a server sends the whole result at once.
    bool readPairs(int milliseconds) override;
    int readPercent() const override { return 0; }
    bool fetchPair(qint64 first, qint64 second, QVector<QVariant> &values) override;
    std::vector<qint64> partnersOf(qint64 first) override;
    std::unique_ptr<Recordset::Impl> openOwn(const QString &source, bool readOnly) override;

    std::shared_ptr<ServerConnection> m_connection;
    QList<FieldDef> m_fieldsRead;
    QString m_fetchSql;
    QString m_partnersSql;
    QString m_pairsSql;
    QList<QVariant> m_pairsParams;
};

} // namespace engine::postgres
