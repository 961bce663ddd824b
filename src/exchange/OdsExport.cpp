/*
 * Writes the records of a table or other source as an OpenDocument spreadsheet, a zip archive of
 * XML parts. exportSource opens a RecordStream and an Archive under a hidden name, adds the small
 * parts as ready byte arrays and content.xml as a callback into Content. Nothing is read from the
 * records until the archive is closed: libzip then asks Content for bytes, and Content fetches
 * records and writes their rows through Sheet until it has enough. The record count is shared by
 * reference between Content and the progress handler. An exception inside the callback is kept in
 * Content and rethrown after the close has failed, and the hidden file takes its final name only
 * when all has succeeded.
 */
#include "OdsExport.h"

#include "CsvValues.h"
#include "ExchangeError.h"
#include "SpreadsheetSheet.h"

#include "engine/EngineError.h"
#include "engine/FieldValues.h"
#include "engine/RecordStream.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QXmlStreamWriter>

#include <QBuffer>

#include <zip.h>

#include <cerrno>
#include <cstring>
#include <exception>

using namespace engine;
using namespace spreadsheetsheet;

namespace odsexport {

namespace {

constexpr int ProgressEvery = 4096;

const QString Office = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString NumberNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString Fo = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString Config = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");
const QString Manifest = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString Version = QStringLiteral("1.2");
const QString MimeType = QStringLiteral("application/vnd.oasis.opendocument.spreadsheet");

// Must come directly before the root element is started: the writer puts namespaces declared with
// no element open on the next start element. Each part needs the prefixes it uses declared once,
// on its root.
void declare(QXmlStreamWriter &xml)
{
    const std::pair<const QString *, const char *> spaces[]
        = {{&Office, "office"},   {&TableNs, "table"}, {&TextNs, "text"},  {&StyleNs, "style"},
           {&NumberNs, "number"}, {&Fo, "fo"},         {&Config, "config"}};
    for (const auto &space : spaces)
        xml.writeNamespace(*space.first, QString::fromLatin1(space.second));
}

// A text cell's paragraphs: a line break starts the next one; runs of blanks and blanks
// at either end are elements, since XML readers fold white space. A tab stays a character
// (LibreOffice drops the tab element in a cell). Control characters, which XML cannot
// hold, are left out.
void writeParagraphs(QXmlStreamWriter &xml, QStringView text)
{
    // Text waiting to be written. Characters are gathered here so that a paragraph goes out in
    // long pieces, and it must be flushed before any element, or the text would land after it.
    QString run;
    int blanks = 0;
    bool started = false; // characters of this paragraph written or waiting
    const auto flushRun = [&] {
        if (!run.isEmpty())
            xml.writeCharacters(run);
        run.clear();
    };
    // Writes the blanks counted so far. Between characters the first stays a plain blank and the
    // rest become one element: "a", three blanks, "b" gives "a ", an element with count 2, then
    // "b". At the start or end of a paragraph all of them go into the element, as a plain blank
    // there would be folded away.
    const auto flushBlanks = [&](bool atEnd) {
        if (blanks > 0 && started && !atEnd) {
            run += u' ';
            --blanks;
        }
        if (blanks > 0) {
            flushRun();
            xml.writeEmptyElement(TextNs, QStringLiteral("s"));
            // The count is left out for a single blank, since the element stands for one by
            // default.
            if (blanks > 1)
                xml.writeAttribute(TextNs, QStringLiteral("c"), QString::number(blanks));
        }
        blanks = 0;
    };
    xml.writeStartElement(TextNs, QStringLiteral("p"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u' ') {
            ++blanks;
            continue;
        }
        if (c == u'\n' || c == u'\r') {
            // A carriage return and line feed together are one break, so "a\r\nb" makes two
            // paragraphs and not three. Either character alone is a break too.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            // Trailing blanks first, then the remaining text: flushBlanks writes the run itself
            // only when there are blanks.
            flushBlanks(true);
            flushRun();
            xml.writeEndElement();
            xml.writeStartElement(TextNs, QStringLiteral("p"));
            started = false;
            continue;
        }
        // Skipped before the blanks are flushed, so blanks on both sides of a dropped character
        // are still counted as one run.
        if (c.unicode() < 0x20 && c != u'\t')
            continue;
        // XML 1.0 excludes these two code points as well.
        if (c.unicode() == 0xFFFE || c.unicode() == 0xFFFF)
            continue;
        flushBlanks(false);
        started = true;
        run += c;
    }
    // The last paragraph is closed here, so an empty text still gives one empty paragraph.
    flushBlanks(true);
    flushRun();
    xml.writeEndElement();
}

QString currencySign()
{
    // A locale without a country has no sign, or only the general currency sign U+00A4; the dollar
    // sign stands in for both.
    QString sign = QLocale().currencySymbol();
    if (sign.isEmpty() || sign == u'\u00A4')
        sign = QStringLiteral("$");
    return sign;
}

// Common styles: the header's bold cells, dates with and without a time, amounts with
// the locale's sign and two to four decimals (the xlsx export's formats).
QByteArray styles()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    declare(xml);
    xml.writeStartElement(Office, QStringLiteral("document-styles"));
    xml.writeAttribute(Office, QStringLiteral("version"), Version);
    xml.writeStartElement(Office, QStringLiteral("styles"));
    // The long form pads with zeros, so the fifth of March 2024 shows as 2024-03-05.
    const auto part = [&](const char *name) {
        xml.writeEmptyElement(NumberNs, QString::fromLatin1(name));
        xml.writeAttribute(NumberNs, QStringLiteral("style"), QStringLiteral("long"));
    };
    const auto literal = [&](const char *text) {
        xml.writeTextElement(NumberNs, QStringLiteral("text"), QString::fromLatin1(text));
    };
    for (const bool withTime : {false, true}) {
        xml.writeStartElement(NumberNs, QStringLiteral("date-style"));
        xml.writeAttribute(StyleNs, QStringLiteral("name"),
                           withTime ? QStringLiteral("DateTimeFormat")
                                    : QStringLiteral("DateFormat"));
        part("year");
        literal("-");
        part("month");
        literal("-");
        part("day");
        if (withTime) {
            literal(" ");
            part("hours");
            literal(":");
            part("minutes");
            literal(":");
            part("seconds");
        }
        xml.writeEndElement();
    }
    // The amount format is two styles. Cells use AmountFormat, which writes a minus before the
    // sign and hands values of zero and above to AmountFormatPositive through its map. With the
    // sign $, -12.5 gets the minus in front of the $, and 12.5 gets none. The positive style is
    // written first, so the name is defined before the map refers to it.
    for (const bool negative : {false, true}) {
        xml.writeStartElement(NumberNs, QStringLiteral("currency-style"));
        xml.writeAttribute(StyleNs, QStringLiteral("name"),
                           negative ? QStringLiteral("AmountFormat")
                                    : QStringLiteral("AmountFormatPositive"));
        if (negative)
            literal("-");
        xml.writeTextElement(NumberNs, QStringLiteral("currency-symbol"), currencySign());
        xml.writeEmptyElement(NumberNs, QStringLiteral("number"));
        xml.writeAttribute(NumberNs, QStringLiteral("decimal-places"), QStringLiteral("4"));
        xml.writeAttribute(NumberNs, QStringLiteral("min-decimal-places"), QStringLiteral("2"));
        xml.writeAttribute(NumberNs, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
        xml.writeAttribute(NumberNs, QStringLiteral("grouping"), QStringLiteral("true"));
        if (negative) {
            xml.writeEmptyElement(StyleNs, QStringLiteral("map"));
            xml.writeAttribute(StyleNs, QStringLiteral("condition"), QStringLiteral("value()>=0"));
            xml.writeAttribute(StyleNs, QStringLiteral("apply-style-name"),
                               QStringLiteral("AmountFormatPositive"));
        }
        xml.writeEndElement();
    }
    // Ties a cell style to one of the data styles above; a null format leaves the cell without
    // one. The names given below are the ones Content puts on its cells, so a style renamed here
    // must be renamed there too.
    const auto cellStyle = [&](const char *name, const char *format, bool bold) {
        xml.writeStartElement(StyleNs, QStringLiteral("style"));
        xml.writeAttribute(StyleNs, QStringLiteral("name"), QString::fromLatin1(name));
        xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("table-cell"));
        if (format)
            xml.writeAttribute(StyleNs, QStringLiteral("data-style-name"),
                               QString::fromLatin1(format));
        if (bold) {
            xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
            xml.writeAttribute(Fo, QStringLiteral("font-weight"), QStringLiteral("bold"));
        }
        xml.writeEndElement();
    };
    cellStyle("Header", nullptr, true);
    cellStyle("Date", "DateFormat", false);
    cellStyle("DateTime", "DateTimeFormat", false);
    cellStyle("Amount", "AmountFormat", false);
    // Closes the elements still open, here the styles and the root.
    xml.writeEndDocument();
    return out;
}

// Lists the parts of the archive with their media types. It declares its own namespace only, not
// the ones of the other parts.
QByteArray manifest()
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(Manifest, QStringLiteral("manifest"));
    xml.writeStartElement(Manifest, QStringLiteral("manifest"));
    xml.writeAttribute(Manifest, QStringLiteral("version"), Version);
    const auto entry = [&](const QString &path, const QString &type) {
        xml.writeEmptyElement(Manifest, QStringLiteral("file-entry"));
        xml.writeAttribute(Manifest, QStringLiteral("full-path"), path);
        // Only the entry for the whole document carries the version.
        if (path == u'/')
            xml.writeAttribute(Manifest, QStringLiteral("version"), Version);
        xml.writeAttribute(Manifest, QStringLiteral("media-type"), type);
    };
    entry(QStringLiteral("/"), MimeType);
    // These names must stay the same as those exportSource adds to the archive. The mimetype entry
    // and the manifest itself are not listed.
    for (const char *part : {"content.xml", "styles.xml", "settings.xml"})
        entry(QString::fromLatin1(part), QStringLiteral("text/xml"));
    xml.writeEndDocument();
    return out;
}

