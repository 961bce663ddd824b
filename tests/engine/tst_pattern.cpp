/*
 * Checks how engine::Pattern, compiled from a text with wildcards, answers for values given as
 * QString or as raw UTF-8 bytes. The table-driven tests take their rows from the data function of
 * the same name: one table lists pattern, value and answer, the other what a pattern tells about
 * its literal beginning. The remaining tests give broken UTF-8 and long values with many stars.
 * The tests share no state, so they can run alone or in another order.
 */
#include "engine/Pattern.h"
#include "engine/TextFold.h"

#include <QTest>

using engine::Pattern;

class PatternTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest pairs a test with its rows by name, so matches_data must keep the name of matches plus
    // "_data". The same goes for prefix.
    void matches_data();
    void matches();
    void invalidUtf8ValueIsMatchedNotRejected();
    void prefix_data();
    void prefix();
    void longValuesAndStarsStayLinear();
};

void PatternTest::matches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("expected");

    auto row = [](const char *name, const QString &p, const QString &v, bool e) {
        QTest::newRow(name) << p << v << e;
    };
    // Wildcards
    row("star prefix", "Sm*", "Smith", true);
    row("star prefix ignores case", "Sm*", "SMYTHE", true);
    row("star prefix is anchored", "Sm*", "Asmith", false);
    row("contains", "*ab*", "Crab cake", true);
    row("contains ignores case", "*ab*", "ABBA", true);
    row("contains needs adjacent", "*ab*", "a b", false);
    row("star alone matches empty", "*", "", true);
    row("empty matches only empty", "", "a", false);
    row("empty matches empty", "", "", true);
    row("no wildcard is equality", "abc", "ABC", true);
    row("no wildcard rejects longer", "abc", "abcd", false);
    row("middle runs in order", "a*b*c", "aXbYc", true);
    // The end of the pattern is held to the end of the value: "acb" ends in b where the pattern
    // wants c, so finding a, b and c somewhere is not enough.
    row("middle runs out of order", "a*b*c", "acb", false);
    // The literals before and after the star each need a character of their own, so the shortest
    // match for "a*a" is "aa".
    row("first and last do not overlap", "a*a", "a", false);
    row("trailing literal after star", "*a*a", "xaya", true);
    row("question one character", "?", "x", true);
    row("question not empty", "?", "", false);
    row("question not two", "?", "xy", false);
    row("question takes a whole non-ASCII character", "?", QString::fromUtf8("Ä"), true);
    row("question takes a character outside the BMP", "a?", QString::fromUtf8("a\U0001F600"), true);
    row("hash digit", "#", "7", true);
    row("hash not letter", "#", "x", false);
    // An a stands at 0, 1 and 4, but just the last is followed by a digit that ends the value. The
    // matcher has to give up the earlier places and look further on.
    row("hash after star backtracks", "*a#", "aab1a2", true);
    row("question after star backtracks", "*a?c*", "xxabcx", true);
    // Sets
    row("set member", "[abc]x", "bx", true);
    row("set non-member", "[abc]x", "dx", false);
    row("negated range excludes", "[!a-c]x", "bx", false);
    // Case is folded before the negation: B counts as b, b lies in a-c, so the negated set refuses
    // it.
    row("negated range excludes other case", "[!a-c]x", "Bx", false);
    row("negated range admits", "[!a-c]x", "dx", true);
    row("negated needs a character", "[!a-c]", "", false);
    row("upper range admits lower", "[A-Z]", "q", true);
    row("lower range admits upper", "[a-z]", "Q", true);
    row("range excludes digit", "[A-Z]", "5", false);
    row("backwards range is empty", "[z-a]", "m", false);
    row("dash last is itself", "[a-]", "-", true);
    row("bracketed star is literal", "[*]", "*", true);
    row("bracketed star is not wildcard", "[*]", "a", false);
    row("bracketed question is literal", "[?]", "?", true);
    row("bracketed question not wildcard", "[?]", "x", false);
    row("bracketed hash is literal", "[#]", "#", true);
    row("bracketed hash not digit", "[#]", "1", false);
    row("bracketed open bracket", "[[]x", "[x", true);
    row("unclosed bracket is ordinary", "a[bc", "a[bc", true);
    row("unclosed bracket is not a set", "a[bc", "ab", false);
    // An empty set takes no character at all, while the negated empty set below excludes nothing
    // and so takes exactly one, whatever it is.
    row("empty set stands for nothing", "[]x", "x", true);
    row("negated empty set is any one", "[!]x", "yx", true);
    row("set of non-ASCII ignores case", QString::fromUtf8("[äö]"), QString::fromUtf8("Ö"), true);
    // SQLite's own characters mean themselves
    row("percent is literal", "50%", "50%", true);
    row("percent is not a wildcard", "50%", "500", false);
    row("percent does not match empty", "50%", "50", false);
    row("underscore is literal", "a_c", "a_c", true);
    row("underscore is not a wildcard", "a_c", "abc", false);
    row("backslash is literal", "a\\b*", "a\\bc", true);
    row("backslash escapes nothing", "a\\*", "a*", false);
    // Unicode case folding (simple folding, one character to one)
    row("umlaut folds", QString::fromUtf8("ä*"), QString::fromUtf8("Ärger"), true);
    row("final sigma folds to sigma", QString::fromUtf8("*σ"), QString::fromUtf8("ΟΔΟΣ"), true);
    row("final sigma equals capital", QString::fromUtf8("ς"), QString::fromUtf8("Σ"), true);
    row("capital sharp s folds to sharp s", QString::fromUtf8("STRAẞE"),
        QString::fromUtf8("straße"), true);
    row("sharp s is not ss", "STRASSE", QString::fromUtf8("Straße"), false);
    row("cyrillic folds", QString::fromUtf8("москва"), QString::fromUtf8("МОСКВА"), true);
    // Unicode's simple folding maps the long s to s and the Kelvin sign to k. Here both stay
    // apart, so an ASCII letter in a pattern stands for ASCII letters alone.
    row("long s stays apart from s", "s", QString(QChar(0x017F)), false);
    row("kelvin sign stays apart from k", "k", QString(QChar(0x212A)), false);
    row("kelvin sign equals itself", QString(QChar(0x212A)) + "*", QString(QChar(0x212A)), true);
    // Where ASCII patterns meet values with other characters (ASCII takes a shorter way)
    row("ASCII run found after non-ASCII", "*ab*", QString::fromUtf8("KÄbAB"), true);
    row("ASCII run split by non-ASCII", "*ab*", QString::fromUtf8("aäb"), false);
    row("ASCII run ends a non-ASCII value", "*ab", QString::fromUtf8("ÄaB"), true);
    row("ASCII run begins a non-ASCII value", "ab*", QString::fromUtf8("ABä"), true);
    row("ASCII equality refuses a non-ASCII tail", "abc", QString::fromUtf8("abcä"), false);
    row("ASCII pattern does not meet kelvin sign", "*k*", QString::fromUtf8("aKb"), false);
    row("ASCII pattern does not meet long s", "*s", QString(QChar(0x017F)), false);
    row("non-ASCII run in an ASCII value", QString::fromUtf8("*ä*"), "a", false);
    // After "aa" at 0 the third a spoils the run. The search must resume at 1, not behind the
    // characters already compared, or it would miss the match at 1 to 3.
    row("repeated start backs off", "*aab*", "aaab", true);
    row("run at the very end", "*ab*", "xxAB", true);
    // The first "aba" uses up 0 to 2 and leaves "ba". A match would have to use the a at 2 twice.
    row("runs must not overlap", "*aba*aba*", "ababa", false);
    row("question on ASCII counts bytes as characters", "a?c", "aBc", true);
    row("question on non-ASCII counts characters", "a?c", QString::fromUtf8("aÄc"), true);
    row("hash on ASCII", "*#", "Room 4", true);
    row("set on ASCII folds", "[!A-C]*", "box", false);
}

