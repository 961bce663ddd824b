// Arbitrary bytes as a database file. Two ways in: deserialized into an in-memory
// connection, with the schema read as the engine reads it and look-up statements run on
// every field; and written to a file that the engine opens, lists and reads record by
// record. Either may report an engine error; neither may crash, hang or leak.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "engine/sqlite/Schema.h"
#include "engine/sqlite/StatementTranslator.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <sqlite3.h>

#include <cstring>
#include <unistd.h>

using namespace engine;

namespace {

// Bounds the work on one input in both routes: readSchema stops at this many tables and fuzzFile
// leaves its loop at the ninth. The query in readSchema repeats the number as LIMIT 8, so raising
// it here alone changes nothing there.
constexpr int MaxTables = 8;
constexpr int MaxRecords = 50;

// A NULL column gives a null string. The text is fetched before its byte count, so the count
// belongs to the UTF-8 form, and passing the count keeps text with a zero byte inside whole.
QString columnText(sqlite3_stmt *stmt, int i)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(stmt, i)) : QString();
}

// Bytes that are no database show up at the first prepare, which has to read the schema; the list
// is then empty and runLookups has nothing to do.
QList<TableDef> readSchema(sqlite3 *db)
{
    QList<TableDef> tables;
    sqlite3_stmt *names = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' LIMIT 8", -1,
                           &names, nullptr)
        != SQLITE_OK)
        return tables;
    while (sqlite3_step(names) == SQLITE_ROW && tables.size() < MaxTables) {
        TableDef table;
        table.name = columnText(names, 0);
        sqlite3_stmt *info = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name, type, pk FROM pragma_table_xinfo(?)", -1, &info,
                               nullptr)
            != SQLITE_OK)
            continue;
        const QByteArray name = table.name.toUtf8();
        sqlite3_bind_text(info, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(info) == SQLITE_ROW) {
            const QString type = columnText(info, 1);
            // pk is the column's 1-based place in the primary key and 0 outside it. SQLite makes a
            // column an alias of the rowid when its type is exactly INTEGER, in any case of
            // letters, so INT does not count.
            const bool alias = sqlite3_column_int(info, 2) == 1
                && type.compare("INTEGER", Qt::CaseInsensitive) == 0;
            table.fields << sqlite::schema::fieldFromColumn(columnText(info, 0), type, alias);
        }
        sqlite3_finalize(info);
        tables << table;
    }
    sqlite3_finalize(names);
    return tables;
}

void runLookups(sqlite3 *db, const QList<TableDef> &tables)
{
    for (const TableDef &table : tables) {
        // A closing bracket would end the [name] early in the statement built below; the same goes
        // for field names.
        if (table.name.contains(u']'))
            continue;
        for (const FieldDef &field : table.fields) {
            if (field.name.contains(u']'))
                continue;
            // Both names go in with one arg call, so a table name that itself holds %2 is not
            // filled in a second time. The three conditions cover a wildcard pattern, a comparison
            // and a negated pattern.
            const QString statement = QStringLiteral("SELECT * FROM [%1] WHERE [%2] LIKE '*a?#*' "
                                                     "Or [%2] > '1' Or [%2] NOT LIKE 'S*'")
                                          .arg(table.name, field.name);
            sqlite::TranslatedStatement t;
            try {
                // The name asked for is ignored: whatever the translator reads out of the
                // brackets, it gets the table whose fields are being walked.
                t = sqlite::translateSelect(statement, [&](const QString &) { return table; });
            } catch (const EngineError &) {
                continue;
            }
            const QByteArray sql = "SELECT rowid FROM " + sqlite::schema::quote(t.table).toUtf8()
                + " WHERE (" + t.whereSql.toUtf8() + ") LIMIT 200";
            sqlite3_stmt *stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
                continue; // a damaged schema, or a table without rowid
            // SQLite numbers parameters from 1, so params[0] is bound at 1. A null value matches
            // no branch and stays unbound, which SQLite reads as NULL.
            for (int i = 0; i < t.params.size(); ++i) {
                const QVariant &p = t.params[i];
                if (p.typeId() == QMetaType::QString)
                    sqlite3_bind_text(stmt, i + 1, p.toString().toUtf8().constData(), -1,
                                      SQLITE_TRANSIENT);
                else if (p.typeId() == QMetaType::Double)
                    sqlite3_bind_double(stmt, i + 1, p.toDouble());
                else if (!p.isNull())
                    sqlite3_bind_int64(stmt, i + 1, p.toLongLong());
            }
            // The rows themselves are of no interest. The loop also ends on an error, such as a
            // damaged page met halfway.
            while (sqlite3_step(stmt) == SQLITE_ROW) { }
            sqlite3_finalize(stmt);
        }
    }
}

void fuzzDeserialized(const uint8_t *data, size_t size)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // A failed open can still leave a handle behind, which has to be closed too.
        sqlite3_close(db);
        return;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite::registerFunctions(db);
    // The buffer has to come from SQLite's allocator, because FREEONCLOSE hands it over: SQLite
    // frees it on close, and also when deserializing fails. An empty input gives a null buffer and
    // skips the look-ups.
    auto *buffer = static_cast<unsigned char *>(sqlite3_malloc64(size));
    if (buffer && size)
        memcpy(buffer, data, size);
    if (buffer
        && sqlite3_deserialize(db, "main", buffer, sqlite3_int64(size), sqlite3_int64(size),
                               SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY)
            == SQLITE_OK)
        runLookups(db, readSchema(db));
    sqlite3_close(db);
}

void fuzzFile(const uint8_t *data, size_t size)
{
    // The process id keeps fuzzers running side by side off each other's file; within one process
    // each input overwrites the last.
    static const QString path
        = QDir::tempPath() + QStringLiteral("/fuzz_database_%1.Mdb").arg(getpid());
    {
        // The inner block closes the file, and so flushes it, before the engine opens it.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    try {
        const Database db = Database::open(path, Database::Access::ReadOnly);
        int tables = 0;
        for (const TableDef &table : db.tableDefs()) {
            if (++tables > MaxTables)
                break;
            // Caught per table, so one that cannot be read does not keep the following ones from
            // being tried.
            try {
                Recordset set = db.openRecordset(table.name);
                for (int n = 0; n < MaxRecords && !set.eof(); ++n, set.moveNext())
                    for (const FieldDef &field : set.fields())
                        if (set.hasCurrent())
                            (void)set.text(field.name);
                // A jump back into the middle, past records that may be unreadable.
                if (set.recordCount() > 0) {
                    // With 7 records this goes to position 3.
                    set.setAbsolutePosition(set.recordCount() / 2);
                    if (set.hasCurrent())
                        (void)set.text(set.fields().value(0).name);
                }
            } catch (const EngineError &) { }
        }
    } catch (const EngineError &) { }
    // Reached after an engine error as well, and by then the Database has gone out of scope.
    QFile::remove(path);
}

} // namespace

// libFuzzer calls this once before the first input. The fixed locale keeps an input's result from
// depending on the machine's settings.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The limit is 131072 bytes; an input of exactly that size still runs.
    if (size > 1 << 17)
        return 0;
    fuzzDeserialized(data, size);
    fuzzFile(data, size);
    return 0;
}
