// The report printing window: preview grid and print, driven by object name.
#include "support_reports.h"

#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/controls/Grid.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/TextPageDevice.h"
#include "records/Form27.h"
#include "reports/Form11.h"
#include "reports/Form13.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <sqlite3.h>

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");

// Stores the picks in AppState as the Reports window does, from index 1. Names from a longer
// earlier pick stay in the higher slots; the count says how many are valid.
void pick(const QStringList &fields)
{
    AppState &s = appState();
    s.SelectedFieldCount = qint16(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        s.SelectedFieldNames[size_t(i + 1)] = fields[i];
}

// The picks must be stored first, because openReport copies them. Calling this again in a test
// reopens the same window, so a reference from the first call goes on working.
Form13 &openReport(const QStringList &fields)
{
    pick(fields);
    Form13 &report = Forms::get<Form13>();
    report.openReport();
    return report;
}

// Row 0 is the heading row, so record n of the report is in row n.
QStringList gridRow(const Grid *grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid->cols(); ++c)
        out << grid->textMatrix(row, c);
    return out;
}

// A look-up through the look-up window: Maker Matches Acme.
void lookUpAcme()
{
    Form27 &q = Forms::get<Form27>();
    // Set before the window is shown, as the Reports window's own look-up button leaves it. After
    // confirm the record source in AppState gives the three Acme records only.
    appState().RecordWindowMode = RecordWindowMode::ReportsLookup;
    q.showForm();
    q.define();
    q.fieldChosen(QStringLiteral("Maker"));
    q.comparisonChosen(QStringLiteral("Matches"));
    q.Text1->setText(QStringLiteral("Acme"));
    q.valueEntered();
    q.answerChosen(QStringLiteral("No"));
    q.confirm();
}
} // namespace

