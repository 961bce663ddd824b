#include "ServerConnection.h"

#include "ServerAppender.h"
#include "ServerKeyset.h"
#include "ServerListener.h"
#include "ServerSchema.h"

#include "ServerStream.h"
#include "engine/DefinitionRules.h"

#include <QHash>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <libpq-fe.h>
#include <mutex>

namespace engine::postgres {

namespace {

std::mutex g_registryMutex;
QHash<QString, std::weak_ptr<ServerConnection>> &registry()
{
    static QHash<QString, std::weak_ptr<ServerConnection>> entries;
    return entries;
}

bool isUri(const QString &text)
{
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

} // namespace

QString ServerConnection::withoutPassword(const QString &uri)
{
    if (isUri(uri)) {
        // scheme://[user[:password]@]host.../db?params: the password goes, all else stays.
        const qsizetype start = uri.indexOf(QLatin1String("://")) + 3;
        qsizetype authorityEnd = uri.indexOf(QRegularExpression(QStringLiteral("[/?]")), start);
        if (authorityEnd < 0)
            authorityEnd = uri.size();
        QString authority = uri.mid(start, authorityEnd - start);
        const qsizetype at = authority.lastIndexOf(u'@');
        if (at >= 0) {
            const qsizetype colon = authority.left(at).indexOf(u':');
            if (colon >= 0)
                authority.remove(colon, at - colon);
        }
        QString rest = uri.mid(authorityEnd);
        const qsizetype question = rest.indexOf(u'?');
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
        if (!o->val || qstrcmp(o->keyword, "password") == 0)
            continue;
        QString value = QString::fromUtf8(o->val);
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
        throw EngineError(ErrorCode::InvalidPath, QStringLiteral("(no server address)"));
    const QString key = withoutPassword(uri);
    std::shared_ptr<ServerConnection> existing;
    {
        std::lock_guard lock(g_registryMutex);
        existing = registry().value(key).lock();
    }
    if (existing) {
        if (!signIn || !existing->m_session.hasPassword()
            || (!password.isEmpty() && existing->m_session.passwordIs(password)))
            return existing;
        if (password.isEmpty())
            throw EngineError(ErrorCode::PasswordNeeded);
        // Another password than the one in use: the server says whether it is good now.
        ServerSession check(uri, password);
        return existing;
    }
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
               "a.atttypid::int8, a.atttypmod, a.attidentity::text "
               "FROM t LEFT JOIN pg_attribute a ON a.attrelid = t.oid AND a.attnum > 0 AND NOT "
               "a.attisdropped "
               "ORDER BY t.relname, t.oid, a.attnum")
        .arg(tables);
}

} // namespace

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
        }
        if (columns.isNull(r, 2))
            continue;
        ServerTable &table = out.back();
        const QString column = columns.text(r, 2);
        table.shape += (table.shape.isEmpty() ? QString() : QStringLiteral(","))
            + QStringLiteral("%1:%2:%3:%4")
                  .arg(column, columns.text(r, 8), columns.text(r, 9), columns.text(r, 10));
        table.columns.append({column, unsigned(columns.integer(r, 8)), int(columns.integer(r, 9))});
        const bool primary = columns.text(r, 5) == u"t";
        if (primary && columns.text(r, 7) == u"t")
            table.key = schema::quote(column);
        if (column == QLatin1String(schema::HiddenKey))
            continue;
        const bool counter = columns.text(r, 4) == u"t" && primary;
        table.def.fields.append(schema::fieldFromColumn(column, columns.text(r, 3),
                                                        columns.text(r, 6) == u"t", counter));
    }
    for (ServerTable &table : out)
        if (!table.key.isEmpty())
            table.firstSteps = ServerKeyset::firstStepsSql(table.key, table.quoted);
    return out;
}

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

