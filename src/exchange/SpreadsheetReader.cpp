/*
 * Reads an xlsx or ods file one sheet at a time and gives each row that holds a value as a
 * CsvRecord of UTF-8 fields. The constructors open the zip archive and examine() checks its
 * entries, tells the format and lists the sheets; open() then prepares one sheet, and next() opens
 * the first if none was chosen. An xlsx sheet is inflated by EntryDevice on the thread of
 * InflatePipe and parsed by XlsxSheetScanner, while an ods sheet goes from the device straight
 * into the XML reader. Both paths turn cells into the same kind of text, and failures leave
 * through fail() as an ExchangeError.
 */
#include "SpreadsheetReader.h"

#include <QCoreApplication>

#include "ExchangeError.h"
#include "XlsxSheetScanner.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QLocale>
#include <QXmlStreamReader>

#include <zip.h>

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString RelNs
    = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// Columns of a sheet, at most (both formats' programs).
constexpr int MaxColumns = 16384;

// One zip entry, inflated as it is read.
class EntryDevice : public QIODevice
{
public:
    // The device takes over the open entry and closes it in its destructor. A compressed size of 0
    // counts as 1, since the ratio below divides by it.
    EntryDevice(zip_file_t *file, qint64 size, qint64 compressed, qint64 limit)
        : m_file(file)
        , m_size(size)
        , m_compressed(std::max<qint64>(compressed, 1))
        , m_limit(limit)
    {
        open(QIODevice::ReadOnly);
    }
    // Set once the entry inflated past its limit; the XML reader then sees an error.
    bool tooLarge = false;
    ~EntryDevice() override { zip_fclose(m_file); }
    bool isSequential() const override { return true; }
    qint64 inflated() const { return m_read; }
    qint64 entrySize() const { return m_size; }

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(max));
        if (n < 0) {
            setErrorString(QString::fromLocal8Bit(zip_file_strerror(m_file)));
            return -1;
        }
        // The count is of bytes that really came out, so it holds even where the sizes stated in
        // the archive are false. The ratio is tested only past 1 MiB: 900 KiB from 1 KiB passes
        // that test.
        m_read += n;
        // Past what the claim allows, or inflating far beyond its compressed bytes.
        if (m_read > m_limit
            || (m_read > (qint64(1) << 20)
                && m_read / m_compressed > SpreadsheetReader::MaxRatio)) {
            tooLarge = true;
            setErrorString(QCoreApplication::translate("SpreadsheetReader", "too large"));
            return -1;
        }
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    zip_file_t *m_file;
    qint64 m_size;
    qint64 m_compressed;
    qint64 m_limit;
    qint64 m_read = 0;
};

// Inflates an entry on a thread of its own while the sheet is parsed, a few chunks ahead
// at most, so that the two take the time of the slower rather than of both.
class InflatePipe
{
public:
    explicit InflatePipe(QIODevice *device)
        : m_device(device)
        , m_thread([this] { run(); })
    { }
    // A thread waiting for room wakes up and sees m_stop; one in the middle of a read finishes
    // that chunk first, so the join can take as long as one read. The device has to outlive the
    // pipe, because the thread uses it until then.
    ~InflatePipe()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    InflatePipe(const InflatePipe &) = delete;
    InflatePipe &operator=(const InflatePipe &) = delete;

    // As QIODevice::read: bytes, 0 at the end, -1 when the device failed.
    qint64 read(char *data, qint64 max)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_full.empty() || m_ended; });
        // Full chunks go out before an end or a failure is reported: if two are waiting when the
        // device fails, both are still given, and only then comes -1.
        if (m_full.empty())
            return m_failed ? -1 : 0;
        std::vector<char> &chunk = m_full.front();
        // The bytes of one call come from one chunk: with 144 left in it, a call for 4096 returns
        // 144, which does not mean the end.
        const qint64 n = std::min<qint64>(max, qint64(chunk.size()) - m_offset);
        std::memcpy(data, chunk.data() + m_offset, std::size_t(n));
        m_offset += n;
        m_consumed += n;
        if (m_offset == qint64(chunk.size())) {
            // The emptied chunk goes back to run() for a later read, which saves an allocation.
            // The place freed in m_full may be just what that thread is waiting for.
            m_free.push_back(std::move(chunk));
            m_full.pop_front();
            m_offset = 0;
            m_changed.notify_all();
        }
        return n;
    }
    qint64 consumed() const
    {
        std::lock_guard lock(m_mutex);
        return m_consumed;
    }

private:
    static constexpr std::size_t ChunkSize = std::size_t(1) << 18;
    // Four chunks of 256 KiB may wait, so about 1 MiB lies ready ahead of the parser, however
    // large the entry is.
    static constexpr std::size_t Depth = 4;

    void run()
    {
        for (;;) {
            std::vector<char> chunk;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [this] { return m_full.size() < Depth || m_stop; });
                if (m_stop)
                    return;
                if (!m_free.empty()) {
                    chunk = std::move(m_free.back());
                    m_free.pop_back();
                }
            }
            chunk.resize(ChunkSize);
            // The slow step runs without the lock, so that the parser can take chunks meanwhile.
            // Setting m_ended under the lock is what hands the device, with its error, over to the
            // other thread.
            const qint64 n = m_device->read(chunk.data(), qint64(ChunkSize));
            std::lock_guard lock(m_mutex);
            if (n <= 0) {
                m_ended = true;
                m_failed = n < 0;
                m_changed.notify_all();
                return;
            }
            chunk.resize(std::size_t(n));
            m_full.push_back(std::move(chunk));
            m_changed.notify_all();
        }
    }

    QIODevice *m_device;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<char>> m_full;
    std::vector<std::vector<char>> m_free;
    qint64 m_offset = 0; // into the first full chunk
    qint64 m_consumed = 0;
    bool m_ended = false;
    bool m_failed = false;
    bool m_stop = false;
    std::thread m_thread; // last: it starts once the rest is made
};

// How a number in an xlsx cell becomes text: Date and Time go through appendSerial(), Currency
// gets a dollar sign, and Number stays as it is.
enum class CellKind { Number, Date, Time, Currency };

