/*
 * Pins down the edge behaviour of the base helpers: conversion of doubles to int, search in an
 * index range, angles and quantiles, streams, UTF-8, number text, compression and line reduction.
 * Most tests walk through inputs with literal results, and none hands state to another. Where an
 * encoder and its own decoder could share a mistake, gzip or zlib reads the output instead. The
 * last test runs its work on a separate thread, because it is about stack use.
 */
#include <gmock/gmock.h>
#include <pthread.h>
#include <zlib.h>

#include <climits>
#include <cmath>

#include "base/color.h"
#include "base/compression.h"
#include "base/index_range.h"
#include "base/number_text.h"
#include "base/numeric.h"
#include "base/reduce_line.h"
#include "base/stream.h"
#include "base/utf8.h"
#include "support/system.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;

// Halves go up, towards positive infinity: 2.5 rounds to 3 but -2.5 to -2. Casting a double that
// an int cannot hold is undefined in C++, so values such as 1e300, -INFINITY and NaN must be
// caught before the cast.
TEST(Rounding, SaturatesAndTakesNanAsZero) {
    const struct {
        double value;
        int truncated, floor, ceil, rounded;
    } cases[] = {
        {2.5, 2, 2, 3, 3},
        {-2.5, -2, -3, -2, -2},
        {-7, -7, -7, -7, -7},
        {1e300, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {-INFINITY, INT_MIN, INT_MIN, INT_MIN, INT_MIN},
        {NAN, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_THAT((std::array{truncToInt(c.value), floorToInt(c.value), ceilToInt(c.value), roundToInt(c.value)}),
                    ElementsAre(c.truncated, c.floor, c.ceil, c.rounded));
    }
    // 4294901761 is 2^32 - 65535, so this value and the next line's -65535 are the unsigned and
    // the signed reading of the same 32 bits.
    EXPECT_EQ(colorFromDouble(4294901761.0), kLineColor);
    EXPECT_EQ(colorFromDouble(-65535.0), kLineColor);
}

TEST(IndexRange, NarrowsToTheRunWhereAConditionHoldsAskingAboutFewIndices) {
    const struct {
        IndexRange range;
        int bound;  ///< Where the condition starts or stops holding.
        bool holdsAbove;
        IndexRange expected;
    } cases[] = {
        {{0, 100}, 41, true, {41, 100}},
        {{0, 100}, 41, false, {0, 41}},
        {{0, 100}, 99, true, {99, 100}},
        {{0, 100}, 1, false, {0, 1}},
        {{0, 100}, 0, true, {0, 100}},
        {{0, 100}, 100, true, {0, 0}},
        {{0, 100}, 0, false, {0, 0}},
        {{5, 5}, 0, true, {5, 5}},
        {{INT_MIN, INT_MAX}, -7, true, {-7, INT_MAX}},
        {{INT_MIN, INT_MAX}, INT_MAX - 1, false, {INT_MIN, INT_MAX - 1}},
    };
    for (const auto& c : cases) {
        int asked = 0;
        // With bound 41 the condition holds from 41 on, or below 41 if holdsAbove is false. A
        // range excludes its end, and where no index qualifies the expected result is empty at the
        // range's start, {0, 0}.
        const IndexRange narrowed = narrowedTo(c.range, [&](int index) {
            ++asked;
            return (index >= c.bound) == c.holdsAbove;
        });
        EXPECT_THAT((std::array{narrowed.first, narrowed.end}), ElementsAre(c.expected.first, c.expected.end))
            << c.range.first << " " << c.bound;
        // Halving the widest range, almost 2^32 indices, takes about 32 questions; 34 leaves two
        // to spare and rules out a linear scan.
        EXPECT_LE(asked, 34) << c.range.first << " " << c.bound;
    }
}

TEST(Angles, AreExactAtQuarterTurns) {
    EXPECT_THAT((std::array{nqv::cosDegree(90), nqv::cosDegree(180), nqv::cosDegree(-90), nqv::cosDegree(720)}),
                ElementsAre(0, -1, 0, 1));
    EXPECT_NEAR(nqv::cosDegree(60), 0.5, 1e-12);
    // The arguments are y, then x, and the angle comes back in degrees as 270, not -90.
    EXPECT_NEAR(nqv::atan(-1, 0), 270, 1e-9);
    // The % operator would keep the sign and give -30.
    EXPECT_EQ(nqv::pmod(-30, 360), 330);
}

TEST(Quantiles, MatchPublishedTables) {
    EXPECT_NEAR(nqv::invN(0.975), 1.959964, 1e-5);
    EXPECT_NEAR(nqv::invN(0.3), -0.524401, 1e-5);
    EXPECT_EQ(nqv::invN(1.5), 0);

    const struct {
        double p;
        int degreesOfFreedom;
        double t;
    } cases[] = {{0.975, 1, 12.7062}, {0.025, 2, -4.3027},  {0.9995, 3, 12.9240}, {0.9, 4, 1.5332},
                 {0.975, 10, 2.2281}, {0.995, 120, 2.6174}, {0.3, 0, -1}};
    // The expected t values carry only four decimals, hence a wider tolerance than for invN.
    for (const auto& c : cases) EXPECT_NEAR(nqv::invT(c.p, c.degreesOfFreedom), c.t, 2e-4) << c.degreesOfFreedom;
}

TEST(MemoryStream, KeepsItsContentWhileItGrows) {
    nqv::ostrstream stream;
    const std::string filler(30000, 'x');
    // The null string adds nothing, so the length is 3 + 11 + 1 + 30000 = 30015. INT_MIN is the
    // one int whose negation overflows, which a digit loop working on the absolute value has to
    // allow for.
    stream << "abc" << static_cast<const char*>(nullptr) << INT_MIN << ' ' << filler;
    EXPECT_EQ(stream.c_str(), "abc-2147483648 " + filler);
    EXPECT_EQ(stream.tell(), 30015);
    EXPECT_FALSE(stream.failed());
}

TEST(Streams, RememberThatBytesWereLost) {
    nqv::ostrstream memory;
    memory << "kept";
    // A refused growth marks the stream as failed but leaves what was already written readable.
    EXPECT_FALSE(memory.ensureSize(INT_MAX));
    EXPECT_TRUE(memory.failed());
    EXPECT_EQ(memory.view(), "kept");

    // /dev/full opens normally and fails on writing. The short text waits in the buffer until
    // close() flushes it, so the result of close() is where the loss shows.
    nqv::ofstream fullDisk(nqv::fopenUTF8("/dev/full", "wb"));
    fullDisk << "lost when the buffer is flushed";
    EXPECT_FALSE(fullDisk.close());
    EXPECT_FALSE(nqv::ofstream(nullptr).close());
}

TEST(Utf8, DecodesToUtf16UnitsAndFallsBackToLatin1) {
    EXPECT_EQ(nqv::toWCS("a\xC3\xA9\xE2\x82\xAC"), L"a\xE9\x20AC");
    // Characters above U+FFFF become surrogate pairs even where wchar_t is wider than 16 bits.
    // U+D7FF and U+E000 are the neighbours of the surrogate range and stay single units.
    EXPECT_EQ(nqv::toWCS("\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF\xED\x9F\xBF\xEE\x80\x80"),
              L"\xD83D\xDE00\xDBFF\xDFFF\xD7FF\xE000");
    // One broken sequence turns the whole text into Latin-1: 0xC3 lacks its continuation byte and
    // 0xE2 ends the text, so both stand for themselves.
    EXPECT_EQ(nqv::toWCS("\xC3(\xE2"), L"\xC3(\xE2");
    EXPECT_EQ(nqv::toWCS("\x80z"), L"\x80z") << "a stray continuation byte stands for itself";

    std::string encoded;
    // One character for each encoded length, from one byte to four.
    for (const char32_t character : {U'a', U'\xE9', U'\x20AC', U'\x1F600'}) appendUtf8(encoded, character);
    EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
}

TEST(Utf8, ReadsEveryFormButAnOverlongOne) {
    // Surrogates stay units, so that a pair in two three-byte forms is one character. What lies beyond Unicode, in
    // four to six bytes, is one U+FFFD.
    const std::pair<const char*, const wchar_t*> read[] = {
        {"\xED\xA0\xBD\xED\xB8\x80", L"\xD83D\xDE00"},
        {"\xED\xA0\x80 \xED\xBF\xBF", L"\xD800 \xDFFF"},
        {"\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", L"\x80\x800\xD800\xDC00"},
        {"\xF4\x90\x80\x80|\xF7\xBF\xBF\xBF", L"\xFFFD|\xFFFD"},
        {"\xF8\x88\x80\x80\x80|\xFB\xBF\xBF\xBF\xBF", L"\xFFFD|\xFFFD"},
        {"\xFC\x84\x80\x80\x80\x80|\xFD\xBF\xBF\xBF\xBF\xBF|\xFF\xBF\xBF\xBF\xBF\xBF", L"\xFFFD|\xFFFD|\xFFFD"},
        // 0xFE and 0xFF begin no form: six bytes led by them stand for no character, however small the rest.
        {"\xFE\x80\x80\x80\x80\x80", L"\xFFFD"},
        {"\xF8\x88\x80\x80\x80\x80", L"\xFFFD\x80"},
    };
    for (const auto& [text, wide] : read) {
        std::wstring decoded;
        // A sequence that yields U+FFFD still counts as decoded. In the last case the five-byte
        // form is complete before the final 0x80, which then stands for itself.
        EXPECT_TRUE(nqv::UTF8toUTF16(decoded, text)) << testing::PrintToString(text);
        EXPECT_EQ(decoded, wide) << testing::PrintToString(text);
    }

    // A longer form than the character needs could pass for "<" or "*": the text is no UTF-8 and reads as Latin-1.
    for (const char* text : {"\xC0\xBC", "\xC1\xBF", "\xE0\x80\xBC", "\xE0\x9F\xBF", "\xF0\x80\x80\xAA",
                             "\xF0\x8F\xBF\xBF", "\xF8\x80\x80\x80\xBC", "\xF8\x87\xBF\xBF\xBF",
                             "\xFC\x80\x80\x80\x80\xAA", "\xFC\x83\xBF\xBF\xBF\xBF", "\xED\xA0\xBD\xC0\xBC"}) {
        std::wstring wide;
        EXPECT_FALSE(nqv::UTF8toUTF16(wide, text)) << testing::PrintToString(text);
        std::wstring latin1;
        // Without the cast, a byte such as 0xC0 would be sign-extended where char is signed and
        // would not equal the Latin-1 unit.
        for (const char byte : std::string_view(text)) latin1 += static_cast<unsigned char>(byte);
        EXPECT_EQ(nqv::toWCS(text), latin1);
    }
}

TEST(NumberText, IgnoresTheLocale) {
    const test::DecimalCommaLocale locale;
    // Proves that the comma locale is really in force; otherwise the checks below would pass
    // without testing anything.
    ASSERT_EQ(std::to_string(0.5), "0,500000");
    std::string fixed;
    // 3.25 is exact in binary, so this is a true tie, and it goes to the even digit 2.
    nqv::appendFixed(fixed, 3.25, 1);
    EXPECT_EQ(fixed, "3.2");
    nqv::appendFixed(fixed, 1e300, 2);
    // The text is appended to the three characters already there: 301 digits before the point, the
    // point and two decimals make 304.
    EXPECT_EQ(fixed.size(), 3 + 304u);
    EXPECT_EQ(nqv::toGeneral(1234567.5), "1.23457e+06");
    EXPECT_EQ(nqv::atofCLocale(" 1.5px"), 1.5);
    EXPECT_EQ(nqv::atofCLocale("1,5"), 1);
}

TEST(Compression, IsReadByIndependentTools) {
    // One, two and four bytes need two, one and two padding signs. The 0xFF must be taken as
    // unsigned to give "/w".
    EXPECT_EQ(nqv::b64Encode("a") + nqv::b64Encode("ab") + nqv::b64Encode("abc\xFF"), "YQ==YWI=YWJj/w==");

    const std::string text = std::string(5000, 'a') + "end";
    EXPECT_EQ(test::runCommand("gzip -dc " + test::writeScratchFile("text.gz", nqv::gzipCompress(text, 9))).output,
              text);

    nqv::Deflater deflater(6);
    deflater.compress("an earlier stream");
    // The second call on the same deflater must start a fresh zlib stream, with nothing left over
    // from the first.
    const std::string packed = deflater.compress(text);
    std::vector<Bytef> unpacked(text.size());
    uLongf length = unpacked.size();
    ASSERT_EQ(uncompress(unpacked.data(), &length, reinterpret_cast<const Bytef*>(packed.data()), packed.size()), Z_OK);
    EXPECT_EQ(std::string(unpacked.begin(), unpacked.end()), text);
}

// reduceLine moves the kept points to the front of both arrays and returns their number, so it
// works on copies here. For an empty line the last index passed is -1.
std::vector<double> keptColumns(std::vector<double> x, std::vector<double> y, double tolerance) {
    x.resize(nqv::reduceLine(x.data(), y.data(), 0, countOf(x) - 1, tolerance));
    return x;
}

TEST(ReduceLine, DropsOnlyWhatLiesWithinTheTolerance) {
    // The chord from (0, 0) to (3, 5) misses (2, 0) by more than 1, so that point stays; (1, 0.1)
    // is only 0.1 from the line between its kept neighbours and goes.
    EXPECT_THAT(keptColumns({0, 1, 2, 3}, {0, 0.1, 0, 5}, 1), ElementsAre(0, 2, 3));
    EXPECT_THAT(keptColumns({0, 1, 2, 3}, {0, 0, kNoValue, 0}, 0), ElementsAre(0, 1, 3));
    EXPECT_THAT(keptColumns({0, 9, 3}, {0, 0, 0}, 1), ElementsAre(0, 9, 3)) << "a line that doubles back";
    EXPECT_THAT(keptColumns({}, {}, 1), ElementsAre());
}

TEST(ReduceLine, NeedsNoStackForALineThatSplitsAtEveryPoint) {
    const auto thinGrowingZigzag = [](void*) -> void* {
        constexpr int kCount = 3000;
        std::vector<double> x, y;
        for (int i = 0; i < kCount; ++i) {
            // The swings grow along the line, so the point farthest from a chord lies close to its
            // end and a split takes off little more than one point.
            x.push_back(i * 1e4);
            y.push_back(i % 2 ? i + 10 : -i - 10);
        }
        EXPECT_EQ(nqv::reduceLine(x.data(), y.data(), 0, kCount - 1, 1), kCount);
        return nullptr;
    };
    pthread_attr_t smallStack;
    pthread_attr_init(&smallStack);
    // 128 KiB shared by 3000 nested calls would leave under 44 bytes a call, so recursion that
    // deep would overflow and crash the test.
    pthread_attr_setstacksize(&smallStack, 128 << 10);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &smallStack, thinGrowingZigzag, nullptr), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&smallStack);
}

}  // namespace
}  // namespace plotwerk
