// Neither PDF nor SVG can scale the brightness of a paint or run a gradient round a point. These are the stand-ins.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/numeric.h"
#include "base/ownership.h"
#include "draw/backend.h"
#include "draw/draw_area.h"

namespace plotwerk {

/// The brightness in a lighting table that leaves a colour as it is.
inline constexpr int kNeutralBrightness = 1024;

/// The entries of a stop of a gradient table: a position and a colour.
inline constexpr size_t kStopSize = 2;

/// Whether a gradient table has stops and all of them are opaque plain colours.
bool isOpaqueGradient(std::span<const int> table);
/// The transparency that all stops of a gradient table share, when they are plain colours and do share one.
std::optional<int> sharedTransparency(std::span<const int> table);
/// Whether a gradient table has plain colours for stops, whose transparencies are not all the same.
bool hasVaryingTransparency(std::span<const int> table);
/// The transparency that all pixels share, if they do.
std::optional<int> sharedPixelTransparency(std::span<const int> pixels);
/// The colour made opaque; one that shows nothing stays as it is.
constexpr int withoutTransparency(int color) {
    return transparencyOf(colorBits(color)) == kInvisible ? color : toColor(rgbOf(colorBits(color)));
}
std::vector<int> withoutTransparency(std::span<const int> pixels);
/// White with the colour's own transparency; one that shows nothing stays as it is. Read by luminance or by alpha,
/// such colours give the same mask.
constexpr int inWhite(int color) {
    return transparencyOf(colorBits(color)) == kInvisible ? color : toColor(colorBits(color) | kWhite);
}
std::vector<int> inWhite(std::span<const int> pixels);
/// Whether every pixel is opaque.
bool areOpaque(std::span<const int> pixels);

/// The translucent black or white that gives what lies under it this brightness; `kTransparent` for none.
int brightnessOverlay(double factor);
/// The opacity, from 0 to 1, of the white (from a brightness of 1 up) or black overlay that gives what lies under it
/// this brightness.
constexpr double overlayOpacity(double factor) { return factor >= 1 ? 1 - 1 / factor : 1 - factor; }

/// A point of a lighting overlay: a grey from 0 to 255 at an opacity from 0 to 1, at a position of its table.
struct OverlayPoint {
    double position;
    double gray;
    double opacity;
};

/// The points to put strictly between two stops of a lighting table, one that lightens and one that darkens, so that
/// a viewer shows what the raster does within half a level. The raster blends the two overlays as premultiplied
/// colours, whereas viewers blend grey and opacity apart, which between white and black greys the middle. Empty when
/// both stops lighten or both darken: their overlays share one colour, and then the two ways agree. Empty, too, when
/// the second stop does not lie beyond the first.
std::vector<OverlayPoint> overlayPointsBetween(double fromPosition, int fromBrightness, double toPosition,
                                               int toBrightness);

/// A gradient table of the overlays for brightness 0 to 8, to be laid from x = 0 to `kBrightnessRampLength`.
inline constexpr int kBrightnessRamp[] = {0,   0x00000000, 32,  toColor(0xFF000000), 64,  toColor(0x80FFFFFF),
                                          96,  0x55FFFFFF, 128, 0x40FFFFFF,          160, 0x33FFFFFF,
                                          192, 0x2AFFFFFF, 224, 0x24FFFFFF,          256, 0x20FFFFFF};
inline constexpr double kBrightnessRampLength = 2048;

/// The brightness dx·x + dy·y + atOrigin across a shaded triangle.
struct BrightnessPlane {
    double dx, dy, atOrigin;

    /// None for a triangle without area.
    static std::optional<BrightnessPlane> through(const ShadedVertex& p0, const ShadedVertex& p1,
                                                  const ShadedVertex& p2);

    bool isLevel() const;
    /// The transform that takes each point to its brightness on `kBrightnessRamp`, as `transformedColor` wants it.
    AffineMap ontoRamp() const;
};

/// Where a position lies among the stops of a gradient: after the stop `low`, `share` of the way to the next.
struct StopSpan {
    size_t low;
    double share;
};

/// Where `position` lies among `count` stops, at least two, at the rising positions that `positionOf` gives for each.
/// Before the first, at it, and past the last, at that one; between two at the same position, at the first of them
/// before it and at the second from it on.
template <typename PositionOf>
StopSpan stopSpanAt(size_t count, const PositionOf& positionOf, double position) {
    size_t next = 1;
    while (next + 1 < count && positionOf(next) < position) ++next;
    const double from = positionOf(next - 1);
    const double to = positionOf(next);
    const double share = to > from ? std::clamp((position - from) / (to - from), 0.0, 1.0) : position >= to ? 1 : 0;
    return {next - 1, share};
}

/// An end of the part of a gradient.
enum class PartEnd { Start, End };

/// The stops of the part from `start` to `end` of a gradient of `count` stops, at the rising positions that
/// `positionOf` gives for each: the stop that `shownAt` gives of the gradient at the part's start, each stop that lies
/// strictly between as `placed(stop, position)` places it on the part, and the stop that `shownAt` gives at its end.
/// Stops that fall on one place of the part are all kept, as a hard edge keeps both of its colours.
template <typename PositionOf, typename Placed, typename ShownAt>
auto stopsOfPart(size_t count, const PositionOf& positionOf, double start, double end, const Placed& placed,
                 const ShownAt& shownAt) {
    std::vector part = {shownAt(PartEnd::Start)};
    for (size_t stop = 0; stop < count; ++stop) {
        if (const double position = positionOf(stop); position > start && position < end)
            part.push_back(placed(stop, position));
    }
    part.push_back(shownAt(PartEnd::End));
    return part;
}

/// The colour `share` of the way from `from` to `to`, each of its four levels blended straight and rounded, as viewers
/// blend a document's gradient between two stops. Colours that carry other levels in their channels blend as well.
int blendedColor(int from, int to, double share);

/// The colours at the ends of a segment between two stops. `kTransparent` takes the colour of the other end, faded out,
/// as documents' functions blend it; as black it would darken that end.
std::pair<int, int> fadedEnds(int from, int to);

/// A picture of the ring that an angle gradient colours, to be used as a pattern.
struct AngleGradientImage {
    Owned<DrawArea> surface;  ///< Null when the ring is too large for a picture.
    Point topLeft;
};

AngleGradientImage renderAngleGradient(double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                                       std::span<const int> table);

}  // namespace plotwerk
