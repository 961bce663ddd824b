// Sort Records: the record source in the order chosen, shown and said so.
#include "support_records.h"

#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "records/LookupCount.h"
#include "records/SortRecordsWindow.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace fixtures;

namespace {
// Sorts the record window's records through the Sort Records window and checks the order in the
// SQL text, the names shown, the frame's panel and the note on the record window. The helpers work
// the real menus and controls, so a choice travels from the combo boxes into the application
// state's record source and from there to the record window. One test combines sorting with a
// look-up, the other with unsaved typing. Each starts from a fresh People table.
const QString People = QStringLiteral("PEOPLE.Mdb");

Form5 &records()
{
    return Forms::get<Form5>();
}

// Null when no sort window is visible, so it serves both to reach the window and to check that it
// has closed.
SortRecordsWindow *sortWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<SortRecordsWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

// Sort Records from the record window's menu: fields and directions, then O.K.
void sortBy(const QList<std::pair<QString, bool>> &keys)
{
    trigger(records(), QStringLiteral("SrtMnu2"));
    SortRecordsWindow *w = sortWindow();
    QVERIFY(w);
    // Goes through all the key rows, not just those given, because the window opens with the order
    // in force. Rows left over are set to index 0, "(none)"; otherwise an old second key would
    // survive a new one-key sort.
    for (int i = 0; i < SortOrder::MaxKeys; ++i) {
        const bool used = i < keys.size();
        w->SortField[i]->setCurrentIndex(used ? w->SortField[i]->findText(keys[i].first) : 0);
        // Direction index 1 is descending, 0 ascending.
        if (used)
            w->SortDirection[i]->setCurrentIndex(keys[i].second ? 1 : 0);
    }
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
    QTRY_VERIFY(!sortWindow());
}

// Reads the names from the record window itself, so it proves what is on screen. It moves the
// current record: afterwards the window is no longer where the caller left it.
QStringList shownNames()
{
    QStringList out;
    DataControl &data = *records().Data1;
    data.moveFirst();
    for (int i = data.recordCount(); i > 0; --i) {
        out << records().Text1[1]->text(); // after the ID
        data.moveNext();
    }
    return out;
}

// Exactly one item may carry the text. The click goes to the viewport because visualItemRect is in
// viewport coordinates.
void clickItem(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
}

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
} // namespace

class TestSortRecords : public QObject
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

    // The record window follows the order, the bars say it, a look-up keeps it, and Show
    // All Records ends both.
    void recordWindowFollowsTheOrder()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        sortBy({{QStringLiteral("Age"), true}, {QStringLiteral("Name"), false}});
        // Only a descending key gets a keyword; ascending Name stands bare.
        QCOMPARE(appState().RecordSource,
                 QStringLiteral("SELECT * FROM People ORDER BY Age DESC, Name"));
        QCOMPARE(records().Data1->recordSource(), appState().RecordSource);
        // Smith and Jones are both 34 and Smith comes first in the table, so Jones ahead of Smith
        // shows that the second key works.
        QCOMPARE(shownNames(),
                 (QStringList {"Brown", "O'Brien", "Jones", "Smith", "smythe", "Asmith"}));
        QCOMPARE(frame.databasePanel(),
                 QStringLiteral("PEOPLE.Mdb - People - Sorted by Age descending, Name"));
        QCOMPARE(records().lookupNote->text(), QStringLiteral("Sorted by Age descending, Name"));

        lookUp(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("London"));
        // Brown is older than Smith, so Brown first shows that the look-up kept the descending
        // age. In table order Smith would lead.
        QCOMPARE(shownNames(), (QStringList {"Brown", "Smith"}));
        QCOMPARE(frame.databasePanel(),
                 QStringLiteral(
                     "PEOPLE.Mdb - People - Look-up: 2 of 6, sorted by Age descending, Name"));

        // The window opens with the order in force; "(none)" first ends it, the look-up stays.
        trigger(records(), QStringLiteral("SrtMnu2"));
        QVERIFY(sortWindow());
        QCOMPARE(sortWindow()->SortField[0]->currentText(), QStringLiteral("Age"));
        QCOMPARE(sortWindow()->SortDirection[0]->currentIndex(), 1);
        QCOMPARE(sortWindow()->SortField[1]->currentText(), QStringLiteral("Name"));
        // Cancel must change nothing; the order is ended by the next call, which sets each key to
        // "(none)".
        QTest::mouseClick(sortWindow()->CancelButton, Qt::LeftButton);
        QTRY_VERIFY(!sortWindow());
        sortBy({});
        QCOMPARE(appState().RecordSource,
                 QStringLiteral("SELECT * FROM People WHERE City = 'London'"));
        // With ORDER BY gone and WHERE kept, the two Londoners are back in table order.
        QCOMPARE(shownNames(), (QStringList {"Smith", "Brown"}));

        // Sorted again so that Show All Records has both a look-up and an order to end. The source
        // then returns to the bare table name, not a SELECT.
        sortBy({{QStringLiteral("Name"), false}});
        trigger(records(), QStringLiteral("ShAllMnu2"));
        QCOMPARE(appState().RecordSource, QStringLiteral("People"));
        QCOMPARE(frame.databasePanel(), QStringLiteral("PEOPLE.Mdb - People"));
        QCOMPARE(msg.unexpected().size(), 0);
    }

    // What was typed is stored before the records change order; the guards come first.
    void typingIsStoredFirst()
    {
        ScriptedMsgBox msg;
        MDIForm1 frame;
        // No database is chosen yet, so the frame's own sort item must answer with the message and
        // open no window.
        msg.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"),
                   MsgBoxAnswer::Ok);
        frame.frameMenuBar()->findChild<QAction *>(QStringLiteral("SrtMnu"))->trigger();
        QVERIFY(!sortWindow());
        chooseTable(People, QStringLiteral("People"));
        records().setCaption(QStringLiteral("x"));
        trigger(records(), QStringLiteral("BMnu2"));
        QLineEdit *city = records().Text1[2];
        city->setFocus();
        // Selects the old city so that the typing replaces it instead of adding to it.
        city->selectAll();
        QTest::keyClicks(city, QStringLiteral("Wells"));
        // No save is asked for between typing and sorting; the sort itself has to store the box.
        sortBy({{QStringLiteral("City"), false}});
        // Read from the table rather than the window, to prove that the value was stored.
        QCOMPARE(column(People, QStringLiteral("SELECT * FROM People WHERE Name = 'Smith'"),
                        QStringLiteral("City")),
                 QStringList {QStringLiteral("Wells")});
        // Smith now sorts by Wells, after Brown's London. With the old city the two would tie.
        QCOMPARE(shownNames(),
                 (QStringList {"Jones", "O'Brien", "smythe", "Brown", "Smith", "Asmith"}));
        QCOMPARE(msg.pending(), 0);
        QCOMPARE(msg.unexpected().size(), 0);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TestSortRecords)
#include "tst_sortrecords.moc"
