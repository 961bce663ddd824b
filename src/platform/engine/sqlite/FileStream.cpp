/*
 * Reads the records of a table or a translated SELECT one row at a time, and appends records given
 * as text, both directly through SQLite's C API on a shared FileConnection. The reading
 * constructor settles table, filter and order and prepares the query; the first next() binds the
 * parameters, and each call steps to one row, whose values can be read until the following step.
 * Counting uses a separate statement built from the same FROM and WHERE text. The appending
 * constructor prepares a single INSERT, after which the caller fills one slot per field with set()
 * and then calls store() to bind all the slots and run it.
 */
#include "FileStream.h"

#include "platform/engine/EngineError.h"
#include "platform/engine/FieldValues.h"
#include "platform/engine/sqlite/FileConnection.h"
#include "platform/engine/sqlite/Schema.h"
#include "platform/engine/sqlite/SqliteStatement.h"
#include "platform/engine/sqlite/StatementTranslator.h"
#include "platform/engine/sqlite/Storage.h"

#include <QDate>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <exception>

#include <sqlite3.h>

namespace engine::sqlite {

FileStream::~FileStream()
{
    // A stream dropped halfway still has its read open, and finalizing ends it. The connection
    // member is released only after this body, so the statement goes before the connection can
    // close.
    if (rows)
        sqlite3_finalize(rows);
}

// Lets the stream's handler run during one step, every 100,000 instructions of SQLite's
// (well under a millisecond, and a small share of it). Nothing may be thrown through
// SQLite, so a throw or a false answer interrupts the step and is raised after it.
class FileStream::Watch
{
public:
    Watch(sqlite3 *db, const Recordset::ProgressHandler &handler)
        : m_db(db)
        , m_handler(handler)
    {
        // SQLite holds one progress handler per connection, so this replaces whatever was
        // registered. An empty handler registers nothing, and raiseIfStopped() then has nothing to
        // raise.
        if (m_handler)
            sqlite3_progress_handler(m_db, 100000, &Watch::call, this);
    }
    ~Watch()
    {
        // SQLite keeps the address of this object, so it must be unregistered before the object
        // goes; otherwise a later statement on the connection would call into a dead Watch.
        if (m_handler)
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }
    // A copy would have another address than the one registered, and its destructor would remove
    // the handler while the first object still needs it.
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    // After the step: what the handler asked for, or what it threw.
    void raiseIfStopped() const
    {
        // When the handler throws, the assignment to m_cancelled never happens, so at most one of
        // the two is set by the call that stops the step.
        if (m_error)
            std::rethrow_exception(m_error);
        if (m_cancelled)
            throw EngineError(ErrorCode::ReadCancelled);
    }

private:
    static int call(void *self)
    {
        auto &w = *static_cast<Watch *>(self);
        try {
            // A true answer means carry on. The handler is passed 0 on each of these calls.
            w.m_cancelled = !w.m_handler(0);
        } catch (...) {
            w.m_error = std::current_exception();
        }
        // A nonzero result makes SQLite end the running step with an error code, which is what
        // leads the callers to raiseIfStopped().
        return w.m_cancelled || w.m_error ? 1 : 0;
    }

