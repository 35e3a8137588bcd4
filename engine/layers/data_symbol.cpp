/*
 * Paints markers for data points, legend keys and symbols in text. A setter resets the symbol,
 * layoutLegend makes its image, and layoutChart settles the colours and paints a shape into that
 * image. After that, paint draws the shape afresh, stamps only the visible part of a large one, or
 * merges the finished image. Shapes are drawn by Painter in each of these ways, so they share one
 * geometry.
 */
#include "layers/data_symbol.h"

#include <algorithm>
#include <cstdint>

#include "base/strings.h"
#include "chart/chart.h"
#include "draw/draw_bmp.h"
#include "layers/data_values.h"
#include "layers/temporary_colors.h"
#include "text/markup/text_symbol.h"

namespace plotwerk {
namespace {

/// Far larger than any picture, and small enough for the proportions of a shape to be worked out in ints.
constexpr int kMaxSymbolSize = 1 << 24;
// Both axes of an outline span this many units, so a box's span divided by it is the scale.
constexpr double kOutlineUnits = 1000;
/// How far, besides its edge width, a shape painted in part reaches beyond what shows of it.
constexpr int kCutMargin = 8;

// (position, brightness in 1/1024) pairs.
constexpr int kDarkRim[] = {0, 1024, 208, 1024, 256, 640};
// Starts to darken earlier than kDarkRim, at 180 instead of 208, but eases in and ends darker, at
// 384/1024 of the brightness.
constexpr int kSoftDarkRim[] = {0, 1024, 180, 1024, 200, 980, 220, 930, 240, 800, 256, 384};
constexpr int kInnerGlow[] = {0, 1024, 256, 512};
// Values above 1024 lighten: this goes from four times the brightness down to half.
constexpr int kSpotLight[] = {0, 4096, 256, 512};
constexpr int kLitFromBelow[] = {0, 384, 176, 1000, 256, 1280};

/// These shapes are symmetric only about a centre pixel.
bool needsOddSize(int shape) {
    // An even size has no centre pixel. With size 10 the radius is 5 and the centre 5, so the far
    // end would be pixel 10, one beyond the last pixel 9.
    return shape == kCircleShape || shape == kCrossShape || shape == kGlassSphereShape || shape == kGlassSphere2Shape ||
           shape == kSolidSphereShape;
}

/// White at three quarters of the fill's opacity.
int highlightColorFor(int fillColor) {
    // A fill that is no plain colour counts as opaque. Transparency 0 then becomes 255 - 255 * 191
    // / 255 = 64.
    const int transparency = isPlainColor(fillColor) ? transparencyOf(colorBits(fillColor)) : 0;
    return toColor(packColor(255 - (255 - transparency) * 191 / 255, 255, 255, 255));
}

// Widened before multiplying, because the largest symbol has 2^48 pixels, far more than an int
// holds.
int64_t pixelsOf(Size size) { return int64_t{size.width} * size.height; }

void paintCentered(DrawArea& image, DrawArea* target, Point center, Size size) {
    image.clone(target, center.x, center.y, kCenter, size.width, size.height, 1, 1.0);
}

// A symbol within text. The constructor both lays it out and paints it, so its image is ready for
// getSymbol from the start.
class DataTextSymbol final : public TextSymbol {
public:
    DataTextSymbol(DrawArea* surface, const TextSymbolStyle& style) {
        const int edgeColor = style.edgeColor == kAutoColor ? style.color : style.edgeColor;
        symbol_.setSymbol(style.shape, style.width, style.height, style.color, edgeColor, 1);
        // Makes the image as well, because layoutChart runs layoutLegend when there is none yet.
        symbol_.layoutChart(surface, style.color, edgeColor);
    }

    DrawArea* getSymbol() const override { return symbol_.getSymbol(); }

    void draw(DrawArea* surface, int x, int y, int alignment) const override {
        const DrawArea* image = getSymbol();
        if (!image) return;
        // stampLargeShape wants a top-left corner, so the alignment is taken off here, in 64 bits
        // to avoid overflow near the ends of int.
        const Point corner{clampToInt(int64_t{x} - DrawArea::alignX(image->getWidth(), alignment)),
                           clampToInt(int64_t{y} - DrawArea::alignY(image->getHeight(), alignment))};
        // False means that nothing has been drawn yet, so the whole image is merged instead.
        if (!symbol_.stampLargeShape(*surface, corner)) surface->merge(image, x, y, alignment, 0);
    }

private:
    DataSymbol symbol_;
};

}  // namespace

/// Draws a shape into one box.
class DataSymbol::Painter {
public:
    Painter(DrawArea& area, const Look& look, Point corner, Size size)
        : area_(area),
          look_(look),
          corner_(corner),
          size_(size),
          radius_{size.width / 2, size.height / 2},
          center_(corner + radius_) {}

