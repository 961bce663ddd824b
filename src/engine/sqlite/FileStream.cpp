/*
 * Reads records out of an SQLite file one row at a time, and writes new ones into it many rows to
 * a statement. On the reading side the source, a table, a SELECT or a join, becomes one prepared
 * query; next() steps it and value() converts a field of the row it stopped on, while count() runs
 * a separate query over the same FROM and parameters. On the writing side set() fills the slots of
 * one pending record, store() moves that record to the batch and flush() inserts the batch. Texts
 * of a batch share one byte buffer that slots refer to by offset, so whatever drops bytes from its
 * front must also shift the slots that stay. The appender's work belongs inside transaction(),
 * which flushes the last partial batch before the connection's transaction ends.
 */
#include "FileStream.h"

#include "JoinSql.h"

#include "FileConnection.h"
#include "Schema.h"
#include "SqliteStatement.h"
#include "StatementTranslator.h"
#include "Storage.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QDate>
#include <QRegularExpression>
#include <QStringList>

#include <charconv>
#include <cmath>
#include <exception>

#include <sqlite3.h>

namespace engine::sqlite {

// The body runs before the connection member is released, so the statement is finalized while the
// stream still holds its database handle.
FileStream::~FileStream()
{
    if (rows)
        sqlite3_finalize(rows);
}

// Lets the stream's handler run during one step, every 100,000 instructions of SQLite's
// (well under a millisecond, and a small share of it). Nothing may be thrown through
// SQLite, so a throw or a false answer interrupts the step and is raised after it.
class FileStream::Watch
{
public:
    // The handler is kept by reference and must outlive the watch. SQLite has one progress handler
    // for a connection, so a watch spans a single step and its destructor clears the slot again;
    // an empty handler installs nothing.
    Watch(sqlite3 *db, const Recordset::ProgressHandler &handler)
        : m_db(db)
        , m_handler(handler)
    {
        if (m_handler)
            sqlite3_progress_handler(m_db, 100000, &Watch::call, this);
    }
    ~Watch()
    {
        if (m_handler)
            sqlite3_progress_handler(m_db, 0, nullptr, nullptr);
    }
    Watch(const Watch &) = delete;
    Watch &operator=(const Watch &) = delete;

    // After the step: what the handler asked for, or what it threw.
    void raiseIfStopped() const
    {
        // An exception from the handler goes first, with its own type kept; a plain false answer
        // becomes ReadCancelled. When neither happened this returns, and the caller raises
        // SQLite's own error.
        if (m_error)
            std::rethrow_exception(m_error);
        if (m_cancelled)
            throw EngineError(ErrorCode::ReadCancelled);
    }

private:
    // A nonzero result makes the running sqlite3_step fail with SQLITE_INTERRUPT. If the handler
    // throws, m_cancelled keeps its old value and m_error alone stops the step.
    static int call(void *self)
    {
        auto &w = *static_cast<Watch *>(self);
        try {
            w.m_cancelled = !w.m_handler(0);
        } catch (...) {
            w.m_error = std::current_exception();
        }
        return w.m_cancelled || w.m_error ? 1 : 0;
    }

