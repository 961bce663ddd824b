/*
 * Checks that look-up statements written as text become SQLite conditions that pick the right
 * records, use indexes and fail with the right error. Most tests build a Fixture, an in-memory
 * table plus a matching TableDef; a criterion goes through where(), then translate(), and run()
 * executes the resulting condition with its bound parameters, handing each row to ids() or plan().
 * The later tests go through Database and Recordset instead, on a file that engineFixture() fills,
 * and selectedIds() collects the ids. Dates are read and shown by locale, so the locale has to be
 * set before statements are translated or run.
 */
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/LookupStatement.h"
#include "engine/Recordset.h"
#include "engine/sqlite/SqliteStatement.h"
#include "engine/sqlite/StatementTranslator.h"
#include "support/TestEnvironment.h"

#include <QLocale>
#include <QTest>
#include <sqlite3.h>

#include <stdexcept>

using namespace engine;
using engine::sqlite::translateSelect;

namespace {

using Ids = QList<qint64>;

// A raw in-memory file laid out the way the engine stores the example table, so the
// translated statements run exactly as the record sets run them.
class Fixture
{
public:
    // The connection comes first, then the engine's functions, because SQLite keeps registered
    // functions per connection and the translated conditions run on this one.
    Fixture()
    {
        sqlite3_open(":memory:", &db);
        sqlite::registerFunctions(db);
        exec("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT,"
             " \"Name\" VARCHAR(30) COLLATE NOCASE, \"Price\" CURRENCY, \"Born\" DATETIME,"
             " \"Qty\" SMALLINT, \"Home Town\" VARCHAR(20) COLLATE NOCASE)");
        exec("CREATE INDEX \"People_Name\" ON \"People\" (\"Name\")");
        // id: Name, Price, Born, Qty, Home Town
        exec("INSERT INTO People VALUES"
             " (1, 'Smith', 12.5, '1955-03-01', 3, 'Leeds'),"
             " (2, 'smythe', 9.99, '1962-07-15', 1, NULL),"
             " (3, 'Crabtree', 100, '1960-01-01', 7, 'York'),"
             " (4, 'O''Brien', 10, '1959-12-31', 2, NULL),"
             " (5, '*', 0.5, NULL, 0, NULL),"
             " (6, 'Äbel', 15.25, '1970-05-05 10:30:00', 4, NULL),"
             " (7, '50% off', 1, '1980-02-29', 5, NULL),"
             " (8, '50 cents', 2, '1981-01-01', 6, NULL),"
             " (9, 'a_b', 3, '1990-06-30', 8, NULL),"
             " (10, NULL, NULL, NULL, NULL, NULL),"
             " (11, 'Abbot', 10.0001, '2001-09-09', 9, NULL),"
             " (12, 'ÄBEL', 20, '1999-12-31', 10, NULL),"
             " (13, 'ſmith', 30, '1950-01-01', 11, NULL),"
             " (14, 'smart\\set', 40, '1951-01-01', 12, NULL)");

        // The translator sees only this definition and SQLite sees only the table created above,
        // so names and types must agree. The types here decide whether a literal is compared as
        // text, number or date.
        people.name = "People";
        people.fields = {{"ID", Long, 4, AutoIncrement},    {"Name", Text, 30, Updatable},
                         {"Price", Currency, 8, Updatable}, {"Born", Date, 8, Updatable},
                         {"Qty", Integer, 2, Updatable},    {"Home Town", Text, 20, Updatable}};
        // Tells the engine side about the index; the plan tests look for the SQLite index
        // People_Name created above.
        people.indexes = {{"Name", "Name"}};
    }
    ~Fixture() { sqlite3_close(db); }

    // QFAIL by default returns only from this helper, so a failed statement is recorded as a test
    // failure while the caller runs on.
    void exec(const char *sql)
    {
        char *error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            // Copied before sqlite3_free, because QFAIL still needs the message and leaves the
            // function at once.
            const QByteArray message = error;
            sqlite3_free(error);
            QFAIL(message.constData());
        }
    }

