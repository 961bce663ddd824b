#pragma once

#include <QByteArray>
#include <QString>

struct pg_result;

namespace engine::postgres {

// One result of libpq, freed with the object. Values come in libpq's text format.
class PgResult
{
public:
    PgResult() = default;
    explicit PgResult(pg_result *result)
        : m_result(result)
    { }
    ~PgResult();
    PgResult(PgResult &&other) noexcept;
    PgResult &operator=(PgResult &&other) noexcept;
    PgResult(const PgResult &) = delete;
    PgResult &operator=(const PgResult &) = delete;

    int rows() const;
    int columns() const;
    bool isNull(int row, int column) const;
    const char *data(int row, int column) const;
    int length(int row, int column) const;
    QString text(int row, int column) const;
    qint64 integer(int row, int column) const;
    unsigned type(int column) const; // the column's type oid
    int typeModifier(int column) const; // as the catalogue has it (varchar(n), numeric(p,s))
    unsigned tableOid(int column) const; // the table the column comes from; 0 for an expression
    QString name(int column) const;
    bool hasName(int column, const QString &name) const; // without making a QString
    qint64 affected() const; // rows an INSERT, UPDATE or DELETE touched

private:
    pg_result *m_result = nullptr;
};

} // namespace engine::postgres
