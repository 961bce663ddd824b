#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// A look-up pattern in the engine's own characters, compiled once and matched ignoring
// case (TextFold.h):
//   *        any run of characters, also none
//   ?        exactly one character
//   #        exactly one digit 0-9
//   [abc]    one character of the set; ranges such as [A-Z]; [*], [?], [#], [[] stand for
//            the character itself
//   [!abc]   one character outside the set
// Every other character means itself, SQLite's "%", "_" and "\" included. A "[" with no
// closing "]" after it is an ordinary character. "[]" matches nothing at that place (it
// consumes no character) and "[!]" any one character. A "-" first or last in a set is
// itself; a range written backwards ("[z-a]") contains nothing.
class Pattern
{
public:
    explicit Pattern(const QString &pattern);
    Pattern(const char *utf8, int length);

    // value: UTF-8 text, not yet folded.
    bool matches(const char *utf8, int length) const;
    bool matches(const QString &value) const;

    // The plain text the pattern starts with, cut at the first wildcard or set, or at the
    // first character outside printable ASCII. Every matching value begins with it,
    // ignoring ASCII case.
    QString literalPrefix() const { return m_prefix; }
    // True when the pattern is nothing but literalPrefix() (no wildcard, all ASCII).
    bool prefixIsWhole() const { return m_prefixIsWhole; }
    // True when the pattern is literalPrefix() followed by one "*": then a value matches
    // exactly when it begins with the prefix ignoring ASCII case, since no character
    // outside ASCII folds into ASCII. (Not for a whole-value pattern: SQLite's LIKE stops
    // at a NUL inside a value, ours does not.)
    bool prefixDecides() const { return m_prefixDecides; }

    // The compiled pattern, for backends that match it in their own terms. Literal
    // characters are folded; a set's ranges are as written (a character matches when
    // its fold lies in a range or between the folds of its ends).
    struct Piece
    {
        enum Kind { Literal, AnyOne, Digit, Set, Star } kind;
        char32_t ch = 0;
        bool negated = false;
        std::vector<std::pair<char32_t, char32_t>> ranges;
    };
    std::vector<Piece> pieces() const;

private:
    struct Range
    {
        char32_t low;
        char32_t high;
    };
    struct Token
    {
        enum Kind { Literal, AnyOne, Digit, Set, Star } kind;
        char32_t ch = 0; // Literal: the folded character
        bool negated = false; // Set
        int first = 0; // Set: ranges [first, first + count) in m_ranges
        int count = 0;
    };

    void compile(const std::u32string &raw);
    bool tokenMatches(const Token &token, char32_t c) const;
    bool matchTokens(const std::u32string &value) const;
    bool matchSegments(const std::string &folded) const;
    bool matchAsciiSegments(std::string_view value) const;

    std::vector<Token> m_tokens;
    std::vector<Range> m_ranges;
    // When the pattern has only literals and stars: its literal runs, folded, in UTF-8.
    bool m_segmentsOnly = true;
    bool m_leadingStar = false;
    bool m_trailingStar = false;
    std::vector<std::string> m_segments;
    // Every segment is ASCII: matched on the value's own bytes, ignoring ASCII case, since
    // no character outside ASCII folds into ASCII (TextFold.h).
    bool m_asciiSegments = false;
    QString m_prefix;
    bool m_prefixIsWhole = false;
    bool m_prefixDecides = false;
};

} // namespace engine