    void paint() {
        switch (look_.shape) {
            case kSquareShape: return paintSquare();
            case kCrossShape: return paintCross();
            case kDiagonalCrossShape: return paintDiagonalCross();
            case kGlassSphereShape: return paintGlassSphere();
            case kGlassSphere2Shape: return paintGlassSphere2();
            case kSolidSphereShape: return paintSolidSphere();
            default: return paintByOutline();
        }
    }

private:
    // Coordinates include the last pixel: corner 0 and width 11 give 10.
    int right() const { return corner_.x + size_.width - 1; }
    int bottom() const { return corner_.y + size_.height - 1; }
    // Without an edge width the edge takes the fill colour, so the outermost pixels blend into the
    // shape.
    int edgeColor() const { return look_.edgeWidth < 1 ? look_.fillColor : look_.edgeColor; }

    // Crosses have no area to fill: they are drawn in the fill colour, with the edge width as the
    // line's thickness.
    void stroke(int x1, int y1, int x2, int y2) { area_.line(x1, y1, x2, y2, look_.fillColor, look_.edgeWidth); }

    void paintEllipse(Point center, Point radius, int edgeColor, int edgeWidth, int fillColor) {
        area_.paintRing(center.x, center.y, radius.x, radius.y, 0, 0, edgeColor, edgeColor, edgeWidth, fillColor, false,
                        false);
    }

    void paintSquare() {
        const int effect = look_.edgeWidth < 1 ? 0 : Chart::flatBorder(look_.edgeWidth);
        area_.rect(corner_.x, corner_.y, right(), bottom(), edgeColor(), look_.fillColor, effect);
    }

    void paintCross() {
        // Ending at centre plus radius makes both halves of an arm equally long. For size 11 the
        // arm runs from 0 to 10 about pixel 5.
        stroke(center_.x, corner_.y, center_.x, center_.y + radius_.y);
        stroke(corner_.x, center_.y, center_.x + radius_.x, center_.y);
    }

    void paintDiagonalCross() {
        stroke(corner_.x, corner_.y, right(), bottom());
        stroke(corner_.x, bottom(), right(), corner_.y);
    }

    void paintByOutline() {
        if (countOf(look_.outline) < kMinOutlineSize) {
            paintEllipse(center_, radius_, edgeColor(), look_.edgeWidth, look_.fillColor);
        } else {
            paintOutline(area_, look_.outline, corner_, size_, edgeColor(), look_.fillColor);
        }
    }

    // Each shading takes the colour made by the one before as its base, so a single disc shows
    // both the dark rim and the glow. The highlight has to come last to lie on top.
    void paintGlassSphere() {
        const int body = radialShading(kDarkRim, look_.fillColor, center_, radius_);
        // Halfway between the centre and the bottom. With radii of 20 the glow is centred 10
        // pixels below the middle and has radii of 16 and 15.
        const Point glow{center_.x, center_.y + radius_.y / 2};
        paintDisc(radialShading(kInnerGlow, body, glow, {radius_.x * 4 / 5, radius_.y * 3 / 4}));
        paintHighlight();
    }

    void paintGlassSphere2() {
        const int body = radialShading(kSoftDarkRim, look_.fillColor, center_, radius_);
        paintDisc(area_.adjustedLinearGradientColor(kLitFromBelow, body, 0, corner_.y, 0, center_.y + radius_.y));
        paintHighlight();
    }

    void paintSolidSphere() {
        const int body = radialShading(kDarkRim, look_.fillColor, center_, radius_);
        paintDisc(radialShading(kSpotLight, body, {center_.x, corner_.y + radius_.y / 2}, radius_));
    }

    // Edge and fill are the same colour, so the shading runs on to the rim without an outline.
    void paintDisc(int color) { area_.circle(center_.x, center_.y, radius_.x, radius_.y, color, color); }

    /// The reflection in the upper half of a glass sphere.
    void paintHighlight() {
        const Point radius{radius_.x * 13 / 20, radius_.y / 2};
        int y = corner_.y + radius_.y * 6 / 10;
        // Keeps the highlight off the sphere's top row. With a vertical radius of 3, its own
        // radius is 1 and its centre lies 1 below the corner, so it would touch that row and moves
        // down by one.
        if (y - radius.y == corner_.y) ++y;
        // The fade ends at half the highlight's radius below its centre, before the ellipse itself
        // ends.
        const int fading = area_.linearGradientColor(0, y - radius.y, 0, y + radius.y / 2,
                                                     highlightColorFor(look_.fillColor), kTransparent, false);
        paintEllipse({center_.x, y}, radius, fading, 1, fading);
    }

