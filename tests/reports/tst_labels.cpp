// Label printing without the windows: the line plan, the sheet's columns, and whole
// runs read back from the printed pages (recorded, or a PDF through pdftotext).
#include "support_reports.h"

#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/help/HelpTopics.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/LabelPlan.h"
#include "reports/LabelReport.h"
#include "reports/LabelSheet.h"
#include "reports/LeadingNumber.h"
#include "reports/TableListReport.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTest>

using namespace fixtures;

namespace {
const QString People = QStringLiteral("PEOPLE.Mdb");

// R1 ... Rn: First "F<i>", Last "L<i>", City "C<i>"; Zip only on even records.
void createPeople(int count)
{
    // init() has already made a file with five people; a test that wants another number has to
    // start from none.
    QFile::remove(People);
    createDatabase(People,
                   {table(QStringLiteral("People"),
                          {text(QStringLiteral("First"), 30), text(QStringLiteral("Last"), 30),
                           text(QStringLiteral("City"), 30), text(QStringLiteral("Zip"), 10)})});
    for (int i = 1; i <= count; ++i) {
        QList<QPair<QString, QString>> values {{"First", QStringLiteral("F%1").arg(i)},
                                               {"Last", QStringLiteral("L%1").arg(i)},
                                               {"City", QStringLiteral("C%1").arg(i)}};
        // Odd records are given no value at all, so their Zip is null. Several tests use this to
        // have a null and a filled label side by side.
        if (i % 2 == 0)
            values.append({"Zip", QStringLiteral("Z%1").arg(i)});
        addRecord(People, QStringLiteral("People"), values);
    }
    chooseTable(People, QStringLiteral("People"));
}

// The label report takes no settings as arguments but reads them from the application state, so
// this comes before each print. The fields there are 16 bits wide, hence the casts.
void settings(int across, int spacing, int between)
{
    AppState &s = appState();
    s.LabelsAcross = qint16(across);
    s.LabelSpacing = qint16(spacing);
    s.LinesBetweenLabels = qint16(between);
}

// A PDF page's lines from the left margin (half an inch: 6 cells).
QStringList fromMargin(const QStringList &lines)
{
    // A line shorter than six characters becomes an empty one, so blank lines between labels keep
    // their place in the list.
    QStringList out;
    for (const QString &line : lines)
        out << line.mid(6);
    return out;
}

LabelPlan plan(const QStringList &boxes)
{
    return LabelPlan::fromBoxes(boxes);
}

// Columns count from 1, so the result is column - 1 characters long: pad("F1", 30) has 29. In a
// row of three the second piece is padded to 31, 30 characters, and the third label starts at 29 +
// 30 + 1 = 60. Text that is already longer is not cut.
QString pad(const QString &text, int column) // text so that the next starts at column
{
    return text.leftJustified(column - 1, u' ');
}
} // namespace