    sqlite3 *m_db;
    const Recordset::ProgressHandler &m_handler;
    bool m_cancelled = false;
    std::exception_ptr m_error;
};

// For calls that answer SQLITE_OK on success, such as prepare and bind. A step answers SQLITE_ROW
// or SQLITE_DONE instead, so its result must not be passed here.
void FileStream::check(int rc) const
{
    if (rc != SQLITE_OK)
        sqlite::raise(connection->handle(), rc);
}

void FileStream::bind()
{
    // SQLite numbers parameters from 1, so params[0] goes to parameter 1. Blobs and texts are
    // bound as SQLITE_TRANSIENT because the local byte arrays die at the end of their block, long
    // before the step reads them.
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
            rc = sqlite3_bind_blob(rows, i + 1, b.constData(), int(b.size()), SQLITE_TRANSIENT);
            break;
        }
        // Types without a case of their own go in as their text form, in UTF-8, and null ones as
        // NULL.
        default:
            if (v.isNull()) {
                rc = sqlite3_bind_null(rows, i + 1);
            } else {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text(rows, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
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
    // The wr column is 1 for a WITHOUT ROWID table. When the query gives no row, the table is
    // treated as one with a record id. The statement belongs to the connection, which hands it out
    // again, so it is reset as soon as it has been read.
    auto &wr = c.statement(QStringLiteral("SELECT wr FROM pragma_table_list(?)"));
    wr.bind(1, def.name);
    const bool withoutRowid = wr.step() && wr.columnInt(0) != 0;
    wr.reset();
    if (withoutRowid) {
        QStringList key;
        // The pk column holds a column's place within the key, counted from 1, so a key declared
        // as (b, a) is ordered by b and then a, whatever the order of the columns in the table.
        auto &pk = c.statement(
            QStringLiteral("SELECT name FROM pragma_table_info(?) WHERE pk > 0 ORDER BY pk"));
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
        if (!shadowed)
            return QLatin1String(name);
    }
    return QStringLiteral("1"); // no usable record id: file order
}
} // namespace

// Prepares the query but binds nothing: next() binds at its first call. The text from FROM up to
// the ordering is kept in from, with its values in params, so that count() counts the same records
// that the stream reads.
FileStream::FileStream(std::shared_ptr<FileConnection> fileConnection, const QString &source)
    : connection(std::move(fileConnection))
{
    FileConnection &c = *connection;
    if (const auto join = Database::parseJoin(source)) {
        const JoinSql j = JoinSql::make(c, *join);
        fieldList = j.fields;
        from = j.from;
        params = j.params;
        const QByteArray sql = (QStringLiteral("SELECT ") + j.columns.join(u',') + from
                                + QStringLiteral(" ORDER BY ") + j.order)
                                   .toUtf8();
        check(sqlite3_prepare_v2(c.handle(), sql.constData(), int(sql.size()), &rows, nullptr));
        return;
    }
    QString table = source.trimmed();
    // For a plain table both stay empty, and the query has no WHERE and is ordered by the record
    // order alone.
    QString where, order;
    // A source that names a table is that table, even one called "Select ...".
    if (!c.findTable(table) && sqlite::looksLikeSelect(source)) {
        const sqlite::TranslatedStatement t = sqlite::translateSelect(
            source, [&c](const QString &name) { return c.tableDef(name); }, {}, true);
        table = t.table;
        where = t.whereSql;
        params = t.params;
        order = t.orderSql;
    }
    const TableDef def = c.tableDef(table);
    fieldList = def.fields;
    QStringList columns;
    for (const FieldDef &f : fieldList)
        columns << sqlite::schema::quote(f.name);
    from = QStringLiteral(" FROM ") + sqlite::schema::quote(def.name)
        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where);
    // The record order follows the source's own ordering as a tie-break: a source sorted by City
    // ends in a City term, a comma and rowid, so records of the same city come in a settled order.
    const QByteArray sql
        = (QStringLiteral("SELECT ") + columns.join(u',') + from + QStringLiteral(" ORDER BY ")
           + (order.isEmpty() ? QString() : order + u',') + recordOrder(c, def))
              .toUtf8();
    check(sqlite3_prepare_v2(c.handle(), sql.constData(), int(sql.size()), &rows, nullptr));
}

// Uses a statement of its own, so counting does not move the stream's current row. When the step
// fails, the watch is asked first: a handler that stopped it has its own exception raised in place
// of SQLite's interrupt error.
qint64 FileStream::count()
{
    sqlite::SqliteStatement st(connection->handle(), QStringLiteral("SELECT count(*)") + from);
    st.bindAll(params);
    qint64 n = 0;
    Watch watch(connection->handle(), progress);
    try {
        n = st.step() ? st.columnInt(0) : 0;
    } catch (const EngineError &) {
        watch.raiseIfStopped();
        throw;
    }
    st.reset();
    return n;
}

