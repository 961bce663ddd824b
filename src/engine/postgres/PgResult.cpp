/*
 * Wraps libpq's accessors around one result that the object owns: moving hands the pointer over,
 * and the destructor clears it. An object without a result has no rows, no columns and nothing
 * affected. The accessors for cells and column properties pass the pointer and the numbers on
 * unchecked, so test rows() and columns() before using them.
 */
#include "PgResult.h"

#include <libpq-fe.h>

#include <QAnyStringView>
#include <QUtf8StringView>

#include <cstdlib>

namespace engine::postgres {

PgResult::~PgResult()
{
    if (m_result)
        PQclear(m_result);
}

PgResult::PgResult(PgResult &&other) noexcept
    : m_result(other.m_result)
{
    other.m_result = nullptr;
}

PgResult &PgResult::operator=(PgResult &&other) noexcept
{
    // Without this test, moving an object to itself would free its result and leave it empty.
    if (this != &other) {
        if (m_result)
            PQclear(m_result);
        m_result = other.m_result;
        other.m_result = nullptr;
    }
    return *this;
}

int PgResult::rows() const
{
    return m_result ? PQntuples(m_result) : 0;
}
int PgResult::columns() const
{
    return m_result ? PQnfields(m_result) : 0;
}
bool PgResult::isNull(int row, int column) const
{
    return PQgetisnull(m_result, row, column);
}
const char *PgResult::data(int row, int column) const
{
    return PQgetvalue(m_result, row, column);
}
int PgResult::length(int row, int column) const
{
    return PQgetlength(m_result, row, column);
}

QString PgResult::text(int row, int column) const
{
    return QString::fromUtf8(data(row, column), length(row, column));
}

qint64 PgResult::integer(int row, int column) const
{
    // libpq gives a null field as an empty string, which reads as 0; isNull() tells the two apart.
    return std::strtoll(data(row, column), nullptr, 10);
}

int PgResult::typeModifier(int column) const
{
    return PQfmod(m_result, column);
}

unsigned PgResult::tableOid(int column) const
{
    return PQftable(m_result, column);
}

QString PgResult::name(int column) const
{
    return QString::fromUtf8(PQfname(m_result, column));
}

bool PgResult::hasName(int column, const QString &name) const
{
    const char *own = PQfname(m_result, column);
    return own && QAnyStringView::equal(QUtf8StringView(own), name);
}

unsigned PgResult::type(int column) const
{
    return PQftype(m_result, column);
}

qint64 PgResult::affected() const
{
    const char *n = m_result ? PQcmdTuples(m_result) : "";
    // PQcmdTuples gives an empty string for commands that count no rows, such as CREATE TABLE.
    return *n ? std::strtoll(n, nullptr, 10) : 0;
}

} // namespace engine::postgres
