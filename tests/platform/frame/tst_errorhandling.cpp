/*
 * Checks that a throw inside a command ends as a message box and leaves the program running, and
 * that boxes get the right buttons, answers, icon and width. Commands enter through runCommand for
 * a direct call and connectCommand for a signal. ScriptedMsgBox plays the user: a test lists the
 * boxes it expects before it runs the command, and the box is answered from that list. The style
 * and width tests call setUpMessageBox on a real QMessageBox and need no script.
 */
#include "support/ScriptedMsgBox.h"

#include "engine/EngineError.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/ErrorHandling.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

using engine::EngineError;
using engine::ErrorCode;

class TstErrorHandling : public QObject
{
    Q_OBJECT
signals:
    // Carries an argument, so that connectCommand can be tried with a slot that takes it and with
    // one that does not.
    void rowPicked(int row);

private slots:
    void engineErrorBecomesErrorBoxAndEndsCommand();
    void otherThrowsAreReportedToo_data();
    void otherThrowsAreReportedToo();
    void connectedCommandsAreGuarded();
    void timerCommandIsGuarded();
    void emptyTitleShowsProgramName();
    void boxStylesGiveButtonsAndDefaults_data();
    void boxStylesGiveButtonsAndDefaults();
    void boxIsAsWideAsItsTitle_data();
    void boxIsAsWideAsItsTitle();
};

void TstErrorHandling::engineErrorBecomesErrorBoxAndEndsCommand()
{
    const EngineError error(ErrorCode::TableNotFound, QStringLiteral("Shop"));
    ScriptedMsgBox boxes;
    boxes.expect(QStringLiteral("Error # 2001\n\"%1\"").arg(error.text()),
                 QStringLiteral("Filemint"), 1, MsgBoxStyle::Notice | MsgBoxStyle::StopIcon);
    bool reachedEnd = false;
    runCommand([&] {
        throw error;
        reachedEnd = true;
    });
    QVERIFY(!reachedEnd);
    // The program goes on: the next command runs normally.
    bool next = false;
    runCommand([&] { next = true; });
    QVERIFY(next);
}

void TstErrorHandling::otherThrowsAreReportedToo_data()
{
    QTest::addColumn<int>("kind");
    // The number picks the throw in the test: 0 gives a std::runtime_error, 1 falls through to a
    // plain int, which carries no message.
    QTest::addRow("std::exception") << 0;
    QTest::addRow("anything") << 1;
}

void TstErrorHandling::otherThrowsAreReportedToo()
{
    QFETCH(int, kind);
    ScriptedMsgBox boxes;
    runCommand([&] {
        if (kind == 0)
            throw std::runtime_error("disk on fire");
        throw 42;
    });
    // No box was announced with expect(), so the one that appears counts as unexpected; a size of
    // 1 also shows that one throw gives one box.
    QCOMPARE(boxes.unexpected().size(), 1); // answered, recorded; cleared below
    const QString text = boxes.shown().first().text;
    // Both kinds share the number 9001; what follows it is checked just for kind 0, the one with a
    // message of its own.
    QVERIFY2(text.startsWith(QStringLiteral("Error # 9001\n")), qPrintable(text));
    if (kind == 0)
        QVERIFY(text.contains(QStringLiteral("disk on fire")));
    boxes.clear();
}

void TstErrorHandling::connectedCommandsAreGuarded()
{
    QList<int> rows;
    int plain = 0;
    connectCommand(this, &TstErrorHandling::rowPicked, this, [&](int row) {
        // Appended before the throw, so the failing call leaves its mark too: emitting 3 and then
        // -1 gives {3, -1}, and one box, for -1.
        rows.append(row);
        if (row < 0)
            throw EngineError(ErrorCode::NoCurrentRecord);
    });
    connectCommand(this, &TstErrorHandling::rowPicked, this, [&] { ++plain; }); // ignores the row
    ScriptedMsgBox boxes;
    boxes.expect(
        QStringLiteral("Error # 3001\n\"%1\"").arg(EngineError(ErrorCode::NoCurrentRecord).text()),
        QStringLiteral("Filemint"));
    emit rowPicked(3);
    emit rowPicked(-1);
    QCOMPARE(rows, (QList<int> {3, -1}));
    QCOMPARE(plain, 2); // the failing slot did not stop the others
}

void TstErrorHandling::timerCommandIsGuarded()
{
    QTimer timer;
    // Without this a timer of 0 ms would fire again and again, giving more runs and more boxes
    // than the one expected.
    timer.setSingleShot(true);
    int runs = 0;
    connectCommand(&timer, &QTimer::timeout, this, [&] {
        ++runs;
        throw EngineError(ErrorCode::IoFailure);
    });
    ScriptedMsgBox boxes;
    boxes.expect(
        QStringLiteral("Error # 1010\n\"%1\"").arg(EngineError(ErrorCode::IoFailure).text()),
        QStringLiteral("Filemint"));
    // The timeout comes from the event loop, so nothing is thrown yet on this line; QTRY_COMPARE
    // runs the loop until the slot has counted.
    timer.start(0);
    QTRY_COMPARE(runs, 1); // the event loop survived the throw
}

