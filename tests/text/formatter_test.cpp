/*
 * Checks how a format string turns a number or a time into text. Cases are triples of format,
 * value and expected text that run through expectTexts. Beyond plain notation they cover the
 * settings a formatter takes from its fallback, the plain form that disregards them, and values
 * that have no text. Times are seconds as a double, counted from the start of year 1, so negative
 * values fall in year 0 and before.
 */
#include "text/format/formatter.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "base/numeric.h"
#include "support/chart_time.h"
#include "support/system.h"

namespace plotwerk {
namespace {

struct FormatCase {
    const char* format;
    double value;
    const char* text;
};

void expectTexts(const Formatter& formatter, std::initializer_list<FormatCase> cases) {
    for (const auto& [format, value, text] : cases) {
        // A null format is a valid case, but must not be streamed as a null character pointer.
        EXPECT_STREQ(formatter.format(format, value), text) << (format ? format : "null") << " of " << value;
    }
}

using test::timeOf;

TEST(NumberFormat, WritesEveryNotationWhateverTheLocale) {
    const test::DecimalCommaLocale locale;
    // After the number of decimals come the thousands, decimal and minus characters, then a prefix
    // that ends at a blank. "?" leaves a character at its default and "~" writes none, so "0,.~"
    // turns -5 into "5". Rounding can carry into the exponent: 9.96 with "e1" becomes 1.0e+1. A
    // value that rounds to zero loses its sign.
    expectTexts(Formatter(), {{nullptr, 1234.5, "1234.5"},
                              {"", 3, "3"},
                              {"", 0.1, "0.1"},
                              {"", 123456789.123, "123456789"},
                              {"", 0.9999999999999, "1"},
                              {"", 0.9999996, "1"},
                              {"", -1e-7, "0"},
                              {"2,", 1234567.5, "1,234,567.50"},
                              {"2.,", 1234.567, "1.234,57"},
                              {"2?,", 1234.567, "1234,57"},
                              {"1~~", 1.5, "1.5"},
                              {"0,.~", -5, "5"},
                              {"2,.-$", -1234.5, "-$1,234.50"},
                              {"0???€ ignored", 7, "€7"},
                              {"e2", 12345, "1.23e+4"},
                              {"E", 0.00123, "1.230E-3"},
                              {"e1", 9.96, "1.0e+1"},
                              {"e1", 0, "0.0e+0"},
                              {"g", 12500, "1.25e4"},
                              {"g", 123.456, "123.5"},
                              {"g", 0.00123456, "0.0012"},
                              {"G3", 1234567, "1.23E6"},
                              {"p", 1234.5678, "1235"},
                              {"p3", 0.0123456, "0.012"},
                              {"@", 3.14159, "3.14159"}});
}

TEST(NumberFormat, RoundsWholePartsHalfUpAndDecimalsToEven) {
    // 2.5 and 2.25 are exact in binary and so true ties: the first goes up to 3, the second to the
    // even 2.2.
    expectTexts(Formatter(), {{"0", 2.5, "3"}, {"1", 2.25, "2.2"}, {"2", 9.996, "10.00"}, {"2", -0.001, "0.00"}});
}

TEST(NumberFormat, CopesWithExtremeValuesAndPrecisions) {
    const Formatter formatter;
    expectTexts(formatter,
                {{"2", kNoValue, ""}, {"e", NAN, "nan"}, {"g", -INFINITY, "-inf"}, {"e1", 5e-324, "4.9e-324"}});
    // A minus sign, the 309 digits of the largest double, (309 - 1) / 3 = 102 separators, the
    // point, and decimals that stop at 200 however many are asked for.
    EXPECT_EQ(std::string(formatter.format("99999999999999999999,", -DBL_MAX)).size(), 1 + 309 + 102 + 1 + 200);
}

TEST(Formatter, AsksItsFallbackForUnsetSettings) {
    Formatter parent, child;
    parent.setNumberFormat('.', ',', '_');
    parent.setAMPM("vorm.", nullptr);
    child.setDefault(&parent);
    // The child sets its thousands character to none and takes the decimal comma and the minus
    // sign from the parent. Its precision of 3 turns 1234.5 into "1234,500" and leaves the
    // parent's output as it was.
    child.setNumberFormat('~', Formatter::kUnset, Formatter::kUnset);
    EXPECT_EQ(child.setContextPrecision(3), -1);
    expectTexts(child, {{"@", -1234.5, "_1234,500"}, {"h a", 0, "12 vorm."}, {"ha", 13 * 3600, "1"}});
    expectTexts(parent, {{"@", -1234.5, "_1.234,5"}});
}

TEST(Formatter, PlainFormIgnoresTheChartsCharacters) {
    Formatter formatter;
    formatter.setNumberFormat('.', ',', '~');
    // Byte 1 selects the plain form. In "\0012" the octal escape ends after three digits, so the 2
    // is a separate character that asks for two decimals; a hexadecimal escape would have
    // swallowed it.
    expectTexts(formatter,
                {{"\x01", -3000, "-3000"}, {"\x01", 0.5, "5.000000000000000000E-1"}, {"\0012", -1234.5, "-1234.50"}});
}

TEST(DateFormat, WritesEveryToken) {
    // A quarter is exact in binary, so the fraction prints as .250. Fractions of a second are cut,
    // not rounded: 1.99999 gives 1.999.
    const double time = timeOf(2015, 3, 7, 14, 5, 9) + 0.25;
    expectTexts(Formatter(), {{"yyyy-mm-dd hh:nn:ss.fff", time, "2015-03-07 14:05:09.250"},
                              {"w mmm d, y", time, "Sat Mar 7, 2015"},
                              {"h:n:s.f aa", time, "2:5:9.2 pmpm"},
                              {"M MM MMM mmmm yy yyy", time, "M MA MAR Mar3 15 015"},
                              {"hh 'at \\'d' \"a\" \\a\\", time, "14 at 'd a a"},
                              {"s.fff", 1.99999, "1.999"}});
}

TEST(DateFormat, SplitsTimesBeforeYearOneAndRefusesWhatIsNoTime) {
    // One second before zero is December 31 of year 0. The leap day of -400 shows that the
    // Gregorian rule runs backwards too. 7e16 seconds lie beyond year 2147483647, the last that
    // fits an int, and give no text.
    expectTexts(Formatter(), {{"w mmm d y hh:nn:ss", -1, "Sun Dec 31 0 23:59:59"},
                              {"mmm d y", timeOf(-400, 2, 29), "Feb 29 -400"},
                              {"y", timeOf(2147483647, 6, 1), "2147483647"},
                              {"w mmm", 7e16, ""},
                              {"w mmm", -1e300, ""},
                              {"w mmm", NAN, ""},
                              {"w mmm", kNoValue, ""}});
}

TEST(DateFormat, UsesGivenNamesAndKeepsTheirCharactersWhole) {
    Formatter formatter;
    // The name is 257 bytes long in UTF-8. Its first two-byte letter would begin at byte 253, and
    // the expected text ends before it instead of splitting a letter.
    const std::string longName = "x" + std::string(252, 'y') + "ää";
    const char* names[] = {longName.c_str(), nullptr, "März"};
    formatter.setMonthNames(names);
    // Two letters of the name are two characters, not bytes. Upper case changes ASCII letters and
    // leaves the umlaut. April lies past the given names and is written as nothing.
    expectTexts(formatter, {{"MM MMM", timeOf(2020, 3, 1), "Mä MäR"}, {"mmm", timeOf(2020, 4, 1), ""}});
    EXPECT_EQ(formatter.format("mmm d", timeOf(2020, 1, 1)), longName.substr(0, 253));
}

TEST(DateFormat, DatesAreRecognisedFrom1800To2200) {
    // Both limits belong to the range; one second outside is refused.
    EXPECT_TRUE(lookLikeDate(timeOf(1800, 1, 1)) && lookLikeDate(timeOf(2200, 1, 1)));
    EXPECT_FALSE(lookLikeDate(timeOf(1800, 1, 1) - 1) || lookLikeDate(timeOf(2200, 1, 1) + 1) || lookLikeDate(NAN));
}

}  // namespace
}  // namespace plotwerk
