// How a paint that one document object shows at every placement is planned where readers would lose it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "vector/held_paint.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

/// A page of 400 x 300 pixels whose y axis points up from its bottom edge, as PDF's content has it.
constexpr PointF kPageLow = {0, -300};
constexpr PointF kPageHigh = {400, 0};
constexpr AffineMap kIdentity = {1, 0, 0, 0, 1, 0};
const double kHeld = kPDFHeldCoordinates.largest;

enum class Plan { AsItIs, Moved, MovedRing, StraightRings, OnPage, ScaledRing, MovedEnds };

/// Which of its alternatives a plan is.
struct PlanKind {
    Plan operator()(const PaintAsItIs& /*plan*/) const { return Plan::AsItIs; }
    Plan operator()(const MovedPaint& /*plan*/) const { return Plan::Moved; }
    Plan operator()(const MovedRing& /*plan*/) const { return Plan::MovedRing; }
    Plan operator()(const StraightRings& /*plan*/) const { return Plan::StraightRings; }
    Plan operator()(const GradientOnPage& /*plan*/) const { return Plan::OnPage; }
    Plan operator()(const ScaledRing& /*plan*/) const { return Plan::ScaledRing; }
    Plan operator()(const MovedEnds& /*plan*/) const { return Plan::MovedEnds; }
};

struct SharedCase {
    const char* name;
    PaintMoves moves;
    /// The map from the paint's own space to the page, where the paint is placed through one.
    std::optional<AffineMap> map;
    WrittenNumbers numbers;
    bool hasStops;
    Plan expected;
};

SharedPaintPlan planOf(const SharedCase& c) {
    const AffineMap whole = c.map.value_or(kIdentity);
    const std::span<const AffineMap> maps =
        c.map ? std::span<const AffineMap>(&whole, 1) : std::span<const AffineMap>();
    const PlacedPaint paint{.moves = c.moves,
                            .maps = maps,
                            .toPage =
                                [&whole] {
                                    return PaintToPage{whole, whole};
                                },
                            .hasStops = c.hasStops,
                            .numbers = c.numbers};
    return planSharedPaint(paint, kPageLow, kPageHigh, kPDFHeldCoordinates);
}

bool isHeld(PointF point) { return std::abs(point.x) <= kHeld && std::abs(point.y) <= kHeld; }

/// Where each corner of the page lies along the gradient from `start` to `end` that `paintToPage` places, clamped to
/// its ends as a gradient that keeps its end colours shows it.
std::array<double, 4> shownAlong(PointF start, PointF end, const AffineMap& paintToPage) {
    const std::optional<std::array<PointF, 4>> page = pageInPaint(paintToPage, kPageLow, kPageHigh);
    const std::optional<GradientAxis> axis = GradientAxis::of(start, end);
    std::array<double, 4> along{};
    if (!page || !axis) return along;
    for (size_t i = 0; i < page->size(); ++i) along[i] = std::clamp(axis->along((*page)[i]), 0.0, 1.0);
    return along;
}

