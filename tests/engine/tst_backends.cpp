// The engine's behaviour that every backend shares, through the public classes only:
// every test runs once on a fresh ".Mdb" file and once on a fresh server database.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/TableChange.h"

#include "support/ExpectEngineError.h"
#include "support/ServerFixture.h"
#include "support/TestEnvironment.h"

#include <QtTest>

#include <map>
#include <memory>

using namespace engine;

namespace {

using Ids = QList<qint64>;

// One backend's fresh, empty database.
class Store
{
public:
    // Makes the database in one of two ways, then opens both through the same call: m_name holds a
    // server URI or a file path, and nothing after this point needs to know which. For a file,
    // m_server stays null.
    explicit Store(bool server)
    {
        if (server) {
            m_server = std::make_unique<ServerFixture>();
            m_name = m_server->uri();
        } else {
            m_name = m_env.path(QStringLiteral("SHOP.Mdb"));
            Database::create(m_name, QLatin1String(Database::GeneralCollatingOrder));
        }
        db = Database::open(m_name);
        // Makes sure the name led to the backend the row asked for; otherwise a run could test the
        // file twice and look like a server run.
        QVERIFY(db.isServer() == server);
    }
    // Members are destroyed in reverse order, and db is declared first, so by itself it would
    // outlive the server fixture and the environment. Emptying it here lets go of the database
    // before they are gone.
    ~Store() { db = Database(); }

    // Another handle on the same database, as another window or program opens it.
    Database reopen() const { return Database::open(m_name); }

    Database db;

private:
    TestEnvironment m_env; // HOME, the current folder and the locale (dates in M/d/yyyy)
    std::unique_ptr<ServerFixture> m_server;
    QString m_name;
};

// The fresh store of the backend the global row names, or a skip without a server.
#define FRESH_STORE(name)                                                                          \
    QFETCH_GLOBAL(bool, server);                                                                   \
    if (server)                                                                                    \
        REQUIRE_TEST_SERVER();                                                                     \
    Store name(server)

// Builds a field from as little as a test needs to say. Only Text uses the given size; other types
// take their own storage size. A size of -1 on a Long is just a mark for the counter: field("ID",
// Long, -1) is an AutoIncrement field with the usual size of a Long.
FieldDef field(const char *name, qint16 type, qint16 size = 0)
{
    return {QLatin1String(name), type, type == Text ? size : values::storageSize(type),
            type == Long && size == -1 ? AutoIncrement : Updatable};
}

// The order of the fields matters to the tests: fields[1] is Name, fields[2] is Price, and
// fields.mid(1) is everything but the counter.
TableDef titles(const QString &name = QStringLiteral("Titles"))
{
    TableDef t;
    t.name = name;
    t.fields = {field("ID", Long, -1), field("Name", Text, 30), field("Price", Currency),
                field("Born", Date)};
    t.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")}};
    return t;
}

// Every type the definition window offers.
TableDef everyType()
{
    TableDef t;
    t.name = QStringLiteral("Every");
    t.fields = {field("ID", Long, -1),  field("Flag", Boolean), field("Small", Byte),
                field("Qty", Integer),  field("Count", Long),   field("Price", Currency),
                field("Ratio", Single), field("Big", Double),   field("Born", Date),
                field("Code", Text, 1), field("Name", Text, 5), field("Line", Text, 255),
                field("Notes", Memo)};
    t.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")},
                 {QStringLiteral("By Born"), QStringLiteral("Born")},
                 {QStringLiteral("Price"), QStringLiteral("Price")}};
    return t;
}

