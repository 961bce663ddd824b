#include "XlsxExport.h"

#include "CsvValues.h"
#include "ExchangeError.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QUuid>

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

using namespace engine;

namespace xlsxexport {

namespace {

constexpr int ProgressEvery = 4096;

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The system's reason when the library failed on a file (a full disk), else its own.
[[noreturn]] void cannotWrite(const QString &path, lxw_error error, int systemError = 0)
{
    QString why = systemError != 0 ? QString::fromLocal8Bit(std::strerror(systemError))
                                   : QString::fromUtf8(lxw_strerror(error));
    while (why.endsWith(u'.'))
        why.chop(1);
    throw ExchangeError(
        QStringLiteral("The file \"%1\" cannot be written: %2.").arg(fileName(path), why));
}

QString suggestCsv()
{
    return QStringLiteral(" Export to CSV instead, which has no such limit. Nothing was exported.");
}

// Characters of a width, from the field's size: a text's defined length, or what a
// value of the type usually takes.
double columnWidth(const FieldDef &field)
{
    int chars = 12;
    switch (field.type) {
    case Boolean:
        chars = 6;
        break;
    case Byte:
        chars = 5;
        break;
    case Integer:
        chars = 8;
        break;
    case Long:
        chars = 12;
        break;
    case Currency:
        chars = 16;
        break;
    case Single:
    case Double:
        chars = 14;
        break;
    case Date:
        chars = 20;
        break;
    case Text:
        chars = field.size > 0 ? field.size : 50;
        break;
    case Memo:
        chars = 60;
        break;
    default:
        chars = 12;
    }
    chars = std::max<int>(chars, int(field.name.size()));
    return std::clamp(chars + 2, 4, 80);
}

// Excel's day numbers in the 1900 system, which counts a 29 February 1900 that never
// was; days before 1900 have no number.
std::optional<double> serialOf(const QDateTime &when)
{
    const QDate date = when.date();
    if (!date.isValid() || date.year() < 1900 || date.year() > 9999)
        return std::nullopt;
    const qint64 days = date < QDate(1900, 3, 1) ? QDate(1899, 12, 31).daysTo(date)
                                                 : QDate(1899, 12, 30).daysTo(date);
    return double(days) + when.time().msecsSinceStartOfDay() / 86400000.0;
}

// A spreadsheet reads "_x0041_" in a text as the character it codes (the escape the
// writer gives control characters), so a text holding such a sequence has its underscore
// written as the escape of an underscore, and reads back as it was.
void keepEscapes(std::string &text)
{
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (size_t at = text.find("_x"); at != std::string::npos; at = text.find("_x", at + 1)) {
        if (at + 7 <= text.size() && hex(text[at + 2]) && hex(text[at + 3]) && hex(text[at + 4])
            && hex(text[at + 5]) && text[at + 6] == '_') {
            text.insert(at + 1, "x005F_");
            at += 6;
        }
    }
}

void writeText(
    lxw_worksheet *sheet, lxw_row_t row, lxw_col_t col, std::string &text, lxw_format *format)
{
    keepEscapes(text);
    worksheet_write_string(sheet, row, col, text.c_str(), format);
}

struct Formats
{
    lxw_format *header = nullptr;
    lxw_format *currency = nullptr;
    lxw_format *date = nullptr;
    lxw_format *dateTime = nullptr;
};

class Workbook
{
public:
    Workbook(const QString &hidden, const QString &path)
        : m_name(QFile::encodeName(hidden))
    {
        lxw_workbook_options options {};
        options.constant_memory = LXW_TRUE;
        // Its temporary files go beside the workbook, not into a /tmp that may be small.
        m_tmpdir = QFile::encodeName(QFileInfo(hidden).absolutePath());
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(m_name.constData(), &options);
        if (!m_book)
            throw ExchangeError(
                QStringLiteral("The file \"%1\" cannot be written.").arg(fileName(path)));
    }
    ~Workbook()
    {
        if (m_book) {
            // An unfinished workbook is closed to free it, and its file removed.
            workbook_close(m_book);
            QFile::remove(QFile::decodeName(m_name));
        }
    }
    lxw_workbook *get() { return m_book; }
    lxw_error close()
    {
        lxw_workbook *book = m_book;
        m_book = nullptr;
        return workbook_close(book);
    }

private:
    QByteArray m_name;
    QByteArray m_tmpdir;
    lxw_workbook *m_book = nullptr;
};

// A currency sign for the amounts' format: the locale's, or the dollar when it has none.
std::string currencyFormat()
{
    QString sign = QLocale().currencySymbol();
    if (sign.isEmpty() || sign == u'¤')
        sign = QStringLiteral("$");
    sign.replace(u'"', QString());
    const std::string s = ('"' + sign + '"').toStdString();
    return s + "#,##0.00##;-" + s + "#,##0.00##";
}

} // namespace

qint64 exportSource(const Database &database,
                    const QString &source,
                    const QString &path,
                    const csvtransfer::Progress &progress)
{
    RecordStream stream(database, source);
    qint64 total = 0;
    qint64 written = 0;
    if (progress)
        stream.setProgressHandler([&](int) { return progress(written, total); });
    try {
        total = stream.count();
    } catch (const EngineError &e) {
        if (e.code() == ErrorCode::ReadCancelled)
            throw ExchangeCancelled();
        throw;
    }
    if (total > MaxRecords)
        throw ExchangeError(
            QStringLiteral("The %1 records do not fit in a spreadsheet: a sheet holds %2 "
                           "records below its header.")
                .arg(QLocale().toString(total), QLocale().toString(MaxRecords))
            + suggestCsv());

    const QList<FieldDef> &defs = stream.fields();
    const QFileInfo target(path);
    const QString hidden = target.absoluteDir().filePath(
        QStringLiteral(".%1.%2.tmp")
            .arg(target.fileName(), QUuid::createUuid().toString(QUuid::Id128).left(12)));
    {
        Workbook book(hidden, path);
        lxw_worksheet *sheet = workbook_add_worksheet(book.get(), nullptr);
        Formats formats;
        formats.header = workbook_add_format(book.get());
        format_set_bold(formats.header);
        formats.currency = workbook_add_format(book.get());
        const std::string money = currencyFormat();
        format_set_num_format(formats.currency, money.c_str());
        formats.date = workbook_add_format(book.get());
        format_set_num_format(formats.date, "yyyy-mm-dd");
        formats.dateTime = workbook_add_format(book.get());
        format_set_num_format(formats.dateTime, "yyyy-mm-dd hh:mm:ss");
        if (!sheet || !formats.header || !formats.currency || !formats.date || !formats.dateTime)
            cannotWrite(path, LXW_ERROR_MEMORY_MALLOC_FAILED);

        // Widths first: a constant-memory sheet writes its columns before its rows.
        for (int c = 0; c < defs.size(); ++c)
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), columnWidth(defs[c]), nullptr);
        worksheet_freeze_panes(sheet, 1, 0);
        for (int c = 0; c < defs.size(); ++c) {
            std::string name = defs[c].name.toStdString();
            writeText(sheet, 0, lxw_col_t(c), name, formats.header);
        }