    // The callback plays the part of the database's table look-up. It throws TableNotFound for any
    // other name, and the errors test expects the translator to turn that into
    // UnknownTableInStatement.
    sqlite::TranslatedStatement translate(const QString &statement) const
    {
        return translateSelect(statement, [this](const QString &table) {
            if (table.compare(people.name, Qt::CaseInsensitive) != 0)
                throw EngineError(ErrorCode::TableNotFound, table);
            return people;
        });
    }

    // The keyset query as the engine builds it; prefix "EXPLAIN QUERY PLAN " to see the plan.
    // A translation may refuse a statement (EngineError); SQL it produced that SQLite then
    // refuses is a fault of the translator, so it fails the test instead of being caught.
    template<class Read> void run(const QString &statement, const QString &prefix, Read read) const
    {
        // Kept outside the try block so that a refusal by the translator reaches the caller as an
        // EngineError. Only failures of the finished SQL become a runtime_error, which the tests'
        // EngineError handlers do not catch.
        const sqlite::TranslatedStatement t = translate(statement);
        try {
            // The condition goes in parentheses so that an Or inside it stays one expression.
            // ORDER BY rowid fixes the row order, which lets tests compare whole lists.
            sqlite::SqliteStatement stmt(db,
                                         prefix + "SELECT rowid FROM \"" + t.table + "\" WHERE ("
                                             + t.whereSql + ") ORDER BY rowid");
            stmt.bindAll(t.params);
            while (stmt.step())
                read(stmt);
        } catch (const EngineError &error) {
            throw std::runtime_error("translated SQL failed: " + error.text().toStdString());
        }
    }

    // ID is an INTEGER PRIMARY KEY and thus another name for rowid, so the numbers returned are
    // the ids in the insert list, in ascending order.
    Ids ids(const QString &statement) const
    {
        Ids out;
        run(statement, {}, [&](const sqlite::SqliteStatement &row) { out << row.columnInt(0); });
        return out;
    }

    // Column 3 of EXPLAIN QUERY PLAN is the readable detail, such as which index a search uses.
    // One line is added for each step of the plan.
    QString plan(const QString &statement) const
    {
        QString out;
        run(statement, QStringLiteral("EXPLAIN QUERY PLAN "),
            [&](const sqlite::SqliteStatement &row) { out += row.column(3).toString() + u'\n'; });
        return out;
    }

    // Owned by the fixture: opened in the constructor and closed in the destructor, so a copied
    // Fixture would close the same handle twice.
    sqlite3 *db = nullptr;
    // Public so that a test can add a field to it; such a field can be translated but not run, as
    // the real table lacks the column.
    TableDef people;
};

QString where(const QString &criteria)
{
    // The prefix is 27 characters long, so a criterion starts at position 28 of the statement. The
    // expected position in syntaxErrorSaysWhereAndWhat depends on this.
    return QStringLiteral("SELECT * FROM People WHERE ") + criteria;
}

} // namespace

class StatementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void selects_data();
    void selects();
    void prefixUsesTheIndexAndKeepsTheResult_data();
    void prefixUsesTheIndexAndKeepsTheResult();
    void literalsAreBoundNeverPasted();
    void valuesOfAnotherTypeMatchOnlyAsText_data();
    void valuesOfAnotherTypeMatchOnlyAsText();
    void typeTestsKeepTheIndex();
    void errors_data();
    void errors();
    void syntaxErrorSaysWhereAndWhat();
    void longChainsStayWithinSqliteLimits();
    void hugeOrHostileInputNeverCrashes();
    void recognisesStatements();
    void fieldsRenamedWhereTheyAreNamed_data();
    void fieldsRenamedWhereTheyAreNamed();
    void recordSetsOpenStatements_data();
    void recordSetsOpenStatements();
    void recordSetsReportBadStatements();
};

