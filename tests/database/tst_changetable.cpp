// Change Table: the editor over a table that holds records, from the Table menu to Save,
// and what the other windows are told.
#include "database/ChangeTable.h"
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/SafetyCopies.h"
#include "platform/controls/Grid.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "support/BracketTranslator.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <sqlite3.h>

using namespace fixtures;

namespace {
// Empty until init() fills it, so no window is built before QTEST_MAIN has made the application.
// cleanup() empties it again, which gives the next test a frame of its own.
std::optional<GuiTestFrame> gui;

const QString Club = QStringLiteral("CLUB.Mdb");
const QString Members = QStringLiteral("Members");
const QString Title = QStringLiteral("Change Table");

// Asks the registry at each call instead of keeping a reference, so a test cannot go on with a
// window that belonged to an earlier frame.
ChangeTable &window()
{
    return Forms::get<ChangeTable>();
}

void openFromMenu()
{
    // The entry is found by its object name, not its caption, so this works under another language
    // too, as changesInAnotherLanguage() needs.
    QAction *item = gui->frame().menuBar()->findChild<QAction *>(QStringLiteral("ChTblMnu"));
    QVERIFY(item);
    item->trigger();
    QVERIFY(window().isVisible());
}

// Fills the edit boxes and nothing more: the caller still has to click Command1 to add them as a
// new row, or Command4 to put them into the chosen one.
void enter(const QString &name, const QString &type, const QString &length, const QString &indexed)
{
    ChangeTable &w = window();
    w.Text1->setText(name);
    choose(w.List2, type);
    // The type has to be chosen before the length, because it decides whether the length can be
    // typed. Long, for example, locks the box at 4, and the length passed in is then left out.
    if (!w.Text2->isReadOnly())
        w.Text2->setText(length);
    choose(w.List1, indexed);
}

QStringList fieldNames()
{
    // Reads the definitions back from the file, so it shows what Save has written and not what the
    // editor's grid holds. ID comes first in the list, although the grid does not offer it.
    QStringList names;
    for (const engine::FieldDef &f : engine::Database::open(Club).fieldDefs(Members))
        names << f.name;
    return names;
}
} // namespace

