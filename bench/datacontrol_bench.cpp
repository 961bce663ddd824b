// The data connection against the engine's own work on a million-record table: opening
// until the first record shows in the bound boxes, and one move. Each figure is a ratio
// of the control's time to the engine doing the same open and fetch in the same run,
// best of several rounds, alternating, so that the machine's speed cancels out.
#include "engine/Database.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace engine;

namespace {

constexpr int Records = 1000000;
constexpr int Rounds = 5;
const QStringList Fields{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Pages"),
                         QStringLiteral("Price")};

double ms(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char *name, double ours, double raw)
{
    std::printf("%s: %.2f x (control %.3f ms, engine %.3f ms)\n", name, ours / raw, ours, raw);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BIG.Mdb"));
    Database::create(path, QString::fromLatin1(Database::GeneralCollatingOrder));
    {
        TableDef table;
        table.name = QStringLiteral("Big");
        table.fields = {{Fields[0], Long, 4, AutoIncrement},
                        {Fields[1], Text, 30, Updatable},
                        {Fields[2], Long, 4, Updatable},
                        {Fields[3], Currency, 8, Updatable}};
        Database::open(path).createTable(table);
    }
    sqlite3 *raw = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &raw);
    const QByteArray fill = QByteArrayLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
                            + QByteArray::number(Records)
                            + ") INSERT INTO Big (Name, Pages, Price) SELECT 'name ' || i, i, i / 4.0 FROM n";
    sqlite3_exec(raw, fill.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(raw);

    double bestEngineOpen = 1e300, bestControlOpen = 1e300, bestEngineMove = 1e300, bestControlMove = 1e300;
    for (int round = 0; round < Rounds; ++round) {
        {
            std::optional<Database> db;
            std::optional<Recordset> set;
            QString shown;
            bestEngineOpen = std::min(bestEngineOpen, ms([&] {
                db = Database::open(path);
                set = db->openRecordset(QStringLiteral("Big"));
                set->moveFirst();
                for (const QString &field : Fields)
                    shown += set->text(field);
            }));
            bestEngineMove = std::min(bestEngineMove, ms([&] {
                set->moveNext();
                for (const QString &field : Fields)
                    shown += set->text(field);
            }));
        }
        QWidget host;
        DataControl data(&host);
        QList<BoundTextBox *> boxes;
        for (const QString &field : Fields) {
            auto *box = new BoundTextBox(&host);
            box->setDataSource(&data);
            box->setDataField(field);
            boxes << box;
        }
        data.setDatabaseName(path);
        data.setRecordSource(QStringLiteral("Big"));
        bestControlOpen = std::min(bestControlOpen, ms([&] { data.refresh(); }));
        bestControlMove = std::min(bestControlMove, ms([&] { data.moveNext(); }));
        if (boxes[1]->text() != QLatin1String("name 2")) {
            std::printf("wrong record shown: %s\n", qPrintable(boxes[1]->text()));
            return 1;
        }
    }
    report("refresh until the first record shows", bestControlOpen, bestEngineOpen);
    // What a move adds over the engine's fetch is filling four boxes: a constant, the
    // same on a table of ten records.
    report("one move with the boxes filled", bestControlMove, bestEngineMove);
    return 0;
}
