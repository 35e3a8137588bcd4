/*
 * Exercises the FORWARD macro on a small class. Each macro line defines the C function declared
 * above it, turning a pointer and a count into the array view that the method takes, and a
 * returned view or text into output parameters. An exception must not cross the C boundary, so a
 * method that throws yields a neutral result instead.
 */
#include "api/forward.h"

#include <gtest/gtest.h>

#include <new>

namespace {

using plotwerk::DoubleArray;
using plotwerk::MemBlock;
using plotwerk::overload;

enum class End : int { kFront, kBack };

struct Series {
    double pick(DoubleArray values, End end) { return end == End::kFront ? values.front() : values.back(); }
    DoubleArray head(DoubleArray values, int count) const { return {values.data, count}; }
    MemBlock text(int length) { return length >= 0 ? MemBlock("text", length) : throw std::bad_alloc(); }
    int size() { throw std::bad_alloc(); }
    int size(int given) const { return given; }
};

}  // namespace

extern "C" {
double CSeries_pick(Series*, const double* values, int count, int end);
void CSeries_head(Series*, const double* values, int count, int wanted, const double** data, int* length);
bool CSeries_text(Series*, const char** data, int* length, int wanted);
int CSeries_size(Series*);
}

// The number counts the C parameters, the object included: pick has 4, because its array view
// takes two of them.
FORWARD(CSeries_pick, 4, &Series::pick)
FORWARD(CSeries_head, 6, &Series::head)
FORWARD(CSeries_text, 4, &Series::text)
FORWARD(CSeries_size, 1, overload<>(&Series::size))

TEST(Forward, JoinsAndSplitsArrayViews) {
    Series series;
    const double values[] = {1, 2, 3};
    EXPECT_EQ(CSeries_pick(&series, values, 3, 1), 3);

    const double* head = nullptr;
    const char* text = nullptr;
    int length = 0;
    CSeries_head(&series, values, 3, 2, &head, &length);
    EXPECT_EQ(std::pair(head, length), std::pair(&values[0], 2));
    ASSERT_TRUE(CSeries_text(&series, &text, &length, 3));
    EXPECT_EQ(std::string(text, length), "tex");
    // An empty text also counts as no result.
    EXPECT_FALSE(CSeries_text(&series, &text, &length, 0));
}

TEST(Forward, TurnsAnExceptionIntoTheNeutralResult) {
    Series series;
    const char* text = "unset";
    int length = 5;
    EXPECT_EQ(CSeries_size(&series), 0);
    // Both outputs hold other values beforehand, so a call that left them untouched would fail the
    // checks below.
    EXPECT_FALSE(CSeries_text(&series, &text, &length, -1));
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(length, 0);
}
