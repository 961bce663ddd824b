/*
 * Reads a worksheet's XML as a stream and hands it out a row at a time, without building a tree.
 * Bytes from the source go through one sliding buffer; step() takes one token from it (a tag, a
 * stretch of text, a comment) and passes it to startTag, endTag or text. What the scanner is
 * inside of is kept as depths: m_row, m_cell, m_value, m_inline and m_skip each hold the depth of
 * the element that opened them, or -1. Cell texts are gathered in m_values, with each cell holding
 * offsets into it. Input it cannot accept ends the scan with a thrown Error.
 */
#include "XlsxSheetScanner.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Cuts a namespace prefix off, so "x:row" and "row" both match as "row". The view points into the
// caller's bytes and lives no longer than they do.
QByteArrayView localName(QByteArrayView name)
{
    for (qsizetype i = name.size(); i-- > 0;)
        if (name[i] == ':')
            return name.sliced(i + 1);
    return name;
}

// Inline, where QByteArrayView's == calls into the library for every tag.
template<std::size_t N> bool is(QByteArrayView name, const char (&word)[N])
{
    return name.size() == qsizetype(N - 1) && std::memcmp(name.data(), word, N - 1) == 0;
}

// The characters XML 1.0 allows. A reference such as "&#0;" or one to a surrogate is refused here,
// before appendUtf8, which checks nothing itself.
bool xmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendUtf8(std::string &out, char32_t c)
{
    // For example, U+00E9 takes the two-byte branch: 0xE9 >> 6 is 3, giving C3, and the low six
    // bits 0x29 give A9.
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Strict UTF-8: no overlong forms, surrogates or code points past U+10FFFF.
bool validUtf8(const unsigned char *p, const unsigned char *end)
{
    while (p < end) {
        // Most values are ASCII: eight bytes at a time while they are.
        while (end - p >= 8) {
            // Copied by memcpy because p need not be aligned for a 64-bit read. The mask tests the
            // top bit of each byte, so byte order does not matter.
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        char32_t code;
        // C0 and C1 could start only overlong forms and F5 upwards only code points past U+10FFFF,
        // so no branch takes them; a stray continuation byte is refused with them.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        // The sequence needs its lead byte and "more" others; this check keeps the loop below from
        // reading past end.
        if (end - p <= more)
            return false;
        for (int i = 1; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the
            // euro sign.
            code = (code << 6) | (p[i] & 0x3F);
        }
        // The lead byte alone does not rule out everything: E0 80 80 decodes to 0, an overlong
        // form, and ED A0 80 to the surrogate D800. Both are caught by the finished code.
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
            || (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        p += more + 1;
    }
    return true;
}

// As QByteArray::toInt reads it (0 for no number); plain short digits without its parser.
int toInt(const char *p, const char *end)
{
    // Nine digits are at most 999999999, which an int holds, so the loop needs no overflow check.
    // Longer text, or text with a sign or other characters, goes to Qt's parser.
    if (end - p > 0 && end - p <= 9) {
        int n = 0;
        const char *c = p;
        for (; c < end && *c >= '0' && *c <= '9'; ++c)
            n = n * 10 + (*c - '0');
        if (c == end)
            return n;
    }
    return QByteArray::fromRawData(p, end - p).toInt();
}

} // namespace

// The buffer starts at 256 KB and grows in fill() when a single token does not fit.
XlsxSheetScanner::XlsxSheetScanner(Source source)
    : m_source(std::move(source))
    , m_buffer(std::size_t(1) << 18)
{ }

// Does not return, and callers count on that: they go on as if the condition they checked holds.
// The text is a literal marked with QT_TRANSLATE_NOOP and is translated here, at the throw.
void XlsxSheetScanner::damaged(const char *why)
{
    throw Error {false, QCoreApplication::translate("XlsxSheetScanner", why)};
}

// Reads at least one more byte, or returns false at the end of the input. The unread bytes move to
// the front and the buffer may be reallocated, so a pointer into it is void after a call to this
// or to need, find or findText; only offsets from m_pos survive.
bool XlsxSheetScanner::fill()
{
    if (m_atEnd)
        return false;
    if (m_pos > 0) {
        std::memmove(m_buffer.data(), m_buffer.data() + m_pos, std::size_t(m_end - m_pos));
        m_end -= m_pos;
        m_pos = 0;
    }
    // Still full after the move means one token fills the whole buffer. It is doubled up to
    // MaxToken; a token that needs more is refused, which bounds the memory a sheet can claim.
    if (m_end == qsizetype(m_buffer.size())) {
        if (m_end >= MaxToken)
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner",
                                      "a tag or text is longer than a sheet's can be"));
        m_buffer.resize(std::min<std::size_t>(m_buffer.size() * 2, std::size_t(MaxToken)));
    }
    const qint64 n = m_source(m_buffer.data() + m_end, qint64(m_buffer.size()) - m_end);
    // A negative result from the source counts as the end too. If the root element is still open
    // by then, step() reports that the document ends early.
    if (n <= 0) {
        m_atEnd = true;
        return false;
    }
    m_end += n;
    return true;
}

