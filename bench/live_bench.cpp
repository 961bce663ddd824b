// Other users' changes in an open record window, two processes on a private local server
// (tests/support/test-server). This process shows the record as the record window does (a
// data control, its bound box and LiveRecords) beside a plain libpq connection that LISTENs
// for the same notifications, the raw work; a second process of this program stores the
// changes through the engine, one at a time, and says when each save returned. Then a save
// with the notify trigger against the same save without it. See README.md.
#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Recordset.h"
#include "platform/data/BoundTextBox.h"
#include "platform/data/DataControl.h"
#include "records/LiveRecords.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int Changes = 1000;
constexpr int Saves = 2000;
constexpr int MedianTargetMs = 100, P99TargetMs = 500;
constexpr double SaveTarget = 1.2;
constexpr int SaveRounds = 6;
constexpr int StormChanges = 100000;
constexpr int StormBlockTargetMs = 100; // the longest the window may not answer

// Both processes read the same system-wide monotonic clock.
qint64 nowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool runScript(const QStringList &arguments)
{
    QProcess script;
    script.setProcessChannelMode(QProcess::ForwardedChannels);
    script.start(QStringLiteral(FILEMINT_TEST_SERVER), arguments);
    return script.waitForFinished(120000) && script.exitStatus() == QProcess::NormalExit
        && script.exitCode() == 0;
}

QString serverFolder;

[[noreturn]] void fail(const std::string &what)
{
    std::fprintf(stderr, "live_bench: %s\n", what.c_str());
    if (!serverFolder.isEmpty())
        runScript({QStringLiteral("remove"), serverFolder});
    std::exit(3);
}

// The other user: for each number read, stores "v<number>" into the first record's Name
// through the engine and answers with the clock when the save returned.
int writer(const QString &uri)
{
    Database db = Database::open(uri);
    Recordset records = db.openRecordset(QStringLiteral("Fruit"));
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const QString value = u'v' + QString::fromLatin1(line).trimmed();
        records.moveFirst();
        records.edit();
        records.setText(QStringLiteral("Name"), value);
        records.update();
        std::printf("%lld\n", static_cast<long long>(nowUs()));
        std::fflush(stdout);
    }
    return 0;
}

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Saves of one record, the time per save in microseconds.
double saveTime(Database &db)
{
    Recordset records = db.openRecordset(QStringLiteral("Fruit"));
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Saves; ++i) {
        records.moveFirst();
        records.edit();
        records.setText(QStringLiteral("Name"), QStringLiteral("s%1").arg(i));
        records.update();
    }
    return double(clock.nsecsElapsed()) / 1000.0 / Saves;
}