    sqlite3 *m_db;
    const Recordset::ProgressHandler &m_handler;
    bool m_cancelled = false;
    std::exception_ptr m_error;
};

void FileStream::check(int rc) const
{
    if (rc != SQLITE_OK)
        sqlite::raise(connection->handle(), rc);
}

// Parameters are numbered from 1 in SQLite, so params[0] goes to parameter 1. SQLite refuses to
// bind to a statement in the middle of its rows, so this has to run before the first step.
void FileStream::bind()
{
        for (int i = 0; i < params.size(); ++i) {
            const QVariant &v = params[i];
            int rc;
            switch (v.typeId()) {
            case QMetaType::Bool:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                rc = sqlite3_bind_int64(rows, i + 1, v.toLongLong());
                break;
            case QMetaType::Double:
                rc = sqlite3_bind_double(rows, i + 1, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite take its own copy: b is gone at the end of this
                // case, long before the step reads the value. The text below needs it for the same
                // reason.
                rc = sqlite3_bind_blob(rows, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default:
                // A QVariant without a value has none of the types above and ends up here as NULL;
                // other types are bound in their text form.
                if (v.isNull()) {
                    rc = sqlite3_bind_null(rows, i + 1);
                } else {
                    const QByteArray t = v.toString().toUtf8();
                    rc = sqlite3_bind_text(rows, i + 1, t.constData(), int(t.size()),
                                           SQLITE_TRANSIENT);
                }
            }
            check(rc);
        }
}

namespace {
// Record order as the record sets keep it: the record id, or for a table without one
// (WITHOUT ROWID) its primary key.
QString recordOrder(FileConnection &c, const TableDef &def)
{
    // This statement is kept by the connection and shared, so it is reset as soon as the answer is
    // read. Left unreset, it would keep a read open on the file.
    auto &wr = c.statement(QStringLiteral("SELECT wr FROM pragma_table_list(?)"));
    wr.bind(1, def.name);
    const bool withoutRowid = wr.step() && wr.columnInt(0) != 0;
    wr.reset();
    if (withoutRowid) {
        QStringList key;
        // pk is a column's place in the primary key counting from 1, and 0 outside it. Sorting by
        // it gives key order, not column order: for PRIMARY KEY (b, a) the result is b, then a.
        auto &pk = c.statement(QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
        pk.bind(1, def.name);
        while (pk.step())
            key << sqlite::schema::quote(pk.column(0).toString());
        pk.reset();
        return key.join(u',');
    }
    // A column may shadow one of the record id's names.
    for (const char *name : {"rowid", "_rowid_", "oid"}) {
        bool shadowed = false;
        for (const FieldDef &f : def.fields)
            shadowed = shadowed || sqlite::schema::sameName(f.name, QLatin1String(name));
        // The first free name wins: a table with a column called RowId is ordered by _rowid_,
        // because in SQL the plain name would mean that column.
        if (!shadowed)
            return QLatin1String(name);
    }
    return QStringLiteral("1"); // no usable record id: file order
}
} // namespace

FileStream::FileStream(std::shared_ptr<FileConnection> fileConnection, const QString &source)
    : connection(std::move(fileConnection))
{
    FileConnection &c = *connection;
    QString table = source.trimmed();
    QString where;
    // A source that names a table is that table, even one called "Select ...".
    if (!c.findTable(table) && sqlite::looksLikeSelect(source)) {
        // The translator looks up tables through this connection and hands back the table, the
        // condition as SQL and its values. The values stay apart from the SQL text and are bound
        // in params order.
        const sqlite::TranslatedStatement t = sqlite::translateSelect(
            source, [&c](const QString &name) { return c.tableDef(name); });
        table = t.table;
        where = t.whereSql;
        params = t.params;
    }
    const TableDef def = c.tableDef(table);
    fieldList = def.fields;
    QStringList columns;
    for (const FieldDef &f : fieldList)
        columns << sqlite::schema::quote(f.name);
    // Kept as a member because count() puts its own SELECT in front of it; sharing the text keeps
    // both statements on the same records and the same parameter numbers.
    from = QStringLiteral(" FROM ") + sqlite::schema::quote(def.name)
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    // The columns are named one by one in fieldList order, so result column i is fieldList[i].
    // next() and value() both index by that.
    const QByteArray sql = (QStringLiteral("SELECT ") + columns.join(u',') + from
                            + QStringLiteral(" ORDER BY ") + recordOrder(c, def))
                               .toUtf8();
    // Only prepared here; nothing is bound or read until next(). If this fails SQLite sets rows to
    // null, so the throwing constructor leaves no statement behind.
    check(sqlite3_prepare_v2(c.handle(), sql.constData(), int(sql.size()), &rows, nullptr));
}

// Uses a statement of its own, so it neither moves nor resets the row that next() stands on.
qint64 FileStream::count()
{
    sqlite::SqliteStatement st(connection->handle(), QStringLiteral("SELECT count(*)") + from);
    st.bindAll(params);
    qint64 n = 0;
    Watch watch(connection->handle(), progress);
    try {
        n = st.step() ? st.columnInt(0) : 0;
    } catch (const EngineError &) {
        // An interrupted step arrives here as an ordinary SQLite error. If the handler caused it,
        // its own exception or ReadCancelled is thrown instead; any other error goes on unchanged.
        watch.raiseIfStopped();
        throw;
    }
    st.reset();
    return n;
}

bool FileStream::next(QList<RecordStream::Raw> &values)
{
    using Raw = RecordStream::Raw;
    // Bound once only: sqlite3_reset keeps the bound values, so they last as long as the
    // statement.
    if (!started) {
        bind();
        started = true;
    }
    int rc;
    {
        Watch watch(connection->handle(), progress);
        rc = sqlite3_step(rows);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // Resetting first ends the failed read before an exception leaves. rc still holds the
            // step's code for the raise further down, which is reached when the handler was not
            // the cause.
            sqlite3_reset(rows);
            watch.raiseIfStopped();
        }
    }
    if (rc == SQLITE_DONE) {
        sqlite3_reset(rows); // ends the read transaction
        return false;
    }
    if (rc != SQLITE_ROW)
        sqlite::raise(connection->handle(), rc);
    // Text and blob entries point into SQLite's memory for the current row and are not copied.
    // They hold until the next step, reset or finalize, so a caller that keeps them longer must
    // copy them.
    values.resize(fieldList.size());
    for (int i = 0; i < fieldList.size(); ++i) {
        Raw &r = values[i];
        switch (sqlite3_column_type(rows, i)) {
        case SQLITE_INTEGER:
            r.kind = Raw::Integer;
            r.integer = sqlite3_column_int64(rows, i);
            break;
        case SQLITE_FLOAT:
            r.kind = Raw::Real;
            r.real = sqlite3_column_double(rows, i);
            break;
        case SQLITE_TEXT:
            r.kind = Raw::Text;
            // The text is fetched before its length: sqlite3_column_text may convert to UTF-8, and
            // the byte count must be that of the converted form.
            r.data = reinterpret_cast<const char *>(sqlite3_column_text(rows, i));
            r.size = sqlite3_column_bytes(rows, i);
            break;
        case SQLITE_BLOB:
            r.kind = Raw::Blob;
            r.data = static_cast<const char *>(sqlite3_column_blob(rows, i));
            r.size = sqlite3_column_bytes(rows, i);
            break;
        default:
            // Only kind is set here. The list is reused between rows, so the other members may
            // still hold an earlier row's value, and kind has to be looked at first.
            r.kind = Raw::Null;
        }
    }
    return true;
}

// Reads one field of the row that next() last moved to, so it is valid only after next() returned
// true. Unlike the raw values, the result owns its text or bytes and is converted to the field's
// type.
QVariant FileStream::value(int field) const
{
    QVariant stored;
    switch (sqlite3_column_type(rows, field)) {
    case SQLITE_INTEGER:
        stored = QVariant(qint64(sqlite3_column_int64(rows, field)));
        break;
    case SQLITE_FLOAT:
        stored = QVariant(sqlite3_column_double(rows, field));
        break;
    case SQLITE_TEXT:
        stored = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(rows, field)),
                                   sqlite3_column_bytes(rows, field));
        break;
    case SQLITE_BLOB:
        stored = QByteArray(static_cast<const char *>(sqlite3_column_blob(rows, field)),
                            sqlite3_column_bytes(rows, field));
        break;
    default:
        break;
    }
    return sqlite::fromStorage(fieldList[field], stored);
}

namespace {

// Digits, an optional sign and an optional point: the plain form of numbers in exchanged files.
struct PlainNumber
{
    bool negative = false;
    // Views into the scanned text, which must outlive them.
    QStringView whole, fraction;
};

// Accepts the text only if all of it fits. "-12.50" gives negative, whole "12" and fraction "50";
// "5." and ".5" pass with one part empty; "-", "." and "1e5" are refused.
bool scanPlain(QStringView t, PlainNumber &n)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) {
        n.negative = t[i] == u'-';
        ++i;
    }
    const qsizetype w = i;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
        ++i;
    n.whole = t.mid(w, i - w);
    if (i < t.size() && t[i] == u'.') {
        const qsizetype f = ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9')
            ++i;
        n.fraction = t.mid(f, i - f);
    }
    return i == t.size() && !(n.whole.isEmpty() && n.fraction.isEmpty());
}

