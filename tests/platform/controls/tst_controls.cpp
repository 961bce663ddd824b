/*
 * Drives the panel, button, check box, option and drag label controls with simulated mouse, key
 * and drop events, and checks the values, signals and positions that follow. Controls placed on a
 * page are made by twips::make() from a parent, an object name and a rectangle in twips, while Qt
 * events carry pixels, so many checks convert between the two. Each test builds its own widgets on
 * the stack; child controls are destroyed with their parent. Tests that depend on real window
 * input first wait until the window is exposed.
 */
#include "platform/controls/DragLabel.h"
#include "platform/controls/SSCheck.h"
#include "platform/controls/SSCommand.h"
#include "platform/controls/SSOption.h"
#include "platform/controls/SSPanel.h"
#include "platform/frame/ToolIcons.h"
#include "platform/frame/Twips.h"

#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

class TestControls : public QObject
{
    Q_OBJECT
private slots:
    void commandReportsMouseEventsInTwipsAndReleaseBeforeClick();
    void commandMouseMoveArrivesWithoutAPressedButton();
    void checkValueIsMinusOneOrZero();
    void optionButtonsExcludeEachOtherAndCanAllBeCleared();
    void panelShowsCaption();
    void toolIconsAreDistinctAndSized();
    void controlsAreMadeFromTwips();
    void dropCentresLabelOnDropPoint();
    void dropOnFreeAreaMovesAndOnAnotherControlDoesNot();
    void arrowKeysMoveFocusedLabel();
};

void TestControls::commandReportsMouseEventsInTwipsAndReleaseBeforeClick()
{
    QWidget window;
    auto *button = twips::make<SSCommand>(&window, "Command3D1", 0, 0, 495, 375);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Both lists are filled by the slots below: order with the names of the signals as they
    // arrive, at with the mouse positions they carry.
    QStringList order;
    QList<QPoint> at;
    connect(button, &SSCommand::mouseDown, this,
            [&](Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
                // On a mismatch QCOMPARE leaves only this lambda, so "down" would also be missing
                // from order.
                QCOMPARE(b, Qt::LeftButton);
                order << "down";
                at << QPoint(x, y);
            });
    connect(button, &SSCommand::mouseUp, this,
            [&](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
                order << "up";
                at << QPoint(x, y);
            });
    connect(button, &SSCommand::clicked, this, [&] { order << "click"; });

    // Press and release are at different points, so each signal must report its own position. Both
    // lie on the button, which makes the pair a click.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(10, 6));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(12, 6));
    // Handlers rely on this order: mouseUp has been delivered by the time clicked is.
    QCOMPARE(order, (QStringList {"down", "up", "click"}));
    QCOMPARE(at[0], QPoint(twips::fromPixelsX(10), twips::fromPixelsY(6)));
    QCOMPARE(at[1], QPoint(twips::fromPixelsX(12), twips::fromPixelsY(6)));
}

void TestControls::commandMouseMoveArrivesWithoutAPressedButton()
{
    QWidget window;
    auto *button = twips::make<SSCommand>(&window, "Command3D2", 0, 0, 495, 375);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A Qt widget gets moves without a pressed button only while mouse tracking is on, so this
    // also checks that the control turns it on.
    QSignalSpy moves(button, &SSCommand::mouseMove);
    QTest::mouseMove(button, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(9, 7));
    QVERIFY(!moves.isEmpty());
    // The last signal is used because the number of moves is not fixed. Argument 0 holds the
    // pressed buttons and argument 2 the x position in twips.
    QCOMPARE(moves.last().at(0).value<Qt::MouseButtons>(), Qt::MouseButtons(Qt::NoButton));
    QCOMPARE(moves.last().at(2).toInt(), twips::fromPixelsX(9));
}

