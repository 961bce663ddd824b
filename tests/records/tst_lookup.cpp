// The look-up statement and the records it selects, for each comparison and value form.
#include "support_records.h"

#include "engine/EngineError.h"
#include "engine/support_otherprogram.h"
#include "records/BuildLookupSql.h"
#include "support/Fixtures.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace fixtures;

namespace {
// One condition of a look-up. The connector joins it to the condition after it, so the tests leave
// it empty on the last one: "Or" on the first of two gives "... Or City = 'Bath'".
struct Criterion
{
    QString field, comparison, value, connector;
};
using Criteria = QList<Criterion>;

QString build(const Criteria &criteria, const QString &table = QStringLiteral("People"))
{
    // Each list starts with an empty entry, so the criteria stand at indices 1 to n. For two
    // criteria the lists hold three entries, while the count passed on is 2.
    QStringList fields {QString()}, comparisons {QString()}, values {QString()},
        connectors {QString()};
    for (const Criterion &c : criteria) {
        fields << c.field;
        comparisons << c.comparison;
        values << c.value;
        connectors << c.connector;
    }
    return BuildLookupSql(fields, comparisons, values, connectors, table, qint16(criteria.size()));
}
} // namespace

// QTest keeps test data as QVariant, so the list type has to be known to Qt's meta-type system.
// The macro specialises a global template and therefore stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Criteria)

class TestLookup : public QObject
{
    Q_OBJECT
private slots:
    void statementAndRecords_data();
    void statementAndRecords();
    void namesThatNeedBrackets();
    void namesWithClosingBrackets();
};