// Leaves out the engine's own system tables and sorts ignoring case, so a comparison does not
// depend on the order in which a backend lists its tables.
QStringList userTables(const Database &db)
{
    QStringList names;
    for (const TableDef &t : db.tableDefs())
        if (!t.isSystem())
            names << t.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Walks the whole set and leaves it past the end, so a caller that needs a current record
// afterwards has to move first.
QStringList names(Recordset &rs)
{
    QStringList out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.text(QStringLiteral("Name"));
    return out;
}

// Like names(), it ends at EOF. The numbers come in the order of the set, so a comparison checks
// the order as well as the choice of records.
Ids ids(Recordset &rs)
{
    Ids out;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out << rs.value(QStringLiteral("ID")).toLongLong();
    return out;
}

// Without a price the text is empty, which the engine stores as null. After update() the new
// record is the current one.
void add(Recordset &rs, const QString &name, const QString &price = {})
{
    rs.addNew();
    rs.setText(QStringLiteral("Name"), name);
    rs.setText(QStringLiteral("Price"), price);
    rs.update();
}

// Fields must agree in order, name, type, size and attributes. Indexes are compared without regard
// to their order, since a backend may list them differently.
void compareDefinitions(const TableDef &actual, const TableDef &expected)
{
    QCOMPARE(actual.name, expected.name);
    QCOMPARE(actual.attributes, 0u);
    QCOMPARE(actual.fields.size(), expected.fields.size());
    for (qsizetype i = 0; i < expected.fields.size(); ++i) {
        const FieldDef &a = actual.fields[i], &e = expected.fields[i];
        QCOMPARE(a.name, e.name);
        QCOMPARE(a.type, e.type);
        QCOMPARE(a.size, e.size);
        QCOMPARE(a.attributes, e.attributes);
    }
    // Turns each index into one text, such as "By Born:Born", after sorting by index name, so that
    // a mismatch shows both names in the failure message.
    auto byName = [](QList<IndexDef> list) {
        std::sort(list.begin(), list.end(),
                  [](const IndexDef &a, const IndexDef &b) { return a.name < b.name; });
        QStringList out;
        for (const IndexDef &i : list)
            out << i.name + u':' + i.field;
        return out;
    };
    QCOMPARE(byName(actual.indexes), byName(expected.indexes));
}

// The fourteen people of the look-up tests, then two spellings of "Ärger".
// id: Name, Price, Born, Qty, Home Town
struct Person
{
    // Every value is given as text, and a null pointer stands for a null field. The last three
    // default to null, so a row may stop early.
    const char *name, *price, *born, *qty, *town, *member = nullptr, *ratio = nullptr,
                                                  *notes = nullptr;
};
// The counter numbers the rows in this order from 1: "Smith" is 1, the row of nulls is 10 and the
// last is 16. The expected ids of the look-up and sort tests rest on it, so a new row belongs at
// the end, and even there it may join existing results.
const Person people[] = {
    {"Smith", "12.5", "1955-03-01", "3", "Leeds", "Yes", "0.25", "first line\nsecond line"},
    {"smythe", "9.99", "1962-07-15", "1", nullptr, "No", "1e-05"},
    {"Crabtree", "100", "1960-01-01", "7", "York", "Yes", "2.5", "Grün und GRÜN"},
    {"O'Brien", "10", "1959-12-31", "2", nullptr, "No", "-3"},
    {"*", "0.5", nullptr, "0", nullptr, "Yes"},
    {"Äbel", "15.25", "1970-05-05 10:30:00", "4", nullptr},
    {"50% off", "1", "1980-02-29", "5", nullptr},
    {"50 cents", "2", "1981-01-01", "6", nullptr},
    {"a_b", "3", "1990-06-30", "8", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
    {"Abbot", "10.0001", "2001-09-09", "9", nullptr},
    {"ÄBEL", "20", "1999-12-31", "10", nullptr},
    {"ſmith", "30", "1950-01-01", "11", nullptr},
    {"smart\\set", "40", "1951-01-01", "12", nullptr},
    {"ärger", "5", "1985-05-05", "13", "Köln"},
    {"ÄRGER", "6", "1986-06-06", "14", "KÖLN"},
};

} // namespace

// Every test runs guarded: a fault of one backend hides none of the others' results.
class TestBackends : public QObject
{
    Q_OBJECT

    // The look-up table is only read, so each backend builds it once.
    std::map<bool, std::unique_ptr<Store>> lookupStores;

    // Builds the table on the first call for a backend and hands out the same store afterwards.
    // The tests that use it count on the sixteen records being untouched, so a test that writes
    // needs a fresh store of its own.
    Store &peopleStore(bool server)
    {
        // A reference to the map's entry, created empty on first use, so that filling it below
        // also keeps it for the next call.
        std::unique_ptr<Store> &store = lookupStores[server];
        if (store)
            return *store;
        store = std::make_unique<Store>(server);
        TableDef t;
        t.name = QStringLiteral("People");
        t.fields = {field("ID", Long, -1),    field("Name", Text, 30), field("Price", Currency),
                    field("Born", Date),      field("Qty", Integer),   field("Home Town", Text, 20),
                    field("Member", Boolean), field("Ratio", Double),  field("Notes", Memo)};
        t.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")}};
        store->db.createTable(t);
        // Without the counter the appender's position 0 is Name, and the engine gives out the ids
        // itself.
        RecordAppender appender(store->db, t.name, t.fields.mid(1));
        appender.transaction([&] {
            for (const Person &p : people) {
                int k = 0;
                // The order here must be that of the fields after ID. QString::fromUtf8() makes a
                // null string of a null pointer, and that is stored as null.
                for (const char *v :
                     {p.name, p.price, p.born, p.qty, p.town, p.member, p.ratio, p.notes})
                    appender.set(k++, QString::fromUtf8(v));
                appender.store();
            }
        });
        return *store;
    }

private slots:
    // Data of initTestCase is global in Qt Test: each test function runs once for "file" and once
    // for "server", multiplied by the rows of its own data function if it has one.
    void initTestCase_data()
    {
        QTest::addColumn<bool>("server");
        QTest::newRow("file") << false;
        QTest::newRow("server") << true;
    }
    void cleanupTestCase() { lookupStores.clear(); }

    // The slots only pass their check method to guarded(). The check methods are private but not
    // slots, so Qt Test does not run them a second time by themselves.
    void definitionsRoundTrip()
    {
        guarded([this] { checkDefinitionsRoundTrip(); });
    }

private:
    void checkDefinitionsRoundTrip()
    {
        FRESH_STORE(store);
        TableDef every = everyType();
        // The window passes whatever size was typed for types that have their own.
        TableDef asTyped = every;
        // The expected definition is `every`, not what is passed in: the 25 given to a Long or a
        // Date must be replaced by the type's own size.
        for (FieldDef &f : asTyped.fields)
            if (f.type != Text)
                f.size = 25;
        store.db.createTable(asTyped);
        // Both kinds of quote in a table name, and one in a field name, show whether names are
        // quoted properly in the SQL built from them.
        TableDef odd = titles(QStringLiteral("Bob's \"Best\" Orders"));
        odd.fields[1].name = QStringLiteral("Unit's Name");
        // The longest names, in characters: 64 of them, two bytes each in UTF-8.
        TableDef longest = titles(QString(64, u'é'));
        // Also 64 characters, here in 127 bytes: 63 of two bytes and one of a single byte.
        longest.fields[1].name = QString(63, u'ß') + u'x';
        longest.indexes = {{QString(64, u'ñ'), longest.fields[1].name}};
        odd.indexes = {{QStringLiteral("Name"),
                        QStringLiteral("Unit's Name")}}; // same index name, other table
        store.db.createTable(odd);

        // Asked for in capitals, found, and returned in the spelling the table was created with.
        compareDefinitions(store.db.tableDef(QStringLiteral("EVERY")), every);
        QVERIFY(store.db.hasTable(QStringLiteral("every")));
        // The beginning of a name must not count as the name.
        QVERIFY(!store.db.hasTable(QStringLiteral("Ever")));
        QCOMPARE(userTables(store.db), (QStringList {odd.name, QStringLiteral("Every")}));
        // Read back from the database itself, not from what this handle remembers.
        const Database again = store.reopen();
        compareDefinitions(again.tableDef(QStringLiteral("every")), every);
        compareDefinitions(again.tableDef(odd.name.toUpper()), odd);
        // A server may take fewer bytes than a file: refused then, and never cut.
        try {
            // PostgreSQL cuts identifiers at 63 bytes by default, while these names take up to
            // 128. If the table is taken it must come back whole, and it is deleted again so that
            // the rest of the test sees the same tables in either case.
            store.db.createTable(longest);
            compareDefinitions(store.reopen().tableDef(longest.name), longest);
            store.db.deleteTable(longest.name);
        } catch (const EngineError &e) {
            // Only a server may refuse, and only with this code; a refusal by the file backend
            // fails the test.
            QVERIFY2(server && e.code() == ErrorCode::InvalidName, qPrintable(e.text()));
            QCOMPARE(userTables(store.reopen()), (QStringList {odd.name, QStringLiteral("Every")}));
        }
        // Without this flag the loop would pass even if the list did not contain the table at all.
        bool listed = false;
        for (const TableDef &t : again.tableDefs())
            if (t.name == QLatin1String("Every")) {
                compareDefinitions(t, every);
                listed = true;
            }
        QVERIFY(listed);

        // Indexes added one by one, as the definition window does; names are per table.
        store.db.createIndex(QStringLiteral("every"),
                             {QStringLiteral("Later"), QStringLiteral("qty")});
        // The index was created on "qty"; the definition gives the field back as the table spells
        // it.
        every.indexes << IndexDef {QStringLiteral("Later"), QStringLiteral("Qty")};
        // The name alone decides: "LATER" clashes with "Later" although it would index another
        // field.
        EXPECT_ENGINE_ERROR(
            store.db.createIndex(QStringLiteral("Every"),
                                 {QStringLiteral("LATER"), QStringLiteral("Count")}),
            ErrorCode::DuplicateIndexName);
        EXPECT_ENGINE_ERROR(store.db.createIndex(QStringLiteral("Every"),
                                                 {QStringLiteral("Cost"), QStringLiteral("Cost")}),
                            ErrorCode::IndexFieldNotFound);
        // The two refused indexes must have left no trace, so the definition still has just the
        // one that was added.
        compareDefinitions(store.reopen().tableDef(QStringLiteral("Every")), every);

        // The counter counts from 1, and on past deleted records.
        Recordset rs = store.db.openRecordset(odd.name);
        for (const char *n : {"a", "b", "c"}) {
            rs.addNew();
            rs.setText(QStringLiteral("Unit's Name"), QLatin1String(n));
            rs.update();
        }
        // The records have ids 1, 2 and 3. With 3 deleted, a counter that took the highest id plus
        // one would give 3 again; the new record must get 4.
        rs.moveLast();
        rs.deleteCurrent();
        rs.addNew();
        rs.setText(QStringLiteral("Unit's Name"), QStringLiteral("d"));
        rs.update();
        QCOMPARE(ids(rs), (Ids {1, 2, 4}));

        // A deleted table takes its records and index names with it.
        rs = Recordset();
        store.db.deleteTable(odd.name.toLower());
        QCOMPARE(userTables(store.reopen()), QStringList {QStringLiteral("Every")});
        store.db.createTable(odd);
        // The table made again under the same name starts empty, and its index can be created
        // because the old one of that name went with the old table.
        QCOMPARE(store.db.openRecordset(odd.name).recordCount(), 0);
        compareDefinitions(store.reopen().tableDef(odd.name), odd);
    }
private slots:

    void refusedDefinitionsLeaveNothing_data()
    {
        QTest::addColumn<TableDef>("def");
        QTest::addColumn<ErrorCode>("error");
        // Each row starts from a valid definition and spoils one thing, so the error it gets can
        // have only that cause. The change receives the definition by reference and the finished
        // copy goes into the row.
        auto with = [](auto change) {
            TableDef t = titles(QStringLiteral("Fresh"));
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
        // Counts on the check method having created "Titles" first.
        QTest::newRow("existing table, other case")
            << with([](TableDef &t) { t.name = "TITLES"; }) << ErrorCode::TableExists;
        QTest::newRow("empty name")
            << with([](TableDef &t) { t.name = "  "; }) << ErrorCode::InvalidName;
        QTest::newRow("leading blank")
            << with([](TableDef &t) { t.name = " Fresh"; }) << ErrorCode::InvalidName;
        // One character over the longest name, which is 64.
        QTest::newRow("65 characters")
            << with([](TableDef &t) { t.name = QString(65, u'x'); }) << ErrorCode::InvalidName;
        QTest::newRow("control character")
            << with([](TableDef &t) { t.fields[1].name = "Na\tme"; }) << ErrorCode::InvalidName;
        // These characters are invisible and alter the direction in which the text around them is
        // shown, so a name holding one could look like a different name.
        for (char16_t control :
             {u'\u202E', u'\u202A', u'\u2066', u'\u2069', u'\u200F', u'\u061C'}) {
            const QString name = QStringLiteral("Na") + QChar(control) + QStringLiteral("me");
            QTest::addRow("direction control U+%04X in a field", unsigned(control))
                << with([name](TableDef &t) { t.fields[1].name = name; }) << ErrorCode::InvalidName;
            QTest::addRow("direction control U+%04X in the table", unsigned(control))
                << with([name](TableDef &t) { t.name = name; }) << ErrorCode::InvalidName;
        }
        // Zero and, in the next row, 256 are the first sizes outside the permitted range of 1 to
        // 255.
        QTest::newRow("text size 0")
            << with([](TableDef &t) { t.fields[1].size = 0; }) << ErrorCode::InvalidFieldSize;
        QTest::newRow("text size 256")
            << with([](TableDef &t) { t.fields[1].size = 256; }) << ErrorCode::InvalidFieldSize;
        QTest::newRow("unknown type")
            << with([](TableDef &t) { t.fields[2].type = 42; }) << ErrorCode::InvalidFieldType;
        QTest::newRow("no fields") << with([](TableDef &t) {
            t.fields.clear();
            // The index goes too; otherwise it would name a missing field, and the row could fail
            // for that reason instead of having no fields.
            t.indexes.clear();
        }) << ErrorCode::NoFields;
    }
    void refusedDefinitionsLeaveNothing()
    {
        guarded([this] { checkRefusedDefinitionsLeaveNothing(); });
    }

private:
    void checkRefusedDefinitionsLeaveNothing()
    {
        QFETCH(TableDef, def);
        QFETCH(ErrorCode, error);
        FRESH_STORE(store);
        // Gives the "existing table" row something to clash with, and the other rows a table that
        // must still be there afterwards.
        store.db.createTable(titles());
        EXPECT_ENGINE_ERROR(store.db.createTable(def), error);
        QCOMPARE(userTables(store.reopen()), QStringList {QStringLiteral("Titles")});
        // Looked up through a new handle, so a table half made before the refusal would be found
        // in the database itself.
        QVERIFY(!store.reopen().hasTable(QStringLiteral("Fresh")));
    }
private slots:

    void valuesOfEveryType()
    {
        guarded([this] { checkValuesOfEveryType(); });
    }

private:
    void checkValuesOfEveryType()
    {
        FRESH_STORE(store); // and `server`, the backend
        store.db.createTable(everyType());
        const QString memo
            = QString::fromUtf8("Zeile eins, äöü\nzwei 😀 ab").repeated(1600); // 40,000 characters
        // The text has 25 characters and is repeated 1,600 times. The emoji counts as one
        // character but takes two UTF-16 units, so the QString itself is 41,600 units long.
        QCOMPARE(values::characterCount(memo), 40000);
        struct Case
        {
            const char *field;
            QVariant input; // a QString is typed (setText), anything else set (setValue)
            QVariant stored; // as the field's own representation; invalid for null
            ErrorCode error;
            ErrorCode serverError = ErrorCode(0); // what the server refuses that a file stores
        };
        // Zero marks a row whose value is to be stored; it is not compared with the code of any
        // exception.
        const ErrorCode ok = ErrorCode(0);
        // CurrencyValue counts ten-thousandths: 0.1 is 1000 and -0.0001 is -1.
        auto currency = [](qint64 v) { return QVariant::fromValue(CurrencyValue {v}); };
        // Dates come back as date and time in UTC, so a plain date is expected at midnight.
        auto date = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) {
            return QVariant(QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::UTC));
        };
        // Limits are tried on both sides: Qty takes 32767 and refuses 32768, Small takes 255 and
        // refuses 256. A refused row leaves its stored value empty, because only the rows that
        // were stored are read back.
        const Case cases[] = {
            {"Flag", QStringLiteral("True"), true, ok},
            {"Flag", QStringLiteral("no"), false, ok},
            {"Flag", QStringLiteral("maybe"), {}, ErrorCode::DataTypeMismatch},
            {"Small", QStringLiteral("0"), 0, ok},
            {"Small", QStringLiteral("255"), 255, ok},
            {"Small", QStringLiteral("256"), {}, ErrorCode::ValueOutOfRange},
            {"Small", QStringLiteral("-1"), {}, ErrorCode::ValueOutOfRange},
            {"Qty", QStringLiteral("-32768"), -32768, ok},
            {"Qty", QStringLiteral("32767"), 32767, ok},
            {"Qty", QStringLiteral("32768"), {}, ErrorCode::ValueOutOfRange},
            {"Qty", QStringLiteral("1.5"), {}, ErrorCode::FractionNotAllowed},
            {"Count", QStringLiteral("-2147483648"), int(-2147483647 - 1), ok},
            {"Count", 2147483647, 2147483647, ok},
            {"Count", QStringLiteral("2147483648"), {}, ErrorCode::ValueOutOfRange},
            {"Price", QStringLiteral("99999999999.9999"), currency(999999999999999), ok},
            {"Price", QStringLiteral("-0.0001"), currency(-1), ok},
            {"Price", QStringLiteral("0.1"), currency(1000), ok},
            {"Price", QStringLiteral("1.00001"), {}, ErrorCode::TooManyDecimals},
            {"Price", QStringLiteral("100000000000"), {}, ErrorCode::ValueOutOfRange},
            {"Ratio", QStringLiteral("0.2"), 0.2, ok},
            {"Ratio", QStringLiteral("-3.4e38"), values::singleValue(-3.4e38), ok},
            {"Ratio", QStringLiteral("1e39"), {}, ErrorCode::ValueOutOfRange},
            {"Big", QStringLiteral("0.1"), 0.1, ok},
            {"Big", 1.7976931348623157e308, 1.7976931348623157e308, ok},
            {"Big", QStringLiteral("-4.9e-324"), -4.9e-324, ok},
            {"Born", QDate(100, 1, 1), date(100, 1, 1), ok},
            {"Born", QStringLiteral("12/31/9999"), date(9999, 12, 31), ok},
            {"Born", QStringLiteral("2/29/1980"), date(1980, 2, 29), ok},
            {"Born", date(1970, 5, 5, 10, 30, 15), date(1970, 5, 5, 10, 30, 15), ok},
            {"Born", QDate(99, 12, 31), {}, ErrorCode::ValueOutOfRange},
            {"Born", QStringLiteral("2/30/1980"), {}, ErrorCode::DataTypeMismatch},
            {"Code", QStringLiteral("x"), QStringLiteral("x"), ok},
            {"Code", QStringLiteral("xy"), {}, ErrorCode::TextTooLong},
            {"Name", QStringLiteral("ÄÖÜßé"), QStringLiteral("ÄÖÜßé"), ok},
            {"Name", QStringLiteral("😀😀😀😀😀"), QStringLiteral("😀😀😀😀😀"),
             ok}, // five characters, ten UTF-16 units
            {"Name", QStringLiteral("😀😀😀😀😀😀"), {}, ErrorCode::TextTooLong},
            {"Line", QString(255, u'é'), QString(255, u'é'), ok},
            {"Line", QStringLiteral("It's \"quoted\" \\ %_ ;-- ${x} \t!"),
             QStringLiteral("It's \"quoted\" \\ %_ ;-- ${x} \t!"), ok},
            {"Line", QString(256, u'x'), {}, ErrorCode::TextTooLong},
            {"Notes", memo, memo, ok},
            {"Notes", QStringLiteral("   "), QStringLiteral("   "), ok},
            // The server's text cannot hold a NUL character: refused there, never cut.
            {"Line", QString::fromUtf16(u"a\0b", 3), QString::fromUtf16(u"a\0b", 3), ok,
             ErrorCode::DataTypeMismatch},
            {"Name", QString(), {}, ok}, // empty text is null
        };

        QList<const Case *> stored;
        Recordset rs = store.db.openRecordset(QStringLiteral("Every"));
        for (const Case &c : cases) {
            const QString name = QLatin1String(c.field);
            const QString label = name + u' ' + c.input.toString().left(20);
            // A row's own server error counts only on the server; on the file, and in rows without
            // one, the common expectation holds.
            const ErrorCode expected = server && c.serverError != ok ? c.serverError : c.error;
            rs.addNew();
            try {
                if (c.input.typeId() == QMetaType::QString)
                    rs.setText(name, c.input.toString());
                else
                    rs.setValue(name, c.input);
                // A refusal has to come from setText() or setValue() already. A value that should
                // be refused and gets this far fails here, before update() could store it.
                QVERIFY2(expected == ok, qPrintable(label + " was taken"));
                rs.update();
                // Keeps the rows that were stored, in the order of their records, for the
                // comparison further down.
                stored << &c;
            } catch (const EngineError &e) {
                QVERIFY2(expected == e.code(), qPrintable(label + ": " + e.text()));
                // Drops the new record begun above, so that the next row starts with an empty one.
                rs.cancelUpdate();
            }
        }
        // The counter cannot be set by hand, not even in a new record.
        rs.addNew();
        EXPECT_ENGINE_ERROR(rs.setValue(QStringLiteral("ID"), 5), ErrorCode::NotUpdatable);
        rs.cancelUpdate();

        // Refused values stored nothing; every other comes back exactly, in its own form.
        Recordset back = store.reopen().openRecordset(QStringLiteral("Every"));
        QCOMPARE(back.recordCount(), stored.size());
        back.moveFirst();
        const QList<FieldDef> fields = back.fields();
        // The set gives the records in the order they were added, so rows and records advance
        // together, one moveNext() for each row.
        for (const Case *c : stored) {
            const QString name = QLatin1String(c->field);
            const FieldDef &f = fields[back.fieldIndex(name)];
            const QVariant v = back.value(name);
            const QString label = name + u' ' + c->input.toString().left(20);
            // The type is compared first because QVariant's == takes numbers of different types as
            // equal when their values are: an int 1 and a double 1.0 would pass.
            QVERIFY2(v.typeId() == c->stored.typeId(), qPrintable(label + ": " + v.typeName()));
            QVERIFY2(v == c->stored && back.text(name) == values::toText(f, c->stored),
                     qPrintable(label + ": " + back.text(name).left(40)));
            // Each record had one field set. The others must be null and not a default value: an
            // unset Flag is null, not False.
            for (const FieldDef &other : fields)
                if (other.name != name && !other.isAutoIncrement())
                    QVERIFY2(back.isNull(other.name),
                             qPrintable(label + ": " + other.name + " is not null"));
            back.moveNext();
        }
        QVERIFY(back.eof());
    }
private slots:

    void movesAndKeyset()
    {
        guarded([this] { checkMovesAndKeyset(); });
    }

private:
    void checkMovesAndKeyset()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        Recordset rs = store.db.openRecordset(QStringLiteral("Titles"));
        // An empty set is at both ends at once and has no current record.
        QVERIFY(rs.bof() && rs.eof() && !rs.hasCurrent());
        QCOMPARE(rs.recordCount(), 0);
        for (const char *n : {"A", "B", "C", "D", "E"})
            add(rs, QLatin1String(n));
        // Records added through the set go to its end and are current after update().
        QCOMPARE(rs.text(QStringLiteral("Name")), QStringLiteral("E"));
        // Positions count from 0, so the fifth record is at 4.
        QCOMPARE(rs.absolutePosition(), 4);

        Recordset set = store.db.openRecordset(QStringLiteral("Titles"));
        QVERIFY(!set.bof() && !set.eof() && set.hasCurrent()); // opens on the first record
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("A"));
        QCOMPARE(names(set), (QStringList {"A", "B", "C", "D", "E"}));
        QVERIFY(set.eof() && !set.hasCurrent());
        set.moveNext(); // stays past the end
        QVERIFY(set.eof());
        EXPECT_ENGINE_ERROR(set.value(QStringLiteral("Name")), ErrorCode::NoCurrentRecord);
        // From past the end, one step back leads to the last record.
        set.movePrevious();
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("E"));
        set.moveFirst();
        // One step back from the first record is before the beginning: bof() is then true and
        // eof() is not.
        set.movePrevious();
        QVERIFY(set.bof() && !set.eof());
        set.moveLast();
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("E"));
        QCOMPARE(set.recordCount(), 5);
        QCOMPARE(set.absolutePosition(), 4);
        set.setAbsolutePosition(1);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("B"));
        // Five records have the positions 0 to 4. The refused move leaves the set where it was, on
        // B.
        EXPECT_ENGINE_ERROR(set.setAbsolutePosition(5), ErrorCode::NoCurrentRecord);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("B"));

        // Elsewhere: F added, C deleted, B changed while this set stands on it.
        Database other = store.reopen();
        Recordset there = other.openRecordset(QStringLiteral("Titles"));
        // This set was opened with A to E and takes its own F at the end, so C is at position 2
        // and B at position 1.
        add(there, QStringLiteral("F"));
        there.setAbsolutePosition(2);
        QCOMPARE(there.text(QStringLiteral("Name")), QStringLiteral("C"));
        there.deleteCurrent();
        there.setAbsolutePosition(1);
        there.edit();
        there.setText(QStringLiteral("Name"), QStringLiteral("Bee"));
        there.update();

        // The set still holds the key of C, deleted through the other handle.
        set.moveNext(); // onto the deleted C: skipped
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("D"));
        set.movePrevious(); // a record is read when it becomes current
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("Bee"));
        QCOMPARE(names(set), (QStringList {"A", "Bee", "D", "E"})); // F only after a refresh
        Recordset refreshed = store.db.openRecordset(QStringLiteral("Titles"));
        QCOMPARE(names(refreshed), (QStringList {"A", "Bee", "D", "E", "F"}));
        // Five records were there, one was added and one deleted.
        QCOMPARE(refreshed.recordCount(), 5);

        // The record under a set deleted elsewhere is neither edited nor deleted.
        auto deleteElsewhere = [&](const char *name) {
            Recordset one = other.openRecordset(
                QStringLiteral("SELECT * FROM Titles WHERE Name = '%1'").arg(QLatin1String(name)));
            QCOMPARE(one.recordCount(), 1);
            one.deleteCurrent();
        };
        // Position 2 was C when this set opened; with C deleted and passed over, D is found there.
        set.setAbsolutePosition(2);
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("D"));
        deleteElsewhere("D");
        // The set still shows D as it read it; the deletion is noticed when the edit begins, and
        // the set then has no current record.
        EXPECT_ENGINE_ERROR(set.edit(), ErrorCode::RecordDeleted);
        QVERIFY(!set.hasCurrent());
        set.moveLast();
        QCOMPARE(set.text(QStringLiteral("Name")), QStringLiteral("E"));
        deleteElsewhere("E");
        // Deleting what another has already deleted is reported too, not taken as done.
        EXPECT_ENGINE_ERROR(set.deleteCurrent(), ErrorCode::RecordDeleted);
        QVERIFY(!set.hasCurrent());

        // Deleted through the set: no current record, and moveNext goes to the one after.
        refreshed.moveFirst();
        refreshed.deleteCurrent();
        QVERIFY(!refreshed.hasCurrent());
        EXPECT_ENGINE_ERROR(refreshed.value(QStringLiteral("Name")), ErrorCode::NoCurrentRecord);
        // Deleting A left the set between records. The next move must reach Bee, the one directly
        // after, and not pass over it.
        refreshed.moveNext();
        QCOMPARE(refreshed.text(QStringLiteral("Name")), QStringLiteral("Bee"));
        // Of A, Bee, D, E and F, the helper deleted D and E, and the refreshed set deleted A.
        Recordset fresh = store.reopen().openRecordset(QStringLiteral("Titles"));
        QCOMPARE(names(fresh), (QStringList {"Bee", "F"}));
    }
