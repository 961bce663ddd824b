// Deleted Records: the table's deleted records listed, several restored at once (a taken
// id said), the record window showing them again, and the bin emptied after a question.
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "records/DeletedRecordsWindow.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

using namespace fixtures;

namespace {
// A bare name, resolved against the current directory. The raw SQLite call in the first test opens
// the same file by it.
const QString Shop = QStringLiteral("SHOP.MDB");
const QString Title = QStringLiteral("Deleted Records");

// Looks for the window among the visible top-level widgets, so a closed one that still exists is
// not found. Gives null when there is none.
DeletedRecordsWindow *binWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<DeletedRecordsWindow *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// Joins columns 1 to 3 of each entry with blanks, as in "3 Plum green". Column 0 is left out.
QStringList rows(const QTreeWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->topLevelItem(i)->text(1) + u' ' + list->topLevelItem(i)->text(2) + u' '
                + list->topLevelItem(i)->text(3);
    return out;
}
} // namespace

// Each test starts from four fruits with the first three already deleted, so the bin holds three
// records and the table only Kiwi.
class TestDeletedRecords : public QObject
{
    Q_OBJECT
private slots:
    // The frame is made first, because trigger() looks for its menu actions in it.
    void init()
    {
        gui.emplace(GuiTestFrame::Shown);
        createDatabase(
            Shop,
            {table(QStringLiteral("Fruit"),
                   {text(QStringLiteral("Name"), 20), text(QStringLiteral("Colour"), 20)})});
        for (const char *name : {"Apple", "Pear", "Plum", "Kiwi"})
            addRecord(Shop, QStringLiteral("Fruit"),
                      {{QStringLiteral("Name"), QLatin1String(name)},
                       {QStringLiteral("Colour"), QStringLiteral("green")}});
        engine::Recordset rs = engine::Database::open(Shop).openRecordset(QStringLiteral("Fruit"));
        // moveFirst is repeated because the first record is another one each time: Apple (1), Pear
        // (2) and Plum (3) go in that order and Kiwi (4) stays.
        for (int i = 0; i < 3; ++i) {
            rs.moveFirst();
            rs.deleteCurrent();
        }
        chooseTable(Shop, QStringLiteral("Fruit"));
    }
    void cleanup()
    {
        // The bin is a top-level window of its own, so it is deleted here, before the frame. With
        // no bin open this deletes null, which does nothing.
        delete binWindow();
        gui.reset();
    }

    void threeDeletedComeBackAtOnce()
    {
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("CnRec"));
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record);
        // Box 0 shows the ID, so box 1 is the Name.
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Kiwi"));
        // Another program gives id 2 to a record of its own.
        sqlite3 *raw = nullptr;
        sqlite3_open("SHOP.MDB", &raw);
        sqlite3_exec(raw, "INSERT INTO Fruit (ID, Name) VALUES (2, 'Lime')", nullptr, nullptr,
                     nullptr);
        sqlite3_close(raw);

        trigger(QStringLiteral("DelRcMnu"));
        DeletedRecordsWindow *bin = binWindow();
        QVERIFY(bin);
        // The latest deletion is listed first.
        QCOMPARE(rows(bin->DeletedList),
                 (QStringList {"3 Plum green", "2 Pear green", "1 Apple green"}));
        bin->DeletedList->selectAll();
        // The message goes by rising old ID, not by the order of the list. Lime holds 2 now, so
        // Pear gets the next free ID after Kiwi's 4, which is 5.
        boxes.expect(QStringLiteral("Record 1 is back.\nRecord 2 is back as record 5: another "
                                    "record has its old ID now.\nRecord 3 is back."),
                     Title);
        bin->RestoreButton->click();
        QCOMPARE(bin->DeletedList->topLevelItemCount(), 0);
        QVERIFY(!bin->RestoreButton->isEnabled());
        // The names come in ID order: Apple 1, Lime 2, Plum 3, Kiwi 4, Pear 5.
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 (QStringList {"Apple", "Lime", "Plum", "Kiwi", "Pear"}));
        // The record window reads the table afresh: it shows them.
        record->Data1->moveFirst();
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));
        record->Data1->moveLast();
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Pear"));
    }

    // Values read as the record window shows them: a Yes/No in its words, an amount with
    // its decimals, not in the form the file stores them.
    void valuesInTheRecordWindowsWords()
    {
        const QString dues = QStringLiteral("Dues");
        {
            // The block ends the life of the database and recordset objects before the windows
            // turn to the table.
            engine::Database db = engine::Database::open(Shop);
            db.createTable(table(dues,
                                 {field(QStringLiteral("Paid"), engine::Boolean),
                                  field(QStringLiteral("Fee"), engine::Currency),
                                  text(QStringLiteral("Name"))}));
            engine::Recordset rs = db.openRecordset(dues);
            rs.addNew();
            rs.setText(QStringLiteral("Paid"), QStringLiteral("Yes"));
            rs.setText(QStringLiteral("Fee"), QStringLiteral("9.5"));
            rs.setText(QStringLiteral("Name"), QStringLiteral("Ann"));
            rs.update();
            rs.moveFirst();
            // The same two forms, True and 9.50, are expected of the list further down.
            QCOMPARE(rs.text(QStringLiteral("Paid")), QStringLiteral("True"));
            QCOMPARE(rs.text(QStringLiteral("Fee")), QStringLiteral("9.50"));
            rs.deleteCurrent();
        }
        chooseTable(Shop, dues);
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("DelRcMnu"));
        DeletedRecordsWindow *bin = binWindow();
        QVERIFY(bin);
        // ID, Paid and Fee fill columns 1 to 3, so the Name has to be read from column 4
        // separately.
        QCOMPARE(rows(bin->DeletedList), (QStringList {"1 True 9.50"}));
        QCOMPARE(bin->DeletedList->topLevelItem(0)->text(4), QStringLiteral("Ann"));
    }

    void theBinIsEmptiedAfterAQuestion()
    {
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("DelRcMnu"));
        DeletedRecordsWindow *bin = binWindow();
        QVERIFY(bin);
        const QString question = QStringLiteral("Forget the 3 deleted records of Fruit? They can "
                                                "then no longer be restored or taken back with "
                                                "Undo.");
        // The answer 7 is No: the three records stay listed. The 6 further down is Yes.
        boxes.expect(question, Title, 7);
        bin->EmptyButton->click();
        QCOMPARE(bin->DeletedList->topLevelItemCount(), 3);
        boxes.expect(question, Title, 6);
        bin->EmptyButton->click();
        QCOMPARE(bin->DeletedList->topLevelItemCount(), 0);
        bin->close();
        settle();
        // Opening the window a second time shows that the records are gone for good and not merely
        // cleared from the first list.
        trigger(QStringLiteral("DelRcMnu"));
        QVERIFY(binWindow());
        QCOMPARE(binWindow()->DeletedList->topLevelItemCount(), 0);
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 QStringList {"Kiwi"});
    }

private:
    // A failed QVERIFY2 returns from this helper only. The test that called it goes on, though it
    // is marked as failed.
    void trigger(const QString &name)
    {
        auto *action = gui->frame().findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }

    // Optional, so that init() and cleanup() can build and destroy a frame around each test.
    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestDeletedRecords)
#include "tst_deletedrecords.moc"