// What a number format shows, from its code: text in quotes, escaped characters and
// bracketed parts (colours, locales) aside, a y or d makes a date, an h or s a time.
CellKind kindOfFormat(const QString &code)
{
    QString plain;
    bool currency = code.contains(u'$') || code.contains(u'\u20AC') || code.contains(u'\u00A3')
        || code.contains(u'\u00A5');
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == u'"') {
            const qsizetype end = code.indexOf(u'"', i + 1);
            i = end < 0 ? code.size() : end;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;
        } else if (c == u'[') {
            const qsizetype end = code.indexOf(u']', i + 1);
            const QString inside = code.mid(i + 1, end < 0 ? -1 : end - i - 1).toLower();
            // Brackets around elapsed time count, other brackets do not. "[h]:mm" leaves "h:mm"
            // and is a time; without this it would lose its only h and be a number. "[Red]" has to
            // go as a whole, or its d would make a date.
            if (!inside.isEmpty() && (inside[0] == u'h' || inside[0] == u'm' || inside[0] == u's'))
                plain += inside[0];
            i = end < 0 ? code.size() : end;
        } else {
            plain += c.toLower();
        }
    }
    // Dates are asked for first, so "yyyy-mm-dd hh:mm" is a Date, and appendSerial() adds its time
    // of day. An m is not asked for, since it stands for months and minutes alike.
    if (plain.contains(u'y') || plain.contains(u'd'))
        return CellKind::Date;
    if (plain.contains(u'h') || plain.contains(u's'))
        return CellKind::Time;
    return currency ? CellKind::Currency : CellKind::Number;
}

// The formats a file may use by id without giving their code. readStyles() takes this answer where
// the file defines no format of that id.
CellKind kindOfBuiltIn(int id)
{
    if ((id >= 14 && id <= 17) || id == 22 || (id >= 27 && id <= 31) || (id >= 34 && id <= 36)
        || (id >= 50 && id <= 58))
        return CellKind::Date;
    if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        return CellKind::Time;
    if ((id >= 5 && id <= 8) || id == 42 || id == 44)
        return CellKind::Currency;
    return CellKind::Number;
}

// The shortest text that reads back the same, without an exponent where a plain decimal
// is not much longer: "0.0005" is an amount to the import, "5e-04" is not.
void appendNumber(std::string &out, double value)
{
    // The fixed form is used only from 1e-6 up to below 1e16 and for zero, so the text stays far
    // shorter than the buffer. 1234.5 gives "1234.5", while 1e20 gives "1e+20".
    char buffer[400];
    const double magnitude = std::fabs(value);
    const auto format = magnitude == 0 || (magnitude >= 1e-6 && magnitude < 1e16)
        ? std::chars_format::fixed
        : std::chars_format::general;
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    out.append(buffer, std::size_t(r.ptr - buffer));
}

QString numberText(double value)
{
    std::string text;
    appendNumber(text, value);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

// A cell's number as QString::toDouble reads it, without a QString for the plain forms.
std::optional<double> parseNumber(QByteArrayView value)
{
    const char *begin = value.data();
    const char *end = begin + value.size();
    bool plain = begin != end && *begin != '+';
    for (const char *p = begin; plain && p < end; ++p)
        plain = (*p >= '0' && *p <= '9') || *p == '-' || *p == '.' || *p == 'e' || *p == 'E'
            || *p == '+';
    if (plain) {
        double number = 0;
        const auto r = std::from_chars(begin, end, number);
        if (r.ec == std::errc() && r.ptr == end)
            return number;
    }
    bool ok = false;
    const double number = QByteArray::fromRawData(begin, value.size()).toDouble(&ok);
    return ok ? std::optional<double>(number) : std::nullopt;
}

// Digits are made lowest first and then written in reverse. Zeros fill up to width and a longer
// value keeps all its digits: at width 2, 7 gives "07" and 123 gives "123". The value has to be 0
// or more.
void appendDigits(std::string &out, int value, int width)
{
    char digits[12];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < width);
    while (n > 0)
        out += digits[--n];
}

void appendTime(std::string &out, qint64 seconds)
{
    // Whole days are dropped: 90000 seconds give "01:00:00".
    seconds %= 86400;
    appendDigits(out, int(seconds / 3600), 2);
    out += ':';
    appendDigits(out, int(seconds / 60 % 60), 2);
    out += ':';
    appendDigits(out, int(seconds % 60), 2);
}

QString timeText(qint64 seconds)
{
    return QTime::fromMSecsSinceStartOfDay(int(seconds % 86400 * 1000)).toString(u"HH:mm:ss");
}

// A day number with its time of day as the CSV import takes it; false for none.
bool appendSerial(std::string &out, double serial, bool system1904, CellKind kind)
{
    // The range is checked before any conversion, so llround gets a finite number of modest size.
    // On false nothing has been appended yet, which lets the caller write the plain number
    // instead.
    if (!std::isfinite(serial) || serial < 0 || serial > 2958466)
        return false;
    // Rounding comes before the split into days and time, so a value a hair short of midnight
    // becomes the next day rather than 24:00:00. In the 1900 system 45351.75 gives 45351 days and
    // 64800 seconds, which is "2024-02-29 18:00:00".
    qint64 seconds = std::llround(serial * 86400.0);
    qint64 days = seconds / 86400;
    seconds %= 86400;
    // A time format shows no day: 1.5 gives "12:00:00".
    if (kind == CellKind::Time) {
        appendTime(out, seconds);
        return true;
    }
    // In the 1904 system day 0 is 1904-01-01. In the 1900 system day 59 is 1900-02-28 and day 61
    // is 1900-03-01; day 60 has no real date and becomes 1900-02-28 too, and day 0 becomes
    // 1900-01-01 like day 1. From day 61 on the starting date lies one day earlier, which makes up
    // for the day that never was.
    QDate date;
    if (system1904)
        date = QDate(1904, 1, 1).addDays(days);
    else if (days < 61) // the 1900 system counts a 29 February 1900 that never was
        date = QDate(1899, 12, 31).addDays(std::max<qint64>(days, 1) - (days == 60 ? 1 : 0));
    else
        date = QDate(1899, 12, 30).addDays(days);
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day); // one calendar computation, not three
    appendDigits(out, year, 4);
    out += '-';
    appendDigits(out, month, 2);
    out += '-';
    appendDigits(out, day, 2);
    // Midnight is taken as a date without a time, so no "00:00:00" is written; isoText() does the
    // same.
    if (seconds != 0) {
        out += ' ';
        appendTime(out, seconds);
    }
    return true;
}

