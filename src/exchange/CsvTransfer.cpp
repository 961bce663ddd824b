/*
 * Moves records between delimited or spreadsheet files and database tables, in both directions. An
 * import has two passes: analyseSheet reads the file once to collect headers, guess field types
 * and check record widths, then import reads it again and stores the values through a list of
 * Columns that proposeNewTable or matchTable made in between. That list is matched to the file by
 * position, so its order must stay that of the header. Both passes hand a generic lambda to
 * readingRows, which picks the reader and may run the lambda a second time from the start. Export
 * streams a source record by record into a file that replaces the target only on commit.
 */
#include "CsvTransfer.h"

#include "CsvValues.h"
#include "CsvWriter.h"
#include "ExchangeError.h"
#include "SheetRowsAhead.h"
#include "SheetSpill.h"
#include "SpreadsheetReader.h"
#include "engine/RecordStream.h"

#include "engine/DefinitionRules.h"
#include "engine/EngineError.h"
#include "engine/FieldValues.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>

#include <charconv>
#include <cmath>

using namespace engine;

namespace csvtransfer {

namespace {

// Counted in records, so a cancel is noticed here only at each multiple: a file of 5000 records
// calls back once, at 4096.
constexpr int ProgressEvery = 4096;

// A callback that returns false ends the work by an exception, which unwinds through any open
// transaction or half-written file on its way out. An empty callback means neither progress nor
// cancelling.
void report(const Progress &progress, qint64 done, qint64 total)
{
    if (progress && !progress(done, total))
        throw ExchangeCancelled();
}

// The start of a value for a message; of a long one only the start is decoded.
QString shown(QByteArrayView utf8)
{
    // 41 characters take at most 164 bytes: a cut there never falls in the first 40.
    QString v = QString::fromUtf8(utf8.first(qMin<qsizetype>(utf8.size(), 164)));
    // A quoted field may hold line breaks, and the messages list one error per line. Each break is
    // replaced one for one, so the length test below is not affected.
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    // A value of exactly 40 characters is shown whole; one of 41 becomes its first 40 and three
    // dots.
    return v.size() > 40 ? v.left(40) + QStringLiteral("...") : v;
}

// What is wrong with a value, said after the value in quotes.
QString problem(const EngineError &e, const FieldDef &field)
{
    // The texts are ends of a sentence, without capital or full stop, because valueProblem puts
    // them after the quoted value and the import joins several of them for one record.
    switch (e.code()) {
    case ErrorCode::DataTypeMismatch:
        if (field.type == Date)
            return QCoreApplication::translate("CsvTransfer", "is not a date");
        if (field.type == Boolean)
            return QCoreApplication::translate("CsvTransfer", "is not Yes or No");
        // Dates and Yes/No fields have returned by now, so a type mismatch of any other field is
        // reported as a failed number.
        return QCoreApplication::translate("CsvTransfer", "is not a number");
    case ErrorCode::ValueOutOfRange:
        return QCoreApplication::translate("CsvTransfer", "is out of the field's range");
    case ErrorCode::FractionNotAllowed:
        return QCoreApplication::translate("CsvTransfer", "is not a whole number");
    case ErrorCode::TooManyDecimals:
        return QCoreApplication::translate("CsvTransfer", "has more than four decimals");
    case ErrorCode::TextTooLong:
        return QCoreApplication::translate("CsvTransfer",
                                           "is longer than the field's %1 characters")
            .arg(field.size);
    // Codes that have no wording of their own here fall back to the engine's general text for
    // them.
    default:
        return errorText(e.code());
    }
}

// Throws the listed errors as one message, one per line under a heading. The heading says that
// nothing was imported, so a caller inside an import must throw this before the transaction ends,
// so that the records are undone.
[[noreturn]] void failWith(const QString &path, const QStringList &errors, bool more)
{
    QString text = (errors.size() == 1
                        ? QCoreApplication::translate(
                            "CsvTransfer", "Nothing was imported from \"%1\". The error:")
                        : QCoreApplication::translate(
                            "CsvTransfer", "Nothing was imported from \"%1\". The first errors:"))
                       .arg(QFileInfo(path).fileName());
    for (const QString &e : errors)
        text += u'\n' + e;
    if (more)
        text += QCoreApplication::translate("CsvTransfer", "\n(and more)");
    throw ExchangeError(text);
}

// Where a record is, for the messages: "Line 12" in a CSV file, "Sheet Goods, row 12" in
// a spreadsheet (lower case inside a sentence).
QString where(const CsvReader &, qint64 line, bool inside = false)
{
    // The reader is taken only to choose this overload: as an exact non-template match it wins
    // over the template below for a CsvReader.
    return (inside ? QCoreApplication::translate("CsvTransfer", "line %1")
                   : QCoreApplication::translate("CsvTransfer", "Line %1"))
        .arg(line);
}
// Serves the readers of sheet rows, both the kept ones and those parsed ahead; a type passed here
// needs a sheetName().
template<class SheetRows> QString where(const SheetRows &reader, qint64 line, bool inside = false)
{
    return (inside ? QCoreApplication::translate("CsvTransfer", "sheet %1, row %2")
                   : QCoreApplication::translate("CsvTransfer", "Sheet %1, row %2"))
        .arg(reader.sheetName(), QString::number(line));
}

// A value the field did not take: in a sheet with its column's letters ("column H, field
// Label: ..."); a CSV file's columns are known by their fields alone.
QString valueProblem(
    const CsvReader &, int, const QString &field, const QString &value, const QString &problem)
{
    //: %3 says what is wrong with the value, e.g. "is not a date"
    return QCoreApplication::translate("CsvTransfer", "field %1: \"%2\" %3")
        .arg(field, value, problem);
}
template<class SheetRows>
QString valueProblem(const SheetRows &,
                     int index,
                     const QString &field,
                     const QString &value,
                     const QString &problem)
{
    QString letters;
    // Column letters count from 1 and have no zero digit, hence the n - 1 in both places. Index 7
    // gives n = 8 and "H"; index 27 gives n = 28, first "B" (27 % 26 = 1), then n = 27 / 26 = 1
    // and "A" in front: "AB".
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    //: %4 says what is wrong with the value, e.g. "is not a date"
    return QCoreApplication::translate("CsvTransfer", "column %1, field %2: \"%3\" %4")
        .arg(letters, field, value, problem);
}

// Words a record whose width differs from the header's, for the analysis and for an import that
// stores all or nothing; with storeGood the import uses its own text, which also gives the
// record's number.
template<class Reader>
QString fieldCountError(const Reader &reader, qint64 line, qsizetype got, qsizetype want)
{
    return QCoreApplication::translate("CsvTransfer", "%1: %2 fields where the header has %3.")
        .arg(where(reader, line))
        .arg(got)
        .arg(want);
}

// The look-ups by toCaseFolded() in this file rely on the same notion of equal names, so a change
// here has to be made there too.
bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// std::to_chars ignores the locale and gives a floating-point number the shortest digits that read
// back as the same value of that type. The type passed therefore matters: 0.1 held as a float
// gives "0.1", but the same value widened to double would give a long tail of digits.
template<class Number> void writeNumber(CsvWriter &writer, Number n)
{
    char buffer[40];
    // The result's error code is not looked at because 40 bytes hold the longest output: about 20
    // characters for a 64-bit integer and 24 for a double in shortest form.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
    writer.field(buffer, r.ptr - buffer);
}

// An amount of ten-thousandths as csvvalues::toCsv writes it: four decimals.
void writeCurrency(CsvWriter &writer, qint64 tenThousandths)
{
    // Filled from the back, since the digits come out lowest first. A 64-bit magnitude has at most
    // 20 digits, which with point and sign stays within the 32 bytes.
    char buffer[32];
    char *end = buffer + sizeof buffer;
    char *p = end;
    // Magnitudes are far below 2^63, so the negation cannot overflow.
    quint64 m = tenThousandths < 0 ? quint64(-tenThousandths) : quint64(tenThousandths);
    // The lowest four digits are the decimals, zeros included. For -12345 this writes 5, 4, 3, 2
    // backwards, and after the point the loop below adds 1 and then the sign: "-1.2345".
    for (int i = 0; i < 4; ++i, m /= 10)
        *--p = char('0' + m % 10);
    *--p = '.';
    // Runs at least once so that an amount below one keeps its leading zero: 500 gives "0.0500".
    do {
        *--p = char('0' + m % 10);
        m /= 10;
    } while (m);
    if (tenThousandths < 0)
        *--p = '-';
    writer.field(p, end - p);
}

// Whole amounts beyond this have no ten-thousandths in 64 bits; such a value of another
// tool goes out as stored, through the engine's own form.
constexpr qint64 CurrencyWholeLimit = 100000000000000LL; // 10^14

// The value's CSV form straight from what the file holds, for the forms the engine
// itself stores; anything else (a foreign file's odd value) goes through the field's
// own representation and csvvalues::toCsv, which defines every form.
void writeValue(CsvWriter &writer,
                const FieldDef &field,
                const engine::RecordStream::Raw &raw,
                const engine::RecordStream &stream,
                int index,
                qint64 record,
                const QString &fileName)
{
    using Raw = engine::RecordStream::Raw;
    // A case that returns has written the field directly; one that breaks leaves it to the general
    // path after the switch. Each path must write exactly one field, or the record's later columns
    // would shift.
    switch (raw.kind) {
    case Raw::Null:
        writer.field(nullptr, 0);
        return;
    case Raw::Integer:
        switch (field.type) {
        case Boolean:
            // True may be stored as 1 or as -1, and both go out as Yes. Another integer is not
            // taken for a truth value here but goes to the general path.
            if (raw.integer == 0 || raw.integer == 1 || raw.integer == -1) {
                writer.field(raw.integer ? "Yes" : "No", raw.integer ? 3 : 2);
                return;
            }
            break;
        case Byte:
        case Integer:
        case Long:
        case Double:
            writeNumber(writer, raw.integer);
            return;
        case Currency:
            // The bounds keep the multiplication in range: below 10^14 the product stays under
            // 10^18, and 64 bits reach about 9.2 * 10^18. A stored 5 becomes 50000 and is written
            // as "5.0000".
            if (raw.integer > -CurrencyWholeLimit && raw.integer < CurrencyWholeLimit) {
                writeCurrency(writer, raw.integer * 10000);
                return;
            }
            break;
        default:
            break;
        }
        break;
    case Raw::Real:
        switch (field.type) {
        case Currency:
            // As the engine reads an amount back: exactly four decimals at most, or else
            // as stored.
            if (std::isfinite(raw.real) && std::abs(raw.real) < double(CurrencyWholeLimit)) {
                // The limit above also keeps llround within 64 bits. The division back tells
                // whether rounding lost anything: 12.34 gives 123400, which divides back to 12.34
                // and goes out as "12.3400", while 0.12345 does not come back and is left to the
                // general path.
                const qint64 tenThousandths = std::llround(raw.real * 10000.0);
                if (double(tenThousandths) / 10000.0 == raw.real) {
                    writeCurrency(writer, tenThousandths);
                    return;
                }
            }
            break;
        case Double:
            writeNumber(writer, raw.real);
            return;
        case Single:
            // A value that a float can stand for is narrowed first, so that it is written with a
            // float's few digits and not with those of its double.
            if (values::hasSingleForm(raw.real))
                writeNumber(writer, float(raw.real));
            else
                writeNumber(writer, raw.real); // another tool's double, as stored
            return;
        default:
            break;
        }
        break;
    case Raw::Text:
        if (field.type == Text || field.type == Memo || field.type == Date) {
            // Dates are stored in ISO 8601 already.
            writer.field(raw.data, raw.size);
            return;
        }
        break;
    case Raw::Blob:
        break;
    }
    // Reads the field again from the stream's current record, so this has to happen before the
    // stream moves on to the next one.
    const QVariant value = stream.value(index);
    // Tested before toCsv because such bytes have no text form. The exception makes exportSource
    // drop the whole file, not just this field.
    if (csvvalues::holdsBinaryData(field, value))
        throw ExchangeError(
            QCoreApplication::translate("CsvTransfer",
                                        "Record %1, field %2 holds binary data, which a CSV file "
                                        "cannot hold. Nothing was exported to \"%3\".")
                .arg(QLocale().toString(record), field.name, fileName));
    writer.field(csvvalues::toCsv(field, value));
}

} // namespace

namespace {

// A file is one encoding throughout: one that stops being UTF-8 part of the way is read
// again from its start as Windows-1252 (the work before is undone by its caller).
template<class Work> auto readingAsItGoes(const QString &path, const Work &work)
{
    // The exception may come from the constructor or from the middle of the work, so the work can
    // run twice. It must build its results afresh on each call and leave behind nothing that an
    // exception does not undo.
    try {
        CsvReader reader(path, CsvReader::Check::AsItGoes);
        return work(reader);
    } catch (const CsvReader::NotUtf8 &) { }
    // With the encoding given there is no guess to go wrong, so this second run stands outside the
    // try.
    CsvReader reader(path, CsvReader::Check::AsItGoes, CsvReader::Encoding::Windows1252);
    return work(reader);
}

QStringList sheetsOf(const CsvReader &)
{
    return {};
}
// The work is a generic lambda compiled for each reader type that readingRows may pass, so this
// overload must exist even though an analysis is not given kept rows.
QStringList sheetsOf(const SheetSpill::Reader &)
{
    return {};
}
QStringList sheetsOf(const SheetRowsAhead &reader)
{
    return reader.sheets();
}

// The rows of a CSV file, or of a spreadsheet's sheet (sheet >= 0): those an analysis kept
// when given, else parsed ahead on a thread.
template<class Work>
auto readingRows(const QString &path, int sheet, const Work &work, const SheetSpill *kept = nullptr)
{
    // A negative sheet means a CSV file; analyse passes -1 for that.
    if (sheet >= 0) {
        // Kept rows serve only if they belong to this very path and sheet; otherwise the
        // spreadsheet is parsed again.
        if (kept && kept->holds(path, sheet)) {
            try {
                SheetSpill::Reader reader(*kept);
                return work(reader);
            } catch (const SheetSpill::Unreadable &) { } // the work undone, the file read
        }
        // The order of declaration matters: the sheet is opened before the thread starts on it,
        // and the row reader, declared last, is destroyed before the SpreadsheetReader it draws
        // from.
        SpreadsheetReader reader(path);
        reader.open(sheet);
        SheetRowsAhead ahead(reader);
        return work(ahead);
    }
    return readingAsItGoes(path, work);
}

// Where the rows of a sheet's analysis are kept; a CSV file is read again.
std::shared_ptr<SheetSpill> spillFor(const CsvReader &, const QString &, int)
{
    return {};
}
std::shared_ptr<SheetSpill> spillFor(const SheetSpill::Reader &, const QString &, int)
{
    return {};
}
// Only rows that come from parsing a spreadsheet are worth keeping. The other two overloads return
// null, which analyseSheet takes as nothing to keep.
std::shared_ptr<SheetSpill> spillFor(const SheetRowsAhead &reader, const QString &path, int sheet)
{
    return std::make_shared<SheetSpill>(path, sheet, reader.sheetName());
}

[[noreturn]] void noHeader(const QString &path)
{
    throw ExchangeError(
        QCoreApplication::translate("CsvTransfer",
                                    "\"%1\" is empty: it has no header line with the field names.")
            .arg(QFileInfo(path).fileName()));
}

} // namespace

Analysis analyse(const QString &path, const Progress &progress, int maxFields)
{
    return analyseSheet(path, -1, progress, maxFields);
}

// Reads the whole file without touching a database. It returns only if each record has as many
// fields as the header; otherwise it throws with the first errors listed, so the guesses of a
// returned analysis cover all records.
Analysis analyseSheet(const QString &path, int sheet, const Progress &progress, int maxFields)
{
    if (maxFields <= 0)
        maxFields = Database::maxFields(QString());
    // The analysis is made inside the lambda because a file that stops being UTF-8 is read twice:
    // records or guesses of the first run must not carry over.
    return readingRows(path, sheet, [&](auto &reader) {
        Analysis a;
        a.path = path;
        a.sheet = sheet;
        a.sheets = sheetsOf(reader);
        const std::shared_ptr<SheetSpill> kept = spillFor(reader, path, sheet);
        CsvRecord record;
        if (!reader.next(record))
            noHeader(path);
        // The header is kept as well, since an import from the kept rows starts by reading it just
        // as it would from the file.
        if (kept)
            kept->add(reader.line(), record);
        // Refused before the records are read: no table could take the file.
        if (record.size() > maxFields)
            throw ExchangeError(
                QCoreApplication::translate(
                    "CsvTransfer",
                    "\"%1\": the file has %2 columns; a table holds at most %3 fields.")
                    .arg(QFileInfo(path).fileName(), QLocale().toString(record.size()),
                         QLocale().toString(maxFields)));
        // Copied now, because the record's buffer is overwritten by the next read.
        a.headers = record.texts();
        const qsizetype width = record.size();
        a.guesses.resize(width);
        QStringList errors;
        bool more = false;
        while (reader.next(record)) {
            if (kept)
                kept->add(reader.line(), record);
            if (record.size() != width) {
                if (errors.size() < MaxListedErrors)
                    errors << fieldCountError(reader, reader.line(), record.size(), width);
                else
                    more = true;
            } else if (errors.isEmpty()) {
                // Guessing stops at the first record of a wrong width, as the analysis then ends
                // in an exception and the guesses would not be used.
                for (qsizetype i = 0; i < width; ++i)
                    a.guesses[i].add(record.field(i));
            }
            if (++a.records % ProgressEvery == 0)
                report(progress, reader.position(), reader.size());
        }
        if (!errors.isEmpty())
            failWith(path, errors, more);
        a.encoding = reader.encoding();
        a.separator = reader.separator();
        if (kept) {
            // Finished before it is asked whether it is usable. If it is not, rows stays null and
            // the import simply parses the sheet again, so a failed spill costs time but not the
            // analysis.
            kept->finish();
            if (kept->usable())
                a.rows = kept;
        }
        return a;
    });
}

// Gives one column for each header, in file order. Names are made to fit a table: no control
// characters, at most 64 characters, and unique without regard to case. "ID" counts as taken from
// the start because newTableDef adds a counter of that name.
QList<Column> proposeNewTable(const Analysis &analysis)
{
    QList<Column> columns;
    columns.reserve(analysis.headers.size());
    // Names folded as sameName compares them, so each look-up is one step.
    QSet<QString> taken {QStringLiteral("ID").toCaseFolded()};
    for (qsizetype i = 0; i < analysis.headers.size(); ++i) {
        Column c;
        c.header = analysis.headers[i];
        QString name;
        for (QChar ch : c.header.trimmed())
            if (!engine::rules::isControlInName(ch))
                name += ch;
        // Trimmed once more because the cut at 64 may leave a space at the end.
        name = name.left(64).trimmed();
        // A header that is empty, or was nothing but spaces and control characters, is named by
        // its place: the third column becomes "Field 3".
        if (name.isEmpty())
            name = QCoreApplication::translate("CsvTransfer", "Field %1").arg(i + 1);
        // The file's own ID column is left out by default, as the new table numbers its records
        // itself.
        if (sameName(name, QStringLiteral("ID"))) {
            c.imported = false;
        } else {
            const QString base = name;
            // Headers "Name", "name" and "NAME" become "Name", "name 2" and "NAME 3": for the
            // last, "NAME 2" folds to a name already taken. Suffixes are put on the base and not
            // on the last try, so they do not pile up.
            for (int n = 2; taken.contains(name.toCaseFolded()); ++n) {
                const QString suffix = QStringLiteral(" %1").arg(n);
                // The base gives way to the suffix, so the name stays within 64 characters: " 2"
                // leaves room for 62.
                name = base.left(64 - suffix.size()) + suffix;
            }
            taken.insert(name.toCaseFolded());
        }
        c.field = analysis.guesses.value(i).field(name);
        columns << c;
    }
    return columns;
}

// Pairs headers with fields of an existing table by name, trimmed and without regard to case. A
// header without a partner still gets a column, not imported, since import finds the values by the
// column's position.
QList<Column> matchTable(const Analysis &analysis, const TableDef &table, QStringList *unmatched)
{
    QList<Column> columns;
    columns.reserve(analysis.headers.size());
    QHash<QString, qsizetype> byName; // folded as sameName compares
    for (qsizetype i = 0; i < table.fields.size(); ++i)
        byName.insert(table.fields[i].name.toCaseFolded(), i);
    QSet<qsizetype> taken; // a field gets the first column of its name; a second is left out
    for (const QString &header : analysis.headers) {
        Column c;
        c.header = header;
        c.imported = false;
        const auto found = byName.constFind(header.trimmed().toCaseFolded());
        if (found != byName.constEnd() && !taken.contains(*found)) {
            const FieldDef &f = table.fields[*found];
            c.field = f;
            // A counter or a field that cannot be written is matched but not imported. It still
            // counts as taken and is not reported as unmatched.
            c.imported = f.isUpdatable() && !f.isAutoIncrement();
            taken.insert(*found);
        }
        // The field is still unnamed both for a header that no field has and for the second header
        // of the same name, so both are listed.
        if (c.field.name.isEmpty() && unmatched)
            *unmatched << header;
        columns << c;
    }
    return columns;
}

// Builds the table from the columns marked as imported, behind an ID counter that comes first.
// import calls it twice, to count the fields and to create the table, so both see the same
// definition.
TableDef newTableDef(const QString &name, const QList<Column> &columns)
{
    TableDef def;
    def.name = name;
    FieldDef id;
    id.name = QStringLiteral("ID");
    id.type = Long;
    id.size = 4;
    id.attributes = AutoIncrement;
    def.fields << id;
    for (const Column &c : columns)
        if (c.imported) {
            FieldDef f = c.field;
            // Replaces whatever attributes the column's field carried, so the new fields are plain
            // writable ones and ID remains the only counter.
            f.attributes = Updatable;
            // A text field's size is its length limit and is kept; the size of the other types
            // follows from the type alone.
            if (f.type != Text)
                f.size = values::storageSize(f.type);
            def.fields << f;
        }
    return def;
}

qint64 import(Database &database,
              const QString &path,
              const QString &table,
              bool newTable,
              const QList<Column> &columns,
              const Progress &progress)
{
    return import(database, path, table, newTable, columns, ImportOptions(), progress).stored;
}

// Stores the file's records in one transaction. Without storeGood the first error stops the
// writing, the rest is read only to list more errors, and the exception undoes it all. With
// storeGood bad records are noted and skipped while the others go in.
ImportResult import(Database &database,
                    const QString &path,
                    const QString &table,
                    bool newTable,
                    const QList<Column> &columns,
                    const ImportOptions &options,
                    const Progress &progress)
{
    // Checked before the file is opened. The count comes from the definition itself, so it
    // includes the ID counter and leaves out columns that are not imported.
    if (newTable) {
        const qsizetype fields = newTableDef(table, columns).fields.size();
        if (fields > database.maxFields())
            throw ExchangeError(
                QCoreApplication::translate(
                    "CsvTransfer",
                    "The new table would have %1 fields with its ID counter; a table "
                    "holds at most %2 fields. Nothing was imported.")
                    .arg(QLocale().toString(fields), QLocale().toString(database.maxFields())));
    }
    return readingRows(
        path, options.sheet,
        [&](auto &reader) {
            CsvRecord record;
            if (!reader.next(record))
                noHeader(path);
            const qsizetype width = record.size();
            // With columns 0 and 2 imported this holds 0 and 2, so target 1 takes its value from
            // field 2 of the record.
            QList<int> sourceColumn; // CSV column of each imported field
            QList<FieldDef> targets;
            for (int i = 0; i < columns.size() && i < width; ++i)
                if (columns[i].imported) {
                    sourceColumn << i;
                    targets << columns[i].field;
                }

            ImportResult result;
            // The list is capped but the count is not, so the caller can tell how many bad records
            // there were beyond those described.
            const auto noteBad = [&](const QString &text) {
                if (result.bad.size() < MaxListedBadRecords)
                    result.bad << text;
                ++result.badCount;
            };
            // A new table is made in the records' transaction: whatever stops the import (a
            // commit another program's reading refuses among the rest) takes the table with
            // it, where deleting it afterwards could be refused as well.
            database.transaction([&] {
                // Comes before the appender, which writes to this table by name.
                if (newTable)
                    database.createTable(newTableDef(table, columns));
                engine::RecordAppender appender(database, table, targets, csvvalues::fromCsv);
                QStringList errors;
                bool more = false;
                bool writing = true; // until the first error
                const auto listError = [&](const QString &error) {
                    if (errors.size() < MaxListedErrors)
                        errors << error;
                    else
                        more = true;
                };
                // A rule of the table (a unique or required field, a check, another tool's
                // key) broken by a record stored before: its line comes first.
                const auto flushStored = [&] {
                    // Flushing brings out rule violations among records that were accepted but not
                    // yet written. Other engine errors pass through and end the import.
                    try {
                        appender.flush();
                    } catch (const EngineError &e) {
                        if (e.code() != ErrorCode::ConstraintFailed)
                            throw;
                        // The mark is the line given to store() with the failing record; without a
                        // positive mark the message stands alone, with no place named.
                        const qint64 line = appender.failedMark();
                        errors.prepend(line > 0
                                           ? QCoreApplication::translate("CsvTransfer", "%1: %2")
                                                 .arg(where(reader, line))
                                                 .arg(QString::fromUtf8(e.what()))
                                           : QString::fromUtf8(e.what()));
                        // The error put in front may push the list over its limit. The last one
                        // then gives way, being furthest down the file.
                        if (errors.size() > MaxListedErrors) {
                            errors.removeLast();
                            more = true;
                        }
                    }
                };
                // Must be called before the new error is listed, so that a broken rule of an
                // earlier record lands in front of it. Clearing writing makes the flush happen
                // only once.
                const auto firstError = [&] {
                    if (writing && !options.storeGood) {
                        writing = false;
                        flushStored();
                    }
                };
                qint64 number = 0; // of the record in the file
                qsizetype nextLeftOut = 0;
                appender.transaction([&] {
                    while (reader.next(record)) {
                        ++number;
                        // Steps past numbers already behind the current record, and never back, so
                        // leaveOut must be in ascending order; a number given twice does no harm.
                        // Numbers count from 1 at the first record after the header.
                        while (nextLeftOut < options.leaveOut.size()
                               && options.leaveOut[nextLeftOut] < number)
                            ++nextLeftOut;
                        if (nextLeftOut < options.leaveOut.size()
                            && options.leaveOut[nextLeftOut] == number) {
                            // Left out before any check, so neither a wrong width nor a bad value
                            // in such a record is reported.
                            ++result.leftOut;
                        } else if (record.size() != width) {
                            if (options.storeGood)
                                noteBad(QCoreApplication::translate(
                                            "CsvTransfer",
                                            "Record %1, %2: %3 fields where the "
                                            "header has %4.")
                                            .arg(number)
                                            .arg(where(reader, reader.line(), true))
                                            .arg(record.size())
                                            .arg(width));
                            else {
                                firstError();
                                listError(
                                    fieldCountError(reader, reader.line(), record.size(), width));
                            }
                        } else {
                            QStringList problems; // of this record
                            for (int k = 0; k < targets.size(); ++k) {
                                // Each value is tried even after one has failed, so a single pass
                                // names all the bad fields of the record. It is stored only if
                                // none failed.
                                try {
                                    appender.set(k, record.field(sourceColumn[k]));
                                } catch (const EngineError &e) {
                                    problems
                                        << valueProblem(reader, sourceColumn[k], targets[k].name,
                                                        shown(record.field(sourceColumn[k])),
                                                        problem(e, targets[k]));
                                }
                            }
                            if (options.storeGood) {
                                if (!problems.isEmpty())
                                    noteBad(QCoreApplication::translate("CsvTransfer",
                                                                        "Record %1, %2, %3.")
                                                .arg(number)
                                                .arg(where(reader, reader.line(), true))
                                                .arg(problems.join(QStringLiteral("; "))));
                            } else if (!problems.isEmpty()) {
                                firstError();
                                for (const QString &p : problems)
                                    listError(QCoreApplication::translate("CsvTransfer", "%1, %2.")
                                                  .arg(where(reader, reader.line()))
                                                  .arg(p));
                            }
                            // Without storeGood nothing more is written after the first error;
                            // the rest is read only to list further errors.
                            if (problems.isEmpty() && writing && errors.isEmpty()) {
                                try {
                                    // The line goes along as the mark that failedMark() gives
                                    // back, since a violation may surface only when later records
                                    // are being stored.
                                    appender.store(reader.line());
                                    // A record that breaks a rule must be known as it is
                                    // stored, so that the others still go in.
                                    if (options.storeGood)
                                        appender.flush();
                                    ++result.stored;
                                } catch (const EngineError &e) {
                                    // Only a broken rule of the table is the record's own fault;
                                    // any other failure ends the import and undoes it.
                                    if (e.code() != ErrorCode::ConstraintFailed)
                                        throw;
                                    const QString why = QString::fromUtf8(e.what());
                                    // A violation may have ended the transaction itself. The good
                                    // records stored so far are then gone, so the import cannot go
                                    // on and fails even with storeGood.
                                    if (options.storeGood && !appender.transactionEnded()) {
                                        noteBad(QCoreApplication::translate("CsvTransfer",
                                                                            "Record %1, %2: %3")
                                                    .arg(number)
                                                    .arg(where(reader, reader.line(), true))
                                                    .arg(why));
                                    } else {
                                        writing = false;
                                        errors
                                            << QCoreApplication::translate("CsvTransfer", "%1: %2")
                                                   .arg(where(reader, appender.failedMark()))
                                                   .arg(why);
                                    }
                                }
                            }
                        }
                        // Once more errors were found than are listed, reading on would tell the
                        // user nothing new.
                        if (more)
                            break;
                        if (number % ProgressEvery == 0)
                            report(progress, reader.position(), reader.size());
                    }
                    // Records still waiting to be written are brought out here, so that a
                    // violation among them joins the errors with its line before the next test
                    // decides.
                    if (writing && errors.isEmpty())
                        flushStored();
                    // Thrown inside both transactions, so the stored records and a newly made
                    // table are undone together.
                    if (!errors.isEmpty())
                        failWith(path, errors, more);
                    // With storeGood an import whose records were all bad counts as failed, which
                    // also spares the user an empty new table. A file with only a header has no
                    // bad records and succeeds with none stored.
                    if (result.stored == 0 && result.badCount > 0)
                        failWith(path, result.bad.mid(0, MaxListedErrors),
                                 result.badCount > MaxListedErrors);
                });
            });
            return result;
        },
        options.rows.get());
}

// Writes a header of field names and then each record, and returns how many records were written.
// A failure or a cancel leaves a file already at the path as it was.
qint64 exportSource(const Database &database,
                    const QString &source,
                    const QString &path,
                    const Progress &progress)
{
    engine::RecordStream stream(database, source, engine::RecordStream::Values::Shown);
    // Declared before the progress handler, which refers to both and so reports their values at
    // the time it is called.
    qint64 total = 0;
    qint64 written = 0;
    // A look-up's count and the search for its next match go through the whole table:
    // the window answers and Cancel works meanwhile.
    if (progress)
        stream.setProgressHandler([&](int) { return progress(written, total); });
    try {
        // Counting may be slow, so it is done only when someone watches; without a callback the
        // total stays 0 and is not used.
        if (progress)
            total = stream.count();
    } catch (const engine::EngineError &e) {
        // The stream ends with this code when the handler returns false. It is turned into the
        // same exception that report() throws, so callers see one kind of cancel.
        if (e.code() == engine::ErrorCode::ReadCancelled)
            throw ExchangeCancelled();
        throw;
    }
    // QSaveFile writes to a temporary file and puts it in place only on commit. It is opened after
    // the count, so a cancel during that leaves nothing to clean up.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExchangeError(
            QCoreApplication::translate("CsvTransfer", "The file \"%1\" cannot be written: %2.")
                .arg(QFileInfo(path).fileName(), file.errorString()));
    const QList<FieldDef> &defs = stream.fields();
    const QString fileName = QFileInfo(path).fileName();
    {
        CsvWriter writer(file);
        for (const FieldDef &f : defs)
            writer.field(f.name);
        writer.endRecord();
        QList<engine::RecordStream::Raw> values;
        try {
            while (stream.next(values)) {
                // written counts finished records, so the one being written is number written + 1
                // in a message.
                for (int i = 0; i < defs.size(); ++i)
                    writeValue(writer, defs[i], values[i], stream, i, written + 1, fileName);
                writer.endRecord();
                if (++written % ProgressEvery == 0)
                    report(progress, written, total);
            }
            // Whatever the writer still holds has to reach the file before the commit below.
            writer.flush();
        } catch (const engine::EngineError &e) {
            file.cancelWriting();
            if (e.code() == engine::ErrorCode::ReadCancelled)
                throw ExchangeCancelled();
            throw;
        } catch (...) {
            // Catches the rest, among them a cancel from report() and the refusal of binary data,
            // so that the partial file is dropped before the exception goes on.
            file.cancelWriting();
            throw;
        }
    }
    // QSaveFile remembers a write that failed earlier and then refuses the commit, so a full disk
    // met halfway is reported here.
    if (!file.commit())
        throw ExchangeError(
            QCoreApplication::translate("CsvTransfer", "The file \"%1\" cannot be written: %2.")
                .arg(QFileInfo(path).fileName(), file.errorString()));
    return written;
}

} // namespace csvtransfer
