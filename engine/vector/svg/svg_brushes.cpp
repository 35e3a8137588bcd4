#include "vector/svg/svg_brushes.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

#include "base/color.h"
#include "vector/dash_pattern.h"
#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/paint_geometry.h"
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

/// Along which axes of its space a paint's colour changes.
enum class PaintVaries {
    OnlyAlongX,  ///< Along x only: the paint may be stretched along y.
    AlongBoth,   ///< Along y as well, or not known to keep to x.
};

/// As the server says of its paint.
PaintVaries variationOf(const PaintServer& server) {
    return server.variesOnlyInX ? PaintVaries::OnlyAlongX : PaintVaries::AlongBoth;
}

/// Viewers turn a paint's map into fixed-point numbers of 16 whole bits, and refuse the entire document when one of
/// them overflows, as happens on the triangles of a surface that are seen almost edge-on. Other maps are left as they
/// are.
AffineMap withinViewerRange(const AffineMap& map, PaintVaries varies) {
    constexpr double kShortestStep = 1.0 / 4096;  // The colour scale of a surface still fits into one pixel.
    constexpr double kMaxStepRatio = 1024;

    // The steps in the drawing that one unit of the paint takes along either of its axes.
    const double xStep = std::hypot(map.a, map.d);
    const double yStep = std::hypot(map.b, map.e);
    const double newXStep = std::max(xStep, kShortestStep);
    const bool isNeedlesslyLong = varies == PaintVaries::OnlyAlongX && yStep > kMaxStepRatio * xStep;
    const double newYStep = isNeedlesslyLong ? newXStep : std::max(yStep, kShortestStep);

    const double x = newXStep / xStep;
    const double y = newYStep / yStep;
    return {map.a * x, map.b * y, map.c, map.d * x, map.e * y, map.f};
}

/// One of `maps`, as it is written where the maps are written as they are. Only the last map starts from the paint's
/// own axes.
AffineMap asWritten(const PaintServer& server, const std::vector<AffineMap>& maps, const AffineMap& map) {
    return withinViewerRange(map, &map == &maps.back() ? variationOf(server) : PaintVaries::AlongBoth);
}

/// Whether maps are taken exactly, or as viewers read them where they are written as they are.
enum class MapsTaken { Exactly, AsWritten };

/// The maps, taken as `taken` says, and the server's own transform, as one.
AffineMap wholeMap(const PaintServer& server, const std::vector<AffineMap>& maps, MapsTaken taken) {
    AffineMap whole{1, 0, 0, 0, 1, 0};
    for (const AffineMap& map : maps)
        whole = composed(whole, taken == MapsTaken::AsWritten ? asWritten(server, maps, map) : map);
    return composed(whole, server.ownMap);
}

PlacedPaint placedPaintOf(const PaintServer& server, const std::vector<AffineMap>& maps) {
    return {.moves = server.moves,
            .maps = maps,
            .toPage =
                [&server, &maps] {
                    return PaintToPage{wholeMap(server, maps, MapsTaken::Exactly),
                                       wholeMap(server, maps, MapsTaken::AsWritten)};
                },
            .hasStops = !server.stops.empty()};
}

/// Decimals of the one map that places a held paint, and of what it places. Its scale, times the 32,767 pixels of the
/// paint's space that a page may show, stays well within a pixel, where four decimals would be off by more than one.
constexpr int kHeldPrecision = 10;

/// The attribute takes the place of the one on the server's element, so it has to repeat that.
std::string transformList(const PaintServer& server, const std::vector<AffineMap>& maps) {
    std::string list;
    for (const AffineMap& map : maps) {
        const AffineMap m = asWritten(server, maps, map);
        if (!list.empty()) list += ' ';
        appendTransform(list, "matrix", {m.a, m.d, m.b, m.e, m.c, m.f}, 4);
    }
    if (!list.empty() && !server.ownTransform.empty()) list += ' ';
    return list + server.ownTransform;
}

/// The one map of a held paint, as the transform list that takes the place of the server's own. A paint that keeps its
/// own axes may be stretched along the one that it does not vary along.
std::string heldTransformList(const AffineMap& map, PaintVaries varies) {
    const AffineMap m = withinViewerRange(map, varies);
    std::string list;
    appendTransform(list, "matrix", {m.a, m.d, m.b, m.e, m.c, m.f}, kHeldPrecision);
    return list;
}