// Each row gives the criteria, the exact statement they must produce, and the names that statement
// must select. The names are compared as a list, so their order counts as well as their presence.
void TestLookup::statementAndRecords_data()
{
    QTest::addColumn<Criteria>("criteria");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("names");

    const QString s = QStringLiteral("SELECT * FROM People WHERE ");
    QTest::newRow("begins with, case ignored")
        << Criteria {{"Name", "Begins with", "sm", ""}} << s + "Name LIKE 'sm*'"
        << QStringList {"Smith", "smythe"};
    QTest::newRow("contains") << Criteria {{"Name", "Contains", "SMITH", ""}}
                              << s + "Name LIKE '*SMITH*'" << QStringList {"Smith", "Asmith"};
    // The statement keeps the typed 'smith' but must find Smith, so equality ignores case. Asmith
    // stays out because no star is added for this comparison.
    QTest::newRow("matches is exact equality") << Criteria {{"Name", "Matches", "smith", ""}}
                                               << s + "Name = 'smith'" << QStringList {"Smith"};
    QTest::newRow("not equal keeps what merely begins with the value")
        << Criteria {{"Name", "Not equal", "smith", ""}} << s + "Name <> 'smith'"
        << QStringList {"smythe", "O'Brien", "Jones", "Brown", "Asmith"};
    // This also pins down the sort order: by character code a capital "S" or "O" comes before "m",
    // and Smith and O'Brien would be missing. They are expected, so text is ordered without regard
    // to case.
    QTest::newRow("greater than on text")
        << Criteria {{"Name", "Greater than", "m", ""}} << s + "Name > 'm'"
        << QStringList {"Smith", "smythe", "O'Brien"};
    QTest::newRow("less than on text") << Criteria {{"Name", "Less than", "C", ""}}
                                       << s + "Name < 'C'" << QStringList {"Brown", "Asmith"};
    // "Starts" is no known comparison word. The builder then falls back to the form of "Begins
    // with", a LIKE with a star at the end, instead of failing.
    QTest::newRow("unknown comparison begins with")
        << Criteria {{"City", "Starts", "Lo", ""}} << s + "City LIKE 'Lo*'"
        << QStringList {"Smith", "Brown"};
    // With equality the star is an ordinary character, so only a name that is literally "*" would
    // do, and no record has one.
    QTest::newRow("empty value matches only a star")
        << Criteria {{"Name", "Matches", "*", ""}} << s + "Name = '*'" << QStringList {};
    // The star given as the value stays and the builder adds its own, which makes '**'. In a LIKE
    // that matches whatever text is there, so the six records come back.
    QTest::newRow("empty value begins with: everything")
        << Criteria {{"City", "Begins with", "*", ""}} << s + "City LIKE '**'"
        << QStringList {"Smith", "smythe", "O'Brien", "Jones", "Brown", "Asmith"};
    QTest::newRow("apostrophe doubled") << Criteria {{"Name", "Matches", "O'Brien", ""}}
                                        << s + "Name = 'O''Brien'" << QStringList {"O'Brien"};
    // The apostrophe is doubled inside the pattern too, between the stars: 'b becomes '*''b*'. The
    // lower-case b still finds O'Brien, since LIKE ignores case here.
    QTest::newRow("apostrophe in a pattern") << Criteria {{"Name", "Contains", "'b", ""}}
                                             << s + "Name LIKE '*''b*'" << QStringList {"O'Brien"};
    QTest::newRow("two with Or") << Criteria {{"Name", "Begins with", "Sm", "Or"},
                                              {"City", "Matches", "Bath", ""}}
                                 << s + "Name LIKE 'Sm*' Or City = 'Bath'"
                                 << QStringList {"Smith", "smythe", "Jones"};
    // Smith is in London but aged 34, so the first pair selects Brown alone, and Jones comes in by
    // name. Grouped as London And (Age Or Name), the result would lose Jones, who is not in
    // London.
    QTest::newRow("three with And and Or: And binds tighter")
        << Criteria {{"City", "Matches", "London", "And"},
                     {"Age", "Greater than", "40", "Or"},
                     {"Name", "Begins with", "Jo", ""}}
        << s + "City = 'London' And Age > '40' Or Name LIKE 'Jo*'"
        << QStringList {"Jones", "Brown"};
    // The value is quoted like text, yet must be compared as a number. As text, "34" comes after
    // "100" because "3" is greater than "1", and Smith and Jones would be dropped.
    QTest::newRow("number compares as a number")
        << Criteria {{"Age", "Less than", "100", ""}} << s + "Age < '100'"
        << QStringList {"Smith", "smythe", "O'Brien", "Jones", "Brown", "Asmith"};
    QTest::newRow("number matches") << Criteria {{"Age", "Matches", "34", ""}} << s + "Age = '34'"
                                    << QStringList {"Smith", "Jones"};
    // Here the number is treated as its text instead: 34 begins with "3", which selects the same
    // two people as the exact match on 34.
    QTest::newRow("number begins with its text")
        << Criteria {{"Age", "Begins with", "3", ""}} << s + "Age LIKE '3*'"
        << QStringList {"Smith", "Jones"};
    QTest::newRow("currency exact") << Criteria {{"Salary", "Matches", "1200.5", ""}}
                                    << s + "Salary = '1200.5'" << QStringList {"Smith", "Jones"};
    QTest::newRow("currency greater") << Criteria {{"Salary", "Greater than", "1500", ""}}
                                      << s + "Salary > '1500'" << QStringList {"O'Brien", "Brown"};
    QTest::newRow("date before, short form")
        << Criteria {{"Born", "Less than", "1/1/1980", ""}} << s + "Born < '1/1/1980'"
        << QStringList {"O'Brien", "Brown"};
    // The date goes into the statement as typed, in plain quotes. The month stands first, as 15
    // can only be the day.
    QTest::newRow("date matches") << Criteria {{"Born", "Matches", "3/15/1990", ""}}
                                  << s + "Born = '3/15/1990'" << QStringList {"Jones"};
    QTest::newRow("date not equal")
        << Criteria {{"Born", "Not equal", "3/15/1990", ""}} << s + "Born <> '3/15/1990'"
        << QStringList {"Smith", "smythe", "O'Brien", "Brown", "Asmith"};
    QTest::newRow("number not equal")
        << Criteria {{"Age", "Not equal", "34", ""}} << s + "Age <> '34'"
        << QStringList {"smythe", "O'Brien", "Brown", "Asmith"};
}

