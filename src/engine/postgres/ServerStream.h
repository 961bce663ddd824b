#pragma once

#include "engine/Backend.h"

#include "PgResult.h"

#include <QStringList>

namespace engine::postgres {

class ServerConnection;

// Every record of a table or look-up in key order, read in pages of a few thousand
// (each page its own statement: no transaction or cursor is held between them).
class ServerStream final : public RecordStream::Source
{
public:
    ServerStream(std::shared_ptr<ServerConnection> connection, const QString &source);
    ~ServerStream() override;

    const QList<FieldDef> &fields() const override { return m_fields; }
    qint64 count() override;
    bool next(QList<RecordStream::Raw> &values) override;
    QVariant value(int field) const override;

private:
    bool readPage();

    std::shared_ptr<ServerConnection> m_connection;
    QList<FieldDef> m_fields;
    QString m_quoted;
    QString m_key; // empty: the table has no integer key and is read in one statement
    QString m_columns;
    QString m_where = QStringLiteral("true");
    QList<QVariant> m_params;
    QString m_order; // the statement's ORDER BY terms; empty: key order
    QString m_cursor; // the server's cursor over a stream in a chosen order
    QString m_joinSelect; // a join's pairs in their order, read through the cursor
    QString m_joinFrom; // " FROM ... WHERE ..." of those pairs
    PgResult m_page;
    int m_row = -1;
    bool m_started = false;
    bool m_done = false;
    QString m_last; // the key the last page ended with
};

} // namespace engine::postgres
