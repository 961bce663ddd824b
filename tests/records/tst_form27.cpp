// The look-up window driven step by step, as the user clicks through it.
#include "support_records.h"

#include "engine/Recordset.h"
#include "platform/controls/PictureBox.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "records/Form27.h"
#include "records/Form5.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QTranslator>
#include <QtTest>

using namespace fixtures;

namespace {
// The file name doubles as the table's source in init(), which creates it and then chooses it.
const QString People = QStringLiteral("PEOPLE.Mdb");

// Fetches the look-up window from the form registry. The tests use it without loading it first.
Form27 &query()
{
    return Forms::get<Form27>();
}

// Clicks an entry with the mouse, as a user would, instead of setting the current row. The list
// must be visible and hold the text exactly once. The rectangle is in viewport coordinates, so the
// click goes to the viewport and not to the list itself. A failed check returns from this helper
// only.
void clickItem(QListWidget *list, const QString &text)
{
    QVERIFY2(list->isVisible(), qPrintable(list->objectName()));
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(text));
    const QRect rect = list->visualItemRect(found.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// Reads the entries top to bottom, so comparisons with it check the order as well as the words.
QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// One criterion, from the field to the answer; connector empty answers "No".
void criterion(const QString &field,
               const QString &comparison,
               const QString &value,
               const QString &connector)
{
    Form27 &q = query();
    clickItem(q.List1, field);
    clickItem(q.List4, comparison);
    QVERIFY(q.Text1->isVisible());
    QTest::keyClicks(q.Text1, value);
    // A click in the value box is what finishes the value. With nothing typed, the value becomes
    // "*".
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    // The question is whether another criterion follows. The connector list comes up after Yes
    // only, so a connector is picked just in that case.
    clickItem(q.List3, connector.isEmpty() ? QStringLiteral("No") : QStringLiteral("Yes"));
    if (!connector.isEmpty())
        clickItem(q.List2, connector);
}

// Sets the mode before the window is shown, since O.K. acts by it, and then clicks Define, which
// brings up the field list. A caller can go straight on to criterion().
void openQuery()
{
    appState().RecordWindowMode = RecordWindowMode::RecordLookup;
    query().showForm();
    QTest::mouseClick(query().Command2, Qt::LeftButton);
}

// True when the window stands as before Define: nothing of the steps showing, Define enabled, O.K.
// disabled, no criterion begun. It asks isHidden() and not isVisible(), because children of a
// hidden window are never visible and the check would then pass for the wrong reason after O.K. or
// Cancel.
bool idle()
{
    Form27 &q = query();
    for (QWidget *w : std::initializer_list<QWidget *> {
             q.Label1, q.List1, q.List4, q.Label2, q.Text1, q.Label4, q.List3, q.Label9, q.List2,
             q.Picture1, q.Label5, q.Label6, q.Label7, q.Label8})
        if (!w->isHidden())
            return false;
    return q.Command2->isEnabled() && !q.Command3->isEnabled() && q.Picture1->lines().isEmpty()
        && q.List1->count() == 0 && q.criterionNumber() == 0;
}
} // namespace

// Each test gets a new environment and a new People file with its table chosen, so the statements
// built here start from "SELECT * FROM People".
class TestForm27 : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stepsInOrder();
    void displayColumnsAndGrowth();
    void okShowsSelectionInRecordWindow();
    void okFromReportsLeavesRecordWindowAlone();
    void cancelChangesNothingAndStartsAtIdle();
    void resetMidStepStartsFromFirstStep();
    void refusedStatementReported();
    void bracketedNamesLookUp();
    void displayHeightBackAtReset();
    void emptySelectionSaysSoAndShowsNoRecord();
    void valueLongerThanALineBoxHolds();
    void enterNeverDropsACriterion();
    void criterionShownOnceComplete();
    void everyComparisonShowsWithoutScrolling();
    void anotherLanguageKeepsTheStatementEnglish();

private:
    // Held by pointer so that each test can have an environment of its own, made in init() and
    // dropped in cleanup().
    std::unique_ptr<TestEnvironment> m_env;
};