// The header row stays in view: the sheet's view is frozen below its first row.
QByteArray settings(const QString &sheet)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    declare(xml);
    xml.writeStartElement(Office, QStringLiteral("document-settings"));
    xml.writeAttribute(Office, QStringLiteral("version"), Version);
    xml.writeStartElement(Office, QStringLiteral("settings"));
    xml.writeStartElement(Config, QStringLiteral("config-item-set"));
    xml.writeAttribute(Config, QStringLiteral("name"), QStringLiteral("ooo:view-settings"));
    xml.writeStartElement(Config, QStringLiteral("config-item-map-indexed"));
    xml.writeAttribute(Config, QStringLiteral("name"), QStringLiteral("Views"));
    xml.writeStartElement(Config, QStringLiteral("config-item-map-entry"));
    const auto item = [&](const char *name, const char *type, const QString &value) {
        xml.writeStartElement(Config, QStringLiteral("config-item"));
        xml.writeAttribute(Config, QStringLiteral("name"), QString::fromLatin1(name));
        xml.writeAttribute(Config, QStringLiteral("type"), QString::fromLatin1(type));
        xml.writeCharacters(value);
        xml.writeEndElement();
    };
    item("ViewId", "string", QStringLiteral("view1"));
    xml.writeStartElement(Config, QStringLiteral("config-item-map-named"));
    xml.writeAttribute(Config, QStringLiteral("name"), QStringLiteral("Tables"));
    xml.writeStartElement(Config, QStringLiteral("config-item-map-entry"));
    // The view is matched to its sheet by name, so this must be the very name Content gives the
    // table; exportSource passes one string to both.
    xml.writeAttribute(Config, QStringLiteral("name"), sheet);
    item("CursorPositionX", "int", QStringLiteral("0"));
    // Rows count from 0, so row 1 is the first record's: the cursor starts there, and the lower
    // pane begins there too (PositionBottom), with the header alone above the split.
    item("CursorPositionY", "int", QStringLiteral("1"));
    item("HorizontalSplitMode", "short", QStringLiteral("0"));
    item("VerticalSplitMode", "short", QStringLiteral("2"));
    item("HorizontalSplitPosition", "int", QStringLiteral("0"));
    item("VerticalSplitPosition", "int", QStringLiteral("1"));
    item("ActiveSplitRange", "short", QStringLiteral("2"));
    item("PositionLeft", "int", QStringLiteral("0"));
    item("PositionRight", "int", QStringLiteral("0"));
    item("PositionTop", "int", QStringLiteral("0"));
    item("PositionBottom", "int", QStringLiteral("1"));
    xml.writeEndElement(); // the sheet's entry
    xml.writeEndElement(); // Tables
    item("ActiveTable", "string", sheet);
    // Also closes the elements left open above: the view's entry, the Views map, the item set and
    // the two around them.
    xml.writeEndDocument();
    return out;
}