private slots:

    void lookups_data()
    {
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<Ids>("expected");
        QTest::addColumn<QString>(
            "serverFault"); // a known fault of the server backend, until mended
        // The criteria also serve as the row's name, so a failure shows at once which ones went
        // wrong.
        auto row = [](const char *criteria, Ids expected, const char *serverFault = "") {
            QTest::newRow(criteria)
                << QString::fromUtf8(criteria) << expected << QString::fromUtf8(serverFault);
        };
        // Text: =, <, > fold case over all of Unicode; patterns * ? # and sets.
        row("Name = 'SMITH'", {1});
        row("Name = 'ärger'", {15, 16});
        row("Name = 'ÄRGER'", {15, 16});
        row("Name = 'äbel'", {6, 12});
        // Inside a quoted value, two quotes stand for one.
        row("Name = 'O''Brien'", {4});
        // With = the star is an ordinary character, so it finds the record named "*" and nothing
        // else.
        row("Name = '*'", {5});
        row("Name = 'nobody'", {});
        // Finds Smith, smythe and smart\set, but not record 13: its first letter is the long s,
        // which is not folded to an ordinary s.
        row("Name LIKE 'Sm*'", {1, 2, 14});
        row("Name LIKE 'är*'", {15, 16});
        row("Name LIKE '*ab*'", {3, 11});
        // The star takes any text, but null is not text: record 10 is missing.
        row("Name LIKE '*'", {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16});
        // A question mark stands for exactly one character, so Smith fits and smythe does not.
        row("Name LIKE 'sm?th'", {1});
        row("Name LIKE '?bel'", {6, 12});
        // The # stands for one digit, so both names beginning with 50 fit.
        row("Name LIKE '5#*'", {7, 8});
        // A range holds only its plain letters: Abbot and a_b are found, Äbel and ärger are not.
        row("Name LIKE '[a-c]*'", {3, 9, 11});
        // The set negated with ! takes what is outside a to z: the star, the digits, the accented
        // letters and the long s.
        row("Name LIKE '[!a-z]*'", {5, 6, 7, 8, 12, 13, 15, 16});
        row("Name LIKE '[sx]m*'", {1, 2, 14});
        // The percent sign, and the underscore in the next row, are wildcards of SQL's LIKE but
        // ordinary characters here. "50 cents" and "Abbot" must therefore not be found.
        row("Name LIKE '50%*'", {7});
        row("Name LIKE 'a_*'", {9});
        // The C++ literal holds a single backslash, which is also an ordinary character in a
        // pattern.
        row("Name LIKE 'smart\\*'", {14});
        row("Name NOT LIKE 'sm*'", {3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 15, 16});
        // The long s of record 13 comes after an ordinary s, while smart\set lies below because a
        // comes before i.
        row("Name > 'SMITH'", {2, 13});
        // Äbel and Ärger are ordered among the names with a, so all four of their records are
        // below b.
        row("Name < 'b'", {5, 6, 7, 8, 9, 11, 12, 15, 16});
        row("Name > 'r'", {1, 2, 13, 14});
        // Numbers, currency and dates compare as values; LIKE on their text form.
        row("Price > '10'", {1, 3, 6, 11, 12, 13, 14});
        // All four decimals count: a comparison rounded to two would also find O'Brien's 10.
        row("Price = '10.0001'", {11});
        // A whole-number field may be compared with a fraction, though 1.5 could not be stored in
        // it. The quantities 1 and 0 are below it.
        row("Qty < '1.5'", {2, 5});
        // As numbers only 13 and 14 are above 12; as text "2" and "3" would be as well.
        row("Qty > '12'", {15, 16});
        row("Qty LIKE '1*'", {2, 12, 13, 14, 15, 16});
        // The birth date of record 3 is 1 January 1960 itself and is left out, as are the two
        // records without a date.
        row("Born < '1/1/1960'", {1, 4, 13, 14});
        row("Born = '2/29/1980'", {7});
        // A date without a time means midnight. Record 6 was born that day at 10:30 and so counts
        // as later, and the row asking for equality with the same date finds nothing.
        row("Born > '5/5/1970'", {6, 7, 8, 9, 11, 12, 15, 16});
        // The pattern is matched against the date as it is shown, month/day/year, so the year is
        // at the end.
        row("Born LIKE '*/1960'", {3});
        row("Price LIKE '*.25'", {6});
        row("Price LIKE '12.5*'", {1}); // shown as 12.50
        // The star is needed for the time of day that follows the date in the shown text.
        row("Born LIKE '5/5/1970*'", {6});
        row("Born LIKE '*10:30*'", {6});
        row("Qty NOT LIKE '1*'", {1, 3, 4, 5, 6, 7, 8, 9, 11});
        row("ID > '14'", {15, 16});
        row("ID LIKE '1*'", {1, 10, 11, 12, 13, 14, 15, 16});
        row("Born = '5/5/1970'", {});
        // Yes/No, double and memo fields.
        row("Member = 'True'", {1, 3, 5});
        row("Member = 'No'", {2, 4});
        // The text form of a Yes/No field is "True", even though these records were filled with
        // "Yes".
        row("Member LIKE 'T*'", {1, 3, 5});
        // Compared as numbers, 0.25 and 2.5 are above 0.2; the 0.00001 of record 2 is not.
        row("Ratio > '0.2'", {1, 3});
        row("Ratio < '0'", {4});
        row("Ratio LIKE '0.00001'", {2}); // as shown, never in exponent form
        row("Ratio LIKE '*e*'", {});
        row("Ratio LIKE '-3'", {4});
        row("Notes LIKE '*grün*'", {3});
        // The word stands after a line break, which the star has to span.
        row("Notes LIKE '*second*'", {1});
        // Null values match no comparison.
        row("[Home Town] NOT LIKE 'L*'", {3, 15, 16});
        // The brackets hold a field name with a blank in it.
        row("[Home Town] = 'köln'", {15, 16});
        row("Name = 'Smith' Or Name = 'Abbot'", {1, 11});
        // And binds more tightly than Or. Of the names with sm, smythe drops out because its
        // quantity is 1; a_b comes in through the Or alone.
        row("Name LIKE 'sm*' And Qty > '1' Or Name = 'a_b'", {1, 9, 14});
    }
    void lookups()
    {
        guarded([this] { checkLookups(); });
    }