QString ServerConnection::shapeSql(const QString &oidParameter)
{
    // The same text describe() builds from the catalog rows, worked out by the server.
    return QStringLiteral("(SELECT string_agg(a.attname || ':' || a.atttypid::int8 || ':' || "
                          "a.atttypmod || ':' || "
                          "a.attidentity::text, ',' ORDER BY a.attnum) FROM pg_attribute a "
                          "WHERE a.attrelid = %1::oid AND a.attnum > 0 AND NOT a.attisdropped)")
        .arg(oidParameter);
}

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

std::optional<ServerConnection::ServerTable> ServerConnection::describe(const QString &name,
                                                                        bool withIndexes)
{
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
    if (found.isEmpty() || !schema::sameName(found.first().def.name, name))
        return std::nullopt;
    ServerTable table = found.first();
    m_described.insert(name, table);
    if (withIndexes)
        readIndexes(table);
    return table;
}

QList<TableDef> ServerConnection::tableDefs()
{
    QList<ServerTable> tables = describe(m_session.run(
        columnsOf(QStringLiteral("SELECT c.oid, c.relname FROM pg_class c "
                                 "WHERE c.relnamespace = current_schema()::regnamespace "
                                 "AND c.relkind IN ('r', 'p') AND NOT c.relispartition"))));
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

std::unique_ptr<ChangeWatch> ServerConnection::watchChanges(const QString &table,
                                                            std::function<void()> changed)
{
    if (!prepareLiveChanges(table))
        return nullptr;
    const QString name = describe(table, false)->def.name; // as the trigger names it
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerListener>(std::move(self), name, std::move(changed));
}

bool ServerConnection::prepareLiveChanges(const QString &name)
{
    const auto table = describe(name, false);
    if (!table)
        throw EngineError(ErrorCode::TableNotFound, name);
    const PgResult state = m_session.run(
        QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_trigger t WHERE t.tgrelid = c.oid "
                       "AND t.tgname = 'filemint_notify'), "
                       "pg_has_role(c.relowner, 'USAGE') OR has_table_privilege(c.oid, 'TRIGGER'), "
                       "EXISTS (SELECT 1 FROM pg_proc p WHERE p.proname = 'filemint_notify' "
                       "AND p.pronamespace = c.relnamespace) "
                       "FROM pg_class c WHERE c.oid = $1::oid"),
        {table->oid});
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
    if (!counter)
        columns.append(schema::quote(QLatin1String(schema::HiddenKey))
                       + QStringLiteral(" bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY"));
    transaction([&] {
        if (findTable(definition.name))
            throw EngineError(ErrorCode::TableExists, definition.name);
        m_session.exec(
            QStringLiteral("CREATE TABLE %1 (%2)")
                .arg(schema::quote(definition.name), columns.join(QStringLiteral(", "))));
        for (const IndexDef &index : definition.indexes)
            addIndex(definition.name, fields, index);
    });
}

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
                          QStringLiteral("Index %1: field %2").arg(index.name, index.field));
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
    m_session.exec(QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                       .arg(schema::quote(serverName), schema::quote(table), key));
    PgResult literal = m_session.exec(QStringLiteral("SELECT quote_literal($1)"), {index.name});
    m_session.exec(QStringLiteral("COMMENT ON INDEX %1 IS %2")
                       .arg(schema::quote(serverName), literal.text(0, 0)));
}

void ServerConnection::createIndex(const QString &table, const IndexDef &index)
{
    checkWritable();
    schema::checkName(index.name, "Index");
    transaction([&] {
        const TableDef def = tableDef(table);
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
        m_session.exec(QStringLiteral("DROP TABLE %1").arg(schema::quote(def->name)));
    });
}

void ServerConnection::transaction(const std::function<void()> &work)
{
    // Table changes inside may rename what a remembered definition describes.
    forgetTables();
    m_session.transaction(work);
}

std::unique_ptr<Recordset::Impl> ServerConnection::openRecordset(
    const QString &source, bool readOnlyAccess, Recordset::ProgressHandler progress)
{
    auto self = std::static_pointer_cast<ServerConnection>(shared_from_this());
    return std::make_unique<ServerKeyset>(std::move(self), source, readOnlyAccess,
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
