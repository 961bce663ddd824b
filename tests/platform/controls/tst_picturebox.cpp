/*
 * Checks a box that is printed to like a page of text, with a cursor that tab(), print() and
 * newLine() move along. Most tests compare the stored lines as strings; the last one grabs the
 * painted widget and measures where the characters land. Columns count from 1, while lines count
 * from 0.
 */
#include "platform/controls/PictureBox.h"
#include "platform/frame/Twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

class TestPictureBox : public QObject
{
    Q_OBJECT
private slots:
    void printsAtColumns_data();
    void printsAtColumns();
    void tabPastTheLineGoesOnTheNextLine();
    void clsClearsAndStartsAtTheTop();
    void heightInTwips();
    void drawnColumnsLineUp();
};

void TestPictureBox::printsAtColumns_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("line");
    //                                                   1        10        20        30        40
    //                                                   |        |         |         |         |
    QTest::newRow("with connector") << QStringList {"Name", "Begins with", "Sm", "And"}
                                    << "Name          Begins with      Sm           And";
    // The empty last cell leaves no trace: tab(45) alone must not pad the line with trailing
    // spaces.
    QTest::newRow("last criterion")
        << QStringList {"City", "Not equal", "*", ""} << "City          Not equal        *";
    QTest::newRow("long field name")
        << QStringList {"AVeryLongFieldName", "Matches", "x", ""} << "AVeryLongFieldName";
}

void TestPictureBox::printsAtColumns()
{
    QFETCH(QStringList, cells);
    QFETCH(QString, line);
    PictureBox box;
    box.setFont(PictureBox::fixedPitchFont(9.75));
    const int columns[] = {1, 15, 32, 45};
    for (int i = 0; i < 4; ++i) {
        // The first tab(1) finds the cursor already at column 1 and must stay on this line.
        box.tab(columns[i]);
        box.print(cells[i]);
    }
    box.newLine();
    QCOMPARE(box.lines().value(0), line);
}

void TestPictureBox::tabPastTheLineGoesOnTheNextLine()
{
    PictureBox box;
    box.print("AVeryLongFieldName");
    box.tab(15);
    box.print("Matches");
    box.newLine();
    // The first newLine() ends the "Matches" line; the second leaves an empty one.
    box.newLine();
    box.print("after a blank line");
    QCOMPARE(
        box.lines(),
        (QStringList {"AVeryLongFieldName", "              Matches", "", "after a blank line"}));
    QCOMPARE(box.currentLine(), 3);
    // "after a blank line" has 18 characters, so the next one would go in column 19.
    QCOMPARE(box.currentColumn(), 19);
}

void TestPictureBox::clsClearsAndStartsAtTheTop()
{
    PictureBox box;
    box.tab(15);
    box.print("one");
    box.newLine();
    box.print("two");
    box.cls();
    QVERIFY(box.lines().isEmpty());
    QCOMPARE(box.currentColumn(), 1);
    box.print("again");
    QCOMPARE(box.lines(), QStringList {"again"});
}

void TestPictureBox::heightInTwips()
{
    QWidget window;
    auto *box = twips::make<PictureBox>(&window, "Picture1", 120, 2640, 6615, 600);
    QCOMPARE(box->objectName(), QStringLiteral("Picture1"));
    // The height is held in whole pixels, so the expected value makes the same trip to pixels and
    // back instead of being a plain 600.
    QCOMPARE(box->heightTwips(), twips::fromPixelsY(twips::toPixelsY(600)));
    box->setHeightTwips(1200);
    QCOMPARE(box->height(), twips::toPixelsY(1200));
    QCOMPARE(box->width(), twips::toPixelsX(6615));
    QCOMPARE(box->geometry().topLeft(), twips::toPixels(120, 2640, 0, 0).topLeft());
}

namespace {
// Leftmost dark pixel at or right of x0 in the first text line.
int firstInk(const QImage &image, int x0, int lineHeight)
{
    // Goes column by column, so the first hit is the leftmost one at any height. lineHeight must
    // not exceed the image's height, as y is not checked against it.
    for (int x = x0; x < image.width(); ++x)
        for (int y = 0; y < lineHeight; ++y)
            if (qGray(image.pixel(x, y)) < 128)
                return x;
    return -1;
}
} // namespace

void TestPictureBox::drawnColumnsLineUp()
{
    PictureBox box;
    box.setBorderStyle(0);
    box.setBackColor(Qt::white);
    box.setForeColor(Qt::black);
    const QFont font = PictureBox::fixedPitchFont(12);
    box.setFont(font);
    // QFontInfo describes the font really found, not the one asked for, so a substitute fails here
    // and not in the measurements below.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(QFontInfo(font).fixedPitch());
    box.resize(600, 60);
    box.print("|");
    box.tab(15);
    box.print("|");
    box.tab(32);
    box.print("|");
    const QImage image = box.grab().toImage();
    const QFontMetrics fm(font);
    const int cell = fm.horizontalAdvance('M');
    const int first = firstInk(image, 0, fm.lineSpacing());
    // The first bar must lie inside the first cell, because the later searches start at cell edges
    // and rely on having passed the bar before.
    QVERIFY(first >= 0 && first < cell);
    // Column 15 is 14 cells right of column 1, and column 32 is 31 cells right. The second search
    // starts at 15 cells, just past the bar in column 15.
    QCOMPARE(firstInk(image, cell, fm.lineSpacing()), first + 14 * cell);
    QCOMPARE(firstInk(image, 15 * cell, fm.lineSpacing()), first + 31 * cell);
}

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