/// That of the part of a gradient on the page; empty for one in the page's own space.
std::string partTransformList(const GradientOnPage& plan) {
    return plan.map ? heldTransformList(*plan.map, PaintVaries::AlongBoth) : std::string();
}

/// Writes what the element that refers to a server says of each plan but a part on the page, which has an element of
/// its own, and gives its transform list.
struct HeldAttributes {
    SVGElementWriter& element;
    const PaintServer& server;
    const std::vector<AffineMap>& maps;

    std::string operator()(const PaintAsItIs& /*plan*/) const { return transformList(server, maps); }
    std::string operator()(const MovedPaint& plan) const { return heldTransformList(plan.map, variationOf(server)); }
    std::string operator()(const MovedRing& plan) const {
        // The focus goes with the centre, unless the gradient names one.
        writeCentre(plan.centre);
        return heldTransformList(plan.map, variationOf(server));
    }
    std::string operator()(const StraightRings& plan) const {
        // A linear gradient takes its stops from a radial one that it refers to.
        const auto [start, end] = plan.rings;
        element.number("x1", start.x, kHeldPrecision)
            .number("y1", start.y, kHeldPrecision)
            .number("x2", end.x, kHeldPrecision)
            .number("y2", end.y, kHeldPrecision)
            .attribute("spreadMethod", "repeat")
            .attribute("gradientUnits", "userSpaceOnUse");
        return heldTransformList(plan.map, variationOf(server));
    }
    std::string operator()(const MovedEnds& plan) const {
        const auto [start, end] = writtenEnds(plan.ends.start, plan.ends.end, server.moves->spread);
        element.number("x1", start.x, kHeldPrecision)
            .number("y1", start.y, kHeldPrecision)
            .number("x2", end.x, kHeldPrecision)
            .number("y2", end.y, kHeldPrecision);
        return plan.map ? heldTransformList(*plan.map, variationOf(server)) : transformList(server, maps);
    }
    std::string operator()(const ScaledRing& plan) const {
        writeCentre(plan.centre);
        element.number("r", plan.radius, kHeldPrecision);
        return heldTransformList(plan.map, PaintVaries::AlongBoth);
    }

    void writeCentre(PointF centre) const {
        element.number("cx", centre.x, kHeldPrecision).number("cy", centre.y, kHeldPrecision);
    }
};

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
    const SVGId paint = defineTransformed(server, own, transform);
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

SVGId SVGPainter::defineTransformed(const PaintServer& server, SVGId paint, const PaintTransform& transform) {
    static const std::vector<AffineMap> kNoMaps;
    const std::vector<AffineMap>& maps = transform ? *transform : kNoMaps;
    const PointF pageHigh = {double(writer_.getWidth()), double(writer_.getHeight())};
    const HeldPaintPlan plan = planHeldPaint(placedPaintOf(server, maps), {0, 0}, pageHigh, kSVGHeldCoordinates);
    // A paint seen through no transform is the server itself, unless viewers would lose it so.
    if (!transform && std::holds_alternative<PaintAsItIs>(plan)) return paint;
    const SVGId id = nextSVGId();
    const auto defineReferring = [&](const auto& held) {
        const char* name = std::holds_alternative<StraightRings>(plan) ? "linearGradient" : server.elementName();
        SVGElementWriter element(defs_, name, id);
        element.href(paint);
        const std::string list = HeldAttributes{element, server, maps}(held);
        // A gradient that no map places has no transform list.
        const bool isPattern = server.kind == PaintServer::Kind::Pattern;
        if (!list.empty()) element.attribute(isPattern ? "patternTransform" : "gradientTransform", list);
        element.empty();
    };
    std::visit(PlanVisitor{[&](const GradientOnPage& part) { definePartOnPage(server, part, id); }, defineReferring},
               plan);
    return id;
}

void SVGPainter::definePartOnPage(const PaintServer& server, const GradientOnPage& plan, SVGId id) {
    // The part has stops of its own, in the colours of the stand-in that the server's id is.
    std::vector<SVGStop> stops = stopsBetween(server.stops, plan.part.from, plan.part.to, server.moves->spread);
    for (SVGStop& stop : stops) {
        if (paintsMask_ && server.writeWhite) stop.rgb = kWhite;
        if (paintsOpaquely_ && server.writeOpaque) stop.opacity = 1;
    }
    writeLinearGradient(defs_, id, plan.part.start, plan.part.end, stops, Spread::Pad, partTransformList(plan));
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
