#include <set>

#include "base/array_view.h"
#include "base/color.h"
#include "plugins/plugin_test.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using host::Value;
using testing::ElementsAre;

// The fraction in 179.5 shows whether a number label keeps its decimals.
const std::vector<double> kData = {85, 156, 179.5};
// An empty label and one beyond ASCII must both come through the conversion of strings.
const std::vector<std::string> kLabels = {"Mon", "", "Mié"};
constexpr int kCircleSymbol = 7;

// Each test starts with a fresh XY chart. Tests on lifetimes give that reference up by setting it
// to nil, so after that they can reach the chart only through whatever else keeps it.
class HostCharts : public PluginTest {
protected:
    Value newXYChart() {
        Value chart = host_.create("KVXYChartTQZ", 300, 200);
        // The plot covers columns 40 to 280 and rows 20 to 170, so with three bars (160, 160) lies
        // near the foot of the middle one.
        chart.call("setPlotArea", 40, 20, 240, 150);
        return chart;
    }

    static Value png(const Value& chart) { return chart.call("makeChart", 0); }

    /// Destroys the chart.
    static std::string png(BaseChart* chart) {
        // The bytes are copied before the chart goes, as the block is the result of a call on that
        // chart. A caller must not use the chart afterwards.
        MemBlock bytes;
        CBaseChart_makeChart2(chart, 0, &bytes.data, &bytes.len);
        std::string copy(bytes.begin(), bytes.end());
        CBaseChart_destroy(chart);
        return copy;
    }

    // Paints the chart anew and looks for the exact colour, so one unblended pixel is enough.
    static bool shows(const Value& chart, uint32_t color) {
        const Value picture = chart.call("makeChartPicture");
        return std::count(picture.toImage().pixels.begin(), picture.toImage().pixels.end(), color) > 0;
    }

    Value chart_ = newXYChart();
};

TEST_F(HostCharts, AnXYChartGivesTheBytesOfTheSameFlatCalls) {
    chart_.call("addBarLayer", kData, host::Color{0x3366CC}, "Sales");
    // The host's dates turn into seconds from the start of year 1: one and two minutes past
    // midnight on its first day are the 60 and 120 of the flat call.
    chart_.call("addScatterLayer", std::vector{0.0, 1.0},
                std::vector{host::date(1, 1, 1, 0, 1), host::date(1, 1, 1, 0, 2)});
    chart_.get("xAxis").call("setLabels", kLabels).call("setFontAngle", 30);
    chart_.call("addLegend", 50, 0, false);

    // The flat calls spell out each default that the host calls leave out, so a default that
    // differs changes the picture.
    XYChart* const flat = CXYChart_create(300, 200, kBackgroundColor, kTransparent, 0);
    const char* const labels[] = {"Mon", "", "Mié"};
    const double x[] = {0, 1}, y[] = {60, 120};
    CXYChart_setPlotArea(flat, 40, 20, 240, 150, kTransparent, -1, -1, 0xC0C0C0, kTransparent);
    CXYChart_addBarLayer(flat, kData.data(), 3, 0x3366CC, "Sales", 0);
    CXYChart_addScatterLayer(flat, x, 2, y, 2, nullptr, 1, 5, -1, -1);
    // The host's setLabels hands back the text box for the font angle, as the flat call does.
    CTextBox_setFontAngle(CAxis_setLabels(CXYChart_xAxis(flat), labels, 3), 30, false);
    CBaseChart_addLegend(XYChart2BaseChart(flat), 50, 0, false, "", 10);
    EXPECT_EQ(png(chart_).toString(), png(XYChart2BaseChart(flat)));
}

