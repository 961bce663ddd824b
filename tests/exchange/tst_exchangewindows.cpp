// The Exchange menu on the main window and the child windows, and the import window.
#include "support/Fixtures.h"
#include "support/GuiTestFrame.h"
#include "support/ScriptedMsgBox.h"
#include "support/UserActions.h"

#include "database/ChooseDB.h"
#include "database/Form10.h"
#include "database/Form18.h"
#include "database/Form9.h"
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "engine/SafetyCopies.h"
#include "exchange/windows/ImportCsvWindow.h"
#include "platform/controls/FileList.h"
#include "platform/dialogs/FileDialog.h"
#include "platform/dialogs/MsgBox.h"
#include "platform/frame/FormRegistry.h"
#include "records/Form5.h"
#include "shell/MDIForm1.h"
#include "state/AppState.h"
#include "state/CurrentPlace.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sqlite3.h>
#include <sys/mount.h>

using namespace fixtures;
using namespace engine;

namespace {
// A file that cannot be opened gives an empty array, just as an empty file does. The tests compare
// the result with bytes that must be there, so both cases fail the comparison.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from the function it stands in, so this helper must return void, and a failure
// here marks the test as failed without ending the test function that called it. The file is
// closed when f goes out of scope, so the bytes can be read once the call is over.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives the first visible import window, or null when there is none. Hidden windows are passed
// over, so one that was closed counts as gone even while its object still exists. The tests use a
// null result as proof that the window closed or never opened.
ImportCsvWindow *importWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<ImportCsvWindow *>(w); window && w->isVisible())
            return window;
    return nullptr;
}

// The import window's texts in brackets, as another language would change them all.
class BracketedImportTexts : public QTranslator
{
public:
    // A QTranslator that has loaded no file calls itself empty, and installTranslator() reports
    // failure for an empty one. This one makes its texts in translate(), so it has to say that it
    // holds some.
    bool isEmpty() const override { return false; }
    QString translate(const char *context,
                      const char *source,
                      const char * = nullptr,
                      int = -1) const override
    {
        // "Text" in the import window becomes "[Text]". For another context the result is a null
        // string, which makes Qt fall back to the source text, so menus and other windows stay as
        // they are.
        return qstrcmp(context, "ImportCsvWindow") == 0 ? u'[' + QString::fromUtf8(source) + u']'
                                                        : QString();
    }
};

// Gives a row as "heading>field type size", for example "Name>Name Text 10". The type is read from
// the row's combo box where there is one, else from the plain cell. An empty size leaves the blank
// before it, so a Long column reads "Count>Count Long " with a blank at the end. Columns 0, 1 and
// 3 must hold an item in each row.
QStringList gridRows(QTableWidget *grid)
{
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QString type = grid->cellWidget(r, 2)
            ? qobject_cast<QComboBox *>(grid->cellWidget(r, 2))->currentText()
            : grid->item(r, 2)->text();
        out << grid->item(r, 0)->text() + u'>' + grid->item(r, 1)->text() + u' ' + type + u' '
                + grid->item(r, 3)->text();
    }
    return out;
}
} // namespace

// Each run starts from init(): a main window, SHOP.MDB with the table Fruit of three records, and
// a file dialog handler that notes what it was asked and gives back the path in answer. A test
// sets the current database or table, sets answer, triggers a menu action by its object name and
// then checks the messages, the written files and the stored records. Expected messages must be
// scripted before the click or trigger that brings them up, because they are answered inside that
// call.
class TestExchangeWindows : public QObject
{
    Q_OBJECT

    std::optional<GuiTestFrame> gui;
    QStringList dialogs; // what the file dialogs were asked
    QString answer; // the path the file dialog gives

private slots:
    void init()
    {
        gui.emplace(GuiTestFrame::Shown);
        // Qt Test runs all test functions and data rows on one object, so what the run before left
        // in the members has to go.
        dialogs.clear();
        answer.clear();
        filedialog::setFileDialogHandler([this](filedialog::Purpose p, const QString &caption,
                                                const QString &dir, const QString &) {
            // An entry is the purpose, the caption and the last part of the proposed path, as in
            // "save Export CSV Fruit.csv". The folders before it are dropped, because they differ
            // from one run to the next.
            dialogs << (p == filedialog::Purpose::Open ? QStringLiteral("open ")
                                                       : QStringLiteral("save "))
                    + caption + u' ' + QFileInfo(dir).fileName();
            // Read when the dialog is asked for, so a test may set it at any time before the
            // trigger. Left empty, as init() leaves it, it stands for a cancelled dialog.
            return answer;
        });
        createDatabase(
            QStringLiteral("SHOP.MDB"),
            {table(QStringLiteral("Fruit"),
                   {text(QStringLiteral("Name"), 20), field(QStringLiteral("Price"), Currency)})});
        // The three records get the IDs 1 to 3 in this order. The comma and the quotation marks
        // need quoting in a CSV file, and Fig has no price, which is stored as null. Export,
        // import and comparison tests all count on these values.
        addRecord("SHOP.MDB", "Fruit", {{"Name", "Apple, red"}, {"Price", "1.5"}});
        addRecord("SHOP.MDB", "Fruit", {{"Name", "Pear \"Conference\""}, {"Price", "0.25"}});
        addRecord("SHOP.MDB", "Fruit", {{"Name", "Fig"}});
    }
    void cleanup()
    {
        // Some tests end with the import window still open. Left alone, it would be found by
        // importWindow() in the next test.
        if (ImportCsvWindow *w = importWindow())
            delete w;
        // The handler captures this object, and in exportsASpreadsheet() local variables by
        // reference, so it must not outlast the test.
        filedialog::setFileDialogHandler({});
        // anotherProgramsLockIsReported() shortens the timeout. It is set back here because a
        // failed check leaves a test function early, and a line at its end would then be skipped.
        engine::Database::setBusyTimeout(3000);
        gui.reset();
    }

