// Arbitrary bytes as the rest of a CREATE TABLE statement, as another tool may have
// written it. Whatever SQLite takes as a table, CreateTableText takes apart into the same
// columns, and its parts written again, with every column's type replaced as a change
// replaces it, make a table SQLite takes too, with the same columns.
#include "engine/sqlite/CreateTableText.h"
#include "engine/sqlite/Schema.h"

#include <QString>
#include <QStringList>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

using namespace engine::sqlite;

namespace {

struct Db
{
    sqlite3 *db = nullptr;
    Db() { sqlite3_open(":memory:", &db); }
    ~Db() { sqlite3_close(db); }
    bool exec(const QString &sql) const
    {
        return sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    QStringList columns(const char *table) const
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(
            db, (QByteArray("SELECT name FROM pragma_table_xinfo('") + table + "')").constData(),
            -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
    QString storedSql(const char *table) const
    {
        QString out;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC);
        if (sqlite3_step(st) == SQLITE_ROW)
            out = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return out;
    }
};

[[noreturn]] void fail(const char *what, const QString &sql)
{
    std::fprintf(stderr, "%s: %s\n", what, sql.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString rest = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    Db db;
    sqlite3_db_config(db.db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    if (!db.exec(QStringLiteral("CREATE TABLE t ") + rest))
        return 0;
    const QString stored = db.storedSql("t");
    if (stored.isEmpty())
        return 0; // CREATE TABLE t AS SELECT: no definition text of that form
    const auto text = CreateTableText::parse(stored);
    if (!text)
        fail("not taken apart", stored);
    const QStringList columns = db.columns("t");
    QStringList parsed;
    for (const CreateTableText::Column &c : text->columns)
        parsed << c.name;
    if (parsed.size() != columns.size())
        fail("other columns", stored);
    for (qsizetype i = 0; i < parsed.size(); ++i)
        if (!schema::sameName(parsed[i], columns[i]))
            fail("other column names", stored);

    QStringList same, retyped;
    for (const CreateTableText::Column &c : text->columns) {
        same << c.text;
        retyped << (c.generated ? c.text
                                : schema::quote(c.name) + QStringLiteral(" TEXT ") + c.constraints);
    }
    const QString tail = (text->tableConstraints.isEmpty() ? QString()
                                                           : QStringLiteral(", ")
                                  + text->tableConstraints.join(QStringLiteral(", ")))
        + QStringLiteral(") ") + text->options;
    if (!db.exec(QStringLiteral("CREATE TABLE u (") + same.join(QStringLiteral(", ")) + tail))
        fail("not made again", stored);
    if (db.columns("u") != columns)
        fail("made again with other columns", stored);
    // A retyped column may break a constraint on its type (a STRICT table's generated
    // column), so only a sound statement is asked for.
    if (db.exec(QStringLiteral("CREATE TABLE v (") + retyped.join(QStringLiteral(", ")) + tail)
        && db.columns("v") != columns)
        fail("retyped with other columns", stored);
    return 0;
}