private:
    void checkLookups()
    {
        QFETCH_GLOBAL(bool, server);
        QFETCH(QString, criteria);
        QFETCH(Ids, expected);
        QFETCH(QString, serverFault);
        if (server)
            REQUIRE_TEST_SERVER();
        const Database &db = peopleStore(server).db;
        const QString statement = QStringLiteral("SELECT * FROM People WHERE ") + criteria;
        Recordset rs = db.openRecordset(statement);
        if (server && !serverFault.isEmpty())
            QEXPECT_FAIL("", qPrintable(serverFault), Abort);
        QCOMPARE(ids(rs), expected);
        QCOMPARE(rs.recordCount(), expected.size());
        // Reads the same statement through the stream, which must give the same records in the
        // same order as the set, and know their number before the first is read.
        RecordStream stream(db, statement);
        QCOMPARE(stream.count(), expected.size());
        QList<RecordStream::Raw> raw;
        Ids streamed;
        while (stream.next(raw))
            streamed << stream.value(0).toLongLong();
        QCOMPARE(streamed, expected);
    }
private slots:

    void sortedStreams_data()
    {
        QTest::addColumn<QString>("clauses");
        QTest::addColumn<Ids>("expected");
        auto row = [](const char *clauses, Ids expected) {
            QTest::newRow(clauses) << QString::fromUtf8(clauses) << expected;
        };
        // Symbols, digits, then letters; accents and case ignored, so the two spellings
        // of "Äbel" and of "Ärger" are equal keys in record-id order; empty last.
        row("ORDER BY Name", {5, 8, 7, 9, 11, 6, 12, 15, 16, 3, 4, 14, 1, 13, 2, 10});
        // Descending turns the keys round but not the records within equal keys: 15 still comes
        // before 16 and 6 before 12. The record without a name stays last instead of moving to the
        // front.
        row("ORDER BY [Name] DESC", {2, 13, 1, 14, 4, 3, 15, 16, 6, 12, 11, 9, 7, 8, 5, 10});
        // Numbers by value (100 after 40), negative ones below zero, empty last both ways.
        row("ORDER BY Price ASC", {5, 7, 8, 9, 15, 16, 2, 4, 11, 1, 6, 12, 13, 14, 3, 10});
        // The values 2.5, 0.25, 0.00001 and -3 come in that order; all the records without a ratio
        // follow by id.
        row("ORDER BY Ratio DESC", {3, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        // Dates by date across years, a time of day included.
        row("ORDER BY born", {13, 14, 1, 4, 3, 2, 6, 7, 8, 15, 16, 9, 12, 11, 5, 10});
        // Yes before No descending; the second and third keys order the ties.
        row("ORDER BY Member DESC, Name", {5, 3, 1, 4, 2, 8, 7, 9, 11, 6, 12, 15, 16, 14, 13, 10});
        // Köln and KÖLN are equal keys, so the quantity decides: 14 before 13 puts record 16 ahead
        // of 15. The records without a town follow, from quantity 12 in record 14 down to 0 in
        // record 5, and record 10 with no quantity ends the list.
        row("ORDER BY [Home Town], Qty DESC, Name",
            {16, 15, 1, 3, 14, 13, 12, 11, 9, 8, 7, 6, 4, 2, 5, 10});
        // Only the chosen records are sorted: smythe, Smith, smart\set.
        row("WHERE Name LIKE 'sm*' ORDER BY Name DESC", {2, 1, 14});
        // A sorted result without records has to count as 0 and end at the first call of next().
        row("WHERE Qty > '100' ORDER BY Name", {});
    }
    void sortedStreams()
    {
        guarded([this] { checkSortedStreams(); });
    }

private:
    void checkSortedStreams()
    {
        QFETCH_GLOBAL(bool, server);
        QFETCH(QString, clauses);
        QFETCH(Ids, expected);
        if (server)
            REQUIRE_TEST_SERVER();
        const Database &db = peopleStore(server).db;
        RecordStream stream(db, QStringLiteral("SELECT * FROM People ") + clauses);
        QCOMPARE(stream.count(), expected.size());
        QList<RecordStream::Raw> raw;
        Ids streamed;
        while (stream.next(raw))
            streamed << stream.value(0).toLongLong();
        QCOMPARE(streamed, expected);
    }
private slots:

    void sortedStreamAcrossPages()
    {
        guarded([this] { checkSortedStreamAcrossPages(); });
    }

private:
    // More records than a server reads at a time, named in the reverse of their ids.
    void checkSortedStreamAcrossPages()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        constexpr int Records = 12000;
        // Takes Name alone; the other fields of each record are not set.
        RecordAppender appender(store.db, QStringLiteral("Titles"), titles().fields.mid(1, 1));
        appender.transaction([&] {
            for (int i = 1; i <= Records; ++i) {
                // Record 1 is named n11999 and record 12000 is n00000. Padding to five digits
                // makes the order of the texts that of the numbers, so sorting by name gives the
                // ids from 12000 down to 1.
                appender.set(0, QStringLiteral("n%1").arg(Records - i, 5, 10, QLatin1Char('0')));
                appender.store();
            }
        });
        RecordStream stream(store.db, QStringLiteral("SELECT * FROM Titles ORDER BY Name"));
        QList<RecordStream::Raw> raw;
        qint64 expected = Records;
        while (stream.next(raw)) {
            // Stops at the first wrong record and names it: a page read twice or left out shows
            // where it happened.
            if (stream.value(0).toLongLong() != expected)
                QFAIL(qPrintable(QStringLiteral("record %1 where %2 was expected")
                                     .arg(stream.value(0).toLongLong())
                                     .arg(expected)));
            --expected;
        }
        // Zero is reached only when all 12,000 records have come; a stream that ends early leaves
        // a higher number.
        QCOMPARE(expected, 0);
    }
private slots:

    // Record sets follow the same order as the streams, both ways and by position.
    void sortedSets_data() { sortedStreams_data(); }
    void sortedSets()
    {
        guarded([this] { checkSortedSets(); });
    }

private:
    void checkSortedSets()
    {
        QFETCH_GLOBAL(bool, server);
        QFETCH(QString, clauses);
        QFETCH(Ids, expected);
        if (server)
            REQUIRE_TEST_SERVER();
        const Database &db = peopleStore(server).db;
        Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM People ") + clauses);
        QCOMPARE(ids(rs), expected);
        Ids backwards;
        // Walks from the last record to before the first and puts each id in front, so the result
        // must equal the forward list. On an empty set bof() is true at once and the loop does not
        // run.
        for (rs.moveLast(); !rs.bof(); rs.movePrevious())
            backwards.prepend(rs.value(QStringLiteral("ID")).toLongLong());
        QCOMPARE(backwards, expected);
        QCOMPARE(rs.recordCount(), int(expected.size()));
        // Position 2 exists only from three records on; the row without any result skips this.
        if (expected.size() > 2) {
            rs.setAbsolutePosition(2);
            QCOMPARE(rs.value(QStringLiteral("ID")).toLongLong(), expected[2]);
            QCOMPARE(rs.absolutePosition(), 2);
        }
    }
private slots:

    // A big sorted set is usable at once, and means what a set always meant: the records
    // there when it opened, additions after a refresh, deletions skipped; a record added
    // through it goes to its end.
    void sortedSetKeysetMeaning_data()
    {
        QTest::addColumn<bool>("indexed");
        QTest::newRow("sorted") << false;
        QTest::newRow("in an index's order") << true;
    }
    void sortedSetKeysetMeaning()
    {
        guarded([this] { checkSortedSetKeysetMeaning(); });
    }

private:
    void checkSortedSetKeysetMeaning()
    {
        FRESH_STORE(store);
        QFETCH(bool, indexed);
        TableDef t;
        t.name = QStringLiteral("Big");
        t.fields = {field("ID", Long, -1), field("Code", Long)};
        // The same checks run with and without an index on the sorting field, because a backend
        // may read the order from the index instead of sorting.
        if (indexed)
            t.indexes = {{QStringLiteral("Code"), QStringLiteral("Code")}};
        store.db.createTable(t);
        constexpr int N = 30000;
        RecordAppender appender(store.db, t.name, t.fields.mid(1));
        appender.transaction([&] {
            for (int i = 1; i <= N; ++i) {
                // 7919 is a prime that does not divide 30,000, so the products leave each
                // remainder from 0 to 29,999 exactly once, in scattered order. The largest
                // product, about 237 million, still fits an int.
                appender.set(0, QString::number((i * 7919) % N)); // every code once
                appender.store();
            }
        });
        const QString sorted = QStringLiteral("SELECT * FROM Big ORDER BY Code DESC");
        Recordset rs = store.db.openRecordset(sorted);
        QVERIFY(rs.hasCurrent());
        // Descending order begins with the highest code, 29,999.
        QCOMPARE(rs.value(QStringLiteral("Code")).toLongLong(), N - 1);
        // The same order again while the first still reads: a read of its own.
        Recordset twin = store.db.openRecordset(sorted);
        QCOMPARE(twin.value(QStringLiteral("Code")).toLongLong(), N - 1);
        // Another window adds one record that would sort first and deletes the third.
        Database other = store.reopen();
        Recordset writer = other.openRecordset(QStringLiteral("Big"));
        // The code 30,005 would come first in descending order, so a set that took in later
        // additions would show it or have its positions shifted by one.
        writer.addNew();
        writer.setText(QStringLiteral("Code"), QString::number(N + 5));
        writer.update();
        // The codes begin 29,999, 29,998, 29,997, so N - 3 is the third record.
        Recordset third
            = other.openRecordset(QStringLiteral("SELECT * FROM Big WHERE Code = '%1'").arg(N - 3));
        third.deleteCurrent();
        // Position 15,000 counted down from 29,999 is code 14,999. The record deleted meanwhile
        // still counts in these positions, and the added one does not.
        rs.setAbsolutePosition(N / 2);
        QCOMPARE(rs.value(QStringLiteral("Code")).toLongLong(), qint64(N - 1 - N / 2));
        twin.setAbsolutePosition(N / 2);
        QCOMPARE(twin.value(QStringLiteral("Code")).toLongLong(), qint64(N - 1 - N / 2));
        // From 29,999 the first step leads to 29,998; the second passes over the deleted 29,997
        // and stops at 29,996.
        rs.moveFirst();
        rs.moveNext();
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("Code")).toLongLong(), qint64(N - 4));
        rs.moveLast();
        QCOMPARE(rs.value(QStringLiteral("Code")).toLongLong(), 0);
        // Added through this set, the record goes to its end; -1 is also the lowest code, so that
        // is its place in the descending order as well.
        rs.addNew();
        rs.setText(QStringLiteral("Code"), QStringLiteral("-1"));
        rs.update();
        rs.moveLast();
        QCOMPARE(rs.value(QStringLiteral("Code")).toLongLong(), -1);
        Recordset refreshed = store.db.openRecordset(sorted);
        // A set opened now includes the other window's record, which comes first. The count is
        // 30,000 plus two added less one deleted.
        QCOMPARE(refreshed.value(QStringLiteral("Code")).toLongLong(), qint64(N + 5));
        QCOMPARE(refreshed.recordCount(), N + 1);
    }
