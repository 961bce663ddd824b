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
    bool fetchPair(qint64 first, qint64 second, QVector<QVariant> &values) override;
    std::vector<qint64> partnersOf(qint64 first) override;
    std::unique_ptr<Recordset::Impl> openOwn(const QString &source, bool readOnly) override;

    std::shared_ptr<ServerConnection> m_connection;
    QList<FieldDef> m_fieldsRead;
    QString m_fetchSql;
    QString m_partnersSql;
};

} // namespace engine::postgres
