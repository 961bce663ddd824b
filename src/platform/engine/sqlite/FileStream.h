#pragma once

#include "platform/engine/Backend.h"

struct sqlite3_stmt;

namespace engine::sqlite {

class FileConnection;

// The rows are stepped through SQLite's own calls: each value is read straight from
// the row, without a QVariant or a QString on the way.
class FileStream final : public RecordStream::Source
{
public:
    FileStream(std::shared_ptr<FileConnection> connection, const QString &source);
    ~FileStream() override;

    const QList<FieldDef> &fields() const override { return fieldList; }
    qint64 count() override;
    bool next(QList<RecordStream::Raw> &values) override;
    QVariant value(int field) const override;
    void setProgressHandler(Recordset::ProgressHandler handler) override
    {
        progress = std::move(handler);
    }

private:
    class Watch;
    void check(int rc) const;
    void bind();

    std::shared_ptr<FileConnection> connection;
    QList<FieldDef> fieldList;
    QString from; // FROM ... WHERE ..., quoted and bound
    QList<QVariant> params;
    sqlite3_stmt *rows = nullptr;
    bool started = false;
    Recordset::ProgressHandler progress;
};

// One prepared insert, run inside the connection's transaction.
class FileAppender final : public RecordAppender::Target
{
public:
    FileAppender(std::shared_ptr<FileConnection> connection, const QString &table,
                 const QList<FieldDef> &fields, RecordAppender::Conversion convert);
    ~FileAppender() override;

    void transaction(const std::function<void()> &work) override;
    void set(int k, const QString &text) override;
    void store() override;

private:
    struct Slot
    {
        enum Kind { Null, Integer, Real, Text, Other } kind = Null;
        qint64 integer = 0;
        double real = 0;
        QString text;
        QVariant other; // stored form from the engine's conversion
    };
    void check(int rc) const;

    std::shared_ptr<FileConnection> connection;
    QList<FieldDef> fields;
    QList<Slot> pending;
    RecordAppender::Conversion convert;
    sqlite3_stmt *insert = nullptr;
};

} // namespace engine::sqlite
