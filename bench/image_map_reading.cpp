// What reading a chart's image map costs: the handler finds every area's coordinates when it is made, and the fields of
// the area under the pointer when they are asked for.
#include "workloads.h"

namespace plotwerk::bench {
namespace {

void readImageMap(benchmark::State& state) {
    const Data data = signedValues(static_cast<int>(state.range(0)));
    const Chart chart = barChart(data);
    if (png(chart.get()) == 0) return state.SkipWithError("no chart");
    const char* map = CBaseChart_getHTMLImageMap(chart.get(), "details", "", "title='{x}: {value}'", 0, 0);
    // A pointer over the bar in the middle, above or below the zero line.
    ImageMapHandler* probe = CImageMapHandler_create(map);
    int pointerY = 100;
    while (pointerY < 500 && CImageMapHandler_getHotSpot(probe, 400, pointerY) == 0) pointerY += 10;
    CImageMapHandler_destroy(probe);

    int found = 0;
    for (auto _ : state) {
        ImageMapHandler* handler = CImageMapHandler_create(map);
        if (CImageMapHandler_getHotSpot(handler, 400, pointerY) > 0 && CImageMapHandler_getValue(handler, "title")) {
            ++found;
        }
        CImageMapHandler_destroy(handler);
    }
    if (found == 0) state.SkipWithError("no area under the pointer");
}

BENCHMARK(readImageMap)->RangeMultiplier(10)->Range(1'000, 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plotwerk::bench
