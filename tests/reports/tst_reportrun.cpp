/*
 * Runs ReportRun::print with steps that note their names in a log and return what the data row
 * tells them to. The rows differ in where and why the run ends, and the checks then compare the
 * log, the destination questions, the finished pages and the message at the current place. The
 * table name and that message are application-wide state: init sets them before a row, and the
 * checks meet them again in the question and the final message.
 */
#include "support_reports.h"

#include "engine/EngineError.h"
#include "platform/data/ReadProgress.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/ReportRun.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"

#include <QTest>

// The sequence every report print runs, with steps that record what was asked of them.
class TstReportRun : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        appState().CurrentTable = QStringLiteral("People");
        // A marker: a run that prints nothing must leave this message standing.
        CurrentPlace::showMessage(QStringLiteral("before"));
    }
    void cleanup()
    {
        resetPrinting();
        fixtures::resetAll();
        m_env.reset();
    }

    void stepsRunInOrderAndStopWhereTheUserDoes_data()
    {
        QTest::addColumn<int>("count"); // -1: the count is cancelled
        QTest::addColumn<bool>("destination");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<bool>("streamed");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("printed");
        const QStringList all {"open", "fits 80", "prepare", "stream"};
        QTest::newRow("printed") << 3 << true << true << true << all << true;
        QTest::newRow("count cancelled")
            << -1 << false << true << true << QStringList {"open"} << false;
        QTest::newRow("no records") << 0 << false << true << true << QStringList {"open"} << false;
        QTest::newRow("destination declined")
            << 3 << false << true << true << QStringList {"open"} << false;
        QTest::newRow("too wide, declined")
            << 3 << true << false << true << QStringList {"open", "fits 80"} << false;
        // All the steps are reached here, but stream reports false, so the result is false and no
        // page may remain.
        QTest::newRow("cancelled while printing") << 3 << true << true << false << all << false;
    }
    void stepsRunInOrderAndStopWhereTheUserDoes()
    {
        QFETCH(int, count);
        QFETCH(bool, destination);
        QFETCH(bool, fits);
        QFETCH(bool, streamed);
        QFETCH(QStringList, steps);
        QFETCH(bool, printed);

        // Without a destination this device stays outside the run and shows no pages; otherwise
        // swap puts the one from printToText in its place, 80 columns wide, which is the 80 in
        // "fits 80".
        auto device = std::make_shared<TextPageDevice>(QSize(80, 60));
        QStringList asked;
        // Notes the question and answers with no target, which stands for the user declining.
        PrintDestination::setChooseHook([&](const QString &what) {
            asked << what;
            return std::optional<PaperPageDevice::Target>();
        });
        if (destination)
            printToText(80, 60).swap(device);

        QStringList log;
        ReportRun::Steps s;
        s.kind = QStringLiteral("labels");
        s.progressText = QStringLiteral("Printing the labels...");
        s.open = [&] {
            log << QStringLiteral("open");
            // The exception must not leave ReportRun::print, which is expected to return false for
            // it.
            if (count < 0)
                throw engine::EngineError(engine::ErrorCode::ReadCancelled);
            return count;
        };
        s.fits = [&](int columns) {
            log << QStringLiteral("fits %1").arg(columns);
            return fits;
        };
        s.prepare = [&](CellPrinter &, int) { log << QStringLiteral("prepare"); };
        // The line is written before the result is returned, so the cancelled row has begun a page
        // that must not be kept.
        s.stream = [&](CellPrinter &printer, PrintProgress &) {
            log << QStringLiteral("stream");
            printer.print(QStringLiteral("a record"));
            printer.newLine();
            return streamed;
        };

        ScriptedMsgBox boxes;
        if (count == 0)
            boxes.expect(QStringLiteral("There are no records to print."),
                         QStringLiteral("No Records"));
        ReadProgress reading;
        QCOMPARE(ReportRun::print(reading, s), printed);
        QCOMPARE(log, steps);
        // The destination is asked only once there is something to print.
        QCOMPARE(asked, count > 0 && !destination ? QStringList {"People labels"} : QStringList());
        QCOMPARE(device->finished(), printed);
        QCOMPARE(device->pages().size(), printed ? 1 : 0);
        // The count is 3, but stream writes a single line, so the message says one page.
        QCOMPARE(CurrentPlace::message(),
                 printed ? QStringLiteral("1 page printed") : QStringLiteral("before"));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstReportRun)
#include "tst_reportrun.moc"
