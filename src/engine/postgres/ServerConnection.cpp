/*
 * Serves as the backend for a PostgreSQL database: it finds or opens a shared connection, reads
 * table definitions from the system catalogs, and creates, alters and drops tables through one
 * ServerSession. describe() supplies the quoted name, key and columns from which other methods
 * build their SQL. Changes that take several statements run in a transaction, so an exception
 * thrown inside takes them back together. The later part keeps record changes as JSON in a history
 * table, from which a change is undone or a deleted record restored. m_described and m_history
 * remember what was learned of the server.
 */
#include "ServerConnection.h"

#include <QCoreApplication>

#include <QJsonDocument>
#include <QJsonObject>

#include "ServerAppender.h"
#include "ServerJoinKeyset.h"
#include "ServerKeyset.h"
#include "ServerListener.h"
#include "ServerSchema.h"

#include "ServerStream.h"
#include "ServerValues.h"
#include "engine/DefinitionRules.h"
#include "engine/LookupStatement.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <libpq-fe.h>
#include <mutex>

namespace engine::postgres {

namespace {

// Guards registry(). open() holds it for the look-up and again for the insert, but not while
// connecting, so a slow server does not hold up callers who want another one.
std::mutex g_registryMutex;
// Connections by their address without the password. The weak pointers leave ownership to the
// callers: once the last of them lets go, lock() gives null and open() connects anew, replacing
// the entry.
QHash<QString, std::weak_ptr<ServerConnection>> &registry()
{
    static QHash<QString, std::weak_ptr<ServerConnection>> entries;
    return entries;
}

// The two schemes libpq accepts for a URI. Other text is taken as its keyword=value form.
bool isUri(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

} // namespace

// The result is the registry's key in open() and becomes m_publicUri. A URI is cut up as text and
// otherwise kept as written; the keyword form is parsed and written out again, so its spacing and
// quoting may change. Text that libpq cannot parse gives a null string.
QString ServerConnection::withoutPassword(const QString &uri)
{
    if (isUri(uri)) {
        // scheme://[user[:password]@]host.../db?params: the password goes, all else stays.
        const qsizetype start = uri.indexOf(QLatin1String("://")) + 3;
        qsizetype authorityEnd = uri.indexOf(QRegularExpression(QStringLiteral("[/?]")), start);
        if (authorityEnd < 0)
            authorityEnd = uri.size();
        QString authority = uri.mid(start, authorityEnd - start);
        // The last '@' ends the user part, so an unescaped '@' within a password goes with it. In
        // u:p@h:5432 the '@' is at 3 and the first ':' before it at 1: two characters are removed,
        // which leaves u@h:5432. The colon before the port is not touched, as only the text left
        // of the '@' is searched.
        const qsizetype at = authority.lastIndexOf(u'@');
        if (at >= 0) {
            const qsizetype colon = authority.left(at).indexOf(u':');
            if (colon >= 0)
                authority.remove(colon, at - colon);
        }
        QString rest = uri.mid(authorityEnd);
        const qsizetype question = rest.indexOf(u'?');
        // The password may also stand among the parameters. The '?' goes too when no other
        // parameter is left: /db?password=x becomes /db, and /db?password=x&a=b becomes /db?a=b.
        if (question >= 0) {
            QStringList kept;
            for (const QString &item : rest.mid(question + 1).split(u'&', Qt::SkipEmptyParts))
                if (!item.startsWith(QLatin1String("password="), Qt::CaseInsensitive))
                    kept.append(item);
            rest = rest.left(question) + (kept.isEmpty() ? QString() : u'?' + kept.join(u'&'));
        }
        return uri.left(start) + authority + rest;
    }
    // Keyword form: rebuilt from libpq's own reading of it.
    char *error = nullptr;
    PQconninfoOption *options = PQconninfoParse(uri.toUtf8().constData(), &error);
    if (error)
        PQfreemem(error);
    if (!options)
        return QString();
    QStringList parts;
    for (PQconninfoOption *o = options; o->keyword; ++o) {
        // PQconninfoParse() sets val just for options given in the text and fills in no defaults,
        // so the rebuilt form holds nothing the caller did not write.
        if (!o->val || qstrcmp(o->keyword, "password") == 0)
            continue;
        QString value = QString::fromUtf8(o->val);
        // Backslashes are doubled before quotes are escaped. The other way round, the backslash
        // put before a quote would itself be doubled, and the quote would end the value early.
        value.replace(u'\\', QStringLiteral("\\\\")).replace(u'\'', QStringLiteral("\\'"));
        parts.append(QStringLiteral("%1='%2'").arg(QString::fromUtf8(o->keyword), value));
    }
    PQconninfoFree(options);
    return parts.join(u' ');
}

std::shared_ptr<ServerConnection>
ServerConnection::open(const QString &uri, const QString &password, bool signIn)
{
    if (uri.trimmed().isEmpty())
        throw EngineError(ErrorCode::InvalidPath,
                          QCoreApplication::translate("EngineError", "(no server address)"));
    // Addresses that differ in nothing but the password share one key, and so one connection; the
    // test below decides whether the caller may have it.
    const QString key = withoutPassword(uri);
    std::shared_ptr<ServerConnection> existing;
    {
        std::lock_guard lock(g_registryMutex);
        existing = registry().value(key).lock();
    }
    if (existing) {
        // The connection is shared at once when the caller is not signing in, when the session
        // uses no password, or when the right one is given. Otherwise an empty password leads to
        // PasswordNeeded, and a different one is tried on the server.
        if (!signIn || !existing->m_session.hasPassword()
            || (!password.isEmpty() && existing->m_session.passwordIs(password)))
            return existing;
        if (password.isEmpty())
            throw EngineError(ErrorCode::PasswordNeeded);
        // Another password than the one in use: the server says whether it is good now.
        ServerSession check(uri, password);
        return existing;
    }
    // Registered after the constructor has run through, so a connection that fails leaves no entry
    // behind.
    auto connection = std::make_shared<ServerConnection>(uri, password);
    std::lock_guard lock(g_registryMutex);
    registry().insert(key, connection);
    return connection;
}

ServerConnection::ServerConnection(const QString &uri, const QString &password)
    : m_session(uri, password)
    , m_uri(uri)
    , m_password(password)
    , m_publicUri(withoutPassword(uri))
{
    // Both facts come in one round trip. On a standby server, or where transactions are read-only
    // by default, checkWritable() then refuses changes before a statement is sent.
    PgResult r = m_session.exec(QStringLiteral(
        "SELECT pg_is_in_recovery() OR current_setting('default_transaction_read_only') = 'on', "
        "EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'en-GB-x-icu')"));
    m_readOnly = r.text(0, 0) == u"t";
    // The Unicode collation of English, as on files; without ICU the database's own.
    m_collation
        = r.text(0, 1) == u"t" ? QStringLiteral("\"en-GB-x-icu\"") : QStringLiteral("\"default\"");
    m_session.endSetup();
}

ServerConnection::~ServerConnection()
{
    m_password.fill(u'\0');
}

QString ServerConnection::displayName() const
{
    return m_session.databaseName() + u'@' + m_session.hostName();
}

QString ServerConnection::collatingOrder() const
{
    return QString::fromLatin1(Database::GeneralCollatingOrder);
}

// This covers the connection as a whole. Rights on a single table are the server's to refuse;
// tableRights() asks for them in advance.
void ServerConnection::checkWritable() const
{
    if (m_readOnly)
        throw EngineError(ErrorCode::ReadOnlyDatabase, displayName());
}

namespace {

// A table's columns with what the field definitions need, from the tables the first
// statement picks (t: oid, relname). One statement: a record set opens with one catalog read.
QString columnsOf(const QString &tables)
{
    // describe() reads the result by position: 0 oid, 1 table, 2 column, 3 type as text, 4
    // identity or not, 5 sole primary key, 6 check for 0 to 255, 7 integer type, 8 type oid, 9
    // type modifier, 10 kind of identity, 11 table referred to, 12 comment. The LEFT JOIN keeps a
    // table without columns as one row with a null column name. The percent signs of the LIKE
    // pattern survive arg() because no digit follows them.
    return QStringLiteral(
               "WITH t AS (%1) SELECT t.oid, t.relname, a.attname, format_type(a.atttypid, "
               "a.atttypmod), "
               "a.attidentity <> '', "
               "EXISTS (SELECT 1 FROM pg_index i WHERE i.indrelid = t.oid AND i.indisprimary "
               "AND i.indnatts = 1 AND i.indkey[0] = a.attnum), "
               "EXISTS (SELECT 1 FROM pg_constraint k WHERE k.conrelid = t.oid AND k.contype = 'c' "
               "AND k.conkey = ARRAY[a.attnum] AND pg_get_constraintdef(k.oid) LIKE '%>= 0)%<= "
               "255)%'), "
               "a.atttypid IN ('int2'::regtype, 'int4'::regtype, 'int8'::regtype), "
               "a.atttypid::int8, a.atttypmod, a.attidentity::text, "
               "(SELECT r.relname FROM pg_constraint k JOIN pg_class r ON r.oid = k.confrelid "
               "WHERE k.conrelid = t.oid AND k.contype = 'f' AND k.conkey = ARRAY[a.attnum] "
               "LIMIT 1), col_description(t.oid, a.attnum) "
               "FROM t LEFT JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum > 0 AND NOT "
               "a.attisdropped "
               "ORDER BY t.relname, t.oid, a.attnum")
        .arg(tables);
}

} // namespace

// Turns the rows of columnsOf() into tables, beginning a new one whenever the oid changes. This
// relies on the query's order, which keeps the rows of a table together; scattered rows would make
// several tables out of one.
QList<ServerConnection::ServerTable> ServerConnection::describe(const PgResult &columns)
{
    QList<ServerTable> out;
    QString lastOid;
    for (int r = 0; r < columns.rows(); ++r) {
        if (columns.text(r, 0) != lastOid) {
            lastOid = columns.text(r, 0);
            out.append(ServerTable {});
            out.back().oid = lastOid;
            out.back().def.name = columns.text(r, 1);
            out.back().quoted = schema::quote(out.back().def.name);
            if (out.back().def.name == QLatin1String(schema::HistoryTable))
                out.back().def.attributes = SystemObjectMask;
        }
        // This is the one row of a table without columns: the table is listed, with no fields.
        if (columns.isNull(r, 2))
            continue;
        ServerTable &table = out.back();
        const QString column = columns.text(r, 2);
        // The shape is a fingerprint of the columns. A bigint id generated always and a
        // varchar(50) name give "id:20:-1:a,name:1043:54:", where 54 is the length plus the 4 that
        // PostgreSQL adds. shapeSql() has to build the same text character for character, or an
        // unchanged table would look changed.
        table.shape += (table.shape.isEmpty() ? QString() : QStringLiteral(","))
            + QStringLiteral("%1:%2:%3:%4")
                  .arg(column, columns.text(r, 8), columns.text(r, 9), columns.text(r, 10));
        table.columns.append({column, unsigned(columns.integer(r, 8)), int(columns.integer(r, 9))});
        const bool primary = columns.text(r, 5) == u"t";
        // Records are addressed by a single primary key column of an integer type. A table with
        // another kind of primary key, or with none, keeps an empty key, and undoChange() and
        // restoreDeleted() then refuse to work on it.
        if (primary && columns.text(r, 7) == u"t")
            table.key = schema::quote(column);
        // The hidden key has been noted above among the columns, in the shape and as the key, but
        // it is no field of the definition.
        if (column == QLatin1String(schema::HiddenKey))
            continue;
        // A counter is an identity column that is also the primary key. An identity column
        // elsewhere in the table counts as an ordinary field.
        const bool counter = columns.text(r, 4) == u"t" && primary;
        table.def.fields.append(schema::fieldFromColumn(column, columns.text(r, 3),
                                                        columns.text(r, 6) == u"t", counter));
        FieldDef &added = table.def.fields.back();
        // A reference from an integer field is a look-up; its comment names the field shown.
        if (!columns.isNull(r, 11) && added.type == Long && !counter) {
            added.lookupTable = columns.text(r, 11);
            if (!columns.isNull(r, 12))
                added.lookupShow = columns.text(r, 12);
        }
    }
    for (ServerTable &table : out)
        if (!table.key.isEmpty())
            table.firstSteps = ServerKeyset::firstStepsSql(table.key, table.quoted);
    return out;
}

// An index on an expression, such as addIndex() makes for text, has no column number in pg_index.
// The field is therefore found through pg_depend, which records the column the expression uses.
// Where no column is recorded the field comes back null, and the loop below skips the index.
void ServerConnection::readIndexes(ServerTable &table)
{
    // Single-field indexes: the caller's name is the index's comment; another tool's
    // index shows under its own name. Indexes the server made for constraints depend
    // on the constraint, not on a column, and are left out.
    PgResult indexes = m_session.run(
        QStringLiteral(
            "SELECT coalesce(obj_description(i.indexrelid, 'pg_class'), ic.relname), "
            "(SELECT a.attname FROM pg_depend d JOIN pg_attribute a ON a.attrelid = d.refobjid "
            "AND a.attnum = d.refobjsubid WHERE d.classid = 'pg_class'::regclass "
            "AND d.objid = i.indexrelid AND d.refclassid = 'pg_class'::regclass "
            "AND d.refobjsubid > 0 LIMIT 1) "
            "FROM pg_index i JOIN pg_class ic ON ic.oid = i.indexrelid "
            "WHERE i.indrelid = $1::oid AND NOT i.indisprimary AND i.indnatts = 1 ORDER BY 1"),
        {table.oid});
    for (int r = 0; r < indexes.rows(); ++r)
        if (!indexes.isNull(r, 1) && indexes.text(r, 1) != QLatin1String(schema::HiddenKey))
            table.def.indexes.append(IndexDef {indexes.text(r, 0), indexes.text(r, 1)});
}

// A scalar subquery in its own parentheses, ready to be placed in a larger statement. Like
// columnsOf() it leaves out dropped columns and goes by attnum; another order would give another
// text for the same table.
QString ServerConnection::shapeSql(const QString &oidParameter)
{
    // The same text describe() builds from the catalog rows, worked out by the server.
    return QStringLiteral("(SELECT string_agg(a.attname || ':' || a.atttypid::int8 || ':' || "
                          "a.atttypmod || ':' || "
                          "a.attidentity::text, ',' ORDER BY a.attnum) FROM pg_attribute a "
                          "WHERE a.attrelid = %1::oid AND a.attnum > 0 AND NOT a.attisdropped)")
        .arg(oidParameter);
}

// Answers from memory without asking the server, so the entry can be out of date if another user
// has altered the table since. Comparing its shape with what shapeSql() yields would show that.
std::optional<ServerConnection::ServerTable>
ServerConnection::cachedTable(const QString &name) const
{
    const auto it = m_described.constFind(name);
    return it == m_described.cend() ? std::nullopt : std::optional<ServerTable>(*it);
}

void ServerConnection::forgetTables()
{
    m_described.clear();
}

// Asks the server on each call and refreshes the remembered entry, which is filed under the name
// as the caller wrote it. Asking for Orders and then for ORDERS makes two entries for one table.
std::optional<ServerConnection::ServerTable> ServerConnection::describe(const QString &name,
                                                                        bool withIndexes)
{
    // Keeps the map from growing without end. Dropping entries costs nothing but time, since the
    // next describe() of a table puts its entry back.
    if (m_described.size() > 200)
        m_described.clear();
    // The exact name first (through the catalog's index); otherwise one that differs
    // only in case.
    QList<ServerTable> found = describe(m_session.run(
        columnsOf(QStringLiteral(
            "SELECT c.oid, c.relname FROM pg_class c "
            "WHERE c.relname = $1::text::name AND c.relnamespace = current_schema()::regnamespace "
            "AND c.relkind IN ('r', 'p') AND NOT c.relispartition")),
        {name}));
    if (found.isEmpty())
        found = describe(m_session.run(
            columnsOf(QStringLiteral(
                "SELECT c.oid, c.relname FROM pg_class c "
                "WHERE c.relnamespace = current_schema()::regnamespace "
                "AND c.relkind IN ('r', 'p') AND NOT c.relispartition "
                "AND lower(c.relname) = lower($1) ORDER BY c.relname, c.oid LIMIT 1")),
            {name}));
    // The cast to name cuts text that is longer than PostgreSQL's limit for identifiers, so an
    // overlong name could meet a table that merely begins the same. The comparison with the full
    // name asked for turns that table down.
    if (found.isEmpty() || !schema::sameName(found.first().def.name, name))
        return std::nullopt;
    ServerTable table = found.first();
    // Stored before the indexes are read, so an entry from cachedTable() has an empty index list
    // even after a call with withIndexes set.
    m_described.insert(name, table);
    if (withIndexes)
        readIndexes(table);
    return table;
}

// Partitions are left out in favour of their parent table. The table of saved look-ups is left out
// as well, whereas the history table is listed and marked by describe() as a system object. Each
// table costs one more query, for its indexes.
QList<TableDef> ServerConnection::tableDefs()
{
    QList<ServerTable> tables = describe(m_session.run(
        columnsOf(QStringLiteral("SELECT c.oid, c.relname FROM pg_class c "
                                 "WHERE c.relnamespace = current_schema()::regnamespace "
                                 "AND c.relkind IN ('r', 'p') AND NOT c.relispartition "
                                 "AND c.relname <> 'filemint_lookups'"))));
    QList<TableDef> out;
    for (ServerTable &table : tables) {
        readIndexes(table);
        out.append(table.def);
    }
    return out;
}

std::optional<TableDef> ServerConnection::findTable(const QString &name)
{
    if (auto table = describe(name, true))
        return table->def;
    return std::nullopt;
}

TableDef ServerConnection::tableDef(const QString &name)
{
    if (auto def = findTable(name))
        return *def;
    throw EngineError(ErrorCode::TableNotFound, name);
}

// The server's answer takes in rights that the user has through roles. On a read-only connection
// the three rights to write are cleared whatever the grants say, in line with checkWritable().
TableRights ServerConnection::tableRights(const QString &name)
{
    const auto table = describe(name, false);
    if (!table)
        throw EngineError(ErrorCode::TableNotFound, name);
    const PgResult r
        = m_session.run(QStringLiteral("SELECT has_table_privilege($1::oid, 'SELECT'), "
                                       "has_table_privilege($1::oid, 'INSERT'), "
                                       "has_table_privilege($1::oid, 'UPDATE'), "
                                       "has_table_privilege($1::oid, 'DELETE')"),
                        {table->oid});
    TableRights rights;
    rights.read = r.text(0, 0) == u"t";
    rights.add = r.text(0, 1) == u"t";
    rights.change = r.text(0, 2) == u"t";
    rights.remove = r.text(0, 3) == u"t";
    if (m_readOnly)
        rights.add = rights.change = rights.remove = false;
    return rights;
}

// A null result means that the table cannot announce its changes, and the caller has to look for
// them itself. A table that does not exist throws instead, from prepareLiveChanges().
std::unique_ptr<ChangeWatch> ServerConnection::watchChanges(const QString &table,
                                                            std::function<void()> changed)
{
    if (!prepareLiveChanges(table))
        return nullptr;
    const QString name = describe(table, false)->def.name; // as the trigger names it
    // shared_from_this() needs a connection that a shared_ptr already owns, as open() makes it.
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerListener>(std::move(self), name, std::move(changed));
}

// Returns true if the notifying trigger is there or could be made now, and false if this user or
// this connection cannot have it. Calling it again is harmless, since an existing trigger is found
// first.
bool ServerConnection::prepareLiveChanges(const QString &name)
{
    const auto table = describe(name, false);
    if (!table)
        throw EngineError(ErrorCode::TableNotFound, name);
    // One row with three answers: whether the trigger exists, whether this user may make one (as a
    // member of the owner's role or by the TRIGGER right), and whether the function is already in
    // the table's schema. An existing trigger is enough even on a read-only connection, so that
    // answer is tested before m_readOnly.
    const PgResult state = m_session.run(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid "
                       "AND t.tgname = 'filemint_notify'), "
                       "pg_has_role(c.relowner, 'USAGE') OR has_table_privilege(c.oid, 'TRIGGER'), "
                       "EXISTS (SELECT 1 FROM pg_proc p WHERE p.proname = 'filemint_notify' "
                       "AND p.pronamespace = c.relnamespace) "
                       "FROM pg_class c WHERE c.oid = $1::oid"),
        {table->oid});
    // The table was dropped between describe() and this query.
    if (state.rows() == 0)
        return false;
    if (state.text(0, 0) == u"t")
        return true;
    if (state.text(0, 1) != u"t" || m_readOnly)
        return false;
    try {
        m_session.transaction([&] {
            if (state.text(0, 2) != u"t")
                m_session.exec(
                    QStringLiteral(
                        "CREATE FUNCTION filemint_notify() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$BEGIN PERFORM pg_notify('%1', TG_TABLE_NAME); RETURN NULL; END$$")
                        .arg(QLatin1String(ChangeChannel)));
            // At statement level an UPDATE of a thousand rows sends one notification instead of a
            // thousand, and TRUNCATE triggers exist at no other level. PostgreSQL delivers
            // notifications at commit, so a change that is rolled back wakes nobody. The payload
            // is the table's name as the server spells it, which is why watchChanges() passes that
            // spelling on.
            m_session.exec(QStringLiteral("CREATE TRIGGER filemint_notify AFTER INSERT OR UPDATE "
                                          "OR DELETE OR TRUNCATE ON %1 FOR EACH STATEMENT "
                                          "EXECUTE FUNCTION filemint_notify()")
                               .arg(table->quoted));
        });
    } catch (const EngineError &e) {
        // No right to make the function in the schema, or another user made the trigger
        // meanwhile: the caller falls back on checking for itself.
        if (e.code() == ErrorCode::ConnectionLost)
            throw;
        return false;
    }
    return true;
}

void ServerConnection::createTable(const TableDef &definition)
{
    checkWritable();
    rules::checkTable(definition, schema::checkName, schema::sameName);
    const QList<FieldDef> &fields = definition.fields;
    QStringList columns;
    bool counter = false;
    for (const FieldDef &f : fields) {
        columns.append(schema::columnSql(f));
        counter = counter || f.isAutoIncrement();
    }
    // Without a counter the table would have no integer primary key, and describe() would leave
    // its key empty. The hidden column takes that part.
    if (!counter)
        columns.append(schema::quote(QLatin1String(schema::HiddenKey))
                       + QStringLiteral(" bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
    // PostgreSQL rolls back CREATE TABLE like other changes, so a failing index or comment leaves
    // no half-made table behind. findTable() also refuses a name that differs from an existing one
    // in case alone, which CREATE TABLE with quoted names would accept.
    transaction([&] {
        if (findTable(definition.name))
            throw EngineError(ErrorCode::TableExists, definition.name);
        m_session.exec(
            QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(schema::quote(definition.name), columns.join(QStringLiteral(", "))));
        for (const IndexDef &index : definition.indexes)
            addIndex(definition.name, fields, index);
        for (const FieldDef &f : fields) {
            if (!f.isLookup())
                continue;
            // COMMENT takes no parameters, so the server first turns the text into a quoted
            // literal that can stand in the statement. describe() reads the comment back as
            // lookupShow.
            PgResult literal
                = m_session.exec(QStringLiteral("SELECT quote_literal($1)"), {f.lookupShow});
            m_session.exec(QStringLiteral("COMMENT ON COLUMN %1.%2 IS %3")
                               .arg(schema::quote(definition.name), schema::quote(f.name),
                                    literal.text(0, 0)));
        }
    });
}

// createTable(), createIndex() and changeTable() call this inside a transaction. That matters
// because the index and its comment are two statements: an index left without its comment would
// show up under the generated name. The fields passed in must be those the table has at this
// moment, since their type decides the form of the key.
void ServerConnection::addIndex(const QString &table,
                                const QList<FieldDef> &fields,
                                const IndexDef &index)
{
    const FieldDef *field = nullptr;
    for (const FieldDef &f : fields)
        if (schema::sameName(f.name, index.field))
            field = &f;
    if (!field)
        throw EngineError(ErrorCode::IndexFieldNotFound,
                          QCoreApplication::translate("EngineError", "Index %1: field %2")
                              .arg(index.name, index.field));
    // Index names are per schema on the server, the caller's per table: a generated name,
    // with the caller's kept as the index's comment.
    const QString serverName
        = QStringLiteral("fm_index_%1")
              .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    const QString column = schema::quote(field->name);
    // Text is found through its ASCII-folded form (look-ups, "=" and "begins with").
    const QString key = field->type == Text || field->type == Memo
        ? u'(' + schema::asciiFolded(column) + QStringLiteral(") text_pattern_ops")
        : column;
    // A text key is an expression and needs parentheses of its own within the column list.
    // text_pattern_ops lets a search for a beginning use the index whatever the collation. The
    // index name ends in 16 hexadecimal digits with leading zeros, so the number 255 would give
    // fm_index_00000000000000ff.
    m_session.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                       .arg(schema::quote(serverName), schema::quote(table), key));
    PgResult literal = m_session.exec(QStringLiteral("SELECT quote_literal($1)"), {index.name});
    m_session.exec(QStringLiteral("COMMENT ON INDEX %1 IS %2")
                       .arg(schema::quote(serverName), literal.text(0, 0)));
}

void ServerConnection::createIndex(const QString &table, const IndexDef &index)
{
    checkWritable();
    schema::checkName(index.name, QT_TRANSLATE_NOOP("EngineError", "Index"));
    transaction([&] {
        const TableDef def = tableDef(table);
        // The server cannot notice a name used twice, because it knows the index by its generated
        // name and the caller's name is just a comment. The check therefore has to be made here.
        for (const IndexDef &existing : def.indexes)
            if (schema::sameName(existing.name, index.name))
                throw EngineError(ErrorCode::DuplicateIndexName, index.name);
        addIndex(def.name, def.fields, index);
    });
}

void ServerConnection::deleteTable(const QString &name)
{
    checkWritable();
    transaction([&] {
        const auto def = findTable(name);
        if (!def)
            throw EngineError(ErrorCode::TableNotFound, name);
        // References from other tables (look-up fields) would refuse the drop: they go
        // first, the fields keep their numbers, as a file's do.
        const QString table = schema::quote(def->name);
        // The server quotes the names in the query itself, as they go straight into the ALTER
        // TABLE statements below. References from the table to itself are not listed; they
        // disappear with the table.
        PgResult references = m_session.run(
            QStringLiteral("SELECT quote_ident(n.nspname) || '.' || quote_ident(c.relname), "
                           "quote_ident(k.conname) FROM pg_constraint k "
                           "JOIN pg_class c ON c.oid = k.conrelid "
                           "JOIN pg_namespace n ON n.oid = c.relnamespace "
                           "WHERE k.contype = 'f' AND k.confrelid = $1::regclass "
                           "AND k.conrelid <> k.confrelid"),
            {table});
        for (int r = 0; r < references.rows(); ++r)
            m_session.exec(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2")
                               .arg(references.text(r, 0), references.text(r, 1)));
        m_session.exec(QStringLiteral("DROP TABLE %1").arg(table));
    });
}

QList<Database::SavedLookup> ServerConnection::savedLookups()
{
    QList<Database::SavedLookup> out;
    // to_regclass() gives null for a missing table where a plain SELECT would fail. saveLookup()
    // makes the table when it is first needed, so its absence just means that nothing is saved
    // yet. Within a transaction, as in changeTable(), a failed statement would also spoil
    // everything after it.
    const PgResult exists = m_session.run(QStringLiteral(
        "SELECT to_regclass(quote_ident(current_schema()) || '.filemint_lookups') IS NOT NULL"));
    if (exists.text(0, 0) != QLatin1String("t"))
        return out;
    const PgResult rows = m_session.run(QStringLiteral(
        "SELECT name, table_name, statement FROM filemint_lookups ORDER BY lower(name), name"));
    for (int r = 0; r < rows.rows(); ++r)
        out.append({rows.text(r, 0), rows.text(r, 1), rows.text(r, 2)});
    return out;
}

void ServerConnection::saveLookup(const Database::SavedLookup &lookup)
{
    checkWritable();
    // Saving replaces an entry by deleting and inserting: "Open" saved over "open" leaves one row
    // with the new spelling, where the primary key alone would let both stand. The transaction
    // brings the old entry back if the insert fails.
    transaction([&] {
        m_session.run(QStringLiteral("CREATE TABLE IF NOT EXISTS filemint_lookups ("
                                     "name text PRIMARY KEY, table_name text NOT NULL, "
                                     "statement text NOT NULL)"));
        // Names compare ignoring case, as on files.
        m_session.run(QStringLiteral("DELETE FROM filemint_lookups WHERE lower(name) = lower($1)"),
                      {lookup.name});
        m_session.run(QStringLiteral("INSERT INTO filemint_lookups (name, table_name, statement) "
                                     "VALUES ($1, $2, $3)"),
                      {lookup.name, lookup.table, lookup.statement});
    });
}

void ServerConnection::renameLookup(const QString &from, const QString &to)
{
    checkWritable();
    if (savedLookups().isEmpty())
        return;
    transaction([&] {
        // A name is taken if a row bears the new name and is not the row being renamed. From
        // "open" to "Open" that row meets the first condition but not the second, so a change of
        // case alone passes.
        const PgResult taken = m_session.run(
            QStringLiteral("SELECT 1 FROM filemint_lookups WHERE lower(name) = lower($1) "
                           "AND lower(name) <> lower($2)"),
            {to, from});
        if (taken.rows() > 0)
            throw EngineError(ErrorCode::InvalidName,
                              QCoreApplication::translate(
                                  "EngineError", "A saved look-up is called \"%1\" already.")
                                  .arg(to));
        // If no look-up is called from, this touches no row and raises no error.
        m_session.run(
            QStringLiteral("UPDATE filemint_lookups SET name = $1 WHERE lower(name) = lower($2)"),
            {to, from});
    });
}

void ServerConnection::deleteLookup(const QString &name)
{
    checkWritable();
    // This also covers a database in which the table was never made, where the DELETE would fail.
    if (savedLookups().isEmpty())
        return;
    m_session.run(QStringLiteral("DELETE FROM filemint_lookups WHERE lower(name) = lower($1)"),
                  {name});
}

namespace {
// The column type alone, as columnSql writes it after the name (Byte's check aside).
QString columnType(const FieldDef &field)
{
    // columnSql() gets a copy with a fixed name, and that quoted name plus the space after it is
    // cut from its answer. Byte goes in as Integer to keep its range check out, because ALTER
    // COLUMN TYPE takes a bare type; changeTable() adds the check by itself.
    FieldDef plain = field;
    plain.name = QStringLiteral("c");
    if (plain.type == Byte)
        plain.type = Integer;
    return schema::columnSql(plain).mid(schema::quote(plain.name).size() + 1);
}
} // namespace

// A non-empty result lists stored values that do not fit and means that the table is as it was; an
// empty one means that the change was made. Other failures throw. Inside one transaction the
// values are checked and converted in memory first, and the first ALTER TABLE runs after that has
// succeeded.
QList<ConversionProblem> ServerConnection::changeTable(const QString &name,
                                                       const TableChange &change,
                                                       const Recordset::ProgressHandler &progress)
{
    checkWritable();
    // Thrown to get out of the transaction and so roll it back, then caught below and turned into
    // the return value.
    struct NotConverted
    {
        QList<ConversionProblem> problems;
    };
    // The handler is asked once, before the transaction begins. From there on the change cannot be
    // cancelled.
    if (progress && !progress(-1))
        throw EngineError(ErrorCode::ReadCancelled);
    try {
        transaction([&] {
            auto table = describe(name, true);
            if (!table)
                throw EngineError(ErrorCode::TableNotFound, name);
            const TableChangePlan plan
                = rules::planChange(table->def, change, schema::checkName, schema::sameName);
            if (plan.reordered)
                throw EngineError(
                    ErrorCode::NotUpdatable,
                    QCoreApplication::translate("EngineError",
                                                "Table %1 (on a server the fields keep their "
                                                "order; a new one goes last)")
                        .arg(table->def.name));
            const QString quoted = schema::quote(table->def.name);
            auto alter = [&](const QString &what) {
                m_session.exec(QStringLiteral("ALTER TABLE %1 %2").arg(quoted, what));
            };

            // The values of retyped fields, converted, by record; the first ten that do
            // not convert stop everything.
            struct Converted
            {
                // Points into plan.kept, which is const and outlives this list. The retyping loop
                // below finds a field's values by comparing this address.
                const TableChangePlan::Kept *kept;
                QList<std::pair<QString, QVariant>> values; // key, parameter
            };
            QList<Converted> converted;
            QList<std::pair<qint64, ConversionProblem>> found;
            for (const TableChangePlan::Kept &k : plan.kept) {
                if (!k.retyped)
                    continue;
                const FieldDef &now = plan.change.fields[k.to].def;
                const bool textual = (k.was.type == Text || k.was.type == Memo)
                    && (now.type == Text || now.type == Memo);
                // There are three cases. Text to text with no value at risk is not read at all.
                // Text to text with a risk is read and checked, but its values are not collected.
                // Everything else is read, and what convertValue() makes of it is kept for
                // writing, so that its rules decide and not the server's casts.
                if (!k.needsCheck && textual)
                    continue;
                if (table->key.isEmpty())
                    throw EngineError(
                        ErrorCode::NotUpdatable,
                        QCoreApplication::translate("EngineError",
                                                    "Table %1 (no key to convert its records by)")
                            .arg(table->def.name));
                Converted c {&k, {}};
                // Nulls are left out, as they stay null under the new type. The order by key is
                // needed for the limit of ten in the loop below.
                PgResult rows = m_session.exec(
                    QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 IS NOT NULL ORDER BY %1")
                        .arg(table->key, schema::quote(k.was.name), quoted));
                int refused = 0;
                // Ten refusals per field are enough for the ten reported in the end. Rows come in
                // key order, so a later refusal of the same field has ten lower ones before it.
                // Two fields with ten refusals each give 20 entries, of which the ten with the
                // lowest keys remain after sorting.
                for (int r = 0; r < rows.rows() && refused < 10; ++r) {
                    const QVariant own
                        = values::fromServer(k.was, rows.data(r, 1), rows.length(r, 1));
                    QVariant out;
                    if (!convertValue(k.was, own, now, out)) {
                        ++refused;
                        found.append(
                            {rows.integer(r, 0),
                             ConversionProblem {rows.text(r, 0), k.was.name, rows.text(r, 1)}});
                    } else if (!textual) {
                        c.values.append({rows.text(r, 0), values::toParam(now, out)});
                    }
                }
                if (!textual)
                    converted.append(c);
            }
            if (!found.isEmpty()) {
                // Brings the findings of the fields together in record order. The sort is stable,
                // so several problems of one record stay in the order of the fields.
                std::stable_sort(found.begin(), found.end(),
                                 [](const auto &a, const auto &b) { return a.first < b.first; });
                QList<ConversionProblem> problems;
                for (int i = 0; i < found.size() && i < 10; ++i)
                    problems.append(found[i].second);
                throw NotConverted {problems};
            }

            // Indexes that go, and those on retyped fields (their key's form follows the
            // type), are dropped; the latter come back below.
            PgResult indexes = m_session.exec(
                QStringLiteral("SELECT coalesce(obj_description(i.indexrelid, 'pg_class'), "
                               "ic.relname), ic.relname FROM pg_index i JOIN pg_class ic ON ic.oid "
                               "= i.indexrelid WHERE i.indrelid = $1::oid AND NOT i.indisprimary"),
                {table->oid});
            QList<IndexDef> again;
            // The caller's name is the index's comment, so the server's own name has to be looked
            // up for the DROP. The list was read once, before the first drop, and is not
            // refreshed.
            auto dropIndex = [&](const QString &callerName) {
                for (int r = 0; r < indexes.rows(); ++r)
                    if (schema::sameName(indexes.text(r, 0), callerName))
                        m_session.exec(
                            QStringLiteral("DROP INDEX %1").arg(schema::quote(indexes.text(r, 1))));
            };
            for (const IndexDef &index : plan.droppedIndexes)
                dropIndex(index.name);
            for (const TableChangePlan::Kept &k : plan.kept) {
                if (!k.retyped)
                    continue;
                for (const IndexDef &index : table->def.indexes)
                    if (schema::sameName(index.field, k.was.name)) {
                        // An index that the plan drops is already gone by now, and a second DROP
                        // would fail and end the transaction.
                        bool dropped = false;
                        for (const IndexDef &d : plan.droppedIndexes)
                            dropped = dropped || schema::sameName(d.name, index.name);
                        if (!dropped) {
                            dropIndex(index.name);
                            // Noted under the field's new name, because the index is made again
                            // after the renames.
                            again.append({index.name, plan.change.fields[k.to].def.name});
                        }
                    }
            }

            // Renames through names of our own, so that swapped or recased names never meet.
            QList<const TableChangePlan::Kept *> renamed;
            for (const TableChangePlan::Kept &k : plan.kept)
                if (k.renamed)
                    renamed.append(&k);
            for (int i = 0; i < renamed.size(); ++i)
                alter(QStringLiteral("RENAME COLUMN %1 TO %2")
                          .arg(schema::quote(renamed[i]->was.name),
                               schema::quote(QStringLiteral("filemint_renaming_%1").arg(i))));
            for (int i = 0; i < renamed.size(); ++i)
                alter(QStringLiteral("RENAME COLUMN %1 TO %2")
                          .arg(schema::quote(QStringLiteral("filemint_renaming_%1").arg(i)),
                               schema::quote(plan.change.fields[renamed[i]->to].def.name)));
            for (const QString &r : plan.removed)
                alter(QStringLiteral("DROP COLUMN %1").arg(schema::quote(r)));

            for (const TableChangePlan::Kept &k : plan.kept) {
                if (!k.retyped)
                    continue;
                const FieldDef &now = plan.change.fields[k.to].def;
                const QString column = schema::quote(now.name);
                // The old check would refuse values that the new type allows, such as 300, so it
                // goes before they are written. It is looked up by the new name, as the column has
                // been renamed by now. The comparison of conkey picks checks on this column alone
                // and passes over those that involve others.
                if (k.was.type == Byte) {
                    PgResult checks = m_session.exec(
                        QStringLiteral("SELECT k.conname FROM pg_constraint k JOIN pg_attribute a "
                                       "ON a.attrelid = k.conrelid AND k.conkey = ARRAY[a.attnum] "
                                       "WHERE k.conrelid = $1::oid AND k.contype = 'c' AND "
                                       "a.attname = $2"),
                        {table->oid, now.name});
                    for (int r = 0; r < checks.rows(); ++r)
                        alter(QStringLiteral("DROP CONSTRAINT %1")
                                  .arg(schema::quote(checks.text(r, 0))));
                }
                const Converted *values = nullptr;
                for (const Converted &c : std::as_const(converted))
                    if (c.kept == &k)
                        values = &c;
                // Text to text keeps its values; everything else is written as converted.
                alter(QStringLiteral("ALTER COLUMN %1 TYPE %2 USING %3")
                          .arg(column, columnType(now), values ? QStringLiteral("NULL") : column));
                // After USING NULL the column is empty, and the values converted earlier are put
                // back record by record through the key. Records that held a null do not appear in
                // the list and stay null.
                if (values)
                    for (const auto &[key, value] : values->values)
                        m_session.run(QStringLiteral("UPDATE %1 SET %2 = $1 WHERE %3 = $2")
                                          .arg(quoted, column, table->key),
                                      {value, key});
                // columnType() left the range check out, so it is added here, once the values are
                // in place.
                if (now.type == Byte)
                    alter(QStringLiteral("ADD CHECK (%1 BETWEEN 0 AND 255)").arg(column));
            }
            // ADD COLUMN puts a column at the end, in keeping with the refusal of a changed order
            // above.
            for (int a : plan.added)
                alter(QStringLiteral("ADD COLUMN %1")
                          .arg(schema::columnSql(plan.change.fields[a].def)));
            QList<FieldDef> fields;
            for (const TableChange::Field &f : plan.change.fields)
                fields.append(f.def);
            // Indexes come after the columns have their final names and types, because addIndex()
            // looks the field up by name and takes the folded form for text and the bare column
            // for other types.
            for (const IndexDef &index : plan.newIndexes + again)
                addIndex(table->def.name, fields, index);
            const QList<std::pair<QString, QString>> renames = plan.renames();
            if (!renames.isEmpty())
                for (const Database::SavedLookup &lookup : savedLookups()) {
                    if (!schema::sameName(lookup.table, table->def.name))
                        continue;
                    // A saved statement holds field names as text and would fail after a rename.
                    // It is rewritten in the same transaction, so look-ups and table change
                    // together, and statements that come out the same are not written.
                    const QString now = LookupStatement::renameFields(lookup.statement, renames);
                    if (now != lookup.statement)
                        m_session.run(QStringLiteral("UPDATE filemint_lookups SET statement = $1 "
                                                     "WHERE name = $2"),
                                      {now, lookup.name});
                }
        });
    } catch (const NotConverted &n) {
        forgetTables();
        return n.problems;
    }
    // describe() put the old definition back into the map during the work. Without this,
    // cachedTable() would go on handing it out.
    forgetTables();
    return {};
}

void ServerConnection::transaction(const std::function<void()> &work)
{
    // Table changes inside may rename what a remembered definition describes.
    forgetTables();
    // Work that leaves definitions alone, as in undoChange(), goes to m_session.transaction()
    // directly and so keeps what is remembered.
    m_session.transaction(work);
}

std::unique_ptr<Recordset::Impl> ServerConnection::openRecordset(
    const QString &source, bool readOnlyAccess, Recordset::ProgressHandler progress)
{
    // Hands over a shared pointer instead of a reference, so that the record set can keep the
    // connection alive after the caller has let go of it.
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerKeyset>(std::move(self), source, readOnlyAccess,
                                          std::move(progress));
}

std::unique_ptr<Recordset::Impl> ServerConnection::openJoin(const Database::JoinDef &join,
                                                            bool readOnlyAccess,
                                                            Recordset::ProgressHandler progress)
{
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerJoinKeyset>(std::move(self), join, readOnlyAccess,
                                              std::move(progress));
}

std::unique_ptr<RecordStream::Source> ServerConnection::openStream(const QString &source)
{
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerStream>(std::move(self), source);
}

std::unique_ptr<RecordAppender::Target> ServerConnection::openAppender(
    const QString &table, const QList<FieldDef> &fields, RecordAppender::Conversion convert)
{
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerAppender>(std::move(self), table, fields, std::move(convert));
}

} // namespace engine::postgres

namespace engine::postgres {

namespace {
// The columns in the order in which writeHistory() creates them. The comparison is exact: a
// renamed, added or moved column makes the table count as altered.
const QStringList HistoryColumns = {"change_id", "made",   "user_name", "table_name", "record_id",
                                    "action",    "before", "after",     "undone"};

// The stored text was made by row_to_json(), so anything but a JSON object shows that the history
// was changed from outside.
QJsonObject parseRow(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EngineError(ErrorCode::HistoryAltered);
    return doc.object();
}

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
} // namespace

QStringList ServerConnection::historyColumns()
{
    // Another user's history table this one may not read is none: nothing to undo here.
    PgResult shape = m_session.run(QStringLiteral(
        "SELECT a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid WHERE "
        "c.relname = 'filemint_history' AND c.relnamespace = current_schema()::regnamespace AND "
        "has_table_privilege(c.oid, 'SELECT') AND a.attnum > 0 AND NOT a.attisdropped "
        "ORDER BY a.attnum"));
    QStringList names;
    for (int i = 0; i < shape.rows(); ++i)
        names << shape.text(i, 0);
    return names;
}

// Takes in the whole row, the hidden key included, which is the form that undoChange() later
// compares with the record. A record that does not exist gives a null string, and writeHistory()
// stores that as null.
QString ServerConnection::rowJson(const QString &quotedTable, const QString &key, qint64 record)
{
    PgResult r = m_session.run(
        QStringLiteral("SELECT row_to_json(t)::text FROM %1 t WHERE %2 = $1").arg(quotedTable, key),
        {QString::number(record)});
    return r.rows() > 0 ? r.text(0, 0) : QString();
}

// Has to run inside the transaction that makes the change: PostgreSQL refuses SAVEPOINT outside
// one, and the history row must commit or vanish together with the change. The state of the
// history table is worked out on the first call and kept in m_history, so later records cost no
// look at the catalog.
void ServerConnection::writeHistory(const QString &tableName,
                                    qint64 record,
                                    History::Action action,
                                    const QString &before,
                                    const QString &after)
{
    if (m_history == HistoryState::Unknown) {
        QStringList columns = historyColumns();
        if (columns.isEmpty()) {
            // Only the schema's owner may make tables in it by default: everyone else's
            // changes are stored without history rows rather than refused.
            m_session.run(QStringLiteral("SAVEPOINT filemint_history_table"));
            try {
                m_session.run(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS filemint_history (change_id bigserial PRIMARY "
                    "KEY, made timestamptz NOT NULL DEFAULT now(), user_name text NOT NULL "
                    "DEFAULT current_user, table_name text NOT NULL, record_id bigint NOT NULL, "
                    "action text NOT NULL, before text, after text, undone boolean NOT NULL "
                    "DEFAULT false)"));
                m_session.run(QStringLiteral("RELEASE SAVEPOINT filemint_history_table"));
            } catch (const EngineError &e) {
                // After a failed statement PostgreSQL refuses all others until the transaction
                // goes back to a savepoint. Going back to this one lets the user's change
                // continue.
                m_session.run(QStringLiteral("ROLLBACK TO SAVEPOINT filemint_history_table"));
                // Here ReadOnlyDatabase stands for a missing right. Other failures, such as a lost
                // connection, are passed on and end the change.
                if (e.code() != ErrorCode::ReadOnlyDatabase)
                    throw;
                m_history = HistoryState::Denied;
                return;
            }
            // Read again instead of assumed, because IF NOT EXISTS also passes over a table that
            // exists but that this user may not read. The list then stays empty, does not match,
            // and the state becomes Altered.
            columns = historyColumns();
        }
        // A history table another tool altered is not written: a failed statement would end
        // the transaction, and the user's change with it.
        m_history = columns == HistoryColumns ? HistoryState::Ours : HistoryState::Altered;
    }
    if (m_history != HistoryState::Ours)
        return;
    // Altered by another tool since: the row's failure must not end the user's change.
    m_session.run(QStringLiteral("SAVEPOINT filemint_history_row"));
    try {
        // An empty before or after is stored as null: an added record has no earlier state and a
        // deleted one no later state. The new id is returned for the trimming below.
        PgResult r = m_session.run(
            QStringLiteral("INSERT INTO filemint_history (table_name, record_id, action, before, "
                           "after) VALUES ($1, $2, $3, $4, $5) RETURNING change_id"),
            {tableName, QString::number(record), History::actionToken(action),
             before.isEmpty() ? QVariant() : QVariant(before),
             after.isEmpty() ? QVariant() : QVariant(after)});
        const qint64 newest = r.integer(0, 0);
        // Trims by id, across the tables together: with a limit of 1000 and a newest id of 1200,
        // ids up to 200 go. Ids used up by transactions that were rolled back count as well, so
        // fewer rows than the limit may remain.
        m_session.run(QStringLiteral("DELETE FROM filemint_history WHERE change_id <= $1"),
                      {QString::number(newest - History::limit())});
        m_session.run(QStringLiteral("RELEASE SAVEPOINT filemint_history_row"));
    } catch (const EngineError &e) {
        m_session.run(QStringLiteral("ROLLBACK TO SAVEPOINT filemint_history_row"));
        if (e.code() == ErrorCode::ReadOnlyDatabase) {
            m_history = HistoryState::Denied; // another user's table, not granted to this one
            return;
        }
        // If the columns are still as expected, the failure has another cause and must be
        // reported. If they are not, the table was altered in the meantime: the user's change
        // stands, and from here on no history is written.
        if (historyColumns() == HistoryColumns)
            throw;
        m_history = HistoryState::Altered;
    }
}

// Finds the change that an undo would take back: the newest one of this table not yet undone. No
// value means that there is nothing to undo, be it for want of a history, of the table or of such
// a change. A history that cannot be trusted to have its own form throws HistoryAltered instead.
std::optional<History::Change> ServerConnection::lastChange(const QString &tableName)
{
    const QStringList names = historyColumns();
    if (names.isEmpty())
        return std::nullopt;
    if (names != HistoryColumns)
        throw EngineError(ErrorCode::HistoryAltered);
    const auto table = describe(tableName, false);
    if (!table)
        return std::nullopt;
    PgResult r = m_session.run(
        QStringLiteral(
            "SELECT change_id, to_char(made AT TIME ZONE 'UTC', "
            "'YYYY-MM-DD\"T\"HH24:MI:SS.MS'), user_name, record_id, action, before, after "
            "FROM filemint_history WHERE table_name = $1 AND NOT undone ORDER BY "
            "change_id DESC LIMIT 1"),
        {table->def.name});
    if (r.rows() == 0)
        return std::nullopt;
    History::Change ch;
    ch.id = r.integer(0, 0);
    ch.made = QDateTime::fromString(r.text(0, 1), Qt::ISODateWithMs);
    // The query gives the time in UTC but without a mark of it, and fromString() takes such text
    // as local time. setTimeSpec() changes the label and not the hours: 14:00 stays 14:00, now
    // read as UTC.
    ch.made.setTimeSpec(Qt::UTC);
    ch.user = r.text(0, 2);
    ch.table = table->def.name;
    ch.record = r.integer(0, 3);
    const std::optional<History::Action> action = History::actionFrom(r.text(0, 4));
    if (!action)
        throw EngineError(ErrorCode::HistoryAltered);
    ch.action = *action;
    if (!r.isNull(0, 5))
        ch.before = parseRow(r.text(0, 5));
    if (!r.isNull(0, 6))
        ch.after = parseRow(r.text(0, 6));
    // An addition needs its after, a deletion its before and a change both. undoChange() compares
    // with the one and restores from the other, so an entry that lacks its part is turned down
    // here.
    if ((ch.action != History::Action::Add && ch.before.isEmpty())
        || (ch.action != History::Action::Delete && ch.after.isEmpty()))
        throw EngineError(ErrorCode::HistoryAltered);
    return ch;
}

// Goes ahead only while the record is as the change left it. Restoring the record and marking the
// history row as undone happen in one transaction, so neither can stand without the other.
void ServerConnection::undoChange(const History::Change &change)
{
    checkWritable();
    m_session.transaction([&] {
        const auto table = describe(change.table, false);
        if (!table)
            throw EngineError(ErrorCode::TableNotFound, change.table);
        if (table->key.isEmpty())
            throw EngineError(ErrorCode::NotUpdatable, change.table);
        // Locked until the undo commits, so no other user changes it in between.
        PgResult now = m_session.run(
            QStringLiteral("SELECT row_to_json(t)::jsonb = $2::text::jsonb FROM %1 t WHERE %2 = $1 "
                           "FOR UPDATE")
                .arg(table->quoted, table->key),
            {QString::number(change.record),
             compact(change.action == History::Action::Delete ? change.before : change.after)});
        // jsonb compares contents, so the order of keys and the spacing of the stored text do not
        // matter. For an addition or a change the record must equal after; for a deletion the id
        // must be free. A record edited since then gives "f" and ends in ChangedSince, which
        // protects the newer values from being overwritten.
        const bool exists = now.rows() > 0;
        const bool asLeft = exists && now.text(0, 0) == QLatin1String("t");
        if (change.action == History::Action::Delete ? exists : !asLeft)
            throw EngineError(ErrorCode::ChangedSince);
        // The row's columns from the JSON by the table's own names: a key of another name
        // is ignored by the server, a value of the wrong type refused.
        QStringList columns;
        QStringList plain;
        for (const ServerTable::Column &c : table->columns) {
            columns << schema::quote(c.name);
            plain << c.name;
        }
        // An addition has no before, so the loop does nothing for it. In the other cases a key
        // without a column, for instance of a field renamed or removed since, stops the undo; its
        // value would otherwise be lost without notice.
        for (auto it = change.before.begin(); it != change.before.end(); ++it)
            if (!plain.contains(it.key()))
                throw EngineError(ErrorCode::HistoryAltered);
        const QString list = columns.join(QStringLiteral(", "));
        const QString before = compact(change.before);
        try {
            switch (change.action) {
            case History::Action::Add:
                m_session.run(
                    QStringLiteral("DELETE FROM %1 WHERE %2 = $1").arg(table->quoted, table->key),
                    {QString::number(change.record)});
                break;
            case History::Action::Change:
                m_session.run(
                    QStringLiteral("UPDATE %1 SET (%2) = (SELECT %2 FROM "
                                   "json_populate_record(NULL::%1, $1::text::json)) WHERE "
                                   "%3 = $2")
                        .arg(table->quoted, list, table->key),
                    {before, QString::number(change.record)});
                break;
            case History::Action::Delete:
                m_session.run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM "
                                             "json_populate_record(NULL::%1, $1::text::json)")
                                  .arg(table->quoted, list),
                              {before});
                break;
            }
        } catch (const EngineError &e) {
            // These two codes are taken as a sign that the stored JSON does not fit the table's
            // columns, and the server's own text goes along. Others, such as a lost connection,
            // keep their meaning.
            if (e.code() == ErrorCode::DataTypeMismatch || e.code() == ErrorCode::InternalError)
                throw EngineError(ErrorCode::HistoryAltered, e.text());
            throw;
        }
        // Taken back already (by another window or user): the transaction takes this one back.
        if (m_session
                .run(QStringLiteral("UPDATE filemint_history SET undone = true WHERE change_id = "
                                    "$1 AND NOT undone"),
                     {QString::number(change.id)})
                .affected()
            == 0)
            throw EngineError(ErrorCode::ChangedSince);
    });
}