// Each row gives a criterion and the ids it must find among the fixture's 14 records. Record 10 is
// null in all columns but ID and so appears in no expected list.
void StatementTest::selects_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<Ids>("expected");

    // What the look-up window writes for each comparison.
    QTest::newRow("begins with") << "Name LIKE 'Sm*'" << Ids {1, 2, 14};
    QTest::newRow("begins with, Unicode case") << "Name LIKE 'äb*'" << Ids {6, 12};
    // "ä" is not "a": folding changes case, not accents.
    QTest::newRow("contains") << "Name LIKE '*ab*'" << Ids {3, 11};
    // With = the asterisk is an ordinary character, so only record 5, whose name is '*', is found;
    // it is a wildcard only after LIKE.
    QTest::newRow("matches empty value") << "Name = '*'" << Ids {5};
    QTest::newRow("matches ignores case") << "Name = 'SMITH'" << Ids {1};
    QTest::newRow("matches Unicode case") << "Name = 'äbel'" << Ids {6, 12};
    // Record 13, 'ſmith', stays in: patterns do not take the long s for an s, although the
    // ordering in the rows below does. Record 10 is left out because its name is null.
    QTest::newRow("not equal") << "Name NOT LIKE 'sm*'" << Ids {3, 4, 5, 6, 7, 8, 9, 11, 12, 13};
    QTest::newRow("apostrophe doubled") << "Name = 'O''Brien'" << Ids {4};
    // Text order is code point order of the folded text.
    // Greater and less in the collating order, ignoring case: Äbel sorts with the A's, not
    // after z as its code point would; the long s is an s.
    QTest::newRow("greater than text") << "Name > 'sm'" << Ids {1, 2, 13, 14};
    // 'Abbot' is in because abb comes before abc, while 'Äbel' is out because abe comes after it.
    // Digits and signs sort before letters, which brings in records 5, 7, 8 and 9.
    QTest::newRow("less than text") << "Name < 'abc'" << Ids {5, 7, 8, 9, 11};
    QTest::newRow("less than text, accented") << "Name < 'b'" << Ids {5, 6, 7, 8, 9, 11, 12};
    QTest::newRow("greater than text, accented") << "Name > 'r'" << Ids {1, 2, 13, 14};
    // 'Smith' counts as equal and is left out, but 'ſmith' comes just after it in the order, so
    // record 13 is greater.
    QTest::newRow("greater than, equal ignoring case") << "Name > 'SMITH'" << Ids {2, 13};
    // If the percent sign reached SQLite's LIKE unescaped it would match any text, and '50 cents'
    // would be found as well.
    QTest::newRow("percent is literal") << "Name LIKE '50%*'" << Ids {7};
    // As an SQLite wildcard the underscore would stand for any one character, and 'Abbot' would
    // match too.
    QTest::newRow("underscore is literal") << "Name LIKE 'a_*'" << Ids {9};
    QTest::newRow("backslash is literal") << "Name LIKE 'smart\\*'" << Ids {14};
    QTest::newRow("or") << "Name = 'Smith' Or Name = 'Abbot'" << Ids {1, 11};
    QTest::newRow("and binds tighter than or")
        << "Name LIKE 'a*' Or Name LIKE 's*' And Qty > '2'" << Ids {1, 9, 11, 14};
    QTest::newRow("keywords ignore case") << "Name like 'sm*' aNd Qty > '1'" << Ids {1, 14};
    QTest::newRow("not like keywords ignore case") << "Name not Like '*'" << Ids {};
    // Numbers and dates compare as what they are.
    QTest::newRow("currency greater") << "Price > '10'" << Ids {1, 3, 6, 11, 12, 13, 14};
    QTest::newRow("currency equal to four decimals") << "Price = '10.0001'" << Ids {11};
    // The literal must keep its fifth decimal. Rounded to the four that a currency holds it would
    // become 9.99, and record 2 would no longer be less.
    QTest::newRow("currency beyond its decimals") << "Price < '9.99001'" << Ids {2, 5, 7, 8, 9};
    QTest::newRow("integer greater") << "Qty > '10'" << Ids {13, 14};
    // Quantities 1 and 0 are below 1.5. If the literal were cut to the whole number 1, record 2
    // would be lost.
    QTest::newRow("integer against a fraction") << "Qty < '1.5'" << Ids {2, 5};
    // Record 4, born on the last day of 1959, is in; record 3, born on the day itself, is not.
    QTest::newRow("date less, locale form") << "Born < '1/1/1960'" << Ids {1, 4, 13, 14};
    QTest::newRow("date less, ISO form") << "Born < '1960-01-01'" << Ids {1, 4, 13, 14};
    QTest::newRow("date equal") << "Born = '2/29/1980'" << Ids {7};
    // A literal without a time means the start of that day, so record 6, at 10:30 on 5 May 1970,
    // is greater.
    QTest::newRow("date greater includes time of day")
        << "Born > '5/5/1970'" << Ids {6, 7, 8, 9, 11, 12};
    // Patterns on numbers and dates match the text a window shows.
    QTest::newRow("number begins with") << "Qty LIKE '1*'" << Ids {2, 12, 13, 14};
    QTest::newRow("currency begins with") << "Price LIKE '1*'" << Ids {1, 3, 4, 6, 7, 11};
    QTest::newRow("date contains year") << "Born LIKE '*/1960'" << Ids {3};
    // The pattern is held against the month-first form: 12/31/1959 begins with 1 and is dropped,
    // 3/1/1955 is kept. Matched against the stored form, every year here before 2000 would begin
    // with 1.
    QTest::newRow("date not like") << "Born NOT LIKE '1*'" << Ids {1, 2, 6, 7, 9, 11};
    // Null never matches, not even NOT LIKE.
    QTest::newRow("null not like") << "[Home Town] NOT LIKE 'L*'" << Ids {3};
    QTest::newRow("null greater") << "[Home Town] > ''" << Ids {1, 3};
    // Names: unbracketed as the window writes them, or bracketed, any case.
    QTest::newRow("bracketed names")
        << "[name] LIKE 'sm*' Or [Home Town] = 'york'" << Ids {1, 2, 3, 14};
}