// "2024-02-29T13:05:09.5" as the CSV import takes it: "2024-02-29 13:05:09".
QString isoText(QStringView value)
{
    QString text = value.toString();
    const qsizetype t = text.indexOf(u'T');
    if (t < 0)
        return text;
    // Eight characters hold the hours, minutes and seconds; a fraction or a time zone behind them
    // is cut off, not rounded or converted.
    QString time = text.mid(t + 1).left(8);
    text = text.left(t);
    if (time != u"00:00:00")
        text += u' ' + time;
    return text;
}

// "PT13H05M09S" as "13:05:09".
QString durationText(QStringView value)
{
    // Digits collect in number until a letter says what they count. In "PT13H05M09S" the 13 adds
    // 46800, the 05 adds 300 and the 09 adds 9: 47109 seconds, which timeText() writes as
    // "13:05:09".
    qint64 seconds = 0;
    qint64 number = 0;
    bool inTime = false;
    double fraction = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c.isDigit()) {
            number = number * 10 + c.digitValue();
        } else if (c == u'.') {
            qsizetype j = i + 1;
            while (j < value.size() && value[j].isDigit())
                ++j;
            // The part from the dot on is read as a number below 1 and rounded at the S, so
            // "PT9.5S" counts 10 seconds.
            fraction = value.mid(i, j - i).toDouble();
            i = j - 1;
        } else {
            // An M before the T means months and adds nothing; after it, it means minutes. Days
            // are added to the sum, but timeText() shows only the time within a day, so "P1DT2H"
            // gives "02:00:00".
            if (c == u'T')
                inTime = true;
            else if (c == u'D')
                seconds += number * 86400;
            else if (c == u'H' && inTime)
                seconds += number * 3600;
            else if (c == u'M' && inTime)
                seconds += number * 60;
            else if (c == u'S')
                seconds += number + std::llround(fraction);
            number = 0;
        }
    }
    return timeText(seconds);
}

// The leading capitals are digits to base 26 with A as 1, and the result counts from 0: "AB12"
// gives 1 * 26 + 2 - 1 = 27. A reference that starts with no capital gives -1. So does a column
// past MaxColumns, tested at each letter so that a long run of letters cannot overflow the int.
int columnOf(const std::string &ref)
{
    int column = 0;
    for (const char c : ref) {
        if (c >= 'A' && c <= 'Z')
            column = column * 26 + (c - 'A' + 1);
        else
            break;
        if (column > MaxColumns)
            return -1;
    }
    return column - 1;
}

} // namespace

// The members down to styles belong to the file and are filled by examine() and open(). Those from
// sheet on are the state of the one sheet being read, which open() prepares anew.
class SpreadsheetReader::Private
{
public:
    QString path;
    QByteArray bytes; // a file given as bytes, which the archive reads from
    zip_t *zip = nullptr;
    bool ods = false;
    QStringList sheetNames;
    QStringList sheetEntries; // xlsx: the entry of each sheet
    bool system1904 = false;
    QList<QByteArray> shared; // UTF-8
    QList<CellKind> styles; // xlsx: the kind of each cell format
    // -1 until open() is called; next() goes by this to open the first sheet by itself.
    int sheet = -1;
    std::unique_ptr<EntryDevice> device;
    std::unique_ptr<InflatePipe> pipe; // xlsx: the sheet's entry, inflated ahead
    QXmlStreamReader xml; // ods
    std::unique_ptr<XlsxSheetScanner> scanner;
    // xlsx: the texts of the row's cells holding a value, by column
    struct Slot
    {
        // The cell's text is the part of texts from begin up to end. Offsets are kept rather than
        // pointers, as texts may move in memory while the row's later cells are appended.
        int column;
        qsizetype begin;
        qsizetype end;
    };
    std::string texts;
    std::vector<Slot> filled;
    int row = 0; // of the last record
    int nextRow = 1; // ods: the row the next row element starts
    int width = -1; // the header's
    QStringList cells;
    int repeatLeft = 0; // ods: copies of the last row still to give

    // Also when the reader's constructor throws: the archive goes after its entry.
    ~Private()
    {
        // Each user goes before what it uses: the scanner reads through the pipe, the pipe's
        // thread reads the device until it is joined, and the device holds an open entry of the
        // archive. In another order the thread could read from an entry already closed.
        xml.setDevice(nullptr);
        scanner.reset();
        pipe.reset();
        device.reset();
        // zip is null when opening the archive failed. zip_discard closes it without writing
        // anything back.
        if (zip)
            zip_discard(zip);
    }

    QString fileName() const { return QFileInfo(path).fileName(); }

    [[noreturn]] void openFailed(int error) const
    {
        if (error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS)
            fail(QCoreApplication::translate("SpreadsheetReader",
                                             "it is not an xlsx or ods file, or it is damaged"));
        zip_error_t e;
        zip_error_init_with_code(&e, error);
        // The text belongs to the zip_error_t, so it is copied before zip_error_fini releases it.
        const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        fail(why);
    }

    void examine()
    {
        // Comes first, so that names and stated sizes have been checked before the first entry is
        // opened below.
        checkEntries();
        if (find(QStringLiteral("mimetype")) >= 0) {
            auto type = openEntry(QStringLiteral("mimetype"));
            if (type->read(100).trimmed() != "application/vnd.oasis.opendocument.spreadsheet")
                fail(QCoreApplication::translate(
                    "SpreadsheetReader", "it is an OpenDocument file, but not a spreadsheet"));
            // Set before listOdsSheets(), because limitOf() goes by it to measure content.xml as a
            // sheet.
            ods = true;
            // OpenDocument encrypts its parts itself and says so in the manifest.
            if (find(QStringLiteral("META-INF/manifest.xml")) >= 0) {
                auto manifest = openEntry(QStringLiteral("META-INF/manifest.xml"));
                if (manifest->readAll().contains("encryption-data"))
                    fail(QCoreApplication::translate("SpreadsheetReader",
                                                     "it is protected by a password"));
            }
            listOdsSheets();
        } else if (find(QStringLiteral("xl/workbook.xml")) >= 0) {
            readXlsxBook();
        } else {
            fail(QCoreApplication::translate("SpreadsheetReader", "it is not an xlsx or ods file"));
        }
        if (sheetNames.isEmpty())
            fail(QCoreApplication::translate("SpreadsheetReader", "it has no sheet"));
    }