        std::string text;
        QList<RecordStream::Raw> values;
        try {
            while (stream.next(values)) {
                const lxw_row_t row = lxw_row_t(written + 1);
                for (int c = 0; c < defs.size(); ++c) {
                    const FieldDef &field = defs[c];
                    const RecordStream::Raw &raw = values[c];
                    const lxw_col_t col = lxw_col_t(c);
                    if (raw.kind == RecordStream::Raw::Null)
                        continue;
                    if (raw.kind == RecordStream::Raw::Text
                        && (field.type == Text || field.type == Memo)) {
                        // Bytes beyond the limit may still be fewer characters.
                        if (raw.size > MaxCellText
                            && QString::fromUtf8(raw.data, raw.size).size() > MaxCellText)
                            throw ExchangeError(
                                QStringLiteral("Record %1, field %2 holds a text of %3 "
                                               "characters; a spreadsheet cell holds at most %4.")
                                    .arg(QLocale().toString(written + 1), field.name,
                                         QLocale().toString(
                                             QString::fromUtf8(raw.data, raw.size).size()),
                                         QLocale().toString(MaxCellText))
                                + suggestCsv());
                        text.assign(raw.data, size_t(raw.size));
                        writeText(sheet, row, col, text, nullptr);
                        continue;
                    }
                    const QVariant value = stream.value(c);
                    if (!value.isValid())
                        continue;
                    switch (field.type) {
                    case Boolean:
                        worksheet_write_boolean(sheet, row, col, value.toBool(), nullptr);
                        continue;
                    case Byte:
                    case Integer:
                    case Long:
                    case Single:
                    case Double:
                        if (value.canConvert<double>()) {
                            worksheet_write_number(sheet, row, col, value.toDouble(), nullptr);
                            continue;
                        }
                        break;
                    case Currency:
                        if (value.canConvert<CurrencyValue>()) {
                            worksheet_write_number(
                                sheet, row, col,
                                double(value.value<CurrencyValue>().tenThousandths) / 10000.0,
                                formats.currency);
                            continue;
                        }
                        break;
                    case Date:
                        if (value.canConvert<QDateTime>()) {
                            const QDateTime when = value.toDateTime();
                            if (const auto serial = serialOf(when)) {
                                worksheet_write_number(
                                    sheet, row, col, *serial,
                                    when.time() == QTime(0, 0) ? formats.date : formats.dateTime);
                                continue;
                            }
                        }
                        break;
                    default:
                        break;
                    }
                    if (csvvalues::holdsBinaryData(field, value))
                        throw ExchangeError(
                            QStringLiteral("Record %1, field %2 holds binary data, which a "
                                           "spreadsheet cannot hold. Nothing was exported.")
                                .arg(QLocale().toString(written + 1), field.name));
                    // A value without a cell of its type (a date before 1900, another
                    // tool's odd value) goes out as the text the CSV export writes.
                    text = csvvalues::toCsv(field, value).toStdString();
                    writeText(sheet, row, col, text, nullptr);
                }
                if (++written % ProgressEvery == 0 && progress && !progress(written, total))
                    throw ExchangeCancelled();
            }
        } catch (const EngineError &e) {
            if (e.code() == ErrorCode::ReadCancelled)
                throw ExchangeCancelled();
            throw;
        }
        errno = 0;
        if (const lxw_error error = book.close(); error != LXW_NO_ERROR) {
            const int systemError = errno;
            QFile::remove(hidden);
            cannotWrite(path, error, systemError);
        }
    }
    // POSIX rename replaces an older file in one step.
    if (std::rename(QFile::encodeName(hidden).constData(), QFile::encodeName(path).constData())
        != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(hidden);
        throw ExchangeError(
            QStringLiteral("The file \"%1\" cannot be written: %2.").arg(fileName(path), why));
    }
    return written;
}

} // namespace xlsxexport
