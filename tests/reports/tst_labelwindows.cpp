// The label settings window and the label print window, and the commands that open
// them, driven by object name.
#include "support_reports.h"

#include "engine/support_otherprogram.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSOption.h"
#include "platform/frame/FormRegistry.h"
#include "platform/help/Help.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/Form11.h"
#include "reports/Form12.h"
#include "reports/Form14.h"
#include "reports/Form15.h"
#include "reports/LabelStockChooser.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");
// The fields of the Items table in table order. Tests compare the print window's list with it as a
// whole, and take its first few names as picks.
const QStringList AllFields {"ID", "Name", "Maker", "Price", "Stock", "Added", "Notes"};

Form15 &settingsWindow()
{
    Form15 &f = Forms::get<Form15>();
    f.showForm15();
    return f;
}

// setText() replaces the whole text and passes by any validator, so words and out of range numbers
// reach the window's own checks on OK.
void type(Form15 &f, const QString &across, const QString &spacing, const QString &lines)
{
    f.Text1->setText(across);
    f.Text2->setText(spacing);
    f.Text3->setText(lines);
}

QStringList boxes(const Form14 &f)
{
    QStringList out;
    for (const QLineEdit *box : f.Text1)
        out << box->text();
    return out;
}
} // namespace

// Each test starts with a new frame and a shop of five items whose Items table is current. The
// tests then set up windows through their public controls, call printToText() to get a device that
// records the output, click, and look at the recorded pages. Form15 takes the character cell
// settings and opens Form14, which prints; Form12 and Form11 are the two ways of filling Form14's
// field list. Much of the state passed between the windows lives in appState().
class TstLabelWindows : public QObject
{
    Q_OBJECT
private slots:
    // The frame comes first because the shop is created and its table chosen inside it.
    void init()
    {
        m_frame = std::make_unique<GuiTestFrame>(GuiTestFrame::Shown);
        createShop(Shop, 5);
        chooseTable(Shop, QStringLiteral("Items"));
    }
    // Qt Test runs this after a failed test as well, so the catalogue folder is put back here and
    // not at the end of the test that changes it; otherwise later tests would find no stock.
    // Printing is reset while the frame still exists.
    void cleanup()
    {
        resetPrinting();
        m_frame.reset();
        LabelCatalogue::setInstalledFolder(LabelCatalogue::defaultFolder());
    }

    // A search by number finds equivalent products, which print on their layout; a maker
    // narrows the list; the first entry, the default, is character cells.
    void theStockIsChosenByMakerAndNumber()
    {
        Form14 &p = Forms::get<Form14>();
        LabelStockChooser &c = *p.StockChooser;
        QCOMPARE(c.StockList->currentText(), LabelStockChooser::CharacterCells);
        // The first entry stands for no sheet, so choice() is empty; tests rely on this to tell
        // character cells from stock.
        QVERIFY(!c.choice());
        // Typing a number is enough: the list moves from its default entry to the hit without a
        // click in it.
        QTest::keyClicks(c.StockNumber, QStringLiteral("5960"));
        QCOMPARE(c.StockList->currentText(), QStringLiteral("Avery 5960 (as 5160)"));
        const LabelStock *as5160 = LabelCatalogue::installed().find("Avery", "5160");
        QVERIFY(as5160 && c.choice());
        // The last of the 30 labels is compared because an error in origin, pitch or count shows
        // there.
        QCOMPARE(c.choice()->stock.labelRect(29), as5160->labelRect(29));
        QCOMPARE(c.StockFacts->text(),
                 QStringLiteral("30 labels (3 x 10) of 2.625 x 1 in on US Letter paper"));
        // The start label is counted from 1, so its upper limit is the number of labels on the
        // sheet.
        QCOMPARE(c.StartAt->maximum(), 30);

        c.StockNumber->setText(QStringLiteral("3475"));
        c.StockMaker->setCurrentText(QStringLiteral("Zweckform"));
        // Two entries are the character cells default, which the search does not remove, and the
        // one product that fits both maker and number.
        QCOMPARE(c.StockList->count(), 2);
        QCOMPARE(c.StockList->currentText(), QStringLiteral("Zweckform 3475"));
        // Emptying the search keeps the chosen sheet while the list still holds it.
        c.StockNumber->clear();
        QCOMPARE(c.StockList->currentText(), QStringLiteral("Zweckform 3475"));
        c.StockList->setCurrentIndex(0);
        QVERIFY(!c.choice());

        // F1 inside the stock choice opens its own topic, elsewhere the window's.
        QCOMPARE(help::contextIdFor(c.StockNumber), 6410);
        QCOMPARE(help::contextIdFor(p.Text1[0]), 4500);
    }