TEST_F(HostCharts, OtherKindsGiveTheBytesOfTheSameFlatCalls) {
    const Value pie = host_.create("KVPieChartTQZ", 200, 200);
    pie.call("setPieSize", 100, 100, 60);
    pie.call("setData", kData);
    // Leaving out the distance must act like the -1 of the flat call.
    pie.call("sector", 1).call("setExplode");
    PieChart* const flatPie = CPieChart_create(200, 200, kBackgroundColor, kTransparent, 0);
    CPieChart_setPieSize(flatPie, 100, 100, 60);
    CPieChart_setData(flatPie, kData.data(), 3, nullptr, 0);
    CSector_setExplode(CPieChart_sector(flatPie, 1), -1);
    EXPECT_EQ(png(pie).toString(), png(PieChart2BaseChart(flatPie)));

    const Value meter = host_.create("KVAngularMeterTQZ", 200, 200);
    meter.call("setMeter", 100, 100, 80, -120, 120);
    meter.call("addPointer", 40, 0xFF0000, -1, 6, 0.2);
    meter.call("addGlare");
    AngularMeter* const flatMeter = CAngularMeter_create(200, 200, kBackgroundColor, kTransparent, 0);
    CAngularMeter_setMeter(flatMeter, 100, 100, 80, -120, 120);
    // The host's five arguments go to the longer flat call, with no value for the remaining two.
    CAngularMeter_addPointer2(flatMeter, 40, 0xFF0000, -1, 6, 0.2, kNoValue, kNoValue);
    CAngularMeter_addGlare(flatMeter, kNoValue, 135, 0, kNoValue, 0.13);
    EXPECT_EQ(png(meter).toString(), png(BaseMeter2BaseChart(AngularMeter2BaseMeter(flatMeter))));

    // Created without a size, the surface chart must come out at 640 by 480.
    const Value surface = host_.create("KVSurfaceChartTQZ");
    // Two x and two y values make a grid of four z values.
    const std::vector<double> axis = {0, 1}, z = {0, 1, 3, 2};
    surface.call("setPlotRegion", 300, 240, 200, 200, 150);
    surface.call("setData", axis, axis, z);
    SurfaceChart* const flatSurface = CSurfaceChart_create(640, 480, kBackgroundColor, kTransparent, 0);
    CThreeDChart_setPlotRegion(SurfaceChart2ThreeDChart(flatSurface), 300, 240, 200, 200, 150);
    CSurfaceChart_setData(flatSurface, axis.data(), 2, axis.data(), 2, z.data(), 4);
    EXPECT_EQ(png(surface).toString(), png(ThreeDChart2BaseChart(SurfaceChart2ThreeDChart(flatSurface))));
}

TEST_F(HostCharts, NumberLabelsWithoutAFormatTakeTheDefaultOne) {
    const Value polar = host_.create("KVPolarChartTQZ");
    polar.call("addLineLayer", kData);
    polar.get("angularAxis").call("setLabels", kData);
    PolarChart* const flatPolar = CPolarChart_create(640, 480, kBackgroundColor, kTransparent, 0);
    CPolarChart_addLineLayer(flatPolar, kData.data(), 3, -1, nullptr);
    CAngularAxis_setLabels2(CPolarChart_angularAxis(flatPolar), kData.data(), 3, nullptr);
    // Compared inside EXPECT_TRUE, so that a failure does not print two whole pictures.
    EXPECT_TRUE(png(polar).toString() == png(PolarChart2BaseChart(flatPolar)));

    chart_.call("addBarLayer", kData);
    chart_.get("xAxis").call("setLabels", kData);
    chart_.call("layout");
    EXPECT_EQ(chart_.get("xAxis").call("getFormattedLabel", 2).toString(), "179.5");

    const Value meter = host_.create("KVLinearMeterTQZ", 200, 200);
    // The three labels spread over the scale from 0 to 2, so index 2 is the last.
    meter.call("setScale", 0, 2, kData);
    EXPECT_EQ(meter.call("getLabel", 2).toString(), "179.5");
}

TEST_F(HostCharts, LeaveAsPictureFileAndImageMap) {
    chart_.call("addBarLayer", kData, 0x3366CC);
    const Value picture = chart_.call("makeChartPicture");
    EXPECT_EQ(picture.toImage().at(160, 160), 0x3366CCu);

    const std::string path = scratchPath("chart.svg");
    // Given a file instead of a number, the same method writes the chart and answers whether it
    // could; the file's ending asks for SVG.
    EXPECT_TRUE(chart_.call("makeChart", host::folderItem(path)).toBool());
    EXPECT_THAT(readFile(path), testing::HasSubstr("<svg"));

    const Value handler = host_.create("KVImageMapHandlerTQZ", chart_.call("getHTMLImageMap", "click"));
    // The lookup has to succeed before getValue, which takes no position and so reads from the hot
    // spot found last.
    ASSERT_GT(handler.call("getHotSpot", 160, 160).toInt(), 0);
    EXPECT_EQ(handler.call("getValue", "value").toString(), "156");
}

