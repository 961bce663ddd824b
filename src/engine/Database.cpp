/*
 * Gives the rest of the program one handle on a database, whichever backend holds it. The form of
 * the name picks SQLite or PostgreSQL at opening; after that, calls go through the shared
 * connection, and using a handle without one throws NotOpen, though the simple properties just
 * come back empty or false. What both backends share is done here: refusing writes on a read-only
 * handle, checking look-up fields, finding and clearing references, and turning joins into
 * statement text and back. A join's text goes through parseJoin, so openRecordset and missingField
 * treat a join and a plain source differently from their first step.
 */
#include "Database.h"

#include <QCoreApplication>

#include "DefinitionRules.h"
#include "LookupStatement.h"

#include "Backend.h"
#include "EngineError.h"
#include "FieldValues.h"
#include "RecordStream.h"
#include "Recordset.h"
#include "engine/postgres/ServerConnection.h"
#include "engine/postgres/ServerSession.h"
#include "engine/sqlite/FileConnection.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace engine {

namespace {

// Calls that need the backend dereference the connection through here, so a default-constructed or
// moved-from handle gives NotOpen and not a null pointer access.
Database::Connection &live(const std::shared_ptr<Database::Connection> &c)
{
    if (!c)
        throw EngineError(ErrorCode::NotOpen);
    return *c;
}

} // namespace

Database::Connection::~Connection() = default;

Database Database::open(const QString &path, Access access)
{
    // The connection is made with the URI as given, password included, while the handle keeps only
    // the name without it, since name() may be shown.
    if (isServerName(path))
        return Database(postgres::ServerConnection::open(path),
                        postgres::ServerConnection::withoutPassword(path),
                        access == Access::ReadOnly);
    return Database(sqlite::FileConnection::open(path), path, access == Access::ReadOnly);
}

void Database::create(const QString &path, const QString &collatingOrder)
{
    sqlite::FileConnection::create(path, collatingOrder);
}

void Database::setBusyTimeout(int milliseconds)
{
    // Both backends are told, because one program can hold files and server databases at the same
    // time.
    sqlite::FileConnection::setBusyTimeout(milliseconds);
    postgres::ServerSession::setLockTimeout(milliseconds);
}

Database Database::openServer(const QString &uri, const QString &password)
{
    // The name kept is the URI without a password: it may be shown and remembered.
    return Database(postgres::ServerConnection::open(uri, password, true),
                    postgres::ServerConnection::withoutPassword(uri));
}

