// The guards, LoadFieldNames and ValidateFieldValues.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"

#include <QtTest>

using namespace fixtures;

namespace {
using Types = std::array<qint16, AppState::FieldSlots>;
using Names = std::array<QString, AppState::FieldSlots>;
using Values = std::array<QVariant, AppState::FieldSlots>;

// Three fields are declared, but the table is read back with four: ID comes first, ahead of Name,
// Price and Joined. The path is relative, so callers set up a TestEnvironment beforehand.
QString makeShop(const QString &path)
{
    createDatabase(
        path,
        {table(QStringLiteral("Customers"),
               {text(QStringLiteral("Name"), 30), field(QStringLiteral("Price"), engine::Currency),
                field(QStringLiteral("Joined"), engine::Date)})});
    return path;
}
} // namespace

class TestCommonProcedures : public QObject
{
    Q_OBJECT
private slots:
    // The application state is shared by the whole program, so names set by one test would
    // otherwise decide the guards of the next.
    void cleanup() { appState().reset(); }

    // An empty text means that the guard must pass in silence. The column plain selects the
    // wording without " !"; the title is the same in both wordings.
    void guards_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no database") << ""
                                     << "Customers" << false << "Must Choose DataBase !"
                                     << "No DataBase";
        QTest::newRow("no table") << "SHOP.MDB"
                                  << "" << false << "Must Choose Table !"
                                  << "No Table";
        // With both missing, the order of the checks shows: the database is reported and the table
        // is not mentioned.
        QTest::newRow("nothing: database first") << ""
                                                 << "" << false << "Must Choose DataBase !"
                                                 << "No DataBase";
        QTest::newRow("plain, no database") << ""
                                            << "" << true << "Must Choose DataBase"
                                            << "No DataBase";
        QTest::newRow("plain, no table") << "SHOP.MDB"
                                         << "" << true << "Must Choose Table"
                                         << "No Table";
        QTest::newRow("both chosen") << "SHOP.MDB"
                                     << "Customers" << false << ""
                                     << "";
    }
    void guards()
    {
        QFETCH(QString, database);
        QFETCH(QString, source);
        QFETCH(bool, plain);
        QFETCH(QString, text);
        QFETCH(QString, title);
        appState().CurrentDatabase = database;
        appState().RecordSource = source;
        ScriptedMsgBox boxes;
        // A message is scripted for the refusals alone, so the row with both names chosen must get
        // through without any box.
        if (!text.isEmpty())
            boxes.expect(text, title, 1, MsgBoxStyleNotice);
        // The guard returns true when the command may go on, which is the case in exactly the rows
        // without a message.
        QCOMPARE(DatabaseAndTableGuard(plain ? GuardText::Plain : GuardText::WithBang),
                 text.isEmpty());
        QCOMPARE(boxes.shown().size(), text.isEmpty() ? 0 : 1);
    }

    void loadFieldNamesReadsTheCurrentTable()
    {
        TestEnvironment env;
        makeShop(QStringLiteral("SHOP.MDB"));
        AppState &s = appState();
        // The names are looked up by this table and not by the record source passed below, which
        // here is a whole SELECT statement.
        s.CurrentTable = QStringLiteral("Customers");
        // The record source may be a look-up statement: the field list is the table's.
        s.RecordSource = QStringLiteral("SELECT * FROM Customers WHERE Name LIKE 'A*'");
        // Slot 4 lies beyond the four names of the new table. The upper bound tells which slots
        // count, so only 0 to 3 are read back.
        s.FieldNames[4] = QStringLiteral("stale");
        LoadFieldNames(QStringLiteral("SHOP.MDB"), s.RecordSource, s.FieldNames, s.FieldUpperBound);
        // The bound is the last index and not the number of fields: ID, Name, Price and Joined
        // fill slots 0 to 3.
        QCOMPARE(s.FieldUpperBound, qint16(3));
        const QStringList got {s.FieldNames[0], s.FieldNames[1], s.FieldNames[2], s.FieldNames[3]};
        QCOMPARE(got, (QStringList {"ID", "Name", "Price", "Joined"}));
    }

    void loadFieldNamesGuardsChangeNothing()
    {
        ScriptedMsgBox boxes;
        // The two messages are expected in the order of the two calls: the first call lacks the
        // database, the second the table.
        boxes.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"));
        boxes.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"));
        Names names;
        names[0] = QStringLiteral("kept");
        // A value that no load here would give, so a write to the bound before the guard has
        // passed would be noticed.
        qint16 upper = 7;
        LoadFieldNames({}, QStringLiteral("Customers"), names, upper);
        LoadFieldNames(QStringLiteral("SHOP.MDB"), {}, names, upper);
        QCOMPARE(names[0], QStringLiteral("kept"));
        QCOMPARE(upper, qint16(7));
    }

    void loadFieldNamesReportsAMissingTableThroughTheEngine()
    {
        TestEnvironment env;
        makeShop(QStringLiteral("SHOP.MDB"));
        appState().CurrentTable = QStringLiteral("Orders");
        Names names;
        qint16 upper = 5;
        // A missing table is left to the engine's exception and not turned into a message box. The
        // caller has to be ready to catch it.
        QVERIFY_THROWS_EXCEPTION(
            engine::EngineError,
            LoadFieldNames(QStringLiteral("SHOP.MDB"), QStringLiteral("Orders"), names, upper));
        // The bound still has its old value, so it must not be written before the table has been
        // found.
        QCOMPARE(upper, qint16(5));
    }

    // endIndex is the slot that was refused, or the number of slots when all pass: 4 for the four
    // shop fields, 1 when Price is refused. after holds the values as the check leaves them.
    void validateFieldValues_data()
    {
        QTest::addColumn<QList<qint16>>("types");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("rejectedField"); // empty: all pass
        QTest::addColumn<int>("endIndex");
        QTest::addColumn<QVariantList>("after");

        const QList<qint16> shop {engine::Text, engine::Currency, engine::Date, engine::Integer};
        QTest::newRow("all good") << shop << QStringList {"Ann", "12.50", "2024-03-15", "7"} << ""
                                  << 4 << QVariantList {"Ann", "12.50", "2024-03-15", "7"};
        // Only the empty Currency and Integer slots are filled with 0. The empty text and the
        // empty date stay empty and are accepted.
        QTest::newRow("empty numeric becomes 0, empty date passes")
            << shop << QStringList {"", "", "", ""} << "" << 4 << QVariantList {"", 0, "", 0};
        QTest::newRow("letters in Price") << shop << QStringList {"Ann", "abc", "", ""} << "Price"
                                          << 1 << QVariantList {"Ann", "abc", "", ""};
        // 31/31/2024 is no date whether day or month comes first. The check stops at slot 2, so
        // the empty number in slot 3 is not replaced by 0.
        QTest::newRow("bad date names the field")
            << shop << QStringList {"Ann", "1", "31/31/2024", ""} << "Joined" << 2
            << QVariantList {"Ann", "1", "31/31/2024", ""};
        QTest::newRow("first failure stops: later empty number untouched")
            << QList<qint16> {engine::Long, engine::Integer} << QStringList {"x", ""} << "Name" << 0
            << QVariantList {"x", ""};
        // Neither value would pass as a date or a number, which shows that the type of the slot
        // decides and not the look of the text.
        QTest::newRow("text and memo are not checked")
            << QList<qint16> {engine::Text, engine::Memo} << QStringList {"12/99/x", "abc"} << ""
            << 2 << QVariantList {"12/99/x", "abc"};
        QTest::newRow("byte and double are numbers")
            << QList<qint16> {engine::Byte, engine::Double} << QStringList {"3", "2.5e3"} << "" << 2
            << QVariantList {"3", "2.5e3"};
    }
    void validateFieldValues()
    {
        QFETCH(QList<qint16>, types);
        QFETCH(QStringList, typed);
        QFETCH(QString, rejectedField);
        QFETCH(int, endIndex);
        QFETCH(QVariantList, after);

        // Names go by position, not by type: slot 0 is called Name even in the row where it holds
        // a Long, and the expected message says so.
        const QStringList fieldNames {"Name", "Price", "Joined", "Qty"};
        Types t {};
        Names n;
        Values v;
        for (int i = 0; i < types.size(); ++i) {
            t[size_t(i)] = types[i];
            n[size_t(i)] = fieldNames[i];
            v[size_t(i)] = typed[i];
        }
        ScriptedMsgBox boxes;
        if (!rejectedField.isEmpty()) {
            // The first line is the message as it always was; a date's adds its forms.
            QString text
                = QStringLiteral("The Data in field  '%1' Is of the wrong type").arg(rejectedField);
            // Joined is the one date field that a row has refused, so its name is enough to tell
            // when the second line is due. That line is built with the engine's own date functions
            // and so follows the short date form in force.
            if (rejectedField == QStringLiteral("Joined"))
                text += QStringLiteral("\nDates are typed as %1 (%2) or as 2026-12-31")
                            .arg(engine::values::formatDate(
                                     QDateTime(QDate(2026, 12, 31), QTime(0, 0), Qt::UTC)),
                                 engine::values::shortDateFormat());
            boxes.expect(text, QStringLiteral("Type MisMatch"), 1, MsgBoxStyleNotice);
        }
        // Starts far outside the valid slots, so the result can only be right if the check sets
        // the index itself and does not count on from what it was given.
        qint16 index = 99;
        const bool passed = ValidateFieldValues(t, n, v, index, qint16(types.size()));
        QCOMPARE(int(index), endIndex);
        QCOMPARE(passed, rejectedField.isEmpty());
        for (int i = 0; i < after.size(); ++i) {
            // Compared as text, 0 and "0" are the same, so the type of a replaced value needs the
            // separate check that follows.
            QCOMPARE(v[size_t(i)].toString(), after[i].toString());
            // The replacement is the number 0, not the text "0".
            if (after[i].typeId() == QMetaType::Int)
                QCOMPARE(v[size_t(i)].typeId(), QMetaType::Int);
        }
    }

    // Nothing of a rejection is carried into the next check.
    void validatePassesAfterARejection()
    {
        Types t {};
        t[0] = engine::Integer;
        Names n {QStringLiteral("Qty")};
        Values v;
        v[0] = QStringLiteral("x");
        qint16 index = 0;
        ScriptedMsgBox boxes; // the one message is the rejection's
        boxes.expect(QStringLiteral("The Data in field  'Qty' Is of the wrong type"),
                     QStringLiteral("Type MisMatch"), 1, MsgBoxStyleNotice);
        QVERIFY(!ValidateFieldValues(t, n, v, index, 1));
        QCOMPARE(int(index), 0);
        v[0] = QStringLiteral("5");
        // Called with the same arrays and the index the rejection left. Only the value has
        // changed, and the check must now run to the end and leave the index at 1, the number of
        // slots.
        QVERIFY(ValidateFieldValues(t, n, v, index, 1));
        QCOMPARE(int(index), 1);
    }

private:
    // Declared after its uses, which is allowed because the bodies of member functions see the
    // whole class.
    static constexpr int MsgBoxStyleNotice = 6;
};

QTEST_MAIN(TestCommonProcedures)
#include "tst_commonprocedures.moc"