// The tests go from the parts, number reading, line plan and sheet columns, to whole runs of
// LabelReport::print(). A run takes its settings and records from the application state and its
// lines from the plan, and the test reads back a PDF file or the pages a recording device kept.
// Each test has its own environment with five people; one that needs another number calls
// createPeople() again.
class TstLabels : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createPeople(5);
    }
    // Runs after a failed test too, so global settings such as the delay of the progress bar are
    // put back here and not at the end of a test.
    void cleanup()
    {
        ReadProgress::setDelay(300);
        resetPrinting();
        resetAll();
        m_env.reset();
    }

    // The number is read from the start of the text after any blanks, and what follows is ignored:
    // 1.2.3 gives 1.2. Where no number can be read, as with a sign alone, the value is 0 and not
    // an error.
    void leadingNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("digits") << "3" << 3.0;
        QTest::newRow("blanks, then a fraction and text") << "  2.5 across" << 2.5;
        QTest::newRow("a sign") << "-4" << -4.0;
        QTest::newRow("a point first") << "+.5" << 0.5;
        QTest::newRow("no number") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("a second point ends it") << "1.2.3" << 1.2;
        QTest::newRow("only a sign") << "-x" << 0.0;
    }
    void leadingNumbers()
    {
        QFETCH(QString, text);
        QTEST(leadingNumber(text), "value");
    }

    void planSkipsEmptyNamesAndKeepsEveryOther()
    {
        // Names are split at semicolons and empty pieces dropped, so the first box gives two
        // names, not five pieces.
        const LabelPlan p = plan({";First;;Last;", "", "A;B;C;D;E"});
        // The plan has five lines even when fewer boxes are given.
        QCOMPARE(p.lines.size(), 5);
        QCOMPARE(p.lines[0], (QStringList {"First", "Last"}));
        QVERIFY(p.lines[1].isEmpty());
        QCOMPARE(p.lines[2], (QStringList {"A", "B", "C", "D", "E"})); // the fifth too
        // The height runs to the last box with a name. Box 2 is empty but counts, because box 3
        // follows; boxes 4 and 5 do not. Without names it is 0.
        QCOMPARE(p.height(), 3);
        QCOMPARE(plan({}).height(), 0);
        QCOMPARE(plan({"", "", "", "", "Zip"}).height(), 5);
    }

    void eachLabelFromItsOwnColumnCutToItsWidth()
    {
        LabelSheet sheet;
        sheet.across = 3;
        sheet.spacing = 30;
        sheet.pageColumns = 80;
        // A label starts at its index times the spacing, except the first, which starts at 1. The
        // first may fill columns 1 to 29, right up to its neighbour. The second has 30 to 58,
        // which keeps column 59 free, and the third has 60 to 80, 21 columns.
        QCOMPARE(sheet.startColumn(0), 1);
        QCOMPARE(sheet.startColumn(1), 30);
        QCOMPARE(sheet.startColumn(2), 60);
        QCOMPARE(sheet.width(0), 29);
        QCOMPARE(sheet.width(1), 29);
        QCOMPARE(sheet.width(2), 21); // the last one to the page's edge
        const QString a(40, u'a'), c(40, u'c');
        // The first value is cut from 40 characters to 29, and the second loses its trailing
        // blank. Filling up with blanks puts 29 + 1 + 29 = 59 characters before the third, so it
        // starts at 60.
        QCOMPARE(sheet.line({a, "b ", c}),
                 QString(29, u'a') + "b" + QString(29, u' ') + QString(21, u'c'));
        // An empty first label leaves the second at its own column.
        QCOMPARE(sheet.line({"", "b "}), QString(29, u' ') + "b");
        QVERIFY(sheet.fitsPage());
        // With 59 columns the third label's start at 60 lies just past the edge.
        sheet.pageColumns = 59;
        QVERIFY(!sheet.fitsPage());
    }

    void threeAcrossWithSpacing30OnEveryRow()
    {
        createPeople(6);
        settings(3, 30, 1);
        const QString pdf = m_env->path(QStringLiteral("labels.pdf"));
        printToPdf(pdf);
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First;Last", "City"})));
        // Six records make two rows of three, each with two lines of text. The blank line after
        // the second row leaves no trace in the text of the PDF.
        QCOMPARE(fromMargin(pdfText(pdf)),
                 (QStringList {pad("F1 L1", 30) + pad("F2 L2", 31) + "F3 L3",
                               pad("C1", 30) + pad("C2", 31) + "C3", "",
                               pad("F4 L4", 30) + pad("F5 L5", 31) + "F6 L6",
                               pad("C4", 30) + pad("C5", 31) + "C6"}));
        QCOMPARE(pdfPages(pdf), 1);
    }

    // Labels and the table list follow the order the record source carries; empty values
    // last.
    void reportsFollowTheOrder()
    {
        createPeople(6);
        settings(3, 30, 1);
        // Set after createPeople(), which ends by choosing the plain table. Only F2, F4 and F6
        // have a Zip, so falling order gives 6, 4, 2, and the nulls follow as 1, 3, 5.
        appState().RecordSource = QStringLiteral("SELECT * FROM People ORDER BY Zip DESC");
        const QString pdf = m_env->path(QStringLiteral("sorted.pdf"));
        printToPdf(pdf);
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First"})));
        QCOMPARE(fromMargin(pdfText(pdf)),
                 (QStringList {pad("F6", 30) + pad("F4", 31) + "F2", "",
                               pad("F1", 30) + pad("F3", 31) + "F5"}));
        auto device = printToText();
        QVERIFY(TableListReport::print({QStringLiteral("First"), QStringLiteral("Zip")}));
        QStringList firsts;
        // Picks the data lines. The column heading begins with F as well, so it is told apart by
        // the word First.
        for (const QString &line : device->text())
            if (line.trimmed().startsWith(u'F') && !line.contains(QLatin1String("First")))
                firsts << line.trimmed().section(u' ', 0, 0);
        QCOMPARE(firsts, (QStringList {"F6", "F4", "F2", "F1", "F3", "F5"}));
    }

    // Labels printed after a table list go to a file of their own, proposed from the
    // table and the report, not into the table list's file; the status bar says where.
    void labelsGoToTheirOwnFileAfterATableList()
    {
        settings(2, 20, 1);
        // One printer, held by reference and shared by both reports below, so a file name left in
        // it by the first job could reach the second.
        QPrinter &p = CurrentPrinter::printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(m_env->path(QStringLiteral("setup.pdf"))); // Printer SetUp's file
        QStringList proposals;
        // Stands in for the file dialog. The kept proposals show how often and in which order the
        // reports asked.
        filedialog::setFileDialogHandler(
            [&](filedialog::Purpose, const QString &, const QString &proposal, const QString &) {
                proposals << proposal;
                return proposal; // the user takes what is proposed
            });
        ScriptedMsgBox boxes;
        QVERIFY(TableListReport::print({QStringLiteral("First")}));
        const QString list = m_env->path(QStringLiteral("People table list.pdf"));
        QCOMPARE(CurrentPlace::message(), QStringLiteral("1 page to People table list.pdf"));
        QFile listFile(list);
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        // Kept to compare after the labels are printed: unchanged bytes show that the second job
        // did not write into this file.
        const QByteArray listBytes = listFile.readAll();
        listFile.close();

        QVERIFY(LabelReport::print(plan({"First"})));
        const QString labels = m_env->path(QStringLiteral("People labels.pdf"));
        QCOMPARE(proposals, (QStringList {list, labels}));
        QCOMPARE(fromMargin(pdfText(labels)).value(0), pad("F1", 20) + "F2");
        QVERIFY(listFile.open(QIODevice::ReadOnly));
        QCOMPARE(listFile.readAll(), listBytes);
        // No file appears under the name from Printer SetUp, as both jobs used the names proposed
        // to the user.
        QVERIFY(!QFileInfo::exists(m_env->path(QStringLiteral("setup.pdf"))));
        QCOMPARE(CurrentPlace::message(), QStringLiteral("1 page to People labels.pdf"));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    void twoAcrossPairsTheRecordsAndEndsWithTheLast()
    {
        settings(2, 20, 1);
        auto device = printToText(80, 60);
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First"})));
        // Five records in pairs leave F5 alone in the third row. A row is one line of text and one
        // blank line, so there are six lines.
        QCOMPARE(device->text(),
                 (QStringList {pad("F1", 20) + "F2", "", pad("F3", 20) + "F4", "", "F5", ""}));
        QVERIFY(device->finished());
    }

    void nullsPrintNothingAndRowsKeepTheirHeight()
    {
        // Zip is null on odd records: label 1 prints nothing on line 2 while label 2
        // does, and line 3 (no names) still prints, blank, so each row is 4 lines + 1.
        settings(2, 20, 1);
        auto device = printToText(80, 60);
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First;Zip", "Zip", "", "Last"})));
        // These are the first two rows. Values on a line are joined by one blank, and a null
        // leaves no blank behind: F1 stands alone beside F2 Z2.
        QCOMPARE(device->text().mid(0, 10),
                 (QStringList {pad("F1", 20) + "F2 Z2", pad("", 20) + "Z2", "",
                               pad("L1", 20) + "L2", "", pad("F3", 20) + "F4 Z4",
                               pad("", 20) + "Z4", "", pad("L3", 20) + "L4", ""}));
    }

    void allBoxesEmptyPrintOnlyBlankLines()
    {
        LabelSheet sheet;
        sheet.across = 2;
        sheet.spacing = 20;
        sheet.linesBetween = 3;
        // A height of 0 plus 3 lines between gives three blank lines for the row and nothing else.
        QCOMPARE(LabelReport::rowLines({{}, {}}, plan({}).height(), sheet),
                 (QStringList {"", "", ""}));
        settings(2, 20, 3);
        auto device = printToText();
        ScriptedMsgBox boxes;
        // A box that holds only a semicolon has no names and counts as empty.
        QVERIFY(LabelReport::print(plan({"", ";", ""})));
        QVERIFY(device->pages().isEmpty()); // no page holds anything to print
        QVERIFY(device->finished());
    }

    void aRowThatDoesNotFitStartsTheNextPage()
    {
        // Rows of 3 lines + 1 on 10-line pages: two rows, then the third at the top of
        // page 2 instead of split across the break.
        settings(1, 20, 1);
        auto device = printToText(80, 10);
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First", "Last", "City"})));
        QCOMPARE(device->pages().size(), 3);
        QCOMPARE(device->pages()[1].lines.mid(0, 3), (QStringList {"F3", "L3", "C3"}));
        QCOMPARE(device->pages()[2].lines.mid(0, 3), (QStringList {"F5", "L5", "C5"}));
    }

    void longValuesAreCutAtTheLabelsWidthOnly()
    {
        engine::Database db = engine::Database::open(People);
        {
            engine::Recordset rs = db.openRecordset(QStringLiteral("People"));
            // No move is needed before the edit, since the opened recordset stands on its first
            // record. It is F1 that turns into thirty x.
            rs.edit();
            rs.setText(QStringLiteral("First"), QString(30, u'x'));
            rs.update();
        }
        settings(3, 12, 1);
        auto device = printToText(30);
        ScriptedMsgBox boxes;
        // The second label starts at 12, so the first keeps 11 of its 30 characters and F2 follows
        // without a blank between them.
        QVERIFY(LabelReport::print(plan({"First"})));
        // Labels at 1, 12 and 24; the last one reaches column 30.
        QCOMPARE(device->text().first(), QString(11, u'x') + "F2" + QString(10, u' ') + "F3");
    }

    void fourOrMoreNamesInOneBoxAllPrint()
    {
        settings(1, 40, 1);
        auto device = printToText();
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan({"First;Last;City;Zip;First"})));
        // The first record has no Zip, so four values remain; the second shows all five, with
        // First printed twice as the box asks.
        QCOMPARE(device->text().mid(0, 4), (QStringList {"F1 L1 C1 F1", "", "F2 L2 C2 Z2 F2", ""}));
    }

    void refusalsOpenNoJob()
    {
        // One device serves all the refusals, so the check at the end covers them together.
        auto device = printToText();
        ScriptedMsgBox boxes;
        settings(0, 30, 1);
        boxes.expect(QStringLiteral("Must Enter # Across !"), QStringLiteral("Missing Number"), 1,
                     6);
        QVERIFY(!LabelReport::print(plan({"First"})));
        settings(2, 0, 1);
        boxes.expect(QStringLiteral("Must Enter # Spaces !"), QStringLiteral("Missing Number"), 1,
                     6);
        QVERIFY(!LabelReport::print(plan({"First"})));

        // The numbers must be valid again, or the print would be refused before it came to the
        // unknown field. That one is reported by an exception and not by a message box.
        settings(2, 30, 1);
        EXPECT_ENGINE_ERROR(LabelReport::print(plan({"First;Colour"})),
                            engine::ErrorCode::FieldNotFound);

        appState().RecordSource = QStringLiteral("SELECT * FROM People WHERE First = 'nobody'");
        boxes.expect(QStringLiteral("There are no records to print."), QStringLiteral("No Records"),
                     1, 6);
        QVERIFY(!LabelReport::print(plan({"First"})));
        QVERIFY(device->pages().isEmpty() && !device->finished() && !device->abandoned());
    }

    void cancelHalfWayLeavesNoFile()
    {
        createPeople(200);
        settings(2, 20, 1);
        const QString pdf = m_env->path(QStringLiteral("cancelled.pdf"));
        printToPdf(pdf);
        // The hook is asked while the job runs, and its false cancels. Here that happens when the
        // count done reaches 100, with 200 labels to print, so part of the output has been
        // produced by then.
        PrintProgress::setHook([](int done, int) { return done < 100; });
        ScriptedMsgBox boxes;
        QVERIFY(!LabelReport::print(plan({"First"})));
        QVERIFY(!QFile::exists(pdf));
        // Hidden files are listed as well, so a half-written PDF left under a hidden name would
        // also be found.
        QCOMPARE(QDir(m_env->root()).entryList({"*.pdf"}, QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // Labels need the count first: on a big set that waits with a progress bar, and
    // Cancel opens no job and says nothing.
    void cancelWhileCountingOpensNoJob()
    {
        createShop(QStringLiteral("BIG.Mdb"), 100000);
        chooseTable(QStringLiteral("BIG.Mdb"), QStringLiteral("Items"));
        settings(2, 20, 1);
        auto device = printToText();
        // Shows the bar without delay, so the test does not depend on how fast the machine counts.
        ReadProgress::setDelay(0);
        ScriptedMsgBox boxes;
        // Has to be set up before the print, which does not return until it is over. The flag is
        // checked below so that the test cannot pass without the bar having been seen.
        const auto shown = cancelReadingWhenShown();
        QVERIFY(!LabelReport::print(plan({"Name"})));
        QVERIFY(*shown);
        QVERIFY(!readingBar());
        QVERIFY(device->pages().isEmpty() && !device->finished() && !device->abandoned());
    }

    void labelsWiderThanThePageAskFirst()
    {
        settings(3, 30, 1);
        auto device = printToText(50);
        ScriptedMsgBox boxes;
        const QString text = QStringLiteral("Label 3 starts at column 60; the page holds 50.\n"
                                            "Its lines go on the next line.\n"
                                            "Fewer labels across, less spacing or landscape in "
                                            "Printer SetUp make the labels fit.");
        // The same question comes twice: the answer 2 gives up and prints nothing, 1 goes on.
        boxes.expect(text, QStringLiteral("Wider Than The Page"), 2, 1);
        QVERIFY(!LabelReport::print(plan({"First"})));
        QVERIFY(device->pages().isEmpty());
        boxes.expect(text, QStringLiteral("Wider Than The Page"), 1, 1);
        // F3 has 59 characters before it and the page takes 50, so 9 blanks and F3 move to the
        // next line. The blanks that would end the first line are dropped.
        QVERIFY(LabelReport::print(plan({"First"})));
        // Label 3 goes on where the line passes the page: nothing is lost.
        QCOMPARE(device->text().mid(0, 2),
                 (QStringList {pad("F1", 30) + "F2", QString(9, u' ') + "F3"}));
    }

    // Stock with 1/6-inch lines and 12 characters to the inch, at the half-inch margins
    // Printer SetUp starts with, as the help topic for labels gives the settings.
    void commonStockSettingsLandOnTheGrid_data()
    {
        QTest::addColumn<int>("pageSize");
        QTest::addColumn<int>("spacing");
        QTest::addColumn<int>("between");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("down");
        // label rectangles in points: first left, first top, width, height, pitch across, pitch
        // down
        QTest::addColumn<QList<double>>("stock");
        QTest::addColumn<QString>("help"); // the settings as the help topic gives them
        QTest::newRow("Letter, 3 x 10 (2 5/8 x 1 inch)")
            << int(QPageSize::Letter) << 33 << 1 << QStringList {"A", "B", "C", "D", "E"} << 10
            << QList<double> {13.5, 36, 189, 72, 198, 72}
            << "3 labels across, 33 spaces across, 1 line between; use line boxes 1 to 5.";
        // Box 1 stays empty to push the text down: its first line is at 36 + 12 = 48 points, below
        // the label's top at 42.94. Five lines and four between make 9 * 12 = 108, the pitch down.
        QTest::newRow("A4, 3 x 7 (63.5 x 38.1 mm)")
            << int(QPageSize::A4) << 31 << 4 << QStringList {"", "A", "B", "C", "D"} << 7
            << QList<double> {20.41, 42.94, 180, 108, 187.2, 108}
            << "3 labels across, 31 spaces across, 4 lines between; leave line box 1 empty";
    }
    void commonStockSettingsLandOnTheGrid()
    {
        QFETCH(int, pageSize);
        QFETCH(int, spacing);
        QFETCH(int, between);
        QFETCH(QStringList, boxes);
        QFETCH(int, down);
        QFETCH(QList<double>, stock);
        QFETCH(QString, help);
        // Ties the help text to the settings tried here, so neither can be changed without the
        // other.
        const HelpTopic *topic = HelpTopics::builtIn().topic(4500);
        QVERIFY(topic && topic->text.contains(help));
        const int perPage = 3 * down;
        // Every line of every label 25 characters long, the most the help topic allows.
        createDatabase(QStringLiteral("STOCK.Mdb"),
                       {table(QStringLiteral("Stock"),
                              {text("A"), text("B"), text("C"), text("D"), text("E")})});
        // Three records more than a sheet holds put one row on page 2, which shows that the second
        // page starts at the same place as the first.
        for (int i = 1; i <= perPage + 3; ++i) {
            QList<QPair<QString, QString>> values;
            // A value is the field's letter, the record's number and x up to 25 characters.
            // Without blanks it is one PDF word, from which the record can be read again.
            for (const char *f : {"A", "B", "C", "D", "E"})
                values.append(
                    {f, (QString::fromLatin1(f) + QString::number(i)).leftJustified(25, u'x')});
            addRecord(QStringLiteral("STOCK.Mdb"), QStringLiteral("Stock"), values);
        }
        chooseTable(QStringLiteral("STOCK.Mdb"), QStringLiteral("Stock"));
        settings(3, spacing, between);
        const QString pdf = m_env->path(QStringLiteral("stock.pdf"));
        printToPdf(pdf);
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::PageSizeId(pageSize)));
        ScriptedMsgBox boxes2;
        QVERIFY(LabelReport::print(plan(boxes)));

        const QList<PdfWord> words = pdfWords(pdf);
        // Four fields print on both sheets. On Letter box 1 is in use as well and adds a fifth: 33
        // * 5 = 165 words there, 24 * 4 = 96 on A4.
        QCOMPARE(words.size(), (perPage + 3) * 4 + (boxes.first().isEmpty() ? 0 : perPage + 3));
        for (const PdfWord &w : words) {
            // For record 32 on Letter the slot is 31 % 30 = 1 and the page 31 / 30 + 1 = 2. It is
            // the second label of the top row, with its left edge at 13.5 + 198 = 211.5 points.
            const int record = w.text.mid(1).section(u'x', 0, 0).toInt();
            const int slot = (record - 1) % perPage;
            QCOMPARE(w.page, (record - 1) / perPage + 1);
            const double left = stock[0] + (slot % 3) * stock[4];
            const double top = stock[1] + (slot / 3) * stock[5];
            const QString where = QStringLiteral("%1 at %2,%3 - %4,%5")
                                      .arg(w.text)
                                      .arg(w.xMin)
                                      .arg(w.yMin)
                                      .arg(w.xMax)
                                      .arg(w.yMax);
            constexpr double e = 0.01; // pdftotext's rounding
            // The whole word has to lie inside the label, not only its start, so text that is too
            // wide or a row that drifts down the page fails here.
            QVERIFY2(w.xMin >= left - e && w.xMax <= left + stock[2] + e, qPrintable(where));
            QVERIFY2(w.yMin >= top - e && w.yMax <= top + stock[3] + e, qPrintable(where));
        }
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstLabels)
#include "tst_labels.moc"