// The order counts: the file is made inside the new environment, and the table can be chosen only
// once the file exists.
void TestForm27::init()
{
    m_env = std::make_unique<TestEnvironment>();
    createPeople(People);
    chooseTable(People, QStringLiteral("People"));
}

// The program's own state is reset while the environment it ran in is still there.
void TestForm27::cleanup()
{
    resetAll();
    m_env.reset();
}

// Takes the first criterion one click at a time and checks after each what shows and what is gone.
// The second goes through criterion(), and the finished statement has to hold both.
void TestForm27::stepsInOrder()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    QCOMPARE(q.caption(), QStringLiteral("Query"));
    QCOMPARE(q.helpContextId(), 3000);
    appState().RecordWindowMode = RecordWindowMode::RecordLookup;
    q.showForm();
    QVERIFY(idle());

    QTest::mouseClick(q.Command2, Qt::LeftButton); // Define
    QVERIFY(!q.Command2->isEnabled() && q.Label1->isVisible());
    // ID is not among the fields createPeople() names. The table has it besides them, as its first
    // field.
    QCOMPARE(items(q.List1), (QStringList {"ID", "Name", "City", "Age", "Salary", "Born"}));

    clickItem(q.List1, QStringLiteral("Name"));
    // The heading goes but the field list stays, which is what allows the second field click
    // below.
    QVERIFY(q.Label1->isHidden() && q.List1->isVisible());
    QCOMPARE(items(q.List4),
             (QStringList {"Begins with", "Contains", "Matches", "Greater than", "Less than",
                           "Not equal"}));

    clickItem(q.List4, QStringLiteral("Contains"));
    QVERIFY(q.List4->isHidden() && q.List4->count() == 0);
    QVERIFY(q.Label2->isVisible() && q.Text1->isVisible());
    // The cursor is put into the value box, so the user can type at once.
    QCOMPARE(q.focusWidget(), q.Text1);
    // A second field click replaces the field name and leaves the step where it is.
    clickItem(q.List1, QStringLiteral("Age"));
    QVERIFY(q.List4->isHidden() && q.Text1->isVisible());

    QTest::mouseClick(q.Text1, Qt::LeftButton); // empty: taken as "*"
    QVERIFY(q.Text1->isHidden() && q.Label2->isHidden());
    QVERIFY(q.Label4->isVisible() && q.Picture1->isVisible() && q.Label8->isVisible());
    QCOMPARE(items(q.List3), (QStringList {"Yes", "No"}));

    clickItem(q.List3, QStringLiteral("Yes"));
    QVERIFY(q.List3->isHidden() && q.Label4->isHidden() && q.List3->count() == 0);
    QVERIFY(q.Label9->isVisible());
    QCOMPARE(items(q.List2), (QStringList {"And", "Or"}));
    // O.K. stays disabled while a connector is still owed, so a statement cannot end in a loose
    // "And" or "Or".
    QVERIFY(!q.Command3->isEnabled());

    clickItem(q.List2, QStringLiteral("Or"));
    QVERIFY(q.List2->isHidden() && q.Label9->isHidden());
    // Picking the connector moves the count on to the second criterion. The cast gives both sides
    // of QCOMPARE the same type, which it needs.
    QCOMPARE(q.criterionNumber(), qint16(2));

    criterion(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("Bath"), QString());
    QVERIFY(q.Command3->isEnabled());
    QTest::mouseClick(q.Command3, Qt::LeftButton);
    // Age stands here because the second field click replaced Name. Contains puts an asterisk on
    // each side of the value, and the empty value is itself "*", which makes '***'. Matches turns
    // into a plain equals sign.
    QCOMPARE(appState().RecordSource,
             QStringLiteral("SELECT * FROM People WHERE Age LIKE '***' Or City = 'Bath'"));
    QVERIFY(!q.isFormVisible());
    // O.K. leaves the window reset as well as hidden, ready for the next look-up.
    QVERIFY(idle());
}

