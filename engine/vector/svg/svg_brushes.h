// Painting in SVG. A shape is written once, without paint and hence invisible, and is then painted by one "use"
// element for every layer of its colours.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "vector/held_paint.h"
#include "vector/paint_passes.h"
#include "vector/svg/element_writer.h"
#include "vector/svg/svg_gradients.h"
#include "vector/vector_writer.h"

namespace plotwerk {

/// The maps from paint to drawing of the transformed colours that a brush is seen through, in the order of a transform
/// list; none when there are no such colours.
using PaintTransform = std::optional<std::vector<AffineMap>>;

/// A gradient or a pattern among the document's definitions. If it could not be written, it paints nothing.
struct PaintServer {
    enum class Kind { LinearGradient, RadialGradient, Pattern };

    Kind kind;
    SVGId id = nextSVGId();
    std::string ownTransform;
    AffineMap ownMap{1, 0, 0, 0, 1, 0};  ///< What `ownTransform` says.
    /// How the paint may be moved within its space, before its own transform, where it may.
    std::optional<PaintMoves> moves;
    /// Of a gradient, whose part that a page far along it shows may stand for it.
    std::vector<SVGStop> stops;
    bool variesOnlyInX = false;
    bool isOpaque = false;              ///< Written, and covering every point of the plane opaquely.
    std::optional<int> transparency;    ///< Of every point, when it is written and that does not vary.
    bool variesInTransparency = false;  ///< Written, and known to let through more at some points than at others.
    /// Writes the paint made opaque, as the definition `id`, for a paint that is translucent anywhere. It is written
    /// when it is first needed.
    std::function<void(std::string& defs, SVGId id)> writeOpaque;
    /// Writes the paint in white with its own opacity, as the definition `id`, for a paint that is not opaque and whose
    /// opacity is known. It is written when a mask first needs it.
    std::function<void(std::string& defs, SVGId id)> writeWhite;

    /// The name of the element that defines the paint.
    const char* elementName() const;
};

/// What a stand-in of a paint keeps of it: its colours, or its opacity alone, in white.
enum class PaintTwin { Opaque, White };

/// The stand-ins of paints that a document's definitions hold, by the number of the paint's id.
using PaintTwins = std::map<std::pair<int64_t, PaintTwin>, SVGId>;

/// Writes the elements that paint one shape.
class SVGPainter {
public:
    /// Elements go to `out`, and the definitions that they need to `defs`, whose stand-ins `twins` lists. `writer`
    /// knows the dynamic colours.
    SVGPainter(const VectorWriter& writer, std::string& out, std::string& defs, PaintTwins& twins, SVGId shape)
        : writer_(writer), out_(out), defs_(defs), twins_(twins), shape_(shape) {}

    /// Leaves out the transparency of the shape's colours, which a group around the shape carries.
    SVGPainter& paintOpaquely(bool isOpaque) {
        paintsOpaquely_ = isOpaque;
        return *this;
    }
    void paintDefinition(int strokeColor, int fillColor);

    // For brushes: each paints a layer on the fill, the stroke or both, whichever is being painted.

    void writeUse(int color, const PaintTransform& transform);
    void paintReference(const PaintServer& server, const PaintTransform& transform);
    void writeClippedUse(SVGId clipPath, int color, const PaintTransform& transform);
    /// Paints `base` with an overlay that lights or darkens it, which `paintOverlay` paints.
    void paintLit(int base, const PaintTransform& transform, const std::function<void()>& paintOverlay);

    /// The dash code of the strokes that follow, or 0.
    int dash() const { return dash_; }
    void setDash(int code) { dash_ = code; }

private:
    /// The paint that `server`, as `paint`, is written as under `transform`: itself where viewers hold it so, else a
    /// definition of its own that they hold.
    SVGId defineTransformed(const PaintServer& server, SVGId paint, const PaintTransform& transform);
    /// Defines the part of a gradient that the page shows, which stands for `server`, as `id`.
    void definePartOnPage(const PaintServer& server, const GradientOnPage& plan, SVGId id);
    /// What stands for `server` in this painting: the paint itself, or a stand-in of it.
    SVGId paintOf(const PaintServer& server);
    SVGId twinOf(const PaintServer& server, PaintTwin kind);
    /// Writes a mask that lets through as much as `base` alone would, and returns its id.
    SVGId writeAlphaMask(int base, const PaintTransform& transform);
    void writeDashAttrs(SVGElementWriter& use) const;

    const VectorWriter& writer_;
    std::string& out_;
    std::string& defs_;
    PaintTwins& twins_;
    SVGId shape_;
    ShapeParts wanted_;
    int dash_ = 0;
    bool paintsOpaquely_ = false;  ///< For the base of a lit colour, or a mesh, whose group carries the transparency.
    /// For the mask of a lit colour, which is the alpha of its base alone. Viewers that know no alpha masks read a mask
    /// by its luminance, so the mask is painted in white, where both readings agree.
    bool paintsMask_ = false;
    ColorChain chain_;
};

class SVGBrush : public VectorBrush {
public:
    virtual void paint(SVGPainter& painter, const PaintTransform& transform) const = 0;
};

/// Where a zone colour splits the drawing. Its two clip paths wait until the size of the document is known.
struct ZoneSplit {
    bool byY;
    int coordinate;
    SVGId id = nextSVGId();

    SVGId clipUpTo() const { return id.withPrefix("lcp"); }
    SVGId clipBeyond() const { return id.withPrefix("ucp"); }
    void writeClipPaths(std::string& out, Size size) const;
};

std::unique_ptr<SVGBrush> makeSVGDashBrush(int color, int dashCode);
/// `color` with another colour over it, unless that is `kTransparent`.
std::unique_ptr<SVGBrush> makeSVGOverlayBrush(int color, int overlay);
/// A gradient or pattern, laid over `base` when there is one.
std::unique_ptr<SVGBrush> makeSVGServerBrush(PaintServer server, std::optional<int> base = std::nullopt);
std::unique_ptr<SVGBrush> makeSVGTransformedBrush(int color, const AffineMap& map);
std::unique_ptr<SVGBrush> makeSVGZoneBrush(const ZoneSplit& split, int colorBeyond, int colorUpTo);

}  // namespace plotwerk
