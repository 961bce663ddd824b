#pragma once

#include "engine/Backend.h"

namespace engine::postgres {

class ServerConnection;

// Appends records through one COPY inside one transaction: all are stored or none.
class ServerAppender final : public RecordAppender::Target
{
public:
    ServerAppender(std::shared_ptr<ServerConnection> connection,
                   const QString &table,
                   const QList<FieldDef> &fields,
                   RecordAppender::Conversion convert);
    ~ServerAppender() override;

    void transaction(const std::function<void()> &work) override;
    void set(int k, const QString &text) override;
    void store(qint64 mark) override;

private:
    std::shared_ptr<ServerConnection> m_connection;
    QString m_table;
    QList<FieldDef> m_fields;
    RecordAppender::Conversion m_convert;
    QList<QVariant> m_pending; // parameter texts of the next record
    QByteArray m_rows; // COPY text not sent yet
    bool m_copying = false;
};

} // namespace engine::postgres