// Enters five criteria and checks two things: the display grows from the fourth one on, and its
// text lines up in columns.
void TestForm27::displayColumnsAndGrowth()
{
    ScriptedMsgBox msg;
    openQuery();
    Form27 &q = query();
    QCOMPARE(q.Picture1->font().family(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(q.Picture1->font().pointSizeF(), 9.75);
    // The starting height is taken before any criterion, and the growth is measured against it.
    const int height = q.Picture1->heightTwips();
    criterion(QStringLiteral("Name"), QStringLiteral("Begins with"), QStringLiteral("Sm"),
              QStringLiteral("And"));
    criterion(QStringLiteral("Age"), QStringLiteral("Greater than"), QString(),
              QStringLiteral("Or"));
    criterion(QStringLiteral("City"), QStringLiteral("Not equal"), QStringLiteral("Lo"),
              QStringLiteral("And"));
    // Heights in twips are rounded to whole pixels. At 96 pixels to the inch a pixel is 1440 / 96
    // = 15 twips, and one more is allowed on top, so 16 in all.
    const int pixel = 1440 / 96 + 1;
    QVERIFY(qAbs(q.Picture1->heightTwips() - (height + 200)) <= pixel); // the fourth is next
    criterion(QStringLiteral("Born"), QStringLiteral("Less than"), QStringLiteral("1/1/1980"),
              QStringLiteral("Or"));
    // Another 200 twips for the fifth line, 400 in all since the start.
    QVERIFY(qAbs(q.Picture1->heightTwips() - (height + 400)) <= pixel);
    criterion(QStringLiteral("Salary"), QStringLiteral("Matches"), QStringLiteral("400"),
              QString());
    // The field takes 14 characters, the comparison 17 and the value 13: "Name" is followed by 10
    // blanks, "Begins with" by 6 and "Sm" by 11. The empty value of Age shows as "*". The last
    // criterion has no connector, and its line ends without trailing blanks.
    const QStringList expected = {
        //        1             15               32           45
        QStringLiteral("Name          Begins with      Sm           And"),
        QStringLiteral("Age           Greater than     *            Or"),
        QStringLiteral("City          Not equal        Lo           And"),
        QStringLiteral("Born          Less than        1/1/1980     Or"),
        QStringLiteral("Salary        Matches          400"),
    };
    QCOMPARE(q.displayLines(), expected);
    // The column headings come up together with the display.
    for (QLabel *heading : {q.Label5, q.Label6, q.Label7, q.Label8})
        QVERIFY(heading->isVisible());
    QCOMPARE(q.Label5->text(), QStringLiteral("Search field :"));
}

// The mode RecordLookup makes O.K. open the record window on the selection.
void TestForm27::okShowsSelectionInRecordWindow()
{
    ScriptedMsgBox msg;
    openQuery();
    criterion(QStringLiteral("Name"), QStringLiteral("Begins with"), QStringLiteral("sm"),
              QString());
    QTest::mouseClick(query().Command3, Qt::LeftButton);
    // Begins with adds an asterisk after the value only. The value keeps the case it was typed in.
    QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People WHERE Name LIKE 'sm*'"));
    // O.K. uses the mode up, so a later opening of the record window is not taken for a look-up.
    QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    Form5 &w = Forms::get<Form5>();
    QVERIFY(w.isFormVisible());
    QCOMPARE(w.caption(), QStringLiteral("Browse Records"));
    QCOMPARE(w.Data1->recordSource(), appState().RecordSource);
    // Goes to the end of the selection before reading the count. The two records are Smith and
    // smythe: case does not matter, and Asmith does not begin with "sm".
    w.Data1->recordset().moveLast();
    QCOMPARE(w.Data1->recordset().recordCount(), 2);
}

// Called from the reports, O.K. hands over the statement in RecordSource and stops there.
void TestForm27::okFromReportsLeavesRecordWindowAlone()
{
    ScriptedMsgBox msg;
    appState().RecordWindowMode = RecordWindowMode::ReportsLookup;
    query().showForm();
    QTest::mouseClick(query().Command2, Qt::LeftButton);
    criterion(QStringLiteral("Age"), QStringLiteral("Greater than"), QStringLiteral("40"),
              QString());
    QTest::mouseClick(query().Command3, Qt::LeftButton);
    // The value is quoted although Age is a number field.
    QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People WHERE Age > '40'"));
    QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    // Asked of the registry, because Forms::get() would load the window itself and spoil the
    // check.
    QVERIFY(!FormRegistry::instance().isLoaded<Form5>());
}

// Cancels with two complete criteria entered, when there is most to lose, and then once more by a
// double click.
void TestForm27::cancelChangesNothingAndStartsAtIdle()
{
    ScriptedMsgBox msg;
    openQuery();
    criterion(QStringLiteral("Name"), QStringLiteral("Begins with"), QStringLiteral("sm"),
              QStringLiteral("And"));
    criterion(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("Leeds"),
              QString());
    QTest::mouseClick(query().Command1, Qt::LeftButton);
    // Still the plain table name that choosing the table set, with nothing of the typed criteria
    // in it.
    QCOMPARE(appState().RecordSource, QStringLiteral("People"));
    QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    QVERIFY(!FormRegistry::instance().isLoaded<Form5>());
    QVERIFY(!query().isFormVisible());
    query().showForm();
    // Shown again, the window is back at Define and not at the step where it was left.
    QVERIFY(idle());

    // The double click on the background is a Cancel too.
    QTest::mouseClick(query().Command2, Qt::LeftButton);
    QTest::mouseDClick(&query(), Qt::LeftButton, {}, QPoint(3, 3));
    QVERIFY(!query().isFormVisible());
    QVERIFY(idle());
}

// Leaves the window by Cancel at four different depths, in one and the same window.
void TestForm27::resetMidStepStartsFromFirstStep()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    // Cancelled at each of the later steps: the next look-up starts at Define.
    const auto stopAt = [&](int step) {
        // Step 1 stops after the field, 2 after the comparison, 3 after the value and 4 after Yes,
        // with the connector still open. Each round clicks Define first, so it also depends on the
        // round before having left the window idle.
        openQuery();
        clickItem(q.List1, QStringLiteral("Name"));
        if (step > 1)
            clickItem(q.List4, QStringLiteral("Matches"));
        if (step > 2)
            QTest::mouseClick(q.Text1, Qt::LeftButton);
        if (step > 3)
            clickItem(q.List3, QStringLiteral("Yes"));
        QTest::mouseClick(q.Command1, Qt::LeftButton);
        q.showForm();
        // The step number goes into the failure text, as the loop would not show otherwise which
        // depth failed.
        QVERIFY2(idle(), qPrintable(QString::number(step)));
    };
    for (int step = 1; step <= 4; ++step)
        stopAt(step);
}

// Makes the engine turn the statement down and checks that the user is told and both windows stay
// in order.
void TestForm27::refusedStatementReported()
{
    ScriptedMsgBox msg;
    openQuery();
    // A field name with a blank cannot be written unbracketed.
    appState().FieldNames[1] = QStringLiteral("First Name");
    // Define has already filled the list, so the entry is renamed as well as the stored name. Both
    // use index 1, since ID is 0. The People table has no field of this name.
    query().List1->item(1)->setText(QStringLiteral("First Name"));
    criterion(QStringLiteral("First Name"), QStringLiteral("Matches"), QStringLiteral("x"),
              QString());
    QTest::mouseClick(query().Command3, Qt::LeftButton);
    // The error box was not announced with expect(), so it is found among the unexpected ones.
    // Only its beginning is compared.
    QCOMPARE(msg.unexpected().size(), 1);
    QVERIFY(msg.unexpected().first().text.startsWith(QLatin1String("Error # ")));
    msg.clear();
    // The mode is cleared although the statement failed, so the failed look-up does not linger.
    QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    Form5 &w = Forms::get<Form5>();
    // The record window opens all the same, under its usual caption.
    QVERIFY(w.isFormVisible());
    QCOMPARE(w.caption(), QStringLiteral("Browse Records"));
    QVERIFY(idle());
}

// The counterpart of the refused name: here the field with a blank in its name really exists, and
// the look-up has to work with it.
void TestForm27::bracketedNamesLookUp()
{
    ScriptedMsgBox msg;
    const QString file = QStringLiteral("STAFF.Mdb");
    createDatabase(file, {table(QStringLiteral("Staff"), {text(QStringLiteral("First Name"))})});
    addRecord(file, QStringLiteral("Staff"), {{"First Name", "Ann"}});
    addRecord(file, QStringLiteral("Staff"), {{"First Name", "Bo"}});
    chooseTable(file, QStringLiteral("Staff"));
    openQuery();
    criterion(QStringLiteral("First Name"), QStringLiteral("Begins with"), QStringLiteral("b"),
              QString());
    QTest::mouseClick(query().Command3, Qt::LeftButton);
    QCOMPARE(msg.unexpected().size(), 0);
    Form5 &w = Forms::get<Form5>();
    // Ann comes first in the table, so seeing Bo shows that the selection is in force.
    QCOMPARE(w.Text1[1]->text(), QStringLiteral("Bo"));
    // Browse goes on working on the look-up's records.
    fixtures::trigger(w, QStringLiteral("BMnu2"));
    QCOMPARE(msg.unexpected().size(), 0);
    QCOMPARE(w.Text1[1]->text(), QStringLiteral("Bo"));
}

// Fills the display to five criteria and cancels, three times over. Growth that was not taken back
// would add up from run to run and fail the first check of the second run.
void TestForm27::displayHeightBackAtReset()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    const int pixel = 1440 / 96 + 1;
    for (int run = 0; run < 3; ++run) {
        openQuery();
        // The height at the start is 600 twips, within the rounding of a pixel.
        QVERIFY(qAbs(q.Picture1->heightTwips() - 600) <= pixel);
        for (const char *connector : {"And", "And", "And", "And"})
            criterion(QStringLiteral("Name"), QStringLiteral("Contains"), QStringLiteral("x"),
                      QLatin1String(connector));
        criterion(QStringLiteral("Name"), QStringLiteral("Contains"), QStringLiteral("x"),
                  QString());
        // At its tallest, with five lines, the display must still end above the O.K. button.
        QVERIFY(q.Picture1->geometry().bottom() < q.Command3->geometry().top());
        QTest::mouseClick(q.Command1, Qt::LeftButton);
    }
}