bool Database::isServerName(const QString &name)
{
    // Only the start of the name counts, so nothing is contacted or looked up on disk. A leading
    // space is enough to make the name a file path.
    return name.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || name.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

bool Database::isOpenInProgram(const QString &path)
{
    return !isServerName(path) && sqlite::FileConnection::isOpen(path);
}

QString Database::withoutPassword(const QString &name)
{
    return isServerName(name) ? postgres::ServerConnection::withoutPassword(name) : name;
}

Database::Database() = default;
Database::~Database() = default;
// A copy shares the connection but has its own name and m_readOnly, so a read-only handle and a
// writable one can stand on the same connection.
Database::Database(const Database &) = default;
Database &Database::operator=(const Database &) = default;
Database::Database(Database &&) noexcept = default;
Database &Database::operator=(Database &&) noexcept = default;

Database::Database(std::shared_ptr<Connection> connection, QString name, bool readOnly)
    : m_connection(std::move(connection))
    , m_name(std::move(name))
    , m_readOnly(readOnly)
{ }

bool Database::isOpen() const
{
    // Tells only that the handle has a connection, not that a server still answers.
    return m_connection != nullptr;
}
QString Database::name() const
{
    return m_name;
}
QString Database::filePath() const
{
    return m_connection ? m_connection->filePath() : QString();
}
QString Database::displayName() const
{
    return m_connection ? m_connection->displayName() : QString();
}
bool Database::isServer() const
{
    return m_connection && m_connection->isServer();
}

int Database::maxFields(const QString &name)
{
    return isServerName(name) ? postgres::ServerConnection::MaxColumns
                              : sqlite::FileConnection::maxFields();
}

int Database::maxFields() const
{
    // A handle that is not open counts as a file here, because isServer() is false without a
    // connection.
    return isServer() ? postgres::ServerConnection::MaxColumns
                      : sqlite::FileConnection::maxFields();
}
QString Database::collatingOrder() const
{
    return m_connection ? m_connection->collatingOrder() : QString();
}

bool Database::isEncrypted() const
{
    return m_connection && m_connection->isEncrypted();
}

bool Database::isReadOnly() const
{
    // Either the handle was opened for reading or the connection itself cannot write. The checks
    // in transaction, createTable, createIndex, deleteTable and changeTable look at the handle's
    // flag alone; a connection that is read-only by itself has to refuse in the backend.
    return m_readOnly || (m_connection && m_connection->isReadOnly());
}

QList<TableDef> Database::tableDefs() const
{
    return live(m_connection).tableDefs();
}

QStringList Database::userTableNames() const
{
    return live(m_connection).userTableNames();
}

QList<ConversionProblem> Database::Connection::changeTable(const QString &table,
                                                           const TableChange &,
                                                           const Recordset::ProgressHandler &)
{
    throw EngineError(ErrorCode::NotUpdatable,
                      QCoreApplication::translate(
                          "EngineError", "Table %1 (tables of this database cannot be changed)")
                          .arg(table));
}

QStringList Database::Connection::userTableNames()
{
    QStringList names;
    // An object with any bit of SystemObjectMask set is left out; the others keep the order of
    // tableDefs().
    for (const TableDef &def : tableDefs())
        if ((def.attributes & SystemObjectMask) == 0)
            names.append(def.name);
    return names;
}

void Database::transaction(const std::function<void()> &work)
{
    // Refused before work is called, so on a read-only handle not even a work function that only
    // reads will run.
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    live(m_connection).transaction(work);
}

QList<Database::SavedLookup> Database::savedLookups() const
{
    return live(m_connection).savedLookups();
}

void Database::saveLookup(const SavedLookup &lookup)
{
    // The name is checked before the connection is touched, so a bad name is reported even on a
    // handle that is not open.
    rules::checkName(lookup.name, "Look-up");
    live(m_connection).saveLookup(lookup);
}

void Database::renameLookup(const QString &from, const QString &to)
{
    // Only the new name has to keep the naming rules; from is passed on as it is.
    rules::checkName(to, "Look-up");
    live(m_connection).renameLookup(from, to);
}

void Database::deleteLookup(const QString &name)
{
    live(m_connection).deleteLookup(name);
}

// Lets the statement parser find the gap: it looks up fields through the table definition it is
// handed, and its UnknownFieldInStatement error carries the name that is returned. Any other error
// goes on to the caller.
QString Database::missingField(const QString &statement) const
{
    if (const auto join = parseJoin(statement)) {
        // The join's own fields first, then those its condition names.
        TableDef asTable;
        // The join is presented as one table that has the fields of both, so the ordinary
        // one-table parser can check its condition. For Orders joined with Customers it parses
        // "SELECT * FROM [Orders] WHERE [Customers.Name] LIKE 'A*'".
        asTable.name = join->table;
        asTable.fields = joinFields(*join);
        // The second field is looked for under its joined name, such as "Customers.ID", because
        // joinFields has renamed it so.
        for (const QString &name :
             {join->field, joinedFieldName(join->otherTable, join->otherField)}) {
            const bool found = std::any_of(
                asTable.fields.cbegin(), asTable.fields.cend(),
                [&](const FieldDef &f) { return f.name.compare(name, Qt::CaseInsensitive) == 0; });
            if (!found)
                return name;
        }
        if (join->condition.isEmpty())
            return {};
        try {
            (void)LookupStatement::parse(
                QStringLiteral("SELECT * FROM [%1] %2")
                    .arg(QString(asTable.name).replace(u']', QStringLiteral("]]")),
                         join->condition),
                [&](const QString &) { return asTable; }, true);
        } catch (const EngineError &e) {
            if (e.code() == ErrorCode::UnknownFieldInStatement)
                return e.detail();
            throw;
        }
        return {};
    }
    // A table that is gone makes tableDef throw TableNotFound inside the parse; its code differs,
    // so it passes through the handler below.
    try {
        (void)LookupStatement::parse(
            statement, [this](const QString &name) { return tableDef(name); }, true);
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::UnknownFieldInStatement)
            return e.detail();
        throw;
    }
    return {};
}