void TestControls::checkValueIsMinusOneOrZero()
{
    SSCheck check(QStringLiteral("  Report Date"));
    check.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check));
    QSignalSpy clicks(&check, &SSCheck::clicked);
    QSignalSpy values(&check, &SSCheck::valueChanged);
    QCOMPARE(check.value(), 0);

    // The point is 6 pixels from the left edge at half height, where the check mark's box is
    // drawn, not the caption.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(6, check.height() / 2));
    QCOMPARE(check.value(), -1);
    QCOMPARE(clicks.size(), 1);

    QTest::keyClick(&check, Qt::Key_Space);
    QCOMPARE(check.value(), 0);
    QCOMPARE(clicks.size(), 2);

    // Set by the program: a value change, not a click.
    check.setValue(1);
    // Set to 1 but read back as -1: the value is brought to the control's own form of "on".
    QCOMPARE(check.value(), -1);
    check.setValue(0);
    QCOMPARE(check.value(), 0);
    QCOMPARE(clicks.size(), 2);
    // Four changes: on by the mouse, off by the space bar, on and off by setValue(). The two calls
    // by the program added no click.
    QCOMPARE(values.size(), 4);
    // The third change comes from setValue(1), and its signal already carries -1.
    QCOMPARE(values.at(2).at(0).toInt(), -1);
}

void TestControls::optionButtonsExcludeEachOtherAndCanAllBeCleared()
{
    QWidget frame;
    auto *a = twips::make<SSOption>(&frame, "Option3D1", 120, 240, 1935, 375,
                                    QStringLiteral(" Table List"));
    auto *b = twips::make<SSOption>(&frame, "Option3D2", 120, 720, 1935, 375,
                                    QStringLiteral(" Custom Page"));
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy bClicks(b, &SSOption::clicked);

    // Chosen by the program first, so that the click on the other option has something to clear.
    a->setValue(-1);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    QCOMPARE(bClicks.size(), 1);
    QCOMPARE(a->value(), 0);
    QCOMPARE(b->value(), -1);

    // In a plain group of Qt radio buttons the chosen one cannot be cleared by itself; here
    // clearing it must leave none chosen, and must not bring the first option back.
    b->setValue(0);
    QCOMPARE(b->value(), 0);
    QCOMPARE(a->value(), 0);
    // Still exclusive after being cleared.
    a->setValue(-1);
    b->setValue(-1);
    QCOMPARE(a->value(), 0);
}

