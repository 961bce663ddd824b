// The label stock catalogue: lengths in the templates' units, templates of our own making
// (good, bad and malformed), and the catalogue installed with the program.
#include "reports/LabelStock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The body uses QVERIFY, which expands to a bare return, so the helper has to return void. A
// failed open marks the test as failed but leaves this helper alone; the calling test goes on. The
// QFile is closed on return, so the text is on disk before a catalogue is read.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// The templates below name two papers that are missing here. "B17" on part 301 gives no size of
// its own and is refused, while "Other" on part 200 is accepted because that template carries its
// own width and height.
const QByteArray Papers = R"(<?xml version="1.0"?>
<Glabels-paper-sizes>
  <Paper-size id="A4" _name="A4" width="210mm" height="297mm"/>
  <Paper-size id="US-Letter" _name="US Letter" width="8.5in" height="11in"/>
</Glabels-paper-sizes>
)";

// Two good stocks, an equivalent of each kind and one template per fault.
const QByteArray Templates = R"(<?xml version="1.0"?>
<Glabels-templates>
  <Template brand="Maker" part="100" size="US-Letter" _description="Address">
    <Meta category="label"/>
    <Label-rectangle id="0" width="2.625in" height="1in" round="0.0625in">
      <Markup-margin size="0.0625in"/>
      <Layout nx="3" ny="10" x0="0.15625in" y0="0.5in" dx="2.78125in" dy="1in"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="9100" equiv="100"/>
  <Template brand="Maker" part="9999" equiv="404"/>
  <Template brand="Maker" part="200" size="Other" width="100" height="50" description="Dots">
    <Label-round id="0" radius="10">
      <Layout nx="2" ny="1" x0="5" y0="5" dx="30"/>
      <Layout nx="1" ny="1" x0="70" y0="20"/>
    </Label-round>
  </Template>
  <Template brand="Maker" part="300" size="A4">
    <Label-rectangle id="0" width="wide" height="1in">
      <Layout nx="1" ny="1" x0="0" y0="0"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="301" size="B17">
    <Label-rectangle id="0" width="1in" height="1in"><Layout nx="1" ny="1" x0="0" y0="0"/></Label-rectangle>
  </Template>
  <Template brand="Maker" part="302" size="A4">
    <Label-rectangle id="0" width="100mm" height="20mm">
      <Layout nx="3" ny="1" x0="0" y0="0" dx="100mm"/>
    </Label-rectangle>
  </Template>
  <Template brand="Maker" part="303" size="A4">
    <Label-rectangle id="0" width="10mm" height="10mm"><Layout nx="2" ny="2" x0="0" y0="0"/></Label-rectangle>
  </Template>
  <Template brand="Maker" part="305" size="A4">
    <Label-rectangle id="0" width="0.0001" height="0.0001"><Layout nx="2000000000" ny="2000000000" x0="0" y0="0" dx="0.0000001" dy="0.0000001"/></Label-rectangle>
  </Template>
  <Template brand="Maker" part="304" size="A4"><Meta category="label"/></Template>
  <Template brand="Maker" part="400" size="A4">
    <Label-ellipse id="0" width="60mm" height="30mm"><Layout nx="1" ny="2" x0="10mm" y0="10mm" dy="40mm"/></Label-ellipse>
  </Template>
</Glabels-templates>
)";

} // namespace