void StatementTest::selects()
{
    QFETCH(QString, criteria);
    QFETCH(Ids, expected);
    // Each data row gets a database of its own, so no row depends on another.
    Fixture f;
    QCOMPARE(f.ids(where(criteria)), expected);
}

void StatementTest::prefixUsesTheIndexAndKeepsTheResult_data()
{
    // An index can serve a pattern only when it starts with fixed text, which gives a range to
    // search. A leading asterisk leaves none, so every row must be read.
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("begins with") << "Name LIKE 'Sm*'" << true;
    QTest::newRow("matches") << "Name = 'smith'" << true;
    QTest::newRow("SQLite characters escaped") << "Name LIKE '50%*'" << true;
    QTest::newRow("contains") << "Name LIKE '*ab*'" << false;
}

void StatementTest::prefixUsesTheIndexAndKeepsTheResult()
{
    QFETCH(QString, criteria);
    QFETCH(bool, indexed);
    Fixture f;
    const QString plan = f.plan(where(criteria));
    QCOMPARE(plan.contains(QLatin1String("INDEX People_Name")), indexed);
    // Taken before the index is dropped, to serve as the reference for the same query without it.
    const Ids withIndex = f.ids(where(criteria));
    f.exec("DROP INDEX People_Name");
    // With the index gone the plan may name none at all; otherwise the comparison below would
    // still be between two indexed searches.
    QVERIFY(!f.plan(where(criteria)).contains(QLatin1String("INDEX")));
    QCOMPARE(f.ids(where(criteria)), withIndex);
}

// Values another tool kept in a column of another type (id: Price, Born, Qty).
void StatementTest::valuesOfAnotherTypeMatchOnlyAsText_data()
{
    // Records 15 to 17 are added by the test itself. SQLite sorts numbers below texts, so a bare
    // comparison would count 'n/a' as greater than 10 and the number 45000 as less than any date
    // text.
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<Ids>("expected");
    QTest::newRow("currency greater") << "Price > '10'" << Ids {1, 3, 6, 11, 12, 13, 14};
    QTest::newRow("currency less") << "Price < '1'" << Ids {5};
    // Record 15 is left out although 'n/a' is not 10: a value of another type does not take part
    // in a comparison, not even in <>.
    QTest::newRow("currency not equal")
        << "Price <> '10'" << Ids {1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14};
    QTest::newRow("date less") << "Born < '1/20/2024'"
                               << Ids {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14};
    QTest::newRow("date greater") << "Born > '1/1/2000'" << Ids {11};
    QTest::newRow("date not equal")
        << "Born <> '1/1/1950'" << Ids {1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 14};
    QTest::newRow("integer greater") << "Qty > '10'" << Ids {13, 14};
    QTest::newRow("integer less") << "Qty < '1'" << Ids {5};
    // As text they match: the pattern sees what the window shows.
    QTest::newRow("currency as text") << "Price LIKE 'n*'" << Ids {15};
    QTest::newRow("date as text") << "Born LIKE '*/01/2024'" << Ids {16};
    // The stored number 45000 is matched by its digits, not turned into a date first.
    QTest::newRow("number stored for a date, as text") << "Born LIKE '45*'" << Ids {17};
    QTest::newRow("integer as text") << "Qty LIKE '*many*'" << Ids {15};
    // In a pattern # stands for a digit. Every stored number begins with one and is excluded, so
    // only 'many' remains.
    QTest::newRow("not like") << "Qty NOT LIKE '#*'" << Ids {15};
}

