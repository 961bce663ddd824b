// Join Tables: the record window shows each record of the table with its partner of a
// second table, the second's fields after its own and read-only.
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/JoinTablesWindow.h"
#include "records/LookupCount.h"
#include "records/SortRecordsWindow.h"
#include "records/TableViewWindow.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommonProcedures.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");
const QString Lines = QStringLiteral("Order Lines"); // a name that needs brackets

Form5 &records()
{
    return Forms::get<Form5>();
}

JoinTablesWindow *joinWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<JoinTablesWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

void pick(QComboBox *box, const QString &text)
{
    const int at = box->findText(text);
    QVERIFY2(at >= 0, qPrintable(text));
    box->setCurrentIndex(at);
}

// Join Tables from the record window's menu, the choices made, then O.K.
JoinTablesWindow *
openJoin(const QString &other, const QString &own, const QString &otherField, bool all)
{
    trigger(records(), QStringLiteral("JTbl2"));
    JoinTablesWindow *w = joinWindow();
    if (!w)
        return nullptr;
    pick(w->OtherTable, other);
    pick(w->OwnField, own);
    pick(w->OtherField, otherField);
    (all ? w->AllRecords : w->MatchedOnly)->setChecked(true);
    return w;
}

// Each record shown as the texts of the slots asked for.
QList<QStringList> shown(const QList<int> &columns)
{
    QList<QStringList> out;
    DataControl &data = *records().Data1;
    data.moveFirst();
    for (int n = data.recordCount(); n > 0; --n) {
        QStringList row;
        for (int i : columns)
            row << records().Text1[i]->text();
        out << row;
        data.moveNext();
    }
    return out;
}

QStringList labels()
{
    QStringList out;
    for (QLabel *l : records().Label3)
        if (!l->text().isEmpty())
            out << l->text();
    return out;
}

