// Table View: the record source as rows, sorted by a header click, opened in the record
// window, copied, and edited through the record window's checks.
#include "support_records.h"

#include "engine/Database.h"
#include "engine/History.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "records/RecordTableModel.h"
#include "records/TableViewWindow.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <sqlite3.h>

using namespace fixtures;

namespace {
const QString People = QStringLiteral("PEOPLE.Mdb");

TableViewWindow &tableView()
{
    return Forms::get<TableViewWindow>();
}

QStringList columnOf(int column)
{
    QStringList out;
    QAbstractItemModel *m = tableView().Grid->model();
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->index(r, column).data().toString();
    return out;
}

void clickHeader(int column)
{
    QTableView *grid = tableView().Grid;
    grid->scrollTo(grid->model()->index(0, column)); // as a user scrolls to the column first
    QHeaderView *header = grid->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
}

void openTableView(MDIForm1 &frame)
{
    // On screen, so the header takes clicks and the cells their editors.
    frame.show();
    frame.frameMenuBar()->findChild<QAction *>(QStringLiteral("TblVwMnu"))->trigger();
    QVERIFY(tableView().isFormVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
}
} // namespace

class TestTableView : public QObject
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
        resetAll();
        m_env.reset();
    }

    void rowsHeadersAndHeaderSorts()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        openTableView(frame);
        QTableView *grid = tableView().Grid;
        QAbstractItemModel *m = grid->model();
        QCOMPARE(m->columnCount(), 6);
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
        QCOMPARE(columnOf(1),
                 (QStringList {"Smith", "smythe", "O'Brien", "Jones", "Brown", "Asmith"}));
        // Widths follow the field sizes: a 30-character name is wider than an age.
        QVERIFY(grid->columnWidth(1) > 2 * grid->columnWidth(3));
        // ... and as many digits as the field holds show whole.
        QVERIFY(grid->columnWidth(1)
                > grid->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('0'))));
        QCOMPARE(m->index(0, 1).data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("Name: Smith"));

        clickHeader(3); // Age
        QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People ORDER BY Age"));
        QCOMPARE(columnOf(3), (QStringList {"19", "27", "34", "34", "45", "61"}));
        clickHeader(3);
        QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People ORDER BY Age DESC"));
        QCOMPARE(columnOf(1),
                 (QStringList {"Brown", "O'Brien", "Smith", "Jones", "smythe", "Asmith"}));
        QCOMPARE(frame.databasePanel(),
                 QStringLiteral("PEOPLE.Mdb - People - Sorted by Age descending"));

        // Enter shows the current row's record in the record window.
        grid->setCurrentIndex(m->index(2, 1));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        Form5 &records = Forms::get<Form5>();
        QVERIFY(records.isFormVisible());
        QCOMPARE(records.Data1->recordSource(), appState().RecordSource);
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Smith"));

        // Ctrl+C: the selected cells, a line a row, tabs between.
        grid->clearSelection();
        grid->selectionModel()->select(QItemSelection(m->index(0, 1), m->index(1, 2)),
                                       QItemSelectionModel::Select);
        QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Brown\tLondon\nO'Brien\tDublin"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // A table bigger than the set's first read shows a whole screen at once, not one row
    // until the rest of the ids come between events.
    void firstScreenAtOnce()
    {
        ScriptedMsgBox msg;
        {
            sqlite3 *raw = nullptr;
            sqlite3_open(QFile::encodeName(People).constData(), &raw);
            QCOMPARE(
                sqlite3_exec(raw,
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                             "WHERE i < 2000) INSERT INTO People (Name) SELECT 'N' || i FROM n",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
            sqlite3_close(raw);
        }
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        frame.show();
        frame.frameMenuBar()->findChild<QAction *>(QStringLiteral("TblVwMnu"))->trigger();
        QAbstractItemModel *m = tableView().Grid->model();
        QVERIFY2(m->rowCount() >= 40, qPrintable(QString::number(m->rowCount())));
        QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("Smith"));
        QCOMPARE(m->index(39, 1).data().toString(), QStringLiteral("N34"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // A look-up column shows and takes the other table's text, as the record window does.
    void lookupColumnsShowTheOtherTablesText()
    {
        createOrders(People);
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("Orders"));
        openTableView(frame);
        QAbstractItemModel *m = tableView().Grid->model();
        QCOMPARE(columnOf(2), (QStringList {"Mary", "John", "John"}));
        QVERIFY(m->setData(m->index(0, 2), QStringLiteral("ann")));
        QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
                 (QStringList {"3", "1", "1"}));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Ann"));
        msg.expect(
            QStringLiteral("Error # 3010\n\"The record breaks a rule of the table. Customer: "
                           "\"Nobody\" is not in the table Customers; choose one of the "
                           "list.\""),
            QStringLiteral("Filemint"));
        QVERIFY(!m->setData(m->index(1, 2), QStringLiteral("Nobody")));
        QCOMPARE(msg.unexpected().size(), 0);
        QCOMPARE(column(People, QStringLiteral("Orders"), QStringLiteral("Customer")),
                 (QStringList {"3", "1", "1"}));
    }

    // A cell is stored as Save Change stores a record, with its checks and messages;
    // Escape takes the typing back.
    void editingAsSaveChange()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        openTableView(frame);
        QTableView *grid = tableView().Grid;
        QAbstractItemModel *m = grid->model();
        const auto stored = [](const char *field) {
            return column(People, QStringLiteral("SELECT * FROM People WHERE Name = 'Smith'"),
                          QLatin1String(field));
        };

        msg.expect(QStringLiteral("The Data in field  'Age' Is of the wrong type"),
                   QStringLiteral("Type MisMatch"));
        QVERIFY(!m->setData(m->index(0, 3), QStringLiteral("old")));
        QCOMPARE(stored("Age"), QStringList {QStringLiteral("34")});
        QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("34"));

        QVERIFY(m->setData(m->index(0, 2), QStringLiteral("Wells")));
        QCOMPARE(stored("City"), QStringList {QStringLiteral("Wells")});
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Wells"));

        // Longer than the field takes: the engine's refusal, nothing stored.
        QVERIFY(!m->setData(m->index(0, 2), QString(31, u'x')));
        QCOMPARE(msg.shown().size(), 2);
        QVERIFY2(msg.shown().last().text.startsWith(QLatin1String("Error # 3007")),
                 qPrintable(msg.shown().last().text));
        msg.clear();
        QCOMPARE(stored("City"), QStringList {QStringLiteral("Wells")});

        // A reader holding the file refuses the commit of the change and its history row:
        // said, and the cell shows what is stored.
        {
            engine::Database::setBusyTimeout(50);
            sqlite3 *reader = nullptr;
            sqlite3_open(QFile::encodeName(People).constData(), &reader);
            sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM People", nullptr, nullptr, nullptr);
            QVERIFY(!m->setData(m->index(0, 2), QStringLiteral("Bath")));
            sqlite3_exec(reader, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(reader);
            engine::Database::setBusyTimeout(3000);
        }
        QCOMPARE(msg.shown().size(), 1);
        QVERIFY2(msg.shown().last().text.contains(QLatin1String("in use by another program")),
                 qPrintable(msg.shown().last().text));
        msg.clear();
        QCOMPARE(stored("City"), QStringList {QStringLiteral("Wells")});
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Wells"));

        // Typed into the cell, then Escape: nothing changes.
        grid->setCurrentIndex(m->index(0, 2));
        grid->setFocus();
        QTest::keyClicks(grid, QStringLiteral("Y"));
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor && editor->isVisible());
        QTest::keyClicks(editor, QStringLiteral("ork"));
        QTest::keyClick(editor, Qt::Key_Escape);
        QCOMPARE(stored("City"), QStringList {QStringLiteral("Wells")});
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Wells"));
        // Typed, then Enter: stored.
        QTest::keyClicks(grid, QStringLiteral("Y"));
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("ork"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(stored("City"), QStringList {QStringLiteral("York")});
        // That Enter only stores, and goes down a row; the record window stays shut.
        QCOMPARE(grid->currentIndex(), m->index(1, 2));
        const auto recordWindowShown = [] {
            Form5 *records = Forms::ifLoaded<Form5>();
            return records && records->isFormVisible();
        };
        QVERIFY(!recordWindowShown());
        // A refused value keeps the cell.
        grid->setCurrentIndex(m->index(1, 3));
        QTest::keyClicks(grid, QStringLiteral("x"));
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        msg.expect(QStringLiteral("The Data in field  'Age' Is of the wrong type"),
                   QStringLiteral("Type MisMatch"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(msg.shown().size(), 1);
        QCOMPARE(grid->currentIndex(), m->index(1, 3));
        QVERIFY(!recordWindowShown());
        // Enter on a cell not being edited opens its record.
        QTest::keyClick(grid, Qt::Key_Return);
        QVERIFY(recordWindowShown());
        QCOMPARE(Forms::get<Form5>().Text1[1]->text(), QStringLiteral("smythe"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // Both windows show what the other stored, the grid reading only its rows again.
    void gridAndRecordWindowFollowEachOther()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        openTableView(frame);
        QTableView *grid = tableView().Grid;
        QAbstractItemModel *m = grid->model();
        grid->setCurrentIndex(m->index(0, 1));
        grid->setFocus();
        QTest::keyClick(grid, Qt::Key_Return);
        Form5 &records = Forms::get<Form5>();
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Smith"));

        // Saved in the record window: the grid's cell.
        records.Text1[2]->selectAll();
        QTest::keyClicks(records.Text1[2], QStringLiteral("Wells"));
        records.Data1->updateRecord();
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Wells"));

        // Stored in the grid: the record window's box, when no typing holds it.
        QVERIFY(m->setData(m->index(0, 3), QStringLiteral("35")));
        QCOMPARE(records.Text1[3]->text(), QStringLiteral("35"));
        QVERIFY(m->setData(m->index(1, 2), QStringLiteral("Bath")));
        QCOMPARE(records.Text1[1]->text(), QStringLiteral("Smith"));

        // Deleted in the record window: its row goes, the rows after it move up.
        msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1);
        records.deleteRecord();
        QCOMPARE(column(People, QStringLiteral("People"), QLatin1String("Name")).size(), 5);
        QCOMPARE(m->rowCount(), 5);
        QCOMPARE(columnOf(1), (QStringList {"smythe", "O'Brien", "Jones", "Brown", "Asmith"}));
        QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("Bath"));

        // Added there: a row at the end.
        records.Data1->addNew();
        QTest::keyClicks(records.Text1[1], QStringLiteral("Zed"));
        records.Data1->updateRecord();
        QCOMPARE(m->rowCount(), 6);
        QCOMPARE(m->index(5, 1).data().toString(), QStringLiteral("Zed"));
        // The grid's set holds it: its cell is stored as any other.
        QVERIFY(m->setData(m->index(5, 2), QStringLiteral("Leeds")));
        QCOMPARE(column(People, QStringLiteral("SELECT * FROM People WHERE Name = 'Zed'"),
                        QLatin1String("City")),
                 QStringList {QStringLiteral("Leeds")});
        QCOMPARE(records.Text1[2]->text(), QStringLiteral("Leeds"));
        QCOMPARE(m->index(5, 2).data().toString(), QStringLiteral("Leeds"));

        // Undo in the record window takes the change back in the grid too.
        const auto last
            = engine::History::last(engine::Database::open(People), QStringLiteral("People"));
        QVERIFY(last);
        QStringList names;
        for (const engine::FieldDef &f : records.Data1->recordset().fields())
            names << f.name;
        msg.expect(QStringLiteral("Take back the change of %1 in People, made %2?")
                       .arg(engine::History::describe(*last, names),
                            QLocale().toString(last->made.toLocalTime(), QLocale::ShortFormat)),
                   QStringLiteral("Undo"), 6);
        records.undo();
        QCOMPARE(m->index(5, 2).data().toString(), QString());
        QCOMPARE(m->rowCount(), 6);
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // A header only partly in view sorts at the first click: the press must not scroll the
    // header away from under the pointer before the button comes up.
    void partlyShownHeaderSortsAtFirstClick()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        openTableView(frame);
        QTableView *grid = tableView().Grid;
        QHeaderView *header = grid->horizontalHeader();
        grid->horizontalScrollBar()->setValue(0);
        // Age starts just inside the right edge, the rest of it out of view.
        const int room = grid->viewport()->width();
        grid->setColumnWidth(1, room - header->sectionViewportPosition(1) - 15);
        QVERIFY(header->sectionViewportPosition(3) + header->sectionSize(3) > room);
        const QPoint at(header->sectionViewportPosition(3) + 5, header->height() / 2);
        QCOMPARE(header->logicalIndexAt(at), 3);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People ORDER BY Age"));
        QCOMPARE(columnOf(3), (QStringList {"19", "27", "34", "34", "45", "61"}));
        QCOMPARE(msg.unexpected().size(), 0);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestTableView)
#include "tst_tableview.moc"
