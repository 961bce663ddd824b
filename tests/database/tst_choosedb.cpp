// The database chooser driven by object names on real ".Mdb" files.
#include "database/ChooseDB.h"
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "engine/SafetyCopies.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSOption.h"
#include "platform/data/DataControl.h"
#include "platform/data/ReadProgress.h"
#include "platform/frame/FormRegistry.h"
#include "reports/Form11.h"
#include "reports/Form12.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <sqlite3.h>

using namespace fixtures;

namespace {
const QString Books = QStringLiteral("BOOKS.MDB");
// The style both questions of a deletion must come with; deletionAnswers() and the tests after it
// compare against it.
const int AskStyle = 4 + 16 + 256;

// Loads the window the first time a test asks for it, so no test has to open it from a menu. A
// test that wants to know whether it is loaded must use Forms::ifLoaded() instead.
ChooseDB &chooser()
{
    return Forms::get<ChooseDB>();
}

void createBooks()
{
    // ID is put in front by the fixture, so Titles has three fields: ID, Title, Price. Price is
    // spelled out as a FieldDef because it is not a text field.
    createDatabase(Books,
                   {table(QStringLiteral("Titles"),
                          {text(QStringLiteral("Title"), 40),
                           engine::FieldDef {QStringLiteral("Price"), engine::Currency, 8,
                                             engine::Updatable}}),
                    table(QStringLiteral("Authors"), {text(QStringLiteral("Name"), 25)})});
}
} // namespace