// A look-up without a match has to say so and also clear the record that was showing before.
void TestForm27::emptySelectionSaysSoAndShowsNoRecord()
{
    ScriptedMsgBox msg;
    Form5 &w = Forms::get<Form5>();
    w.setCaption(QStringLiteral("x"));
    fixtures::trigger(w, QStringLiteral("BMnu2"));
    // Smith is on screen first. Without a record there, the empty boxes at the end would prove
    // nothing.
    QCOMPARE(w.Text1[1]->text(), QStringLiteral("Smith"));
    openQuery();
    criterion(QStringLiteral("Name"), QStringLiteral("Matches"), QStringLiteral("Nobody"),
              QString());
    // Scripted before the click, because the box comes up while the click is still being handled.
    msg.expect(QStringLiteral("No records match the look-up criteria."), QStringLiteral("Query"), 1,
               MsgBoxStyle::Notice);
    QTest::mouseClick(query().Command3, Qt::LeftButton);
    QCOMPARE(msg.pending(), 0);
    QCOMPARE(w.caption(), QStringLiteral("Browse Records"));
    // All six fields of People are blank and closed to typing, since there is no record for the
    // text to go to.
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w.Text1[i]->text(), QString());
        QVERIFY(w.Text1[i]->isReadOnly());
    }
}

