// A translated text longer than the English its window was placed for widens the window's
// controls and the window, and no neighbours come to overlap; English windows keep their
// geometry to the pixel.
#include "platform/frame/Form.h"
#include "platform/frame/TextFit.h"
#include "platform/frame/Twips.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {
// A row of two buttons, a label in a plain panel, a caption in a laid-out bar below the
// first button and a paper drawing, placed in twips as the program's windows are.
class Placed : public Form
{
    Q_OBJECT
public:
    explicit Placed(const QString &longText)
        : Form(Kind::Separate)
    {
        resizeTwips(6000, 3000);
        left = twips::make<QPushButton>(this, "left", 120, 120, 1200, 375, longText);
        right = twips::make<QPushButton>(this, "right", 1440, 120, 1200, 375, QStringLiteral("OK"));
        panel = twips::make<QWidget>(this, "panel", 2760, 120, 2000, 1000);
        inPanel = twips::make<QLabel>(panel, "inPanel", 60, 60, 900, 255, longText);
        bar = twips::make<QWidget>(this, "bar", 120, 1300, 1200, 300);
        auto *row = new QHBoxLayout(bar);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new QPushButton(QStringLiteral("<"), bar));
        caption = new QLabel(longText + longText, bar);
        caption->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(caption, 1);
        paper = twips::make<QLabel>(this, "paper", 3000, 1800, 900, 255, longText);
        paper->setProperty(textfit::KeepPlace, true);
    }
    QPushButton *left, *right;
    QWidget *panel, *bar;
    QLabel *inPanel, *caption, *paper;
};

QList<QRect> geometries(QWidget *window)
{
    QList<QRect> out {QRect(QPoint(), window->size())};
    for (QWidget *w : window->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            out << w->geometry();
    return out;
}

bool fits(QWidget *w)
{
    return w->sizeHint().width() <= w->width();
}
} // namespace

class TstTextFit : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        textfit::setActive(false);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void englishKeepsItsGeometry()
    {
        // Even where a style's minimum is wider than the control (a short button).
        Placed window(QStringLiteral("A text longer than its place"));
        const QList<QRect> before = geometries(&window);
        window.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(geometries(&window), before);
    }

    void translatedTextsWidenTheWindow()
    {
        textfit::setActive(true);
        Placed window(QStringLiteral("Longer text"));
        const QRect paper = window.paper->geometry();
        const QRect right = window.right->geometry();
        const int gap = window.right->x() - window.left->geometry().right();
        const int width = window.width();
        window.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget *w :
             QList<QWidget *> {window.left, window.right, window.inPanel, window.caption})
            QVERIFY2(fits(w), qPrintable(w->objectName()));
        // What needs no room keeps its width, and its distance to the control before it.
        QCOMPARE(window.right->width(), right.width());
        QCOMPARE(window.right->x() - window.left->geometry().right(), gap);
        QCOMPARE_LE(window.right->geometry().right(), window.panel->x());
        QVERIFY(window.panel->geometry().contains(
            window.inPanel->geometry().translated(window.panel->pos())));
        const int grown = window.width() - width;
        QVERIFY(grown > 0);
        QCOMPARE(window.fittedX(right.x()), window.right->x());
        QCOMPARE(window.paper->size(), paper.size()); // the drawing stays as drawn
        // Shown again, or placed again in twips, it neither grows further nor shrinks back.
        window.hideForm();
        window.resizeTwips(6000, 3000);
        window.showForm();
        QCOMPARE(window.width(), width + grown);
    }

    void noWiderThanTheScreen()
    {
        textfit::setActive(true);
        Placed window(QString(400, u'W'));
        window.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());
        QCOMPARE_LE(window.left->geometry().right(), window.right->x());
    }

    // Dialogs placed in twips without being forms of the program widen as they show.
    void fixedSizeDialog()
    {
        textfit::setActive(true);
        QDialog dialog;
        dialog.setFixedSize(twips::toPixelsX(3000), twips::toPixelsY(1000));
        auto *button = twips::make<QPushButton>(&dialog, "button", 120, 120, 900, 375,
                                                QStringLiteral("A text longer than its place"));
        const int width = dialog.width();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(fits(button));
        QVERIFY(dialog.width() > width);
        QCOMPARE(dialog.minimumWidth(), dialog.maximumWidth());
    }

    // Right to left, the controls stand from the window's right edge, inside the panel
    // too, and follow a resize; the drawing does not move; back to left to right, all
    // stand where they were.
    void rightToLeftMirrors()
    {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        Placed window(QStringLiteral("Text"));
        const QList<QRect> before = geometries(&window);
        const QRect left = window.left->geometry(), inPanel = window.inPanel->geometry(),
                    paper = window.paper->geometry();
        window.showForm();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const auto mirrored = [](const QRect &r, int width) {
            return QRect(width - r.x() - r.width(), r.y(), r.width(), r.height());
        };
        QCOMPARE(window.left->geometry(), mirrored(left, window.width()));
        QCOMPARE(window.inPanel->geometry(), mirrored(inPanel, window.panel->width()));
        QCOMPARE(window.paper->geometry(), paper);
        window.resize(window.width() + 100, window.height());
        QCOMPARE(window.left->geometry(), mirrored(left, window.width()));
        // A control the window places afresh is placed from the left, and mirrored again.
        window.left->move(0, left.y());
        window.resize(window.width() + 10, window.height());
        QCOMPARE(window.left->x(), window.width() - left.width());
        window.left->move(left.topLeft());
        window.resize(window.width() - 110, window.height());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        window.hideForm();
        window.showForm();
        QCOMPARE(geometries(&window), before);
    }
};

QTEST_MAIN(TstTextFit)
#include "tst_textfit.moc"
