#include "support/ScriptedMsgBox.h"
#include "support/TestEnvironment.h"
#include "support/UserActions.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "platform/data/ReadProgress.h"
#include "platform/data/ZoomBox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <sqlite3.h>

using namespace engine;

namespace {

const QString File = QStringLiteral("BOOKS.Mdb");

// Titles: ID (auto-increment), Name Text 10, Pages Long, Notes Text 5.
void makeTitles(const QString &path, const QList<QStringList> &rows)
{
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    Database db = Database::open(path);
    TableDef table;
    table.name = QStringLiteral("Titles");
    table.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                    {QStringLiteral("Name"), Text, 10, Updatable},
                    {QStringLiteral("Pages"), Long, 4, Updatable},
                    {QStringLiteral("Notes"), Text, 5, Updatable}};
    db.createTable(table);
    Recordset set = db.openRecordset(table.name);
    for (const QStringList &row : rows) {
        set.addNew();
        set.setText(QStringLiteral("Name"), row.value(0));
        set.setText(QStringLiteral("Pages"), row.value(1));
        set.setText(QStringLiteral("Notes"), row.value(2));
        set.update();
    }
}

// What another tool (or window) does to the file behind the control's back.
void execSql(const QString &path, const char *sql);

// count more records after the three of init(), named n1, n2, ...
void addTitles(int count)
{
    execSql(File,
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO Titles (Name, Pages) SELECT 'n' || i, i FROM n")
                .arg(count)
                .toUtf8()
                .constData());
}

// What another tool (or window) does to the file behind the control's back.
void execSql(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    QCOMPARE(
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    char *message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    const QString error = QString::fromUtf8(message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(rc == SQLITE_OK, qPrintable(error));
}

// Every record as "Name|Pages|Notes", read through a connection of its own.
QStringList stored(const QString &path)
{
    QStringList rows;
    Recordset set = Database::open(path).openRecordset(QStringLiteral("Titles"));
    if (set.bof() && set.eof())
        return rows;
    for (set.moveFirst(); !set.eof(); set.moveNext())
        rows << set.text(QStringLiteral("Name")) + u'|' + set.text(QStringLiteral("Pages")) + u'|'
                + set.text(QStringLiteral("Notes"));
    return rows;
}

// Descriptors this process holds on the file: none once the connection is released.
int openHandles(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    for (const QFileInfo &fd :
         QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files))
        if (fd.symLinkTarget() == target)
            ++count;
    return count;
}

// A host window with the connection and one box per field.
struct Window
{
    QWidget host;
    DataControl *data = new DataControl(&host);
    BoundTextBox *id = box("ID"), *name = box("Name"), *pages = box("Pages"), *notes = box("Notes");

    BoundTextBox *box(const char *field)
    {
        auto *b = new BoundTextBox(&host);
        b->setObjectName(QLatin1String(field));
        b->setDataSource(data);
        b->setDataField(QLatin1String(field));
        return b;
    }
    void open(const QString &source = QStringLiteral("Titles"))
    {
        data->setDatabaseName(File);
        data->setRecordSource(source);
        data->refresh();
    }
    QString shown() const { return name->text() + u'|' + pages->text() + u'|' + notes->text(); }
    void click(const char *button)
    {
        QTest::mouseClick(data->findChild<QToolButton *>(QLatin1String(button)), Qt::LeftButton);
    }
    static void retype(BoundTextBox *b, const QString &text)
    {
        b->selectAll();
        QTest::keyClicks(b, text);
    }
};

EngineError thrownBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EngineError &error) {
        return error;
    }
    QTest::qFail("no engine error was thrown", __FILE__, __LINE__);
    return EngineError(ErrorCode::InternalError);
}

QString reported(const EngineError &error)
{
    return QStringLiteral("Error # %1\n\"%2\"").arg(error.number()).arg(error.text());
}

} // namespace

class TestDataControl : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestEnvironment> env;