void StatementTest::valuesOfAnotherTypeMatchOnlyAsText()
{
    QFETCH(QString, criteria);
    QFETCH(Ids, expected);
    Fixture f;
    f.exec("INSERT INTO People VALUES (15, 'x', 'n/a', NULL, 'many', NULL),"
           " (16, 'y', NULL, '15/01/2024', NULL, NULL), (17, 'z', NULL, 45000, NULL, NULL)");
    QCOMPARE(f.ids(where(criteria)), expected);
}

// Each case compares the result with and without an index on the field, and then checks that the
// index is really searched.
void StatementTest::typeTestsKeepTheIndex()
{
    // Ranges and equality, which the index served before the type tests were added.
    const struct
    {
        const char *field, *criteria;
    } cases[] = {{"Price", "Price > '10' AND Price < '20'"},
                 {"Price", "Price = '10'"},
                 {"Born", "Born > '1/1/1960' AND Born < '1/20/2024'"},
                 {"Qty", "Qty > '1' AND Qty < '5'"}};
    for (const auto &c : cases) {
        Fixture f;
        const Ids unindexed = f.ids(where(c.criteria));
        // The temporary byte array behind constData() lives until the end of this statement, so
        // the pointer is valid while exec runs.
        f.exec(QStringLiteral("CREATE INDEX by_field ON People (\"%1\")")
                   .arg(c.field)
                   .toUtf8()
                   .constData());
        const QString plan = f.plan(where(c.criteria));
        // The opening parenthesis matters: SQLite prints the bounds there when it searches an
        // index, and prints none when it only walks through it. The index is covering because it
        // holds both the field and the rowid.
        QVERIFY2(plan.contains(QLatin1String("USING COVERING INDEX by_field (")), qPrintable(plan));
        QCOMPARE(f.ids(where(c.criteria)), unindexed);
    }
}

void StatementTest::literalsAreBoundNeverPasted()
{
    Fixture f;
    // Pasted unescaped into the condition, this would end the text and the parenthesis around it
    // and add a test that is true for every row.
    const QString hostile = "x') OR 1=1 OR ('";
    // replace() changes a string in place, so it works on a copy; hostile itself is needed
    // unchanged to compare with the bound value, where the doubled apostrophes are single again.
    const auto t = f.translate(where("Name = '" + QString(hostile).replace("'", "''") + "'"));
    QVERIFY(!t.whereSql.contains(QLatin1String("1=1")));
    QVERIFY(t.params.contains(QVariant(hostile)));
    QCOMPARE(f.ids(where("Name = '" + QString(hostile).replace("'", "''") + "'")), Ids {});
    // A field name with a quote in it is quoted, not pasted.
    f.people.fields << FieldDef {"Odd\"Name", Text, 10, Updatable};
    QVERIFY(f.translate(where("[Odd\"Name] = 'a'"))
                .whereSql.contains(QLatin1String("\"Odd\"\"Name\"")));
}

