/*
 * Compiles a wildcard pattern into tokens once and then tests UTF-8 values against it, ignoring
 * case. compile() builds the token list and derives from it the literal prefix and the literal
 * runs between stars, the segments; the matching methods only read these. matches() picks one of
 * three routes: ASCII segments compared on the value's own bytes, other segments searched in a
 * folded UTF-8 copy, or a token walk over folded code points once a ?, # or set is present. The
 * routes have to agree on what a pattern means.
 */
#include "Pattern.h"

#include "TextFold.h"

#include <QList>
#include <string_view>

namespace engine {

namespace {

void appendUtf8(char32_t c, std::string &out)
{
    const QString s = QString::fromUcs4(&c, 1);
    out += s.toUtf8().toStdString();
}

} // namespace

// Splits into UCS-4 first, so that one element is one character. In the QString's own 16-bit units
// a character stored as a surrogate pair would become two tokens, and "?" would no longer stand
// for one character.
Pattern::Pattern(const QString &pattern)
{
    const QList<uint> ucs4 = pattern.toUcs4();
    compile(std::u32string(ucs4.begin(), ucs4.end()));
}

Pattern::Pattern(const char *utf8, int length)
    : Pattern(QString::fromUtf8(utf8, length))
{ }

void Pattern::compile(const std::u32string &raw)
{
    const size_t n = raw.size();
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = raw[i];
        Token token {Token::Literal};
        char32_t rawLiteral = c;
        if (c == U'*') {
            // A run of stars becomes one token, so that the test for a single closing star below
            // holds for "ab**" too.
            if (!m_tokens.empty() && m_tokens.back().kind == Token::Star)
                continue;
            token.kind = Token::Star;
        } else if (c == U'?') {
            token.kind = Token::AnyOne;
        } else if (c == U'#') {
            token.kind = Token::Digit;
        } else if (c == U'[') {
            size_t start = i + 1;
            bool negated = false;
            if (start < n && raw[start] == U'!') {
                negated = true;
                ++start;
            }
            size_t close = start;
            while (close < n && raw[close] != U']')
                ++close;
            // Only the "[" is taken here and i stays put, so the rest is compiled as usual: "[a*"
            // gives the literals "[" and "a" and then a star.
            if (close >= n) {
                token.ch = foldCodePoint(c); // unclosed: the character itself
            } else {
                const int first = int(m_ranges.size());
                for (size_t k = start; k < close;) {
                    // A range needs its upper end before the "]". In "[a-z]" close is 4 and k = 1
                    // passes with 3 < 4; in "[a-]" close is 3, the test fails, and "a" and "-" are
                    // taken singly.
                    if (k + 2 < close && raw[k + 1] == U'-') {
                        m_ranges.push_back({raw[k], raw[k + 2]});
                        k += 3;
                    } else {
                        m_ranges.push_back({raw[k], raw[k]});
                        ++k;
                    }
                }
                const int count = int(m_ranges.size()) - first;
                i = close;
                if (count == 0) {
                    if (!negated)
                        continue; // "[]" stands for nothing
                    token.kind = Token::AnyOne;
                } else if (!negated && count == 1 && m_ranges.back().low == m_ranges.back().high) {
                    // "[*]" and the like: a literal, so the fast paths still apply.
                    rawLiteral = m_ranges.back().low;
                    token.ch = foldCodePoint(rawLiteral);
                    m_ranges.pop_back();
                } else {
                    token.kind = Token::Set;
                    token.negated = negated;
                    token.first = first;
                    token.count = count;
                }
            }
        } else {
            token.ch = foldCodePoint(c);
        }

        // The prefix grows only while every token so far has added one character to it, which
        // equal sizes show. In "ab*c" the star makes three tokens against two characters, so "c"
        // stays out. Keeping to printable ASCII also means one QChar per token.
        if (token.kind == Token::Literal && m_tokens.size() == size_t(m_prefix.size())
            && rawLiteral >= 0x20 && rawLiteral < 0x7F) {
            m_prefix += QChar(char16_t(rawLiteral));
        }
        m_tokens.push_back(token);
    }
    m_prefixIsWhole = m_tokens.size() == size_t(m_prefix.size());
    // For "ab*" this is 3 tokens against 2 + 1. The size test also keeps back() from being called
    // on an empty list.
    m_prefixDecides
        = (m_tokens.size() == size_t(m_prefix.size()) + 1 && m_tokens.back().kind == Token::Star);