// Text and blob pointers handed out here point into SQLite's row and hold only until the next step
// or reset, so a caller copies what it wants to keep. After a false answer the statement is reset
// with its parameters still bound; another call would read from the first record again.
bool FileStream::next(QList<RecordStream::Raw> &values)
{
    using Raw = RecordStream::Raw;
    if (!started) {
        bind();
        started = true;
    }
    int rc;
    {
        // The inner block takes the handler off the connection right after the step, before the
        // row is used. On an error the statement is reset first, so that no read stays open when
        // the exception leaves.
        Watch watch(connection->handle(), progress);
        rc = sqlite3_step(rows);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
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
    // The list is reused from row to row and a value sets just the members of its kind, so the
    // others may hold an earlier row's data. Readers must look at kind first.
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
            // The text is fetched before its length: sqlite3_column_text may convert the value to
            // UTF-8, and sqlite3_column_bytes then gives the length of that form.
            r.data = reinterpret_cast<const char *>(sqlite3_column_text(rows, i));
            r.size = sqlite3_column_bytes(rows, i);
            break;
        case SQLITE_BLOB:
            r.kind = Raw::Blob;
            r.data = static_cast<const char *>(sqlite3_column_blob(rows, i));
            r.size = sqlite3_column_bytes(rows, i);
            break;
        default:
            r.kind = Raw::Null;
        }
    }
    return true;
}

// Reads the row that next() last stopped on, so it has a meaning only after next() answered true.
// Texts and blobs are copied, unlike those of next(), and a NULL reaches fromStorage as an invalid
// QVariant.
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

// Records a batch holds at most; wide records hold fewer, within SQLite's parameters.
constexpr int RowsPerStatement = 100;
// A batch is written once its texts pass this, and a value this long is bound where the
// caller holds it rather than copied: memory follows the record, not the batch.
constexpr qsizetype BatchBytes = 1 << 20;
constexpr qsizetype OutsideFrom = 64 * 1024;

// Digits, an optional sign and an optional point: the plain form of numbers in exchanged files.
struct PlainNumber
{
    bool negative = false;
    QByteArrayView whole, fraction;
};

// Takes the text whole or not at all: "12", "-3.5", ".5" and "5." pass, while "", "+", ".", "1e3"
// and "1,000" do not. The parts are views into the caller's text.
bool scanPlain(QByteArrayView t, PlainNumber &n)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        n.negative = t[i] == '-';
        ++i;
    }
    const qsizetype w = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    n.whole = t.sliced(w, i - w);
    if (i < t.size() && t[i] == '.') {
        const qsizetype f = ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        n.fraction = t.sliced(f, i - f);
    }
    return i == t.size() && !(n.whole.isEmpty() && n.fraction.isEmpty());
}

// There is no overflow check, so callers limit the digits first: 12 for whole numbers and 11 for
// currency, both far inside 64 bits. No digits give 0, which makes ".5" work as a currency amount.
qint64 digitsValue(QByteArrayView digits)
{
    qint64 v = 0;
    for (char c : digits)
        v = v * 10 + (c - '0');
    return v;
}

bool asciiBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Blanks cut from both ends as QString::trimmed cuts them; false when an end is not ASCII,
// where Unicode's blanks would need the full rules.
bool trimmedAscii(QByteArrayView t, QByteArrayView &out)
{
    // " 42" with a tab after it gives "42", and a text of blanks alone gives an empty view and
    // true. A no-break space at the end is a byte from 0x80 up, so the answer is false and set()
    // leaves the value to other().
    qsizetype b = 0, e = t.size();
    while (b < e && asciiBlank(t[b]))
        ++b;
    while (e > b && asciiBlank(t[e - 1]))
        --e;
    if (b < e && (uchar(t[b]) >= 0x80 || uchar(t[e - 1]) >= 0x80))
        return false;
    out = t.sliced(b, e - b);
    return true;
}