    int radialShading(IntArray lighting, int color, Point center, Point radius) {
        return area_.adjustedRadialGradientColor(lighting, color, center.x, center.y, radius.x, radius.y);
    }

    DrawArea& area_;
    const Look& look_;
    const Point corner_;
    const Size size_;
    // Has to be declared before center_, which is initialised from it.
    const Point radius_;
    const Point center_;
};

void DataSymbol::setSymbol(int shape, int width, int height, int fillColor, int edgeColor, int edgeWidth) {
    // Clears whatever kind of symbol was set before, along with its image and the count of pixels
    // built, so that layout starts anew.
    cleanUp();
    look_ = {shape, Chart::makePolygon(shape), fillColor, edgeColor, std::max(edgeWidth, 0)};
    // Only the upper end is limited here; layoutChart and paint skip sizes below 1 themselves.
    size_ = {std::min(width, kMaxSymbolSize), std::min(height, kMaxSymbolSize)};
}

void DataSymbol::setSymbol(IntArray polygon, int size, int fillColor, int edgeColor) {
    // Must come first, because it resets the whole look, including the outline.
    setSymbol(kCustomShape, size, fillColor, edgeColor, 1);
    look_.outline = polygon.toVector();
}

void DataSymbol::setSymbol(const DrawArea* image) {
    cleanUp();
    // Holding a surface and merging it leave its picture as it is.
    userImage_ = Ref<DrawArea>::share(const_cast<DrawArea*>(image));
}

void DataSymbol::setSymbol(const char* fileName) {
    cleanUp();
    fileName_ = orEmpty(fileName);
}

void DataSymbol::layoutLegend(DrawArea* surface) {
    if (hasShape()) {
        // Turns 10 into 11 and leaves 11 alone. The size is changed before the image is made, so
        // canStamp later compares against the image's real size.
        if (needsOddSize(look_.shape)) size_ = {size_.width | 1, size_.height | 1};
        preparedImage_ = Ref<DrawArea>::adopt(surface->createSubDrawArea(size_.width, size_.height));
    } else if (!fileName_.empty()) {
        preparedImage_ = Ref<DrawArea>::adopt(surface->createSubDrawArea(1, 1));
        preparedImage_->load(fileName_.c_str());
    }
}

void DataSymbol::layoutChart(DrawArea* surface, int defaultFillColor, int defaultEdgeColor) {
    if (!preparedImage_) layoutLegend(surface);
    // A file's picture or a caller's surface is complete already; only shapes still have to be
    // painted.
    if (!hasShape()) return;
    // Colours must be settled before the painting below and stay settled, as later drawing by
    // paint uses the same look.
    if (look_.fillColor == kAutoColor) look_.fillColor = surface->getARGBColor(defaultFillColor);
    if (look_.edgeColor == kAutoColor) look_.edgeColor = surface->getARGBColor(defaultEdgeColor);
    if (size_.width > 0 && size_.height > 0) Painter(*preparedImage_, look_, {0, 0}, size_).paint();
}

/// Gradients and patterns depend on the place, and palette entries on the time, at which they are painted.
bool DataSymbol::canStamp(const DrawArea& area, Size size) const {
    // An edge that follows the main colour needs no test of its own, since the fill has just been
    // tested.
    return preparedImage_ && size == size_ && !area.isSpecialColor(look_.fillColor) &&
           (look_.edgeColor == kSameAsMainColor || !area.isSpecialColor(look_.edgeColor));
}

void DataSymbol::paint(DrawArea* area, int cx, int cy, int width, int height) const {
    if (width < 1 || height < 1) return;
    const Point center{clampRound(cx), clampRound(cy)};
    const Size size{std::min(width, kMaxSymbolSize), std::min(height, kMaxSymbolSize)};

    const Point corner = center - Point{size.width / 2, size.height / 2};
    // Only shapes can be drawn afresh at another size. Files and surfaces go on to the last
    // branch, which fits their image to the size.
    if (hasShape() && !canStamp(*area, size)) {
        const TemporaryColors sphereGradients(*area);
        Painter(*area, look_, corner, size).paint();
    } else if (hasShape() && stampLargeShape(*area, corner)) {
        return;
    } else if (DrawArea* image = getSymbol()) {
        paintCentered(*image, area, center, size);
    }
}

/// Painting the shape at an offset into a surface of the visible size gives the pixels that merging the whole image
/// would, without building the rest: the image of a shape far larger than the page would not even fit in memory. The
/// part reaches a little beyond what shows, because lines end and edges fade where a surface cuts them.
bool DataSymbol::stampLargeShape(DrawArea& area, Point corner) const {
    // Parts pay off only when the shape has more pixels than the surface: 3000 by 3000 is
    // 9,000,000 against 480,000 for a surface of 800 by 600.
    if (!canStamp(area, size_) || pixelsOf(size_) <= pixelsOf({area.getWidth(), area.getHeight()})) return false;
    // For a shape of 1000 by 1000, four parts of 250,000 pixels use up the allowance, and the next
    // call leaves the work to a merge. A shape too large for the raster goes on in parts.
    if (partPixels_ >= pixelsOf(size_) && DrawBMP::canHaveSize(size_.width, size_.height)) return false;

    int clip[4];
    area.getClipRect(clip);
    // The edge width is capped at the surface's longer side, so a huge width cannot make the part
    // huge too.
    const int64_t margin = kCutMargin + std::min(look_.edgeWidth, std::max(area.getWidth(), area.getHeight()));
    const Rect shown = Rect{clip[0], clip[1], clip[2], clip[3]};
    const Rect whole{corner.x, corner.y, clampToInt(int64_t{corner.x} + size_.width - 1),
                     clampToInt(int64_t{corner.y} + size_.height - 1)};
    // Nothing of the shape shows, so the work is done; returning false would make the caller merge
    // the whole image.
    if (shown.intersected(whole).isEmpty()) return true;
    // Being 64 bits wide, the margin keeps these sums from overflowing before they are clamped. A
    // clip from 0 to 799 with margin 11 and a shape from -5000 to 4999 give a part from -11 to
    // 810.
    const Rect built = whole.intersected({clampToInt(shown.left - margin), clampToInt(shown.top - margin),
                                          clampToInt(shown.right + margin), clampToInt(shown.bottom + margin)});

    const Owned<DrawArea> part(area.createSubDrawArea(built.width(), built.height()));
    partPixels_ += pixelsOf({built.width(), built.height()});
    {
        const TemporaryColors sphereGradients(*part);
        // Moves the corner into the part's own coordinates, but passes the full size to keep the
        // proportions: corner -5000 in a part starting at -11 becomes -4989.
        Painter(*part, look_, corner - Point{built.left, built.top}, size_).paint();
    }
    area.merge(part.get(), built.left, built.top, kTopLeft, 0);
    return true;
}

namespace {

/// A legend key's symbol. A shape larger than the surface is stamped in part, as at the data points.
class LegendSymbol final : public Shape {
public:
    // Shares ownership of the image but only refers to the symbol.
    LegendSymbol(const DataSymbol& symbol, DrawArea& image) : symbol_(symbol), image_(Ref<DrawArea>::share(&image)) {}

