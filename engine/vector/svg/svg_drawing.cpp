// Lines, areas, text and pixel blocks.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"
#include "vector/glyph_runs.h"
#include "vector/svg/draw_svg_impl.h"
#include "vector/svg/svg_elements.h"
#include "vector/svg/xml_text.h"

namespace plotwerk {
namespace {

SVGElementWriter& writeStrokeWidth(SVGElementWriter& shape, int width) {
    return width == 1 ? shape : shape.integer("stroke-width", width);
}

/// A miter is what the document's style gives.
SVGElementWriter& writeJoin(SVGElementWriter& shape, LineJoin join) {
    return join == LineJoin::Bevel ? shape.attribute("stroke-linejoin", "bevel") : shape;
}

constexpr double kLargestHeldCoordinate = 1 << 22;

/// How many pixels of a page of this size fall on one pixel of any viewer, at the fewest. A viewer shows a page whose
/// side runs beyond what it holds only scaled down to what it holds, in the page's proportions.
double leastShrinkOf(Size size) {
    const double side = std::max(size.width, size.height);
    return std::max(side / kLargestHeldCoordinate, 1.0);
}

/// Where shapes may reach on a drawing of this size. Lines and rectangles that run far out are cut to it: nothing
/// further out can show.
struct PageReach {
    double left, top, right, bottom;
    double leastShrink;  ///< Of the page.

    explicit PageReach(Size size)
        : left(-kOffSurfaceReach),
          top(-kOffSurfaceReach),
          right(static_cast<double>(size.width) + kOffSurfaceReach),
          bottom(static_cast<double>(size.height) + kOffSurfaceReach),
          leastShrink(leastShrinkOf(size)) {}

    /// The largest coordinate that viewers hold on this page, as they show it.
    double held() const { return kLargestHeldCoordinate * leastShrink; }

    PointF nearest(PointF point) const { return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)}; }

    /// Whether the box from `low` to `high` reaches into this one.
    bool meets(PointF low, PointF high) const {
        return low.x <= right && high.x >= left && low.y <= bottom && high.y >= top;
    }
};

