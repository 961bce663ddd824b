/*
 * Changes the fields and indexes of an existing SQLite table while keeping its records.
 * runTableChangeWatched runs the work on a second thread inside one transaction and lets the
 * calling thread show progress and cancel. The steps themselves belong to Change: it looks for
 * values that would not convert, then drops indexes, renames columns, adds columns or rebuilds the
 * table, and makes the new indexes. Values that change type pass through two SQL functions
 * registered for the length of the change. Conversion problems come back as a list and failures as
 * exceptions; in both cases the transaction is rolled back, so the steps rely on it to undo
 * half-done work.
 */
#include "TableRebuild.h"

#include <QCoreApplication>

#include "CreateTableText.h"
#include "Schema.h"
#include "SqliteStatement.h"
#include "Storage.h"

#include "engine/EngineError.h"
#include "engine/LookupStatement.h"

#include <QRegularExpression>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace engine::sqlite {

namespace {

using schema::quote;
using schema::sameName;

void execSql(sqlite3 *db, const QString &sql)
{
    SqliteStatement(db, sql).run();
}

// Copies the argument into a QVariant, because SQLite keeps an sqlite3_value valid only during the
// function call. NULL becomes an invalid QVariant.
QVariant valueOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(v)),
                                          sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return QVariant(
            QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return {};
    }
}

// The fields whose values go through a conversion, by their number in the functions' calls.
struct Conversions
{
    // A pair's position is the number the SQL text passes as first argument, so the list must be
    // complete before a statement using the functions runs, and its order must not change after
    // that.
    QList<std::pair<FieldDef, FieldDef>> fields; // was, now

    // Takes argv[1] through four forms: SQLite value, the old field's own value, the new field's
    // own value, and the new stored form. False means that the value does not convert, or that the
    // conversion number is out of range, in which case an error is already set on ctx.
    bool convert(sqlite3_context *ctx, sqlite3_value **argv, QVariant &stored) const
    {
        const qint64 k = sqlite3_value_int64(argv[0]);
        if (k < 0 || k >= fields.size()) {
            sqlite3_result_error(ctx, "no such conversion", -1);
            return false;
        }
        const auto &[was, now] = fields[k];
        QVariant own;
        if (!convertValue(was, fromStorage(was, valueOf(argv[1])), now, own))
            return false;
        stored = toStorage(now, own);
        return true;
    }
};

// fm_change_fits(number, value): does the whole conversion and keeps only whether it worked.
// findProblems selects the records for which it gives 0.
void fitsFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    QVariant stored;
    const auto *c = static_cast<const Conversions *>(sqlite3_user_data(ctx));
    sqlite3_result_int(ctx, c->convert(ctx, argv, stored) ? 1 : 0);
}

// fm_change_value(number, value): gives the converted value for the copying INSERT. A value that
// does not convert raises an SQL error, which fails the INSERT and with it the change.
void valueFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    QVariant stored;
    const auto *c = static_cast<const Conversions *>(sqlite3_user_data(ctx));
    if (!c->convert(ctx, argv, stored)) {
        sqlite3_result_error(ctx, "a value does not convert", -1);
        return;
    }
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_result_int64(ctx, stored.toLongLong());
        break;
    case QMetaType::Double:
        sqlite3_result_double(ctx, stored.toDouble());
        break;
    case QMetaType::QString: {
        const QByteArray utf8 = stored.toString().toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, since utf8 is gone at the end of this
        // case. The blob below needs the same.
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case QMetaType::QByteArray: {
        const QByteArray bytes = stored.toByteArray();
        sqlite3_result_blob(ctx, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    // An invalid QVariant, which toStorage gives for a null value, lands here and becomes NULL.
    default:
        sqlite3_result_null(ctx);
    }
}

// Settings the change needs on db, given back as they were whatever happens.
struct ChangeSettings
{
    sqlite3 *db;
    int dqsDml = 0, dqsDdl = 0;
    explicit ChangeSettings(sqlite3 *d, Conversions *conversions)
        : db(d)
    {
        // Other tools write their triggers and views with double-quoted texts, which the
        // renames parse again.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, -1, &dqsDml);
        // The value -1 only reads a setting into the last argument and leaves it as it is. Both
        // are read before either is set, for the destructor to put back.
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, -1, &dqsDdl);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 1, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 1, nullptr);
        // SQLite keeps the bare conversions pointer and does not own it. The object must therefore
        // outlive these settings; in Change::run it does, being a member while the settings are a
        // local.
        sqlite3_create_function_v2(db, "fm_change_fits", 2, SQLITE_UTF8, conversions, &fitsFunction,
                                   nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(db, "fm_change_value", 2, SQLITE_UTF8, conversions,
                                   &valueFunction, nullptr, nullptr, nullptr);
    }
    ~ChangeSettings()
    {
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, dqsDml, nullptr);
        sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, dqsDdl, nullptr);
        // rebuild switches this on around one rename. If that rename throws, its own switch back
        // is skipped and this line does it.
        sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 0, nullptr);
        // Null callbacks remove a function from the connection, so no pointer to the conversions
        // stays behind once the Change is gone.
        sqlite3_create_function_v2(db, "fm_change_fits", 2, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
        sqlite3_create_function_v2(db, "fm_change_value", 2, SQLITE_UTF8, nullptr, nullptr, nullptr,
                                   nullptr, nullptr);
    }
};

