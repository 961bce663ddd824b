// Paper does not follow the screen's direction: a table list, a custom page and labels on
// label stock printed with the application laid out right to left put the same words at
// the same places as left to right.
#include "support_reports.h"

#include "reports/CustomPageReport.h"
#include "reports/LabelPlan.h"
#include "reports/LabelReport.h"
#include "reports/LabelStock.h"
#include "reports/StockLabels.h"
#include "reports/TableListReport.h"
#include "state/AppState.h"
#include "support/Fixtures.h"
#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"

#include <QGuiApplication>
#include <QScopeGuard>
#include <QTest>

using namespace fixtures;

namespace {
const QString File = QStringLiteral("PAPER.Mdb");

// Values that start and end in neutral characters, which a right-to-left paragraph
// would move to the other end.
void createPaper()
{
    createDatabase(File,
                   {table(QStringLiteral("Paper"),
                          {text(QStringLiteral("Name"), 30), text(QStringLiteral("Note"), 30),
                           field(QStringLiteral("Amount"), engine::Double)})});
    const QList<QStringList> rows
        = {{"(Smith, J.)", "- see below:", "-12.5"}, {"#7 Jones!", "\"quoted\" 1 2 3", "3"}};
    for (const QStringList &r : rows)
        addRecord(File, QStringLiteral("Paper"),
                  {{"Name", r[0]}, {"Note", r[1]}, {"Amount", r[2]}});
    chooseTable(File, QStringLiteral("Paper"));
}

// Writes each word on a line of its own with its text, page and box to one decimal, such as
// "Jones! p1 90.0,72.5-121.3,84.1". One string comparison then covers text, order, page and place
// together, and a failure shows the words themselves.
QString wordsOf(const QList<PdfWord> &words)
{
    QStringList out;
    for (const PdfWord &w : words)
        out << QStringLiteral("%1 p%2 %3,%4-%5,%6")
                   .arg(w.text)
                   .arg(w.page)
                   .arg(w.xMin, 0, 'f', 1)
                   .arg(w.yMin, 0, 'f', 1)
                   .arg(w.xMax, 0, 'f', 1)
                   .arg(w.yMax, 0, 'f', 1);
    return out.join(u'\n');
}
} // namespace

class TstPaperDirection : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each data row, so a row starts with a new environment and a newly
    // made table.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        createPaper();
    }
    // Runs after a failed row too. The layout direction belongs to the whole application, so a row
    // that stopped while it was right to left would otherwise pass it on to the next.
    void cleanup()
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        resetPrinting();
        resetAll();
        m_env.reset();
    }

    // The row's name is also the value the test branches on; a value that is neither of the first
    // two takes the label branch.
    void sameWordsAtTheSamePlaces_data()
    {
        QTest::addColumn<QString>("report");
        QTest::newRow("table list") << "table list";
        QTest::newRow("custom page") << "custom page";
        QTest::newRow("labels on stock") << "labels on stock";
    }
    void sameWordsAtTheSamePlaces()
    {
        QFETCH(QString, report);
        // Prints the chosen report to a PDF of its own and reads its words back. The direction is
        // set before anything else, so the whole job runs under it.
        const auto print = [&](Qt::LayoutDirection direction, const QString &name) {
            QGuiApplication::setLayoutDirection(direction);
            const QString pdf = m_env->path(name);
            printToPdf(pdf);
            ScriptedMsgBox boxes;
            AppState &s = appState();
            // The title ends in a bracket, a neutral character like those in the records, and the
            // fixed date keeps both runs alike.
            s.ReportTitle = QStringLiteral("Title: (all)");
            s.ReportDate = QStringLiteral("1.2.2027.");
            if (report == QLatin1String("table list")) {
                TableListReport::print({"Name", "Note", "Amount"});
            } else if (report == QLatin1String("custom page")) {
                CustomPageReport::print({{720, 0, {}, s.ReportTitle},
                                         {720, 720, QStringLiteral("Name"), {}},
                                         {3600, 1440, QStringLiteral("Note"), {}}});
            } else {
                const LabelCatalogue catalogue = LabelCatalogue::read();
                const LabelStock *stock
                    = catalogue.find(QStringLiteral("Avery"), QStringLiteral("5160"));
                // An unknown stock gives an empty list, which the size check below turns into a
                // failure.
                if (!stock)
                    return QList<PdfWord>();
                StockPrint on;
                on.stock = *stock;
                LabelReport::print(LabelPlan::fromBoxes({"Name", "Note;Amount"}), nullptr, &on);
            }
            return pdfWords(pdf);
        };
        const QList<PdfWord> leftToRight = print(Qt::LeftToRight, QStringLiteral("ltr.pdf"));
        // Two empty pages would compare equal, so the first print must have produced some words
        // before the comparison means anything.
        QVERIFY(leftToRight.size() >= 6);
        const QList<PdfWord> rightToLeft = print(Qt::RightToLeft, QStringLiteral("rtl.pdf"));
        QCOMPARE(wordsOf(rightToLeft), wordsOf(leftToRight));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
};

QTEST_MAIN(TstPaperDirection)
#include "tst_paperdirection.moc"