/// Viewers that hold coordinates in 24.8 fixed point wrap those beyond about 8.4 million pixels, as shown, round onto
/// the page. Values that are not finite are written as 0 instead, and are left to that.
bool runsFarOut(std::span<const PointF> points, const PageReach& reach) {
    const double held = reach.held();
    const auto isFinite = [](PointF point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    const auto isFar = [held](PointF point) { return std::abs(point.x) > held || std::abs(point.y) > held; };
    return std::ranges::all_of(points, isFinite) && std::ranges::any_of(points, isFar);
}

bool runsFarOut(PointF from, PointF to, const PageReach& reach) { return runsFarOut(std::array{from, to}, reach); }

/// Whether a path has a point or the box of an arc beyond what viewers hold; not when a value is not finite.
bool runsFarOut(std::span<const PathEdge> edges, const PageReach& reach) {
    bool isFar = false;
    for (const PathEdge& edge : edges) {
        std::array points = {edge.from, edge.to, edge.from, edge.to};
        if (edge.arc) {
            const PointF radii = {edge.arc->rx, edge.arc->ry};
            points[2] = edge.arc->centre - radii;
            points[3] = edge.arc->centre + radii;
        }
        if (!std::ranges::all_of(points, [](PointF point) { return std::isfinite(point.x) && std::isfinite(point.y); }))
            return false;
        isFar = isFar || runsFarOut(points, reach);
    }
    return isFar;
}

/// The fraction of the way from `from` to `to` at which `value` lies, also where the two lie further apart than a
/// double holds.
double fractionAt(double from, double to, double value) {
    if (const double step = to - from; std::isfinite(step)) return (value - from) / step;
    return (value / 2 - from / 2) / (to / 2 - from / 2);
}

/// The point `fraction` of the way from `from` to `to`. Ends too far apart for their difference to be held lie on
/// either side of 0, where weighing them cannot overflow.
PointF pointAlong(PointF from, PointF to, double fraction) {
    const auto along = [fraction](double start, double end) {
        const double step = end - start;
        return std::isfinite(step) ? start + step * fraction : start * (1 - fraction) + end * fraction;
    };
    return {along(from.x, to.x), along(from.y, to.y)};
}

/// The part of `chain` within `reach`. Where the chain leaves the reach and comes back, the part runs along the
/// edges of the reach instead, which lie far enough off the page not to show. A closed chain is cut as a polygon, whose
/// fill within the reach stays as it was.
std::vector<PointF> cutToReach(std::vector<PointF> chain, bool isClosed, const PageReach& reach) {
    struct Side {
        double PointF::*axis;
        double bound;
        bool keepsBelow;
    };
    const std::array sides = {Side{&PointF::x, reach.left, false}, Side{&PointF::x, reach.right, true},
                              Side{&PointF::y, reach.top, false}, Side{&PointF::y, reach.bottom, true}};
    std::vector<PointF> kept;
    for (const Side& side : sides) {
        if (chain.empty()) break;
        const auto isInside = [&side](PointF point) {
            return side.keepsBelow ? point.*side.axis <= side.bound : point.*side.axis >= side.bound;
        };
        const auto crossing = [&side](PointF from, PointF to) {
            PointF point = pointAlong(from, to, fractionAt(from.*side.axis, to.*side.axis, side.bound));
            point.*side.axis = side.bound;
            return point;
        };
        kept.clear();
        PointF previous = isClosed ? chain.back() : chain.front();
        if (!isClosed && isInside(previous)) kept.push_back(previous);
        for (const PointF point : std::span(chain).subspan(isClosed ? 0 : 1)) {
            if (isInside(point) != isInside(previous)) kept.push_back(crossing(previous, point));
            if (isInside(point)) kept.push_back(point);
            previous = point;
        }
        std::swap(chain, kept);
    }
    return chain;
}

/// Appends the points of the arc of `edge`, after its start, to `points`. The arc is split into chords that stray
/// from it by less than a twentieth of a pixel as the page can be shown, but where it lies beyond `reach` the chords
/// are left long. A quarter of an arc thus takes a few thousand chords at the most, however large the arc and the page.
void appendArcPoints(std::vector<PointF>& points, const PathEdge& edge, const PageReach& reach) {
    const PathArc& arc = *edge.arc;
    if (arc.rx <= 0 || arc.ry <= 0) return points.push_back(edge.to);
    // Angles run clockwise from 12 o'clock, as the arc's own do.
    const auto angleOf = [&arc](PointF point) {
        return std::atan2((point.x - arc.centre.x) / arc.rx, (arc.centre.y - point.y) / arc.ry);
    };
    const auto pointAt = [&arc](double angle) {
        return PointF{arc.centre.x + arc.rx * std::sin(angle), arc.centre.y - arc.ry * std::cos(angle)};
    };
    constexpr double kTurn = 2 * std::numbers::pi;
    double sweep = kTurn;
    if (!coincide(edge.from, edge.to)) {
        sweep = std::fmod(angleOf(edge.to) - angleOf(edge.from), kTurn);
        if (sweep < 0) sweep += kTurn;
        if (sweep == 0) return points.push_back(edge.to);
    } else if (!arc.isLarge) {
        return;
    }
    if (arc.isReversed) sweep -= kTurn;

    constexpr double kShownTolerance = 0.05;
    constexpr int kDeepestSplit = 16;
    const double tolerance = kShownTolerance * reach.leastShrink;
    const double radius = std::max(arc.rx, arc.ry);
    const auto split = [&](const auto& self, double start, double end, int depth) -> void {
        const PointF from = pointAt(start);
        const PointF to = pointAt(end);
        const double bulge = 2 * radius * std::pow(std::sin((end - start) / 4), 2);
        const PointF low = PointF{std::min(from.x, to.x), std::min(from.y, to.y)} - PointF{bulge, bulge};
        const PointF high = PointF{std::max(from.x, to.x), std::max(from.y, to.y)} + PointF{bulge, bulge};
        if (bulge <= tolerance || depth == kDeepestSplit || !reach.meets(low, high)) return points.push_back(to);
        self(self, start, (start + end) / 2, depth + 1);
        self(self, (start + end) / 2, end, depth + 1);
    };
    const double start = angleOf(edge.from);
    const int quarters = static_cast<int>(std::ceil(std::abs(sweep) / (kTurn / 4)));
    for (int i = 0; i < quarters; ++i)
        split(split, start + sweep * i / quarters, start + sweep * (i + 1) / quarters, 0);
    points.back() = edge.to;
}

/// The pen runs of a path, its arcs split into chords, each cut to `reach`.
std::vector<std::vector<PointF>> cutRunsToReach(std::span<const PathEdge> edges, bool isClosed,
                                                const PageReach& reach) {
    std::vector<std::vector<PointF>> runs;
    const PathEdge* previous = nullptr;
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) runs.push_back({edge.from});
        if (edge.arc) {
            appendArcPoints(runs.back(), edge, reach);
        } else if (!coincide(edge.from, edge.to)) {
            runs.back().push_back(edge.to);
        }
        previous = &edge;
    }
    for (auto& run : runs) run = cutToReach(std::move(run), isClosed, reach);
    std::erase_if(runs, [](const auto& run) { return run.size() < 2; });
    return runs;
}