// One change of one table, used for a single run(). It holds references to the plan, the cancel
// flag and the progress function, so all three must outlive it. It neither begins nor ends a
// transaction.
class Change
{
public:
    Change(sqlite3 *db,
           const TableChangePlan &plan,
           const std::atomic<bool> &cancelled,
           const std::function<void(int)> &progress)
        : m_db(db)
        , m_plan(plan)
        , m_cancelled(cancelled)
        , m_progress(progress)
    { }

    // The order matters. Problems are looked for before anything is written. Indexes are dropped
    // before the rebuild, which would otherwise save and make them again. Columns are renamed
    // before the rebuild, which looks them up by their new names. New indexes come last, when the
    // table has its final columns.
    QList<ConversionProblem> run()
    {
        readKeys();
        for (const TableChangePlan::Kept &k : m_plan.kept)
            if (k.retyped) {
                // Numbers are handed out in the order of the kept list: if the fields at places 2
                // and 5 are retyped, place 2 gets conversion 0 and place 5 gets conversion 1.
                m_conversionOf.insert(k.to, int(m_conversions.fields.size()));
                m_conversions.fields.append({k.was, m_plan.change.fields[k.to].def});
            }
        ChangeSettings settings(m_db, &m_conversions);
        // A non-empty list ends the run here, with the table still untouched.
        QList<ConversionProblem> problems = findProblems();
        if (!problems.isEmpty())
            return problems;
        dropIndexes();
        renameColumns();
        if (m_plan.needsRebuild())
            rebuild();
        else
            for (int a : m_plan.added)
                execSql(
                    m_db,
                    QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                        .arg(quote(m_plan.table), schema::columnSql(m_plan.change.fields[a].def)));
        for (const IndexDef &index : m_plan.newIndexes)
            addIndex(index);
        renameInSavedLookups();
        report(100);
        return {};
    }

private:
    void report(int percent)
    {
        if (m_progress)
            m_progress(percent);
    }
    // Stops the change between statements. The exception leaves finished steps in place, so
    // whoever holds the transaction must roll it back.
    void checkCancelled() const
    {
        if (m_cancelled.load())
            throw EngineError(ErrorCode::ReadCancelled);
    }
    // Without a type, an object of any kind matches. The searches for a free name need that, since
    // tables, indexes and views share one set of names in SQLite.
    bool hasObject(const QString &name, const char *type = nullptr)
    {
        SqliteStatement st(m_db,
                           type ? QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? "
                                                 "COLLATE NOCASE AND type = ?")
                                : QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ? "
                                                 "COLLATE NOCASE"));
        st.bind(1, name);
        if (type)
            st.bind(2, QString::fromLatin1(type));
        return st.step();
    }

    // Carries the field renames into the look-up statements saved for this table. A file without
    // the look-up table has nothing to do here.
    void renameInSavedLookups()
    {
        const QList<std::pair<QString, QString>> renames = m_plan.renames();
        if (renames.isEmpty() || !hasObject(QLatin1String(schema::LookupTable), "table"))
            return;
        // The new texts are gathered first and written after the SELECT has ended, so that the
        // rows are not updated while they are being read.
        QList<std::pair<QString, QString>> changed; // name, statement
        {
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT name, statement FROM filemint_lookups "
                                              "WHERE table_name = ? COLLATE NOCASE"));
            st.bind(1, m_plan.table);
            while (st.step()) {
                const QString was = st.column(1).toString();
                const QString now = LookupStatement::renameFields(was, renames);
                if (now != was)
                    changed.append({st.column(0).toString(), now});
            }
        }
        SqliteStatement update(
            m_db, QStringLiteral("UPDATE filemint_lookups SET statement = ? WHERE name = ?"));
        for (const auto &[name, statement] : std::as_const(changed)) {
            update.bindAll({statement, name});
            update.run();
        }
    }

    // Finds out how the table identifies its records: by rowid, by a rowid that is also a named
    // column, or by a primary key alone. It runs before the renames, so m_key holds the old column
    // names.
    void readKeys()
    {
        const QString quoted = quote(m_plan.table);
        {
            SqliteStatement st(m_db, QStringLiteral("PRAGMA main.table_list(%1)").arg(quoted));
            // Column 4 of table_list is the flag for WITHOUT ROWID tables.
            if (st.step())
                m_withoutRowid = st.columnInt(4) != 0;
        }
        QList<std::pair<int, QString>> key;
        QString aliasType;
        SqliteStatement st(m_db, QStringLiteral("PRAGMA main.table_info(%1)").arg(quoted));
        // Column 5 of table_info is the column's place in the primary key, counted from 1, and 0
        // for a column outside it.
        while (st.step())
            if (st.columnInt(5) > 0) {
                key.append({int(st.columnInt(5)), st.column(1).toString()});
                aliasType = st.column(2).toString();
            }
        // Sorts by place in the key, not in the table: for columns a, b with PRIMARY KEY (b, a),
        // the pairs (2, a), (1, b) become b, a.
        std::sort(key.begin(), key.end());
        for (const auto &part : std::as_const(key))
            m_key.append(part.second);
        // In a rowid table a single key column declared INTEGER is the rowid under another name. A
        // type such as INT does not have that effect, so the whole word is compared.
        m_hasAlias = !m_withoutRowid && key.size() == 1
            && aliasType.compare(u"INTEGER", Qt::CaseInsensitive) == 0;
    }

    // The SQL that names a record in a problem report. A table without rowid uses its key parts
    // joined as text, so the key (7, 'A') reads "7, A".
    QString recordExpression() const
    {
        if (!m_withoutRowid)
            return QStringLiteral("rowid");
        QStringList parts;
        for (const QString &k : m_key)
            parts.append(QStringLiteral("CAST(%1 AS TEXT)").arg(quote(k)));
        return parts.join(QStringLiteral(" || ', ' || "));
    }

    // Lists at most ten values that would not survive the change. Each checked field gives up to
    // ten, and the merged list is sorted by record and cut to ten, so the first records show
    // whichever field they fail in. The old column names are used, since nothing is renamed yet.
    QList<ConversionProblem> findProblems()
    {
        QList<std::pair<QVariant, ConversionProblem>> found;
        for (const TableChangePlan::Kept &k : m_plan.kept) {
            if (!k.needsCheck)
                continue;
            checkCancelled();
            const QString column = quote(k.was.name);
            SqliteStatement st(
                m_db,
                QStringLiteral("SELECT %1, %2 FROM %3 WHERE NOT fm_change_fits(%4, %2) "
                               "ORDER BY 1 LIMIT 10")
                    .arg(recordExpression(), column, quote(m_plan.table))
                    .arg(m_conversionOf.value(k.to)));
            while (st.step()) {
                const QVariant stored = st.column(1);
                ConversionProblem p;
                p.record = st.column(0).toString();
                p.field = k.was.name;
                p.value = stored.typeId() == QMetaType::QByteArray ? QStringLiteral("(binary data)")
                                                                   : stored.toString();
                found.append({st.column(0), p});
            }
        }
        // Rowids are compared as numbers, so 9 comes before 10; keys made of text are compared as
        // text. The stable sort leaves two problems of one record in the order of the fields.
        std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
            if (a.first.typeId() == QMetaType::LongLong && b.first.typeId() == QMetaType::LongLong)
                return a.first.toLongLong() < b.first.toLongLong();
            return a.first.toString() < b.first.toString();
        });
        QList<ConversionProblem> problems;
        for (int i = 0; i < found.size() && i < 10; ++i)
            problems.append(found[i].second);
        return problems;
    }

    // The table exists only once an index has been recorded in the file, so its users ask for it
    // first.
    bool hasIndexTable() { return hasObject(QLatin1String(schema::IndexTable), "table"); }

    // Drops the plan's indexes and their entries in filemint_indexes. That table maps the name the
    // plan uses to the name SQLite knows; an index without an entry is taken to have the same name
    // in both.
    void dropIndexes()
    {
        for (const IndexDef &index : m_plan.droppedIndexes) {
            // SQLite's own index of a UNIQUE constraint goes only with its column.
            if (index.name.startsWith(QLatin1String("sqlite_autoindex_"), Qt::CaseInsensitive))
                continue;
            QString sqliteName = index.name;
            if (hasIndexTable()) {
                SqliteStatement st(m_db,
                                   QStringLiteral("SELECT sqlite_name FROM filemint_indexes "
                                                  "WHERE table_name = ? AND index_name = ?"));
                st.bindAll({m_plan.table, index.name});
                if (st.step())
                    sqliteName = st.column(0).toString();
                // Ends the read before the row it found is deleted.
                st.reset();
                SqliteStatement del(m_db,
                                    QStringLiteral("DELETE FROM filemint_indexes WHERE "
                                                   "table_name = ? AND index_name = ?"));
                del.bindAll({m_plan.table, index.name});
                del.run();
            }
            execSql(m_db, QStringLiteral("DROP INDEX IF EXISTS %1").arg(quote(sqliteName)));
        }
    }

    // Renames in two rounds. To swap A and B, A becomes filemint_renaming_0 and B
    // filemint_renaming_1, then 0 becomes B and 1 becomes A. Renaming A to B directly would fail,
    // since B still exists.
    void renameColumns()
    {
        QList<const TableChangePlan::Kept *> renamed;
        for (const TableChangePlan::Kept &k : m_plan.kept)
            if (k.renamed)
                renamed.append(&k);
        if (renamed.isEmpty())
            return;
        const QString table = quote(m_plan.table);
        // Through names of our own first, so that swapped or recased names never meet.
        for (int i = 0; i < renamed.size(); ++i)
            execSql(m_db,
                    QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                        .arg(table, quote(renamed[i]->was.name),
                             quote(QStringLiteral("filemint_renaming_%1").arg(i))));
        const bool indexTable = hasIndexTable();
        for (int i = 0; i < renamed.size(); ++i) {
            const QString now = m_plan.change.fields[renamed[i]->to].def.name;
            execSql(
                m_db,
                QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3")
                    .arg(table, quote(QStringLiteral("filemint_renaming_%1").arg(i)), quote(now)));
            if (indexTable) {
                SqliteStatement st(m_db,
                                   QStringLiteral("UPDATE filemint_indexes SET field_name "
                                                  "= ? WHERE table_name = ? AND "
                                                  "field_name = ? COLLATE NOCASE"));
                st.bindAll({now, m_plan.table, renamed[i]->was.name});
                st.run();
            }
        }
    }

    // Counts the records that break a foreign key in the given tables: foreign_key_check returns
    // one row for each. rebuild compares the count before and after.
    qint64 foreignKeyFaults(const QStringList &tables)
    {
        qint64 n = 0;
        for (const QString &t : tables) {
            SqliteStatement st(m_db,
                               QStringLiteral("PRAGMA main.foreign_key_check(%1)").arg(quote(t)));
            while (st.step())
                ++n;
        }
        return n;
    }

    // The table itself when it has foreign keys, and every table whose keys point at it.
    QStringList foreignKeyTables()
    {
        QStringList tables;
        QStringList all;
        {
            // The LIKE leaves out virtual tables, whose text begins with CREATE VIRTUAL TABLE.
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                              "'table' AND sql LIKE 'CREATE TABLE%'"));
            while (st.step())
                all.append(st.column(0).toString());
        }
        for (const QString &t : std::as_const(all)) {
            SqliteStatement st(m_db,
                               QStringLiteral("PRAGMA main.foreign_key_list(%1)").arg(quote(t)));
            bool keyed = false;
            // Column 2 of foreign_key_list is the table a key points at. The loop body runs only
            // if t has a key at all, so the changed table itself counts as soon as it has one.
            while (st.step())
                keyed = keyed || sameName(t, m_plan.table)
                    || sameName(st.column(2).toString(), m_plan.table);
            if (keyed)
                tables.append(t);
        }
        return tables;
    }

    // Names the views that SQLite can compile now. rebuild asks before and after, so a view that
    // was already broken does not stop the change.
    QStringList workingViews()
    {
        // Checked as the program reads them: a missing column in double quotes must not
        // pass for a text.
        int dqs = 0;
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, -1, &dqs);
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        // Puts the setting back on every way out, including an exception from the statement below.
        // ChangeSettings has switched it on for the rest of the change.
        struct Restore
        {
            sqlite3 *db;
            int dqs;
            ~Restore() { sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, dqs, nullptr); }
        } restore {m_db, dqs};
        QStringList views;
        QStringList all;
        {
            SqliteStatement st(
                m_db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'view'"));
            while (st.step())
                all.append(st.column(0).toString());
        }
        for (const QString &v : std::as_const(all)) {
            // Preparing is the whole test and no row is read. A failure is an answer here, not an
            // error, and sqlite3_finalize accepts the null statement it leaves.
            sqlite3_stmt *st = nullptr;
            const QByteArray sql = QStringLiteral("SELECT * FROM %1").arg(quote(v)).toUtf8();
            if (sqlite3_prepare_v2(m_db, sql.constData(), int(sql.size()), &st, nullptr)
                == SQLITE_OK)
                views.append(v);
            sqlite3_finalize(st);
        }
        return views;
    }

    // Makes the table anew for changes that ALTER TABLE cannot do in place. A new table is created
    // under a spare name, the records are copied, the old table is dropped and the new one takes
    // its name. Indexes, triggers and the AUTOINCREMENT counter go with the old table, so they are
    // saved first and put back at the end.
    void rebuild()
    {
        const QString table = m_plan.table;
        // Read after renameColumns, so this text already has the new column names.
        QString createSql;
        {
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT sql FROM sqlite_master WHERE type = "
                                              "'table' AND name = ? COLLATE NOCASE"));
            st.bind(1, table);
            if (st.step())
                createSql = st.column(0).toString();
        }
        // Constraints and options are carried over from this text, so a definition that cannot be
        // parsed stops the change instead of losing them.
        const auto text = CreateTableText::parse(createSql);
        if (!text)
            throw EngineError(ErrorCode::NotUpdatable,
                              QCoreApplication::translate(
                                  "EngineError", "Table %1 (its definition cannot be rewritten)")
                                  .arg(table));

        // What goes with the table and must be made again.
        struct Saved
        {
            QString type, name, sql;
        };
        QList<Saved> saved;
        {
            // Indexes that SQLite makes for UNIQUE and PRIMARY KEY have no SQL text; they come
            // back with the new table's constraints. The rowid order repeats the order in which
            // the rest were made.
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                              "WHERE type IN ('index', 'trigger') AND "
                                              "tbl_name = ? COLLATE NOCASE AND sql IS NOT "
                                              "NULL ORDER BY rowid"));
            st.bind(1, table);
            while (st.step())
                saved.append(Saved {st.column(0).toString(), st.column(1).toString(),
                                    st.column(2).toString()});
        }
        const bool indexTable = hasIndexTable();
        // Goes backwards because removeAt shifts the entries after i, which have been looked at by
        // then.
        for (int i = int(saved.size()) - 1; i >= 0; --i) {
            if (saved[i].type != QLatin1String("index"))
                continue;
            bool onRemoved = false;
            SqliteStatement info(
                m_db, QStringLiteral("PRAGMA main.index_info(%1)").arg(quote(saved[i].name)));
            while (info.step())
                for (const QString &r : m_plan.removed)
                    onRemoved = onRemoved || sameName(info.column(2).toString(), r);
            if (!onRemoved)
                continue;
            // The index of a removed field goes with it.
            if (indexTable) {
                SqliteStatement del(
                    m_db, QStringLiteral("DELETE FROM filemint_indexes WHERE sqlite_name = ?"));
                del.bind(1, saved[i].name);
                del.run();
            }
            saved.removeAt(i);
        }
        // A trigger compiles only when it fires: one that names a removed field would make
        // every later write of the table fail.
        for (const Saved &s : std::as_const(saved)) {
            if (s.type != QLatin1String("trigger"))
                continue;
            for (const QString &r : m_plan.removed) {
                // Finds the field as a whole word, quoted or not: for the field Name it matches
                // NEW.Name and "Name" but not LastName. This is a text search, so a same-named
                // column of another table, or a word in a comment, also stops the change.
                const QRegularExpression word(
                    QStringLiteral("(^|[^\\w$])[\"`\\[]?%1[\"`\\]]?($|[^\\w$])")
                        .arg(QRegularExpression::escape(r)),
                    QRegularExpression::CaseInsensitiveOption);
                if (word.match(s.sql).hasMatch())
                    throw EngineError(
                        ErrorCode::ConstraintFailed,
                        QCoreApplication::translate("EngineError", "Trigger %1 names the field %2")
                            .arg(s.name, r));
            }
        }
        // DROP TABLE deletes the table's row in sqlite_sequence, so the counter is read
        // beforehand. It stays empty for a table without one.
        std::optional<qint64> sequence;
        if (hasObject(QStringLiteral("sqlite_sequence"), "table")) {
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = "
                                              "? COLLATE NOCASE"));
            st.bind(1, table);
            if (st.step())
                sequence = st.columnInt(0);
        }
        // The state before the change, taken while the old table still stands. Only what gets
        // worse than this is refused at the end.
        const QStringList views = workingViews();
        const QStringList keyed = foreignKeyTables();
        const qint64 faultsBefore = keyed.isEmpty() ? 0 : foreignKeyFaults(keyed);

        // The new table: the changed columns anew, every other part as written.
        QStringList parts;
        QStringList targets;
        QStringList sources;
        // Here no column stands for the rowid, so it has to be named in the column list; an INSERT
        // that leaves it out gives the records new ids.
        if (!m_hasAlias && !m_withoutRowid) {
            targets.append(QStringLiteral("rowid"));
            sources.append(QStringLiteral("rowid"));
        }
        QStringList listed;
        // Every column kept in its place with its values as they are: SQLite copies the
        // records whole (its transfer of INSERT ... SELECT *), without taking them apart.
        bool wholeRecords = m_plan.removed.isEmpty() && m_plan.added.isEmpty() && !m_plan.reordered
            && text->columns.size() == m_plan.change.fields.size();
        // Goes through the fields in their new order and builds three lists: the column
        // definitions, the columns to fill, and the expressions to fill them from. targets and
        // sources must stay in step, entry by entry.
        for (int i = 0; i < m_plan.change.fields.size(); ++i) {
            const FieldDef &def = m_plan.change.fields[i].def;
            const TableChangePlan::Kept *kept = nullptr;
            for (const TableChangePlan::Kept &k : m_plan.kept)
                if (k.to == i)
                    kept = &k;
            // An added field has a definition but no source, so copied records get its default or
            // NULL.
            if (!kept) {
                parts.append(schema::columnSql(def));
                continue;
            }
            const CreateTableText::Column *column = text->column(def.name);
            if (!column)
                throw EngineError(
                    ErrorCode::FieldNotFound,
                    QCoreApplication::translate("EngineError", "Field: %1").arg(def.name));
            listed.append(column->name);
            // A retyped column gets a fresh definition with its old constraints after it. One that
            // keeps its type is taken over word for word, so details the field list does not know
            // are kept.
            if (kept->retyped) {
                QString sql = schema::columnSql(def);
                if (!column->constraints.isEmpty())
                    sql += u' ' + column->constraints;
                parts.append(sql);
            } else {
                parts.append(column->text);
            }
            // SQLite computes a generated column and refuses an INSERT that names it.
            if (column->generated) {
                wholeRecords = false;
                continue;
            }
            targets.append(quote(def.name));
            // Text to text of another length keeps its values as they are (checked above).
            const bool textual = (kept->was.type == Text || kept->was.type == Memo)
                && (def.type == Text || def.type == Memo);
            wholeRecords = wholeRecords && (!kept->retyped || textual);
            // A changed type goes through its conversion, for example fm_change_value(0, "Price");
            // otherwise the column is read directly.
            sources.append(kept->retyped && !textual ? QStringLiteral("fm_change_value(%1, %2)")
                                                           .arg(m_conversionOf.value(i))
                                                           .arg(quote(column->name))
                                                     : quote(column->name));
        }
        // Columns the field list does not show (generated ones) stay as they are.
        for (const CreateTableText::Column &c : text->columns) {
            bool isListed = false;
            for (const QString &l : std::as_const(listed))
                isListed = isListed || sameName(l, c.name);
            bool isRemoved = false;
            for (const QString &r : m_plan.removed)
                isRemoved = isRemoved || sameName(r, c.name);
            if (!isListed && !isRemoved)
                parts.append(c.text);
        }
        // Table constraints go last, since CREATE TABLE accepts them only after the columns.
        parts.append(text->tableConstraints);
        QString newName;
        // Counts up to the first free name: if filemint_rebuild_1 exists, the new table is
        // filemint_rebuild_2.
        for (int n = 1; newName.isEmpty() || hasObject(newName); ++n)
            newName = QStringLiteral("filemint_rebuild_%1").arg(n);
        execSql(m_db,
                QStringLiteral("CREATE TABLE %1 (%2) %3")
                    .arg(quote(newName), parts.join(QStringLiteral(", ")), text->options));

        copyRecords(newName, targets, sources, wholeRecords);

        // Frees the name for the rename below. The old table's indexes and triggers go with it.
        execSql(m_db, QStringLiteral("DROP TABLE %1").arg(quote(table)));
        // The views and other tables' triggers name the table, which is there again once
        // renamed: they are neither parsed nor rewritten by this rename.
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 1, nullptr);
        execSql(m_db,
                QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quote(newName), quote(table)));
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 0, nullptr);
        // Made only now because their texts name the table by its proper name, and so that the
        // copy neither fires triggers nor keeps these indexes up to date.
        for (const Saved &s : std::as_const(saved))
            execSql(m_db, s.sql);
        if (sequence) {
            // A deleted last record's id is never given again.
            SqliteStatement st(m_db,
                               QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name "
                                              "= ? COLLATE NOCASE"));
            st.bind(1, table);
            const bool there = st.step();
            // The copy sets the counter to the highest id it wrote. If ids had reached 50 and the
            // records after 47 were deleted, it now says 47 and the saved 50 is put back. An
            // emptied table may have no row at all; -1 makes sure that one is written.
            const qint64 now = there ? st.columnInt(0) : -1;
            st.reset();
            if (now < *sequence) {
                SqliteStatement del(m_db,
                                    QStringLiteral("DELETE FROM sqlite_sequence WHERE name "
                                                   "= ? COLLATE NOCASE"));
                del.bind(1, table);
                del.run();
                SqliteStatement ins(m_db,
                                    QStringLiteral("INSERT INTO sqlite_sequence (name, seq) "
                                                   "VALUES (?, ?)"));
                ins.bindAll({table, *sequence});
                ins.run();
            }
        }
        const QStringList stillWorking = workingViews();
        for (const QString &v : views)
            if (!stillWorking.contains(v))
                throw EngineError(
                    ErrorCode::ConstraintFailed,
                    QCoreApplication::translate("EngineError", "View %1 would no longer work")
                        .arg(v));
        // Only an increase counts: with 2 faults before, 2 after pass and 3 stop the change.
        if (!keyed.isEmpty() && foreignKeyFaults(keyed) > faultsBefore)
            throw EngineError(
                ErrorCode::ConstraintFailed,
                QCoreApplication::translate("EngineError", "Foreign key of %1").arg(table));
    }

    // Fills the new table in one of three ways: whole records in one statement, chosen columns in
    // one statement when there is no rowid to divide by, or chosen columns in slices of the rowid
    // range.
    void copyRecords(const QString &newName,
                     const QStringList &targets,
                     const QStringList &sources,
                     bool wholeRecords)
    {
        if (wholeRecords) {
            checkCancelled();
            report(-1); // one statement: how far it is is not known
            execSql(m_db,
                    QStringLiteral("INSERT INTO %1 SELECT * FROM %2")
                        .arg(quote(newName), quote(m_plan.table)));
            return;
        }
        const QString insert = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                                   .arg(quote(newName), targets.join(QStringLiteral(", ")),
                                        sources.join(QStringLiteral(", ")), quote(m_plan.table));
        checkCancelled();
        if (m_withoutRowid || targets.isEmpty()) {
            if (!targets.isEmpty())
                execSql(m_db, insert);
            return;
        }
        // With these values the loop does not run for an empty table, where min and max are NULL.
        qint64 first = 0, last = -1;
        {
            SqliteStatement st(
                m_db,
                QStringLiteral("SELECT min(rowid), max(rowid) FROM %1").arg(quote(m_plan.table)));
            if (st.step() && st.column(0).isValid()) {
                first = st.columnInt(0);
                last = st.columnInt(1);
            }
        }
        // Slices of the id range, so that a Cancel is seen and how far is known.
        constexpr qint64 Slice = 1 << 20;
        SqliteStatement st(m_db, insert + QStringLiteral(" WHERE rowid BETWEEN ? AND ?"));
        for (qint64 from = first; from <= last; from += Slice) {
            checkCancelled();
            // With ids 1 to 2500000 the slices are 1 to 1048576, 1048577 to 2097152 and 2097153 to
            // 2500000. Comparing the difference avoids computing an end beyond the last id.
            const qint64 to = last - from < Slice ? last : from + Slice - 1;
            st.bindAll({from, to});
            st.run();
            // Measures the id range covered, not the records copied, so gaps count too. In that
            // example it gives 41, 83 and 99; run reports 100 after the remaining steps.
            report(int((to - first + 1) * 99 / (last - first + 1)));
            // Leaves before from is moved past the last id, which could overflow when the ids are
            // close to the largest qint64.
            if (to == last)
                break;
        }
    }

    // Makes an index under a generated name and records the user's name for it. SQLite wants index
    // names unique in the whole file, while filemint_indexes only wants them unique within a
    // table, so two tables can each have an index of the same name.
    void addIndex(const IndexDef &index)
    {
        // Takes the spelling of the field list, since index.field may differ from it where
        // sameName still matches.
        QString field;
        for (const TableChange::Field &f : m_plan.change.fields)
            if (sameName(f.def.name, index.field))
                field = f.def.name;
        execSql(
            m_db,
            QStringLiteral("CREATE TABLE IF NOT EXISTS filemint_indexes (table_name TEXT NOT NULL "
                           "COLLATE NOCASE, index_name TEXT NOT NULL COLLATE NOCASE, sqlite_name "
                           "TEXT NOT NULL UNIQUE, field_name TEXT NOT NULL, PRIMARY KEY "
                           "(table_name, index_name))"));
        QString sqliteName;
        for (int n = 1; sqliteName.isEmpty() || hasObject(sqliteName); ++n)
            sqliteName = QStringLiteral("filemint_index_%1").arg(n);
        execSql(m_db,
                QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                    .arg(quote(sqliteName), quote(m_plan.table), quote(field)));
        SqliteStatement insert(m_db,
                               QStringLiteral("INSERT INTO filemint_indexes VALUES (?, ?, ?, ?)"));
        // The values follow the column order of the CREATE TABLE above. A second index of the same
        // name on this table breaks the primary key and fails.
        insert.bindAll({m_plan.table, index.name, sqliteName, field});
        insert.run();
    }

    sqlite3 *m_db;
    const TableChangePlan &m_plan;
    const std::atomic<bool> &m_cancelled;
    const std::function<void(int)> &m_progress;
    Conversions m_conversions;
    QHash<int, int> m_conversionOf; // change.fields index -> conversion number
    // This and the two members below are set by readKeys. m_hasAlias means that the rowid is also
    // a named column, which then carries the ids through a copy by itself.
    bool m_withoutRowid = false;
    bool m_hasAlias = false;
    QStringList m_key;
};

