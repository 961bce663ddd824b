#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/postgres/ServerConnection.h"
#include "engine/postgres/ServerSession.h"

#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"

#include <QtTest>

using namespace engine;

class TestServerDefinitions : public QObject
{
    Q_OBJECT

private slots:
    void passwordNeverKeptInTheName_data();
    void passwordNeverKeptInTheName();
    void sqlStatesMapOntoTheCatalogue_data();
    void sqlStatesMapOntoTheCatalogue();
    void connectionFailuresHavePlainWords();
    void opensAndNamesTheDatabase();
    void everyTypeRoundTrips();
    void createTableIsAllOrNothing();
    void namesAreCheckedAndQuoted();
    void indexesKeepTheCallersNames();
    void deleteTable();
    void otherToolsTablesMapToTheNearestTypes();
};

void TestServerDefinitions::passwordNeverKeptInTheName_data()
{
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("shown");
    QTest::newRow("user and password") << "postgresql://ann:secret@db.example:5433/shop"
                                       << "postgresql://ann@db.example:5433/shop";
    QTest::newRow("no password") << "postgresql://ann@db.example/shop"
                                 << "postgresql://ann@db.example/shop";
    QTest::newRow("password parameter") << "postgres:///shop?host=/run/pg&password=x%40y&user=ann"
                                        << "postgres:///shop?host=/run/pg&user=ann";
    QTest::newRow("colon in password") << "postgresql://ann:a:b@h/d"
                                       << "postgresql://ann@h/d";
    QTest::newRow("keyword form") << "host=/run/pg dbname=shop password='it\\'s'"
                                  << "dbname='shop' host='/run/pg'";
}

void TestServerDefinitions::passwordNeverKeptInTheName()
{
    QFETCH(QString, uri);
    QFETCH(QString, shown);
    QString got = postgres::ServerConnection::withoutPassword(uri);
    if (!uri.startsWith(QLatin1String("postgres"))) { // keyword order is libpq's
        QStringList parts = got.split(u' ');
        parts.sort();
        got = parts.join(u' ');
    }
    QCOMPARE(got, shown);
}

void TestServerDefinitions::sqlStatesMapOntoTheCatalogue_data()
{
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("message");
    QTest::addColumn<ErrorCode>("code");
    QTest::newRow("unique") << QByteArray("23505") << QString() << ErrorCode::ConstraintFailed;
    QTest::newRow("check") << QByteArray("23514") << QString() << ErrorCode::ConstraintFailed;
    QTest::newRow("undefined table")
        << QByteArray("42P01") << QString() << ErrorCode::TableNotFound;
    QTest::newRow("lock") << QByteArray("55P03") << QString() << ErrorCode::DatabaseInUse;
    QTest::newRow("serialization") << QByteArray("40001") << QString() << ErrorCode::DatabaseInUse;
    QTest::newRow("deadlock") << QByteArray("40P01") << QString() << ErrorCode::DatabaseInUse;
    QTest::newRow("read-only") << QByteArray("25006") << QString() << ErrorCode::ReadOnlyDatabase;
    QTest::newRow("shutdown") << QByteArray("57P01") << QString() << ErrorCode::ConnectionLost;
    QTest::newRow("connection") << QByteArray("08006") << QString() << ErrorCode::ConnectionLost;
    QTest::newRow("bad password") << QByteArray("28P01") << QString() << ErrorCode::LoginRefused;
    QTest::newRow("unforeseen") << QByteArray("XX000") << QString() << ErrorCode::InternalError;
    QTest::newRow("refused at connect")
        << QByteArray()
        << "connection to server on socket \"/x/.s.PGSQL.5432\" failed: No such file or directory"
        << ErrorCode::ServerUnreachable;
    QTest::newRow("password at connect") << QByteArray()
                                         << "connection to server at \"h\" failed: FATAL:  "
                                            "password authentication failed for user \"a\""
                                         << ErrorCode::LoginRefused;
    QTest::newRow("no database") << QByteArray() << "FATAL:  database \"nope\" does not exist"
                                 << ErrorCode::ServerDatabaseNotFound;
}

void TestServerDefinitions::sqlStatesMapOntoTheCatalogue()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, message);
    QFETCH(ErrorCode, code);
    const EngineError error
        = postgres::ServerSession::errorFor(state.isEmpty() ? nullptr : state.constData(), message);
    QCOMPARE(error.code(), code);
}

void TestServerDefinitions::connectionFailuresHavePlainWords()
{
    // A socket folder where no server listens: the server is down.
    QTemporaryDir empty;
    try {
        Database::open(QStringLiteral("postgresql:///shop?host=%1").arg(empty.path()));
        QFAIL("opened a server that is not there");
    } catch (const EngineError &e) {
        QCOMPARE(e.code(), ErrorCode::ServerUnreachable);
        QVERIFY2(e.text().contains(QLatin1String("cannot be reached")), qPrintable(e.text()));
    }
    REQUIRE_TEST_SERVER();
    ServerFixture db;
    QString missing = db.uri();
    missing.replace(db.databaseName(), QStringLiteral("no_such_db"));
    EXPECT_ENGINE_ERROR(Database::open(missing), ErrorCode::ServerDatabaseNotFound);
    EXPECT_ENGINE_ERROR(Database::open(db.uri(QStringLiteral("no_such_role"))),
                        ErrorCode::LoginRefused);
}