// Characters (code points) of valid UTF-8, no more than limit + 1 counted.
qsizetype characters(QByteArrayView utf8, qsizetype limit)
{
    // Continuation bytes have the form 10xxxxxx and are skipped. With a limit of 2, "abcd" stops
    // at 3, which is enough to know that the text is too long.
    qsizetype n = 0;
    for (char c : utf8)
        if ((uchar(c) & 0xC0) != 0x80 && ++n > limit)
            break;
    return n;
}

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
    if (many)
        sqlite3_finalize(many);
    if (single) {
        sqlite3_finalize(single);
        triggerQuotes(connection->handle(), false);
    }
}

void FileAppender::check(int rc) const
{
    if (rc != SQLITE_OK)
        sqlite::raise(connection->handle(), rc);
}

FileAppender::FileAppender(std::shared_ptr<FileConnection> fileConnection,
                           const QString &table,
                           const QList<FieldDef> &appended,
                           RecordAppender::Conversion conversion)
    : connection(std::move(fileConnection))
    , fields(appended)
    , convert(std::move(conversion))
{
    FileConnection &c = *connection;
    c.checkWritable();
    const TableDef def = c.tableDef(table);
    tableName = def.name;
    pending.resize(fields.size());
    if (!fields.isEmpty()) {
        // Passing -1 reads the limit without changing it. With 999 parameters and 30 fields a
        // batch holds 33 records; with 5 fields the quotient is 199 and RowsPerStatement cuts it
        // to 100. A table without appended fields stays at 1, since DEFAULT VALUES inserts a
        // single row.
        const int parameters = sqlite3_limit(c.handle(), SQLITE_LIMIT_VARIABLE_NUMBER, -1);
        rowsPerBatch = qBound(1, parameters / int(fields.size()), RowsPerStatement);
        // A rule that keeps what a failed statement wrote before (FAIL), or ends the whole
        // transaction (ROLLBACK), would leave a batch's failing record unknown: such a
        // table of another tool takes its records one a statement.
        static const QRegularExpression keeps(
            QStringLiteral("\\b(CONFLICT|OR|RAISE\\s*\\()\\s*(FAIL|ROLLBACK)\\b"),
            QRegularExpression::CaseInsensitiveOption);
        // Covers the table's own definition along with its indexes and triggers; automatic indexes
        // have no SQL and are left out. The pattern may also match inside a comment or a text,
        // which costs speed and nothing else.
        auto &rules = c.statement(QStringLiteral(
            "SELECT sql FROM sqlite_master WHERE tbl_name = ? COLLATE NOCASE AND sql NOT NULL"));
        rules.bind(1, def.name);
        while (rules.step())
            if (keeps.match(rules.column(0).toString()).hasMatch())
                rowsPerBatch = 1;
        rules.reset();
    }
    triggerQuotes(c.handle(), true);
    // The destructor does not run for an object whose constructor threw, so the setting has to be
    // put back here.
    try {
        single = prepareInsert(1);
    } catch (...) {
        triggerQuotes(c.handle(), false);
        throw;
    }
}

// Two fields and three rows give VALUES (?,?),(?,?),(?,?). Parameters are numbered from left to
// right, and insertBatch() relies on that to find where a row begins.
sqlite3_stmt *FileAppender::prepareInsert(int rows)
{
    QString sql;
    if (fields.isEmpty()) {
        sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(sqlite::schema::quote(tableName));
    } else {
        QStringList columns;
        for (const FieldDef &f : fields)
            columns << sqlite::schema::quote(f.name);
        QString row = QStringLiteral("(?");
        for (qsizetype i = 1; i < fields.size(); ++i)
            row += QStringLiteral(",?");
        row += u')';
        sql = QStringLiteral("INSERT INTO %1 (%2) VALUES ")
                  .arg(sqlite::schema::quote(tableName), columns.join(u','));
        sql.reserve(sql.size() + rows * (row.size() + 1));
        for (int r = 0; r < rows; ++r) {
            if (r)
                sql += u',';
            sql += row;
        }
    }
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    check(sqlite3_prepare_v3(connection->handle(), utf8.constData(), int(utf8.size()),
                             SQLITE_PREPARE_PERSISTENT, &st, nullptr));
    return st;
}