TEST_F(HostCharts, APolarLayerHandsOtherPlugInsItsEngineLayerAsEachKindThatItIs) {
    const Value polar = host_.create("KVPolarChartTQZ", 300, 300);
    // Each with its own last point, so that each draws it elsewhere.
    const auto radii = [](double last) { return std::vector{1.0, 2.0, last}; };
    const Value area = polar.call("addAreaLayer", radii(3)), splineArea = polar.call("addSplineAreaLayer", radii(4)),
                line = polar.call("addLineLayer", radii(5)), splineLine = polar.call("addSplineLineLayer", radii(6)),
                vector = polar.call("addVectorLayer", radii(7), radii(7), radii(7), radii(7));
    // The checks below ask where each layer drew its symbols, so each layer needs some.
    for (const Value& layer : {area, splineArea, line, splineLine, vector}) layer.call("setDataSymbol", kCircleSymbol);
    // Coordinates are known only once the chart is laid out.
    polar.call("layout");

    // The layer that each accessor gives, as a plain polar layer; null where it gives none.
    const auto seenBy = [](const Value& layer) {
        // The conversions to a plain layer must pass null through, because a missing answer is
        // recognised by it.
        REALobjectStruct* const object = layer.handle();
        return std::vector<PolarLayer*>{
            PolarAreaLayer2PolarLayer(GetPolarAreaLayer(object)),
            PolarAreaLayer2PolarLayer(PolarSplineAreaLayer2PolarAreaLayer(GetPolarSplineAreaLayer(object))),
            PolarLineLayer2PolarLayer(GetPolarLineLayer(object)),
            PolarLineLayer2PolarLayer(PolarSplineLineLayer2PolarLineLayer(GetPolarSplineLineLayer(object)))};
    };
    // A spline layer is also a plain area or line layer, so it answers twice. A vector layer is
    // neither, and an object instantiated without a chart has no engine layer to give.
    const struct {
        Value layer;
        std::vector<bool> answers;
    } kCases[] = {{area, {true, false, false, false}},
                  {splineArea, {true, true, false, false}},
                  {line, {false, false, true, false}},
                  {splineLine, {false, false, true, true}},
                  {vector, {false, false, false, false}},
                  {host_.instantiate("KVPolarSplineLineLayerTQZ"), {false, false, false, false}},
                  {Value(), {false, false, false, false}}};
    std::set<PolarLayer*> distinct;
    for (std::size_t c = 0; c < std::size(kCases); ++c) {
        const auto& [layer, answers] = kCases[c];
        const std::vector<PolarLayer*> seen = seenBy(layer);
        for (std::size_t i = 0; i < answers.size(); ++i) {
            // This stops at the first wrong answer, before the pointer is used below.
            ASSERT_EQ(seen[i] != nullptr, answers[i]) << "case " << c << ", accessor " << i;
            if (!seen[i]) continue;
            // The very engine layer behind the host object: it tells where it drew its symbols.
            const char* const symbolPlace = CPolarLayer_getImageCoor(seen[i], 2, 0, 0);
            ASSERT_NE(symbolPlace, nullptr);
            EXPECT_EQ(symbolPlace, layer.call("getImageCoor", 2).toString());
            // Six answers come from four layers, because each spline layer is seen through two
            // accessors. A set counts each pointer once.
            distinct.insert(seen[i]);
        }
    }
    EXPECT_EQ(distinct.size(), 4u);
}

TEST_F(HostCharts, AMeterPointerHandsOtherPlugInsItsEnginePointer) {
    // Gives back the meter along with its pointer, so that the test can both move the one and draw
    // the other.
    const auto newMeter = [this](double pointerAt) {
        Value meter = host_.create("KVAngularMeterTQZ", 200, 200);
        meter.call("setMeter", 100, 100, 80, -120, 120);
        meter.call("setScale", 0, 100, 10);
        return std::pair{meter, meter.call("addPointer", pointerAt, 0xFF0000)};
    };
    const auto [meter, pointer] = newMeter(40);
    const std::string before = png(newMeter(40).first).toString(), after = png(newMeter(80).first).toString();
    // If both positions drew alike, the comparison after the move would prove nothing.
    ASSERT_TRUE(before != after);

    // The very engine pointer behind the host object: moving it moves what the meter draws.
    MeterPointer* const seen = GetMeterPointer(pointer.handle());
    ASSERT_NE(seen, nullptr);
    // Moved through the flat call, behind the host object's back; only if both share one engine
    // pointer does the meter now draw at 80.
    CMeterPointer_setPos(seen, 80);
    EXPECT_TRUE(png(meter).toString() == after);

    const Value textBox = meter.call("addText", 10, 10, "Not a pointer");
    // Nil, a pointer that no meter has made and an object of another class must all give null.
    for (const Value& object : {Value(), host_.instantiate("KVMeterPointerTQZ"), textBox}) {
        EXPECT_EQ(GetMeterPointer(object.handle()), nullptr);
    }
}