// Each slot works on files it makes itself in the current directory, named without a path. Most go
// on through clickEntry() and trigger(), and then compare AppState, the window and the file.
class TestChooseDB : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        gui.emplace();
        // When this fails, Qt Test skips the test itself, so no slot runs on a frame that is not
        // ready.
        QVERIFY(gui->ready());
    }
    void cleanup()
    {
        // Put back here and not in the test that shortens it, because a failed check leaves that
        // test early and the next one would inherit the short wait.
        engine::Database::setBusyTimeout(3000);
        gui.reset();
    }

    void listsDatabaseFilesIgnoringCase()
    {
        // The three endings differ in case and all must be listed; notes.txt must not. The files
        // are made before chooser() first loads the window, so its list finds them without a
        // refresh.
        createBooks();
        createDatabase(QStringLiteral("small.mdb"));
        createDatabase(QStringLiteral("NEWBOOKS.Mdb"));
        QFile(QStringLiteral("notes.txt")).open(QIODevice::WriteOnly);
        QCOMPARE(entries(chooser().File1),
                 (QStringList {"BOOKS.MDB", "NEWBOOKS.Mdb", "small.mdb"}));
    }

    void pickingFileListsUserTablesOnly()
    {
        createBooks();
        createDatabase(QStringLiteral("EMPTY.MDB"));
        // A table left over from before, which picking a file has to clear.
        appState().CurrentTable = QStringLiteral("Old");
        clickEntry(chooser().File1, Books);
        // The file is remembered by its whole path: it stays the same file wherever the
        // directory moves later.
        QCOMPARE(appState().CurrentDatabase, QDir::current().absoluteFilePath(Books));
        // The panel shows the file's bare name, with nothing after the dash while no table is
        // chosen.
        QCOMPARE(frame().databasePanel(), QStringLiteral("BOOKS.MDB - "));
        QVERIFY(appState().CurrentTable.isEmpty());
        QCOMPARE(entries(chooser().List1), userTables(Books));
        // Titles and Authors. The plain number holds the list to two entries without leaning on
        // the helper used in the line above.
        QCOMPARE(chooser().List1->count(), 2);

        // Only the engine's own tables: nothing to list.
        clickEntry(chooser().File1, QStringLiteral("EMPTY.MDB"));
        QCOMPARE(appState().CurrentDatabase,
                 QDir::current().absoluteFilePath(QStringLiteral("EMPTY.MDB")));
        // The two tables of the file before must be gone as well, not just left without additions.
        QCOMPARE(chooser().List1->count(), 0);
    }

    // A double click must leave the same state as a single one, so both rows run through the same
    // checks.
    void pickingTableFillsStateAndStatusPanel_data()
    {
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("click") << false;
        QTest::newRow("double click") << true;
    }
    void pickingTableFillsStateAndStatusPanel()
    {
        QFETCH(bool, doubleClick);
        createBooks();
        clickEntry(chooser().File1, Books);
        if (doubleClick)
            doubleClickEntry(chooser().List1, QStringLiteral("Titles"));
        else
            clickEntry(chooser().List1, QStringLiteral("Titles"));
        const AppState &s = appState();
        QCOMPARE(s.CurrentTable, QStringLiteral("Titles"));
        QCOMPARE(s.RecordSource, QStringLiteral("Titles"));
        // ID at 0, Title at 1, Price at 2: the count takes in the ID field, and the arrays count
        // from 0. The casts are there because QCOMPARE wants both sides of one type.
        QCOMPARE(s.FieldCount, qint16(3));
        QCOMPARE(s.FieldNames[0], QStringLiteral("ID"));
        QCOMPARE(s.FieldNames[1], QStringLiteral("Title"));
        QCOMPARE(s.FieldNames[2], QStringLiteral("Price"));
        QCOMPARE(s.FieldSizes[1], qint16(40));
        QCOMPARE(s.FieldTypes[0], qint16(engine::Long));
        QCOMPARE(s.FieldTypes[1], qint16(engine::Text));
        QCOMPARE(s.FieldTypes[2], qint16(engine::Currency));
        QCOMPARE(frame().databasePanel(), QStringLiteral("BOOKS.MDB - Titles"));
        // Choosing a table finishes the chooser's work, so it steps aside. Tests that need it in
        // its normal state afterwards must set that themselves.
        QCOMPARE(chooser().formState(), Form::State::Minimized);
        // Only the definitions are read: the chooser holds the file, no record set.
        QVERIFY(chooser().Data1->hasDatabase());
        QVERIFY(!chooser().Data1->isOpen());
    }

    // A table belongs to its file: after a second file no command goes on with the first
    // file's table, and Delete Table asks for a table instead of deleting one without a name.
    void secondFileLeavesNoTableChosen()
    {
        createBooks();
        // Its table has a name that BOOKS.MDB lacks, so anything left of the first file would show
        // in the list.
        createDatabase(QStringLiteral("OTHER.MDB"), {table(QStringLiteral("Parts"))});
        clickEntry(chooser().File1, Books);
        clickEntry(chooser().List1, QStringLiteral("Titles"));
        clickEntry(chooser().File1, QStringLiteral("OTHER.MDB"));
        const AppState &s = appState();
        QCOMPARE(s.CurrentDatabase, QDir::current().absoluteFilePath(QStringLiteral("OTHER.MDB")));
        QVERIFY(s.CurrentTable.isEmpty());
        // Cleared along with the table; otherwise the record window would be sent to Titles in a
        // file that has no such table.
        QVERIFY(s.RecordSource.isEmpty());
        QCOMPARE(s.FieldNames[1], QStringLiteral("Title")); // the arrays stay as they were
        QCOMPARE(entries(chooser().List1), QStringList {"Parts"});
        QCOMPARE(frame().databasePanel(), QStringLiteral("OTHER.MDB - "));
        {
            ScriptedMsgBox box;
            // The last two arguments are the answer to give and the style the box must have.
            box.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
            trigger(chooser(), QStringLiteral("DelMnu1"));
        }
        // Read from the file itself: the refused command deleted nothing.
        QCOMPARE(userTables(QStringLiteral("OTHER.MDB")), QStringList {"Parts"});
        clickEntry(chooser().List1, QStringLiteral("Parts"));
        QCOMPARE(s.RecordSource, QStringLiteral("Parts"));
        QCOMPARE(frame().databasePanel(), QStringLiteral("OTHER.MDB - Parts"));
    }

    // The table check of the deletion looks at the table chosen, not at what the record
    // window reads (a look-up's statement, say).
    void deletionNeedsAChosenTable()
    {
        createBooks();
        clickEntry(chooser().File1, Books);
        // The record source is filled while no table is chosen. A check that looked at the record
        // source would let the deletion go on.
        appState().RecordSource = QStringLiteral("SELECT * FROM Titles WHERE Title LIKE 'a*'");
        ScriptedMsgBox box;
        box.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
        trigger(chooser(), QStringLiteral("DelMnu1"));
    }

    void sixtyFieldsGiveFortyEight()
    {
        // ID takes position 0, so F1 is at 1 and F47 at 47. Positions 0 to 47 make the 48 fields
        // that are counted.
        createDatabase(Books, {wideTable(QStringLiteral("Wide"), 60)});
        clickEntry(chooser().File1, Books);
        clickEntry(chooser().List1, QStringLiteral("Wide"));
        const AppState &s = appState();
        QCOMPARE(s.FieldCount, qint16(48));
        // Position 48 holds the 49th field, stored but not counted.
        QCOMPARE(s.FieldNames[47], QStringLiteral("F47"));
        QCOMPARE(s.FieldNames[48], QStringLiteral("F48"));
        QCOMPARE(s.FieldSizes[48], qint16(48));
        QCOMPARE(s.FieldTypes[48], qint16(engine::Text));
    }

    void damagedFileIsReported()
    {
        QFile junk(QStringLiteral("JUNK.MDB"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // A file with the right ending and the wrong contents: it lacks the header a SQLite file
        // starts with, so it is listed but cannot be opened.
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        // Must survive the failed pick: the current database changes only once the new file has
        // opened.
        appState().CurrentDatabase = QStringLiteral("/kept/KEPT.MDB");
        ScriptedMsgBox box;
        clickEntry(chooser().File1, QStringLiteral("JUNK.MDB"));
        // The error is not scripted, so the box keeps it among the unexpected messages. Just its
        // beginning is compared, and clear() then takes it off the list.
        QCOMPARE(box.unexpected().size(), 1);
        QVERIFY(box.unexpected().first().text.startsWith(QStringLiteral("Error # ")));
        box.clear();
        QCOMPARE(appState().CurrentDatabase, QStringLiteral("/kept/KEPT.MDB"));
        // The file was named in the list of files, yet it gives no tables.
        QCOMPARE(chooser().List1->count(), 0);
    }

    // A file opened again, or another with the same tables, is listed afresh: no table
    // stays picked. A file that cannot be opened lists nothing of the one before.
    void listingAgainLeavesNoTablePicked()
    {
        createBooks();
        // The same table names as in BOOKS.MDB, so the two lists look alike and a leftover
        // selection would be easy to miss.
        createDatabase(QStringLiteral("COPY.MDB"),
                       {table(QStringLiteral("Titles")), table(QStringLiteral("Authors"))});
        QFile junk(QStringLiteral("JUNK.MDB"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write(QByteArray(4096, 'x'));
        junk.close();
        QListWidget *list = chooser().List1;
        // A list widget keeps its current item apart from its selection, so both have to be empty
        // for nothing to be picked.
        const auto nothingPicked
            = [list] { return !list->currentItem() && list->selectedItems().isEmpty(); };

        clickEntry(chooser().File1, Books);
        clickEntry(list, QStringLiteral("Titles"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Titles"));
        // The same file a second time: its tables are listed again, and Titles is picked no
        // longer.
        clickEntry(chooser().File1, Books);
        QCOMPARE(entries(list), userTables(Books));
        QVERIFY(nothingPicked());

        clickEntry(list, QStringLiteral("Authors"));
        clickEntry(chooser().File1, QStringLiteral("COPY.MDB"));
        QCOMPARE(entries(list), userTables(QStringLiteral("COPY.MDB")));
        QVERIFY(nothingPicked());
        clickEntry(list, QStringLiteral("Authors")); // the entries still answer clicks
        QCOMPARE(appState().RecordSource, QStringLiteral("Authors"));

        // Entries sized for one font are sized again for another.
        const int height = list->item(0)->sizeHint().height();
        QFont larger = list->font();
        // Twice the size, so that the height an entry asks for must grow and not stay within
        // rounding.
        larger.setPointSize(larger.pointSize() * 2);
        list->setFont(larger);
        QVERIFY(list->item(0)->sizeHint().height() > height);

        ScriptedMsgBox box;
        clickEntry(chooser().File1, QStringLiteral("JUNK.MDB"));
        QCOMPARE(box.unexpected().size(), 1);
        box.clear();
        // The tables of COPY.MDB were listed until now; the failed open must clear them, not leave
        // them there to be clicked.
        QCOMPARE(list->count(), 0);
    }

    void menuDifferences()
    {
        ChooseDB &w = chooser();
        // Three cases: an entry that is there but disabled, one that is there and enabled, and one
        // this window does not have, for which menuAction() gives null.
        QVERIFY(!w.menuAction(QStringLiteral("ChoMnu1"))->isEnabled());
        QAction *print = w.menuAction(QStringLiteral("PRptMnu1"));
        QVERIFY(print && print->isEnabled());
        QVERIFY(!w.menuAction(QStringLiteral("CrDbMnu1")));
    }

    // Reports, "&Print Report" opens the report set-up window for the current table,
    // once the guards pass; its own Print Report goes on to the Reports window.
    void printReportOpensReportSetUp()
    {
        createBooks();
        ChooseDB &w = chooser();
        {
            ScriptedMsgBox box;
            // The guards come in this order: first no file, then, with a file picked, no table.
            // Both refusals must leave the set-up window unloaded.
            box.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"), 1,
                       6);
            trigger(w, QStringLiteral("PRptMnu1"));
            QVERIFY(box.unexpected().isEmpty());
            // Asked with ifLoaded(), because Forms::get() could load the very window that must not
            // be there.
            QVERIFY(!Forms::ifLoaded<Form12>());
            clickEntry(w.File1, Books);
            box.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
            trigger(w, QStringLiteral("PRptMnu1"));
            QVERIFY(box.unexpected().isEmpty());
            QVERIFY(!Forms::ifLoaded<Form12>());
        }
        clickEntry(w.List1, QStringLiteral("Authors"));
        // Picking the table has minimised the chooser. It is set back to normal so that the check
        // below shows the menu entry minimising it.
        w.setFormState(Form::State::Normal);
        ScriptedMsgBox box;
        trigger(w, QStringLiteral("PRptMnu1"));
        QVERIFY(box.unexpected().isEmpty());
        Form12 *setUp = Forms::ifLoaded<Form12>();
        QVERIFY(setUp && setUp->isVisible());
        QCOMPARE(w.formState(), Form::State::Minimized);

        // An option is picked in the set-up window before its own menu entry goes on to the
        // reports.
        setUp->Option3D1->click();
        trigger(*setUp, QStringLiteral("PRptMnu6"));
        Form11 *reports = Forms::ifLoaded<Form11>();
        QVERIFY(reports && reports->isVisible());
        QCOMPARE(reports->Label4->text(), QStringLiteral("Print Order"));
        reports->Command3D2->click(); // Choose Fields
        // The fields of Authors, the table picked in the chooser, have come through both windows;
        // those of Titles would be ID, Title and Price.
        QCOMPARE(entries(reports->List1), (QStringList {"ID", "Name"}));
    }

    void closeUnloadsAndDisablesWindowButtons()
    {
        // Enabled beforehand, so that the checks below can tell that closing disabled them.
        frame().setWindowButtonsEnabled(true);
        chooser();
        trigger(chooser(), QStringLiteral("CLMnu1"));
        // Qt puts off a deleteLater() until control is back in the event loop, which does not
        // happen inside a test by itself. Sending the pending deletions now makes the window
        // really go before it is looked for.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::ifLoaded<ChooseDB>());
        QVERIFY(!frame().Command3D[1]->isEnabled());
        QVERIFY(!frame().Command3D[2]->isEnabled());
        // Closing disables buttons 1 and 2 alone; this one has to stay enabled.
        QVERIFY(frame().Command3D[3]->isEnabled());
    }

    void deletionGuardsMoveTheFocus()
    {
        createBooks();
        ChooseDB &w = chooser();
        // The focus starts on the other list in both halves of the test, so finding it on the
        // right one proves that the guard moved it.
        w.List1->setFocus();
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"), 1,
                       6);
            trigger(w, QStringLiteral("DelMnu1"));
        }
        QCOMPARE(QApplication::focusWidget(), w.File1);
        clickEntry(w.File1, Books);
        w.File1->setFocus();
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"), 1, 6);
            trigger(w, QStringLiteral("DelMnu1"));
        }
        QCOMPARE(QApplication::focusWidget(), w.List1);
    }

    // The answers are 6 for Yes and 7 for No. A No to the first question ends the matter, so that
    // row has no second answer.
    void deletionAnswers_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second"); // 0: not asked
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no") << 7 << 0 << false;
        QTest::newRow("yes, then no") << 6 << 7 << false;
        QTest::newRow("yes, yes") << 6 << 6 << true;
    }
    void deletionAnswers()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(bool, deleted);
        createBooks();
        ChooseDB &w = chooser();
        clickEntry(w.File1, Books);
        clickEntry(w.List1, QStringLiteral("Titles"));
        appState().RecordSource = QStringLiteral("Authors"); // the name comes from CurrentTable
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                       QStringLiteral("Delete Table"), first, AskStyle);
            // The second question is scripted only after a Yes to the first, and the announcement
            // only after two.
            if (second)
                box.expect(QStringLiteral("REALLY, REALLY, SURE ??"),
                           QStringLiteral("Delete Table"), second, AskStyle);
            if (deleted)
                box.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1,
                           6);
            trigger(w, QStringLiteral("DelMnu1"));
        }
        QCOMPARE(userTables(Books).contains(QStringLiteral("Titles")), !deleted);
        // The record source names Authors during the deletion, so this would fail if the wrong
        // name were used.
        QVERIFY(userTables(Books).contains(QStringLiteral("Authors")));
        // A deleted table is listed and current no more; a kept one stays both.
        QCOMPARE(entries(w.List1),
                 deleted ? QStringList {"Authors"} : (QStringList {"Titles", "Authors"}));
        QCOMPARE(appState().CurrentTable, deleted ? QString() : QStringLiteral("Titles"));
        QCOMPARE(frame().databasePanel(),
                 deleted ? QStringLiteral("BOOKS.MDB - ") : QStringLiteral("BOOKS.MDB - Titles"));
        // The connection let go of the file for the deletion; the next pick opens it again.
        clickEntry(w.List1, QStringLiteral("Authors"));
        // Authors can be picked in all three rows, and its fields replace those of Titles:
        // position 1 holds Name.
        QCOMPARE(appState().RecordSource, QStringLiteral("Authors"));
        QCOMPARE(appState().FieldNames[1], QStringLiteral("Name"));
    }

    // Delete Table keeps a copy of the file with the table in it first; a copy that cannot
    // be made is said, and the table goes only when the user chooses to go on without one.
    void deletionKeepsASafetyCopyFirst_data()
    {
        QTest::addColumn<bool>("folderIsFile");
        QTest::addColumn<int>("goOn"); // the answer to going on without a copy; 0: not asked
        QTest::newRow("copy made") << false << 0;
        QTest::newRow("no copy, stop") << true << 7;
        QTest::newRow("no copy, go on") << true << 6;
    }
    void deletionKeepsASafetyCopyFirst()
    {
        QFETCH(bool, folderIsFile);
        QFETCH(int, goOn);
        createBooks();
        const engine::SafetyCopies copies(Books);
        // Done before the first pick, since opening the file would make the folder for the daily
        // copy. Picking goes on without that copy; it is the deletion that asks.
        if (folderIsFile)
            QVERIFY(QFile(copies.folder()).open(QIODevice::WriteOnly));
        ChooseDB &w = chooser();
        clickEntry(w.File1, Books);
        clickEntry(w.List1, QStringLiteral("Titles"));
        // Deleted when a copy was made (0) and when the user goes on without one (6); only 7 keeps
        // the table.
        const bool deleted = goOn != 7;
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                       QStringLiteral("Delete Table"), 6, AskStyle);
            box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                       AskStyle);
            // This question comes after both confirmations, so a user who has said No to either is
            // not asked it.
            if (goOn)
                box.expect(QStringLiteral("No safety copy of BOOKS.MDB could be made: the folder "
                                          "%1 cannot be made or written.\nGo on without one?")
                               .arg(copies.folder()),
                           QStringLiteral("Delete Table"), goOn, 4 + 256);
            if (deleted)
                box.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1,
                           6);
            trigger(w, QStringLiteral("DelMnu1"));
        }
        QCOMPARE(userTables(Books).contains(QStringLiteral("Titles")), !deleted);
        // The other two rows have no copies to look at: a plain file stands where the folder would
        // be.
        if (folderIsFile)
            return;
        // The day's first open kept one, and the deletion another, with Titles whole.
        const QList<engine::SafetyCopies::Copy> made = copies.list();
        QCOMPARE(made.size(), 2);
        // The newest copy comes first, so the one made for the deletion is ahead of the daily one
        // made when the file was picked.
        QCOMPARE(made[0].reason, engine::SafetyCopies::Reason::DeleteTable);
        QCOMPARE(made[1].reason, engine::SafetyCopies::Reason::Daily);
        // The copy is opened like any database, which also shows that it is a whole file and not a
        // part of one.
        QVERIFY(userTables(made[0].path).contains(QStringLiteral("Titles")));
        // The chooser never lists the copies.
        QCOMPARE(entries(w.File1), QStringList {Books});
    }

    // A big table takes a while to go: the window keeps answering, the bar says what it
    // waits for, and Cancel keeps the table whole and current.
    void bigTableDeletionKeepsTheWindowAnswering_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("deleted") << false;
        QTest::newRow("cancelled") << true;
    }
    void bigTableDeletionKeepsTheWindowAnswering()
    {
        QFETCH(bool, cancel);
        createBooks();
        // Enough records for the deletion to take long enough to be watched and cancelled.
        constexpr int Records = 1000000;
        {
            sqlite3 *db = nullptr;
            QCOMPARE(sqlite3_open(QFile::encodeName(Books).constData(), &db), SQLITE_OK);
            // SQLite counts x from 1 up to Records and inserts a record for each, such as Book 7
            // with price 7, in a single statement. That is far quicker than adding them one at a
            // time through the fixture.
            const QByteArray fill
                = "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < "
                + QByteArray::number(Records)
                + ") INSERT INTO Titles (Title, Price) SELECT 'Book ' || x, x FROM n";
            QCOMPARE(sqlite3_exec(db, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
            // Closed before the chooser opens the file, so this connection cannot hold a lock
            // against the deletion.
            sqlite3_close(db);
        }
        ReadProgress::setDelay(0);
        // Sets the usual delay again even when a check fails and leaves the test early. With a
        // delay of 0 the bar shows at once, however fast the machine is.
        const auto restore = qScopeGuard([] { ReadProgress::setDelay(300); });
        ChooseDB &w = chooser();
        clickEntry(w.File1, Books);
        clickEntry(w.List1, QStringLiteral("Titles"));

        // Polled from the events the deletion lets run (the safety copy before it has a
        // bar of its own).
        int polls = 0;
        QString label;
        QTimer poll;
        // An interval of 0 fires whenever events are handled. The deletion runs inside trigger(),
        // so the timer can fire during it only if the deletion lets events through.
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [&] {
            QProgressDialog *bar = readingBar();
            if (bar && !bar->labelText().startsWith(QLatin1String("Making a safety copy"))) {
                ++polls;
                // Kept in a variable because the bar is gone by the time the text can be compared.
                label = bar->labelText();
                if (cancel)
                    bar->cancel();
            }
        });
        poll.start();
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                       QStringLiteral("Delete Table"), 6, AskStyle);
            box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                       AskStyle);
            // After Cancel no announcement is scripted, since the table has not been deleted.
            if (!cancel)
                box.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1,
                           6);
            trigger(w, QStringLiteral("DelMnu1"));
        }
        poll.stop();
        // At least one poll saw the deletion's bar, which is the proof that the window was
        // answering meanwhile.
        QVERIFY(polls > 0);
        QCOMPARE(label, QStringLiteral("Deleting the table Titles..."));
        QVERIFY(!readingBar());
        // The table is still there exactly when the deletion was cancelled, so the flag itself is
        // the expected value.
        QCOMPARE(userTables(Books).contains(QStringLiteral("Titles")), cancel);
        QCOMPARE(appState().CurrentTable, cancel ? QStringLiteral("Titles") : QString());
        if (cancel) {
            engine::Recordset titles
                = engine::Database::open(Books).openRecordset(QStringLiteral("Titles"));
            // Every record is back after Cancel: the part already deleted was undone, not left
            // out.
            QCOMPARE(titles.recordCount(), Records);
        }
    }

    // Another program reading the file refuses the deletion's commit: the lock is
    // reported, no deletion is announced, and the table stays whole.
    void deletionRefusedByAnotherProgramsReading()
    {
        createBooks();
        // Shortens the wait for the other connection's lock, which is not released until the
        // checks are done. cleanup() sets the usual time again.
        engine::Database::setBusyTimeout(100);
        ChooseDB &w = chooser();
        clickEntry(w.File1, Books);
        clickEntry(w.List1, QStringLiteral("Titles"));
        sqlite3 *other = nullptr;
        sqlite3_open(QFile::encodeName(Books).constData(), &other);
        QCOMPARE(
            sqlite3_exec(other, "BEGIN; SELECT count(*) FROM Titles;", nullptr, nullptr, nullptr),
            SQLITE_OK);
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                       QStringLiteral("Delete Table"), 6, AskStyle);
            box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                       AskStyle);
            trigger(w, QStringLiteral("DelMnu1"));
            // Exactly one message beyond the two questions: the lock error. An announced deletion
            // would make it two.
            QCOMPARE(box.unexpected().size(), 1);
            QVERIFY2(box.unexpected().first().text.startsWith(QLatin1String("Error # 1008")),
                     qPrintable(box.unexpected().first().text));
            box.clear();
        }
        // Ends the other program's transaction and with it the read lock, before the file is
        // looked at again.
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QVERIFY(userTables(Books).contains(QStringLiteral("Titles")));
    }

private:
    MDIForm1 &frame() { return gui->frame(); }
    // A member here, filled by init() and emptied by cleanup(), so it holds no frame while the
    // test object is being made or destroyed.
    std::optional<GuiTestFrame> gui;
};

// Makes the QApplication first and the test object after it, then runs the slots.
QTEST_MAIN(TestChooseDB)
#include "tst_choosedb.moc"
