// Labels on sheets of label stock from the installed catalogue: where each label's words
// land on the printed PDF, closing up empty lines, a partly used sheet, and the paper.
#include "support_reports.h"

#include "platform/dialogs/CurrentPrinter.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/LabelBarcode.h"
#include "reports/LabelPlan.h"
#include "reports/LabelReport.h"
#include "reports/LabelStock.h"
#include "reports/StockLabels.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QTest>

using namespace fixtures;

namespace {
const QString File = QStringLiteral("SHEETS.Mdb");

// Record i: A "A<i>-" and a long run of W (wider than any label), B "B<i>", C "C<i>", D
// "D<i>" on even records only.
void createSheets(int count)
{
    QFile::remove(File);
    createDatabase(File,
                   {table(QStringLiteral("Sheets"),
                          {text(QStringLiteral("A"), 120), text(QStringLiteral("B"), 30),
                           text(QStringLiteral("C"), 30), text(QStringLiteral("D"), 30)})});
    for (int i = 1; i <= count; ++i) {
        // The dash closes the number, so the record can still be read from a value cut short on
        // the label: "A12-WWW" is record 12. The hundred Ws hold no space, so the line stays one
        // word in the PDF.
        QList<QPair<QString, QString>> values {
            {"A", QStringLiteral("A%1-").arg(i) + QString(100, u'W')},
            {"B", QStringLiteral("B%1").arg(i)},
            {"C", QStringLiteral("C%1").arg(i)}};
        if (i % 2 == 0)
            values.append({"D", QStringLiteral("D%1").arg(i)});
        addRecord(File, QStringLiteral("Sheets"), values);
    }
    chooseTable(File, QStringLiteral("Sheets"));
}

// Record i: Name "N<i>", Code the i-th value (an empty one stays null).
void createCodes(const QStringList &codes)
{
    QFile::remove(File);
    // Code is a Memo because some values run to thousands of characters, far past the 30 allowed
    // for Name.
    createDatabase(
        File,
        {table(QStringLiteral("Codes"),
               {text(QStringLiteral("Name"), 30), field(QStringLiteral("Code"), engine::Memo)})});
    for (qsizetype i = 0; i < codes.size(); ++i) {
        QList<QPair<QString, QString>> values {{"Name", QStringLiteral("N%1").arg(i + 1)}};
        if (!codes[i].isEmpty())
            values.append({"Code", codes[i]});
        addRecord(File, QStringLiteral("Codes"), values);
    }
    chooseTable(File, QStringLiteral("Codes"));
}

// Reads the catalogue on the first call and keeps it until the program ends, so the tests share
// one copy.
const LabelCatalogue &catalogue()
{
    static const LabelCatalogue c = LabelCatalogue::read();
    return c;
}

// An unknown maker or product leaves the default stock in the result without any error, which is
// why everyWordLandsInsideItsLabel checks labelsPerSheet() before it takes the first layout.
StockPrint stockPrint(const QString &maker, const QString &product)
{
    const LabelStock *stock = catalogue().find(maker, product);
    StockPrint p;
    if (stock)
        p.stock = *stock;
    return p;
}

// Drops the letter and reads the digits up to the first dash, so "A12-WW" gives 12 and "B7" gives
// 7. Text without a number there gives 0, which the caller's range check rejects.
int recordOf(const QString &word)
{
    return word.mid(1).section(u'-', 0, 0).toInt();
}

// Takes the text after the "Page size:" label in what pdfinfo prints. If the tool is not installed
// or reports no such line, the result is empty and the comparison in the test fails.
QString pdfPageSize(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    p.waitForFinished(30000);
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(QLatin1String("Page size:")))
            return line.mid(10).trimmed();
    return QString();
}
} // namespace