TEST(HeldPaint, SharedPaintsAreWrittenWithNumbersAndMapsThatReadersHold) {
    const double s = sharedRingNumbers(2e6, kPDFHeldCoordinates).scale;
    const PaintMoves farEnds = PaintMoves::gradient({-1e9, 0}, {1e9, 0}, Spread::Pad);
    const AffineMap ringSpace = {s, 0, 0, 0, s, 0};
    // clang-format off
    const SharedCase cases[] = {
        {"far ends without a map", farEnds, std::nullopt, {1e9}, true, Plan::OnPage},
        {"far ends under a map", PaintMoves::gradient({-1e9, 5}, {1e9, -3e8}, Spread::Pad),
         AffineMap{0.5, 0, 7, 0, 2, -9}, {1e9}, true, Plan::OnPage},
        {"far ends beyond the page", PaintMoves::gradient({-3e6, 0}, {-2e6, 0}, Spread::Pad), std::nullopt, {3e6}, true,
         Plan::OnPage},
        {"far ends with no stops to cut", farEnds, std::nullopt, {1e9}, false, Plan::AsItIs},
        {"near ends under a far map", PaintMoves::gradient({0, 0}, {0, 100}, Spread::Pad),
         AffineMap{1, 0, 1e6, 0, 1, 0}, {100}, true, Plan::Moved},
        {"near ends under a near map", PaintMoves::gradient({0, 0}, {100, 0}, Spread::Pad),
         AffineMap{2, 0, 30, 0, 2, 0}, {100}, true, Plan::AsItIs},
        {"far rings beyond their rim", PaintMoves::ring(PointF{-2e6, -150} * (1 / s), 97 / s, Spread::Pad), ringSpace,
         {2e6, s}, true, Plan::OnPage},
        {"rings round the page with a far rim", PaintMoves::ring(PointF{200, -150} * (1 / s), 2e6 / s, Spread::Pad),
         ringSpace, {2e6, s}, true, Plan::AsItIs},
        {"near rings under a far map", PaintMoves::ring({0, 0}, 50, Spread::Pad), AffineMap{1, 0, -5e5, 0, 1, 0}, {50},
         true, Plan::Moved},
        {"near rings", PaintMoves::ring({200, -150}, 50, Spread::Pad), kIdentity, {200}, true, Plan::AsItIs},
        {"cells under a far map", PaintMoves::cells({0, 0}, {7, 5}), AffineMap{1, 0, -1e6, 0, 1, 3e5}, {}, false,
         Plan::Moved},
    };
    // clang-format on
    for (const SharedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const SharedPaintPlan plan = planOf(c);
        ASSERT_EQ(std::visit(PlanKind{}, plan), c.expected);
        if (const auto* moved = std::get_if<MovedPaint>(&plan)) {
            EXPECT_TRUE(isHeld({moved->map.c, moved->map.f}));
        }
        const auto* part = std::get_if<GradientOnPage>(&plan);
        if (!part) continue;
        // A part takes a map exactly where the paint has one, and every number that places it is one readers hold.
        EXPECT_EQ(part->map.has_value(), c.map.has_value());
        EXPECT_TRUE(isHeld(part->part.start) && isHeld(part->part.end));
        if (part->map) {
            EXPECT_TRUE(isHeld({part->map->c, part->map->f}));
        }
        if (c.moves.kind != PaintMoves::Kind::Gradient) continue;
        // Each corner of the page shows the colour of the whole gradient there.
        const std::array whole = shownAlong(c.moves.start, c.moves.end, c.map.value_or(kIdentity));
        const std::array onPart = shownAlong(part->part.start, part->part.end, part->map.value_or(kIdentity));
        for (size_t i = 0; i < whole.size(); ++i) {
            EXPECT_NEAR(part->part.from + onPart[i] * (part->part.to - part->part.from), whole[i], 1e-6);
        }
    }
}

TEST(HeldPaint, SharedRingsAreScaledByTheLeastPowerOfTwoThatReadersHoldWithoutCap) {
    const struct {
        double reach;
        double scale;
    } cases[] = {{0, 1}, {kHeld, 1}, {kHeld + 1, 2}, {1e9, 0x1p15}, {0x1p40, 0x1p26}};
    for (const auto& c : cases) {
        const WrittenNumbers numbers = sharedRingNumbers(c.reach, kPDFHeldCoordinates);
        EXPECT_EQ(numbers.reach, c.reach);
        EXPECT_EQ(numbers.scale, c.scale) << c.reach;
        EXPECT_LE(c.reach / numbers.scale, kHeld);
    }
    // SVG's bound is on coordinates as shown, so its paints keep their numbers as they are.
    EXPECT_EQ(sharedRingNumbers(1e9, kSVGHeldCoordinates).scale, 1);
}

// A part holds what the gradient shows at its ends, and between them every stop that lies strictly within it, as the
// whole has it: both colours of a hard edge, and none of a stop on an end, which the end stands for.
TEST(HeldPaint, PartsOfAGradientKeepEveryStopWithinThem) {
    using PartStop = std::pair<double, int>;  // Where on the whole, and which stop: -1 for an end.
    constexpr double kPositions[] = {0, 0.25, 0.5, 0.5, 1};
    const struct {
        double from, to;
        std::vector<PartStop> expected;
    } cases[] = {
        {0.1, 0.6, {{0.1, -1}, {0.25, 1}, {0.5, 2}, {0.5, 3}, {0.6, -1}}},
        {0.25, 0.5, {{0.25, -1}, {0.5, -1}}},
        {0.5, 0.5, {{0.5, -1}, {0.5, -1}}},
        {-1, 2, {{-1, -1}, {0, 0}, {0.25, 1}, {0.5, 2}, {0.5, 3}, {1, 4}, {2, -1}}},
    };
    for (const auto& c : cases) {
        const auto positionOf = [&](size_t stop) { return kPositions[stop]; };
        const auto placed = [](size_t stop, double position) { return PartStop{position, static_cast<int>(stop)}; };
        const auto shownAt = [&c](PartEnd end) { return PartStop{end == PartEnd::Start ? c.from : c.to, -1}; };
        EXPECT_EQ(stopsOfPart(std::size(kPositions), positionOf, c.from, c.to, placed, shownAt), c.expected) << c.from;
    }
}

}  // namespace
}  // namespace plotwerk
