// A look-up in force says so, with its count, and Show All Records ends it.
#include "support_records.h"

#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/LookupCount.h"
#include "reports/Form11.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/ChildMenu.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <sqlite3.h>

using namespace fixtures;

namespace {
// This is the database file. The table inside it is also called People and is written out as a
// literal wherever a table name is meant.
const QString People = QStringLiteral("PEOPLE.Mdb");

Form5 &records()
{
    return Forms::get<Form5>();
}

// The text must match exactly one item. A failed check here returns from this helper only, and the
// calling test carries on. The click goes to the viewport because visualItemRect() gives its
// position in viewport coordinates.
void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// The Query of the record window's menu, one criterion, O.K.
void lookUp(const QString &field, const QString &comparison, const QString &value)
{
    // The callers have already chosen a table and opened the record window with BMnu2. The steps
    // below follow the order a user takes: field, comparison, value, then the answer "No" and the
    // final button.
    trigger(records(), QStringLiteral("QMnu2"));
    Form27 &q = Forms::get<Form27>();
    QTest::mouseClick(q.Command2, Qt::LeftButton);
    clickItem(q.List1, field);
    clickItem(q.List4, comparison);
    QTest::keyClicks(q.Text1, value);
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    clickItem(q.List3, QStringLiteral("No"));
    QTest::mouseClick(q.Command3, Qt::LeftButton);
}

// Looks the action up by object name under the main window's own menu bar, so it reaches that
// window's copy of a command and not the record window's. A name that is not found fails the check
// before the pointer is used.
void triggerFrame(const MDIForm1 &frame, const char *name)
{
    QAction *action = frame.frameMenuBar()->findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    action->trigger();
}

void execSql(const QString &path, const QString &sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The result is kept and compared only after the database is closed, since a failing QCOMPARE
    // returns at once and would leave the connection open.
    const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QCOMPARE(rc, SQLITE_OK);
}
} // namespace

