// How a million-row grid compares with the least a view of the same cells needs: a
// QTableView over a model that makes each text when the view asks for it.
//   grid:  setTextSource + setRows(1000001) + show and paint the first screen
//   raw:   the lazy model and a QTableView of the same size, heading row and cell sizes,
//          shown and painted
// Then a million repeated column widths (the raw view sets a width only when it differs)
// and a scroll to the last row, each against the same on the raw view. Times are the best of
// several rounds, alternating; memory is the heap a shown grid holds. Ratios of ours to raw; see
// README.md for the targets.
#include "platform/controls/Grid.h"

#include "BenchSupport.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

constexpr int kRows = 1000000;
constexpr int kCols = 3;
constexpr int kRounds = 5;

QString cellText(int row, int col)
{
    return QStringLiteral("record %1 field %2").arg(row).arg(col);
}

// Row 0 is the heading, as the grid's fixed row.
class LazyModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kRows;
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : kCols;
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return cellText(index.row() + 1, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
            return {};
        return cellText(0, section);
    }
};

struct RawView
{
    LazyModel model;
    QTableView view;
    RawView()
    {
        // Set up before the model comes, so no setting walks a million rows.
        view.setWordWrap(false);
        view.verticalHeader()->hide();
        view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view.verticalHeader()->setDefaultSectionSize(view.fontMetrics().height() + 4);
        view.horizontalHeader()->setDefaultSectionSize(64);
        view.setModel(&model);
    }
};

std::unique_ptr<Grid> makeGrid()
{
    auto grid = std::make_unique<Grid>();
    grid->setFixedCols(0);
    grid->setCols(kCols);
    grid->setTextSource(cellText);
    grid->setRows(kRows + 1);
    return grid;
}

double ms(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char *name, double ours, double raw, double target)
{
    std::printf("%s: %.2f x (grid %.3f ms, raw view %.3f ms; target %.1f)\n", name, ours / raw,
                ours, raw, target);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // A first window of each kind takes the one-off costs (fonts, styles) off the figures.
    {
        Grid small;
        small.show();
        small.viewport()->repaint();
        RawView raw;
        raw.view.show();
        raw.view.viewport()->repaint();
    }

    double shownOurs = 1e300, shownRaw = 1e300, widthsOurs = 1e300, widthsRaw = 1e300;
    double scrollOurs = 1e300, scrollRaw = 1e300;
    size_t heapOurs = 0, heapRaw = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (int side = 0; side < 2; ++side) {
            const bool ours = (side == 0) == (round % 2 == 0);
            const size_t before = bench::heapInUse();
            if (ours) {
                std::unique_ptr<Grid> grid;
                shownOurs = std::min(shownOurs, ms([&] {
                                         grid = makeGrid();
                                         grid->resize(800, 600);
                                         grid->show();
                                         grid->viewport()->repaint();
                                     }));
                heapOurs = std::max(heapOurs, bench::heapInUse() - before);
                // A preview sets each column's width once per record: a million repeats.
                widthsOurs = std::min(widthsOurs, ms([&] {
                                          for (int r = 0; r < kRows; ++r)
                                              for (int c = 0; c < kCols; ++c)
                                                  grid->setColWidth(c, 1080);
                                      }));
                scrollOurs = std::min(scrollOurs, ms([&] {
                                          grid->scrollToBottom();
                                          grid->viewport()->repaint();
                                      }));
                if (grid->textMatrix(kRows, 1) != cellText(kRows, 1)) {
                    std::fprintf(stderr, "the grid's last row holds another text\n");
                    return 1;
                }
            } else {
                std::unique_ptr<RawView> raw;
                shownRaw = std::min(shownRaw, ms([&] {
                                        raw = std::make_unique<RawView>();
                                        raw->view.resize(800, 600);
                                        raw->view.show();
                                        raw->view.viewport()->repaint();
                                    }));
                heapRaw = std::max(heapRaw, bench::heapInUse() - before);
                // The same width in pixels (1080 twips at 96 dpi), set only when it differs:
                // what makes a repeat cost nothing.
                widthsRaw = std::min(widthsRaw, ms([&] {
                                         for (int r = 0; r < kRows; ++r)
                                             for (int c = 0; c < kCols; ++c)
                                                 if (raw->view.columnWidth(c) != 72)
                                                     raw->view.setColumnWidth(c, 72);
                                     }));
                scrollRaw = std::min(scrollRaw, ms([&] {
                                         raw->view.scrollToBottom();
                                         raw->view.viewport()->repaint();
                                     }));
            }
        }
    }
    report("1000000 rows shown, first screen painted", shownOurs, shownRaw, 1.5);
    report("3,000,000 repeated column widths", widthsOurs, widthsRaw, 1.5);
    report("scroll to the last row and paint", scrollOurs, scrollRaw, 1.5);
    std::printf("heap of a shown grid: %.1f KB (raw view %.1f KB; ratio %.2f, target 1.5)\n",
                double(heapOurs) / 1024, double(heapRaw) / 1024,
                double(heapOurs) / double(std::max<size_t>(heapRaw, 1)));
    return 0;
}