// Checks the report window from the preview grid to the printed page, with the picks put straight
// into AppState so that no Reports window is needed. Prints go to a PDF file or to the text
// recorder, and the two can be compared line by line through listBody.
class TstForm13 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createShop(Shop);
        chooseTable(Shop, QStringLiteral("Items"));
    }
    void cleanup()
    {
        // Puts the usual delay back after the big preview test, which sets it to 0.
        ReadProgress::setDelay(300);
        resetPrinting();
        PrinterDialog::setHook({});
        resetAll();
        m_env.reset();
    }

    // The window is only loaded here and not opened for a report, so the grid is still hidden.
    void windowAsLoaded()
    {
        Form13 &f = Forms::get<Form13>();
        QCOMPARE(f.caption(), QStringLiteral("Report Printing"));
        QCOMPARE(f.helpContextId(), 4300);
        QVERIFY(f.Grid1->isHidden());
        QCOMPARE(f.Grid1->fixedRows(), 1);
        QCOMPARE(f.Grid1->fixedCols(), 0);
        QStringList captions;
        for (SSCommand *b : {f.Command3D1, f.Command3D2, f.Command3D3, f.Command3D4})
            captions << b->caption();
        QCOMPARE(captions, (QStringList {"Print Preview", "Printer SetUp", "Print", "Exit"}));
    }

    // A column is 90 twips for each character of the field plus two: Name (10) gets 1080 and Maker
    // (20) gets 1980. The grid is their sum, 3060, plus 125, so 3185 wide, and its left edge is
    // (7935 - 3060) / 2 = 2437. The 50 records and the heading make 51 rows.
    void previewColumnsWidthAndCentring()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name"), QStringLiteral("Maker")});
        f.Command3D1->click();
        QVERIFY(f.Grid1->isVisible());
        QCOMPARE(f.Grid1->cols(), 2);
        QCOMPARE(f.Grid1->rows(), 51);
        QCOMPARE(f.Grid1->colWidth(0), 1080);
        QCOMPARE(f.Grid1->colWidth(1), 1980);
        QCOMPARE(f.Grid1->colAlignment(0), 2);
        QCOMPARE(f.Grid1->geometry(), twips::toPixels(2437, 1320, 3185, 1575));
        QCOMPARE(gridRow(f.Grid1, 0), (QStringList {"Name", "Maker"}));
        QCOMPARE(gridRow(f.Grid1, 7), (QStringList {"Item7", "Acme"}));

        // Three text fields of 30: capped at 7600, at 167, columns as computed.
        engine::Database::open(Shop).createTable(
            table(QStringLiteral("Wide"),
                  {text(QStringLiteral("A"), 30), text(QStringLiteral("B"), 30),
                   text(QStringLiteral("C"), 30)}));
        chooseTable(Shop, QStringLiteral("Wide"));
        openReport({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        boxes.expect(QStringLiteral("There are no records to show."), QStringLiteral("No Records"),
                     1, 6);
        f.Command3D1->click();
        // Three columns of (30 + 2) * 90 = 2880 would need 8640 + 125 = 8765, so the cap of 7600
        // applies and the left edge becomes (7935 - 7600) / 2 = 167. The columns keep their full
        // width.
        QCOMPARE(f.Grid1->geometry(), twips::toPixels(167, 1320, 7600, 1575));
        QCOMPARE(f.Grid1->colWidth(2), 2880);
        // An empty record source: the heading row only, with the notice.
        QCOMPARE(f.Grid1->rows(), 1);
        QCOMPARE(gridRow(f.Grid1, 0), (QStringList {"A", "B", "C"}));
    }

    // The preview carries the paper's headings: the title and date over the grid (the
    // set-up's, or the table and today), the field names in its heading row.
    void thePreviewShowsTheListsTitleAndDate()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name"), QStringLiteral("Maker")});
        f.Command3D1->click();
        QVERIFY(f.TitleLabel->isVisible() && f.DateLabel->isVisible());
        QCOMPARE(f.TitleLabel->text(), QStringLiteral("Items"));
        // The C locale keeps the expected date independent of the machine's settings, and the
        // pattern has no leading zeros: 5 March 2024 reads 3/5/2024.
        QCOMPARE(f.DateLabel->text(),
                 QLocale::c().toString(QDate::currentDate(), QStringLiteral("M/d/yyyy")));
        QCOMPARE(f.TitleLabel->x(), f.Grid1->x());
        QCOMPARE(f.DateLabel->geometry().right(), f.Grid1->geometry().right());

        // Changed while the window is open: the title and date are read at each preview, not
        // copied on opening as the picks are.
        appState().ReportTitle = QStringLiteral("Stock list");
        appState().ReportDate = QStringLiteral("Spring 2024");
        f.Command3D1->click();
        QCOMPARE(f.TitleLabel->text(), QStringLiteral("Stock list"));
        QCOMPARE(f.DateLabel->text(), QStringLiteral("Spring 2024"));
        f.Command3D4->click(); // Exit: the grid and its headings go
        QVERIFY(f.TitleLabel->isHidden() && f.DateLabel->isHidden());
    }

    // An enlarged window gives the grid the room: more rows, and more columns of a list
    // wider than the laid-out cap; the buttons stay at the bottom.
    void anEnlargedWindowGivesTheGridTheRoom()
    {
        engine::Database::open(Shop).createTable(
            table(QStringLiteral("Wide"),
                  {text(QStringLiteral("A"), 30), text(QStringLiteral("B"), 30),
                   text(QStringLiteral("C"), 30)}));
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("There are no records to show."), QStringLiteral("No Records"),
                     1, 6);
        chooseTable(Shop, QStringLiteral("Wide"));
        Form13 &f = openReport({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        f.Command3D1->click();
        QCOMPARE(f.Grid1->geometry(), twips::toPixels(167, 1320, 7600, 1575));
        // A copy from before the resize, to compare the button's new place with.
        const QRect print = f.Command3D3->geometry();

        const int extraW = 3000, extraH = 2400; // twips
        // toPixels gives a rectangle; only its size is added to the window.
        f.resize(f.size() + twips::toPixels(0, 0, extraW, extraH).size());
        // Three columns of 2880 need 8640 + 125: they fit now, centred in the wider window.
        QCOMPARE(f.Grid1->geometry(),
                 twips::toPixels((7935 + extraW - 8640) / 2, 1320, 8765, 1575 + extraH));
        QCOMPARE(f.Command3D3->x(), print.x());
        // Converting two lengths to pixels separately can round differently from converting their
        // sum, so one pixel of difference is allowed.
        QVERIFY(qAbs(f.Command3D3->y() - (print.y() + twips::toPixelsY(extraH))) <= 1);
        QVERIFY(f.Command3D3->geometry().bottom() < f.height());
        QVERIFY(f.Grid1->geometry().bottom() < f.Command3D3->y());

        // A narrow list keeps its width, centred, and grows in height.
        chooseTable(Shop, QStringLiteral("Items"));
        openReport({QStringLiteral("Name"), QStringLiteral("Maker")});
        f.Command3D1->click();
        // The width stays at 3185 and only the left edge moves, to (7935 + 3000 - 3060) / 2 =
        // 3937.
        QCOMPARE(f.Grid1->geometry(),
                 twips::toPixels((7935 + extraW - 3060) / 2, 1320, 3185, 1575 + extraH));
    }

    // Previews the same cell twice, first filled and then null, so that text left from the first
    // preview would be noticed. The row below must still show its own value.
    void aNullCellAfterAFilledOneShowsNothing()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Maker")});
        f.Command3D1->click();
        QCOMPARE(f.Grid1->textMatrix(1, 0), QStringLiteral("Bolt"));
        {
            // The block closes the recordset and the database before the next preview reads the
            // table. No move is made, so the edit falls on the first record, the one in row 1.
            engine::Recordset rs
                = engine::Database::open(Shop).openRecordset(QStringLiteral("Items"));
            rs.edit();
            rs.setValue(QStringLiteral("Maker"), QVariant());
            rs.update();
        }
        f.Command3D1->click();
        QCOMPARE(f.Grid1->textMatrix(1, 0), QString());
        QCOMPARE(f.Grid1->textMatrix(2, 0), QStringLiteral("Bolt"));
    }

    void aLookUpPrintsWhatThePreviewShows()
    {
        ScriptedMsgBox boxes;
        lookUpAcme();
        Form13 &f = openReport(
            {QStringLiteral("Name"), QStringLiteral("Stock"), QStringLiteral("Maker")});
        f.Command3D1->click();
        // Three records found and the heading row.
        QCOMPARE(f.Grid1->rows(), 4);
        QCOMPARE(gridRow(f.Grid1, 3), (QStringList {"Item40", "40000", "Acme"}));

        const QString file = QDir::current().filePath(QStringLiteral("acme.pdf"));
        printToPdf(file);
        f.Command3D3->click();
        QVERIFY(boxes.unexpected().isEmpty());
        // Six cells of margin, then Name at 2, Stock at 12 (11 wide), Maker at 23.
        QCOMPARE(
            listBody(pdfText(file)),
            (QStringList {"       Item7     7000       Acme", "       Item21    21000      Acme",
                          "       Item40    40000      Acme"}));
    }

    // A long number takes 11 cells on paper whatever its size in the file, so ten digits still
    // leave a blank before the next column.
    void aNumberLongerThanItsStorageSizeKeepsTheLine()
    {
        {
            engine::Recordset rs
                = engine::Database::open(Shop).openRecordset(QStringLiteral("Items"));
            rs.edit();
            rs.setText(QStringLiteral("Stock"), QStringLiteral("1234567890"));
            rs.update();
        }
        ScriptedMsgBox boxes;
        // Cuts the report down to the record just edited, so that a single line is printed.
        appState().RecordSource = QStringLiteral("SELECT * FROM Items WHERE Name = 'Item1'");
        Form13 &f = openReport({QStringLiteral("Stock"), QStringLiteral("Name")});
        auto device = printToText();
        f.Command3D3->click();
        // The text recorder shows no six-cell margin, unlike the PDF, so the line starts with just
        // one blank.
        QCOMPARE(listBody(device->text()), QStringList {" 1234567890 Item1"});
        f.Command3D1->click();
        // The same 11 characters set the grid's column, here 1170 twips wide.
        QCOMPARE(f.Grid1->colWidth(0), (11 + 2) * 90);
    }

    void aFieldPickedTwicePrintsTwice()
    {
        ScriptedMsgBox boxes;
        appState().RecordSource = QStringLiteral("SELECT * FROM Items WHERE Name = 'Item2'");
        Form13 &f = openReport({QStringLiteral("Name"), QStringLiteral("Name")});
        auto device = printToText();
        f.Command3D3->click();
        // Both columns are 10 wide, so the second Item2 starts ten cells after the first.
        QCOMPARE(listBody(device->text()), QStringList {" Item2     Item2"});
    }

    void thePicksAreCopiedWhenTheWindowOpens()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name")});
        // Changes the picks in AppState after the window has opened; the report must go on with
        // its own copy, one column headed Name.
        pick({QStringLiteral("Maker"), QStringLiteral("Price")}); // a reopened Reports window
        QCOMPARE(f.fields(), QStringList {"Name"});
        f.Command3D1->click();
        QCOMPARE(f.Grid1->cols(), 1);
        QCOMPARE(f.Grid1->textMatrix(0, 0), QStringLiteral("Name"));
    }

    // The grid's rows are the count: on a big set that waits with a progress bar, and
    // Cancel ends the preview without a word.
    void aBigPreviewWaitsWithProgressAndCancelEndsIt()
    {
        const QString big = QStringLiteral("BIG.Mdb");
        // The set must be big enough for the reading to be still under way when the bar appears.
        createShop(big, 100000);
        chooseTable(big, QStringLiteral("Items"));
        // Without a delay the bar shows at once, so the test does not depend on how fast the
        // machine reads.
        ReadProgress::setDelay(0);
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name")});
        // Must be set up before the click, because the preview is over by the time click returns.
        // The flag tells afterwards that the bar really appeared.
        const auto shown = cancelReadingWhenShown();
        f.Command3D1->click();
        // Checked first: without a bar nothing was cancelled, and the hidden grid would mean
        // something else.
        QVERIFY(*shown);
        QVERIFY(f.Grid1->isHidden());
        QVERIFY(!readingBar());

        f.Command3D1->click(); // waited for to the end this time
        QVERIFY(!readingBar());
        QVERIFY(f.Grid1->isVisible());
        QCOMPARE(f.Grid1->rows(), 100001);
        // The last row is asked for before the first, so the grid must also be able to go back.
        QCOMPARE(f.Grid1->textMatrix(100000, 0), QStringLiteral("Item100000"));
        QCOMPARE(f.Grid1->textMatrix(1, 0), QStringLiteral("Item1"));
    }

    // A preview left open holds no lock: another program can write to the table meanwhile.
    void anOpenPreviewLetsAnotherProgramWrite()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name")});
        f.Command3D1->click();
        // Reading row 20 makes the preview fetch the very record that the other connection then
        // changes.
        QCOMPARE(f.Grid1->textMatrix(20, 0), QStringLiteral("Item20"));
        sqlite3 *other = nullptr;
        // A plain SQLite connection of its own plays the other program, outside the engine and its
        // locking.
        QCOMPARE(sqlite3_open(QFile::encodeName(Shop).constData(), &other), SQLITE_OK);
        // Waits up to half a second for a lock to go; one held longer makes the update return an
        // error.
        sqlite3_busy_timeout(other, 500);
        // The result is kept and compared only after the connection is closed, so a failure does
        // not leave it open.
        const int rc = sqlite3_exec(other, "UPDATE Items SET Name = 'Changed' WHERE ID = 20",
                                    nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(rc, SQLITE_OK);
    }

    void printerSetUpAndExit()
    {
        ScriptedMsgBox boxes;
        Form13 &f = openReport({QStringLiteral("Name")});
        int shown = 0;
        // Returning false means the user cancelled the dialog; the count shows that it was asked
        // for once.
        PrinterDialog::setHook([&](QPrinter &) {
            ++shown;
            return false;
        }); // cancelled: silent
        f.Command3D2->click();
        QCOMPARE(shown, 1);
        f.Command3D1->click();
        f.Command3D4->click();
        QVERIFY(f.Grid1->isHidden());
        QVERIFY(!f.isVisible());
        // Nothing in this test opens the Reports window, so it must be Exit that brings it up.
        QVERIFY(Forms::ifLoaded<Form11>() && Forms::ifLoaded<Form11>()->isVisible());
    }

    // Without a printer the print asks for its file, proposing one named after the table
    // and the report; declining prints nothing; afterwards the status bar says what went
    // where.
    void thePrintAsksForItsFileAndSaysWhereItWent()
    {
        QPrinter &p = CurrentPrinter::printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        // With no file name set, the print has to ask for one, whatever an earlier print used.
        p.setOutputFileName(QString());
        QStringList proposals;
        QString answer;
        // The handler reads answer at the time of asking: empty at first, which declines, and
        // later the proposed file. It refers to local variables, so cleanup must take it out.
        filedialog::setFileDialogHandler(
            [&](filedialog::Purpose, const QString &, const QString &proposal, const QString &) {
                proposals << proposal;
                return answer;
            });
        ScriptedMsgBox boxes;
        // Empties the status bar, so that any text found later was put there by the print.
        CurrentPlace::showMessage(QString());
        Form13 &f = openReport({QStringLiteral("Name")});
        f.Command3D3->click();
        const QString proposed = QDir::current().filePath(QStringLiteral("Items table list.pdf"));
        QCOMPARE(proposals, QStringList {proposed});
        // Hidden files are listed too, so a half-made or temporary PDF from the declined print
        // would be found.
        QCOMPARE(
            QDir::current().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pdf")),
            QStringList());
        QCOMPARE(CurrentPlace::message(), QString());

        answer = proposed;
        f.Command3D3->click();
        // The 50 records fit on one page, which the status text must repeat along with the bare
        // file name.
        QCOMPARE(pdfPages(proposed), 1);
        QCOMPARE(CurrentPlace::message(), QStringLiteral("1 page to Items table list.pdf"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstForm13)
#include "tst_form13.moc"
