// The create-table window: names, directory and database changes, Exit, table deletion.
#include "database/Form10.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "engine/Database.h"
#include "platform/controls/DirList.h"
#include "platform/controls/FileList.h"
#include "platform/controls/SSCheck.h"
#include "platform/frame/FormRegistry.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CommandTable.h"
#include "state/CurrentPlace.h"
#include "support/BracketTranslator.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace fixtures;

namespace {
// The name is relative, so it means a file in the current directory, which the test frame has to
// set up first.
const QString Books = QStringLiteral("BOOKS.MDB");

Form9 &window()
{
    return Forms::get<Form9>();
}

// As the Create Table commands open the window.
Form9 &openWindow()
{
    commands::run(CommandId::CreateTable);
    return window();
}

} // namespace

// Drives the create-table window. Each test starts with a database of two tables, Titles and
// Authors, already current. Command1 checks the name in Text3 and opens the field editor, Form10,
// so a loaded Form10 is the sign of an accepted name and its absence the sign of a refused one.
class TestForm9 : public QObject
{
    Q_OBJECT
private slots:
    // The order matters: the frame comes first, then the database file, and only then is that file
    // made the current database.
    void init()
    {
        gui.emplace();
        QVERIFY(gui->ready());
        createDatabase(Books,
                       {table(QStringLiteral("Titles"), {text(QStringLiteral("Title"))}),
                        table(QStringLiteral("Authors"))});
        CurrentPlace::setDatabase(Books);
    }
    void cleanup() { gui.reset(); }

    void opensWithDirectoryAndDatabase()
    {
        Form9 &w = openWindow();
        QCOMPARE(w.Text1->text(), QDir::currentPath());
        QCOMPARE(w.Text2->text(), Books);
        QCOMPARE(QApplication::focusWidget(), w.Text3); // typing goes to the new name
        // Both lists start hidden; their check boxes bring them up.
        QVERIFY(!w.File1->isVisible());
        QVERIFY(!w.Dir1->isVisible());
    }