// What runs on the second thread.
struct ChangeWork
{
    // The work thread alone runs statements on db; the waiting thread only interrupts it. plan is
    // borrowed from the caller, who stays until the thread has been joined.
    sqlite3 *db = nullptr;
    const TableChangePlan *plan = nullptr;
    // The two atomics cross between the threads without the mutex: cancelled goes to the work,
    // percent comes from it. done, error and problems are written under the mutex.
    std::atomic<bool> cancelled {false};
    std::atomic<int> percent {0};

    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::exception_ptr error;
    QList<ConversionProblem> problems;

    // The body of the work thread. Every exception is caught and kept for the waiting thread,
    // since one that left a thread's function would end the program.
    void run()
    {
        std::exception_ptr failure;
        QList<ConversionProblem> found;
        try {
            // IMMEDIATE takes the write lock at once, so no other connection can change the values
            // between the check and the copy.
            execSql(db, QStringLiteral("BEGIN IMMEDIATE"));
            std::function<void(int)> report = [this](int p) { percent = p; };
            found = runTableChange(db, *plan, cancelled, report);
            // Asked to stop while the last step ran: nothing is committed.
            if (found.isEmpty() && cancelled.load())
                throw EngineError(ErrorCode::ReadCancelled);
            // With problems found there is no COMMIT, and the transaction is ended by the rollback
            // below.
            if (found.isEmpty())
                execSql(db, QStringLiteral("COMMIT"));
        } catch (...) {
            failure = std::current_exception();
        }
        // Autocommit is off as long as a transaction is open: after an exception, after problems,
        // or after a COMMIT that failed. Some errors make SQLite roll back by itself, and then
        // there is nothing left to do.
        if (!sqlite3_get_autocommit(db))
            sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        {
            // done is set together with the results under the lock, so a waiter that sees it also
            // sees them.
            std::lock_guard lock(mutex);
            error = failure;
            problems = found;
            done = true;
        }
        finished.notify_all();
    }
};

} // namespace

