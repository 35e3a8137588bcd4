// What a chart costs, and how that grows with its data.
#include "workloads.h"

namespace plotwerk::bench {
namespace {

using benchmark::internal::Benchmark;

// Apply calls this while a case is being registered, outside any timed loop; growing calls it too,
// so both groups report in one unit.
void inMilliseconds(Benchmark* benchmark) { benchmark->Unit(benchmark::kMillisecond); }

/// Each step should cost at most thirteen times the one before.
void growing(Benchmark* benchmark) { inMilliseconds(benchmark->RangeMultiplier(10)->Range(1'000, 100'000)); }

// BENCHMARK_CAPTURE takes a case's name from the function name it is given, so this alias yields
// names such as chart/bar/36 while draw does the work.
constexpr auto chart = draw;
BENCHMARK_CAPTURE(chart, bar, positiveValues, barChart, png)->Arg(36)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, line, randomWalk, lineChart, png)->Arg(1'000)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, fastLine, randomWalk, fastLineChart, png)->Arg(1'000'000)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, scatter, pointCloud, scatterChart, png)->Arg(100'000)->Apply(inMilliseconds);
// The argument is the side of the grid: waveGrid(100) gives 100 x 100 = 10,000 heights, and 200 in
// the next case gives 40,000.
BENCHMARK_CAPTURE(chart, surface, waveGrid, surfaceChart, png)->Arg(100)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, contour, waveGrid, contourChart, png)->Arg(200)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, pie, positiveValues, pieChart, png)->Arg(12)->Apply(inMilliseconds);
// Two values make two pointers, at 10 and 17, both within the meter's scale of 0 to 50.
BENCHMARK_CAPTURE(chart, meter, positiveValues, meterChart, png)->Arg(2)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, barSvg, positiveValues, barChart, svg)->Arg(36)->Apply(inMilliseconds);
BENCHMARK_CAPTURE(chart, barPdf, positiveValues, barChart, pdf)->Arg(36)->Apply(inMilliseconds);

// The same function under a second name; growing runs each case at 1,000, 10,000 and 100,000.
constexpr auto growth = draw;
BENCHMARK_CAPTURE(growth, line, randomWalk, lineChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, area, randomWalk, areaChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, bar, positiveValues, barChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, negativeBar, signedValues, barChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, candlestick, randomWalk, candlestickChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, scatter, pointCloud, scatterChart, png)->Apply(growing);
// The cloud has one height for each scattered point, not side x side heights as waveGrid gives.
BENCHMARK_CAPTURE(growth, gridding, pointCloud, contourChart, png)->Apply(growing);
BENCHMARK_CAPTURE(growth, axisLabels, randomWalk, labelledChart, png)->Apply(growing);
// imageMap encodes a PNG before it asks for the map, so the time covers both, while the bytes
// counter holds only the map's length.
BENCHMARK_CAPTURE(growth, lineMap, randomWalk, lineChart, imageMap)->Apply(growing);
BENCHMARK_CAPTURE(growth, areaMap, randomWalk, areaChart, imageMap)->Apply(growing);
BENCHMARK_CAPTURE(growth, barMap, signedValues, barChart, imageMap)->Apply(growing);
BENCHMARK_CAPTURE(growth, scatterMap, pointCloud, scatterChart, imageMap)->Apply(growing);
BENCHMARK_CAPTURE(growth, lineSvg, randomWalk, lineChart, svg)->Apply(growing);
BENCHMARK_CAPTURE(growth, linePdf, randomWalk, lineChart, pdf)->Apply(growing);
BENCHMARK_CAPTURE(growth, barSvg, signedValues, barChart, svg)->Apply(growing);
BENCHMARK_CAPTURE(growth, barPdf, signedValues, barChart, pdf)->Apply(growing);
BENCHMARK_CAPTURE(growth, scatterSvg, pointCloud, scatterChart, svg)->Apply(growing);
BENCHMARK_CAPTURE(growth, scatterPdf, pointCloud, scatterChart, pdf)->Apply(growing);

}  // namespace
}  // namespace plotwerk::bench
