// The data and charts that the benchmarks draw.
#pragma once

#include <benchmark/benchmark.h>
#include <plotwerk/plotwerk.h>

#include <memory>
#include <vector>

namespace plotwerk::bench {

/// Each kind of data fills the columns that its charts need. The same size always gives the same values.
struct Data {
    std::vector<double> x, y, z;
};

Data positiveValues(int count);
Data signedValues(int count);
Data randomWalk(int count);
/// Normally distributed places, with the height of `waveGrid` at each.
Data pointCloud(int count);
/// `side` by `side` heights.
Data waveGrid(int side);

struct ChartDeleter {
    void operator()(BaseChart* chart) const { CBaseChart_destroy(chart); }
};
using Chart = std::unique_ptr<BaseChart, ChartDeleter>;

// All are 800 x 600 pixels and have a title.
Chart barChart(const Data& data);
Chart lineChart(const Data& data);
Chart fastLineChart(const Data& data);
Chart areaChart(const Data& data);
Chart candlestickChart(const Data& data);
Chart scatterChart(const Data& data);
Chart contourChart(const Data& data);
Chart surfaceChart(const Data& data);
Chart pieChart(const Data& data);
Chart meterChart(const Data& data);
/// A line with a text label on the x axis for every value.
Chart labelledChart(const Data& data);

// Each gives the size of the output in bytes, or 0 if it failed.
int png(BaseChart* chart);
int svg(BaseChart* chart);
int pdf(BaseChart* chart);
int imageMap(BaseChart* chart);

/// Times the whole way from data in memory, of the size that the case's argument gives, to a destroyed chart.
void draw(benchmark::State& state, Data (*makeData)(int), Chart (*makeChart)(const Data&), int (*output)(BaseChart*));

}  // namespace plotwerk::bench