// The slots go from small to large: one length, then a folder of templates written by the test,
// then an empty or absent folder, then the installed catalogue. They share no members, so each can
// be run by itself.
class TestLabelStock : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this with lengths() by its name and runs that slot once for each row. The
    // points column of a refused text is a filler that is not compared.
    void lengths_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("points");
        // An inch is 72 points: 2.625 x 72 = 189. The metric rows are both one inch, and a pica is
        // 12 points.
        QTest::newRow("inches") << "2.625in" << true << 189.0;
        QTest::newRow("millimetres") << "25.4mm" << true << 72.0;
        QTest::newRow("centimetres") << "2.54cm" << true << 72.0;
        QTest::newRow("points") << "12pt" << true << 12.0;
        QTest::newRow("picas") << "2pc" << true << 24.0;
        QTest::newRow("bare number is points") << "10" << true << 10.0;
        QTest::newRow("no leading digit") << ".5in" << true << 36.0;
        QTest::newRow("trailing dot") << "2.in" << true << 144.0;
        // The "e" belongs to the number here, so the unit starts after the exponent: 1.5e2 is 150.
        QTest::newRow("exponent") << "1.5e2pt" << true << 150.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("word") << "wide" << false << 0.0;
        QTest::newRow("unknown unit") << "3ft" << false << 0.0;
        QTest::newRow("two numbers") << "1in2" << false << 0.0;
        // The number is well formed but larger than a double can hold, and must be refused instead
        // of coming back as infinity.
        QTest::newRow("beyond a double") << "1e999pt" << false << 0.0;
    }
    void lengths()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, points);
        // No row expects -1, so a parse that reports success without storing a result fails the
        // comparison below.
        double got = -1;
        QCOMPARE(LabelCatalogue::parseLength(text, &got), ok);
        if (ok)
            QVERIFY2(qAbs(got - points) < 1e-9, qPrintable(QString::number(got)));
    }

    void ownTemplates()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("paper-sizes.xml"), Papers);
        writeFile(dir.filePath("maker-templates.xml"), Templates);
        // The first template is complete and would be a good stock; the text then breaks off
        // inside a second tag. The list of names below has no "Broken 1", so an error late in a
        // file also discards what was read before it.
        writeFile(dir.filePath("broken-templates.xml"),
                  "<Glabels-templates><Template brand=\"Broken\" part=\"1\" size=\"A4\">"
                  "<Label-rectangle width=\"1in\" height=\"1in\"><Layout nx=\"1\" ny=\"1\" "
                  "x0=\"0\" y0=\"0\"/></Label-rectangle></Template><Template");
        const auto catalogue = LabelCatalogue::read(dir.path());
        QVERIFY(catalogue.found());

        QStringList names;
        // The order is compared too: 9100 stands second in the file but comes last here, and it
        // shows the number whose layout it shares.
        for (const auto &s : catalogue.stocks())
            names << s.displayName();
        QCOMPARE(names,
                 (QStringList {"Maker 100", "Maker 200", "Maker 400", "Maker 9100 (as 100)"}));
        QCOMPARE(catalogue.makers(), QStringList {"Maker"});

        // Every fault is named with its file; the malformed file gives nothing of its own.
        const QString notes = catalogue.notes().join('\n');
        // The line numbers count from the XML declaration in Templates, so inserting a line above
        // part 300 or 9999 changes them. Part 302 needs 3 x 100 mm on a 210 mm sheet. Part 303 has
        // two columns and two rows but no pitch. Part 305 would fit the paper, as 2000000000 steps
        // of 0.0000001 pt are 200 pt, so its huge count has to be caught apart from the edge
        // check.
        for (const char *expected :
             {"maker-templates.xml, line 18: Maker 300 left out: the label's width or height "
              "cannot be read",
              "Maker 301 left out: unknown paper \"B17\"",
              "Maker 302 left out: the labels run off the paper",
              "Maker 303 left out: a layout's count, origin or pitch cannot be read",
              "Maker 304 left out: the template has no label",
              "Maker 305 left out: a layout's count, origin or pitch cannot be read",
              "line 11: Maker 9999 left out: no Maker 404 to share its layout",
              "broken-templates.xml"})
            QVERIFY2(notes.contains(QLatin1String(expected)), qPrintable(notes));
        // Six faulty templates (300 to 305), the equivalent without an original, and the malformed
        // file make eight; a further note would mean that a good stock was complained of.
        QCOMPARE(catalogue.notes().size(), 8);

        // Placement is origin plus column and row times the pitch, in points exactly.
        const LabelStock *letter = catalogue.find("maker", "100");
        QVERIFY(letter);
        QCOMPARE(letter->paperSize, QSizeF(612, 792));
        QCOMPARE(letter->labelsPerSheet(), 30);
        QCOMPARE(letter->labelRect(0), QRectF(11.25, 36, 189, 72));
        // Labels are numbered from 0 along a row first. With three columns, index 4 is row 1,
        // column 1; the pitch across is 2.78125 x 72 = 200.25 pt.
        QCOMPARE(letter->labelRect(4), QRectF(11.25 + 200.25, 36 + 72, 189, 72));
        QCOMPARE(letter->labelRect(29), QRectF(11.25 + 2 * 200.25, 36 + 9 * 72, 189, 72));
        // Index 30 is one past the last label and gives an empty rectangle instead of a place off
        // the sheet.
        QCOMPARE(letter->labelRect(30), QRectF());

        // Two layouts follow each other; a round label is its disc's square.
        const LabelStock *dots = catalogue.find("Maker", "200");
        QVERIFY(dots);
        QCOMPARE(dots->shape, LabelStock::Shape::Round);
        QCOMPARE(dots->paperSize, QSizeF(100, 50));
        // The first layout gives two labels and the second one more. The first has no dy, which is
        // accepted because it has a single row.
        QCOMPARE(dots->labelsPerSheet(), 3);
        // Index 1 is the second column of the first layout, 5 + 30 = 35, and a radius of 10 makes
        // a square of 20. Index 2 passes to the second layout and starts at its origin.
        QCOMPARE(dots->labelRect(1), QRectF(35, 5, 20, 20));
        QCOMPARE(dots->labelRect(2), QRectF(70, 20, 20, 20));
        // The result is used without a null check; the comparison of names above has already ended
        // the test if Maker 400 is absent.
        QCOMPARE(catalogue.find("Maker", "400")->shape, LabelStock::Shape::Ellipse);

        // The search by number finds the equivalent with the layout it shares.
        const auto hits = catalogue.search("9100");
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].equivalentOf, QString("100"));
        QCOMPARE(hits[0].labelRect(29), letter->labelRect(29));
        // The hits are Maker 100 and Maker 9100, which shares its layout.
        QCOMPARE(catalogue.search("100").size(), 2);
        QCOMPARE(catalogue.search("100", "Other maker").size(), 0);

        // The same file handed over as bytes keeps the same stocks.
        QStringList fromData;
        const auto bytes = LabelCatalogue::readData(Papers, Templates);
        for (const auto &s : bytes.stocks())
            fromData << s.displayName();
        QCOMPARE(fromData, names);
    }

    void missingCatalogue()
    {
        QTemporaryDir dir;
        const auto empty = LabelCatalogue::read(dir.path());
        QVERIFY(!empty.found());
        QVERIFY(empty.stocks().isEmpty());
        // filePath() builds a name without creating anything, so this is a folder that does not
        // exist, as against the existing but empty one above.
        QVERIFY(!LabelCatalogue::read(dir.filePath("nowhere")).found());
    }

    // The catalogue the program is installed with (scripts/setup installs it).
    void installedCatalogue()
    {
        const auto catalogue = LabelCatalogue::read();
        QVERIFY2(catalogue.found(), qPrintable(LabelCatalogue::defaultFolder()));
        // A loose lower bound, so that a catalogue of which the reader drops the greater part
        // fails while small changes to it do not.
        QVERIFY(catalogue.stocks().size() > 1000);
        for (const auto &s : catalogue.stocks()) {
            QVERIFY2(s.withinPaper(), qPrintable(s.displayName()));
            const QRectF paper(QPointF(0, 0), s.paperSize);
            // The last label is checked by its own rectangle as well, so withinPaper() and
            // labelRect() have to agree, give or take the edge tolerance.
            const QRectF last = s.labelRect(s.labelsPerSheet() - 1);
            QVERIFY2(paper
                         .adjusted(-LabelStock::EdgeTolerance, -LabelStock::EdgeTolerance,
                                   LabelStock::EdgeTolerance, LabelStock::EdgeTolerance)
                         .contains(last),
                     qPrintable(s.displayName()));
        }
        // Templates left out of the installed catalogue are logged and do not fail the test.
        for (const auto &note : catalogue.notes())
            qInfo("%s", qPrintable(note));

        const LabelStock *avery = catalogue.find("Avery", "5160");
        QVERIFY(avery);
        QCOMPARE(avery->paper, QString("US-Letter"));
        QCOMPARE(avery->labelsPerSheet(), 30);
        QCOMPARE(avery->labelRect(29), QRectF(11.25 + 2 * 200.25, 36 + 9 * 72, 189, 72));
        const auto hits = catalogue.search("5960", "Avery");
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].equivalentOf, QString("5160"));
        QCOMPARE(hits[0].labelRect(29), avery->labelRect(29));
    }
};

// This main makes no GUI application, so the test runs without a display and must not create
// widgets.
QTEST_GUILESS_MAIN(TestLabelStock)
#include "tst_labelstock.moc"