private slots:

    // Saved look-ups: kept in a table no list shows, replaced, renamed and deleted by
    // name ignoring case; one naming a field its table lost says which.
    void savedLookups()
    {
        guarded([this] { checkSavedLookups(); });
    }

private:
    void checkSavedLookups()
    {
        FRESH_STORE(store);
        using Saved = Database::SavedLookup;
        // Reads the saved look-ups anew on each call and writes each as "name=statement", so one
        // comparison covers names, statements and order.
        const auto names = [&] {
            QStringList out;
            for (const Saved &s : store.db.savedLookups())
                out << s.name + u'=' + s.statement;
            return out;
        };
        // With nothing saved yet the list is empty; asking for it is no error.
        QCOMPARE(names(), QStringList());
        TableDef t = titles(QStringLiteral("Titles"));
        store.db.createTable(t);
        const QStringList tables = store.db.userTableNames();
        const QString byName
            = QStringLiteral("SELECT * FROM Titles WHERE Name LIKE 'A*' ORDER BY Name");
        store.db.saveLookup({QStringLiteral("A titles"), t.name, byName});
        store.db.saveLookup(
            {QStringLiteral("Cheap"), t.name, QStringLiteral("SELECT * FROM Titles")});
        QCOMPARE(store.db.userTableNames(), tables);
        QCOMPARE(names(), (QStringList {"A titles=" + byName, "Cheap=SELECT * FROM Titles"}));
        store.db.saveLookup({QStringLiteral("CHEAP"), t.name, byName}); // the same name
        // Saving under a name that differs only in case replaces the statement and also takes the
        // new spelling, and no second entry appears.
        QCOMPARE(names(), (QStringList {"A titles=" + byName, "CHEAP=" + byName}));
        // The new name belongs to another look-up, ignoring case, so the rename is refused and
        // neither entry is lost.
        EXPECT_ENGINE_ERROR(
            store.db.renameLookup(QStringLiteral("a titles"), QStringLiteral("cheap")),
            ErrorCode::InvalidName);
        store.db.renameLookup(QStringLiteral("a titles"), QStringLiteral("Some titles"));
        store.db.deleteLookup(QStringLiteral("cheap"));
        QCOMPARE(names(), (QStringList {"Some titles=" + byName}));
        // A new handle sees the same, so the rename and the deletion were written and not just
        // remembered.
        QCOMPARE(store.reopen().savedLookups().size(), 1);

        // An empty answer means that the statement names no missing field.
        QCOMPARE(store.db.missingField(byName), QString());
        // The table made anew without the field the look-up names.
        store.db.deleteTable(t.name);
        TableDef fewer = t;
        fewer.fields.removeIf([](const FieldDef &f) { return f.name == QLatin1String("Name"); });
        // The index was on the removed field; left in, it would have the new table refused.
        fewer.indexes.clear();
        store.db.createTable(fewer);
        QCOMPARE(store.db.missingField(byName), QStringLiteral("Name"));
    }
private slots:

    void refusedOrders()
    {
        guarded([this] { checkRefusedOrders(); });
    }

private:
    void checkRefusedOrders()
    {
        QFETCH_GLOBAL(bool, server);
        if (server)
            REQUIRE_TEST_SERVER();
        const Database &db = peopleStore(server).db;
        // The last row adds a second statement. It must be refused as a whole, so that the part
        // after the semicolon is not carried out.
        const std::pair<const char *, ErrorCode> cases[] = {
            {"ORDER BY Nobody", ErrorCode::UnknownFieldInStatement},
            {"ORDER BY Name DOWN", ErrorCode::SyntaxError},
            {"ORDER BY Name,", ErrorCode::SyntaxError},
            {"ORDER Name", ErrorCode::SyntaxError},
            {"WHERE Name = 'x' ORDER BY Name; DROP TABLE People", ErrorCode::SyntaxError},
        };
        for (const auto &c : cases) {
            const QString statement
                = QStringLiteral("SELECT * FROM People ") + QLatin1String(c.first);
            // The error has to come from constructing the stream, before any record is asked for.
            EXPECT_ENGINE_ERROR((void)RecordStream(db, statement), c.second);
        }
        // All sixteen people are still there, which also shows that no DROP TABLE was run.
        QCOMPARE(db.openRecordset(QStringLiteral("People")).recordCount(), int(std::size(people)));
    }
private slots:

    void refusedStatements_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<ErrorCode>("error");
        // Puts the criteria behind a valid beginning, so the error can come only from them.
        auto where = [](const char *criteria) {
            return QStringLiteral("SELECT * FROM People WHERE ") + QLatin1String(criteria);
        };
        QTest::newRow("missing quote") << where("Name = 'Smith") << ErrorCode::SyntaxError;
        QTest::newRow("second statement")
            << where("Name = 'x'; DROP TABLE People") << ErrorCode::SyntaxError;
        QTest::newRow("unknown operator") << where("Name != 'x'") << ErrorCode::SyntaxError;
        QTest::newRow("unknown field") << where("Nmae = 'x'") << ErrorCode::UnknownFieldInStatement;
        QTest::newRow("unknown table") << QStringLiteral("SELECT * FROM Nobody WHERE Name = 'x'")
                                       << ErrorCode::UnknownTableInStatement;
        // The value is read as the field's type before anything is compared, so words against a
        // currency are an error and not merely a comparison that finds nothing. The date row shows
        // the same.
        QTest::newRow("currency against words")
            << where("Price > 'abc'") << ErrorCode::DataTypeMismatch;
        QTest::newRow("date against words")
            << where("Born < 'yesterday'") << ErrorCode::DataTypeMismatch;
    }
    void refusedStatements()
    {
        guarded([this] { checkRefusedStatements(); });
    }

