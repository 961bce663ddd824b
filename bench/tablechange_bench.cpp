// Changing a big table, as Change Table's Save does it (on a second connection, with a
// progress handler), against the same change through SQLite's C API, in one run:
// a field added (ALTER TABLE ADD COLUMN on both sides) and a Text field made longer (a
// rebuild; the raw side CREATE TABLE, INSERT INTO ... SELECT, DROP and ALTER TABLE RENAME
// in one transaction). Records: the first argument (10,000,000 unless given); the folder
// for the file the second. See README.md.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/TableChange.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

using namespace engine;

void exec(sqlite3 *db, const QByteArray &sql)
{
    bench::check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db);
}

void makeFile(const QString &path, qint64 records)
{
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    TableDef t;
    t.name = QStringLiteral("Members");
    t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                {QStringLiteral("Name"), Text, 30, Updatable},
                {QStringLiteral("Note"), Text, 40, Updatable},
                {QStringLiteral("Amount"), Currency, 8, Updatable}};
    Database::open(path).createTable(t);
    sqlite3 *db = nullptr;
    bench::check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    exec(db,
         "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
             + QByteArray::number(records)
             + ") INSERT INTO Members (Name, Note, Amount) SELECT 'Member ' || i, "
               "'a note of some length ' || (i % 977), (i % 10000) / 100.0 FROM n");
    sqlite3_close(db);
}

TableChange unchanged(const TableDef &def)
{
    TableChange c;
    for (const FieldDef &f : def.fields)
        c.fields.append({f, f.name});
    c.indexes = def.indexes;
    return c;
}

// The raw rebuild of Members with Note as VARCHAR(length), as another program would.
void rawRebuild(sqlite3 *db, int length, const QString &otherColumns)
{
    exec(db, "BEGIN IMMEDIATE");
    exec(db,
         QStringLiteral("CREATE TABLE raw_new (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                        "\"Name\" VARCHAR(30) COLLATE NOCASE, \"Note\" VARCHAR(%1) COLLATE "
                        "NOCASE, \"Amount\" CURRENCY%2)")
             .arg(length)
             .arg(otherColumns)
             .toUtf8());
    exec(db, "INSERT INTO raw_new SELECT * FROM Members");
    exec(db, "DROP TABLE Members");
    exec(db, "ALTER TABLE raw_new RENAME TO Members");
    exec(db, "COMMIT");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 records = argc > 1 ? std::max<qint64>(1, std::atoll(argv[1])) : 10000000;
    QTemporaryDir dir(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/tc-XXXXXX")
                               : QString());
    const QString path = dir.filePath(QStringLiteral("Change.Mdb"));
    makeFile(path, records);
    sqlite3 *raw = nullptr;
    bench::check(sqlite3_open(QFile::encodeName(path).constData(), &raw), raw);
    exec(raw, "PRAGMA synchronous=FULL");
    Database db = Database::open(path);
    const auto progress = [](int) { return true; };

    // A field added: no rebuild on either side.
    double oursAdd = 1e300, rawAdd = 1e300;
    QString added; // the raw side's columns, which the raw rebuild must keep
    for (int round = 0; round < 9; ++round) {
        // The window has read the definition when it opened, long before Save.
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields.append({{QStringLiteral("Paid%1").arg(round), Boolean, 1, Updatable}, QString()});
        QElapsedTimer timer;
        timer.start();
        if (!db.changeTable(QStringLiteral("Members"), c, progress).isEmpty())
            return 2;
        oursAdd = std::min(oursAdd, timer.nsecsElapsed() / 1e6);
        timer.restart();
        exec(raw,
             QStringLiteral("BEGIN IMMEDIATE; ALTER TABLE Members ADD COLUMN \"Raw%1\" "
                            "BOOLEAN; COMMIT")
                 .arg(round)
                 .toUtf8());
        rawAdd = std::min(rawAdd, timer.nsecsElapsed() / 1e6);
        added += QStringLiteral(", \"Paid%1\" BOOLEAN, \"Raw%1\" BOOLEAN").arg(round);
    }
    std::printf("add a field to %lld records: ratio %.2f (ours %.1f ms, raw ALTER TABLE ADD "
                "COLUMN %.1f ms; target 1.3)\n",
                records, oursAdd / rawAdd, oursAdd, rawAdd);

    // A Text field made longer: a rebuild on both sides, alternating, after one that
    // leaves the file's free pages as every later one finds them.
    double oursRebuild = 1e300, rawRebuild_ = 1e300;
    int length = 40;
    rawRebuild(raw, ++length, added);
    for (int round = 0; round < 2; ++round) {
        QElapsedTimer timer;
        timer.start();
        rawRebuild(raw, ++length, added);
        rawRebuild_ = std::min(rawRebuild_, timer.nsecsElapsed() / 1e6);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields[2].def.size = qint16(++length);
        timer.restart();
        if (!db.changeTable(QStringLiteral("Members"), c, progress).isEmpty())
            return 2;
        oursRebuild = std::min(oursRebuild, timer.nsecsElapsed() / 1e6);
    }
    sqlite3_close(raw);
    if (db.tableDef(QStringLiteral("Members")).fields[2].size != length)
        return 2;
    std::printf("make a Text field longer on %lld records: ratio %.2f (ours %.0f ms, raw "
                "rebuild %.0f ms; target 1.3)\n",
                records, oursRebuild / rawRebuild_, oursRebuild, rawRebuild_);
    return 0;
}