// Writes the cells of the rows and keeps the run of empty cells not yet written. For a record's
// row the caller reports each field in order: empty() for one without a value, otherwise
// beforeFilled() and then the cell, and endRow() at the end. The header row needs none of this,
// since all its cells are filled.
class Sheet
{
public:
    Sheet(QXmlStreamWriter &xml)
        : m_xml(xml)
    { }
    // Leaves the cell element open so that the caller can add attributes or paragraphs; the caller
    // must end it.
    void cell(const char *type, const QString &style = {})
    {
        m_xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
        if (!style.isEmpty())
            m_xml.writeAttribute(TableNs, QStringLiteral("style-name"), style);
        m_xml.writeAttribute(Office, QStringLiteral("value-type"), QString::fromLatin1(type));
    }
    // The value goes into the attribute alone, with no paragraph of text. The attribute name has
    // to suit the type, such as date-value for a date.
    void
    valued(const char *type, const char *attribute, const QString &value, const QString &style = {})
    {
        cell(type, style);
        m_xml.writeAttribute(Office, QString::fromLatin1(attribute), value);
        m_xml.writeEndElement();
    }
    void text(QStringView text, const QString &style = {})
    {
        cell("string", style);
        writeParagraphs(m_xml, text);
        m_xml.writeEndElement();
    }
    // Empty cells are counted, and written only before a filled one.
    void empty() { ++m_empty; }
    // Must run before the next cell is started, or that cell would move left. For a value, two
    // nulls and a value, the count is 2 and one empty cell with a repeat of 2 goes out before the
    // last value.
    void beforeFilled()
    {
        if (m_empty == 0)
            return;
        m_xml.writeEmptyElement(TableNs, QStringLiteral("table-cell"));
        if (m_empty > 1)
            m_xml.writeAttribute(TableNs, QStringLiteral("number-columns-repeated"),
                                 QString::number(m_empty));
        m_empty = 0;
    }
    void endRow()
    {
        // Empty cells at the end of a row are dropped, not written: nothing follows them whose
        // column they would have to hold. The count must be back at 0 for the next row.
        m_empty = 0;
        m_xml.writeEndElement();
    }

private:
    QXmlStreamWriter &m_xml;
    int m_empty = 0;
};