    int getWidth() const override { return image_->getWidth(); }
    int getHeight() const override { return image_->getHeight(); }
    void paintAt(DrawArea* area, int x, int y) override {
        if (!symbol_.stampLargeShape(*area, {x, y})) image_->clone(area, x, y, kTopLeft, -1, -1, 1, 1);
    }

private:
    const DataSymbol& symbol_;
    Ref<DrawArea> image_;
};

}  // namespace

std::unique_ptr<Shape> DataSymbol::legendShape() const {
    DrawArea* image = getSymbol();
    return image ? std::make_unique<LegendSymbol>(*this, *image) : nullptr;
}

void paintOutline(DrawArea& area, IntArray outline, Point corner, Size size, int edgeColor, int fillColor) {
    // The first and last pixels both belong to the box, so 11 pixels span 10. An x of -500 then
    // lands on the left column, 500 on the right one, and a y of 0 on the bottom row.
    const double spanX = size.width - 1.0;
    const double spanY = size.height - 1.0;
    area.transformedPolygon(outline.size(), outline.data, corner.x + spanX * 0.5, corner.y + spanY, 0,
                            spanX / kOutlineUnits, spanY / kOutlineUnits, edgeColor, fillColor);
}

std::unique_ptr<TextSymbol> TextSymbol::create(DrawArea* surface, const TextSymbolStyle& style) {
    return std::make_unique<DataTextSymbol>(surface, style);
}

}  // namespace plotwerk
