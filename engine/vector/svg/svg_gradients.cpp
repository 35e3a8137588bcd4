#include "vector/svg/svg_gradients.h"

#include <algorithm>
#include <cmath>

#include "base/color.h"
#include "base/plane_vectors.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

/// Converts a table in which the value `clear` shows nothing. Viewers blend colour and opacity apart, so such a stop
/// becomes two that fade out the neighbour on either side; as one it would tint them both. `between` adds what goes
/// between two visible stops that follow each other.
template <class Visible, class Faded, class Between>
std::vector<SVGStop> convertStops(std::span<const int> table, double positionScale, int clear, Visible visible,
                                  Faded faded, Between between) {
    // A hundred-thousandth of the gradient, a pixel only on one 100,000 pixels long: the two fades meet at one place to
    // the eye, while offsets of their own keep them in order.
    constexpr double kSplitPercent = 0.001;
    std::vector<SVGStop> stops;
    for (size_t i = 0; i + 1 < table.size(); i += 2) {
        const double percent = table[i] * positionScale / 2.56;
        if (table[i + 1] != clear) {
            if (i > 0 && table[i - 1] != clear) {
                between(table[i - 2] * positionScale / 2.56, table[i - 1], percent, table[i + 1], stops);
            }
            stops.push_back(visible(percent, table[i + 1]));
            continue;
        }
        if (i > 0 && table[i - 1] != clear) stops.push_back(faded(percent, table[i - 1]));
        if (i + 3 < table.size() && table[i + 3] != clear)
            stops.push_back(faded(percent + kSplitPercent, table[i + 3]));
    }
    return stops;
}

SVGStop overlayStop(double percent, double brightness) {
    return {percent, brightness > 1 ? kWhite : kBlack, overlayOpacity(brightness)};
}

void writeSpread(SVGElementWriter& gradient, Spread spread) {
    gradient.attribute("spreadMethod", spread == Spread::Repeat ? "repeat" : "pad")
        .attribute("gradientUnits", "userSpaceOnUse");
}

void writeStops(std::string& out, std::span<const SVGStop> stops) {
    for (const SVGStop& stop : stops) {
        SVGElementWriter element(out, "stop");
        element.number("offset", stop.percent / 100).rgb("stop-color", stop.rgb);
        if (stop.opacity < 1) element.number("stop-opacity", stop.opacity, 3);
        element.empty();
    }
}

}  // namespace

std::vector<SVGStop> gradientStops(std::span<const int> table) {
    const int lastPosition = table.size() < 2 ? 0 : table[table.size() / 2 * 2 - 2];
    return convertStops(
        table, lastPosition >= 1 ? 256.0 / lastPosition : 1, kTransparent,
        [](double percent, int color) {
            return SVGStop{percent, color, (255 - transparencyOf(color)) / 255.0};
        },
        [](double percent, int color) {
            return SVGStop{percent, color, 0};
        },
        // The raster blends plain colours as viewers do.
        [](double, int, double, int, std::vector<SVGStop>&) {});
}

std::vector<SVGStop> lightingStops(std::span<const int> table) {
    return convertStops(
        table, 1, kNeutralBrightness,
        [](double percent, double brightness) { return overlayStop(percent, brightness / kNeutralBrightness); },
        [](double percent, int brightness) {
            return overlayStop(percent, brightness > kNeutralBrightness ? 1.001 : 0.999);
        },
        [](double fromPercent, int fromBrightness, double toPercent, int toBrightness, std::vector<SVGStop>& stops) {
            for (const OverlayPoint& point :
                 overlayPointsBetween(fromPercent, fromBrightness, toPercent, toBrightness)) {
                const auto gray = static_cast<uint32_t>(roundToInt(point.gray));
                stops.push_back({point.position, toColor(packColor(0, gray, gray, gray)), point.opacity});
            }
        });
}

