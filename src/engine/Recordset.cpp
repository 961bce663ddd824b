/*
 * Wraps a backend's record set in a movable handle that may also be empty. Questions about its
 * state answer for an empty handle with neutral values, such as no fields, count 0 or position -1,
 * while moving, reading values and editing go through open() and throw NoCurrentRecord. Field
 * names become indexes here and text is converted by the values functions, so that the backend
 * object reads and sets values by index and as QVariant. A change runs from edit() or addNew()
 * through setValue() or setText() to update() or cancelUpdate().
 */
#include "Recordset.h"

#include <QCoreApplication>

#include "Backend.h"
#include "EngineError.h"
#include "FieldValues.h"

namespace engine {

namespace {

// Gives a modifiable Impl even to const methods, since a const unique_ptr does not make the object
// it points to const.
Recordset::Impl &open(const std::unique_ptr<Recordset::Impl> &impl)
{
    if (!impl)
        throw EngineError(ErrorCode::NoCurrentRecord,
                          QCoreApplication::translate("EngineError", "(no record set is open)"));
    return *impl;
}

// Turns a negative result of fieldIndex() into an exception, so that callers can index fields()
// with the result directly.
int requireField(const Recordset::Impl &impl, const QString &name)
{
    const int i = impl.fieldIndex(name);
    if (i < 0)
        throw EngineError(ErrorCode::FieldNotFound,
                          QCoreApplication::translate("EngineError", "Field: %1").arg(name));
    return i;
}

} // namespace

Recordset::Impl::~Impl() = default;

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset &&) noexcept = default;
Recordset &Recordset::operator=(Recordset &&) noexcept = default;
Recordset::Recordset(std::unique_ptr<Impl> impl)
    : m_impl(std::move(impl))
{ }

bool Recordset::isOpen() const
{
    return m_impl != nullptr;
}
QString Recordset::source() const
{
    return m_impl ? m_impl->source() : QString();
}
QString Recordset::tableName() const
{
    return m_impl ? m_impl->tableName() : QString();
}
QList<FieldDef> Recordset::fields() const
{
    return m_impl ? m_impl->fields() : QList<FieldDef>();
}

int Recordset::fieldIndex(const QString &name) const
{
    return m_impl ? m_impl->fieldIndex(name) : -1;
}

bool Recordset::updatable() const
{
    return m_impl && m_impl->updatable();
}

void Recordset::moveFirst()
{
    open(m_impl).moveFirst();
}
void Recordset::moveLast()
{
    open(m_impl).moveLast();
}
void Recordset::moveNext()
{
    open(m_impl).moveNext();
}
void Recordset::movePrevious()
{
    open(m_impl).movePrevious();
}
// An empty handle is at both ends at once, so a loop that runs until bof() or eof() ends without a
// step.
bool Recordset::bof() const
{
    return !m_impl || m_impl->bof();
}
bool Recordset::eof() const
{
    return !m_impl || m_impl->eof();
}
bool Recordset::hasCurrent() const
{
    return m_impl && m_impl->hasCurrent();
}
int Recordset::recordCount() const
{
    return m_impl ? m_impl->recordCount() : 0;
}
int Recordset::absolutePosition() const
{
    return m_impl ? m_impl->absolutePosition() : -1;
}
// An empty handle has nothing left to read, so this and readAhead() give true; a caller that
// repeats until true would otherwise not stop.
bool Recordset::idsComplete() const
{
    return !m_impl || m_impl->idsComplete();
}

int Recordset::knownCount() const
{
    return m_impl ? m_impl->knownCount() : 0;
}

int Recordset::knownPosition() const
{
    return m_impl ? m_impl->knownPosition() : -1;
}
qint64 Recordset::currentId() const
{
    return m_impl ? m_impl->currentId() : -1;
}
int Recordset::takeIn(qint64 id)
{
    return m_impl ? m_impl->takeIn(id) : -1;
}
int Recordset::letGo(qint64 id)
{
    return m_impl ? m_impl->letGo(id) : -1;
}
bool Recordset::readAhead(int milliseconds)
{
    return !m_impl || m_impl->readAhead(milliseconds);
}

int Recordset::knowFirst(int count, int milliseconds)
{
    return m_impl ? m_impl->knowFirst(count, milliseconds) : 0;
}

// A count of 0 or less gives no rows and does not reach the backend; first is passed on as it is.
void Recordset::readRows(int first, int count, const RowHandler &row)
{
    if (m_impl && count > 0)
        m_impl->readRows(first, count, row);
}

// The handler is not kept here: an empty handle drops it, so it has to be set once a record set is
// open.
void Recordset::setProgressHandler(ProgressHandler handler)
{
    if (m_impl)
        m_impl->setProgressHandler(std::move(handler));
}

void Recordset::setAbsolutePosition(int position)
{
    open(m_impl).setAbsolutePosition(position);
}

QVariant Recordset::value(const QString &field) const
{
    auto &i = open(m_impl);
    return i.value(requireField(i, field));
}

bool Recordset::isNull(const QString &field) const
{
    const QVariant v = value(field);
    return !v.isValid() || v.isNull();
}

QString Recordset::text(const QString &field) const
{
    auto &i = open(m_impl);
    const int index = requireField(i, field);
    return values::toText(i.fields()[index], i.value(index));
}

QString Recordset::text(int field) const
{
    auto &i = open(m_impl);
    // The index comes straight from the caller, not from requireField(), so its range is tested
    // before fields() is indexed with it.
    if (field < 0 || field >= i.fields().size())
        throw EngineError(ErrorCode::FieldNotFound,
                          QCoreApplication::translate("EngineError", "Field: #%1").arg(field));
    return values::toText(i.fields()[field], i.value(field));
}

bool Recordset::isNull(int field) const
{
    auto &i = open(m_impl);
    if (field < 0 || field >= i.fields().size())
        throw EngineError(ErrorCode::FieldNotFound,
                          QCoreApplication::translate("EngineError", "Field: #%1").arg(field));
    const QVariant v = i.value(field);
    return !v.isValid() || v.isNull();
}

void Recordset::edit()
{
    open(m_impl).edit();
}
void Recordset::addNew()
{
    open(m_impl).addNew();
}

void Recordset::setValue(const QString &field, const QVariant &value)
{
    auto &i = open(m_impl);
    i.setValue(requireField(i, field), value);
}

void Recordset::setText(const QString &field, const QString &text)
{
    auto &i = open(m_impl);
    const int index = requireField(i, field);
    // Tested before the conversion, so that text given outside an edit fails with NoEditInProgress
    // even when it does not fit the field either.
    if (i.editMode() == EditMode::None)
        throw EngineError(ErrorCode::NoEditInProgress);
    i.setValue(index, values::fromText(i.fields()[index], text));
}

void Recordset::update()
{
    open(m_impl).update();
}
// Does nothing on an empty handle, unlike update(), so clean-up code can call it without asking
// isOpen() first.
void Recordset::cancelUpdate()
{
    if (m_impl)
        m_impl->cancelUpdate();
}
void Recordset::deleteCurrent()
{
    open(m_impl).deleteCurrent();
}
Recordset::EditMode Recordset::editMode() const
{
    return m_impl ? m_impl->editMode() : EditMode::None;
}
void Recordset::holdCurrent(const std::function<void()> &work)
{
    open(m_impl).holdCurrent(work);
}

} // namespace engine
