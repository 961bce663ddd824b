// The table list's columns and its print, without the windows.
#include "support_reports.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/ReadProgress.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/CustomPageReport.h"
#include "reports/LabelReport.h"
#include "reports/TableListLayout.h"
#include "reports/TableListReport.h"
#include "state/AppState.h"
#include "support/ExpectEngineError.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <unistd.h>

using namespace fixtures;
using engine::FieldDef;

namespace {
const QString Shop = QStringLiteral("SHOP.Mdb");

// Builds text fields named F1, F2 and so on, one for each size and in the same order. Sizes are
// narrowed to qint16 and must fit it.
QList<FieldDef> texts(const QList<int> &sizes)
{
    QList<FieldDef> defs;
    for (int i = 0; i < sizes.size(); ++i)
        defs << text(QStringLiteral("F%1").arg(i + 1), qint16(sizes[i]));
    return defs;
}
} // namespace

class TstTableList : public QObject
{
    Q_OBJECT
private slots:
    // The environment must exist before the shop file is written and its table chosen.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createShop(Shop);
        chooseTable(Shop, QStringLiteral("Items"));
    }
    // The delay goes back to 300 here as well as inside the look-up test, because a failed check
    // returns early and would leave it at 0 for the tests that follow.
    void cleanup()
    {
        ReadProgress::setDelay(300);
        resetPrinting();
        resetAll();
        m_env.reset();
    }

    // The expected preview widths come to 90 twips a character plus 180 a column: 10 gives 900 +
    // 180 = 1080. The grid adds 125 to their sum, 1080 + 1980 + 125 = 3185, and stops at 7600.
    // Print columns start at 2 and advance by the field sizes, so 10 and 20 give 2 and 12.
    void gridColumnsWidthAndCentring_data()
    {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QList<int>>("columnTwips");
        QTest::addColumn<QList<int>>("printColumns");
        QTest::addColumn<int>("gridWidth");
        QTest::addColumn<int>("gridLeft");
        QTest::newRow("sizes 10 and 20")
            << QList<int> {10, 20} << QList<int> {1080, 1980} << QList<int> {2, 12} << 3185 << 2437;
        // 30 + 30 + 30 cells: 2880 twips each, 8640 + 125 is over the cap.
        QTest::newRow("wider than 7600") << QList<int> {30, 30, 30} << QList<int> {2880, 2880, 2880}
                                         << QList<int> {2, 32, 62} << 7600 << 167;
        // 7470 + 125 = 7595, five twips below the cap, so the sum must come through unchanged.
        QTest::newRow("just under the cap")
            << QList<int> {81} << QList<int> {7470} << QList<int> {2} << 7595 << 232;
    }
    void gridColumnsWidthAndCentring()
    {
        QFETCH(QList<int>, sizes);
        QFETCH(QList<int>, columnTwips);
        QFETCH(QList<int>, printColumns);
        QStringList names;
        for (int i = 0; i < sizes.size(); ++i)
            names << QStringLiteral("f%1").arg(i + 1); // names ignore case
        const TableListLayout layout = TableListLayout::make(names, texts(sizes));
        QList<int> twips, columns;
        for (const auto &c : layout.columns) {
            twips << c.previewTwips;
            columns << c.printColumn;
        }
        QCOMPARE(twips, columnTwips);
        QCOMPARE(columns, printColumns);
        QTEST(layout.gridWidth, "gridWidth");
        QTEST(layout.gridLeft, "gridLeft");
    }

    // Widths count characters of the longest value: -32768 takes 6, -2147483648 takes 11 and False
    // takes 5. A memo has no such limit, so its row compares with the layout's own constant.
    void widthsOfTypesFitTheirLongestText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("width");
        QTest::newRow("integer") << int(engine::Integer) << 6;
        QTest::newRow("long") << int(engine::Long) << 11;
        QTest::newRow("currency") << int(engine::Currency) << 17;
        QTest::newRow("date with a time") << int(engine::Date) << 19; // M/d/yyyy HH:mm:ss
        QTest::newRow("memo: a fixed column") << int(engine::Memo) << TableListLayout::MemoWidth;
        QTest::newRow("yes/no") << int(engine::Boolean) << 5;
    }
    void widthsOfTypesFitTheirLongestText()
    {
        QFETCH(int, type);
        QTEST(TableListLayout::valueWidth(field(QStringLiteral("X"), qint16(type))), "width");
    }

    // The valid Name comes first, so the check has to go through the whole list of names before a
    // job is opened. An unknown field is thrown as an error and not returned as false.
    void anUnknownFieldStopsBeforeAnyJob()
    {
        auto device = printToText();
        ScriptedMsgBox boxes;
        EXPECT_ENGINE_ERROR(
            TableListReport::print({QStringLiteral("Name"), QStringLiteral("Colour")}),
            engine::ErrorCode::FieldNotFound);
        QVERIFY(device->pages().isEmpty() && !device->finished());
    }

    void numbersDatesAndMemosKeepTheirColumns()
    {
        engine::Database db = engine::Database::open(Shop);
        {
            engine::Recordset rs = db.openRecordset(QStringLiteral("Items"));
            rs.edit(); // the first record: a big number, a date with a time, a long memo
            rs.setText(QStringLiteral("Stock"), QStringLiteral("-2147483648"));
            rs.setText(QStringLiteral("Added"), QStringLiteral("2024-12-28 23:59:59"));
            rs.setText(QStringLiteral("Notes"),
                       QString(35, u'n') + QStringLiteral("\nsecond paragraph"));
            rs.update();
        }
        AppState &s = appState();
        s.RecordSource = QStringLiteral("SELECT * FROM Items WHERE Name = 'Item1'");
        auto device = printToText(120);
        ScriptedMsgBox boxes;
        QVERIFY(TableListReport::print({QStringLiteral("Stock"), QStringLiteral("Added"),
                                        QStringLiteral("Notes"), QStringLiteral("Name")}));
        // Stock at 2 (11 wide), Added at 13 (19), Notes at 32 (30), Name at 62.
        QCOMPARE(listBody(device->text()),
                 (QStringList {" -2147483648" + QStringLiteral("12/28/2024 23:59:59")
                                   + QString(30, u'n') + "Item1",
                               QString(31, u' ') + QString(5, u'n'),
                               QString(31, u' ') + "second paragraph"}));
        QVERIFY(device->finished());
    }

    // A look-up field prints the text of the record it names in the table list, on the
    // labels and on the custom page; one that names no record prints nothing.
    void lookupFieldsPrintTheirShownText()
    {
        createOrders(Shop);
        {
            engine::Recordset orders
                = engine::Database::open(Shop).openRecordset(QStringLiteral("Orders"));
            orders.addNew();
            orders.setText(QStringLiteral("Item"), QStringLiteral("Salt"));
            orders.update();
            orders.addNew();
            orders.setText(QStringLiteral("Item"), QStringLiteral("Gone"));
            orders.setValue(QStringLiteral("Customer"), 99); // as another tool may leave it
            orders.update();
        }
        chooseTable(Shop, QStringLiteral("Orders"));
        ScriptedMsgBox boxes;
        {
            auto device = printToText(80);
            QVERIFY(TableListReport::print({QStringLiteral("Item"), QStringLiteral("Customer")}));
            QStringList body;
            for (const QString &line : listBody(device->text()))
                body << line.simplified();
            QCOMPARE(body, (QStringList {"Tea Mary", "Cake John", "Jam John", "Salt", "Gone"}));
        }
        {
            AppState &s = appState();
            s.LabelsAcross = 1;
            s.LabelSpacing = 30;
            s.LinesBetweenLabels = 0;
            auto device = printToText(80);
            QVERIFY(LabelReport::print(LabelPlan::fromBoxes({QStringLiteral("Customer;Item")})));
            QStringList labels;
            for (const QString &line : device->text())
                labels << line.trimmed();
            QCOMPARE(labels.mid(0, 5),
                     (QStringList {"Mary Tea", "John Cake", "John Jam", "Salt", "Gone"}));
        }
        appState().RecordSource = QStringLiteral("SELECT * FROM Orders WHERE Item = 'Jam'");
        auto device = printToText(80);
        QCOMPARE(CustomPageReport::print({{0, 0, QStringLiteral("Customer"), {}}}),
                 (QList<QString> {"John"}));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A join as the record source: the table list, the labels and the custom page print
    // its pairs, the second table's fields by their joined names, in the order and with
    // the criteria of a look-up over both tables.
    void joinedRecordsPrint()
    {
        createOrders(Shop);
        chooseTable(Shop, QStringLiteral("Orders"));
        engine::Database::JoinDef join {QStringLiteral("Orders"), QStringLiteral("Customer"),
                                        QStringLiteral("Customers"), QStringLiteral("ID"), false};
        join.condition = QStringLiteral("ORDER BY [Customers.Name] DESC, [Item]");
        appState().RecordSource = engine::Database::joinSource(join);
        ScriptedMsgBox boxes;
        {
            auto device = printToText(80);
            QVERIFY(
                TableListReport::print({QStringLiteral("Item"), QStringLiteral("Customers.Name")}));
            QVERIFY(device->text().join(u'\n').contains(
                QRegularExpression(QStringLiteral("Item +Customers\\.Name"))));
            QStringList body;
            for (const QString &line : listBody(device->text()))
                body << line.simplified();
            QCOMPARE(body, (QStringList {"Tea Mary", "Cake John", "Jam John"}));
        }
        join.condition = QStringLiteral("WHERE [Customers.Name] = 'John' ORDER BY [Item] DESC");
        appState().RecordSource = engine::Database::joinSource(join);
        {
            AppState &s = appState();
            s.LabelsAcross = 1;
            s.LabelSpacing = 30;
            s.LinesBetweenLabels = 0;
            auto device = printToText(80);
            QVERIFY(
                LabelReport::print(LabelPlan::fromBoxes({QStringLiteral("Customers.Name;Item")})));
            QStringList labels;
            for (const QString &line : device->text())
                labels << line.trimmed();
            QCOMPARE(labels.mid(0, 2), (QStringList {"John Jam", "John Cake"}));
        }
        auto device = printToText(80);
        QCOMPARE(CustomPageReport::print({{0, 0, QStringLiteral("Customers.Name"), {}},
                                          {0, 2000, QStringLiteral("Item"), {}}}),
                 (QList<QString> {"John", "Cake"})); // the last record printed
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // On paper: the title and the date over the first page, the field names over their
    // columns on every page, "Page n" at each page's foot, read back from the PDF.
    void headingsAndPageNumbersOnPaper_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("top");
        QTest::newRow("the set-up's title and date") << "Stock list"
                                                     << "Spring 2024"
                                                     << "       Stock list  Spring 2024";
        const QString today
            = QLocale::c().toString(QDate::currentDate(), QStringLiteral("M/d/yyyy"));
        // The date ends where the list does (column 22), or further out for room.
        QTest::newRow("the table's name and today") << ""
                                                    << ""
                                                    << QStringLiteral("       Items")
                + QString(std::max(2, 16 - int(today.size())), u' ') + today;
    }
    void headingsAndPageNumbersOnPaper()
    {
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, top);
        appState().ReportTitle = title;
        appState().ReportDate = date;
        const QString big = QStringLiteral("BIG.Mdb");
        createShop(big, 150);
        chooseTable(big, QStringLiteral("Items"));
        const QString file = QDir::current().filePath(QStringLiteral("list.pdf"));
        printToPdf(file);
        ScriptedMsgBox boxes;
        QVERIFY(TableListReport::print({QStringLiteral("Name"), QStringLiteral("Stock")}));
        QCOMPARE(pdfPages(file), 3);
        const QString names = QStringLiteral("       Name      Stock");
        const QString rules = QStringLiteral("       --------- ----------");
        auto nonBlank = [](const QStringList &lines) {
            QStringList out;
            for (const QString &line : lines)
                if (!line.trimmed().isEmpty())
                    out << line;
            return out;
        };
        const QStringList first = nonBlank(pdfText(file, 1));
        QCOMPARE(first.mid(0, 4), (QStringList {top, names, rules, "       Item1     1000"}));
        QCOMPARE(first.last().trimmed(), QStringLiteral("Page 1"));
        const QStringList second = nonBlank(pdfText(file, 2));
        QCOMPARE(second.mid(0, 2), (QStringList {names, rules}));
        QCOMPARE(second.last().trimmed(), QStringLiteral("Page 2"));
        const QStringList third = nonBlank(pdfText(file, 3));
        QCOMPARE(third.mid(0, 2), (QStringList {names, rules}));
        QCOMPARE(third.value(third.size() - 2), QStringLiteral("       Item150   150000"));
        QCOMPARE(third.last().trimmed(), QStringLiteral("Page 3"));
        // Every record once, in order, across the pages.
        QStringList records = listBody(pdfText(file));
        records.removeAll(QString());
        QCOMPARE(records.size(), 150);
        QCOMPARE(records.value(63), QStringLiteral("       Item64    64000"));
    }

    // An empty result is not an error: the user gets a message, print() returns false and the
    // device stays untouched.
    void anEmptyRecordSourceOpensNoJob()
    {
        appState().RecordSource = QStringLiteral("SELECT * FROM Items WHERE Name = 'none'");
        auto device = printToText();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("There are no records to print."), QStringLiteral("No Records"),
                     1, 6);
        QVERIFY(!TableListReport::print({QStringLiteral("Name")}));
        QVERIFY(device->pages().isEmpty() && !device->finished());
    }

    void aListWiderThanThePageAsksFirstAndLosesNothing()
    {
        const QStringList fields {QStringLiteral("Name"), QStringLiteral("Maker"),
                                  QStringLiteral("Price"), QStringLiteral("Stock")};
        // Columns 2, 12, 32 and 49, Stock 11 wide: the last is 59; the page holds 40.
        const QString question
            = QStringLiteral("The list is 59 columns wide; the page holds 40.\nWhat passes the "
                             "last column goes on the "
                             "next line.\nLandscape in Printer SetUp gives more columns.");
        {
            auto device = printToText(40, 200);
            ScriptedMsgBox boxes;
            boxes.expect(question, QStringLiteral("Wider Than The Page"), 2, 1);
            QVERIFY(!TableListReport::print(fields));
            QVERIFY(device->pages().isEmpty() && !device->finished());
        }
        auto device = printToText(40, 200);
        ScriptedMsgBox boxes;
        boxes.expect(question, QStringLiteral("Wider Than The Page"), 1, 1);
        QVERIFY(TableListReport::print(fields));
        const QStringList lines = listBody(device->text());
        QCOMPARE(lines.mid(0, 2),
                 (QStringList {" Item1     Bolt                1.25", "        1000"}));
        QCOMPARE(lines.size(), 100);
        // The headings wrap where the records do.
        QCOMPARE(device->text().mid(2, 4),
                 (QStringList {" Name      Maker               Price", "        Stock",
                               " --------- ------------------- ---------", "------- ----------"}));
    }

    void anErrorHalfWayLeavesNoFile()
    {
        const QString big = QStringLiteral("BIG.Mdb");
        createShop(big, 150);
        chooseTable(big, QStringLiteral("Items"));
        const QString file = QDir::current().filePath(QStringLiteral("list.pdf"));
        printToPdf(file);
        // Another window deletes the table while the list prints, after the first page.
        bool jobWasOpen = false;
        PrintProgress::setHook([&](int done, int) {
            if (done == 100) {
                // The spool has no name: the job shows as a file this process holds open.
                const QString here = QDir::currentPath() + u'/';
                const QDir fds(QStringLiteral("/proc/self/fd"));
                for (const QString &fd :
                     fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
                    char target[4096] = {};
                    if (::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target,
                                   sizeof target - 1)
                        > 0)
                        jobWasOpen = jobWasOpen || QFile::decodeName(target).startsWith(here);
                }
                engine::Database::open(big).deleteTable(QStringLiteral("Items"));
            }
            return true;
        });
        ScriptedMsgBox boxes;
        bool failed = false;
        try {
            TableListReport::print({QStringLiteral("Name")});
        } catch (const engine::EngineError &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(jobWasOpen);
        QCOMPARE(QDir::current().entryList({QStringLiteral("*.pdf"), QStringLiteral(".*.pdf")},
                                           QDir::Files | QDir::Hidden),
                 QStringList());
    }

    void cancelAbandonsTheJob()
    {
        const QString file = QDir::current().filePath(QStringLiteral("list.pdf"));
        printToPdf(file);
        // False means cancel. With 50 records the hook agrees up to 24 and stops the job at 25,
        // when part of the list has already been printed.
        PrintProgress::setHook([](int done, int total) { return done < total / 2; });
        ScriptedMsgBox boxes;
        QVERIFY(!TableListReport::print({QStringLiteral("Name")}));
        QVERIFY(!QFileInfo::exists(file));
        // Hidden files are included, so an unfinished job file left behind would be found too.
        QCOMPARE(
            QDir::current().entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".pdf")),
            QStringList());
    }

    // A look-up of three records in a big table: its count goes through every record
    // with a bar whose Cancel opens no job, and the search past the last match lets
    // events run.
    void aLookupOfABigTableWaitsWithEventsRunning()
    {
        const QString big = QStringLiteral("BIG.Mdb");
        createShop(big, 300000);
        chooseTable(big, QStringLiteral("Items"));
        appState().RecordSource = QStringLiteral("SELECT * FROM Items WHERE Maker = 'Acme'");
        auto device = printToText();
        ScriptedMsgBox boxes;
        ReadProgress::setDelay(0);
        const auto shown = cancelReadingWhenShown();
        QVERIFY(!TableListReport::print({QStringLiteral("Name")}));
        QVERIFY(*shown);
        QVERIFY(!readingBar());
        QVERIFY(device->pages().isEmpty() && !device->finished() && !device->abandoned());

        ReadProgress::setDelay(300);
        int events = 0;
        QTimer ticking;
        ticking.setInterval(0);
        connect(&ticking, &QTimer::timeout, this, [&] { ++events; });
        ticking.start();
        int eventsAtLastMatch = -1;
        PrintProgress::setHook([&](int done, int total) {
            if (done == total)
                eventsAtLastMatch = events;
            return true;
        });
        QVERIFY(TableListReport::print({QStringLiteral("Name")}));
        QVERIFY(eventsAtLastMatch >= 0);
        QVERIFY(events > eventsAtLastMatch);
        QCOMPARE(listBody(device->text()), (QStringList {" Item7", " Item21", " Item40"}));
    }

private:
    // Holds the environment for one test; cleanup() releases it last, after printing and the
    // shared state have been reset.
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstTableList)
#include "tst_tablelist.moc"
