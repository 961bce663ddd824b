/*
 * Presents a record set to the windows and passes the work to its Impl, which holds the record
 * ids, the position and the edit buffer. Ids may be read bit by bit, so the calls differ in
 * whether they wait for the rest: recordCount reads them all, while knownPosition and idsComplete
 * report only what is known. A set without an Impl answers state queries with empty values, but
 * moves, field access and edits throw through open. A change starts with edit or addNew, is filled
 * by setValue or setText, and ends with update or cancelUpdate.
 */
#include "Recordset.h"

#include "EngineError.h"
#include "FieldValues.h"
#include "sqlite/Connection.h"
#include "sqlite/RecordsetImpl.h"

#include <QElapsedTimer>

namespace engine {

namespace {

Recordset::Impl &open(const std::unique_ptr<Recordset::Impl> &impl)
{
    if (!impl)
        throw EngineError(ErrorCode::NoCurrentRecord, QStringLiteral("(no record set is open)"));
    return *impl;
}

} // namespace

Recordset::Recordset() = default;
// Defined here because unique_ptr needs the complete Impl to delete it.
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

bool Recordset::isOpen() const { return m_impl != nullptr; }
QString Recordset::source() const { return m_impl ? m_impl->m_source : QString(); }
QString Recordset::tableName() const { return m_impl ? m_impl->m_table : QString(); }
QList<FieldDef> Recordset::fields() const { return m_impl ? m_impl->m_fields : QList<FieldDef>(); }
int Recordset::fieldIndex(const QString &name) const { return m_impl ? m_impl->fieldIndex(name) : -1; }

bool Recordset::updatable() const
{
    // Writing needs a rowid to address the record by, a set not opened read-only, and a writable
    // connection.
    return m_impl && m_impl->m_hasRowid && !m_impl->m_readOnlyAccess
        && !m_impl->m_connection->isReadOnly();
}

void Recordset::moveFirst() { open(m_impl).moveTo(0, +1); }
// The start is the last id's index, 9 for ten ids and -1 for none; the direction is backwards.
void Recordset::moveLast() { auto &i = open(m_impl); i.moveTo(int(i.m_ids.size()) - 1, -1); }

void Recordset::moveNext()
{
    auto &i = open(m_impl);
    if (!i.m_afterDelete && i.m_pos >= int(i.m_ids.size()))
        return; // already past the last record
    // After a delete m_pos already stands at the record that followed: with position 4 deleted,
    // the next is again 4 and the previous is 3.
    i.moveTo(i.m_afterDelete ? i.m_pos : i.m_pos + 1, +1);
}

void Recordset::movePrevious()
{
    auto &i = open(m_impl);
    if (!i.m_afterDelete && i.m_pos < 0)
        return; // already before the first record
    i.moveTo(i.m_pos - 1, -1);
}

// An empty set is one whose ids are all read and none found.
bool Recordset::bof() const
{
    // Empty ids alone prove nothing while reading is unfinished, hence complete(). A set known to
    // be empty is at both BOF and EOF.
    return !m_impl || (m_impl->complete() && m_impl->m_ids.isEmpty()) || m_impl->m_pos < 0;
}

bool Recordset::eof() const
{
    // With no ids yet, reading unfinished and m_pos at -1, this is false while bof is true.
    return !m_impl || (m_impl->complete() && m_impl->m_ids.isEmpty())
        || m_impl->m_pos >= int(m_impl->m_ids.size());
}

bool Recordset::hasCurrent() const { return m_impl && m_impl->m_onRecord; }

int Recordset::recordCount() const
{
    if (!m_impl)
        return 0;
    // Can take long on a big set, since all outstanding ids are read before counting.
    m_impl->readAll();
    return int(m_impl->m_ids.size());
}

int Recordset::absolutePosition() const
{
    if (!hasCurrent())
        return -1;
    // A record read back from the end has its position once the ids before it are read.
    if (m_impl->m_pos >= m_impl->m_gap)
        m_impl->readAll();
    // Taken after readAll, which can shift the position as the missing ids go in before it.
    return m_impl->m_pos;
}

bool Recordset::idsComplete() const { return !m_impl || m_impl->complete(); }

int Recordset::knownPosition() const
{
    // From m_gap on, the count of ids before the record isn't settled: with m_gap at 256, position
    // 100 is returned and 300 gives -1. Unlike absolutePosition, this never reads.
    if (!hasCurrent() || m_impl->m_pos >= m_impl->m_gap)
        return -1;
    return m_impl->m_pos;
}

bool Recordset::readAhead(int milliseconds)
{
    if (!m_impl)
        return true;
    QElapsedTimer clock;
    clock.start();
    // The time is checked between slices, so the last one may run over. With 0 milliseconds
    // nothing is read and the result just tells whether the ids are complete.
    while (!m_impl->complete() && clock.elapsed() < milliseconds)
        m_impl->readSlice(+1);
    return m_impl->complete();
}

void Recordset::setProgressHandler(ProgressHandler handler)
{
    if (m_impl)
        m_impl->m_progress = std::move(handler);
}

QVariant Recordset::value(const QString &field) const
{
    auto &i = open(m_impl);
    return i.currentValue(i.requireField(field));
}

bool Recordset::isNull(const QString &field) const
{
    const QVariant v = value(field);
    // An invalid QVariant counts as null too.
    return !v.isValid() || v.isNull();
}

QString Recordset::text(const QString &field) const
{
    auto &i = open(m_impl);
    const int index = i.requireField(field);
    return values::toText(i.m_fields[index], i.currentValue(index));
}

void Recordset::edit() { open(m_impl).edit(); }
void Recordset::addNew() { open(m_impl).addNew(); }

void Recordset::setValue(const QString &field, const QVariant &value)
{
    auto &i = open(m_impl);
    i.setValue(i.requireField(field), value);
}

void Recordset::setText(const QString &field, const QString &text)
{
    auto &i = open(m_impl);
    const int index = i.requireField(field);
    // Checked before the conversion, so a call outside an edit reports that, whatever the text
    // holds.
    if (i.m_mode == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    i.setValue(index, values::fromText(i.m_fields[index], text));
}

void Recordset::update() { open(m_impl).update(); }
// Does nothing on a closed set, unlike its neighbours, so clean-up code may call it without asking
// isOpen.
void Recordset::cancelUpdate() { if (m_impl) m_impl->cancel(); }
void Recordset::deleteCurrent() { open(m_impl).deleteCurrent(); }
Recordset::EditMode Recordset::editMode() const { return m_impl ? m_impl->m_mode : EditMode::None; }

} // namespace engine