namespace {

/// The stop `share` of the way from `low` to `high`. Viewers take the colour and the opacity of a stop apart, each
/// blended straight between the stops either side.
SVGStop blendedStop(const SVGStop& low, const SVGStop& high, double share) {
    return {0, toColor(rgbOf(colorBits(blendedColor(low.rgb, high.rgb, share)))),
            low.opacity + (high.opacity - low.opacity) * share};
}

/// The stop at `fraction` of the gradient of `stops`, as viewers show it there.
SVGStop stopAt(std::span<const SVGStop> stops, double fraction) {
    const double percent = fraction * 100;
    // Beyond its end stops a viewer shows them as they are, which a blend at a share of 1 need not give exactly.
    if (!(percent > stops.front().percent)) return stops.front();
    if (percent > stops.back().percent) return stops.back();
    const auto percentOf = [&](size_t stop) { return stops[stop].percent; };
    const auto [low, share] = stopSpanAt(stops.size(), percentOf, percent);
    return blendedStop(stops[low], stops[low + 1], share);
}

/// The stops from `from` to `to`, fractions of the length of the gradient of `stops`, which holds its end colours
/// beyond its ends.
std::vector<SVGStop> stopsOnce(std::span<const SVGStop> stops, double from, double to) {
    const auto percentOf = [&](size_t stop) { return stops[stop].percent; };
    const auto placed = [&](size_t stop, double percent) {
        return SVGStop{(percent - from * 100) / (to - from), stops[stop].rgb, stops[stop].opacity};
    };
    const auto shownAt = [&](PartEnd end) {
        SVGStop shown = stopAt(stops, end == PartEnd::Start ? from : to);
        shown.percent = end == PartEnd::Start ? 0 : 100;
        return shown;
    };
    return stopsOfPart(stops.size(), percentOf, from * 100, to * 100, placed, shownAt);
}

/// A part of a repeating gradient from `from` to `to`, and the whole length that it starts in.
struct PeriodicPart {
    double from, to, first;
};

/// The part from `from` to `to`, moved back by whole lengths where it lies that far out. From 2^52 on every double is
/// whole, and one step of a count in doubles may stand still. There the part shows what the same part moved back by
/// whole lengths does, which subtracts exactly since both ends are close.
PeriodicPart countablePart(double from, double to) {
    constexpr double kEveryDoubleWhole = 0x1p52;
    const double first = std::floor(from);
    if (std::abs(first) < kEveryDoubleWhole) return {from, to, first};
    return {from - first, to - first, 0};
}

/// The stops from `from` to `to` of the gradient of `stops` that starts over at each whole length, and does so
/// between them. Each length that the part crosses gives its share of the part, which starts where that length does.
std::vector<SVGStop> stopsAcrossPeriods(std::span<const SVGStop> stops, double wholeFrom, double wholeTo) {
    const auto [from, to, first] = countablePart(wholeFrom, wholeTo);
    const int64_t periods = truncToInt64(std::ceil(to) - first);
    if (periods > kMostCrossedPeriods) return {};
    std::vector<SVGStop> part;
    for (int64_t period = 0; period < periods; ++period) {
        const double length = first + static_cast<double>(period);
        const double low = std::max(from, length);
        const double high = std::min(to, length + 1);
        for (SVGStop stop : stopsOnce(stops, low - length, high - length)) {
            stop.percent = (low - from + (high - low) * stop.percent / 100) / (to - from) * 100;
            part.push_back(stop);
        }
    }
    return part;
}

}  // namespace

std::vector<SVGStop> stopsBetween(std::span<const SVGStop> stops, double from, double to, Spread spread) {
    if (stops.empty()) return {};
    if (spread == Spread::Pad) return stopsOnce(stops, from, to);
    const double length = std::floor(from);
    if (length != std::floor(to) && to > from) return stopsAcrossPeriods(stops, from, to);
    return stopsOnce(stops, from - length, to - length);
}

LinearGradientSpan writtenEnds(PointF start, PointF end, Spread spread) {
    if (spread != Spread::Repeat) return {start, end};
    // A repeating gradient starts over on pixel centres, where the raster paints the start of a period. Viewers that
    // work in single precision take such a pixel as often for the end of the period before, which then shows as a line
    // of the last colour; a hundredth of a pixel earlier, it stays the start.
    constexpr double kLead = 0.01;  // Pixels
    const PointF lead = plane::unit(end - start) * kLead;
    return {start - lead, end - lead};
}

void writeLinearGradient(std::string& out, SVGId id, PointF start, PointF end, std::span<const SVGStop> stops,
                         Spread spread, std::string_view transform) {
    const auto [from, to] = writtenEnds(start, end, spread);
    SVGElementWriter gradient(out, "linearGradient", id);
    gradient.coordinate("x1", from.x).coordinate("y1", from.y).coordinate("x2", to.x).coordinate("y2", to.y);
    writeSpread(gradient, spread);
    if (!transform.empty()) gradient.attribute("gradientTransform", transform);
    gradient.open();
    writeStops(out, stops);
    out += "</linearGradient>";
}

std::string GradientEllipse::scaling() const {
    std::string text;
    if (rx != ry) appendTransform(text, "scale", {1, static_cast<double>(ry) / rx});
    return text;
}

void writeRadialGradient(std::string& out, SVGId id, const GradientEllipse& ellipse, std::span<const SVGStop> stops,
                         Spread spread) {
    SVGElementWriter gradient(out, "radialGradient", id);
    gradient.integer("cx", ellipse.cx)
        .coordinate("cy", static_cast<double>(ellipse.cy) * ellipse.rx / ellipse.ry)
        .integer("r", ellipse.rx);
    writeSpread(gradient, spread);
    if (const std::string scaling = ellipse.scaling(); !scaling.empty())
        gradient.attribute("gradientTransform", scaling);
    gradient.open();
    writeStops(out, stops);
    out += "</radialGradient>";
}

void writeRestoppedGradient(std::string& out, const char* name, SVGId id, SVGId original,
                            std::span<const SVGStop> stops) {
    SVGElementWriter(out, name, id).href(original).open();
    writeStops(out, stops);
    out.append("</").append(name).append(">");
}

}  // namespace plotwerk
