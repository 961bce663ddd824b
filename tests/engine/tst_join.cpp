/*
 * Checks record sets that join two tables on one field of each, with order lines as the first
 * table and customers as the second. The tests fill both tables through add(), open the join by
 * its definition or as source text, and compare what pairs() reads with the pairs expected. They
 * follow the join from its reading, in slices if it is big, through changes made elsewhere to
 * edits stored in the first table, and also check the stream, read-only joins and refused
 * definitions. The shared state is db and its folder, which init() makes anew for each test.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/History.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"

#include "support/ExpectEngineError.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace engine;

namespace {

using Pairs = QList<QStringList>;

// Each record of the join as its order's name and the customer's name ("" for none).
Pairs pairs(Recordset &rs)
{
    // Walks the whole set and leaves it past the last record, so a caller has to move before using
    // the current record again. The second table's field is asked for with its table's name, as a
    // plain "Name" is the order's.
    Pairs out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << QStringList {rs.text(QStringLiteral("Name")),
                            rs.text(QStringLiteral("Customers.Name"))};
    return out;
}

} // namespace

class TestJoin : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env;
    Database db;

    // Fields and values belong together by index, so the lists must be equally long. The id is
    // left to the counter, so the order of the calls decides it; an invalid QVariant leaves the
    // field without a value.
    void add(const QString &table, const QStringList &fields, const QVariantList &values)
    {
        Recordset rs = db.openRecordset(table);
        rs.addNew();
        for (int i = 0; i < fields.size(); ++i)
            rs.setValue(fields[i], values[i]);
        rs.update();
    }
    // Joins Cust of an order with Code of a customer. With all set, an order without a customer
    // stays in the join with empty second fields; otherwise it is left out. The condition stays
    // empty for the tests to fill in.
    Database::JoinDef join(bool all) const
    {
        return {QStringLiteral("Order Lines"), QStringLiteral("Cust"), QStringLiteral("Customers"),
                QStringLiteral("Code"), all};
    }
    // Changes the first record of table whose field holds from to to, or deletes it.
    void change(const QString &table,
                const QString &field,
                const QVariant &from,
                const QVariant &to,
                bool remove = false)
    {
        // Opens a set of its own, so for a join already open the change comes from elsewhere and
        // has to be noticed when its records are read again.
        Recordset rs = db.openRecordset(table);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            if (rs.value(field) != from)
                continue;
            if (remove) {
                rs.deleteCurrent();
            } else {
                rs.edit();
                rs.setValue(field, to);
                rs.update();
            }
            // Only the first match is changed. Leaving here also means that the loop does not move
            // on from a record it has just deleted.
            return;
        }
        // Without this a mistyped value would change nothing, and the test would go on as if the
        // join had failed to notice.
        QFAIL("no such record");
    }

private slots:
    // QTest calls this before each test function and cleanup() after it, so ids start at 1 each
    // time and no test depends on another's records.
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        const QString path = env->path(QStringLiteral("SHOP.Mdb"));
        Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
        db = Database::open(path);
        // The same field name in both tables, a table name that needs brackets.
        TableDef customers;
        customers.name = QStringLiteral("Customers");
        customers.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                            {QStringLiteral("Code"), Long, 4, Updatable},
                            {QStringLiteral("Name"), Text, 20, Updatable}};
        db.createTable(customers);
        TableDef orders;
        orders.name = QStringLiteral("Order Lines");
        // Cust is an Integer of 2 bytes and Code a Long of 4, so these joins also match numbers of
        // different width. The counter matters too: without one in the first table a join can only
        // be shown.
        orders.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                         {QStringLiteral("Name"), Text, 20, Updatable},
                         {QStringLiteral("Cust"), Integer, 2, Updatable}};
        db.createTable(orders);
    }
    void cleanup()
    {
        // The database is let go before the environment that holds its file.
        db = Database();
        env.reset();
    }

    void meaning()
    {
        guarded([&] {
            const QStringList c {QStringLiteral("Code"), QStringLiteral("Name")};
            add(QStringLiteral("Customers"), c, {1, QStringLiteral("Ann")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bob")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bea")}); // a duplicate key
            const QStringList o {QStringLiteral("Name"), QStringLiteral("Cust")};
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o1"), 1});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o2"), 2});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o3"), 9});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o4"), QVariant()});

            Recordset matched = db.openJoin(join(false));
            // Cust 2 fits both Bob and Bea, so o2 appears twice, in the order the customers were
            // added. The 9 of o3 fits no code and the missing value of o4 fits nothing, so both
            // are left out here.
            QCOMPARE(pairs(matched), (Pairs {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}}));
            QCOMPARE(matched.recordCount(), 3);
            Recordset all = db.openJoin(join(true));
            QCOMPARE(pairs(all),
                     (Pairs {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}, {"o3", ""}, {"o4", ""}}));
            QCOMPARE(all.recordCount(), 5);
            QStringList names;
            for (const FieldDef &f : all.fields())
                names << f.name;
            // The first table's fields keep their names and come first; the second's carry their
            // table's name, so both Name fields can be told apart. Customers.Name is at index 5,
            // which the stream test uses.
            QCOMPARE(names,
                     (QStringList {"ID", "Name", "Cust", "Customers.ID", "Customers.Code",
                                   "Customers.Name"}));
            all.moveFirst();
            QCOMPARE(all.value(QStringLiteral("Customers.ID")), QVariant(1));
            // The first table's fields are written, the second's never; nothing is added.
            QStringList writable;
            for (const FieldDef &f : all.fields())
                if (f.isUpdatable())
                    writable << f.name;
            // ID is missing because it is a counter, the other three because they belong to
            // Customers.
            QCOMPARE(writable, (QStringList {"Name", "Cust"}));
            QVERIFY(all.updatable());
            // The set as a whole counts as updatable, yet it takes no new records: edit() works
            // where addNew() is refused.
            EXPECT_ENGINE_ERROR(all.addNew(), ErrorCode::NotUpdatable);
            all.edit();
            EXPECT_ENGINE_ERROR(all.setValue(QStringLiteral("Customers.Name"), QStringLiteral("x")),
                                ErrorCode::NotUpdatable);
            // The refusal came from setValue() and left the edit open, so it is ended here before
            // the set is moved.
            all.cancelUpdate();

            // Changed after the set opened: a renamed customer shows as it is now, one whose
            // key changed or that was deleted leaves its order's second fields empty, and an
            // order deleted is passed over.
            change(QStringLiteral("Customers"), QStringLiteral("Name"), QStringLiteral("Bob"),
                   QStringLiteral("Rob"));
            change(QStringLiteral("Customers"), QStringLiteral("Name"), QStringLiteral("Bea"), {},
                   true);
            // Ann's code no longer equals the 1 in o1, so that order loses its partner without
            // being touched itself.
            change(QStringLiteral("Customers"), QStringLiteral("Code"), 1, 5);
            change(QStringLiteral("Order Lines"), QStringLiteral("Name"), QStringLiteral("o3"), {},
                   true);
            // The pairs were fixed when the set opened, so even the join of matched orders keeps
            // o1 and the second o2, now with empty customer fields. Opened anew it would give only
            // o2 with Rob.
            QCOMPARE(pairs(matched), (Pairs {{"o1", ""}, {"o2", "Rob"}, {"o2", ""}}));
            QCOMPARE(pairs(all), (Pairs {{"o1", ""}, {"o2", "Rob"}, {"o2", ""}, {"o4", ""}}));
            all.moveLast();
            QCOMPARE(all.text(QStringLiteral("Name")), QStringLiteral("o4"));
            // Positions count pairs from 0: o1 is at 0 and the two pairs of o2 are at 1 and 2, so
            // this is the one that was Bea's.
            all.setAbsolutePosition(2);
            QCOMPARE(all.text(QStringLiteral("Name")), QStringLiteral("o2"));
            // The five pairs of the opening had positions 0 to 4, so 5 is beyond the end even if
            // the deleted o3 still has its place.
            EXPECT_ENGINE_ERROR(all.setAbsolutePosition(5), ErrorCode::NoCurrentRecord);

            // An order deleted through another set goes with all its pairs.
            all.setAbsolutePosition(3);
            // The id read here is that of o4, to be compared at the end with the last record once
            // o2 has gone.
            const qint64 o4 = all.currentId();
            all.setAbsolutePosition(1);
            const qint64 o2 = all.currentId();
            // Drops both pairs of o2 and gives the position of the first, 1; the second call finds
            // none left and gives -1. The count falls from 5 to 3. The set stood on o2, so it has
            // no current record until it is moved.
            QCOMPARE(all.letGo(o2), 1);
            QVERIFY(!all.hasCurrent());
            QCOMPARE(all.recordCount(), 3); // o3 is counted until a move passes it, as in every set
            QCOMPARE(all.letGo(o2), -1);
            all.moveLast();
            QCOMPARE(all.currentId(), o4);
        });
    }

    // A joined record's own fields are stored in its table, through the table's own set
    // (its history too); its partners are read again, as they are after the change.
    void editingTheFirstTable()
    {
        guarded([&] {
            const QStringList c {QStringLiteral("Code"), QStringLiteral("Name")};
            add(QStringLiteral("Customers"), c, {1, QStringLiteral("Ann")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bob")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bea")});
            const QStringList o {QStringLiteral("Name"), QStringLiteral("Cust")};
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o1"), 1});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o2"), 2});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o3"), 9});
            for (const bool every : {false, true}) {
                Recordset rs = db.openJoin(join(every));
                // Position 2 is the second of o2's pairs in both rounds, so the edit starts from a
                // pair that is not the record's first.
                rs.setAbsolutePosition(2); // o2 with Bea
                rs.edit();
                rs.setText(QStringLiteral("Name"), QStringLiteral("p2"));
                QCOMPARE(rs.text(QStringLiteral("Name")),
                         QStringLiteral("p2")); // the pending value
                // Each round picks a key that leaves the record exactly one pair: 1 finds Ann in
                // the join of matched orders, 9 finds nobody in the join that keeps such orders.
                rs.setValue(QStringLiteral("Cust"), every ? 9 : 1);
                rs.update();
                // The record now names Ann (or nobody): its two pairs are one, and it is current.
                QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("p2"));
                QCOMPARE(rs.text(QStringLiteral("Customers.Name")),
                         every ? QString() : QStringLiteral("Ann"));
                // The same set is walked without being opened again, so update() must have
                // replaced the pairs itself: three become two in the first round, four become
                // three in the second.
                QCOMPARE(pairs(rs),
                         every ? (Pairs {{"o1", "Ann"}, {"p2", ""}, {"o3", ""}})
                               : (Pairs {{"o1", "Ann"}, {"p2", "Ann"}}));
                // Reads the table without the join to see what was really stored. A newly opened
                // set stands on its first record, so one step leads to the second order.
                Recordset stored = db.openRecordset(QStringLiteral("Order Lines"));
                stored.moveNext();
                QCOMPARE(stored.text(QStringLiteral("Name")), QStringLiteral("p2"));
                // Put back for the next round.
                stored.edit();
                stored.setText(QStringLiteral("Name"), QStringLiteral("o2"));
                stored.setValue(QStringLiteral("Cust"), 2);
                stored.update();
            }
            // Both rounds of edits must be kept as changes: an update made by deleting and adding
            // the record would show up here.
            QCOMPARE(History::deleted(db, QStringLiteral("Order Lines")).size(), 0);

            // Deleting goes to the table, every pair of the record with it; the next move
            // forward finds the record after it.
            Recordset rs = db.openJoin(join(true));
            // o2 with Bob, the first of its two pairs.
            rs.setAbsolutePosition(1);
            rs.deleteCurrent();
            QVERIFY(!rs.hasCurrent());
            rs.moveNext();
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("o3"));
            QCOMPARE(pairs(rs), (Pairs {{"o1", "Ann"}, {"o3", ""}}));
            QStringList left;
            Recordset table = db.openRecordset(QStringLiteral("Order Lines"));
            for (table.moveFirst(); !table.eof(); table.moveNext())
                left << table.text(QStringLiteral("Name"));
            QCOMPARE(left, (QStringList {"o1", "o3"}));
            // Two pairs went, but only one record was deleted, so the history has one row for it.
            QCOMPARE(History::deleted(db, QStringLiteral("Order Lines")).size(), 1);
            // A record deleted elsewhere meanwhile is refused, not written.
            rs.moveFirst();
            change(QStringLiteral("Order Lines"), QStringLiteral("Name"), QStringLiteral("o1"), {},
                   true);
            // The refusal comes from edit() itself, before anything is typed, although the set had
            // read the record while it was still there.
            EXPECT_ENGINE_ERROR(rs.edit(), ErrorCode::RecordDeleted);
        });
    }

    // Criteria and an order over both tables' fields, through the record set and the
    // stream alike; the stream gives the pairs the set gives.
    void lookUpsAndStreams()
    {
        guarded([&] {
            const QStringList c {QStringLiteral("Code"), QStringLiteral("Name")};
            add(QStringLiteral("Customers"), c, {1, QStringLiteral("Ann")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bob")});
            add(QStringLiteral("Customers"), c, {2, QStringLiteral("Bea")});
            const QStringList o {QStringLiteral("Name"), QStringLiteral("Cust")};
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o1"), 1});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o2"), 2});
            add(QStringLiteral("Order Lines"), o, {QStringLiteral("o3"), 9});
            const struct
            {
                bool all;
                // What follows the join in its source: nothing, a WHERE, an ORDER BY or both. A
                // field of the second table stands in one pair of brackets with its table's name,
                // as in [Customers.Name].
                const char *condition;
                // The pairs in the order they must come. LIKE 'b*' finds Bob and Bea in spite of
                // the capital, o3 meets no criterion on Customers as it has no customer, and in
                // descending order it comes last. The quoted '1' is compared with a number field
                // and leaves the customers with code 2.
                Pairs expected;
            } cases[] = {
                {true, "", {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}, {"o3", ""}}},
                {false, "", {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}}},
                {true, "WHERE [Customers.Name] LIKE 'b*'", {{"o2", "Bob"}, {"o2", "Bea"}}},
                {true,
                 "WHERE [Name] = 'o3' Or [Customers.Name] = 'Ann'",
                 {{"o1", "Ann"}, {"o3", ""}}},
                {true,
                 "ORDER BY [Customers.Name] DESC",
                 {{"o2", "Bob"}, {"o2", "Bea"}, {"o1", "Ann"}, {"o3", ""}}},
                {false,
                 "WHERE [Customers.Code] > '1' ORDER BY [Customers.Name]",
                 {{"o2", "Bea"}, {"o2", "Bob"}}},
            };
            for (const auto &k : cases) {
                Database::JoinDef def = join(k.all);
                def.condition = QLatin1String(k.condition);
                // The set and the stream get nothing but this text, so the definition must survive
                // being written and parsed again, its condition included.
                const QString source = Database::joinSource(def);
                const auto back = Database::parseJoin(source);
                QVERIFY(back);
                QCOMPARE(back->condition, def.condition);
                Recordset rs = db.openRecordset(source);
                QCOMPARE(pairs(rs), k.expected);
                RecordStream stream(db, source, RecordStream::Values::Shown);
                QCOMPARE(stream.fields().size(), 6);
                QCOMPARE(stream.fields()[5].name, QStringLiteral("Customers.Name"));
                // The count is asked before the first next(), so it must be right without the
                // records having been read by the caller.
                QCOMPARE(stream.count(), qint64(k.expected.size()));
                Pairs streamed;
                QList<RecordStream::Raw> raw;
                // next() gives false after the last pair. The values are taken by field index, 1
                // for the order's name and 5 for the customer's, and an order without a customer
                // gives an empty text.
                while (stream.next(raw))
                    streamed << QStringList {stream.value(1).toString(),
                                             stream.value(5).toString()};
                QCOMPARE(streamed, k.expected);
            }
            // A criterion on a field neither table has is refused, naming it; a saved
            // look-up is asked for it before it runs.
            Database::JoinDef wrong = join(true);
            wrong.condition = QStringLiteral("WHERE [Customers.Nope] = '1'");
            EXPECT_ENGINE_ERROR(db.openRecordset(Database::joinSource(wrong)),
                                ErrorCode::UnknownFieldInStatement);
            // Gives the name as the condition has it, table included, and an empty string when
            // nothing is missing, as for the next condition, which uses a field of each table.
            QCOMPARE(db.missingField(Database::joinSource(wrong)),
                     QStringLiteral("Customers.Nope"));
            wrong.condition = QStringLiteral("WHERE [Customers.Name] = 'x' ORDER BY [Cust]");
            QCOMPARE(db.missingField(Database::joinSource(wrong)), QString());
            // The condition is in order now, but the field the tables are joined on is checked as
            // well and is reported with its table's name.
            wrong.otherField = QStringLiteral("Gone");
            QCOMPARE(db.missingField(Database::joinSource(wrong)),
                     QStringLiteral("Customers.Gone"));
        });
    }

    // A big join shows its first record before every pair is read; the rest comes in
    // between events, or at once for a count, and a cancelled wait moves nothing.
    void readInSlices()
    {
        guarded([&] {
            add(QStringLiteral("Customers"), {QStringLiteral("Code"), QStringLiteral("Name")},
                {1, QStringLiteral("Ann")});
            // Takes Name and Cust, fields 1 and 2 of the table, and leaves out the counter at 0.
            // The indexes given to set() below count within this list, so 0 is Name and 1 is Cust.
            RecordAppender lines(db, QStringLiteral("Order Lines"),
                                 {db.fieldDefs(QStringLiteral("Order Lines"))[1],
                                  db.fieldDefs(QStringLiteral("Order Lines"))[2]});
            constexpr int N = 20000;
            // One transaction around all 20000 records, as a commit for each of them would make
            // the test very slow.
            lines.transaction([&] {
                for (int i = 0; i < N; ++i) {
                    lines.set(0, QStringLiteral("o%1").arg(i));
                    // Odd numbers belong to Ann, even ones to nobody. The join of matched orders
                    // therefore has 10000 pairs, from o1 to o19999.
                    lines.set(1, i % 2 ? QStringLiteral("1") : QStringLiteral("7"));
                    lines.store();
                }
            });
            // The first pair is in the first slice: the opening lets no events run (the
            // handler's work), which would paint the window before the record is there.
            int asked = 0;
            // The handler only counts its calls; it returns true, which lets a read go on, so the
            // zero below cannot come from a cancelled one.
            Recordset quick = db.openJoin(join(false), [&asked](int) { return ++asked > 0; });
            QCOMPARE(quick.text(QStringLiteral("Name")), QStringLiteral("o1"));
            QCOMPARE(asked, 0);
            Recordset rs = db.openJoin(join(false));
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("o1"));
            // Only the start of the join has been read: the set knows that more is to come, and
            // knows fewer than the 10000 pairs there are.
            QVERIFY(!rs.idsComplete());
            QVERIFY(rs.knownCount() < N / 2);
            // A wait for the last pairs that the user cancels leaves the record current.
            rs.setProgressHandler([](int) { return false; });
            EXPECT_ENGINE_ERROR(rs.moveLast(), ErrorCode::ReadCancelled);
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("o1"));
            rs.setProgressHandler({});
            // Each call reads a further part and gives true once nothing is left; in a program
            // these calls would be made between events.
            while (!rs.readAhead(5)) { }
            QCOMPARE(rs.recordCount(), N / 2);
            rs.moveLast();
            QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("o%1").arg(N - 1));
            Recordset counted = db.openJoin(join(true));
            // No move or readAhead() came before, so the count has to read the remaining pairs
            // itself.
            QCOMPARE(counted.recordCount(), N);
            // Positions start at 0 and in this join each order has exactly one pair, so position
            // 19998 is o19998.
            counted.setAbsolutePosition(N - 2);
            QCOMPARE(counted.text(QStringLiteral("Name")), QStringLiteral("o%1").arg(N - 2));
        });
    }

    void asRecordSource()
    {
        guarded([&] {
            add(QStringLiteral("Customers"), {QStringLiteral("Code"), QStringLiteral("Name")},
                {2, QStringLiteral("Bob")});
            add(QStringLiteral("Order Lines"), {QStringLiteral("Name"), QStringLiteral("Cust")},
                {QStringLiteral("o1"), 2});
            add(QStringLiteral("Order Lines"), {QStringLiteral("Name"), QStringLiteral("Cust")},
                {QStringLiteral("o2"), 3});
            for (const bool all : {false, true}) {
                const QString source = Database::joinSource(join(all));
                Recordset rs = db.openRecordset(source);
                // The source text takes the place of a table name. Cust 2 finds Bob and 3 finds
                // nobody, so there is one pair, or two when all orders are kept.
                QCOMPARE(rs.recordCount(), all ? 2 : 1);
                QCOMPARE(rs.text(QStringLiteral("Customers.Name")), QStringLiteral("Bob"));
            }
            // Brackets inside names, the ON written the other way round, keywords in any case.
            const Database::JoinDef odd {QStringLiteral("A]b"), QStringLiteral("x]"),
                                         QStringLiteral("C"), QStringLiteral("y"), true};
            // A closing bracket inside a name must not end it early, neither in the middle as in
            // "A]b" nor at the end as in "x]".
            const auto back = Database::parseJoin(Database::joinSource(odd));
            QVERIFY(back);
            QCOMPARE(QStringList({back->table, back->field, back->otherTable, back->otherField}),
                     QStringList({"A]b", "x]", "C", "y"}));
            QVERIFY(back->allRecords);
            const auto turned = Database::parseJoin(
                QStringLiteral("select * from [T] inner join [U] on [U].[b] = [T].[a]"));
            // The sides of the ON are told apart by their table names, not by their places: [T] is
            // the first table, so its [a] becomes the field although it is written last.
            QVERIFY(turned && turned->field == "a" && turned->otherField == "b"
                    && !turned->allRecords);
            // None of these is a join of two tables: a plain table name, a SELECT from one table,
            // and an ON that names a table [V] not taking part.
            for (const char *other : {"Customers", "SELECT * FROM [T] WHERE [a] = 1",
                                      "SELECT * FROM [T] INNER JOIN [U] ON [T].[a] = [V].[b]"})
                QVERIFY(!Database::parseJoin(QLatin1String(other)));
        });
    }

    // Only shown: a read-only file, and a first table without a counter to find its record by.
    void readOnlyJoins()
    {
        guarded([&] {
            add(QStringLiteral("Order Lines"), {QStringLiteral("Name"), QStringLiteral("Cust")},
                {QStringLiteral("o1"), 1});
            TableDef plain;
            plain.name = QStringLiteral("Plain");
            plain.fields = {{QStringLiteral("Cust"), Long, 4, Updatable}};
            db.createTable(plain);
            add(QStringLiteral("Plain"), {QStringLiteral("Cust")}, {1});
            Recordset noCounter
                = db.openJoin({QStringLiteral("Plain"), QStringLiteral("Cust"),
                               QStringLiteral("Order Lines"), QStringLiteral("Cust"), false});
            // The Database is a temporary, gone at the end of this statement, while the set is
            // used below; it must hold on to the connection by itself.
            Recordset readOnly
                = Database::open(db.name(), Database::Access::ReadOnly).openJoin(join(true));
            for (Recordset *rs : {&noCounter, &readOnly}) {
                QVERIFY(!rs->updatable());
                for (const FieldDef &f : rs->fields())
                    QVERIFY(!f.isUpdatable());
                // Both sets have a current record, as o1 is in either join, so the refusal is
                // about writing and not about a missing record.
                EXPECT_ENGINE_ERROR(rs->edit(), ErrorCode::NotUpdatable);
                EXPECT_ENGINE_ERROR(rs->deleteCurrent(), ErrorCode::NotUpdatable);
            }
        });
    }

    void emptySecondTable()
    {
        guarded([&] {
            add(QStringLiteral("Order Lines"), {QStringLiteral("Name"), QStringLiteral("Cust")},
                {QStringLiteral("o1"), 1});
            Recordset matched = db.openJoin(join(false));
            // With no pair at all the set is at its beginning and its end at once, and opening it
            // is not an error.
            QVERIFY(matched.bof() && matched.eof() && !matched.hasCurrent());
            QCOMPARE(matched.recordCount(), 0);
            Recordset all = db.openJoin(join(true));
            QCOMPARE(pairs(all), (Pairs {{"o1", ""}}));
        });
    }

    void refusals()
    {
        guarded([&] {
            // A Text with a number; the Integer-with-Long pair above is of one kind.
            Database::JoinDef unlike = join(false);
            // Cust is a number and Name a Text, so the two cannot be compared.
            unlike.otherField = QStringLiteral("Name");
            // Caught by hand because the message is checked too: it must name both fields with
            // their tables, so that the user can see which two do not fit.
            try {
                db.openJoin(unlike);
                QFAIL("unlike types joined");
            } catch (const EngineError &e) {
                QCOMPARE(e.code(), ErrorCode::DataTypeMismatch);
                QVERIFY(e.text().contains(QStringLiteral("Order Lines.Cust")));
                QVERIFY(e.text().contains(QStringLiteral("Customers.Name")));
            }
            Database::JoinDef missing = join(false);
            missing.otherField = QStringLiteral("Nope");
            EXPECT_ENGINE_ERROR(db.openJoin(missing), ErrorCode::FieldNotFound);
            // Starts again from a good definition, so that only the table is wrong and the error
            // cannot come from the field of the case before.
            missing = join(false);
            missing.otherTable = QStringLiteral("Nope");
            EXPECT_ENGINE_ERROR(db.openJoin(missing), ErrorCode::TableNotFound);
            // Names are the caller's text, never part of a statement.
            missing.otherTable = QStringLiteral("Customers\" --");
            // The quote would end a quoted name and the dashes would start a comment if this text
            // were put into a statement as it is. It is looked up as one whole name, which no
            // table has.
            EXPECT_ENGINE_ERROR(db.openJoin(missing), ErrorCode::TableNotFound);
        });
    }
};

QTEST_GUILESS_MAIN(TestJoin)
#include "tst_join.moc"
