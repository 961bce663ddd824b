// The keyset's compact list of record ids, against a plain vector doing the same.
#include "engine/IdList.h"

#include <QRandomGenerator>
#include <QTest>

#include <limits>
#include <vector>

using engine::IdList;

namespace {

bool same(const IdList &list, const std::vector<qint64> &model)
{
    if (list.size() != qsizetype(model.size()))
        return false;
    for (size_t i = 0; i < model.size(); ++i)
        if (list.at(qsizetype(i)) != model[i])
            return false;
    return true;
}

// Ascending ids from start: runs of consecutive ids and gaps, as tables and look-ups have.
std::vector<qint64> ascending(QRandomGenerator &random, qint64 start, int count, qint64 maxGap)
{
    std::vector<qint64> ids;
    qint64 id = start;
    while (int(ids.size()) < count) {
        const int run = int(random.bounded(1, 40));
        for (int k = 0; k < run && int(ids.size()) < count; ++k)
            ids.push_back(id++);
        id += maxGap > 1 ? random.bounded(qint64(1), maxGap) : 0; // no gaps at all in a dense table
    }
    return ids;
}

} // namespace

class TestIdList : public QObject
{
    Q_OBJECT
private slots:
    // The keyset's own use: slices from the front, slices from the back into the gap,
    // records deleted here and there and in blocks, a record added at the end.
    void keepsEveryIdInItsPlace_data()
    {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("maxGap");
        QTest::newRow("dense table") << qint64(1) << qint64(1);
        QTest::newRow("a few holes") << qint64(1) << qint64(3);
        QTest::newRow("sparse look-up") << qint64(1) << qint64(1000);
        QTest::newRow("ids far apart") << qint64(1) << (qint64(1) << 40);
        QTest::newRow("negative ids") << -qint64(1) << qint64(7);
        QTest::newRow("near the top") << std::numeric_limits<qint64>::max() - 100000 << qint64(2);
        QTest::newRow("from the bottom") << std::numeric_limits<qint64>::min() << qint64(5);
    }
    void keepsEveryIdInItsPlace()
    {
        QFETCH(qint64, start);
        QFETCH(qint64, maxGap);
        QRandomGenerator random(7);
        const std::vector<qint64> all = ascending(random, start, 20000, maxGap);
        IdList list;
        std::vector<qint64> model;
        // The first slices from the front, then from the back, then the rest into the gap.
        size_t front = 0, back = all.size();
        size_t gap = 0;
        for (int s = 0; s < 3; ++s, front += 500) {
            for (size_t i = front; i < front + 500; ++i)
                list.append(all[i]);
        }
        model.assign(all.begin(), all.begin() + qsizetype(front));
        gap = model.size();
        while (back - front > 0) {
            const size_t step = std::min<size_t>(back - front, 1 + random.bounded(3000));
            const bool fromBack = random.bounded(2) == 0;
            const size_t lo = fromBack ? back - step : front;
            std::vector<qint64> slice(all.begin() + qsizetype(lo),
                                      all.begin() + qsizetype(lo + step));
            list.insert(qsizetype(gap), slice);
            model.insert(model.begin() + qsizetype(gap), slice.begin(), slice.end());
            if (fromBack)
                back -= step;
            else {
                front += step;
                gap += step;
            }
            QVERIFY(same(list, model));
        }
        // Deleted elsewhere: single records, short blocks, a long block, the ends.
        for (int k = 0; k < 300; ++k) {
            const qsizetype n = k % 50 == 0 ? qsizetype(random.bounded(1, 2000))
                                            : qsizetype(random.bounded(1, 4));
            const qsizetype from = qsizetype(random.bounded(qint64(model.size()) - n + 1));
            list.remove(from, n);
            model.erase(model.begin() + from, model.begin() + from + n);
            if (k % 10 == 0)
                QVERIFY(same(list, model));
        }
        list.remove(0, 3);
        model.erase(model.begin(), model.begin() + 3);
        list.remove(list.size() - 2, 2);
        model.resize(model.size() - 2);
        list.append(std::numeric_limits<qint64>::max()); // a record added through the set
        model.push_back(std::numeric_limits<qint64>::max());
        list.squeeze();
        QVERIFY(same(list, model));
        list.remove(0, list.size());
        QVERIFY(list.isEmpty());
    }

    // 8 bytes a record at most, and far less where ids run on.
    void costsLittle()
    {
        IdList dense;
        for (qint64 id = 1; id <= 1000000; ++id)
            dense.append(id);
        QVERIFY2(dense.bytes() < 1000, qPrintable(QString::number(dense.bytes())));
        // Every tenth record deleted elsewhere and passed: 4 bytes a record.
        for (qsizetype p = 0; p < dense.size(); p += 9)
            dense.remove(p, 1);
        dense.squeeze();
        QVERIFY2(double(dense.bytes()) / double(dense.size()) < 4.2,
                 qPrintable(QString::number(dense.bytes())));

        QRandomGenerator random(3);
        IdList sparse;
        for (qint64 id : ascending(random, 1, 200000, 200))
            sparse.append(id);
        sparse.squeeze();
        QVERIFY(double(sparse.bytes()) / 200000 < 4.2);
        IdList far;
        for (qint64 id : ascending(random, 1, 200000, qint64(1) << 40))
            far.append(id);
        far.squeeze();
        QVERIFY(double(far.bytes()) / 200000 <= 8.1);
    }
};

QTEST_APPLESS_MAIN(TestIdList)
#include "tst_idlist.moc"