// A memo value past QLineEdit's usual 32,767 characters is pasted and looked up whole.
void TestForm27::valueLongerThanALineBoxHolds()
{
    ScriptedMsgBox msg;
    const QString file = QStringLiteral("NOTES.Mdb");
    createDatabase(
        file,
        {table(QStringLiteral("Notes"),
               {text(QStringLiteral("Label"), 10), field(QStringLiteral("Note"), engine::Memo)})});
    const QString long1 = QString(40000, u'n');
    // The first record holds exactly the first 32,767 characters of the value. A value cut at that
    // length would therefore find "short", while the whole one finds "whole".
    addRecord(file, QStringLiteral("Notes"), {{"Label", "short"}, {"Note", long1.left(32767)}});
    addRecord(file, QStringLiteral("Notes"), {{"Label", "whole"}, {"Note", long1}});
    chooseTable(file, QStringLiteral("Notes"));
    openQuery();
    Form27 &q = query();
    clickItem(q.List1, QStringLiteral("Note"));
    clickItem(q.List4, QStringLiteral("Matches"));
    // Goes through the clipboard, so the 40,000 characters arrive in one insertion.
    QGuiApplication::clipboard()->setText(long1);
    QTest::keySequence(q.Text1, QKeySequence::Paste);
    QCOMPARE(q.Text1->text().size(), long1.size());
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    clickItem(q.List3, QStringLiteral("No"));
    QTest::mouseClick(q.Command3, Qt::LeftButton);
    QCOMPARE(msg.unexpected().size(), 0);
    // Runs the finished statement once more, on its own, and reads the labels it selects. That
    // checks the statement apart from what the record window shows.
    QCOMPARE(column(file, appState().RecordSource, QStringLiteral("Label")), QStringList {"whole"});
    QCOMPARE(Forms::get<Form5>().Text1[1]->text(), QStringLiteral("whole"));
}

