// The kinds of dynamic colour. Points are page points.
#pragma once

#include "vector/held_paint.h"
#include "vector/pdf/pdf_functions.h"
#include "vector/pdf/pdf_painter.h"

namespace plotwerk {

class PDFDashLineBrush final : public PDFBrush {
public:
    PDFDashLineBrush(int color, int dashCode) : color_(color), dashCode_(dashCode) {}
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    std::optional<int> constantTransparency(const VectorWriter& writer) const override {
        return writer.constantTransparency(color_);
    }
    bool variesInTransparency(const VectorWriter& writer) const override { return writer.variesInTransparency(color_); }

private:
    int color_;
    int dashCode_;
};

/// A colour with another one over it, which may be `kTransparent`.
class PDFOverlayBrush final : public PDFBrush {
public:
    PDFOverlayBrush(int color, int overlay) : color_(color), overlay_(overlay) {}
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    bool isSolid(const VectorWriter& writer) const override;
    std::optional<ColorOverlay> overlay() const override;
    std::optional<int> constantTransparency(const VectorWriter& writer) const override {
        return writer.constantTransparency(color_);
    }
    bool variesInTransparency(const VectorWriter& writer) const override { return writer.variesInTransparency(color_); }

private:
    int color_;
    int overlay_;
};

class PDFTransformedBrush final : public PDFBrush {
public:
    /// `colorMap` is as `Backend::transformedColor` has it.
    PDFTransformedBrush(int color, const AffineMap& colorMap);
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    bool isSolid(const VectorWriter& writer) const override { return writer.isSolid(color_); }
    std::optional<int> constantTransparency(const VectorWriter& writer) const override {
        return writer.constantTransparency(color_);
    }
    bool variesInTransparency(const VectorWriter& writer) const override { return writer.variesInTransparency(color_); }

private:
    int color_;
    AffineMap matrix_{1, 0, 0, 0, 1, 0};
};

class PDFXYZoneBrush final : public PDFBrush {
public:
    PDFXYZoneBrush(bool byY, int position, int colorBeyond, int colorUpTo)
        : byY_(byY), position_(position), colorBeyond_(colorBeyond), colorUpTo_(colorUpTo) {}
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    bool isSolid(const VectorWriter& writer) const override {
        return writer.isSolid(colorBeyond_) && writer.isSolid(colorUpTo_);
    }
    std::optional<int> constantTransparency(const VectorWriter& writer) const override {
        const std::optional<int> beyond = writer.constantTransparency(colorBeyond_);
        return beyond == writer.constantTransparency(colorUpTo_) ? beyond : std::nullopt;
    }
    bool variesInTransparency(const VectorWriter& writer) const override {
        return variesAcrossZones(writer, colorBeyond_, colorUpTo_);
    }

private:
    bool byY_;
    int position_;
    int colorBeyond_;
    int colorUpTo_;
};

/// Where the colours of a shading lie.
struct ShadingGeometry {
    /// The ellipse of a radial shading, as a colour gives it.
    struct Ellipse {
        int cx, cy, rx, ry;
    };

    static ShadingGeometry linear(PointF start, PointF end);
    /// A radial shading, whose numbers do not yet know the page.
    static ShadingGeometry radial(int cx, int cy, int rx, int ry);
    /// The same, with its numbers written for the page of `page` where that is known.
    static ShadingGeometry radialOver(const Ellipse& ellipse, std::optional<Size> page);

    PDFText entries;                  ///< Of the shading dictionary.
    std::optional<double> yScale;     ///< Stretches the circles of a radial shading into ellipses.
    std::optional<PaintMoves> moves;  ///< How the shading may move within its space, where it may.
    /// That place the colours: the ends, or the centre and radius, in pixels of the page.
    WrittenNumbers numbers;
    /// Of a radial shading, whose numbers are written for the page at its first paint.
    std::optional<Ellipse> ellipse;
};

/// What the stops of a gradient table hold.
enum class TableHolds { Colors, Brightnesses };

/// The table of a gradient, which the part that a page shows is cut from.
struct GradientTable {
    std::vector<int> stops;
    TableHolds holds;
};

/// A gradient, or the overlay that lights `baseColor`.
class PDFGradientBrush final : public PDFBrush {
public:
    /// A page may be painted with the part that it shows of the gradient of `table`, where the gradient has one.
    PDFGradientBrush(ShadingGeometry geometry, ShadingFunctions functions, std::optional<GradientTable> table,
                     std::optional<int> baseColor = std::nullopt)
        : geometry_(std::move(geometry)),
          functions_(std::move(functions)),
          table_(std::move(table)),
          baseColor_(baseColor) {}
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    std::optional<int> constantTransparency(const VectorWriter& writer) const override;
    bool variesInTransparency(const VectorWriter& writer) const override;
    /// The shading covers the base and extends its end colours over the whole plane.
    bool isSolid(const VectorWriter& /*writer*/) const override {
        return !functions_.channels.empty() && geometry_.yScale != 0.0 && !functions_.opacity &&
               functions_.transparency == 0;
    }

private:
    struct Shading {
        int object;
        std::optional<int> pattern;  ///< For shapes without a transform, which share it.
    };

