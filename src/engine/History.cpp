/*
 * Passes looking up, undoing, restoring and forgetting record changes on to the open database's
 * connection, which does the work. The calls that write refuse a read-only database before they
 * ask for the connection, and a closed database ends in NotOpen. The limit is one number for the
 * whole process, while describing a change and converting action tokens need no database at all.
 */
#include "History.h"

#include <QCoreApplication>

#include "Backend.h"
#include "Database.h"
#include "EngineError.h"

#include <QJsonValue>
#include <atomic>

namespace engine {

namespace {
// Atomic, so that one thread may set it while another reads it, without a lock.
std::atomic<int> g_limit {10000};

Database::Connection &open(const Database &database)
{
    if (!database.connection())
        throw EngineError(ErrorCode::NotOpen);
    return *database.connection();
}
} // namespace

void History::setLimit(int changes)
{
    // A negative limit counts as 0.
    g_limit = std::max(0, changes);
}

int History::limit()
{
    return g_limit;
}

std::optional<History::Change> History::last(const Database &database, const QString &table)
{
    return open(database).lastChange(table);
}

void History::undo(const Database &database, const Change &change)
{
    if (database.isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, database.displayName());
    open(database).undoChange(change);
}

QList<History::Change> History::deleted(const Database &database, const QString &table)
{
    return open(database).deletedRecords(table);
}

qint64 History::restoreDeleted(const Database &database, const Change &change)
{
    if (database.isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, database.displayName());
    return open(database).restoreDeleted(change);
}

void History::emptyBin(const Database &database, const QString &table)
{
    if (database.isReadOnly())
        throw EngineError(ErrorCode::ReadOnlyDatabase, database.displayName());
    open(database).emptyBin(table);
}

QString History::describe(const Change &change, const QStringList &fields)
{
    // An added record has no earlier state, so its values come from after; a changed one is named
    // by its old values.
    const QJsonObject &values = change.action == Action::Add ? change.after : change.before;
    QStringList order = fields;
    // Keys that fields does not name follow at the end, so an empty fields list still shows
    // values.
    for (const QString &key : values.keys())
        if (!order.contains(key))
            order << key;
    QStringList shown;
    // At most three values are shown. Empty strings, booleans, nulls, nested objects and missing
    // fields use up no place, nor does a number equal to the record id.
    for (qsizetype i = 0; i < order.size() && shown.size() < 3; ++i) {
        const QJsonValue v = values.value(order[i]);
        if (v.isString() && !v.toString().isEmpty())
            shown << v.toString().left(40);
        else if (v.isDouble() && v.toDouble() != double(change.record))
            shown << QString::number(v.toDouble());
    }
    const QString id = QString::number(change.record);
    //: %1 is the record's id, %2 its first values
    return shown.isEmpty() ? QCoreApplication::translate("History", "record %1").arg(id)
                           : QCoreApplication::translate("History", "record %1 (%2)")
                                 .arg(id, shown.join(QStringLiteral(", ")));
}

QString History::actionToken(Action action)
{
    switch (action) {
    case Action::Add:
        return QStringLiteral("add");
    case Action::Change:
        return QStringLiteral("change");
    case Action::Delete:
        return QStringLiteral("delete");
    }
    return QString();
}

std::optional<History::Action> History::actionFrom(const QString &token)
{
    // Comparing with actionToken keeps both directions in step; the match is case-sensitive.
    for (Action a : {Action::Add, Action::Change, Action::Delete})
        if (token == actionToken(a))
            return a;
    return std::nullopt;
}

} // namespace engine