// The flush runs inside the transaction, so the last partial batch shares its fate. After any
// exception the buffered records and the half-set one are dropped, or they would slip into the
// next transaction; failed is kept, so that failedMark() can still name the record.
void FileAppender::transaction(const std::function<void()> &work)
{
    failed.reset();
    try {
        connection->transaction([&] {
            work();
            flush();
        });
    } catch (...) {
        batch.clear();
        marks.clear();
        bytes.clear();
        std::fill(pending.begin(), pending.end(), Slot());
        pendingOutside = false;
        throw;
    }
}

// Keeps an offset and not a pointer, because a later append may move the buffer. With 10 bytes
// held, a value of 4 gets offset 10 and the next one offset 14.
void FileAppender::bytesSlot(Slot &slot, Slot::Kind kind, QByteArrayView value)
{
    slot.kind = kind;
    slot.size = value.size();
    slot.offset = bytes.size();
    bytes.append(value.data(), value.size());
}

void FileAppender::set(int k, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    set(k, QByteArrayView(utf8));
    // The bytes go with this call: keep a copy of a large value after all.
    Slot &slot = pending[k];
    // pendingOutside stays set, so store() still writes this record by itself, now from the copy.
    if (slot.outside) {
        slot.outside = nullptr;
        bytesSlot(slot, slot.kind, utf8);
    }
}

// Handles the common forms without a QString and leaves the rest to other(). A large text is not
// copied, so the caller must keep its bytes unchanged until store() has returned. Empty input, or
// blanks alone for a field that is not Text or Memo, leaves the slot Null.
void FileAppender::set(int k, QByteArrayView text)
{
    const FieldDef &f = fields[k];
    Slot &slot = pending[k];
    slot = Slot();
    if (f.type == Text || f.type == Memo) {
        if (text.isEmpty())
            return;
        // The size counts characters, and a text never has more characters than bytes, so the
        // count is needed only when the bytes exceed it: "naïve" has 6 bytes but 5 characters and
        // fits a size of 5.
        if (f.type == Memo || f.size <= 0 || text.size() <= f.size
            || characters(text, f.size) <= f.size) {
            if (text.size() >= OutsideFrom) {
                slot.kind = Slot::Text;
                slot.outside = text.data();
                slot.size = text.size();
                pendingOutside = true;
            } else {
                bytesSlot(slot, Slot::Text, text);
            }
            return;
        }
    } else {
        QByteArrayView t;
        if (!trimmedAscii(text, t))
            return other(k, QString::fromUtf8(text));
        if (t.isEmpty())
            return;
        PlainNumber n;
        switch (f.type) {
        case Boolean:
            if (const std::optional<bool> yes = engine::values::yesNoWord(t)) {
                slot.kind = Slot::Integer;
                slot.integer = *yes ? 1 : 0;
                return;
            }
            break;
        case Byte:
        case Integer:
        case Long:
            // Twelve digits leave room for leading zeros and cannot overflow. "5." passes as 5,
            // while "5.0", or 300 for a Byte, goes on to other().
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
            // Counts in ten-thousandths: "-12.5" gives 120000, plus 5 * 1000, so 125000, stored as
            // -12.5. Eleven whole digits and four decimals stay below 2^53, so the count is exact
            // as a double before the division.
            if (scanPlain(t, n) && n.whole.size() <= 11 && n.fraction.size() <= 4) {
                qint64 v = digitsValue(n.whole) * 10000;
                qint64 scale = 1000;
                for (char c : n.fraction) {
                    v += (c - '0') * scale;
                    scale /= 10;
                }
                slot.kind = Slot::Real; // stored as the amount rounded to four decimals
                slot.real = double(n.negative ? -v : v) / 10000.0;
                return;
            }
            break;
        case Double:
            // scanPlain() comes first because from_chars would also take "inf", "nan" and
            // exponents. from_chars refuses a leading plus sign, hence the skip, and it ignores
            // the locale.
            if (scanPlain(t, n)) {
                const char *begin = t.data() + (t[0] == '+' ? 1 : 0);
                const char *end = t.data() + t.size();
                double d = 0;
                const auto r = std::from_chars(begin, end, d);
                if (r.ec == std::errc() && r.ptr == end && std::isfinite(d)) {
                    slot.kind = Slot::Real;
                    slot.real = d;
                    return;
                }
            }
            break;
        case Date:
            if (engine::values::isIsoDate(t)) {
                bytesSlot(slot, Slot::Text, t);
                return;
            }
            break;
        default:
            break;
        }
    }
    // Every other form, and every value that does not fit: the engine's conversion
    // decides, and its error names what is wrong.
    other(k, QString::fromUtf8(text));
}

