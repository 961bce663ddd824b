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
    bool readPairs(int milliseconds) override;
    int readPercent() const override;
    bool fetchPair(qint64 first, qint64 second, QVector<QVariant> &values) override;
    std::vector<qint64> partnersOf(qint64 first) override;
    std::unique_ptr<Recordset::Impl> openOwn(const QString &source, bool readOnly) override;

    // The connection is declared first so that the statements below go before it.
    std::shared_ptr<FileConnection> m_connection;
    QList<FieldDef> m_fieldsRead; // as fetchPair reads them
    QString m_fetchSql; // a pair's values by its two ids
    QString m_partnersSql; // the second ids of one first id
    // A plain join is read in slices of the first table's record ids, so its first
    // record shows at once and the rest is read between events; one with a condition
    // (criteria, an order) in one statement, its order being the whole result's.
    QString m_sliceSql; // the pairs of a range of first ids
    QString m_wholeSql;
    QList<QVariant> m_wholeParams;
    qint64 m_low = 0; // the next first id to read
    qint64 m_firstId = 0;
    qint64 m_lastId = 0; // the first table's last id when the set opened
    qint64 m_span = 8; // the first slice small: the first record shows at once
};

} // namespace engine::sqlite
