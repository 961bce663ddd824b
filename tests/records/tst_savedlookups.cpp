// Saved look-ups: kept under a name, listed, run, renamed and deleted; one whose field
// went away says which.
#include "support_records.h"

#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/LookupCount.h"
#include "records/SavedLookupsWindow.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <sqlite3.h>

using namespace fixtures;

namespace {
// Drives the look-up windows as a user would, with menu actions, typed names and button clicks,
// then checks the application state, the record window and the database file. The record source in
// the state links the steps: a save takes its text from there and a run puts it back. Each test
// therefore sets it before saving and changes it before running. Messages are scripted ahead of
// the step that raises them.
const QString People = QStringLiteral("PEOPLE.Mdb");
const QString London
    = QStringLiteral("SELECT * FROM People WHERE City = 'London' ORDER BY Name DESC");

// Saving and listing share one class, so the object name tells them apart. Hidden windows are
// skipped, which lets a null result mean "not open".
SavedLookupsWindow *window(const char *name)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<SavedLookupsWindow *>(w);
            found && w->isVisible() && w->objectName() == QLatin1String(name))
            return found;
    return nullptr;
}

// A failed QVERIFY2 leaves just this helper; the calling test runs on with the failure recorded.
void triggerFrame(const MDIForm1 &frame, const char *name)
{
    QAction *action = frame.frameMenuBar()->findChild<QAction *>(QLatin1String(name));
    QVERIFY2(action, name);
    action->trigger();
}

QStringList listed(SavedLookupsWindow *w)
{
    QStringList out;
    for (int i = 0; i < w->LookupList->count(); ++i)
        out << w->LookupList->item(i)->text();
    return out;
}

// Types without clearing NameBox, so the box must open empty or with its text selected. The wait
// at the end lets the window close before the next step looks for one.
void saveAs(const MDIForm1 &frame, const QString &name)
{
    triggerFrame(frame, "SvLkMnu");
    SavedLookupsWindow *w = window("SaveLookup");
    QVERIFY(w);
    QTest::keyClicks(w->NameBox, name);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
    QTRY_VERIFY(!window("SaveLookup"));
}
} // namespace

class TestSavedLookups : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createPeople(People);
    }
    void cleanup()
    {
        // Reset while the environment still exists; it is destroyed straight after.
        resetAll();
        m_env.reset();
    }

    void savedListedRunRenamedDeleted()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        // Right after chooseTable there is neither a condition nor an order to keep, so the save
        // is refused and no window opens.
        msg.expect(QStringLiteral("There is no look-up to save: look up records with Query, or "
                                  "sort them, first."),
                   QStringLiteral("Save Look-up"));
        triggerFrame(frame, "SvLkMnu");
        QVERIFY(!window("SaveLookup"));

        appState().RecordSource = London;
        saveAs(frame, QStringLiteral("London people"));
        // The same name again asks before it replaces.
        msg.expect(
            QStringLiteral("A look-up called \"London people\" is saved already. Replace it?"),
            QStringLiteral("Save Look-up"), MsgBoxAnswer::Yes);
        // Differs from the saved name in case alone, yet counts as the same one. After Yes the
        // list holds a single entry, in the new spelling.
        saveAs(frame, QStringLiteral("london PEOPLE"));
        // Saved look-ups must not turn up among the user's tables.
        QCOMPARE(engine::Database::open(People).userTableNames(), QStringList {"People"});

        // Moved off the look-up, so that finding London in the state again proves the run put it
        // there.
        appState().RecordSource = QStringLiteral("People");
        triggerFrame(frame, "SvdLkMnu");
        SavedLookupsWindow *w = window("SavedLookups");
        QVERIFY(w);
        QCOMPARE(listed(w), QStringList {"london PEOPLE (People)"});
        // Nothing is picked in the list first: the entry must already be current when the window
        // opens.
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!window("SavedLookups"));
        QCOMPARE(appState().RecordSource, London);
        Form5 &records = Forms::get<Form5>();
        QVERIFY(records.isFormVisible());
        QCOMPARE(records.Data1->recordSource(), London);
        // Box 1 is the name, after the ID. Smith and Brown live in London, and descending order
        // puts Smith first.
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Smith"));
        QCOMPARE(records.Data1->recordCount(), 2);

        triggerFrame(frame, "SvdLkMnu");
        w = window("SavedLookups");
        QTest::keyClicks(w->NameBox, QStringLiteral("In London"));
        QTest::mouseClick(w->RenameButton, Qt::LeftButton);
        // Rename and delete refresh the list in the window that is still open, while O.K. closed
        // it.
        QCOMPARE(listed(w), QStringList {"In London (People)"});
        msg.expect(QStringLiteral("Delete the saved look-up \"In London\"?"),
                   QStringLiteral("Saved Look-ups"), MsgBoxAnswer::Yes);
        QTest::mouseClick(w->DeleteButton, Qt::LeftButton);
        QCOMPARE(listed(w), QStringList());
        QTest::mouseClick(w->CancelButton, Qt::LeftButton);
        QCOMPARE(msg.pending(), 0);
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // A field the look-up names was removed from its table by another program.
    void runAfterAFieldWasRemoved()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        appState().RecordSource = London;
        saveAs(frame, QStringLiteral("London people"));
        {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(People).constData(), &db), SQLITE_OK);
            const int rc = sqlite3_exec(db, "ALTER TABLE People DROP COLUMN City", nullptr, nullptr,
                                        nullptr);
            // Closed before rc is compared, because a failing QCOMPARE returns at once and would
            // leave the handle open.
            sqlite3_close(db);
            QCOMPARE(rc, SQLITE_OK);
        }
        appState().RecordSource = QStringLiteral("People");
        msg.expect(QStringLiteral("The look-up \"London people\" uses the field \"City\", which "
                                  "the table People no longer has."),
                   QStringLiteral("Saved Look-ups"));
        // Called directly, without the list window. A refused run returns false and must leave the
        // record source as it was, which is the plain table set above.
        QVERIFY(!SavedLookupsWindow::runLookup(QStringLiteral("London people")));
        QCOMPARE(appState().RecordSource, QStringLiteral("People"));
        QCOMPARE(msg.pending(), 0);
        QCOMPARE(msg.unexpected().size(), 0);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestSavedLookups)
#include "tst_savedlookups.moc"
