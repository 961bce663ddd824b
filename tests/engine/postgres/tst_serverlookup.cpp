/*
 * Checks that lookups, streamed reads and bulk appends on a PostgreSQL database give the answers
 * the engine gives elsewhere. One list of names is turned into the same records on the server and
 * in a file database, and the server's results are compared with the engine's own pattern matching
 * or with the file's results, order included. The lookup tests share one server database and leave
 * its records unchanged; tests that add records work on a database of their own, with a second
 * session to write or count rows independently of the engine.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/Pattern.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/postgres/ServerConnection.h"
#include "engine/postgres/ServerLookup.h"

#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"

#include <QtTest>

using namespace engine;

namespace {

// The position in this list matters: fill() derives the other fields from it, and the record's ID
// is the position plus one. New names therefore belong at the end, and the counts in the tests
// have to be checked again. The null string last stands for a record without a Name.
const QStringList Values {
    QStringLiteral("Smith"),
    QStringLiteral("smythe"),
    QStringLiteral("SMALL"),
    QStringLiteral("Ärger"),
    QStringLiteral("ärger"),
    QStringLiteral("abba"),
    QStringLiteral("Zed"),
    QStringLiteral("ΣΊΣΥΦΟΣ"),
    QStringLiteral("σίσυφος"),
    QStringLiteral("straße"),
    QStringLiteral("STRASSE"),
    QStringLiteral("x%_\\"),
    QStringLiteral("a]b"),
    QStringLiteral("K-9"),
    QStringLiteral("\u212A-9"),
    QStringLiteral("\u017Fun"),
    QStringLiteral("sun"),
    QStringLiteral("ς"),
    QStringLiteral("line\nbreak"),
    QStringLiteral("[x]"),
    QStringLiteral("B"),
    QStringLiteral("^$.*+?()|{}"),
    QString(),
};

// Works on a server and on a file database alike, which is what makes their results comparable.
// The fields follow from k: for k = 3 the record has ID 4, Pay 12.5, Born 2023-01-13, Ok false and
// N 30.
void fill(Database &db)
{
    db.createTable(TableDef {QStringLiteral("Words"),
                             0,
                             {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                              {QStringLiteral("Name"), Text, 40, 0},
                              {QStringLiteral("Pay"), Currency, 8, 0},
                              {QStringLiteral("Born"), Date, 8, 0},
                              {QStringLiteral("Ok"), Boolean, 1, 0},
                              {QStringLiteral("N"), Long, 4, 0}},
                             {{QStringLiteral("ByName"), QStringLiteral("Name")}}});
    Recordset rs = db.openRecordset(QStringLiteral("Words"));
    int k = 0;
    for (const QString &v : Values) {
        rs.addNew();
        // A Name that is not set is stored as Null, which the stream test relies on.
        if (!v.isNull())
            rs.setValue(QStringLiteral("Name"), v);
        rs.setText(QStringLiteral("Pay"),
                   k % 3 == 0 ? QStringLiteral("12.5") : QStringLiteral("0.125"));
        rs.setText(QStringLiteral("Born"), QDate(2023, 1, 10).addDays(k).toString(Qt::ISODate));
        rs.setValue(QStringLiteral("Ok"), k % 2 == 0);
        rs.setValue(QStringLiteral("N"), k * 10);
        rs.update();
        ++k;
    }
}

// Takes a condition in the engine's own statement language, not the server's SQL. The names come
// back in the order of the recordset, so comparing two results also compares their order.
QStringList found(const Database &db, const QString &where)
{
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Words WHERE ") + where);
    QStringList out;
    for (; !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

} // namespace

// m_db is shared, and the stream test expects exactly the records of fill() in it. A test that
// adds or changes records needs its own ServerFixture.
class TestServerLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void patternsMatchAsOnFiles();
    void criteria_data();
    void criteria();
    void valuesAreBoundNeverPasted();
    void aBeginningUsesTheIndex();
    void streamReadsEveryRecordInOrder();
    void appenderStoresAllOrNone();
    void aCopyTheServerRefusesIsReportedByItsCauseAndTheConnectionGoesOn();

private:
    std::unique_ptr<ServerFixture> m_server;
    // Declared after m_server so that it is destroyed first, before the fixture its database
    // belongs to.
    Database m_db;
};

void TestServerLookup::initTestCase()
{
    // The criteria write dates with the month first, such as '1/11/2023' for the record with k =
    // 1, so the default locale is fixed before any text is converted.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    REQUIRE_TEST_SERVER();
    m_server = std::make_unique<ServerFixture>();
    m_db = Database::open(m_server->uri());
    fill(m_db);
}

void TestServerLookup::cleanupTestCase()
{
    // The handle is let go before the fixture, because PostgreSQL does not drop a database while
    // another session is connected to it.
    m_db = Database();
    m_server.reset();
}

void TestServerLookup::patternsMatchAsOnFiles()
{
    // The server's regular expression decides exactly as the engine's own pattern does.
    const QStringList patterns {
        QStringLiteral("Sm*"),         QStringLiteral("*ab*"),      QStringLiteral("ä*"),
        QStringLiteral("σ*ς"),         QStringLiteral("*SS*"),      QStringLiteral("[a-c]*"),
        QStringLiteral("[!a-c]*"),     QStringLiteral("[A-a]*"),    QStringLiteral("x%_\\"),
        QStringLiteral("a]b"),         QStringLiteral("[[]x[]]"),   QStringLiteral("k-#"),
        QStringLiteral("?-9"),         QStringLiteral("s*"),        QStringLiteral("[r-t]un"),
        QStringLiteral("*\n*"),        QStringLiteral("[]B"),       QStringLiteral("[!]"),
        QStringLiteral("^$.*+?()|{}"), QStringLiteral("[z-a]*"),    QStringLiteral("[*]*"),
        QStringLiteral("[-x]*"),       QStringLiteral("[ä-ö]rger"), QStringLiteral("*"),
    };
    for (const QString &p : patterns) {
        const Pattern pattern(p);
        QStringList expected;
        // The expected names are gathered in the order of Values, which is also the order of the
        // IDs. Null is left out because no pattern finds it, not even "*".
        for (const QString &v : Values)
            if (!v.isNull() && pattern.matches(v))
                expected << v;
        QString quoted = p;
        // A quote inside a literal is written twice. None of the patterns above has one, but a new
        // one may.
        quoted.replace(u'\'', QStringLiteral("''"));
        QCOMPARE(found(m_db, QStringLiteral("Name LIKE '%1'").arg(quoted)), expected);
    }
}

void TestServerLookup::criteria_data()
{
    // What a file database finds for the same records is the answer.
    QTest::addColumn<QString>("where");
    // A lower bound for the file's result, so that a row cannot pass merely because both databases
    // find nothing. With 0 only the agreement of the two is checked.
    QTest::addColumn<int>("atLeast");
    QTest::newRow("equal ignores case") << "Name = 'SMITH'" << 1;
    QTest::newRow("equal over Unicode") << "Name = 'äRGER'" << 2;
    QTest::newRow("sharp s stays") << "Name = 'strasse'" << 1;
    QTest::newRow("final sigma") << "Name = 'Σ'" << 1;
    // Of the names with one character, "ς" and "B", the first condition removes "B", since
    // equality ignores case.
    QTest::newRow("not equal") << "Name <> 'b' And Name LIKE '?'" << 1;
    QTest::newRow("greater in the collating order") << "Name > 'Zeb' Or Name < 'Ärgerlich'" << 3;
    QTest::newRow("folded alike is no greater") << "Name > 'smith' And Name < 'smiti'" << 0;
    QTest::newRow("not like") << "Name NOT LIKE '*a*' And Name NOT LIKE '*s*'" << 3;
    // The stored 12.5 has to be matched as the text "12.50", with two decimals.
    QTest::newRow("currency as shown") << "Pay LIKE '12.50'" << 3;
    QTest::newRow("currency compared") << "Pay > '1' And N < '40'" << 1;
    QTest::newRow("yes/no as shown") << "Ok LIKE 'T*' And N < '50'" << 2;
    QTest::newRow("number as shown") << "N LIKE '1*'" << 2;
    QTest::newRow("date as shown") << "Born LIKE '1/1#/2023'" << 5;
    QTest::newRow("date compared") << "Born = '1/11/2023'" << 1;
    // Born runs from 1/10 to 2/1/2023, so only the last two records, 1/31 and 2/1, are later.
    // Comparing as text would get 2/1 right only by chance.
    QTest::newRow("date later") << "Born > '1/30/2023'" << 2;
    // 1e20 does not fit a four-byte Long, yet the comparison must hold for every N rather than
    // fail. The records with N 210 and 220 remain.
    QTest::newRow("number beyond the field") << "N < '1e20' And N > '200'" << 1;
    // And binds tighter than Or, so the record with N 0 is found whatever its name. Read from left
    // to right, the condition would ask for the name "x" in both cases and find nothing.
    QTest::newRow("and before or") << "N = '0' Or N = '10' And Name = 'x'" << 1;
}

void TestServerLookup::criteria()
{
    QFETCH(QString, where);
    QFETCH(int, atLeast);
    // Declared before the database so that the folder is removed only after the file's handle is
    // gone.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("same.Mdb"));
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    Database file = Database::open(path);
    fill(file);
    const QStringList expected = found(file, where);
    // The file's own answer is checked first: if it is too short, the row is at fault and not the
    // server.
    QVERIFY2(expected.size() >= atLeast, qPrintable(expected.join(u',')));
    QCOMPARE(found(m_db, where), expected);
}

void TestServerLookup::valuesAreBoundNeverPasted()
{
    // The doubled quote keeps all of this one value, which no record has as its Name. Pasted into
    // SQL as it stands, it could end the literal and run the DROP.
    QCOMPARE(found(m_db, QStringLiteral("Name = 'x''; DROP TABLE \"Words\"; --'")), QStringList());
    QVERIFY(m_db.hasTable(QStringLiteral("Words")));
    EXPECT_ENGINE_ERROR(found(m_db, QStringLiteral("Nope = 'x'")),
                        ErrorCode::UnknownFieldInStatement);
    EXPECT_ENGINE_ERROR(found(m_db, QStringLiteral("N = 'ten'")), ErrorCode::DataTypeMismatch);
    EXPECT_ENGINE_ERROR(found(m_db, QStringLiteral("Name = 'x")), ErrorCode::SyntaxError);
}

void TestServerLookup::aBeginningUsesTheIndex()
{
    // The cast holds because m_db was opened from a server's address.
    auto &connection = static_cast<postgres::ServerConnection &>(*m_db.connection());
    // On a table this small the planner would read all rows even with a usable index. With
    // sequential scans discouraged, an index in the plan shows that the condition can use it.
    connection.session().exec(QStringLiteral("SET enable_seqscan = off"));
    for (const char *where : {"Name LIKE 'Sm*'", "Name = 'smith'", "Name LIKE 'Sm*h'"}) {
        // The translated condition is explained directly, with its values passed as parameters, so
        // the plan is that of the SQL the lookup produces.
        const auto condition = postgres::translateLookup(
            QStringLiteral("SELECT * FROM Words WHERE ") + QLatin1String(where), connection);
        postgres::PgResult plan = connection.session().exec(
            QStringLiteral("EXPLAIN SELECT \"ID\" FROM \"Words\" WHERE ") + condition.whereSql,
            condition.params);
        QString text;
        for (int r = 0; r < plan.rows(); ++r)
            text += plan.text(r, 0) + u'\n';
        QVERIFY2(text.contains(QLatin1String("fm_index_")), qPrintable(where + (u'\n' + text)));
    }
    // The session belongs to m_db, which later tests go on using, so the setting must not stay.
    connection.session().exec(QStringLiteral("RESET enable_seqscan"));

    // The few matches an index finds are read at once, in key order, however wide the
    // key range (slices would walk it).
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    fill(db);
    // Puts 100001 names that do not match between the IDs of fill(), 1 to 23, and the match at
    // 2000000. Reading the key range piece by piece would pass through all of them.
    other.query(QStringLiteral("INSERT INTO \"Words\" (\"ID\", \"Name\") SELECT g, 'w' || g FROM "
                               "generate_series(1000000, 1100000) g"));
    other.query(
        QStringLiteral("INSERT INTO \"Words\" (\"ID\", \"Name\") VALUES (2000000, 'smart')"));
    // Gives the planner fresh statistics, from which it can see how few names begin with "sm".
    other.query(QStringLiteral("ANALYZE \"Words\""));
    Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM Words WHERE Name LIKE 'Sm*'"));
    // Asked before any move, so the IDs must have been read completely on opening. The four are
    // Smith, smythe, SMALL and smart.
    QVERIFY(rs.idsComplete());
    QCOMPARE(rs.recordCount(), 4);
    rs.moveLast();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("smart"));
}

void TestServerLookup::streamReadsEveryRecordInOrder()
{
    RecordStream all(m_db, QStringLiteral("Words"));
    QCOMPARE(all.count(), qint64(Values.size()));
    QList<RecordStream::Raw> raw;
    int k = 0;
    while (all.next(raw)) {
        // Raw values are indexed in the order of the table's fields: 0 is ID, 1 Name, 3 Born and 4
        // Ok.
        QCOMPARE(raw[0].kind, RecordStream::Raw::Integer);
        QCOMPARE(raw[0].integer, qint64(k + 1));
        if (Values[k].isNull())
            QCOMPARE(raw[1].kind, RecordStream::Raw::Null);
        else
            QCOMPARE(QString::fromUtf8(raw[1].data, raw[1].size), Values[k]);
        QCOMPARE(QByteArray(raw[3].data, raw[3].size),
                 QDate(2023, 1, 10).addDays(k).toString(Qt::ISODate).toLatin1());
        QCOMPARE(raw[4].kind, RecordStream::Raw::Integer);
        // value() gives the converted field of the current record. Currency counts
        // ten-thousandths, so 12.5 is 125000 and 0.125 is 1250.
        QCOMPARE(all.value(2).value<CurrencyValue>().tenThousandths, k % 3 == 0 ? 125000 : 1250);
        ++k;
    }
    QCOMPARE(k, Values.size());
    RecordStream some(m_db, QStringLiteral("SELECT * FROM Words WHERE Name LIKE 's*'"));
    // Smith, smythe, SMALL, straße, STRASSE and sun. The name that begins with the long s, U+017F,
    // is not counted as an "s".
    QCOMPARE(some.count(), qint64(6));
}

void TestServerLookup::appenderStoresAllOrNone()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(TableDef {QStringLiteral("In"),
                             0,
                             {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                              {QStringLiteral("Name"), Text, 10, 0},
                              {QStringLiteral("Age"), Integer, 2, 0}},
                             {}});
    // The appender's set() addresses fields by their position in this list.
    const QList<FieldDef> fields = db.fieldDefs(QStringLiteral("In"));
    {
        RecordAppender appender(db, QStringLiteral("In"), fields);
        try {
            appender.transaction([&] {
                for (int i = 0; i < 3000; ++i) {
                    appender.set(0, QString::number(i + 100));
                    // Tab and backslash are the separator and the escape character of PostgreSQL's
                    // COPY text format, so they must be escaped on the way and come back
                    // unchanged.
                    appender.set(1, QStringLiteral("n\t\\%1").arg(i));
                    // Only the last of 3000 records is bad, so the 2999 stored before it have to
                    // be undone as well.
                    appender.set(2, i == 2999 ? QStringLiteral("old") : QStringLiteral("7"));
                    appender.store();
                }
            });
            QFAIL("a bad value was taken");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::DataTypeMismatch);
        }
    }
    // Counted from another session, which sees only what has been committed.
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"In\"")), QStringLiteral("0"));
    RecordAppender appender(db, QStringLiteral("In"), fields);
    appender.transaction([&] {
        for (int i = 0; i < 3000; ++i) {
            appender.set(0, QString::number(i + 100));
            appender.set(1, QStringLiteral("n\t\\%1").arg(i));
            // A null string stores Null, also in a number field.
            appender.set(2, QString());
            appender.store();
        }
    });
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"In\" WHERE \"Age\" IS NULL")),
             QStringLiteral("3000"));
    QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" FROM \"In\" WHERE \"ID\" = 3099")),
             QStringLiteral("n\t\\2999"));
    // Records added afterwards number on after the counter values copied in.
    Recordset rs = db.openRecordset(QStringLiteral("In"));
    rs.addNew();
    rs.update();
    // The highest copied ID is 2999 + 100 = 3099. A PostgreSQL sequence does not move on when
    // values are given explicitly, so without an adjustment the new record would get a low number.
    QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("3100"));
}

void TestServerLookup::aCopyTheServerRefusesIsReportedByItsCauseAndTheConnectionGoesOn()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(TableDef {
        QStringLiteral("In"),
        0,
        {{QStringLiteral("ID"), Long, 4, AutoIncrement}, {QStringLiteral("Name"), Text, 40, 0}},
        {}});
    const QList<FieldDef> fields = db.fieldDefs(QStringLiteral("In"));
    {
        // The second record repeats the first one's counter: the server refuses the copy
        // early, while many more records are still on their way.
        RecordAppender appender(db, QStringLiteral("In"), fields);
        try {
            appender.transaction([&] {
                for (int i = 0; i < 200000; ++i) {
                    // The IDs run 1, 1, 3, 4 and so on: the second record repeats the first, and 2
                    // is not used.
                    appender.set(0, QString::number(i == 1 ? 1 : i + 1));
                    appender.set(1, QStringLiteral("a name of some length, %1").arg(i));
                    appender.store();
                }
            });
            QFAIL("a repeated counter value was taken");
        } catch (const EngineError &e) {
            // The refusal arrives while the client is still sending. The error has to name the
            // repeated value, not a failure to send.
            QCOMPARE(e.code(), ErrorCode::ConstraintFailed);
        }
    }
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"In\"")), QStringLiteral("0"));
    // Uses the same handle on purpose: a connection left in the copy or in the failed transaction
    // would refuse this record.
    Recordset rs = db.openRecordset(QStringLiteral("In"));
    rs.addNew();
    rs.setText(QStringLiteral("Name"), QStringLiteral("after"));
    rs.update();
    QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" FROM \"In\"")), QStringLiteral("after"));
}

QTEST_GUILESS_MAIN(TestServerLookup)
#include "tst_serverlookup.moc"
