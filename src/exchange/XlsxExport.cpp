#include "XlsxExport.h"

#include <QCoreApplication>

#include "CsvValues.h"
#include "ExchangeError.h"
#include "SpreadsheetSheet.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>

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
        QCoreApplication::translate("XlsxExport", "The file \"%1\" cannot be written: %2.")
            .arg(fileName(path), why));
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

// libxlsxwriter opens a temporary file per constant-memory sheet and closes it only while
// it assembles the workbook: a close that fails before that (the file cannot be created)
// frees the sheet and leaves its file open. The file is closed here then, once it is
// certain to be still the sheet's (same device and inode).
class SheetFileGuard
{
public:
    void watch(lxw_worksheet *sheet)
    {
        if (!sheet || !sheet->optimize_tmpfile)
            return;
        struct stat info
        {
        };
        if (fstat(fileno(sheet->optimize_tmpfile), &info) != 0)
            return;
        m_file = sheet->optimize_tmpfile;
        m_fd = fileno(m_file);
        m_device = info.st_dev;
        m_inode = info.st_ino;
    }
    void afterFailedClose()
    {
        struct stat info
        {
        };
        if (m_file && fstat(m_fd, &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode)
            std::fclose(m_file);
        m_file = nullptr;
    }

private:
    FILE *m_file = nullptr;
    int m_fd = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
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
                QCoreApplication::translate("XlsxExport", "The file \"%1\" cannot be written.")
                    .arg(fileName(path)));
    }
    ~Workbook()
    {
        if (m_book) {
            // An unfinished workbook is closed to free it, and its file removed.
            close();
            QFile::remove(QFile::decodeName(m_name));
        }
    }
    lxw_workbook *get() { return m_book; }
    lxw_worksheet *addSheet()
    {
        lxw_worksheet *sheet = workbook_add_worksheet(m_book, nullptr);
        m_guard.watch(sheet);
        return sheet;
    }
    lxw_error close()
    {
        lxw_workbook *book = m_book;
        m_book = nullptr;
        const lxw_error error = workbook_close(book);
        if (error != LXW_NO_ERROR) {
            const int systemError = errno;
            m_guard.afterFailedClose();
            errno = systemError;
        }
        return error;
    }

private:
    QByteArray m_name;
    QByteArray m_tmpdir;
    lxw_workbook *m_book = nullptr;
    SheetFileGuard m_guard;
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
    RecordStream stream(database, source, RecordStream::Values::Shown);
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
    spreadsheetsheet::checkRecordCount(total);

    const QList<FieldDef> &defs = stream.fields();
    const QString hidden = spreadsheetsheet::hiddenPath(path);
    {
        Workbook book(hidden, path);
        lxw_worksheet *sheet = book.addSheet();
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
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c),
                                 spreadsheetsheet::columnChars(defs[c]), nullptr);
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
                        if (raw.size > MaxCellText) {
                            const qsizetype chars = QString::fromUtf8(raw.data, raw.size).size();
                            if (chars > MaxCellText)
                                spreadsheetsheet::textTooLong(written + 1, field.name, chars);
                        }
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
                        spreadsheetsheet::binaryData(written + 1, field.name);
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
    spreadsheetsheet::moveIntoPlace(hidden, path);
    return written;
}

} // namespace xlsxexport