// The tests use two kinds of output: printToText records texts, bars and outlines with their
// coordinates, for exact checks, while printToPdf writes a file that pdfinfo, pdftoppm and zbarimg
// read back. Those programs must be installed.
class TstStockLabels : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        // A failure in init makes QtTest skip the test function, so a missing catalogue is
        // reported with the folder searched and not as wrong positions.
        QVERIFY2(catalogue().found(), qPrintable(LabelCatalogue::defaultFolder()));
    }
    void cleanup()
    {
        resetPrinting();
        resetAll();
        m_env.reset();
    }

    // A sheet and a bit: every word of every label inside that label's rectangle, each
    // row exactly one pitch below the one before, on the stock's own paper whatever
    // Printer SetUp's paper is.
    void everyWordLandsInsideItsLabel_data()
    {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("setUpPaper");
        QTest::addColumn<QString>("pageSize");
        // Each row sets the printer up for the paper the stock does not use, so a page size taken
        // from the printer would show up as the wrong one.
        QTest::newRow("US Letter, Avery 5160 3 x 10")
            << "Avery"
            << "5160" << int(QPageSize::A4) << "612 x 792 pts (letter)";
        QTest::newRow("A4, Zweckform 3475 3 x 8")
            << "Zweckform"
            << "3475" << int(QPageSize::Letter) << "595 x 842 pts (A4)";
    }
    void everyWordLandsInsideItsLabel()
    {
        QFETCH(QString, maker);
        QFETCH(QString, product);
        QFETCH(int, setUpPaper);
        QFETCH(QString, pageSize);
        const StockPrint print = stockPrint(maker, product);
        QVERIFY(print.stock.labelsPerSheet() > 0);
        const int perSheet = print.stock.labelsPerSheet();
        const int across = print.stock.layouts.first().across;
        // A full sheet, then one full row and a single label on the second: for 3 x 10 that is 30
        // + 3 + 1 = 34 records.
        createSheets(perSheet + across + 1);
        const QString pdf = m_env->path(QStringLiteral("sheet.pdf"));
        printToPdf(pdf);
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::PageSizeId(setUpPaper)));
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(LabelPlan::fromBoxes({"A", "B", "C", "D"}), nullptr, &print));

        QCOMPARE(pdfPageSize(pdf), pageSize);
        const QList<PdfWord> words = pdfWords(pdf);
        QHash<int, int> perRecord;
        QHash<int, double> firstTop; // of each record's first word
        for (const PdfWord &w : words) {
            const int record = recordOf(w.text);
            QVERIFY2(record >= 1 && record <= perSheet + across + 1, qPrintable(w.text));
            ++perRecord[record];
            // Records count from 1 and slots from 0. With 30 labels a sheet, record 31 has slot 0
            // on page 2, and record 34 has slot 3, the start of the second row.
            const int slot = (record - 1) % perSheet;
            QCOMPARE(w.page, (record - 1) / perSheet + 1);
            const QRectF r = print.stock.labelRect(slot);
            const QString where = QStringLiteral("%1 at %2,%3 - %4,%5 in %6,%7 - %8,%9")
                                      .arg(w.text.left(12))
                                      .arg(w.xMin)
                                      .arg(w.yMin)
                                      .arg(w.xMax)
                                      .arg(w.yMax)
                                      .arg(r.left())
                                      .arg(r.top())
                                      .arg(r.right())
                                      .arg(r.bottom());
            constexpr double e = 0.01; // pdftotext's rounding
            QVERIFY2(w.xMin >= r.left() - e && w.xMax <= r.right() + e, qPrintable(where));
            QVERIFY2(w.yMin >= r.top() - e && w.yMax <= r.bottom() + e, qPrintable(where));
            // A is the first box of the plan, so its top marks the label's first line and serves
            // to measure the distance between rows.
            if (w.text.startsWith(u'A'))
                firstTop.insert(record, w.yMin);
        }
        // Odd records have no D and so three words. The exact count also catches words that are
        // missing, printed twice or split in two.
        for (int record = 1; record <= perSheet + across + 1; ++record)
            QCOMPARE(perRecord.value(record), record % 2 == 0 ? 4 : 3);
        // The last row of the first sheet: exactly its rows of pitch below the first.
        const LabelStockLayout &l = print.stock.layouts.first();
        // With 3 columns and 10 rows, column 0 compares record 9 * 3 + 0 + 1 = 28 with record 1,
        // which must lie 9 * dy higher. Two tops, each rounded by up to 0.01, explain the
        // tolerance of 0.02.
        for (int column = 0; column < across; ++column) {
            const int last = (l.down - 1) * across + column + 1;
            QVERIFY(qAbs(firstTop.value(last) - firstTop.value(column + 1) - (l.down - 1) * l.dy)
                    < 0.02);
        }
    }

    // Lines of empty fields give their room to the lines below, unless that is turned off;
    // a line is never printed past the label's right edge.
    void emptyLinesCloseUp_data()
    {
        QTest::addColumn<bool>("closeUp");
        QTest::addColumn<int>("oddRecordsCLine"); // where C prints when D and B are empty
        QTest::newRow("closed up") << true << 0;
        QTest::newRow("kept") << false << 2;
    }
    void emptyLinesCloseUp()
    {
        QFETCH(bool, closeUp);
        QFETCH(int, oddRecordsCLine);
        createSheets(4);
        StockPrint print = stockPrint("Avery", "5160");
        print.closeUp = closeUp;
        const auto device = printToText();
        ScriptedMsgBox boxes;
        // Line 1 and 2 of the odd records are empty: D is null there, and so is E.
        QVERIFY(LabelReport::print(LabelPlan::fromBoxes({"D", "D", "C", "A"}), nullptr, &print));
        QCOMPARE(device->pages().size(), 1);
        const QList<PageDevice::SheetText> texts = device->pages().first().sheetTexts;
        // Blank lines add no text entry even when their room is kept, so both rows expect 12.
        QCOMPARE(texts.size(), 4 * 2 + 2 * 2); // C and A on each, D twice on the even
        const qreal size = texts.first().pointSize;
        QVERIFY(size > 0 && size <= StockLabels::MaxPointSize);
        const qreal pitch = PageDevice::sheetAscent(size) + PageDevice::sheetDescent(size);
        // Labels 0 and 1 stand side by side, so records 1 and 2 start at the same height and their
        // baselines can be compared directly.
        const QRectF area1 = StockLabels::textArea(print.stock, print.stock.labelRect(0));
        const QRectF area2 = StockLabels::textArea(print.stock, print.stock.labelRect(1));
        qreal firstOf1 = -1, firstOf2 = -1;
        for (const PageDevice::SheetText &t : texts) {
            QVERIFY(t.pointSize == size);
            // The hundred Ws are wider than a label, so this holds only when the A line was cut.
            QVERIFY2(PageDevice::sheetTextWidth(t.text, size) <= area1.width() + 1e-9,
                     qPrintable(t.text));
            if (t.text == QLatin1String("D2") && firstOf2 < 0)
                firstOf2 = t.baseline.y();
            if (t.text == QLatin1String("C1"))
                firstOf1 = t.baseline.y();
            if (t.text.startsWith(QLatin1String("A2-")))
                QCOMPARE(t.baseline.x(), area2.left());
        }
        QVERIFY(firstOf1 > 0 && firstOf2 > 0);
        QVERIFY(qAbs(firstOf1 - (firstOf2 + oddRecordsCLine * pitch)) < 1e-9);
    }

    // "Start at label n" uses a partly used sheet; the next sheet starts at its first label.
    void startAtLabelN()
    {
        StockPrint print = stockPrint("Avery", "5160");
        const int perSheet = print.stock.labelsPerSheet();
        // With 30 labels a sheet, 27 records starting at label 5 fill the remaining 26 places,
        // slots 4 to 29, and leave one record for the second sheet.
        createSheets(perSheet - 3);
        print.startAt = 5;
        const auto device = printToText();
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(LabelPlan::fromBoxes({"B"}), nullptr, &print));
        QCOMPARE(device->pages().size(), 2);
        auto inside = [&](const PageDevice::SheetText &t, int slot) {
            return print.stock.labelRect(slot).contains(t.baseline);
        };
        const auto &first = device->pages()[0].sheetTexts;
        const auto &second = device->pages()[1].sheetTexts;
        QCOMPARE(first.size(), perSheet - 4);
        QCOMPARE(first.first().text, QStringLiteral("B1"));
        QVERIFY(inside(first.first(), 4));
        QVERIFY(inside(first.last(), perSheet - 1));
        QCOMPARE(second.size(), 1);
        QVERIFY(inside(second.first(), 0));
    }

    // A printer set up for another paper is named in the question before the job.
    void aPrinterWithOtherPaperIsNamed_data()
    {
        QTest::addColumn<int>("setUpPaper");
        QTest::addColumn<QString>("question");
        const QString ask = QStringLiteral("Print Sheets labels on the printer office?");
        QTest::newRow("same paper") << int(QPageSize::Letter) << ask;
        QTest::newRow("other paper") << int(QPageSize::A4)
                                     << ask
                + "\nThe printer office is set up for A4 paper; these sheets are US Letter. "
                  "Put US Letter sheets in first.";
    }
    void aPrinterWithOtherPaperIsNamed()
    {
        QFETCH(int, setUpPaper);
        QFETCH(QString, question);
        createSheets(2);
        const StockPrint print = stockPrint("Avery", "5160");
        CurrentPrinter::printer().setPageSize(QPageSize(QPageSize::PageSizeId(setUpPaper)));
        // Names the queue, so the question's wording does not depend on the printers installed.
        PrintDestination::setQueueHook([] { return QStringLiteral("office"); });
        ScriptedMsgBox boxes;
        boxes.expect(question, QStringLiteral("Print"), 2, 1);
        QVERIFY(!LabelReport::print(LabelPlan::fromBoxes({"B"}), nullptr, &print));
    }

    // The alignment page: every label's outline as the template has it, a cross at each
    // centre; drawn as lines on the PDF, on the sheet's paper.
    void alignmentOutlinesMatchTheTemplate_data()
    {
        QTest::addColumn<int>("shape");
        QTest::newRow("rectangles") << int(LabelStock::Shape::Rectangle);
        QTest::newRow("round labels") << int(LabelStock::Shape::Round);
    }
    void alignmentOutlinesMatchTheTemplate()
    {
        QFETCH(int, shape);
        const LabelStock *stock = nullptr;
        // Takes the first stock of the wanted shape with several labels and no equivalentOf, so
        // the test does not depend on a particular product; if none fits, it fails below.
        for (const LabelStock &s : catalogue().stocks())
            if (int(s.shape) == shape && s.labelsPerSheet() > 1 && s.equivalentOf.isEmpty()) {
                stock = &s;
                break;
            }
        QVERIFY(stock);
        const auto device = printToText();
        QVERIFY(StockLabels::printAlignmentPage(*stock, {}));
        QCOMPARE(device->pages().size(), 1);
        const QList<QPolygonF> parts = device->pages().first().sheetOutlines.toSubpathPolygons();
        // Three subpaths for each label: its outline and the two arms of its cross.
        QCOMPARE(parts.size(), stock->labelsPerSheet() * 3);
        QList<QRectF> outlines, crosses;
        // Arms and outlines are told apart by size: a part no more than 8.01 points in both
        // directions counts as an arm. The chosen stock's labels must therefore be larger than
        // that in at least one direction.
        for (const QPolygonF &part : parts)
            (part.boundingRect().width() > 8.01 || part.boundingRect().height() > 8.01 ? outlines
                                                                                       : crosses)
                .append(part.boundingRect());
        // Compares edges with a tolerance, since a round outline reaches this point as a polygon
        // made from curves.
        auto near = [](const QRectF &a, const QRectF &b) {
            return qAbs(a.left() - b.left()) < 0.01 && qAbs(a.top() - b.top()) < 0.01
                && qAbs(a.right() - b.right()) < 0.01 && qAbs(a.bottom() - b.bottom()) < 0.01;
        };
        for (int n = 0; n < stock->labelsPerSheet(); ++n) {
            const QRectF label = stock->labelRect(n);
            QVERIFY2(std::any_of(outlines.begin(), outlines.end(),
                                 [&](const QRectF &r) { return near(r, label); }),
                     qPrintable(stock->displayName() + QString::number(n)));
            int armsAtCentre = 0;
            for (const QRectF &arm : crosses)
                armsAtCentre += qAbs(arm.center().x() - label.center().x()) < 0.01
                    && qAbs(arm.center().y() - label.center().y()) < 0.01;
            QCOMPARE(armsAtCentre, 2);
        }

        // On paper: dark where the first label's cross and top edge are, white in between.
        resetPrinting();
        const QString pdf = m_env->path(QStringLiteral("align.pdf"));
        printToPdf(pdf);
        QVERIFY(StockLabels::printAlignmentPage(*stock, {}));
        QCOMPARE(pdfPages(pdf), 1);
        QProcess raster;
        // 288 dots per inch is 4 pixels to a point, which is the factor used below. With
        // -singlefile the output name gets no page number, so the file is align.pgm.
        raster.start(QStringLiteral("pdftoppm"),
                     {"-r", "288", "-gray", "-singlefile", pdf, m_env->path("align")});
        QVERIFY(raster.waitForFinished(30000) && raster.exitCode() == 0);
        const QImage page(m_env->path("align.pgm"));
        QVERIFY(!page.isNull());
        // A line a quarter point wide is one pixel here, wherever it falls between two.
        auto dark = [&](QPointF points) {
            // The point (100, 50) becomes pixel (400, 200). The darkest pixel of the 5 x 5 square
            // around it decides, and pixels off the page are skipped; if none is valid, the value
            // stays 255 and counts as white.
            const QPoint at = (points * 4).toPoint();
            int least = 255;
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy)
                    if (page.valid(at + QPoint(dx, dy)))
                        least = std::min(least, qGray(page.pixel(at + QPoint(dx, dy))));
            return least < 160;
        };
        const QRectF first = stock->labelRect(0);
        QVERIFY(dark(first.center()));
        QVERIFY(dark(QPointF(first.center().x(), first.top())));
        // A quarter of the size away from the centre lies between cross and edge, even on a round
        // label: with radius r the point is about 0.7 r out.
        QVERIFY(!dark(first.center() + QPointF(first.width() / 4, first.height() / 4 - 1)));
    }

    // The printer's offset moves every label, and the alignment page, by the same amount.
    void theOffsetMovesEveryLabel()
    {
        createSheets(40);
        StockPrint print = stockPrint("Avery", "5160");
        auto plain = printToText();
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(LabelPlan::fromBoxes({"A", "B", "C", "D"}), nullptr, &print));
        // 5.5 mm to the right and 2 mm up, turned into points: about 15.59 and -5.67. Unequal
        // sizes with opposite signs would reveal swapped axes or a lost sign.
        const QPointF offset(5.5 * 72 / 25.4, -2 * 72 / 25.4);
        print.offset = offset;
        // A second call gives the next job its own device, while plain keeps the pages of the
        // first job for comparison.
        auto moved = printToText();
        QVERIFY(LabelReport::print(LabelPlan::fromBoxes({"A", "B", "C", "D"}), nullptr, &print));
        QCOMPARE(moved->pages().size(), 2);
        for (int page = 0; page < 2; ++page) {
            const auto &before = plain->pages()[page].sheetTexts;
            const auto &after = moved->pages()[page].sheetTexts;
            QCOMPARE(after.size(), before.size());
            // Texts are paired by their index, so the text must match before the positions are
            // compared. What remains after taking off the offset may only be rounding.
            for (qsizetype i = 0; i < after.size(); ++i) {
                QCOMPARE(after[i].text, before[i].text);
                const QPointF d = after[i].baseline - before[i].baseline - offset;
                QVERIFY(qAbs(d.x()) < 1e-9 && qAbs(d.y()) < 1e-9);
            }
        }
        const QRectF a = StockLabels::alignmentOutlines(print.stock).boundingRect();
        const QRectF b = StockLabels::alignmentOutlines(print.stock, offset).boundingRect();
        // The unchanged width shows that the outlines are shifted and not stretched.
        QVERIFY(qAbs(b.left() - a.left() - offset.x()) < 1e-9
                && qAbs(b.top() - a.top() - offset.y()) < 1e-9
                && qAbs(b.width() - a.width()) < 1e-9);
    }

    // A barcode line printed to PDF and rasterised reads back as the field's value, each
    // symbol inside its own label.
    void barcodesDecodeToTheFieldsValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("decoded");
        QTest::newRow("Code 128") << int(LabelBarcode::Kind::Code128)
                                  << QStringList {"ART-1001", "ART-1002", "b-77/x"}
                                  << QStringList {"ART-1001", "ART-1002", "b-77/x"};
        // The 12-digit value gains its check digit: 5+0+2+4+2+4 = 17, plus 3 times 9+1+3+1+3+5 =
        // 66, makes 83, and 7 brings that to 90, so it reads back as 5901234123457.
        QTest::newRow("EAN-13, with and without the check digit")
            << int(LabelBarcode::Kind::Ean13)
            << QStringList {"4006381333931", "590123412345", "9780201379624"}
            << QStringList {"4006381333931", "5901234123457", "9780201379624"};
        QTest::newRow("QR Code") << int(LabelBarcode::Kind::Qr)
                                 << QStringList {"https://example.org/item/1", "Item 2; two",
                                                 QString(120, u'Q')}
                                 << QStringList {"https://example.org/item/1", "Item 2; two",
                                                 QString(120, u'Q')};
    }
    void barcodesDecodeToTheFieldsValues()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, values);
        QFETCH(QStringList, decoded);
        createCodes(values);
        StockPrint print = stockPrint("Avery", "5160");
        // One kind for each box of the plan, in order: Name is printed as text and Code as a
        // symbol.
        print.kinds = {LabelBarcode::Kind::Text, LabelBarcode::Kind(kind)};
        const LabelPlan plan = LabelPlan::fromBoxes({"Name", "Code"});

        const auto device = printToText();
        ScriptedMsgBox boxes;
        QVERIFY(LabelReport::print(plan, nullptr, &print));
        const PageDevice::Page &page = device->pages().first();
        // One text per label, the name: the value of Code is not also written out beside its
        // symbol.
        QCOMPARE(page.sheetTexts.size(), values.size());
        QVERIFY(!page.sheetBars.isEmpty());
        for (const QRectF &bar : page.sheetBars) {
            // Looks for the label that holds the whole bar; -1 left over means the bar crosses an
            // edge or lies outside the labels in use.
            int in = -1;
            for (int n = 0; n < values.size(); ++n)
                if (print.stock.labelRect(n).contains(bar))
                    in = n;
            QVERIFY(in >= 0);
        }

        resetPrinting();
        const QString pdf = m_env->path(QStringLiteral("codes.pdf"));
        printToPdf(pdf);
        QVERIFY(LabelReport::print(plan, nullptr, &print));
        QProcess raster;
        raster.start(QStringLiteral("pdftoppm"),
                     {"-r", "300", "-gray", "-singlefile", pdf, m_env->path("codes")});
        QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
        QProcess zbar;
        // --raw leaves out the name of the symbology, so the output is one value to a line.
        zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", m_env->path("codes.pgm")});
        QVERIFY(zbar.waitForFinished(60000));
        QStringList read = QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n');
        read.removeAll(QString());
        // The order in which symbols are found on the page is not part of the test, so both lists
        // are sorted.
        read.sort();
        decoded.sort();
        QCOMPARE(read, decoded);
    }

    // A value a symbology cannot hold is named with its record and field before any job.
    void badBarcodeValuesAreRefusedFirst_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");
        QTest::newRow("EAN-13 with letters") << int(LabelBarcode::Kind::Ean13) << "40063813339AB";
        // The right last digit here is 1, as in the good value used by the test.
        QTest::newRow("EAN-13 with a wrong check digit")
            << int(LabelBarcode::Kind::Ean13) << "4006381333932";
        QTest::newRow("EAN-13 too short") << int(LabelBarcode::Kind::Ean13) << "4006381";
        QTest::newRow("Code 128 beyond Latin-1") << int(LabelBarcode::Kind::Code128) << "Ω-1";
        QTest::newRow("QR Code too long") << int(LabelBarcode::Kind::Qr) << QString(8000, u'x');
    }
    void badBarcodeValuesAreRefusedFirst()
    {
        QFETCH(int, kind);
        QFETCH(QString, value);
        // Records around the bad one need values the same kind accepts, or the refusal would name
        // one of them.
        const QString good = kind == int(LabelBarcode::Kind::Ean13) ? "4006381333931" : "A1";
        // Record 2 has no value: it must pass without complaint yet still count, so the bad value
        // is reported as record 3.
        createCodes({good, QString(), value, good});
        StockPrint print = stockPrint("Avery", "5160");
        print.kinds = {LabelBarcode::Kind::Text, LabelBarcode::Kind(kind)};
        const auto device = printToText();
        ScriptedMsgBox boxes;
        QVERIFY(!LabelReport::print(LabelPlan::fromBoxes({"Name", "Code"}), nullptr, &print));
        QCOMPARE(boxes.unexpected().size(), 1);
        const ScriptedMsgBox::Box box = boxes.unexpected().first();
        const QString start
            = QStringLiteral("Record 3: the value \"%1\" of Code cannot be printed as %2 (")
                  .arg(value, LabelBarcode::name(LabelBarcode::Kind(kind)));
        // Past the opening bracket there must be more than three characters, so a reason has to be
        // given. A failure shows just the first 200 because a value can have 8000.
        QVERIFY2(box.text.startsWith(start) && box.text.size() > start.size() + 3,
                 qPrintable(box.text.left(200)));
        QCOMPARE(box.title, QStringLiteral("Barcode"));
        boxes.clear();
        QVERIFY(device->pages().isEmpty() && !device->finished());
    }

    // The print's quick check of QR values answers as encoding them does, up to the
    // length it takes on trust and just past it.
    void qrCheckAgreesWithEncoding_data()
    {
        QTest::addColumn<QString>("value");
        // In UTF-8 the first four rows come to 2,900, 2,900, 2,898 and 2,900 bytes, at one, two,
        // three and two bytes a character.
        QTest::newRow("2,900 ASCII letters") << QString(2900, u'x');
        QTest::newRow("1,450 Greek letters") << QString(1450, QChar(0x3A9));
        QTest::newRow("966 CJK characters") << QString(966, QChar(0x6F22));
        QTest::newRow("1,450 Latin-1 letters") << QString(1450, QChar(0xE9));
        QTest::newRow("a mix") << (QString(700, QChar(0x3A9)) + QString(1400, u'7')
                                   + QString(100, QChar(0x20AC)));
        QTest::newRow("past the trust, 3,000 letters") << QString(3000, u'x');
        QTest::newRow("past the trust, 7,000 digits") << QString(7000, u'1');
    }
    void qrCheckAgreesWithEncoding()
    {
        QFETCH(QString, value);
        LabelBarcode code;
        QString why;
        const bool encoded = code.encode(LabelBarcode::Kind::Qr, value, &why);
        // The expected answer is whatever encoding gave, not a fixed one. check runs on a new
        // LabelBarcode, so nothing left in the encoded object can sway it.
        QCOMPARE(LabelBarcode().check(LabelBarcode::Kind::Qr, value), encoded);
    }

    void cutKeepsTheLongestFittingStart()
    {
        // The limit is the exact width of "Hello", so that word must still fit. Trailing spaces
        // are dropped from the result, 0.01 less costs the last letter, and no width leaves
        // nothing.
        const qreal w = PageDevice::sheetTextWidth(QStringLiteral("Hello"), 10);
        QCOMPARE(StockLabels::cut(QStringLiteral("Hello world  "), w, 10), QStringLiteral("Hello"));
        QCOMPARE(StockLabels::cut(QStringLiteral("Hello "), w, 10), QStringLiteral("Hello"));
        QCOMPARE(StockLabels::cut(QStringLiteral("Hello"), w - 0.01, 10), QStringLiteral("Hell"));
        QCOMPARE(StockLabels::cut(QStringLiteral("Hello"), 0, 10), QString());
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstStockLabels)
#include "tst_stocklabels.moc"