// The tests work the windows as a user would and read the result in two places, the main window's
// database panel and the record window's lookupNote. The People table starts with six records,
// which is where the "of 6" comes from.
class TestLookupCount : public QObject
{
    Q_OBJECT
private slots:
    // QTest runs this before each test function. The environment has to exist before the People
    // database is created in it.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createPeople(People);
    }
    // The application state is reset while the environment still exists, and the environment is
    // released after that.
    void cleanup()
    {
        resetAll();
        m_env.reset();
    }

    void lookupSaysSoUntilAllRecordsShow()
    {
        // Collects the message boxes the program shows. A box that was not announced with expect()
        // ends up in unexpected(), which the tests check to be empty at the end.
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        QVERIFY(records().lookupNote->isHidden());

        // Two of the six people live in London, so the note and the panel must both say "2 of 6".
        lookUp(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("London"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People - Look-up: 2 of 6"));
        QVERIFY(!records().lookupNote->isHidden());
        QCOMPARE(records().lookupNote->text(), QStringLiteral("Look-up: 2 of 6"));

        // The counts follow what the window deletes.
        msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"),
                   MsgBoxAnswer::Ok);
        // The deleted record belongs to the look-up and to the table, so both numbers fall by one,
        // from 2 of 6 to 1 of 5. The expected answer has to be queued before this call, which
        // brings up the question.
        trigger(records(), QStringLiteral("DMnu2"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People - Look-up: 1 of 5"));
        QCOMPARE(records().lookupNote->text(), QStringLiteral("Look-up: 1 of 5"));

        // Add Record shows the whole table; the look-up stays in force for the rest.
        trigger(records(), QStringLiteral("Amnu2"));
        QVERIFY(records().lookupNote->isHidden());
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People - Look-up: 1 of 5"));
        // Browsing again brings the note back without a new query, with the counts as they were.
        trigger(records(), QStringLiteral("BMnu2"));
        QCOMPARE(records().lookupNote->text(), QStringLiteral("Look-up: 1 of 5"));

        QAction *all = records().menuAction(QStringLiteral("ShAllMnu2"));
        QVERIFY(all);
        QCOMPARE(all->shortcut(), ShowAllRecordsKey);
        all->trigger();
        // While the look-up is in force this holds its SELECT statement. Ending it puts the bare
        // table name back, here and in the window's data control, which then counts the 5 records
        // left after the deletion.
        QCOMPARE(appState().RecordSource, QStringLiteral("People"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People"));
        QVERIFY(records().lookupNote->isHidden());
        QCOMPARE(records().Data1->recordSource(), QStringLiteral("People"));
        QCOMPARE(records().Data1->recordCount(), 5);
        QCOMPARE(records().caption(), QStringLiteral("Browse Records"));
        // Nothing pending means that the delete question really was asked. Together with the next
        // check, it was the only box shown.
        QCOMPARE(msg.pending(), 0);
        QCOMPARE(msg.unexpected().size(), 0);
    }

    void typingIsStoredBeforeAllRecordsShow()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        lookUp(QStringLiteral("Name"), QStringLiteral("Begins with"), QStringLiteral("Jo"));
        // "Jo" finds only Jones, so his record is the current one. Entry 2 is the City box, as the
        // query further down confirms.
        QLineEdit *city = records().Text1[2];
        city->setFocus();
        city->selectAll();
        QTest::keyClicks(city, QStringLiteral("Wells"));
        // Nothing has saved the typed text up to here. The command has to store it before it
        // changes the record source, or the edit would be lost with the old set of records.
        triggerFrame(frame, "ShAllMnu"); // the main window's copy
        // Read from the database file by a separate query, so the check does not depend on what
        // the window displays.
        QCOMPARE(column(People, QStringLiteral("SELECT * FROM People WHERE Name = 'Jones'"),
                        QStringLiteral("City")),
                 QStringList {QStringLiteral("Wells")});
        QCOMPARE(records().Data1->recordSource(), QStringLiteral("People"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    void reportsWindowTakesTheWholeTableAgain()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        // As a look-up for the reports leaves it: the Reports window reads the selection.
        appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE City = 'London'");
        // recount() is given no arguments, so the record source has to be set before the call.
        LookupCount::instance().recount();
        Form11 &reports = Forms::get<Form11>();
        reports.Data1->setDatabaseName(appState().CurrentDatabase);
        reports.Data1->setRecordSource(appState().RecordSource);
        reports.Data1->refresh();
        // QTRY_COMPARE keeps processing events until the text matches or time runs out, which
        // allows for a count that arrives later.
        QTRY_COMPARE(frame.databasePanel(),
                     QStringLiteral("PEOPLE.Mdb - People - Look-up: 2 of 6"));
        triggerFrame(frame, "ShAllMnu");
        // The main window's command also reaches the Reports window: its data control goes from
        // the SELECT back to the table name and counts all 6 records.
        QCOMPARE(reports.Data1->recordSource(), QStringLiteral("People"));
        QCOMPARE(reports.Data1->recordCount(), 6);
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    void anotherTableEndsTheNote()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        lookUp(QStringLiteral("Age"), QStringLiteral("Greater than"), QStringLiteral("30"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People - Look-up: 4 of 6"));
        // Choosing a table ends the look-up even when it is the same table again. The panel, the
        // static inForce() and the note must agree on that.
        chooseTable(People, QStringLiteral("People"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People"));
        QVERIFY(!LookupCount::inForce());
        QVERIFY(records().lookupNote->isHidden());
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // On a big table the counts come in between events: the look-up shows at once, its
    // count once read, and the window answers meanwhile.
    void bigTableCountedBetweenEvents()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        // Adds 300000 records, and every third one, 100000 in all, gets the city Bath. With Jones,
        // who was there before, that makes 100001 of 300006.
        execSql(
            People,
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) "
                "INSERT INTO People (Name, City) SELECT 'n' || i, CASE WHEN i % 3 = 0 THEN 'Bath' "
                "ELSE 'Ely' END FROM n"));
        chooseTable(People, QStringLiteral("People"));
        // The look-up made for the reports: no window reads its records.
        appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE City = 'Bath'");
        LookupCount::instance().recount();
        QVERIFY(frame.databasePanel().startsWith(QLatin1String("PEOPLE.Mdb - People - Look-up: ")));
        // No events have been processed since recount(), so the dots show that the call returned
        // before the count was finished. The wait below lets the count run to its end.
        QVERIFY(frame.databasePanel().contains(QLatin1String("...")));
        QTRY_COMPARE(frame.databasePanel(),
                     QStringLiteral("PEOPLE.Mdb - People - Look-up: 100001 of 300006"));
        // Shown in the record window now: the same count, from the window's own set.
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        // The note is waited for separately, because the window reads a set of its own and its
        // count may come later than the panel's.
        QTRY_COMPARE(records().lookupNote->text(), QStringLiteral("Look-up: 100001 of 300006"));
        QVERIFY(!records().lookupNote->isHidden());
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // The counting holds no statement or lock between its slices: the table can go.
    void countingLocksNothing()
    {
        execSql(
            People,
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300000) "
                "INSERT INTO People (Name) SELECT 'n' || i FROM n"));
        chooseTable(People, QStringLiteral("People"));
        // A pattern that starts with a star gives no fixed beginning to search by, so the names
        // have to be read through, which keeps the count busy for a while.
        appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE Name LIKE '*9*'");
        LookupCount::instance().recount();
        // The dots prove that counting is still under way when the table is deleted. Without this
        // check the test could pass simply because the count had already finished.
        QVERIFY(LookupCount::instance().text().contains(QLatin1String("...")));
        // SQLite refuses to drop a table while a statement is still reading it, so a statement
        // left open between slices would make this fail.
        engine::Database::open(People).deleteTable(QStringLiteral("People"));
        // With the table gone there is nothing to count, and the text falls back to "Look-up"
        // without numbers.
        QTRY_COMPARE(LookupCount::instance().text(), QStringLiteral("Look-up"));
    }

    void exportProposesALookupName()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        QStringList proposed;
        // The handler takes the place of the file dialog and notes the file name at the end of the
        // path it is given. The empty answer cancels, so the test looks only at the proposed
        // names.
        filedialog::setFileDialogHandler([&proposed](filedialog::Purpose, const QString &,
                                                     const QString &directory, const QString &) {
            proposed << QFileInfo(directory).fileName();
            return QString(); // cancelled
        });
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        trigger(records(), QStringLiteral("ExpCsvMnu2"));
        lookUp(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("Bath"));
        trigger(records(), QStringLiteral("ExpCsvMnu2"));
        trigger(records(), QStringLiteral("ShAllMnu2"));
        trigger(records(), QStringLiteral("ExpCsvMnu2"));
        // The handler holds a reference to the local list, so it is removed before the list goes
        // out of scope.
        filedialog::setFileDialogHandler({});
        // One name for each of the three exports: before the look-up, while it is in force, and
        // after Show All Records has ended it.
        QCOMPARE(proposed, (QStringList {"People.csv", "People look-up.csv", "People.csv"}));
        QCOMPARE(msg.unexpected().size(), 0);
    }

private:
    // Held by pointer so that init() and cleanup() decide when it is created and released for each
    // test.
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestLookupCount)
#include "tst_lookupcount.moc"
