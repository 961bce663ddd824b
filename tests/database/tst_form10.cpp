// The table definition editor: accepting fields, the limit, saving, Exit.
#include "database/ChooseDB.h"
#include "database/FieldLength.h"
#include "database/Form10.h"
#include "engine/Database.h"
#include "platform/controls/Grid.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/BracketTranslator.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace fixtures;

namespace {
const QString Books = QStringLiteral("BOOKS.MDB");
// Names the table under definition. init() leaves it out of Books, so a successful save has to
// create it.
const QString Loans = QStringLiteral("Loans");

// Asks the registry on each call, so the result may be a new window once the old one has been
// unloaded. Tests that unload keep their own reference for as long as they need the old one.
Form10 &window()
{
    return Forms::get<Form10>();
}

// Fills the entry row as the user does and leaves the indexed list with Tab.
// An empty type or indexed text leaves that list as it is.
void enterField(const QString &name,
                const QString &type,
                const QString &length,
                const QString &indexed = QString())
{
    Form10 &w = window();
    // Focus is set by code, yet the keys are real key events. They add to whatever the box already
    // holds, so after a refused entry the boxes have to be cleared before this is called again.
    w.Text1->setFocus();
    QTest::keyClicks(w.Text1, name);
    if (!type.isEmpty())
        choose(w.List2, type);
    // For types of fixed size the length box is read-only, so these keys change nothing and a test
    // may pass any length, or none.
    w.Text2->setFocus();
    QTest::keyClicks(w.Text2, length);
    w.List1->setFocus();
    if (!indexed.isEmpty())
        choose(w.List1, indexed);
    // The Tab below accepts the field only if it leaves the indexed list, so the focus is checked
    // first. A failed QCOMPARE returns from this helper alone: no Tab is sent, but the calling
    // test runs on.
    QCOMPARE(QApplication::focusWidget(), w.List1);
    QTest::keyClick(w.List1, Qt::Key_Tab);
}

// Reads the four columns of a grid row as shown: name, type, length, indexed. Row 0 holds the
// headings, so the first accepted field is in row 1 and field n in row n.
QStringList gridRow(int row)
{
    QStringList cells;
    for (int col = 0; col < 4; ++col)
        cells << window().Grid1->textMatrix(row, col);
    return cells;
}
} // namespace

