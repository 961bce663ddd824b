// How a million-row grid compares with the raw work of holding its texts.
//   grid:  setTextSource + setRows(1000001) + show and paint the first screen
//   raw:   one QString per cell of 1,000,000 rows x 3 columns, as a grid that stored
//          every cell would hold them
// Prints times and resident-memory growth of both and their ratios. The grid is
// measured first, so it cannot reuse memory that the raw texts freed.
#include "platform/controls/Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kCols = 3;

long residentKb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

QString cellText(int row, int col) { return QStringLiteral("record %1 field %2").arg(row).arg(col); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer timer;

    // A two-row grid first takes the one-off cost of the first window off the figures.
    {
        Grid small;
        small.show();
        small.viewport()->repaint();
    }
    const long beforeGrid = residentKb();
    timer.start();
    Grid grid;
    grid.setFixedCols(0);
    grid.setCols(kCols);
    grid.setTextSource(cellText);
    grid.setRows(kRows + 1);
    grid.resize(800, 600);
    grid.show();
    grid.viewport()->repaint();
    const qint64 gridMs = timer.elapsed();
    const long gridKb = residentKb() - beforeGrid;

    const long before = residentKb();
    timer.restart();
    std::vector<QString> raw;
    raw.reserve(size_t(kRows) * kCols);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            raw.push_back(cellText(r, c));
    const qint64 rawMs = timer.elapsed();
    const long rawKb = residentKb() - before;

    // A preview sets each column's width once per record: a million repeats.
    timer.restart();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c)
            grid.setColWidth(c, 1080);
    const qint64 widthMs = timer.elapsed();

    timer.restart();
    grid.scrollToBottom();
    grid.viewport()->repaint();
    const qint64 scrollMs = timer.elapsed();

    std::printf("raw texts: %lld ms, %ld KB\n", qint64(rawMs), rawKb);
    std::printf("grid:      %lld ms, %ld KB (time ratio %.4f, memory ratio %.4f)\n", qint64(gridMs), gridKb,
                rawMs ? double(gridMs) / rawMs : 0.0, rawKb ? double(gridKb) / rawKb : 0.0);
    std::printf("3,000,000 repeated column widths: %lld ms (ratio to raw texts %.4f)\n", qint64(widthMs),
                rawMs ? double(widthMs) / rawMs : 0.0);
    std::printf("scroll to the last row and paint: %lld ms\n", qint64(scrollMs));
    return 0;
}