    [[noreturn]] void fail(const QString &why) const
    {
        throw ExchangeError(QCoreApplication::translate(
                                "SpreadsheetReader", "\"%1\" cannot be read as a spreadsheet: %2.")
                                .arg(fileName(), why));
    }
    [[noreturn]] void damaged(const QString &entry) const
    {
        fail(QCoreApplication::translate("SpreadsheetReader", "its part %1 is damaged").arg(entry));
    }

    zip_int64_t find(const QString &entry) const
    {
        return zip_name_locate(zip, entry.toUtf8().constData(), 0);
    }

    std::unique_ptr<EntryDevice> openEntry(const QString &entry) const
    {
        const zip_int64_t index = find(entry);
        if (index < 0)
            fail(QCoreApplication::translate("SpreadsheetReader", "it has no part %1").arg(entry));
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(zip, zip_uint64_t(index), 0, &st) != 0)
            damaged(entry);
        // The encryption method counts only where st.valid says that it was filled in. A password
        // that shows itself only on opening is caught below.
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            fail(QCoreApplication::translate("SpreadsheetReader", "it is protected by a password"));
        zip_file_t *file = zip_fopen_index(zip, zip_uint64_t(index), 0);
        if (!file) {
            if (zip_error_code_zip(zip_get_error(zip)) == ZIP_ER_NOPASSWD)
                fail(QCoreApplication::translate("SpreadsheetReader",
                                                 "it is protected by a password"));
            damaged(entry);
        }
        return std::make_unique<EntryDevice>(file, qint64(st.size), qint64(st.comp_size),
                                             limitOf(entry));
    }

    qint64 limitOf(const QString &entry) const
    {
        // An ods file has all its sheets in content.xml, so that entry gets the limit of a sheet.
        // For xlsx it goes by sheetEntries, which is still empty while the workbook's own parts
        // are opened, so those get the limit of a part.
        const bool sheetPart = ods ? entry == u"content.xml" : sheetEntries.contains(entry);
        return sheetPart ? SpreadsheetReader::MaxSheetBytes : SpreadsheetReader::MaxPartBytes;
    }

    [[noreturn]] void bomb(const QString &entry) const
    {
        fail(QCoreApplication::translate(
                 "SpreadsheetReader",
                 "its part %1 unpacks to more than a spreadsheet holds (a zip bomb?)")
                 .arg(entry));
    }

    // Every entry's name and size is checked before anything is read.
    void checkEntries() const
    {
        const zip_int64_t n = zip_get_num_entries(zip, 0);
        for (zip_int64_t i = 0; i < n; ++i) {
            zip_stat_t st;
            zip_stat_init(&st);
            if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !st.name)
                fail(QCoreApplication::translate("SpreadsheetReader", "it is damaged"));
            const QString name = QString::fromUtf8(st.name);
            if (climbsOut(name))
                fail(QCoreApplication::translate("SpreadsheetReader",
                                                 "its part %1 lies outside the archive")
                         .arg(name));
            // An entry without stated sizes passes here; EntryDevice still counts its bytes when
            // it is inflated.
            if (!(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
                continue;
            if (qint64(st.size) > SpreadsheetReader::MaxSheetBytes)
                bomb(name);
            // The test of EntryDevice, made here on the stated sizes, so that such a file is
            // refused before any inflating. A compressed size of 0 counts as 1 again.
            if (st.size > (zip_uint64_t(1) << 20)
                && st.size / std::max<zip_uint64_t>(st.comp_size, 1)
                    > zip_uint64_t(SpreadsheetReader::MaxRatio))
                bomb(name);
        }
    }

    // Tells whether an entry name could lead elsewhere: an absolute path, a backslash, a colon as
    // after a drive letter, or ".." as a whole part. "xl/../a" is refused, "a..b" is not.
    // readXlsxBook() puts the targets of the sheets through it as well.
    static bool climbsOut(const QString &name)
    {
        if (name.startsWith(u'/') || name.contains(u'\\') || name.contains(u':'))
            return true;
        for (const QStringView part : QStringView(name).split(u'/'))
            if (part == u"..")
                return true;
        return false;
    }

    [[noreturn]] void entitiesDeclared(const QString &entry) const
    {
        fail(QCoreApplication::translate(
                 "SpreadsheetReader", "its part %1 declares entities, which a spreadsheet does not")
                 .arg(entry));
    }

    // To the first element, refusing a declaration of entities, which no spreadsheet has
    // and which could expand a few bytes into gigabytes.
    void begin(QXmlStreamReader &reader, const QString &entry) const
    {
        // Returns with the reader on the root element, so the caller's loop goes on with what lies
        // inside it. Input that ends before any element is left to check().
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            if (token == QXmlStreamReader::DTD)
                entitiesDeclared(entry);
            if (token == QXmlStreamReader::StartElement)
                return;
        }
        check(reader, entry);
    }

    void check(const QXmlStreamReader &reader, const QString &entry) const
    {
        // The size limit is asked about first: the XML reader knows an oversized part only as a
        // failed read, and it would be reported as damaged. Callers need check() after their
        // loops, because atEnd() is true after an error as well as at the proper end.
        if (const auto *d = dynamic_cast<const EntryDevice *>(reader.device()); d && d->tooLarge)
            bomb(entry);
        if (reader.hasError())
            fail(QCoreApplication::translate("SpreadsheetReader", "its part %1 is damaged (%2)")
                     .arg(entry, reader.errorString()));
    }

    // The text of an element and all below it (rich text runs), phonetic hints left out.
    static QString textBelow(QXmlStreamReader &reader)
    {
        QString text;
        // The reader stands on the element's start tag, which is depth 1, and the loop ends once
        // its end tag has been read. skip counts the open elements from an rPh downwards, so text
        // is taken again when it is back at 0.
        int depth = 1;
        int skip = 0;
        while (depth > 0 && !reader.atEnd()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (skip || reader.name() == u"rPh")
                    ++skip;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                if (skip)
                    --skip;
                break;
            case QXmlStreamReader::Characters:
                if (!skip)
                    text += reader.text();
                break;
            default:
                break;
            }
        }
        return text;
    }

    void readXlsxBook()
    {
        const QString bookEntry = QStringLiteral("xl/workbook.xml");
        // From relationship id to entry name, since the workbook names its sheets' parts only by
        // id. A target "worksheets/sheet1.xml" is relative to xl/ and becomes
        // "xl/worksheets/sheet1.xml"; "/xl/worksheets/sheet1.xml" only loses its first slash.
        QHash<QString, QString> targets;
        {
            const QString relsEntry = QStringLiteral("xl/_rels/workbook.xml.rels");
            auto rels = openEntry(relsEntry);
            QXmlStreamReader r(rels.get());
            begin(r, relsEntry);
            while (!r.atEnd()) {
                if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Relationship") {
                    QString target = r.attributes().value(QLatin1String("Target")).toString();
                    target
                        = target.startsWith(u'/') ? target.mid(1) : QStringLiteral("xl/") + target;
                    targets.insert(r.attributes().value(QLatin1String("Id")).toString(), target);
                }
            }
            check(r, relsEntry);
        }
        auto book = openEntry(bookEntry);
        QXmlStreamReader r(book.get());
        begin(r, bookEntry);
        while (!r.atEnd()) {
            if (r.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (r.name() == u"workbookPr") {
                const QStringView v = r.attributes().value(QLatin1String("date1904"));
                system1904 = v == u"1" || v == u"true";
            } else if (r.name() == u"sheet") {
                const QString target
                    = targets.value(r.attributes().value(RelNs, QLatin1String("id")).toString());
                // The joined name is what gets checked: a target "../a" has become "xl/../a" and
                // is refused.
                if (climbsOut(target))
                    fail(QCoreApplication::translate("SpreadsheetReader",
                                                     "its sheet %1 points outside the archive")
                             .arg(r.attributes().value(QLatin1String("name"))));
                // Both lists grow together, even for a sheet whose id has no target, so one index
                // serves for the name and the entry.
                sheetNames << r.attributes().value(QLatin1String("name")).toString();
                sheetEntries << target;
            }
        }
        check(r, bookEntry);
    }

    void readSharedStrings()
    {
        const QString entry = QStringLiteral("xl/sharedStrings.xml");
        // A book without this part simply has no shared texts. A cell that refers to one all the
        // same is reported as damage by xlsxCell().
        if (find(entry) < 0)
            return;
        auto device = openEntry(entry);
        QXmlStreamReader r(device.get());
        begin(r, entry);
        while (!r.atEnd()) {
            // Cells refer to these texts by position, so an empty si has to add its empty text
            // too, or the later ones would shift.
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"si")
                shared << textBelow(r).toUtf8();
        }
        check(r, entry);
    }

    void readStyles()
    {
        const QString entry = QStringLiteral("xl/styles.xml");
        if (find(entry) < 0)
            return;
        auto device = openEntry(entry);
        QXmlStreamReader r(device.get());
        begin(r, entry);
        // Formats by id, for the xf elements that refer to them. The format's numFmt has to come
        // before the xf, as it does in the order the format prescribes for this part.
        QHash<int, CellKind> formats;
        bool inCellFormats = false;
        while (!r.atEnd()) {
            const auto token = r.readNext();
            if (token == QXmlStreamReader::EndElement && r.name() == u"cellXfs")
                inCellFormats = false;
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (r.name() == u"numFmt") {
                formats.insert(
                    r.attributes().value(QLatin1String("numFmtId")).toInt(),
                    kindOfFormat(r.attributes().value(QLatin1String("formatCode")).toString()));
            } else if (r.name() == u"cellXfs") {
                // Only the xf elements in cellXfs are what cells point to by index. cellStyleXfs
                // holds xf elements too, and taking those as well would shift every index.
                inCellFormats = true;
            } else if (inCellFormats && r.name() == u"xf") {
                const int id = r.attributes().value(QLatin1String("numFmtId")).toInt();
                styles << formats.value(id, kindOfBuiltIn(id));
            }
        }
        check(r, entry);
    }

    void listOdsSheets()
    {
        // content.xml is read through once just for the names; open() inflates it again from the
        // start to reach the wanted sheet.
        auto device = openEntry(QStringLiteral("content.xml"));
        QXmlStreamReader r(device.get());
        begin(r, QStringLiteral("content.xml"));
        while (!r.atEnd()) {
            if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"table"
                && r.namespaceUri() == TableNs) {
                sheetNames << r.attributes().value(TableNs, QLatin1String("name")).toString();
                r.skipCurrentElement();
            }
        }
        check(r, QStringLiteral("content.xml"));
    }

    QString entryName() const
    {
        return ods ? QStringLiteral("content.xml") : sheetEntries.value(sheet);
    }

    // Appends the cell's text in an xlsx row, from its type, format and value.
    void xlsxCell(std::string &out, const XlsxSheetScanner::Cell &cell, QByteArrayView value) const
    {
        const std::string &type = cell.type;
        // Most cells have no type (a number) or one of a letter.
        const char kind = type.empty() ? 'n' : type.size() == 1 ? type[0] : '?';
        // A number without a usable value goes on to the branches below: an empty one adds
        // nothing, and one that does not parse comes out as its raw text.
        if (kind == 'n' && !value.isEmpty()) {
            if (const auto number = parseNumber(value)) {
                appendNumberCell(out, cell, *number);
                return;
            }
        }
        if (kind == 's') {
            bool ok = false;
            // The cell holds an index into shared. One that is no number or lies outside the list
            // is an error, as leaving the field empty would hide the loss of a text. fromRawData
            // wraps the bytes without copying them.
            const int i = QByteArray::fromRawData(value.data(), value.size()).toInt(&ok);
            if (!ok || i < 0 || i >= shared.size())
                damaged(entryName());
            out.append(shared[i].constData(), std::size_t(shared[i].size()));
        } else if (kind == 'b') {
            // The same words as odsCell() gives, so that both formats yield the same text for a
            // boolean.
            out += value.trimmed() == "1" ? "Yes" : "No";
        } else if (kind == 'd') {
            const QByteArray text = isoText(QString::fromUtf8(value)).toUtf8();
            out.append(text.constData(), std::size_t(text.size()));
        } else if (type == "inlineStr" || type == "str" || type == "e" || value.isEmpty()) {
            // Texts and error values such as "#N/A" go out as they stand. An unknown type is tried
            // as a number below, and failing that gives its raw text.
            out.append(value.data(), std::size_t(value.size()));
        } else if (const auto number = parseNumber(value)) {
            appendNumberCell(out, cell, *number);
        } else {
            out.append(value.data(), std::size_t(value.size()));
        }
    }

    void appendNumberCell(std::string &out, const XlsxSheetScanner::Cell &cell, double number) const
    {
        // A style index that is missing or past the end of styles counts as a plain number.
        const CellKind kind
            = cell.style >= 0 && cell.style < styles.size() ? styles[cell.style] : CellKind::Number;
        // With a date format 45351.5 becomes "2024-02-29 12:00:00" in the 1900 system. A value
        // that appendSerial() refuses, such as -1, goes on below and comes out as the plain "-1".
        if ((kind == CellKind::Date || kind == CellKind::Time)
            && appendSerial(out, number, system1904, kind))
            return;
        // The sign is a dollar for each currency format, whatever symbol the format shows: 12.5
        // gives "$12.5". odsCell() does the same.
        if (kind == CellKind::Currency)
            out += '$';
        appendNumber(out, number);
    }

    [[noreturn]] void scanFailed(const XlsxSheetScanner::Error &e) const
    {
        if (e.entities)
            entitiesDeclared(entryName());
        fail(QCoreApplication::translate("SpreadsheetReader", "its part %1 is damaged (%2)")
                 .arg(entryName(), e.why));
    }

    // The next xlsx row holding a value; false at the sheet's end.
    bool nextXlsxRow()
    {
        try {
            while (scanner->nextRow()) {
                const int r = scanner->rowNumber();
                // A row without a number of its own follows the last one. Rows without values
                // count here too, so line() gives the place in the sheet and not the number of
                // records.
                row = r > 0 ? r : row + 1;
                if (row > SpreadsheetReader::MaxRows)
                    fail(QCoreApplication::translate("SpreadsheetReader",
                                                     "its sheet has more than %1 rows")
                             .arg(QLocale().toString(SpreadsheetReader::MaxRows)));
                texts.clear();
                filled.clear();
                int column = -1;
                bool ordered = true;
                for (const XlsxSheetScanner::Cell &cell : scanner->cells()) {
                    // A cell without a reference stands right after the one before it. Empty cells
                    // move the column on as well, though they get no slot below. The -1 that
                    // columnOf() gives for a bad reference fails the next test.
                    column = cell.ref.empty() ? column + 1 : columnOf(cell.ref);
                    if (column < 0 || column >= MaxColumns)
                        fail(QCoreApplication::translate("SpreadsheetReader",
                                                         "a row has more than %1 columns")
                                 .arg(MaxColumns));
                    const qsizetype begin = qsizetype(texts.size());
                    xlsxCell(texts, cell, scanner->value(cell));
                    if (qsizetype(texts.size()) == begin)
                        continue;
                    // Columns have to rise strictly: an equal one is a duplicate and needs the
                    // sorting below just as a lower one does.
                    if (!filled.empty() && filled.back().column >= column)
                        ordered = false;
                    filled.push_back(Slot {column, begin, qsizetype(texts.size())});
                }
                if (filled.empty())
                    continue;
                if (!ordered) {
                    // A column given twice keeps its last value, as the cells are read.
                    std::stable_sort(
                        filled.begin(), filled.end(),
                        [](const Slot &a, const Slot &b) { return a.column < b.column; });
                    // The stable sort leaves the cells of one column in the order they were read,
                    // so the last overwrites those before it: B, A, B gives A and the second B.
                    // The dropped text stays in texts, and next() notices the gap between the
                    // slots.
                    std::vector<Slot> kept;
                    for (const Slot &slot : filled) {
                        if (!kept.empty() && kept.back().column == slot.column)
                            kept.back() = slot;
                        else
                            kept.push_back(slot);
                    }
                    filled.swap(kept);
                }
                return true;
            }
        } catch (const XlsxSheetScanner::Error &e) {
            scanFailed(e);
        }
        return false;
    }

    void put(int column, const QString &text)
    {
        if (column < 0 || column >= MaxColumns)
            fail(QCoreApplication::translate("SpreadsheetReader", "a row has more than %1 columns")
                     .arg(MaxColumns));
        // An empty text does not lengthen the row. Trailing empty cells thus leave no trace, and a
        // row of nothing else leaves cells empty, which nextOdsRow() takes for a row to pass over.
        if (text.isEmpty())
            return;
        while (cells.size() <= column)
            cells << QString();
        cells[column] = text;
    }

    // The text of an ods cell: its value by type, else its paragraphs.
    QString odsCell()
    {
        const QXmlStreamAttributes a = xml.attributes();
        const QStringView type = a.value(OfficeNs, QLatin1String("value-type"));
        // The typed attributes hold the value itself, while the paragraphs hold it as the sheet
        // displays it, perhaps rounded.
        QString value;
        if (type == u"float" || type == u"percentage")
            value = numberText(a.value(OfficeNs, QLatin1String("value")).toDouble());
        else if (type == u"currency")
            value = u'$' + numberText(a.value(OfficeNs, QLatin1String("value")).toDouble());
        else if (type == u"date")
            value = isoText(a.value(OfficeNs, QLatin1String("date-value")));
        else if (type == u"time")
            value = durationText(a.value(OfficeNs, QLatin1String("time-value")));
        else if (type == u"boolean")
            value = a.value(OfficeNs, QLatin1String("boolean-value")) == u"true"
                ? QStringLiteral("Yes")
                : QStringLiteral("No");
        // A cell with no type or of type string gives its paragraphs. A string-value attribute
        // goes before both the typed value and the paragraphs.
        const bool typed = !type.isEmpty() && type != u"string";
        const bool fromAttribute = a.hasAttribute(OfficeNs, QLatin1String("string-value"));
        if (fromAttribute)
            value = a.value(OfficeNs, QLatin1String("string-value")).toString();
        // The paragraphs are read in every case, to get past them.
        QString text;
        // Counts the paragraphs directly in the cell, so that each but the first puts a line break
        // before its text: "a" and "b" give two lines with no break at either end.
        int paragraphs = 0;
        // Depth 1 is the cell and depth 2 its paragraphs. Characters are taken from depth 2 on,
        // which leaves out the line breaks and indents of the XML between paragraphs.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::StartElement:
                if (xml.namespaceUri() == OfficeNs && xml.name() == u"annotation") {
                    // A comment attached to the cell is not part of its value. Skipping reads its
                    // end tag as well, so depth must not be raised for it.
                    xml.skipCurrentElement();
                    break;
                }
                ++depth;
                // Runs of spaces, tabs and breaks are elements here, not characters. An s without
                // a count reads as 0 and is raised to 1 space; the upper bound keeps a huge count
                // from filling the memory.
                if (xml.namespaceUri() == TextNs) {
                    if (xml.name() == u"p" && depth == 2 && paragraphs++ > 0)
                        text += u'\n';
                    else if (xml.name() == u"s")
                        text += QString(
                            std::clamp(xml.attributes().value(TextNs, QLatin1String("c")).toInt(),
                                       1, 65535),
                            u' ');
                    else if (xml.name() == u"tab")
                        text += u'\t';
                    else if (xml.name() == u"line-break")
                        text += u'\n';
                }
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
                if (depth >= 2)
                    text += xml.text();
                break;
            default:
                break;
            }
        }
        return typed || fromAttribute ? value : text;
    }

    bool nextOdsRow()
    {
        // cells still holds the last row, and next() makes another record of it, so only the row
        // number has to move on.
        if (repeatLeft > 0) {
            --repeatLeft;
            ++row;
            return true;
        }
        while (!xml.atEnd()) {
            // Start tags are looked at whatever their depth, so rows inside header rows and row
            // groups are found like the others. The table's end tag stops the search before the
            // rows of the sheet after it.
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"table"
                && xml.namespaceUri() == TableNs)
                return false;
            if (token != QXmlStreamReader::StartElement || xml.namespaceUri() != TableNs
                || xml.name() != u"table-row")
                continue;
            // A missing attribute reads as 0 and counts as one row.
            const int repeated = std::max(
                1, xml.attributes().value(TableNs, QLatin1String("number-rows-repeated")).toInt());
            cells.clear();
            int column = 0;
            while (xml.readNextStartElement()) {
                if (xml.namespaceUri() != TableNs
                    || (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell")) {
                    xml.skipCurrentElement();
                    continue;
                }
                const int across
                    = std::max(1,
                               xml.attributes()
                                   .value(TableNs, QLatin1String("number-columns-repeated"))
                                   .toInt());
                // Needed for an empty cell as well, since odsCell() is what takes the reader past
                // the cell's end tag.
                const QString text = odsCell();
                if (!text.isEmpty())
                    for (int i = 0; i < across; ++i)
                        put(column + i, text);
                // Held at one past MaxColumns. A long run of empty cells that fills up the row is
                // therefore no error, but a text after it reaches put() with a column out of range
                // and fails there. The sum is made in 64 bits, so a huge repeat count cannot
                // overflow.
                column = int(std::min<qint64>(qint64(column) + across, MaxColumns + 1));
            }
            check(xml, entryName());
            const int first = nextRow;
            // Empty rows take up their numbers too. With nextRow at 5 and a row repeated 3 times,
            // rows 5 to 7 are used and nextRow becomes 8. The cap at INT_MAX keeps the sum in
            // range.
            nextRow = int(std::min<qint64>(qint64(nextRow) + repeated, INT_MAX));
            if (cells.isEmpty())
                continue;
            // Comes after the test for empty rows, so the blank ones that fill a sheet to its end
            // do not break the limit. All copies of the row are counted before the first is given.
            if (qint64(first) + repeated - 1 > SpreadsheetReader::MaxRows)
                fail(QCoreApplication::translate("SpreadsheetReader",
                                                 "its sheet has more than %1 rows")
                         .arg(QLocale().toString(SpreadsheetReader::MaxRows)));
            row = first;
            repeatLeft = repeated - 1;
            return true;
        }
        check(xml, entryName());
        return false;
    }
};