bool Database::hasTable(const QString &name) const
{
    return live(m_connection).findTable(name).has_value();
}

TableDef Database::tableDef(const QString &name) const
{
    return live(m_connection).tableDef(name);
}

std::unique_ptr<ChangeWatch> Database::watchChanges(const QString &table,
                                                    std::function<void()> changed) const
{
    return live(m_connection).watchChanges(table, std::move(changed));
}

TableRights Database::tableRights(const QString &table) const
{
    TableRights rights = live(m_connection).tableRights(table);
    // The backend knows only the user's rights, so the handle's own limit is laid over them. The
    // right to read stays as the backend gave it.
    if (isReadOnly())
        rights.add = rights.change = rights.remove = false;
    return rights;
}

QList<FieldDef> Database::fieldDefs(const QString &table) const
{
    return live(m_connection).fieldDefs(table);
}

namespace {

const FieldDef *counterOf(const QList<FieldDef> &fields)
{
    for (const FieldDef &f : fields)
        if (f.isAutoIncrement())
            return &f;
    return nullptr;
}

const FieldDef *fieldNamed(const QList<FieldDef> &fields, const QString &name)
{
    for (const FieldDef &f : fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// The field a look-up shows: the one it names, or else the other table's first text.
const FieldDef *shownOf(const FieldDef &lookup, const QList<FieldDef> &other)
{
    // A lookupShow that matches no field is no error here; the search goes on to the first text.
    // createTable is stricter and refuses such a name.
    if (const FieldDef *f = fieldNamed(other, lookup.lookupShow))
        return f;
    for (const FieldDef &f : other)
        if (f.type == Text || f.type == Memo)
            return &f;
    // With no text or memo field, the counter itself is shown. The result is null only when there
    // is no counter either.
    return counterOf(other);
}

} // namespace

void Database::createTable(const TableDef &definition)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    // Works on a copy, because the look-up fields are rewritten below before the definition goes
    // to the backend.
    TableDef checked = definition;
    for (FieldDef &f : checked.fields) {
        if (!f.isLookup())
            continue;
        // refuse always throws, and the lines after each call rely on that: other and shown are
        // dereferenced without another test.
        const auto refuse = [&](const QString &why) {
            throw EngineError(
                ErrorCode::InvalidFieldType,
                QCoreApplication::translate("EngineError", "Field: %1 (%2)").arg(f.name, why));
        };
        // The field stores the counter value of a record in the other table, so it must be a Long,
        // and must not count up by itself.
        if (f.type != Long || f.isAutoIncrement())
            refuse(QCoreApplication::translate("EngineError", "a look-up holds a record ID"));
        // The other table has to exist already, so a new table cannot look up itself.
        const auto other = live(m_connection).findTable(f.lookupTable);
        if (!other || other->isSystem())
            refuse(QCoreApplication::translate("EngineError", "no table %1 to look up")
                       .arg(f.lookupTable));
        if (!counterOf(other->fields))
            refuse(QCoreApplication::translate("EngineError", "the table %1 has no counter field")
                       .arg(other->name));
        const FieldDef *shown = fieldNamed(other->fields, f.lookupShow);
        if (!shown)
            refuse(QCoreApplication::translate("EngineError", "the table %1 has no field %2")
                       .arg(other->name, f.lookupShow));
        // The other table's own spelling is stored: a look-up given as "customers" is kept as
        // "Customers" if the table is called that.
        f.lookupTable = other->name;
        f.lookupShow = shown->name;
        f.size = 4;
    }
    live(m_connection).createTable(checked);
}

QString Database::shownField(const FieldDef &lookup) const
{
    const FieldDef *f = shownOf(lookup, fieldDefs(lookup.lookupTable));
    return f ? f->name : QString();
}

QList<Database::LookupChoice> Database::lookupChoices(const FieldDef &lookup) const
{
    // Kept in a local because key and shown point into this list, and their distance from its
    // start gives the column numbers below.
    const QList<FieldDef> other = fieldDefs(lookup.lookupTable);
    const FieldDef *key = counterOf(other);
    const FieldDef *shown = shownOf(lookup, other);
    QList<LookupChoice> out;
    // Without a counter there is no ID to offer, so the list of choices is empty.
    if (!key || !shown)
        return out;
    // For a counter that is the third field this gives 2. The stream's columns must therefore come
    // in the same order as fieldDefs lists the fields.
    const int keyAt = int(key - other.constData());
    const int shownAt = int(shown - other.constData());
    RecordStream stream(*this, lookup.lookupTable);
    QList<RecordStream::Raw> raw;
    while (stream.next(raw))
        out.append({raw[keyAt].integer, values::toText(*shown, stream.value(shownAt))});
    return out;
}

namespace {

// Each look-up field of the database that refers to table, with its own table.
QList<std::pair<QString, FieldDef>> referrers(const Database &db, const QString &table)
{
    QList<std::pair<QString, FieldDef>> out;
    // The table itself is searched too, so a field that refers to its own table is found. A table
    // with two such fields appears twice, once for each.
    for (const QString &name : db.userTableNames())
        for (const FieldDef &f : db.fieldDefs(name))
            if (f.isLookup() && f.lookupTable.compare(table, Qt::CaseInsensitive) == 0)
                out.append({name, f});
    return out;
}

QString referringSource(const QString &table, const FieldDef &field, qint64 id)
{
    const auto bracket = [](const QString &n) {
        return u'[' + QString(n).replace(u']', QStringLiteral("]]")) + u']';
    };
    // For record 7 and the field Cust of Orders this gives "SELECT * FROM [Orders] WHERE [Cust] =
    // '7'".
    return QStringLiteral("SELECT * FROM %1 WHERE %2 = '%3'")
        .arg(bracket(table), bracket(field.name))
        .arg(id);
}

} // namespace

qint64 Database::referenceCount(const QString &table, qint64 id) const
{
    qint64 count = 0;
    // Counts by field: a record that refers to the same id through two look-up fields adds 2.
    for (const auto &r : referrers(*this, table))
        count += RecordStream(*this, referringSource(r.first, r.second, id)).count();
    return count;
}

void Database::clearReferences(const QString &table, qint64 id)
{
    // One transaction spans all the referring tables, so a failure in a later one brings back the
    // references already emptied in the earlier ones.
    transaction([&] {
        for (const auto &r : referrers(*this, table)) {
            Recordset rs = openRecordset(referringSource(r.first, r.second, id));
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                rs.edit();
                // An invalid QVariant empties the field; a 0 would be stored as a value.
                rs.setValue(r.second.name, QVariant());
                rs.update();
            }
        }
    });
}

