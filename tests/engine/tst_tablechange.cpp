// Changing a table that holds records: fields added, renamed, removed, retyped and
// resized, indexes added and removed, all or nothing, on our files and on other tools'.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/RecordStream.h"
#include "engine/Recordset.h"
#include "engine/TableChange.h"
#include "support/ExpectEngineError.h"
#include "support_otherprogram.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sqlite3.h>
#include <unistd.h>

using namespace engine;

namespace {

// The counter lacks Updatable, unlike the fields made by field(), because the engine gives out its
// values.
FieldDef idField()
{
    return {QStringLiteral("ID"), Long, 4, AutoIncrement};
}
// The size matters for Text only; tests leave it 0 for the other types.
FieldDef field(const char *name, qint16 type, qint16 size = 0)
{
    return {QString::fromLatin1(name), type, size, Updatable};
}

// Members: ID, Name Text(30) indexed, Phone Text(20) indexed, Age Text(10).
void makeMembers(const QString &path, int records = 3)
{
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    TableDef t;
    t.name = QStringLiteral("Members");
    t.fields
        = {idField(), field("Name", Text, 30), field("Phone", Text, 20), field("Age", Text, 10)};
    t.indexes = {{QStringLiteral("Name"), QStringLiteral("Name")},
                 {QStringLiteral("Phone"), QStringLiteral("Phone")}};
    Database db = Database::open(path);
    db.createTable(t);
    // Leaving out ID makes the appender's columns 0, 1 and 2 stand for Name, Phone and Age. The
    // ids come from the counter and run from 1 to records.
    RecordAppender app(db, QStringLiteral("Members"), t.fields.mid(1));
    // One transaction for all records; a commit for each would make the tests with several hundred
    // thousand far slower.
    app.transaction([&] {
        for (int i = 1; i <= records; ++i) {
            app.set(0, QStringLiteral("Member %1").arg(i));
            app.set(1, QStringLiteral("555-%1").arg(i));
            // Age is the id plus 20, kept as text: record 7 holds "27". Later checks rely on this.
            app.set(2, QString::number(20 + i));
            app.store();
        }
    });
}

// The change that keeps every field as it is; tests edit it.
TableChange unchanged(const TableDef &def)
{
    // Each entry pairs the wanted definition with the name of the present field its values come
    // from. An empty source name means a new field, and a present field that no entry names is
    // removed.
    TableChange c;
    for (const FieldDef &f : def.fields)
        c.fields.append({f, f.name});
    c.indexes = def.indexes;
    return c;
}

// Reads through a connection of its own, so it sees what is committed to the file and not what the
// Database object under test remembers. Columns are joined with a bar, and null reads as an empty
// text.
QStringList column(const QString &path, const QString &sql)
{
    OtherProgram other(path);
    QStringList out;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(other.db, sql.toUtf8().constData(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            row.append(
                QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))));
        out.append(row.join(u'|'));
    }
    // Finalized before the connection goes out of scope, since SQLite does not close a connection
    // that still has open statements.
    sqlite3_finalize(st);
    return out;
}

QString one(const QString &path, const QString &sql)
{
    const QStringList rows = column(path, sql);
    return rows.isEmpty() ? QString() : rows.first();
}

// Covers the definition of every table, index, view and trigger as well as the records, so a
// helper table left behind by a failed change would alter the hash. Both queries are ordered to
// make it repeatable.
QByteArray contentHash(const QString &path)
{
    QStringList all = column(path,
                             QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                            "ORDER BY name"));
    all += column(path, QStringLiteral("SELECT * FROM Members ORDER BY ID"));
    return QCryptographicHash::hash(all.join(u'\n').toUtf8(), QCryptographicHash::Sha256);
}

QStringList fieldNames(const TableDef &def)
{
    QStringList names;
    for (const FieldDef &f : def.fields)
        names.append(f.name);
    return names;
}

} // namespace

class TestTableChange : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Set afresh by init(), so each test function and each data row works on a file of its own.
    QString m_path;