// The slow path: the conversion given to the constructor reads the text, and toStorage() turns the
// result into what the file keeps. If either throws, the slot has already been emptied. Whole
// numbers and booleans end in the default case, true as 1.
void FileAppender::other(int k, const QString &text)
{
    const FieldDef &f = fields[k];
    Slot &slot = pending[k];
    slot = Slot();
    const QVariant v = sqlite::toStorage(f, convert(f, text));
    if (v.isNull())
        return;
    switch (v.typeId()) {
    case QMetaType::Double:
        slot.kind = Slot::Real;
        slot.real = v.toDouble();
        break;
    case QMetaType::QString:
        bytesSlot(slot, Slot::Text, v.toString().toUtf8());
        break;
    case QMetaType::QByteArray:
        bytesSlot(slot, Slot::Blob, v.toByteArray());
        break;
    default:
        slot.kind = Slot::Integer;
        slot.integer = v.toLongLong();
    }
}

// SQLITE_STATIC makes SQLite read the bytes where they lie, so neither the buffer nor an outside
// value may change between this call and the step. Old pointers stay bound after a reset, but
// harmlessly: all of a row's parameters are bound anew before the next step.
void FileAppender::bindRow(sqlite3_stmt *st, int first, const Slot *row)
{
    for (int i = 0; i < fields.size(); ++i) {
        const Slot &slot = row[i];
        const int at = first + i;
        int rc = SQLITE_OK;
        switch (slot.kind) {
        case Slot::Null:
            rc = sqlite3_bind_null(st, at);
            break;
        case Slot::Integer:
            rc = sqlite3_bind_int64(st, at, slot.integer);
            break;
        case Slot::Real:
            rc = sqlite3_bind_double(st, at, slot.real);
            break;
        case Slot::Text:
        case Slot::Blob: {
            const char *data = slot.outside ? slot.outside : bytes.constData() + slot.offset;
            rc = slot.kind == Slot::Text
                ? sqlite3_bind_text64(st, at, data, sqlite3_uint64(slot.size), SQLITE_STATIC,
                                      SQLITE_UTF8)
                : sqlite3_bind_blob64(st, at, data, sqlite3_uint64(slot.size), SQLITE_STATIC);
            break;
        }
        }
        check(rc);
    }
}

// SQLite is in autocommit mode when no transaction is open. Asked after a failure within
// transaction(), true means that SQLite has already rolled the whole of it back.
bool FileAppender::transactionEnded() const
{
    return sqlite3_get_autocommit(connection->handle()) != 0;
}

void FileAppender::insertOne(const Slot *row, qint64 mark)
{
    bindRow(single, 1, row);
    // The reset comes before the error is raised, so the statement is ready for another record,
    // and the mark is noted first for failedMark().
    const int rc = sqlite3_step(single);
    sqlite3_reset(single);
    if (rc != SQLITE_DONE) {
        failed = mark;
        sqlite::raise(connection->handle(), rc);
    }
}

