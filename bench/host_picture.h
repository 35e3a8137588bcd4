#pragma once

#include <vector>

#include "host/host.h"

namespace plotwerk::bench {

/// What a host program does to show a bar chart. The chart is dropped on return.
inline host::Value barPicture(host::Host& host, int width, int height, const std::vector<double>& values) {
    const host::Value chart = host.create("KVXYChartTQZ", width, height);
    chart.call("setPlotArea", 40, 30, width - 60, height - 60);
    chart.call("addTitle", "Title");
    chart.call("addBarLayer", values);
    chart.get("yAxis").call("setTitle", "y");
    return chart.call("makeChartPicture");
}

}  // namespace plotwerk::bench
