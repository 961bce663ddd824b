// Report set-up, driven by object name.
#include "support_reports.h"

#include "platform/controls/SSCheck.h"
#include "platform/controls/SSOption.h"
#include "platform/frame/FormRegistry.h"
#include "reports/Form11.h"
#include "reports/Form12.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>

using namespace fixtures;

namespace {
// Gets the set-up window through the form registry and shows it, so a test starts from the window
// a user would see.
Form12 &setUp()
{
    Form12 &f = Forms::get<Form12>();
    f.showForm();
    return f;
}
} // namespace

// Checks the set-up window's options, check boxes and menus, and what they leave in AppState for
// the Reports window. Most tests need only the environment without a frame; the one about the
// title box makes a frame of its own.
class TstForm12 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // Two records are enough, as these tests use the table's fields and read none of its
        // records.
        createShop(QStringLiteral("SHOP.Mdb"), 2);
        chooseTable(QStringLiteral("SHOP.Mdb"), QStringLiteral("Items"));
    }
    void cleanup()
    {
        // The forms and the state are reset while the environment still exists; it goes last.
        resetAll();
        m_env.reset();
    }

    void windowAndItsMenu()
    {
        Form12 &f = setUp();
        QCOMPARE(f.caption(), QStringLiteral("Report Set-Up"));
        QCOMPARE(f.helpContextId(), 4000);
        // The leading blanks belong to the captions and are compared too.
        QCOMPARE(
            (QStringList {f.Option3D1->caption(), f.Option3D2->caption(), f.Option3D3->caption(),
                          f.Check3D1->caption(), f.Check3D2->caption()}),
            (QStringList {" Table List", " Custom Page", "  Labels", "  Report Date",
                          "  Report Title"}));
        QCOMPARE(f.Option3D1->parentWidget(), f.Frame1);
        QCOMPARE(f.Check3D2->parentWidget(), f.Frame2);
        // The date and title boxes with their labels stay hidden until their check boxes are
        // clicked.
        for (QWidget *w : std::initializer_list<QWidget *> {f.Label4, f.Text2, f.Label5, f.Text3})
            QVERIFY(w->isHidden());
        // An entry begins with the menu item's object name, the name that trigger takes, followed
        // by its caption; a lone dash is a separator. The order of the entries is checked as well.
        QCOMPARE(describeMenu(f.menu(QStringLiteral("DbMnu6")), true),
                 (QStringList {"Amnu6=&Add/4100", "ChMnu6=&Change/4200", "QMnu6=&Query/4600",
                               "DMnu6=&Delete/3300 greyed", "BMnu6=&Browse/4700", "-",
                               "Set6=&SetUp/1000", "-", "CLMnu6=C&lose"}));
        QCOMPARE(describeMenu(f.menu(QStringLiteral("RptMnu6"))),
                 (QStringList {"CPgMnu6=&Custom Page/4400", "LbRpt6=&Labels/4500",
                               "TMnu6=&Table List/4300", "-", "PRptMnu6=&Print Report"}));
    }

    // In the frame, under its title bar, the title box at the window's foot shows whole.
    void theTitleBoxShowsWholeInTheFrame()
    {
        // Lives for this test only and must be ready before the form is shown, or the form would
        // not be laid out inside it.
        GuiTestFrame gui;
        QVERIFY(gui.ready());
        Form12 &f = setUp();
        f.Check3D2->click();
        QVERIFY(f.Text3->isVisible());
        // A widget's geometry is in its parent's coordinates, so comparing it with the form's own
        // rectangle is right only for boxes placed directly on the form. Text2 is still hidden
        // here, but its position can be checked all the same.
        QVERIFY(f.rect().contains(f.Text3->geometry()));
        QVERIFY(f.rect().contains(f.Text2->geometry()));
    }

    // The table list comes last, after the two other types, so each click has to change the type
    // to pass.
    void optionsSetTheType()
    {
        Form12 &f = setUp();
        f.Option3D2->click();
        QCOMPARE(appState().ReportType, ReportType::CustomPage);
        f.Option3D3->click();
        QCOMPARE(appState().ReportType, ReportType::Labels);
        f.Option3D1->click();
        QCOMPARE(appState().ReportType, ReportType::TableList);
    }

    // Follows the two boxes from check to print: unchecking hides and empties the title, while the
    // date is passed on just as typed, without being read as a date.
    void dateAndTitleBoxesFollowTheirChecks()
    {
        Form12 &f = setUp();
        f.Check3D2->click();
        QVERIFY(f.Label5->isVisible() && f.Text3->isVisible());
        QCOMPARE(f.focusWidget(), f.Text3);
        QTest::keyClicks(f.Text3, QStringLiteral("Stock list"));
        f.Check3D2->click(); // typed, then unchecked: hidden and empty
        QVERIFY(f.Label5->isHidden() && f.Text3->isHidden());
        QCOMPARE(f.Text3->text(), QString());
        f.Check3D1->click();
        QTest::keyClicks(f.Text2, QStringLiteral("not a date"));
        // A type has to be chosen, or Print Report would stop at its message and not copy the
        // texts.
        f.Option3D1->click();
        // An old title shows that the emptied box is written over it and not merely skipped.
        appState().ReportTitle = QStringLiteral("old");
        ScriptedMsgBox boxes;
        trigger(f, QStringLiteral("PRptMnu6"));
        QCOMPARE(appState().ReportTitle, QString());
        QCOMPARE(appState().ReportDate, QStringLiteral("not a date"));
    }

    // The option number serves twice: less one it is the index of the button to click, and as it
    // stands it is the ReportType value expected. Row 2 clicks options[1], which is Option3D2, and
    // expects the custom page.
    void printReportOpensTheReportsWindowByType_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("heading"); // names the report being made
        QTest::newRow("table list") << 1 << "Print Order"
                                    << "Table List Report";
        QTest::newRow("custom page") << 2 << "Fields Selected"
                                     << "Custom Page Report";
        QTest::newRow("labels") << 3 << "Fields Selected"
                                << "Label Report";
    }
    void printReportOpensTheReportsWindowByType()
    {
        QFETCH(int, option);
        Form12 &f = setUp();
        // A Reports window left with a list shown starts afresh.
        Form11 &old = Forms::get<Form11>();
        // Leaves a filled list behind, so that the hidden and empty list checked below must come
        // from the new start.
        old.showForm();
        old.fillFieldList();
        SSOption *options[] = {f.Option3D1, f.Option3D2, f.Option3D3};
        options[option - 1]->click();
        ScriptedMsgBox boxes;
        trigger(f, QStringLiteral("PRptMnu6"));
        fixtures::settle();
        // Looked up again and not reached through old, as starting afresh may have replaced that
        // window.
        Form11 *reports = Forms::ifLoaded<Form11>();
        QVERIFY(reports && reports->isVisible());
        QTEST(reports->Label4->text(), "header");
        QTEST(reports->Label2->text(), "heading");
        QVERIFY(reports->List1->isHidden() && reports->List1->count() == 0);
        // The buttons are cleared once the report is handed over, but the chosen type must remain
        // in AppState, where the Reports window reads it.
        for (SSOption *o : options)
            QCOMPARE(o->value(), 0);
        QCOMPARE(appState().ReportType, ReportType(option));
        QVERIFY(f.isVisible()); // stays behind the Reports window
    }

    // With no option clicked the command stops at the message, and the Reports window must not
    // even be loaded.
    void printReportWithoutAType()
    {
        Form12 &f = setUp();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Must Choose Report Type !"), QStringLiteral("No Type Choosen"),
                     1, 6);
        trigger(f, QStringLiteral("PRptMnu6"));
        QVERIFY(!Forms::ifLoaded<Form11>());
    }

    // A double click on the form unloads the Reports window and clears the options; the Close
    // command unloads the set-up itself. Both leave the chosen type alone.
    void closeAndDoubleClick()
    {
        Form12 &f = setUp();
        f.Option3D1->click();
        Forms::get<Form11>().showForm();
        // The point lies near the form's corner, so the form gets the double click and not one of
        // its controls.
        QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
        fixtures::settle();
        QVERIFY(!Forms::ifLoaded<Form11>());
        QCOMPARE(f.Option3D1->value(), 0);
        QCOMPARE(appState().ReportType, ReportType::TableList); // the type outlives the buttons

        f.Option3D2->click();
        // Unloads the form, so f must not be used after this; the remaining checks ask the
        // registry and AppState.
        trigger(f, QStringLiteral("CLMnu6"));
        fixtures::settle();
        QVERIFY(!Forms::ifLoaded<Form12>());
        QCOMPARE(appState().ReportType, ReportType::CustomPage);
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstForm12)
#include "tst_form12.moc"
