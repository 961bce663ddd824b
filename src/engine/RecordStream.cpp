/*
 * Reads the records of a source in one pass and appends records to a table, passing the calls on
 * to a backend object that the open connection supplies. For shown values the stored pass is
 * wrapped in one that swaps look-up IDs for their texts, using tables built when the stream is
 * opened. value() belongs to the record that next() last moved to. On the writing side set() comes
 * before store(), and when store() or flush() fails with an EngineError, the mark of the record at
 * fault is kept as far as it is known.
 */
#include "RecordStream.h"

#include "Backend.h"
#include "EngineError.h"
#include "FieldValues.h"

#include <QHash>

#include <algorithm>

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

namespace {

// The stored pass with each look-up field's ID turned into the text it shows.
class ShownSource : public RecordStream::Source
{
public:
    // m_fields must read from m_stored, as stored has been moved from by then; this depends on
    // m_stored being declared before m_fields.
    ShownSource(const Database &database, std::unique_ptr<RecordStream::Source> stored)
        : m_stored(std::move(stored))
        , m_fields(m_stored->fields())
    {
        for (int k = 0; k < m_fields.size(); ++k) {
            FieldDef &f = m_fields[k];
            if (!f.isLookup())
                continue;
            Shown shown;
            shown.field = k;
            qsizetype longest = 1;
            for (const Database::LookupChoice &c : database.lookupChoices(f)) {
                shown.texts.insert(c.id, c.shown.toUtf8());
                longest = std::max(longest, c.shown.size());
            }
            m_shown.append(std::move(shown));
            // As wide as the field shown, so that lists and sheets size it as that field.
            const QString shownName = database.shownField(f);
            // Used when the shown field is neither Text nor Memo: as wide as the longest text,
            // between 1 and 255. A longest text of 12 characters gives 12, one of 300 gives 255.
            qint16 type = Text;
            qint16 size = qint16(std::min<qsizetype>(longest, 255));
            for (const FieldDef &o : database.fieldDefs(f.lookupTable))
                if (o.name == shownName && (o.type == Text || o.type == Memo)) {
                    type = o.type;
                    size = o.size;
                }
            // Comes last because the steps above still read the look-up definition that f holds
            // until here.
            f = FieldDef {f.name, type, size, f.attributes & ~qint32(AutoIncrement)};
        }
    }
    const QList<FieldDef> &fields() const override { return m_fields; }
    qint64 count() override { return m_stored->count(); }
    void setProgressHandler(Recordset::ProgressHandler handler) override
    {
        m_stored->setProgressHandler(std::move(handler));
    }
    bool next(QList<RecordStream::Raw> &values) override
    {
        if (!m_stored->next(values))
            return false;
        for (const Shown &s : std::as_const(m_shown)) {
            RecordStream::Raw &raw = values[s.field];
            if (raw.kind != RecordStream::Raw::Integer)
                continue;
            const auto it = s.texts.constFind(raw.integer);
            if (it == s.texts.cend()) {
                raw = {}; // a reference to a record that is gone shows nothing
                continue;
            }
            raw.kind = RecordStream::Raw::Text;
            // Points into the hash, which does not change after construction, so the bytes stay
            // valid beyond the next call of next(). The size counts UTF-8 bytes, not characters.
            raw.data = it->constData();
            raw.size = int(it->size());
        }
        return true;
    }
    QVariant value(int field) const override
    {
        for (const Shown &s : m_shown) {
            if (s.field != field)
                continue;
            const QVariant id = m_stored->value(field);
            // A null ID is caught first, because toLongLong() would make it 0 and could find a
            // record with that ID.
            const auto it = id.isNull() ? s.texts.cend() : s.texts.constFind(id.toLongLong());
            return it == s.texts.cend() ? QVariant() : QVariant(QString::fromUtf8(*it));
        }
        return m_stored->value(field);
    }

private:
    struct Shown
    {
        int field = 0;
        QHash<qint64, QByteArray> texts;
    };
    std::unique_ptr<RecordStream::Source> m_stored;
    QList<FieldDef> m_fields;
    QList<Shown> m_shown;
};

} // namespace

RecordStream::RecordStream(const Database &database, const QString &source, Values values)
    : m_source(live(database).openStream(source))
{
    if (values == Values::Shown)
        for (const FieldDef &f : m_source->fields())
            if (f.isLookup()) {
                m_source = std::make_unique<ShownSource>(database, std::move(m_source));
                // One wrapper covers all look-up fields; going on would wrap the stream again for
                // the next one.
                break;
            }
}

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
        // The record at fault may be an earlier one that the backend held back, and then its mark
        // wins: with 10 held back and 11 being stored, a failure of 10 gives 10. If the backend
        // names no mark, the one of this call is taken.
        m_failedMark = m_target->failedMark().value_or(mark);
        throw;
    }
}

void RecordAppender::flush()
{
    try {
        m_target->flush();
    } catch (const EngineError &) {
        // A flush has no mark of its own, so -1 says that the record is not known.
        m_failedMark = m_target->failedMark().value_or(-1);
        throw;
    }
}

} // namespace engine