// Typing as the user does it: the box's text replaced.
void type(BoundTextBox *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    list->scrollToItem(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

// Query from the record window's menu: one criterion, then O.K.
void lookUp(const QString &field, const QString &comparison, const QString &value)
{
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

void add(engine::Database &db,
         const QString &table,
         const QStringList &fields,
         const QVariantList &values)
{
    engine::Recordset rs = db.openRecordset(table);
    rs.addNew();
    for (int i = 0; i < fields.size(); ++i)
        rs.setValue(fields[i], values[i]);
    rs.update();
}
} // namespace

class TestJoinTables : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> m_env;

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Name in both tables; a Notes table with nothing in it.
        createDatabase(
            Shop,
            {table(QStringLiteral("Customers"),
                   {text(QStringLiteral("Name"), 20), text(QStringLiteral("City"), 20)}),
             table(Lines,
                   {text(QStringLiteral("Name"), 20), field(QStringLiteral("Cust"), engine::Long)}),
             table(QStringLiteral("Notes"), {field(QStringLiteral("Cust"), engine::Integer)})});
        engine::Database db = engine::Database::open(Shop);
        const QStringList c {QStringLiteral("Name"), QStringLiteral("City")};
        add(db, QStringLiteral("Customers"), c, {QStringLiteral("Ann"), QStringLiteral("Rome")});
        add(db, QStringLiteral("Customers"), c, {QStringLiteral("Bob"), QStringLiteral("Oslo")});
        const QStringList o {QStringLiteral("Name"), QStringLiteral("Cust")};
        add(db, Lines, o, {QStringLiteral("tea"), 2});
        add(db, Lines, o, {QStringLiteral("jam"), 9});
        add(db, Lines, o, {QStringLiteral("cake"), 1});
        chooseTable(Shop, Lines);
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
    }
    void cleanup()
    {
        resetAll();
        m_env.reset();
    }

    void joinBecomesTheRecordSource()
    {
        ScriptedMsgBox msg;
        JoinTablesWindow *w = openJoin(QStringLiteral("Customers"), QStringLiteral("Cust"),
                                       QStringLiteral("ID"), false);
        QVERIFY(w);
        QCOMPARE(help::contextIdFor(w->OtherField), 6720);
        QVERIFY(!w->NoJoinButton->isEnabled()); // no join to end yet
        const QPointer<JoinTablesWindow> closed(w);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QTRY_VERIFY(!joinWindow());
        QTRY_VERIFY(closed.isNull()); // deleted once the record window has painted, not kept
        QCOMPARE(labels(),
                 (QStringList {"ID", "Name", "Cust", "Customers.ID", "Customers.Name",
                               "Customers.City"}));
        QCOMPARE(shown({1, 4, 5}),
                 (QList<QStringList> {{"tea", "Bob", "Oslo"}, {"cake", "Ann", "Rome"}}));
        QCOMPARE(LookupCount::instance().text(), QStringLiteral("Joined with Customers"));

        // The second table's fields are shown only, and typing into one says so.
        records().Data1->moveFirst();
        BoundTextBox *city = records().Text1[5];
        QVERIFY(city->isReadOnly());
        city->setFocus();
        QTest::keyClicks(city, QStringLiteral("x"));
        QCOMPARE(city->text(), QStringLiteral("Oslo"));
        QVERIFY2(CurrentPlace::message().contains(QStringLiteral("Customers.City")),
                 qPrintable(CurrentPlace::message()));

        // All records of the table: the one without a partner too, its second fields empty.
        w = openJoin(QStringLiteral("Customers"), QStringLiteral("Cust"), QStringLiteral("ID"),
                     true);
        QVERIFY(w && w->NoJoinButton->isEnabled());
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(shown({1, 4}),
                 (QList<QStringList> {{"tea", "Bob"}, {"jam", ""}, {"cake", "Ann"}}));

        // Escape leaves the join as it is; No Join ends it.
        const QString joined = appState().RecordSource;
        trigger(records(), QStringLiteral("JTbl2"));
        QVERIFY(joinWindow());
        QCOMPARE(joinWindow()->AllRecords->isChecked(), true); // the join in force offered
        QTest::keyClick(joinWindow(), Qt::Key_Escape);
        QTRY_VERIFY(!joinWindow());
        QCOMPARE(appState().RecordSource, joined);
        trigger(records(), QStringLiteral("JTbl2"));
        QTest::mouseClick(joinWindow()->NoJoinButton, Qt::LeftButton);
        QTRY_VERIFY(!joinWindow());
        QCOMPARE(appState().RecordSource, Lines);
        QCOMPARE(labels(), (QStringList {"ID", "Name", "Cust"}));
        QVERIFY(!records().Text1[1]->isReadOnly());

        // Choosing a table ends a join too.
        openJoin(QStringLiteral("Customers"), QStringLiteral("Cust"), QStringLiteral("ID"), false);
        QTest::mouseClick(joinWindow()->OKButton, Qt::LeftButton);
        CurrentPlace::setTable(Lines);
        QCOMPARE(appState().RecordSource, Lines);
        QVERIFY(!JoinTablesWindow::inForce());
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // The table's own fields of a joined record are stored in it, the partner read again;
    // Delete deletes the table's record; Add Record adds to the table alone.
    void ownFieldsStayEditable()
    {
        resetAll(); // the window again, inside the frame that runs Add Record
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(Shop, Lines);
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        openJoin(QStringLiteral("Customers"), QStringLiteral("Cust"), QStringLiteral("ID"), false);
        QTest::mouseClick(joinWindow()->OKButton, Qt::LeftButton);
        records().Data1->moveFirst();
        QVERIFY(!records().Text1[1]->isReadOnly());
        type(records().Text1[1], QStringLiteral("mint"));
        type(records().Text1[2], QStringLiteral("1"));
        trigger(records(), QStringLiteral("SCMnu2"));
        QCOMPARE(column(Shop, Lines, QStringLiteral("Name")),
                 (QStringList {"mint", "jam", "cake"}));
        QCOMPARE(column(Shop, Lines, QStringLiteral("Cust")), (QStringList {"1", "9", "1"}));
        // Still on the record, now beside its new partner.
        QVERIFY(!records().Data1->isAddingNew());
        QCOMPARE(records().Text1[1]->text(), QStringLiteral("mint"));
        QCOMPARE(records().Text1[4]->text(), QStringLiteral("Ann"));
        QCOMPARE(column(Shop, QStringLiteral("Customers"), QStringLiteral("Name")),
                 (QStringList {"Ann", "Bob"}));

        // Delete: the order goes, its customer stays.
        records().Data1->moveLast();
        QCOMPARE(records().Text1[1]->text(), QStringLiteral("cake"));
        msg.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 1, 1);
        trigger(records(), QStringLiteral("DMnu2"));
        QCOMPARE(column(Shop, Lines, QStringLiteral("Name")), (QStringList {"mint", "jam"}));
        QCOMPARE(column(Shop, QStringLiteral("Customers"), QStringLiteral("Name")),
                 (QStringList {"Ann", "Bob"}));

        // Add Record: the table's fields alone, stored in the table.
        trigger(records(), QStringLiteral("Amnu2"));
        QCOMPARE(labels(), (QStringList {"ID", "Name", "Cust"}));
        type(records().Text1[1], QStringLiteral("rum"));
        trigger(records(), QStringLiteral("SCMnu2"));
        QCOMPARE(column(Shop, Lines, QStringLiteral("Name")), (QStringList {"mint", "jam", "rum"}));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // Sort Records and the look-up window offer both tables' fields and work over them;
    // the reports' field lists take the joined fields too.
    void sortAndLookUpOverBothTables()
    {
        resetAll();
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(Shop, Lines);
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        openJoin(QStringLiteral("Customers"), QStringLiteral("Cust"), QStringLiteral("ID"), true);
        QTest::mouseClick(joinWindow()->OKButton, Qt::LeftButton);

        trigger(records(), QStringLiteral("SrtMnu2"));
        SortRecordsWindow *sort = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<SortRecordsWindow *>(w); s && w->isVisible())
                sort = s;
        QVERIFY(sort);
        pick(sort->SortField[0], QStringLiteral("Customers.Name"));
        QTest::mouseClick(sort->OKButton, Qt::LeftButton);
        QCOMPARE(shown({1, 4}),
                 (QList<QStringList> {{"cake", "Ann"}, {"tea", "Bob"}, {"jam", ""}}));

        // A look-up on the second table's field keeps the join and the order.
        lookUp(QStringLiteral("Customers.City"), QStringLiteral("Begins with"),
               QStringLiteral("o"));
        QCOMPARE(shown({1, 5}), (QList<QStringList> {{"tea", "Oslo"}}));
        QVERIFY(JoinTablesWindow::inForce());
        QTRY_COMPARE(LookupCount::instance().text(),
                     QStringLiteral("Joined with Customers, look-up: 1 of 3, sorted by "
                                    "Customers.Name"));
        lookUp(QStringLiteral("Name"), QStringLiteral("Contains"), QStringLiteral("m"));
        QCOMPARE(shown({1, 4}), (QList<QStringList> {{"jam", ""}}));

        // Table View shows the same joined rows, the second table's columns by their names.
        frame.frameMenuBar()->findChild<QAction *>(QStringLiteral("TblVwMnu"))->trigger();
        QAbstractItemModel *grid = Forms::get<TableViewWindow>().Grid->model();
        QTRY_COMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Customers.ID"));
        QCOMPARE(grid->index(0, 1).data().toString(), QStringLiteral("jam"));

        AppState &s = appState();
        LoadFieldNames(s.CurrentDatabase, s.RecordSource, s.FieldNames, s.FieldUpperBound);
        QCOMPARE(s.FieldUpperBound, 5);
        QCOMPARE(s.FieldNames[5], QStringLiteral("Customers.City"));
        QCOMPARE(s.FieldCount, 3); // the record window's own fields stay the table's
        QCOMPARE(msg.unexpected().size(), 0);
    }

    void refusalsAndEmptyPartner()
    {
        ScriptedMsgBox msg;
        // A text with a number: refused, the window stays for another choice.
        JoinTablesWindow *w = openJoin(QStringLiteral("Customers"), QStringLiteral("Name"),
                                       QStringLiteral("ID"), false);
        QVERIFY(w);
        msg.expect(QStringLiteral("Name is a Text field and Customers.ID a Long field: a join "
                                  "matches numbers with numbers and texts with texts. Choose two "
                                  "fields of one kind."),
                   QStringLiteral("Join Tables"), 1);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(msg.pending(), 0);
        QVERIFY(joinWindow());
        QCOMPARE(appState().RecordSource, Lines);
        // Equal names in both: the default pair where a field of one name is in both.
        pick(w->OtherTable, QStringLiteral("Notes"));
        QCOMPARE(w->OwnField->currentText(), QStringLiteral("Cust"));
        QCOMPARE(w->OtherField->currentText(), QStringLiteral("Cust"));
        // A number field named after the other table, with that table's counter.
        pick(w->OtherTable, QStringLiteral("Customers"));
        QCOMPARE(w->OwnField->currentText(), QStringLiteral("Cust"));
        QCOMPARE(w->OtherField->currentText(), QStringLiteral("ID"));
        pick(w->OtherTable, QStringLiteral("Notes"));
        // An empty second table: no record has a match, and the user is told.
        msg.expect(QStringLiteral("No record of Order Lines has a match in Notes."),
                   QStringLiteral("Join Tables"), 1);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(msg.pending(), 0);
        QCOMPARE(records().Data1->recordCount(), 0);
        QCOMPARE(labels(), (QStringList {"ID", "Name", "Cust", "Notes.ID", "Notes.Cust"}));
        // Every record of the table, with nothing beside it.
        w = openJoin(QStringLiteral("Notes"), QStringLiteral("Cust"), QStringLiteral("Cust"), true);
        QTest::mouseClick(w->OKButton, Qt::LeftButton);
        QCOMPARE(shown({1, 4}), (QList<QStringList> {{"tea", ""}, {"jam", ""}, {"cake", ""}}));
        QCOMPARE(msg.unexpected().size(), 0);
    }
};

QTEST_MAIN(TestJoinTables)
#include "tst_jointables.moc"
