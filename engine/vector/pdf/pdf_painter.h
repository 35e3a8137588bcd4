#pragma once

#include <functional>
#include <optional>

#include "vector/paint_passes.h"
#include "vector/pdf/pdf_document.h"
#include "vector/vector_writer.h"

namespace plotwerk {

/// What a brush is asked to paint.
struct PDFShape {
    std::string_view path;  ///< The operators that construct a path, or a whole text object.
    bool isText = false;    ///< Text paints itself and takes no painting operator.
    /// From the space of the paint to that of the content (y up), when a transformed colour lies in between.
    std::optional<AffineMap> transform;
    /// How much of the dash pattern lies before the start of the path, in pixels: that of a line cut off before it.
    double dashPhase = 0;
};

/// Writes the operators that paint one shape. Every layer leaves the graphics state as it found it.
class PDFPainter {
public:
    /// `writer` knows the dynamic colours and the size of the drawing.
    PDFPainter(const VectorWriter& writer, PDFDocument& document, PDFText& out)
        : writer_(writer), document_(document), out_(out) {}

    void paintPath(const PDFShape& shape, int strokeColor, int fillColor);

    // For brushes: each paints a layer on the fill, the stroke or both, whichever is being painted.

    void paintWithColor(const PDFShape& shape, int color);
    /// `graphicsState` makes the layer translucent.
    void paintWithPattern(const PDFShape& shape, int pattern, std::optional<int> graphicsState = std::nullopt);
    /// Paints `base` with an overlay that lights or darkens it, which `paintOverlay` paints with the painter it is
    /// given.
    void paintLit(const PDFShape& shape, int base, const std::function<void(PDFPainter&)>& paintOverlay);

    /// Whether the layers that follow leave out their transparency, because they make up the base of a lit colour
    /// that its group makes translucent as a whole.
    bool paintsOpaquely() const { return paintsOpaquely_; }
    /// Leaves out the transparency of the shape's colours, which a group around the shape carries.
    PDFPainter& paintOpaquely(bool isOpaque) {
        paintsOpaquely_ = isOpaque;
        return *this;
    }

    /// The dash code of the strokes that follow, or 0.
    int dash() const { return dash_; }
    void setDash(int code) { dash_ = code; }

    PDFDocument& document() const { return document_; }
    Size drawingSize() const { return {writer_.getWidth(), writer_.getHeight()}; }

private:
    /// Which of a shape's colours an operator sets.
    enum class PaintedPart { Fill, Stroke };
    /// Whether the transparency of a lit colour's base is the same throughout.
    enum class BaseOpacity { Constant, Varies };

    /// One that paints the same parts of the same shape into `out`.
    PDFPainter subPainter(PDFText& out) const;
    /// `paintLit` of a base that lets some of what is below show through.
    void paintLitOverTranslucent(const PDFShape& shape, int base, BaseOpacity opacity,
                                 const std::function<void(PDFPainter&)>& paintOverlay);
    /// The graphics state whose soft mask is the alpha of `base` on the shape, painted with the dash `dash`.
    int baseAlphaMask(const PDFShape& shape, int base, int dash);
    void paintPlain(const PDFShape& shape, int strokeColor, int fillColor);
    void setColor(int color, PaintedPart part);
    void writeDash(double phase);
    void finishLayer(const PDFShape& shape, ShapeParts parts);

    const VectorWriter& writer_;
    PDFDocument& document_;
    PDFText& out_;
    ShapeParts wanted_;
    int dash_ = 0;
    bool paintsOpaquely_ = false;
    /// Whether the layers that follow make the mask of a lit colour, which is the alpha of its base alone.
    bool paintsMask_ = false;
    ColorChain chain_;
};

class PDFBrush : public VectorBrush {
public:
    /// A brush may add its objects to the document as late as this.
    virtual void apply(PDFPainter& painter, const PDFShape& shape) = 0;
};

}  // namespace plotwerk