// Drives the real window through key presses, list choices and button clicks, then checks the
// grid, the focus and the table read back from the database. QtTest runs init() and cleanup()
// around each test function, and around each data row, so tests share no window or database file
// and may run in any order.
class TestForm10 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // emplace() builds a new frame for this test. It comes before the database, the
        // application state and the window, which are all set up inside it.
        gui.emplace();
        QVERIFY(gui->ready());
        // One table named Titles is enough: it serves as the existing table for the tests that
        // save over a table or delete one.
        createDatabase(Books, {table(QStringLiteral("Titles"))});
        appState().CurrentDatabase = Books;
        appState().CurrentTable = Loans;
        window().showForm();
    }
    // The message box handler goes first. A handler set by a test may capture that test's local
    // variables, which are gone by now, so it must not be called while the frame is taken down.
    void cleanup()
    {
        setMsgBoxHandler({});
        gui.reset();
    }

    void fieldLengthReading_data()
    {
        QTest::addColumn<QString>("typed");
        // The marker lies outside the 16-bit range of -32768 to 32767, so it can't be mistaken for
        // a length that was really read.
        QTest::addColumn<int>("length"); // -99999: refused
        QTest::newRow("digits") << "25" << 25;
        QTest::newRow("blanks first") << "  8" << 8;
        QTest::newRow("leading number") << "12abc" << 12;
        // Text without a number reads as 0 and is not refused here. The range check for Text
        // fields catches it later, as the "text of no length" row of fieldChecks shows.
        QTest::newRow("no number") << "abc" << 0;
        QTest::newRow("negative") << "-5" << -5;
        // An exact half goes to the even neighbour, so 2.5 gives 2 where rounding half up would
        // give 3. The next row, 3.6, is no tie and goes to the nearer 4.
        QTest::newRow("half to even") << "2.5" << 2;
        QTest::newRow("fraction up") << "3.6" << 4;
        QTest::newRow("exponent") << "1e3" << 1000;
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("smallest") << "-32768" << -32768;
        // One past the largest 16-bit value. It must come back as no value at all, not wrapped
        // round to -32768.
        QTest::newRow("too large") << "32768" << -99999;
        // This exceeds even the range of a double, so the refusal has to hold when the number
        // itself can't be represented, not just when it is above 32767.
        QTest::newRow("far too large") << "1e400" << -99999;
    }
    void fieldLengthReading()
    {
        QFETCH(QString, typed);
        QFETCH(int, length);
        const std::optional<qint16> read = FieldLength(typed);
        // A refused length is an empty optional. That is different from a length of 0, which is a
        // value.
        if (length == -99999)
            QVERIFY(!read);
        else
            QCOMPARE(read, std::optional<qint16>(qint16(length)));
    }

    // The first click on Command1 reveals and fills the entry controls. A second click, after a
    // field has been accepted, must neither fill the lists again nor drop the field.
    void addFieldsPreparesOnce()
    {
        Form10 &w = window();
        QCOMPARE(QApplication::focusWidget(), w.Command1);
        QVERIFY(!w.Text1->isVisible());
        QVERIFY(!w.Grid1->isVisible());
        w.Command1->click();
        for (QWidget *c :
             std::initializer_list<QWidget *> {w.Text1, w.List2, w.Text2, w.List1, w.Grid1})
            QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        QCOMPARE(gridRow(0), (QStringList {"Field Name", "Field Type", "Lenth", "Indexed"}));
        const int widths[4] = {1400, 1400, 700, 800};
        for (int col = 0; col < 4; ++col) {
            QCOMPARE(w.Grid1->colWidth(col), widths[col]);
            QCOMPARE(w.Grid1->colAlignment(col), 2);
        }
        // Row 0 is taken by the headings, which leaves 49 rows, more than the 47 fields the editor
        // accepts.
        QCOMPARE(w.Grid1->rows(), 50);
        QCOMPARE(w.Grid1->fixedCols(), 0);
        QStringList types;
        for (int row = 0; row < w.List2->count(); ++row)
            types << w.List2->item(row)->text();
        QCOMPARE(types,
                 (QStringList {"Text", "Integer", "Currency", "Single", "Long", "Date", "Yes/No",
                               "Memo", "Double", "Byte", "Look-up"}));
        QCOMPARE(w.List1->count(), 2);
        // Walks the Tab order from Text1, where the click left the focus. Three steps end on
        // List1, the control whose Tab starts the checks.
        QStringList order;
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList {"List2", "Text2", "List1"}));
        {
            // The walk ended on List1, so one more Tab counts as accepting a field. The name is
            // still empty, so the box appears and the focus goes back to Text1 instead of moving
            // on.
            ScriptedMsgBox box; // leaving the indexed list with no name
            box.expect(QStringLiteral("Must Name Field"), QStringLiteral("Unamed Field"));
            QTest::keyClick(w.List1, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        w.Command2->setFocus();
        QTest::keyClick(w.Command2, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.Command3);
        w.Text1->setFocus();

        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("25"),
                   QStringLiteral("Yes"));
        // With 11 types and 2 indexed choices already listed, a second fill would show as 22 and
        // 4.
        w.Command1->click();
        QCOMPARE(w.List2->count(), 11);
        QCOMPARE(w.List1->count(), 2);
        QCOMPARE(w.fieldCount(), 1);
    }

    void acceptingAField()
    {
        Form10 &w = window();
        // A value unlike the 25 typed below, so that an overwrite by the accepted field would be
        // noticed.
        appState().FieldSizes[1] = 40; // the chosen table's Title
        w.Command1->click();
        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("25"),
                   QStringLiteral("Yes"));
        QCOMPARE(gridRow(1), (QStringList {"Name", "Text", "25", "Yes"}));
        // The editor keeps its own lengths: the chosen table's typing limits stay.
        QCOMPARE(appState().FieldSizes[1], qint16(40));
        QVERIFY(w.Text1->text().isEmpty());
        QVERIFY(w.Text2->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.Text1);
        // The lists keep their choices; nothing chosen in the indexed list stores "No".
        QCOMPARE(w.List2->currentItem()->text(), QStringLiteral("Text"));
        // The first field left "Yes" chosen. Without this the second field would be stored as
        // indexed too, since enterField() with no indexed text leaves the list alone.
        w.List1->clearSelection();
        enterField(QStringLiteral("Born"), QStringLiteral("Date"), QStringLiteral("8"));
        QCOMPARE(gridRow(2), (QStringList {"Born", "Date", "8", "No"}));
        QCOMPARE(w.fieldCount(), 2);
    }

    // What a list shows is what is chosen: no entry looks chosen while none is, the chosen
    // one shows, and no entry is ever cut in half, wherever the list is scrolled.
    void listsShowWholeEntriesAndOnlyTheChoice()
    {
        Form10 &w = window();
        w.Command1->click();
        // Counts the entries that lie wholly inside the list's visible area, or gives -1 as soon
        // as one is cut by its edge. Entries scrolled right out of view are ignored.
        const auto wholeOrHidden = [](QListWidget *list) {
            const QRect view = list->viewport()->rect();
            int whole = 0;
            for (int row = 0; row < list->count(); ++row) {
                const QRect r = list->visualItemRect(list->item(row));
                if (view.contains(r))
                    ++whole;
                else if (view.intersects(r))
                    return -1;
            }
            return whole;
        };
        for (QListWidget *list : {w.List2, w.List1}) {
            QVERIFY(list->selectedItems().isEmpty());
            // Both lists must end above the grid, so that neither covers it.
            QVERIFY2(list->geometry().bottom() < w.Grid1->geometry().top(),
                     qPrintable(list->objectName()));
            for (int row = 0; row < list->count(); ++row) {
                // Scrolling to each entry in turn tries the positions the list can take, from the
                // first row to the last, not just the one it opens in.
                list->scrollToItem(list->item(row));
                const int whole = wholeOrHidden(list);
                // At least two whole entries must show at each position. The -1 for a cut entry
                // fails the same test, and the message gives the row and the count.
                QVERIFY2(whole >= 2,
                         qPrintable(list->objectName()
                                    + QStringLiteral(" at row %1: %2").arg(row).arg(whole)));
            }
            list->scrollToTop();
        }
        // Nothing chosen in the indexed list stores "No", and the list shows both entries,
        // neither as chosen, rather than a "Yes" as if it were.
        enterField(QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("8"));
        QCOMPARE(gridRow(1), (QStringList {"Name", "Date", "8", "No"}));
        QVERIFY(w.List1->selectedItems().isEmpty());
        // The list has two entries, so 2 means both are whole and in view after the field was
        // accepted.
        QCOMPARE(wholeOrHidden(w.List1), 2);
        // The chosen type stays in view, whole and marked.
        QCOMPARE(w.List2->selectedItems().size(), 1);
        QCOMPARE(w.List2->selectedItems().first()->text(), QStringLiteral("Date"));
        QVERIFY(w.List2->viewport()->rect().contains(
            w.List2->visualItemRect(w.List2->selectedItems().first())));
    }

    // Each row enters one field that must be refused, with the box expected and the name of the
    // control that gets the focus, which is the one to correct.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << ""
                                 << "Text"
                                 << "10"
                                 << "Must Name Field"
                                 << "Unamed Field"
                                 << "Text1";
        // The empty type makes enterField() leave the list alone, so nothing is chosen in it, as
        // in a newly opened window.
        QTest::newRow("no type") << "Name"
                                 << ""
                                 << "10"
                                 << "Must Choose DataType"
                                 << "No Data Type"
                                 << "List2";
        // An empty length has a message of its own. It is told apart from text such as "x", which
        // reads as 0 and fails the range check instead.
        QTest::newRow("no length") << "Name"
                                   << "Text"
                                   << ""
                                   << "Must Set Field Lenth"
                                   << "No Lenth Set"
                                   << "Text2";
        QTest::newRow("text too long") << "Name"
                                       << "Text"
                                       << "300"
                                       << "The Length of field 'Name' must be from 1 to 255"
                                       << "Field Length"
                                       << "Text2";
        QTest::newRow("text of no length") << "Name"
                                           << "Text"
                                           << "x"
                                           << "The Length of field 'Name' must be from 1 to 255"
                                           << "Field Length"
                                           << "Text2";
        // 40000 does not fit 16 bits, so FieldLength() gives no value and the message names the
        // 16-bit range. 300 in the row above does fit, and is measured against 1 to 255 instead.
        QTest::newRow("beyond 16 bits") << "Age"
                                        << "Text"
                                        << "40000"
                                        << "The Length of field 'Age' must be from -32768 to 32767"
                                        << "Field Length"
                                        << "Text2";
    }
    void fieldChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, length);
        QFETCH(QString, text);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        Form10 &w = window();
        w.Command1->click();
        {
            ScriptedMsgBox box;
            // The script has to be in place before enterField(), because the box comes up during
            // its final Tab.
            box.expect(text, title, 1, 6);
            enterField(name, type, length, QStringLiteral("No"));
        }
        // A refused field is neither counted nor written, so the first grid row stays free for the
        // next attempt.
        QCOMPARE(w.fieldCount(), 0);
        QVERIFY(w.Grid1->textMatrix(1, 0).isEmpty());
        QCOMPARE(QApplication::focusWidget()->objectName(), focus);
        // The entered values stay for the user to mend.
        QCOMPARE(w.Text1->text(), name);
        QCOMPARE(w.Text2->text(), length);
    }

    // Only Text takes a length; every other type shows its size and keeps it, whatever
    // is typed, and going back to Text leaves no size of the type chosen before.
    void lengthBoxFollowsTheType()
    {
        Form10 &w = window();
        w.Command1->click();
        // No type is chosen yet, so the box still takes typing. The "12" is there to show that
        // choosing a fixed type replaces it.
        w.Text2->setFocus();
        QTest::keyClicks(w.Text2, QStringLiteral("12"));
        // The size each fixed type must show. Text and Look-up are absent: Text takes a typed
        // length, and Look-up puts another control in the box's place.
        const struct
        {
            const char *type;
            const char *size;
        } fixed[]
            = {{"Integer", "2"}, {"Currency", "8"}, {"Single", "4"}, {"Long", "4"}, {"Date", "8"},
               {"Yes/No", "1"},  {"Memo", "0"},     {"Double", "8"}, {"Byte", "1"}};
        for (const auto &f : fixed) {
            choose(w.List2, QString::fromLatin1(f.type));
            QVERIFY2(w.Text2->isReadOnly(), f.type);
            w.Text2->setFocus();
            // Both removing and adding characters are tried. For Integer the box must still read
            // "2" afterwards, not an empty text or "299".
            QTest::keyClick(w.Text2, Qt::Key_Backspace);
            QTest::keyClicks(w.Text2, QStringLiteral("99"));
            QCOMPARE(w.Text2->text(), QString::fromLatin1(f.size));
        }
        // Byte was the last type tried and showed 1. Going back to Text must empty the box, or the
        // 1 would pass for a length the user had typed.
        choose(w.List2, QStringLiteral("Text"));
        QVERIFY(!w.Text2->isReadOnly());
        QVERIFY(w.Text2->text().isEmpty());
        QTest::keyClicks(w.Text2, QStringLiteral("40"));
        QCOMPARE(w.Text2->text(), QStringLiteral("40"));

        // After a field of a fixed type is accepted, the type stays chosen with its size.
        enterField(QStringLiteral("Paid"), QStringLiteral("Yes/No"), QString());
        // The 40 typed for Text gives way to the size of Yes/No, which is 1. Nothing was chosen in
        // the indexed list, hence "No".
        QCOMPARE(gridRow(1), (QStringList {"Paid", "Yes/No", "1", "No"}));
        QCOMPARE(w.Text2->text(), QStringLiteral("1"));
        QVERIFY(w.Text2->isReadOnly());
        // Only a name is given: the type and its size carry over from the field before, which is
        // enough for a second field.
        enterField(QStringLiteral("Ok"), QString(), QString());
        QCOMPARE(gridRow(2), (QStringList {"Ok", "Yes/No", "1", "No"}));
    }

    // The added types are stored as other tools read them, and take their values.
    void savesTheAddedTypes()
    {
        Form10 &w = window();
        w.Command1->click();
        enterField(QStringLiteral("Paid"), QStringLiteral("Yes/No"), QString(),
                   QStringLiteral("Yes"));
        enterField(QStringLiteral("Notes"), QStringLiteral("Memo"), QString(),
                   QStringLiteral("No"));
        enterField(QStringLiteral("Weight"), QStringLiteral("Double"), QString(),
                   QStringLiteral("No"));
        enterField(QStringLiteral("Copies"), QStringLiteral("Byte"), QString(),
                   QStringLiteral("No"));
        w.Command2->click();
        QVERIFY(w.Text3->isVisible());

        // Opens the database anew, so the checks look at what was saved and not at what the window
        // holds.
        engine::Database db = engine::Database::open(Books);
        const engine::TableDef def = db.tableDef(Loans);
        // The four entered fields follow the ID field that saving adds, so entered field i is at i
        // + 1 below.
        QCOMPARE(def.fields.size(), 5);
        // Pairs the text given to setText() with the value expected back. "Yes" must return as
        // true and "255" as a number, while the memo of 300 characters is longer than a Text field
        // may be.
        const struct
        {
            const char *name;
            qint16 type;
            qint16 size;
            QVariant typed;
            QVariant stored;
        } expected[] = {
            {"Paid", engine::Boolean, 1, QStringLiteral("Yes"), true},
            {"Notes", engine::Memo, 0, QString(300, u'n'), QString(300, u'n')},
            {"Weight", engine::Double, 8, QStringLiteral("1e300"), 1e300},
            {"Copies", engine::Byte, 1, QStringLiteral("255"), 255},
        };
        engine::Recordset rs = db.openRecordset(Loans);
        rs.addNew();
        for (int i = 0; i < 4; ++i) {
            const QString name = QString::fromLatin1(expected[i].name);
            QCOMPARE(def.fields[i + 1].name, name);
            QCOMPARE(def.fields[i + 1].type, expected[i].type);
            QCOMPARE(def.fields[i + 1].size, expected[i].size);
            rs.setText(name, expected[i].typed.toString());
        }
        // The new row is written by update(). Values set after addNew() are only pending until
        // then.
        rs.update();
        // Just Paid was entered with "Yes", so it must own the single index.
        QCOMPARE(def.indexes.size(), 1);
        QCOMPARE(def.indexes[0].field, QStringLiteral("Paid"));

        // A second recordset reads the row, so the values come from the table and not from the
        // recordset that wrote them.
        engine::Recordset back = db.openRecordset(Loans);
        back.moveFirst();
        for (const auto &e : expected)
            QCOMPARE(back.value(QString::fromLatin1(e.name)), e.stored);
    }

    // The types and Yes/No are told apart by what they are, not by their English names.
    void definesFieldsInAnotherLanguage()
    {
        // init() has already shown a window with the plain texts. It has to go before the
        // translator is installed, so that the next one is built with translated texts.
        window().unload();
        // Has to outlive the steps below, since texts are also looked up later, when a message is
        // shown.
        const BracketTranslator brackets;
        // Taken only after the unload. A reference fetched earlier would name the old window.
        Form10 &w = window();
        w.showForm();
        w.Command1->click();
        QCOMPARE(w.Command1->text(), QStringLiteral("[Add Fields]"));
        {
            ScriptedMsgBox box;
            // The user's field name stands in the message without brackets, as it is put in and
            // not translated. Refusing 300 also shows that "[Text]" is recognised as the type with
            // a length limit.
            box.expect(QStringLiteral("[The Length of field 'Title' must be from 1 to 255]"),
                       QStringLiteral("[Field Length]"), 1, 6);
            enterField(QStringLiteral("Title"), QStringLiteral("[Text]"), QStringLiteral("300"),
                       QStringLiteral("[No]"));
        }
        // The refused entry is still in the boxes. Typing on would give "TitleTitle" and "30040",
        // so both are emptied first. The chosen type stays, which is why the next call passes
        // none.
        w.Text1->clear();
        w.Text2->clear();
        enterField(QStringLiteral("Title"), QString(), QStringLiteral("40"),
                   QStringLiteral("[Yes]"));
        QCOMPARE(gridRow(1), (QStringList {"Title", "[Text]", "40", "[Yes]"}));
        enterField(QStringLiteral("Born"), QStringLiteral("[Date]"), QString(),
                   QStringLiteral("[No]"));
        QCOMPARE(gridRow(2), (QStringList {"Born", "[Date]", "8", "[No]"}));
        w.Command2->click();
        QVERIFY(w.Text3->isVisible());

        const engine::TableDef def = engine::Database::open(Books).tableDef(Loans);
        QCOMPARE(def.fields.size(), 3);
        // The database holds the type's code, so the translated name seen in the grid must leave
        // no trace here.
        QCOMPARE(def.fields[1].type, engine::Text);
        QCOMPARE(def.fields[1].size, 40);
        QCOMPARE(def.fields[2].type, engine::Date);
        QCOMPARE(def.indexes.size(), 1);
        QCOMPARE(def.indexes[0].field, QStringLiteral("Title"));
    }

    // A look-up names a table with a counter and its field to show, in the length box's
    // place; the saved field holds that table's record ID and refers to it.
    void savesALookupField()
    {
        const QString shop = QStringLiteral("SHOP.MDB");
        createDatabase(shop,
                       {table(QStringLiteral("Titles"), {text(QStringLiteral("Title"), 40)}),
                        table(QStringLiteral("Customers"), {text(QStringLiteral("Name"), 30)})});
        // The window was shown while Books was current, so the look-up choices must be gathered no
        // earlier than the click on Command1 below.
        appState().CurrentDatabase = shop;
        Form10 &w = window();
        w.Command1->click();
        // The steps are spelled out because enterField() types into Text2, which is hidden for a
        // look-up, and has no step for choosing the table and field.
        w.Text1->setFocus();
        QTest::keyClicks(w.Text1, QStringLiteral("Customer"));
        choose(w.List2, QStringLiteral("Look-up"));
        QVERIFY(w.LookupIn->isVisible());
        QVERIFY(!w.Text2->isVisible());
        QStringList offered;
        for (int i = 0; i < w.LookupIn->count(); ++i)
            offered << w.LookupIn->itemText(i);
        QCOMPARE(offered, (QStringList {"Titles: Title", "Customers: Name"}));
        // First try with nothing chosen in LookupIn: the field must be refused.
        w.List1->setFocus();
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Choose the Table and Field to Look Up"),
                       QStringLiteral("No Look-up Set"));
            QTest::keyClick(w.List1, Qt::Key_Tab);
        }
        QCOMPARE(w.fieldCount(), 0);
        // Index 1 is "Customers: Name" in the list checked above.
        w.LookupIn->setCurrentIndex(1);
        // The refusal may have moved the focus, and only a Tab out of the indexed list accepts the
        // field.
        w.List1->setFocus();
        choose(w.List1, QStringLiteral("No"));
        QTest::keyClick(w.List1, Qt::Key_Tab);
        // The length column shows the chosen table and field in place of a number.
        QCOMPARE(gridRow(1), (QStringList {"Customer", "Look-up", "Customers: Name", "No"}));
        // Another type gives the length box back.
        choose(w.List2, QStringLiteral("Text"));
        QVERIFY(!w.LookupIn->isVisible());
        QVERIFY(w.Text2->isVisible());
        w.Command2->click();
        QVERIFY(w.Text3->isVisible());

        const engine::FieldDef f = engine::Database::open(shop).tableDef(Loans).fields[1];
        // The type is Long, the same as that of the ID counter the field refers to.
        QCOMPARE(f.type, qint16(engine::Long));
        QCOMPARE(f.lookupTable, QStringLiteral("Customers"));
        QCOMPARE(f.lookupShow, QStringLiteral("Name"));
    }

    void messageBoxFocusMovesDoNotAcceptAgain()
    {
        // A real box takes the focus and gives it back: that must not run the checks again.
        Form10 &w = window();
        w.Command1->click();
        int boxes = 0;
        // A plain handler is used here because it has to move the focus while the box is up. The
        // list gets the focus, loses it and gets it back. If that counted as leaving the list, the
        // checks would run again and the count would pass 1.
        setMsgBoxHandler([&](const QString &, int, const QString &) {
            ++boxes;
            w.List1->setFocus();
            w.Command2->setFocus();
            w.List1->setFocus();
            return 1;
        });
        // The empty name sets off the one expected box.
        enterField(QString(), QStringLiteral("Text"), QStringLiteral("10"));
        QCOMPARE(boxes, 1);
        QCOMPARE(w.fieldCount(), 0);
    }

    void fortySevenFieldsAtMost()
    {
        Form10 &w = window();
        w.Command1->click();
        // The first 46 fields go in with no box scripted, as the limit is announced only with the
        // 47th.
        for (int i = 1; i < 47; ++i)
            enterField(QStringLiteral("F%1").arg(i), QStringLiteral("Integer"), QStringLiteral("2"),
                       QStringLiteral("No"));
        QCOMPARE(w.fieldCount(), 46);
        {
            // The 47th field is stored and then the message comes up, so here it tells that the
            // grid is full, not that the field was refused.
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Maximum Number of Fields Reached"),
                       QStringLiteral("Maxed Out !"), 1, 6);
            enterField(QStringLiteral("F47"), QStringLiteral("Integer"), QStringLiteral("2"));
        }
        QCOMPARE(w.fieldCount(), 47);
        QCOMPARE(gridRow(47), (QStringList {"F47", "Integer", "2", "No"}));
        QVERIFY(w.Text1->text().isEmpty());
        // No further field can be entered, so the focus goes to Command2, the save button, and not
        // back to the name.
        QCOMPARE(QApplication::focusWidget(), w.Command2);
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Maximum Number of Fields Reached"),
                       QStringLiteral("Maxed Out !"), 1, 6);
            // The 48th brings the same message but is refused: the count stays at 47 and row 48
            // stays empty.
            enterField(QStringLiteral("F48"), QStringLiteral("Integer"), QStringLiteral("2"));
        }
        QCOMPARE(w.fieldCount(), 47);
        QVERIFY(w.Grid1->textMatrix(48, 0).isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.Command2);

        w.Command2->click();
        // 47 entered fields and the added ID make 48.
        QCOMPARE(engine::Database::open(Books).fieldDefs(Loans).size(), 48);
    }

    void savesTheThreeFieldExample()
    {
        Form10 &w = window();
        w.Command1->click();
        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("30"),
                   QStringLiteral("Yes"));
        enterField(QStringLiteral("Price"), QStringLiteral("Currency"), QStringLiteral("8"),
                   QStringLiteral("No"));
        enterField(QStringLiteral("Born"), QStringLiteral("Date"), QStringLiteral("8"),
                   QStringLiteral("No"));
        w.Command2->click();

        const engine::TableDef def = engine::Database::open(Books).tableDef(Loans);
        QCOMPARE(def.fields.size(), 4);
        // The expected fields in stored order: the ID that saving adds, then the grid's rows from
        // top to bottom.
        const struct
        {
            const char *name;
            qint16 type;
            qint16 size;
        } expected[] = {{"ID", engine::Long, 4},
                        {"Name", engine::Text, 30},
                        {"Price", engine::Currency, 8},
                        {"Born", engine::Date, 8}};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(def.fields[i].name, QString::fromLatin1(expected[i].name));
            QCOMPARE(def.fields[i].type, expected[i].type);
            QCOMPARE(def.fields[i].size, expected[i].size);
            // The ID at position 0 must be the one field that numbers itself. The entered ones
            // must accept values.
            QCOMPARE(def.fields[i].isAutoIncrement(), i == 0);
            if (i > 0)
                QVERIFY(def.fields[i].isUpdatable());
        }
        QCOMPARE(def.indexes.size(), 1);
        // An index carries the name of the field it covers.
        QCOMPARE(def.indexes[0].name, QStringLiteral("Name"));
        QCOMPARE(def.indexes[0].field, QStringLiteral("Name"));

        // A successful save puts the message in the grid's place and moves the focus to Command3,
        // which closes the window.
        QVERIFY(!w.Grid1->isVisible());
        QVERIFY(w.Text3->isVisible());
        QCOMPARE(w.Text3->text(), QStringLiteral("   BOOKS.MDB/Loans  Has been created !"));
        QCOMPARE(QApplication::focusWidget(), w.Command3);
    }

    // Command2 works without Command1 having been clicked: the table is created with its counter
    // alone.
    void saveWithoutFieldsGivesIdAlone()
    {
        window().Command2->click();
        const QList<engine::FieldDef> fields = engine::Database::open(Books).fieldDefs(Loans);
        QCOMPARE(fields.size(), 1);
        QCOMPARE(fields[0].name, QStringLiteral("ID"));
    }

    void failedSaveIsReportedAndKeepsTheGrid()
    {
        Form10 &w = window();
        w.Command1->click();
        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("30"),
                   QStringLiteral("Yes"));
        // Differs from the first name only in case. The grid takes both, and the clash comes to
        // light when the table is saved.
        enterField(QStringLiteral("name"), QStringLiteral("Integer"), QStringLiteral("2"),
                   QStringLiteral("No"));
        {
            // Nothing is scripted, so the error box is recorded as unexpected and then examined.
            // This lets the test check just the start of the text. The record is cleared once it
            // has been checked.
            ScriptedMsgBox box;
            w.Command2->click();
            QCOMPARE(box.unexpected().size(), 1);
            QVERIFY(box.unexpected().first().text.startsWith(QStringLiteral("Error # ")));
            box.clear();
        }
        // A failed save must leave no part of the table behind, and the entered rows must remain
        // so that the user can correct them and save again.
        QVERIFY(!engine::Database::open(Books).hasTable(Loans));
        QVERIFY(w.Grid1->isVisible());
        QVERIFY(!w.Text3->isVisible());
        QVERIFY(w.Text3->text().isEmpty());
        QCOMPARE(gridRow(2), (QStringList {"name", "Integer", "2", "No"}));

        // Saving over an existing table is reported the same way.
        appState().CurrentTable = QStringLiteral("Titles");
        ScriptedMsgBox box;
        w.Command2->click();
        QCOMPARE(box.unexpected().size(), 1);
        box.clear();
        // Titles still has its one field, so the refused save did not replace it with the two in
        // the grid.
        QCOMPARE(engine::Database::open(Books).fieldDefs(QStringLiteral("Titles")).size(), 1);
    }

    void exitClearsAndUnloads()
    {
        Form10 &w = window();
        w.Command1->click();
        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("30"),
                   QStringLiteral("Yes"));
        w.Text1->setText(QStringLiteral("half typed"));
        const QString ask = QStringLiteral("The fields are not saved. Close and lose them ?");
        {
            ScriptedMsgBox box;
            // The answer 7 keeps the window open with its row and its half-typed name, while 6
            // further down lets it close. The flags are the same both times.
            box.expect(ask, QStringLiteral("Define Table"), 7, 4 + 256);
            w.Command3->click();
        }
        QCOMPARE(gridRow(1), (QStringList {"Name", "Text", "30", "Yes"}));
        QCOMPARE(w.Text1->text(), QStringLiteral("half typed"));
        QVERIFY(Forms::ifLoaded<Form10>());
        {
            ScriptedMsgBox box;
            box.expect(ask, QStringLiteral("Define Table"), 6, 4 + 256);
            w.Command3->click(); // the registry forgets the window at once: use w from here on
        }
        // The window is closed, but its deletion is only queued, so w can still be read here.
        QVERIFY(w.Grid1->textMatrix(1, 0).isEmpty());
        QVERIFY(w.Grid1->textMatrix(1, 3).isEmpty());
        // Clearing takes the field rows but leaves the headings in row 0.
        QCOMPARE(w.Grid1->textMatrix(0, 2), QStringLiteral("Lenth"));
        // isHidden() looks at the grid itself. isVisible() would be false anyway inside a closed
        // window and so would prove nothing.
        QVERIFY(w.Grid1->isHidden());
        QVERIFY(w.Text1->text().isEmpty());
        QCOMPARE(w.List1->count(), 0);
        // Carries out the queued deletion. From here on w refers to a destroyed window and must
        // not be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::ifLoaded<Form10>());
        // A fresh window starts again.
        QVERIFY(!window().isStarted());
        QCOMPARE(window().fieldCount(), 0);
    }

    // The close button asks the same; a saved definition closes without a question.
    void closeButtonAsksForUnsavedFields()
    {
        Form10 &w = window();
        w.Command1->click();
        enterField(QStringLiteral("Name"), QStringLiteral("Text"), QStringLiteral("30"),
                   QStringLiteral("No"));
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("The fields are not saved. Close and lose them ?"),
                       QStringLiteral("Define Table"), 7);
            // Closing by the window's own button has to ask as well, and the answer 7 must make it
            // refuse to close.
            w.close();
        }
        QVERIFY(Forms::ifLoaded<Form10>());
        // Saving leaves nothing to lose, so the next close() must go through without a box.
        w.Command2->click();
        {
            ScriptedMsgBox box; // nothing to lose: no question
            w.close();
        }
        // The window is deleted through a queued event, which has to be delivered before the
        // registry is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!Forms::ifLoaded<Form10>());
    }

    void menuDifferences()
    {
        Form10 &w = window();
        QVERIFY(!w.menuAction(QStringLiteral("CreTblMnu5"))->isEnabled());
        QCOMPARE(w.menuAction(QStringLiteral("DTblMnu5"))->text(), QStringLiteral("&Delete Table"));
        QCOMPARE(w.menuAction(QStringLiteral("ChMnu5"))->text(), QStringLiteral("C&hange"));
        QCOMPARE(w.menuAction(QStringLiteral("CLMnu5"))->text(), QStringLiteral("&Close"));
        QMenu *reports = w.menu(QStringLiteral("RptMnu5"));
        // The reports menu must exist but be disabled and empty. The null check comes first, so a
        // missing menu fails the test instead of crashing it.
        QVERIFY(reports && !reports->menuAction()->isEnabled() && reports->actions().isEmpty());
        QCOMPARE(reports->title(), QStringLiteral("&Reports"));
        {
            ScriptedMsgBox box; // inert: no dialog, the window stays
            trigger(w, QStringLiteral("CLMnu5"));
            trigger(w, QStringLiteral("PSMnu5"));
        }
        // Delivers any deletion the two menu entries might have queued, so that the check below
        // would notice a window on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(Forms::ifLoaded<Form10>());
        trigger(w, QStringLiteral("ChoMnu5"));
        // Choosing another database minimises this window and does not unload it, and ChooseDB is
        // shown.
        QCOMPARE(w.formState(), Form::State::Minimized);
        QVERIFY(Forms::ifLoaded<ChooseDB>() && Forms::ifLoaded<ChooseDB>()->isFormVisible());
    }

    void deleteTableMinimisesFirst()
    {
        Form10 &w = window();
        // Loans has not been created, so the test points at Titles, which is there to be deleted.
        appState().CurrentTable = QStringLiteral("Titles");
        appState().RecordSource = QStringLiteral("Titles");
        {
            ScriptedMsgBox box;
            // Deleting asks twice, and both questions must be answered with 6 before the table
            // goes and the last box confirms it.
            box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                       QStringLiteral("Delete Table"), 6, 276);
            box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                       276);
            box.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1, 6);
            trigger(w, QStringLiteral("DTblMnu5"));
        }
        QCOMPARE(w.formState(), Form::State::Minimized);
        // Titles was the only table in the database, so none may be left.
        QVERIFY(userTables(Books).isEmpty());
    }

private:
    // Held in an optional so that init() can build a frame for each test and cleanup() can end it
    // at a known point, not when the test object itself goes.
    std::optional<GuiTestFrame> gui;
};

// Supplies main() with the application object that widgets need. The .moc file is included after
// the class because Q_OBJECT is used in a source file, not in a header.
QTEST_MAIN(TestForm10)
#include "tst_form10.moc"