void Database::createIndex(const QString &table, const IndexDef &index)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    live(m_connection).createIndex(table, index);
}

void Database::deleteTable(const QString &name)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    live(m_connection).deleteTable(name);
}

void Database::deleteTable(const QString &name, const Recordset::ProgressHandler &progress)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    live(m_connection).deleteTableWatched(name, progress);
}

QList<ConversionProblem> Database::changeTable(const QString &table,
                                               const TableChange &change,
                                               const Recordset::ProgressHandler &progress)
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
    return live(m_connection).changeTable(table, change, progress);
}

Recordset Database::openRecordset(const QString &source, Recordset::ProgressHandler progress) const
{
    // Called only for its check: m_connection is dereferenced directly below.
    live(m_connection);
    if (const auto join = parseJoin(source))
        return openJoin(*join, std::move(progress));
    return Recordset(m_connection->openRecordset(source, m_readOnly, std::move(progress)));
}

namespace {

QString bracketed(const QString &name)
{
    return u'[' + QString(name).replace(u']', QStringLiteral("]]")) + u']';
}

} // namespace

QString Database::joinSource(const JoinDef &join)
{
    // All five names go into one arg() call, which fills the places in a single pass. In separate
    // calls, a table name that contains "%2" would itself be filled in.
    const QString source
        = QStringLiteral("SELECT * FROM %1 %2 JOIN %3 ON %1.%4 = %3.%5")
              .arg(bracketed(join.table),
                   join.allRecords ? QStringLiteral("LEFT") : QStringLiteral("INNER"),
                   bracketed(join.otherTable), bracketed(join.field), bracketed(join.otherField));
    return join.condition.isEmpty() ? source : source + u' ' + join.condition;
}

QString Database::joinedFieldName(const QString &table, const QString &field)
{
    return table + u'.' + field;
}

