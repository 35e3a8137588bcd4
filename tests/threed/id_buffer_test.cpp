#include "threed/surface/id_buffer.h"

#include <gmock/gmock.h>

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

}  // namespace
}  // namespace plotwerk