// Lists the deletions of a table that are not yet undone, newest first. No history or no such
// table gives an empty list, whereas a single entry that cannot be read makes the whole call fail.
QList<History::Change> ServerConnection::deletedRecords(const QString &tableName)
{
    QList<History::Change> out;
    const QStringList names = historyColumns();
    if (names.isEmpty())
        return out;
    if (names != HistoryColumns)
        throw EngineError(ErrorCode::HistoryAltered);
    const auto table = describe(tableName, false);
    if (!table)
        return out;
    PgResult r = m_session.run(
        QStringLiteral("SELECT change_id, to_char(made AT TIME ZONE 'UTC', "
                       "'YYYY-MM-DD\"T\"HH24:MI:SS.MS'), user_name, record_id, before FROM "
                       "filemint_history WHERE table_name = $1 AND NOT undone AND action = "
                       "'delete' ORDER BY change_id DESC"),
        {table->def.name});
    for (int i = 0; i < r.rows(); ++i) {
        History::Change ch;
        ch.id = r.integer(i, 0);
        ch.made = QDateTime::fromString(r.text(i, 1), Qt::ISODateWithMs);
        ch.made.setTimeSpec(Qt::UTC);
        ch.user = r.text(i, 2);
        ch.table = table->def.name;
        ch.record = r.integer(i, 3);
        ch.action = History::Action::Delete;
        // A deletion without the old row could not be restored, so it is not offered as if it
        // could.
        if (r.isNull(i, 4))
            throw EngineError(ErrorCode::HistoryAltered);
        ch.before = parseRow(r.text(i, 4));
        out.append(ch);
    }
    return out;
}

