/*
 * Folds UTF-8 text so that it can be compared without regard to case. The functions share one
 * path: decode() reads a code point, foldCodePoint() maps it, and the result is written back by
 * encode() or kept as char32_t. foldUtf8() takes a shorter way through the leading ASCII bytes and
 * joins that path at the first byte above 0x7F. Malformed input turns into U+FFFD on the way
 * instead of raising an error.
 */
#include "TextFold.h"

#include <QChar>

namespace engine {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Decodes one code point at text[i], advancing i; invalid or truncated sequences and
// overlong forms yield U+FFFD and consume one byte.
char32_t decode(const unsigned char *text, int length, int &i)
{
    const unsigned char b0 = text[i];
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extra = 0;
    char32_t c = 0;
    // The smallest value that needs a sequence of this length. C0 80 decodes to 0, which is below
    // 0x80, and is refused as overlong.
    char32_t min = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        c = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        c = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return Replacement;
    }
    // The last byte needed is text[i + extra]. With length 3 and a three-byte lead at i = 1, 1 + 2
    // >= 3 shows that the sequence is cut off, before the loop reads past the end.
    if (i + extra >= length) {
        ++i;
        return Replacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = text[i + k];
        if ((b & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Surrogates (D800 to DFFF) are halves of UTF-16 pairs and not characters in UTF-8.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return Replacement;
    }
    i += extra + 1;
    return c;
}

void encode(char32_t c, std::string &out)
{
    if (c < 0x80) {
        out.push_back(char(c));
    } else if (c < 0x800) {
        out.push_back(char(0xC0 | (c >> 6)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(char(0xE0 | (c >> 12)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (c >> 18)));
        out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(char(0x80 | (c & 0x3F)));
    }
}

} // namespace

char32_t foldCodePoint(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + 32 : c;
    if (c == 0x017F || c == 0x212A)
        return c;
    return QChar::toCaseFolded(c);
}

void foldUtf8(const char *text, int length, std::string &out)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    // Most values are ASCII: fold those bytes in place, without growing the string.
    out.resize(size_t(length));
    char *write = out.data();
    int i = 0;
    for (; i < length && bytes[i] < 0x80; ++i) {
        const unsigned char b = bytes[i];
        write[i] = char((b >= 'A' && b <= 'Z') ? b + 32 : b);
    }
    if (i == length)
        return;
    // Cuts off the part that was sized in advance but not written. The rest is appended, since a
    // character may change its length: one stray byte becomes the three bytes of U+FFFD.
    out.resize(size_t(i));
    while (i < length) {
        const unsigned char b = bytes[i];
        if (b < 0x80) {
            out.push_back(char((b >= 'A' && b <= 'Z') ? b + 32 : b));
            ++i;
        } else {
            encode(foldCodePoint(decode(bytes, length, i)), out);
        }
    }
}

void foldUtf8ToCodePoints(const char *text, int length, std::u32string &out)
{
    out.clear();
    out.reserve(size_t(length));
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    int i = 0;
    while (i < length)
        out.push_back(foldCodePoint(decode(bytes, length, i)));
}

QString foldText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    std::string folded;
    foldUtf8(utf8.constData(), int(utf8.size()), folded);
    return QString::fromUtf8(folded.data(), qsizetype(folded.size()));
}

} // namespace engine
