// The custom page, driven by object name, with its pages read back from a PDF file.
#include "support_reports.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/controls/DragLabel.h"
#include "platform/controls/SSCommand.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/FormRegistry.h"
#include "platform/frame/Twips.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/Form11.h"
#include "reports/Form3.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPalette>
#include <QProcess>
#include <QTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");

// The Reports window's "Run Report" for a custom page with these picks.
Form3 &customPage(const QStringList &fields, const QString &title = {}, const QString &date = {})
{
    // Title and date reach the page only through the application state, so they are set before the
    // buttons that build it are clicked.
    AppState &s = appState();
    s.ReportType = ReportType::CustomPage;
    s.ReportTitle = title;
    s.ReportDate = date;
    Form11 &r = Forms::get<Form11>();
    r.showForm();
    r.Command3D2->click(); // Choose Fields
    pickFields(r, fields);
    r.Command3D3->click();
    // With no page there is nothing to return a reference to, so qFatal ends the whole test
    // program. Tests keep the reference over a second run and read the new state through it.
    Form3 *page = Forms::ifLoaded<Form3>();
    if (!page)
        qFatal("Run Report showed no custom page");
    return *page;
}

// Acts out a left-button drag to a point given in twips. Both events are sent directly, so each is
// handled before sendEvent returns and the data on the stack outlives them.
void drop(Form3 &page, DragLabel *label, int xTwips, int yTwips)
{
    QMimeData data;
    // The drag carries the label's address as decimal text, which has a meaning only inside this
    // process and while the label exists.
    data.setData(DragLabel::mimeType(), QByteArray::number(quintptr(label)));
    const QPoint at(twips::toPixelsX(xTwips), twips::toPixelsY(yTwips));
    // The drop goes to the widget that took the drag's entry.
    QDragEnterEvent enter(at, Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&page, &enter);
    QDropEvent event(QPointF(at), Qt::MoveAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&page, &event);
}

QList<PdfWord> wordsOfPage(const QList<PdfWord> &words, int page)
{
    QList<PdfWord> out;
    for (const PdfWord &w : words)
        if (w.page == page)
            out << w;
    return out;
}

// Throws when it is given its second page, as a full disk would.
class FailingDevice : public TextPageDevice
{
public:
    // The base class records the pages it prints, so pages() is empty for the first one, which
    // goes through. The throw comes before the base call, so the second is not recorded.
    void printPage(const Page &page) override
    {
        if (!pages().isEmpty())
            throw engine::EngineError(engine::ErrorCode::IoFailure, QStringLiteral("page 2"));
        TextPageDevice::printPage(page);
    }
};
} // namespace

