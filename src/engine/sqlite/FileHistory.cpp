/*
 * Keeps a log of record changes in a table of the database file itself and takes single changes
 * back from it. Before a change is logged, encode turns a record's raw values into a JSON object;
 * write stores the states before and after as text, and the readers parse them back into
 * History::Change. undo and restoreDeleted check the log and the user's table, write the old
 * values back and mark the log row as undone, all in one transaction. A log table whose columns
 * differ from the expected ones is refused, never adapted.
 */
#include "FileHistory.h"

#include "FileConnection.h"
#include "Schema.h"
#include "SqliteStatement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <sqlite3.h>

namespace engine::sqlite::filehistory {

namespace {

// AUTOINCREMENT keeps SQLite from giving out a change_id again after rows are deleted, so a higher
// id is always a later change. The ordering in changes and the pruning in write both rest on that.
const QString CreateSql
    = QStringLiteral("CREATE TABLE IF NOT EXISTS filemint_history ("
                     "change_id INTEGER PRIMARY KEY AUTOINCREMENT, made TEXT NOT NULL, "
                     "user_name TEXT NOT NULL DEFAULT '', table_name TEXT NOT NULL, "
                     "record_id INTEGER NOT NULL, action TEXT NOT NULL, before TEXT, after TEXT, "
                     "undone INTEGER NOT NULL DEFAULT 0)");
// Lower case and in the order of CreateSql, because checkShape compares the whole list. A column
// added to one must be added to the other at the same place, and a file that already has the table
// keeps its old columns, since CREATE TABLE IF NOT EXISTS leaves it alone.
const QStringList Columns = {"change_id", "made",   "user_name", "table_name", "record_id",
                             "action",    "before", "after",     "undone"};

// An empty object gives a null string. QJsonObject keeps its keys sorted, so equal members give
// equal text in whatever order they were inserted.
QString text(const QJsonObject &object)
{
    return object.isEmpty()
        ? QString()
        : QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

bool sameValues(const QJsonObject &a, const QJsonObject &b)
{
    // Compares the stored form, so a record just read and one parsed from the log are judged
    // alike. Field names count too: a renamed or added field makes the two differ.
    return text(a) == text(b);
}

// The reverse of encode for one value. Bytes are the only values encode writes as an object, so
// {"bytes":"AAE="} becomes the two bytes 00 01, while a text that merely looks like JSON arrives
// here as a string.
QVariant decode(const QJsonValue &value)
{
    if (value.isObject()) {
        const QJsonValue bytes = value.toObject().value(QLatin1String("bytes"));
        if (!bytes.isString())
            throw EngineError(ErrorCode::HistoryAltered);
        return QByteArray::fromBase64(bytes.toString().toLatin1());
    }
    if (value.isArray())
        throw EngineError(ErrorCode::HistoryAltered);
    return value.toVariant(); // null, qlonglong, double or text, as encode wrote them
}

bool hasHistory(FileConnection &c)
{
    // Readers ask this first, so that a file without a log counts as one without changes and gets
    // no table just for being read.
    auto &st = c.statement(QStringLiteral(
        "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'filemint_history'"));
    const bool found = st.step() && st.columnInt(0) > 0;
    // The statement is shared and kept for the life of the connection; left on a row it would keep
    // its read lock on the file.
    st.reset();
    return found;
}

// Another tool's change of the table's columns is not guessed at.
void checkShape(FileConnection &c)
{
    // SQLite ignores case in column names, hence toLower, but order and number must match. A
    // missing table gives no rows and so fails as well, which is why changes and emptyBin call
    // hasHistory before this.
    auto &st
        = c.statement(QStringLiteral("SELECT name FROM pragma_table_info('filemint_history')"));
    QStringList names;
    while (st.step())
        names << st.column(0).toString().toLower();
    st.reset();
    if (names != Columns)
        throw EngineError(ErrorCode::HistoryAltered);
}

QJsonObject parse(const QVariant &stored)
{
    // NULL is how write stores an absent state, such as the one before an added record; it comes
    // back as an empty object.
    if (stored.isNull())
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(stored.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        throw EngineError(ErrorCode::HistoryAltered);
    return doc.object();
}

// A name for the record id that no column of the table shadows.
QString rowidName(const TableDef &def)
{
    // SQLite takes a real column of this name before the record id. A table with a field called
    // RowID is therefore addressed by _rowid_, and one that uses up all three names cannot be
    // written by id.
    for (const char *alias : {"rowid", "_rowid_", "oid"}) {
        bool shadowed = false;
        for (const FieldDef &f : def.fields)
            shadowed = shadowed || schema::sameName(f.name, QLatin1String(alias));
        if (!shadowed)
            return QLatin1String(alias);
    }
    throw EngineError(ErrorCode::NotUpdatable, def.name);
}

// The changes of table not taken back, newest first: the last one, or every deletion.
QList<History::Change> changes(FileConnection &c, const QString &table, bool deletions)
{
    QList<History::Change> out;
    if (!hasHistory(c))
        return out;
    checkShape(c);
    // Ordered by change_id rather than by time, since the clock may be set back between two
    // changes. The table name is compared with case, so it has to be spelled as it was when write
    // stored it.
    auto &st = c.statement(
        deletions
            ? QStringLiteral("SELECT change_id, made, user_name, record_id, action, before, "
                             "after FROM filemint_history WHERE table_name = ? AND undone = 0 "
                             "AND action = 'delete' ORDER BY change_id DESC")
            : QStringLiteral("SELECT change_id, made, user_name, record_id, action, before, "
                             "after FROM filemint_history WHERE table_name = ? AND undone = 0 "
                             "ORDER BY change_id DESC LIMIT 1"));
    st.bind(1, table);
    struct Row
    {
        qint64 id;
        QString made, user;
        qint64 record;
        QString action;
        QVariant before, after;
    };
    // All rows are copied and the statement reset before any is interpreted, so an altered row can
    // throw below without leaving the shared statement open.
    QList<Row> rows;
    try {
        while (st.step())
            rows.append({st.columnInt(0), st.column(1).toString(), st.column(2).toString(),
                         st.columnInt(3), st.column(4).toString(), st.column(5), st.column(6)});
        st.reset();
    } catch (...) {
        st.reset();
        throw;
    }
    for (const Row &r : rows) {
        History::Change ch;
        ch.id = r.id;
        ch.made = QDateTime::fromString(r.made, Qt::ISODateWithMs);
        // write stores UTC. A time text without a zone would be parsed as local time; this keeps
        // its digits and reads them as UTC.
        ch.made.setTimeSpec(Qt::UTC);
        ch.user = r.user;
        ch.table = table;
        ch.record = r.record;
        const std::optional<History::Action> action = History::actionFrom(r.action);
        if (!action)
            throw EngineError(ErrorCode::HistoryAltered);
        ch.action = *action;
        ch.before = parse(r.before);
        ch.after = parse(r.after);
        // An added record needs its after state, a deleted one its before state, a changed one
        // both. One row that breaks this fails the whole list instead of being skipped.
        if ((ch.action != History::Action::Add && ch.before.isEmpty())
            || (ch.action != History::Action::Delete && ch.after.isEmpty()))
            throw EngineError(ErrorCode::HistoryAltered);
        out.append(ch);
    }
    return out;
}

} // namespace

bool enabled()
{
    // write does not ask this itself: with a limit of 0 its pruning would delete the row it has
    // just inserted, along with all older ones.
    return History::limit() > 0;
}

// raw[i] must be the value of fields[i]; the longer list's surplus is ignored. Integers, doubles
// and text stay distinct so that decode can bind them back as the same kind of value.
QJsonObject encode(const QList<FieldDef> &fields, const QVector<QVariant> &raw)
{
    QJsonObject out;
    for (qsizetype i = 0; i < fields.size() && i < raw.size(); ++i) {
        const QVariant &v = raw[i];
        QJsonValue value;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            value = v.toLongLong();
            break;
        case QMetaType::Double:
            value = v.toDouble();
            break;
        case QMetaType::QByteArray:
            // Wrapped in an object because base64 as a plain string could not be told from a text
            // field.
            value = QJsonObject {
                {QStringLiteral("bytes"), QString::fromLatin1(v.toByteArray().toBase64())}};
            break;
        case QMetaType::QString:
            value = v.toString();
            break;
        default:
            value = v.isNull() ? QJsonValue() : QJsonValue(v.toString());
        }
        out.insert(fields[i].name, value);
    }
    return out;
}

void write(FileConnection &c,
           const QString &table,
           qint64 record,
           History::Action action,
           const QJsonObject &before,
           const QJsonObject &after)
{
    // The table is made with the first logged change, so a file gets it only once there is
    // something to store.
    if (!hasHistory(c)) {
        char *message = nullptr;
        const int rc
            = sqlite3_exec(c.handle(), CreateSql.toUtf8().constData(), nullptr, nullptr, &message);
        sqlite3_free(message);
        if (rc != SQLITE_OK)
            raise(c.handle(), rc);
    }
    try {
        c.runWrite(
            QStringLiteral("INSERT INTO filemint_history (made, table_name, record_id, action, "
                           "before, after) VALUES (?, ?, ?, ?, ?, ?)"),
            [&](SqliteStatement &st) {
                st.bindAll({QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), table,
                            record, History::actionToken(action),
                            before.isEmpty() ? QVariant() : QVariant(text(before)),
                            after.isEmpty() ? QVariant() : QVariant(text(after))});
            });
        // Has to be read before anything else inserts on this connection, as SQLite keeps one such
        // id per connection.
        const qint64 newest = sqlite3_last_insert_rowid(c.handle());
        // With a limit of 100 and a newest id of 250, ids up to 150 go and 151 to 250 stay. The
        // limit spans all tables and counts undone rows too; gaps in the ids leave fewer rows than
        // the limit.
        c.runWrite(QStringLiteral("DELETE FROM filemint_history WHERE change_id <= ?"),
                   [&](SqliteStatement &st) { st.bind(1, newest - History::limit()); });
    } catch (const EngineError &) {
        // A history table another tool altered is not the program's to write: the change
        // is stored without its row (undo refuses to read that table), the user's work
        // is not refused for it.
        try {
            checkShape(c);
        } catch (const EngineError &) {
            return;
        }
        // The table has the right columns, so the failure has another cause, such as a lock or a
        // full disk, and the caller must hear of it.
        throw;
    }
}

std::optional<History::Change> last(FileConnection &c, const QString &table)
{
    const QList<History::Change> rows = changes(c, table, false);
    return rows.isEmpty() ? std::nullopt : std::optional<History::Change>(rows.first());
}

QList<History::Change> deleted(FileConnection &c, const QString &table)
{
    return changes(c, table, true);
}

void emptyBin(FileConnection &c, const QString &table)
{
    if (!hasHistory(c))
        return;
    // The check shares the transaction with the deletion, so no other program can alter the table
    // in between. Deletions already undone, additions and changes stay in the log.
    c.transaction([&] {
        checkShape(c);
        c.runWrite(QStringLiteral("DELETE FROM filemint_history WHERE table_name = ? AND action = "
                                  "'delete' AND undone = 0"),
                   [&](SqliteStatement &st) { st.bind(1, table); });
    });
}

void undo(FileConnection &c, const History::Change &change)
{
    // Checks and writes run under one write lock, and an exception from any step rolls all of them
    // back.
    c.transaction([&] {
        checkShape(c);
        const auto stored = c.findStoredTable(change.table);
        if (!stored)
            throw EngineError(ErrorCode::TableNotFound, change.table);
        // The log identifies a record by its rowid, which such a table does not have.
        if (stored->withoutRowid)
            throw EngineError(ErrorCode::NotUpdatable, change.table);
        const TableDef &def = stored->def;
        const QString rowid = rowidName(def);
        const QString quotedTable = schema::quote(def.name);
        QStringList columns;
        for (const FieldDef &f : def.fields)
            columns << schema::quote(f.name);

        // The record as it is now, against what the change left.
        std::optional<QJsonObject> now;
        {
            auto &st
                = c.statement(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                  .arg(columns.join(QStringLiteral(", ")), quotedTable, rowid));
            st.bind(1, change.record);
            if (st.step()) {
                QVector<QVariant> raw(def.fields.size());
                for (int i = 0; i < def.fields.size(); ++i)
                    raw[i] = st.column(i);
                now = encode(def.fields, raw);
            }
            st.reset();
        }
        // An addition or change is undone only while the record still equals its after state: if a
        // field went from 5 to 7 and now holds 8, the undo stops here. A deletion has no after
        // state; there the id must be free.
        const bool asLeft = now && sameValues(*now, change.after);
        if (change.action == History::Action::Delete ? now.has_value() : !asLeft)
            throw EngineError(ErrorCode::ChangedSince);

        // The fields the change held, by the table's own names; a name the table lacks is
        // not the program's row.
        QStringList names;
        QList<QVariant> values;
        // The JSON keys come in sorted order, not table order, so each is looked up by name. names
        // and values grow together, which the parameter numbers below rely on.
        for (auto it = change.before.begin(); it != change.before.end(); ++it) {
            int found = -1;
            for (int i = 0; i < def.fields.size() && found < 0; ++i)
                if (schema::sameName(def.fields[i].name, it.key()))
                    found = i;
            if (found < 0)
                throw EngineError(ErrorCode::HistoryAltered);
            names << columns[found];
            values << decode(it.value());
        }
        switch (change.action) {
        case History::Action::Add:
            c.runWrite(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(quotedTable, rowid),
                       [&](SqliteStatement &st) { st.bind(1, change.record); });
            break;
        case History::Action::Change: {
            QStringList sets;
            for (const QString &n : names)
                sets << n + QStringLiteral(" = ?");
            c.runWrite(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                           .arg(quotedTable, sets.join(QStringLiteral(", ")), rowid),
                       [&](SqliteStatement &st) {
                           // With three fields the values take parameters 1 to 3 and the record id
                           // is number 4.
                           st.bindAll(values);
                           st.bind(int(values.size()) + 1, change.record);
                       });
            break;
        }
        case History::Action::Delete: {
            QStringList marks;
            // Runs to names.size() inclusive, one mark more than there are fields, for the record
            // id that comes first.
            for (qsizetype i = 0; i <= names.size(); ++i)
                marks << QStringLiteral("?");
            c.runWrite(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(quotedTable,
                                (QStringList {rowid} + names).join(QStringLiteral(", ")),
                                marks.join(QStringLiteral(", "))),
                       [&](SqliteStatement &st) {
                           st.bind(1, change.record);
                           st.bindAll(values, 2);
                       });
            break;
        }
        }
        // Taken back already (by another window, or another program): the transaction
        // takes this second one back.
        c.runWrite(QStringLiteral(
                       "UPDATE filemint_history SET undone = 1 WHERE change_id = ? AND undone = 0"),
                   [&](SqliteStatement &st) { st.bind(1, change.id); });
        // Counts the rows of the UPDATE just run, so no other write may come between. It is also 0
        // when the log row has been pruned or emptied away meanwhile.
        if (sqlite3_changes(c.handle()) == 0)
            throw EngineError(ErrorCode::ChangedSince);
    });
}

// Unlike undo, does not fail when the deleted record's id is in use again: the record then gets a
// new id. Deleted record 12 returns as 12 if that is free, otherwise under another such as 21; the
// id used is returned.
qint64 restoreDeleted(FileConnection &c, const History::Change &change)
{
    if (change.action != History::Action::Delete)
        throw EngineError(ErrorCode::HistoryAltered);
    qint64 id = change.record;
    c.transaction([&] {
        checkShape(c);
        const auto stored = c.findStoredTable(change.table);
        if (!stored)
            throw EngineError(ErrorCode::TableNotFound, change.table);
        if (stored->withoutRowid)
            throw EngineError(ErrorCode::NotUpdatable, change.table);
        const TableDef &def = stored->def;
        const QString rowid = rowidName(def);
        const QString quotedTable = schema::quote(def.name);
        bool taken = false;
        {
            auto &st = c.statement(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(quotedTable, rowid));
            st.bind(1, change.record);
            taken = st.step();
            st.reset();
        }
        // With a new id the counter gives it: the old id's field is left out.
        QStringList names;
        QList<QVariant> values;
        for (auto it = change.before.begin(); it != change.before.end(); ++it) {
            const FieldDef *field = nullptr;
            for (const FieldDef &f : def.fields)
                if (!field && schema::sameName(f.name, it.key()))
                    field = &f;
            if (!field)
                throw EngineError(ErrorCode::HistoryAltered);
            // The old number belongs to another record now, and inserting it again would collide
            // with that one.
            if (taken && field->isAutoIncrement())
                continue;
            names << schema::quote(field->name);
            values << decode(it.value());
        }
        if (!taken) {
            names.prepend(rowid);
            values.prepend(change.record);
        }
        QStringList marks;
        for (qsizetype i = 0; i < names.size(); ++i)
            marks << QStringLiteral("?");
        // Nothing is left to name when the id is taken and the automatic field was the only one;
        // SQLite accepts no empty column list, so that case needs its own statement.
        c.runWrite(names.isEmpty()
                       ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quotedTable)
                       : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(quotedTable, names.join(QStringLiteral(", ")),
                                  marks.join(QStringLiteral(", "))),
                   [&](SqliteStatement &st) { st.bindAll(values); });
        id = sqlite3_last_insert_rowid(c.handle());
        // Taken back already (by another window, or another program): the transaction
        // takes this second one back.
        c.runWrite(QStringLiteral(
                       "UPDATE filemint_history SET undone = 1 WHERE change_id = ? AND undone = 0"),
                   [&](SqliteStatement &st) { st.bind(1, change.id); });
        // Since a taken id is no obstacle here, this check alone keeps a second restore of the
        // same deletion from adding a duplicate under a new id.
        if (sqlite3_changes(c.handle()) == 0)
            throw EngineError(ErrorCode::ChangedSince);
    });
    return id;
}

} // namespace engine::sqlite::filehistory