namespace {
// An encrypted workbook is an OLE compound file, not a zip.
bool compoundFile(const QByteArray &head)
{
    return head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
}
} // namespace

SpreadsheetReader::SpreadsheetReader(const QString &path)
    : d(std::make_unique<Private>())
{
    // Set before anything can go wrong, since fail() takes the file's name for its message from
    // here.
    d->path = path;
    {
        // The block closes the file again before libzip opens it. A file that cannot be opened
        // here is left to zip_open, which reports the reason.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && compoundFile(file.read(8)))
            d->fail(QCoreApplication::translate(
                "SpreadsheetReader",
                "it is protected by a password, or it is an old Excel file "
                "(.xls); save it as .xlsx without a password"));
    }
    int error = 0;
    // ZIP_CHECKCONS has libzip compare the archive's headers with each other and refuse one that
    // contradicts itself.
    d->zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!d->zip)
        d->openFailed(error);
    d->examine();
}

SpreadsheetReader::SpreadsheetReader(const QByteArray &bytes, const QString &name)
    : d(std::make_unique<Private>())
{
    d->path = name;
    // The archive reads from this member for as long as it is open, so the bytes have to stay with
    // it. The 0 given to zip_source_buffer_create leaves freeing them to the QByteArray.
    d->bytes = bytes;
    if (compoundFile(bytes))
        d->fail(QCoreApplication::translate(
            "SpreadsheetReader", "it is protected by a password, or it is an old Excel file"));
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source
        = zip_source_buffer_create(d->bytes.constData(), zip_uint64_t(d->bytes.size()), 0, &error);
    if (source) {
        d->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // Once opened, the archive owns the source; after a failure it is still the caller's to
        // free.
        if (!d->zip)
            zip_source_free(source);
    }
    // Read before zip_error_fini clears the error. It covers both a source that could not be made
    // and an archive that could not be opened.
    const int code = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (!d->zip)
        d->openFailed(code);
    d->examine();
}