    // Literal runs between stars, for matching by substring search.
    std::string segment;
    bool inSegment = false;
    for (size_t t = 0; t < m_tokens.size(); ++t) {
        const Token &token = m_tokens[t];
        if (token.kind == Token::Star) {
            if (t == 0)
                m_leadingStar = true;
            if (t + 1 == m_tokens.size())
                m_trailingStar = true;
            if (inSegment)
                m_segments.push_back(segment);
            segment.clear();
            inSegment = false;
        } else if (token.kind == Token::Literal) {
            appendUtf8(token.ch, segment);
            inSegment = true;
        } else {
            // The runs on both sides of this token now merge ("a?b" gives the segment "ab"), which
            // does not matter because matches() leaves the segments alone once this flag is off.
            m_segmentsOnly = false;
        }
    }
    if (inSegment)
        m_segments.push_back(segment);
    m_asciiSegments = m_segmentsOnly;
    for (const std::string &s : m_segments)
        for (const char c : s)
            m_asciiSegments = m_asciiSegments && static_cast<unsigned char>(c) < 0x80;
}

std::vector<Pattern::Piece> Pattern::pieces() const
{
    std::vector<Piece> out;
    out.reserve(m_tokens.size());
    for (const Token &token : m_tokens) {
        // The cast relies on Piece::Kind and Token::Kind listing the same names in the same order,
        // so a change to one enum has to be made in both.
        Piece piece {Piece::Kind(token.kind), token.ch, token.negated, {}};
        for (int r = token.first; token.kind == Token::Set && r < token.first + token.count; ++r)
            piece.ranges.emplace_back(m_ranges[size_t(r)].low, m_ranges[size_t(r)].high);
        out.push_back(std::move(piece));
    }
    return out;
}

bool Pattern::tokenMatches(const Token &token, char32_t c) const
{
    switch (token.kind) {
    case Token::Literal:
        return c == token.ch;
    case Token::AnyOne:
        return true;
    case Token::Digit:
        return c >= U'0' && c <= U'9';
    case Token::Set: {
        bool in = false;
        // The ends are kept as written, so the folded character is tried against both the written
        // ends and their folds: "q" misses A to Z but lies in a to z.
        for (int r = token.first; r < token.first + token.count && !in; ++r) {
            const Range &range = m_ranges[size_t(r)];
            in = (c >= range.low && c <= range.high)
                || (c >= foldCodePoint(range.low) && c <= foldCodePoint(range.high));
        }
        return in != token.negated;
    }
    case Token::Star:
        break;
    }
    return false;
}

// Every token but the star takes exactly one character, so remembering only the last
// star is enough: time is at most value length times pattern length, with no recursion.
bool Pattern::matchTokens(const std::u32string &value) const
{
    const size_t tokens = m_tokens.size();
    const size_t n = value.size();
    size_t t = 0;
    size_t v = 0;
    size_t starToken = size_t(-1);
    size_t starValue = 0;
    while (v < n) {
        if (t < tokens && m_tokens[t].kind == Token::Star) {
            starToken = t++;
            starValue = v;
        } else if (t < tokens && tokenMatches(m_tokens[t], value[v])) {
            ++t;
            ++v;
        } else if (starToken != size_t(-1)) {
            // Back to just after the last star, which now takes one more character. For "a*b#" on
            // "abxb1" the star first takes nothing and "#" fails at "x"; the retry at v = 2 fails
            // too, and the one at v = 3 matches "b1".
            t = starToken + 1;
            v = ++starValue;
        } else {
            return false;
        }
    }
    while (t < tokens && m_tokens[t].kind == Token::Star)
        ++t;
    return t == tokens;
}

// Literal runs: the first must begin the value unless a star leads, the last must end it
// unless a star trails, and the others are found leftmost in order (leftmost is always
// the best choice when only stars lie between).
bool Pattern::matchSegments(const std::string &folded) const
{
    const std::string_view value(folded);
    // No segments means either an empty pattern, which fits only an empty value, or a lone star,
    // which fits any.
    if (m_segments.empty())
        return m_leadingStar || value.empty();
    // Without a star the single run must be the whole value. It has to be settled here, since the
    // code below would take the same segment off both ends.
    if (!m_leadingStar && !m_trailingStar && m_segments.size() == 1)
        return value == m_segments.front();

    size_t first = 0;
    size_t last = m_segments.size();
    size_t pos = 0;
    size_t end = value.size();
    if (!m_leadingStar) {
        const std::string &s = m_segments.front();
        if (!value.starts_with(s))
            return false;
        pos = s.size();
        ++first;
    }
    if (!m_trailingStar) {
        const std::string &s = m_segments.back();
        // The last segment must fit into what the first one left, so that the two cannot overlap:
        // "ab*ba" on "aba" has end - pos = 1 and needs 2.
        if (end - pos < s.size() || !value.ends_with(s))
            return false;
        end -= s.size();
        --last;
    }
    for (size_t k = first; k < last; ++k) {
        const std::string &s = m_segments[k];
        // The cut at end keeps a middle segment out of the bytes already given to the last one,
        // and pos keeps it behind the one before.
        const size_t found = value.substr(0, end).find(s, pos);
        if (found == std::string_view::npos)
            return false;
        pos = found + s.size();
    }
    return true;
}