// Expects digits only and does not check for overflow, so callers limit the length first. An empty
// view gives 0, which lets ".5" work as an amount.
qint64 digitsValue(QStringView digits)
{
    qint64 v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

} // namespace

namespace {
// As a record write through a record set (FileConnection::runWrite): the insert compiles
// the table's triggers, which other tools write with double-quoted texts. On for the
// appender's life, where SQLite may compile the insert again after a schema change; not
// switched around each record, since each switch has every kept statement compiled anew.
void triggerQuotes(sqlite3 *db, bool on)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, on ? 1 : 0, nullptr);
}
} // namespace

FileAppender::~FileAppender()
{
    if (insert) {
        // Finalized before the setting is switched back, so the INSERT is never compiled without
        // it.
        sqlite3_finalize(insert);
        triggerQuotes(connection->handle(), false);
    }
}

void FileAppender::check(int rc) const
{
    if (rc != SQLITE_OK)
        sqlite::raise(connection->handle(), rc);
}

FileAppender::FileAppender(std::shared_ptr<FileConnection> fileConnection, const QString &table,
                           const QList<FieldDef> &appended, RecordAppender::Conversion conversion)
    : connection(std::move(fileConnection)), fields(appended), convert(std::move(conversion))
{
    FileConnection &c = *connection;
    c.checkWritable();
    const TableDef def = c.tableDef(table);
    // One slot per appended field, in the order of the INSERT's marks: slot k is bound to
    // parameter k + 1.
    pending.resize(fields.size());
    QStringList columns, marks;
    for (const FieldDef &f : fields) {
        columns << sqlite::schema::quote(f.name);
        marks << QStringLiteral("?");
    }
    // SQL allows no empty column list, so a record without any given fields needs the DEFAULT
    // VALUES form.
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlite::schema::quote(def.name))
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(sqlite::schema::quote(def.name), columns.join(u','), marks.join(u','));
    const QByteArray utf8 = sql.toUtf8();
    // Must come before the prepare, which is when the triggers are compiled.
    triggerQuotes(c.handle(), true);
    const int rc = sqlite3_prepare_v2(c.handle(), utf8.constData(), int(utf8.size()), &insert, nullptr);
    if (rc != SQLITE_OK) {
        // The destructor does not run when a constructor throws, so the setting is taken back here
        // before check() raises the error.
        triggerQuotes(c.handle(), false);
        check(rc);
    }
}