void TestServerDefinitions::opensAndNamesTheDatabase()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    const Database db = Database::open(server.uri());
    QVERIFY(db.isServer());
    QCOMPARE(db.displayName(), server.databaseName() + QStringLiteral("@localhost"));
    QCOMPARE(db.filePath(), server.uri());
    QVERIFY(!db.isReadOnly());
    QVERIFY(db.tableDefs().isEmpty());
    // One connection for every handle on the same database.
    QCOMPARE(Database::open(server.uri()).connection(), db.connection());
}

void TestServerDefinitions::everyTypeRoundTrips()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    const QList<FieldDef> fields {
        {QStringLiteral("ID"), Long, 4, AutoIncrement},
        {QStringLiteral("Name"), Text, 30, Updatable},
        {QStringLiteral("Notes"), Memo, 0, Updatable},
        {QStringLiteral("Flag"), Boolean, 1, Updatable},
        {QStringLiteral("Small"), Byte, 1, Updatable},
        {QStringLiteral("Count"), Integer, 2, Updatable},
        {QStringLiteral("Big"), Long, 4, Updatable},
        {QStringLiteral("Pay"), Currency, 8, Updatable},
        {QStringLiteral("Ratio"), Single, 4, Updatable},
        {QStringLiteral("Exact"), Double, 8, Updatable},
        {QStringLiteral("Born"), Date, 8, Updatable},
    };
    db.createTable(TableDef {QStringLiteral("Everything"), 0, fields, {}});
    const TableDef back = db.tableDef(QStringLiteral("everything"));
    QCOMPARE(back.name, QStringLiteral("Everything"));
    QCOMPARE(back.fields.size(), fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        QCOMPARE(back.fields[i].name, fields[i].name);
        QCOMPARE(back.fields[i].type, fields[i].type);
        QCOMPARE(back.fields[i].size, fields[i].size);
        QCOMPARE(back.fields[i].attributes, fields[i].attributes);
    }
    // The byte's range is the server's rule too, for other tools that write the table.
    try {
        other.query(QStringLiteral("INSERT INTO \"Everything\" (\"Small\") VALUES (256)"));
        QFAIL("the server took 256 for a byte");
    } catch (const std::runtime_error &e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(QLatin1String("check constraint")), e.what());
    }
    other.query(QStringLiteral("INSERT INTO \"Everything\" (\"Small\") VALUES (255)"));
}

void TestServerDefinitions::createTableIsAllOrNothing()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    const TableDef bad {QStringLiteral("Half"),
                        0,
                        {{QStringLiteral("Name"), Text, 10, 0}},
                        {{QStringLiteral("ByName"), QStringLiteral("Name")},
                         {QStringLiteral("ByNone"), QStringLiteral("None")}}};
    EXPECT_ENGINE_ERROR(db.createTable(bad), ErrorCode::IndexFieldNotFound);
    QVERIFY(!db.hasTable(QStringLiteral("Half")));
    QCOMPARE(other.value(
                 QStringLiteral("SELECT count(*) FROM pg_class WHERE relname LIKE 'fm_index_%'")),
             QStringLiteral("0"));

    db.createTable(
        TableDef {QStringLiteral("Half"), 0, {{QStringLiteral("Name"), Text, 10, 0}}, {}});
    // Names compare ignoring case, as on files, though the server's own do not.
    EXPECT_ENGINE_ERROR(db.createTable(TableDef {
                            QStringLiteral("HALF"), 0, {{QStringLiteral("X"), Text, 10, 0}}, {}}),
                        ErrorCode::TableExists);
    EXPECT_ENGINE_ERROR(db.createTable(TableDef {
                            QStringLiteral("T"), 0, {{QStringLiteral("X"), Text, 300, 0}}, {}}),
                        ErrorCode::InvalidFieldSize);
    EXPECT_ENGINE_ERROR(db.createTable(TableDef {
                            QStringLiteral("T"),
                            0,
                            {{QStringLiteral("X"), Text, 3, 0}, {QStringLiteral("x"), Long, 4, 0}},
                            {}}),
                        ErrorCode::DuplicateFieldName);
    EXPECT_ENGINE_ERROR(db.createTable(TableDef {QStringLiteral("T"), 0, {}, {}}),
                        ErrorCode::NoFields);
}

