#include "vector/pdf/pdf_functions.h"

#include <algorithm>
#include <cmath>

#include "vector/paint_geometry.h"
#include "vector/pdf/pdf_document.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

struct Stop {
    int64_t position;
    int value;
};

/// Picks a level from 0 to 255 out of a colour.
using Channel = int (*)(uint32_t color);

int opacityOf(uint32_t color) { return 255 - transparencyOf(color); }

std::vector<Stop> stopsOf(std::span<const int> table) {
    std::vector<Stop> stops;
    for (size_t i = 0; i + 1 < table.size(); i += 2) stops.push_back({table[i], table[i + 1]});
    return stops;
}

std::pair<uint32_t, uint32_t> segmentColors(int start, int end) {
    const auto [from, to] = fadedEnds(start, end);
    return {colorBits(from), colorBits(to)};
}

/// Writes the function of any one channel of some colour stops.
class ChannelFunctions {
public:
    /// There is at least one stop.
    ChannelFunctions(PDFDocument& document, std::span<const Stop> stops) : document_(document), stops_(stops) {
        if (isStitched()) writeStitching();
    }

    int operator()(Channel channel) const {
        if (!isStitched()) {
            const auto [start, end] = segmentColors(stops_.front().value, stops_.back().value);
            return document_.linearFunction(static_cast<uint8_t>(channel(start)), static_cast<uint8_t>(channel(end)));
        }
        PDFText dictionary = stitching_;
        dictionary.token("/Encode[");
        for (size_t i = 1; i < stops_.size(); ++i) {
            const auto [start, end] = segmentColors(stops_[i - 1].value, stops_[i].value);
            dictionary.numbers({channel(start) / 255.0, channel(end) / 255.0});
        }
        return document_.addObject(dictionary.token("]"));
    }

private:
    bool isStitched() const { return stops_.size() > 2; }

    /// Every segment is the identity function; a channel's "Encode" entry picks the stretch of it that is used.
    void writeStitching() {
        const int identity = document_.linearFunction(0, 255);
        stitching_.token("/FunctionType 3/Domain[0 1]/Functions[");
        for (size_t i = 1; i < stops_.size(); ++i) stitching_.reference(identity);

        const int64_t length = stops_.back().position;
        const double scale = 1.0 / static_cast<double>(length > 0 ? length : 256);
        stitching_.token("] /Bounds[");
        double bound = 0;
        for (const Stop& stop : stops_.subspan(1, stops_.size() - 2)) {
            // Viewers reject bounds that fall or leave the domain.
            bound = std::clamp(static_cast<double>(stop.position) * scale, bound, 1.0);
            stitching_.number(bound);
        }
        stitching_.token("]");
    }

    PDFDocument& document_;
    std::span<const Stop> stops_;
    PDFText stitching_;
};

/// The opacity of a lighting overlay travels in the green channel of its stops, and the grey level in the blue one.
/// No stop is then taken for `kTransparent`.
constexpr Channel kOverlayOpacity = greenOf;
constexpr Channel kOverlayGray = blueOf;

int packOverlay(int opacity, int gray) {
    return toColor(packColor(0, 0, static_cast<uint32_t>(opacity), static_cast<uint32_t>(gray)));
}
int packOverlay(int opacity, bool isWhite) { return packOverlay(opacity, isWhite ? 255 : 0); }

int overlayFor(int brightness) {
    const double factor = static_cast<double>(brightness) / kNeutralBrightness;
    return packOverlay(std::min(roundToInt(overlayOpacity(factor) * 255), 255), factor >= 1);
}

/// Between a stop that lightens and one that darkens, the raster's blend of the two, as stops of their own.
void addBetween(std::vector<Stop>& overlay, int64_t fromPosition, int fromBrightness, int64_t toPosition,
                int toBrightness) {
    const auto toByte = [](double level) { return std::clamp(roundToInt(level), 0, 255); };
    for (const OverlayPoint& point : overlayPointsBetween(static_cast<double>(fromPosition), fromBrightness,
                                                          static_cast<double>(toPosition), toBrightness)) {
        const int64_t position = truncToInt64(std::floor(point.position + 0.5));
        if ((!overlay.empty() && position <= overlay.back().position) || position >= toPosition) continue;
        overlay.push_back({position, packOverlay(toByte(point.opacity * 255), toByte(point.gray))});
    }
}

/// Half of a neutral stop: one that fades out `neighbour`, unless that is neutral too.
void addFaded(std::vector<Stop>& overlay, int64_t position, const Stop& neighbour) {
    if (neighbour.value == kNeutralBrightness) return;
    overlay.push_back({position, packOverlay(0, neighbour.value > kNeutralBrightness)});
}

/// A neutral stop becomes two, one unit apart, that fade out its neighbours, so that black and white never blend.
std::vector<Stop> overlayStops(std::span<const Stop> stops) {
    // Short tables are stretched to make that unit small.
    constexpr int kShortTable = 800;
    const int64_t stretch = !stops.empty() && stops.back().position < kShortTable ? 1024 : 1;
    std::vector<Stop> overlay;
    for (size_t i = 0; i < stops.size(); ++i) {
        const int64_t position = stops[i].position * stretch;
        if (stops[i].value != kNeutralBrightness) {
            if (i > 0)
                addBetween(overlay, stops[i - 1].position * stretch, stops[i - 1].value, position, stops[i].value);
            overlay.push_back({position, overlayFor(stops[i].value)});
            continue;
        }
        if (i > 0) addFaded(overlay, position, stops[i - 1]);
        if (i + 1 < stops.size()) addFaded(overlay, position + 1, stops[i + 1]);
    }
    return overlay;
}