// Makes sure that many unread bytes are in the buffer. On false the input has ended, and the bytes
// left remain readable.
bool XlsxSheetScanner::need(qsizetype bytes)
{
    while (m_end - m_pos < bytes)
        if (!fill())
            return false;
    return true;
}

// From an offset past the next token's start; offsets stay valid when the buffer moves.
qsizetype XlsxSheetScanner::find(char c, qsizetype from)
{
    for (;;) {
        const char *base = m_buffer.data() + m_pos;
        if (from < m_end - m_pos) {
            if (const void *hit = std::memchr(base + from, c, std::size_t(m_end - m_pos - from)))
                return static_cast<const char *>(hit) - base;
        }
        // The bytes up to here have been searched, so after a refill the search goes on with the
        // new ones instead of starting over.
        from = std::max(from, m_end - m_pos);
        if (!fill())
            return -1;
    }
}

// Looks for the first character, then compares the rest, fetching it first when the match lies
// across the end of the buffer. A failed match goes on one byte later, so "--->" still yields the
// "-->" inside it.
qsizetype XlsxSheetScanner::findText(const char *text, qsizetype from)
{
    const qsizetype n = qsizetype(std::strlen(text));
    for (;;) {
        const qsizetype i = find(text[0], from);
        if (i < 0 || !need(i + n))
            return -1;
        if (std::memcmp(m_buffer.data() + m_pos + i, text, std::size_t(n)) == 0)
            return i;
        from = i + 1;
    }
}

// Scans up to the first element, so input that is not a sheet's XML can fail here, before a row is
// asked for.
void XlsxSheetScanner::start()
{
    while (!m_started && !m_finished)
        step();
}

// Steps until an end tag completes a row. The row's cells and values stay as they are until the
// next row's start tag clears them, which happens within a later call.
bool XlsxSheetScanner::nextRow()
{
    while (!m_rowDone) {
        if (m_finished)
            return false;
        step();
    }
    m_rowDone = false;
    return true;
}

