// The character-cell printer, its recording device, and real pages in a PDF file read
// back with pdftotext.
#include "support/ScriptedMsgBox.h"

#include "engine/EngineError.h"
#include "platform/dialogs/CurrentPrinter.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/PrinterDialog.h"
#include "platform/frame/ErrorHandling.h"
#include "platform/printing/CellPrinter.h"
#include "platform/printing/PaperPageDevice.h"
#include "platform/printing/PrintDestination.h"
#include "platform/printing/PrintError.h"
#include "platform/printing/PrintProgress.h"
#include "platform/printing/SpoolFile.h"
#include "platform/printing/TextPageDevice.h"

#include <QDir>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {
// The PDF's text with one character per 6-point cell, as the page's grid has it.
QStringList pdfText(const QString &file, const QStringList &extra = {})
{
    // The text goes to standard output ("-") and trailing blanks are cut, so callers compare whole
    // lines without caring how far a row was padded. If the tool is missing or takes over 30
    // seconds, the reason comes back as the only line and shows up in the failed comparison.
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            QStringList {QStringLiteral("-fixed"), QStringLiteral("6")} << extra << file
                                                                        << QStringLiteral("-"));
    if (!p.waitForFinished(30000))
        return {QStringLiteral("pdftotext did not finish")};
    QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n');
    for (QString &line : lines)
        while (line.endsWith(u' '))
            line.chop(1);
    return lines;
}

PaperPageDevice::Target pdfTarget(const QString &file)
{
    // A4 is 595 by 842 points. Less 36 on each side that leaves 523 by 770: 87 whole cells of 6
    // points across, and 64 rows of about 12 points down. The column and page-break numbers in the
    // PDF tests rest on this layout.
    PaperPageDevice::Target t;
    t.kind = PaperPageDevice::Target::Kind::PdfFile;
    t.name = file;
    t.layout = QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                           QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    return t;
}

