// The order a record source carries: written, read back and taken off again.
#include "state/SortOrder.h"

#include <QtTest>

using Key = SortOrder::Key;
// Lets QTest carry the key lists in its data table. It must stand at global scope, ahead of the
// addColumn and QFETCH calls that use the type.
Q_DECLARE_METATYPE(QList<Key>)

class TestSortOrder : public QObject
{
    Q_OBJECT
private slots:
    void roundTrips_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QList<Key>>("keys");
        QTest::addColumn<QString>("ordered");
        const QString lookup = QStringLiteral("SELECT * FROM People WHERE Name LIKE 'Sm*'");
        QTest::newRow("table") << QStringLiteral("People") << QList<Key> {{"Name", false}}
                               << QStringLiteral("SELECT * FROM People ORDER BY Name");
        QTest::newRow("look-up, three keys")
            << lookup << QList<Key> {{"Age", true}, {"Name", false}, {"Born", true}}
            << lookup + QStringLiteral(" ORDER BY Age DESC, Name, Born DESC");
        // Names that need brackets, a "]" inside them doubled.
        QTest::newRow("odd names")
            << QStringLiteral("Bob's Orders") << QList<Key> {{"Home ]Town", true}}
            << QStringLiteral("SELECT * FROM [Bob's Orders] ORDER BY [Home ]]Town] DESC");
        // Words of the order inside a typed value or a name are not the order.
        const QString tricky = QStringLiteral(
            "SELECT * FROM People WHERE [x ORDER BY y] = ' ORDER BY Name' AND Name = 'it''s'");
        // The bracketed name and the quoted value both contain ORDER BY, and the doubled quote in
        // 'it''s' must not end its value early.
        QTest::newRow("order words in values")
            << tricky << QList<Key> {{"City", false}} << tricky + QStringLiteral(" ORDER BY City");
    }
    void roundTrips()
    {
        QFETCH(QString, source);
        QFETCH(QList<Key>, keys);
        QFETCH(QString, ordered);
        // A source that is not a query is itself the table name, as with Bob's Orders; the queries
        // here all read People.
        const QString table
            = source.startsWith(QLatin1String("SELECT")) ? QStringLiteral("People") : source;
        // An unordered source must give no keys, which also shows that the quoted order words are
        // not taken for an order.
        QCOMPARE(SortOrder::of(source).keys, QList<Key>());
        SortOrder order;
        order.keys = keys;
        QCOMPARE(order.appliedTo(source, table), ordered);
        QCOMPARE(SortOrder::of(ordered).keys, keys);
        // For a plain table the result is the bare name again, People and not SELECT * FROM
        // People, which is why the table is passed along.
        QCOMPARE(SortOrder::withoutOrder(ordered, table), source);
        // Only a query source counts as picking; the SELECT that an order wraps around a plain
        // table does not.
        QCOMPARE(SortOrder::picks(ordered, table), source != table);
        // Another order replaces it; none takes it off.
        SortOrder other;
        other.keys = {{"Qty", false}};
        // Both sides must end in ORDER BY Qty alone, so the old keys are neither kept nor added
        // to.
        QCOMPARE(other.appliedTo(ordered, table), other.appliedTo(source, table));
        QCOMPARE(SortOrder().appliedTo(ordered, table), source);
    }

    void describesItself()
    {
        SortOrder order;
        order.keys = {{"Name", false}, {"Born", true}};
        // The flag set to true reads as "descending" here but as DESC in the SQL, while ascending
        // goes unmarked in both.
        QCOMPARE(order.describe(), QStringLiteral("Name, Born descending"));
    }
};

QTEST_GUILESS_MAIN(TestSortOrder)
#include "tst_sortorder.moc"