    bool paintsShading() const { return !functions_.channels.empty() && geometry_.yScale != 0.0; }
    void paintShading(PDFPainter& painter, const PDFShape& shape);
    /// How the shading is written for `shape`, which `matrix` places it for.
    SharedPaintPlan planFor(const PDFShape& shape, const std::optional<AffineMap>& matrix, Size page) const;
    /// The map from the shading's space to that of the content, where it has one.
    std::optional<AffineMap> shadingMatrix(const std::optional<AffineMap>& transform) const;
    /// Paints the shape with the shading under `matrix`.
    void writeShading(PDFPainter& painter, const PDFShape& shape, const std::optional<AffineMap>& matrix);
    /// Paints the shape with the part of the gradient that its page shows.
    void writePart(PDFPainter& painter, const PDFShape& shape, const GradientOnPage& plan);
    std::unique_ptr<PDFGradientBrush> partBrush(PDFDocument& document, const GradientPart& part) const;
    void addShadings(PDFDocument& document);
    /// The pattern of the shading under `matrix`, shared by the shapes without a `transform`.
    int patternOf(Shading& shading, PDFDocument& document, const std::optional<AffineMap>& transform,
                  const std::optional<AffineMap>& matrix) const;

    ShadingGeometry geometry_;
    ShadingFunctions functions_;
    std::optional<GradientTable> table_;  ///< None for a part, which is not cut again.
    std::optional<int> baseColor_;
    std::unique_ptr<PDFGradientBrush> partOnPage_;  ///< For shapes without a transform, once they need it.
    std::optional<Shading> colors_;                 ///< None until the first paint.
    std::optional<Shading> mask_;                   ///< The opacity as grey levels, where it varies.
};

/// A form XObject, as a pattern shows it.
struct PatternForm {
    int xobject;
    Size size;
    bool isImage;          ///< Whether all that it shows is one image at its own size.
    int transparency = 0;  ///< From 0 (opaque) to 255, of each copy.
};

/// A pattern that repeats `form`, drawn at the size `tile`, with one tile's top-left corner at `origin`. It has only
/// the resources that it names.
int addFormPattern(PDFDocument& document, const PatternForm& form, Size tile, Point origin);

/// Repeats an image object. Without one it paints nothing.
class PDFPatternBrush final : public PDFBrush {
public:
    /// `pixels` are those of the image, which is none when they could not make one.
    PDFPatternBrush(std::optional<int> image, std::span<const int> pixels, Size tile, Point origin);
    void apply(PDFPainter& painter, const PDFShape& shape) override;
    bool isSolid(const VectorWriter& /*writer*/) const override { return tile_ && transparency_ == 0; }
    std::optional<int> constantTransparency(const VectorWriter& /*writer*/) const override { return transparency_; }
    bool variesInTransparency(const VectorWriter& /*writer*/) const override { return tile_ && !transparency_; }

private:
    /// A tile, with the pattern that shapes without a transform share.
    struct Tile {
        int image;
        std::optional<int> pattern;
    };

    int addPattern(PDFDocument& document, int image, const AffineMap& matrix) const;

    Size size_;
    Point origin_;
    std::optional<Tile> tile_;
    std::optional<int> transparency_;  ///< Of every pixel, when it does not vary.
    /// For a translucent tile: its pixels made opaque, and once they have been needed, their tile.
    std::vector<int> opaquePixels_;
    std::optional<Tile> opaqueTile_;
};

}  // namespace plotwerk
