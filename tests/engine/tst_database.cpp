/*
 * Exercises the engine's Database class, and Recordset and RecordStream on top of it, against real
 * SQLite files on disk. Before a test slot or data row runs, QtTest calls init, which sets up a
 * new environment and an empty BOOKS.Mdb at dbPath; cleanup then drops the environment. Many tests
 * write through the engine and read back through a second handle or the SQLite C API, so a value
 * held only in memory cannot pass for a stored one. Refusals are checked by error code and, where
 * the file must stay as it was, by comparing hashes.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"

#include "support/ExpectEngineError.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtTest>

#include <sqlite3.h>

#include <cstdio>
#include <functional>

using namespace engine;

// QTest::addColumn and QFETCH pass table definitions around as meta type values. The macro
// specializes a Qt template, so it has to stand at global scope and name the type in full.
Q_DECLARE_METATYPE(engine::TableDef)

namespace {

// Returns an empty array when the path cannot be opened for reading. A missing file therefore
// compares equal before and after a refused call, while a file created in between, even an empty
// one, yields a 32-byte digest and fails the comparison.
QByteArray hashOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The table the table definition editor asks for; sizes of non-text fields are
// whatever the user typed and must be replaced by the storage size.
TableDef exampleTable(const QString &name = QStringLiteral("Titles"))
{
    TableDef t;
    t.name = name;
    // The values are name, type, size and attributes. ID goes in with size 0 and Born with 25;
    // definitionsRoundTripThroughReopen expects 4 and 8 back, while the 30 of the text field is
    // kept.
    t.fields = {{QStringLiteral("ID"), Long, 0, AutoIncrement},
                {QStringLiteral("Name"), Text, 30, Updatable},
                {QStringLiteral("Price"), Currency, 8, Updatable},
                {QStringLiteral("Born"), Date, 25, Updatable}};
    t.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")}};
    return t;
}

// Builds the list from full definitions and drops those marked as system tables, which makes it an
// independent check on Database::userTableNames.
QStringList userTables(const Database &db)
{
    QStringList names;
    for (const TableDef &t : db.tableDefs())
        if (!t.isSystem())
            names << t.name;
    return names;
}

// Runs SQL through SQLite itself, bypassing the engine's checks, to build files as other tools
// would. A missing file is created by sqlite3_open, and sqlite3_exec runs several statements
// separated by semicolons. A failed check in here returns from this helper only; the calling test
// is marked as failed but goes on.
void rawExec(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char *err = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    QVERIFY2(rc == SQLITE_OK, err);
    sqlite3_close(db);
}

} // namespace

// The private slots are the tests. A slot whose name ends in _data supplies the rows for the slot
// of the same name without the suffix, and init and cleanup surround each row, so rows cannot see
// each other's files.
class TestDatabase : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    QString dbPath;

private slots:
    void init()
    {
        // The environment must exist before a path is asked of it.
        env = std::make_unique<TestEnvironment>();
        dbPath = env->path(QStringLiteral("BOOKS.Mdb"));
        Database::create(dbPath, QLatin1String(Database::GeneralCollatingOrder));
    }
    // The locals of a test slot are destroyed when the slot returns, so its Database and Recordset
    // objects are gone before the environment is.
    void cleanup() { env.reset(); }

    void definitionsRoundTripThroughReopen()
    {
        {
            // The inner block destroys this handle before the file is opened again, so what
            // follows is read by a new one.
            Database db = Database::open(dbPath);
            db.createTable(exampleTable());
        }
        // Relative to the current directory, as the windows name files.
        QDir::setCurrent(QFileInfo(dbPath).absolutePath());
        Database db = Database::open(QStringLiteral("BOOKS.Mdb"));
        QCOMPARE(db.name(), QStringLiteral("BOOKS.Mdb"));
        QCOMPARE(db.collatingOrder(), QLatin1String(Database::GeneralCollatingOrder));
        // Tables are looked up without regard to case, here as TITLES and below as titles, while
        // the definition comes back with the spelling it was created with.
        QVERIFY(db.hasTable(QStringLiteral("TITLES")));

        const TableDef t = db.tableDef(QStringLiteral("titles"));
        QCOMPARE(t.name, QStringLiteral("Titles"));
        QCOMPARE(t.attributes, 0u);
        struct Expected
        {
            const char *name;
            qint16 type, size;
            qint32 attributes;
        };
        const Expected expected[] = {{"ID", Long, 4, AutoIncrement},
                                     {"Name", Text, 30, Updatable},
                                     {"Price", Currency, 8, Updatable},
                                     {"Born", Date, 8, Updatable}};
        // QCOMPARE returns from the test on a mismatch, so the loop below does not index past the
        // end of a shorter list.
        QCOMPARE(t.fields.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(t.fields[i].name, QString::fromLatin1(expected[i].name));
            QCOMPARE(t.fields[i].type, expected[i].type);
            QCOMPARE(t.fields[i].size, expected[i].size);
            QCOMPARE(t.fields[i].attributes, expected[i].attributes);
        }
        QCOMPARE(t.indexes.size(), 1);
        QCOMPARE(t.indexes[0].name, QStringLiteral("Name"));
        QCOMPARE(t.indexes[0].field, QStringLiteral("Name"));

        // The engine's own tables are listed, marked, and never as user tables.
        QStringList system;
        // The else belongs to the inner if. A table must carry exactly SystemObjectMask or exactly
        // 0, so a mix of attribute bits fails as well.
        for (const TableDef &d : db.tableDefs())
            if (d.attributes == SystemObjectMask)
                system << d.name;
            else
                QCOMPARE(d.attributes, 0u);
        // SQLite makes sqlite_sequence by itself as soon as a table with an AUTOINCREMENT column
        // is created, so its presence also shows how the ID field is declared.
        QVERIFY(system.contains(QStringLiteral("sqlite_sequence")));
        QVERIFY(system.contains(QStringLiteral("filemint_meta")));
        QCOMPARE(userTables(db), QStringList {QStringLiteral("Titles")});
    }

    void fileIsPlainSqliteWithMeaningfulTypes()
    {
        Database::open(dbPath).createTable(exampleTable());
        sqlite3 *raw = nullptr;
        // Opened read-only, so the inspection can neither create a missing file nor alter the one
        // under test.
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &raw, SQLITE_OPEN_READONLY,
                                 nullptr),
                 SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "SELECT type FROM pragma_table_info('Titles') ORDER BY cid", -1,
                           &st, nullptr);
        QStringList types;
        while (sqlite3_step(st) == SQLITE_ROW)
            types << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &st, nullptr);
        sqlite3_step(st);
        // The text belongs to the statement and becomes invalid once that is stepped or finalized,
        // so it is copied into a QString first.
        const QString mode
            = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(raw);
        // The declared types keep what SQLite's own storage classes would lose: the text length
        // 30, and that a number is an amount or a date.
        QCOMPARE(types, (QStringList {"INTEGER", "VARCHAR(30)", "CURRENCY", "DATETIME"}));
        QCOMPARE(mode, QStringLiteral("delete"));
    }

    // SQLite wants index names to be unique within the whole database, yet both tables here have
    // an index called Name. The engine therefore has to keep the two apart in the file and still
    // report the plain name for either table.
    void indexNamesArePerTable()
    {
        Database db = Database::open(dbPath);
        db.createTable(exampleTable(QStringLiteral("Titles")));
        db.createTable(exampleTable(QStringLiteral("Authors")));
        QCOMPARE(db.tableDef(QStringLiteral("Authors")).indexes[0].name, QStringLiteral("Name"));
        QCOMPARE(db.tableDef(QStringLiteral("Titles")).indexes[0].name, QStringLiteral("Name"));
        // Indexes added one by one, as the definition editor does.
        TableDef bare = exampleTable(QStringLiteral("Later"));
        bare.indexes.clear();
        db.createTable(bare);
        // The pair is index name, then field name. The field is found although it is written
        // "name" here and "Name" in the table.
        db.createIndex(QStringLiteral("Later"), {QStringLiteral("Name"), QStringLiteral("name")});
        // Index names clash regardless of case: "NAME" meets the "Name" added just before, even
        // though it would cover another field.
        EXPECT_ENGINE_ERROR(db.createIndex(QStringLiteral("Later"),
                                           {QStringLiteral("NAME"), QStringLiteral("Price")}),
                            ErrorCode::DuplicateIndexName);
        EXPECT_ENGINE_ERROR(
            db.createIndex(QStringLiteral("Later"), {QStringLiteral("P"), QStringLiteral("Cost")}),
            ErrorCode::IndexFieldNotFound);
        // Still the one index from the accepted call, so the two refusals added nothing.
        QCOMPARE(db.tableDef(QStringLiteral("Later")).indexes.size(), 1);

        // A deleted table takes its index names with it.
        db.deleteTable(QStringLiteral("titles"));
        QVERIFY(!db.hasTable(QStringLiteral("Titles")));
        // Creating the same table with the same index again would fail if the old index name were
        // still taken.
        db.createTable(exampleTable(QStringLiteral("Titles")));
        QCOMPARE(db.tableDef(QStringLiteral("Titles")).indexes.size(), 1);
    }

    void refusedDefinitionsLeaveNothing_data()
    {
        QTest::addColumn<TableDef>("def");
        QTest::addColumn<ErrorCode>("error");
        // Starts from a valid definition and applies one change, so the expected error can be
        // traced to that change. The base is called Fresh because Titles already exists when the
        // row runs and would be refused for its name alone.
        auto with = [](auto change) {
            TableDef t = exampleTable(QStringLiteral("Fresh"));
            change(t);
            return t;
        };
        QTest::newRow("index on missing field") << with([](TableDef &t) {
            t.indexes.append(IndexDef {"Cost", "Cost"});
        }) << ErrorCode::IndexFieldNotFound;
        QTest::newRow("duplicate field ignoring case") << with([](TableDef &t) {
            t.fields.append({"NAME", Text, 5, Updatable});
        }) << ErrorCode::DuplicateFieldName;
        QTest::newRow("duplicate index") << with([](TableDef &t) {
            t.indexes.append(IndexDef {"name", "Price"});
        }) << ErrorCode::DuplicateIndexName;
        // This row relies on the Titles table that the test creates before trying the definition.
        QTest::newRow("existing table, other case")
            << with([](TableDef &t) { t.name = "TITLES"; }) << ErrorCode::TableExists;
        QTest::newRow("empty name")
            << with([](TableDef &t) { t.name = "  "; }) << ErrorCode::InvalidName;
        QTest::newRow("leading blank")
            << with([](TableDef &t) { t.name = " Fresh"; }) << ErrorCode::InvalidName;
        // One character over the limit of 64 that the engine's message states.
        QTest::newRow("65 characters")
            << with([](TableDef &t) { t.name = QString(65, u'x'); }) << ErrorCode::InvalidName;
        // The index still refers to the field "Name", which no longer exists after this change.
        // Expecting InvalidName thus also fixes the order of the checks: names are judged before
        // index fields are looked up.
        QTest::newRow("control character")
            << with([](TableDef &t) { t.fields[1].name = "Na\tme"; }) << ErrorCode::InvalidName;
        QTest::newRow("sqlite prefix")
            << with([](TableDef &t) { t.name = "SQLITE_mine"; }) << ErrorCode::InvalidName;
        QTest::newRow("our metadata")
            << with([](TableDef &t) { t.name = "filemint_meta"; }) << ErrorCode::InvalidName;
        // Together with the next row this tests just outside both ends of the range of text sizes,
        // 0 below and 256 above.
        QTest::newRow("text size 0")
            << with([](TableDef &t) { t.fields[1].size = 0; }) << ErrorCode::InvalidFieldSize;
        QTest::newRow("text size 256")
            << with([](TableDef &t) { t.fields[1].size = 256; }) << ErrorCode::InvalidFieldSize;
        QTest::newRow("unknown type")
            << with([](TableDef &t) { t.fields[2].type = 42; }) << ErrorCode::InvalidFieldType;
        QTest::newRow("no fields") << with([](TableDef &t) {
            t.fields.clear();
            // The index goes too; left in place it would refer to a missing field and give a
            // second reason for refusal.
            t.indexes.clear();
        }) << ErrorCode::NoFields;
    }
    void refusedDefinitionsLeaveNothing()
    {
        QFETCH(TableDef, def);
        QFETCH(ErrorCode, error);
        Database db = Database::open(dbPath);
        db.createTable(exampleTable());
        // Taken after Titles is stored, so the comparison at the end covers the refused call
        // alone. Equal hashes mean not a byte changed, which is stricter than finding no new table
        // in the list.
        const QByteArray before = hashOf(dbPath);
        EXPECT_ENGINE_ERROR(db.createTable(def), error);
        QCOMPARE(userTables(db), QStringList {QStringLiteral("Titles")});
        QCOMPARE(hashOf(dbPath), before);
    }

    void oddNamesAreQuoted()
    {
        Database db = Database::open(dbPath);
        TableDef t;
        // Holds both kinds of quote, a semicolon and a comment mark. Pasted into SQL without
        // doubling the double quotes, the name would end early and the rest would run as SQL.
        t.name = QStringLiteral("Bob's \"table\"; DROP TABLE Titles --");
        t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("a \"quoted\" field"), Text, 10, Updatable}};
        t.indexes = {{QStringLiteral("x\"y"), QStringLiteral("a \"quoted\" field")}};
        db.createTable(t);
        // openRecordset accepts a SELECT statement as well as a table name, so a name with blanks
        // and a semicolon in it must still be taken as a name.
        Recordset rs = db.openRecordset(t.name);
        rs.addNew();
        rs.setText(QStringLiteral("A \"QUOTED\" FIELD"), QStringLiteral("it's"));
        rs.update();
        // A newly opened recordset stands on its first record, so the value can be read without a
        // move, and it comes from the file rather than from rs.
        Recordset again = db.openRecordset(t.name);
        QCOMPARE(again.text(QStringLiteral("a \"quoted\" field")), QStringLiteral("it's"));
        QCOMPARE(db.tableDef(t.name).indexes[0].name, QStringLiteral("x\"y"));
    }

    void badFilesAreRefusedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ErrorCode>("error");
        QTest::newRow("missing") << "missing" << ErrorCode::FileNotFound;
        QTest::newRow("directory") << "directory" << ErrorCode::IsADirectory;
        QTest::newRow("text file") << "text" << ErrorCode::NotADatabase;
        // To SQLite itself a file of zero bytes is a valid new database, so this refusal has to
        // come from the engine.
        QTest::newRow("empty file") << "empty" << ErrorCode::NotADatabase;
        QTest::newRow("truncated") << "truncated" << ErrorCode::DatabaseDamaged;
        // The SQLite header is 100 bytes long and begins with a 16-byte signature. The first 60
        // bytes keep the signature, so the file is reported as damaged and not as something other
        // than a database.
        QTest::newRow("cut inside the header") << "tiny" << ErrorCode::DatabaseDamaged;
        QTest::newRow("garbage after header") << "garbage" << ErrorCode::DatabaseDamaged;
        QTest::newRow("impossible page size") << "pagesize" << ErrorCode::DatabaseDamaged;
    }
    void badFilesAreRefusedAndLeftAlone()
    {
        QFETCH(QString, kind);
        QFETCH(ErrorCode, error);
        Database::open(dbPath).createTable(exampleTable());
        // Several pages of records, in one go.
        rawExec(dbPath,
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                "INSERT INTO Titles (Name) SELECT 'Book number ' || i FROM n");
        QFile valid(dbPath);
        QVERIFY(valid.open(QIODevice::ReadOnly));
        const QByteArray good = valid.readAll();
        valid.close();
        // Half of the file is then more than 4096 bytes, so the truncated copy still has a whole
        // header and loses the later part of the data.
        QVERIFY(good.size() > 8192);

        const QString bad = env->path(QStringLiteral("BAD.MDB"));
        // The QFile is closed when the lambda returns, so the bytes are on disk before the file is
        // hashed and opened.
        auto write = [&](const QByteArray &bytes) {
            QFile f(bad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // The kind "missing" matches none of the branches, so no file is made for it.
        if (kind == u"directory")
            QVERIFY(QDir().mkpath(bad));
        else if (kind == u"text")
            write(QByteArray("Name,Price\nDune,9.99\n").repeated(50));
        else if (kind == u"empty")
            write({});
        else if (kind == u"truncated")
            write(good.left(good.size() / 2));
        else if (kind == u"tiny")
            write(good.left(60));
        else if (kind == u"garbage") {
            // The header stays intact and only what follows is replaced. The bytes come from a
            // formula, so each run sees the same file. At i = 100 it gives 13107, whose low byte
            // is 0x33; that is where the first page states its b-tree type, and 0x33 is none of
            // the valid ones.
            QByteArray g = good.left(100);
            for (int i = 100; i < good.size(); ++i)
                g.append(char((i * 131 + 7) & 0xff));
            write(g);
        } else if (kind == u"pagesize") {
            // Bytes 16 and 17 of the header hold the page size with the high byte first, so 0x03
            // 0x00 reads as 768. Everything else in the copy stays good.
            QByteArray g = good;
            g[16] = 0x03; // 0x0300 is no power of two
            g[17] = 0x00;
            write(g);
        }
        const QByteArray before = hashOf(bad);
        // Written out instead of using the macro because the message is checked along with the
        // code: it has to name the file.
        try {
            Database::open(bad);
            QFAIL("opened");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), error);
            QVERIFY2(e.text().contains(QStringLiteral("BAD.MDB")), qPrintable(e.text()));
        }
        QCOMPARE(hashOf(bad), before);
        // An attempt to write or recover would show up as a rollback journal beside the file.
        QVERIFY(!QFile::exists(bad + QStringLiteral("-journal")));
    }

    void createNeverOverwrites()
    {
        const QByteArray before = hashOf(dbPath);
        // The refusal must come before anything is written, as the unchanged hash confirms.
        EXPECT_ENGINE_ERROR(Database::create(dbPath, QStringLiteral("x")), ErrorCode::FileExists);
        QCOMPARE(hashOf(dbPath), before);
        // Missing parent directories are an error and are not created on the way.
        EXPECT_ENGINE_ERROR(
            Database::create(env->path(QStringLiteral("no/such/dir/A.Mdb")), QStringLiteral("x")),
            ErrorCode::InvalidPath);
        EXPECT_ENGINE_ERROR(Database::create(QString(), QStringLiteral("x")),
                            ErrorCode::InvalidPath);
        // A fresh database has no user tables.
        QVERIFY(userTables(Database::open(dbPath)).isEmpty());
        // A handle that names no file says so rather than blaming a path.
        const Database none;
        // A default-constructed Database is valid to hold and to call; calls that need a file
        // throw NotOpen.
        EXPECT_ENGINE_ERROR(none.tableDefs(), ErrorCode::NotOpen);
        EXPECT_ENGINE_ERROR(none.openRecordset(QStringLiteral("Titles")), ErrorCode::NotOpen);
    }

    void foreignTablesOpen()
    {
        const QString path = env->path(QStringLiteral("other.db"));
        rawExec(path,
                "CREATE TABLE people (pid INTEGER PRIMARY KEY, name TEXT, nick VARCHAR(12), "
                "age INT, score REAL, weight FLOAT, amount NUMERIC(10,2), pic BLOB, anything, "
                "big BIGINT, member BOOL, paid BOOLEAN, note BLOB);"
                "CREATE INDEX people_nick ON people(nick);"
                "INSERT INTO people (name, nick, age, score, weight, amount, pic, anything, big, "
                "member, paid, note) "
                "VALUES ('Ann', 'annie', 41, 2.5, 61.5, 12.25, x'0102', 'free', 6000000000, 1, 0, "
                "CAST('caf\xc3\xa9 au lait' AS BLOB));");
        Database db = Database::open(path);
        QCOMPARE(userTables(db), QStringList {QStringLiteral("people")});
        // This file was not made by Database::create, so there is no collating order to report and
        // the string is empty.
        QCOMPARE(db.collatingOrder(), QString());
        const TableDef t = db.tableDef(QStringLiteral("People"));
        // The rows follow the column order of the CREATE TABLE statement. pid, an INTEGER PRIMARY
        // KEY, is SQLite's rowid under another name, so it counts as AutoIncrement with size 4,
        // while the INT and BIGINT columns come back as Long with size 8.
        struct Expected
        {
            qint16 type, size;
            qint32 attributes;
        };
        // Integers of other tools are SQLite's 64-bit ones, REAL its 8-byte double; untyped
        // and BLOB columns are memos, since other tools keep text in them as often as bytes.
        const Expected expected[]
            = {{Long, 4, AutoIncrement}, {Memo, 0, Updatable},    {Text, 12, Updatable},
               {Long, 8, Updatable},     {Double, 8, Updatable},  {Double, 8, Updatable},
               {Double, 8, Updatable},   {Memo, 0, Updatable},    {Memo, 0, Updatable},
               {Long, 8, Updatable},     {Boolean, 1, Updatable}, {Boolean, 1, Updatable},
               {Memo, 0, Updatable}};
        QCOMPARE(t.fields.size(), 13);
        for (int i = 0; i < 13; ++i) {
            QCOMPARE(t.fields[i].type, expected[i].type);
            QCOMPARE(t.fields[i].size, expected[i].size);
            QCOMPARE(t.fields[i].attributes, expected[i].attributes);
        }
        QCOMPARE(t.indexes.size(), 1);
        QCOMPARE(t.indexes[0].name, QStringLiteral("people_nick"));

        Recordset rs = db.openRecordset(QStringLiteral("people"));
        QCOMPARE(rs.text(QStringLiteral("name")), QStringLiteral("Ann"));
        QCOMPARE(rs.text(QStringLiteral("anything")), QStringLiteral("free"));
        // pic and note are both BLOB columns and differ only in their contents. The bytes 01 02
        // are shown as a placeholder and the UTF-8 bytes of note as text, so the decision falls on
        // the value and not on the column type.
        QCOMPARE(rs.text(QStringLiteral("pic")), QStringLiteral("(binary data)"));
        QCOMPARE(rs.text(QStringLiteral("note")), QString::fromUtf8("caf\xc3\xa9 au lait"));
        // 6000000000 does not fit in 32 bits, so this fails if the value passes through a narrower
        // integer on its way.
        QCOMPARE(rs.text(QStringLiteral("big")), QStringLiteral("6000000000"));
        QCOMPARE(rs.text(QStringLiteral("member")), QStringLiteral("True"));
        QCOMPARE(rs.value(QStringLiteral("age")), QVariant(qint64(41)));
        rs.edit();
        rs.setText(QStringLiteral("age"), QStringLiteral("42"));
        rs.setText(QStringLiteral("big"), QStringLiteral("6000000001"));
        rs.setText(QStringLiteral("anything"), QStringLiteral("bound"));
        rs.setText(QStringLiteral("paid"), QStringLiteral("Yes"));
        // The text has 18 characters and the column is declared VARCHAR(12). The refused call
        // leaves the edit open, and the fields set before it are still stored by the update below.
        EXPECT_ENGINE_ERROR(
            rs.setText(QStringLiteral("nick"), QStringLiteral("much too long nick")),
            ErrorCode::TextTooLong);
        // Bytes that are no text are kept as they are, never overwritten through a box.
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("pic"), QStringLiteral("x")),
                            ErrorCode::NotUpdatable);
        rs.update();
        // Read through a new recordset, so these are the stored values. The untouched pic must
        // still hold its two bytes although other fields of the same record were written.
        Recordset again = db.openRecordset(QStringLiteral("people"));
        QCOMPARE(again.value(QStringLiteral("AGE")), QVariant(qint64(42)));
        QCOMPARE(again.value(QStringLiteral("big")), QVariant(qint64(6000000001LL)));
        QCOMPARE(again.value(QStringLiteral("paid")), QVariant(true));
        QCOMPARE(again.value(QStringLiteral("pic")), QVariant(QByteArray("\x01\x02")));

        // Text in untyped and BLOB columns is found like any other text.
        for (const char *lookup : {"SELECT * FROM people WHERE anything = 'BOUND'",
                                   "SELECT * FROM people WHERE note LIKE 'CAF\xc3\x89*'",
                                   "SELECT * FROM people WHERE big > '5999999999'"})
            QVERIFY2(db.openRecordset(QString::fromUtf8(lookup)).recordCount() == 1, lookup);
    }

    void oddObjectsOfOtherToolsSpoilNothingElse()
    {
        const QString path = env->path(QStringLiteral("other.db"));
        rawExec(path,
                "CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT, c INT GENERATED ALWAYS AS (a * 2), "
                "\"we\"\"ird name\" VARCHAR(5), [\xc3\xbcn\xc3\xaf] DATE, amount CURRENCY);"
                "INSERT INTO t (b, amount) VALUES ('x', 100000000000000000);"
                "CREATE TABLE w (k TEXT PRIMARY KEY, v) WITHOUT ROWID;"
                "CREATE VIEW v AS SELECT * FROM t;"
                // A virtual table whose module this program lacks.
                "PRAGMA writable_schema = ON;"
                "INSERT INTO sqlite_master VALUES ('table', 'vt', 'vt', 0, 'CREATE VIRTUAL TABLE "
                "vt USING nosuchmodule(a)');");
        Database db = Database::open(path);
        // The view v and the virtual table vt are left out, and vt, which SQLite cannot load, does
        // not keep the others from being listed.
        QCOMPARE(userTables(db), (QStringList {"t", "w"}));
        QCOMPARE(db.userTableNames(), userTables(db)); // the chooser's list, without definitions
        EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("v")), ErrorCode::TableNotFound);
        // A QString may contain a NUL character. Handed on as a C string, the name would end there
        // and open table t.
        EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("t") + QChar(0) + u'x'),
                            ErrorCode::TableNotFound);
        // A table without rowid is browsed in key order, and says why it cannot be changed.
        {
            // The keys go in as b, a, c so that reading them in key order cannot be mistaken for
            // reading them as inserted.
            rawExec(path, "INSERT INTO w VALUES ('b', 2), ('a', 1), ('c', x'00ff');");
            Recordset w = db.openRecordset(QStringLiteral("w"));
            QVERIFY(!w.updatable());
            QStringList keys;
            // Starts on the first record and stops at eof. Key and value are joined, so one list
            // checks the order and the shown values together.
            for (; !w.eof(); w.moveNext())
                keys << w.text(QStringLiteral("k")) + w.text(QStringLiteral("v"));
            QCOMPARE(keys, (QStringList {"a1", "b2", "c(binary data)"}));
            w.moveFirst();
            try {
                w.edit();
                QFAIL("a table without rowid was edited");
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), ErrorCode::NotUpdatable);
                QVERIFY2(e.text().contains(QLatin1String("WITHOUT ROWID")), qPrintable(e.text()));
            }
            // Of the keys a, b and c, two are greater than 'a'.
            QCOMPARE(
                db.openRecordset(QStringLiteral("SELECT * FROM w WHERE k > 'a'")).recordCount(), 2);
            // The bulk read (export, the table list) keeps the same order.
            RecordStream stream(db, QStringLiteral("w"));
            // A buffer for the current record, refilled by each next; a false return ends the
            // stream, and value refers to the record read last.
            QList<RecordStream::Raw> raw;
            QStringList streamed;
            while (stream.next(raw))
                streamed << stream.value(0).toString();
            QCOMPARE(streamed, (QStringList {"a", "b", "c"}));
        }

        const TableDef t = db.tableDef(QStringLiteral("t"));
        QStringList names;
        for (const FieldDef &f : t.fields)
            names << f.name;
        // The generated column c is absent, since SQLite refuses to write such a column. The
        // remaining names keep their order and exact spelling, including the embedded quote and
        // the non-ASCII letters.
        QCOMPARE(names,
                 (QStringList {"a", "b", "we\"ird name", QString::fromUtf8("\xc3\xbcn\xc3\xaf"),
                               "amount"}));
        Recordset rs = db.openRecordset(QStringLiteral("t"));
        // Beyond what currency holds: shown as stored, never as a wrapped-around amount.
        QCOMPARE(rs.text(QStringLiteral("amount")), QStringLiteral("100000000000000000"));
        rs.addNew();
        rs.setText(QStringLiteral("we\"ird name"), QStringLiteral("q'\""));
        rs.setText(QString::fromUtf8("\xc3\xbcN\xc3\xaf"),
                   QStringLiteral("2024-02-29")); // ASCII case folds, as in SQLite
        rs.update();
        // After update stores a new record, the recordset stands on it. The record inserted at the
        // start has nothing in this field, so the text can only come from the new one.
        QCOMPARE(rs.text(QStringLiteral("WE\"IRD NAME")), QStringLiteral("q'\""));

        // A virtual table SQLite can describe is listed, with its shadow tables.
        rawExec(path, "CREATE VIRTUAL TABLE docs USING fts5(body)");
        // db was opened before this table was created, so the list has to be read from the file
        // again and not from memory.
        QVERIFY(userTables(db).contains(QStringLiteral("docs")));
        QCOMPARE(db.userTableNames(), userTables(db));
    }

    void walFileInUseByAnotherToolStillOpens()
    {
        // The timeout is a static setting shared by all databases. It is lowered so that waiting
        // for a lock ends soon, and set to 3000 again at the end.
        Database::setBusyTimeout(100);
        const QString path = env->path(QStringLiteral("wal.db"));
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other,
                              "PRAGMA journal_mode=WAL; CREATE TABLE t (a VARCHAR(5)); INSERT INTO "
                              "t VALUES ('w');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // Stepped once and left unfinished on purpose: as long as the statement is open, the other
        // connection holds a read transaction.
        sqlite3_stmt *reading = nullptr;
        sqlite3_prepare_v2(other, "SELECT * FROM t", -1, &reading, nullptr);
        QCOMPARE(sqlite3_step(reading), SQLITE_ROW);
        {
            // Its journal mode cannot change while the other tool reads; the file opens as it is.
            Database db = Database::open(path);
            QCOMPARE(db.openRecordset(QStringLiteral("t")).text(QStringLiteral("a")),
                     QStringLiteral("w"));
        }
        // sqlite3_close refuses to close a connection that still has unfinished statements, so the
        // statement goes first.
        sqlite3_finalize(reading);
        sqlite3_close(other);
        Database::setBusyTimeout(3000);
    }

    // Looking at a file changes nothing in it: a WAL file of another tool stays one.
    void walFileIsLeftInItsMode()
    {
        const QString path = env->path(QStringLiteral("wal.db"));
        rawExec(
            path,
            "PRAGMA journal_mode=WAL; CREATE TABLE t (a VARCHAR(5)); INSERT INTO t VALUES ('w');");
        // rawExec has closed its connection by now, and closing the last connection to a WAL
        // database moves the log into the main file. The hash therefore covers the table and its
        // record.
        const QByteArray before = hashOf(path);
        {
            // The block ends the engine's use of the file before it is hashed again.
            Database db = Database::open(path);
            QCOMPARE(userTables(db), QStringList {QStringLiteral("t")});
            Recordset rs = db.openRecordset(QStringLiteral("t"));
            QCOMPARE(rs.text(QStringLiteral("a")), QStringLiteral("w"));
            rs.moveNext();
        }
        QCOMPARE(hashOf(path), before);
        sqlite3 *raw = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &raw), SQLITE_OK);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &st, nullptr);
        QCOMPARE(sqlite3_step(st), SQLITE_ROW);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
                 QByteArray("wal"));
        sqlite3_finalize(st);
        sqlite3_close(raw);
        // Our own new files keep the rollback journal.
        QFile own(dbPath);
        QVERIFY(own.open(QIODevice::ReadOnly));
        QCOMPARE(int(own.read(20).at(18)), 1); // file format write version: 1 legacy, 2 WAL
    }

    void messagesNameWhatFailed()
    {
        // A loop of symbolic links is no missing file.
        const QString loop = env->path(QStringLiteral("loop.Mdb"));
        // loop.Mdb points to round.Mdb and the next line points round.Mdb back to it. The first
        // link can be made although its target does not exist yet.
        QVERIFY(QFile::link(env->path(QStringLiteral("round.Mdb")), loop));
        QVERIFY(QFile::link(loop, env->path(QStringLiteral("round.Mdb"))));
        EXPECT_ENGINE_ERROR(Database::open(loop), ErrorCode::SymbolicLinkLoop);
        EXPECT_ENGINE_ERROR(
            Database::create(loop + QStringLiteral("/new.Mdb"), QStringLiteral("x")),
            ErrorCode::SymbolicLinkLoop);
        // Here the link is the file to be created and not a directory on the way to it, so the
        // name simply counts as taken.
        EXPECT_ENGINE_ERROR(Database::create(loop, QStringLiteral("x")), ErrorCode::FileExists);

        // A very long name is shortened in the message, both of its ends kept.
        Database db = Database::open(dbPath);
        TableDef t = exampleTable(QString(100000, u'x') + QStringLiteral("END"));
        try {
            db.createTable(t);
            QFAIL("a 100,003-character name was taken");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::InvalidName);
            QVERIFY2(e.text().size() < 300, qPrintable(QString::number(e.text().size())));
            QVERIFY(e.text().contains(QLatin1String("longer than 64 characters")));
        }
        // The path is too long for one message. Only its length and its end are checked here,
        // since the file name at the end tells the user most.
        const QString deep = env->path(QString(5000, u'd') + QStringLiteral("/BOOKS.Mdb"));
        try {
            Database::open(deep);
            QFAIL("opened a file that is not there");
        } catch (const EngineError &e) {
            QVERIFY2(e.text().size() < 300 && e.text().endsWith(QLatin1String("BOOKS.Mdb")),
                     qPrintable(e.text()));
        }
    }

    void deletedTableUnderAnOpenRecordset()
    {
        Database db = Database::open(dbPath);
        db.createTable(exampleTable());
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        // Two records, so that moveNext from the first has somewhere to go and must consult the
        // file.
        for (const char *name : {"A", "B"}) {
            rs.addNew();
            rs.setText(QStringLiteral("Name"), QLatin1String(name));
            rs.update();
        }
        rs.moveFirst();
        // Another window deletes the table while this one has it open.
        Database::open(dbPath).deleteTable(QStringLiteral("Titles"));
        EXPECT_ENGINE_ERROR(rs.moveNext(), ErrorCode::TableNotFound);
        EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("Titles")), ErrorCode::TableNotFound);
        EXPECT_ENGINE_ERROR(db.deleteTable(QStringLiteral("Titles")), ErrorCode::TableNotFound);
        // An engine table is refused for its name, although unlike Titles it is still there.
        EXPECT_ENGINE_ERROR(db.deleteTable(QStringLiteral("sqlite_sequence")),
                            ErrorCode::InvalidName);
    }

    // Another program moves a file over the open one (or deletes it): the connection
    // still reads the old file, and every write says what happened to the user's file.
    void fileReplacedUnderTheProgram_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("moved over") << true;
        QTest::newRow("deleted") << false;
    }
    void fileReplacedUnderTheProgram()
    {
        QFETCH(bool, replaced);
        Database db = Database::open(dbPath);
        db.createTable(exampleTable());
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("kept"));
        rs.update();
        // Made in the same environment as BOOKS.Mdb, so it can be renamed over it. The C function
        // is used because QFile::rename does not replace an existing file.
        const QString other = env->path(QStringLiteral("other.Mdb"));
        Database::create(other, QLatin1String(Database::GeneralCollatingOrder));
        if (replaced)
            QVERIFY(::rename(QFile::encodeName(other).constData(),
                             QFile::encodeName(dbPath).constData())
                    == 0);
        else
            QVERIFY(QFile::remove(dbPath));
        rs.moveFirst(); // still the old file's records
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("kept"));
        // Runs a write that has to fail and checks code and message: what happened, what to do,
        // and which file. A failed check returns from the lambda only, so the test itself
        // continues.
        auto refused = [&](const std::function<void()> &write) {
            try {
                write();
                QFAIL("wrote to a file that is no longer there");
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), ErrorCode::FileReplaced);
                QVERIFY2(e.text().contains(QLatin1String("replaced"))
                             && e.text().contains(QLatin1String("open it again"))
                             && e.text().contains(QLatin1String("BOOKS.Mdb")),
                         qPrintable(e.text()));
            }
        };
        // The three calls form one attempt, so it does not matter which of them notices the
        // replaced file.
        refused([&] {
            rs.edit();
            rs.setText(QStringLiteral("Name"), QStringLiteral("lost?"));
            rs.update();
        });
        // Drops the edit left open by the refused attempt before the next write is tried.
        rs.cancelUpdate();
        refused([&] { db.createTable(exampleTable(QStringLiteral("More"))); });
        // In the deleted case there is no file at dbPath to open again.
        if (!replaced)
            return;
        // Opened again, the file is the new one and takes writes.
        Database again = Database::open(dbPath);
        // An empty list shows that this handle reads the file moved into place; the old one still
        // had Titles.
        QVERIFY(userTables(again).isEmpty());
        again.createTable(exampleTable(QStringLiteral("More")));
        QCOMPARE(userTables(again), QStringList {QStringLiteral("More")});
    }

    void lockHeldByAnotherProgram()
    {
        Database::setBusyTimeout(200);
        Database db = Database::open(dbPath);
        db.createTable(exampleTable());
        Recordset rs = db.openRecordset(QStringLiteral("Titles"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("first"));
        rs.update();

        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(dbPath).constData(), &other), SQLITE_OK);
        // Takes SQLite's reserved lock at once, without writing anything. Other connections can
        // still read but get a busy error when they try to write.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        const QByteArray before = hashOf(dbPath);
        rs.moveFirst(); // reading goes on while the other holds its write lock
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("first"));
        rs.addNew();
        rs.setText(QStringLiteral("Name"), QStringLiteral("second"));
        try {
            rs.update();
            QFAIL("stored under a lock");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::DatabaseInUse);
            QVERIFY(e.text().contains(QStringLiteral("in use by another program")));
        }
        EXPECT_ENGINE_ERROR(db.createTable(exampleTable(QStringLiteral("Other"))),
                            ErrorCode::DatabaseInUse);
        // Neither the refused record nor the refused table left a trace in the file.
        QCOMPARE(hashOf(dbPath), before);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The pending new record survived the refusal and goes in now.
        rs.update();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("second"));
        Database::setBusyTimeout(3000);
    }
};

// These tests need no windows, so a core application is enough and no display is required. The
// class is declared in a source file and uses Q_OBJECT, so the moc output has to be included after
// it.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