// Lets many store() calls share one commit. With no transaction open, SQLite commits each inserted
// record by itself, which is far slower.
void FileAppender::transaction(const std::function<void()> &work)
{
    connection->transaction(work);
}

// Settles the common plain forms here, without the cost of the general conversion. A branch that
// succeeds returns; one that does not breaks out to the conversion at the end, so no value is
// refused in the switch itself.
void FileAppender::set(int k, const QString &text)
{
    const FieldDef &f = fields[k];
    Slot &slot = pending[k];
    slot.kind = Slot::Null;
    if (f.type == Text || f.type == Memo) {
        // Empty text is stored as NULL. Text fields are not trimmed, so a value of blanks stays as
        // it is, while the other types treat blanks as empty.
        if (text.isEmpty())
            return;
        // A size of 0 or less sets no limit here, and Memo fields ignore it.
        if (f.type == Memo || f.size <= 0 || text.size() <= f.size) {
            slot.kind = Slot::Text;
            slot.text = text;
            return;
        }
    } else {
        const QStringView t = QStringView(text).trimmed();
        if (t.isEmpty())
            return;
        PlainNumber n;
        switch (f.type) {
        case Boolean:
            if (t.compare(u"yes", Qt::CaseInsensitive) == 0
                || t.compare(u"true", Qt::CaseInsensitive) == 0
                || t.compare(u"no", Qt::CaseInsensitive) == 0
                || t.compare(u"false", Qt::CaseInsensitive) == 0) {
                slot.kind = Slot::Integer;
                slot.integer
                    = (t[0] == u'y' || t[0] == u'Y' || t[0] == u't' || t[0] == u'T') ? 1 : 0;
                return;
            }
            break;
        case Byte:
        case Integer:
        case Long:
            // Twelve digits cannot overflow qint64, so the range test below works on the true
            // value. "3." counts as 3, "3.0" goes to the conversion, and so does "300" for a Byte,
            // being above 255.
            if (scanPlain(t, n) && n.fraction.isEmpty() && !n.whole.isEmpty()
                && n.whole.size() <= 12) {
                const qint64 v = n.negative ? -digitsValue(n.whole) : digitsValue(n.whole);
                const qint64 lo = f.type == Byte ? 0 : f.type == Integer ? -32768 : -2147483648LL;
                const qint64 hi = f.type == Byte ? 255 : f.type == Integer ? 32767 : 2147483647LL;
                if (v >= lo && v <= hi) {
                    slot.kind = Slot::Integer;
                    slot.integer = v;
                    return;
                }
            }
            break;
        case Currency:
            // Counts in ten-thousandths: "-12.5" gives 120000 + 5 * 1000 = 125000, stored as
            // -12.5. With at most 11 whole digits the total stays below 2^53, so it is exact as a
            // double and only the final division rounds.
            if (scanPlain(t, n) && n.whole.size() <= 11 && n.fraction.size() <= 4) {
                qint64 v = digitsValue(n.whole) * 10000;
                qint64 scale = 1000;
                for (QChar c : n.fraction) {
                    v += (c.unicode() - u'0') * scale;
                    scale /= 10;
                }
                slot.kind = Slot::Real; // stored as the amount rounded to four decimals
                slot.real = double(n.negative ? -v : v) / 10000.0;
                return;
            }
            break;
        case Double:
            if (scanPlain(t, n)) {
                const QByteArray latin = t.toLatin1();
                // std::from_chars takes a minus but no plus sign, so a leading plus is skipped. It
                // ignores the locale, so the point is always the decimal sign.
                const char *begin = latin.constData() + (latin.startsWith('+') ? 1 : 0);
                double d = 0;
                const auto r = std::from_chars(begin, latin.constData() + latin.size(), d);
                if (r.ec == std::errc() && r.ptr == latin.constData() + latin.size()
                    && std::isfinite(d)) {
                    slot.kind = Slot::Real;
                    slot.real = d;
                    return;
                }
            }
            break;
        case Date:
            if (values::isIsoDate(t)) {
                slot.kind = Slot::Text;
                slot.text = t.toString();
                return;
            }
            break;
        default:
            break;
        }
    }
    // Every other form, and every value that does not fit: the engine's conversion
    // decides, and its error names what is wrong.
    slot.other = sqlite::toStorage(f, convert(f, text));
    // Set only after the conversion has succeeded. If that throws, the slot stays Null as set at
    // the top and does not keep the previous record's value.
    slot.kind = Slot::Other;
}