void TestServerDefinitions::namesAreCheckedAndQuoted()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    // Names that would be SQL if pasted in are just names.
    const QString table = QStringLiteral("Bad\"; DROP TABLE x; --");
    const QString field = QStringLiteral("it's \"quoted\"");
    db.createTable(TableDef {table, 0, {{field, Text, 10, 0}}, {{QStringLiteral("a'b"), field}}});
    const TableDef back = db.tableDef(table);
    QCOMPARE(back.fields.first().name, field);
    QCOMPARE(back.indexes.first().name, QStringLiteral("a'b"));
    // The server would cut a name past 63 bytes and could make two names one.
    EXPECT_ENGINE_ERROR(
        db.createTable(
            TableDef {QString(40, QChar(0x00E9)), 0, {{QStringLiteral("X"), Text, 3, 0}}, {}}),
        ErrorCode::InvalidName);
    EXPECT_ENGINE_ERROR(
        db.createTable(TableDef {
            QStringLiteral("T"), 0, {{QStringLiteral("filemint_rowid"), Text, 3, 0}}, {}}),
        ErrorCode::InvalidName);
}

void TestServerDefinitions::indexesKeepTheCallersNames()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    // The caller's index names are per table; two tables may use the same one.
    for (const QString &table : {QStringLiteral("A"), QStringLiteral("B")})
        db.createTable(TableDef {table,
                                 0,
                                 {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                                  {QStringLiteral("Name"), Text, 20, 0},
                                  {QStringLiteral("Age"), Integer, 2, 0}},
                                 {{QStringLiteral("PrimaryKey"), QStringLiteral("Name")}}});
    db.createIndex(QStringLiteral("b"), IndexDef {QStringLiteral("ByAge"), QStringLiteral("Age")});
    EXPECT_ENGINE_ERROR(db.createIndex(QStringLiteral("B"),
                                       IndexDef {QStringLiteral("byage"), QStringLiteral("Name")}),
                        ErrorCode::DuplicateIndexName);
    EXPECT_ENGINE_ERROR(db.createIndex(QStringLiteral("Nope"),
                                       IndexDef {QStringLiteral("X"), QStringLiteral("Name")}),
                        ErrorCode::TableNotFound);
    const TableDef b = db.tableDef(QStringLiteral("B"));
    QCOMPARE(b.indexes.size(), 2);
    QCOMPARE(b.indexes[0].name + u'/' + b.indexes[0].field + u' ' + b.indexes[1].name + u'/'
                 + b.indexes[1].field,
             QStringLiteral("ByAge/Age PrimaryKey/Name"));
    QCOMPARE(db.tableDef(QStringLiteral("A")).indexes.size(), 1);
}

void TestServerDefinitions::deleteTable()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(TableDef {QStringLiteral("Gone"), 0, {{QStringLiteral("X"), Text, 3, 0}}, {}});
    db.deleteTable(QStringLiteral("gone"));
    QVERIFY(!db.hasTable(QStringLiteral("Gone")));
    EXPECT_ENGINE_ERROR(db.deleteTable(QStringLiteral("Gone")), ErrorCode::TableNotFound);
}

void TestServerDefinitions::otherToolsTablesMapToTheNearestTypes()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    QCOMPARE(
        other.value(QStringLiteral(
            "CREATE TABLE other (id bigserial PRIMARY KEY, code char(3), title varchar, body text, "
            "n numeric(10,2), at timestamptz, day date, tag uuid, big bigint)")),
        QString());
    const Database db = Database::open(server.uri());
    const TableDef def = db.tableDef(QStringLiteral("other"));
    QStringList got;
    for (const FieldDef &f : def.fields)
        got << QStringLiteral("%1:%2:%3:%4").arg(f.name).arg(f.type).arg(f.size).arg(f.attributes);
    // bigserial is a key but no identity: an ordinary 64-bit Long; uuid has no field type here
    // and is shown as the server writes it, not edited.
    QCOMPARE(got,
             QStringList({"id:4:8:32", "code:10:3:32", "title:12:0:32", "body:12:0:32", "n:7:8:32",
                          "at:8:8:32", "day:8:8:32", "tag:12:0:0", "big:4:8:32"}));
    // Their values are read, looked up and streamed in the forms of the nearest type.
    other.value(
        QStringLiteral("INSERT INTO other (code, day, at, tag, n) VALUES ('ab', '2024-02-29', "
                       "'2024-03-01 10:20:30+00', 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11', 12.5)"));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Recordset rs
        = db.openRecordset(QStringLiteral("SELECT * FROM other WHERE day LIKE '2/29/2024' And tag "
                                          "LIKE 'a0EE*' And at LIKE '* 10:20:30' And n > '12'"));
    QVERIFY(!rs.eof());
    QCOMPARE(rs.text(QStringLiteral("code")), QStringLiteral("ab "));
    QCOMPARE(rs.text(QStringLiteral("day")), QStringLiteral("2/29/2024"));
    QCOMPARE(rs.text(QStringLiteral("at")), QStringLiteral("3/1/2024 10:20:30"));
    RecordStream stream(db, QStringLiteral("other"));
    QList<RecordStream::Raw> raw;
    QVERIFY(stream.next(raw));
    QCOMPARE(QByteArray(raw[6].data, raw[6].size), QByteArray("2024-02-29"));
    QCOMPARE(QByteArray(raw[5].data, raw[5].size), QByteArray("2024-03-01 10:20:30"));
}

QTEST_GUILESS_MAIN(TestServerDefinitions)
#include "tst_serverdefinitions.moc"