QStringList filesIn(const QString &dir)
{
    // Spool names start with a dot, so without the Hidden filter a leftover spool file would go
    // unnoticed. Folders are not listed, which lets a test put a folder in the way and still
    // expect an empty list.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data exists. The tests work either on TextPageDevice, which keeps pages as strings, or on
// PaperPageDevice, whose output is read back from disk. The current printer and the hooks are
// shared by the whole process, so a test that changes them must set what it relies on.
class TstPrinting : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after every test and every data row, also after a failed one. The
    // handlers capture locals of the test that set them, so they must be gone before another test
    // can call them. The queue hook is not cleared here; the test that sets it does so itself.
    void cleanup()
    {
        PrintDestination::setChooseHook({});
        PrintDestination::forgetLastFolder();
        filedialog::setFileDialogHandler({});
    }

    void tabStopsAndLines_data()
    {
        // Stops count from 1, so T2 leaves one blank. In the first row "abc" fills columns 2 to 4,
        // and seven blanks lead to "de" at column 12.
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");
        // "T<n>" tab, "N" new line, anything else printed.
        QTest::newRow("columns from 1") << 20 << "T2|abc|T12|de|N" << QStringList {" abc       de"};
        // Ten characters from column 2 end in column 11, so the next free column is 12, exactly
        // the stop: no blank and no new line.
        QTest::newRow("value touching the next column")
            << 20 << "T2|abcdefghij|T12|x|N" << QStringList {" abcdefghijx"};
        // Eleven characters end in column 12 and leave the cursor at 13, past the stop. The tab
        // then moves to the next line and puts x at column 12 there, after eleven blanks.
        QTest::newRow("past the stop: next line, same column")
            << 20 << "T2|abcdefghijk|T12|x|N" << QStringList {" abcdefghijk", "           x"};
        // Printing an empty string leaves the cursor at column 2, so the tab to 5 still comes out
        // as four blanks before x.
        QTest::newRow("empty value keeps the next column")
            << 20 << "T2||T5|x|N" << QStringList {"    x"};
        QTest::newRow("blank line") << 20 << "a|N|N|b|N" << QStringList {"a", "", "b"};
        // Seven blanks and ten letters make 17 characters. The cut falls after the tenth, which
        // leaves "abc" on the first line and "defghij" at the start of the next, with no indent.
        QTest::newRow("line wider than the page wraps whole")
            << 10 << "T8|abcdefghij|N" << QStringList {"       abc", "defghij"};
        // A stop past the page width is kept as it is: b sits at column 13 of the unwrapped line,
        // which is column 3 of the second line when the width is 10.
        QTest::newRow("stop beyond the width wraps with the line")
            << 10 << "T2|a|T13|b|N" << QStringList {" a", "  b"};
    }
    void tabStopsAndLines()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        QFETCH(int, width);
        TextPageDevice device(QSize(width, 20));
        CellPrinter printer(device);
        // The split keeps empty parts, so "T2||T5" gives an empty step that is printed as an empty
        // value.
        for (const QString &step : script.split(u'|')) {
            // A digit must follow the T for the step to be a tab; other text that starts with T is
            // printed.
            if (step.startsWith(u'T') && step.size() > 1 && step[1].isDigit())
                printer.tab(step.mid(1).toInt());
            else if (step == QLatin1String("N"))
                printer.newLine();
            else
                printer.print(step);
        }
        // The page is checked after endDoc(), which hands the unfinished page over and marks the
        // device finished. The page count is compared first, because first() needs a list that is
        // not empty.
        printer.endDoc();
        QCOMPARE(device.pages().size(), 1);
        QCOMPARE(device.pages().first().lines, lines);
        QVERIFY(device.finished());
    }

    void pagesBreakWhenFullAndStartOnlyWhenPrinted()
    {
        // With three lines to a page, seven records need three pages. A full page is followed by a
        // new one only when something more is printed, so the blank lines and newPage() after
        // record 7 add no fourth page; they only fill the third with two empty lines.
        TextPageDevice device(QSize(20, 3));
        CellPrinter printer(device);
        for (int i = 1; i <= 7; ++i) {
            printer.print(QString::number(i));
            printer.newLine();
        }
        printer.newLine(); // blank lines after the last record start no page
        printer.newLine();
        printer.newLine();
        printer.newLine();
        printer.newPage();
        printer.endDoc();
        // text() puts a "\f" entry between pages, not after the last one.
        QCOMPARE(device.text(),
                 (QStringList {"1", "2", "3", "\f", "4", "5", "6", "\f", "7", "", ""}));

        // A job in which nothing was printed yields no page at all, whatever newLine() and
        // newPage() were called.
        TextPageDevice none(QSize(20, 3));
        CellPrinter idle(none);
        idle.newLine();
        idle.newPage();
        idle.endDoc();
        QVERIFY(none.pages().isEmpty());
    }

    void aJobNeitherEndedNorAbandonedIsAbandoned()
    {
        // The page is one line high, so printing "second" forces the first page out while the job
        // is still open. The device is declared outside the block so that it outlives the printer
        // and can be asked what the printer's destructor did.
        TextPageDevice device(QSize(20, 1));
        {
            CellPrinter printer(device);
            printer.print(QStringLiteral("first page"));
            printer.newLine();
            printer.print(QStringLiteral("second"));
            printer.newLine(); // the first page went to the device
        }
        QVERIFY(device.abandoned());
        QVERIFY(!device.finished());
        // Abandoning also takes back the page the device had already received.
        QVERIFY(device.pages().isEmpty());
    }

    void pdfColumnsReadBackExactly()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        // The mask is fixed for the length of the job because the permissions of the finished file
        // are checked below. With 022 an ordinary new file is readable by others, whatever mask
        // the test was started with.
        const mode_t oldMask = ::umask(022);
        PaperPageDevice device(pdfTarget(file));
        QCOMPARE(device.cells(), QSize(87, 64)); // A4 less half an inch all round
        CellPrinter printer(device);
        const QStringList rows = {"Smith", "O'Brien", "Jones"};
        // Seventy records on 64 rows put six on a second page. Names repeat every three records,
        // so record 65, with i = 64, is O'Brien with number 1064.
        for (int i = 0; i < 70; ++i) {
            // "Smith" fills columns 2 to 6 and the number columns 12 to 15, which leaves 64 blanks
            // before "edge" at column 80. The last column shows whether the cell width drifts
            // across the page.
            printer.tab(2);
            printer.print(rows[i % 3]);
            printer.tab(12);
            printer.print(QString::number(1000 + i));
            printer.tab(80);
            printer.print(QStringLiteral("edge"));
            printer.newLine();
        }
        printer.endDoc();
        ::umask(oldMask);
        QVERIFY(QFileInfo::exists(file));
        QCOMPARE(filesIn(dir.path()), QStringList {"list.pdf"}); // no spool file left
        QVERIFY(QFileInfo(file).permissions().testFlag(QFileDevice::ReadOther)); // not private

        // Vector text in the embedded font, so the list is searchable.
        QProcess fonts;
        fonts.start(QStringLiteral("pdffonts"), {file});
        QVERIFY(fonts.waitForFinished(30000));
        const QString fontList = QString::fromUtf8(fonts.readAllStandardOutput());
        // The pattern is not tied to the start of a row, since an embedded subset has a tag in
        // front of the font name.
        QVERIFY2(
            fontList.contains(QRegularExpression(QStringLiteral("DejaVuSansMono\\s.*\\syes\\s"))),
            qPrintable(fontList));

        const QStringList page1 = pdfText(file, {"-f", "1", "-l", "1"});
        // The line count is checked before the lines are indexed, and on failure the whole page is
        // shown.
        QVERIFY2(page1.size() >= 64, qPrintable(page1.join(u'\n')));
        // The margin is 36 points, six cells: every line starts with them.
        QCOMPARE(page1[0], QStringLiteral("       Smith     1000") + QString(64, u' ') + "edge");
        QCOMPARE(page1[1], QStringLiteral("       O'Brien   1001") + QString(64, u' ') + "edge");
        const QStringList page2 = pdfText(file, {"-f", "2", "-l", "2"});
        // Eleven characters are the name, three blanks up to column 12 and the first digit of the
        // number. Trimming takes off the margin and the blank before column 2.
        QCOMPARE(page2[0].trimmed().left(11),
                 QStringLiteral("O'Brien   1")); // record 65 opens page 2
        QVERIFY(page2[0].contains(QLatin1String("1064")));
    }

    // Head lines on the first page, head lines on every page, the foot on each page's
    // last line; a frame too big for the page gives way so the body still prints.
    void pageFrame_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("records");
        QTest::addColumn<QStringList>("text");
        // The foot costs two lines, a blank one and its own. Of eight lines the first page keeps 8
        // - 3 - 2 = 3 for records and later pages 8 - 2 - 2 = 4, so seven records fill both pages
        // exactly.
        QTest::newRow("two pages")
            << 8 << 7 << QStringList {"Title", "Name", "----", "r1", "r2", "r3", "", "Page 1", "\f",
                                      "Name",  "----", "r4",   "r5", "r6", "r7", "", "Page 2"};
        // Three records fill the body of page 1, and no second page with only a frame on it may
        // follow.
        QTest::newRow("the last page full to its foot")
            << 8 << 3 << QStringList {"Title", "Name", "----", "r1", "r2", "r3", "", "Page 1"};
        // Three head lines leave one line of four on page 1, too few for a record and the foot, so
        // the foot goes and the heads stay. On page 2 the foot would use up both lines under the
        // heads, so it is left out there too.
        QTest::newRow("no room for the foot")
            << 4 << 2 << QStringList {"Title", "Name", "----", "r1", "\f", "Name", "----", "r2"};
        // The heads alone would take up both lines, so the whole frame is dropped and the records
        // run on as if none had been set.
        QTest::newRow("room for the body only") << 2 << 3 << QStringList {"r1", "r2", "\f", "r3"};
    }
    void pageFrame()
    {
        QFETCH(int, lines);
        QFETCH(int, records);
        TextPageDevice device(QSize(20, lines));
        CellPrinter printer(device);
        // The frame is set before the first print because that print starts page 1, and the heads
        // stand above it.
        printer.setPageFrame({{QStringLiteral("Title")},
                              {QStringLiteral("Name"), QStringLiteral("----")},
                              [](int page) { return QStringLiteral("Page %1").arg(page); }});
        for (int r = 1; r <= records; ++r) {
            printer.print(QStringLiteral("r%1").arg(r));
            printer.newLine();
        }
        printer.endDoc();
        // QTEST compares with the "text" column of the current data row, so it needs no QFETCH.
        QTEST(device.text(), "text");
    }

    void headLinesWrapAsPrintedLinesDo()
    {
        TextPageDevice device(QSize(10, 20));
        CellPrinter printer(device);
        // The blanks after "Name" run to column 10, so the cut at the page width falls just before
        // "Maker". The heading therefore takes two lines of the page, and the blanks at both line
        // ends are dropped.
        printer.setPageFrame({{}, {QStringLiteral(" Name     Maker   ")}, {}}); // Maker at 11
        printer.print(QStringLiteral("x"));
        printer.endDoc();
        QCOMPARE(device.text(), (QStringList {" Name", "Maker", "x"}));
    }

    void aCupsQueueReceivesTheSamePages()
    {
        // A stand-in for CUPS's lp that keeps what it was given.
        QTemporaryDir bin;
        const QString kept = bin.filePath(QStringLiteral("received.pdf"));
        const QString args = bin.filePath(QStringLiteral("args"));
        QFile lp(bin.filePath(QStringLiteral("lp")));
        QVERIFY(lp.open(QIODevice::WriteOnly));
        // The script writes down its arguments, then runs an empty loop that leaves the last one,
        // the file to print, in f. The second argument is the queue name after -d: "broken" gives
        // a message on standard error and exit code 1. The file is copied because the spool file
        // is gone once the job has been handed over.
        lp.write(QStringLiteral("#!/bin/sh\necho \"$@\" > '%1'\nfor f; do :; done\n"
                                "[ \"$2\" = broken ] && { echo 'lp: no such queue' >&2; exit 1; }\n"
                                "cp \"$f\" '%2'\n")
                     .arg(args, kept)
                     .toUtf8());
        // The script has to be completely written and closed before it can be run as a program.
        lp.close();
        lp.setPermissions(lp.permissions() | QFileDevice::ExeOwner);
        const QByteArray oldPath = qgetenv("PATH");
        // Putting the folder in front makes this lp win over an installed one. The guard that
        // follows restores the old path even when a check leaves the test early.
        qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", oldPath); });

        PaperPageDevice::Target queue = pdfTarget(QStringLiteral("office"));
        queue.kind = PaperPageDevice::Target::Kind::CupsQueue;
        queue.copies = 2;
        {
            PaperPageDevice device(queue);
            CellPrinter printer(device);
            printer.tab(2);
            printer.print(QStringLiteral("Smith"));
            printer.newLine();
            printer.endDoc();
        }
        QCOMPARE(pdfText(kept).value(0), QStringLiteral("       Smith"));
        QFile given(args);
        QVERIFY(given.open(QIODevice::ReadOnly));
        // The target has no title of its own, and the job is named Filemint. Only the start is
        // compared, as the spool file's path after "--" differs from run to run.
        QVERIFY(given.readAll().startsWith("-d office -n 2 -t Filemint --"));
        QCOMPARE(QDir::temp().entryList({QStringLiteral(".filemint-print-*")},
                                        QDir::Files | QDir::Hidden),
                 QStringList());

        // The queue refuses: an error, and no spool file stays behind.
        queue.name = QStringLiteral("broken");
        // Printing itself works here; the refusal comes out of endDoc(), which hands the pages to
        // lp. The text lp wrote to standard error ends up in the message. If nothing were thrown,
        // the empty string would fail the comparison.
        PaperPageDevice device(queue);
        CellPrinter printer(device);
        printer.print(QStringLiteral("x"));
        QString said;
        try {
            printer.endDoc();
        } catch (const PrintError &e) {
            said = e.text();
        }
        QCOMPARE(said,
                 QStringLiteral("The printer did not take the job: broken (lp: no such queue)"));
        // Device and printer still exist at this point, so the spool file must have been removed
        // by the failing endDoc() and not by a destructor.
        QCOMPARE(QDir::temp().entryList({QStringLiteral(".filemint-print-*")},
                                        QDir::Files | QDir::Hidden),
                 QStringList());
    }

    // While a job is open the folder holds no file of it by name, so a print killed
    // half-way leaves nothing; where unnamed files are refused, the hidden spool carries
    // the process id.
    void anOpenJobHasNoNameBesideTheTarget()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        // The second pass finds the list.pdf of the first and has to replace it, so both ways of
        // spooling end with exactly one file.
        for (const bool unnamed : {true, false}) {
            SpoolFile::setUnnamedAllowed(unnamed);
            // The switch is static and would otherwise stay off for the tests that follow; the
            // guard puts it back after each pass, also when a check fails.
            const auto restore = qScopeGuard([] { SpoolFile::setUnnamedAllowed(true); });
            PaperPageDevice device(pdfTarget(file));
            CellPrinter printer(device);
            // At 64 rows a page, 200 lines make three full pages and eight lines on a fourth, so
            // page 3 can be read back below.
            for (int i = 0; i < 200; ++i) { // several pages are out
                printer.print(QStringLiteral("line"));
                printer.newLine();
            }
            // The folder is listed before endDoc(), since that call gives the finished file its
            // name and leaves no spool behind.
            const QStringList during = filesIn(dir.path()).filter(QStringLiteral(".filemint"));
            printer.endDoc();
            if (unnamed) {
                QCOMPARE(during, QStringList());
            } else {
                QCOMPARE(during.size(), 1);
                QVERIFY(during[0].startsWith(
                    SpoolFile::hiddenNamePrefix(QCoreApplication::applicationPid())));
            }
            QCOMPARE(filesIn(dir.path()), QStringList {"list.pdf"});
            QCOMPARE(pdfText(file, {"-f", "3", "-l", "3"}).value(0), QStringLiteral("      line"));
        }
    }

    // Spool files of this machine's processes that no longer run, or that began after
    // the file was last written, go when the folder is next used; nothing else does.
    void staleSpoolFilesGoWhenTheFolderIsUsed()
    {
        QProcess gone;
        gone.start(QStringLiteral("true"), QStringList());
        QVERIFY(gone.waitForFinished());
        // QProcess reports 0 as the id once its process has ended; 999999 is used in that case.
        const qint64 deadPid = gone.processId() > 0 ? gone.processId() : 999999;
        QTemporaryDir dir;
        auto make = [&](const QString &name, const QDateTime &written) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 half");
            // The data has to reach the file before its time is set, or the later write would move
            // the time to now.
            f.flush();
            QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        };
        const QDateTime now = QDateTime::currentDateTime();
        // One day after the start of 1970, which is before any running process began.
        const QDateTime longAgo = QDateTime::fromSecsSinceEpoch(86400);
        const QString dead = SpoolFile::hiddenNamePrefix(deadPid) + QStringLiteral("aaaaaa.pdf");
        // This and the next name carry the same process id, 1, which is always running. Only the
        // time of writing tells them apart: a file older than the process must come from an
        // earlier one with that number.
        const QString reused = SpoolFile::hiddenNamePrefix(1) + QStringLiteral("bbbbbb.pdf");
        const QString live = SpoolFile::hiddenNamePrefix(1) + QStringLiteral("cccccc.pdf");
        // The test's own process id protects its file even with an old date, so a job never
        // removes the spool of another job in the same process.
        const QString mine = SpoolFile::hiddenNamePrefix(QCoreApplication::applicationPid())
            + QStringLiteral("dddddd.pdf");
        // With no host or process in the name there is no telling whose file it is, so it stays.
        const QString unknown = QStringLiteral(".filemint-print-eeeeee.pdf");
        // A process id means something only on its own machine. The dead id is used here so that
        // the host name alone decides.
        const QString elsewhere
            = SpoolFile::hiddenNamePrefix(deadPid, QStringLiteral("other-host.lan"))
            + QStringLiteral("ffffff.pdf");
        make(dead, now);
        make(reused, longAgo); // older than process 1 of this machine
        make(live, now);
        make(mine, longAgo);
        make(unknown, longAgo);
        make(elsewhere, longAgo); // another machine's, in a shared folder
        make(QStringLiteral("report.pdf"), longAgo);

        // An ordinary print into the folder sets off the clearing; no separate call is made for
        // it.
        PaperPageDevice device(pdfTarget(dir.filePath(QStringLiteral("list.pdf"))));
        CellPrinter printer(device);
        printer.print(QStringLiteral("x"));
        printer.endDoc();
        QStringList expected {live,
                              mine,
                              unknown,
                              elsewhere,
                              QStringLiteral("list.pdf"),
                              QStringLiteral("report.pdf")};
        QStringList files = filesIn(dir.path());
        // Both lists are sorted the same way because entryList() has its own order. Joined into
        // one string, a mismatch shows all the names.
        expected.sort();
        files.sort();
        QCOMPARE(files.join(u' '), expected.join(u' '));
    }

    void failureHalfWayLeavesNoFileAndKeepsTheOldOne()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier report");
        }
        // The device is created outside the try block, so it is still there when the folder is
        // checked: the printer's destructor, run while the exception passes, must do the clearing
        // up.
        auto device = std::make_unique<PaperPageDevice>(pdfTarget(file));
        try {
            CellPrinter printer(*device);
            for (int i = 0; i < 200; ++i) { // several pages are out before the error
                printer.print(QStringLiteral("line"));
                printer.newLine();
            }
            // The error comes from outside the printing code, as it would when reading records
            // fails in the middle of a list.
            throw engine::EngineError(engine::ErrorCode::DiskFull);
        } catch (const engine::EngineError &) { }
        QCOMPARE(filesIn(dir.path()), QStringList {"list.pdf"});
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an earlier report"));

        // Nothing printed: nothing is made.
        const QString none = dir.filePath(QStringLiteral("none.pdf"));
        PaperPageDevice empty(pdfTarget(none));
        CellPrinter idle(empty);
        idle.endDoc();
        QVERIFY(!QFileInfo::exists(none));
    }

    // The message names the user's file and what happened, not a hidden spool file.
    void aFileThatCannotBeMadeIsNamed_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such folder")
            << "/nonexistent-folder/list.pdf"
            << "Error # 6001\n\"The PDF file cannot be created: /nonexistent-folder/list.pdf (No "
               "such file or directory)\"";
        QTest::newRow("a folder of that name")
            << "FOLDER/list.pdf"
            << "Error # 6001\n\"The PDF file cannot be created: FOLDER/list.pdf (Is a directory)\"";
    }
    void aFileThatCannotBeMadeIsNamed()
    {
        QFETCH(QString, target);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // A folder is put where the PDF should go. filesIn() does not count it, so the list at the
        // end is empty if nothing else was left.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("list.pdf")));
        // The temporary folder's path is known only at run time, so the data rows hold a
        // placeholder for it.
        target.replace(QStringLiteral("FOLDER"), dir.path());
        message.replace(QStringLiteral("FOLDER"), dir.path());
        ScriptedMsgBox boxes;
        // The box is announced before the command runs, since the script must have its answer
        // ready when the error is shown.
        boxes.expect(message, QStringLiteral("Filemint"), 1, 6 + 16);
        // Creating the device, printing and ending the job all happen inside the command, so
        // whichever of them fails, the error reaches the same message box.
        runCommand([&] {
            PaperPageDevice device(pdfTarget(target));
            CellPrinter printer(device);
            printer.print(QStringLiteral("x"));
            printer.endDoc();
        });
        QVERIFY(boxes.unexpected().isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList()); // no spool file left
    }

    // Without a printer every print shows the file dialog, proposing a name from what
    // is printed in the folder of Printer SetUp's file, then of the last PDF; an existing
    // file is replaced only after Yes, and No goes back to the dialog.
    // A full disk: Qt's PDF output says nothing of it, so the pages are checked; the
    // message names the file and the full disk, and the older report stays whole.
    void aFullDiskIsSaidAndKeepsTheOldFile()
    {
        QTemporaryDir dir;
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=64k"), QStringLiteral("tmpfs"), dir.path()});
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit
            || mount.exitCode() != 0)
            QSKIP("a small file system cannot be mounted here (needs root)");
        // Declared after the temporary folder, the guard runs before that folder is deleted. The
        // -l option detaches the file system even if something still has it open.
        const auto unmount = qScopeGuard([&] {
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dir.path()});
        });
        const QString file = dir.filePath(QStringLiteral("list.pdf"));
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("an earlier report");
        }
        QString said;
        try {
            PaperPageDevice device(pdfTarget(file));
            CellPrinter printer(device);
            // 20000 lines at 64 a page come to 313 pages, far more than 64 KB can take. The
            // failure may come from a print or from endDoc(), so both are inside the try block.
            for (int i = 0; i < 20000; ++i) {
                printer.print(QStringLiteral("line %1 of a report too big for the disk").arg(i));
                printer.newLine();
            }
            printer.endDoc();
        } catch (const PrintError &e) {
            said = e.text();
        }
        QCOMPARE(said,
                 QStringLiteral("The PDF file cannot be written: %1 (the disk is full)").arg(file));
        QCOMPARE(filesIn(dir.path()), QStringList {"list.pdf"});
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("an earlier report"));
    }

    void aPdfIsChosenInTheFileDialogEveryTime()
    {
        // This is the printer object shared with Printer SetUp. Its PDF format, file name and
        // orientation are set here because choose() takes them from it.
        QPrinter &p = CurrentPrinter::printer();
        QTemporaryDir dir, other;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath(QStringLiteral("chosen.pdf")));
        p.setPageOrientation(QPageLayout::Landscape);
        const auto restore = qScopeGuard([&] { p.setPageOrientation(QPageLayout::Portrait); });
        QStringList proposals, answers;
        // The handler stands in for the dialog: it notes what was proposed and gives the next
        // answer, or an empty string for Cancel when none is left.
        filedialog::setFileDialogHandler([&](filedialog::Purpose purpose, const QString &caption,
                                             const QString &proposal, const QString &) {
            proposals << QStringLiteral("%1 %2 %3")
                             .arg(purpose == filedialog::Purpose::Save ? "save" : "open", caption,
                                  proposal);
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
        // No box is expected yet, so one shown for the declined dialog or the new file would be
        // reported as unexpected at the end.
        ScriptedMsgBox boxes;
        // Declined: nothing, silently.
        QVERIFY(!PrintDestination::choose(QStringLiteral("Customers labels")));
        QCOMPARE(proposals,
                 QStringList {"save Print to File " + dir.filePath("Customers labels.pdf")});

        answers << other.filePath(QStringLiteral("mine")); // no suffix typed
        auto target = PrintDestination::choose(QStringLiteral("Customers table list"));
        QVERIFY(target);
        QCOMPARE(target->name, other.filePath(QStringLiteral("mine.pdf")));
        QCOMPARE(target->title, QStringLiteral("Customers table list"));
        QCOMPARE(target->layout.orientation(), QPageLayout::Landscape);
        // Upright A4 is 595 points wide, at most 99 cells of 6 points even with no margins, so
        // more than 100 shows that the landscape layout was used.
        QVERIFY(PaperPageDevice::cellsFor(target->layout).width() > 100);

        // The next proposal is in the last PDF's folder; that file exists now.
        QFile(other.filePath(QStringLiteral("Customers labels.pdf"))).open(QIODevice::WriteOnly);
        const QString existing = other.filePath(QStringLiteral("Customers labels.pdf"));
        const QString question
            = existing + QStringLiteral(" already exists.\nDo you want to replace it?");
        proposals.clear();
        // Two answers are needed because No to the first question brings the dialog back, with the
        // same proposal, and the second choice is confirmed with Yes.
        answers << existing << existing;
        boxes.expect(question, QStringLiteral("Print to File"), 7, 4 + 256); // No
        boxes.expect(question, QStringLiteral("Print to File"), 6, 4 + 256); // Yes
        target = PrintDestination::choose(QStringLiteral("Customers labels"));
        QVERIFY(target);
        QCOMPARE(target->name, existing);
        QCOMPARE(
            proposals,
            (QStringList {"save Print to File " + existing, "save Print to File " + existing}));
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // The printer Printer SetUp chose is named before the job; Cancel prints nothing.
    void aPrinterIsNamedBeforeTheJob()
    {
        // No CUPS queue is installed here: the hook names one, as Printer SetUp would.
        PrintDestination::setQueueHook([] { return QStringLiteral("office"); });
        const auto restore = qScopeGuard([] { PrintDestination::setQueueHook({}); });
        // Dialogs are counted to show that a job for a queue never asks for a file, whether it is
        // confirmed or cancelled.
        int dialogs = 0;
        filedialog::setFileDialogHandler(
            [&](filedialog::Purpose, const QString &, const QString &, const QString &) {
                ++dialogs;
                return QString();
            });
        const QString question = QStringLiteral("Print Customers labels on the printer office?");
        ScriptedMsgBox boxes;
        boxes.expect(question, QStringLiteral("Print"), 2, 1); // Cancel
        QVERIFY(!PrintDestination::choose(QStringLiteral("Customers labels")));
        boxes.expect(question, QStringLiteral("Print"), 1, 1); // OK
        const auto target = PrintDestination::choose(QStringLiteral("Customers labels"));
        QVERIFY(target);
        QCOMPARE(target->kind, PaperPageDevice::Target::Kind::CupsQueue);
        QCOMPARE(target->name, QStringLiteral("office"));
        // This device is made only to ask for its destination; nothing is printed through it.
        QCOMPARE(PaperPageDevice(*target).destination(), QStringLiteral("printer office"));
        QCOMPARE(dialogs, 0);
        QVERIFY(boxes.unexpected().isEmpty());
    }

    // A name the file system cannot take becomes one it can.
    void theProposedNameIsAFileName_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Customers labels"
                               << "Customers labels.pdf";
        // Both kinds of slash become underscores, so the text cannot be read as a path into
        // another folder.
        QTest::newRow("separators") << "A/B\\C table list"
                                    << "A_B_C table list.pdf";
        // Leading dots are dropped, because a name that starts with one would be hidden on Unix.
        QTest::newRow("hidden") << "..x custom page"
                                << "x custom page.pdf";
    }
    void theProposedNameIsAFileName()
    {
        QFETCH(QString, what);
        QFETCH(QString, file);
        QPrinter &p = CurrentPrinter::printer();
        p.setOutputFormat(QPrinter::PdfFormat);
        // With no file name on the printer and the last folder forgotten by cleanup(), the
        // proposal falls back to the current folder.
        p.setOutputFileName(QString());
        QString proposal;
        filedialog::setFileDialogHandler(
            [&](filedialog::Purpose, const QString &, const QString &path, const QString &) {
                proposal = path;
                return QString();
            });
        QVERIFY(!PrintDestination::choose(what));
        QCOMPARE(proposal, QDir::current().filePath(file));
    }

    void cancelInTheProgressDialogStopsThePrint()
    {
        // The owner is the dialog's parent, which is how findChild() can reach it. It is declared
        // first so that it outlives the progress object.
        QWidget owner;
        PrintProgress progress(QStringLiteral("Printing the table list..."), 100000, &owner);
        auto *dialog = owner.findChild<QProgressDialog *>();
        QVERIFY(dialog);
        QVERIFY(progress.step(64));
        QCOMPARE(dialog->value(), 64);
        dialog->cancel();
        // Record 65 comes straight after 64, so a cancel that was looked for only every so many
        // records would be missed here.
        QVERIFY(!progress.step(65)); // seen at once, and kept from then on
        QVERIFY(!progress.step(128));
        QVERIFY(progress.cancelled());
    }

    void printerSetUpOffersNoPageRange()
    {
        // The three options that print only part of a document must stay off, while PrintToFile
        // must stay on for a PDF file to be selectable as the output.
        const auto options = PrinterDialog::options();
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintPageRange));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintSelection));
        QVERIFY(!options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
        QVERIFY(options.testFlag(QAbstractPrintDialog::PrintToFile));
    }
};

// The tests use widgets and dialogs, so this main function has to create a full QApplication. The
// moc output is included after it because the class is declared in a source file and must already
// be known there.
QTEST_MAIN(TstPrinting)
#include "tst_printing.moc"