TEST_F(HostCharts, TheAccessorsForOtherPlugInsAnswerOnlyForObjectsOfTheirOwnClassOrASubclass) {
    // Other plug-ins hand these whatever object they hold. An object of another class keeps other data at the
    // accessor's place, or ends before it: an XY chart's axis is far smaller than a meter pointer.
    const Value polar = host_.create("KVPolarChartTQZ", 300, 300);
    const Value meter = host_.create("KVAngularMeterTQZ", 200, 200);
    const Value area = polar.call("addAreaLayer", kData), splineArea = polar.call("addSplineAreaLayer", kData),
                line = polar.call("addLineLayer", kData), splineLine = polar.call("addSplineLineLayer", kData),
                vector = polar.call("addVectorLayer", kData, kData, kData, kData),
                pointer = meter.call("addPointer", 40, 0xFF0000), textBox = meter.call("addText", 10, 10, "Text"),
                yAxis = chart_.get("yAxis");

    using Accessor = const void* (*)(REALobjectStruct*);
    // The lambdas bring the different return types down to one, so that a single table can hold
    // the accessors. None captures anything, which lets them become plain function pointers.
    const Accessor kAccessors[] = {
        [](REALobjectStruct* object) -> const void* { return GetMeterPointer(object); },
        [](REALobjectStruct* object) -> const void* { return GetPolarAreaLayer(object); },
        [](REALobjectStruct* object) -> const void* { return GetPolarSplineAreaLayer(object); },
        [](REALobjectStruct* object) -> const void* { return GetPolarLineLayer(object); },
        [](REALobjectStruct* object) -> const void* { return GetPolarSplineLineLayer(object); },
    };
    const struct {
        const char* name;
        Value object;
        std::vector<bool> answers;  ///< By accessor, in the order above.
    } kCases[] = {
        {"nil", Value(), {false, false, false, false, false}},
        {"meter pointer", pointer, {true, false, false, false, false}},
        {"area layer", area, {false, true, false, false, false}},
        {"spline area layer", splineArea, {false, true, true, false, false}},
        {"line layer", line, {false, false, false, true, false}},
        {"spline line layer", splineLine, {false, false, false, true, true}},
        {"XY chart's y axis", yAxis, {false, false, false, false, false}},
        {"XY chart", chart_, {false, false, false, false, false}},
        {"polar chart", polar, {false, false, false, false, false}},
        {"polar vector layer", vector, {false, false, false, false, false}},
        {"text box", textBox, {false, false, false, false, false}},
    };
    // Runs every object through every accessor; the column of answers follows the accessor table,
    // so a new accessor needs a new column.
    for (const auto& [name, object, answers] : kCases) {
        for (std::size_t i = 0; i < std::size(kAccessors); ++i) {
            EXPECT_EQ(kAccessors[i](object.handle()) != nullptr, answers[i]) << name << ", accessor " << i;
        }
    }
}

TEST_F(HostCharts, AnAxisIsOneObjectThatKeepsItsChartButIsNotKeptByIt) {
    Value axis = chart_.get("yAxis");
    // Asking twice gives the same host object, not a second wrapper.
    EXPECT_EQ(chart_.get("yAxis").handle(), axis.handle());
    // From here on only the axis keeps the chart, and setting a title needs the engine axis that
    // lives in it.
    chart_ = nullptr;
    axis.call("setTitle", "still alive");
    axis = nullptr;
    // If the chart also held its axis, the two would keep each other alive and the count would
    // stay above 0.
    EXPECT_EQ(host_.liveCount(), 0);
}

TEST_F(HostCharts, PlacingAColorAxisGivesANewObjectThatIsReadFromThenOn) {
    for (const Value& owner :
         {chart_.call("addContourLayer", kData, kData, kData), host_.create("KVSurfaceChartTQZ")}) {
        const Value first = owner.call("colorAxis");
        // Until an axis is placed, asking again gives the same object.
        EXPECT_EQ(owner.call("colorAxis").handle(), first.handle());
        const Value placed = owner.call("setColorAxis", 0, 0, 7, 100, 6);
        // The first object is still held here, so its handle cannot have been reused and a
        // different handle really means a new object.
        EXPECT_NE(placed.handle(), first.handle());
        EXPECT_EQ(owner.call("colorAxis").handle(), placed.handle());
    }
}

