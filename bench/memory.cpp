// The resident memory of the whole process. Earlier cases leave their mark: run one at a time for exact figures.
#include <fstream>
#include <string>

#include "host_picture.h"
#include "workloads.h"

namespace plotwerk::bench {
namespace {

/// A line of the kernel's status report: "VmRSS:" is the resident size and "VmHWM:" its peak.
double megabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    return 0;
}

void resetPeak() { std::ofstream("/proc/self/clear_refs") << 5; }

void peakMemory(benchmark::State& state, Chart (*makeChart)(const Data&)) {
    resetPeak();
    draw(state, randomWalk, makeChart, png);
    state.counters["peakMB"] = megabytes("VmHWM:");
}
BENCHMARK_CAPTURE(peakMemory, fastLine, fastLineChart)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(peakMemory, line, lineChart)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void droppedCharts(benchmark::State& state) {
    constexpr int kWarmUpCharts = 100;  // They fill the font caches.
    host::Host host(PLOTWERK_LIBRARY);
    const Data data = positiveValues(5);
    const auto makeAndDrop = [&] { barPicture(host, 200, 150, data.y); };

    for (int i = 0; i < kWarmUpCharts; ++i) makeAndDrop();
    state.counters["beforeMB"] = megabytes("VmRSS:");
    for (auto _ : state) makeAndDrop();
    state.counters["afterMB"] = megabytes("VmRSS:");
    if (host.liveCount() != 0) state.SkipWithError("host objects are left alive");
}
BENCHMARK(droppedCharts)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace plotwerk::bench
