// Restore a Safety Copy: the copies listed, a copy put in the file's place while windows
// show it, every window showing the restored data afterwards, and the refusals.
#include "database/ChooseDB.h"
#include "database/RestoreCopyWindow.h"
#include "engine/Database.h"
#include "engine/SafetyCopies.h"
#include "platform/controls/FileList.h"
#include "platform/controls/Grid.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/ReadProgress.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "reports/Form13.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <optional>
#include <sqlite3.h>

using namespace fixtures;
using engine::SafetyCopies;

namespace {
const QString Shop = QStringLiteral("SHOP.MDB");
const QString Title = QStringLiteral("Restore a Safety Copy");

RestoreCopyWindow *restoreWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *r = qobject_cast<RestoreCopyWindow *>(w); r && r->isVisible())
            return r;
    return nullptr;
}

QStringList listed(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QString shopPath()
{
    return QDir::current().absoluteFilePath(Shop);
}

// The shop as the copy keeps it: Fruit with Apple and Pear, Veg with Leek.
void makeShop()
{
    createDatabase(Shop,
                   {table(QStringLiteral("Fruit"), {text(QStringLiteral("Name"), 20)}),
                    table(QStringLiteral("Veg"), {text(QStringLiteral("Name"), 20)})});
    addRecord(Shop, QStringLiteral("Fruit"), {{QStringLiteral("Name"), QStringLiteral("Apple")}});
    addRecord(Shop, QStringLiteral("Fruit"), {{QStringLiteral("Name"), QStringLiteral("Pear")}});
    addRecord(Shop, QStringLiteral("Veg"), {{QStringLiteral("Name"), QStringLiteral("Leek")}});
}
} // namespace

class TestRestoreCopy : public QObject
{
    Q_OBJECT
private slots:
    void init() { gui.emplace(GuiTestFrame::Shown); }
    void cleanup()
    {
        if (RestoreCopyWindow *w = restoreWindow())
            delete w;
        gui.reset();
    }

    // Work done by mistake after the copy (a record changed, a table deleted) is taken
    // back while the record window and the preview hold the file; both show the copy's
    // records afterwards and write into the restored file.
    void restoreWhileWindowsHoldTheFile()
    {
        makeShop();
        const QString path = shopPath();
        const SafetyCopies copies(path);
        copies.make(SafetyCopies::Reason::DeleteTable);
        {
            engine::Database db = engine::Database::open(path);
            engine::Recordset rs = db.openRecordset(QStringLiteral("Fruit"));
            rs.edit();
            rs.setText(QStringLiteral("Name"), QStringLiteral("Mango"));
            rs.update();
            db.deleteTable(QStringLiteral("Veg"));
        }
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("CHsTbl"));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        clickEntry(chooser.File1, Shop);
        QCOMPARE(listed(chooser.List1), QStringList {"Fruit"});
        chooseTable(Shop, QStringLiteral("Fruit"));
        trigger(QStringLiteral("CnRec"));
        Form5 *record = Forms::ifLoaded<Form5>();
        QVERIFY(record);
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Mango"));
        appState().SelectedFieldCount = 1;
        appState().SelectedFieldNames[1] = QStringLiteral("Name");
        Form13 &report = Forms::get<Form13>();
        report.openReport();
        report.preview();
        QCOMPARE(report.Grid1->textMatrix(1, 0), QStringLiteral("Mango"));
        // Typed and not saved: stored before the swap, so the copy of the file as it was
        // holds it.
        record->Text1[1]->selectAll();
        QTest::keyClicks(record->Text1[1], QStringLiteral("Kiwi"));