    // Print with a sheet chosen: the labels go on the sheet, from the label asked for,
    // and "Close up empty lines" is kept for the next run.
    void printOnTheChosenSheet()
    {
        Form14 &p = Forms::get<Form14>();
        p.setFieldList(AllFields);
        p.Text1[0]->setText(QStringLiteral("Name"));
        p.Text1[1]->setText(QStringLiteral("Notes"));
        p.Text1[2]->setText(QStringLiteral("Maker"));
        LabelStockChooser &c = *p.StockChooser;
        QVERIFY(c.choose("Avery", "5160"));
        // StartAt counts from 1 and labelRect() from 0, so the first item goes to labelRect(2) and
        // the fifth to labelRect(6).
        c.StartAt->setValue(3);
        QVERIFY(c.CloseUp->isChecked());
        // The box starts checked; the click turns it off, so that the empty Notes line keeps its
        // place and the new setting differs from the default.
        c.CloseUp->click();
        // The recording device has to be in place before the click, since the print run happens
        // inside it.
        auto device = printToText();
        ScriptedMsgBox boxes;
        p.Command3D3->click();
        QCOMPARE(device->pages().size(), 1);
        const auto &texts = device->pages().first().sheetTexts;
        // Five items with two texts each, Name and Maker; the empty Notes line adds no text of its
        // own.
        QCOMPARE(texts.size(), 10);
        QCOMPARE(texts[0].text, QStringLiteral("Item1"));
        QVERIFY(c.choice()->stock.labelRect(2).contains(texts[0].baseline));
        QVERIFY(c.choice()->stock.labelRect(6).contains(texts[9].baseline));
        // The empty Notes line kept its room.
        const qreal size = texts[0].pointSize;
        const qreal pitch = PageDevice::sheetAscent(size) + PageDevice::sheetDescent(size);
        QVERIFY(qAbs(texts[1].baseline.y() - texts[0].baseline.y() - 2 * pitch) < 1e-9);
        QCOMPARE(p.List1->count(), 0);
        // The old frame is destroyed before the new one is built. Assigning the new one directly
        // would have both alive for a moment, as the right side is made first.
        m_frame.reset();
        m_frame = std::make_unique<GuiTestFrame>(GuiTestFrame::Shown);
        QVERIFY(!Forms::get<Form14>().StockChooser->CloseUp->isChecked());
    }

    // Each printer keeps its own offset; the alignment page and the labels use the one
    // of the printer they go to.
    void theOffsetIsKeptPerPrinter()
    {
        Form14 &p = Forms::get<Form14>();
        p.setFieldList(AllFields);
        p.Text1[0]->setText(QStringLiteral("Name"));
        LabelStockChooser &c = *p.StockChooser;
        // The alignment page needs a sheet to draw, so its button stays disabled until one is
        // chosen.
        QVERIFY(!c.AlignPage->isEnabled());
        QVERIFY(c.choose("Avery", "5160"));
        QVERIFY(c.AlignPage->isEnabled());
        QCOMPARE(help::contextIdFor(c.AlignPage), 6420);
        QCOMPARE(c.OffsetPrinter->text(), QStringLiteral("mm for PDF files"));
        c.OffsetX->setValue(2.5);
        c.OffsetY->setValue(-1);
        // The offset is entered in millimetres and pages are in points: 2.5 mm is about 7.09 pt,
        // and -1 mm about -2.83 pt.
        const QPointF moved = QPointF(2.5, -1) * (72 / 25.4);

        auto align = printToText();
        ScriptedMsgBox boxes;
        c.AlignPage->click();
        QCOMPARE(align->pages().size(), 1);
        const QRectF outline = align->pages().first().sheetOutlines.boundingRect();
        // The left edge of all the outlines is that of the first column, so what remains after
        // taking off label 0's own left edge is the offset.
        QVERIFY(qAbs(outline.left() - c.chosenStock()->labelRect(0).left() - moved.x()) < 1e-9);

        // A second device keeps the labels apart from the alignment page, so that its first page
        // is a page of labels.
        auto device = printToText();
        p.Command3D3->click();
        const QPointF at = device->pages().first().sheetTexts.first().baseline;
        // Text starts at the left of the label's text area, which lies inside the label, so the
        // offset is measured from there and not from the label's edge.
        const QRectF area = StockLabels::textArea(*c.chosenStock(), c.chosenStock()->labelRect(0));
        QVERIFY(qAbs(at.x() - area.left() - moved.x()) < 1e-9);

        // Another printer starts at no offset; the first keeps its own.
        PrintDestination::setQueueHook([] { return QStringLiteral("office"); });
        c.showOffset();
        QCOMPARE(c.OffsetPrinter->text(), QStringLiteral("mm for office"));
        QCOMPARE(c.OffsetX->value(), 0.0);
        // A value is stored for the second printer before going back, so a single shared offset
        // would show up as 3 in the last comparison.
        c.OffsetY->setValue(3);
        PrintDestination::setQueueHook({});
        c.showOffset();
        QCOMPARE(QPointF(c.OffsetX->value(), c.OffsetY->value()), QPointF(2.5, -1));
    }