void FileAppender::insertBatch()
{
    const qsizetype width = fields.size();
    const int rows = int(marks.size());
    // The many-row statement fits a full batch alone. With 100 rows to a batch, a rest of 37 goes
    // in as 37 single inserts, and an append that never fills a batch never compiles the larger
    // statement.
    if (rows == rowsPerBatch && rows > 1) {
        if (!many)
            many = prepareInsert(rowsPerBatch);
        // With 4 fields, row 2 starts at parameter 9 and at slot 8 of the batch.
        for (int r = 0; r < rows; ++r)
            bindRow(many, 1 + r * int(width), batch.constData() + r * width);
        const int rc = sqlite3_step(many);
        sqlite3_reset(many);
        // Masking with 0xFF reduces an extended code to its basic one, so a broken unique index
        // counts as a constraint. Other errors are not the fault of one record and are raised at
        // once. So is a constraint that ended the transaction, since single inserts would then
        // each commit by themselves.
        if (rc != SQLITE_DONE) {
            // The statement wrote nothing; one record at a time finds the one at fault.
            if ((rc & 0xFF) != SQLITE_CONSTRAINT || sqlite3_get_autocommit(connection->handle()))
                sqlite::raise(connection->handle(), rc);
            // Records ahead of the one at fault go in and stay in the transaction. insertOne()
            // notes the mark of the bad one and throws, so the line after the loop is reached only
            // when all of them went in singly.
            for (int r = 0; r < rows; ++r)
                insertOne(batch.constData() + r * width, marks[r]);
            sqlite::raise(connection->handle(), rc);
        }
    } else {
        for (int r = 0; r < rows; ++r)
            insertOne(batch.constData() + r * width, marks[r]);
    }
}

void FileAppender::store(qint64 mark)
{
    failed.reset();
    if (pendingOutside) {
        // A large value: the records before go first, then this one, bound where it is.
        flush();
        pendingOutside = false;
        // A guard and not a plain call, so the slots are emptied even when the insert throws, and
        // no pointer into the caller's memory outlives this record.
        struct Clear
        {
            QList<Slot> &row;
            ~Clear() { std::fill(row.begin(), row.end(), Slot()); }
        } clear {pending};
        insertOne(pending.constData(), mark);
        bytes.resize(0);
        return;
    }
    batch.append(pending);
    marks.append(mark);
    // A field that the next record does not set is therefore bound as NULL, and does not repeat
    // the value of the record before.
    std::fill(pending.begin(), pending.end(), Slot());
    if (marks.size() >= rowsPerBatch || bytes.size() >= BatchBytes)
        flush();
}

void FileAppender::flush()
{
    failed.reset();
    if (marks.isEmpty())
        return;
    // The batch's bytes come first; those of a record being set after them stay.
    qsizetype end = 0;
    // Takes the furthest end of the batch's values, since the pending record may already have
    // added bytes behind them.
    for (const Slot &slot : batch)
        if ((slot.kind == Slot::Text || slot.kind == Slot::Blob) && !slot.outside)
            end = qMax(end, slot.offset + slot.size);
    // The batch goes whether it was written or broke a rule: a caller that goes on after
    // a refused record must not meet the batch again.
    const auto drop = [&] {
        // If the batch's texts fill bytes 0 to 29 and the pending record has one at offset 30,
        // then end is 30 and that offset becomes 0 once the front is removed. Outside values have
        // no place in the buffer and are not shifted.
        batch.clear();
        marks.clear();
        bytes.remove(0, end);
        for (Slot &slot : pending)
            if ((slot.kind == Slot::Text || slot.kind == Slot::Blob) && !slot.outside)
                slot.offset -= end;
    };
    try {
        insertBatch();
    } catch (...) {
        drop();
        throw;
    }
    drop();
}

} // namespace engine::sqlite