private:
    void checkRefusedStatements()
    {
        QFETCH_GLOBAL(bool, server);
        QFETCH(QString, statement);
        QFETCH(ErrorCode, error);
        if (server)
            REQUIRE_TEST_SERVER();
        const Database &db = peopleStore(server).db;
        EXPECT_ENGINE_ERROR(db.openRecordset(statement), error);
        // The shared table is opened again after each refusal: it must be whole, and the handle
        // still usable.
        QCOMPARE(db.openRecordset(QStringLiteral("People")).recordCount(), int(std::size(people)));
    }
private slots:

    void bulkReadAndAppend()
    {
        guarded([this] { checkBulkReadAndAppend(); });
    }

private:
    void checkBulkReadAndAppend()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        const TableDef t = store.db.tableDef(QStringLiteral("Titles"));
        // The fields come from the definition read back from the database; without the counter,
        // positions 0, 1 and 2 are Name, Price and Born.
        RecordAppender appender(store.db, t.name, t.fields.mid(1));
        appender.transaction([&] {
            for (int i = 1; i <= 1000; ++i) {
                appender.set(0, QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')));
                appender.set(1, QStringLiteral("%1.25").arg(i));
                // Odd records get a date and even ones none, so both a value and a null are read
                // back. The appender takes the date in ISO form.
                appender.set(2, i % 2 ? QStringLiteral("1999-12-31") : QString());
                appender.store();
            }
        });
        // A bad value on the way stops the work and takes every record of it back.
        try {
            // Nine good records come before the bad price in the tenth. The count of 1,000 further
            // down shows that those nine were taken back too.
            RecordAppender late(store.db, t.name, t.fields.mid(1));
            late.transaction([&] {
                for (int i = 1; i <= 10; ++i) {
                    late.set(0, QStringLiteral("late"));
                    late.set(1, i == 10 ? QStringLiteral("ten") : QStringLiteral("1"));
                    late.set(2, QString());
                    late.store();
                }
            });
            QFAIL("a bad currency value was stored");
        } catch (const EngineError &e) {
            QCOMPARE(e.code(), ErrorCode::DataTypeMismatch);
        }
        try {
            // An exception that is not the engine's own has the same effect: the stored record is
            // taken back, and the exception reaches the caller as it was thrown.
            RecordAppender late(store.db, t.name, t.fields.mid(1));
            late.transaction([&] {
                late.set(0, QStringLiteral("late"));
                late.set(1, QStringLiteral("1"));
                late.set(2, QString());
                late.store();
                throw std::runtime_error("stopped");
            });
            QFAIL("the exception did not reach the caller");
        } catch (const std::runtime_error &) { }

        // Opened by a table name in another case instead of a statement; the records then come in
        // the order of their ids.
        RecordStream stream(store.reopen(), QStringLiteral("titles"));
        QCOMPARE(stream.count(), 1000);
        QCOMPARE(stream.fields().size(), 4);
        QList<RecordStream::Raw> raw;
        int n = 0;
        while (stream.next(raw)) {
            ++n;
            QCOMPARE(raw.size(), 4);
            QCOMPARE(stream.value(0), QVariant(n));
            QCOMPARE(stream.value(1),
                     QVariant(QStringLiteral("N%1").arg(n, 4, 10, QLatin1Char('0'))));
            // Record 1 has the price 1.25, which is 12,500 ten-thousandths: 1 times 10,000 plus
            // 2,500.
            QCOMPARE(stream.value(2), QVariant::fromValue(CurrencyValue {n * 10000LL + 2500}));
            QCOMPARE(stream.value(3),
                     n % 2 ? QVariant(QDateTime(QDate(1999, 12, 31), QTime(0, 0), Qt::UTC))
                           : QVariant());
        }
        QCOMPARE(n, 1000);
    }
private slots:

    void transactionIsAllOrNothing()
    {
        guarded([this] { checkTransactionIsAllOrNothing(); });
    }

private:
    void checkTransactionIsAllOrNothing()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        // Adds records through a set opened on the store's own handle, so when it is called inside
        // a transaction its records belong to that transaction.
        auto fill = [&](const QString &table, int count) {
            Recordset rs = store.db.openRecordset(table);
            for (int i = 0; i < count; ++i)
                add(rs, QStringLiteral("R%1").arg(i), QStringLiteral("1.5"));
        };
        // A table created inside the transaction can be filled there at once; both are there for
        // another handle when it ends.
        store.db.transaction([&] {
            store.db.createTable(titles(QStringLiteral("Copy")));
            fill(QStringLiteral("Copy"), 3);
            fill(QStringLiteral("Titles"), 2);
        });
        QCOMPARE(store.reopen().openRecordset(QStringLiteral("Copy")).recordCount(), 3);

        try {
            store.db.transaction([&] {
                store.db.createTable(titles(QStringLiteral("Gone")));
                fill(QStringLiteral("Gone"), 2);
                // This inner transaction ends without an error, yet its five records must
                // disappear with the outer one, which fails later.
                store.db.transaction(
                    [&] { fill(QStringLiteral("Titles"), 5); }); // joins the outer one
                // Deleting a table is undone as well: Copy has to be back with its three records.
                store.db.deleteTable(QStringLiteral("Copy"));
                throw std::runtime_error("stopped");
            });
            QFAIL("the exception did not reach the caller");
        } catch (const std::runtime_error &) { }
        // Gone is gone, Copy is back, and Titles has the 2 records of the first transaction rather
        // than 7.
        const Database again = store.reopen();
        QCOMPARE(userTables(again), (QStringList {"Copy", "Titles"}));
        QCOMPARE(again.openRecordset(QStringLiteral("Titles")).recordCount(), 2);
        QCOMPARE(again.openRecordset(QStringLiteral("Copy")).recordCount(), 3);
        // The database goes on as before.
        fill(QStringLiteral("Titles"), 1);
        // The handle opened before this last addition sees it: 2 and 1 make 3.
        QCOMPARE(again.openRecordset(QStringLiteral("Titles")).recordCount(), 3);
    }
private slots:

    void editBuffer()
    {
        guarded([this] { checkEditBuffer(); });
    }

private:
    // The pending values of an edit or a new record, and what each call does with them.
    void checkEditBuffer()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        Recordset rs = store.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("A"), QStringLiteral("1"));
        add(rs, QStringLiteral("B"), QStringLiteral("2"));
        rs.moveFirst();
        const QString name = QStringLiteral("Name");
        // A value can be set only after edit() or addNew().
        EXPECT_ENGINE_ERROR(rs.setText(name, QStringLiteral("x")), ErrorCode::NoEditInProgress);

        // The buffer shows while the edit lasts; cancelling shows the record again.
        rs.edit();
        QCOMPARE(rs.editMode(), Recordset::EditMode::Edit);
        rs.setText(name, QStringLiteral("changed"));
        QCOMPARE(rs.text(name), QStringLiteral("changed"));
        // The counter is refused in an edit as well, and the edit goes on.
        EXPECT_ENGINE_ERROR(rs.setText(QStringLiteral("ID"), QStringLiteral("9")),
                            ErrorCode::NotUpdatable);
        // A refused value leaves the buffer as it was.
        EXPECT_ENGINE_ERROR(rs.setText(name, QString(31, u'x')), ErrorCode::TextTooLong);
        QCOMPARE(rs.text(name), QStringLiteral("changed"));
        rs.cancelUpdate();
        QCOMPARE(rs.editMode(), Recordset::EditMode::None);
        QCOMPARE(rs.text(name), QStringLiteral("A"));

        // An edit that changes nothing ends and writes nothing; one that does writes
        // only its fields.
        rs.edit();
        // update() ends the edit even with nothing to write, which the mode shows.
        rs.update();
        QCOMPARE(rs.editMode(), Recordset::EditMode::None);
        rs.edit();
        rs.setText(QStringLiteral("Price"), QStringLiteral("5"));
        rs.update();
        // Only the price was set, so the name must have come through the save unchanged.
        QCOMPARE(rs.text(name), QStringLiteral("A"));
        QCOMPARE(rs.text(QStringLiteral("Price")), QStringLiteral("5.00"));

        // A new record's buffer starts empty; deleting during it would remove the stored
        // record behind it, so it is refused and both stay.
        rs.addNew();
        QVERIFY(rs.isNull(name));
        EXPECT_ENGINE_ERROR(rs.deleteCurrent(), ErrorCode::NoCurrentRecord);
        rs.cancelUpdate();
        // Cancelling a new record returns to the one that was current before addNew().
        QCOMPARE(rs.text(name), QStringLiteral("A"));
        QCOMPARE(store.reopen().openRecordset(QStringLiteral("Titles")).recordCount(), 2);
        // Opens on the first record, so the values below are those of A as they were stored.
        Recordset check = store.reopen().openRecordset(QStringLiteral("Titles"));
        QCOMPARE(check.text(name), QStringLiteral("A"));
        QCOMPARE(check.text(QStringLiteral("Price")), QStringLiteral("5.00"));
    }
private slots:

    // A table with records changed the same way on both backends: renamed, made longer,
    // retyped, added, removed, indexes moved; values that do not convert change nothing.
    void tableChanges()
    {
        guarded([this] { checkTableChanges(); });
    }