// Midnight counts as no time, so such a value is written as a date alone: 2024-03-05. Otherwise
// the time follows, with milliseconds only when there are some: 2024-03-05T14:30:00 or
// 2024-03-05T14:30:00.250.
QString dateText(const QDateTime &when)
{
    const QTime time = when.time();
    if (time == QTime(0, 0))
        return when.date().toString(Qt::ISODate);
    return when.date().toString(Qt::ISODate) + u'T'
        + time.toString(time.msec() != 0 ? QStringLiteral("HH:mm:ss.zzz")
                                         : QStringLiteral("HH:mm:ss"));
}

// content.xml, made as the archive reads it: the records are read and their rows written
// in chunks, so neither the sheet nor its compressed form is ever whole in memory.
class Content
{
public:
    Content(RecordStream &stream,
            const QString &sheet,
            const QString &path,
            qint64 &written,
            qint64 total,
            const csvtransfer::Progress &progress)
        : m_stream(stream)
        , m_sheet(sheet)
        , m_path(path)
        , m_written(written)
        , m_total(total)
        , m_progress(progress)
        , m_cells(m_xml)
    {
        // The XML writer writes into the buffer, and the buffer into m_pending, from which read()
        // hands out bytes.
        m_buffer.setBuffer(&m_pending);
        m_buffer.open(QIODevice::WriteOnly);
        m_xml.setDevice(&m_buffer);
        zip_error_init(&m_error);
    }
    ~Content() { zip_error_fini(&m_error); }

