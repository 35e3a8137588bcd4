#include "threed/surface/id_buffer.h"

#include <gmock/gmock.h>

#include <utility>

namespace plotwerk {
namespace {

using testing::FieldsAre;

// A page one pixel wide, and a triangle that reaches across it from far beside it. Its edges meet the page's column
// in rows 41 and 57, in the upper part of the triangle and in the lower one, so that it covers rows 41 to 57 there.
TEST(IdBuffer, ALaterTriangleFromFarBesideANarrowPageHidesTheRowsWhereItCrossesIt) {
    const struct {
        const char* side;
        std::array<PointF, 3> corners;
    } cases[] = {
        {"left", {{{-4000, 0}, {-1000, 50}, {6000, 100}}}},
        {"right", {{{4001, 0}, {1001, 50}, {-5999, 100}}}},
    };
    for (const auto& c : cases) {
        IdBuffer buffer({1, 100});
        buffer.fillTriangleId(c.corners, 2);
        std::vector<IdBuffer::Run> runs;
        buffer.findVisibleRuns({0, 0}, {0, 99}, 1, runs);

        // A pixel of the line shows when it and its neighbours are clear of the later triangle.
        ASSERT_EQ(runs.size(), 2) << c.side;
        EXPECT_THAT(runs[0], FieldsAre(PointF{0, 0}, PointF{0, 39})) << c.side;
        EXPECT_THAT(runs[1], FieldsAre(PointF{0, 59}, PointF{0, 99})) << c.side;
    }
}

// Before its first triangle a buffer hides nothing, and finds the clear part of a line without stepping along it. The
// runs are those that a buffer finds by stepping, where its one triangle lies under every line.
TEST(IdBuffer, FindsWhatAnUntouchedBufferShowsOfALineWithoutSteppingAlongIt) {
    const Size size{60, 40};
    IdBuffer stepped(size);
    stepped.fillTriangleId({{{0, 0}, {2, 0}, {0, 2}}}, 1);
    const IdBuffer untouched(size);
    const std::pair<PointF, PointF> lines[] = {
        {{-20, -7}, {90, 55}},      {{90, 55}, {-20, -7}},     {{10.3, -50}, {12.8, 95}}, {{5, 39.6}, {58, 39.6}},
        {{5, 39.4}, {58, 39.4}},    {{-3, -0.6}, {70, -0.6}},  {{-3, -0.4}, {70, -0.4}},  {{30.2, 20.7}, {30.6, 20.9}},
        {{-100, 0}, {0, 100}},      {{-100, 41}, {200, 38.5}}, {{59.5, -10}, {59.5, 50}}, {{0, 39.5}, {59, 0.5}},
        {{-1e9, -1e7}, {1e9, 1e7}}, {{70, 10}, {80, 30}},      {{20, -0.5}, {40, 39.5}},
    };
    std::vector<IdBuffer::Run> expected, found;
    for (const auto& [from, to] : lines) {
        stepped.findVisibleRuns(from, to, 2, expected);
        untouched.findVisibleRuns(from, to, 2, found);
        ASSERT_EQ(found.size(), expected.size()) << from.x << ", " << from.y;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_THAT(found[i], FieldsAre(expected[i].from, expected[i].to)) << from.x << ", " << from.y;
        }
    }
    // A column two billion pixels tall.
    const IdBuffer column({3, 2'000'000'000});
    column.findVisibleRuns({1, -5e9}, {1.2, 5e9}, 1, found);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].from.y, 0);
    EXPECT_EQ(found[0].to.y, 1'999'999'999);
}

}  // namespace
}  // namespace plotwerk
