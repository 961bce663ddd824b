#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

namespace engine {

class Database;

// The record changes the program stores (a record added, changed or deleted through a
// record set), each written to the table filemint_history of the same database in the
// same transaction as the change, so that it can be taken back, after a restart too.
// The table is made at the first change stored: opening a database changes nothing. Its
// rows hold the record's fields before and after the change as JSON objects (a value that
// JSON cannot hold, bytes, as {"bytes": base64}); see the engine README.
class History
{
public:
    enum class Action { Add, Change, Delete };

    struct Change
    {
        qint64 id = 0; // of the history row
        QDateTime made; // UTC
        QString user; // who made it on a server; empty for a file
        QString table;
        qint64 record = 0; // the record id
        Action action = Action::Change;
        QJsonObject before; // Change, Delete
        QJsonObject after; // Add, Change
    };

    // How many changes are kept in each database, the oldest going first (10000 unless
    // set); 0 keeps no history and writes none.
    static void setLimit(int changes);
    static int limit();

    // The last change of table that is not taken back yet; none when there is none.
    // Throws HistoryAltered when another program has altered the history table.
    static std::optional<Change> last(const Database &database, const QString &table);

    // Takes the change back, in one transaction with marking it taken back: an added
    // record goes, a changed one gets its fields back, a deleted one comes back with its
    // id. Throws ChangedSince, changing nothing, when the record is no longer as the change
    // left it (changed or deleted since, or its id taken again), HistoryAltered as last.
    static void undo(const Database &database, const Change &change);

    // The record as a confirmation names it: "record 3 (Apple, 2.5)", with the first
    // few values that are not the record id.
    // The bin: the records deleted from table whose deletion is not taken back, newest
    // first (as far back as the history's bound keeps them).
    static QList<Change> deleted(const Database &database, const QString &table);
    // Puts a deleted record back, with its old id when no record has it now, else with a
    // new one; returns the id it got. The deletion counts as taken back.
    static qint64 restoreDeleted(const Database &database, const Change &change);
    // Forgets the deletions of table: they can no longer be restored nor taken back.
    static void emptyBin(const Database &database, const QString &table);

    // fields: the table's field names in their order (the JSON objects keep none).
    static QString describe(const Change &change, const QStringList &fields = {});

    static QString actionToken(Action action); // "add", "change", "delete"
    static std::optional<Action> actionFrom(const QString &token);
};

} // namespace engine
