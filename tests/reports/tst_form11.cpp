// The Reports window and the commands that hand over to it, driven by object name.
#include "support_reports.h"

#include "database/ChooseDB.h"
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/DataControl.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "records/Form27.h"
#include "reports/Form11.h"
#include "reports/Form12.h"
#include "reports/Form13.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");

// As the Create Report button leaves it: shown, fields listed, type 1.
Form11 &reportsFromCreateReport(MDIForm1 &frame)
{
    // Goes through the real button, so the tests also cover what the frame does before the window
    // shows.
    frame.Command3D[5]->click();
    Form11 *reports = Forms::ifLoaded<Form11>();
    if (!reports)
        qFatal("Create Report showed no Reports window");
    return *reports;
}
} // namespace

// Checks how the Reports window is filled, how picks reach AppState, and where its buttons lead.
// Each test starts with a new frame, a new shop of 50 records and Items as the chosen table.
// Message boxes are scripted, and an expected one must be announced before the click that raises
// it.
class TstForm11 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_frame = std::make_unique<GuiTestFrame>(GuiTestFrame::Shown);
        createShop(Shop);
        chooseTable(Shop, QStringLiteral("Items"));
    }
    void cleanup()
    {
        resetPrinting();
        // Cleared here and not at the end of the test, because a failed check returns early while
        // cleanup still runs. The hook set in helpAndExit refers to that test's local variables.
        help::setViewerHook({});
        m_frame.reset();
    }

    // Clicks Create Report twice with the type changed in between, to tell apart what is done once
    // (listing the fields) and what is done on each click (setting the type).
    void createReportFillsOnceAndSetsTheType()
    {
        ScriptedMsgBox boxes;
        Form11 &r = reportsFromCreateReport(m_frame->frame());
        QCOMPARE(r.caption(), QStringLiteral("Reports"));
        QVERIFY(r.isVisible() && r.List1->isVisible() && r.List2->isVisible());
        const QStringList all {"ID", "Name", "Maker", "Price", "Stock", "Added", "Notes"};
        QCOMPARE(items(r.List1), all);
        QCOMPARE(appState().ReportType, ReportType::TableList);
        QCOMPARE(r.Label4->text(), QStringLiteral("Print Order"));
        // Moves the type and the headings away from the table list first; otherwise the checks
        // after the second click would pass on what the first click left.
        appState().ReportType = ReportType::CustomPage;
        r.followReportType();
        reportsFromCreateReport(m_frame->frame());
        QCOMPARE(items(r.List1), all); // not listed twice
        QCOMPARE(appState().ReportType, ReportType::TableList); // but the type is set again
        QCOMPARE(r.Label4->text(), QStringLiteral("Print Order"));
        r.Command3D2->click(); // Choose Fields: the list is shown, nothing more
        QCOMPARE(items(r.List1), all);
    }

    // Opens the Reports window for one type and then for the other from the set-up menu. The
    // reference r is taken once, so the test relies on the second command using the same window.
    void tableListAfterCustomPageMakesATableList()
    {
        ScriptedMsgBox boxes;
        Form12 &setUp = Forms::get<Form12>();
        setUp.showForm();
        trigger(setUp, QStringLiteral("CPgMnu6"));
        Form11 &r = *Forms::ifLoaded<Form11>();
        QCOMPARE(appState().ReportType, ReportType::CustomPage);
        QCOMPARE(r.Label4->text(), QStringLiteral("Fields Selected"));
        QCOMPARE(r.Label2->text(), QStringLiteral("Custom Page Report"));
        setUp.showForm();
        trigger(setUp, QStringLiteral("TMnu6")); // the list is already shown
        QCOMPARE(appState().ReportType, ReportType::TableList);
        QCOMPARE(r.Label4->text(), QStringLiteral("Print Order"));
        QCOMPARE(r.Label2->text(), QStringLiteral("Table List Report"));
    }

    void chooseFieldsAndPicks()
    {
        ScriptedMsgBox boxes;
        Form11 &r = Form11::resetAndOpen();
        r.Command3D2->click();
        // The second click must not add the fields again: the count stays at ID plus the shop's
        // six fields.
        r.Command3D2->click();
        QCOMPARE(r.List1->count(), 7);
        pickFields(r, {"Name", "Stock", "Name"});
        QCOMPARE(items(r.List2), (QStringList {"Name", "Stock", "Name"}));
        QCOMPARE(appState().SelectedFieldCount, qint16(3));
        // Picks are stored from index 1, so the third pick is in slot 3. A field picked twice
        // takes two slots.
        QCOMPARE(appState().SelectedFieldNames[3], QStringLiteral("Name"));
    }

    void aTableWiderThanTheArraysAndTooManyPicks()
    {
        // Sixty fields are more than the list takes, so listing has to stop at the slots
        // available.
        engine::Database::open(Shop).createTable(wideTable(QStringLiteral("Wide"), 60, 5));
        chooseTable(Shop, QStringLiteral("Wide"));
        ScriptedMsgBox boxes;
        Form11 &r = Form11::resetAndOpen();
        r.Command3D2->click();
        // ID is entry 0, which puts F48 at entry 48 and makes 49 entries in all.
        QCOMPARE(r.List1->count(), AppState::FieldSlots); // ID and F1..F48
        QCOMPARE(r.List1->item(48)->text(), QStringLiteral("F48"));
        // The same field is picked again and again, since repeats count towards the limit. This
        // fills all 48 places without a message, and the next pick is the first one refused.
        for (int i = 0; i < Form11::MaxPicks; ++i)
            r.pick(QStringLiteral("F1"));
        boxes.expect(QStringLiteral("No more than 48 fields can be picked; this one is left out."),
                     QStringLiteral("Too Many Fields"), 1, 6);
        clickEntry(r.List1, QStringLiteral("F2"));
        // The refused pick must change neither the stored count nor the list of picks, so both
        // stay at 48.
        QCOMPARE(appState().SelectedFieldCount, qint16(48));
        QCOMPARE(r.List2->count(), 48);
    }

    // Presses the run button in three states: no fields, fields without a type, and both present.
    // The two refusals leave the window open; only the last run hands over to Form13.
    void runReportByType()
    {
        ScriptedMsgBox boxes;
        Form11 &r = reportsFromCreateReport(m_frame->frame());
        boxes.expect(QStringLiteral("Must Choose Fields"), QStringLiteral("No Fields"), 1, 6);
        r.Command3D3->click();
        QVERIFY(r.isVisible());

        pickFields(r, {"Name", "Maker"});
        // Taken away behind the window's back, because Create Report has already set a type.
        appState().ReportType = ReportType::None;
        boxes.expect(QStringLiteral("Must Choose Report Type !"), QStringLiteral("No Type Choosen"),
                     1, 6);
        r.Command3D3->click();
        QCOMPARE(items(r.List2), (QStringList {"Name", "Maker"})); // the picks are kept
        QVERIFY(r.isVisible());

        appState().ReportType = ReportType::TableList;
        // A leftover look-up mode, set to show that running the report puts it back to None.
        appState().RecordWindowMode = RecordWindowMode::ReportsLookup;
        r.Command3D3->click();
        QVERIFY(!r.isVisible());
        QVERIFY(r.List1->isHidden() && r.List1->count() == 0 && r.List2->count() == 0);
        Form13 *report = Forms::ifLoaded<Form13>();
        QVERIFY(report && report->isVisible());
        // The Reports window has emptied both its lists by now, so the report must have its own
        // copy of the picks.
        QCOMPARE(report->fields(), (QStringList {"Name", "Maker"}));
        QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    }

    // The Reports window is disabled while the look-up window is open and must be enabled again
    // however the look-up ends, by O.K. or by closing.
    void runQueryDisablesUntilTheLookUpEnds()
    {
        ScriptedMsgBox boxes;
        Form11 &r = reportsFromCreateReport(m_frame->frame());
        r.Command3D4->click();
        QCOMPARE(appState().RecordWindowMode, RecordWindowMode::ReportsLookup);
        Form27 &q = *Forms::ifLoaded<Form27>();
        QVERIFY(q.isVisible());
        QVERIFY(!r.isEnabled());
        // The look-up is built in the order a user would go: field, comparison, value, then the
        // closing answer. O.K. comes last and hands the record source to Data1.
        q.define();
        q.fieldChosen(QStringLiteral("Maker"));
        q.comparisonChosen(QStringLiteral("Matches"));
        q.Text1->setText(QStringLiteral("Acme"));
        q.valueEntered();
        q.answerChosen(QStringLiteral("No"));
        q.Command3->click(); // O.K.
        QVERIFY(r.isEnabled());
        QVERIFY(r.Data1->isOpen());
        QCOMPARE(r.Data1->recordSource(), appState().RecordSource);
        // Goes to the last record before asking for the count. The three are records 7, 21 and 40,
        // the only ones made by Acme.
        r.Data1->recordset().moveLast();
        QCOMPARE(r.Data1->recordset().recordCount(), 3);
        QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);

        // Closed by its close button, the look-up still gives the window back.
        r.Command3D4->click();
        QVERIFY(!r.isEnabled());
        q.close();
        QVERIFY(r.isEnabled());
        QVERIFY(!q.isVisible());
        QCOMPARE(appState().RecordWindowMode, RecordWindowMode::None);
    }

    void helpAndExit()
    {
        ScriptedMsgBox boxes;
        Form11 &r = reportsFromCreateReport(m_frame->frame());
        QList<std::pair<help::Request, int>> asked;
        help::setViewerHook([&](help::Request req, int id, const QString &) {
            asked.append({req, id});
        });
        r.Command3D5->click();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].first, help::Request::Topic);
        QCOMPARE(asked[0].second, 4000);

        // One pick gives the exit something to clear; with an empty List2 the check below would
        // prove nothing.
        pickFields(r, {"Name"});
        r.Command3D1->click();
        QVERIFY(!r.isVisible());
        QVERIFY(r.List1->isHidden() && r.List1->count() == 0 && r.List2->count() == 0);
        QVERIFY(Forms::ifLoaded<ChooseDB>() && Forms::ifLoaded<ChooseDB>()->isVisible());
    }

private:
    std::unique_ptr<GuiTestFrame> m_frame;
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_MAIN(TstForm11)
#include "tst_form11.moc"