private slots:
    void init()
    {
        // Qt Test calls init() before every data row too; the static counter keeps the names apart
        // across all of them.
        static int n = 0;
        m_path = m_dir.filePath(QStringLiteral("change%1.Mdb").arg(++n));
    }

    // A new field alone is an ALTER TABLE ADD COLUMN: the table keeps its pages.
    void addedFieldNeedsNoRebuild()
    {
        makeMembers(m_path);
        // The root page is where the table's tree begins in the file. A rebuild makes a second
        // table with another root, so an equal number afterwards shows that no copy was made.
        const QString rootBefore = one(
            m_path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='Members'"));
        Database db = Database::open(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields.append({field("Paid", Boolean), QString()});
        // changeTable returns the values that could not be converted; an empty list means the
        // change was carried out.
        QVERIFY(db.changeTable(QStringLiteral("Members"), c).isEmpty());
        QCOMPARE(
            one(m_path, QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name='Members'")),
            rootBefore);
        const TableDef after = db.tableDef(QStringLiteral("Members"));
        QCOMPARE(fieldNames(after), (QStringList {"ID", "Name", "Phone", "Age", "Paid"}));
        QCOMPARE(after.fields.last().type, qint16(Boolean));
        // At once usable: a record set on it takes a Yes/No.
        Recordset rs = db.openRecordset(QStringLiteral("Members"));
        // No move is needed: a newly opened record set stands on its first record, here ID 1,
        // which the query below reads back.
        rs.edit();
        rs.setText(QStringLiteral("Paid"), QStringLiteral("Yes"));
        rs.update();
        QCOMPARE(one(m_path, QStringLiteral("SELECT Paid FROM Members WHERE ID=1")),
                 QStringLiteral("1"));
    }

    // Rename, a longer text, a removal, a move and an added field in one rebuild: every
    // record keeps its id and values, indexes follow their fields, the counter goes on.
    void rebuildKeepsRecordsIdsAndIndexes()
    {
        makeMembers(m_path, 5);
        // The temporary closes its connection at the end of this line. The highest id left is 4,
        // while the counter still remembers 5.
        OtherProgram(m_path).exec("DELETE FROM Members WHERE ID = 5");
        Database db = Database::open(m_path);
        const TableDef before = db.tableDef(QStringLiteral("Members"));
        TableChange c;
        // The order of this list is the new order of the fields. Phone is named by no entry, so it
        // goes, and its index is missing from the list below as well.
        c.fields = {{idField(), QStringLiteral("ID")},
                    {field("Years", Text, 10), QStringLiteral("Age")},
                    {field("FullName", Text, 60), QStringLiteral("Name")},
                    {field("Notes", Memo), QString()}};
        // The first index keeps its name although its field is now FullName; the second is new.
        c.indexes = {{QStringLiteral("Name"), QStringLiteral("FullName")},
                     {QStringLiteral("Years"), QStringLiteral("Years")}};
        QVERIFY(db.changeTable(QStringLiteral("Members"), c).isEmpty());
        const TableDef after = db.tableDef(QStringLiteral("Members"));
        QCOMPARE(fieldNames(after), (QStringList {"ID", "Years", "FullName", "Notes"}));
        QCOMPARE(after.fields[2].size, qint16(60));
        QCOMPARE(after.indexes.size(), 2);
        QStringList indexes;
        for (const IndexDef &i : after.indexes)
            indexes.append(i.name + u'=' + i.field);
        // Sorted because only the pairs of index and field matter here, not the order in which
        // they are listed.
        indexes.sort();
        QCOMPARE(indexes, (QStringList {"Name=FullName", "Years=Years"}));
        QCOMPARE(
            column(m_path, QStringLiteral("SELECT ID, Years, FullName FROM Members ORDER BY ID")),
            (QStringList {"1|21|Member 1", "2|22|Member 2", "3|23|Member 3", "4|24|Member 4"}));
        QCOMPARE(one(m_path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        // The deleted last record's id is not given again.
        Recordset rs = db.openRecordset(QStringLiteral("Members"));
        rs.addNew();
        rs.setText(QStringLiteral("FullName"), QStringLiteral("New"));
        rs.update();
        // The highest id in use plus one would be 5, so 6 shows that the counter itself survived
        // the rebuild.
        QCOMPARE(rs.value(QStringLiteral("ID")).toInt(), 6);
        // The filemint_indexes rows name the fields as they are now.
        QCOMPARE(column(m_path,
                        QStringLiteral("SELECT index_name, field_name FROM filemint_indexes "
                                       "ORDER BY index_name")),
                 (QStringList {"Name|FullName", "Years|Years"}));
        Q_UNUSED(before);
    }

    // A look-up field keeps its reference and its shown field through a rebuild.
    void lookupFieldOutlivesARebuild()
    {
        makeMembers(m_path);
        Database db = Database::open(m_path);
        FieldDef member = field("Member", Long);
        member.lookupTable = QStringLiteral("Members");
        member.lookupShow = QStringLiteral("Phone");
        TableDef fees;
        fees.name = QStringLiteral("Fees");
        fees.fields = {idField(), member, field("Amount", Text, 10)};
        db.createTable(fees);
        TableChange c;
        // The look-up field is passed on as it is. Turning Amount from text into currency is what
        // forces the table to be rebuilt around it.
        c.fields = {{idField(), QStringLiteral("ID")},
                    {member, QStringLiteral("Member")},
                    {field("Paid", Currency), QStringLiteral("Amount")}};
        QVERIFY(db.changeTable(QStringLiteral("Fees"), c).isEmpty());
        // Opened anew, so the definition is read from the file and not taken from what db holds.
        const FieldDef after = Database::open(m_path).tableDef(QStringLiteral("Fees")).fields[1];
        QCOMPARE(after.lookupTable, QStringLiteral("Members"));
        QCOMPARE(after.lookupShow, QStringLiteral("Phone"));
        QVERIFY(one(m_path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='Fees'"))
                    .contains(QLatin1String("REFERENCES \"Members\"")));
    }

    // The stored texts get the ids 1, 2, 3 and so on, which is how the refused entries name them.
    // When a row lists refused records the change must not happen, and its last column stays
    // empty.
    void typeChanges_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("refused"); // "id|value" of the records listed
        QTest::addColumn<QStringList>("after"); // as the file keeps them, when none is refused

        // An empty value counts as convertible and stays empty; it does not turn into 0.
        QTest::newRow("numbers in text to Integer")
            << QStringList {"12", "-3", ""} << int(Integer) << 0 << QStringList {}
            << QStringList {"12", "-3", ""};
        QTest::newRow("words in text to Long")
            << QStringList {"12", "twelve", "7", "x"} << int(Long) << 0
            << QStringList {"2|twelve", "4|x"} << QStringList {};
        // Integer is a 16-bit type that ends at 32767, so 40000 is refused although it is a
        // number.
        QTest::newRow("Integer out of range") << QStringList {"40000", "5"} << int(Integer) << 0
                                              << QStringList {"1|40000"} << QStringList {};
        // Text is not cut to the new length: six characters do not fit into three, so the record
        // is listed and the change refused.
        QTest::newRow("shorter text than stored")
            << QStringList {"abc", "abcdef", "ab"} << int(Text) << 3 << QStringList {"2|abcdef"}
            << QStringList {};
        QTest::newRow("shorter text that fits") << QStringList {"abc", "ab"} << int(Text) << 3
                                                << QStringList {} << QStringList {"abc", "ab"};
        QTest::newRow("dates in ISO to Date")
            << QStringList {"2024-01-15", "1999-12-31"} << int(Date) << 0 << QStringList {}
            << QStringList {"2024-01-15", "1999-12-31"};
        // Yes and no are taken in any case; one value that is neither is enough to refuse the
        // whole change.
        QTest::newRow("yes and no to Yes/No") << QStringList {"Yes", "no", "maybe"} << int(Boolean)
                                              << 0 << QStringList {"3|maybe"} << QStringList {};
        QTest::newRow("fractions to Currency") << QStringList {"1.5", "2"} << int(Currency) << 0
                                               << QStringList {} << QStringList {"1.5", "2"};
    }

    // Every stored value converts, or the first records that do not are listed by id and
    // value, and nothing changes.
    void typeChanges()
    {
        QFETCH(QStringList, stored);
        QFETCH(int, type);
        QFETCH(int, size);
        QFETCH(QStringList, refused);
        QFETCH(QStringList, after);
        Database::create(m_path, QLatin1String(Database::GeneralCollatingOrder));
        Database db = Database::open(m_path);
        TableDef t;
        t.name = QStringLiteral("Members");
        t.fields = {idField(), field("Value", Text, 20)};
        db.createTable(t);
        {
            // The block ends the record set before the table is changed, so no open set stands in
            // the way.
            Recordset rs = db.openRecordset(QStringLiteral("Members"));
            for (const QString &v : stored) {
                rs.addNew();
                rs.setText(QStringLiteral("Value"), v);
                rs.update();
            }
        }
        // Taken once the records are in and before the change, to prove later that a refused
        // change left no trace.
        const QByteArray hash = contentHash(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        // Only the type and size are edited; the source name stays Value, so the field takes its
        // own old values over.
        c.fields[1].def.type = qint16(type);
        c.fields[1].def.size = qint16(size);
        const QList<ConversionProblem> problems = db.changeTable(QStringLiteral("Members"), c);
        QStringList listed;
        for (const ConversionProblem &p : problems) {
            QCOMPARE(p.field, QStringLiteral("Value"));
            listed.append(p.record + u'|' + p.value);
        }
        // Compared in the successful case as well, where both lists must be empty.
        QCOMPARE(listed, refused);
        if (!refused.isEmpty()) {
            QCOMPARE(contentHash(m_path), hash);
            return;
        }
        QCOMPARE(db.tableDef(QStringLiteral("Members")).fields[1].type, qint16(type));
        // ifnull makes a null and an empty text look alike, so the test does not fix which of them
        // an empty value is stored as.
        QCOMPARE(
            column(m_path, QStringLiteral("SELECT ifnull(Value, '') FROM Members ORDER BY ID")),
            after);
    }

    // At most ten records are listed, in id order.
    void tenProblemsListed()
    {
        makeMembers(m_path, 15);
        Database db = Database::open(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        // Not one of the 15 names is a number, so all of them fail and only the limit can shorten
        // the list.
        c.fields[1].def.type = Integer; // Name: "Member n"
        const QList<ConversionProblem> problems = db.changeTable(QStringLiteral("Members"), c);
        QCOMPARE(problems.size(), 10);
        QCOMPARE(problems.first().record, QStringLiteral("1"));
        // The order is numeric. Sorted as text, 10 would follow 1 directly and the tenth entry
        // would be 4.
        QCOMPARE(problems.last().record, QStringLiteral("10"));
        QCOMPARE(problems.first().value, QStringLiteral("Member 1"));
    }

    // The first number picks the case in the switch of refusedChanges, so the two must be kept in
    // step.
    void refusedChanges_data()
    {
        QTest::addColumn<int>("what");
        QTest::addColumn<int>("error");
        QTest::newRow("name that exists") << 0 << int(ErrorCode::DuplicateFieldName);
        QTest::newRow("empty name") << 1 << int(ErrorCode::InvalidName);
        QTest::newRow("counter removed") << 2 << int(ErrorCode::InvalidFieldType);
        QTest::newRow("index on a removed field") << 3 << int(ErrorCode::IndexFieldNotFound);
        QTest::newRow("from no field") << 4 << int(ErrorCode::FieldNotFound);
    }

    void refusedChanges()
    {
        QFETCH(int, what);
        QFETCH(int, error);
        makeMembers(m_path);
        const QByteArray hash = contentHash(m_path);
        Database db = Database::open(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        switch (what) {
        case 0:
            // Differs from the existing Name only in case, and that already counts as the same
            // name.
            c.fields[2].def.name = QStringLiteral("name");
            break;
        case 1:
            c.fields.append({field("", Text, 5), QString()});
            break;
        case 2:
            // The first field is ID, the table's counter.
            c.fields.removeFirst();
            break;
        case 3:
            c.fields.removeAt(2); // Phone, still indexed
            break;
        case 4:
            // The entry still describes Age, but the field it is to be filled from does not exist.
            c.fields[3].from = QStringLiteral("Nothing");
            break;
        }
        EXPECT_ENGINE_ERROR(db.changeTable(QStringLiteral("Members"), c), ErrorCode(error));
        QCOMPARE(contentHash(m_path), hash);
    }

    // Another program holding the file's lock: "in use", nothing changed.
    void lockHeldElsewhere()
    {
        makeMembers(m_path);
        const QByteArray hash = contentHash(m_path);
        // The short wait is in force while db is opened and the longer one is set straight after,
        // so that this connection gives up on the lock quickly and the test does not wait.
        Database::setBusyTimeout(200);
        Database db = Database::open(m_path);
        Database::setBusyTimeout(3000);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields[1].def.size = 50;
        {
            OtherProgram other(m_path);
            QVERIFY(other.exec("BEGIN EXCLUSIVE"));
            // Both forms are tried because they work differently: with a callback the change runs
            // on a second connection and thread, which meets the lock by itself.
            EXPECT_ENGINE_ERROR(db.changeTable(QStringLiteral("Members"), c),
                                ErrorCode::DatabaseInUse);
            EXPECT_ENGINE_ERROR(
                db.changeTable(QStringLiteral("Members"), c, [](int) { return true; }),
                ErrorCode::DatabaseInUse);
            // The lock has to go before contentHash, which reads the file through another
            // connection.
            other.exec("ROLLBACK");
        }
        QCOMPARE(contentHash(m_path), hash);
    }

    // Another tool's table with constraints, a trigger, a view on it and a foreign key to
    // it: all of them work after a rebuild; a WITHOUT ROWID table stays one.
    void otherToolsTableSurvives()
    {
        {
            // The file is made by the other program alone, without Database::create. The block
            // closes that connection before the engine opens the file.
            OtherProgram other(m_path);
            QVERIFY(other.exec(
                "CREATE TABLE parent (pid INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT 'none', "
                "price REAL CHECK (price >= 0), code VARCHAR(8) UNIQUE, stock INTEGER);"
                "CREATE TABLE child (cid INTEGER PRIMARY KEY, pid INTEGER REFERENCES parent(pid));"
                "CREATE TABLE log (what TEXT);"
                "CREATE TRIGGER parent_added AFTER INSERT ON parent BEGIN "
                "INSERT INTO log VALUES ('added ' || new.name || coalesce(new.stock, '')); END;"
                "CREATE VIEW cheap AS SELECT name, price FROM parent WHERE price < 10;"
                "CREATE VIEW codes AS SELECT \"code\" FROM parent;"
                "CREATE TABLE pairs (a TEXT, b TEXT, n INTEGER, PRIMARY KEY (a, b)) WITHOUT ROWID;"
                "INSERT INTO parent VALUES (1, 'pen', 2.5, 'P1', 4), (2, 'book', 12, 'B1', 0);"
                "INSERT INTO child VALUES (10, 1), (11, 2);"
                "INSERT INTO pairs VALUES ('x', 'y', 1), ('x', 'z', 2);"
                "CREATE TABLE notes (id INTEGER PRIMARY KEY, 'body' VARCHAR(10) -- the text\n);"
                "INSERT INTO notes VALUES (1, 'hello');"
                "DELETE FROM log;"));
        }
        Database db = Database::open(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("parent")));
        // The fields are pid, name, price, code and stock, so index 3 is code.
        c.fields[3].def.size = 20; // code: longer, a rebuild
        c.fields.append({field("Paid", Boolean), QString()});
        QVERIFY(db.changeTable(QStringLiteral("parent"), c).isEmpty());

        QVERIFY(one(m_path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name='parent'"))
                    .contains(QLatin1String("CHECK (price >= 0)")));
        // Only the pen at 2.5 is below 10; the book costs 12.
        QCOMPARE(column(m_path, QStringLiteral("SELECT * FROM cheap")), QStringList {"pen|2.5"});
        {
            OtherProgram other(m_path);
            // Leaves out name and stock, so it exercises the default and the trigger together:
            // 'none' is filled in and the null stock becomes an empty text.
            QVERIFY(other.exec("INSERT INTO parent (pid, price) VALUES (3, 1)"));
            // This insert must fail on the price check and the next on the unique code P1, which
            // shows that both constraints still act after the rebuild and are not merely kept as
            // text.
            QVERIFY(!other.exec("INSERT INTO parent (pid, price, code) VALUES (4, -1, 'Q')"));
            QVERIFY(!other.exec("INSERT INTO parent (pid, price, code) VALUES (5, 1, 'P1')"));
        }
        // Exactly one line: copying the records during the rebuild must not fire the insert
        // trigger, and the two failed inserts leave nothing behind.
        QCOMPARE(column(m_path, QStringLiteral("SELECT what FROM log")),
                 QStringList {"added none"});
        // The child table must still refer to parent by that name, not to a name used only during
        // the rebuild.
        QCOMPARE(column(m_path,
                        QStringLiteral(
                            "SELECT \"table\", \"to\" FROM pragma_foreign_key_list('child')")),
                 QStringList {"parent|pid"});
        QVERIFY(column(m_path, QStringLiteral("PRAGMA foreign_key_check")).isEmpty());
        QCOMPARE(one(m_path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

        // A change that would leave the view without its column is refused.
        TableChange broken = unchanged(db.tableDef(QStringLiteral("parent")));
        // The view cheap both shows and filters by this column.
        broken.fields.removeAt(2); // price
        EXPECT_ENGINE_ERROR(db.changeTable(QStringLiteral("parent"), broken),
                            ErrorCode::ConstraintFailed);
        // The prices are unchanged and the view still works. The new record's price of 1 reads as
        // 1.0 because the column is REAL.
        QCOMPARE(column(m_path, QStringLiteral("SELECT * FROM cheap ORDER BY name")),
                 (QStringList {"none|1.0", "pen|2.5"}));
        // A trigger that names a removed field would break every later insert.
        broken = unchanged(db.tableDef(QStringLiteral("parent")));
        broken.fields.removeAt(4); // stock, which only the trigger names
        EXPECT_ENGINE_ERROR(db.changeTable(QStringLiteral("parent"), broken),
                            ErrorCode::ConstraintFailed);
        // Also where the view names the column in double quotes, which must not pass for
        // a text once the column is gone.
        broken = unchanged(db.tableDef(QStringLiteral("parent")));
        broken.fields.removeAt(3); // code, with the index of its UNIQUE
        // Without this the index that UNIQUE made would still name the removed field, and the
        // change could be refused for that before the view is looked at.
        broken.indexes.clear();
        EXPECT_ENGINE_ERROR(db.changeTable(QStringLiteral("parent"), broken),
                            ErrorCode::ConstraintFailed);

        TableChange pairs = unchanged(db.tableDef(QStringLiteral("pairs")));
        // The number outside the key becomes text, so this table has to be rebuilt as well.
        pairs.fields[2].def.type = Text;
        pairs.fields[2].def.size = 5;
        QVERIFY(db.changeTable(QStringLiteral("pairs"), pairs).isEmpty());
        // The wr column is 1 for a table without rowid.
        QCOMPARE(one(m_path, QStringLiteral("SELECT wr FROM pragma_table_list WHERE name='pairs'")),
                 QStringLiteral("1"));
        QCOMPARE(column(m_path, QStringLiteral("SELECT a, b, n FROM pairs")),
                 (QStringList {"x|y|1", "x|z|2"}));

        // A name in apostrophes and a comment after the last column, as written by hand.
        TableChange notes = unchanged(db.tableDef(QStringLiteral("notes")));
        // The comment runs to the end of its line, so anything a rewritten definition put after it
        // there would be lost; the size must change with the comment in place.
        notes.fields[1].def.size = 20;
        QVERIFY(db.changeTable(QStringLiteral("notes"), notes).isEmpty());
        QCOMPARE(db.tableDef(QStringLiteral("notes")).fields[1].size, qint16(20));
        QCOMPARE(column(m_path, QStringLiteral("SELECT body FROM notes")), QStringList {"hello"});
    }

    // On a second connection and thread: the caller hears how far the copy is, and a
    // Cancel leaves the file exactly as it was.
    void watchedChangeAndCancel()
    {
        // Large enough for the copy to report its progress more than once, which the Cancel below
        // needs.
        makeMembers(m_path, 300000);
        const QByteArray hash = contentHash(m_path);
        Database db = Database::open(m_path);
        TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields[2].def.size = 40;
        int calls = 0;
        // The first call returns true and the second false, so the change is stopped while it is
        // under way and not before it starts.
        EXPECT_ENGINE_ERROR(
            db.changeTable(QStringLiteral("Members"), c, [&](int) { return ++calls < 2; }),
            ErrorCode::ReadCancelled);
        QCOMPARE(contentHash(m_path), hash);
        QList<int> seen;
        // The same change again, this time let through; it also shows that a cancelled change
        // leaves the connection usable.
        QVERIFY(db.changeTable(QStringLiteral("Members"), c, [&](int p) {
                      seen.append(p);
                      return true;
                  }).isEmpty());
        QCOMPARE(db.tableDef(QStringLiteral("Members")).fields[2].size, qint16(40));
        // The reported share may stay the same between calls but must not go back.
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        QCOMPARE(one(m_path, QStringLiteral("SELECT count(*) FROM Members")),
                 QStringLiteral("300000"));
        // The shared connection sees the new table at its next statement.
        Recordset rs = db.openRecordset(QStringLiteral("Members"));
        QCOMPARE(rs.fields()[2].size, qint16(40));
        // Values converted on the way are copied in slices, whose share is told.
        c = unchanged(db.tableDef(QStringLiteral("Members")));
        c.fields[3].def.type = Long; // Age: "21", "22", ...
        seen.clear();
        QVERIFY(db.changeTable(QStringLiteral("Members"), c, [&](int p) {
                      seen.append(p);
                      return true;
                  }).isEmpty());
        QVERIFY(std::is_sorted(seen.begin(), seen.end()));
        // At least one report must lie strictly between start and end; reports of 0 and 100 alone
        // would not tell how far the copy is.
        QVERIFY(std::any_of(seen.begin(), seen.end(), [](int p) { return p > 0 && p < 100; }));
        // typeof shows that the value itself was converted, not only the column's declared type:
        // record 7 held the text "27" and now holds a number.
        QCOMPARE(one(m_path, QStringLiteral("SELECT typeof(Age), Age FROM Members WHERE ID = 7")),
                 QStringLiteral("integer|27"));
    }

    // Killed at any moment of a change: the old table or the new one, every record there,
    // and a sound file.
    void killedChangeLeavesOldOrNew()
    {
        makeMembers(m_path, 200000);
        int sawOld = 0, sawNew = 0;
        // The delay before the kill grows from 20 to 320 ms in steps of 60, so that the rounds hit
        // different stages of the change.
        for (int round = 0; round < 6; ++round) {
            QProcess child;
            // The test program starts itself; main() sees the switch and runs runChange() on this
            // file instead of the tests.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--change"), m_path});
            QVERIFY(child.waitForStarted());
            QVERIFY(child.waitForReadyRead(20000)); // "go": the change begins
            QTest::qSleep(20 + round * 60);
            ::kill(pid_t(child.processId()), SIGKILL);
            child.waitForFinished();
            Database db = Database::open(m_path); // plays back a journal left by the kill
            QCOMPARE(one(m_path, QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
            const TableDef def = db.tableDef(QStringLiteral("Members"));
            // Name is 30 long in the old table and 31 in the new one, so its size tells which of
            // the two was left. Any other value would mean a mixture.
            const qint16 size = def.fields[1].size;
            QVERIFY2(size == 30 || size == 31, qPrintable(QString::number(size)));
            (size == 30 ? sawOld : sawNew)++;
            // The ids 1 to 200000 add up to 200000 × 200001 / 2 = 20000100000. Count and sum
            // together reveal a lost, doubled or renumbered record.
            QCOMPARE(one(m_path, QStringLiteral("SELECT count(*), sum(ID) FROM Members")),
                     QStringLiteral("200000|20000100000"));
            // Without this every later round would change 31 to 31, and old and new could no
            // longer be told apart.
            if (size == 31) { // back to the old shape for the next round
                TableChange c = unchanged(def);
                c.fields[1].def.size = 30;
                QVERIFY(db.changeTable(QStringLiteral("Members"), c).isEmpty());
            }
        }
        // Reported only. How often each state turns up depends on the speed of the machine, so the
        // test does not demand both.
        qInfo("old %d, new %d", sawOld, sawNew);
    }
};

// Child: changes Name's length to 31 on a second thread, after saying "go".
static int runChange(const QString &path)
{
    Database db = Database::open(path);
    TableChange c = unchanged(db.tableDef(QStringLiteral("Members")));
    c.fields[1].def.size = 31;
    std::printf("go\n");
    // The output goes to a pipe and is therefore buffered; unflushed, the word would not reach the
    // parent, which waits for it before it starts its delay.
    std::fflush(stdout);
    // The callback makes the change run on the second thread and, as it always returns true, does
    // not cancel it.
    db.changeTable(QStringLiteral("Members"), c, [](int) { return true; });
    // The parent does not wait for this word. The process then sleeps until a signal ends it, so a
    // change that finished early is still followed by a kill and not by an orderly exit.
    std::printf("done\n");
    std::fflush(stdout);
    ::pause();
    return 0;
}

// Written out instead of using a Qt Test macro because the same program also serves as the child
// process that gets killed.
int main(int argc, char **argv)
{
    // Created before the branch, so both roles have an application object; the parent also needs
    // it to find its own file path.
    QCoreApplication app(argc, argv);
    // Other arguments fall through to Qt Test, so its usual options still work.
    if (argc == 3 && qstrcmp(argv[1], "--change") == 0)
        return runChange(QString::fromLocal8Bit(argv[2]));
    TestTableChange test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tablechange.moc"