// Returns the id the record has after the call. Unlike in undoChange(), an id that another record
// has taken is no reason to refuse: the key column is then left out of the insert, and RETURNING
// tells the number the server gave.
qint64 ServerConnection::restoreDeleted(const History::Change &change)
{
    checkWritable();
    if (change.action != History::Action::Delete)
        throw EngineError(ErrorCode::HistoryAltered);
    qint64 id = change.record;
    m_session.transaction([&] {
        const auto table = describe(change.table, false);
        if (!table)
            throw EngineError(ErrorCode::TableNotFound, change.table);
        if (table->key.isEmpty())
            throw EngineError(ErrorCode::NotUpdatable, change.table);
        QStringList plain;
        for (const ServerTable::Column &c : table->columns)
            plain << c.name;
        for (auto it = change.before.begin(); it != change.before.end(); ++it)
            if (!plain.contains(it.key()))
                throw EngineError(ErrorCode::HistoryAltered);
        // Finds out whether the id is in use again. A row that is found stays locked until the
        // transaction ends; a free id cannot be locked, and a clash with a record inserted
        // meanwhile is left to the primary key.
        PgResult now = m_session.run(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = $1 FOR UPDATE")
                                         .arg(table->quoted, table->key),
                                     {QString::number(change.record)});
        const bool taken = now.rows() > 0;
        // With a new id the key's default gives it.
        QStringList columns;
        for (const ServerTable::Column &c : table->columns)
            if (!taken || schema::quote(c.name) != table->key)
                columns << schema::quote(c.name);
        const QString list = columns.join(QStringLiteral(", "));
        PgResult r = m_session.run(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM "
                                                  "json_populate_record(NULL::%1, $1::text::json) "
                                                  "RETURNING %3")
                                       .arg(table->quoted, list, table->key),
                                   {compact(change.before)});
        id = r.integer(0, 0);
        // Taken back already (by another window or user): the transaction takes this one back.
        if (m_session
                .run(QStringLiteral("UPDATE filemint_history SET undone = true WHERE change_id = "
                                    "$1 AND NOT undone"),
                     {QString::number(change.id)})
                .affected()
            == 0)
            throw EngineError(ErrorCode::ChangedSince);
    });
    return id;
}

// Removes the deletions that deletedRecords() would list. Additions and changes of the table stay
// in the history, and so do deletions already undone. lastChange() then finds the newest entry
// among those that remain.
void ServerConnection::emptyBin(const QString &tableName)
{
    checkWritable();
    const QStringList names = historyColumns();
    if (names.isEmpty())
        return;
    if (names != HistoryColumns)
        throw EngineError(ErrorCode::HistoryAltered);
    const auto table = describe(tableName, false);
    if (!table)
        return;
    m_session.run(QStringLiteral("DELETE FROM filemint_history WHERE table_name = $1 AND action = "
                                 "'delete' AND NOT undone"),
                  {table->def.name});
}

} // namespace engine::postgres