// Goes through a whole look-up by keyboard. At each list Enter is pressed once before anything is
// picked, which must neither advance the look-up nor lose it.
void TestForm27::enterNeverDropsACriterion()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    appState().RecordWindowMode = RecordWindowMode::RecordLookup;
    q.showForm();
    q.activateWindow();
    // Without an active window QApplication::focusWidget() is null, and press() would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&q));
    // Keys go where the focus is, as the user's do.
    const auto press = [&q](Qt::Key key) {
        // Sends the key to whatever has the focus, so a step that left the focus in the wrong
        // place shows up at the next key. The check returns from the lambda only, not from the
        // test.
        QWidget *at = QApplication::focusWidget();
        QVERIFY(at && at->window() == &q);
        QTest::keyClick(at, key);
    };
    q.Command2->setFocus();
    press(Qt::Key_Return); // Define
    QCOMPARE(QApplication::focusWidget(), q.List1);
    // An Enter at every step before anything is picked there: the look-up goes on.
    press(Qt::Key_Return);
    // Nothing is current yet, so the first Down lands on ID and the second on the entry after it.
    press(Qt::Key_Down);
    press(Qt::Key_Down); // Name
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), q.List4);
    press(Qt::Key_Return);
    // Greater than is the fourth entry, after Begins with, Contains and Matches.
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Down); // Greater than
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), q.Text1);
    QTest::keyClicks(q.Text1, QStringLiteral("O"));
    press(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), q.List3);
    // Nothing is picked in the Yes/No list, so this Enter is no answer and the question stays.
    press(Qt::Key_Return);
    // Enter on Cancel, which the user reached with Tab: the criterion stays.
    q.Command1->setFocus();
    press(Qt::Key_Return);
    // The window is still open with its one criterion, both counted and displayed.
    QVERIFY(q.isFormVisible());
    QCOMPARE(q.criterionNumber(), qint16(1));
    QCOMPARE(q.displayLines().size(), 1);
    q.List3->setFocus();
    // Again the first Down picks the first entry, Yes, and the second moves on to the other.
    press(Qt::Key_Down);
    press(Qt::Key_Down); // No
    press(Qt::Key_Return);
    // After No the focus goes to O.K., so one more Enter ends the look-up.
    QCOMPARE(QApplication::focusWidget(), q.Command3);
    press(Qt::Key_Return); // O.K.
    QCOMPARE(appState().RecordSource, QStringLiteral("SELECT * FROM People WHERE Name > 'O'"));
    QVERIFY(!q.isFormVisible());
    // Greater than 'O' also takes in O'Brien and smythe. Smith shows because it is the first of
    // them in the table.
    QCOMPARE(Forms::get<Form5>().Text1[1]->text(), QStringLiteral("Smith"));
    QCOMPARE(msg.unexpected().size(), 0);
}