void PatternTest::matches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, value);
    QFETCH(bool, expected);
    QCOMPARE(Pattern(pattern).matches(value), expected);
}

void PatternTest::invalidUtf8ValueIsMatchedNotRejected()
{
    // Seven bytes: C3 announces a second byte that never comes, and FF cannot occur in UTF-8. The
    // literal is split because the hex escape would otherwise take c and d as further digits.
    const char bytes[] = "ab\xC3(\xFF"
                         "cd";
    const int length = int(sizeof bytes) - 1;
    QVERIFY(Pattern(QStringLiteral("ab*cd")).matches(bytes, length));
    // The stray C3 counts as one character, so two question marks before the bracket are one too
    // many. The pattern text is split because two question marks and a bracket in a row form a
    // trigraph.
    QVERIFY(Pattern(QStringLiteral("ab?"
                                   "?(?cd"))
                .matches(bytes, length)
            == false);
    QVERIFY(Pattern(QStringLiteral("ab?(?cd")).matches(bytes, length));
    // A truncated sequence at the very end must not read past the value.
    QVERIFY(!Pattern(QStringLiteral("x")).matches("\xE2\x82", 2));
}

// In these rows "whole" is true when the pattern is nothing but its literal prefix, and "decides"
// when a single closing star follows it, so that comparing the beginning settles the match.
// Neither holds when more is left to check.
void PatternTest::prefix_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<bool>("decides");
    QTest::newRow("begins with") << "Sm*"
                                 << "Sm" << false << true;
    QTest::newRow("leading star") << "*ab*"
                                  << "" << false << false;
    QTest::newRow("plain ASCII") << "abc"
                                 << "abc" << true << false;
    QTest::newRow("stops at non-ASCII") << QString::fromUtf8("Mü*") << "M" << false << false;
    QTest::newRow("stops at question") << "ab?"
                                       << "ab" << false << false;
    QTest::newRow("more after the star") << "ab*c"
                                         << "ab" << false << false;
    // A set with one member stands for that character, so the prefix runs on through it: "ab[*]d*"
    // gives "ab*d", in which the star is literal.
    QTest::newRow("bracketed literal continues") << "ab[*]d*"
                                                 << "ab*d" << false << true;
    // The characters special to SQLite's LIKE come back unescaped in the prefix, so code that puts
    // it into such an expression has to escape them itself.
    QTest::newRow("SQLite characters kept") << "a%_\\b*"
                                            << "a%_\\b" << false << true;
    QTest::newRow("stops at control character") << QString("a") + QChar(0) + "b"
                                                << "a" << false << false;
}

void PatternTest::prefix()
{
    QFETCH(QString, pattern);
    QFETCH(QString, prefix);
    QFETCH(bool, whole);
    QFETCH(bool, decides);
    const Pattern compiled(pattern);
    QCOMPARE(compiled.literalPrefix(), prefix);
    QCOMPARE(compiled.prefixIsWhole(), whole);
    QCOMPARE(compiled.prefixDecides(), decides);
}

void PatternTest::longValuesAndStarsStayLinear()
{
    // Many stars against a long near-miss: a recursive matcher takes exponential time
    // here; ours must answer at once.
    const QString value = QString(20000, u'a');
    // The value has no b, so the failure shows at the very end, after 40 stars that could be
    // placed in countless ways. No time is measured: a matcher that tried them all would simply
    // not return.
    QVERIFY(!Pattern(QString("*a").repeated(40) + "b").matches(value));
    QVERIFY(!Pattern(QString("*?").repeated(40) + "#").matches(value));
    QVERIFY(Pattern(QString("*a").repeated(40) + "*").matches(value));
}

QTEST_GUILESS_MAIN(PatternTest)
#include "tst_pattern.moc"