TEST_F(HostCharts, ChartsThatFollowEachOthersAxesGoTogether) {
    // Each round keeps another chart of the ring, so the outcome may not depend on which one was
    // made or linked first.
    for (int survivor = 0; survivor < 3; ++survivor) {
        Value::List ring = {newXYChart(), newXYChart(), newXYChart()};
        for (int i = 0; i < 3; ++i) {
            const Value dataSet = ring[i].call("addLineLayer", kData).call("getDataSet", 0);
            // Each second y axis follows the first y axis of the next chart, and the last leads
            // back to the first: 0 to 1, 1 to 2, 2 to 0.
            ring[i].get("yAxis2").call("syncAxis", ring[(i + 1) % 3].get("yAxis"));
            dataSet.call("setDataSymbol", host::picture({1, 1, {0x123456}}));
        }
        // Adds a tie of another kind: chart 0 draws its symbols from the surface of chart 2.
        ring[0].call("addLineLayer", kData).call("getDataSet", 0).call("setDataSymbol", ring[2].call("getDrawArea"));
        // Copies one chart out while the emptied list is destroyed at the end of the statement.
        // The other two lose their last direct reference, yet the survivor must still draw.
        const Value chart = std::exchange(ring, {})[survivor];
        EXPECT_FALSE(png(chart).toString().empty());
    }
}

TEST_F(HostCharts, AChartKeepsTheSurfacesOfItsSymbols) {
    // The caller passes the surface straight on and keeps no reference, so after the statement
    // only the chart can keep it alive.
    const auto newSymbol = [&](int color) {
        Value surface = host_.create("KVDrawAreaTQZ");
        surface.call("setSize", 9, 9, color);
        return surface;
    };
    chart_.call("addLineLayer", kData).call("getDataSet", 0).call("setDataSymbol", newSymbol(0x123456));
    // The legend key has its own colour, so it cannot be mistaken for the data symbols.
    chart_.call("addLegend", 50, 0).call("addKey", "key", 0, -1, newSymbol(0x654321));
    EXPECT_TRUE(shows(chart_, 0x123456));
    EXPECT_TRUE(shows(chart_, 0x654321));

    const Value polar = host_.create("KVPolarChartTQZ");
    polar.call("setPlotArea", 100, 100, 80);
    polar.call("addLineLayer", kData).call("setDataSymbol", newSymbol(0x123456));
    EXPECT_TRUE(shows(polar, 0x123456));

    const Value scatter = host_.create("KVThreeDScatterChartTQZ");
    scatter.call("setPlotRegion", 300, 240, 200, 200, 150);
    scatter.call("addScatterGroup", kData, kData, kData).call("setDataSymbol", newSymbol(0x123456));
    EXPECT_TRUE(shows(scatter, 0x123456));
}

TEST_F(HostCharts, WhatAChartHasPutOnASurfaceOutlivesTheChart) {
    const Value surface = host_.create("KVDrawAreaTQZ");
    surface.call("enableVectorOutput");
    surface.call("setSize", 300, 200);
    chart_.call("enableVectorOutput");
    // The fill is a zone colour that the chart itself made: red below 100 and blue above. The
    // surface must not depend on the chart for it later.
    chart_.call("addAreaLayer", kData, chart_.call("yZoneColor", 100, 0xFF0000, 0x0000FF));
    // The result type in the name picks the makeChart that gives a surface instead of a picture or
    // bytes.
    surface.call("merge", chart_.call("makeChart as KVDrawAreaTQZ"), 0, 0, 7, 0);
    chart_.call("addTitle", "Title").call("paint", surface);
    // Drops the chart before either output is asked for, so both must come from what the surface
    // holds.
    chart_ = nullptr;
    EXPECT_THAT(surface.call("outSVG").toString(), testing::HasSubstr("Title"));
    // The pixel lies near the foot of the area, well below 100, hence red.
    EXPECT_EQ(surface.call("outPicture").toImage().at(160, 160), 0xFF0000u);
}

