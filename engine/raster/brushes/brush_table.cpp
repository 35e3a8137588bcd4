/*
 * Turns dynamic colours into plain ones by following brush after brush, counting the depth so that
 * a colour that leads back to itself ends as transparent.
 */
#include "raster/brushes/brush_table.h"

#include <algorithm>

namespace plotwerk {
namespace {

size_t brushIndex(Pixel color) { return color & kColorIndexMask; }

}  // namespace

void Paint::fillSpan(int x, int y, std::span<Pixel> out) const {
    if (isPlain()) return std::fill(out.begin(), out.end(), color_);
    brush_->fillSpan(x, y, out, depth_);
    if (brush_->givesOnlyPlainColors()) return;
    for (Pixel& color : out) {
        // Resolves at the pixel's own position, so `x` must advance past plain pixels too.
        if (!isPlainPixel(color)) color = resolveFurther(color, x, y);
        ++x;
    }
}

Pixel Paint::resolveFurther(Pixel color, int x, int y) const { return table_->resolve(color, x, y, depth_); }

void BrushTable::setBrush(int id, std::unique_ptr<ColorBrush> brush) {
    const size_t index = brushIndex(colorBits(id));
    if (index >= brushes_.size()) brushes_.resize(index + 1);
    brushes_[index] = std::move(brush);
}

Paint BrushTable::lookUp(Pixel color, int depth) const {
    if (isDynamicColor(toColor(color)) && depth < kMaxDepth) {
        const size_t index = brushIndex(color);
        for (const BrushTable* table = this; table; table = table->parent_) {
            if (index < table->brushes_.size() && table->brushes_[index]) {
                // The nearest table that defines the colour wins. Even a parent's brush gets this
                // table, so the colours it gives are looked up here first.
                return Paint(*table->brushes_[index], *this, depth + 1);
            }
        }
    }
    return Paint(kTransparentPixel);
}

}  // namespace plotwerk