/// Writes `runs` as the path data of `path`.
void writeRunsData(SVGElementWriter& path, std::span<const std::vector<PointF>> runs, bool isClosed) {
    path.beginValue("d");
    const char* move = "M";
    for (const auto& run : runs) {
        path << std::exchange(move, " M") << run.front();
        for (const PointF point : std::span(run).subspan(1)) path << " L" << point;
    }
    if (isClosed && !runs.empty()) path << " Z";
    path.endValue();
}

/// Writes `points` into the attribute value begun last.
void writePoints(SVGElementWriter& shape, std::span<const PointF> points) {
    const char* separator = "";
    for (const PointF point : points) {
        shape << separator << roundCoordinate(point.x) << " " << roundCoordinate(point.y);
        separator = " ";
    }
}

/// The part of a line that lies within a page's reach.
struct LinePart {
    PointF from, to;
    double before;  ///< The fraction of the line's length before the part.
};

/// The part of the line from `from` to `to` within `reach`; none when the line passes outside. An end of the part
/// where the line crosses an edge of the reach lies on that edge, even on a line so long that fractions of it cannot
/// tell points near the page apart.
std::optional<LinePart> partWithin(const PageReach& reach, PointF from, PointF to) {
    double enter = 0;
    double leave = 1;
    PointF entry = from;
    PointF exit = to;
    const auto cut = [&](double PointF::*axis, double low, double high) {
        const double start = from.*axis;
        const double end = to.*axis;
        if (start == end) return start >= low && start <= high;
        const bool rises = start < end;
        const double atLow = fractionAt(start, end, low);
        const double atHigh = fractionAt(start, end, high);
        if (const double in = rises ? atLow : atHigh; in > enter) {
            enter = in;
            entry = pointAlong(from, to, in);
            entry.*axis = rises ? low : high;
        }
        if (const double out = rises ? atHigh : atLow; out < leave) {
            leave = out;
            exit = pointAlong(from, to, out);
            exit.*axis = rises ? high : low;
        }
        return enter <= leave;
    };
    if (!cut(&PointF::x, reach.left, reach.right) || !cut(&PointF::y, reach.top, reach.bottom)) return std::nullopt;
    return LinePart{entry, exit, enter};
}

/// How far from its origin the glyphs of `run` may show, at the most: within a few sizes of the font of where their
/// advance boxes say.
double reachOfGlyphs(const VectorGlyphRun& run) {
    const double size = std::max(run.face.getPixelSize(), 1);
    double reach = 4 * size * (static_cast<double>(run.glyphs.size()) + 1);
    for (const Glyph& glyph : run.glyphs)
        reach += std::abs(glyph.x1 - glyph.x0) + std::abs(glyph.xOffset) + std::abs(glyph.yOffset);
    return reach;
}

}  // namespace

bool DrawSVGImpl::liesFarOutOfSight(PointF low, PointF high) const {
    const PageReach reach(largestSize());
    return runsFarOut(low, high, reach) && !reach.meets(low, high);
}

SVGElementWriter DrawSVGImpl::startShape(std::string_view name) {
    std::string& out = bodyEnd();
    lastShape_ = nextSVGId();
    return {out, name, lastShape_};
}

void DrawSVGImpl::paintShape(int strokeColor, int fillColor) {
    SVGPainter(*this, body_.end(), defs_.elements, defs_.twins, lastShape_)
        .paintOpaquely(paintsOpaquely())
        .paintDefinition(strokeColor, fillColor);
}

void DrawSVGImpl::openGroup(int transparency) {
    groupClip_ = nextSVGId();
    SVGElementWriter(bodyEnd(), "g")
        .url("clip-path", groupClip_)
        .number("opacity", (255 - transparency) / 255.0, 4)
        .open();
}

void DrawSVGImpl::closeGroup(std::span<const PathEdge> outline) {
    bodyEnd() += "</g>";
    SVGElementWriter(defs_.elements, "clipPath", groupClip_).open();
    SVGElementWriter path(defs_.elements, "path");
    // A clip takes in what each of its runs encloses, as a fill does, so a run that reaches far out is cut as a
    // polygon.
    if (const PageReach reach(largestSize()); runsFarOut(outline, reach)) {
        writeRunsData(path, cutRunsToReach(outline, true, reach), false);
    } else if (!outline.empty()) {
        writePathData(path, outline, false);
    }
    path.empty();
    defs_.elements += "</clipPath>";
}

void DrawSVGImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    PointF from = toPage(x1, y1);
    PointF to = toPage(x2, y2);
    double dashOffset = 0;  // How much of a dashed line's pattern lies before the part that is written.
    if (const PageReach reach(largestSize()); runsFarOut(from, to, reach)) {
        const auto part = partWithin(reach, from, to);
        if (!part) return;
        // Viewers hold the offset in single precision, so it is kept within one round of the pattern.
        if (const int period = dashPeriodOf(color); period > 0) {
            const double length = std::hypot(to.x - from.x, to.y - from.y);
            const double before = std::isfinite(length) ? part->before * length
                                                        : std::hypot(part->from.x - from.x, part->from.y - from.y);
            dashOffset = std::fmod(before, period);
        }
        from = part->from;
        to = part->to;
    }
    SVGElementWriter shape = startShape("line");
    shape.coordinate("x1", from.x).coordinate("y1", from.y).coordinate("x2", to.x).coordinate("y2", to.y);
    if (dashOffset > 0) shape.number("stroke-dashoffset", dashOffset);
    writeStrokeWidth(shape, width).empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::paintPolyLine(std::span<const PointF> points, bool isClosed, int color, int width) {
    lastShape_ = nextSVGId();
    SVGElementWriter shape(body_.end(), isClosed ? "polygon" : "polyline", lastShape_);
    writeJoin(writeStrokeWidth(shape, width), joinOf(width)).beginValue("points");
    if (const PageReach reach(largestSize()); runsFarOut(points, reach)) {
        writePoints(shape, cutToReach({points.begin(), points.end()}, isClosed, reach));
    } else {
        writePoints(shape, points);
    }
    shape.endValue().empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::paintPath(std::span<const PathEdge> edges, bool isClosed, int strokeColor, int fillColor,
                            LineJoin join) {
    SVGElementWriter shape = startShape("path");
    writeJoin(shape.attribute("stroke-linecap", "butt"), join);
    if (const PageReach reach(largestSize()); runsFarOut(edges, reach)) {
        writeRunsData(shape, cutRunsToReach(edges, isClosed, reach), isClosed);
    } else {
        writePathData(shape, edges, isClosed);
    }
    shape.empty();
    paintShape(strokeColor, fillColor);
}

void DrawSVGImpl::paintOver(int fillColor) { paintShape(kTransparent, fillColor); }

void DrawSVGImpl::paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                            int fillColor) {
    // Rounded corners are cut off with the sides they join only when they stay out of sight with them.
    const int largestRadius = std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft});
    if (const PageReach reach(largestSize());
        largestRadius <= kOffSurfaceReach && runsFarOut(topLeft, bottomRight, reach)) {
        topLeft = reach.nearest(topLeft);
        bottomRight = reach.nearest(bottomRight);
    }
    SVGElementWriter shape = startShape(radii.allEqual() ? "rect" : "path");
    if (radii.allEqual()) {
        shape.box(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        if (radii.topLeft > 0) shape.integer("rx", radii.topLeft);
    } else {
        writeRoundedRectData(shape, topLeft, bottomRight, radii);
    }
    shape.empty();
    paintShape(strokeColor, fillColor);
}

void DrawSVGImpl::paintTextRun(const VectorGlyphRun& run) {
    const PointF origin = {static_cast<double>(run.origin.x), static_cast<double>(run.origin.y)};
    const double reach = reachOfGlyphs(run);
    if (liesFarOutOfSight(origin - PointF{reach, reach}, origin + PointF{reach, reach})) return;
    SVGElementWriter shape = startShape("text");
    shape << " style=\"font-family:'" << escapeCssString(run.face.getFamilyName())
          << "';font-size:" << run.face.getPixelSize() << "px;";
    if (run.face.isItalic()) shape << "font-style:italic;";
    if (run.face.isBold()) shape << "font-weight:bold;";
    (shape << "\"").integer("x", run.origin.x).integer("y", run.origin.y).open();
    appendTextContent(body_.end(), run.glyphs);
    body_.end() += "</text>";
    paintShape(kTransparent, run.color);
}

void DrawSVGImpl::mergeBitMap(std::span<const int> pixels, int width, int x, int y) {
    if (width < 1 || width > countOf(pixels)) return;
    const int height = countOf(pixels) / width;
    if (liesFarOutOfSight({static_cast<double>(x), static_cast<double>(y)},
                          {static_cast<double>(x) + width, static_cast<double>(y) + height}))
        return;
    nqv::ostrstream png;
    if (DrawArea::encodePNG(png, pixels.data(), width, height)) {
        writeImage(bodyEnd(), {x, y}, {{width, height}, DrawArea::getMediaType(kPngImage), png.view()});
    }
}

}  // namespace plotwerk