        trigger(QStringLiteral("RstCpMnu"));
        RestoreCopyWindow *window = restoreWindow();
        QVERIFY(window);
        QCOMPARE(window->CopyList->topLevelItemCount(), 1); // the day's open makes no second one
        QTreeWidgetItem *row = window->CopyList->topLevelItem(0);
        QCOMPARE(row->text(1), QStringLiteral("Before Delete Table"));
        QCOMPARE(row->text(2), QStringLiteral("Fruit 2, Veg 1"));
        window->CopyList->setCurrentItem(row);
        boxes.expect(QStringLiteral("Put SHOP.MDB back as it was on %1?\nThe file as it is now "
                                    "is kept as a safety copy first.")
                         .arg(row->text(0)),
                     Title, 6);
        window->RestoreButton->click();
        settle();
        QVERIFY(!restoreWindow());

        QCOMPARE(userTables(Shop), (QStringList {"Fruit", "Veg"}));
        QCOMPARE(listed(chooser.List1), (QStringList {"Fruit", "Veg"}));
        QCOMPARE(record->Text1[1]->text(), QStringLiteral("Apple"));
        QCOMPARE(report.Grid1->textMatrix(1, 0), QStringLiteral("Apple"));
        QCOMPARE(appState().CurrentTable, QStringLiteral("Fruit"));
        QCOMPARE(CurrentPlace::message(),
                 QStringLiteral("SHOP.MDB restored; the file as it was is kept as a safety copy."));
        const QList<SafetyCopies::Copy> listed = copies.list();
        QCOMPARE(listed[0].reason, SafetyCopies::Reason::BeforeRestore);
        QCOMPARE(RestoreCopyWindow::contentsText(listed[0].path), QStringLiteral("Fruit 2"));
        QCOMPARE(column(listed[0].path, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 (QStringList {"Kiwi", "Pear"}));
        // The record window writes into the restored file.
        record->Text1[1]->selectAll();
        QTest::keyClicks(record->Text1[1], QStringLiteral("Plum"));
        record->saveChange();
        QCOMPARE(column(Shop, QStringLiteral("Fruit"), QStringLiteral("Name")),
                 (QStringList {"Plum", "Pear"}));
    }

