/*
 * Paints small dials and linear meters and checks them by single pixels, by tick texts or by whole
 * display lists. The helpers fix the geometry, so the coordinates in the tests follow from the
 * centre, the radius and the scale, which runs from 0 to 100 unless a test sets another. Later
 * tests run over a table of both kinds of meter and compare each meter with one built to look as
 * expected. The last test has no expected picture and only requires that extreme arguments are
 * survived.
 */
#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <random>
#include <set>

#include "axis/axis.h"
#include "base/ownership.h"
#include "charts/meter/angular_meter.h"
#include "charts/meter/linear_meter.h"
#include "charts/meter/meter_scale.h"
#include "draw/draw_area.h"
#include "plotwerk/meters.h"
#include "text/box/text_box.h"

namespace plotwerk {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

/// A dial of radius 80 about (100, 100).
Owned<AngularMeter> makeDial(double startAngle = -90, double endAngle = 90) {
    Owned<AngularMeter> meter(CAngularMeter_create(200, 200, kWhite, kTransparent, 0));
    meter->setMeter(100, 100, 80, startAngle, endAngle);
    return meter;
}

/// A square from 50 to 150.
Owned<LinearMeter> makeTrack(int side, bool reversed = false) {
    Owned<LinearMeter> meter(CLinearMeter_create(200, 200, kWhite, kTransparent, 0));
    meter->setMeter(50, 50, 100, 100, side, reversed);
    return meter;
}

// Joins each rounded tick value directly to its label and adds a space, so a tick at 4 labelled 10
// reads "410 ". getLabel() can return null, which must not be appended to a string; the helper
// relies on every listed tick having a label.
std::string ticksOf(BaseMeter& meter) {
    std::string text;
    for (const double value : meter.getTicks()) text += std::to_string(roundToInt(value)) + meter.getLabel(value) + ' ';
    return text;
}

int pixel(BaseMeter& meter, int x, int y) { return meter.makeChart3()->getPixel(x, y); }

TEST(MeterScale, MakesRegularTicksAndKeepsThemForUselessArguments) {
    const auto meter = makeDial();
    // The scale runs backwards from 8 to 0 with steps of 4, 2 and 1. The four calls after it have
    // equal, infinite or NaN arguments and must change neither limits nor ticks, which is why 8
    // still lies at the start angle of -90.
    meter->setScale(8, 0, 4, 2, 1);
    meter->setScale(3, 3, 1);
    meter->setScale(0, INFINITY, 1);
    meter->setScale2(NAN, 1, {});
    meter->addLabel(NAN, "lost");
    EXPECT_EQ(meter->getCoor(8), -90);
    // Without a tick step only the limits change: 8 is now halfway, at -90 + 180 * 8 / 16 = 0
    // degrees. The old ticks stay, with ^ for major, - for minor and : for micro ones.
    meter->setScale(0, 16);
    EXPECT_EQ(meter->getCoor(8), 0);
    EXPECT_EQ(ticksOf(*meter), "0^ 1: 2- 3: 4^ 5: 6- 7: 8^ ");
    EXPECT_EQ(meter->getLabel(NAN), nullptr);
}

TEST(MeterScale, LeavesOutTheUpperLimitOfAFullCircle) {
    // A span this close to 360 counts as a full circle, where the upper limit would fall on the
    // lower one. So 90 gets no tick, and three labels divide the scale into steps of 90 / 3 = 30,
    // giving 0, 30 and 60; the null label at 30 leaves no tick.
    const auto meter = makeDial(0, 359.95);
    meter->setScale(0, 90, 30);
    EXPECT_EQ(ticksOf(*meter), "0^ 30^ 60^ ");
    const char* const labels[] = {"A", nullptr, "C"};
    meter->setScale2(0, 90, labels);
    EXPECT_EQ(ticksOf(*meter), "0A 60C ");
}

TEST(MeterScale, TellsSignsFromMinorTicks) {
    const auto meter = makeDial();
    // The number -5 is stored as \-5, because a bare leading minus marks a minor tick. Position 3
    // holds kNoValue and disappears from the list.
    const double labels[] = {-5, kMinorTickOnly, BaseMeter::kMicroTickOnly, kNoValue, 10};
    meter->setScale3(0, 4, labels);
    EXPECT_EQ(ticksOf(*meter), "0\\-5 1- 2: 410 ");

    // The first character selects the kind and is cut off. A backslash makes the rest literal, but
    // one standing alone is itself the label.
    const std::tuple<std::string, MeterScale::TickKind, std::string> cases[] = {{"\\-5", MeterScale::kMajorTick, "-5"},
                                                                                {"-^", MeterScale::kMinorTick, "^"},
                                                                                {"~x", MeterScale::kNoTick, "x"},
                                                                                {"\\", MeterScale::kMajorTick, "\\"}};
    for (const auto& [text, kind, label] : cases) {
        EXPECT_EQ(MeterScale::parseTick(text).kind, kind);
        EXPECT_EQ(MeterScale::parseTick(text).label, label);
    }
}

TEST(MeterScale, EndsForStepsThatAreLostOrOverlap) {
    const auto meter = makeDial();
    // Neighbouring doubles near 1e17 are 16 apart, so adding a step of 1 gives the same number
    // again. The loop over the steps has to notice this and stop, leaving the single tick at the
    // start.
    meter->setScale(1e17, 1e17 + 16, 1, 1, 1);
    EXPECT_EQ(meter->getTicks().size(), 1);
    // Every 25th micro tick coincides with a major one, yet each position may be listed once only:
    // 0 to 50000 makes 50001.
    meter->setScale(0, 50000, 25, 50000, 1);
    EXPECT_EQ(meter->getTicks().size(), 50001);
}

TEST(AngularMeter, PaintsZonesUnderPointersAndTheCapOverThem) {
    const auto meter = makeDial();
    meter->addPointer(50, kBlue);
    meter->addPointer(100, kBlue);
    // Added after the pointers and with its ends swapped, yet painted below them and between 0 and
    // 75. The point (140, 88) has a distance of about 42 and so lies within the radii, but its
    // direction of about 73 degrees means a value near 91, outside the zone.
    meter->addZone(75, 0, 20, 60, kRed);
    meter->setCap(6, 0x00FF00);
    EXPECT_EQ(pixel(*meter, 100, 70), kBlue);
    EXPECT_EQ(pixel(*meter, 70, 70), kRed);
    EXPECT_EQ(pixel(*meter, 140, 88), kWhite);
    EXPECT_EQ(pixel(*meter, 102, 100), 0x00FF00);
}

TEST(Meters, EveryPointerShapeIsDifferentAndCoversItsValue) {
    const int hook[] = {-80, 0, 80, 0, 80, 900, -200, 1000, -80, 800};
    std::set<std::vector<int>> pictures;
    const auto check = [&](BaseMeter& meter, std::optional<int> type) {
        MeterPointer* pointer = CBaseMeter_addPointer(&meter, 0, kBlue, -1);
        CMeterPointer_setPos(pointer, 50);
        // The custom outline is set first, and a given type then replaces it; without a type the
        // hook remains. This makes the two calls with std::nullopt test the custom shape.
        CMeterPointer_setShape2(pointer, hook, countOf(hook), kNoValue, 2);
        if (type) CMeterPointer_setShape(pointer, *type, kNoValue, kNoValue);
        EXPECT_EQ(pixel(meter, 100, 70), kBlue) << type.value_or(-1);
        // The set refuses a picture it already holds, so a shape that looks like an earlier one
        // fails here. Dials and tracks share the set.
        EXPECT_TRUE(pictures.insert(meter.makeChart3()->getPixels().toVector()).second) << type.value_or(-1);
    };
    for (int type = kDiamondPointer; type <= kLinePointer2; ++type) check(*makeDial(), type);
    for (int type = kDiamondPointer; type <= kPencilPointer; ++type) check(*makeTrack(kBottom), type);
    check(*makeDial(), std::nullopt);
    check(*makeTrack(kBottom), std::nullopt);
}

TEST(AngularMeter, PaintsRingsTicksAndAShadedCap) {
    const auto meter = makeDial();
    CAngularMeter_addRing(meter.get(), 85, 95, kRed, -1);
    CAngularMeter_addRingSector(meter.get(), 85, 95, 90, 180, kBlue, -1);
    CAngularMeter_addPointer2(meter.get(), 0, kBlue, -1, kTriangularPointer2, kNoValue, kNoValue, kNoValue);
    CBaseMeter_addLabel(meter.get(), 50, "-");
    // Both lower points are about 90.5 from the centre, within the ring from 85 to 95. The right
    // one, at 135 degrees, is blue because the sector from 90 to 180 was added after the ring.
    // Further up, the minor tick covers distance 76 from the centre but not 72.
    EXPECT_EQ(pixel(*meter, 36, 164), kRed);
    EXPECT_EQ(pixel(*meter, 164, 164), kBlue);
    EXPECT_EQ(pixel(*meter, 100, 24), kBlack);
    EXPECT_EQ(pixel(*meter, 100, 28), kWhite);
    EXPECT_EQ(pixel(*meter, 100, 100), kBlack);
    // The cap is lit from the upper left, so that side has to be brighter than the lower right.
    EXPECT_GT(redOf(pixel(*meter, 93, 92)), redOf(pixel(*meter, 107, 108)));
}

TEST(Meters, LabelsStandOnTheirSideOfTheScaleLine) {
    // Both meters have the middle of their scale at x = 100: the dial at y = 20, the track at y = 50.
    for (const bool inside : {true, false}) {
        const auto dial = makeDial();
        const auto track = makeTrack(kTop);
        for (const auto& [meter, scaleY] : {std::pair<BaseMeter*, int>{dial.get(), 20}, {track.get(), 50}}) {
            CBaseMeter_setTickLength(meter, -8, BaseMeter::kUnset, BaseMeter::kUnset);
            CBaseMeter_setLabelPos(meter, inside, 2);
            // The red background makes the label box findable by one pixel, and the ~ of the next
            // line drops the tick, so that no tick can be mistaken for the label.
            CBaseMeter_setLabelStyle(meter, "", 10, kRed, 0)->setBackground(kRed);
            CBaseMeter_addLabel(meter, 50, "~^");
            EXPECT_EQ(pixel(*meter, 100, scaleY + 20), inside ? kRed : kWhite) << scaleY;
            EXPECT_EQ(pixel(*meter, 100, scaleY - 12), inside ? kWhite : kRed) << scaleY;
        }
    }
}

TEST(AngularMeter, BackgroundKeepsItsMarginAlongTheChord) {
    const auto meter = makeDial();
    meter->addScaleBackground(95, kRed);
    // The background reaches 95 - 80 = 15 beyond the scale, and the same margin applies below the
    // straight edge at y = 100. The boundary is thus at y = 115, between the two points tested.
    EXPECT_EQ(pixel(*meter, 60, 113), kRed);
    EXPECT_EQ(pixel(*meter, 60, 117), kWhite);
}

TEST(AngularMeter, GlareIsALensOrACrescent) {
    // The sign of the span picks the shape: both glares cover the point near the rim, but only the
    // lens of the positive span reaches (100, 85) near the centre.
    for (const double span : {135, -135}) {
        const auto meter = makeDial();
        meter->addRing(0, 90, kRed);
        meter->addGlare(kNoValue, span, 0, kNoValue, 1);
        EXPECT_EQ(pixel(*meter, 100, 30), kWhite);
        EXPECT_EQ(pixel(*meter, 100, 85), span > 0 ? kWhite : kRed);
    }
}

TEST(AngularMeter, PaintsShortBackwardAndOverlongColorScales) {
    const auto meter = makeDial();
    meter->addColorScale(std::vector<double>{0, kBlue, 1e12}, 10, 10);
    meter->addColorScale(std::vector<double>{50, kRed, 45}, 40, 30);
    meter->addColorScale(std::vector<double>{50, kBlue, 50}, 40, 30);
    // This point lies about 4 degrees left of upright, at a value near 47.7, so it is inside the
    // backward scale from 50 to 45. The blue one from 50 to 50 has no length and must not cover
    // it.
    EXPECT_EQ(pixel(*meter, 96, 45), kRed);
}

TEST(AngularMeter, RelativeGradientsFollowTheDial) {
    const double stops[] = {0, kRed, 1, kBlue};
    const auto meter = makeDial();
    DrawArea* area = meter->getDrawArea();
    const int upwards = meter->relativeLinearGradient(stops);
    const int outwards = meter->relativeRadialGradient(stops, 40);
    // The linear gradient starts at the centre height, y = 100, and ends at the top, y = 20. Below
    // the start the first colour continues, and y = 60 is halfway, with blue near 128. In the
    // radial one, distance 30 of 40 gives 0.75 * 255, about 191.
    EXPECT_EQ(area->getARGBColor2(upwards, 30, 105), kRed);
    EXPECT_NEAR(blueOf(area->getARGBColor2(upwards, 30, 60)), 128, 2);
    EXPECT_NEAR(blueOf(area->getARGBColor2(outwards, 130, 100)), 192, 2);
    // A gradient without length takes the last colour, and one without stops is transparent.
    EXPECT_EQ(meter->relativeLinearGradient(stops, 0, 0), kBlue);
    EXPECT_EQ(meter->relativeRadialGradient({}), kTransparent);
}

TEST(LinearMeter, PointersStandOnTheRailOppositeTheScale) {
    // The value 20 lies at x = 50 + 20 = 70, or at 130 when reversed. On upright meters values
    // grow upwards, so it lies at y = 130, or at 70 when reversed. Each second point is on the
    // scale's side, beyond the tip.
    const std::tuple<int, bool, Point, Point> cases[] = {{kTop, false, {70, 140}, {70, 60}},
                                                         {kBottom, true, {130, 60}, {130, 140}},
                                                         {kLeft, false, {140, 130}, {60, 130}},
                                                         {kRight, true, {60, 70}, {140, 70}}};
    for (const auto& [side, reversed, onPointer, pastTip] : cases) {
        const auto meter = makeTrack(side, reversed);
        meter->addPointer(20, kRed);
        EXPECT_EQ(pixel(*meter, onPointer.x, onPointer.y), kRed) << side;
        EXPECT_EQ(pixel(*meter, pastTip.x, pastTip.y), kWhite) << side;
    }
}

TEST(LinearMeter, ABarHidesTheRailAndIsRoundedAtItsEnd) {
    const auto meter = makeTrack(kLeft);
    TextBox* bar = meter->addBar(0, 50, kRed, 0, 10);
    // The rail would be black here, as the last check shows on a meter without a bar. The bar
    // spans y from 100 to 150, square at its start and rounded at its end, so the corner (150,
    // 150) is red and (150, 100) is white.
    EXPECT_EQ(pixel(*meter, 156, 100), kWhite);
    EXPECT_EQ(pixel(*meter, 150, 150), kRed);
    EXPECT_EQ(pixel(*meter, 150, 100), kWhite);
    EXPECT_THAT(bar->getImageCoor(0, 0), testing::HasSubstr("50,100,150,150"));
    EXPECT_EQ(pixel(*makeTrack(kLeft), 156, 100), kBlack);
}

TEST(LinearMeter, PaintsStepsOfColorButNoScaleWithoutLength) {
    const auto meter = makeTrack(kTop);
    meter->addColorScale(std::vector<double>{0, kRed, 30, kBlue, 80});
    meter->addColorScale(std::vector<double>{90, kRed, 90, kBlue});
    // The value 30 lies at x = 80, so the colour changes sharply between 77 and 83. The point at x
    // = 140 is the value 90, exactly where the scale without length would be.
    EXPECT_EQ(pixel(*meter, 77, 100), kRed);
    EXPECT_EQ(pixel(*meter, 83, 100), kBlue);
    EXPECT_EQ(pixel(*meter, 140, 100), kWhite);
}

/// A kind of meter on a scale from 0 to 1000, and its own ways of adding a zone and a bar.
struct MeterKind {
    const char* name;
    Owned<BaseMeter> (*make)();
    void (*addZone)(BaseMeter&, double startValue, double endValue);
    // Loops over the kinds must skip the null entry before calling it.
    void (*addBar)(BaseMeter&, double startValue, double endValue);  ///< Null for a meter without bars.
};

Owned<BaseMeter> makeThousandDial() {
    Owned<AngularMeter> meter = makeDial(-135, 135);
    meter->setScale(0, 1000, 100);
    return Owned<BaseMeter>(meter.release());
}

Owned<BaseMeter> makeThousandTrack() {
    Owned<LinearMeter> meter = makeTrack(kTop);
    meter->setScale(0, 1000, 100);
    return Owned<BaseMeter>(meter.release());
}

const MeterKind kMeterKinds[] = {
    {"angular", makeThousandDial,
     [](BaseMeter& meter, double start, double end) {
         dynamic_cast<AngularMeter&>(meter).addZone(start, end, 50, 80, kRed);
     },
     nullptr},
    {"linear", makeThousandTrack,
     [](BaseMeter& meter, double start, double end) {
         dynamic_cast<LinearMeter&>(meter).addZone(start, end, kRed, "zone");
     },
     [](BaseMeter& meter, double start, double end) { dynamic_cast<LinearMeter&>(meter).addBar(start, end, kRed); }},
};

/// What every output of a meter is replayed from.
std::vector<char> displayListOf(BaseMeter& meter) { return meter.makeChart(kDisplayListOutput).toVector(); }

TEST(Meters, PointAtZeroForNaNAndAtNothingWithoutAValue) {
    using Call = std::function<void(BaseMeter&)>;
    const Call pointerAtZero = [](BaseMeter& meter) { meter.addPointer(0, kBlue); };
    const Call pointerAt300 = [](BaseMeter& meter) { meter.addPointer(300, kBlue); };
    // Each row pairs a call with the call that should paint the same: NaN counts as 0, while
    // kNoValue and the infinities paint no pointer. The rows with two pointers use red for the
    // absent one, so that a trace of it differs, and check that its neighbour is still painted
    // whether it comes before or after.
    const std::tuple<const char*, Call, Call> cases[] = {
        {"NaN added", [](BaseMeter& meter) { meter.addPointer(NAN, kBlue); }, pointerAtZero},
        {"NaN set", [](BaseMeter& meter) { meter.addPointer(300, kBlue)->setPos(NAN); }, pointerAtZero},
        {"no value added", [](BaseMeter& meter) { meter.addPointer(kNoValue, kBlue); }, [](BaseMeter&) {}},
        {"infinity set", [](BaseMeter& meter) { meter.addPointer(300, kBlue)->setPos(INFINITY); }, [](BaseMeter&) {}},
        {"minus infinity added, last",
         [](BaseMeter& meter) {
             meter.addPointer(300, kBlue);
             meter.addPointer(-INFINITY, kRed);
         },
         pointerAt300},
        {"no value set, first",
         [](BaseMeter& meter) {
             meter.addPointer(300, kRed)->setPos(kNoValue);
             meter.addPointer(300, kBlue);
         },
         pointerAt300},
    };
    for (const MeterKind& kind : kMeterKinds) {
        for (const auto& [name, call, expected] : cases) {
            const Owned<BaseMeter> meter = kind.make();
            const Owned<BaseMeter> expectedMeter = kind.make();
            call(*meter);
            expected(*expectedMeter);
            EXPECT_TRUE(displayListOf(*meter) == displayListOf(*expectedMeter)) << kind.name << ": " << name;
        }
    }
}

/// A linear meter as a bar makes it look, with no bar painted.
void lookAsWithABar(LinearMeter& meter) {
    // Adding a bar hides the rail and changes lines and label position even if the bar itself
    // cannot be painted, so the expected meter needs these settings. They have to be kept in step
    // with what addBar() does.
    meter.setRail(kTransparent, 2, 6);
    meter.setLineWidth(2, 1, 1, 1);
    meter.setLabelPos(false, 2);
}

TEST(Meters, PaintNoZoneOrBarWithAnEndThatHasNoPlace) {
    // On a scale from 0 to 10, the last two lie too far below it for a finite angle or coordinate.
    const double ends[] = {NAN, INFINITY, -INFINITY, kNoValue, -kNoValue, -1e308};
    for (const MeterKind& kind : kMeterKinds) {
        const auto make = [&](bool withBarLook) {
            Owned<BaseMeter> meter = kind.make();
            meter->setScale(0, 10, 1);
            // The cast is valid because this flag is set only for addBar, which the table gives to
            // the linear meter alone.
            if (withBarLook) lookAsWithABar(dynamic_cast<LinearMeter&>(*meter));
            return meter;
        };
        for (const double end : ends) {
            for (const auto add : {kind.addZone, kind.addBar}) {
                if (!add) continue;
                const std::vector<char> expected = displayListOf(*make(add == kind.addBar));
                // Tries the unusable end in both positions, with 2 as a usable partner on the
                // scale from 0 to 10.
                for (const auto& [start, stop] : {std::pair{2.0, end}, std::pair{end, 2.0}}) {
                    const Owned<BaseMeter> meter = make(false);
                    add(*meter, start, stop);
                    EXPECT_TRUE(displayListOf(*meter) == expected)
                        << kind.name << (add == kind.addBar ? " bar " : " zone ") << start << " to " << stop;
                }
            }
        }
    }
}

TEST(Meters, PointAtNothingTooFarOffTheScale) {
    for (const MeterKind& kind : kMeterKinds) {
        const Owned<BaseMeter> plain = kind.make();
        const Owned<BaseMeter> meter = kind.make();
        for (BaseMeter* each : {plain.get(), meter.get()}) each->setScale(0, 10, 1);
        // A huge negative but finite number, and not the marker for no value, so it passes a test
        // for that marker and must be dropped because it has no place on the scale.
        meter->addPointer(-kNoValue, kBlue);
        EXPECT_TRUE(displayListOf(*meter) == displayListOf(*plain)) << kind.name;
    }
}

TEST(Meters, SurviveAbsurdSettings) {
    // The fixed seed repeats the same numbers in every run. Their assignment to parameters can
    // still vary between compilers, because the order in which function arguments are evaluated is
    // unspecified.
    std::mt19937 random(1);
    // The value 30 is listed twice, so that two draws in seven are ordinary and some settings get
    // past the first checks into the painting code.
    const auto anInt = [&] { return std::array{INT_MIN, BaseMeter::kUnset, -1, 0, 30, 30, INT_MAX}[random() % 7]; };
    const auto aDouble = [&] { return std::array<double, 7>{NAN, INFINITY, -1e308, 0, 1, 90, kNoValue}[random() % 7]; };
    for (int round = 0; round < 40; ++round) {
        const auto dial = makeDial();
        dial->setMeter(anInt(), anInt(), anInt(), aDouble(), aDouble());
        dial->addScaleBackground(anInt(), kRed, anInt(), kBlue, anInt(), aDouble(), aDouble());
        dial->addZone2(aDouble(), aDouble(), dial->relativeRadialGradient(std::vector{aDouble(), 0.0, aDouble(), 1.0}));
        dial->addGlare(aDouble(), aDouble(), aDouble(), aDouble(), 0.5);
        dial->setCap2(kRed, kRed, kRed, aDouble(), aDouble(), aDouble(), aDouble());
        const auto track = makeTrack(kTop);
        track->setMeter(anInt(), anInt(), anInt(), anInt(), round % 9);
        track->addBar(aDouble(), aDouble(), kRed, 0, anInt());
        for (BaseMeter* meter : std::array<BaseMeter*, 2>{dial.get(), track.get()}) {
            meter->setScale3(aDouble(), aDouble(), std::vector{1.0, 100.0});
            meter->setTickLength(anInt());
            meter->setLineWidth(anInt(), anInt());
            meter->addColorScale(std::vector{aDouble(), 0.0, aDouble()}, anInt(), anInt());
            // The remainder takes the shapes 0 to 8 in turn over the 40 rounds, as it does for the
            // side of the track above.
            meter->addPointer(aDouble())->setShapeAndOffset(round % 9, aDouble(), aDouble(), aDouble());
            meter->makeChart3()->getPixels();
        }
    }
}

}  // namespace
}  // namespace plotwerk
