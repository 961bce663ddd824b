#pragma once

#include "SqliteStatement.h"
#include "engine/PairedKeyset.h"

#include <memory>

namespace engine::sqlite {

class FileConnection;

// A join of two tables of a file (PairedKeyset): the pairs in one statement, a pair's
// values by the two record ids, the match tested again.
class JoinKeyset final : public PairedKeyset
{
public:
    JoinKeyset(std::shared_ptr<FileConnection> connection,
               const Database::JoinDef &join,
               bool readOnlyAccess,
               Recordset::ProgressHandler progress);

private:
    bool fetchPair(qint64 first, qint64 second, QVector<QVariant> &values) override;
    std::vector<qint64> partnersOf(qint64 first) override;
    std::unique_ptr<Recordset::Impl> openOwn(const QString &source, bool readOnly) override;

    // The connection is declared first so that the statements below go before it.
    std::shared_ptr<FileConnection> m_connection;
    QList<FieldDef> m_fieldsRead; // as fetchPair reads them
    SqliteStatement m_fetch;
    SqliteStatement m_partners;
};

} // namespace engine::sqlite