// Binds every slot anew and inserts one record. The slots are not cleared afterwards, so a field
// that is not set again for the next record repeats its last value.
void FileAppender::store()
{
    sqlite3_stmt *st = insert;
    for (int i = 0; i < pending.size(); ++i) {
        const Slot &slot = pending[i];
        int rc = SQLITE_OK;
        switch (slot.kind) {
        case Slot::Null:
            rc = sqlite3_bind_null(st, i + 1);
            break;
        case Slot::Integer:
            rc = sqlite3_bind_int64(st, i + 1, slot.integer);
            break;
        case Slot::Real:
            rc = sqlite3_bind_double(st, i + 1, slot.real);
            break;
        case Slot::Text:
            // The length is in bytes, two per UTF-16 unit: "abc" gives 6. SQLITE_STATIC avoids a
            // copy, which works because slot.text stays untouched in pending until the step below
            // is over.
            rc = sqlite3_bind_text16(st, i + 1, slot.text.utf16(), int(slot.text.size() * 2),
                                     SQLITE_STATIC);
            break;
        case Slot::Other: {
            const QVariant &v = slot.other;
            // The values here come from temporaries that end with each statement, so texts and
            // blobs are copied by SQLite. Whatever is not null, double, text or bytes is bound as
            // an integer.
            if (v.isNull())
                rc = sqlite3_bind_null(st, i + 1);
            else if (v.typeId() == QMetaType::Double)
                rc = sqlite3_bind_double(st, i + 1, v.toDouble());
            else if (v.typeId() == QMetaType::QString)
                rc = sqlite3_bind_text16(st, i + 1, v.toString().utf16(),
                                         int(v.toString().size() * 2), SQLITE_TRANSIENT);
            else if (v.typeId() == QMetaType::QByteArray)
                rc = sqlite3_bind_blob(st, i + 1, v.toByteArray().constData(),
                                       int(v.toByteArray().size()), SQLITE_TRANSIENT);
            else
                rc = sqlite3_bind_int64(st, i + 1, v.toLongLong());
            break;
        }
        }
        check(rc);
    }
    const int rc = sqlite3_step(st);
    // Reset whether or not the insert worked, since the next record cannot be bound before that.
    // The step's own code is kept in rc for the error.
    sqlite3_reset(st);
    if (rc != SQLITE_DONE)
        sqlite::raise(connection->handle(), rc);
}

} // namespace engine::sqlite