void StatementTest::errors_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("code");
    // Codes travel through the data table as int, the form that error.number() is compared in.
    const int syntax = int(ErrorCode::SyntaxError);
    QTest::newRow("missing closing quote") << where("Name = 'Smith") << syntax;
    QTest::newRow("unknown operator") << where("Name != 'x'") << syntax;
    QTest::newRow("greater or equal") << where("Name >= 'x'") << syntax;
    QTest::newRow("trailing junk") << where("Name = 'x' junk") << syntax;
    QTest::newRow("second statement") << where("Name = 'x'; DROP TABLE People") << syntax;
    // The complaint is about the field, not the syntax. The same name in brackets is accepted, as
    // selects_data shows.
    QTest::newRow("blank in unbracketed name")
        << where("Home Town = 'x'") << int(ErrorCode::UnknownFieldInStatement);
    QTest::newRow("empty criteria") << where("") << syntax;
    QTest::newRow("dangling connector") << where("Name = 'x' And") << syntax;
    QTest::newRow("unquoted value") << where("Name = Smith") << syntax;
    QTest::newRow("value without comparison") << where("Name 'x'") << syntax;
    QTest::newRow("not without like") << where("Name NOT 'x'") << syntax;
    QTest::newRow("parentheses") << where("(Name = 'x')") << syntax;
    QTest::newRow("unclosed bracket") << where("[Name = 'x'") << syntax;
    QTest::newRow("empty brackets") << where("[] = 'x'") << syntax;
    QTest::newRow("column list") << "SELECT Name FROM People" << syntax;
    QTest::newRow("not a select") << "DELETE FROM People" << syntax;
    QTest::newRow("empty statement") << "" << syntax;
    QTest::newRow("unknown table")
        << "SELECT * FROM Nobody WHERE Name = 'x'" << int(ErrorCode::UnknownTableInStatement);
    QTest::newRow("unknown field")
        << where("Nmae = 'x'") << int(ErrorCode::UnknownFieldInStatement);
    // Literals are converted to the field's type during translation, so this is reported though
    // the test runs no SQL.
    QTest::newRow("currency against words")
        << where("Price > 'abc'") << int(ErrorCode::DataTypeMismatch);
    QTest::newRow("date against words")
        << where("Born < 'yesterday'") << int(ErrorCode::DataTypeMismatch);
    // After = the asterisk is plain text, and plain text cannot be read as a number.
    QTest::newRow("matches empty value on a number")
        << where("Qty = '*'") << int(ErrorCode::DataTypeMismatch);
}

void StatementTest::errors()
{
    QFETCH(QString, statement);
    QFETCH(int, code);
    Fixture f;
    try {
        f.translate(statement);
        // Reached only if nothing was thrown. QFAIL returns and throws no EngineError, so the
        // handler below does not swallow it.
        QFAIL("no error");
    } catch (const EngineError &error) {
        QCOMPARE(error.number(), code);
    }
}

void StatementTest::syntaxErrorSaysWhereAndWhat()
{
    Fixture f;
    const QString text[] = {where("Name != 'x'"), where("Nmae = 'x'"), where("Price > 'abc'")};
    // Positions count from 1: the criterion starts at 28, Name and the blank take five characters,
    // and the operator stands at 33. Each message must contain both texts of its pair.
    const QString expected[][2] = {{"position 33", "\"!=\""}, {"Nmae", "Nmae"}, {"Price", "'abc'"}};
    for (int i = 0; i < 3; ++i) {
        try {
            f.translate(text[i]);
            QFAIL("no error");
        } catch (const EngineError &error) {
            QVERIFY2(error.text().contains(expected[i][0]) && error.text().contains(expected[i][1]),
                     qPrintable(error.text()));
        }
    }
}

void StatementTest::longChainsStayWithinSqliteLimits()
{
    Fixture f;
    // Far beyond SQLite's expression depth if joined as a flat chain.
    QStringList criteria;
    // Only the term in the middle matches a record, so a term lost while the chain is regrouped
    // would show in the result.
    for (int i = 0; i < 1000; ++i)
        criteria << (i == 500 ? QStringLiteral("Name = 'Abbot'")
                              : QStringLiteral("Name LIKE 'zz%1*'").arg(i));
    QCOMPARE(f.ids(where(criteria.join(" Or "))), Ids {11});
    QStringList ands(1000, QStringLiteral("Name LIKE '*b*'"));
    QCOMPARE(f.ids(where(ands.join(" And "))), (Ids {3, 4, 6, 9, 11, 12}));
    // The 1001st comparison. The chain of exactly 1000 was accepted above, so this pins the limit
    // from both sides.
    criteria << QStringLiteral("Name = 'x'");
    QVERIFY_THROWS_EXCEPTION(EngineError, f.translate(where(criteria.join(" Or "))));
}

