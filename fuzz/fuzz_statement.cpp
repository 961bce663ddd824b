// Arbitrary bytes as a look-up statement against a fixed table. Whatever the input, the
// translator either throws EngineError or gives SQL that SQLite prepares and runs; and
// every value a pattern matches begins with the pattern's index prefix (and, where the
// prefix alone decides, exactly those values match).
#include "engine/EngineError.h"
#include "engine/Pattern.h"
#include "engine/sqlite/SqliteStatement.h"
#include "engine/sqlite/StatementTranslator.h"

#include <QLocale>
#include <QString>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace engine;

namespace {

// Built on the first call and shared by all later inputs, which is possible because the statements
// run on it are SELECTs.
sqlite3 *database()
{
    static sqlite3 *db = [] {
        sqlite3 *d = nullptr;
        sqlite3_open(":memory:", &d);
        sqlite::registerFunctions(d);
        // The rows hold values that do not suit their columns: text in Born and Qty, a blob in
        // Home Town, a fraction in Ok, and a row of NULLs. Conditions therefore meet storage
        // classes the declared types do not suggest.
        sqlite3_exec(d,
                     "CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT,"
                     " \"Name\" VARCHAR(30) COLLATE NOCASE, \"Price\" CURRENCY, \"Born\" DATETIME,"
                     " \"Qty\" SMALLINT, \"Home Town\" TEXT COLLATE NOCASE, \"Ok\" BOOLEAN);"
                     "CREATE INDEX People_Name ON People (Name);"
                     "INSERT INTO People VALUES (1, 'Smith', 12.5, '1955-03-01', 3, 'Leeds', 1),"
                     " (2, 'Äbel', 0.0001, '1970-05-05 10:30:00', -4, NULL, 0),"
                     " (3, NULL, NULL, NULL, NULL, NULL, NULL), (4, '50% off', 1e10, 'junk', 'x', "
                     "X'00ff', 2.5);",
                     nullptr, nullptr, nullptr);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return d;
    }();
    return db;
}

// Describes the table that database() creates. The names have to stay in step with that CREATE
// TABLE: a field listed here but absent there would translate, then fail to prepare, and count as
// a finding.
TableDef people()
{
    TableDef t;
    t.name = "People";
    t.fields = {{"ID", Long, 4, AutoIncrement},    {"Name", Text, 30, Updatable},
                {"Price", Currency, 8, Updatable}, {"Born", Date, 8, Updatable},
                {"Qty", Integer, 2, Updatable},    {"Home Town", Memo, 0, Updatable},
                {"Ok", Boolean, 1, Updatable}};
    return t;
}

void runStatement(const QString &text)
{
    sqlite::TranslatedStatement t;
    try {
        // Any other table name is refused as an engine would refuse it, so what gets past
        // translation refers to the one table that exists.
        t = sqlite::translateSelect(text, [](const QString &name) {
            if (name.compare("people", Qt::CaseInsensitive) != 0)
                throw EngineError(ErrorCode::TableNotFound, name);
            return people();
        });
    } catch (const EngineError &) {
        return;
    }
    const QString sql
        = "SELECT rowid FROM \"" + t.table + "\" WHERE (" + t.whereSql + ") ORDER BY rowid";
    try {
        sqlite::SqliteStatement stmt(database(), sql);
        // Checked before binding, so a placeholder without a value, or a value without a
        // placeholder, is reported as such.
        if (stmt.parameterCount() != t.params.size())
            abort();
        stmt.bindAll(t.params);
        // Stepping to the end brings out errors that arise while rows are evaluated, not just
        // those of the prepare.
        while (stmt.step()) { }
    } catch (const EngineError &error) {
        // The translator refused nothing, so SQLite must take what it produced.
        fprintf(stderr, "translated SQL fails: %s\n%s\n", qPrintable(error.text()),
                qPrintable(sql));
        abort();
    }
}

// pattern NUL value: a match implies the value starts with the prefix, ignoring ASCII case.
void checkPrefix(const char *data, size_t size)
{
    const char *nul = static_cast<const char *>(memchr(data, 0, size));
    if (!nul)
        return;
    // The pattern ends at the first zero byte; the value may hold more of them, since it is passed
    // with its length. For 10 bytes with the zero at index 3, the pattern has 3 bytes and the
    // value 10 - 3 - 1 = 6.
    const Pattern pattern(data, int(nul - data));
    const char *value = nul + 1;
    const int length = int(size - size_t(nul - data) - 1);
    const QByteArray prefix = pattern.literalPrefix().toLatin1();
    // The length is compared first because the value has no terminator: a longer prefix could read
    // past the input.
    const bool begins = prefix.size() <= length
        && qstrnicmp(prefix.constData(), value, size_t(prefix.size())) == 0;
    // Here the prefix test and the full match must agree in both directions; the checks further
    // down ask for one direction, that a match implies the prefix.
    if (pattern.prefixDecides() && begins != pattern.matches(value, length)) {
        fprintf(stderr, "index prefix alone is not exact\n");
        abort();
    }
    if (!pattern.matches(value, length))
        return;
    if (prefix.size() > length
        || qstrnicmp(prefix.constData(), value, size_t(prefix.size())) != 0) {
        fprintf(stderr, "match outside the index prefix\n");
        abort();
    }
    // When the prefix is the whole pattern, a matching value may have nothing after it: prefix
    // Smith must not match Smiths.
    if (pattern.prefixIsWhole() && prefix.size() != length)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 100000)
        return 0;
    const char *bytes = reinterpret_cast<const char *>(data);
    // Both checks get the same bytes. An input without a zero byte leaves checkPrefix at once and
    // serves as a statement alone.
    checkPrefix(bytes, size);
    runStatement(QString::fromUtf8(bytes, qsizetype(size)));
    return 0;
}
