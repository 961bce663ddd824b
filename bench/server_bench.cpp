// The engine's server backend against libpq on a million-record table of a private local
// server (tests/support/test-server: Unix socket only). Every figure is a ratio of our
// time to libpq's for the same work in the same run, best of several alternating rounds.
// See README.md.
#include "BenchSupport.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Starts a throwaway PostgreSQL server through a script, lets the engine create one table in it,
// fills that table over a raw libpq connection and then times the same work through both. The raw
// side first looks up how the engine named and typed its columns and builds its own SQL from that.
// The comparisons that count also check that both sides agree: on the first record's name, on the
// record at a position, on the number of matches. Errors leave through one exit path, which
// removes the server before the process ends.
constexpr int Records = 1000000;
// Positions drawn for the random reads. The label of that figure spells the number out, so a
// change here needs a change there too.
constexpr int Reads = 10000;
constexpr int Rounds = 5;
// A ratio of exactly 1.5 still meets the target, since the final count takes figures above it. A
// miss shows in the printed summary and leaves the exit status at 0.
constexpr double Target = 1.5;

bool runScript(const QStringList &arguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(FILEMINT_TEST_SERVER), arguments);
    return script.waitForFinished(120000) && script.exitStatus() == QProcess::NormalExit
        && script.exitCode() == 0;
}

QString serverFolder; // removed again however the run ends

// Does not return, so callers need no path after it. The folder name is set before the server is
// created, which means that a half-finished creation is removed too; while it is still empty there
// is nothing to remove.
[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "server_bench: %s\n", what.c_str());
    if (!serverFolder.isEmpty()) {
        runScript({QStringLiteral("remove"), serverFolder});
        QDir().rmdir(QFileInfo(serverFolder).path()); // exit() skips the temporary folder's cleanup
    }
    std::exit(3);
}

// The raw side's libpq calls: a failure ends the run, it would measure nothing.
PGresult *checked(PGconn *conn, PGresult *result)
{
    const ExecStatusType status = PQresultStatus(result);
    // COPY_IN is the normal answer to COPY ... FROM STDIN and so counts as success beside rows and
    // plain commands. A null result reads as a fatal error status and ends the run as well.
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK && status != PGRES_COPY_IN)
        fail(std::string("libpq: ") + PQerrorMessage(conn));
    return result;
}

void exec(PGconn *conn, const std::string &sql)
{
    PQclear(checked(conn, PQexec(conn, sql.c_str())));
}

// Turns a name into an SQL identifier: a"b becomes "a""b". Without the quotes PostgreSQL would
// fold People to people and miss a table or column created in mixed case.
std::string quoted(const std::string &name)
{
    std::string out = "\"";
    for (char c : name)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + '"';
}

// One counted comparison, with the best time of each side in milliseconds. The name is a bare
// pointer that is printed at the very end of the run, so it must point to text that lives that
// long, as the string literals used here do.
struct Figure
{
    const char *name;
    double ours, raw;
};
std::vector<Figure> figures;

