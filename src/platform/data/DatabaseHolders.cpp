/*
 * Keeps a program-wide list of callback pairs, each tied to an owning object, and walks it to make
 * the holders let go of a database file or open it again; releaseAll undoes its own partial work
 * when one refuses or throws.
 */
#include "DatabaseHolders.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace {

struct Entry
{
    QPointer<QObject> owner;
    DatabaseHolders::Holder holder;
};

QList<Entry> &entries()
{
    static QList<Entry> all;
    return all;
}

// The holders alive now, in the order they came.
QList<DatabaseHolders::Holder> live()
{
    QList<Entry> &all = entries();
    all.removeIf([](const Entry &e) { return e.owner.isNull(); });
    QList<DatabaseHolders::Holder> out;
    for (const Entry &e : std::as_const(all))
        out.append(e.holder);
    return out;
}

} // namespace

void DatabaseHolders::add(QObject *owner, Holder holder)
{
    entries().append({owner, std::move(holder)});
}

bool DatabaseHolders::releaseAll(const QString &file)
{
    // A snapshot: a holder added while the walk runs is not asked in this round.
    const QList<Holder> holders = live();
    for (int i = 0; i < holders.size(); ++i) {
        bool released = false;
        try {
            released = holders[i].release(file);
        } catch (...) {
            for (int j = 0; j < i; ++j)
                holders[j].reopen(file);
            throw;
        }
        // With three holders and the third refusing, i is 2, so holders 0 and 1 reopen.
        if (!released) {
            for (int j = 0; j < i; ++j)
                holders[j].reopen(file);
            return false;
        }
    }
    return true;
}

void DatabaseHolders::reopenAll(const QString &file)
{
    for (const Holder &h : live())
        h.reopen(file);
}