    // A line chosen as a barcode prints as one on a sheet; in character cells it cannot,
    // and the window says so before any job.
    void aBarcodeLinePrintsOnASheetOnly()
    {
        Form14 &p = Forms::get<Form14>();
        p.Text1[0]->setText(QStringLiteral("Name"));
        p.Text1[1]->setText(QStringLiteral("Name"));
        p.LineKind[1]->setCurrentText(QStringLiteral("Code 128"));
        auto cells = printToText();
        ScriptedMsgBox boxes;
        // The expected message is queued before the click, because the box opens and is answered
        // while the click is being handled.
        boxes.expect(QStringLiteral("Line 2 is a barcode, and barcodes print on a sheet of label "
                                    "stock only.\nChoose a sheet, or print line 2 as text."),
                     QStringLiteral("Barcode"), 1, 6);
        p.Command3D3->click();
        QVERIFY(cells->pages().isEmpty());
        // Nothing pending means the message did appear; the empty page list alone would not show
        // that.
        QCOMPARE(boxes.pending(), 0);

        // The boxes and the barcode choice are left as they were, so the sheet is all that differs
        // from the refused run.
        QVERIFY(p.StockChooser->choose("Avery", "5160"));
        auto sheet = printToText();
        p.Command3D3->click();
        QCOMPARE(sheet->pages().size(), 1);
        QCOMPARE(sheet->pages().first().sheetTexts.size(), 5); // the text line only
        QVERIFY(!sheet->pages().first().sheetBars.isEmpty());
    }

    // Without the catalogue the choice says so and the labels print in character cells.
    void withoutTheCatalogueCharacterCellsPrint()
    {
        QTemporaryDir empty;
        // This comes before the window is fetched, so that its chooser is filled from the empty
        // folder.
        LabelCatalogue::setInstalledFolder(empty.path());
        // These three are normally stored by the settings window; here the print window is used
        // without it, so the test sets them itself.
        appState().LabelsAcross = 1;
        appState().LabelSpacing = 20;
        appState().LinesBetweenLabels = 1;
        Form14 &p = Forms::get<Form14>();
        LabelStockChooser &c = *p.StockChooser;
        QCOMPARE(c.StockList->count(), 1);
        QVERIFY(!c.StockList->isEnabled() && !c.StockNumber->isEnabled());
        QVERIFY(c.StockFacts->text().startsWith(QStringLiteral("No label stock is installed")));
        p.Text1[0]->setText(QStringLiteral("Name"));
        auto device = printToText();
        ScriptedMsgBox boxes;
        p.Command3D3->click();
        // With one label across and one line between labels, the first item's name is followed by
        // an empty line.
        QCOMPARE(device->text().mid(0, 2), (QStringList {"Item1", ""}));
    }