// The same change as one plain statement, each its own transaction: what the trigger adds
// to the server's work alone.
double rawUpdateTime(PGconn *conn)
{
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < Saves; ++i) {
        const QByteArray value = 'r' + QByteArray::number(i);
        const char *params[] = {value.constData()};
        PGresult *r = PQexecParams(conn, "UPDATE \"Fruit\" SET \"Name\" = $1 WHERE \"ID\" = 1", 1,
                                   nullptr, params, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            fail(std::string("libpq: ") + PQresultErrorMessage(r));
        PQclear(r);
    }
    return double(clock.nsecsElapsed()) / 1000.0 / Saves;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && qstrcmp(argv[1], "--writer") == 0) {
        QCoreApplication app(argc, argv);
        try {
            return writer(QString::fromUtf8(argv[2]));
        } catch (const EngineError &e) {
            std::fprintf(stderr, "writer: %s\n", qPrintable(e.text()));
            return 2;
        }
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir parent(QStringLiteral("/tmp/filemint-bench-XXXXXX"));
    QFile::setPermissions(parent.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                              | QFile::ExeOther);
    const QString folder = QDir(parent.path()).filePath(QStringLiteral("server"));
    serverFolder = folder;
    if (!runScript({QStringLiteral("create"), folder})
        || QFile::exists(folder + QStringLiteral("/unavailable")))
        fail("no local server could be started");
    const std::string host = folder.toStdString();
    const char *keys[] = {"host", "dbname", "user", nullptr};
    const char *values[] = {host.c_str(), "postgres", "filemint", nullptr};
    PGconn *raw = PQconnectdbParams(keys, values, 0);
    PQclear(PQexec(raw, "CREATE DATABASE bench TEMPLATE template0 ENCODING 'UTF8'"));
    PQfinish(raw);
    values[1] = "bench";
    raw = PQconnectdbParams(keys, values, 0);
    if (PQstatus(raw) != CONNECTION_OK)
        fail(std::string("libpq: ") + PQerrorMessage(raw));
    const QString uri = QStringLiteral("postgresql://filemint@%1/bench")
                            .arg(QString::fromUtf8(QUrl::toPercentEncoding(folder)));

    std::vector<double> shown, told;
    double withTrigger = 0, without = 0, rawWith = 0, rawWithout = 0;
    double stormMs = 0, stormScriptMs = 0, stormLongest = 0;
    try {
        Database db = Database::open(uri);
        TableDef fruit;
        fruit.name = QStringLiteral("Fruit");
        fruit.fields = {{QStringLiteral("ID"), Long, 4, AutoIncrement},
                        {QStringLiteral("Name"), Text, 30, Updatable}};
        db.createTable(fruit);
        Recordset add = db.openRecordset(QStringLiteral("Fruit"));
        add.addNew();
        add.setText(QStringLiteral("Name"), QStringLiteral("v0"));
        add.update();

        // The window: the data control, its box, the live records, as the record window has.
        QWidget window;
        auto *data = new DataControl(&window);
        auto *box = new BoundTextBox(&window);
        box->setDataField(QStringLiteral("Name"));
        box->setDataSource(data);
        auto *live = new LiveRecords(data, &window);
        QObject::connect(data, &DataControl::repositioned, live, &LiveRecords::follow);
        data->setDatabaseName(uri);
        data->setRecordSource(QStringLiteral("Fruit"));
        window.show();
        data->refresh();
        if (!live->told())
            fail("the notify trigger was not made");

        // The raw side: a plain connection listening on the same channel.
        PQclear(PQexec(raw, "LISTEN filemint_changes"));
        qint64 rawAt = 0;
        QSocketNotifier rawReady(PQsocket(raw), QSocketNotifier::Read);
        QObject::connect(&rawReady, &QSocketNotifier::activated, [&] {
            PQconsumeInput(raw);
            while (PGnotify *n = PQnotifies(raw)) {
                rawAt = nowUs();
                PQfreemem(n);
            }
        });

        QProcess other;
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--writer"), uri});
        if (!other.waitForStarted(10000))
            fail("the other user's process did not start");
        for (int i = 1; i <= Changes; ++i) {
            rawAt = 0;
            const QString expected = QStringLiteral("v%1").arg(i);
            other.write(QByteArray::number(i) + '\n');
            QElapsedTimer limit;
            limit.start();
            QByteArray answer;
            while ((box->text() != expected || rawAt == 0 || !answer.endsWith('\n'))
                   && limit.elapsed() < 10000) {
                app.processEvents(QEventLoop::WaitForMoreEvents, 5);
                answer += other.readAllStandardOutput();
                if (box->text() == expected && shown.size() < size_t(i))
                    shown.push_back(double(nowUs()));
            }
            if (box->text() != expected || rawAt == 0)
                fail("change " + std::to_string(i) + " did not show within 10 s");
            const double stored = answer.trimmed().toDouble();
            shown.back() = (shown.back() - stored) / 1000.0;
            told.push_back((double(rawAt) - stored) / 1000.0);
        }
        other.closeWriteChannel();
        other.waitForFinished(10000);

        // Save Change with the trigger and without it, the best of each. The order turns
        // every round (with, without, without, with, ...): whatever grows with the run (the
        // history table) weighs on both alike.
        withTrigger = without = rawWith = rawWithout = 1e18;
        const auto measureWith = [&] {
            withTrigger = std::min(withTrigger, saveTime(db));
            rawWith = std::min(rawWith, rawUpdateTime(raw));
        };
        const auto measureWithout = [&] {
            PQclear(PQexec(raw, "DROP TRIGGER filemint_notify ON \"Fruit\""));
            without = std::min(without, saveTime(db));
            rawWithout = std::min(rawWithout, rawUpdateTime(raw));
            PQclear(PQexec(raw,
                           "CREATE TRIGGER filemint_notify AFTER INSERT OR UPDATE OR DELETE "
                           "OR TRUNCATE ON \"Fruit\" FOR EACH STATEMENT EXECUTE FUNCTION "
                           "filemint_notify()"));
        };
        for (int round = 0; round < SaveRounds; ++round) {
            if (round % 2 == 0) {
                measureWith();
                measureWithout();
            } else {
                measureWithout();
                measureWith();
            }
        }

        // The storm: another program commits many changes one by one, each told; the
        // window keeps answering (the longest stretch between two ticks of a 1 ms timer)
        // and ends on the last change.
        PGconn *storm = PQconnectdbParams(keys, values, 0);
        if (PQstatus(storm) != CONNECTION_OK)
            fail(std::string("libpq: ") + PQerrorMessage(storm));
        const std::string script = "DO $$ BEGIN FOR i IN 1.." + std::to_string(StormChanges)
            + " LOOP UPDATE \"Fruit\" SET \"Name\" = 'x' || i; COMMIT; END LOOP; END $$";
        QElapsedTimer stormClock;
        stormClock.start();
        if (!PQsendQuery(storm, script.c_str()))
            fail(std::string("libpq: ") + PQerrorMessage(storm));
        qint64 lastTick = stormClock.elapsed(), longest = 0, stormDone = -1;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = stormClock.elapsed();
            longest = std::max(longest, now - lastTick);
            lastTick = now;
        });
        tick.start();
        const QString last = QStringLiteral("x%1").arg(StormChanges);
        while (box->text() != last && stormClock.elapsed() < 600000) {
            app.processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (stormDone < 0) {
                PQconsumeInput(storm);
                if (!PQisBusy(storm)) {
                    while (PGresult *r = PQgetResult(storm)) {
                        if (PQresultStatus(r) != PGRES_COMMAND_OK)
                            fail(std::string("storm: ") + PQresultErrorMessage(r));
                        PQclear(r);
                    }
                    stormDone = stormClock.elapsed();
                }
            }
        }
        tick.stop();
        PQfinish(storm);
        if (box->text() != last)
            fail("the window did not reach the storm's last change");
        stormMs = double(stormClock.elapsed());
        stormScriptMs = double(stormDone);
        stormLongest = double(longest);
    } catch (const EngineError &e) {
        fail(e.text().toStdString());
    }
    PQfinish(raw);
    runScript({QStringLiteral("remove"), folder});

    const double median = percentile(shown, 0.5), p99 = percentile(shown, 0.99);
    const double rawMedian = percentile(told, 0.5), rawP99 = percentile(told, 0.99);
    std::printf("change shown in the other window, %d changes: median %.1f ms (target %d), "
                "99th percentile %.1f ms (target %d)  %s\n",
                Changes, median, MedianTargetMs, p99, P99TargetMs,
                median <= MedianTargetMs && p99 <= P99TargetMs ? "ok" : "MISSED");
    std::printf("  raw LISTEN told: median %.2f ms, 99th percentile %.2f ms; ratio of medians "
                "%.1f\n",
                rawMedian, rawP99, median / std::max(rawMedian, 0.001));
    const double ratio = withTrigger / without;
    std::printf("Save Change with the notify trigger vs without: %.0f us vs %.0f us = %.2f "
                "(target %.1f)  %s\n",
                withTrigger, without, ratio, SaveTarget, ratio <= SaveTarget ? "ok" : "MISSED");
    std::printf("  one plain UPDATE with the trigger vs without: %.0f us vs %.0f us: the trigger's "
                "own work %.0f us a save\n",
                rawWith, rawWithout, rawWith - rawWithout);
    std::printf("notification storm, %d changes committed one by one: longest event-loop block "
                "%.0f ms (target %d)  %s; the script took %.0f ms, the window showed the last "
                "after %.0f ms\n",
                StormChanges, stormLongest, StormBlockTargetMs,
                stormLongest <= StormBlockTargetMs ? "ok" : "MISSED", stormScriptMs, stormMs);
    return 0;
}