// Wall-clock time of one call, taken in nanoseconds and returned in milliseconds: 2500000 ns gives
// 2.5.
double timedMs(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// Ours and raw alternate round by round, so that a busy machine slows both alike. A
// figure that only says where the time goes is printed in brackets and has no target.
void measure(const char *name,
             const std::function<void()> &ours,
             const std::function<void()> &raw,
             bool counted = true)
{
    double bestOurs = 1e300, bestRaw = 1e300;
    for (int r = 0; r < Rounds; ++r) {
        bestOurs = std::min(bestOurs, timedMs(ours));
        bestRaw = std::min(bestRaw, timedMs(raw));
    }
    if (!counted) {
        std::printf("(%s: %.2f x, ours %.1f ms, raw %.1f ms)\n", name, bestOurs / bestRaw, bestOurs,
                    bestRaw);
        return;
    }
    figures.push_back({name, bestOurs, bestRaw});
    std::printf("%s: %.2f x (ours %.1f ms, raw %.1f ms; target %.1f)\n", name, bestOurs / bestRaw,
                bestOurs, bestRaw, Target);
    std::fflush(stdout);
}

// The table as the engine made it, found in the server's catalogue: its schema and name,
// and its columns by the engine's field names.
struct Physical
{
    std::string table; // schema-qualified and quoted
    std::string id, name, price, born;
    bool priceIsInteger = false; // ten-thousandths in an integer column, else a decimal
};

Physical findTable(PGconn *conn)
{
    PGresult *tables
        = checked(conn,
                  PQexec(conn,
                         "SELECT table_schema, table_name FROM information_schema.tables"
                         " WHERE lower(table_name) = 'people' AND table_schema NOT IN"
                         " ('pg_catalog', 'information_schema')"));
    if (PQntuples(tables) != 1)
        fail("the engine's table People is not in the catalogue once");
    const std::string schema = PQgetvalue(tables, 0, 0), table = PQgetvalue(tables, 0, 1);
    PQclear(tables);
    Physical p;
    p.table = quoted(schema) + '.' + quoted(table);
    const char *params[] = {schema.c_str(), table.c_str()};
    PGresult *columns
        = checked(conn,
                  PQexecParams(conn,
                               "SELECT column_name, data_type FROM information_schema.columns"
                               " WHERE table_schema = $1 AND table_name = $2",
                               2, nullptr, params, nullptr, nullptr, 0));
    for (int r = 0; r < PQntuples(columns); ++r) {
        const std::string column = PQgetvalue(columns, r, 0), type = PQgetvalue(columns, r, 1);
        QString lower = QString::fromStdString(column).toLower();
        if (lower == u"id")
            p.id = quoted(column);
        else if (lower == u"name")
            p.name = quoted(column);
        else if (lower == u"price") {
            p.price = quoted(column);
            p.priceIsInteger = type == "bigint" || type == "integer";
        } else if (lower == u"born")
            p.born = quoted(column);
    }
    PQclear(columns);
    if (p.id.empty() || p.name.empty() || p.price.empty() || p.born.empty())
        fail("the table's columns are not named after its fields");
    return p;
}

// A million records through COPY; the counter fills itself.
void fill(PGconn *conn, const Physical &p)
{
    checked(
        conn,
        PQexec(conn,
               ("COPY " + p.table + " (" + p.name + ", " + p.price + ", " + p.born + ") FROM STDIN")
                   .c_str()));
    QRandomGenerator random(42);
    std::string chunk;
    for (int i = 0; i < Records; ++i) {
        char line[128];
        const qint64 cents = random.bounded(10000000);
        const char *surname = bench::Surnames[random.bounded(bench::SurnameCount)],
                   *forename = bench::Forenames[random.bounded(bench::ForenameCount)];
        const int year = 1920 + random.bounded(85), month = 1 + random.bounded(12),
                  day = 1 + random.bounded(28);
        if (p.priceIsInteger)
            std::snprintf(line, sizeof line, "%s, %s\t%lld\t%04d-%02d-%02d\n", surname, forename,
                          static_cast<long long>(cents * 100), year, month, day);
        else
            std::snprintf(line, sizeof line, "%s, %s\t%lld.%02lld\t%04d-%02d-%02d\n", surname,
                          forename, static_cast<long long>(cents / 100),
                          static_cast<long long>(cents % 100), year, month, day);
        chunk += line;
        if (chunk.size() > 1 << 16) {
            if (PQputCopyData(conn, chunk.data(), int(chunk.size())) != 1)
                fail(std::string("COPY: ") + PQerrorMessage(conn));
            chunk.clear();
        }
    }
    if (PQputCopyData(conn, chunk.data(), int(chunk.size())) != 1
        || PQputCopyEnd(conn, nullptr) != 1)
        fail(std::string("COPY: ") + PQerrorMessage(conn));
    PQclear(checked(conn, PQgetResult(conn)));
    exec(conn, "ANALYZE " + p.table);
}

// Reads the first column of each row as a 64-bit number, in the order the query gives. The
// conversion from text is part of the raw side's time wherever this runs inside a measurement.
std::vector<qint64> rawIds(PGconn *conn, const std::string &sql)
{
    PGresult *result = checked(conn, PQexec(conn, sql.c_str()));
    std::vector<qint64> ids(size_t(PQntuples(result)));
    for (int r = 0; r < PQntuples(result); ++r)
        ids[size_t(r)] = std::strtoll(PQgetvalue(result, r, 0), nullptr, 10);
    PQclear(result);
    return ids;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The socket path must stay short: the server's folder goes to /tmp.
    QTemporaryDir parent(QStringLiteral("/tmp/filemint-bench-XXXXXX"));
    QFile::setPermissions(parent.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                              | QFile::ExeOther);
    const QString folder = QDir(parent.path()).filePath(QStringLiteral("server"));
    serverFolder = folder;
    if (!runScript({QStringLiteral("create"), folder})
        || QFile::exists(folder + QStringLiteral("/unavailable")))
        fail("no local server could be started");

    const std::string host = folder.toStdString();
    PGconn *raw = nullptr;
    {
        const char *keys[] = {"host", "dbname", "user", nullptr};
        const char *values[] = {host.c_str(), "postgres", "filemint", nullptr};
        PGconn *admin = PQconnectdbParams(keys, values, 0);
        if (PQstatus(admin) != CONNECTION_OK)
            fail(std::string("libpq: ") + PQerrorMessage(admin));
        exec(admin, "CREATE DATABASE bench TEMPLATE template0 ENCODING 'UTF8'");
        PQfinish(admin);
        values[1] = "bench";
        raw = PQconnectdbParams(keys, values, 0);
        if (PQstatus(raw) != CONNECTION_OK)
            fail(std::string("libpq: ") + PQerrorMessage(raw));
    }
    const QString uri = QStringLiteral("postgresql://filemint@%1/bench")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(folder)));

    try {
        Database db = Database::open(uri);
        TableDef people;
        people.name = QStringLiteral("People");
        people.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                         {QStringLiteral("Name"), Text, 30, Updatable},
                         {QStringLiteral("Price"), Currency, 8, Updatable},
                         {QStringLiteral("Born"), Date, 8, Updatable}};
        people.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")}};
        db.createTable(people);
        const Physical p = findTable(raw);
        std::printf("building %d records with COPY in %s ...\n", Records, qPrintable(folder));
        std::fflush(stdout);
        QElapsedTimer built;
        built.start();
        fill(raw, p);
        std::printf("built in %.1f s\n", double(built.elapsed()) / 1000);
        const std::string columns = p.id + ", " + p.name + ", " + p.price + ", " + p.born;
        const QStringList fields = {QStringLiteral("ID"), QStringLiteral("Name"),
                                    QStringLiteral("Price"), QStringLiteral("Born")};

        // Opening a record set until its first record shows, against the one statement
        // that gives the first record with its column names. An open takes a few tens of
        // microseconds: a round of 20 lasted about a millisecond, which one preemption on
        // a busy machine doubled; rounds of 500 time the work, not the scheduler.
        {
            constexpr int Repeats = 500;
            const std::string first = "SELECT * FROM " + p.table + " ORDER BY " + p.id + " LIMIT 1";
            QString ourName, rawName;
            // Prepared once, as the engine keeps its statements: both sides pay one round trip
            // and no planning an open.
            PQclear(checked(raw, PQprepare(raw, "first_record", first.c_str(), 0, nullptr)));
            measure(
                "open record set until the first record shows (x 500) vs SELECT first record",
                [&] {
                    for (int i = 0; i < Repeats; ++i) {
                        Recordset set = db.openRecordset(QStringLiteral("People"));
                        for (const QString &f : fields)
                            (void)set.text(f);
                        ourName = set.text(QStringLiteral("Name"));
                    }
                },
                [&] {
                    for (int i = 0; i < Repeats; ++i) {
                        PGresult *r = checked(
                            raw,
                            PQexecPrepared(raw, "first_record", 0, nullptr, nullptr, nullptr, 0));
                        for (int c = 0; c < PQnfields(r); ++c) {
                            (void)PQfname(r, c);
                            (void)PQgetvalue(r, 0, c);
                        }
                        rawName = QString::fromUtf8(PQgetvalue(r, 0, PQfnumber(r, p.name.c_str())));
                        PQclear(r);
                    }
                });
            if (ourName != rawName)
                fail("the first record is not the one libpq reads first");
            // Where the rest goes: the engine's own open statement (the range's end, which
            // fixes the set as it was when it opened, the row version for the check before
            // a write, and the first record) through libpq, against the raw one.
            const std::string engineOpen = "SELECT m.top, r.* FROM (SELECT max(" + p.id + ") FROM "
                + p.table + ") m(top) LEFT JOIN LATERAL (SELECT " + p.id + ", xmin::text, t.* FROM "
                + p.table + " t ORDER BY " + p.id + " LIMIT 1) r ON true";
            PQclear(checked(raw, PQprepare(raw, "engine_open", engineOpen.c_str(), 0, nullptr)));
            const auto rawOpens = [&](const char *statement) {
                return [&raw, statement, Repeats] {
                    for (int i = 0; i < Repeats; ++i) {
                        PGresult *r = checked(
                            raw, PQexecPrepared(raw, statement, 0, nullptr, nullptr, nullptr, 0));
                        for (int c = 0; c < PQnfields(r); ++c)
                            (void)PQgetvalue(r, 0, c);
                        PQclear(r);
                    }
                };
            };
            measure("open: the engine's statement through libpq vs SELECT first record",
                    rawOpens("engine_open"), rawOpens("first_record"), false);
            // The same with the table's columns, types and sizes read from the catalogue first,
            // as a program must that knows nothing of the table beforehand.
            const std::string catalogue
                = "SELECT a.attname, format_type(a.atttypid, a.atttypmod) FROM pg_attribute a"
                  " WHERE a.attrelid = '"
                + p.table
                + "'::regclass AND a.attnum > 0"
                  " AND NOT a.attisdropped ORDER BY a.attnum";
            measure(
                "open, libpq reading the columns from the catalogue too",
                [&] {
                    for (int i = 0; i < Repeats; ++i) {
                        Recordset set = db.openRecordset(QStringLiteral("People"));
                        for (const QString &f : fields)
                            (void)set.text(f);
                    }
                },
                [&] {
                    for (int i = 0; i < Repeats; ++i) {
                        PQclear(checked(raw, PQexec(raw, catalogue.c_str())));
                        PGresult *r = checked(raw, PQexec(raw, first.c_str()));
                        for (int c = 0; c < PQnfields(r); ++c)
                            (void)PQgetvalue(r, 0, c);
                        PQclear(r);
                    }
                },
                false);
        }

        // The keyset's memory: what opening the table and reading all its ids adds to the heap.
        {
            const size_t before = bench::heapInUse();
            Recordset set = db.openRecordset(QStringLiteral("People"));
            (void)set.recordCount();
            std::printf("memory: %.1f bytes a record for the whole keyset (target 16)\n",
                        double(bench::heapInUse() - before) / Records);
        }

        // Random reads: the record set moves to positions drawn with a fixed seed and reads
        // every field; libpq fetches the records of the same ids with one prepared statement.
        {
            Recordset set = db.openRecordset(QStringLiteral("People"));
            if (set.recordCount() != Records)
                fail("the record set does not hold every record");
            const std::vector<qint64> all
                = rawIds(raw, "SELECT " + p.id + " FROM " + p.table + " ORDER BY " + p.id);
            std::vector<int> positions(Reads);
            QRandomGenerator random(7);
            for (int &pos : positions)
                pos = int(random.bounded(quint32(all.size())));
            checked(
                raw,
                PQprepare(
                    raw, "fetch",
                    ("SELECT " + columns + " FROM " + p.table + " WHERE " + p.id + " = $1").c_str(),
                    1, nullptr));
            set.setAbsolutePosition(positions.back());
            if (set.value(QStringLiteral("ID")).toLongLong() != all[size_t(positions.back())])
                fail("a position reached another record than the raw fetch by its id");
            measure(
                "10000 random record reads vs prepared fetches by id",
                [&] {
                    for (int pos : positions) {
                        set.setAbsolutePosition(pos);
                        for (const QString &f : fields)
                            (void)set.value(f);
                    }
                },
                [&] {
                    for (int pos : positions) {
                        const std::string id = std::to_string(all[size_t(pos)]);
                        const char *param = id.c_str();
                        PGresult *r = checked(
                            raw, PQexecPrepared(raw, "fetch", 1, &param, nullptr, nullptr, 0));
                        for (int c = 0; c < 4; ++c)
                            (void)PQgetvalue(r, 0, c);
                        PQclear(r);
                    }
                });
        }

        // Look-ups, whole keyset (the count reads it all), against the ids of the same
        // matches; ILIKE ignores case as our look-ups do, and no index serves it.
        struct LookUp
        {
            const char *name, *criteria, *pattern;
        };
        for (const LookUp &l :
             {LookUp {"look-up 'Sm*' (indexed) vs ILIKE 'Sm%'", "Name LIKE 'Sm*'", "Sm%"},
              LookUp {"look-up '*ab*' vs ILIKE '%ab%'", "Name LIKE '*ab*'", "%ab%"}}) {
            const QString statement
                = QStringLiteral("SELECT * FROM People WHERE ") + QLatin1String(l.criteria);
            const std::string sql = "SELECT " + p.id + " FROM " + p.table + " WHERE " + p.name
                + " ILIKE '" + l.pattern + "' ORDER BY " + p.id;
            int ours = 0;
            size_t rawCount = 0;
            measure(
                l.name, [&] { ours = db.openRecordset(statement).recordCount(); },
                [&] { rawCount = rawIds(raw, sql).size(); });
            if (size_t(ours) != rawCount || ours == 0)
                fail(std::string(l.name) + ": another number of matches than libpq's");
        }
    } catch (const EngineError &e) {
        fail("engine: " + e.text().toStdString());
    }
    PQfinish(raw);
    runScript({QStringLiteral("remove"), folder});

    const auto worst
        = std::max_element(figures.begin(), figures.end(), [](const Figure &a, const Figure &b) {
              return a.ours / a.raw < b.ours / b.raw;
          });
    const auto missed = std::count_if(figures.begin(), figures.end(),
                                      [](const Figure &f) { return f.ours / f.raw > Target; });
    std::printf("worst ratio: %.2f x (%s; target %.1f); %d of %d figures over their target\n",
                worst->ours / worst->raw, worst->name, Target, int(missed), int(figures.size()));
    return 0;
}
