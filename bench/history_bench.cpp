// Save Change with its history row against the same save without history, and one undo
// against one Save Change, in one run on a file of 100,000 records (the count is the
// argument). Each figure is the best of three rounds of 300 operations. See README.md.
#include "BenchSupport.h"

#include "engine/Database.h"
#include "engine/History.h"
#include "engine/Recordset.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// Shared by saves() and undos(): each undo pass takes back as many changes as one save pass makes,
// so both loops must run the same count.
constexpr int Operations = 300;

void makeFile(const QString &path, int records)
{
    using namespace engine;
    Database::create(path, QLatin1String(Database::GeneralCollatingOrder));
    TableDef t;
    t.name = QStringLiteral("People");
    t.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                {QStringLiteral("Name"), Text, 40, Updatable},
                {QStringLiteral("City"), Text, 40, Updatable},
                {QStringLiteral("Salary"), Currency, 8, Updatable}};
    Database::open(path).createTable(t);
    sqlite3 *db = nullptr;
    bench::check(sqlite3_open(QFile::encodeName(path).constData(), &db), db);
    // ID is left out, so each row gets its number on insert. The recursion stops once i reaches
    // the count: for 100000, the row with i = 99999 still yields 100000, and exactly that many
    // rows go in.
    const QByteArray sql = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE "
                           "i < "
        + QByteArray::number(records)
        + ") INSERT INTO People (Name, City, Salary) SELECT 'Name ' || i, 'City ' || (i % 97), "
          "i * 1.25 FROM n;";
    // A single statement is a single transaction, so the fill pays for one commit rather than one
    // per record.
    bench::check(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// Seconds for Operations Save Changes spread over the table.
double saves(engine::Recordset &rs, int records, int round)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Operations; ++i) {
        // The stride scatters the saves and the remainder keeps the position within 0 to records -
        // 1. With 100000 records in round 0, i = 13 gives 102947 and so position 2947; each later
        // round starts one record further on.
        rs.setAbsolutePosition(int((qint64(i) * 7919 + round) % records));
        rs.edit();
        rs.setText(QStringLiteral("Name"), QStringLiteral("Changed %1 %2").arg(round).arg(i));
        rs.update();
    }
    return timer.nsecsElapsed() / 1e9;
}

double undos(const engine::Database &db)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Operations; ++i) {
        // The lookup is inside the timed loop, so the figure for one undo covers finding the
        // newest change as well as taking it back.
        const auto last = engine::History::last(db, QStringLiteral("People"));
        if (!last) {
            std::fprintf(stderr, "no change to take back\n");
            std::exit(2);
        }
        engine::History::undo(db, *last);
    }
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // A count below 1000, or an argument that is no number (atoi gives 0), becomes 1000.
    const int records = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 100000;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("People.Mdb"));
    makeFile(path, records);
    engine::Database db = engine::Database::open(path);
    engine::Recordset rs = db.openRecordset(QStringLiteral("People"));
    rs.moveLast(); // every id read, so positions cost the same on both sides

    double plain = 1e300, withHistory = 1e300, undo = 1e300;
    for (int round = 0; round < 3; ++round) {
        // The order matters: the saves without history come first, then the limit goes up to
        // 10000, well over the 300 changes of a pass, and undos() follows at once because it needs
        // the changes just recorded.
        engine::History::setLimit(0);
        plain = std::min(plain, saves(rs, records, round));
        engine::History::setLimit(10000);
        withHistory = std::min(withHistory, saves(rs, records, round));
        undo = std::min(undo, undos(db));
    }
    std::printf("records %d, %d operations a round, best of 3\n", records, Operations);
    // Passes are timed in seconds; 0.6 s for 300 operations prints as 2.000 ms.
    std::printf("Save Change without history: %.3f ms\n", plain * 1000 / Operations);
    std::printf("Save Change with its history row: %.3f ms\n", withHistory * 1000 / Operations);
    std::printf("one undo: %.3f ms\n", undo * 1000 / Operations);
    const double history = withHistory / plain;
    const double undoRatio = undo / withHistory;
    std::printf("Save Change with history / without: %.2f (target 1.5) %s\n", history,
                history <= 1.5 ? "ok" : "OVER");
    std::printf("one undo / one Save Change: %.2f (target 2) %s\n", undoRatio,
                undoRatio <= 2 ? "ok" : "OVER");
    // Exit code 0 needs both ratios within target and 1 means one is over; 2 is taken by undos()
    // when no change is left.
    return history <= 1.5 && undoRatio <= 2 ? 0 : 1;
}