SpreadsheetReader::~SpreadsheetReader() = default;

QStringList SpreadsheetReader::sheets() const
{
    return d->sheetNames;
}

QString SpreadsheetReader::sheetName() const
{
    return d->sheetNames.value(d->sheet);
}

void SpreadsheetReader::open(int sheet)
{
    if (sheet < 0 || sheet >= d->sheetNames.size())
        d->fail(
            QCoreApplication::translate("SpreadsheetReader", "it has no sheet %1").arg(sheet + 1));
    // Set before openEntry(), because entryName() finds an xlsx sheet's entry by it.
    d->sheet = sheet;
    if (!d->ods && d->shared.isEmpty()) {
        d->readSharedStrings();
        d->readStyles();
    }
    // The users of the last sheet's device go before it is replaced; resetting the pipe joins the
    // thread that may still be reading from it. This is what allows open() to be called again for
    // another sheet.
    d->xml.setDevice(nullptr);
    d->scanner.reset();
    d->pipe.reset();
    d->device = d->openEntry(d->entryName());
    d->row = 0;
    d->nextRow = 1;
    d->width = -1;
    d->repeatLeft = 0;
    if (!d->ods) {
        // Plain pointers are enough for the callback below, as the scanner that holds it is
        // destroyed before the pipe and the device, both here and in ~Private().
        EntryDevice *device = d->device.get();
        d->pipe = std::make_unique<InflatePipe>(device);
        InflatePipe *pipe = d->pipe.get();
        const Private *p = d.get();
        // The device is the pipe thread's until the pipe has ended.
        d->scanner = std::make_unique<XlsxSheetScanner>([device, pipe, p](char *data, qint64 max) {
            const qint64 n = pipe->read(data, max);
            if (n < 0) {
                // The pipe gives -1 only after its thread has made its last use of the device, so
                // the flag and the error text can be read here without a lock.
                if (device->tooLarge)
                    p->bomb(p->entryName());
                p->fail(
                    QCoreApplication::translate("SpreadsheetReader", "its part %1 is damaged (%2)")
                        .arg(p->entryName(), device->errorString()));
            }
            return n;
        });
        try {
            d->scanner->start();
        } catch (const XlsxSheetScanner::Error &e) {
            d->scanFailed(e);
        }
        return;
    }
    d->xml.setDevice(d->device.get());
    d->begin(d->xml, d->entryName());
    {
        // Counts the tables up to the wanted one and returns with the reader just inside it, where
        // nextOdsRow() goes on. Reaching the end without it is treated as damage, as examine() had
        // listed the sheet.
        int seen = -1;
        while (!d->xml.atEnd()) {
            if (d->xml.readNext() == QXmlStreamReader::StartElement && d->xml.name() == u"table"
                && d->xml.namespaceUri() == TableNs && ++seen == sheet)
                return;
        }
        d->check(d->xml, d->entryName());
        d->damaged(d->entryName());
    }
}