void TestLookup::statementAndRecords()
{
    QFETCH(Criteria, criteria);
    QFETCH(QString, statement);
    QFETCH(QStringList, names);
    // The environment is set up before the database is created and lasts until the function
    // returns, so each data row works on a newly made People table.
    TestEnvironment env;
    createPeople(QStringLiteral("PEOPLE.Mdb"));

    const QString built = build(criteria);
    // QCOMPARE leaves the function on a mismatch, so the records are only read with a statement
    // already known to be the expected one.
    QCOMPARE(built, statement);
    QStringList selected;
    // A statement the engine refuses becomes a one-entry list holding the reason. The comparison
    // below then fails and shows the engine's own words, instead of the exception leaving the test
    // function.
    try {
        selected = column(QStringLiteral("PEOPLE.Mdb"), built, QStringLiteral("Name"));
    } catch (const engine::EngineError &error) {
        selected = QStringList {QStringLiteral("refused: ") + error.text()};
    }
    QCOMPARE(selected, names);
}

// Names the statement reader would split (a blank, an operator) go into brackets;
// plain names stay as they are.
void TestLookup::namesThatNeedBrackets()
{
    TestEnvironment env;
    const QString file = QStringLiteral("STAFF.Mdb");
    // The three field names cover a blank, an underscore and a hyphen. Only the underscore may
    // stay without brackets in the statement checked below.
    createDatabase(file,
                   {table(QStringLiteral("Staff List"),
                          {text(QStringLiteral("First Name")), text(QStringLiteral("Last_Name")),
                           text(QStringLiteral("Pay-Grade"))})});
    addRecord(file, QStringLiteral("Staff List"),
              {{"First Name", "Ann"}, {"Last_Name", "Lee"}, {"Pay-Grade", "A"}});
    addRecord(file, QStringLiteral("Staff List"),
              {{"First Name", "Bo"}, {"Last_Name", "Ng"}, {"Pay-Grade", "B"}});
    const QString built = build({{"First Name", "Begins with", "a", "Or"},
                                 {"Last_Name", "Matches", "Ng", "And"},
                                 {"Pay-Grade", "Matches", "B", ""}},
                                QStringLiteral("Staff List"));
    QCOMPARE(built,
             QStringLiteral("SELECT * FROM [Staff List] WHERE [First Name] LIKE 'a*' Or "
                            "Last_Name = 'Ng' And [Pay-Grade] = 'B'"));
    // Ann is selected by the first condition, Bo by the other two together. Getting both shows
    // that the engine reads the bracketed names back to the right fields.
    QCOMPARE(column(file, built, QStringLiteral("First Name")), (QStringList {"Ann", "Bo"}));
}

// Other tools allow "]" in names, and quotes: inside brackets it is written twice.
void TestLookup::namesWithClosingBrackets()
{
    TestEnvironment env;
    const QString file = QStringLiteral("OTHER.Mdb");
    // The table is created outside the engine. In SQL a double quote inside a quoted name is
    // written twice, so the table's real name is o]d 'n"ame, with one double quote.
    QVERIFY(OtherProgram(file).exec(
        "CREATE TABLE \"o]d 'n\"\"ame\" (\"a]b\" TEXT, \"]]\" TEXT, \"[c]\" INTEGER);"
        "INSERT INTO \"o]d 'n\"\"ame\" VALUES ('x1', 'p', 1), ('x2', 'q', 2), ('y3', 'q', 3);"));
    const QString table = QStringLiteral("o]d 'n\"ame");
    // The name must arrive unchanged through the engine's table list before a statement is built
    // on it.
    QCOMPARE(userTables(file), QStringList {table});
    const QString built = build({{"a]b", "Begins with", "x", "And"},
                                 {"]]", "Matches", "q", "Or"},
                                 {"[c]", "Greater than", "2", ""}},
                                table);
    // Only closing brackets are doubled. The field ]] becomes four brackets between the outer
    // pair, and [c] becomes [[c]]] with its opening bracket left single.
    QCOMPARE(built,
             QStringLiteral("SELECT * FROM [o]]d 'n\"ame] WHERE [a]]b] LIKE 'x*' And "
                            "[]]]]] = 'q' Or [[c]]] > '2'"));
    // x2 meets the first two conditions and y3 the last, as 3 is greater than 2. x1 fails both
    // ways: its second field is p and its number is 1.
    QCOMPARE(column(file, built, QStringLiteral("a]b")), (QStringList {"x2", "y3"}));
}

QTEST_MAIN(TestLookup)
#include "tst_lookup.moc"
