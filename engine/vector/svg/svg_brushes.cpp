#include "vector/svg/svg_brushes.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "base/color.h"
#include "vector/dash_pattern.h"
#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/shading.h"
#include "vector/svg/svg_elements.h"

namespace plotwerk {
namespace {

/// Whether a brush is solid, asked of the writer that knows the colours that it builds on.
using Solidity = std::function<bool(const VectorWriter&)>;

/// The transparency of a brush where it does not vary, asked of the writer that knows the colours that it builds on.
using Transparency = std::function<std::optional<int>(const VectorWriter&)>;

/// How the transparency of a brush is spread, asked of the writer that knows the colours that it builds on.
struct Alpha {
    Transparency constant;
    std::function<bool(const VectorWriter&)> varies;
};

bool neverSolid(const VectorWriter& /*writer*/) { return false; }

/// That of a brush that paints `color`.
Alpha sameAlphaAs(int color) {
    return {[color](const VectorWriter& writer) { return writer.constantTransparency(color); },
            [color](const VectorWriter& writer) { return writer.variesInTransparency(color); }};
}

/// Makes a brush of a function (painter, transform).
template <class Paint>
std::unique_ptr<SVGBrush> makeBrush(Paint paint, Solidity solidity, Alpha alpha,
                                    std::optional<ColorOverlay> overlay = std::nullopt) {
    class Brush final : public SVGBrush {
    public:
        Brush(Paint function, Solidity solidity, Alpha alpha, std::optional<ColorOverlay> overlay)
            : paint_(std::move(function)),
              solidity_(std::move(solidity)),
              alpha_(std::move(alpha)),
              overlay_(overlay) {}
        void paint(SVGPainter& painter, const PaintTransform& transform) const override { paint_(painter, transform); }
        bool isSolid(const VectorWriter& writer) const override { return solidity_(writer); }
        std::optional<ColorOverlay> overlay() const override { return overlay_; }
        std::optional<int> constantTransparency(const VectorWriter& writer) const override {
            return alpha_.constant(writer);
        }
        bool variesInTransparency(const VectorWriter& writer) const override { return alpha_.varies(writer); }

    private:
        Paint paint_;
        Solidity solidity_;
        Alpha alpha_;
        std::optional<ColorOverlay> overlay_;
    };
    return std::make_unique<Brush>(std::move(paint), std::move(solidity), std::move(alpha), overlay);
}

/// Viewers turn a paint's map into fixed-point numbers of 16 whole bits, and refuse the entire document when one of
/// them overflows, as happens on the triangles of a surface that are seen almost edge-on. Other maps are left as they
/// are.
AffineMap withinViewerRange(const AffineMap& map, bool variesOnlyInX) {
    constexpr double kShortestStep = 1.0 / 4096;  // The colour scale of a surface still fits into one pixel.
    constexpr double kMaxStepRatio = 1024;

    // The steps in the drawing that one unit of the paint takes along either of its axes.
    const double xStep = std::hypot(map.a, map.d);
    const double yStep = std::hypot(map.b, map.e);
    const double newXStep = std::max(xStep, kShortestStep);
    const bool isNeedlesslyLong = variesOnlyInX && yStep > kMaxStepRatio * xStep;
    const double newYStep = isNeedlesslyLong ? newXStep : std::max(yStep, kShortestStep);

    const double x = newXStep / xStep;
    const double y = newYStep / yStep;
    return {map.a * x, map.b * y, map.c, map.d * x, map.e * y, map.f};
}

/// The maps and the server's own transform as one, with the paint moved within what viewers hold.
struct HeldPaint {
    AffineMap map;
    /// The straight bands that stand for the rings of a repeating radial gradient far from its centre.
    std::optional<LinearGradientSpan> rings;
    /// The centre of a radial gradient, moved with its space.
    std::optional<PointF> centre;
    /// The part of a gradient that the page shows, which stands for it.
    std::optional<GradientPart> part;
    /// The radius of a radial gradient whose space is scaled down.
    std::optional<double> radius;
};

/// A radial gradient that lies too far from the page for its centre to move with its space as it is: its space is
/// scaled down by a power of two, which divides whole numbers exactly, until the centre lies within what viewers hold.
/// Viewers that hold the centre in 16.16 fixed point then hold its radius exactly too. None where the scale would pass
/// what they hold.
std::optional<HeldPaint> scaledRingOf(const PaintServer& server, const AffineMap& whole, PointF atOrigin) {
    const PaintMoves& moves = *server.moves;
    const PointF origin = {std::round(atOrigin.x), std::round(atOrigin.y)};
    const PointF centre = moves.start - origin;
    const double distance = std::hypot(centre.x, centre.y);
    const double scale = std::exp2(std::ceil(std::log2(distance / kMaxHeldPatternOffset)));
    if (!(scale > 1 && scale <= 1 << 15)) return std::nullopt;
    const AffineMap map = composed(whole, {scale, 0, origin.x, 0, scale, origin.y});
    return HeldPaint{
        .map = withinViewerRange(map, false), .centre = centre * (1 / scale), .radius = moves.ringRadius() / scale};
}

/// The part of a gradient, as `heldPaintOf` gives it where moving the paint does not bring its map within what viewers
/// hold: the part that the page shows of a linear one, and of a radial one that the page sees as straight bands or a
/// colour beyond its rim, the part of the linear gradient `rings`, or else from the centre outwards, that shows it so.
/// It lies in the paint's space less the page's middle there, rounded, which the map then adds. None for patterns, and
/// for a part that runs across more than a few periods, which moves by whole periods hold instead.
std::optional<HeldPaint> partOnPageOf(const PaintServer& server, const AffineMap& whole, PointF pageLow,
                                      PointF pageHigh, const std::optional<LinearGradientSpan>& rings) {
    const PaintMoves& moves = *server.moves;
    if (server.stops.empty() || moves.kind == PaintMoves::Kind::Cells) return std::nullopt;
    const std::optional<std::array<PointF, 4>> corners = pageInPaint(whole, pageLow, pageHigh);
    std::optional<LinearGradientSpan> axis = LinearGradientSpan{moves.start, moves.end};
    if (moves.kind == PaintMoves::Kind::Ring) {
        axis = moves.isPeriodic ? rings : ringsSeenStraight(whole, moves.start, moves.ringRadius(), pageLow, pageHigh);
    }
    if (!corners || !axis) return std::nullopt;
    std::optional<GradientPart> part = gradientSpanOnPage(axis->start, axis->end, *corners, moves.isPeriodic);
    if (!part || !(part->to - part->from <= kMostPeriods)) return std::nullopt;
    const PointF origin = roundedMiddleOf(*corners);
    part->start = part->start - origin;
    part->end = part->end - origin;
    const AffineMap map = composed(whole, translationBy(origin));
    return HeldPaint{.map = withinViewerRange(map, false), .part = std::move(part)};
}

/// One of `maps`, as it is written where the maps are written as they are. Only the last map starts from the paint's
/// own axes.
AffineMap asWritten(const PaintServer& server, const std::vector<AffineMap>& maps, const AffineMap& map) {
    return withinViewerRange(map, server.variesOnlyInX && &map == &maps.back());
}

/// The maps as they are written, and the server's own transform, as one.
AffineMap writtenMap(const PaintServer& server, const std::vector<AffineMap>& maps) {
    AffineMap whole{1, 0, 0, 0, 1, 0};
    for (const AffineMap& map : maps) whole = composed(whole, asWritten(server, maps, map));
    return composed(whole, server.ownMap);
}

/// None where viewers hold the maps as they are.
std::optional<HeldPaint> heldPaintOf(const PaintServer& server, const std::vector<AffineMap>& maps, Size page) {
    if (!server.moves || std::ranges::all_of(maps, holdsPaintMap)) return std::nullopt;
    const PointF pageLow = {0, 0};
    const PointF pageHigh = {double(page.width), double(page.height)};
    // A map that shifts the paint far may scale it up as much, and keep the page near the paint's origin.
    if (holdsPageInPaint(writtenMap(server, maps), pageLow, pageHigh)) return std::nullopt;
    AffineMap whole{1, 0, 0, 0, 1, 0};
    for (const AffineMap& map : maps) whole = composed(whole, map);
    whole = composed(whole, server.ownMap);
    const PaintMoves& moves = *server.moves;
    const std::optional<PointF> atOrigin = paintAtPageOrigin(whole);
    if (moves.kind == PaintMoves::Kind::Ring && atOrigin &&
        std::hypot(moves.start.x - atOrigin->x, moves.start.y - atOrigin->y) <= kMaxHeldPatternOffset) {
        // A ring near the page in its space moves with that space, which then starts at the page's origin.
        const AffineMap map = composed(whole, translationBy(*atOrigin));
        return HeldPaint{.map = withinViewerRange(map, server.variesOnlyInX), .centre = moves.start - *atOrigin};
    }
    std::optional<LinearGradientSpan> rings;
    if (moves.kind == PaintMoves::Kind::Ring && moves.isPeriodic) {
        // No move keeps every pixel of repeating rings, but far from their centre they are as good as straight.
        rings = straightRingsOf(whole, moves.start, moves.ringRadius(), pageLow, pageHigh);
    }
    const PaintMoves held = rings ? PaintMoves::gradient(rings->start, rings->end, true) : moves;
    const AffineMap map = heldPaintMap(whole, held, pageLow, pageHigh);
    if (!holdsPaintMap(map)) {
        if (std::optional<HeldPaint> part = partOnPageOf(server, whole, pageLow, pageHigh, rings)) return part;
        if (moves.kind == PaintMoves::Kind::Ring && !rings && atOrigin) {
            if (std::optional<HeldPaint> scaled = scaledRingOf(server, whole, *atOrigin)) return scaled;
        }
    }
    return HeldPaint{.map = withinViewerRange(map, server.variesOnlyInX), .rings = rings};
}

/// Numbers that place a moved paint: fractions of a pixel would show, where four digits of a far map's shift did not.
constexpr int kHeldPrecision = 10;

/// The attribute takes the place of the one on the server's element, so it has to repeat that.
std::string transformList(const PaintServer& server, const std::vector<AffineMap>& maps,
                          const std::optional<HeldPaint>& held) {
    if (held) {
        const AffineMap& m = held->map;
        std::string list;
        appendTransform(list, "matrix", {m.a, m.d, m.b, m.e, m.c, m.f}, kHeldPrecision);
        return list;
    }
    std::string list;
    for (const AffineMap& map : maps) {
        const AffineMap m = asWritten(server, maps, map);
        if (!list.empty()) list += ' ';
        appendTransform(list, "matrix", {m.a, m.d, m.b, m.e, m.c, m.f}, 4);
    }
    if (!list.empty() && !server.ownTransform.empty()) list += ' ';
    return list + server.ownTransform;
}

}  // namespace

const char* PaintServer::elementName() const {
    switch (kind) {
        case Kind::LinearGradient: return "linearGradient";
        case Kind::RadialGradient: return "radialGradient";
        case Kind::Pattern: return "pattern";
    }
    return "pattern";
}

void SVGPainter::paintDefinition(int strokeColor, int fillColor) {
    if (!writer_.findBrush(fillColor) && !writer_.findBrush(strokeColor)) {
        if (paintsOpaquely_) {
            strokeColor = withoutTransparency(strokeColor);
            fillColor = withoutTransparency(fillColor);
        }
        return SVGElementWriter(out_, "use").href(shape_).color("fill", fillColor).color("stroke", strokeColor).empty();
    }
    forEachPaintPass(strokeColor, fillColor, [this](int color, ShapeParts parts) {
        wanted_ = parts;
        writeUse(color, std::nullopt);
    });
}

void SVGPainter::writeUse(int color, const PaintTransform& transform) {
    if (const auto* brush = static_cast<const SVGBrush*>(writer_.findBrush(color))) {
        return chain_.descend(color, [&] { brush->paint(*this, transform); });
    }
    if (paintsOpaquely_) color = withoutTransparency(color);
    if (paintsMask_) color = inWhite(color);
    SVGElementWriter use(out_, "use");
    use.href(shape_);
    if (wanted_.fill) use.color("fill", color);
    if (wanted_.stroke && transparencyOf(color) != kInvisible) writeDashAttrs(use.color("stroke", color));
    use.empty();
}

void SVGPainter::paintReference(const PaintServer& server, const PaintTransform& transform) {
    if (paintsMask_ && server.isOpaque) return writeUse(kWhite, transform);
    const SVGId own = paintOf(server);
    const SVGId paint = transform ? defineTransformed(server, own, *transform) : own;
    SVGElementWriter use(out_, "use");
    use.href(shape_);
    if (wanted_.fill) use.url("fill", paint);
    if (wanted_.stroke) writeDashAttrs(use.url("stroke", paint));
    use.empty();
}

void SVGPainter::writeClippedUse(SVGId clipPath, int color, const PaintTransform& transform) {
    SVGElementWriter(out_, "g").url("clip-path", clipPath).open();
    writeUse(color, transform);
    out_ += "</g>";
}

void SVGPainter::paintLit(int base, const PaintTransform& transform, const std::function<void()>& paintOverlay) {
    if (paintsMask_) return writeUse(base, transform);
    const bool isMasked = writer_.variesInTransparency(base);
    if (paintsOpaquely_ || !(isMasked || writer_.isEvenlyTranslucent(base))) {
        writeUse(base, transform);
        const bool wasOpaque = std::exchange(paintsOpaquely_, false);
        paintOverlay();
        paintsOpaquely_ = wasOpaque;
        return;
    }

    // Over a translucent base, the overlay would light what shows through as well. So base and overlay are painted
    // opaquely into a group, which then lets through as much as the base alone would: by a constant opacity, or where
    // that varies, through a mask of the base's own alpha.
    // The mask goes before the group, whose start tag is written at once.
    const std::optional<SVGId> mask = isMasked ? std::optional(writeAlphaMask(base, transform)) : std::nullopt;
    SVGElementWriter group(out_, "g");
    if (mask) {
        group.url("mask", *mask);
    } else {
        group.number("opacity", (255 - *writer_.constantTransparency(base)) / 255.0, 4);
    }
    group.open();
    paintsOpaquely_ = true;
    paintLit(base, transform, paintOverlay);
    paintsOpaquely_ = false;
    out_ += "</g>";
}

SVGId SVGPainter::writeAlphaMask(int base, const PaintTransform& transform) {
    const SVGId id = nextSVGId();
    std::string content;
    SVGPainter alpha(writer_, content, defs_, twins_, shape_);
    alpha.wanted_ = wanted_;
    alpha.dash_ = dash_;
    alpha.chain_ = chain_;
    alpha.paintsMask_ = true;
    alpha.writeUse(base, transform);

    // SVG 1.1 reads a mask by its luminance, later viewers may be told to read its alpha. The content is white with the
    // paint's own opacity, so both readings agree and the mask needs no type, which SVG 1.1 lacks.
    SVGElementWriter mask(out_, "mask", id);
    mask.attribute("maskUnits", "userSpaceOnUse");
    mask.box(0, 0, writer_.getWidth(), writer_.getHeight()).open();
    out_.append(content).append("</mask>");
    return id;
}

SVGId SVGPainter::paintOf(const PaintServer& server) {
    if (paintsMask_ && server.writeWhite) return twinOf(server, PaintTwin::White);
    if (paintsOpaquely_ && server.writeOpaque) return twinOf(server, PaintTwin::Opaque);
    return server.id;
}

SVGId SVGPainter::twinOf(const PaintServer& server, PaintTwin kind) {
    const auto [twin, isNew] = twins_.try_emplace({server.id.number, kind});
    if (isNew) {
        twin->second = nextSVGId();
        (kind == PaintTwin::White ? server.writeWhite : server.writeOpaque)(defs_, twin->second);
    }
    return twin->second;
}

SVGId SVGPainter::defineTransformed(const PaintServer& server, SVGId paint, const std::vector<AffineMap>& maps) {
    const bool isPattern = server.kind == PaintServer::Kind::Pattern;
    const std::optional<HeldPaint> held = heldPaintOf(server, maps, {writer_.getWidth(), writer_.getHeight()});
    const SVGId id = nextSVGId();
    if (held && held->part) {
        // The part has stops of its own, in the colours of the stand-in that `paint` is.
        std::vector<SVGStop> stops = stopsBetween(server.stops, held->part->from, held->part->to,
                                                  server.moves->isPeriodic ? Spread::Repeat : Spread::Pad);
        for (SVGStop& stop : stops) {
            if (paintsMask_ && server.writeWhite) stop.rgb = kWhite;
            if (paintsOpaquely_ && server.writeOpaque) stop.opacity = 1;
        }
        writeLinearGradient(defs_, id, held->part->start, held->part->end, stops, false,
                            transformList(server, maps, held));
        return id;
    }
    // A linear gradient takes its stops from a radial one that it refers to.
    SVGElementWriter element(defs_, held && held->rings ? "linearGradient" : server.elementName(), id);
    element.href(paint);
    if (held && held->rings) {
        const auto [start, end] = *held->rings;
        element.number("x1", start.x, kHeldPrecision)
            .number("y1", start.y, kHeldPrecision)
            .number("x2", end.x, kHeldPrecision)
            .number("y2", end.y, kHeldPrecision)
            .attribute("spreadMethod", "repeat")
            .attribute("gradientUnits", "userSpaceOnUse");
    }
    if (held && held->centre) {
        // The focus goes with the centre, unless the gradient names one.
        element.number("cx", held->centre->x, kHeldPrecision).number("cy", held->centre->y, kHeldPrecision);
    }
    if (held && held->radius) element.number("r", *held->radius, kHeldPrecision);
    element.attribute(isPattern ? "patternTransform" : "gradientTransform", transformList(server, maps, held)).empty();
    return id;
}

void SVGPainter::writeDashAttrs(SVGElementWriter& use) const {
    const DashPattern pattern(dash_);
    if (pattern.isSolid()) return;
    use.attribute("stroke-linecap", "butt").beginValue("stroke-dasharray");
    const char* separator = "";
    for (const int length : pattern.lengths()) {
        use << separator << length;
        separator = ",";
    }
    use.endValue();
}

void ZoneSplit::writeClipPaths(std::string& out, Size size) const {
    // A split far past the page gives a zone that runs as far, of which only the reach of the page can show.
    const auto writeZone = [&out, reach = PageReach(size, kSVGHeldCoordinates)](SVGId id, double x, double y,
                                                                                double width, double height) {
        PointF topLeft = {x, y};
        PointF bottomRight = {x + width, y + height};
        if (cutBoxToReach(reach, topLeft, bottomRight)) {
            return writeClipRect(out, id, topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        }
        writeClipRect(out, id, x, y, width, height);
    };
    const double at = coordinate;
    if (byY) {
        writeZone(clipUpTo(), 0, 0, size.width, at);
        writeZone(clipBeyond(), 0, at, size.width, size.height - at);
    } else {
        writeZone(clipUpTo(), 0, 0, at, size.height);
        writeZone(clipBeyond(), at, 0, size.width - at, size.height);
    }
}

std::unique_ptr<SVGBrush> makeSVGDashBrush(int color, int dashCode) {
    return makeBrush(
        [=](SVGPainter& painter, const PaintTransform& transform) {
            if (painter.dash() == 0) painter.setDash(dashCode);
            painter.writeUse(color, transform);
        },
        neverSolid, sameAlphaAs(color));
}

std::unique_ptr<SVGBrush> makeSVGOverlayBrush(int color, int overlay) {
    const bool hasOverlay = !isTransparent(overlay);
    return makeBrush(
        [=](SVGPainter& painter, const PaintTransform& transform) {
            if (!hasOverlay) return painter.writeUse(color, transform);
            painter.paintLit(color, transform, [&] { painter.writeUse(overlay, transform); });
        },
        [=](const VectorWriter& writer) { return !hasOverlay && writer.isSolid(color); }, sameAlphaAs(color),
        hasOverlay && isPlainColor(overlay) ? std::optional(ColorOverlay{color, overlay}) : std::nullopt);
}

std::unique_ptr<SVGBrush> makeSVGServerBrush(PaintServer server, std::optional<int> base) {
    const bool isOpaque = server.isOpaque;
    const std::optional<int> transparency = server.transparency;
    const bool varies = server.variesInTransparency;
    return makeBrush(
        [server = std::move(server), base](SVGPainter& painter, const PaintTransform& transform) {
            if (!base) return painter.paintReference(server, transform);
            painter.paintLit(*base, transform, [&] { painter.paintReference(server, transform); });
        },
        [isOpaque](const VectorWriter& /*writer*/) { return isOpaque; },
        base ? sameAlphaAs(*base)
             : Alpha{[transparency](const VectorWriter&) { return transparency; },
                     [varies](const VectorWriter&) { return varies; }});
}

std::unique_ptr<SVGBrush> makeSVGTransformedBrush(int color, const AffineMap& map) {
    return makeBrush(
        [color, inverse = paintToDrawing(map)](SVGPainter& painter, const PaintTransform& transform) {
            std::vector<AffineMap> maps = transform.value_or(std::vector<AffineMap>());
            if (inverse) maps.insert(maps.begin(), *inverse);
            painter.writeUse(color, std::move(maps));
        },
        [color](const VectorWriter& writer) { return writer.isSolid(color); }, sameAlphaAs(color));
}

std::unique_ptr<SVGBrush> makeSVGZoneBrush(const ZoneSplit& split, int colorBeyond, int colorUpTo) {
    return makeBrush(
        [=](SVGPainter& painter, const PaintTransform& transform) {
            const int outerDash = painter.dash();
            painter.writeClippedUse(split.clipBeyond(), colorBeyond, transform);
            painter.setDash(outerDash);
            painter.writeClippedUse(split.clipUpTo(), colorUpTo, transform);
        },
        [=](const VectorWriter& writer) { return writer.isSolid(colorBeyond) && writer.isSolid(colorUpTo); },
        Alpha{[=](const VectorWriter& writer) {
                  const std::optional<int> beyond = writer.constantTransparency(colorBeyond);
                  return beyond == writer.constantTransparency(colorUpTo) ? beyond : std::nullopt;
              },
              [=](const VectorWriter& writer) { return variesAcrossZones(writer, colorBeyond, colorUpTo); }});
}

}  // namespace plotwerk