bool SpreadsheetReader::next(CsvRecord &record)
{
    if (d->sheet < 0)
        open(0);
    if (d->ods) {
        if (!d->nextOdsRow())
            return false;
        // The first row given, normally the header, sets the width to which shorter rows are
        // filled up.
        if (d->width < 0)
            d->width = int(d->cells.size());
        fill(record, d->cells, d->width);
        return true;
    }
    if (!d->nextXlsxRow())
        return false;
    // nextXlsxRow() returns true only with at least one slot, so back() is there, and as the slots
    // are sorted it has the highest column.
    const int columns = d->filled.back().column + 1;
    if (d->width < 0)
        d->width = columns;
    // The cells' texts lie in column order in texts unless a row gave them out of order:
    // then they are copied one by one.
    const auto &filled = d->filled;
    const int width = std::max(d->width, columns);
    record.m_ends.resize(width);
    bool inOrder = true;
    // Slots that join without a gap allow texts to be copied in one piece. A dropped duplicate or
    // cells put into another order break the chain.
    for (std::size_t k = 1; inOrder && k < filled.size(); ++k)
        inOrder = filled[k].begin == filled[k - 1].end;
    if (inOrder && !filled.empty() && filled.front().begin == 0) {
        record.m_bytes.resize(qsizetype(filled.back().end));
        std::memcpy(record.m_bytes.data(), d->texts.data(), std::size_t(filled.back().end));
        qsizetype at = 0;
        qsizetype end = 0;
        // A column without a slot repeats the end before it, which makes an empty field. With "ab"
        // in column 0, "c" in column 2 and a width of 4, the ends are 2, 2, 3, 3.
        for (int i = 0; i < width; ++i) {
            if (at < qsizetype(filled.size()) && filled[std::size_t(at)].column == i)
                end = filled[std::size_t(at++)].end;
            record.m_ends[i] = end;
        }
        return true;
    }
    record.m_bytes.resize(0);
    qsizetype at = 0;
    // Gathers the texts in column order, so the ends come from the record's own length and not
    // from the slots' places in texts.
    for (int i = 0; i < width; ++i) {
        if (at < qsizetype(filled.size()) && filled[std::size_t(at)].column == i) {
            const auto &slot = filled[std::size_t(at++)];
            record.m_bytes.append(d->texts.data() + slot.begin, slot.end - slot.begin);
        }
        record.m_ends[i] = record.m_bytes.size();
    }
    return true;
}

bool SpreadsheetReader::next(QStringList &fields)
{
    CsvRecord record;
    if (!next(record))
        return false;
    fields = record.texts();
    return true;
}

void SpreadsheetReader::fill(CsvRecord &record, const QStringList &cells, qsizetype width)
{
    record.m_bytes.clear();
    record.m_ends.clear();
    // A row wider than the header keeps its extra fields; a shorter one gets empty fields, whose
    // ends repeat the last one.
    const qsizetype n = std::max(width, cells.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i < cells.size())
            record.m_bytes += cells[i].toUtf8();
        record.m_ends << record.m_bytes.size();
    }
}

int SpreadsheetReader::line() const
{
    return d->row;
}

qint64 SpreadsheetReader::position() const
{
    // The device's own count is changed by the pipe's thread and runs ahead of the parser. The
    // pipe's count, read under its lock, is what the scanner has really taken. An ods sheet has no
    // pipe and is read on the caller's thread.
    if (d->pipe)
        return d->pipe->consumed();
    return d->device ? d->device->inflated() : 0;
}

qint64 SpreadsheetReader::size() const
{
    // The stated size after inflating, the same measure as position(), so the two give the
    // progress. It is 0 until a sheet is opened.
    return d->device ? d->device->entrySize() : 0;
}
