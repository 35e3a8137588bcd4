// Numbers in the general form, against the C library's own "%.*g".
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "base/number_text.h"

namespace plotwerk::test {
namespace {

std::string printed(double value, int significantDigits) {
    char text[400];
    std::snprintf(text, sizeof text, "%.*g", significantDigits, value);
    return text;
}

void expectAsPrinted(double value, int significantDigits) {
    std::string text;
    nqv::appendGeneral(text, value, significantDigits);
    EXPECT_EQ(text, printed(value, significantDigits)) << value << " to " << significantDigits << " digits";
}

/// Whole and half numbers take a short way; those next to a power of ten are where it must hand over.
std::vector<double> valuesNearPowersOfTen() {
    std::vector<double> values = {0.0, -0.0, 0.25, 1.0 / 3, 2.75, 1e-5, 1e300, 123456.5, 1234567.5};
    for (double power = 1; power <= 1e16; power *= 10) {
        for (int halves = -3; halves <= 3; ++halves) {
            values.push_back(power + halves / 2.0);
            values.push_back(-(power + halves / 2.0));
        }
    }
    return values;
}

TEST(GeneralNumbers, AreWrittenAsPrintfWritesThem) {
    for (int digits = 0; digits <= 17; ++digits) {
        for (const double value : valuesNearPowersOfTen()) expectAsPrinted(value, digits);
    }
    std::mt19937 random(7);
    std::uniform_int_distribution<int64_t> halves(-40'000'000, 40'000'000);
    for (int i = 0; i < 20'000; ++i) {
        const double value = static_cast<double>(halves(random)) / 2;
        for (const int digits : {4, 6, 10, 15}) expectAsPrinted(value, digits);
    }
}

}  // namespace
}  // namespace plotwerk::test
