#include "vector/svg/svg_brushes.h"

#include "base/color.h"
#include "vector/dash_pattern.h"
#include "vector/shading.h"
#include "vector/svg/svg_elements.h"

namespace plotwerk {
namespace {

/// Makes a brush of a function (painter, transform).
template <class Paint>
std::unique_ptr<SVGBrush> makeBrush(Paint paint) {
    class Brush final : public SVGBrush {
    public:
        explicit Brush(Paint function) : paint_(std::move(function)) {}
        void paint(SVGPainter& painter, const PaintTransform& transform) const override { paint_(painter, transform); }

    private:
        Paint paint_;
    };
    return std::make_unique<Brush>(std::move(paint));
}

std::string joinTransforms(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + ' ' + second;
}

/// Empty when the map has no inverse.
std::string makeInverseMatrix(const AffineMap& map) {
    std::string text;
    if (const auto m = paintToDrawing(map)) appendTransform(text, "matrix", {m->a, m->d, m->b, m->e, m->c, m->f}, 4);
    return text;
}

}  // namespace

void SVGPainter::paintDefinition(int strokeColor, int fillColor) {
    if (!writer_.findBrush(fillColor) && !writer_.findBrush(strokeColor)) {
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
    SVGElementWriter use(out_, "use");
    use.href(shape_);
    if (wanted_.fill) use.color("fill", color);
    if (wanted_.stroke && transparencyOf(color) != 255) writeDashAttrs(use.color("stroke", color));
    use.empty();
}

void SVGPainter::paintReference(const PaintServer& server, const PaintTransform& transform) {
    const SVGId paint = transform ? defineTransformed(server, *transform) : server.id;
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

SVGId SVGPainter::defineTransformed(const PaintServer& server, const std::string& transform) {
    const bool isPattern = server.kind == PaintServer::Kind::Pattern;
    const char* gradient = server.kind == PaintServer::Kind::LinearGradient ? "linearGradient" : "radialGradient";
    const SVGId id = nextSVGId();
    // The attribute takes the place of the one on the element referred to, so it has to repeat that.
    SVGElementWriter(defs_, isPattern ? "pattern" : gradient, id)
        .href(server.id)
        .attribute(isPattern ? "patternTransform" : "gradientTransform", joinTransforms(transform, server.ownTransform))
        .empty();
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
    const double at = coordinate;
    if (byY) {
        writeClipRect(out, clipUpTo(), 0, 0, size.width, at);
        writeClipRect(out, clipBeyond(), 0, at, size.width, size.height - at);
    } else {
        writeClipRect(out, clipUpTo(), 0, 0, at, size.height);
        writeClipRect(out, clipBeyond(), at, 0, size.width - at, size.height);
    }
}

std::unique_ptr<SVGBrush> makeSVGDashBrush(int color, int dashCode) {
    return makeBrush([=](SVGPainter& painter, const PaintTransform& transform) {
        if (painter.dash() == 0) painter.setDash(dashCode);
        painter.writeUse(color, transform);
    });
}

std::unique_ptr<SVGBrush> makeSVGOverlayBrush(int color, int overlay) {
    return makeBrush([=](SVGPainter& painter, const PaintTransform& transform) {
        painter.writeUse(color, transform);
        if (!isTransparent(overlay)) painter.writeUse(overlay, transform);
    });
}

std::unique_ptr<SVGBrush> makeSVGServerBrush(PaintServer server, std::optional<int> base) {
    return makeBrush([server = std::move(server), base](SVGPainter& painter, const PaintTransform& transform) {
        if (base) painter.writeUse(*base, transform);
        painter.paintReference(server, transform);
    });
}

std::unique_ptr<SVGBrush> makeSVGTransformedBrush(int color, const AffineMap& map) {
    return makeBrush([color, matrix = makeInverseMatrix(map)](SVGPainter& painter, const PaintTransform& transform) {
        painter.writeUse(color, joinTransforms(matrix, transform.value_or("")));
    });
}

std::unique_ptr<SVGBrush> makeSVGZoneBrush(const ZoneSplit& split, int colorBeyond, int colorUpTo) {
    return makeBrush([=](SVGPainter& painter, const PaintTransform& transform) {
        const int outerDash = painter.dash();
        painter.writeClippedUse(split.clipBeyond(), colorBeyond, transform);
        painter.setDash(outerDash);
        painter.writeClippedUse(split.clipUpTo(), colorUpTo, transform);
    });
}

}  // namespace plotwerk