private:
    void checkTableChanges()
    {
        FRESH_STORE(store);
        TableDef t = titles();
        // With these two the positions are ID 0, Name 1, Price 2, Born 3, Qty 4 and Note 5. The
        // changes below address fields by position, and leaving out Note at the end does not shift
        // the others.
        t.fields.append(field("Qty", Text, 10));
        t.fields.append(field("Note", Text, 20));
        store.db.createTable(t);
        {
            Recordset rs = store.db.openRecordset(t.name);
            // Quantities kept as text, one of them empty, so that the change of type has two
            // numbers and a null to convert.
            for (const char *qty : {"3", "", "12"}) {
                rs.addNew();
                rs.setText(QStringLiteral("Name"), QStringLiteral("Book %1").arg(qty));
                rs.setText(QStringLiteral("Price"), QStringLiteral("9.5"));
                rs.setText(QStringLiteral("Qty"), QLatin1String(qty));
                rs.setText(QStringLiteral("Note"), QStringLiteral("n"));
                rs.update();
            }
        }
        // Each entry pairs a field's new definition with the name it has now, which is where its
        // values come from. A field not listed, such as Note, is removed; one with an empty
        // present name, such as Paid, is new.
        TableChange c;
        for (const FieldDef &f : store.db.tableDef(t.name).fields)
            if (f.name != QLatin1String("Note"))
                c.fields.append({f, f.name});
        c.fields[1].def.name = QStringLiteral("Title"); // renamed, indexed
        c.fields[1].def.size = 60;
        c.fields[4].def.type = Integer; // Qty
        c.fields[4].def.size = 2;
        c.fields.append({field("Paid", Boolean), QString()});
        // The index called Name keeps its own name but has to point to the field's new one.
        c.indexes = {{QStringLiteral("Name"), QStringLiteral("Title")},
                     {QStringLiteral("By Qty"), QStringLiteral("Qty")}};
        // Saved look-ups of the table follow a rename in criteria and order; a value that
        // reads like the name and another table's look-up stay as they were.
        const QString byName = QStringLiteral(
            "SELECT * FROM Titles WHERE Name LIKE 'Name*' Or [name] = 'x' ORDER BY Name DESC");
        const QString elsewhere = QStringLiteral("SELECT * FROM Other WHERE Name = 'x'");
        store.db.saveLookup({QStringLiteral("By name"), t.name, byName});
        store.db.saveLookup({QStringLiteral("Elsewhere"), QStringLiteral("Other"), elsewhere});
        // Reads the statements through a new handle each time, so they are the stored ones.
        const auto statements = [&store] {
            QStringList out;
            for (const Database::SavedLookup &l : store.reopen().savedLookups())
                out << l.statement;
            return out;
        };
        // The returned list holds the values that could not be converted; an empty one means the
        // change was made.
        QVERIFY(store.db.changeTable(t.name, c).isEmpty());
        const QString byTitle = QStringLiteral(
            "SELECT * FROM Titles WHERE Title LIKE 'Name*' Or [Title] = 'x' ORDER BY Title DESC");
        QCOMPARE(statements(), (QStringList {byTitle, elsewhere}));

        TableDef expected;
        expected.name = t.name;
        expected.fields
            = {field("ID", Long, -1), field("Title", Text, 60), field("Price", Currency),
               field("Born", Date),   field("Qty", Integer),    field("Paid", Boolean)};
        expected.indexes = c.indexes;
        compareDefinitions(store.reopen().tableDef(t.name), expected);
        Recordset rs = store.reopen().openRecordset(t.name);
        QStringList seen;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            seen << rs.text(QStringLiteral("ID")) + u'|' + rs.text(QStringLiteral("Title")) + u'|'
                    + rs.text(QStringLiteral("Price")) + u'|' + rs.text(QStringLiteral("Qty"));
        // The ids are the old ones, the empty quantity is still null and not 0, and the prices are
        // untouched.
        QCOMPARE(seen, (QStringList {"1|Book 3|9.50|3", "2|Book |9.50|", "3|Book 12|9.50|12"}));
        // Written at once under the new definition.
        rs.moveFirst();
        // An int shows that the quantity is now stored as a number; comparing its text alone would
        // not tell.
        QCOMPARE(rs.value(QStringLiteral("Qty")).typeId(), int(QMetaType::Int));
        rs.edit();
        rs.setText(QStringLiteral("Paid"), QStringLiteral("Yes"));
        // Sixty characters fit only the new size; the field took 30 before the change.
        rs.setText(QStringLiteral("Title"), QString(60, u'x'));
        rs.update();

        // Qty to Byte: 300 does not fit, so nothing changes; the record is named.
        rs.moveLast();
        rs.edit();
        rs.setText(QStringLiteral("Qty"), QStringLiteral("300"));
        rs.update();
        // Starts from the definition as it is now, with each field under its present name, so that
        // only the lines below change anything.
        TableChange tooSmall;
        for (const FieldDef &f : store.db.tableDef(t.name).fields)
            tooSmall.fields.append({f, f.name});
        tooSmall.indexes = c.indexes;
        tooSmall.fields[4].def.type = Byte;
        // The field is renamed in the same change, which shows that a refused conversion holds
        // back the rest as well.
        tooSmall.fields[1].def.name = QStringLiteral("Renamed");
        tooSmall.indexes[0].field = QStringLiteral("Renamed");
        const QList<ConversionProblem> problems = store.db.changeTable(t.name, tooSmall);
        // The quantity 3 fits a Byte and the null needs no conversion, so 300 is the only problem.
        // It is reported with the record's id, the field and the value as text.
        QCOMPARE(problems.size(), 1);
        QCOMPARE(problems[0].record, QStringLiteral("3"));
        QCOMPARE(problems[0].field, QStringLiteral("Qty"));
        QCOMPARE(problems[0].value, QStringLiteral("300"));
        QCOMPARE(store.reopen().tableDef(t.name).fields[1].name, QStringLiteral("Title"));
        QCOMPARE(statements(), (QStringList {byTitle, elsewhere})); // with the table

        // A name the table has: refused, nothing changed.
        tooSmall.fields[4].def.type = Integer;
        tooSmall.fields[1].def.name = QStringLiteral("price");
        EXPECT_ENGINE_ERROR(store.db.changeTable(t.name, tooSmall), ErrorCode::DuplicateFieldName);
        compareDefinitions(store.reopen().tableDef(t.name), expected);

        // Once every value fits, Qty is a Byte, with the range it keeps.
        rs.moveLast();
        rs.edit();
        rs.setText(QStringLiteral("Qty"), QStringLiteral("30"));
        rs.update();
        rs = Recordset();
        // Takes the whole definition from field(), so the size matches the new type as well.
        tooSmall.fields[4].def = field("Qty", Byte);
        tooSmall.fields[1].def.name = QStringLiteral("Title");
        tooSmall.indexes[0].field = QStringLiteral("Title");
        QVERIFY(store.db.changeTable(t.name, tooSmall).isEmpty());
        expected.fields[4] = field("Qty", Byte);
        compareDefinitions(store.reopen().tableDef(t.name), expected);
        Recordset after = store.reopen().openRecordset(t.name);
        QStringList qty;
        for (after.moveFirst(); !after.eof(); after.moveNext())
            qty << after.text(QStringLiteral("Qty"));
        QCOMPARE(qty, (QStringList {"3", "", "30"}));
    }
private slots:

    void errorsByCode()
    {
        guarded([this] { checkErrorsByCode(); });
    }

private:
    void checkErrorsByCode()
    {
        FRESH_STORE(store);
        store.db.createTable(titles());
        Recordset rs = store.db.openRecordset(QStringLiteral("Titles"));
        add(rs, QStringLiteral("A"));
        add(rs, QStringLiteral("B"));
        // Runs a call that must fail and checks both the code and the message: the text must begin
        // with the general one for that code, and may go on with details.
        auto expect = [](const std::function<void()> &call, ErrorCode code, const char *what) {
            try {
                call();
                QFAIL(qPrintable(QStringLiteral("no error from ") + QLatin1String(what)));
            } catch (const EngineError &e) {
                QVERIFY2(e.code() == code, qPrintable(QLatin1String(what) + ": " + e.text()));
                QVERIFY2(e.text().startsWith(errorText(code)), qPrintable(e.text()));
            }
        };
        expect([&] { store.db.openRecordset(QStringLiteral("Nobody")); }, ErrorCode::TableNotFound,
               "open unknown table");
        expect([&] { store.db.tableDef(QStringLiteral("Nobody")); }, ErrorCode::TableNotFound,
               "definition of unknown table");
        expect([&] { store.db.deleteTable(QStringLiteral("Nobody")); }, ErrorCode::TableNotFound,
               "delete unknown table");
        expect([&] { rs.value(QStringLiteral("Author")); }, ErrorCode::FieldNotFound,
               "unknown field");
        // With no edit or new record begun, update() has nothing to save and says so.
        expect([&] { rs.update(); }, ErrorCode::NoEditInProgress, "update without edit");
        rs.edit();
        expect([&] { rs.setText(QStringLiteral("Name"), QString(31, u'x')); },
               ErrorCode::TextTooLong, "long text");
        rs.cancelUpdate();
        rs.moveLast();
        // One step beyond the last record: reading, editing and deleting must each report that
        // there is no current record.
        rs.moveNext();
        expect([&] { rs.value(QStringLiteral("Name")); }, ErrorCode::NoCurrentRecord,
               "value at EOF");
        expect([&] { rs.edit(); }, ErrorCode::NoCurrentRecord, "edit at EOF");
        expect([&] { rs.deleteCurrent(); }, ErrorCode::NoCurrentRecord, "delete at EOF");
        rs.moveFirst();
        // A table deleted under an open record set, as another window or user may.
        store.reopen().deleteTable(QStringLiteral("Titles"));
        // The set was opened before the table went and learns of it only when it moves and has to
        // read again.
        expect([&] { rs.moveNext(); }, ErrorCode::TableNotFound, "move on a deleted table");
        // A Database that was made without open() has to answer with an error of its own.
        Database none;
        expect([&] { none.tableDefs(); }, ErrorCode::NotOpen, "no database");
    }
private slots:

    void lookupFields()
    {
        guarded([this] { checkLookupFields(); });
    }