TEST_F(HostCharts, ADataSetTellsItsPresentAxis) {
    const Value dataSet = chart_.call("addLineLayer", kData).call("getDataSet", 0);
    const Value first = dataSet.call("getUseYAxis");
    EXPECT_EQ(dataSet.call("getUseYAxis").handle(), first.handle());
    // After the move the data set must answer with the second y axis, not with the object it
    // handed out before.
    dataSet.call("setUseYAxis", chart_.get("yAxis2"));
    EXPECT_EQ(dataSet.call("getUseYAxis").call("getAlignment").toInt(), 6);
}

TEST_F(HostCharts, MissingChildrenAreNilAndMissingArgumentsRaise) {
    EXPECT_TRUE(chart_.call("layoutLegend").isNil());
    // No layer has been added yet, so the index finds nothing.
    EXPECT_TRUE(chart_.call("getLayer", 0).isNil());
    const Value dataSet = chart_.call("addLineLayer", kData).call("getDataSet", 0);
    // A layer fetched by its index comes as the general class, although it was added as a line
    // layer.
    EXPECT_EQ(chart_.call("getLayer", 0).className(), "KVLayerTQZ");
    // The signature is written out because nil alone does not tell which setDataSymbol is meant.
    EXPECT_THAT([&] { dataSet.call("setDataSymbol(pic as Picture)", nullptr); },
                Raises("NilObjectException: Picture parameter is nil"));
    // A surface that was instantiated but never constructed is treated like nil.
    EXPECT_THAT([&] { dataSet.call("setDataSymbol", host_.instantiate("KVDrawAreaTQZ")); },
                Raises("NilObjectException: drawarea is nil"));
    EXPECT_THAT([&] { chart_.call("getPlotArea").call("setBackground", nullptr); },
                testing::Throws<host::Exception>(testing::Field(&host::Exception::errorNumber, 1536)));
}

TEST_F(HostCharts, AMultiChartKeepsItsChartsAndTheirSymbols) {
    const Value multi = host_.create("KVMultiChartTQZ", 300, 200);
    // The exchange leaves the multi chart as the only holder of the XY chart.
    multi.call("addChart", 0, 0, std::exchange(chart_, nullptr));
    multi.call("addChart", 0, 0, nullptr);
    multi.call("setMainChart", multi.call("getChart", 0));
    // Even adding the chart to itself must neither hang nor fail.
    multi.call("addChart", 0, 0, multi);
    // Of the three additions only two count, which leaves indexes 0 and 1 and nil for 2.
    EXPECT_EQ(multi.call("getChartCount").toInt(), 2);
    EXPECT_EQ(multi.call("getChart", -1).className(), "KVXYChartTQZ");
    EXPECT_TRUE(multi.call("getChart", 2).isNil());

    // Works on the inner chart through the outer one, with a picture that nothing in the test
    // keeps.
    multi.call("getChart", 0)
        .call("addLineLayer", kData)
        .call("getDataSet", 0)
        .call("setDataSymbol", host::picture({2, 1, {0x123456, 0x654321}}));
    EXPECT_TRUE(shows(multi, 0x654321));
}

TEST_F(HostCharts, SectorsAndLabelTablesOutliveTheirReplacement) {
    const Value pie = host_.create("KVPieChartTQZ");
    pie.call("setData", kData, kLabels);
    // Takes the label of the third sector; the new data has a single value, so that sector is gone
    // when the label is used.
    const Value label = pie.call("sector", 2).call("setLabelStyle");
    pie.call("setData", std::vector{1.0});
    label.call("setBackground", 0xFF0000);

    const Value cell = chart_.get("xAxis").call("makeLabelTable").call("getStyle");
    // A second table replaces the first, whose cell style is still held. The test passes if the
    // late calls raise nothing.
    chart_.get("xAxis").call("makeLabelTable");
    cell.call("setMargin", 3);
}

TEST_F(HostCharts, AViewPortManagerKeepsAChartOnlyWhileItsAxisIsPending) {
    const Value manager = host_.create("KVViewPortManagerTQZ");
    EXPECT_THAT([&] { manager.call("syncDateAxisWithViewPort", "x", nullptr); },
                Raises("NilObjectException: axis is nil"));
    chart_.get("xAxis").call("setLinearScale", 10, 20);
    // The axis is only noted here; its scale is taken over at the commit below.
    manager.call("syncLinearAxisWithViewPort", "x", chart_.get("xAxis"));
    // Lays the chart out and gives up the test's reference, so the manager alone has to keep the
    // chart until the commit.
    std::exchange(chart_, nullptr).call("layout");
    manager.call("commitPendingSyncAxis", nullptr);
    // Halfway along the scale from 10 to 20.
    EXPECT_EQ(manager.call("getValueAtViewPort", "x", 0.5).toDouble(), 15);
}