void StatementTest::hugeOrHostileInputNeverCrashes()
{
    Fixture f;
    // Some of these are valid but very large and others are malformed. Either outcome is accepted
    // as long as a refusal is an EngineError; failing SQL surfaces as a runtime_error and fails
    // the test.
    const QString inputs[] = {
        QString(200000, u'('),
        where(QString(200000, u'[')),
        where("Name = '" + QString(1000000, u'x') + "'"),
        where("[" + QString(100000, u'n') + "] = 'x'"),
        where("[Home Town] LIKE '" + QString(60000, u'x')
              + "*'"), // no index: LIKE runs on every row
        where(QString("Name = 'a' And ").repeated(20000) + "Name = 'b'"),
        QString(100000, u'\''),
        QString("SELECT * FROM People WHERE Name LIKE '") + QChar(0) + "*'",
    };
    for (const QString &input : inputs) {
        try {
            f.ids(input);
        } catch (const EngineError &error) {
            // The message must not carry the whole input along, which here can be a million
            // characters.
            QVERIFY(error.text().size() < 400);
        }
    }
}

// Record sets are opened with a table name or a statement through the same call, so a table whose
// name merely begins with the word must not pass for a statement.
void StatementTest::recognisesStatements()
{
    QVERIFY(sqlite::looksLikeSelect("SELECT * FROM People WHERE Name = 'x'"));
    QVERIFY(sqlite::looksLikeSelect("  select * from People"));
    QVERIFY(!sqlite::looksLikeSelect("People"));
    QVERIFY(!sqlite::looksLikeSelect("Selections"));
}

void StatementTest::fieldsRenamedWhereTheyAreNamed_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("named");
    // Only places where a field is named change: the table Name and the text 'Name' stay. The new
    // name gets brackets because of its blank, Town needs none, and the list keeps the spelling
    // and repeats of the statement.
    QTest::newRow("criteria and order")
        << "SELECT * FROM Name WHERE Name = 'Name' And name LIKE 'a*' ORDER BY City, NAME DESC"
        << "SELECT * FROM Name WHERE [Full name] = 'Name' And [Full name] LIKE 'a*' ORDER BY "
           "Town, [Full name] DESC"
        << QStringList {"Name", "name", "City", "NAME"};
    QTest::newRow("brackets kept")
        << "SELECT * FROM T WHERE [Name] <> 'x' Or [City] NOT LIKE '*y'"
        << "SELECT * FROM T WHERE [Full name] <> 'x' Or [Town] NOT LIKE '*y'"
        << QStringList {"Name", "City"};
    // Position decides what a word is: the first And stands where a field is expected and is
    // listed as one, while the Or after the text is a connector.
    QTest::newRow("a field called like a word")
        << "SELECT * FROM T WHERE And = 'Or' Or City = 'And'"
        << "SELECT * FROM T WHERE And = 'Or' Or Town = 'And'" << QStringList {"And", "City"};
    QTest::newRow("no criteria") << "SELECT * FROM T"
                                 << "SELECT * FROM T" << QStringList();
    QTest::newRow("not a statement") << "Name"
                                     << "Name" << QStringList();
    // A statement that cannot be read to its end comes back unchanged and names no fields, instead
    // of being renamed in part.
    QTest::newRow("unclosed text") << "SELECT * FROM T WHERE Name = 'x"
                                   << "SELECT * FROM T WHERE Name = 'x" << QStringList();
}

void StatementTest::fieldsRenamedWhereTheyAreNamed()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QStringList, named);
    // The old name is in lower case here, so Name, name and NAME in the statements all have to
    // match it.
    const QList<std::pair<QString, QString>> renames {{"name", "Full name"}, {"City", "Town"}};
    QCOMPARE(LookupStatement::renameFields(before, renames), after);
    QCOMPARE(LookupStatement::fieldNames(before), named);
}