    // Goes up one step at a time: without a database both import and export are refused, and with
    // a database but no table export is still refused. Import is not tried at that second step,
    // because it can make a table of its own and needs only a database.
    void guardsBeforeAnyDialog()
    {
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"));
        trigger(QStringLiteral("ImpCsvMnu"));
        boxes.expect(QStringLiteral("Must Choose DataBase !"), QStringLiteral("No DataBase"));
        trigger(QStringLiteral("ExpCsvMnu"));
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        boxes.expect(QStringLiteral("Must Choose Table !"), QStringLiteral("No Table"));
        trigger(QStringLiteral("ExpCsvMnu"));
        // The handler notes each call, so an empty list shows that both refusals came before a
        // path was asked for.
        QVERIFY(dialogs.isEmpty());
    }

    void exportsTheTableThroughTheDialog()
    {
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("fruit")); // no suffix: ".csv" is added
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("3 records exported to ")
                         + QDir::toNativeSeparators(answer + ".csv") + u'.',
                     QStringLiteral("Export CSV"));
        trigger(QStringLiteral("ExpCsvMnu"));
        QCOMPARE(dialogs, QStringList {"save Export CSV Fruit.csv"});
        // A value with a comma or a quotation mark is put in quotation marks and the marks inside
        // are doubled. Currency is written with four decimals, so 1.5 becomes 1.5000, and Fig's
        // null price leaves nothing after the comma. The ID field is exported too.
        QCOMPARE(contents(answer + ".csv"),
                 QByteArray("ID,Name,Price\r\n1,\"Apple, red\",1.5000\r\n"
                            "2,\"Pear \"\"Conference\"\"\",0.2500\r\n3,Fig,\r\n"));
    }

    // A message must not sit under a progress dialog that outlived its work.
    void noProgressDialogUnderTheMessage()
    {
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("fruit.csv"));
        QStringList seen;
        // The handler runs while the message is up, so the progress dialogs counted here are those
        // alive at that moment. An entry is the first three characters of the text and that count:
        // "3 records exported to ..." with no dialog left gives "3 r0".
        setMsgBoxHandler([&](const QString &text, int style, const QString &) {
            seen << text.left(3)
                    + QString::number(gui->frame().findChildren<QProgressDialog *>().size());
            // The question about equal records is the one message with three buttons. It has to be
            // answered with Yes, or the import would stop short of its closing message and seen
            // would hold two entries in place of three.
            return style == MsgBoxStyle::YesNoCancel ? MsgBoxAnswer::Yes : MsgBoxAnswer::Ok;
        });
        trigger(QStringLiteral("ExpCsvMnu"));
        // Reads the file the export has just written back into the same table. All three records
        // therefore equal stored ones, which brings up the question as well as the closing
        // message.
        trigger(QStringLiteral("ImpCsvMnu"));
        QVERIFY(importWindow());
        importWindow()->findChild<QRadioButton *>("ExistingTableOption")->click();
        importWindow()->findChild<QPushButton *>("ImportButton")->click();
        // The handler holds seen by reference and must be gone before seen is.
        setMsgBoxHandler({});
        QCOMPARE(seen, (QStringList {"3 r0", "3 r0", "3 r0"})); // exported, equal, imported
    }

    void exportsTheLastLookupFromAChildWindow()
    {
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        // The last look-up is kept in the application's state, and the child window's export
        // writes its records and not the whole table. Of the three fruits only the pear begins
        // with P, so one record is expected, with its own ID 2.
        appState().RecordSource = QStringLiteral("SELECT * FROM Fruit WHERE Name LIKE 'P*'");
        answer = QDir::current().filePath(QStringLiteral("pears.csv"));
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.show();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("1 record exported to ") + QDir::toNativeSeparators(answer)
                         + u'.',
                     QStringLiteral("Export CSV"));
        // Named with its namespace because the class has a trigger() of its own, which hides the
        // one in fixtures and searches the main window only.
        fixtures::trigger(chooser, QStringLiteral("ExpCsvMnu1"));
        QCOMPARE(contents(answer),
                 QByteArray("ID,Name,Price\r\n2,\"Pear \"\"Conference\"\"\",0.2500\r\n"));
    }

    // A disk that fills up half-way: the message names the user's file and what happened,
    // and the older file of that name stays as it was, with no temporary file beside it.
    void aFullDiskIsReportedWithTheFilesName_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("size"); // of the small disk: less than the export needs
        QTest::newRow("CSV") << "ExpCsvMnu"
                             << "Fruit.csv" << QByteArray("size=64k");
        QTest::newRow("spreadsheet") << "ExpXlsMnu"
                                     << "Fruit.xlsx" << QByteArray("size=16k");
        QTest::newRow("OpenDocument") << "ExpXlsMnu"
                                      << "Fruit.ods" << QByteArray("size=16k");
    }
    void aFullDiskIsReportedWithTheFilesName()
    {
        QFETCH(QString, menu);
        QFETCH(QString, file);
        QFETCH(QByteArray, size);
        QTemporaryDir folder;
        const QByteArray where = QFile::encodeName(folder.path());
        // Mounting needs rights that an ordinary user does not have, so a refusal skips the test
        // and does not fail it. The small file system covers the temporary folder, and whatever is
        // written there meets its size limit.
        if (::mount("tmpfs", where.constData(), "tmpfs", 0, size.constData()) != 0)
            QSKIP("no small file system can be mounted here");
        // Detached even while a file in it is still open, so no mount outlives the test.
        const auto unmount = qScopeGuard([&] { ::umount2(where.constData(), MNT_DETACH); });
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open("SHOP.MDB", &db), SQLITE_OK);
        // Adds 5000 records in one statement, straight through SQLite. Each name is 35 characters
        // long, so the names alone come to 175,000 bytes, well over the 65,536 of the disk in the
        // CSV row.
        QCOMPARE(sqlite3_exec(db,
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 5000) INSERT INTO Fruit (Name, Price) "
                              "SELECT printf('Fruit number %05d of the long list', i), i FROM n",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        answer = QDir(folder.path()).filePath(file);
        // The older file has contents of its own, so that a file cut short, emptied or replaced by
        // the export can be told from one left as it was.
        writeFile(answer, "older\r\n");
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        QStringList seen;
        // Notes each message, so the comparison below fails as well when a second message follows
        // the first or none comes at all.
        setMsgBoxHandler([&](const QString &text, int, const QString &) {
            seen << text;
            return 1;
        });
        trigger(menu);
        setMsgBoxHandler({});
        QCOMPARE(seen,
                 QStringList {QStringLiteral("The file \"%1\" cannot be written: "
                                             "No space left on device.")
                                  .arg(file)});
        QCOMPARE(contents(answer), QByteArray("older\r\n"));
        // Hidden files are listed too, because a temporary file whose name begins with a dot would
        // otherwise go unseen.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {file});
    }

    // A workbook another program wrote (openpyxl): its first sheet is proposed, another is
    // chosen from the window's list and imported into a new table.
    void importsASheetChosenFromItsList()
    {
        // Only the database is set, with no current table. A new table is then the only place the
        // records can go, and the grid shows a proposal without any option being clicked.
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        answer = QDir::current().filePath(QStringLiteral("Stock.xlsx"));
        QProcess python;
        // The words after the -c script reach it as sys.argv, so sys.argv[1] is the path in
        // answer. The first sheet has a text and a number column, the second a text, a date and a
        // yes/no column, so a change of sheet shows both in the record count and in the proposed
        // types.
        python.start(
            QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys, datetime, openpyxl\n"
                            "wb = openpyxl.Workbook(); ws = wb.active; ws.title = 'Fruit'\n"
                            "ws.append(['Name', 'Count']); ws.append(['Fig', 3])\n"
                            "ws.append(['Kiwi', 4])\n"
                            "p = wb.create_sheet('Prices')\n"
                            "p.append(['Item', 'Since', 'Sold'])\n"
                            "p.append(['Tea', datetime.date(2024, 2, 29), True])\n"
                            "wb.save(sys.argv[1])\n"),
             answer});
        // False when Python cannot be started or takes longer than a minute. A script that fails,
        // for instance because openpyxl is not installed, shows in the exit code below and not as
        // an error of the import.
        QVERIFY(python.waitForFinished(60000));
        QCOMPARE(python.exitCode(), 0);
        trigger(QStringLiteral("ImpXlsMnu"));
        // The import dialog is given a folder and no file name, so the entry ends in the name of
        // the current folder.
        QCOMPARE(dialogs, QStringList {"open Import Spreadsheet " + QDir::current().dirName()});
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Import Spreadsheet"));
        auto *label = w->findChild<QLabel *>("FileLabel");
        QCOMPARE(label->text(), QStringLiteral("Stock.xlsx, sheet Fruit: 2 records"));
        auto *sheets = w->findChild<QComboBox *>("SheetBox");
        QVERIFY(sheets);
        QCOMPARE(sheets->count(), 2);
        QCOMPARE(sheets->itemText(1), QStringLiteral("Prices"));
        auto *grid = w->findChild<QTableWidget *>("ColumnGrid");
        QCOMPARE(gridRows(grid), (QStringList {"Name>Name Text 10", "Count>Count Long "}));
        sheets->setCurrentIndex(1);
        // setCurrentIndex() alone does not send activated(), which Qt keeps for a choice made by
        // the user, so the signal is sent by hand.
        emit sheets->activated(1);
        QCOMPARE(label->text(), QStringLiteral("Stock.xlsx, sheet Prices: 1 record"));
        QCOMPARE(gridRows(grid),
                 (QStringList {"Item>Item Text 10", "Since>Since Date ", "Sold>Sold Yes/No "}));
        ScriptedMsgBox boxes;
        // The new table is named after the file, Stock, even though the records come from the
        // sheet Prices.
        boxes.expect(QStringLiteral("1 record imported from Stock.xlsx into Stock."),
                     QStringLiteral("Import Spreadsheet"));
        w->findChild<QPushButton *>("ImportButton")->click();
        settle();
        QVERIFY(!importWindow());
        Recordset rs = Database::open("SHOP.MDB").openRecordset("Stock");
        QCOMPARE(rs.value("Item").toString(), QStringLiteral("Tea"));
        QCOMPARE(rs.value("Since").toDateTime().date(), QDate(2024, 2, 29));
        QCOMPARE(rs.value("Sold").toBool(), true);
    }

    // A file that is no spreadsheet is refused with a plain message before any window.
    void aFileThatIsNoSpreadsheetIsRefused()
    {
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        answer = QDir::current().filePath(QStringLiteral("Notes.xlsx"));
        // The name ends in .xlsx but the bytes are plain CSV, so the refusal has to come from the
        // contents and not from the suffix.
        writeFile(answer, "Name,Count\r\nFig,3\r\n");
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("\"Notes.xlsx\" cannot be read as a spreadsheet: it is not "
                                    "an xlsx or ods file, or it is damaged."),
                     QStringLiteral("Import Spreadsheet"));
        trigger(QStringLiteral("ImpXlsMnu"));
        QVERIFY(!importWindow());
    }

    // A spreadsheet of a look-up from a child window: its own dialog offering both types,
    // the suffix added when none is typed, the type the suffix names written.
    void exportsASpreadsheet_data()
    {
        // typed is the name the dialog gives back, file the name that must then exist, and ods
        // tells which of the two formats its contents must have.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("ods");
        QTest::newRow("no suffix") << "pears"
                                   << "pears.xlsx" << false;
        QTest::newRow("ods") << "pears.ods"
                             << "pears.ods" << true;
        // The suffix is recognised in capitals too, and the file keeps the name just as it was
        // typed.
        QTest::newRow("ODS") << "pears.ODS"
                             << "pears.ODS" << true;
    }
    void exportsASpreadsheet()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(bool, ods);
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        appState().RecordSource = QStringLiteral("SELECT * FROM Fruit WHERE Name LIKE 'P*'");
        answer = QDir::current().filePath(typed);
        QString filters;
        // Takes the place of the handler from init(), because the list of file types is to be
        // checked as well and that handler ignores it. It writes to local variables, and cleanup()
        // removes it after the test.
        filedialog::setFileDialogHandler([&](filedialog::Purpose, const QString &caption,
                                             const QString &dir, const QString &filter) {
            dialogs << caption + u' ' + QFileInfo(dir).fileName();
            filters = filter;
            return answer;
        });
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.show();
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("1 record exported to ")
                             + QDir::toNativeSeparators(QDir::current().filePath(file)) + u'.',
                         QStringLiteral("Export Spreadsheet"));
            fixtures::trigger(chooser, QStringLiteral("ExpXlsMnu1"));
        }
        // The proposed name tells a look-up from a whole table: "Fruit look-up" here, plain
        // "Fruit" when the table itself is exported.
        QCOMPARE(dialogs, QStringList {"Export Spreadsheet Fruit look-up.xlsx"});
        QCOMPARE(filters,
                 QStringLiteral("Excel workbooks (*.xlsx);;OpenDocument spreadsheets "
                                "(*.ods);;All files (*)"));
        const QByteArray bytes = contents(QDir::current().filePath(file));
        // Both formats are zip archives and begin with the signature of a zip entry, so this check
        // alone cannot tell them apart.
        QVERIFY(bytes.startsWith("PK\x03\x04"));
        // An OpenDocument file names its type in its first entry.
        const QByteArray type = "mimetypeapplication/vnd.oasis.opendocument.spreadsheet";
        // The fixed part of a zip entry's header is 30 bytes long, and the entry's name comes
        // next. In an OpenDocument file the first entry is called mimetype and is stored
        // uncompressed, so its name and its contents stand there as one run of text. In an xlsx
        // file the comparison must be false.
        QCOMPARE(bytes.mid(30, type.size()) == type, ods);
    }

    void cancelledDialogDoesNothing()
    {
        // With a database and a table chosen, neither command is stopped by its guard, and both
        // get as far as the file dialog. answer is still empty from init(), which is the cancelled
        // dialog.
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        ScriptedMsgBox boxes;
        trigger(QStringLiteral("ExpCsvMnu"));
        trigger(QStringLiteral("ImpCsvMnu"));
        QCOMPARE(dialogs.size(), 2);
        QVERIFY(!importWindow());
    }

    // The proposal is shown first; the user changes a type and a name, then imports.
    void importsIntoANewTableAsTheUserChose()
    {
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        answer = QDir::current().filePath(QStringLiteral("Stock.csv"));
        // The fields are parted by semicolons, one count is missing, the prices carry a dollar
        // sign and the dates come in two forms. A proposed type has to suit both records: the
        // empty count still leaves Count a Long, and 007 and 12 both read as numbers, so Code is
        // proposed as Long too.
        writeFile(answer,
                  "Item;Count;Price;Checked;Code\r\nTea;3;$2.50;2024-01-31;007\r\nCoffee;;$10.00;1/"
                  "2/2024;12\r\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        QCOMPARE(dialogs, QStringList {"open Import CSV " + QDir::current().dirName()});
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        QVERIFY(!Database::open("SHOP.MDB").hasTable("Stock")); // nothing written yet
        QCOMPARE(w->findChild<QLabel *>("FileLabel")->text(),
                 QStringLiteral("Stock.csv: 2 records, UTF-8, fields separated by semicolon"));
        // No table is current: a new table is the only choice, and it is made.
        QVERIFY(w->findChild<QRadioButton *>("NewTableOption")->isChecked());
        QVERIFY(!w->findChild<QRadioButton *>("ExistingTableOption")->isEnabled());
        QCOMPARE(w->findChild<QLineEdit *>("TableName")->text(), QStringLiteral("Stock"));
        auto *grid = w->findChild<QTableWidget *>("ColumnGrid");
        QCOMPARE(gridRows(grid),
                 (QStringList {"Item>Item Text 10", "Count>Count Long ", "Price>Price Currency ",
                               "Checked>Checked Date ", "Code>Code Long "}));
        // Codes keep their leading zeros as text.
        w->findChild<QComboBox *>("TypeBox(4)")->setCurrentText(QStringLiteral("Text"));
        // Column 3 of the grid is the size and column 1 the name of the field to be made. The rows
        // count from 0, so row 4 is Code and row 0 is Item, as in the name TypeBox(4).
        grid->item(4, 3)->setText(QStringLiteral("5"));
        grid->item(0, 1)->setText(QStringLiteral("Product"));
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("2 records imported from Stock.csv into Stock."),
                     QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        settle();
        QVERIFY(!importWindow());
        const TableDef def = Database::open("SHOP.MDB").tableDef("Stock");
        QStringList fields;
        for (const FieldDef &f : def.fields)
            fields << f.name + u' ' + QString::number(f.type) + u'/' + QString::number(f.size);
        // An entry is the name, the type's number and the size. The import puts an ID field before
        // the columns of the file; Code has the type and size entered above, and Item is stored
        // under its new name, Product.
        QCOMPARE(fields,
                 (QStringList {"ID 4/4", "Product 10/10", "Count 4/4", "Price 5/8", "Checked 8/8",
                               "Code 10/5"}));
        QCOMPARE(column("SHOP.MDB", "Stock", "Code"), (QStringList {"007", "12"}));
        QCOMPARE(column("SHOP.MDB", "Stock", "Checked"), (QStringList {"1/31/2024", "1/2/2024"}));
        // The dollar sign is read as part of the form and not stored: $2.50 comes back as 2.50.
        QCOMPARE(column("SHOP.MDB", "Stock", "Price"), (QStringList {"2.50", "10.00"}));
    }

    // The proposed types and the user's choice go by their place in the type box, so they
    // hold whatever the box's texts are in the language.
    void importsIntoANewTableInAnotherLanguage()
    {
        BracketedImportTexts texts;
        // Installed before the window is made, so that its texts are already in brackets when the
        // type boxes are filled.
        QCoreApplication::installTranslator(&texts);
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        answer = QDir::current().filePath(QStringLiteral("Stock.csv"));
        writeFile(answer, "Item;Count;Checked;Code\r\nTea;3;2024-01-31;007\r\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        auto *grid = w->findChild<QTableWidget *>("ColumnGrid");
        QCOMPARE(gridRows(grid),
                 (QStringList {"Item>Item [Text] 10", "Count>Count [Long] ",
                               "Checked>Checked [Date] ", "Code>Code [Long] "}));
        auto *code = w->findChild<QComboBox *>("TypeBox(3)");
        // The entry is looked up by its bracketed text, since the box has none called plain
        // "Text", and is then set by index, the way a choice reaches the window in any language.
        code->setCurrentIndex(code->findText(QStringLiteral("[Text]")));
        grid->item(3, 3)->setText(QStringLiteral("5"));
        ScriptedMsgBox boxes;
        // The message and its title belong to the import window's texts as well, so both come in
        // brackets, while the names put into the message stay as they are.
        boxes.expect(QStringLiteral("[1 record imported from Stock.csv into Stock.]"),
                     QStringLiteral("[Import CSV]"));
        w->findChild<QPushButton *>("ImportButton")->click();
        settle();
        QCoreApplication::removeTranslator(&texts);
        QStringList fields;
        for (const FieldDef &f : Database::open("SHOP.MDB").tableDef("Stock").fields)
            fields << f.name + u' ' + QString::number(f.type) + u'/' + QString::number(f.size);
        // The types have the same numbers as without a translator: 10 for text, 4 for Long and 8
        // for a date. A type taken from the text of the box would show here.
        QCOMPARE(fields,
                 (QStringList {"ID 4/4", "Item 10/10", "Count 4/4", "Checked 8/8", "Code 10/5"}));
    }

    // Columns without a field are named before anything is written; Cancel there
    // stores nothing, and a bad value stores nothing and keeps the window open.
    void importsIntoAnExistingTable()
    {
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("fruit.csv"));
        // NAME and price differ from the fields' names in case and still match them. Colour and
        // Origin match nothing, and the x in the last record is no number for Price, so the import
        // meets first the question and then the error.
        writeFile(answer, "NAME,price,Colour,Origin\nKiwi,0.4,green,NZ\nLime,x,green,MX\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        w->findChild<QRadioButton *>("ExistingTableOption")->click();
        // For an existing table the types and sizes are those of its fields, so Name has the 20
        // characters of Fruit and not a size worked out from the file. A column without a field
        // has an empty name and a plain cell in place of a type box.
        QCOMPARE(gridRows(w->findChild<QTableWidget *>("ColumnGrid")),
                 (QStringList {"NAME>Name Text 20", "price>Price Currency ",
                               "Colour> Not imported ", "Origin> Not imported "}));
        QCOMPARE(
            w->findChild<QLabel *>("MatchLabel")->text(),
            QStringLiteral("Columns that match no field and are not imported: Colour, Origin"));
        const QString question
            = QStringLiteral("These columns match no field of Fruit and are not imported: "
                             "Colour, Origin.\nImport the other columns?");
        ScriptedMsgBox boxes;
        // The first click is answered with Cancel, the 2 given as the reply.
        boxes.expect(question, QStringLiteral("Import CSV"), 2, 1);
        w->findChild<QPushButton *>("ImportButton")->click();
        const engine::SafetyCopies copies(QStringLiteral("SHOP.MDB"));
        // Reads the list again at each call, so it can be asked before and after the import.
        // Copies kept for another reason are left out, because only those made by an import are
        // counted here.
        auto importCopies = [&] {
            QStringList paths;
            for (const engine::SafetyCopies::Copy &c : copies.list())
                if (c.reason == engine::SafetyCopies::Reason::Import)
                    paths << c.path;
            return paths;
        };
        QVERIFY(importCopies().isEmpty()); // nothing was to be written
        boxes.expect(question, QStringLiteral("Import CSV"), 1, 1);
        boxes.expect(
            QStringLiteral(
                "Nothing was imported from \"fruit.csv\". The error:\nLine 3, field Price: \"x\" "
                "is not a number."),
            QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        // The very same window is still open, so the choices made in it are not lost.
        QCOMPARE(importWindow(), w);
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name").size(), 3);
        // The import into a table with records kept a copy of the file first.
        QCOMPARE(importCopies().size(), 1);
        // The copy can be opened as a database of its own and holds the three records from before
        // the import.
        QCOMPARE(column(importCopies().first(), "Fruit", "Name").size(), 3);
    }

    // No copy can be made before an import into a table with records (the copies' folder
    // is a file): asked, and No imports nothing.
    void importWithoutACopyIsAsked_data()
    {
        // The reply to the question whether to go on: 7 declines and 6 agrees.
        QTest::addColumn<int>("goOn");
        QTest::newRow("stop") << 7;
        QTest::newRow("go on") << 6;
    }
    void importWithoutACopyIsAsked()
    {
        QFETCH(int, goOn);
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        const engine::SafetyCopies copies(QDir::current().absoluteFilePath("SHOP.MDB"));
        // With a file in the folder's place the folder can be neither made nor written, whoever
        // runs the test. Taking away write permission would not stop a test run as root.
        QVERIFY(QDir(copies.folder()).removeRecursively());
        // The temporary QFile closes at the end of the statement and leaves an empty file under
        // the folder's name.
        QVERIFY(QFile(copies.folder()).open(QIODevice::WriteOnly));
        answer = QDir::current().filePath(QStringLiteral("fruit.csv"));
        writeFile(answer, "Name,Price\nKiwi,0.4\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        w->findChild<QRadioButton *>("ExistingTableOption")->click();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("No safety copy of SHOP.MDB could be made: the folder %1 "
                                    "cannot be made or written.\nGo on without one?")
                         .arg(QDir::toNativeSeparators(copies.folder())),
                     QStringLiteral("Import CSV"), goOn, 4 + 256);
        // A closing message comes only when the import goes on, so only then is one expected.
        if (goOn == 6)
            boxes.expect(QStringLiteral("1 record imported from fruit.csv into Fruit."),
                         QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        QCOMPARE(boxes.unexpected().size(), 0);
        // Going on adds Kiwi to the three records there; declining leaves them as they were.
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name").size(), goOn == 6 ? 4 : 3);
    }

    // With a table current, where the records go is asked, whatever the file is called;
    // a new table's proposed name is the file's, made free of the tables' names.
    void whereTheRecordsGoIsAsked_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("another name") << "fixed.csv"
                                      << "fixed";
        QTest::newRow("the current table's name") << "Fruit.csv"
                                                  << "Fruit 2";
        QTest::newRow("another table's name") << "stock.csv"
                                              << "stock 2";
    }
    void whereTheRecordsGoIsAsked()
    {
        QFETCH(QString, file);
        QFETCH(QString, proposed);
        // The row with stock.csv needs a table of that name. It is called Stock with a capital, so
        // "stock 2" shows that names are compared without regard to case.
        Database::open("SHOP.MDB").createTable(table(QStringLiteral("Stock")));
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(file);
        writeFile(answer, "Name,Price\nKiwi,0.4\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        auto *existing = w->findChild<QRadioButton *>("ExistingTableOption");
        auto *fresh = w->findChild<QRadioButton *>("NewTableOption");
        auto *import = w->findChild<QPushButton *>("ImportButton");
        QCOMPARE(existing->text(), QStringLiteral("&Add them to the table Fruit"));
        // Neither place is chosen for the user, and until one is, Import cannot be clicked and the
        // grid shows the file's headings with the field, type and size left empty.
        QVERIFY(!existing->isChecked() && !fresh->isChecked());
        QVERIFY(!import->isEnabled());
        QCOMPARE(w->findChild<QLineEdit *>("TableName")->text(), proposed);
        QCOMPARE(gridRows(w->findChild<QTableWidget *>("ColumnGrid")),
                 (QStringList {"Name>  ", "Price>  "}));
        // Each choice fills the grid anew. For a new table the proposal comes from the file, so
        // 0.4 makes Price a Double and Name gets 10 characters; for Fruit the table's own Currency
        // and 20 characters are shown.
        fresh->click();
        QVERIFY(import->isEnabled());
        QCOMPARE(gridRows(w->findChild<QTableWidget *>("ColumnGrid")),
                 (QStringList {"Name>Name Text 10", "Price>Price Double "}));
        existing->click();
        QCOMPARE(gridRows(w->findChild<QTableWidget *>("ColumnGrid")),
                 (QStringList {"Name>Name Text 20", "Price>Price Currency "}));
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("1 record imported from %1 into Fruit.").arg(file),
                     QStringLiteral("Import CSV"));
        import->click();
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name").size(), 4);
        // The option for a new table was clicked first and then given up, and no table may be left
        // behind by that. Fruit and Stock are still the only ones.
        QCOMPARE(Database::open("SHOP.MDB").userTableNames(), (QStringList {"Fruit", "Stock"}));
    }

    // Records equal to stored ones (text ignoring case, values as stored) are counted
    // before anything is written: stored too, left out, or nothing done.
    void equalRecordsAreCountedFirst_data()
    {
        // reply is the answer to the question, names the whole Name column afterwards and done the
        // closing message. An empty done means that no further message may be expected, as after
        // Cancel.
        QTest::addColumn<int>("reply");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("done");
        const QStringList before {"Apple, red", "Pear \"Conference\"", "Fig"};
        QTest::newRow("store them too")
            << int(MsgBoxAnswer::Yes)
            << before + QStringList {"APPLE, RED", "Fig", "Kiwi", "Fig", "Fig"}
            << "5 records imported from fruit.csv into Fruit.";
        // Records 1, 2 and 4 of the file are left out. Kiwi stays, and so does the last Fig, whose
        // price of 2 makes it differ from the stored Fig without a price.
        QTest::newRow("leave them out")
            << int(MsgBoxAnswer::No) << before + QStringList {"Kiwi", "Fig"}
            << "2 records imported from fruit.csv into Fruit.\n3 records equal to records "
               "already there were left out.";
        QTest::newRow("cancel") << int(MsgBoxAnswer::Cancel) << before << QString();
    }
    void equalRecordsAreCountedFirst()
    {
        QFETCH(int, reply);
        QFETCH(QStringList, names);
        QFETCH(QString, done);
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("fruit.csv"));
        // 1.50 is the stored 1.5; an empty price is Fig's null, given twice; Fig at 2 is
        // another record.
        writeFile(answer, "Name,Price\n\"APPLE, RED\",$1.50\nFig,\nKiwi,0.4\nFig,\nFig,2\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        w->findChild<QRadioButton *>("ExistingTableOption")->click();
        ScriptedMsgBox boxes;
        // The count is of records in the file, not of stored ones they equal: the two Figs without
        // a price both equal the one stored Fig and count as two, which with the apple makes
        // three.
        boxes.expect(QStringLiteral("3 records of fruit.csv are equal to records already in "
                                    "Fruit.\nStore them too? Yes stores them, No leaves them "
                                    "out, Cancel stores nothing."),
                     QStringLiteral("Import CSV"), reply, MsgBoxStyle::YesNoCancel);
        if (!done.isEmpty())
            boxes.expect(done, QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        settle();
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name"), names);
        // Cancel keeps the window open for another try; after either of the other answers the
        // import is finished and the window closes.
        QCOMPARE(importWindow() == nullptr, reply != MsgBoxAnswer::Cancel);
    }

    // Opted in, the records that fit are stored and the others listed by record, line
    // and reason; when none fits, nothing is stored, as without the option.
    void theGoodRecordsAreStoredAndTheBadOnesListed()
    {
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("more.csv"));
        writeFile(answer,
                  "Name,Price\nKiwi,0.4\nLime,x\n\"A name far longer than twenty\",1\n"
                  "\"Mango\nfrom Peru\",2\nPlum,y\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        w->findChild<QRadioButton *>("ExistingTableOption")->click();
        w->findChild<QCheckBox *>("StoreGoodOption")->click();
        {
            ScriptedMsgBox boxes;
            boxes.expect(QStringLiteral("2 records imported from more.csv into Fruit.\n3 records "
                                        "were not stored; the window lists them."),
                         QStringLiteral("Import CSV"));
            w->findChild<QPushButton *>("ImportButton")->click();
        }
        // Skips the three records from init(). The name with a line break is stored whole.
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name").mid(3),
                 (QStringList {"Kiwi", "Mango\nfrom Peru"}));
        QCOMPARE(importWindow(), w);
        auto *list = w->findChild<QPlainTextEdit *>("BadRecordList");
        QVERIFY(list->isVisible());
        QCOMPARE(list->toPlainText(),
                 QStringLiteral("Record 2, line 3, field Price: \"x\" is not a number.\n"
                                "Record 3, line 4, field Name: \"A name far longer than twenty\" "
                                "is longer than the field's 20 characters.\n"
                                "Record 5, line 7, field Price: \"y\" is not a number."));
        // What was stored stays: the window does not import it again.
        QVERIFY(!w->findChild<QPushButton *>("ImportButton")->isEnabled());
        // With some records stored there is nothing left to cancel, so the button only closes the
        // window.
        QCOMPARE(w->findChild<QPushButton *>("CancelButton")->text(), QStringLiteral("Close"));
        w->findChild<QPushButton *>("CancelButton")->click();
        settle();
        QVERIFY(!importWindow());

        answer = QDir::current().filePath(QStringLiteral("bad.csv"));
        writeFile(answer, "Name,Price\nLime,x\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        w = importWindow();
        QVERIFY(w);
        w->findChild<QRadioButton *>("NewTableOption")->click();
        // Currency refuses the x, whereas a text field would take it and the record would be a
        // good one.
        w->findChild<QComboBox *>("TypeBox(1)")->setCurrentText(QStringLiteral("Currency"));
        w->findChild<QCheckBox *>("StoreGoodOption")->click();
        ScriptedMsgBox boxes;
        boxes.expect(QStringLiteral("Nothing was imported from \"bad.csv\". The error:\n"
                                    "Record 1, line 2, field Price: \"x\" is not a number."),
                     QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        // The file's only record does not fit, so nothing is left to store, and the new table is
        // not made either.
        QVERIFY(!Database::open("SHOP.MDB").hasTable("bad"));
        QCOMPARE(importWindow(), w);
    }

    // Another program holds the file locked: export and import each say so, write no
    // file and store nothing, and report no success.
    void anotherProgramsLockIsReported()
    {
        // Export and import each wait for the lock before they give up, so a short timeout keeps
        // the test quick. cleanup() sets it back.
        engine::Database::setBusyTimeout(100);
        chooseTable(QStringLiteral("SHOP.MDB"), QStringLiteral("Fruit"));
        answer = QDir::current().filePath(QStringLiteral("in.csv"));
        writeFile(answer, "Name,Price\nKiwi,0.4\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        // The window is opened and the table chosen before the lock is taken, because both read
        // the database. Only the import itself is to meet the lock.
        w->findChild<QRadioButton *>("ExistingTableOption")->click();
        sqlite3 *other = nullptr;
        sqlite3_open("SHOP.MDB", &other);
        // SQLite keeps two connections apart even within one process, so this one stands in for
        // another program. While its exclusive transaction is open, the others can neither read
        // nor write the file.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        QStringList seen;
        setMsgBoxHandler([&](const QString &text, int, const QString &) {
            seen << text;
            return 1;
        });
        // The import window already has its own file, in.csv, so answer can be given a new path
        // for the export. That path must still not exist at the end.
        answer = QDir::current().filePath(QStringLiteral("out.csv"));
        trigger(QStringLiteral("ExpCsvMnu"));
        w->findChild<QPushButton *>("ImportButton")->click();
        setMsgBoxHandler({});
        // The lock has to be gone before the records are counted below.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        QCOMPARE(seen.size(), 2);
        for (const QString &text : seen)
            QVERIFY2(text.startsWith(QLatin1String("Error # 1008")), qPrintable(text));
        QVERIFY(!QFile::exists(answer));
        QCOMPARE(column("SHOP.MDB", "Fruit", "Name").size(), 3);
    }

    void refusesAFileThatIsNotText()
    {
        CurrentPlace::setDatabase(QStringLiteral("SHOP.MDB"));
        // The database itself is offered as a CSV file. It is an SQLite file, which has zero bytes
        // from its header on, and those count as control characters.
        answer = QDir::current().filePath(QStringLiteral("SHOP.MDB"));
        ScriptedMsgBox boxes;
        boxes.expect(
            QStringLiteral(
                "\"SHOP.MDB\": this is not a text file (it holds control characters), so it "
                "cannot be read as CSV."),
            QStringLiteral("Import CSV"));
        trigger(QStringLiteral("ImpCsvMnu"));
        QVERIFY(!importWindow());
    }

    // A table the import makes is listed at once by a chooser showing that file, as a
    // table made in the definition editor is, and can be picked there.
    void importedTableListedInTheOpenChooser()
    {
        ScriptedMsgBox boxes;
        ChooseDB &chooser = Forms::get<ChooseDB>();
        chooser.showForm();
        // The chooser shows the tables of SHOP.MDB before the import starts. Without that, a list
        // read for the first time afterwards would hold Stock anyway and prove nothing.
        clickEntry(chooser.File1, QStringLiteral("SHOP.MDB"));
        QCOMPARE(entries(chooser.List1), QStringList {"Fruit"});
        answer = QDir::current().filePath(QStringLiteral("Stock.csv"));
        writeFile(answer, "Item\r\nTea\r\n");
        trigger(QStringLiteral("ImpCsvMnu"));
        ImportCsvWindow *w = importWindow();
        QVERIFY(w);
        boxes.expect(QStringLiteral("1 record imported from Stock.csv into Stock."),
                     QStringLiteral("Import CSV"));
        w->findChild<QPushButton *>("ImportButton")->click();
        settle();
        // The chooser was not clicked again since the import, so Stock can be in its list only
        // because the list was brought up to date.
        QCOMPARE(entries(chooser.List1), (QStringList {"Fruit", "Stock"}));
        // A click on the new entry must make it the current table and load its fields, as for a
        // table that was there from the start.
        clickEntry(chooser.List1, QStringLiteral("Stock"));
        QCOMPARE(appState().CurrentTable, QStringLiteral("Stock"));
        QCOMPARE(appState().FieldNames[1], QStringLiteral("Item"));
    }

    void everyChildWindowHasTheMenu()
    {
        // The digit ends the object names of a window's menu and of its entries, as in ExpCsvMnu1,
        // which other tests trigger on the chooser. It is the one thing in which the five menus
        // differ.
        const QList<QPair<Form *, int>> windows {{&Forms::get<ChooseDB>(), 1},
                                                 {&Forms::get<Form5>(), 2},
                                                 {&Forms::get<Form18>(), 3},
                                                 {&Forms::get<Form9>(), 4},
                                                 {&Forms::get<Form10>(), 5}};
        for (const auto &[form, digit] : windows) {
            const QString d = QString::number(digit);
            QMenuBar *bar = form->formMenuBar();
            QVERIFY(bar);
            QMenu *exchange = bar->findChild<QMenu *>("ExMnu" + d);
            QVERIFY(exchange);
            // Compares the whole menu in its order, the separator "-" included, so an entry that
            // is added, moved or renamed in one window only is found.
            QCOMPARE(describeMenu(exchange),
                     (QStringList {"ImpCsvMnu" + d + "=&Import CSV.../5100",
                                   "ImpXlsMnu" + d + "=Import Sp&readsheet.../6520",
                                   "ExpCsvMnu" + d + "=&Export CSV.../5200",
                                   "ExpXlsMnu" + d + "=Export &Spreadsheet.../6510", "-",
                                   "ConSrvMnu" + d + "=Connect to &Server.../5300",
                                   "CpSrvMnu" + d + "=Copy DataBase to Server.../5400"}));
        }
    }

private:
    // Finds the action by its object name in the main window. QAction::trigger() runs what is
    // connected before it returns, so the dialogs and messages of a command are over by the next
    // line of the test. It does nothing for a disabled action. A name that is not found fails the
    // test, with the name as the message.
    void trigger(const QString &name)
    {
        auto *action = gui->frame().findChild<QAction *>(name);
        QVERIFY2(action, qPrintable(name));
        action->trigger();
    }
};

// The tests show real windows, so they need a QApplication and not just the core one.
QTEST_MAIN(TestExchangeWindows)
#include "tst_exchangewindows.moc"