void TestControls::panelShowsCaption()
{
    QWidget bar;
    auto *panel = twips::make<SSPanel>(&bar, "Panel3D1", 0, 0, 3000, 300);
    // Naming the inner label lets the search from bar below find it, which shows that the label
    // belongs to the panel's widget tree and displays the caption.
    panel->label()->setObjectName("Label2");
    panel->setCaption(QStringLiteral("/home/user/data"));
    QCOMPARE(bar.findChild<QLabel *>("Label2")->text(), QStringLiteral("/home/user/data"));
    panel->setForeColor(QColor(255, 0, 0));
    QCOMPARE(panel->label()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TestControls::toolIconsAreDistinctAndSized()
{
    QList<QImage> seen;
    // Runs through the numbers from the first to the last icon, so these values must have no gaps,
    // and an icon added after Help would not be covered.
    for (int i = ToolIcons::MinimizeWindow; i <= ToolIcons::Help; ++i) {
        const QIcon icon = ToolIcons::icon(ToolIcons::Icon(i));
        const QImage image = icon.pixmap(32, 32).toImage();
        // QIcon may give a pixmap smaller than the size asked for, so the size is checked before
        // the pixels are read.
        QCOMPARE(image.size(), QSize(32, 32));
        int inked = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                inked += qAlpha(image.pixel(x, y)) > 0;
        // Counts the pixels that are not fully transparent; more than 100 of the 1024 must be.
        QVERIFY2(inked > 100, qPrintable(QString("icon %1 is nearly empty").arg(i)));
        for (const QImage &other : seen)
            QVERIFY2(other != image, qPrintable(QString("icon %1 repeats another").arg(i)));
        seen << image;
    }
}

void TestControls::controlsAreMadeFromTwips()
{
    QWidget window;
    auto *command = twips::make<SSCommand>(&window, "Command3D3", 1560, 4320, 1215, 375,
                                           QStringLiteral("Print"));
    auto *label
        = twips::make<DragLabel>(&window, "Label1(0)", 600, 480, 1455, 375, QStringLiteral("Name"));
    QCOMPARE(window.findChild<SSCommand *>("Command3D3"), command);
    QCOMPARE(command->caption(), QStringLiteral("Print"));
    QCOMPARE(command->geometry(), twips::toPixels(1560, 4320, 1215, 375));
    // Converted to pixels and back, because the label starts at a whole pixel and 600 twips need
    // not be one on every screen.
    QCOMPARE(label->leftTwips(), twips::fromPixelsX(twips::toPixelsX(600)));
    QCOMPARE(label->caption(), QStringLiteral("Name"));
}

void TestControls::dropCentresLabelOnDropPoint()
{
    QWidget page;
    auto *label = twips::make<DragLabel>(&page, "Label1(0)", 600, 480, 1455, 375);
    QSignalSpy drops(label, &DragLabel::dropped);
    label->dropAt(3000, 2000);
    // The drop point less half the label's size, in whole numbers: 3000 - 1455 / 2 = 3000 - 727 =
    // 2273, and 2000 - 375 / 2 = 2000 - 187 = 1813. The exact twips are kept even though the
    // widget itself sits at the nearest pixel position.
    QCOMPARE(label->leftTwips(), 2273);
    QCOMPARE(label->topTwips(), 1813);
    QCOMPARE(label->widthTwips(), 1455);
    QCOMPARE(label->pos(), QPoint(twips::toPixelsX(2273), twips::toPixelsY(1813)));
    QCOMPARE(drops.size(), 1);
    // The signal carries the drop point, not the label's new corner.
    QCOMPARE(drops.at(0).at(0).toInt(), 3000);
}

namespace {
// Plays a drag of the label to a point of the container and tells whether the drop was taken. The
// events are sent directly, so no window has to be shown. The data must outlive both events, which
// keep only a pointer to it.
bool dropOn(QWidget *container, DragLabel *label, QPoint pixels)
{
    QMimeData data;
    // The dragged label is named by its address as a decimal number, which has a meaning only
    // within this process.
    data.setData(DragLabel::mimeType(), QByteArray::number(quintptr(label)));
    QDragEnterEvent enter(pixels, Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(container, &enter);
    // A refused enter ends the attempt, as it does in a real drag: the drop event then never
    // comes.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(pixels), Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(container, &drop);
    return drop.isAccepted();
}
} // namespace

void TestControls::dropOnFreeAreaMovesAndOnAnotherControlDoesNot()
{
    QWidget page;
    page.resize(twips::toPixelsX(7260), twips::toPixelsY(4935));
    auto *first = twips::make<DragLabel>(&page, "Label1(0)", 600, 480, 1455, 375);
    auto *second = twips::make<DragLabel>(&page, "Label1(1)", 600, 960, 1455, 375);
    auto *print = twips::make<SSCommand>(&page, "Command3D1", 1560, 4320, 1215, 375);
    // The test does not turn this on itself; making the controls on the page has done it.
    QVERIFY(page.acceptDrops());
    const QPoint before = first->pos();

    QVERIFY(!dropOn(&page, first, second->geometry().center()));
    QVERIFY(!dropOn(&page, first, print->geometry().center()));
    QCOMPARE(first->pos(), before);

    // The second label ends at 2055 by 1335 twips and the button starts at 4320 from the top, so
    // this point is clear of both.
    const QPoint free(twips::toPixelsX(4000), twips::toPixelsY(2500));
    QVERIFY(dropOn(&page, first, free));
    // As with dropAt(), the label's centre lands on the drop point, not its corner.
    QCOMPARE(first->geometry().center(), free);
    QCOMPARE(second->geometry(), twips::toPixels(600, 960, 1455, 375));
}

void TestControls::arrowKeysMoveFocusedLabel()
{
    QWidget page;
    auto *label = twips::make<DragLabel>(&page, "Label4", 120, 0, 2415, 375);
    QSignalSpy drops(label, &DragLabel::dropped);
    const int left = label->leftTwips();
    QTest::keyClick(label, Qt::Key_Right);
    QTest::keyClick(label, Qt::Key_Down);
    // One key press moves the label 120 twips and reports a drop, so listeners learn of moves by
    // keyboard in the same way as of moves by mouse.
    QCOMPARE(label->leftTwips(), left + 120);
    QCOMPARE(label->topTwips(), 120);
    QCOMPARE(drops.size(), 2);
}

// Widgets need a QApplication, which this macro creates, unlike the GUI-less one.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