private:
    // A look-up field is a Long that holds the id of a record in the other table; lookupShow names
    // the field of that table to show in its place.
    static FieldDef lookup(const char *name, const char *table, const char *shown)
    {
        FieldDef f = field(name, Long);
        f.lookupTable = QLatin1String(table);
        f.lookupShow = QLatin1String(shown);
        return f;
    }

    void checkLookupFields()
    {
        FRESH_STORE(store);
        TableDef customers = titles(QStringLiteral("Customers"));
        customers.indexes.clear();
        store.db.createTable(customers);
        Recordset people = store.db.openRecordset(QStringLiteral("Customers"));
        for (const char *name : {"John", "Mary", "Ann"})
            add(people, QLatin1String(name));
        // A table without an ID, used further down as one that a field cannot look up.
        TableDef plain;
        plain.name = QStringLiteral("Plain");
        plain.fields = {field("Name", Text, 10)};
        store.db.createTable(plain);

        // Names as typed in another case are kept as the other table spells them.
        TableDef orders;
        orders.name = QStringLiteral("Orders");
        orders.fields = {field("ID", Long, -1), field("Item", Text, 20),
                         lookup("Customer", "customers", "name")};
        store.db.createTable(orders);
        const FieldDef back = store.reopen().tableDef(QStringLiteral("Orders")).fields[2];
        QCOMPARE(back.type, qint16(Long));
        QCOMPARE(back.lookupTable, QStringLiteral("Customers"));
        QCOMPARE(back.lookupShow, QStringLiteral("Name"));
        QVERIFY(!store.db.tableDef(QStringLiteral("Orders")).fields[1].isLookup());
        QCOMPARE(store.db.shownField(back), QStringLiteral("Name"));

        // One choice for each record of the other table; the second customer, id 2, is Mary.
        const QList<Database::LookupChoice> choices = store.db.lookupChoices(back);
        QCOMPARE(choices.size(), 3);
        QCOMPARE(choices[1].id, 2);
        QCOMPARE(choices[1].shown, QStringLiteral("Mary"));

        // Refused: nothing is created.
        const struct
        {
            // In turn: a table that does not exist, a field its table does not have, and a table
            // without an ID to refer to.
            const char *table, *shown;
        } refused[] = {{"Nobody", "Name"}, {"Customers", "Town"}, {"Plain", "Name"}};
        for (const auto &r : refused) {
            TableDef bad;
            bad.name = QStringLiteral("Bad");
            bad.fields = {field("ID", Long, -1), lookup("Who", r.table, r.shown)};
            EXPECT_ENGINE_ERROR(store.db.createTable(bad), ErrorCode::InvalidFieldType);
            QVERIFY(!store.db.hasTable(QStringLiteral("Bad")));
        }

        Recordset rs = store.db.openRecordset(QStringLiteral("Orders"));
        const struct
        {
            const char *item;
            int customer; // 0: none
        } stored[] = {{"Tea", 1}, {"Cake", 2}, {"Jam", 1}, {"Salt", 0}};
        for (const auto &o : stored) {
            rs.addNew();
            rs.setText(QStringLiteral("Item"), QLatin1String(o.item));
            // An invalid QVariant sets the field to null, so the order for Salt refers to no
            // customer.
            rs.setValue(QStringLiteral("Customer"), o.customer ? QVariant(o.customer) : QVariant());
            rs.update();
        }

        // Reports and exports read the shown text; copies and comparisons the ID.
        auto shown = [&](RecordStream::Values values) {
            // Reads the third field, Customer, of each order through a new handle: with Shown the
            // customer's name, with Stored the id. A null gives an empty text in both.
            RecordStream stream(store.reopen(), QStringLiteral("Orders"), values);
            QStringList out;
            QList<RecordStream::Raw> raw;
            while (stream.next(raw))
                out << stream.value(2).toString();
            return out;
        };
        QCOMPARE(shown(RecordStream::Values::Shown),
                 QStringList({"John", "Mary", "John", QString()}));
        QCOMPARE(shown(RecordStream::Values::Stored), QStringList({"1", "2", "1", QString()}));
        {
            RecordStream stream(store.db, QStringLiteral("Orders"), RecordStream::Values::Shown);
            // When the shown text is read, the field is also described as Text, so a reader that
            // goes by the type treats the value correctly.
            QCOMPARE(stream.fields()[2].type, qint16(Text));
            QList<RecordStream::Raw> raw;
            QVERIFY(stream.next(raw));
            QCOMPARE(raw[2].kind, RecordStream::Raw::Text);
            // The raw value is a pointer with a length, so the bytes are copied by that length
            // before they are compared.
            QCOMPARE(QByteArray(raw[2].data, raw[2].size), QByteArray("John"));
        }

        // Tea and Jam refer to customer 1; the table may be named in any case.
        QCOMPARE(store.db.referenceCount(QStringLiteral("customers"), 1), 2);
        QCOMPARE(store.db.referenceCount(QStringLiteral("Customers"), 3), 0);
        // The orders themselves stay; only their references to customer 1 become null, and Cake
        // still refers to Mary.
        store.db.clearReferences(QStringLiteral("Customers"), 1);
        QCOMPARE(store.db.referenceCount(QStringLiteral("Customers"), 1), 0);
        QCOMPARE(store.db.referenceCount(QStringLiteral("Customers"), 2), 1);
        QCOMPARE(shown(RecordStream::Values::Shown),
                 QStringList({QString(), "Mary", QString(), QString()}));
        // The referred record can go now that nothing names it.
        people.moveFirst();
        people.deleteCurrent();
        QCOMPARE(store.reopen().openRecordset(QStringLiteral("Customers")).recordCount(), 2);

        // The table looked up can be deleted: the field keeps its numbers, a look-up no more.
        people = Recordset();
        store.db.deleteTable(QStringLiteral("Customers"));
        const FieldDef plainAgain = store.reopen().tableDef(QStringLiteral("Orders")).fields[2];
        QVERIFY(!plainAgain.isLookup());
        // With no table left to take a name from, Cake shows its stored number as text.
        QCOMPARE(shown(RecordStream::Values::Shown),
                 QStringList({QString(), "2", QString(), QString()}));
    }

private slots:
    void joins()
    {
        guarded([this] { checkJoins(); });
    }

private:
    // Two tables joined: a record for each pair (duplicates on the second side each one),
    // the unmatched ones with every record; criteria and an order over both tables' fields;
    // the first table's fields written, the second's never; records changed meanwhile read
    // as they are; the stream gives the pairs the set gives.
    void checkJoins()
    {
        FRESH_STORE(store);
        TableDef customers;
        customers.name = QStringLiteral("Customers");
        customers.fields = {field("ID", Long, -1), field("Code", Long), field("Name", Text, 20)};
        store.db.createTable(customers);
        TableDef orders;
        orders.name = QStringLiteral("Order Lines");
        // Cust is an Integer and Code a Long, so the join also has to match numbers of different
        // size.
        orders.fields = {field("ID", Long, -1), field("Name", Text, 20), field("Cust", Integer)};
        store.db.createTable(orders);
        const auto put
            = [&](const QString &table, const QStringList &names, const QVariantList &v) {
                  Recordset rs = store.db.openRecordset(table);
                  rs.addNew();
                  for (int i = 0; i < names.size(); ++i)
                      rs.setValue(names[i], v[i]);
                  rs.update();
              };
        const QStringList c {QStringLiteral("Code"), QStringLiteral("Name")};
        put(customers.name, c, {1, QStringLiteral("Ann")});
        put(customers.name, c, {2, QStringLiteral("Bob")});
        // Two customers have code 2, so the order o2 makes two pairs.
        put(customers.name, c, {2, QStringLiteral("Bea")});
        const QStringList o {QStringLiteral("Name"), QStringLiteral("Cust")};
        put(orders.name, o, {QStringLiteral("o1"), 1});
        put(orders.name, o, {QStringLiteral("o2"), 2});
        // No customer has code 9; o3 appears only when unmatched records are asked for.
        put(orders.name, o, {QStringLiteral("o3"), 9});
        using Pairs = QList<QStringList>;
        // Both tables have a Name. The first table's keeps its plain name in the joined set, and
        // the second's carries the table's name in front.
        const auto pairs = [](Recordset &rs) {
            Pairs out;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                out << QStringList {rs.text(QStringLiteral("Name")),
                                    rs.text(QStringLiteral("Customers.Name"))};
            return out;
        };
        // Builds the source text that both openRecordset() and the stream accept, so set and
        // stream are given the very same join.
        const auto join = [&](bool all, const char *condition) {
            Database::JoinDef j {
                orders.name, QStringLiteral("Cust"),  customers.name, QStringLiteral("Code"),
                all,         QLatin1String(condition)};
            return Database::joinSource(j);
        };
        const struct
        {
            bool all;
            const char *condition;
            Pairs expected;
        } cases[] = {
            {false, "", {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}}},
            {true, "", {{"o1", "Ann"}, {"o2", "Bob"}, {"o2", "Bea"}, {"o3", ""}}},
            {true, "WHERE [Customers.Name] LIKE 'b*'", {{"o2", "Bob"}, {"o2", "Bea"}}},
            {true,
             "ORDER BY [Customers.Name] DESC",
             {{"o2", "Bob"}, {"o2", "Bea"}, {"o1", "Ann"}, {"o3", ""}}},
        };
        // The criteria apply to the joined records: o3 has no customer name, so LIKE leaves it out
        // even when unmatched records are wanted. In the descending order it comes last, as empty
        // values do elsewhere.
        for (const auto &k : cases) {
            Recordset rs = store.db.openRecordset(join(k.all, k.condition));
            QCOMPARE(pairs(rs), k.expected);
            RecordStream stream(store.db, join(k.all, k.condition));
            QCOMPARE(stream.count(), qint64(k.expected.size()));
            Pairs streamed;
            QList<RecordStream::Raw> raw;
            // The first table's ID, Name and Cust have the positions 0 to 2 and the second's ID,
            // Code and Name 3 to 5, so 1 and 5 are the two names.
            while (stream.next(raw))
                streamed << QStringList {stream.value(1).toString(), stream.value(5).toString()};
            QCOMPARE(streamed, k.expected);
        }

        Recordset all = store.db.openRecordset(join(true, ""));
        QStringList writable;
        for (const FieldDef &f : all.fields())
            if (f.isUpdatable())
                writable << f.name;
        // The first table's counter and all fields of the second are read-only in the set.
        QCOMPARE(writable, (QStringList {"Name", "Cust"}));
        // A first record's fields are stored in its table; its pairs follow the new key.
        all.setAbsolutePosition(2); // o2 with Bea
        all.edit();
        EXPECT_ENGINE_ERROR(all.setValue(QStringLiteral("Customers.Name"), QStringLiteral("x")),
                            ErrorCode::NotUpdatable);
        all.setText(QStringLiteral("Name"), QStringLiteral("p2"));
        all.setValue(QStringLiteral("Cust"), 1);
        all.update();
        // The new key 1 leads to Ann at once, without the set being opened again.
        QCOMPARE(all.text(QStringLiteral("Customers.Name")), QStringLiteral("Ann"));
        // The order now has a single matching customer, so its two former pairs shrink to one.
        QCOMPARE(pairs(all), (Pairs {{"o1", "Ann"}, {"p2", "Ann"}, {"o3", ""}}));
        // A joined set takes no new records.
        EXPECT_ENGINE_ERROR(all.addNew(), ErrorCode::NotUpdatable);
        // Changed and deleted by another user: read as they are at the next move.
        {
            Recordset people = store.reopen().openRecordset(customers.name);
            // A set opens on its first record, which is Ann.
            people.edit();
            people.setText(QStringLiteral("Name"), QStringLiteral("Anna"));
            people.update();
        }
        QCOMPARE(pairs(all), (Pairs {{"o1", "Anna"}, {"p2", "Anna"}, {"o3", ""}}));
        // Deleting goes to the first table alone; the move forward finds the next record.
        all.setAbsolutePosition(1);
        all.deleteCurrent();
        all.moveNext();
        QCOMPARE(all.text(QStringLiteral("Name")), QStringLiteral("o3"));
        // names() needs an lvalue to move through; the set behind the unique_ptr is one and lives
        // until the comparison is done.
        QCOMPARE(names(*std::make_unique<Recordset>(store.reopen().openRecordset(orders.name))),
                 (QStringList {"o1", "o3"}));
        // All three customers are still there, including the one the deleted order was joined
        // with.
        QCOMPARE(store.reopen().openRecordset(customers.name).recordCount(), 3);
        // Unlike types are refused on every backend.
        Database::JoinDef unlike {orders.name, QStringLiteral("Name"), customers.name,
                                  QStringLiteral("Code"), false};
        EXPECT_ENGINE_ERROR(store.db.openJoin(unlike), ErrorCode::DataTypeMismatch);
    }
};

QTEST_GUILESS_MAIN(TestBackends)
#include "tst_backends.moc"
