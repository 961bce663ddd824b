/*
 * Builds the shop database the report tests read, sends prints to a PDF file or to a recording
 * text device, and reads the result back as lines, words or a page count. A test sets up the data,
 * redirects printing, presses the form's print button, then takes the page text through listBody
 * to compare record lines alone. The redirections are hooks shared by the whole process, so they
 * stay in force until resetPrinting clears them. The PDF readers run pdftotext and pdfinfo as
 * separate programs, which must be on the path.
 */
#include "support_reports.h"

#include "support/Fixtures.h"
#include "support/UserActions.h"

#include "engine/Database.h"
#include "engine/RecordStream.h"
#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/TextPageDevice.h"
#include "reports/Form11.h"

#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using namespace fixtures;

void createShop(const QString &file, int count)
{
    createDatabase(file,
                   {table(QStringLiteral("Items"),
                          {text(QStringLiteral("Name"), 10), text(QStringLiteral("Maker"), 20),
                           field(QStringLiteral("Price"), engine::Currency),
                           field(QStringLiteral("Stock"), engine::Long),
                           field(QStringLiteral("Added"), engine::Date),
                           field(QStringLiteral("Notes"), engine::Memo)})});
    // One transaction, so tests of big sets can have tens of thousands of records.
    engine::Database db = engine::Database::open(file);
    // The first field is the ID, so mid(1, 5) gives Name to Added, and slot 0 of the appender is
    // Name. Notes lies beyond the five and is not filled.
    const QList<engine::FieldDef> fields = db.fieldDefs(QStringLiteral("Items")).mid(1, 5);
    engine::RecordAppender add(db, QStringLiteral("Items"), fields);
    add.transaction([&] {
        for (int i = 1; i <= count; ++i) {
            // A look-up that expects all three Acme records needs a count of at least 40; a shop
            // of two records has none.
            const bool acme = i == 7 || i == 21 || i == 40;
            add.set(0, QStringLiteral("Item%1").arg(i));
            add.set(1, acme ? QStringLiteral("Acme") : QStringLiteral("Bolt"));
            add.set(2, QStringLiteral("%1.25").arg(i));
            add.set(3, QString::number(i * 1000));
            // The remainder keeps the day between 1 and 28, which is valid in January: record 7
            // gets 2024-01-08 and record 28 gets 2024-01-01. The same record 7 costs 7.25 and has
            // a stock of 7000.
            add.set(4, QStringLiteral("2024-01-%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
            add.store();
        }
    });
}

void printToPdf(const QString &file)
{
    QPrinter &p = CurrentPrinter::printer();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(file);
    p.setPageOrientation(QPageLayout::Portrait);
    // Each print shows the file dialog: the user takes this file.
    filedialog::setFileDialogHandler([file](filedialog::Purpose, const QString &, const QString &,
                                            const QString &) { return file; });
}

namespace {
// Hands every page on to a device the test keeps.
class Forwarding : public PageDevice
{
public:
    // The device hook must give away a unique_ptr, while the test reads the recording after the
    // print is over. Sharing ownership here keeps the recorder alive when this wrapper is
    // destroyed.
    explicit Forwarding(std::shared_ptr<TextPageDevice> to)
        : m_to(std::move(to))
    { }
    QSize cells() const override { return m_to->cells(); }
    void printPage(const Page &page) override { m_to->printPage(page); }
    void finish() override { m_to->finish(); }
    void abandon() noexcept override { m_to->abandon(); }

private:
    std::shared_ptr<TextPageDevice> m_to;
};
} // namespace

std::shared_ptr<TextPageDevice> printToText(int columns, int lines)
{
    auto device = std::make_shared<TextPageDevice>(QSize(columns, lines));
    // Each call wraps the same recorder, so several prints in one test add to one recording. The
    // hook holds a share of it until resetPrinting.
    PrintDestination::setDeviceHook([device] { return std::make_unique<Forwarding>(device); });
    return device;
}

void resetPrinting()
{
    // Empty functions take the hooks out, which also frees what their lambdas captured. The last
    // folder is forgotten as well, so a file proposal does not depend on an earlier print.
    PrintDestination::setDeviceHook({});
    PrintDestination::setChooseHook({});
    PrintDestination::setQueueHook({});
    PrintDestination::forgetLastFolder();
    filedialog::setFileDialogHandler({});
    PrintProgress::setHook({});
}

QStringList pdfText(const QString &file, int page)
{
    QStringList args {QStringLiteral("-fixed"), QStringLiteral("6")};
    // Page 0 reads the whole document; a positive number is given as both first and last page.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
             << QString::number(page);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args << file << QStringLiteral("-"));
    // The message comes back as the only line, so a failed comparison shows it. A program that
    // cannot be started ends here too.
    if (!p.waitForFinished(30000))
        return {QStringLiteral("pdftotext did not finish")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    // Form feeds are cut at a line's end only, so a line holding nothing else becomes empty. In
    // this text listBody therefore finds a page's end by its foot.
    for (QString &line : lines)
        while (line.endsWith(u' ') || line.endsWith(u'\f'))
            line.chop(1);
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<PdfWord> pdfWords(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return {};
    QList<PdfWord> words;
    int page = 0;
    // Expects a whole word element on one line. The text is taken as it stands in the markup, so
    // entities are not decoded.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
        // The page element comes before its words, so the first word already gets page 1.
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            words.append({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                          m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

int pdfPages(const QString &file)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {file});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return 0;
    const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    // Without a match the captured text is null and converts to 0, the same answer as for an
    // unreadable file.
    return pages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

QStringList listBody(const QStringList &lines)
{
    // Needs at least one dash, so a blank line is no rule, while "---- ----" is one.
    static const QRegularExpression rule(QStringLiteral("^[ -]*-[ -]*$"));
    static const QRegularExpression foot(QStringLiteral("^ *Page \\d+$"));
    QStringList out;
    bool inBody = false;
    qsizetype pageStart = 0; // where this page's body begins in out
    for (const QString &line : lines) {
        // Trailing blanks are removed back to this page's start at most, so the lines of earlier
        // pages stay untouched. With "Name", "----", "Item1", "" and "Page 1" only "Item1" is
        // left.
        if (line == QLatin1String("\f") || foot.match(line).hasMatch()) {
            if (inBody)
                while (out.size() > pageStart && out.last().isEmpty())
                    out.removeLast();
            inBody = false;
        } else if (!inBody || (out.size() == pageStart && rule.match(line).hasMatch())) {
            // A rule wider than the page goes on over several lines.
            inBody = inBody || rule.match(line).hasMatch();
            pageStart = out.size();
        } else {
            out << line;
        }
    }
    return out;
}

QStringList items(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

void pickFields(Form11 &reports, const QStringList &fields)
{
    for (const QString &f : fields)
        clickEntry(reports.List1, f);
}
