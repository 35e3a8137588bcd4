// A program of its own, so that the threads are the first to use the fonts and every other shared table.
#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "charts/meter/angular_meter.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk {
namespace {

// Checks that charts drawn on several threads at once come out the same as charts drawn by one
// thread. Every thread builds one chart of each kind through plot, decorates it in drawCharts and
// keeps the PNG bytes. Once all threads have finished, the main thread calls drawCharts again with
// the same numbers and compares. This works because a chart's input depends on nothing but the
// thread number and the kind.
constexpr int kThreads = 8;
constexpr int kKinds = 6;
constexpr int kWidth = 240;
constexpr int kHeight = 180;

// Each case hands its new chart to the Owned it returns, so the caller holds the chart. The values
// must number four, to match the four labels and the surface's grid.
Owned<BaseChart> plot(int kind, const std::vector<double>& values) {
    const std::vector<const char*> labels{"North", "East", "South", "West"};
    switch (kind) {
        case 0: {
            XYChart* const chart = XYChart::create(kWidth, kHeight, kWhite, kBlack, 1);
            chart->addBarLayer(values, kAutoColor, "Bars", 4);
            chart->addSplineLayer(values, kAutoColor, "Curve");
            return Owned<BaseChart>(chart);
        }
        case 1: {
            PieChart* const chart = PieChart::create(kWidth, kHeight);
            chart->setData(values, labels);
            return Owned<BaseChart>(chart);
        }
        case 2: {
            AngularMeter* const chart = AngularMeter::create(kWidth, kHeight);
            chart->setMeter(120, 100, 60, -135, 135);
            chart->addPointer(values[0], kBlack, kAutoColor);
            return Owned<BaseChart>(chart);
        }
        case 3: {
            PolarChart* const chart = PolarChart::create(kWidth, kHeight);
            chart->addAreaLayer(values, kAutoColor, "Area");
            return Owned<BaseChart>(chart);
        }
        case 4: {
            PyramidChart* const chart = PyramidChart::create(kWidth, kHeight);
            chart->setData(values, labels);
            return Owned<BaseChart>(chart);
        }
        default: {
            // Two x and two y coordinates make a 2 x 2 grid, which takes exactly the four values.
            const std::vector<double> sides{0, 1};
            SurfaceChart* const chart = SurfaceChart::create(kWidth, kHeight);
            chart->setPlotRegion(120, 95, 80, 80, 60);
            chart->setData(sides, sides, values);
            return Owned<BaseChart>(chart);
        }
    }
}

/// The PNG files of one chart of each kind. The threads share fonts, in sizes both common and their own.
std::vector<std::string> drawCharts(int thread) {
    std::vector<std::string> files;
    for (int i = 0; i < kKinds; ++i) {
        // The starting kind shifts with the thread, so different kinds are drawn at the same time:
        // thread 4 goes through 4, 5, 0, 1, 2, 3.
        const Owned<BaseChart> chart = plot((thread + i) % kKinds, {1.0 + thread, 7, 3, 5});
        chart->addTitle("Thread <*font=timesbi.ttf,angle=10*>\u05D0\u00E9<*/font*> <*img=@Star(5),width=9*>", "bold",
                        8 + thread, kBlack, kTransparent, kTransparent);
        chart->addLegend(5, 30, true, "italic", 8);
        const MemBlock png = chart->makeChart(kPngOutput);
        EXPECT_FALSE(png.empty());
        // The length is passed because PNG data contains zero bytes, which would otherwise end the
        // string early.
        files.emplace_back(png.data, png.len);
        // These cannot be compared: they hold the time, and names that are numbered throughout the process.
        for (const int format : {kPdfOutput, kSvgOutput}) EXPECT_FALSE(chart->makeChart(format).empty());
    }
    return files;
}

TEST(Threads, EachDrawsWhatItWouldDrawAlone) {
    std::vector<std::string> together[kThreads];
    {
        // Declared before the threads, the latch outlives them: leaving this block joins the
        // jthreads first.
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                start.arrive_and_wait();
                // Each thread writes its own element only, so the array needs no lock.
                together[thread] = drawCharts(thread);
            });
        }
    }
    // The lone run comes second, or it would fill the shared tables before the threads could
    // compete for them. EXPECT_TRUE keeps a failure from printing the binary files.
    for (int thread = 0; thread < kThreads; ++thread) EXPECT_TRUE(together[thread] == drawCharts(thread)) << thread;
}

}  // namespace
}  // namespace plotwerk