// Each test builds a page through the Reports window, acts on it as a user would and checks the
// labels, a PDF file or a recording device. Qt runs init() and cleanup() around each test slot, so
// a test starts with its own frame and three records and may edit them freely.
class TstForm3 : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_frame = std::make_unique<GuiTestFrame>(GuiTestFrame::Shown);
        createShop(Shop, 3);
        chooseTable(Shop, QStringLiteral("Items"));
    }
    // Runs after a test that stopped at a failed check too. The dialog hook can refer to a local
    // of the finished test, so it has to go before the next one starts.
    void cleanup()
    {
        ReadProgress::setDelay(300);
        resetPrinting();
        PrinterDialog::setHook({});
        m_frame.reset();
    }

    void showsExactlyThisRunsLabels()
    {
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name", "Maker", "Price"}, QStringLiteral("Stock list"),
                                 QStringLiteral("1/2/2025"));
        QCOMPARE(page.caption(), QStringLiteral("Custom Page"));
        QVERIFY(page.isVisible() && !Forms::get<Form11>().isVisible());
        QCOMPARE(page.Label1[1]->caption(), QStringLiteral("Maker"));
        // Three picks fill labels 0 to 2. isHidden() is asked for label 3 because it tells that
        // the label itself was hidden, where isVisible() would also be false with the page out of
        // sight.
        QVERIFY(page.Label1[2]->isVisible() && page.Label1[3]->isHidden());
        QCOMPARE(page.Label4->caption(), QStringLiteral("Stock list"));
        QVERIFY(page.Label4->isVisible() && page.Label5->isVisible());
        const QList<int> where {page.Label1[9]->leftTwips(),  page.Label1[9]->topTwips(),
                                page.Label1[23]->leftTwips(), page.Label1[23]->topTwips(),
                                page.Label1[0]->widthTwips(), page.Label1[0]->heightTwips()};
        // In twips: label 9 at 2760, 960, label 23 at 5280, 3840, and a size of 1455 by 375, which
        // gives the half sizes 727 and 187 used in the drops below.
        QCOMPARE(where, (QList<int> {2760, 960, 5280, 3840, 1455, 375}));

        // A later run with fewer fields and no title shows only its own.
        page.Command3D3->click(); // Exit: back to the Reports window
        QVERIFY(!page.isVisible() && Forms::get<Form11>().isVisible());
        customPage({"Stock"}, {}, QStringLiteral("today"));
        QVERIFY(page.Label1[0]->isVisible() && page.Label1[1]->isHidden()
                && page.Label1[2]->isHidden());
        QVERIFY(page.Label4->isHidden() && page.Label5->isVisible());
        QCOMPARE(page.fields(), (QStringList {"Stock"}));

        QStringList thirty;
        for (int i = 0; i < 30; ++i)
            thirty << QStringLiteral("Name");
        customPage(thirty);
        // Thirty picks are cut to 24, which fills Label1 up to index 23.
        QCOMPARE(appState().SelectedFieldCount, qint16(24));
        QVERIFY(page.Label1[23]->isVisible());
        // Two pixels in from the bottom left corner the click meets the bare page. A double click
        // there leaves the page as Exit does.
        QTest::mouseDClick(&page, Qt::LeftButton, {}, QPoint(2, page.height() - 2));
        QVERIFY(!page.isVisible() && Forms::get<Form11>().isVisible());
    }

    void aDropCentresTheLabelOnThePoint()
    {
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name", "Maker"});
        DragLabel *name = page.Label1[0];
        name->dropAt(3000, 2000);
        // Half the label's size, rounded down, is taken off the point: 3000 - 727 = 2273 and 2000
        // - 187 = 1813.
        QCOMPARE((QList<int> {name->leftTwips(), name->topTwips()}), (QList<int> {2273, 1813}));
        // Dropped on the free page: moved; on another label or a button: left alone.
        drop(page, name, 4500, 3000);
        // This drop went through the page's event handling instead of straight to dropAt(), with
        // the same centring: the corner is at 3773, 2813.
        QCOMPARE((QList<int> {name->leftTwips(), name->topTwips()}),
                 (QList<int> {4500 - 727, 3000 - 187}));
        drop(page, name, 600 + 100, 960 + 100); // onto Maker
        QCOMPARE((QList<int> {name->leftTwips(), name->topTwips()}),
                 (QList<int> {4500 - 727, 3000 - 187}));
        drop(page, name, 1560 + 100, 4320 + 100); // onto Print
        QCOMPARE(name->leftTwips(), 4500 - 727);
        QVERIFY(name->dragEnabled() && page.Label4->dragEnabled());
    }

    void printsOnePagePerRecordWhereTheLabelsStand()
    {
        engine::Database db = engine::Database::open(Shop);
        {
            // The inner block ends the recordset before the page reads the same table for
            // printing.
            engine::Recordset rs = db.openRecordset(QStringLiteral("Items"));
            rs.moveLast();
            rs.edit(); // the last record's maker wider than its label
            // Underscores instead of blanks keep the value one PDF word, so that each page still
            // counts three.
            rs.setText(QStringLiteral("Maker"), QStringLiteral("Bolt_and_Nut_Company"));
            rs.update();
        }
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name", "Maker", "Notes"}, QStringLiteral("Stock"));
        page.Label1[0]->dropAt(3000, 2000); // Name at 2273, 1813
        // Adding half the size undoes the centring, so the corner lands on the round 1000, 3000.
        page.Label1[1]->dropAt(1000 + 727, 3000 + 187); // Maker at 1000, 3000
        const QString pdf = m_env().path(QStringLiteral("page.pdf"));
        printToPdf(pdf);
        page.Command3D1->click();
        QCOMPARE(pdfPages(pdf), 3); // one job, one file, a page per record
        QCOMPARE(CurrentPlace::message(), QStringLiteral("3 pages to page.pdf"));
        const QList<PdfWord> words = pdfWords(pdf);
        for (int p = 1; p <= 3; ++p) {
            const QList<PdfWord> on = wordsOfPage(words, p);
            // Title, Name, Maker; Notes is null on every record: an empty label.
            QCOMPARE(on.size(), 3);
            const QString maker
                = p == 3 ? QStringLiteral("Bolt_and_Nut_Company") : QStringLiteral("Bolt");
            // Twips divided by 20 are points, and the margin adds 36 points, half an inch. Name is
            // expected at 36 + 2273 / 20 = 149.65 across and 36 + 1813 / 20 = 126.65 down.
            const QList<std::tuple<QString, double, double>> expected {
                {QStringLiteral("Stock"), 36 + 120 / 20.0, 36 + 0 / 20.0},
                {QStringLiteral("Item%1").arg(p), 36 + 2273 / 20.0, 36 + 1813 / 20.0},
                {maker, 36 + 1000 / 20.0, 36 + 3000 / 20.0}};
            for (const auto &[text, x, y] : expected) {
                // A lambda cannot capture a structured binding by name in C++17, hence the capture
                // with an initialiser.
                auto w = std::find_if(on.begin(), on.end(),
                                      [&text = text](const PdfWord &w) { return w.text == text; });
                QVERIFY2(w != on.end(), qPrintable(text));
                // Across, half a point of difference is allowed. Downwards the word may begin up
                // to 4 points below the label's top, for Name from 126.15 to 130.65.
                QVERIFY2(qAbs(w->xMin - x) < 0.5 && w->yMin >= y - 0.5 && w->yMin < y + 4,
                         qPrintable(text));
            }
        }
        // Printed whole, wider than its 1455-twip label.
        QVERIFY(wordsOfPage(words, 3).last().xMax - wordsOfPage(words, 3).last().xMin
                > 1455 / 20.0);
        // The buttons are back; the labels keep the last record's values.
        QVERIFY(page.Command3D1->isVisible() && page.Command3D2->isVisible()
                && page.Command3D3->isVisible());
        // Printing writes each record's values into the labels on screen, so the field names have
        // given way to the third record.
        QCOMPARE(page.Label1[0]->caption(), QStringLiteral("Item3"));
        QCOMPARE(page.Label1[2]->caption(), QString());
    }

    // A field chosen from its label's menu prints as a barcode where the label stands,
    // and reads back as the record's value; a value it cannot hold stops the print first.
    void aFieldPrintsAsABarcode()
    {
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name", "Maker"});
        page.Label1[0]->dropAt(2000, 1000);
        page.Label1[1]->dropAt(2000, 4000);
        // The menu actions are found by name: first the label's index, then the kind of print.
        // Here 3 is QR and 1 is Code 128; 2, used further down, is EAN-13.
        QAction *qr = page.Label1[0]->findChild<QAction *>(QStringLiteral("PrintAs(0,3)"));
        QAction *code128 = page.Label1[1]->findChild<QAction *>(QStringLiteral("PrintAs(1,1)"));
        QVERIFY(qr && code128);
        qr->trigger();
        code128->trigger();
        QCOMPARE(page.printsAs(0), LabelBarcode::Kind::Qr);
        const QString pdf = m_env().path(QStringLiteral("codes.pdf"));
        printToPdf(pdf);
        page.Command3D1->click();
        QCOMPARE(pdfPages(pdf), 3);
        QVERIFY(pdfWords(pdf).isEmpty()); // barcodes only, no text
        for (int p = 1; p <= 3; ++p) {
            // Both tools must be on the path: if one cannot start, waitForFinished() returns false
            // and the test fails. With -singlefile the name has no page number, so each round
            // writes codes.pgm again.
            QProcess raster;
            raster.start(QStringLiteral("pdftoppm"),
                         {"-r", "300", "-gray", "-singlefile", "-f", QString::number(p), "-l",
                          QString::number(p), pdf, m_env().path("codes")});
            QVERIFY(raster.waitForFinished(60000) && raster.exitCode() == 0);
            QProcess zbar;
            zbar.start(QStringLiteral("zbarimg"), {"--raw", "-q", m_env().path("codes.pgm")});
            QVERIFY(zbar.waitForFinished(60000));
            // The values come one to a line in the order they were found. Dropping the empty rest
            // and sorting makes the comparison independent of that order.
            QStringList read = QString::fromUtf8(zbar.readAllStandardOutput()).split(u'\n');
            read.removeAll(QString());
            read.sort();
            QCOMPARE(read, (QStringList {"Bolt", QStringLiteral("Item%1").arg(p)}));
        }

        // Letters are no EAN-13: named with the record and field, and no file is made.
        page.Label1[0]->findChild<QAction *>(QStringLiteral("PrintAs(0,2)"))->trigger();
        // The file of the good run has to go first, or the check that none is made would find it.
        QFile::remove(pdf);
        page.Command3D1->click();
        // No box was announced, so the refusal is among the unexpected ones. There is just one,
        // though no name in the shop is a number: the print stops at record 1.
        QCOMPARE(boxes.unexpected().size(), 1);
        QVERIFY2(boxes.unexpected().first().text.startsWith(
                     "Record 1: the value \"Item1\" of Name cannot be printed as EAN-13 ("),
                 qPrintable(boxes.unexpected().first().text));
        boxes.clear();
        QVERIFY(!QFile::exists(pdf));
        // A new run starts with its fields as text.
        customPage({"Name", "Maker"});
        QCOMPARE(page.printsAs(0), LabelBarcode::Kind::Text);
    }

    void blackOnWhiteUnderADarkDesktop()
    {
        // The palette belongs to the whole application. It is put back right after the print,
        // before a failing check could leave the test with the dark one still set.
        const QPalette before = QApplication::palette();
        QPalette dark = before;
        dark.setColor(QPalette::Window, Qt::black);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name", "Maker"});
        const QString pdf = m_env().path(QStringLiteral("dark.pdf"));
        printToPdf(pdf);
        page.Command3D1->click();
        QApplication::setPalette(before);
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {"-r", "30", "-gray", "-f", "1", "-l", "1", "-png", pdf,
                      m_env().path(QStringLiteral("dark"))});
        QVERIFY(render.waitForFinished(30000));
        // pdftoppm adds the page number to the name, so the picture is found by pattern. With no
        // match value(0) is an empty entry and the image is null, which the next check catches
        // before the division by its size.
        const QImage image(
            QDir(m_env().root()).entryInfoList({"dark*.png"}).value(0).absoluteFilePath());
        QVERIFY(!image.isNull());
        // Greys run from 0 to 255. An average over 250 leaves room for some letters but not for a
        // dark background, and white text on white would leave the darkest value near 255.
        qint64 sum = 0, darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int v = qGray(image.pixel(x, y));
                sum += v;
                darkest = std::min<qint64>(darkest, v);
            }
        QVERIFY(sum / (image.width() * image.height()) > 250); // white paper
        QVERIFY(darkest < 128); // with dark text on it
    }

    void nothingToPrintOrAFailureLeavesNoJob()
    {
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name"});
        // Changed after the page is up: the records are looked for at the click on Print, not when
        // the page was built.
        appState().RecordSource = QStringLiteral("SELECT * FROM Items WHERE Name = 'none'");
        const QString pdf = m_env().path(QStringLiteral("none.pdf"));
        printToPdf(pdf);
        boxes.expect(QStringLiteral("There are no records to print."), QStringLiteral("No Records"),
                     1, 6);
        page.Command3D1->click();
        QVERIFY(!QFile::exists(pdf));

        appState().RecordSource = QStringLiteral("Items");
        auto failing = std::make_shared<FailingDevice>();
        // The hook has to hand over a device that the print then owns, while the test must ask
        // afterwards how the job ended. So it hands over a thin Forward, and the shared
        // FailingDevice behind it lives on.
        PrintDestination::setDeviceHook([failing] {
            struct Forward : PageDevice
            {
                std::shared_ptr<FailingDevice> to;
                QSize cells() const override { return to->cells(); }
                void printPage(const Page &p) override { to->printPage(p); }
                void finish() override { to->finish(); }
                void abandon() noexcept override { to->abandon(); }
            };
            auto f = std::make_unique<Forward>();
            f->to = failing;
            return f;
        });
        boxes.expect(
            QStringLiteral("Error # 1010\n\"The database file cannot be read or written. page 2\""),
            {}, 1);
        page.Command3D1->click();
        // The shop's three records give a second page to fail on. The job must then be abandoned,
        // and finish() must not have been called.
        QVERIFY(failing->abandoned() && !failing->finished());
        QVERIFY(page.Command3D1->isVisible() && page.Command3D3->isVisible());
        boxes.clear();
    }

    // The custom page needs the count first: on a big set that waits with a progress bar,
    // and Cancel opens no job, says nothing and gives the buttons back.
    void cancelWhileCountingOpensNoJob()
    {
        createShop(QStringLiteral("BIG.Mdb"), 100000);
        chooseTable(QStringLiteral("BIG.Mdb"), QStringLiteral("Items"));
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name"});
        auto device = printToText();
        // With no delay the bar does not depend on how fast the machine counts.
        ReadProgress::setDelay(0);
        // Set up before the click, which returns only when the print is over. The flag proves that
        // the bar was really seen, so an empty device cannot pass for a cancel that never
        // happened.
        const auto shown = cancelReadingWhenShown();
        page.Command3D1->click();
        QVERIFY(*shown);
        QVERIFY(!readingBar());
        // Not even abandoned, unlike the failed print above: no job was begun.
        QVERIFY(device->pages().isEmpty() && !device->finished() && !device->abandoned());
        QVERIFY(page.Command3D1->isVisible() && page.Command3D3->isVisible());
        // Still the field's name, so no record's value was put into the label.
        QCOMPARE(page.Label1[0]->caption(), QStringLiteral("Name"));
    }

    void printerSetUpOpensThePrinterDialog()
    {
        ScriptedMsgBox boxes;
        Form3 &page = customPage({"Name"});
        int shown = 0;
        // Stands in for the dialog, which would wait for a user, and counts the calls in a local
        // by reference.
        PrinterDialog::setHook([&](QPrinter &) {
            ++shown;
            return false;
        });
        page.Command3D2->click();
        QCOMPARE(shown, 1);
    }

private:
    // A method in spite of its name. The environment is reached through the frame, so it can be
    // used only between init() and cleanup().
    TestEnvironment &m_env() { return m_frame->env(); }
    std::unique_ptr<GuiTestFrame> m_frame;
};

// Supplies main() with the application object. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstForm3)
#include "tst_form3.moc"
