#include "CsvTransfer.h"

#include "CsvValues.h"
#include "CsvWriter.h"
#include "ExchangeError.h"
#include "platform/engine/RecordStream.h"

#include "platform/engine/EngineError.h"
#include "platform/engine/FieldValues.h"

#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <charconv>

using namespace engine;

namespace csvtransfer {

namespace {

constexpr int ProgressEvery = 4096;

void report(const Progress &progress, qint64 done, qint64 total)
{
    if (progress && !progress(done, total))
        throw ExchangeCancelled();
}

QString shown(const QString &value)
{
    QString v = value;
    v.replace(u'\r', u' ').replace(u'\n', u' ');
    return v.size() > 40 ? v.left(40) + QStringLiteral("...") : v;
}

QString problem(const EngineError &e, const FieldDef &field)
{
    switch (e.code()) {
    case ErrorCode::DataTypeMismatch:
        if (field.type == Date)
            return QStringLiteral("is not a date");
        if (field.type == Boolean)
            return QStringLiteral("is not Yes or No");
        return QStringLiteral("is not a number");
    case ErrorCode::ValueOutOfRange:
        return QStringLiteral("is out of the field's range");
    case ErrorCode::FractionNotAllowed:
        return QStringLiteral("is not a whole number");
    case ErrorCode::TooManyDecimals:
        return QStringLiteral("has more than four decimals");
    case ErrorCode::TextTooLong:
        return QStringLiteral("is longer than the field's %1 characters").arg(field.size);
    default:
        return errorText(e.code());
    }
}

[[noreturn]] void failWith(const QString &path, const QStringList &errors, bool more)
{
    QString text = QStringLiteral("Nothing was imported from \"%1\". ")
                       .arg(QFileInfo(path).fileName());
    text += errors.size() == 1 ? QStringLiteral("The error:") : QStringLiteral("The first errors:");
    for (const QString &e : errors)
        text += u'\n' + e;
    if (more)
        text += QStringLiteral("\n(and more)");
    throw ExchangeError(text);
}

QString fieldCountError(int line, qsizetype got, qsizetype want)
{
    return QStringLiteral("Line %1: %2 fields where the header has %3.")
        .arg(line)
        .arg(got)
        .arg(want);
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

template<class Number> void writeNumber(CsvWriter &writer, Number n)
{
    char buffer[40];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, n);
    writer.field(buffer, r.ptr - buffer);
}

// The value's CSV form straight from what the file holds, for the forms the engine
// itself stores; anything else (a foreign file's odd value) goes through the field's
// own representation and csvvalues::toCsv, which defines every form.
void writeValue(CsvWriter &writer,
                const FieldDef &field,
                const engine::RecordStream::Raw &raw,
                const engine::RecordStream &stream,
                int index,
                qint64 record)
{
    using Raw = engine::RecordStream::Raw;
    switch (raw.kind) {
    case Raw::Null:
        writer.field(nullptr, 0);
        return;
    case Raw::Integer:
        switch (field.type) {
        case Boolean:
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
        default:
            break;
        }
        break;
    case Raw::Real:
        switch (field.type) {
        case Double:
            writeNumber(writer, raw.real);
            return;
        case Single:
            if (values::hasSingleForm(raw.real))
                writeNumber(writer, float(raw.real));
            else
                writeNumber(writer, raw.real); // another tool's double, as stored
            return;
        default:
            break; // currency: exact ten-thousandths first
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
    const QVariant value = stream.value(index);
    if (csvvalues::holdsBinaryData(field, value))
        throw ExchangeError(
            QStringLiteral("Record %1, field %2 holds binary data, which a CSV file "
                           "cannot hold. Nothing was exported.")
                .arg(QLocale().toString(record), field.name));
    writer.field(csvvalues::toCsv(field, value));
}

} // namespace

Analysis analyse(const QString &path, const Progress &progress)
{
    CsvReader reader(path);
    Analysis a;
    a.path = path;
    a.encoding = reader.encoding();
    a.separator = reader.separator();
    QStringList fields;
    if (!reader.next(a.headers))
        throw ExchangeError(
            QStringLiteral("\"%1\" is empty: it has no header line with the field names.")
                .arg(QFileInfo(path).fileName()));
    a.guesses.resize(a.headers.size());
    QStringList errors;
    bool more = false;
    while (reader.next(fields)) {
        if (fields.size() != a.headers.size()) {
            if (errors.size() < MaxListedErrors)
                errors << fieldCountError(reader.line(), fields.size(), a.headers.size());
            else
                more = true;
        } else if (errors.isEmpty()) {
            for (qsizetype i = 0; i < fields.size(); ++i)
                a.guesses[i].add(fields[i]);
        }
        if (++a.records % ProgressEvery == 0)
            report(progress, reader.position(), reader.size());
    }
    if (!errors.isEmpty())
        failWith(path, errors, more);
    return a;
}

QList<Column> proposeNewTable(const Analysis &analysis)
{
    QList<Column> columns;
    QStringList taken {QStringLiteral("ID")};
    for (qsizetype i = 0; i < analysis.headers.size(); ++i) {
        Column c;
        c.header = analysis.headers[i];
        QString name;
        for (QChar ch : c.header.trimmed())
            if (ch.category() != QChar::Other_Control)
                name += ch;
        name = name.left(64).trimmed();
        if (name.isEmpty())
            name = QStringLiteral("Field %1").arg(i + 1);
        if (sameName(name, QStringLiteral("ID"))) {
            c.imported = false;
        } else {
            const QString base = name;
            for (int n = 2; std::any_of(taken.begin(), taken.end(),
                                        [&](const QString &t) { return sameName(t, name); });
                 ++n) {
                const QString suffix = QStringLiteral(" %1").arg(n);
                name = base.left(64 - suffix.size()) + suffix;
            }
            taken << name;
        }
        c.field = analysis.guesses.value(i).field(name);
        columns << c;
    }
    return columns;
}

QList<Column> matchTable(const Analysis &analysis, const TableDef &table, QStringList *unmatched)
{
    QList<Column> columns;
    QStringList taken; // a field gets the first column of its name; a second is left out
    for (const QString &header : analysis.headers) {
        Column c;
        c.header = header;
        c.imported = false;
        for (const FieldDef &f : table.fields)
            if (sameName(f.name, header.trimmed()) && !taken.contains(f.name)) {
                c.field = f;
                c.imported = f.isUpdatable() && !f.isAutoIncrement();
                taken << f.name;
            }
        if (c.field.name.isEmpty() && unmatched)
            *unmatched << header;
        columns << c;
    }
    return columns;
}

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
            f.attributes = Updatable;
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

ImportResult import(Database &database,
                    const QString &path,
                    const QString &table,
                    bool newTable,
                    const QList<Column> &columns,
                    const ImportOptions &options,
                    const Progress &progress)
{
    CsvReader reader(path);
    QStringList fields;
    if (!reader.next(fields))
        throw ExchangeError(
            QStringLiteral("\"%1\" is empty: it has no header line with the field names.")
                .arg(QFileInfo(path).fileName()));
    const qsizetype width = fields.size();
    QList<int> sourceColumn; // CSV column of each imported field
    QList<FieldDef> targets;
    for (int i = 0; i < columns.size() && i < width; ++i)
        if (columns[i].imported) {
            sourceColumn << i;
            targets << columns[i].field;
        }

    ImportResult result;
    const auto noteBad = [&](const QString &text) {
        if (result.bad.size() < MaxListedBadRecords)
            result.bad << text;
        ++result.badCount;
    };
    // A new table is made in the records' transaction: whatever stops the import (a
    // commit another program's reading refuses among the rest) takes the table with it,
    // where deleting it afterwards could be refused as well.
    database.transaction([&] {
        if (newTable)
            database.createTable(newTableDef(table, columns));
        engine::RecordAppender appender(database, table, targets, csvvalues::fromCsv);
        QStringList errors;
        bool more = false;
        qint64 record = 0;
        qsizetype nextLeftOut = 0;
        appender.transaction([&] {
            while (reader.next(fields)) {
                ++record;
                while (nextLeftOut < options.leaveOut.size()
                       && options.leaveOut[nextLeftOut] < record)
                    ++nextLeftOut;
                if (nextLeftOut < options.leaveOut.size()
                    && options.leaveOut[nextLeftOut] == record) {
                    ++result.leftOut;
                } else if (fields.size() != width) {
                    if (options.storeGood)
                        noteBad(QStringLiteral("Record %1, line %2: %3 fields where the header "
                                               "has %4.")
                                    .arg(record)
                                    .arg(reader.line())
                                    .arg(fields.size())
                                    .arg(width));
                    else if (errors.size() < MaxListedErrors)
                        errors << fieldCountError(reader.line(), fields.size(), width);
                    else
                        more = true;
                } else {
                    QStringList problems; // of this record
                    for (int k = 0; k < targets.size(); ++k) {
                        const QString &text = fields[sourceColumn[k]];
                        try {
                            appender.set(k, text);
                        } catch (const EngineError &e) {
                            problems << QStringLiteral("field %1: \"%2\" %3")
                                            .arg(targets[k].name, shown(text),
                                                 problem(e, targets[k]));
                        }
                    }
                    if (options.storeGood) {
                        if (!problems.isEmpty())
                            noteBad(QStringLiteral("Record %1, line %2, %3.")
                                        .arg(record)
                                        .arg(reader.line())
                                        .arg(problems.join(QStringLiteral("; "))));
                    } else {
                        for (const QString &p : problems)
                            if (errors.size() < MaxListedErrors)
                                errors << QStringLiteral("Line %1, %2.").arg(reader.line()).arg(p);
                            else
                                more = true;
                    }
                    // Without storeGood, nothing more is written after the first error;
                    // the rest is read only to list further errors.
                    if (problems.isEmpty() && errors.isEmpty()) {
                        try {
                            appender.store();
                            ++result.stored;
                        } catch (const EngineError &e) {
                            // A rule of the table (a unique or required field, a check,
                            // another tool's key): say on which line it broke.
                            if (e.code() != ErrorCode::ConstraintFailed)
                                throw;
                            const QString why = QString::fromUtf8(e.what());
                            if (options.storeGood)
                                noteBad(QStringLiteral("Record %1, line %2: %3")
                                            .arg(record)
                                            .arg(reader.line())
                                            .arg(why));
                            else
                                errors << QStringLiteral("Line %1: %2").arg(reader.line()).arg(why);
                        }
                    }
                }
                if (more)
                    break;
                if (record % ProgressEvery == 0)
                    report(progress, reader.position(), reader.size());
            }
            if (!errors.isEmpty())
                failWith(path, errors, more);
            if (result.stored == 0 && result.badCount > 0)
                failWith(path, result.bad.mid(0, MaxListedErrors), result.badCount > MaxListedErrors);
        });
    });
    return result;
}

qint64 exportSource(const Database &database,
                    const QString &source,
                    const QString &path,
                    const Progress &progress)
{
    engine::RecordStream stream(database, source);
    qint64 total = 0;
    qint64 written = 0;
    // A look-up's count and the search for its next match go through the whole table:
    // the window answers and Cancel works meanwhile.
    if (progress)
        stream.setProgressHandler([&](int) { return progress(written, total); });
    try {
        if (progress)
            total = stream.count();
    } catch (const engine::EngineError &e) {
        if (e.code() == engine::ErrorCode::ReadCancelled)
            throw ExchangeCancelled();
        throw;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw ExchangeError(QStringLiteral("The file \"%1\" cannot be written: %2.")
                                .arg(QFileInfo(path).fileName(), file.errorString()));
    const QList<FieldDef> &defs = stream.fields();
    {
        CsvWriter writer(file);
        for (const FieldDef &f : defs)
            writer.field(f.name);
        writer.endRecord();
        QList<engine::RecordStream::Raw> values;
        try {
            while (stream.next(values)) {
                for (int i = 0; i < defs.size(); ++i)
                    writeValue(writer, defs[i], values[i], stream, i, written + 1);
                writer.endRecord();
                if (++written % ProgressEvery == 0)
                    report(progress, written, total);
            }
            writer.flush();
        } catch (const engine::EngineError &e) {
            file.cancelWriting();
            if (e.code() == engine::ErrorCode::ReadCancelled)
                throw ExchangeCancelled();
            throw;
        } catch (...) {
            file.cancelWriting();
            throw;
        }
    }
    if (!file.commit())
        throw ExchangeError(QStringLiteral("The file \"%1\" cannot be written: %2.")
                                .arg(QFileInfo(path).fileName(), file.errorString()));
    return written;
}

} // namespace csvtransfer