// Each branch first finds the token's end, which may move the buffer, then takes its pointer p,
// and moves m_pos past the token last, since the handlers read the bytes in place.
void XlsxSheetScanner::step()
{
    if (m_first) {
        m_first = false;
        // The input may begin with a UTF-8 byte order mark, which is skipped. A UTF-16 mark is
        // refused at once, as the scan for '<' works on single bytes.
        if (need(3) && std::memcmp(m_buffer.data() + m_pos, "\xEF\xBB\xBF", 3) == 0)
            m_pos += 3;
        else if (need(2)
                 && (std::memcmp(m_buffer.data() + m_pos, "\xFE\xFF", 2) == 0
                     || std::memcmp(m_buffer.data() + m_pos, "\xFF\xFE", 2) == 0))
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "it is not in UTF-8"));
    }
    // Running out of input between tokens is the proper end only once the root element has closed.
    if (m_pos == m_end && !fill()) {
        if (!m_done)
            damaged(m_started ? QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early")
                              : QT_TRANSLATE_NOOP("XlsxSheetScanner", "it holds no element"));
        m_finished = true;
        return;
    }
    if (m_buffer[std::size_t(m_pos)] != '<') {
        // Text runs to the next '<', however many refills that takes, so a character of several
        // bytes is not split between two calls. With no '<' left, the remaining input is the text.
        qsizetype length = find('<', 0);
        if (length < 0)
            length = m_end - m_pos;
        const char *p = m_buffer.data() + m_pos;
        text(p, p + length, false);
        m_pos += length;
        return;
    }
    if (!need(2))
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
    const char second = m_buffer[std::size_t(m_pos + 1)];
    if (second == '/') {
        const qsizetype close = find('>', 2);
        if (close < 0)
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
        const char *p = m_buffer.data() + m_pos;
        endTag(p + 2, p + close);
        m_pos += close + 1;
    } else if (second == '?') {
        // The search starts behind the opening characters so that they are not taken for the end:
        // "<?>" is not a complete instruction, nor is "<!-->" below a complete comment.
        const qsizetype close = findText("?>", 2);
        if (close < 0)
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
        const char *p = m_buffer.data() + m_pos;
        const QByteArrayView body(p + 2, close - 2);
        // The space after "xml" tells the XML declaration from other instructions such as
        // "<?xml-stylesheet". A declaration without an encoding passes, as UTF-8 is XML's default.
        if (body.startsWith("xml") && body.size() > 3 && isSpace(body[3])) {
            const qsizetype at = body.indexOf("encoding");
            if (at >= 0) {
                QByteArrayView rest = body.sliced(at + 8).trimmed();
                if (rest.startsWith('='))
                    rest = rest.sliced(1).trimmed();
                if (!rest.isEmpty() && (rest[0] == '"' || rest[0] == '\'')) {
                    const qsizetype end = rest.indexOf(rest[0], 1);
                    const QByteArray name = rest.sliced(1, end < 0 ? rest.size() - 1 : end - 1)
                                                .toByteArray()
                                                .toLower();
                    if (name != "utf-8" && name != "utf8")
                        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "it is not in UTF-8"));
                }
            }
        }
        m_pos += close + 2;
    } else if (second == '!') {
        if (need(4) && std::memcmp(m_buffer.data() + m_pos, "<!--", 4) == 0) {
            const qsizetype close = findText("-->", 4);
            if (close < 0)
                damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
            m_pos += close + 3;
        } else if (need(9) && std::memcmp(m_buffer.data() + m_pos, "<![CDATA[", 9) == 0) {
            const qsizetype close = findText("]]>", 9);
            if (close < 0)
                damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
            const char *p = m_buffer.data() + m_pos;
            if (!m_started || m_done)
                damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "text outside the document"));
            // Passed as raw: inside CDATA "&lt;" is those four characters and not a '<'.
            text(p + 9, p + close, true);
            m_pos += close + 3;
        } else if (need(9) && std::memcmp(m_buffer.data() + m_pos, "<!DOCTYPE", 9) == 0) {
            // A document type is refused with the flag set and no message, which tells it apart
            // from the errors damaged() throws. Entities it might declare are thus never met in
            // decode().
            throw Error {true, QString()};
        } else {
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a declaration it cannot hold"));
        }
    } else {
        // The tag ends at the first '>' outside quotes; tags are short, so one pass over
        // their bytes costs less than a search for each quote.
        qsizetype close = -1;
        // Holds the quote character that opened the attribute value, or 0 outside one, so the '>'
        // in r="a>b" does not end the tag, and neither does a ' within double quotes.
        char quote = 0;
        for (qsizetype at = 1;; ++at) {
            if (at >= m_end - m_pos && !need(at + 1))
                damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "the document ends early"));
            const char c = m_buffer[std::size_t(m_pos + at)];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                close = at;
                break;
            }
        }
        const char *p = m_buffer.data() + m_pos;
        // For "<c/>" close is 3 and the slash before it is left out of what startTag gets, which
        // is "c".
        const bool empty = close > 1 && p[close - 1] == '/';
        startTag(p + 1, p + close - (empty ? 1 : 0), empty);
        m_pos += close + 1;
    }
}