// Follows one display line through its stages: absent while the value is typed, there without a
// connector, then with it.
void TestForm27::criterionShownOnceComplete()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    openQuery();
    clickItem(q.List1, QStringLiteral("Name"));
    clickItem(q.List4, QStringLiteral("Begins with"));
    QTest::keyClicks(q.Text1, QStringLiteral("Sm"));
    // The value is typed but not finished, so nothing of it may show yet.
    QVERIFY(q.displayLines().isEmpty());
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    // Shown before the question about more criteria is answered...
    QCOMPARE(q.displayLines(), QStringList {QStringLiteral("Name          Begins with      Sm")});
    clickItem(q.List3, QStringLiteral("Yes"));
    clickItem(q.List2, QStringLiteral("Or"));
    // ...and its connector joins it on the same line.
    QCOMPARE(q.displayLines(),
             QStringList {QStringLiteral("Name          Begins with      Sm           Or")});
    // The second criterion adds a line below and leaves the first as it was.
    criterion(QStringLiteral("City"), QStringLiteral("Matches"), QStringLiteral("Bath"), QString());
    QCOMPARE(q.displayLines(),
             (QStringList {QStringLiteral("Name          Begins with      Sm           Or"),
                           QStringLiteral("City          Matches          Bath")}));
    QCOMPARE(msg.unexpected().size(), 0);
}

// Checks the layout at the moment the comparison list is up with the display and its headings
// already showing, which is when space is tightest.
void TestForm27::everyComparisonShowsWithoutScrolling()
{
    ScriptedMsgBox msg;
    Form27 &q = query();
    openQuery();
    // A criterion in the display first, so its headings are up as well.
    criterion(QStringLiteral("Name"), QStringLiteral("Contains"), QStringLiteral("a"),
              QStringLiteral("And"));
    clickItem(q.List1, QStringLiteral("Age"));
    QCOMPARE(q.List4->count(), 6);
    // Entry rectangles and this rectangle are both in viewport coordinates, so contains() tells
    // whether an entry is wholly in view.
    const QRect view = q.List4->viewport()->rect();
    for (int i = 0; i < q.List4->count(); ++i)
        QVERIFY2(view.contains(q.List4->visualItemRect(q.List4->item(i))),
                 qPrintable(q.List4->item(i)->text()));
    // The field list scrolls, by whole entries: none shows cut in half.
    QCOMPARE(q.List1->viewport()->height() % q.List1->sizeHintForRow(0), 0);
    // Measures the words themselves in the list's own font, so they must fit the width of the list
    // and not just its height.
    const int gt
        = int(QFontMetrics(q.List4->font()).horizontalAdvance(QStringLiteral("Greater than")));
    QVERIFY(gt < view.width());
    // Clear of what else shows at this step.
    for (QWidget *other :
         std::initializer_list<QWidget *> {q.List1, q.Label5, q.Label6, q.Picture1, q.Text1})
        QVERIFY2(!other->isVisible() || !other->geometry().intersects(q.List4->geometry()),
                 qPrintable(other->objectName()));
    QCOMPARE(msg.unexpected().size(), 0);
}

