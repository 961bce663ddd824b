#pragma once

#include "engine/Backend.h"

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

// Records go in by batches, many rows to one INSERT: SQLite reads and writes an
// AUTOINCREMENT table's counter once a statement, and parses nothing again. Values are
// bound as UTF-8; a batch holds its texts in one buffer of its own.
class FileAppender final : public RecordAppender::Target
{
public:
    FileAppender(std::shared_ptr<FileConnection> connection,
                 const QString &table,
                 const QList<FieldDef> &fields,
                 RecordAppender::Conversion convert);
    ~FileAppender() override;

    void transaction(const std::function<void()> &work) override;
    void set(int k, const QString &text) override;
    void set(int k, QByteArrayView utf8) override;
    void store(qint64 mark) override;
    void flush() override;
    std::optional<qint64> failedMark() const override { return failed; }
    bool transactionEnded() const override;

private:
    struct Slot
    {
        enum Kind { Null, Integer, Real, Text, Blob } kind = Null;
        qint64 integer = 0;
        double real = 0;
        qsizetype offset = 0; // Text, Blob: in the batch's bytes, or in the caller's
        qsizetype size = 0;
        const char *outside = nullptr; // a large value left where the caller holds it
    };
    void check(int rc) const;
    void bytesSlot(Slot &slot, Slot::Kind kind, QByteArrayView bytes);
    void other(int k, const QString &text);
    void bindRow(sqlite3_stmt *st, int first, const Slot *row);
    void insertOne(const Slot *row, qint64 mark);
    void insertBatch();
    sqlite3_stmt *prepareInsert(int rows);

    std::shared_ptr<FileConnection> connection;
    QString tableName;
    QList<FieldDef> fields;
    RecordAppender::Conversion convert;
    QList<Slot> pending; // the record being set
    bool pendingOutside = false;
    QList<Slot> batch; // whole records, fields() slots each
    QList<qint64> marks; // one a record of the batch
    QByteArray bytes; // the batch's texts
    int rowsPerBatch = 1;
    sqlite3_stmt *single = nullptr;
    sqlite3_stmt *many = nullptr; // rowsPerBatch rows
    std::optional<qint64> failed;
};

} // namespace engine::sqlite