// Appends the text to out with references resolved and line ends normalised. The whole stretch is
// checked as UTF-8 first, so nothing is appended from one that fails.
void XlsxSheetScanner::decode(std::string &out, const char *p, const char *end, bool raw)
{
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    if (!validUtf8(u, reinterpret_cast<const unsigned char *>(end)))
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "it holds bytes that are not UTF-8"));
    while (p < end) {
        const char *stop
            = raw ? end : static_cast<const char *>(std::memchr(p, '&', std::size_t(end - p)));
        if (!stop)
            stop = end;
        // Line ends are read as XML reads them: CR LF and a lone CR as LF.
        for (const char *c = p; c < stop;) {
            // "a", CR, LF, "b" comes out as "a", LF, "b". Only literal bytes are changed: a CR
            // written as "&#13;" is appended further down and stays a CR.
            const void *cr = std::memchr(c, '\r', std::size_t(stop - c));
            const char *run = cr ? static_cast<const char *>(cr) : stop;
            out.append(c, std::size_t(run - c));
            c = run;
            if (c < stop) {
                out += '\n';
                c += c + 1 < stop && c[1] == '\n' ? 2 : 1;
            }
        }
        if (stop == end)
            return;
        // The search for the semicolon covers 12 bytes from the '&', room for the longest code
        // point, "&#x10FFFF;", at 10. A bare '&' in a long text therefore fails quickly.
        const char *semi = static_cast<const char *>(
            std::memchr(stop, ';', std::size_t(std::min<qsizetype>(end - stop, 12))));
        if (!semi)
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "an entity it does not know"));
        const QByteArrayView name(stop + 1, semi - stop - 1);
        if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "amp")
            out += '&';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            const QByteArrayView digits = name.sliced(hex ? 2 : 1);
            char32_t code = 0;
            if (digits.isEmpty())
                damaged(
                    QT_TRANSLATE_NOOP("XlsxSheetScanner", "a character reference it cannot read"));
            for (const char d : digits) {
                int v;
                if (d >= '0' && d <= '9')
                    v = d - '0';
                else if (hex && d >= 'a' && d <= 'f')
                    v = d - 'a' + 10;
                else if (hex && d >= 'A' && d <= 'F')
                    v = d - 'A' + 10;
                else
                    damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner",
                                              "a character reference it cannot read"));
                // Checked after every digit, so code is at most 0x10FFFF before the next
                // multiplication and cannot overflow 32 bits.
                code = code * (hex ? 16 : 10) + char32_t(v);
                if (code > 0x10FFFF)
                    damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner",
                                              "a character reference it cannot read"));
            }
            if (!xmlChar(code))
                damaged(
                    QT_TRANSLATE_NOOP("XlsxSheetScanner", "a character reference it cannot read"));
            appendUtf8(out, code);
        } else {
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "an entity it does not know"));
        }
        p = semi + 1;
    }
}

void XlsxSheetScanner::text(const char *p, const char *end, bool raw)
{
    // Outside the root element XML allows white space alone.
    if (!m_started || m_done) {
        for (; p < end; ++p)
            if (!isSpace(*p))
                damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "text outside the document"));
        return;
    }
    // A value can arrive in pieces, split by a comment, CDATA or the runs of an inline string.
    // Each piece is appended and the cell's end moved on, so "1", a comment and "2" give "12".
    if (m_skip < 0 && (m_value >= 0 || m_inline >= 0)) {
        decode(m_values, p, end, raw);
        m_cells.back().end = qsizetype(m_values.size());
    }
}

// Checks the attributes' form; for a row or cell also takes r, t and s.
void XlsxSheetScanner::attributes(const char *p, const char *end, bool wanted)
{
    // startTag sets m_cell to the current depth just before this call when the tag is a cell; a
    // wanted tag that is not a cell is a row.
    Cell *cell = wanted && m_cell == m_depth ? &m_cells.back() : nullptr;
    const bool row = wanted && !cell;
    while (p < end) {
        // White space must stand before each attribute, the first included, so a="1"b="2" is
        // refused.
        if (!isSpace(*p))
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a tag it cannot read"));
        while (p < end && isSpace(*p))
            ++p;
        if (p == end)
            return;
        const char *name = p;
        while (p < end && *p != '=' && !isSpace(*p))
            ++p;
        const QByteArrayView attribute(name, p - name);
        while (p < end && isSpace(*p))
            ++p;
        if (attribute.isEmpty() || p == end || *p != '=')
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a tag it cannot read"));
        ++p;
        while (p < end && isSpace(*p))
            ++p;
        if (p == end || (*p != '"' && *p != '\''))
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a tag it cannot read"));
        const char quote = *p++;
        const char *value = p;
        while (p < end && *p != quote)
            ++p;
        if (p == end)
            damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a tag it cannot read"));
        const char *valueEnd = p++;
        // Namespace declarations are passed over before the prefix is cut: "xmlns:r", common in
        // sheets, would otherwise count as the attribute "r".
        if (!wanted || (attribute.size() >= 5 && std::memcmp(attribute.data(), "xmlns", 5) == 0))
            continue;
        const QByteArrayView local = localName(attribute);
        if (!is(local, "r") && !is(local, "t") && !is(local, "s"))
            continue;
        // Plain ASCII without references or CRs is used straight from the buffer. Other values are
        // decoded into m_scratch, which the next such attribute overwrites, so the cell takes
        // copies.
        bool plain = true;
        for (const char *c = value; plain && c < valueEnd; ++c)
            plain = *c != '&' && uchar(*c) < 0x80 && *c != '\r';
        if (!plain) {
            m_scratch.clear();
            decode(m_scratch, value, valueEnd, false);
            value = m_scratch.data();
            valueEnd = value + m_scratch.size();
        }
        if (row) {
            if (is(local, "r"))
                m_rowNumber = toInt(value, valueEnd);
        } else if (is(local, "r")) {
            cell->ref.assign(value, std::size_t(valueEnd - value));
        } else if (is(local, "t")) {
            cell->type.assign(value, std::size_t(valueEnd - value));
        } else {
            cell->style = toInt(value, valueEnd);
        }
    }
}

