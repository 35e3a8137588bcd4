/*
 * Turns the pairs of a metrics text into calls of `report`, one for each pair that has an "=" and
 * a known key, in the order of the text.
 */
#include "viewer/chart_metrics.h"

#include "base/numeric.h"
#include "base/split.h"
#include "base/strings.h"

namespace plotwerk {

void readChartMetrics(std::string_view text, const std::function<void(Metric, int)>& report) {
    using enum Metric;
    constexpr std::pair<std::string_view, Metric> kKeys[] = {{"vl", kPlotLeft},  {"vt", kPlotTop},
                                                             {"vw", kPlotWidth}, {"vh", kPlotHeight},
                                                             {"w", kChartWidth}, {"h", kChartHeight}};
    for (const std::string_view pair : split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) continue;
        for (const auto& [key, metric] : kKeys) {
            // None of the keys is a prefix of another, so a pair is reported once at most;
            // "width=600" gives kChartWidth 600.
            if (pair.starts_with(key)) report(metric, leadingInteger(pair.substr(equals + 1)));
        }
    }
}

int leadingInteger(std::string_view text) {
    while (!text.empty() && isAsciiSpace(text.front())) text.remove_prefix(1);
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);

    // A double does not wrap on a long run of digits, which leaves the limiting to truncToInt.
    double magnitude = 0;
    for (std::size_t i = 0; i < text.size() && isAsciiDigit(text[i]); ++i) magnitude = magnitude * 10 + (text[i] - '0');
    return truncToInt(isNegative ? -magnitude : magnitude);
}

}  // namespace plotwerk