    // A copy damaged by hand is named and left alone; nothing else changes.
    void damagedCopyIsNamedAndLeftAlone()
    {
        makeShop();
        const SafetyCopies copies(shopPath());
        const QString copy = copies.make(SafetyCopies::Reason::Import);
        addRecord(Shop, QStringLiteral("Veg"), {{QStringLiteral("Name"), QStringLiteral("Kale")}});
        {
            QFile f(copy);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek(f.size() - 4096));
            f.write(QByteArray(4096, 'x'));
        }
        chooseTable(Shop, QStringLiteral("Veg"));
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("RstCpMnu"));
        RestoreCopyWindow *window = restoreWindow();
        QVERIFY(window);
        window->CopyList->setCurrentItem(window->CopyList->topLevelItem(0));
        const QString problem = SafetyCopies::integrityProblem(copy);
        QVERIFY(!problem.isEmpty());
        boxes.expect(QStringLiteral("Put SHOP.MDB back as it was on %1?\nThe file as it is now "
                                    "is kept as a safety copy first.")
                         .arg(window->CopyList->topLevelItem(0)->text(0)),
                     Title, 6);
        boxes.expect(QStringLiteral("The safety copy %1 is damaged (%2). It was not restored and "
                                    "is left as it is; SHOP.MDB is unchanged.")
                         .arg(QDir::toNativeSeparators(copy), problem),
                     Title);
        window->RestoreButton->click();
        QVERIFY(restoreWindow());
        QVERIFY(QFile::exists(copy));
        QCOMPARE(copies.list().size(), 1);
        QCOMPARE(column(Shop, QStringLiteral("Veg"), QStringLiteral("Name")),
                 (QStringList {"Leek", "Kale"}));
    }

    // Cancel on the copy of the file as it is asks whether to go on without one: No
    // changes nothing, Yes restores and says no copy was kept.
    void aCancelledCopyOfTheFileAsksFirst_data()
    {
        QTest::addColumn<int>("goOn");
        QTest::newRow("stop") << 7;
        QTest::newRow("go on") << 6;
    }
    void aCancelledCopyOfTheFileAsksFirst()
    {
        QFETCH(int, goOn);
        makeShop();
        {
            // Big enough for the copy to take several steps, each a chance to cancel.
            sqlite3 *db = nullptr;
            sqlite3_open(QFile::encodeName(shopPath()).constData(), &db);
            QCOMPARE(sqlite3_exec(db,
                                  "CREATE TABLE Blobs (ID INTEGER PRIMARY KEY, Data BLOB);"
                                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                  "WHERE i < 1500) INSERT INTO Blobs (Data) SELECT "
                                  "randomblob(4000) FROM n",
                                  nullptr, nullptr, nullptr),
                     SQLITE_OK);
            sqlite3_close(db);
        }
        const SafetyCopies copies(shopPath());
        copies.make(SafetyCopies::Reason::Import);
        addRecord(Shop, QStringLiteral("Veg"), {{QStringLiteral("Name"), QStringLiteral("Kale")}});
        chooseTable(Shop, QStringLiteral("Veg"));
        ReadProgress::setDelay(0);
        const auto delay = qScopeGuard([] { ReadProgress::setDelay(300); });
        QTimer poll;
        poll.setInterval(0);
        connect(&poll, &QTimer::timeout, this, [] {
            QProgressDialog *bar = readingBar();
            if (bar && bar->labelText().startsWith(QLatin1String("Making a safety copy")))
                bar->cancel();
        });
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("RstCpMnu"));
        RestoreCopyWindow *window = restoreWindow();
        QVERIFY(window);
        QCOMPARE(window->CopyList->topLevelItemCount(), 1);
        window->CopyList->setCurrentItem(window->CopyList->topLevelItem(0));
        boxes.expect(QStringLiteral("Put SHOP.MDB back as it was on %1?\nThe file as it is now "
                                    "is kept as a safety copy first.")
                         .arg(window->CopyList->topLevelItem(0)->text(0)),
                     Title, 6);
        boxes.expect(
            QStringLiteral("The safety copy of SHOP.MDB was cancelled.\nGo on without one?"), Title,
            goOn, 4 + 256);
        poll.start();
        window->RestoreButton->click();
        poll.stop();
        settle();
        QCOMPARE(boxes.unexpected().size(), 0);
        QCOMPARE(copies.list().size(), 1); // no half copy listed
        const QStringList veg = goOn == 6 ? QStringList {"Leek"} : QStringList {"Leek", "Kale"};
        QCOMPARE(column(Shop, QStringLiteral("Veg"), QStringLiteral("Name")), veg);
        if (goOn == 6)
            QCOMPARE(CurrentPlace::message(),
                     QStringLiteral("SHOP.MDB restored; no safety copy of the file as it was is "
                                    "kept."));
    }

    void theCommandsRefusals_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("no database") << ""
                                     << "Must Choose DataBase !"
                                     << "No DataBase";
        QTest::newRow("no copies yet")
            << "file"
            << "No safety copies of SHOP.MDB have been made yet." << Title;
        QTest::newRow("server") << "postgresql://ann@dbhost/shop"
                                << "shop@dbhost is a database on a server: no safety copies "
                                   "exist there, as they are made of database files only."
                                << Title;
    }
    void theCommandsRefusals()
    {
        QFETCH(QString, database);
        QFETCH(QString, text);
        QFETCH(QString, title);
        if (database == QLatin1String("file")) {
            createDatabase(Shop); // no tables: the day's open makes no copy
            database = Shop;
        }
        if (!database.isEmpty())
            CurrentPlace::setDatabase(database);
        ScriptedMsgBox boxes;
        boxes.expect(text, title);
        trigger(QStringLiteral("RstCpMnu"));
        QVERIFY(!restoreWindow());
    }

private:
    void trigger(const QString &name)
    {
        auto *action = gui->frame().findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }

    std::optional<GuiTestFrame> gui;
};

QTEST_MAIN(TestRestoreCopy)
#include "tst_restorecopy.moc"
