// What a chart shows, for comparing two charts made in different ways.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ownership.h"
#include "chart/base_chart.h"
#include "draw/draw_area.h"

namespace plotwerk::test {

using Values = std::vector<double>;

inline constexpr double kUnusableValues[] = {NAN, INFINITY, -INFINITY};

/// The picture and the image map of a chart.
struct Outputs {
    std::vector<int> pixels;
    std::string map;
};

inline Outputs outputsOf(const Owned<BaseChart>& chart) {
    std::vector<int> pixels = chart->makeChart3()->getPixels().toVector();
    const char* map = chart->getHTMLImageMap("u");
    return {std::move(pixels), map ? map : "no map"};
}

inline void expectSame(const Outputs& actual, const Outputs& expected, const std::string& what) {
    EXPECT_TRUE(actual.pixels == expected.pixels) << what;
    EXPECT_EQ(actual.map, expected.map) << what;
}

/// Makes a chart and calls one of its setters with each value in turn.
using Build = std::function<Owned<BaseChart>(const Values& values)>;

template <class Chart, class Setter>
Build calling(Owned<Chart> (*make)(), Setter set) {
    return [=](const Values& values) {
        Owned<Chart> chart = make();
        for (const double value : values) set(*chart, value);
        return Owned<BaseChart>(chart.release());
    };
}

}  // namespace plotwerk::test