QList<FieldDef> Database::joinFields(const JoinDef &join) const
{
    QList<FieldDef> fields = fieldDefs(join.table);
    for (FieldDef f : fieldDefs(join.otherTable)) {
        // Only the second table's fields get the prefix. With an ID in both Orders and Customers,
        // "ID" is the first table's and "Customers.ID" the second's.
        f.name = joinedFieldName(join.otherTable, f.name);
        fields.append(f);
    }
    return fields;
}

bool Database::joinable(const FieldDef &a, const FieldDef &b)
{
    // Types that may be matched are reduced to one common value, and two fields join when these
    // are equal. A further type that should match another needs its case here.
    const auto kind = [](const FieldDef &f) {
        switch (f.type) {
        case Byte:
        case Integer:
        case Long:
            return int(Long);
        case Memo:
            return int(Text);
        default:
            return int(f.type);
        }
    };
    return kind(a) == kind(b);
}

std::optional<Database::JoinDef> Database::parseJoin(const QString &source)
{
    // Every open asks, mostly with a table's name: only a statement is worth the match.
    qsizetype start = 0;
    // Only ASCII blanks are skipped, as the \s of the pattern below matches no others without the
    // Unicode option. Both tests thus agree on where a statement starts.
    while (start < source.size() && source[start].unicode() < 128 && source[start].isSpace())
        ++start;
    if (!QStringView(source).sliced(start).startsWith(u"SELECT", Qt::CaseInsensitive))
        return std::nullopt;
    // A "]" inside a name must be doubled, so a single one ends it. The pattern brings one capture
    // group each time it is inserted, which fixes the group numbers used below.
    static const QString name = QStringLiteral(R"(\[((?:[^\]]|\]\])+)\])");
    // For "SELECT * FROM [Orders] INNER JOIN [Customers] ON [Orders].[Cust] = [Customers].[ID]"
    // the groups are 1 Orders, 2 INNER, 3 Customers, 4 Orders, 5 Cust, 6 Customers, 7 ID; 8 is the
    // condition, empty here. The condition is matched lazily so that a closing semicolon stays out
    // of it. A new group in the pattern shifts these numbers.
    static const QRegularExpression form(
        QStringLiteral(
            R"(^\s*SELECT\s+\*\s+FROM\s+%1\s+(INNER|LEFT)\s+JOIN\s+%1\s+ON\s+%1\s*\.\s*%1)"
            R"(\s*=\s*%1\s*\.\s*%1(\s+(?:WHERE|ORDER\s+BY)\s.*?)?\s*;?\s*$)")
            .arg(name),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(source);
    if (!m.hasMatch())
        return std::nullopt;
    const auto plain
        = [&](int i) { return m.captured(i).replace(QStringLiteral("]]"), QStringLiteral("]")); };
    // The values follow the order of JoinDef's members: table, field, otherTable, otherField,
    // which is why the groups run 1, 5, 3, 7.
    JoinDef join {plain(1),
                  plain(5),
                  plain(3),
                  plain(7),
                  m.captured(2).compare(u"LEFT", Qt::CaseInsensitive) == 0,
                  m.captured(8).trimmed()};
    // The ON names each table once, in either order.
    const auto same
        = [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; };
    // "FROM [Orders] ... ON [Customers].[ID] = [Orders].[Cust]" first gives field ID and
    // otherField Cust; the swap puts Cust back with Orders. A table joined with itself fits both
    // orders, so there the fields stay as written. An ON that names some other table is not taken
    // as a join.
    if (same(plain(4), join.otherTable) && same(plain(6), join.table)
        && !same(join.table, join.otherTable))
        std::swap(join.field, join.otherField);
    else if (!same(plain(4), join.table) || !same(plain(6), join.otherTable))
        return std::nullopt;
    return join;
}

Recordset Database::openJoin(const JoinDef &join, Recordset::ProgressHandler progress) const
{
    return Recordset(live(m_connection).openJoin(join, m_readOnly, std::move(progress)));
}

std::unique_ptr<Recordset::Impl>
Database::Connection::openJoin(const JoinDef &join, bool, Recordset::ProgressHandler)
{
    // Reached for a connection that has no join of its own: opening fails at once, with the first
    // table's name as the detail.
    throw EngineError(ErrorCode::NotUpdatable, join.table);
}

} // namespace engine