TEST_F(HostCharts, ReadyMadePalettesLeaveTheirEndMarkBehind) {
    // Set beforehand, so that a palette copied together with its end mark would overwrite this
    // entry.
    chart_.call("setColor", 40, 0x123456);
    chart_.call("setTransparentColors");
    EXPECT_EQ(chart_.call("getColor", kDataColor).toInt(), toColor(0x80FF0000));
    EXPECT_EQ(chart_.call("getColor", kPalette + 40).toInt(), 0x123456);
    // Entries 0 to 40, the end mark included.
    EXPECT_EQ(host_.callShared("KVXYChartTQZ", "defaultPalette").toList().size(), 41u);
}

TEST_F(HostCharts, SharedMethodsComputeTheirCodes) {
    // Shape arguments are limited before they are packed: 2 becomes 0xFFF, the highest fraction,
    // 250 becomes 100 (0x64) and negative values become 0. RGB limits nothing, so 256 spills into
    // the bits above red. Time 0 is the first day of year 1, a Monday, hence 1.
    const std::tuple<const char*, Value::List, int> cases[] = {
        {"CrossShape", {}, 0x800008},
        {"Cross2Shape", {2}, 0xFFF009},
        {"CrossShape", {-1}, 8},
        {"PolygonShape", {250}, 0x6400B},
        {"StarShape", {-3}, 13},
        {"RGB", {256, 2, 3}, 0x1000203},
        {"getChartWeekDay", {0}, 1},
        {"AllPassFilter", {}, CChart_encodeFilter(7, 0, 0)},
        {"StartOfSecondFilter", {}, CChart_encodeFilter(11, 1, 0.05)},
        {"brushedGoldColor", {}, CChart_metalColor(0xFFEE44, 90) | 2 << 18},
    };
    for (const auto& [name, arguments, code] : cases) {
        EXPECT_EQ(host_.callSharedWith("KVBaseChartTQZ", name, arguments).toInt(), code) << name;
    }
    EXPECT_EQ(host_.callShared("KVBaseChartTQZ", "kTouchBar").toDouble(), -1.7e-100);
    EXPECT_EQ(host_.constant("KVPieChartTQZ", "kAltDashLine").toInt(), 0x0A050505);

    // Starts with other text, so that the check below shows the report was really written back
    // through the reference.
    Value report = "old";
    EXPECT_TRUE(host_.callShared("KVBaseChartTQZ", "testFont", "arial.ttf", 0, 8, 8, 0, host::ByRef{&report}).toBool());
    EXPECT_THAT(report.toString(), testing::HasSubstr("Liberation"));
}

TEST_F(HostCharts, ArraysAreIndependentCopies) {
    const Value array = host_.create("KVArrayTQZ", kData);
    const Value copy = host_.create("KVArrayTQZ", array);
    // Shifts by one place: no value enters in front and the last number drops out, so the length
    // stays at 3. The copy, made before, still has 179.5 at the end.
    array.call("shift");
    EXPECT_THAT(array.call("Values").toDoubles(), ElementsAre(kNoValue, 85, 156));
    EXPECT_EQ(copy.call("getvalue", 2).toDouble(), 179.5);
    // Reading past the end gives 0, not no value and not an exception.
    EXPECT_EQ(copy.call("getvalue", 3).toDouble(), 0);
    EXPECT_EQ(copy.call("result").className(), "MemoryBlock");
    EXPECT_TRUE(host_.create("KVArrayTQZ").call("result").isNil());
    EXPECT_TRUE(host_.create("KVArrayTQZ").call("aggregate", nullptr, 0).isNil());
    // Instantiated without its constructor, the array has nothing behind it and must raise.
    EXPECT_THAT([&] { host_.instantiate("KVArrayTQZ").call("count"); }, Raises(kNotInitialised));
    EXPECT_EQ(host_.callShared("KVRanSeriesTQZ", "create", 7).call("getSeries", 5, 0, 1).toList().size(), 5u);
}

}  // namespace
}  // namespace plotwerk::test