void XlsxSheetScanner::startTag(const char *p, const char *end, bool empty)
{
    const char *nameEnd = p;
    while (nameEnd < end && !isSpace(*nameEnd))
        ++nameEnd;
    const QByteArrayView name(p, nameEnd - p);
    if (name.isEmpty() || name[0] == '-' || name[0] == '.' || (name[0] >= '0' && name[0] <= '9'))
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "a tag it cannot read"));
    if (m_done)
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "text outside the document"));
    if (m_depth >= MaxDepth)
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "elements nested too deeply"));
    m_started = true;
    // Entries stay in m_stack when an element closes, and the next element at that depth reuses
    // the string's memory. m_depth, not the vector's size, says how many are open.
    if (qsizetype(m_stack.size()) <= m_depth)
        m_stack.emplace_back();
    m_stack[std::size_t(m_depth)].assign(name.data(), std::size_t(name.size()));
    ++m_depth;
    const QByteArrayView local = localName(name);
    bool wanted = false;
    // Inside a skipped element nothing is recorded, but its tags still go on the stack and have
    // their attributes checked, so they must be well formed and match.
    if (m_skip >= 0) {
    } else if (m_row < 0) {
        if (is(local, "row")) {
            m_row = m_depth;
            // Stays 0 when the row has no readable r attribute.
            m_rowNumber = 0;
            m_cells.clear();
            m_values.clear();
            wanted = true;
        }
    } else if (m_cell < 0) {
        // A cell counts only as a direct child of its row. Anything else there is skipped with all
        // it contains.
        if (m_depth == m_row + 1 && is(local, "c")) {
            m_cell = m_depth;
            const qsizetype at = qsizetype(m_values.size());
            // Begin and end are offsets, not pointers, because m_values may be reallocated as it
            // grows. The style is -1 until an s attribute gives one.
            m_cells.push_back(Cell {{}, {}, -1, at, at});
            wanted = true;
        } else {
            m_skip = m_depth;
        }
    } else if (m_value >= 0) {
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "an element inside a value"));
    } else if (m_inline >= 0) {
        // rPh holds the phonetic reading of an inline string, which is not part of its text. Other
        // elements in it, such as runs, are passed through and their text collected.
        if (is(local, "rPh"))
            m_skip = m_depth;
    } else if (is(local, "v") || is(local, "is")) {
        (is(local, "v") ? m_value : m_inline) = m_depth;
        Cell &cell = m_cells.back();
        // A second v or is in the same cell replaces the first: the text is cut back to where the
        // cell begins. This touches no other cell, since the last cell's text is at the end of
        // m_values.
        m_values.resize(std::size_t(cell.begin));
        cell.end = cell.begin;
    } else {
        // Other children of a cell, a formula's f among them, do not add to its value.
        m_skip = m_depth;
    }
    attributes(nameEnd, end, wanted);
    // An empty element gets no end tag, so it is closed here, after its attributes are read.
    // "<row/>" thus still yields a row, one without cells.
    if (empty)
        close();
}

void XlsxSheetScanner::endTag(const char *p, const char *end)
{
    while (end > p && isSpace(end[-1]))
        --end;
    if (m_depth == 0)
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "an end tag that does not match its start"));
    // Compared with the prefix included, so "<x:c>" is not closed by "</c>".
    const std::string &open = m_stack[std::size_t(m_depth - 1)];
    if (open.size() != std::size_t(end - p) || std::memcmp(open.data(), p, open.size()) != 0)
        damaged(QT_TRANSLATE_NOOP("XlsxSheetScanner", "an end tag that does not match its start"));
    close();
}

void XlsxSheetScanner::close()
{
    // The depth of the element being closed, at least 1, so it cannot equal a mark of -1. While
    // something is skipped, only the element that began the skip has an effect.
    const int depth = m_depth--;
    if (depth == m_skip)
        m_skip = -1;
    else if (m_skip >= 0)
        ;
    else if (depth == m_value)
        m_value = -1;
    else if (depth == m_inline)
        m_inline = -1;
    else if (depth == m_cell)
        m_cell = -1;
    else if (depth == m_row) {
        // With the mark cleared, the next row tag starts a new row, and m_rowDone makes nextRow()
        // return before another token is read.
        m_row = -1;
        m_rowDone = true;
    }
    if (m_depth == 0)
        m_done = true;
}
