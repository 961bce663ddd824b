// Ctrl+Z in the record window: the box's typing, then the record's, then the table's last
// stored changes one by one (after a restart too), each after a question naming the
// record; a record changed since and an altered history are refused in plain words.
#include "engine/Database.h"
#include "engine/History.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAction>
#include <QMenuBar>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

using namespace fixtures;

namespace {
// rawRun() writes this file name out again, so the two have to change together.
const QString Shop = QStringLiteral("SHOP.MDB");
const QString Title = QStringLiteral("Undo");

// Plays the part of another program: it changes the file through SQLite directly, without going
// through the engine that the record window stores with.
void rawRun(const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open("SHOP.MDB", &db);
    QCOMPARE(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A line edit has its own meaning for Ctrl+Z, so the key is sent to the box itself, as it would
// arrive from a user.
void ctrlZ(QWidget *box)
{
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
}

// Selecting everything first makes the typing replace the old text instead of adding to it. Key
// events are used because setText() does not count as an edit by the user and emits no textEdited
// signal.
void retype(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}
} // namespace

class TestRecordUndo : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        gui.emplace(GuiTestFrame::Shown);
        createDatabase(
            Shop,
            {table(QStringLiteral("Fruit"),
                   {text(QStringLiteral("Name"), 20), text(QStringLiteral("Colour"), 20)})});
        // This addition is itself a stored change. It is the last level the undo test can take
        // back, after the change from Apple to Mango.
        addRecord(Shop, QStringLiteral("Fruit"),
                  {{QStringLiteral("Name"), QStringLiteral("Apple")},
                   {QStringLiteral("Colour"), QStringLiteral("red")}});
    }
    void cleanup() { gui.reset(); }

    void typingThenStoredChangesAfterARestart()
    {
        Form5 *record = open();
        QVERIFY(record);
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));
        ScriptedMsgBox boxes;
        // Typing: the box first, then the rest of the record.
        retype(record->Text1[1], QStringLiteral("Mango"));
        retype(record->Text1[2], QStringLiteral("yellow"));
        // Both boxes hold unsaved typing. The first Ctrl+Z restores only the box it is pressed in,
        // so Colour is red again while Name still says Mango.
        ctrlZ(record->Text1[2]);
        QCOMPARE(record->Text1[2]->text(), QStringLiteral("red"));
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Mango"));
        // Pressed in the same box, which has nothing of its own left to undo, so this time the
        // other box's typing goes. After that the record has no pending change.
        ctrlZ(record->Text1[2]);
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));
        QVERIFY(!record->Data1->hasPendingChanges());

        // Stored, then the program ends.
        retype(record->Text1[1], QStringLiteral("Mango"));
        record->saveChange();
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 QStringList {"Mango"});
        // Tears down the main window, resets the state and builds the window again, as a restart
        // would. What can be undone afterwards has to come from the database, and the record
        // window is fetched anew through open().
        gui->destroyFrame();
        resetAll();
        gui->recreateFrame();

        record = open();
        QVERIFY(record);
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Mango"));
        // The question names the record by its values before the change, Apple and red, although
        // the box shows Mango. The answer 7 declines and leaves Mango in place.
        boxes.expect(QStringLiteral("Take back the change of record 1 (Apple, red) in Fruit, made "
                                    "%1?")
                         .arg(madeText()),
                     Title, 7);
        ctrlZ(record->Text1[1]);
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Mango")); // No: nothing changes
        // The same question must come again, as declining used up no level of the history. The
        // answer 6 accepts, and Apple returns in the box and in the table.
        boxes.expect(QStringLiteral("Take back the change of record 1 (Apple, red) in Fruit, made "
                                    "%1?")
                         .arg(madeText()),
                     Title, 6);
        QAction *undo = record->formMenuBar()->findChild<QAction *>(QStringLiteral("UndoMnu2"));
        QVERIFY(undo);
        undo->trigger(); // the menu's item does the same
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 QStringList {"Apple"});
        // Several levels: the addition is next, then nothing.
        boxes.expect(QStringLiteral("Take back the addition of record 1 (Apple, red) in Fruit, "
                                    "made %1?")
                         .arg(madeText()),
                     Title, 6);
        ctrlZ(record->Text1[1]);
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")), QStringList());
        // With the history used up there is only a message and no question, so no answer is given
        // here.
        boxes.expect(QStringLiteral("No stored change of Fruit is left to take back."), Title);
        ctrlZ(record->Text1[1]);
    }

    void refusals_data()
    {
        QTest::addColumn<QByteArray>("otherProgram");
        QTest::addColumn<QString>("said");
        // The update goes past the engine, so the record no longer matches what the stored change
        // left behind. This is noticed only after the user has agreed to the question.
        QTest::newRow("changed since")
            << QByteArray("UPDATE Fruit SET Colour = 'green'")
            << "Record 1 (Apple, red) has been changed since, by another user or another "
               "program: taking back the change of it would lose their change, so it is left as "
               "it is.";
        // An extra column is enough for the history to be refused as a whole, before any question
        // is asked.
        QTest::newRow("history altered")
            << QByteArray("ALTER TABLE filemint_history ADD COLUMN note TEXT")
            << "The table of changes (filemint_history) has been altered by another program; "
               "nothing can be taken back from it.";
    }
    void refusals()
    {
        QFETCH(QByteArray, otherProgram);
        QFETCH(QString, said);
        Form5 *record = open();
        QVERIFY(record);
        ScriptedMsgBox boxes;
        retype(record->Text1[1], QStringLiteral("Mango"));
        record->saveChange();
        // Runs after the save, so the other program's work comes later than the change to be
        // undone.
        rawRun(otherProgram.constData());
        // The two refusals are told apart by how their text begins. Only the changed record gets
        // the question first; the altered history leads straight to the message.
        if (!said.startsWith(QLatin1String("The table")))
            boxes.expect(QStringLiteral("Take back the change of record 1 (Apple, red) in Fruit, "
                                        "made %1?")
                             .arg(madeText()),
                         Title, 6);
        boxes.expect(said, Title);
        ctrlZ(record->Text1[1]);
        // In both cases the stored Mango is left alone: a refusal takes nothing back.
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 QStringList {"Mango"});
        // The record window goes on storing.
        record->Data1->moveFirst();
        // Saving must go on working after a refusal, including in the row whose history table now
        // has an additional column.
        retype(record->Text1[1], QStringLiteral("Plum"));
        record->saveChange();
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 QStringList {"Plum"});
    }

private:
    // Chooses the table and triggers the main window's record command. The result is null if the
    // action is missing or no record window is loaded, so callers check it before use.
    Form5 *open()
    {
        chooseTable(Shop, QStringLiteral("Fruit"));
        auto *action = gui->frame().findChild<QAction *>(QStringLiteral("CnRec"));
        if (!action)
            return nullptr;
        action->trigger();
        return Forms::ifLoaded<Form5>();
    }
    // When the change the question names was made, as the history has it.
    static QString madeText()
    {
        // Reads the newest entry for Fruit, so it has to be called while the change in question is
        // still the last one. An empty history gives an empty text.
        const auto last
            = engine::History::last(engine::Database::open(Shop), QStringLiteral("Fruit"));
        // Local time in the short format of the locale, because the text must match the wording of
        // the question exactly.
        return last ? QLocale().toString(last->made.toLocalTime(), QLocale::ShortFormat)
                    : QString();
    }

    // Optional so that init() can build a new frame for each test and cleanup() can destroy it.
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestRecordUndo)
#include "tst_recordundo.moc"