private slots:
    void init()
    {
        env = std::make_unique<TestEnvironment>();
        makeTitles(File, {{"Ann", "100", "a"}, {"Bob", "200", "b"}, {"Cy", "300", "c"}});
    }
    void cleanup() { env.reset(); }

    void showsAndMovesThroughRecords()
    {
        ScriptedMsgBox boxes;
        Window w;
        w.data->setCaption(QStringLiteral("Records"));
        w.open();
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        QCOMPARE(w.id->text(), QStringLiteral("1"));
        QVERIFY(w.id->isReadOnly());
        QVERIFY(!w.name->isReadOnly());

        w.click("nextRecord");
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|b"));
        w.click("lastRecord");
        QCOMPARE(w.shown(), QStringLiteral("Cy|300|c"));
        w.click("nextRecord"); // stays on the last record, as the bar always did
        QCOMPARE(w.shown(), QStringLiteral("Cy|300|c"));
        w.click("firstRecord");
        w.click("previousRecord");
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));

        // Keyboard, from a bound box, and with the bar hidden.
        w.data->setVisible(false);
        QTest::keyClick(w.name, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|b"));
        QTest::keyClick(w.name, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(w.shown(), QStringLiteral("Cy|300|c"));
        QTest::keyClick(w.name, Qt::Key_PageUp, Qt::ControlModifier);
        QTest::keyClick(w.name, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        QVERIFY(!w.name->isDataChanged());
        QCOMPARE(stored(File).size(), 3); // moving wrote nothing
    }

    void saysWhereTheUserIs()
    {
        Window w;
        w.data->setGeometry(10, 200, 130, 18);
        w.host.resize(400, 300);
        w.host.show();
        auto *place = w.host.findChild<QLabel *>(QStringLiteral("recordPosition"));
        QVERIFY(place);
        QVERIFY(place->isHidden()); // nothing open, nothing to say
        w.open();
        QCOMPARE(place->text(), QStringLiteral("Record 1 of 3"));
        QVERIFY(place->isVisible());
        // Beside the bar, on its line, wide enough for its text.
        QVERIFY(place->x() > w.data->geometry().right());
        QCOMPARE(place->y(), w.data->y());
        const auto fits = [place] {
            return place->width() >= place->fontMetrics().horizontalAdvance(place->text());
        };
        QVERIFY(fits());
        w.click("lastRecord");
        QCOMPARE(place->text(), QStringLiteral("Record 3 of 3"));
        QVERIFY(fits());
        w.click("previousRecord");
        QCOMPARE(place->text(), QStringLiteral("Record 2 of 3"));
        // Other digits, other words, another font: still wide enough.
        QFont larger = place->font();
        larger.setPointSize(larger.pointSize() * 2);
        place->setFont(larger);
        w.click("nextRecord");
        QCOMPARE(place->text(), QStringLiteral("Record 3 of 3"));
        QVERIFY(fits());
        w.data->deleteCurrent();
        QCOMPARE(place->text(), QStringLiteral("Record - of 2"));
        QVERIFY(fits());
        w.data->addNew();
        QCOMPARE(place->text(), QStringLiteral("New record"));
        QVERIFY(fits());
        Window::retype(w.name, QStringLiteral("Dee"));
        w.data->moveFirst(); // stores the new record
        QCOMPARE(place->text(), QStringLiteral("Record 1 of 3"));
        QVERIFY(fits());
        w.data->setVisible(false);
        QVERIFY(place->isHidden());
        w.data->setVisible(true);
        QVERIFY(place->isVisible());
        w.data->release();
        QVERIFY(place->isHidden());
    }

    void writesOnlyTheTypedField()
    {
        // Another program changes Pages and stores a Notes text longer than the field.
        execSql(File, "UPDATE Titles SET Pages = 999, Notes = 'much too long' WHERE ID = 1");
        Window w;
        w.open();
        QCOMPARE(w.notes->text(), QStringLiteral("much too long")); // shown whole
        execSql(File, "UPDATE Titles SET Pages = 111 WHERE ID = 1");
        QCOMPARE(w.pages->text(), QStringLiteral("999")); // stale, and must stay unwritten

        Window::retype(w.name, QStringLiteral("Zed"));
        QVERIFY(w.name->isDataChanged());
        QVERIFY(!w.pages->isDataChanged());
        w.data->moveNext();
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|b"));
        QCOMPARE(stored(File).first(), QStringLiteral("Zed|111|much too long"));

        // Saving with nothing typed stores nothing and fails nothing.
        w.data->updateRecord();
        QCOMPARE(stored(File).size(), 3);
    }

    void failedWriteIsReportedAndNothingMoves()
    {
        ScriptedMsgBox boxes;
        Window w;
        w.open();
        Window::retype(w.pages, QStringLiteral("abc"));

        const EngineError error = thrownBy([&] { w.data->moveNext(); });
        QCOMPARE(error.code(), ErrorCode::DataTypeMismatch);
        QVERIFY2(error.text().contains(QLatin1String("Pages")), qPrintable(error.text()));

        boxes.expect(reported(error), QStringLiteral("Filemint"));
        w.click("nextRecord");
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(w.shown(), QStringLiteral("Ann|abc|a"));
        QVERIFY(w.pages->isDataChanged());
        QCOMPARE(stored(File).first(), QStringLiteral("Ann|100|a"));

        // Refreshing would lose the typed text: it is refused the same way.
        QCOMPARE(thrownBy([&] { w.data->refresh(); }).code(), ErrorCode::DataTypeMismatch);
        QVERIFY(w.data->isOpen());
        QCOMPARE(w.pages->text(), QStringLiteral("abc"));

        // Corrected, the same move goes through and the record set is usable again.
        Window::retype(w.pages, QStringLiteral("150"));
        w.click("nextRecord");
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|b"));
        QCOMPARE(stored(File).first(), QStringLiteral("Ann|150|a"));
    }

    // Another program holds the file: the move fails, and the boxes must then show the
    // record that is current (or none), so a later edit is stored or reported, never lost.
    void failedMoveLeavesNoStaleRecord()
    {
        ScriptedMsgBox boxes;
        Database::setBusyTimeout(100);
        Window w;
        w.open();
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(File).constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        const EngineError error = thrownBy([&] { w.data->moveNext(); });
        const bool current = w.data->recordset().hasCurrent();
        const QString shown = w.shown();
        const bool editable = !w.name->isReadOnly();
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        Database::setBusyTimeout(3000);
        QCOMPARE(error.code(), ErrorCode::DatabaseInUse);
        QCOMPARE(editable, current);
        if (current)
            QCOMPARE(w.name->text(), w.data->recordset().text(QStringLiteral("Name")));
        else
            QCOMPARE(shown, QStringLiteral("||"));

        // Once the lock is gone, a correction goes where the boxes said it would.
        if (!current)
            w.click("firstRecord");
        const int at = w.data->recordset().absolutePosition();
        Window::retype(w.name, QStringLiteral("Fix"));
        w.click("nextRecord");
        QCOMPARE(boxes.shown().size(), 0);
        QCOMPARE(stored(File).at(at).section(u'|', 0, 0), QStringLiteral("Fix"));
    }

    // Escape takes back the box's typing, then the whole record's; a new record goes
    // back to empty and is not stored.
    void escapeTakesBackTyping()
    {
        Window w;
        w.open();
        Window::retype(w.name, QStringLiteral("Zed"));
        Window::retype(w.pages, QStringLiteral("9"));
        QTest::keyClick(w.pages, Qt::Key_Escape);
        QCOMPARE(w.shown(), QStringLiteral("Zed|100|a"));
        QTest::keyClick(w.pages, Qt::Key_Escape);
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        QVERIFY(!w.data->hasPendingChanges());
        Window::retype(w.notes, QStringLiteral("n"));
        w.data->moveNext(); // the typing after the undo is written as usual
        QCOMPARE(stored(File).first(), QStringLiteral("Ann|100|n"));

        w.data->addNew();
        QTest::keyClicks(w.name, QStringLiteral("Dee"));
        QTest::keyClicks(w.pages, QStringLiteral("5"));
        QTest::keyClick(w.name, Qt::Key_Escape);
        QCOMPARE(w.shown(), QStringLiteral("|5|"));
        QTest::keyClick(w.name, Qt::Key_Escape);
        QCOMPARE(w.shown(), QStringLiteral("||"));
        w.data->moveFirst();
        QCOMPARE(stored(File).size(), 3);
    }

    // Values of any length are shown and kept whole (the old box cut them at 32,767).
    void longValuesKeptWhole()
    {
        execSql(File,
                "ALTER TABLE Titles ADD COLUMN Story TEXT; "
                "UPDATE Titles SET Story = printf('%.*c', 40003, 'x') || 'END' WHERE ID = 1");
        Window w;
        BoundTextBox *story = w.box("Story");
        w.open();
        QCOMPARE(story->text().size(), 40006);
        const auto storedStory = [] {
            return Database::open(File)
                .openRecordset(QStringLiteral("Titles"))
                .text(QStringLiteral("Story"));
        };
        Window::retype(w.pages, QStringLiteral("7"));
        w.data->moveNext();
        QCOMPARE(storedStory().size(), 40006);
        // Typed into, the long value is written whole with the change.
        w.data->moveFirst();
        story->end(false);
        QTest::keyClick(story, Qt::Key_Backspace);
        w.data->moveNext();
        QCOMPARE(storedStory().size(), 40005);
        QVERIFY(storedStory().endsWith(QLatin1String("xEN")));
    }

    // The zoom shows a long text whole, with its line breaks, and puts an edit back as
    // typing; it closes when the record moves, so it never writes into another record.
    void zoomEditsLongText()
    {
        execSql(File,
                "ALTER TABLE Titles ADD COLUMN Story TEXT; "
                "UPDATE Titles SET Story = 'one' || char(10) || printf('%.*c', 40000, 'x') WHERE "
                "ID = 1");
        Window w;
        BoundTextBox *story = w.box("Story");
        story->setLongText(true);
        w.open();
        w.host.show();
        QTest::mouseDClick(story, Qt::LeftButton);
        auto *zoom = w.host.findChild<ZoomBox *>();
        QVERIFY(zoom && zoom->isVisible());
        QCOMPARE(zoom->editor()->toPlainText(), story->text());
        zoom->editor()->moveCursor(QTextCursor::Start);
        QTest::keyClicks(zoom->editor(), QStringLiteral("line "));
        QTest::keyClick(zoom->editor(), Qt::Key_Return, Qt::ControlModifier);
        QTRY_VERIFY(!w.host.findChild<ZoomBox *>());
        QVERIFY(story->isDataChanged());
        w.data->moveNext();
        const QString stored = Database::open(File)
                                   .openRecordset(QStringLiteral("Titles"))
                                   .text(QStringLiteral("Story"));
        QCOMPARE(stored.size(), 40009);
        QVERIFY(stored.startsWith(QLatin1String("line one\nxxx")));

        // Cancelled, or overtaken by a move: the box stays as it was.
        QTest::keyClick(story, Qt::Key_F2, Qt::ShiftModifier);
        zoom = w.host.findChild<ZoomBox *>();
        QVERIFY(zoom);
        zoom->editor()->setPlainText(QStringLiteral("other"));
        w.data->movePrevious();
        QTRY_VERIFY(!w.host.findChild<ZoomBox *>());
        QCOMPARE(story->text().size(), 40009);
        QVERIFY(!story->isDataChanged());
    }

    void typingLimitStopsTypingOnly()
    {
        Window w;
        w.name->setTypingLimit(4);
        w.open();
        Window::retype(w.name, QStringLiteral("Abcdefg"));
        QCOMPARE(w.name->text(), QStringLiteral("Abcd"));

        QGuiApplication::clipboard()->setText(QStringLiteral("xyz"));
        w.name->setCursorPosition(2);
        QTest::keyClick(w.name, Qt::Key_Backspace); // room for one character
        QTest::keyClick(w.name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.name->text(), QStringLiteral("Axcd"));

        // An input method's commit, and any other way in (a plain insert, as a
        // context-menu paste does), are cut too.
        w.name->setCursorPosition(1);
        QTest::keyClick(w.name, Qt::Key_Delete);
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("\u00e9\u00e8"));
        QApplication::sendEvent(w.name, &commit);
        QCOMPARE(w.name->text(), QStringLiteral("A\u00e9cd"));
        w.name->setCursorPosition(0);
        w.name->insert(QStringLiteral("123"));
        QTRY_COMPARE(w.name->text(), QStringLiteral("A\u00e9cd"));

        // A loaded value beyond the limit is shown whole and never cut.
        execSql(File, "UPDATE Titles SET Name = 'Bartholomew' WHERE ID = 2");
        w.data->moveNext();
        QCOMPARE(w.name->text(), QStringLiteral("Bartholomew"));
        QTest::keyClicks(w.name, QStringLiteral("s"));
        QCOMPARE(w.name->text(), QStringLiteral("Bartholomew"));
        QCOMPARE(stored(File).first(), QStringLiteral("A\u00e9cd|100|a"));
    }

    // The limit counts characters as the engine does: a character beyond the Basic
    // Multilingual Plane is one, and none is ever cut in half.
    void typingLimitCountsCharacters()
    {
        Window w;
        w.name->setTypingLimit(3);
        w.open();
        w.name->clear();
        const QString face = QStringLiteral("\U0001F600");
        QGuiApplication::clipboard()->setText(face + face + face + face);
        QTest::keyClick(w.name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.name->text(), face + face + face);
        w.name->clear();
        w.name->insert(QStringLiteral("ab") + face + face);
        QTRY_COMPARE(w.name->text(), QStringLiteral("ab") + face);
        w.name->clear();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("a") + face + QStringLiteral("bc"));
        QApplication::sendEvent(w.name, &commit);
        QCOMPARE(w.name->text(), QStringLiteral("a") + face + QStringLiteral("b"));
    }

    void newRecordIsStoredOnlyWhenTypedInto()
    {
        Window w;
        w.open();
        w.data->moveNext();
        w.data->addNew();
        QVERIFY(w.data->isAddingNew());
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QVERIFY(w.id->isReadOnly());
        w.data->moveFirst(); // nobody typed: dropped
        QVERIFY(!w.data->isAddingNew());
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        QCOMPARE(stored(File).size(), 3);

        w.data->addNew();
        QTest::keyClicks(w.name, QStringLiteral("Dee"));
        w.data->moveNext();
        QCOMPARE(stored(File).last(), QStringLiteral("Dee||"));
        QCOMPARE(w.shown(), QStringLiteral("Dee||")); // the new record, at the end
        QCOMPARE(w.id->text(), QStringLiteral("4"));

        // Typed into and emptied again: as empty as never typed into.
        w.data->addNew();
        QTest::keyClicks(w.notes, QStringLiteral("z"));
        QTest::keyClick(w.notes, Qt::Key_Backspace);
        QVERIFY(w.notes->isDataChanged());
        w.data->moveFirst();
        QCOMPARE(stored(File).size(), 4);

        // Save Change: store, then a new empty record.
        w.data->addNew();
        QTest::keyClicks(w.pages, QStringLiteral("12"));
        w.data->updateRecord();
        w.data->addNew();
        QCOMPARE(stored(File).size(), 5);
        QCOMPARE(stored(File).last(), QStringLiteral("|12|"));
        QCOMPARE(w.shown(), QStringLiteral("||"));
    }

    void failedNewRecordKeepsItsText()
    {
        Window w;
        w.open();
        w.data->addNew();
        QTest::keyClicks(w.name, QStringLiteral("Eve"));
        QTest::keyClicks(w.pages, QStringLiteral("1.5"));
        QCOMPARE(thrownBy([&] { w.data->updateRecord(); }).code(), ErrorCode::FractionNotAllowed);
        QVERIFY(w.data->isAddingNew());
        QCOMPARE(w.shown(), QStringLiteral("Eve|1.5|"));
        QCOMPARE(stored(File).size(), 3);
        Window::retype(w.pages, QStringLiteral("2"));
        w.data->moveFirst();
        QCOMPARE(stored(File).last(), QStringLiteral("Eve|2|"));
    }

    void movesOnAfterDeletion()
    {
        Window w;
        w.open();
        w.data->moveNext();
        w.data->deleteCurrent();
        QCOMPARE(w.shown(), QStringLiteral("||")); // not moved, and nothing current
        QVERIFY(w.name->isReadOnly());
        QCOMPARE(thrownBy([&] { w.data->deleteCurrent(); }).code(), ErrorCode::NoCurrentRecord);
        w.data->moveNext();
        QCOMPARE(w.shown(), QStringLiteral("Cy|300|c"));
        QVERIFY(!w.name->isReadOnly());

        w.data->deleteCurrent(); // the last record: the move lands on the one before
        w.data->moveNext();
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        QCOMPARE(stored(File), QStringList {QStringLiteral("Ann|100|a")});

        w.data->addNew(); // nothing current while a new record is pending
        QCOMPARE(thrownBy([&] { w.data->deleteCurrent(); }).code(), ErrorCode::NoCurrentRecord);

        w.data->moveFirst();
        w.data->deleteCurrent();
        w.data->moveFirst();
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QVERIFY(w.name->isReadOnly());
    }

    void typedTextForADeletedTableDoesNotHoldTheConnection()
    {
        execSql(File,
                "CREATE TABLE Other (ID INTEGER PRIMARY KEY, Name VARCHAR(10)); INSERT INTO Other "
                "(Name) VALUES ('o')");
        Window w;
        w.open();
        Window::retype(w.notes, QStringLiteral("lost"));
        Database::open(File).deleteTable(
            QStringLiteral("Titles")); // another window's table deletion
        w.data->setRecordSource(QStringLiteral("Other"));
        // The loss is reported once; then the connection opens the next source.
        QCOMPARE(thrownBy([&] { w.data->refresh(); }).code(), ErrorCode::TableNotFound);
        QCOMPARE(w.notes->text(), QStringLiteral("lost"));
        w.data->refresh();
        QCOMPARE(w.name->text(), QStringLiteral("o"));

        // The same for a new record typed into.
        w.data->addNew();
        Window::retype(w.name, QStringLiteral("new"));
        Database::open(File).deleteTable(QStringLiteral("Other"));
        QCOMPARE(thrownBy([&] { w.data->release(); }).code(), ErrorCode::TableNotFound);
        QVERIFY(!w.data->isAddingNew());
        w.data->release();
        QVERIFY(!w.data->hasDatabase());
    }

    void emptyAndPartialSources()
    {
        Window w;
        auto *stray = w.box("NoSuchField");
        stray->setText(QStringLiteral("left over"));
        execSql(File, "CREATE TABLE Empty (ID INTEGER PRIMARY KEY, Name VARCHAR(10))");
        w.open(QStringLiteral("Empty"));
        QVERIFY(w.data->isOpen());
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QVERIFY(stray->text().isEmpty());
        QVERIFY(stray->isReadOnly());
        w.data->moveNext(); // nowhere to go, and no error

        // A look-up's statement as the record source: its records, and editable.
        w.open(QStringLiteral("SELECT * FROM Titles WHERE Name LIKE 'B*' Or Pages > '250'"));
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|b"));
        Window::retype(w.pages, QStringLiteral("201"));
        w.data->moveNext();
        QCOMPARE(w.shown(), QStringLiteral("Cy|300|c"));
        QCOMPARE(stored(File).at(1), QStringLiteral("Bob|201|b"));
        // A box bound to no field shows nothing after a move, whatever was put into it.
        stray->setText(QStringLiteral("put there"));
        w.data->movePrevious();
        QVERIFY(stray->text().isEmpty());

        w.open(QStringLiteral(""));
        QVERIFY(!w.data->isOpen());
        QVERIFY(w.data->hasDatabase());
        QVERIFY(w.data->database().hasTable(QStringLiteral("Titles")));
        QCOMPARE(thrownBy([&] { w.data->recordset(); }).code(), ErrorCode::NotOpen);
        w.data->release();
        QCOMPARE(thrownBy([&] { w.data->database(); }).code(), ErrorCode::NotOpen);
    }

    // A big set shows its first record at once and reads the rest between events; the
    // bar's moves, a count, a refresh and closing the window work while it does.
    void bigSetWhileItsIdsAreRead()
    {
        addTitles(30000);
        const int total = 30003;
        {
            Window w;
            w.open();
            QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
            QVERIFY(!w.data->recordset().idsComplete());
            w.click("lastRecord");
            QCOMPARE(w.name->text(), QStringLiteral("n30000"));
            w.click("previousRecord");
            QCOMPARE(w.name->text(), QStringLiteral("n29999"));
            QCOMPARE(w.data->recordCount(), total);
            QCOMPARE(w.data->recordset().absolutePosition(), total - 2);
        }
        {
            Window w;
            w.open();
            // The bar says where the user is without reading ids for it; the count comes
            // once they are read.
            QCOMPARE(w.data->positionText(), QStringLiteral("Record 1 of ..."));
            QVERIFY(!w.data->recordset().idsComplete());
            QTRY_VERIFY(w.data->recordset().idsComplete()); // read between events
            QCOMPARE(w.data->positionText(), QStringLiteral("Record 1 of 30003"));
            QCOMPARE(w.data->recordCount(), total);
            QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
        }
        {
            // At the end before the ids are read: where it is shows once they are.
            Window w;
            w.open();
            w.click("lastRecord");
            QCOMPARE(w.data->positionText(), QStringLiteral("Record - of ..."));
            QTRY_VERIFY(w.data->recordset().idsComplete());
            QCOMPARE(w.data->positionText(), QStringLiteral("Record 30003 of 30003"));
        }
        {
            // Refreshed while reading: a set of its own, the records added elsewhere at its end.
            Window w;
            w.open();
            QVERIFY(!w.data->recordset().idsComplete());
            execSql(File,
                    "INSERT INTO Titles (Name) VALUES ('late'); DELETE FROM Titles WHERE ID = 2");
            w.data->refresh();
            QCOMPARE(w.shown(), QStringLiteral("Ann|100|a"));
            w.click("nextRecord");
            QCOMPARE(w.name->text(), QStringLiteral("Cy"));
            w.click("lastRecord");
            QCOMPARE(w.name->text(), QStringLiteral("late"));
            QCOMPARE(w.data->recordCount(), total);
        }
        {
            // Closed while reading: nothing reads on, the file is let go.
            auto w = std::make_unique<Window>();
            w->open();
            QVERIFY(!w->data->recordset().idsComplete());
            w.reset();
            QTest::qWait(20);
            QCOMPARE(openHandles(File), 0);
        }
    }

    // A long wait shows a progress bar; Cancel ends it quietly, and a move goes on.
    void cancelledLookUpOpensBeforeItsFirstMatch()
    {
        addTitles(30000);
        execSql(File, "UPDATE Titles SET Name = 'crab' WHERE ID = 30000");
        ReadProgress::setDelay(0);
        Window w;
        w.host.show();
        const auto shown = fixtures::cancelReadingWhenShown();
        ScriptedMsgBox none; // nothing to say about a wait the user ended
        w.open(QStringLiteral("SELECT * FROM Titles WHERE Name LIKE '*ab*'"));
        ReadProgress::setDelay(300);
        QVERIFY(*shown);
        QVERIFY(w.data->isOpen() && !w.data->recordset().hasCurrent());
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QVERIFY(!w.host.findChild<QProgressDialog *>()); // gone with the wait
        w.click("nextRecord");
        QCOMPARE(w.name->text(), QStringLiteral("crab"));
    }

    // A look-up scans in slices between events; one that matches nothing ends empty.
    void lookUpScansInSlices()
    {
        addTitles(30000);
        execSql(File, "UPDATE Titles SET Name = 'crab' WHERE ID = 29000");
        Window w;
        w.open(QStringLiteral("SELECT * FROM Titles WHERE Name LIKE '*ab*'"));
        QCOMPARE(w.name->text(), QStringLiteral("crab"));
        w.open(QStringLiteral("SELECT * FROM Titles WHERE Name LIKE '*zz*'"));
        QVERIFY(w.data->recordset().bof() && w.data->recordset().eof());
        QCOMPARE(w.shown(), QStringLiteral("||"));
    }

    void releaseClosesTheFile()
    {
        Window w;
        w.open();
        QVERIFY(openHandles(File) > 0);
        Window::retype(w.notes, QStringLiteral("kept"));
        w.data->release(); // what was typed is written first
        QCOMPARE(stored(File).first(), QStringLiteral("Ann|100|kept"));
        QVERIFY(!w.data->isOpen());
        QVERIFY(!w.data->hasDatabase());
        QVERIFY(w.data->databaseName().isEmpty() && w.data->recordSource().isEmpty());
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QCOMPARE(openHandles(File), 0);

        QVERIFY(QFile::rename(File, QStringLiteral("OLD.Mdb")));
        Window other;
        other.data->setDatabaseName(QStringLiteral("OLD.Mdb"));
        other.data->setRecordSource(QStringLiteral("Titles"));
        other.data->refresh();
        QCOMPARE(other.shown(), QStringLiteral("Ann|100|kept"));
    }

    void refreshOnMissingFileThrows()
    {
        Window w;
        w.open();
        w.data->setDatabaseName(QStringLiteral("MISSING.Mdb"));
        QCOMPARE(thrownBy([&] { w.data->refresh(); }).code(), ErrorCode::FileNotFound);
        QVERIFY(!w.data->isOpen());
        QCOMPARE(w.shown(), QStringLiteral("||"));
        QVERIFY(!QFile::exists(QStringLiteral("MISSING.Mdb")));
    }

    // A box that shows the same text on the next record (or after a write) must still
    // come out as a fresh showing: no selection, cursor at the start, nothing to undo.
    // Slots bound to no field are passed over on a move while they stay as the control
    // left them; a text set into one since, or a field given to it, is shown again.
    void unboundSlotsStayBlankUntilTouched()
    {
        ScriptedMsgBox boxes;
        Window w;
        BoundTextBox *spare = w.box("");
        BoundTextBox *missing = w.box("NoSuchField");
        w.open();
        w.click("nextRecord");
        for (BoundTextBox *b : {spare, missing}) {
            QVERIFY(b->text().isEmpty());
            QVERIFY(b->isReadOnly());
        }
        spare->setText(QStringLiteral("left by code"));
        w.click("nextRecord");
        QVERIFY(spare->text().isEmpty());
        missing->setDataField(QStringLiteral("Name"));
        QCOMPARE(missing->text(), QStringLiteral("Cy"));
        w.click("previousRecord");
        QCOMPARE(missing->text(), QStringLiteral("Bob"));
        QVERIFY(!missing->isReadOnly());
        missing->setDataField(QString());
        QVERIFY(missing->text().isEmpty());
        w.click("nextRecord");
        QVERIFY(missing->text().isEmpty() && missing->isReadOnly());
    }

    void reshowingTheSameTextStartsAfresh()
    {
        ScriptedMsgBox boxes;
        execSql(File, "UPDATE Titles SET Notes = 'same'");
        Window w;
        w.open();
        w.notes->selectAll();
        w.click("nextRecord");
        QCOMPARE(w.shown(), QStringLiteral("Bob|200|same"));
        QVERIFY(!w.notes->hasSelectedText());
        QCOMPARE(w.notes->cursorPosition(), 0);
        w.name->end(false); // another value, the cursor left elsewhere: at the start too
        w.click("nextRecord");
        QCOMPARE(w.name->text(), QStringLiteral("Cy"));
        QCOMPARE(w.name->cursorPosition(), 0);
        w.click("previousRecord");

        // Typed and undone: the same text, but changed; moving writes it and forgets it.
        w.notes->end(false);
        QTest::keyClicks(w.notes, "x");
        QTest::keyClick(w.notes, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.notes->text(), QStringLiteral("same"));
        w.click("previousRecord");
        QCOMPARE(w.shown(), QStringLiteral("Ann|100|same"));
        QVERIFY(!w.notes->isRedoAvailable());
        QVERIFY(!w.notes->isDataChanged());

        // After a write the box shows what was stored; Ctrl+Z has nothing to take back.
        Window::retype(w.name, QStringLiteral("Annie"));
        w.data->updateRecord();
        QCOMPARE(w.name->text(), QStringLiteral("Annie"));
        QVERIFY(!w.name->isUndoAvailable());
        QTest::keyClick(w.name, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.name->text(), QStringLiteral("Annie"));
        QVERIFY(!w.name->isDataChanged());
        QCOMPARE(stored(File).first(), QStringLiteral("Annie|100|same"));
    }
};

QTEST_MAIN(TestDataControl)
#include "tst_datacontrol.moc"
