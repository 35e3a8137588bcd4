#include "workloads.h"

#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include "base/array_view.h"
#include "base/color.h"

namespace plotwerk::bench {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr int kCircleSymbol = 7;
constexpr int kSideLayout = 0;
enum Format { kPng = 0, kSvg = 5, kPdf = 7 };

double waveHeight(double x, double y) { return std::sin(x) * std::cos(y); }

/// `valueAt(i)` over x = 0, 1, 2 and so on.
Data series(int count, auto valueAt) {
    Data data{std::vector<double>(count), std::vector<double>(count)};
    for (int i = 0; i < count; ++i) {
        data.x[i] = i;
        data.y[i] = valueAt(i);
    }
    return data;
}

auto normalNumbers() {
    return [random = std::mt19937(1), normal = std::normal_distribution<>()]() mutable { return normal(random); };
}

std::vector<double> shifted(std::vector<double> values, double offset) {
    for (double& value : values) value += offset;
    return values;
}

Chart titled(BaseChart* chart) {
    CBaseChart_addTitle(chart, "Title", "", 12, kTextColor, kTransparent, kTransparent);
    return Chart(chart);
}

void setAxisTitles(Axis* xAxis, Axis* yAxis) {
    CAxis_setTitle(xAxis, "x", "", 8, kTextColor);
    CAxis_setTitle(yAxis, "y", "", 8, kTextColor);
}

Chart xyChart(auto addLayer) {
    XYChart* chart = CXYChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
    CXYChart_setPlotArea(chart, 70, 50, 690, 490, kTransparent, kAutoColor, kAutoColor, 0xC0C0C0, kTransparent);
    setAxisTitles(CXYChart_xAxis(chart), CXYChart_yAxis(chart));
    addLayer(chart);
    return titled(XYChart2BaseChart(chart));
}

LineLayer* addLine(XYChart* chart, const Data& data) {
    LineLayer* line = CXYChart_addLineLayer(chart, data.y.data(), countOf(data.y), kAutoColor, "", 0);
    CLayer_setXData(LineLayer2Layer(line), data.x.data(), countOf(data.x));
    return line;
}

/// A text for each value, as the C interface takes them.
class Labels {
public:
    explicit Labels(int count) {
        for (int i = 0; i < count; ++i) texts_.push_back("Item " + std::to_string(i));
        for (const std::string& text : texts_) pointers_.push_back(text.c_str());
    }
    Labels(const Labels&) = delete;