void TestForm27::anotherLanguageKeepsTheStatementEnglish()
{
    // Every text of the window bracketed, as another language would change it: the lists
    // and the display show the words so, the statement takes the English ones.
    struct Bracketed : QTranslator
    {
        // A QTranslator that has loaded no file counts as empty. Answering false makes the
        // application treat this one as having texts.
        bool isEmpty() const override { return false; }
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            // Only the texts of this window are changed. For any other context a null string comes
            // back, which Qt takes as "no translation" and shows the source text.
            return qstrcmp(context, "Form27") == 0
                ? QStringLiteral("<%1>").arg(QString::fromUtf8(source))
                : QString();
        }
    } bracketed;
    // Installed before the window is first fetched, so its fixed texts are made with the
    // translator in place.
    QCoreApplication::installTranslator(&bracketed);
    // The guard removes the translator even when a failed check returns early. Otherwise the tests
    // after this one would see the bracketed words.
    const auto removed = qScopeGuard([&] { QCoreApplication::removeTranslator(&bracketed); });
    ScriptedMsgBox msg;
    openQuery();
    Form27 &q = query();
    QCOMPARE(q.caption(), QStringLiteral("<Query>"));
    QCOMPARE(q.Command3->text(), QStringLiteral("<O.K.>"));

    // Field names come from the table and not from the window's texts, so they carry no brackets.
    clickItem(q.List1, QStringLiteral("Name"));
    QCOMPARE(items(q.List4).first(), QStringLiteral("<Begins with>"));
    clickItem(q.List4, QStringLiteral("<Contains>"));
    QTest::keyClicks(q.Text1, QStringLiteral("mit"));
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    QCOMPARE(items(q.List3), (QStringList {"<Yes>", "<No>"}));
    clickItem(q.List3, QStringLiteral("<Yes>"));
    QVERIFY(q.List2->isVisible()); // the answer was read as Yes
    // The connectors are shown translated too, yet the statement further down must have a plain
    // Or.
    QCOMPARE(items(q.List2), (QStringList {"<And>", "<Or>"}));
    clickItem(q.List2, QStringLiteral("<Or>"));
    clickItem(q.List1, QStringLiteral("City"));
    clickItem(q.List4, QStringLiteral("<Not equal>"));
    QTest::keyClicks(q.Text1, QStringLiteral("Bath"));
    QTest::mouseClick(q.Text1, Qt::LeftButton);
    clickItem(q.List3, QStringLiteral("<No>"));
    QVERIFY(q.Command3->isEnabled());
    // The brackets count towards the column widths: "<Contains>" has 10 characters and gets 7
    // blanks, so the value still begins at column 32.
    QCOMPARE(q.displayLines(),
             (QStringList {"Name          <Contains>       mit          <Or>",
                           "City          <Not equal>      Bath"}));

    QTest::mouseClick(q.Command3, Qt::LeftButton);
    // Each bracketed word has found its way back to its English meaning: Contains to the two
    // asterisks, Not equal to <>, and the connector to Or.
    QCOMPARE(appState().RecordSource,
             QStringLiteral("SELECT * FROM People WHERE Name LIKE '*mit*' Or City <> 'Bath'"));
}

// Supplies main() with a QApplication and runs each private slot as a test, with init() before it
// and cleanup() after it.
QTEST_MAIN(TestForm27)
#include "tst_form27.moc"