    // Box counts from 1. "0.5" is refused because dropping the fraction leaves 0, and 40000
    // because a 16 bit number ends at 32767. For lines, 0 and -99999 are refused, though a small
    // negative number passes in settingsStoreAndOpenThePrintWindow().
    void settingsRefuseWhatCannotPrint_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("box");
        QTest::newRow("across 0") << QStringList {"0", "30", "1"} << "Must Enter # Across !" << 1;
        QTest::newRow("across not a number")
            << QStringList {"x", "30", "1"} << "Must Enter # Across !" << 1;
        QTest::newRow("across below 1")
            << QStringList {"-2", "30", "1"} << "Must Enter # Across !" << 1;
        QTest::newRow("across a fraction of one")
            << QStringList {"0.5", "30", "1"} << "Must Enter # Across !" << 1;
        QTest::newRow("across past 16 bits")
            << QStringList {"40000", "30", "1"} << "Must Enter # Across !" << 1;
        QTest::newRow("spacing empty")
            << QStringList {"3", "", "1"} << "Must Enter # Spaces !" << 2;
        QTest::newRow("spacing below 1")
            << QStringList {"3", "-30", "1"} << "Must Enter # Spaces !" << 2;
        QTest::newRow("lines 0") << QStringList {"3", "30", "0"} << "Must Enter # Lines !" << 3;
        QTest::newRow("lines past 16 bits")
            << QStringList {"3", "30", "-99999"} << "Must Enter # Lines !" << 3;
    }
    void settingsRefuseWhatCannotPrint()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(int, box);
        Form15 &f = settingsWindow();
        type(f, typed[0], typed[1], typed[2]);
        ScriptedMsgBox boxes;
        boxes.expect(message, QStringLiteral("Missing Number"), 1, 6);
        f.Command3D1->click();
        // The focus goes to the box at fault, so the user can correct it at once; box 2, for
        // example, picks Text2 from the list.
        QCOMPARE(f.focusWidget(), (QList<QWidget *> {f.Text1, f.Text2, f.Text3}[box - 1]));
        QVERIFY(f.isVisible());
        QCOMPARE(f.Text1->text(), typed[0]); // nothing emptied, nothing stored
        QCOMPARE(appState().LabelsAcross, qint16(0));
        // ifLoaded() is used to look without creating; get() would load the print window and make
        // the check meaningless.
        QVERIFY(!Forms::ifLoaded<Form14>());
    }

    void settingsStoreAndOpenThePrintWindow()
    {
        Form15 &f = settingsWindow();
        QCOMPARE(f.caption(), QStringLiteral("Label Report"));
        QCOMPARE(f.helpContextId(), 4500);
        QCOMPARE(f.focusWidget(), f.Text1);
        // Set to something other than 0 so that the reset on OK can be seen.
        appState().CurrentLineBox = 3;
        // The number is read from the front of the text: the leading space and the word after it
        // are skipped, and 2.9 becomes 2.
        type(f, " 2.9 across", "30", "-1"); // fractions dropped; negative lines pass
        ScriptedMsgBox boxes;
        f.Command3D1->click();
        const AppState &s = appState();
        QCOMPARE((QList<int> {s.LabelsAcross, s.LabelSpacing, s.LinesBetweenLabels}),
                 (QList<int> {2, 30, -1}));
        QCOMPARE(s.CurrentLineBox, qint16(0));
        QVERIFY(!f.isVisible());
        QVERIFY(f.Text1->text().isEmpty() && f.Text2->text().isEmpty()
                && f.Text3->text().isEmpty());
        // Dereferenced without a check, since OK must have loaded the print window by now.
        Form14 &p = *Forms::ifLoaded<Form14>();
        QVERIFY(p.isVisible());
        QCOMPARE(p.focusWidget(), p.Text1[0]);

        // Cancel and the double click empty the boxes and hide the window.
        f.showForm15();
        type(f, "1", "2", "3");
        f.Command3D2->click();
        QVERIFY(!f.isVisible() && f.Text1->text().isEmpty() && f.Text3->text().isEmpty());
        f.showForm15();
        type(f, "1", "2", "3");
        QTest::mouseDClick(&f, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!f.isVisible() && f.Text2->text().isEmpty());
        // The cancelled boxes held 1 for across; the 2 stored by OK is still there. s is a
        // reference, so it shows the present state.
        QCOMPARE(s.LabelsAcross, qint16(2));
    }

    void clickedNamesGoToTheLastLineBoxClicked()
    {
        Form14 &p = Forms::get<Form14>();
        p.setFieldList(AllFields);
        p.showForm();
        QCOMPARE(p.caption(), QStringLiteral("Filemint Label Print"));
        QCOMPARE(p.Label3[4]->text(), QStringLiteral("Print On Line 5 :"));
        appState().CurrentLineBox = 0;
        clickEntry(p.List1, QStringLiteral("Name")); // before any box: line box 1
        QCOMPARE(p.Text1[0]->text(), QStringLiteral("Name"));
        clickInto(p.Text1[1]);
        QCOMPARE(appState().CurrentLineBox, qint16(1));
        clickEntry(p.List1, QStringLiteral("Maker"));
        // Typing and clicking mix in one box: the next clicked name is added after a ";" to
        // whatever the box holds, giving "Maker;Stock;Price". An empty box takes the name without
        // a separator.
        QTest::keyClicks(p.Text1[1], QStringLiteral(";Stock"));
        clickEntry(p.List1, QStringLiteral("Price"));
        QCOMPARE(boxes(p), (QStringList {"Name", "Maker;Stock;Price", "", "", ""}));

        p.Command3D4->click(); // Cancel: boxes emptied, the list kept
        QVERIFY(!p.isVisible());
        QCOMPARE(boxes(p), (QStringList {"", "", "", "", ""}));
        QCOMPARE(items(p.List1), AllFields);
        p.showForm(); // the double click on the background does the same
        p.Text1[3]->setText(QStringLiteral("Zip"));
        // A point near the bottom left corner, to hit the window's background and not one of its
        // controls.
        QTest::mouseDClick(&p, Qt::LeftButton, {}, QPoint(5, p.height() - 5));
        QVERIFY(!p.isVisible() && p.Text1[3]->text().isEmpty());
        p.showForm(); // and so does closing it, which only hides it
        p.Text1[0]->setText(QStringLiteral("Zip"));
        QVERIFY(p.close());
        // The same address as before shows that closing hid the window and did not replace it, so
        // references to it stay usable.
        QCOMPARE(Forms::ifLoaded<Form14>(), &p);
        QVERIFY(!p.isVisible() && p.Text1[0]->text().isEmpty());
        QCOMPARE(items(p.List1), AllFields);
    }

    void printBuildsThePlanFromTheBoxesEachTime()
    {
        AppState &s = appState();
        s.LabelsAcross = 2;
        s.LabelSpacing = 20;
        s.LinesBetweenLabels = 1;
        Form14 &p = Forms::get<Form14>();
        p.setFieldList(AllFields);
        p.showWithFocusOnLine1();
        // The doubled ";" leaves an empty part, which is skipped: the output has one space between
        // "Item1" and "Bolt".
        p.Text1[0]->setText(QStringLiteral("Name;;Maker"));
        p.Text1[2]->setText(QStringLiteral("Stock"));
        auto device = printToText();
        ScriptedMsgBox boxes;
        p.Command3D3->click();
        // A spacing of 20 gives the first label 19 characters and starts the second at column 20,
        // counted from 1. Line box 2 is empty and still takes a printed line, so the stock figures
        // come on the third.
        QCOMPARE(device->text().mid(0, 4),
                 (QStringList {QStringLiteral("Item1 Bolt").leftJustified(19) + "Item2 Bolt", "",
                               QStringLiteral("1000").leftJustified(19) + "2000", ""}));
        QCOMPARE(p.List1->count(), 0); // emptied after a print run; the boxes keep their texts
        QCOMPARE(p.Text1[2]->text(), QStringLiteral("Stock"));

        // An unknown name is reported through the error handling and nothing prints.
        p.Text1[1]->setText(QStringLiteral("Colour"));
        auto again = printToText();
        boxes.expect(QStringLiteral("Error # 2004\n\"Item not found in this collection. Colour\""),
                     {}, 1);
        p.Command3D3->click();
        QVERIFY(again->pages().isEmpty() && !again->finished());
        boxes.clear();
    }

    void labelsMenuReplacesTheFieldListAndShowsTheSettings()
    {
        Form12 &setUp = Forms::get<Form12>();
        setUp.showForm();
        trigger(setUp, QStringLiteral("LbRpt6"));
        // Chosen a second time to show that the list is emptied before it is filled; adding to it
        // would list every field twice.
        trigger(setUp, QStringLiteral("LbRpt6"));
        QCOMPARE(items(Forms::get<Form14>().List1), AllFields); // not listed twice
        Form15 &f = *Forms::ifLoaded<Form15>();
        QVERIFY(f.isVisible());
        QCOMPARE(f.focusWidget(), f.Text1);
        QCOMPARE(setUp.formState(), Form::State::Minimized);
    }

    void reportSetUpsLabelsFillsFromTheCurrentTable()
    {
        Form14 &p = Forms::get<Form14>();
        // Names that the table does not have, so leftovers in the list would be noticed.
        p.setFieldList({"Old", "Names"});
        Form12 &setUp = Forms::get<Form12>();
        setUp.showForm();
        setUp.Option3D3->click();
        QCOMPARE(appState().ReportType, ReportType::Labels);
        QCOMPARE(items(p.List1), AllFields);
        QVERIFY(Forms::ifLoaded<Form15>()->isVisible());
    }

    // The two limits differ: with seven fields picked, six reach the list but the stored count
    // stops at 5, the number of line boxes.
    void runReportHandsThePicksToThePrintWindow_data()
    {
        QTest::addColumn<int>("picked");
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("count");
        QTest::newRow("5") << 5 << 5 << 5;
        QTest::newRow("6") << 6 << 6 << 5;
        QTest::newRow("7") << 7 << 6 << 5;
    }
    void runReportHandsThePicksToThePrintWindow()
    {
        QFETCH(int, picked);
        Form14 &p = Forms::get<Form14>();
        p.setFieldList({"Old"});
        appState().ReportType = ReportType::Labels;
        // Neither 0 nor the list's "Old" may survive by accident: both are set beforehand so that
        // the hand-over has something to replace.
        appState().CurrentLineBox = 2;
        Form11 &r = Forms::get<Form11>();
        r.showForm();
        r.Command3D2->click(); // Choose Fields
        pickFields(r, AllFields.mid(0, picked));
        r.Command3D3->click();
        QVERIFY(!r.isVisible() && p.isVisible());
        // QTEST compares with the named column and needs the same type on both sides, hence the
        // casts to int.
        QTEST(int(p.List1->count()), "listed");
        QCOMPARE(items(p.List1), AllFields.mid(0, p.List1->count()));
        QTEST(int(appState().SelectedFieldCount), "count");
        QCOMPARE(appState().CurrentLineBox, qint16(0));
        QCOMPARE(p.focusWidget(), p.Text1[0]);
    }

    // Another tool's file may have a ";" inside a field name; picked from the list it
    // prints as that one field, beside plain names.
    void namesHoldingASemicolonPrint()
    {
        const QString file = QStringLiteral("ADDRESS.Mdb");
        // The table is made by SQL because its names matter: "Town;Zip" holds the separator,
        // "Town" is also the start of that name, and "Note;" ends in the separator.
        QVERIFY(OtherProgram(file).exec(
            "CREATE TABLE Addresses (Name TEXT, \"Town;Zip\" TEXT, Town TEXT, \"Note;\" TEXT);"
            "INSERT INTO Addresses VALUES ('Ann', 'Leeds;LS1', 'X', 'n1'), ('Bo', 'York;YO1', 'Y', "
            "'n2');"));
        chooseTable(file, QStringLiteral("Addresses"));
        AppState &s = appState();
        s.LabelsAcross = 2;
        s.LabelSpacing = 20;
        s.LinesBetweenLabels = 1;
        s.CurrentLineBox = 0;
        Form14 &p = Forms::get<Form14>();
        p.setFieldList({"Name", "Town;Zip", "Town", "Note;"});
        p.showWithFocusOnLine1();
        // The clicks join the names with ";", so the box alone does not show where one ends. The
        // longer "Town;Zip" has to be tried before "Town", or a field "Zip" would be looked for
        // that does not exist.
        for (const char *name : {"Name", "Town;Zip", "Town"})
            clickEntry(p.List1, QLatin1String(name));
        // Here the first ";" belongs to the field "Note;" and the second separates it from the
        // next name. Lower case shows that names are matched without regard to case.
        p.Text1[1]->setText(QStringLiteral("note;;town"));
        QCOMPARE(p.Text1[0]->text(), QStringLiteral("Name;Town;Zip;Town"));
        auto device = printToText();
        ScriptedMsgBox boxes;
        p.Command3D3->click();
        QCOMPARE(
            device->text().mid(0, 3),
            (QStringList {QStringLiteral("Ann Leeds;LS1 X").leftJustified(19) + "Bo York;YO1 Y",
                          QStringLiteral("n1 X").leftJustified(19) + "n2 Y", ""}));
    }

private:
    // Holds a frame from init() to cleanup() and is empty between tests. A test that replaces it
    // must fetch its windows again afterwards.
    std::unique_ptr<GuiTestFrame> m_frame;
};

// The windows are widgets, so this main creates a full QApplication.
QTEST_MAIN(TstLabelWindows)
#include "tst_labelwindows.moc"