    // What made the archive stop reading: rethrown once the archive is given up.
    std::exception_ptr failure;

    // The entry point libzip calls, with the Content as its state. No exception may leave it, as
    // the C code calling it cannot pass one on.
    static zip_int64_t callback(void *state, void *data, zip_uint64_t len, zip_source_cmd_t cmd)
    {
        auto *self = static_cast<Content *>(state);
        switch (cmd) {
        // Nothing to open or free: the Content belongs to exportSource. Opening does not rewind,
        // so the content can be read through once.
        case ZIP_SOURCE_OPEN:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_READ:
            try {
                return self->read(static_cast<char *>(data), len);
            } catch (...) {
                // Kept for exportSource to rethrow. The archive itself learns only of an internal
                // error, which makes its close fail.
                self->failure = std::current_exception();
                zip_error_set(&self->m_error, ZIP_ER_INTERNAL, 0);
                return -1;
            }
        case ZIP_SOURCE_STAT: {
            // Checks that the data has room for the structure, and sets the error and gives null
            // if not.
            auto *st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &self->m_error);
            if (!st)
                return -1;
            // Only the time is marked valid. The size stays unknown, since the rows are not made
            // until they are read.
            zip_stat_init(st);
            st->mtime = time(nullptr);
            st->valid |= ZIP_STAT_MTIME;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            // libzip asks for this after a command has returned -1, to learn the reason.
            return zip_error_to_data(&self->m_error, data, len);
        case ZIP_SOURCE_SUPPORTS:
            // Neither seek nor tell is offered, so the archive has to take the content from front
            // to end. The list ends with -1.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ,
                                                  ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                                  ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            zip_error_set(&self->m_error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

private:
    // Returns the bytes copied, fewer than asked for only once the last row is made, and 0 at the
    // end. With 20000 bytes waiting and 8192 asked for, 8192 go out; the next call removes those
    // and serves from the remaining 11808 without making new rows.
    zip_int64_t read(char *data, zip_uint64_t len)
    {
        // What was handed out goes, so the buffer holds one chunk at most, whatever
        // the archive asks for at a time.
        if (m_taken > 0) {
            m_pending.remove(0, m_taken);
            m_taken = 0;
            // The buffer keeps its own write position, which now lies past the shortened end;
            // without this the next rows would be written after a gap.
            m_buffer.seek(m_pending.size());
        }
        // One step may yield less than was asked for, so steps are repeated until there is enough
        // or the document has ended.
        while (m_pending.size() < qsizetype(len) && m_stage != Stage::Done)
            produce();
        const qsizetype n = std::min<qsizetype>(qsizetype(len), m_pending.size());
        std::memcpy(data, m_pending.constData(), size_t(n));
        m_taken = n;
        return n;
    }
    // One step of the document: the part before the rows, then up to 256 rows at a time. After the
    // last record it closes the table and everything around it, and further calls do nothing.
    void produce()
    {
        switch (m_stage) {
        case Stage::Start:
            begin();
            m_stage = Stage::Rows;
            return;
        case Stage::Rows:
            for (int i = 0; i < 256; ++i)
                if (!row()) {
                    m_xml.writeEndDocument();
                    m_stage = Stage::Done;
                    return;
                }
            return;
        case Stage::Done:
            return;
        }
    }
    void begin()
    {
        const QList<FieldDef> &defs = m_stream.fields();
        QXmlStreamWriter &xml = m_xml;
        xml.writeStartDocument();
        declare(xml);
        xml.writeStartElement(Office, QStringLiteral("document-content"));
        xml.writeAttribute(Office, QStringLiteral("version"), Version);
        xml.writeStartElement(Office, QStringLiteral("automatic-styles"));
        // One style per column, named co0, co1 and so on; the columns below refer to them by the
        // same index.
        for (int c = 0; c < defs.size(); ++c) {
            xml.writeStartElement(StyleNs, QStringLiteral("style"));
            xml.writeAttribute(StyleNs, QStringLiteral("name"), QStringLiteral("co%1").arg(c));
            xml.writeAttribute(StyleNs, QStringLiteral("family"), QStringLiteral("table-column"));
            // A column of 20 characters comes to 1.500in. The number is formatted with a point
            // whatever the locale.
            xml.writeEmptyElement(StyleNs, QStringLiteral("table-column-properties"));
            // A character of the default font, as the xlsx width counts it, is about 0.075 in.
            xml.writeAttribute(StyleNs, QStringLiteral("column-width"),
                               QStringLiteral("%1in").arg(columnChars(defs[c]) * 0.075, 0, 'f', 3));
            xml.writeEndElement();
        }
        xml.writeEndElement();
        xml.writeStartElement(Office, QStringLiteral("body"));
        xml.writeStartElement(Office, QStringLiteral("spreadsheet"));
        // The table, the spreadsheet and the body stay open for the rows; produce() ends them with
        // the document.
        xml.writeStartElement(TableNs, QStringLiteral("table"));
        xml.writeAttribute(TableNs, QStringLiteral("name"), m_sheet);
        for (int c = 0; c < defs.size(); ++c) {
            xml.writeEmptyElement(TableNs, QStringLiteral("table-column"));
            xml.writeAttribute(TableNs, QStringLiteral("style-name"),
                               QStringLiteral("co%1").arg(c));
        }
        // The header row is also the rows a printout repeats on every page.
        xml.writeStartElement(TableNs, QStringLiteral("table-header-rows"));
        xml.writeStartElement(TableNs, QStringLiteral("table-row"));
        for (const FieldDef &f : defs)
            m_cells.text(f.name, QStringLiteral("Header"));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // One record's row; false after the last.
    bool row()
    {
        if (!m_stream.next(m_values))
            return false;
        const QList<FieldDef> &defs = m_stream.fields();
        QXmlStreamWriter &xml = m_xml;
        xml.writeStartElement(TableNs, QStringLiteral("table-row"));
        for (int c = 0; c < defs.size(); ++c) {
            const FieldDef &field = defs[c];
            // Nulls are settled from the raw value, without converting it. A value that converts
            // to nothing valid is treated as empty in the same way.
            if (m_values[c].kind == RecordStream::Raw::Null) {
                m_cells.empty();
                continue;
            }
            const QVariant value = m_stream.value(c);
            if (!value.isValid()) {
                m_cells.empty();
                continue;
            }
            // Before typedCell, which may start a cell at once. When typedCell returns false it
            // must have written nothing, because a text cell is then written in the same place.
            m_cells.beforeFilled();
            if (!typedCell(field, value)) {
                // m_written counts finished rows, so the record in hand is one more.
                if (csvvalues::holdsBinaryData(field, value))
                    binaryData(m_written + 1, field.name);
                // Another tool's odd value goes out as the text the CSV export writes.
                m_cells.text(csvvalues::toCsv(field, value));
            }
        }
        m_cells.endRow();
        // Counted only after the row is closed. The exception passes through read() into the
        // callback, which stops the archive.
        if (++m_written % ProgressEvery == 0 && m_progress && !m_progress(m_written, m_total))
            throw ExchangeCancelled();
        return true;
    }
    // Writes the value as a cell of the field's own type. Returns false, with nothing written,
    // when the value does not suit that type or the type has no cell of its own here.
    bool typedCell(const FieldDef &field, const QVariant &value)
    {
        switch (field.type) {
        case Boolean:
            m_cells.valued("boolean", "boolean-value",
                           value.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
            return true;
        case engine::Byte:
        case Integer:
        case Long:
        case Single:
        case Double:
            // Text and bytes are refused by name, since a QVariant holding them says it can
            // convert to a number whatever they contain.
            if (value.typeId() == QMetaType::QString || value.typeId() == QMetaType::QByteArray
                || !value.canConvert<double>())
                return false;
            m_cells.valued("float", "value", csvvalues::toCsv(field, value));
            return true;
        case Currency:
            if (!value.canConvert<CurrencyValue>())
                return false;
            m_cells.valued("currency", "value", csvvalues::toCsv(field, value),
                           QStringLiteral("Amount"));
            return true;
        case Date: {
            if (!value.canConvert<QDateTime>())
                return false;
            const QDateTime when = value.toDateTime();
            // canConvert looks only at the type, so a text that is no date gets this far and is
            // turned away here.
            if (!when.isValid())
                return false;
            // The style is chosen by the same midnight test as in dateText, so a value written
            // without a time is not shown with one.
            m_cells.valued("date", "date-value", dateText(when),
                           when.time() == QTime(0, 0) ? QStringLiteral("Date")
                                                      : QStringLiteral("DateTime"));
            return true;
        }
        case Text:
        case Memo: {
            const QString text = value.toString();
            // The length is in UTF-16 units, as QString counts them, and is checked before
            // anything of the cell is written.
            if (text.size() > MaxCellText)
                textTooLong(m_written + 1, field.name, text.size());
            m_cells.text(text);
            return true;
        }
        default:
            return false;
        }
    }

    // Moves forward only: Start until the header is written, Rows while there are records, Done
    // after the document's end.
    enum class Stage { Start, Rows, Done };
    RecordStream &m_stream;
    const QString m_sheet;
    const QString m_path;
    // Refers to exportSource's counter, which the progress handler reads and exportSource returns.
    qint64 &m_written;
    const qint64 m_total;
    const csvtransfer::Progress &m_progress;
    QByteArray m_pending;
    // Bytes at the front of m_pending already handed out; they are removed at the next read.
    qsizetype m_taken = 0;
    QBuffer m_buffer;
    // Declared after the buffer and its bytes, so it is destroyed before them.
    QXmlStreamWriter m_xml;
    Sheet m_cells;
    Stage m_stage = Stage::Start;
    QList<RecordStream::Raw> m_values;
    zip_error_t m_error;
};

// The archive being written under the hidden name; given up (and its files removed) unless
// it was closed.
class Archive
{
public:
    Archive(const QString &hidden, const QString &path)
        : m_hidden(hidden)
        , m_path(path)
    {
        int error = 0;
        // Fails if a file of the hidden name exists. The constructor is then left by an exception
        // and the destructor does not run, so that file is not removed.
        m_zip = zip_open(QFile::encodeName(hidden).constData(), ZIP_CREATE | ZIP_EXCL, &error);
        if (!m_zip) {
            zip_error_t e;
            zip_error_init_with_code(&e, error);
            const QString why = QString::fromLocal8Bit(zip_error_strerror(&e));
            zip_error_fini(&e);
            cannotWrite(path, why);
        }
    }
    ~Archive()
    {
        // An archive still open is dropped without being written. Dropping it frees its sources,
        // which calls back into Content. After a successful close m_zip is null and this is
        // skipped.
        if (m_zip)
            zip_discard(m_zip);
        // Still set unless release() was called, so the hidden file also goes when the archive was
        // closed but could not be moved into place.
        if (!m_hidden.isEmpty())
            QFile::remove(m_hidden);
    }
    // The entries in the order they are added; the first stored, the others deflated.
    void add(const char *name, const QByteArray &bytes, bool stored = false)
    {
        m_kept.append(bytes); // the archive reads them only when it is closed
        // The source points into the kept array and does not own it (the last argument is 0). The
        // list may move its arrays as it grows, but their bytes stay where they are.
        zip_source_t *source
            = zip_source_buffer(m_zip, m_kept.last().constData(), zip_uint64_t(bytes.size()), 0);
        addSource(name, source, stored);
    }
    void addSource(const char *name, zip_source_t *source, bool stored = false)
    {
        if (!source)
            fail();
        const zip_int64_t index = zip_file_add(m_zip, name, source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive owns a source only once it has been added; until then it has to be freed
            // here.
            zip_source_free(source);
            fail();
        }
        if (zip_set_file_compression(m_zip, zip_uint64_t(index),
                                     stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0)
            != 0)
            fail();
    }
    zip_t *get() { return m_zip; }
    // Writes the archive; false with the reason in why. The hidden file stays until release.
    bool close(QString &why)
    {
        // The real work happens here: the sources are read, compressed and written, so this call
        // lasts as long as the export. Success frees the handle, which must not be used again;
        // after a failure it stays for the destructor to discard.
        if (zip_close(m_zip) == 0) {
            m_zip = nullptr;
            return true;
        }
        zip_error_t *error = zip_get_error(m_zip);
        // A system error, such as a full disk, is told in the system's words, others in libzip's.
        why = zip_error_code_system(error) != 0 && zip_error_system_type(error) == ZIP_ET_SYS
            ? QString::fromLocal8Bit(std::strerror(zip_error_code_system(error)))
            : QString::fromLocal8Bit(zip_error_strerror(error));
        return false;
    }
    // To be called once the file has its final name; the destructor then has nothing to remove.
    void release() { m_hidden.clear(); }

private:
    [[noreturn]] void fail() { cannotWrite(m_path, QString::fromLocal8Bit(zip_strerror(m_zip))); }

    QString m_hidden;
    QString m_path;
    zip_t *m_zip = nullptr;
    // The bytes of the added parts, which have to live until the archive is closed or discarded.
    QList<QByteArray> m_kept;
};

} // namespace

QString sheetName(const Database &database, const QString &source)
{
    // A source that is not a table gets a fixed name instead of its own text.
    if (!database.hasTable(source))
        return QStringLiteral("Look-up");
    // What a sheet's name cannot hold, in the spreadsheet programs.
    QString name = source;
    // Each such character becomes an underscore, so "a/b?" turns into "a_b_" and the length stays
    // the same.
    for (QChar &c : name)
        if (QStringView(u"[]*?:/\\").contains(c) || c.unicode() < 0x20)
            c = u'_';
    // An apostrophe is replaced only at the ends; inside the name it stays.
    if (name.startsWith(u'\''))
        name[0] = u'_';
    if (name.endsWith(u'\''))
        name[name.size() - 1] = u'_';
    // A name of nothing but blanks would not do either, so it gets a default.
    return name.trimmed().isEmpty() ? QStringLiteral("Sheet1") : name;
}

qint64 exportSource(const Database &database,
                    const QString &source,
                    const QString &path,
                    const csvtransfer::Progress &progress)
{
    RecordStream stream(database, source, RecordStream::Values::Shown);
    qint64 total = 0;
    qint64 written = 0;
    // Lets the user cancel while the stream is busy, counting included. Both numbers are captured
    // by reference: the total is 0 until the count is known, and written grows with the rows.
    if (progress)
        stream.setProgressHandler([&](int) { return progress(written, total); });
    try {
        // Counted and checked before the hidden file is made.
        total = stream.count();
        checkRecordCount(total);
        const QString sheet = sheetName(database, source);
        const QString hidden = hiddenPath(path);
        // Before the archive, which may still ask it for its data as it is given up.
        Content content(stream, sheet, path, written, total, progress);
        Archive archive(hidden, path);
        // Readers know the type by the first entry, stored.
        archive.add("mimetype", MimeType.toLatin1(), true);
        archive.add("META-INF/manifest.xml", manifest());
        archive.add("styles.xml", styles());
        archive.add("settings.xml", settings(sheet));
        // Only registers the callback; the first record is read when the archive is closed.
        archive.addSource("content.xml",
                          zip_source_function(archive.get(), &Content::callback, &content));
        QString why;
        if (!archive.close(why)) {
            // The kept exception comes first, as it holds the true reason where the archive knows
            // only of an internal error. Rethrown inside this try, a cancelled read still reaches
            // the handler below.
            if (content.failure)
                std::rethrow_exception(content.failure);
            cannotWrite(path, why);
        }
        // Moved before it is released: if the move fails with an exception, the archive's
        // destructor still removes the hidden file.
        moveIntoPlace(hidden, path);
        archive.release();
    } catch (const EngineError &e) {
        // A stop during the stream's own work arrives as an engine error; callers get the same
        // exception as for a stop between rows.
        if (e.code() == ErrorCode::ReadCancelled)
            throw ExchangeCancelled();
        throw;
    }
    return written;
}

} // namespace odsexport
