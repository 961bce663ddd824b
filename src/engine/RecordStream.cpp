#include "RecordStream.h"

#include "Backend.h"
#include "EngineError.h"
#include "FieldValues.h"

namespace engine {

namespace {

Database::Connection &live(const Database &database)
{
    if (!database.connection())
        throw EngineError(ErrorCode::NotOpen);
    return *database.connection();
}

} // namespace

RecordStream::Source::~Source() = default;
RecordAppender::Target::~Target() = default;

RecordStream::RecordStream(const Database &database, const QString &source)
    : m_source(live(database).openStream(source))
{ }

RecordStream::~RecordStream() = default;
const QList<FieldDef> &RecordStream::fields() const
{
    return m_source->fields();
}
qint64 RecordStream::count()
{
    return m_source->count();
}
void RecordStream::setProgressHandler(Recordset::ProgressHandler handler)
{
    m_source->setProgressHandler(std::move(handler));
}
bool RecordStream::next(QList<Raw> &values)
{
    return m_source->next(values);
}
QVariant RecordStream::value(int field) const
{
    return m_source->value(field);
}

RecordAppender::RecordAppender(Database &database,
                               const QString &table,
                               const QList<FieldDef> &fields,
                               Conversion convert)
{
    if (!convert)
        convert = [](const FieldDef &f, const QString &text) { return values::fromText(f, text); };
    if (database.isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, database.displayName());
    m_target = live(database).openAppender(table, fields, std::move(convert));
}

RecordAppender::~RecordAppender() = default;
bool RecordAppender::transactionEnded() const
{
    return m_target->transactionEnded();
}
void RecordAppender::transaction(const std::function<void()> &work)
{
    m_target->transaction(work);
}
void RecordAppender::set(int k, const QString &text)
{
    m_target->set(k, text);
}
void RecordAppender::set(int k, QByteArrayView utf8)
{
    m_target->set(k, utf8);
}

void RecordAppender::store(qint64 mark)
{
    try {
        m_target->store(mark);
    } catch (const EngineError &) {
        m_failedMark = m_target->failedMark().value_or(mark);
        throw;
    }
}

void RecordAppender::flush()
{
    try {
        m_target->flush();
    } catch (const EngineError &) {
        m_failedMark = m_target->failedMark().value_or(-1);
        throw;
    }
}

} // namespace engine