/// The overlay at `position` of `stops`, as the functions of a whole table blend grey and opacity apart between its
/// stops. Both travel in channels of their own, which blend as those of a colour do.
int overlayAt(std::span<const Stop> stops, double position) {
    if (stops.size() == 1) return stops.front().value;
    const auto positionOf = [&](size_t stop) { return static_cast<double>(stops[stop].position); };
    const auto [low, share] = stopSpanAt(stops.size(), positionOf, position);
    return blendedColor(stops[low].value, stops[low + 1].value, share);
}

/// The stops of the part from `start` to `end` of `whole`, at the positions that `positionOf` gives, placed from 0 to
/// `kLastPartPosition`, with the values that `valueAt` gives at its ends.
template <typename PositionOf, typename ValueAt>
std::vector<Stop> partOf(std::span<const Stop> whole, const PositionOf& positionOf, double start, double end,
                         const ValueAt& valueAt) {
    const auto placed = [&](size_t stop, double position) {
        return Stop{positionOnPart(position, start, end), whole[stop].value};
    };
    const auto shownAt = [&](PartEnd at) {
        return at == PartEnd::Start ? Stop{0, valueAt(start)} : Stop{kLastPartPosition, valueAt(end)};
    };
    return stopsOfPart(whole.size(), positionOf, start, end, placed, shownAt);
}

/// The stops of the part of the colours `whole` from `from` to `to`, fractions of its last position as the functions
/// of the whole table read them, with each colour there as they show it within a level.
std::vector<Stop> partOfColors(std::span<const Stop> whole, double from, double to) {
    const double last = static_cast<double>(whole.back().position);
    const auto positionOf = [&](size_t stop) { return static_cast<double>(whole[stop].position) / last; };
    const auto colorAt = [&](double t) {
        const auto [low, share] = stopSpanAt(whole.size(), positionOf, t);
        const auto [first, second] = fadedEnds(whole[low].value, whole[low + 1].value);
        return blendedColor(first, second, share);
    };
    return partOf(whole, positionOf, from, to, colorAt);
}

/// The stops of the part of the overlay `whole` from `from` to `to`, 0 at its first stop and 1 at its last, placed
/// from 0 to `kLastPartPosition`. Of the stops between its ends that fall on one place of the part, only the first is
/// kept, and none on its start.
std::vector<Stop> partOfOverlay(std::span<const Stop> whole, double from, double to) {
    const double first = static_cast<double>(whole.front().position);
    const double span = static_cast<double>(whole.back().position) - first;
    const auto positionOf = [&](size_t stop) { return static_cast<double>(whole[stop].position); };
    const auto overlayOf = [&](double position) { return overlayAt(whole, position); };
    const std::vector<Stop> part = partOf(whole, positionOf, first + span * from, first + span * to, overlayOf);
    std::vector<Stop> kept = {part.front()};
    for (const Stop& stop : std::span(part).subspan(1, part.size() - 2)) {
        if (stop.position > kept.back().position) kept.push_back(stop);
    }
    kept.push_back(part.back());
    return kept;
}

/// The functions of the colours `stops`, of which there is at least one.
ShadingFunctions colorFunctionsOf(PDFDocument& document, std::span<const Stop> stops) {
    const ChannelFunctions functionOf(document, stops);
    ShadingFunctions functions{.channels = {functionOf(redOf), functionOf(greenOf), functionOf(blueOf)}};

    const int transparency = transparencyOf(stops.front().value);
    if (std::all_of(stops.begin(), stops.end(),
                    [=](Stop stop) { return transparencyOf(stop.value) == transparency; })) {
        functions.transparency = transparency;
    } else {
        functions.opacity = functionOf(opacityOf);
    }
    return functions;
}

/// The functions of the overlay `stops`, of which there is at least one.
ShadingFunctions overlayFunctionsOf(PDFDocument& document, std::span<const Stop> stops) {
    const ChannelFunctions functionOf(document, stops);
    return {.channels = {functionOf(kOverlayGray)}, .opacity = functionOf(kOverlayOpacity)};
}

}  // namespace

ShadingFunctions makeGradientFunctions(PDFDocument& document, std::span<const int> table) {
    const std::vector<Stop> stops = stopsOf(table);
    if (stops.empty()) return {};
    return colorFunctionsOf(document, stops);
}

ShadingFunctions makeGradientFunctions(PDFDocument& document, std::span<const int> table, double from, double to) {
    return colorFunctionsOf(document, partOfColors(stopsOf(table), from, to));
}

ShadingFunctions makeLightingFunctions(PDFDocument& document, std::span<const int> table) {
    const std::vector<Stop> stops = overlayStops(stopsOf(table));
    if (stops.empty()) return {};
    return overlayFunctionsOf(document, stops);
}

ShadingFunctions makeLightingFunctions(PDFDocument& document, std::span<const int> table, double from, double to) {
    const std::vector<Stop> whole = overlayStops(stopsOf(table));
    if (whole.empty()) return {};
    return overlayFunctionsOf(document, partOfOverlay(whole, from, to));
}

}  // namespace plotwerk