// Does the change on the calling thread without a transaction of its own. The caller must open one
// first and roll it back on an exception; ChangeWork::run also does so when problems are returned.
QList<ConversionProblem> runTableChange(sqlite3 *db,
                                        const TableChangePlan &plan,
                                        const std::atomic<bool> &cancelled,
                                        const std::function<void(int)> &progress)
{
    return Change(db, plan, cancelled, progress).run();
}

// Takes over db and closes it on every way out. An empty result means that the change was
// committed; a list of problems means that nothing was changed. The handler is called on this
// thread with the percentage, or -1 when it is not known, and returns false to cancel.
QList<ConversionProblem> runTableChangeWatched(sqlite3 *db,
                                               const TableChangePlan &plan,
                                               const Recordset::ProgressHandler &handler)
{
    struct Closer
    {
        sqlite3 *db;
        ~Closer() { sqlite3_close(db); }
    } closer {db};
    ChangeWork work;
    work.db = db;
    work.plan = &plan;
    std::thread thread([&work] { work.run(); });
    std::exception_ptr handlerError;
    for (;;) {
        {
            std::unique_lock lock(work.mutex);
            // Wakes as soon as the work is done, otherwise after 20 ms to call the handler. The
            // lock is released before the handler runs, so a slow handler does not hold up the
            // work thread.
            if (work.finished.wait_for(lock, std::chrono::milliseconds(20),
                                       [&work] { return work.done; }))
                break;
        }
        if (handlerError || work.cancelled.load())
            continue; // only the end of the step is waited for now
        try {
            if (!handler(work.percent.load())) {
                work.cancelled = true;
                // The flag is read only between statements; the interrupt also stops a long one
                // that is running, such as the copy of whole records.
                sqlite3_interrupt(db);
            }
        } catch (...) {
            // Held back until the thread has been joined: leaving now would destroy a running
            // std::thread, which ends the program.
            handlerError = std::current_exception();
            work.cancelled = true;
            sqlite3_interrupt(db);
        }
    }
    thread.join();
    if (handlerError)
        std::rethrow_exception(handlerError);
    if (work.error) {
        // After a cancel the error may be that of the interrupted statement, so it is reported as
        // a cancel whatever it was. If the cancel came after the COMMIT there is no error, and the
        // change counts as done.
        if (work.cancelled.load())
            throw EngineError(ErrorCode::ReadCancelled);
        std::rethrow_exception(work.error);
    }
    return work.problems;
}

} // namespace engine::sqlite