    // Longer texts widen their controls, move what stands beside them, and the window grows:
    // no text is cut and no control covers another.
    void longerTextsFit()
    {
        // The controls on show, and the pairs of them that touch.
        const auto look = [](Form9 &w) {
            QList<QWidget *> shown;
            for (QWidget *c : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (c->isVisible() && !qobject_cast<QMenuBar *>(c))
                    shown << c;
            QStringList touching;
            for (QWidget *c : std::as_const(shown))
                for (QWidget *other : std::as_const(shown))
                    if (c != other && c->geometry().intersects(other->geometry()))
                        touching << c->objectName() + " / " + other->objectName();
            return std::pair {shown, touching};
        };
        // Some controls may overlap in the English layout already, so that list is the measure:
        // longer texts must give exactly the same pairs.
        const QStringList english = look(openWindow()).second;
        // The window is unloaded so that the next opening builds it anew, with the longer texts in
        // place from the start.
        window().unload();

        // Must exist before the window is built, and lasts to the end of the test. With 0.5 each
        // text grows by half: the 16 characters of "Change Directory" gain 8 tildes, plus the
        // brackets.
        const BracketTranslator longer(0.5);
        Form9 &w = openWindow();
        // Shows that the longer texts are really in use; without them the comparison with the
        // English layout would pass without testing anything.
        QCOMPARE(w.Check3D1->text(), QStringLiteral("[Change Directory~~~~~~~~]"));
        const auto [shown, touching] = look(w);
        QCOMPARE(touching, english);
        for (QWidget *c : shown) {
            const QByteArray name = c->objectName().toLatin1();
            // Only labels and buttons are measured, as their size hint follows their text. A hint
            // wider than the control would mean cut text.
            if (qobject_cast<QLabel *>(c) || qobject_cast<QAbstractButton *>(c))
                QVERIFY2(c->sizeHint().width() <= c->width(), name);
            // The right edge of a Qt rectangle is its last pixel, x + width - 1, so it must be
            // less than the window's width for the control to lie inside.
            QVERIFY2(c->geometry().right() < w.width(), name);
        }
    }

    void newNameHandsOver()
    {
        // A table is made current first, so that the checks can tell whether the new, unsaved name
        // wrongly takes its place.
        chooseTable(Books, QStringLiteral("Titles"));
        Form9 &w = openWindow();
        QTest::keyClicks(w.Text3, QStringLiteral("Loans"));
        w.Command1->click();
        // Not saved yet: the commands and the status bar go on with the table that exists.
        QCOMPARE(appState().CurrentTable, QStringLiteral("Titles"));
        QCOMPARE(appState().RecordSource, QStringLiteral("Titles"));
        QCOMPARE(frame().databasePanel(), QStringLiteral("BOOKS.MDB - Titles"));
        Form10 *editor = Forms::ifLoaded<Form10>();
        QVERIFY(editor && editor->isFormVisible());
        QCOMPARE(w.Text3->text(), QStringLiteral("Loans"));
    }

    // Three ways for a name to be taken: the same spelling, another case ("AUTHORS" against
    // Authors), and a table that belongs to the engine and not to the user.
    void takenNamesAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("user table") << "Titles";
        QTest::newRow("other case") << "AUTHORS";
        QTest::newRow("engine's own table") << "filemint_meta";
    }
    void takenNamesAreRefused()
    {
        QFETCH(QString, name);
        Form9 &w = openWindow();
        QTest::keyClicks(w.Text3, name);
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Choose Another Name !"),
                       QStringLiteral("Duplicate Name"), 1, 6);
            w.Command1->click();
        }
        QVERIFY(w.Text3->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.Text3);
        QVERIFY(!Forms::ifLoaded<Form10>());
        // A refused name never becomes the current table, nor shows in the status bar.
        QVERIFY(appState().CurrentTable.isEmpty());
        QCOMPARE(frame().databasePanel(), Books + QStringLiteral(" - "));
    }

    // Names compare as the engine compares them: it folds ASCII letters only, so a name
    // that differs in a letter beyond ASCII is a table of its own.
    void onlyTheEnginesEqualNamesAreTaken()
    {
        // The table is added through the engine, not the window, so the name is there before the
        // check runs.
        engine::Database::open(Books).createTable(table(QStringLiteral("Ärger")));
        Form9 &w = openWindow();
        w.Text3->setText(QStringLiteral("ärger"));
        {
            ScriptedMsgBox box;
            w.Command1->click();
        }
        Form10 *editor = Forms::ifLoaded<Form10>();
        QVERIFY(editor && editor->isFormVisible());
        // Accepting the name only opens the editor; saving creates the table. The two checks after
        // it show that the engine too keeps both names apart.
        editor->saveFields();
        QVERIFY(userTables(Books).contains(QStringLiteral("ärger")));
        QVERIFY(userTables(Books).contains(QStringLiteral("Ärger")));
    }

    void systemTablesAreAmongTheRefused()
    {
        // Every table the engine lists, its own included, is taken.
        for (const engine::TableDef &def : engine::Database::open(Books).tableDefs()) {
            // The window stays loaded from one pass to the next, and setText replaces whatever the
            // box held, so no pass depends on the one before.
            Form9 &w = openWindow();
            w.Text3->setText(def.name);
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Choose Another Name !"),
                       QStringLiteral("Duplicate Name"));
            w.Command1->click();
        }
        QVERIFY(!Forms::ifLoaded<Form10>());
    }

    void emptyNameIsRefused()
    {
        Form9 &w = openWindow();
        // Set by hand so that a refusal which cleared or replaced the current table would be
        // noticed.
        appState().CurrentTable = QStringLiteral("Titles");
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("Must Name !"), QStringLiteral("Name Table"), 1, 6);
            w.Command1->click();
        }
        QCOMPARE(appState().CurrentTable, QStringLiteral("Titles"));
        QCOMPARE(QApplication::focusWidget(), w.Text3);
        QVERIFY(!Forms::ifLoaded<Form10>());
    }

    void missingDatabaseIsReported()
    {
        appState().CurrentDatabase = QStringLiteral("LIBRARYB"); // a cut name, no file
        Form9 &w = openWindow();
        w.Text3->setText(QStringLiteral("Loans"));
        {
            ScriptedMsgBox box;
            w.Command1->click();
            // The database is needed to look for a duplicate name, so a missing file shows as one
            // engine error. Only the start of the text is compared; the number and the wording are
            // left open.
            QCOMPARE(box.unexpected().size(), 1);
            QVERIFY(box.unexpected().first().text.startsWith(QStringLiteral("Error # ")));
            box.clear();
        }
        QVERIFY(!Forms::ifLoaded<Form10>());
    }

    void changeDirectoryThenDatabase()
    {
        const QString sub = gui->env().data() + QStringLiteral("/Sub");
        QVERIFY(QDir().mkpath(sub));
        // This database lies in the new directory only, so finding it in the list later proves
        // that the list followed the change.
        createDatabase(sub + QStringLiteral("/shop.mdb"));
        Form9 &w = openWindow();
        w.Check3D1->click();
        QVERIFY(w.Dir1->isVisible());
        QVERIFY(!w.File1->isVisible());
        clickDirectory(w.Dir1, sub);
        QCOMPARE(QDir::currentPath(), sub);
        QCOMPARE(w.Text1->text(), sub);
        QCOMPARE(frame().directoryPanel().contains(sub), true);
        // Choosing a directory finishes that step: the box is cleared and the list hidden, which
        // leaves room for the database list below.
        QCOMPARE(w.Check3D1->value(), 0);
        QVERIFY(!w.Dir1->isVisible());

        w.Check3D2->click();
        QVERIFY(w.File1->isVisible());
        QCOMPARE(w.File1->path(), sub);
        clickEntry(w.File1, QStringLiteral("shop.mdb"));
        // The state keeps the full path, while the status bar and the window show only the file
        // name. The part after the dash stays empty as no table has been chosen.
        QCOMPARE(appState().CurrentDatabase, sub + QStringLiteral("/shop.mdb"));
        QCOMPARE(frame().databasePanel(), QStringLiteral("shop.mdb - "));
        QCOMPARE(w.Text2->text(), QStringLiteral("shop.mdb"));
        QVERIFY(!w.File1->isVisible());
        QCOMPARE(w.Check3D2->value(), 0);
        QCOMPARE(QApplication::focusWidget(), w.Text3);
    }

    void directoryChangedElsewhereIsListed()
    {
        const QString sub = gui->env().data() + QStringLiteral("/Sub");
        QVERIFY(QDir().mkpath(sub));
        createDatabase(sub + QStringLiteral("/shop.mdb"));
        Form9 &w = openWindow();
        // The change is made behind the window's back while both lists are hidden. The directory
        // text must follow at once, and each list must show the new place when it is opened.
        CurrentPlace::setDirectory(sub); // as the create-database window does
        QCOMPARE(w.Text1->text(), sub);
        w.Check3D2->click();
        QCOMPARE(w.File1->path(), sub);
        QCOMPARE(w.File1->fileNames(), QStringList {"shop.mdb"});
        w.Check3D1->click();
        QCOMPARE(w.Dir1->path(), sub);
    }

    void emptyFileListNotice()
    {
        const QString empty = gui->env().data() + QStringLiteral("/Empty");
        QVERIFY(QDir().mkpath(empty));
        Form9 &w = openWindow();
        CurrentPlace::setDirectory(empty);
        w.Check3D2->click();
        QCOMPARE(w.File1->count(), 0);
        {
            ScriptedMsgBox box;
            box.expect(QStringLiteral("No DataBase Exists"), QStringLiteral("Non-Existant"), 1, 6);
            // Item views take mouse clicks on their viewport, not on the frame around it. The list
            // has no entries, so the point hits empty space.
            QTest::mouseClick(w.File1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        }
        QVERIFY(!w.File1->isVisible());
        QVERIFY(!w.Label4->isVisible());
        QVERIFY(!w.Text2->isVisible());
        // The notice leaves the current database as it was. Setup passed only "BOOKS.MDB", and the
        // state holds it with its directory in front.
        QCOMPARE(appState().CurrentDatabase, gui->env().data() + QStringLiteral("/") + Books);
    }

    void exitResetsAndMinimises()
    {
        Form9 &w = openWindow();
        w.Text3->setText(QStringLiteral("Loans"));
        // Opens the directory list on purpose, so that Exit has a visible list to hide.
        w.Check3D1->click();
        w.Command2->click();
        QVERIFY(w.Text3->text().isEmpty());
        // The element type is written out because the controls have different classes and the
        // compiler could not settle on one. isHidden asks about the control's own state; isVisible
        // would also be false merely because the window is not showing.
        for (QWidget *c : std::initializer_list<QWidget *> {w.Label3, w.Text1, w.Label4, w.Text2,
                                                            w.Label7, w.Text3, w.Dir1, w.File1})
            QVERIFY2(c->isHidden(), qPrintable(c->objectName()));
        QCOMPARE(w.formState(), Form::State::Minimized);
        // Exit minimises the window and keeps it loaded, so the next opening meets the same object
        // and has to show its controls again.
        QVERIFY(Forms::ifLoaded<Form9>());
        // Shown again by a Create Table command, the window can be used again.
        w.setFormState(Form::State::Normal);
        openWindow();
        QVERIFY(w.Text3->isVisible());
    }

    void menuDifferences()
    {
        Form9 &w = openWindow();
        QMenu *db = w.menu(QStringLiteral("DbMnu4"));
        QVERIFY(db);
        QCOMPARE(db->actions().at(0)->objectName(), QStringLiteral("CrDbMnu4"));
        QCOMPARE(db->actions().at(0)->text(), QStringLiteral("Crea&te DataBase"));
        // The separator's place is checked by position, so adding an entry above it means changing
        // this test.
        QVERIFY(db->actions().at(1)->isSeparator());
        QVERIFY(!w.menuAction(QStringLiteral("CreTblMnu4"))->isEnabled());
        QCOMPARE(w.menuAction(QStringLiteral("CreTblMnu4"))->text(),
                 QStringLiteral("&Create Table"));
        QCOMPARE(w.menuAction(QStringLiteral("ChMnu4"))->text(), QStringLiteral("Cha&nge "));
        QCOMPARE(w.menu(QStringLiteral("RptMnu4"))->title(), QStringLiteral("&Reports"));
        // Looking up a name that the menu does not have gives null, which is how the missing entry
        // is checked.
        QVERIFY(!w.menuAction(QStringLiteral("PRptMnu4")));
        {
            ScriptedMsgBox box; // Choose Table is inert here
            trigger(w, QStringLiteral("ChoMnu4"));
        }
        trigger(w, QStringLiteral("CrDbMnu4"));
        // Create DataBase does not close this window but minimises it, so w may still be used
        // after the command.
        QCOMPARE(w.formState(), Form::State::Minimized);
        Form18 *create = Forms::ifLoaded<Form18>();
        QVERIFY(create && create->isFormVisible());
        QCOMPARE(create->Text1->text(), QDir::currentPath());
    }

    void deleteTableOpensTheCurrentDatabase()
    {
        Form9 &w = openWindow();
        // Chosen after the window was opened, so the deletion has to take the table from the
        // current state and not from what the window knew at its start.
        chooseTable(Books, QStringLiteral("Authors"));
        {
            ScriptedMsgBox box;
            // Two questions must be answered before anything is deleted, and the notice follows
            // the deletion. They are scripted in the order in which they appear.
            box.expect(QStringLiteral("This will totally destroy Authors. Are you SURE ??"),
                       QStringLiteral("Delete Table"), 6, 276);
            box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6,
                       276);
            box.expect(QStringLiteral("Table is Deleted"), QStringLiteral("Delete Table"), 1, 6);
            trigger(w, QStringLiteral("DelMnu4"));
        }
        QCOMPARE(userTables(Books), QStringList {"Titles"});
    }

    void deleteTableOnMissingDatabaseDeletesNothing()
    {
        Form9 &w = openWindow();
        // The state is set directly because no such file exists to be chosen, and the deletion
        // needs both a database and a table name to get past its first checks.
        appState().CurrentDatabase = QStringLiteral("GONE.MDB");
        appState().CurrentTable = QStringLiteral("Titles");
        appState().RecordSource = QStringLiteral("Titles");
        ScriptedMsgBox box;
        box.expect(QStringLiteral("This will totally destroy Titles. Are you SURE ??"),
                   QStringLiteral("Delete Table"), 6);
        box.expect(QStringLiteral("REALLY, REALLY, SURE ??"), QStringLiteral("Delete Table"), 6);
        trigger(w, QStringLiteral("DelMnu4"));
        // Both questions are still asked, since the database is opened only after them. The error
        // then takes the place of the "Table is Deleted" notice.
        QCOMPARE(box.unexpected().size(), 1);
        QVERIFY(box.unexpected().first().text.startsWith(QStringLiteral("Error # ")));
        box.clear();
        // The tables of the real database are untouched, although one of them has the name that
        // was to be deleted. The outer parentheses keep the comma inside the braces from splitting
        // the macro's arguments.
        QCOMPARE(userTables(Books), (QStringList {"Titles", "Authors"}));
    }

    void deleteGuardWithHiddenFileList()
    {
        Form9 &w = openWindow();
        // With no current database the command must stop at its first check, before either
        // question is asked.
        appState().CurrentDatabase.clear();
        w.Text3->setFocus();
        ScriptedMsgBox box;
        box.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"), 1, 6);
        trigger(w, QStringLiteral("DelMnu4"));
        QCOMPARE(QApplication::focusWidget(), w.Text3); // the hidden list is not focused
    }

private:
    // Valid only between init and cleanup, while the test frame exists.
    MDIForm1 &frame() { return gui->frame(); }
    std::optional<GuiTestFrame> gui;
};

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestForm9)
#include "tst_form9.moc"
