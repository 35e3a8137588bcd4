// How the document writers are told to write a stroke: whole, cut to the reach, or as dashed runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "draw/line_obj.h"
#include "vector/stroke_plan.h"

namespace plotwerk {
namespace {

// Both reaches are of one page and differ only in the coordinates their viewers hold, so where a
// shape gets two plans, that limit or the format's dashing makes the difference.
const PageReach kSVGReach(Size{300, 200}, kSVGHeldCoordinates);
const PageReach kPDFReach(Size{300, 200}, kPDFHeldCoordinates);
constexpr int kPeriod = 10;
/// Far beyond what the viewers of either format hold.
constexpr double kFar = 1e8;
/// Within what SVG viewers hold, but so far out that a pattern of `kPeriod` runs more rounds along a few edges of it
/// than they dash, and beyond what PDF readers hold.
constexpr double kLong = 2e6;

// The order must be that of StrokePlan's alternatives, since kindOf casts the variant's index: 0
// is Whole, 1 is Cut and 2 is Dashed.
enum class Kind { Whole, Cut, Dashed };

Kind kindOf(const StrokePlan& plan) { return static_cast<Kind>(plan.index()); }

// Points on the border count as within, and so do NaN coordinates, which fail every comparison. An
// empty list passes too, so a test that needs runs has to check for them apart.
bool liesWithin(const CutRuns& runs, const PageReach& reach) {
    for (const auto& run : runs) {
        for (const PointF point : run) {
            if (point.x < reach.left || point.x > reach.right || point.y < reach.top || point.y > reach.bottom)
                return false;
        }
    }
    return true;
}

TEST(StrokePlan, ChainsAreCutOrDashedOnlyWhereTheirFormatsViewersLoseThem) {
    struct Case {
        std::string name;
        std::vector<PointF> chain;
        int period;
        Kind svg, pdf;
    };
    // A period of 0 stands for a solid stroke. The long chain spans 4,000,000 pixels, which is
    // 400,000 rounds of a period of 10: solid, it stays whole for SVG, but dashed it does not. A
    // point that is not finite keeps the chain whole, even with its other coordinate far out.
    const std::vector<Case> cases{
        {"near", {{10, 10}, {200, 150}, {20, 190}}, kPeriod, Kind::Whole, Kind::Whole},
        {"far solid", {{10, 10}, {kFar, 150}, {20, 190}}, 0, Kind::Cut, Kind::Cut},
        {"far dashed", {{10, 10}, {kFar, 150}, {20, 190}}, kPeriod, Kind::Dashed, Kind::Dashed},
        {"long dashed", {{-kLong, 100}, {kLong, 100}}, kPeriod, Kind::Dashed, Kind::Dashed},
        {"long solid", {{-kLong, 100}, {kLong, 100}}, 0, Kind::Whole, Kind::Cut},
        {"not finite", {{10, 10}, {NAN, kFar}}, kPeriod, Kind::Whole, Kind::Whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [reach, expected] : {std::pair{&kSVGReach, c.svg}, std::pair{&kPDFReach, c.pdf}}) {
            const StrokePlan plan = planChainStroke(c.chain, PathEnds::Open, c.period, *reach);
            ASSERT_EQ(kindOf(plan), expected);
            if (const auto* cut = std::get_if<CutStroke>(&plan)) {
                // The far chain leaves the reach and comes back, yet stays one joined run rather
                // than one for each visit.
                ASSERT_EQ(cut->runs.size(), 1u);
                EXPECT_TRUE(liesWithin(cut->runs, *reach));
            }
            if (const auto* dashed = std::get_if<DashedStroke>(&plan)) {
                EXPECT_FALSE(dashed->runs.empty());
                EXPECT_FALSE(dashed->cutOutline);
            }
        }
    }
}

// Viewers that dash only so many rounds are given every edge cut to the reach, so that none runs longer than it shows.
TEST(StrokePlan, AChainWithMoreDashesThanViewersDashIsCutAtEveryEdge) {
    const std::vector<PointF> chain{{-kLong, 100}, {kLong, 100}};
    const auto plan = std::get<DashedStroke>(planChainStroke(chain, PathEnds::Open, kPeriod, kSVGReach));
    ASSERT_EQ(plan.runs.size(), 1u);
    EXPECT_TRUE(liesWithin({plan.runs.front().points}, kSVGReach));
    // The run starts at the reach's left border, and lengthBefore is what the cut took off ahead
    // of it, so that the pattern can go on in step. With a border at -500, say, that would be -500
    // + 2,000,000 = 1,999,500 pixels, or 199,950 whole periods.
    EXPECT_NEAR(plan.runs.front().lengthBefore, kLong + kSVGReach.left, 1e-6);
}

TEST(StrokePlan, ADashedPathKeepsItsFillOutlineCutOnlyWhereItRunsBeyondHeld) {
    const std::vector<PathEdge> far{{.from = {10, 10}, .to = {kFar, 100}}, {.from = {kFar, 100}, .to = {10, 190}}};
    const std::vector<PathEdge> long_{{.from = {-kLong, 100}, .to = {kLong, 100}},
                                      {.from = {kLong, 100}, .to = {-kLong, 120}}};

    const StrokePlan farDashed =
        planPathStroke({.edges = far, .ends = PathEnds::Closed, .runsBeyondHeld = true}, kPeriod, kPDFReach);
    ASSERT_TRUE(std::holds_alternative<DashedStroke>(farDashed));
    EXPECT_FALSE(std::get<DashedStroke>(farDashed).runs.empty());
    // The pointer is null where no outline was cut, so this has to stop the test before the lines
    // below follow it.
    ASSERT_NE(cutOutlineOf(farDashed), nullptr);
    EXPECT_FALSE(cutOutlineOf(farDashed)->empty());
    EXPECT_TRUE(liesWithin(*cutOutlineOf(farDashed), kPDFReach));

    // Here the number of rounds alone calls for dashed runs. The edges stay within what SVG
    // viewers hold, so the outline needs no cut and there is none to find.
    const StrokePlan longDashed =
        planPathStroke({.edges = long_, .ends = PathEnds::Closed, .runsBeyondHeld = false}, kPeriod, kSVGReach);
    ASSERT_TRUE(std::holds_alternative<DashedStroke>(longDashed));
    EXPECT_EQ(cutOutlineOf(longDashed), nullptr);
    // The plan goes by `runsBeyondHeld` as given, not by the coordinates: these edges pass what
    // PDF readers hold, but with the flag false and no limit on rounds for PDF the stroke stays
    // whole.
    EXPECT_TRUE(std::holds_alternative<WholeStroke>(
        planPathStroke({.edges = long_, .ends = PathEnds::Closed, .runsBeyondHeld = false}, kPeriod, kPDFReach)));

    const StrokePlan farSolid =
        planPathStroke({.edges = far, .ends = PathEnds::Closed, .runsBeyondHeld = true}, 0, kSVGReach);
    ASSERT_TRUE(std::holds_alternative<CutStroke>(farSolid));
    EXPECT_TRUE(liesWithin(*cutOutlineOf(farSolid), kSVGReach));
}

TEST(StrokePlan, BoxesAreWrittenAsOutlinesWhereCuttingWouldShowInTheirCorners) {
    struct Case {
        std::string name;
        PointF topLeft, bottomRight;
        int radius, period;
        bool svgOutlines, pdfOutlines;
    };
    // The smallest whole radius past kOffSurfaceReach. It alone turns the far solid box, which
    // stays a box with a radius of 5, into an outline.
    constexpr int kLarge = kOffSurfaceReach + 1;
    const std::vector<Case> cases{
        {"near", {10, 10}, {200, 150}, 5, kPeriod, false, false},
        {"far solid", {10, 10}, {kFar, 150}, 5, 0, false, false},
        {"far dashed", {10, 10}, {kFar, 150}, 5, kPeriod, true, true},
        {"far with large corners", {10, 10}, {kFar, 150}, kLarge, 0, true, true},
        // The numbers of corners that large run past what PDF readers hold even where the box's own do not.
        {"near with large corners", {10, 10}, {200, 150}, kLarge, 0, false, true},
        {"long dashed", {-kLong, 10}, {kLong, 150}, 0, kPeriod, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CornerRadii radii{c.radius, c.radius, c.radius, c.radius};
        for (const auto& [reach, outlines] :
             {std::pair{&kSVGReach, c.svgOutlines}, std::pair{&kPDFReach, c.pdfOutlines}}) {
            const BoxPlan plan = planBox(c.topLeft, c.bottomRight, radii, c.period, *reach);
            ASSERT_EQ(std::holds_alternative<BoxOutline>(plan), outlines);
            if (const auto* box = std::get_if<BoxCorners>(&plan)) {
                EXPECT_EQ(box->topLeft.x, c.topLeft.x);
                // Cutting a box only moves a side that lies beyond the reach: the right side at
                // 200 stays, and the one at 100,000,000 comes in to the reach's border. The left
                // side at 10 is within reach, so it must not move.
                EXPECT_EQ(box->bottomRight.x, std::min(c.bottomRight.x, reach->right));
            }
        }
    }
}

}  // namespace
}  // namespace plotwerk