// Qt Test runs every private slot as a test, between init() and cleanup(). A slot whose name ends
// in _data supplies the rows for the slot named before that ending.
class TestChangeTable : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        gui.emplace(GuiTestFrame::Shown);
        // The fixture puts an ID field in front, so the stored order is ID, Name, Age. Name takes
        // the fixture's own length, which lockHeldElsewhere() expects to be 30.
        createDatabase(
            Club,
            {table(Members, {text(QStringLiteral("Name")), text(QStringLiteral("Age"), 10)})});
        addRecord(Club, Members, {{"Name", "Ann"}, {"Age", "31"}});
        // A value that is neither a number nor short: the tests that change Age to Integer or to
        // length 2 count on this record being refused while Ann's 31 passes.
        addRecord(Club, Members, {{"Name", "Bob"}, {"Age", "forty"}});
        // Makes Members the current table, which is what the Change Table window opens on.
        chooseTable(Club, Members);
    }
    void cleanup() { gui.reset(); }

    void opensOnTheCurrentTablesFields()
    {
        openFromMenu();
        ChangeTable &w = window();
        // One heading row and a row each for Name and Age, so field rows count from 1. The columns
        // used here are 0 for the name, 1 for the type, 2 for the length and 3 for the index.
        QCOMPARE(w.Grid1->rows(), 3);
        QCOMPARE(w.Grid1->textMatrix(1, 0), QStringLiteral("Name"));
        QCOMPARE(w.Grid1->textMatrix(2, 1), QStringLiteral("Text"));
        QCOMPARE(w.Grid1->textMatrix(2, 2), QStringLiteral("10"));
        // Choosing a row copies its field into the edit boxes, which is what the next checks read.
        w.chooseRow(2);
        QCOMPARE(w.Text1->text(), QStringLiteral("Age"));
        QCOMPARE(w.Text2->text(), QStringLiteral("10"));
        QCOMPARE(w.List1->selectedItems().first()->text(), QStringLiteral("No"));
    }

    // The user's first week: one more field, Yes/No, on a table with records; the record
    // window shows it at once and takes typing into it.
    void addedFieldTakesTypingAtOnce()
    {
        commands::run(CommandId::Browse);
        Form5 &records = Forms::get<Form5>();
        QVERIFY(records.isVisible());
        trigger(records, QStringLiteral("ChTblMnu2")); // the record window's copy of the menu
        QVERIFY(window().isVisible());
        enter(QStringLiteral("Paid"), QStringLiteral("Yes/No"), QString(), QStringLiteral("No"));
        // Yes/No has a fixed length, so enter() left the box alone and the window's own value
        // stands.
        QCOMPARE(window().Text2->text(), QStringLiteral("1"));
        window().Command1->click();
        QCOMPARE(fieldNames(), (QStringList {"ID", "Name", "Age"})); // nothing before Save
        ScriptedMsgBox box;
        // Must be scripted before the click, because click() runs the whole Save, message
        // included, before it returns.
        box.expect(QStringLiteral("Table is Changed"), Title);
        window().Command2->click();
        QCOMPARE(fieldNames(), (QStringList {"ID", "Name", "Age", "Paid"}));
        // These positions count from 0 with ID at 0, so the fourth field is at 3. The record
        // window's labels and boxes go by the same position.
        QCOMPARE(appState().FieldNames[3], QStringLiteral("Paid"));
        QCOMPARE(records.Label3[3]->text(), QStringLiteral("Paid"));
        // isHidden() asks about the box itself, whatever the state of the windows around it.
        QVERIFY(!records.Text1[3]->isHidden());
        QTest::keyClicks(records.Text1[3], QStringLiteral("Yes"));
        // Leaving the record is what writes the typed value; before this step the file would not
        // have it.
        records.Data1->moveNext();
        // The typed Yes is stored as a truth value and reads back as True. Bob's record was not
        // touched, so the new field is empty there.
        QCOMPARE(column(Club, Members, QStringLiteral("Paid")), (QStringList {"True", ""}));
        // Kept before the change: a safety copy of the file as it was.
        bool copied = false;
        // The list may hold copies kept for other reasons, such as the daily one, so the reason is
        // looked for and not a position or a count.
        for (const auto &c : engine::SafetyCopies(Club).list())
            copied = copied || c.reason == engine::SafetyCopies::Reason::ChangeTable;
        QVERIFY(copied);
    }

    // No copy can be made (the copies' folder is a file): asked, and No changes nothing.
    void changeWithoutACopyIsAsked_data()
    {
        QTest::addColumn<int>("goOn");
        // 7 is the answer No and 6 the answer Yes, as the check on the fields at the end of the
        // test uses them.
        QTest::newRow("stop") << 7;
        QTest::newRow("go on") << 6;
    }
    void changeWithoutACopyIsAsked()
    {
        QFETCH(int, goOn);
        const engine::SafetyCopies copies(QDir::current().absoluteFilePath(Club));
        // Any folder already there is cleared away, then a plain file takes its name. The
        // temporary QFile creates that file and closes it at once, and nothing can be written
        // inside a file.
        QVERIFY(QDir(copies.folder()).removeRecursively());
        QVERIFY(QFile(copies.folder()).open(QIODevice::WriteOnly));
        openFromMenu();
        enter(QStringLiteral("Paid"), QStringLiteral("Yes/No"), QString(), QStringLiteral("No"));
        window().Command1->click();
        ScriptedMsgBox box;
        box.expect(QStringLiteral("No safety copy of %1 could be made: the folder %2 cannot be "
                                  "made or written.\nGo on without one?")
                       .arg(QFileInfo(Club).fileName(), QDir::toNativeSeparators(copies.folder())),
                   Title, goOn, 4 + 256);
        // Scripted for the go-on row alone. If the stopped Save announced a change, the message
        // would turn up among the unexpected ones checked below.
        if (goOn == 6)
            box.expect(QStringLiteral("Table is Changed"), Title);
        window().Command2->click();
        QCOMPARE(box.unexpected().size(), 0);
        // One comparison serves both rows: after 6 Paid must be in the file, after 7 it must not.
        QCOMPARE(fieldNames().contains(QStringLiteral("Paid")), goOn == 6);
    }

    // The types and Yes/No are told apart by what they are, not by their English names.
    void changesInAnotherLanguage()
    {
        // Set up before the window opens, so that its texts are made with the brackets, and kept
        // until the test ends. Text becomes [Text], while field names such as Nick stay bare.
        const BracketTranslator brackets;
        openFromMenu();
        ChangeTable &w = window();
        QCOMPARE(w.Grid1->textMatrix(2, 1), QStringLiteral("[Text]"));
        enter(QStringLiteral("Nick"), QStringLiteral("[Text]"), QStringLiteral("12"),
              QStringLiteral("[No]"));
        // Text takes a length, so the box must still be open for typing and the 12 must have gone
        // in. Long, chosen next, is the opposite case.
        QVERIFY(!w.Text2->isReadOnly());
        w.Command1->click();
        enter(QStringLiteral("Code"), QStringLiteral("[Long]"), QString(), QStringLiteral("[Yes]"));
        QVERIFY(w.Text2->isReadOnly());
        QCOMPARE(w.Text2->text(), QStringLiteral("4"));
        w.Command1->click();
        // Row 4 is Code: heading 0, Name 1, Age 2, Nick 3. Column 3 tells whether the field is
        // indexed.
        QCOMPARE(w.Grid1->textMatrix(4, 3), QStringLiteral("[Yes]"));
        ScriptedMsgBox box;
        box.expect(QStringLiteral("[Table is Changed]"), QStringLiteral("[Change Table]"));
        w.Command2->click();
        QCOMPARE(box.unexpected().size(), 0);
        const engine::TableDef def = engine::Database::open(Club).tableDef(Members);
        // ID, Name and Age, then Nick at 3 and Code at 4. The single index expected below also
        // shows that the [No] chosen for Nick was understood.
        QCOMPARE(def.fields.size(), 5);
        QCOMPARE(def.fields[3].type, engine::Text);
        QCOMPARE(def.fields[3].size, 12);
        QCOMPARE(def.fields[4].type, engine::Long);
        QCOMPARE(def.indexes.size(), 1);
        QCOMPARE(def.indexes[0].field, QStringLiteral("Code"));
    }

    // The record window that ran the command is minimised meanwhile, and comes back, as it
    // was, after a Save only.
    void callerComesBackAfterSave()
    {
        commands::run(CommandId::Browse);
        Form5 &records = Forms::get<Form5>();
        // Maximized, so that a window brought back as it was can be told from one merely set to
        // its normal size.
        records.setFormState(Form::State::Maximized);
        trigger(records, QStringLiteral("ChTblMnu2"));
        QCOMPARE(records.formState(), Form::State::Minimized);
        // Nothing has been edited, so the window closes without a question, and the record window
        // stays minimised.
        window().exitWindow();
        QCOMPARE(records.formState(), Form::State::Minimized);

        // The first round left the window minimised, so the state to come back to is set again.
        records.setFormState(Form::State::Maximized);
        trigger(records, QStringLiteral("ChTblMnu2"));
        ScriptedMsgBox box;
        window().chooseRow(2);
        window().Text2->setText(QStringLiteral("2"));
        window().Command4->click(); // "forty" does not fit: refused, nothing changed
        // The values are checked at Save, so the message is scripted after Command4. With length
        // 2, Ann's 31 just fits and Bob's forty has five characters, which is why only record 2 is
        // listed.
        box.expect(QStringLiteral("These values do not fit the fields as changed, so nothing was "
                                  "changed:\nRecord 2, Age: forty"),
                   Title);
        window().Command2->click();
        QCOMPARE(records.formState(), Form::State::Minimized);
        // The refused Save left the editor open on the same row, so correcting the length is
        // enough: forty fits into 20.
        window().Text2->setText(QStringLiteral("20"));
        window().Command4->click();
        box.expect(QStringLiteral("Table is Changed"), Title);
        window().Command2->click();
        QCOMPARE(records.formState(), Form::State::Maximized);
        QCOMPARE(gui->frame().activeForm(), &records);
    }

    // Two edits are refused when the field is added, the third at Save. In each case the table in
    // the file stays as it was.
    void refusedEdits()
    {
        openFromMenu();
        ChangeTable &w = window();
        ScriptedMsgBox box;
        box.expect(QStringLiteral("The table has a field named name already."), Title);
        // The new name differs from Name in case alone, and still counts as taken.
        enter(QStringLiteral("name"), QStringLiteral("Text"), QStringLiteral("5"),
              QStringLiteral("No"));
        w.Command1->click();
        box.expect(QStringLiteral("Must Name Field"), QStringLiteral("Unamed Field"));
        enter(QString(), QStringLiteral("Text"), QStringLiteral("5"), QStringLiteral("No"));
        w.Command1->click();
        // Neither refused field got a row: still the heading, Name and Age.
        QCOMPARE(w.Grid1->rows(), 3);
        // A type that not every value takes: the records are listed, nothing changes.
        w.chooseRow(2);
        // Ann's 31 can become an Integer and forty cannot, so one value is enough to stop the
        // change for the whole table.
        choose(w.List2, QStringLiteral("Integer"));
        w.Command4->click();
        box.expect(QStringLiteral("These values do not fit the fields as changed, so nothing was "
                                  "changed:\nRecord 2, Age: forty"),
                   Title);
        w.Command2->click();
        // Position 2 is Age, after ID and Name. QCOMPARE wants both sides of one type, hence the
        // cast.
        QCOMPARE(engine::Database::open(Club).fieldDefs(Members)[2].type, qint16(engine::Text));
        QVERIFY(w.hasUnsavedEdits());
    }

    // A renamed field the report, the look-up in force, its order and a saved look-up
    // named, and a removed one: the question before Save names every user of the removed
    // field, and after it the renamed field is followed everywhere.
    void otherWindowsAreTold()
    {
        AppState &s = appState();
        // The report's fields count from 1, unlike FieldNames, which counts from 0.
        s.SelectedFieldNames[1] = QStringLiteral("Name");
        s.SelectedFieldNames[2] = QStringLiteral("Age");
        s.SelectedFieldCount = 2;
        // Name is both searched and sorted by, Age sorted by only, so the rename and the removal
        // each have a part of this statement to change.
        s.RecordSource
            = QStringLiteral("SELECT * FROM Members WHERE Name LIKE 'A*' ORDER BY Age, Name DESC");
        engine::Database::open(Club).saveLookup(
            {QStringLiteral("Adults"), Members,
             QStringLiteral("SELECT * FROM Members WHERE Age > '17'")});
        engine::Database::open(Club).saveLookup(
            {QStringLiteral("Named"), Members,
             QStringLiteral("SELECT * FROM Members ORDER BY [Name]")});
        openFromMenu();
        ChangeTable &w = window();
        w.chooseRow(1);
        // The new name has a space in it, so the statements that follow the rename must put it in
        // brackets.
        w.Text1->setText(QStringLiteral("Full Name"));
        w.Command4->click();
        w.chooseRow(2);
        w.Command5->click();
        ScriptedMsgBox box;
        // Refused: nothing is written, the saved look-ups keep their statements.
        const QString question = QStringLiteral(
            "Save removes the field Age and every value in it.\nThe report's fields name the field "
            "Age: it will be left out.\nThe sort order names the field Age: it will be left out "
            "of it.\nThe saved look-up Adults names the field Age: it will not run until the field "
            "is back.\nGo on?");
        box.expect(question, Title, MsgBoxAnswer::No);
        w.Command2->click();
        QCOMPARE(fieldNames(), (QStringList {"ID", "Name", "Age"}));
        // Answering No kept the edits in the window, so the same question comes again at the
        // second Save.
        box.expect(question, Title, MsgBoxAnswer::Yes);
        box.expect(QStringLiteral("The look-up in force named the field Name: it is Full Name now."
                                  "\nThe sort order named the field Name: it is Full Name now.\n"
                                  "The report's fields named the field Name: it is Full Name now."
                                  "\nThe saved look-up Named named the field Name: it is Full "
                                  "Name now."),
                   Title);
        box.expect(QStringLiteral("Table is Changed"), Title);
        w.Command2->click();
        QCOMPARE(fieldNames(), (QStringList {"ID", "Full Name"}));
        // The rename keeps the values: both records still have what was stored under Name.
        QCOMPARE(column(Club, Members, QStringLiteral("Full Name")), (QStringList {"Ann", "Bob"}));
        // Two chosen fields become one: Name is followed to its new name and Age is left out.
        QCOMPARE(s.SelectedFieldCount, qint16(1));
        QCOMPARE(s.SelectedFieldNames[1], QStringLiteral("Full Name"));
        // Age is gone from the order, while Name is followed in both places and keeps its DESC.
        QCOMPARE(s.RecordSource,
                 QStringLiteral("SELECT * FROM Members WHERE [Full Name] LIKE 'A*' "
                                "ORDER BY [Full Name] DESC"));
        QStringList saved;
        for (const auto &l : engine::Database::open(Club).savedLookups())
            saved << l.statement;
        // Adults keeps its statement word for word, so it can run again once there is a field Age.
        // Named is rewritten.
        QCOMPARE(saved,
                 (QStringList {"SELECT * FROM Members WHERE Age > '17'",
                               "SELECT * FROM Members ORDER BY [Full Name]"}));
    }

    // A look-up in force that picks by a removed field is dropped, its order kept.
    void lookUpByARemovedField()
    {
        appState().RecordSource
            = QStringLiteral("SELECT * FROM Members WHERE Age = '31' ORDER BY Name DESC");
        openFromMenu();
        ChangeTable &w = window();
        w.chooseRow(2);
        w.Command5->click();
        ScriptedMsgBox box;
        // A removed field in the condition takes the whole condition with it, whereas one in the
        // order, as in otherWindowsAreTold(), loses just its own place there.
        box.expect(QStringLiteral("Save removes the field Age and every value in it.\nThe look-up "
                                  "in force names the field Age: all records will be shown "
                                  "again.\nGo on?"),
                   Title, MsgBoxAnswer::Yes);
        box.expect(QStringLiteral("Table is Changed"), Title);
        w.Command2->click();
        QCOMPARE(appState().RecordSource,
                 QStringLiteral("SELECT * FROM Members ORDER BY Name DESC"));
    }

    // Another program holds the file: the engine's "in use", and the table as it was.
    void lockHeldElsewhere()
    {
        openFromMenu();
        ChangeTable &w = window();
        w.chooseRow(1);
        // Longer than the 30 it has, so every stored name still fits and the lock is the one thing
        // that can stop this Save.
        w.Text2->setText(QStringLiteral("40"));
        w.Command4->click();
        sqlite3 *other = nullptr;
        sqlite3_open(QFile::encodeName(Club).constData(), &other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first change.
        // Others may still read the file, but none can write to it.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        // Keeps the wait for the lock short. The setting is shared by the whole process, so it is
        // put back to 3000 below.
        engine::Database::setBusyTimeout(100);
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Error # 1008\n\"%1 (file CLUB.Mdb)\"")
                           .arg(engine::errorText(engine::ErrorCode::DatabaseInUse)),
                       QStringLiteral("Filemint"));
            w.Command2->click();
        }
        engine::Database::setBusyTimeout(3000);
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Name, at position 1, still has its old length of 30 and not the 40 asked for; the edit
        // itself waits in the window for another Save.
        QCOMPARE(engine::Database::open(Club).fieldDefs(Members)[1].size, qint16(30));
        QVERIFY(w.hasUnsavedEdits());
    }

    void exitAsksBeforeLosingEdits()
    {
        openFromMenu();
        ChangeTable &w = window();
        // The new row is in the grid alone, which is enough to count as an unsaved edit.
        enter(QStringLiteral("Notes"), QStringLiteral("Memo"), QString(), QStringLiteral("No"));
        w.Command1->click();
        ScriptedMsgBox box;
        box.expect(QStringLiteral("The changes are not saved. Close and lose them ?"), Title,
                   MsgBoxAnswer::No);
        w.Command3->click();
        // ifLoaded() reports the window without loading it, so this shows that No kept it open.
        QVERIFY(Forms::ifLoaded<ChangeTable>());
        QCOMPARE(fieldNames(), (QStringList {"ID", "Name", "Age"}));
    }
};

// Makes the QApplication that the widgets need, then runs the slots of the class.
QTEST_MAIN(TestChangeTable)
#include "tst_changetable.moc"
