#pragma once

#include <memory>
#include <span>
#include <vector>

#include "raster/pixel.h"

namespace plotwerk {

/// What a dynamic colour stands for: a colour that varies from pixel to pixel.
///
/// `depth` counts the brushes that are being asked on behalf of one pixel, this one included. A brush that is built on
/// another colour hands it on, which ends colours that depend on themselves.
class ColorBrush {
public:
    virtual ~ColorBrush() = default;

    /// The result may be another dynamic colour. It may depend on the pixels that were asked for before.
    virtual Pixel getColor(int x, int y, int depth) = 0;
    /// The same for the pixels from (x, y) rightwards.
    virtual void fillSpan(int x, int y, std::span<Pixel> out, int depth) = 0;
    /// Whether every colour that the brush gives is plain, so that none of its spans needs resolving further.
    virtual bool givesOnlyPlainColors() const { return false; }
};

/// A base for brushes that know nothing quicker than to fill a span pixel by pixel. It saves them the virtual calls.
template <class Derived>
class PerPixelBrush : public ColorBrush {
public:
    void fillSpan(int x, int y, std::span<Pixel> out, int depth) final {
        for (Pixel& pixel : out) pixel = static_cast<Derived*>(this)->Derived::getColor(x++, y, depth);
    }
};

class BrushTable;

/// A colour that has been looked up once for painting many pixels. It is valid until a brush is redefined.
class Paint {
public:
    /// `color` must be plain.
    explicit Paint(Pixel color) : color_(color) {}
    /// `table` resolves the dynamic colours that the brush gives.
    Paint(ColorBrush& brush, const BrushTable& table, int depth = 1) : brush_(&brush), table_(&table), depth_(depth) {}

    bool isPlain() const { return brush_ == nullptr; }
    /// Whether this is the transparent colour, which paints nothing.
    bool isNone() const { return isPlain() && color_ == kTransparentPixel; }
    /// Only for a plain paint.
    Pixel color() const { return color_; }

    /// The plain colour at a pixel.
    Pixel at(int x, int y) const {
        if (isPlain()) return color_;
        const Pixel color = brush_->getColor(x, y, depth_);
        return isPlainPixel(color) ? color : resolveFurther(color, x, y);
    }
    /// The plain colours from (x, y) rightwards.
    void fillSpan(int x, int y, std::span<Pixel> out) const;

private:
    Pixel resolveFurther(Pixel color, int x, int y) const;

    Pixel color_ = kTransparentPixel;
    ColorBrush* brush_ = nullptr;
    const BrushTable* table_ = nullptr;
    int depth_ = 0;
};

/// The dynamic colours of one raster.
class BrushTable {
public:
    /// The longest chain of brushes that one pixel's colour may pass through. Beyond it the colour is transparent.
    static constexpr int kMaxDepth = 20;

    /// Replaces what the dynamic colour `id` stood for.
    void setBrush(int id, std::unique_ptr<ColorBrush> brush);
    /// Colours that are not defined here are looked up in `parent`.
    void inheritFrom(const BrushTable* parent) { parent_ = parent; }

    /// A special value that is not a defined dynamic colour gives the transparent colour. `depth` is that of the brush
    /// that is asking, if any.
    Paint paint(Pixel color, int depth = 0) const { return isPlainPixel(color) ? Paint(color) : lookUp(color, depth); }
    Pixel resolve(Pixel color, int x, int y, int depth = 0) const { return paint(color, depth).at(x, y); }

private:
    Paint lookUp(Pixel color, int depth) const;

    std::vector<std::unique_ptr<ColorBrush>> brushes_;
    const BrushTable* parent_ = nullptr;
};

}  // namespace plotwerk