void TstErrorHandling::emptyTitleShowsProgramName()
{
    ScriptedMsgBox boxes;
    // The argument orders differ: expect() takes text, title, answer and style, while MsgBox()
    // takes text, style and title. The answer scripted here is what MsgBox() must return.
    boxes.expect(QStringLiteral("Hello"), QStringLiteral("Filemint"), 1, 6);
    boxes.expect(QStringLiteral("ARE You SURE ?"), QStringLiteral("Delete Record"), 2, 1);
    QCOMPARE(MsgBox(QStringLiteral("Hello")), 1);
    QCOMPARE(MsgBox(QStringLiteral("ARE You SURE ?"), 1, QStringLiteral("Delete Record")), 2);
}

void TstErrorHandling::boxStylesGiveButtonsAndDefaults_data()
{
    // A style is a sum: 276 is 4 (Yes and No) + 16 (stop icon) + 256 (second button is the
    // default), so its row expects defaultIndex 1, the No button, whose answer is 7.
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("defaultIndex");
    QTest::addColumn<bool>("stop");
    QTest::addRow("notice 6") << 6 << QStringList {QStringLiteral("OK")} << QList<int> {1} << 0
                              << false;
    QTest::addRow("ok/cancel 1") << 1
                                 << QStringList {QStringLiteral("OK"), QStringLiteral("Cancel")}
                                 << QList<int> {1, 2} << 0 << false;
    QTest::addRow("yes/no stop default no 276")
        << 4 + 16 + 256 << QStringList {QStringLiteral("&Yes"), QStringLiteral("&No")}
        << QList<int> {6, 7} << 1 << true;
    QTest::addRow("yes/no/cancel 3")
        << 3
        << QStringList {QStringLiteral("&Yes"), QStringLiteral("&No"), QStringLiteral("Cancel")}
        << QList<int> {6, 7, 2} << 0 << false;
    QTest::addRow("error notice 22")
        << 6 + 16 << QStringList {QStringLiteral("OK")} << QList<int> {1} << 0 << true;
}

void TstErrorHandling::boxStylesGiveButtonsAndDefaults()
{
    QFETCH(int, style);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, answers);
    QFETCH(int, defaultIndex);
    QFETCH(bool, stop);
    QMessageBox box;
    const auto made = setUpMessageBox(box, QStringLiteral("text"), style, QStringLiteral("Title"));
    // Compared first, because a failed QCOMPARE leaves the test, and the indexing below relies on
    // equal lengths.
    QCOMPARE(made.size(), buttons.size());
    for (int i = 0; i < made.size(); ++i) {
        QCOMPARE(made[i].first->text(), buttons[i]);
        QCOMPARE(made[i].second, answers[i]);
    }
    QCOMPARE(box.defaultButton(), made[defaultIndex].first);
    // The last button answers Escape: Cancel for style 3, No for 276, the lone OK for 6. The cast
    // gives QCOMPARE the same type on both sides.
    QCOMPARE(box.escapeButton(), static_cast<QAbstractButton *>(made.last().first));
    QCOMPARE(box.icon() == QMessageBox::Critical, stop);
    QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
}

void TstErrorHandling::boxIsAsWideAsItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("title");
    // Short texts under long titles were cut to "Dele... ecord" and "No D... Base".
    QTest::addRow("ok/cancel") << QStringLiteral("ARE You SURE ?") << 1
                               << QStringLiteral("Delete Record");
    QTest::addRow("notice") << QStringLiteral("Must Choose DataBase !") << 6
                            << QStringLiteral("No DataBase");
    QTest::addRow("yes/no") << QStringLiteral("REALLY, REALLY, SURE ??") << 4 + 16 + 256
                            << QStringLiteral("Delete Table");
    // A one-letter text needs next to no room, so here the title has to set the width.
    QTest::addRow("long title") << QStringLiteral("x") << 6
                                << QStringLiteral("A title much longer than any text in its box");
}

void TstErrorHandling::boxIsAsWideAsItsTitle()
{
    QFETCH(QString, text);
    QFETCH(int, style);
    QFETCH(QString, title);
    QMessageBox box;
    setUpMessageBox(box, text, style, title);
    box.show();
    // The title is measured in a bold copy of the box's font, and only after show(), when the box
    // has been laid out.
    QFont bold = box.font();
    bold.setBold(true);
    QVERIFY2(box.width() >= QFontMetrics(bold).horizontalAdvance(title) + MsgBoxTitleAllowance,
             qPrintable(QString::number(box.width())));
    box.hide();
}

QTEST_MAIN(TstErrorHandling)
#include "tst_errorhandling.moc"
