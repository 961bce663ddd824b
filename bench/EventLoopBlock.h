#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QObject>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <functional>

// The largest gap between the ticks of a 1 ms timer while work runs from the event loop,
// and for settle ms after it (the read-ahead between events counts too).
inline double longestBlock(const std::function<void()> &work, int settle = 300)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 worst = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
    });
    ticker.start();
    QEventLoop loop;
    QTimer::singleShot(0, [&] {
        last = clock.nsecsElapsed();
        work();
        const qint64 now = clock.nsecsElapsed();
        worst = std::max(worst, now - last);
        last = now;
        QTimer::singleShot(settle, &loop, &QEventLoop::quit);
    });
    loop.exec();
    return double(worst) / 1e6;
}

// The process's resident memory now, in MB.
inline double residentMb()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> parts = statm.readAll().split(' ');
    return double(parts.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
