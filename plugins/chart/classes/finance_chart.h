// A finance chart is a multi-chart of price and indicator panels. Its host class adds no member to the multi-chart's.
#pragma once

#include "plugins/chart/frame/instance.h"

namespace plotwerk::plugin {

struct FinanceChart {
    MultiChart* panels;
};

/// A new KVFinanceChartTQZ over a chart that belongs to `owner`; nil for none.
inline HostObject NewFinanceChartTQZ(const FinanceChart* chart, Instance& owner) {
    return chart ? owner.childObject(abc::Wrapper(chart->panels, "KVFinanceChartTQZ")) : nullptr;
}

}  // namespace plotwerk::plugin
