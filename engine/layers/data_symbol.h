#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/array_view.h"
#include "base/color.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/shape.h"

namespace plotwerk {

/// The marker of a data point: nothing, a built-in shape, a polygon, an image file or another surface.
///
/// After it is set, `layoutLegend` gives it its image and `layoutChart` paints a shape into that, once. `paint` then
/// stamps the image wherever size and colours allow, and draws the shape afresh elsewhere.
class DataSymbol {
public:
    /// A shape code with its parameter bits. Colours of -1 are settled by `layoutChart`.
    void setSymbol(int shape, int width, int height, int fillColor, int edgeColor, int edgeWidth);
    void setSymbol(int shape, int size, int fillColor, int edgeColor, int edgeWidth) {
        setSymbol(shape, size, size, fillColor, edgeColor, edgeWidth);
    }
    /// x and y in turn, x from -500 to 500 and y from 0 (bottom) to 1000. Fewer than three points are an ellipse.
    void setSymbol(IntArray polygon, int size, int fillColor, int edgeColor);
    /// The symbol keeps the surface alive.
    void setSymbol(const DrawArea* image);
    void setSymbol(const char* fileName);
    /// Back to no symbol.
    void cleanUp() { *this = {}; }

    /// Makes the image, as a sub-surface of `surface`: the file's picture, or still blank for a shape.
    void layoutLegend(DrawArea* surface);
    void layoutChart(DrawArea* surface, int defaultFillColor, int defaultEdgeColor);

    /// The image, whose size is the symbol's. Null without a symbol and, unless it is the caller's, before layout.
    DrawArea* getSymbol() const { return userImage_ ? userImage_.get() : preparedImage_.get(); }

    /// Paints the symbol in the given size, centred on (cx, cy).
    void paint(DrawArea* area, int cx, int cy, int width, int height) const;
    /// Stamps the image of a shape larger than `area` with its top-left corner at `corner`, building only the part
    /// that `area` shows, and returns true. Leaves any other symbol to a merge of `getSymbol` and returns false, as it
    /// does once the parts built would have filled the whole image, if the raster can hold that.
    bool stampLargeShape(DrawArea& area, Point corner) const;
    /// The image as a legend key shows it, or null without one. It refers to this symbol, which must outlive it.
    std::unique_ptr<Shape> legendShape() const;

private:
    struct Look {
        int shape = 0;
        std::vector<int> outline;
        int fillColor = kAutoColor;
        int edgeColor = kAutoColor;
        int edgeWidth = 0;
    };
    class Painter;

    bool hasShape() const { return look_.shape != 0; }
    bool canStamp(const DrawArea& area, Size size) const;

    Look look_;
    Size size_;
    std::string fileName_;
    Ref<DrawArea> userImage_;
    Ref<DrawArea> preparedImage_;
    /// Pixels of the parts that `stampLargeShape` has built. Once they would fill the whole image, stamping that is
    /// cheaper.
    mutable int64_t partPixels_ = 0;
};

/// Fewer values than this in an outline stand for an ellipse.
inline constexpr int kMinOutlineSize = 6;

/// Draws an outline such as `DataSymbol::setSymbol` takes, stretched over the box whose top-left pixel is `corner`.
void paintOutline(DrawArea& area, IntArray outline, Point corner, Size size, int edgeColor, int fillColor);

}  // namespace plotwerk