namespace {

// The example table made and filled through the engine itself.
Database engineFixture(const TestEnvironment &env)
{
    const QString path = env.path("People.Mdb");
    Database::create(path, Database::GeneralCollatingOrder);
    Database db = Database::open(path);
    TableDef people;
    people.name = "People";
    people.fields = {{"ID", Long, 4, AutoIncrement | Updatable},
                     {"Name", Text, 30, Updatable},
                     {"Price", Currency, 8, Updatable},
                     {"Born", Date, 8, Updatable}};
    people.indexes = {{"Name", "Name"}};
    db.createTable(people);
    // The records get the ids 1 to 8 in this order. The last has an empty name, and the tests
    // expect it to behave as null: NOT LIKE does not find it.
    const QStringList rows[] = {{"Smith", "12.5", "1955-03-01"},
                                {"smythe", "9.99", "1962-07-15"},
                                {"Crabtree", "100", "1960-01-01"},
                                {"O'Brien", "10", "1959-12-31"},
                                {"*", "0.5", ""},
                                {QString::fromUtf8("Äbel"), "15.25", "1970-05-05"},
                                {"50% off", "1", "1980-02-29"},
                                {"", "", ""}};
    Recordset set = db.openRecordset("People");
    for (const QStringList &row : rows) {
        set.addNew();
        set.setText("Name", row[0]);
        set.setText("Price", row[1]);
        set.setText("Born", row[2]);
        set.update();
    }
    return db;
}

Ids selectedIds(const Database &db, const QString &statement)
{
    Recordset set = db.openRecordset(statement);
    Ids ids;
    // Follows the record set's own order, so the expected lists also check that records come in id
    // order.
    for (set.moveFirst(); !set.eof(); set.moveNext())
        ids << set.value("ID").toLongLong();
    return ids;
}

} // namespace

void StatementTest::recordSetsOpenStatements_data()
{
    QTest::addColumn<QString>("criteria");
    QTest::addColumn<Ids>("expected");
    QTest::newRow("begins with") << "Name LIKE 'Sm*'" << Ids {1, 2};
    QTest::newRow("contains") << "Name LIKE '*ab*'" << Ids {3};
    QTest::newRow("matches empty value") << "Name = '*'" << Ids {5};
    QTest::newRow("matches Unicode case") << QString::fromUtf8("Name = 'ÄBEL'") << Ids {6};
    QTest::newRow("not equal") << "Name NOT LIKE 'sm*'" << Ids {3, 4, 5, 6, 7};
    QTest::newRow("apostrophe") << "Name = 'O''Brien'" << Ids {4};
    QTest::newRow("precedence") << "Name LIKE 'c*' Or Name LIKE 's*' And Price > '10'"
                                << Ids {1, 3};
    QTest::newRow("currency") << "Price > '10'" << Ids {1, 3, 6};
    QTest::newRow("date") << "Born < '1/1/1960'" << Ids {1, 4};
    QTest::newRow("percent") << "Name LIKE '50%*'" << Ids {7};
    QTest::newRow("number text form") << "Price LIKE '1*'" << Ids {1, 3, 4, 6, 7};
}

void StatementTest::recordSetsOpenStatements()
{
    QFETCH(QString, criteria);
    QFETCH(Ids, expected);
    // Declared before the database, so it is destroyed after it; the database file lives at a path
    // this object gave.
    TestEnvironment env;
    const Database db = engineFixture(env);
    QCOMPARE(selectedIds(db, where(criteria)), expected);
}

void StatementTest::recordSetsReportBadStatements()
{
    TestEnvironment env(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const Database db = engineFixture(env);
    // The same date in the other locale's short form.
    QCOMPARE(selectedIds(db, where("Born < '01/01/1960'")), (Ids {1, 4}));
    // 01/01/1960 reads the same with day or month first, so the second case is the one that shows
    // the locale is used: 12/31/1960 is a valid date only with the month first.
    const std::pair<QString, ErrorCode> bad[] = {
        {where("Price > 'abc'"), ErrorCode::DataTypeMismatch},
        {where("Born < '12/31/1960'"), ErrorCode::DataTypeMismatch}, // no 31st month
        {where("Name LIKE 'x"), ErrorCode::SyntaxError},
        {where("Surname = 'x'"), ErrorCode::UnknownFieldInStatement},
        {"SELECT * FROM Nobody WHERE Name = 'x'", ErrorCode::UnknownTableInStatement},
    };
    for (const auto &[statement, code] : bad) {
        try {
            // The error must come from opening the record set, before any record is read.
            db.openRecordset(statement);
            QFAIL(qPrintable("opened: " + statement));
        } catch (const EngineError &error) {
            QCOMPARE(error.code(), code);
        }
    }
}

QTEST_GUILESS_MAIN(StatementTest)
#include "tst_statement.moc"
