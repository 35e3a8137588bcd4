#pragma once

#include <functional>
#include <string_view>

namespace plotwerk {

/// The first four are in the order of the web viewer's attributes "0" to "3".
enum class Metric { kPlotLeft, kPlotTop, kPlotWidth, kPlotHeight, kChartWidth, kChartHeight };

/// Reports each known pair of a text from `BaseChart::getChartMetrics`, such as "w=600&h=400&vl=50". A key is judged
/// by its first one or two letters.
void readChartMetrics(std::string_view text, const std::function<void(Metric, int)>& report);

/// The decimal integer at the start of a text, after any white space and sign; 0 without one. Saturates.
int leadingInteger(std::string_view text);

}  // namespace plotwerk
