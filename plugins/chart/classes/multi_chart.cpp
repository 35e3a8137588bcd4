// A chart of charts. It keeps the charts that it is given alive.
#include <optional>

#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

constexpr int kMainChartIndex = -1;

/// What it takes to make a further host object for a chart.
struct Panel {
    abc::Wrapper wrapper;
    // Weak, so that this record does not keep the chart alive; the kept("c") marks in kMultiChart
    // are there for that.
    std::weak_ptr<Lifetime> lifetime;

    explicit Panel(Wrapped<BaseChart> chart) : wrapper(chart->wrapper()), lifetime(chart->lifetime()) {}
};

struct Panels {
    std::vector<Panel> added;
    std::optional<Panel> main;
};

// The panels hang on the multi-chart's lifetime rather than on one host object, so host objects
// that share the lifetime see the same list.
Panels& panelsOf(Wrapped<MultiChart> multi) { return multi->lifetime()->state<Panels>(); }

// The position in added is the index that getChart expects, so the first chart added is 0.
void addChart(Wrapped<MultiChart> multi, int x, int y, Wrapped<BaseChart> chart) {
    CMultiChart_addChart(multi, x, y, chart);
    panelsOf(multi).added.emplace_back(chart);
}

// A second call replaces the recorded main chart.
void setMainChart(Wrapped<MultiChart> multi, Wrapped<BaseChart> chart) {
    CMultiChart_setMainChart(multi, chart);
    panelsOf(multi).main.emplace(chart);
}

// Builds a further host object around the recorded wrapper and lifetime instead of returning the
// one once passed in. An index of -1 asks for the main chart; an unknown index, an unset main
// chart or an expired lifetime gives null.
HostObject getChart(Wrapped<MultiChart> multi, int index) {
    const Panels& panels = panelsOf(multi);
    std::optional<Panel> panel = index == kMainChartIndex ? panels.main : std::nullopt;
    if (hasIndex(panels.added, index)) panel = panels.added[index];
    if (!panel || panel->lifetime.expired()) return nullptr;
    return Instance::create(panel->wrapper, panel->lifetime.lock(), multi.instance);
}

// Counts added charts; the main chart is not included.
int getChartCount(Wrapped<MultiChart> multi) { return countOf(panelsOf(multi).added); }

// skipIfNil matters because the Panel constructor dereferences the chart.
constexpr Row kMultiChart[] = {
    constructor<CMultiChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<addChart, "addChart(x as integer, y as integer, c as KVBaseChartTQZ)", skipIfNil("c"), kept("c")>,
    method<setMainChart, "setMainChart(c as KVBaseChartTQZ)", skipIfNil("c"), kept("c")>,
    method<getChart, "getChart(index as Integer) as KVBaseChartTQZ">,
    method<getChartCount, "getChartCount as Integer">,
};

const HostClass multiChart("KVMultiChartTQZ", kMultiChart);

}  // namespace
}  // namespace plotwerk::plugin
