/*
 * Tests recordsets on PostgreSQL tables while a second user works on the same data. A test starts
 * a ServerFixture, connects a PgSession called other as that second user, opens a Database on the
 * same server and drives a Recordset through moves and edits. The other session changes rows or
 * tables behind the recordset, or reads what was really stored, so results are also checked from
 * outside the engine's connection. An edit runs from edit() or addNew() through the setters to
 * update() or cancelUpdate(), and a refusal arrives as an EngineError whose code is compared.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/Recordset.h"

#include "support/ExpectEngineError.h"
#include "support/PgSession.h"
#include "support/ServerFixture.h"

#include <QtTest>

using namespace engine;

namespace {

// The limits matter to the callers: Name takes 40 characters and Age two bytes, and tests here go
// just past both or widen them. The counter on ID gives the table the integer key that editing
// needs.
TableDef peopleTable()
{
    return TableDef {QStringLiteral("People"),
                     0,
                     {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                      {QStringLiteral("Name"), Text, 40, 0},
                      {QStringLiteral("Age"), Integer, 2, 0}},
                     {}};
}

// Walks the whole set, so it moves the caller's current record and leaves rs at the end. A caller
// that goes on with a record must call moveFirst() first. An empty set gives an empty list.
QStringList names(Recordset &rs)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

// ID is not set, because the counter supplies it. Without an age the record gets 0, not null.
// Afterwards the added record is the current one, which callers use to edit it straight away.
void add(Recordset &rs, const QString &name, int age = 0)
{
    rs.addNew();
    rs.setText(QStringLiteral("Name"), name);
    rs.setValue(QStringLiteral("Age"), age);
    rs.update();
}

} // namespace

// Has no data members: the slots keep fixture, sessions and recordsets as locals, so nothing
// passes from one test to the next through this object. The fixture is declared first because both
// connections take their address from it, and since locals are destroyed in reverse order it also
// outlives them.
class TestServerRecordset : public QObject
{
    Q_OBJECT

private slots:
    void valuesRoundTripExactly();
    void addEditDelete();
    void idsAreReadInSteps();
    void othersAddsAppearAfterARefreshAndDeletesAreSkipped();
    void aRecordChangedByAnotherUserIsNotOverwritten();
    void aRecordDeletedByAnotherUser();
    void aHeldRecordKeepsOtherWritersOff();
    void noLockIsHeldWhileTheUserTypes();
    void aTableWithoutIntegerKeyIsBrowsedOnly();
    void keysAtTheTopOfTheRange();
    void aTableWithoutCounterGetsAHiddenKey();
    void aDroppedTableIsReportedPlainly();
    void aTableChangedByAnotherUserOpensAsItIsNow();
    void aLostConnectionIsReportedAndTheNextCallReconnects();
};

// Writes through one recordset, which is closed at the end of its block, and reads through a new
// one. The compared values therefore come from the table and not from what the writing set still
// held.
void TestServerRecordset::valuesRoundTripExactly()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(TableDef {QStringLiteral("V"),
                             0,
                             {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                              {QStringLiteral("T"), Text, 20, 0},
                              {QStringLiteral("M"), Memo, 0, 0},
                              {QStringLiteral("B"), Boolean, 1, 0},
                              {QStringLiteral("Y"), Byte, 1, 0},
                              {QStringLiteral("I"), Integer, 2, 0},
                              {QStringLiteral("L"), Long, 4, 0},
                              {QStringLiteral("C"), Currency, 8, 0},
                              {QStringLiteral("S"), Single, 4, 0},
                              {QStringLiteral("D"), Double, 8, 0},
                              {QStringLiteral("W"), Date, 8, 0}},
                             {}});
    // Both kinds of quote, the backslash, the tab and the LIKE wildcards would be altered or break
    // the statement if the value were put into SQL without care. The two letters outside ASCII
    // show an encoding error.
    const QString text = QStringLiteral("Ä'\"\\\t%_ \u03A3");
    // The line feed stands before the carriage return, the reverse of the usual pair, so a
    // conversion of line ends would change the value. With the last letter it is 5003 characters
    // long.
    const QString memo = QString(5000, u'x') + QStringLiteral("\n\r\u00DF");
    // 30 December 1899 is day zero of OLE Automation dates, so this is a bare time of day:
    // 13:45:07 is about 0.573 of a day. A conversion that drops the day or shifts the time zone
    // shows up in the comparison.
    const QDateTime when(QDate(1899, 12, 30), QTime(13, 45, 7), Qt::UTC);
    {
        Recordset rs = db.openRecordset(QStringLiteral("V"));
        rs.addNew();
        rs.setValue(QStringLiteral("T"), text);
        rs.setValue(QStringLiteral("M"), memo);
        rs.setValue(QStringLiteral("B"), true);
        // 255, -32768 and 2147483647 are the upper end of Byte, the lower end of Integer and the
        // upper end of Long. PostgreSQL has no one-byte integer type, so 255 also shows that the
        // stored type is wide enough.
        rs.setValue(QStringLiteral("Y"), 255);
        rs.setValue(QStringLiteral("I"), -32768);
        rs.setValue(QStringLiteral("L"), 2147483647);
        // Given as text so that it never passes through a double, which could hold only a nearby
        // binary fraction. Counted in ten-thousandths it is -99999999999.9999 * 10000 =
        // -999999999999999, the whole number compared below.
        rs.setText(QStringLiteral("C"), QStringLiteral("-99999999999.9999"));
        rs.setText(QStringLiteral("S"), QStringLiteral("0.2"));
        rs.setText(QStringLiteral("D"), QStringLiteral("0.1"));
        rs.setValue(QStringLiteral("W"), when);
        rs.update();
        rs.addNew(); // every field null
        rs.update();
    }
    Recordset rs = db.openRecordset(QStringLiteral("V"));
    // A newly opened recordset already stands on its first record, so no moveFirst() is needed.
    // The counter starts at 1.
    QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 1);
    QCOMPARE(rs.value(QStringLiteral("T")).toString(), text);
    QCOMPARE(rs.value(QStringLiteral("M")).toString(), memo);
    QCOMPARE(rs.value(QStringLiteral("B")), QVariant(true));
    QCOMPARE(rs.value(QStringLiteral("Y")), QVariant(255));
    QCOMPARE(rs.value(QStringLiteral("I")), QVariant(-32768));
    QCOMPARE(rs.value(QStringLiteral("L")), QVariant(2147483647));
    QCOMPARE(rs.value(QStringLiteral("C")).value<CurrencyValue>().tenThousandths,
             -999999999999999LL);
    // 0.2 has no exact binary form, and a Single widened to a Double would print as 0.20000000298.
    // The text must be the short form that was typed.
    QCOMPARE(rs.text(QStringLiteral("S")), QStringLiteral("0.2"));
    QCOMPARE(rs.value(QStringLiteral("D")).toDouble(), 0.1);
    QCOMPARE(rs.value(QStringLiteral("W")).toDateTime(), when);
    rs.moveNext();
    // The counter is left out because it gets a number even when no field was set. For the others
    // null must stay null: a Boolean may not come back as false, nor a number as 0.
    for (const FieldDef &f : rs.fields())
        if (!f.isAutoIncrement())
            QVERIFY2(rs.isNull(f.name), qPrintable(f.name));
    // The server keeps the amount exact, not as a real.
    QCOMPARE(other.value(QStringLiteral("SELECT \"C\"::text FROM \"V\" WHERE \"ID\" = 1")),
             QStringLiteral("-99999999999.9999"));
}

void TestServerRecordset::addEditDelete()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    // An empty set is before its first and after its last record at once.
    QVERIFY(rs.bof() && rs.eof());
    for (const char *n : {"Ann", "Bob", "Cy"})
        add(rs, QString::fromLatin1(n));
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Cy")); // the new record is current
    // The number given by the server is read back into the new record by update(), without opening
    // the set again.
    QCOMPARE(rs.text(QStringLiteral("ID")), QStringLiteral("3"));
    rs.moveFirst();
    rs.moveNext();
    rs.edit();
    rs.setText(QStringLiteral("Name"), QStringLiteral("Bobby"));
    rs.update();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Bobby"));
    rs.deleteCurrent();
    QVERIFY(!rs.hasCurrent());
    // The deleted record leaves a gap with no current record, and moveNext() goes from there to
    // the one that followed. If the delete had already stepped on to Cy, this move would run past
    // the end.
    rs.moveNext();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Cy"));
    QCOMPARE(rs.recordCount(), 2);
    Recordset again = db.openRecordset(QStringLiteral("People"));
    QCOMPARE(names(again), QStringList({"Ann", "Cy"}));
    // A refused value changes nothing; a refused record leaves its values to correct.
    again.moveFirst();
    again.edit();
    // A two-byte Integer ends at 32767, so 40000 is refused, and 41 characters are one more than
    // Name takes. Both refusals come from the setter, before update() is called, and leave the
    // edit open for cancelUpdate().
    EXPECT_ENGINE_ERROR(again.setText(QStringLiteral("Age"), QStringLiteral("40000")),
                        ErrorCode::ValueOutOfRange);
    EXPECT_ENGINE_ERROR(again.setText(QStringLiteral("Name"), QString(41, u'x')),
                        ErrorCode::TextTooLong);
    again.cancelUpdate();
    EXPECT_ENGINE_ERROR(again.update(), ErrorCode::NoEditInProgress);
}

void TestServerRecordset::idsAreReadInSteps()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    // Large enough that opening the set does not read all the ids, which the idsComplete() check
    // below confirms. With a small table the steps would not be tested.
    constexpr int N = 300000;
    // An INSERT returns no row, so value() is expected to give an empty string. The names follow
    // the counter: the record with ID n is called Pn.
    QCOMPARE(
        other.value(
            QStringLiteral(
                "INSERT INTO \"People\" (\"Name\") SELECT 'P' || g FROM generate_series(1, %1) g")
                .arg(N)),
        QString());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("P1"));
    QVERIFY(!rs.idsComplete());
    // The last record before the ids between are read; its position once they are.
    rs.moveLast();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("P%1").arg(N));
    // knownPosition() answers from what has been read and gives -1 while ids before the current
    // record are missing. absolutePosition(), used further down, reads them first.
    QCOMPARE(rs.knownPosition(), -1);
    rs.movePrevious();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("P%1").arg(N - 1));
    // A handler that returns false cancels the reading. Position N - 10 lies among the unread ids,
    // so setAbsolutePosition() has to read and meets the cancellation.
    rs.setProgressHandler([](int) { return false; });
    EXPECT_ENGINE_ERROR(rs.setAbsolutePosition(N - 10), ErrorCode::ReadCancelled);
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("P%1").arg(N - 1)); // nothing moved
    // Must be cleared before the next call, since absolutePosition() reads the same missing ids
    // and would be cancelled too.
    rs.setProgressHandler({});
    // Positions count from 0: the current record P299999 is at 299998, which is N - 2. In the same
    // way position 12345 below is P12346.
    QCOMPARE(rs.absolutePosition(), N - 2);
    QCOMPARE(rs.recordCount(), N);
    rs.setAbsolutePosition(12345);
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("P12346"));
    // Every id once, in order.
    Recordset whole = db.openRecordset(QStringLiteral("People"));
    // readAhead() reads a part of the ids per call and returns true when none are left. A count of
    // exactly N afterwards shows that no id was lost or read twice where two steps meet.
    while (!whole.readAhead(50)) { }
    QCOMPARE(whole.recordCount(), N);
    whole.moveLast();
    QCOMPARE(whole.absolutePosition(), N - 1);
}

void TestServerRecordset::othersAddsAppearAfterARefreshAndDeletesAreSkipped()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    for (const char *n : {"Ann", "Bob", "Cy", "Di"})
        add(rs, QString::fromLatin1(n));
    // Opened before the other user writes, so its ids include Bob and Cy and not Eve.
    Recordset open = db.openRecordset(QStringLiteral("People"));
    other.value(QStringLiteral("INSERT INTO \"People\" (\"Name\") VALUES ('Eve')"));
    other.value(QStringLiteral("DELETE FROM \"People\" WHERE \"Name\" IN ('Bob', 'Cy')"));
    // Walked twice on purpose: the first pass comes upon the two deleted records and skips them,
    // the second starts from what that pass left behind.
    QCOMPARE(names(open), QStringList({"Ann", "Di"}));
    QCOMPARE(names(open), QStringList({"Ann", "Di"}));
    Recordset refreshed = db.openRecordset(QStringLiteral("People"));
    QCOMPARE(names(refreshed), QStringList({"Ann", "Di", "Eve"}));
}

void TestServerRecordset::aRecordChangedByAnotherUserIsNotOverwritten()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"), 30);
    // There is no WHERE, which is enough because the table holds a single record.
    const auto otherSetsAge = [&](int age) {
        QCOMPARE(other.value(QStringLiteral("UPDATE \"People\" SET \"Age\" = %1").arg(age)),
                 QString());
    };

    // Changed after it was shown, before the edit began.
    otherSetsAge(31);
    // edit() compares the shown record with the one on the server, so the user learns of the
    // change before typing anything.
    EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::RecordChangedByAnotherUser);
    rs.moveFirst(); // reads what is there now
    QCOMPARE(rs.text(QStringLiteral("Age")), QStringLiteral("31"));

    // Changed while the user typed: the update is refused and keeps the typed values.
    rs.edit();
    // Only Name is typed while the other user changes only Age. It is still a conflict, because
    // the check is on the record and not on the edited fields.
    rs.setText(QStringLiteral("Name"), QStringLiteral("Annie"));
    otherSetsAge(32);
    // Caught by hand because the message is checked as well as the code. Reaching QFAIL means
    // update() returned normally.
    try {
        rs.update();
        QFAIL("the other user's change was overwritten");
    } catch (const EngineError &e) {
        QCOMPARE(e.code(), ErrorCode::RecordChangedByAnotherUser);
        QVERIFY(e.text().contains(QLatin1String("changed by another user")));
    }
    QCOMPARE(rs.editMode(), Recordset::EditMode::Edit);
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Annie"));
    // Name and age in one string show both halves at once: the typed Annie was not written and the
    // other user's 32 is still there.
    QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" || \"Age\" FROM \"People\"")),
             QStringLiteral("Ann32"));
    rs.cancelUpdate();

    // Deleting a record changed since it was read deletes nothing.
    otherSetsAge(33);
    EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::RecordChangedByAnotherUser);
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"People\"")), QStringLiteral("1"));
    // Reads the record again, so the version held is the one with age 33 and the same delete now
    // succeeds.
    rs.moveFirst();
    rs.deleteCurrent();
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"People\"")), QStringLiteral("0"));
}

// What a merge decides from the values it finds is written before anyone else may write.
void TestServerRecordset::aHeldRecordKeepsOtherWritersOff()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    // Needed to end the test at all: the write made inside the callback below waits for a lock
    // that is let go only after the callback returns, on this same thread. Without a timeout it
    // would wait for ever.
    other.query(QStringLiteral("SET lock_timeout = '200ms'"));
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"), 30);
    // The recordset still shows 30 at this point, so the 31 seen inside the callback proves that
    // holdCurrent() reads the record again.
    other.query(QStringLiteral("UPDATE \"People\" SET \"Age\" = 31"));
    bool othersWaited = false;
    rs.holdCurrent([&] {
        QCOMPARE(rs.text(QStringLiteral("Age")), QStringLiteral("31")); // read again
        try {
            other.query(QStringLiteral("UPDATE \"People\" SET \"Age\" = 32"));
        } catch (const std::runtime_error &e) {
            // Only PostgreSQL's lock timeout counts as having waited. Another error, or a write
            // that went through, leaves the flag false and fails the check after the hold.
            othersWaited = QString::fromUtf8(e.what()).contains(u"lock timeout");
        }
        rs.edit(); // no "changed by another user": the version read is the one held
        rs.setText(QStringLiteral("Name"), QStringLiteral("Annie"));
        rs.update();
    });
    QVERIFY(othersWaited);
    QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" || \"Age\" FROM \"People\"")),
             QStringLiteral("Annie31"));
    // If the lock were still held, this would run into the 200 ms timeout and throw.
    other.query(QStringLiteral("UPDATE \"People\" SET \"Age\" = 33")); // let go at the end

    // Deleted before it could be held: gone from the set, nothing run.
    other.query(QStringLiteral("DELETE FROM \"People\""));
    bool ran = false;
    EXPECT_ENGINE_ERROR(rs.holdCurrent([&] { ran = true; }), ErrorCode::RecordDeleted);
    QVERIFY(!ran);
    QVERIFY(!rs.hasCurrent());
}

void TestServerRecordset::aRecordDeletedByAnotherUser()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"));
    add(rs, QStringLiteral("Bob"));
    rs.moveFirst();
    rs.edit();
    rs.setText(QStringLiteral("Name"), QStringLiteral("Anne"));
    other.value(QStringLiteral("DELETE FROM \"People\" WHERE \"Name\" = 'Ann'"));
    // Reported as deleted and not as changed, since there is no row left to compare with.
    EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::RecordDeleted);
    QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM \"People\"")),
             QStringLiteral("1")); // not added back
    // The lost record leaves the set in the same state as a delete of one's own: moveNext() goes
    // on to the record after it.
    rs.moveNext();
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Bob"));
    other.value(QStringLiteral("DELETE FROM \"People\""));
    EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::RecordDeleted);
    // Both records were found missing, one by update() and one by deleteCurrent(), and each has
    // been taken out of the count.
    QCOMPARE(rs.recordCount(), 0);
}

void TestServerRecordset::noLockIsHeldWhileTheUserTypes()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"));
    rs.edit();
    rs.setText(QStringLiteral("Name"), QStringLiteral("Typed"));
    // The other user's write does not wait for this edit.
    other.query(QStringLiteral("SET lock_timeout = 200"));
    other.query(QStringLiteral("UPDATE \"People\" SET \"Age\" = 1"));
    // Counts locks of any strength on the table, apart from this session's own. Even a transaction
    // that had only read the table and stayed open would show here.
    QCOMPARE(other.value(QStringLiteral(
                 "SELECT count(*) FROM pg_locks l JOIN pg_class c ON c.oid = l.relation "
                 "WHERE c.relname = 'People' AND l.pid <> pg_backend_pid()")),
             QStringLiteral("0"));
}

void TestServerRecordset::aTableWithoutIntegerKeyIsBrowsedOnly()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    other.query(QStringLiteral("CREATE TABLE loose (\"Name\" text)"));
    // Put in out of alphabetical order, so the expected b, a shows that the rows are browsed as
    // the server gives them and not sorted.
    other.query(QStringLiteral("INSERT INTO loose VALUES ('b'), ('a')"));
    Database db = Database::open(server.uri());
    Recordset rs = db.openRecordset(QStringLiteral("loose"));
    QVERIFY(!rs.updatable());
    QCOMPARE(names(rs), QStringList({"b", "a"}));
    // names() left the set at its end. With a current record again, the refusal of edit() can only
    // be due to the table.
    rs.moveFirst();
    EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::NotUpdatable);
    EXPECT_ENGINE_ERROR(rs.addNew(), ErrorCode::NotUpdatable);
}

// The first record comes with the range's end: a first key that is the largest there is
// leaves nothing above it to read.
void TestServerRecordset::keysAtTheTopOfTheRange()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    other.query(QStringLiteral("CREATE TABLE top (\"ID\" bigint PRIMARY KEY, \"Name\" text)"));
    Database db = Database::open(server.uri());
    // 9223372036854775807 is the largest bigint, 2^63 - 1, so one more than it would overflow. In
    // the first case nothing follows the first key; in the second exactly one record does, and it
    // must not be missed.
    const struct
    {
        const char *rows;
        QStringList expected;
    } cases[]
        = {{"(9223372036854775807, 'max')", {"max"}},
           {"(9223372036854775806, 'below'), (9223372036854775807, 'max')", {"below", "max"}}};
    for (const auto &c : cases) {
        // The table is kept for both cases and emptied in between, and a new recordset is opened
        // for the new rows.
        other.query(QStringLiteral("DELETE FROM top"));
        other.query(QStringLiteral("INSERT INTO top VALUES %1").arg(QLatin1String(c.rows)));
        Recordset rs = db.openRecordset(QStringLiteral("top"));
        QCOMPARE(rs.text(QStringLiteral("Name")), c.expected.first());
        QCOMPARE(names(rs), c.expected);
        QCOMPARE(rs.recordCount(), int(c.expected.size()));
    }
}

void TestServerRecordset::aTableWithoutCounterGetsAHiddenKey()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(
        TableDef {QStringLiteral("Plain"), 0, {{QStringLiteral("Name"), Text, 10, 0}}, {}});
    // The added key is not listed among the fields, so callers see the table as it was defined.
    QCOMPARE(db.fieldDefs(QStringLiteral("Plain")).size(), 1);
    Recordset rs = db.openRecordset(QStringLiteral("Plain"));
    QVERIFY(rs.updatable());
    rs.addNew();
    rs.setText(QStringLiteral("Name"), QStringLiteral("x"));
    rs.update();
    // The set is not moved after addNew(), so this edit has to find the new row by a key the
    // caller never sees. A single y at the end shows that the row was changed and not added a
    // second time.
    rs.edit();
    rs.setText(QStringLiteral("Name"), QStringLiteral("y"));
    rs.update();
    QCOMPARE(names(rs), QStringList({"y"}));
}

void TestServerRecordset::aDroppedTableIsReportedPlainly()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"));
    other.value(QStringLiteral("DROP TABLE \"People\""));
    // Goes to the server even though the only record is already in the set, which is how the
    // missing table is noticed. Opening below must not rely on a remembered definition either.
    EXPECT_ENGINE_ERROR(rs.moveFirst(), ErrorCode::TableNotFound);
    EXPECT_ENGINE_ERROR(db.openRecordset(QStringLiteral("People")), ErrorCode::TableNotFound);
}

void TestServerRecordset::aTableChangedByAnotherUserOpensAsItIsNow()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    // Opens a new set on the same Database at every call, so a definition remembered from an
    // earlier call must be found out of date. An error in opening passes through to the caller,
    // which the last check uses.
    const auto fieldsOfASet = [&] {
        Recordset rs = db.openRecordset(QStringLiteral("People"));
        QStringList out;
        for (const FieldDef &f : rs.fields())
            out << f.name;
        return out;
    };
    QCOMPARE(fieldsOfASet(), QStringList({"ID", "Name", "Age"}));
    other.value(QStringLiteral("ALTER TABLE \"People\" ADD COLUMN \"Town\" text"));
    QCOMPARE(fieldsOfASet(), QStringList({"ID", "Name", "Age", "Town"}));
    // A column's type changed under statements kept prepared: read as it is now.
    other.query(QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Age\") VALUES ('Ann', 7)"));
    {
        Recordset rs = db.openRecordset(QStringLiteral("People"));
        QCOMPARE(rs.fields()[2].type, Integer);
        QCOMPARE(rs.value(QStringLiteral("Age")), QVariant(7));
    }
    // Widens the column from two bytes to four, so the same field must now be reported as Long and
    // its 7 be read in the new size.
    other.query(QStringLiteral("ALTER TABLE \"People\" ALTER COLUMN \"Age\" TYPE integer"));
    {
        Recordset rs = db.openRecordset(QStringLiteral("People"));
        QCOMPARE(rs.fields()[2].type, Long);
        QCOMPARE(rs.value(QStringLiteral("Age")), QVariant(7));
        rs.moveFirst();
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Ann"));
    }
    // Only a text's size changed: the same columns and types, another limit.
    other.query(QStringLiteral("ALTER TABLE \"People\" ALTER COLUMN \"Name\" TYPE varchar(60)"));
    {
        Recordset rs = db.openRecordset(QStringLiteral("People"));
        QCOMPARE(rs.fields()[1].size, 60);
        rs.edit();
        // 50 characters lie between the old limit of 40 and the new one of 60, so setText() would
        // refuse them if it still used the old size.
        rs.setText(QStringLiteral("Name"), QString(50, u'n')); // past the old 40
        rs.update();
    }
    // The new table has the old name but is a different one, with another column list, so the name
    // alone cannot tell whether a remembered definition still holds.
    other.query(QStringLiteral("DROP TABLE \"People\""));
    other.query(
        QStringLiteral("CREATE TABLE \"People\" (\"ID\" serial PRIMARY KEY, \"Other\" text)"));
    other.query(QStringLiteral("INSERT INTO \"People\" (\"Other\") VALUES ('x')"));
    QCOMPARE(fieldsOfASet(), QStringList({"ID", "Other"}));
    other.value(QStringLiteral("DROP TABLE \"People\""));
    EXPECT_ENGINE_ERROR(fieldsOfASet(), ErrorCode::TableNotFound);
}

void TestServerRecordset::aLostConnectionIsReportedAndTheNextCallReconnects()
{
    REQUIRE_TEST_SERVER();
    ServerFixture server;
    PgSession other(server.socketFolder(), server.databaseName());
    Database db = Database::open(server.uri());
    db.createTable(peopleTable());
    Recordset rs = db.openRecordset(QStringLiteral("People"));
    add(rs, QStringLiteral("Ann"));
    rs.edit();
    rs.setText(QStringLiteral("Name"), QStringLiteral("Anne"));
    // Ends every other session on this database, the recordset's included, and spares only the one
    // that runs the statement.
    other.value(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                               "WHERE datname = current_database() AND pid <> pg_backend_pid()"));
    // The loss is reported and not retried silently. The edit stays open, so the caller can simply
    // call update() again.
    EXPECT_ENGINE_ERROR(rs.update(), ErrorCode::ConnectionLost);
    QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("Anne")); // the typed value stays
    rs.update(); // on a new connection
    QCOMPARE(other.value(QStringLiteral("SELECT \"Name\" FROM \"People\"")),
             QStringLiteral("Anne"));
}

// The tests need no window, so this main runs without a GUI application. The moc file is included
// after it because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestServerRecordset)
#include "tst_serverrecordset.moc"