namespace {

inline char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

// needle is folded ASCII; bytes outside ASCII in the value never equal one of its bytes.
bool sameIgnoringAsciiCase(const char *value, std::string_view needle)
{
    // There is no length check here: the callers make sure that value has at least needle.size()
    // bytes left.
    for (size_t i = 0; i < needle.size(); ++i)
        if (asciiLower(value[i]) != needle[i])
            return false;
    return true;
}

size_t findIgnoringAsciiCase(std::string_view value, std::string_view needle, size_t from)
{
    if (needle.empty())
        return from <= value.size() ? from : std::string_view::npos;
    if (value.size() < needle.size())
        return std::string_view::npos;
    const char first = needle.front();
    const char firstUpper = (first >= 'a' && first <= 'z') ? char(first - 32) : first;
    // The size test above keeps this from wrapping below zero. A from beyond last skips the loop
    // and gives npos.
    const size_t last = value.size() - needle.size();
    for (size_t i = from; i <= last; ++i) {
        const char c = value[i];
        if ((c == first || c == firstUpper)
            && sameIgnoringAsciiCase(value.data() + i + 1, needle.substr(1)))
            return i;
    }
    return std::string_view::npos;
}

} // namespace

// matchSegments on the unfolded value: the same answer, without folding a copy first.
bool Pattern::matchAsciiSegments(std::string_view value) const
{
    if (m_segments.empty())
        return m_leadingStar || value.empty();
    if (!m_leadingStar && !m_trailingStar && m_segments.size() == 1)
        return value.size() == m_segments.front().size()
            && sameIgnoringAsciiCase(value.data(), m_segments.front());

    size_t first = 0;
    size_t last = m_segments.size();
    size_t pos = 0;
    size_t end = value.size();
    if (!m_leadingStar) {
        const std::string &s = m_segments.front();
        if (value.size() < s.size() || !sameIgnoringAsciiCase(value.data(), s))
            return false;
        pos = s.size();
        ++first;
    }
    if (!m_trailingStar) {
        const std::string &s = m_segments.back();
        if (end - pos < s.size() || !sameIgnoringAsciiCase(value.data() + end - s.size(), s))
            return false;
        end -= s.size();
        --last;
    }
    for (size_t k = first; k < last; ++k) {
        const std::string &s = m_segments[k];
        const size_t found = findIgnoringAsciiCase(value.substr(0, end), s, pos);
        if (found == std::string_view::npos)
            return false;
        pos = found + s.size();
    }
    return true;
}

bool Pattern::matches(const char *utf8, int length) const
{
    if (m_asciiSegments)
        return matchAsciiSegments(std::string_view(utf8, size_t(length)));
    if (m_segmentsOnly) {
        // One buffer per thread: later calls can use its memory again, and matching on two threads
        // does not share it.
        thread_local std::string folded;
        foldUtf8(utf8, length, folded);
        return matchSegments(folded);
    }
    thread_local std::u32string folded;
    // ASCII text folds byte by byte; anything else is decoded and folded in full.
    folded.resize(size_t(length));
    int i = 0;
    for (; i < length && static_cast<unsigned char>(utf8[i]) < 0x80; ++i)
        folded[size_t(i)] = char32_t(static_cast<unsigned char>(asciiLower(utf8[i])));
    // The whole value is handed over from its first byte, not from i, so the code points written
    // by the loop do not count.
    if (i < length)
        foldUtf8ToCodePoints(utf8, length, folded);
    return matchTokens(folded);
}

bool Pattern::matches(const QString &value) const
{
    const QByteArray utf8 = value.toUtf8();
    return matches(utf8.constData(), int(utf8.size()));
}

} // namespace engine