    const char* const* data() const { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

int encode(BaseChart* chart, Format format) {
    const char* bytes = nullptr;
    int size = 0;
    return CBaseChart_makeChart2(chart, format, &bytes, &size) ? size : 0;
}

}  // namespace

// ---- Data ----

Data positiveValues(int count) {
    return series(count, [](int i) { return 10 + i * 7 % 30; });
}

Data signedValues(int count) {
    return series(count, [](int i) { return i * 7 % 30 - 20; });
}

Data randomWalk(int count) {
    return series(count, [step = normalNumbers(), level = 0.0](int) mutable { return level += step(); });
}

Data pointCloud(int count) {
    auto normal = normalNumbers();
    Data data;
    for (int i = 0; i < count; ++i) {
        data.x.push_back(normal());
        data.y.push_back(normal());
        data.z.push_back(waveHeight(data.x.back(), data.y.back()));
    }
    return data;
}

Data waveGrid(int side) {
    Data data = series(side, [side](int i) { return -5 + 10.0 * i / (side - 1); });
    data.x = data.y;
    for (const double y : data.y) {
        for (const double x : data.x) data.z.push_back(waveHeight(x, y));
    }
    return data;
}

// ---- Charts ----

Chart barChart(const Data& data) {
    return xyChart(
        [&](XYChart* chart) { CXYChart_addBarLayer(chart, data.y.data(), countOf(data.y), kAutoColor, "", 0); });
}

Chart lineChart(const Data& data) {
    return xyChart([&](XYChart* chart) { addLine(chart, data); });
}

Chart fastLineChart(const Data& data) {
    return xyChart([&](XYChart* chart) { CLineLayer_setFastLineMode(addLine(chart, data), true); });
}

Chart areaChart(const Data& data) {
    return xyChart(
        [&](XYChart* chart) { CXYChart_addAreaLayer(chart, data.y.data(), countOf(data.y), kAutoColor, "", 0); });
}

Chart candlestickChart(const Data& data) {
    const int count = countOf(data.y);
    const std::vector<double> high = shifted(data.y, 2), low = shifted(data.y, -2), close = shifted(data.y, 1);
    return xyChart([&](XYChart* chart) {
        CXYChart_addCandleStickLayer(chart, high.data(), count, low.data(), count, data.y.data(), count, close.data(),
                                     count, kWhite, 0x000000, kLineColor);
    });
}

Chart scatterChart(const Data& data) {
    return xyChart([&](XYChart* chart) {
        CXYChart_addScatterLayer(chart, data.x.data(), countOf(data.x), data.y.data(), countOf(data.y), "",
                                 kCircleSymbol, 5, kAutoColor, kAutoColor);
    });
}

Chart contourChart(const Data& data) {
    return xyChart([&](XYChart* chart) {
        CXYChart_addContourLayer(chart, data.x.data(), countOf(data.x), data.y.data(), countOf(data.y), data.z.data(),
                                 countOf(data.z));
    });
}

Chart labelledChart(const Data& data) {
    const int count = countOf(data.y);
    return xyChart([&](XYChart* chart) {
        CXYChart_addLineLayer(chart, data.y.data(), count, kAutoColor, "", 0);
        CAxis_setLabels(CXYChart_xAxis(chart), Labels(count).data(), count);
    });
}

Chart surfaceChart(const Data& data) {
    SurfaceChart* surface = CSurfaceChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
    ThreeDChart* chart = SurfaceChart2ThreeDChart(surface);
    CThreeDChart_setPlotRegion(chart, 400, 290, 360, 360, 270);
    setAxisTitles(CThreeDChart_xAxis(chart), CThreeDChart_yAxis(chart));
    CSurfaceChart_setData(surface, data.x.data(), countOf(data.x), data.y.data(), countOf(data.y), data.z.data(),
                          countOf(data.z));
    return titled(ThreeDChart2BaseChart(chart));
}

Chart pieChart(const Data& data) {
    const int count = countOf(data.y);
    PieChart* chart = CPieChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
    CPieChart_setPieSize(chart, 400, 300, 220);
    CPieChart_set3D(chart, 30, -1, false);
    CPieChart_setLabelLayout(chart, kSideLayout, -1, -1, -1);
    CPieChart_setData(chart, data.y.data(), count, Labels(count).data(), count);
    return titled(PieChart2BaseChart(chart));
}

Chart meterChart(const Data& data) {
    AngularMeter* dial = CAngularMeter_create(kWidth, kHeight, kWhite, kTransparent, 0);
    BaseMeter* meter = AngularMeter2BaseMeter(dial);
    CAngularMeter_setMeter(dial, 400, 320, 240, -135, 135);
    CBaseMeter_setScale(meter, 0, 50, 10, 5, 1);
    CAngularMeter_addZone(dial, 0, 35, 0, 240, 0x99FF99, kAutoColor);
    CAngularMeter_addZone(dial, 35, 50, 0, 240, 0xFF9999, kAutoColor);
    for (const double value : data.y) CBaseMeter_addPointer(meter, value, 0x40333399, kAutoColor);
    return titled(BaseMeter2BaseChart(meter));
}

// ---- A tall cone ----

// The lighting of a cone turns one short ramp along its height, which moves the ramp far down the page. The 600 x 600
// cone as SVG: each face's lighting refers to the ramp.
namespace {
namespace tall_cone {

constexpr int kLayers = 4;

/// 10, 20, 30 and so on.
Data tens(int count) {
    return series(count, [](int i) { return 10.0 * (i + 1); });
}

Chart cone(const Data& data) {
    static const char* const kLabels[kLayers] = {"a", "b", "c", "d"};
    PyramidChart* chart = CPyramidChart_create(600, 600, kWhite, kTransparent, 0);
    CPyramidChart_setConeSize(chart, 300, 300, 120, 560);
    CPyramidChart_setData(chart, data.y.data(), countOf(data.y), kLabels, kLayers);
    return Chart(PyramidChart2BaseChart(chart));
}

constexpr auto chart = draw;
BENCHMARK_CAPTURE(chart, coneSvg, tens, cone, svg)->Arg(kLayers)->Unit(benchmark::kMillisecond);

}  // namespace tall_cone
}  // namespace

// ---- Outputs ----

int png(BaseChart* chart) { return encode(chart, kPng); }
int svg(BaseChart* chart) { return encode(chart, kSvg); }
int pdf(BaseChart* chart) { return encode(chart, kPdf); }

int imageMap(BaseChart* chart) {
    if (png(chart) == 0) return 0;
    const char* map = CBaseChart_getHTMLImageMap(chart, "details", "", "title='{x}: {value}'", 0, 0);
    return map ? static_cast<int>(std::strlen(map)) : 0;
}

void draw(benchmark::State& state, Data (*makeData)(int), Chart (*makeChart)(const Data&), int (*output)(BaseChart*)) {
    const Data data = makeData(static_cast<int>(state.range(0)));
    int size = 0;
    for (auto _ : state) size = output(makeChart(data).get());
    state.counters["bytes"] = size;
    if (size == 0) state.SkipWithError("no output");
}

// ---- Image maps with link and attribute fields ----

namespace {

/// A bar chart with a pixel of plot width for each bar, so that every bar keeps an area of its own in the map.
Chart barPerPixelChart(const Data& data) {
    const int count = countOf(data.y);
    XYChart* chart = CXYChart_create(count + 110, kHeight, kWhite, kTransparent, 0);
    CXYChart_setPlotArea(chart, 70, 50, count, 490, kTransparent, kAutoColor, kAutoColor, 0xC0C0C0, kTransparent);
    CXYChart_addBarLayer(chart, data.y.data(), count, kAutoColor, "", 0);
    return Chart(XYChart2BaseChart(chart));
}

/// Times only the map of a drawn chart, one call a round; reports an error when it gives no areas.
void timeMap(benchmark::State& state, BaseChart* chart, const char* url, const char* query, const char* attributes) {
    CBaseChart_makeChart3(chart);
    int size = 0;
    for (auto _ : state) {
        const char* map = CBaseChart_getHTMLImageMap(chart, url, query, attributes, 0, 0);
        size = map ? static_cast<int>(std::strlen(map)) : 0;
    }
    state.counters["bytes"] = size;
    if (size == 0) state.SkipWithError("no output");
}

/// One case fills the default query of each link, whose five fields are escaped for a URL; others fill attributes
/// escaped for HTML, and a script attribute beside a link with a query of its own.
void barMapFields(benchmark::State& state, const char* url, const char* query, const char* attributes) {
    const Chart chart = barPerPixelChart(positiveValues(static_cast<int>(state.range(0))));
    timeMap(state, chart.get(), url, query, attributes);
}

BENCHMARK_CAPTURE(barMapFields, urlFields, "details", "", "")->Arg(20'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(barMapFields, htmlFields, "", "", "title='{x} {xLabel} {dataSet} {dataSetName} {value}'")
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(barMapFields, title, "", "", "title='{xLabel} {value}'")->Arg(5'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(barMapFields, linkAndScript, "show.php?k=v", "x={x}&v={value}",
                  "onclick='show({x})' title='{xLabel}: {value}'")
    ->Arg(5'000)
    ->Unit(benchmark::kMillisecond);

/// A polar line of as many points as the argument, each with an area of its own.
void polarMap(benchmark::State& state) {
    const Data data = positiveValues(static_cast<int>(state.range(0)));
    PolarChart* polar = CPolarChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
    CPolarChart_setPlotArea(polar, 400, 300, 250, kTransparent, kAutoColor, 1);
    CPolarChart_addLineLayer(polar, data.y.data(), countOf(data.y), kAutoColor, "line");
    CAngularAxis_setLinearScale(CPolarChart_angularAxis(polar), 0, countOf(data.y), 30, 0);
    const Chart chart(PolarChart2BaseChart(polar));
    timeMap(state, chart.get(), "", "", "title='{label} {percent}%'");
}
BENCHMARK(polarMap)->Arg(1'000)->Unit(benchmark::kMillisecond);

/// A pyramid of as many layers as the argument, whose links carry a query of their own.
void pyramidMap(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Data data = positiveValues(count);
    const Labels labels(count);
    PyramidChart* pyramid = CPyramidChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
    CPyramidChart_setPyramidSize(pyramid, 400, 300, 250, 500);
    CPyramidChart_setData(pyramid, data.y.data(), count, labels.data(), count);
    const Chart chart(PyramidChart2BaseChart(pyramid));
    timeMap(state, chart.get(), "show.php?k=v", "sector={sector}&x={x}", "title='{label}: {value}'");
}
BENCHMARK(pyramidMap)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- Dashed curves in SVG ----

namespace {

constexpr int kDashes = 0x0505;

/// The bytes of an SVG document of the surface; reports an error when there are none.
void writeSvg(benchmark::State& state, DrawArea* area, int& size) {
    const char* bytes = nullptr;
    size = 0;
    if (!CDrawArea_outSVG2(area, &bytes, &size, nullptr)) size = 0;
    if (size == 0) state.SkipWithError("no output");
}

/// 500 circles of radii from 150 to 200 pixels about the middle of an 800 x 600 surface, dashed or solid, as SVG.
void circlesSvg(benchmark::State& state, bool isDashed) {
    int size = 0;
    for (auto _ : state) {
        DrawArea* area = CDrawArea_create();
        CDrawArea_setSize(area, 800, 600, kWhite);
        const int color = isDashed ? CDrawArea_dashLineColor(area, 0x3366CC, kDashes) : 0x3366CC;
        for (int i = 0; i < 500; ++i) {
            const int radius = 150 + i % 51;
            CDrawArea_circle(area, 300 + i % 200, 300, radius, radius, color, kTransparent);
        }
        writeSvg(state, area, size);
        CDrawArea_destroy(area);
    }
    state.counters["bytes"] = size;
}
BENCHMARK_CAPTURE(circlesSvg, dashed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(circlesSvg, solid, false)->Unit(benchmark::kMillisecond);

/// An 800 x 600 polar chart of a line and an area over twelve labelled angles, whose ring grid is dashed or solid, as
/// SVG.
void polarSvg(benchmark::State& state, bool isDashed) {
    static constexpr double kValues[] = {5, 8, 3, 9, 6, 7, 4, 8, 5, 6, 9, 7};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int size = 0;
    for (auto _ : state) {
        PolarChart* polar = CPolarChart_create(kWidth, kHeight, kWhite, kTransparent, 0);
        const Chart chart(PolarChart2BaseChart(polar));
        CPolarChart_setPlotArea(polar, 400, 300, 250, kTransparent, kLineColor, 1);
        const int rings = isDashed ? CBaseChart_dashLineColor(chart.get(), 0x888888, kDashes) : 0x888888;
        CPolarChart_setGridColor(polar, 0xCCCCCC, 1, rings, 1);
        CPolarChart_setGridStyle(polar, false, false);
        CAngularAxis_setLabels(CPolarChart_angularAxis(polar), kMonths, 12);
        CPolarChart_addLineLayer(polar, kValues, 12, 0x3366CC, "");
        CPolarChart_addAreaLayer(polar, kValues, 12, 0x8099CC33, "");
        size = svg(chart.get());
        if (size == 0) state.SkipWithError("no output");
    }
    state.counters["bytes"] = size;
}
BENCHMARK_CAPTURE(polarSvg, dashedRings, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(polarSvg, solidRings, false)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- A chart on a repeating radial gradient ----

namespace {

/// A 1024 x 640 chart whose background repeats rings of three colours, 512 pixels across each, from its middle: the
/// pixel loop of wide periodic radial gradients.
void radialBackground(benchmark::State& state) {
    static constexpr int kStops[] = {0, 0x385907, 100, 0x0000FF, 256, 0xF0E42A};
    int size = 0;
    for (auto _ : state) {
        const Chart chart(XYChart2BaseChart(CXYChart_create(1024, 640, kWhite, kTransparent, 0)));
        const int rings = CBaseChart_radialGradientColor2(chart.get(), 512, 320, 512, 320, kStops, 6, true);
        CBaseChart_setBackground(chart.get(), rings, kTransparent, 0);
        size = png(chart.get());
    }
    state.counters["bytes"] = size;
    if (size == 0) state.SkipWithError("no output");
}
BENCHMARK(radialBackground)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace plotwerk::bench
