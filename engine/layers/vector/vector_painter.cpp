/*
 * Draws an arrow as a stem and a head, and derives its bounding box and its legend icon from the
 * same stored outlines. The setters measure an outline once, and the other methods work from those
 * extents. `stemLength` divides an arrow between its two parts: the stem runs from the tail to a
 * base point, and the head is placed on that base. The icon calls back into the painter with a
 * head size of its own.
 */
#include "layers/vector/vector_painter.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"
#include "draw/draw_area.h"
#include "layers/data_values.h"

namespace plotwerk {
namespace {

// The second point is the notch where the stem ends; the last one is the tip, half a head length
// further on.
constexpr int kBuiltInHead[] = {-5, -5, 0, 0, 5, -5, 0, 5};
constexpr int kBuiltInStem[] = {-5, 0, -5, 100, 5, 100, 5, 0};
constexpr int kBuiltInHeadSize = 8;
constexpr int kMinHeadValues = 6;
constexpr int kMinStemValues = 5;
constexpr double kRightwards = 90;

/// Keeps the products and sums that are made of an icon's measures from overflowing.
constexpr int limitIconMeasure(int64_t pixels) {
    // A measure of at most 2^24 times an int stays within 2^55, so 64-bit products have room to
    // spare.
    constexpr int64_t kLimit = 1 << 24;
    return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

class VectorShape final : public Shape {
public:
    /// The arrow's tail is given from the icon's top-left corner.
    VectorShape(const VectorPainter& painter, const Arrow& arrow, int breadth, Size headSize, const ArrowStyle& style)
        : painter_(painter), arrow_(arrow), breadth_(breadth), headSize_(headSize), style_(style) {}

    // Counts the pixels at both ends, so a length of 20 takes 21 columns.
    int getWidth() const override { return truncToInt(arrow_.length + 1); }
    int getHeight() const override { return breadth_ + 1; }

    void paintAt(DrawArea* area, int x, int y) override {
        Arrow placed = arrow_;
        placed.tail = {clampToInt(int64_t{x} + arrow_.tail.x), clampToInt(int64_t{y} + arrow_.tail.y)};
        painter_.drawScaledArrow(area, placed, headSize_, style_);
    }

private:
    // The outlines are read through this at painting time, whereas the icon's measures are fixed
    // when it is made.
    const VectorPainter& painter_;
    Arrow arrow_;
    int breadth_;
    Size headSize_;
    ArrowStyle style_;
};

}  // namespace

Point Arrow::pointAt(double distance) const {
    const double angle = toRadians(direction);
    // Surface y grows downwards, hence the minus for the cosine: direction 90 and distance 5 lead
    // from (10, 20) to (15, 20).
    return {clampRound(tail.x + nqv::round(distance * std::sin(angle))),
            clampRound(tail.y - nqv::round(distance * std::cos(angle)))};
}

VectorPainter::VectorPainter() {
    setArrowHead(IntArray{});
    setArrowStem({});
}

VectorPainter::Part VectorPainter::measure(IntArray outline) {
    // Needs at least one pair, which the callers ensure by their minimum counts. An odd last value
    // does not affect the extents.
    Part part{outline.toVector(), outline[0], outline[0], outline[1], outline[1]};
    for (int i = 2; i + 1 < outline.size(); i += 2) {
        part.minAcross = std::min(part.minAcross, outline[i]);
        part.maxAcross = std::max(part.maxAcross, outline[i]);
        part.minAlong = std::min(part.minAlong, outline[i + 1]);
        part.maxAlong = std::max(part.maxAlong, outline[i + 1]);
    }
    return part;
}

void VectorPainter::setArrowHead(int width, int length) { headSize_ = {width, length >= 1 ? length : width}; }

void VectorPainter::setArrowHead(IntArray polygon) {
    const bool isCustom = polygon.size() >= kMinHeadValues;
    head_ = measure(isCustom ? polygon : kBuiltInHead);
    // This overwrites an earlier size, so the size of a custom head must be set after its outline.
    // At 1 pixel, the outline's units are tenths of a pixel.
    setArrowHead(isCustom ? 1 : kBuiltInHeadSize, 0);
}

void VectorPainter::setArrowStem(IntArray polygon) {
    // The empty outline tells `drawScaledArrow` to use the line width; the zero extents across
    // leave the breadth of the box to the head.
    stem_ = polygon.size() >= kMinStemValues ? measure(polygon) : Part{{}, 0, 0, 0, 100};
}

/// What is left for the stem when the head's foremost point lies at the tip; negative for a short arrow.
double VectorPainter::stemLength(double arrowLength, int headLength) const {
    // A 50-pixel arrow with the built-in head of 8 keeps 50 - 8 * 5 / 10 = 46 pixels; one of 3
    // pixels gets -1.
    return arrowLength - static_cast<double>(headLength) * head_.maxAlong / 10;
}

void VectorPainter::drawScaledArrow(DrawArea* area, const Arrow& arrow, Size headSize, const ArrowStyle& style) const {
    const auto [x, y] = arrow.tail;
    // An arrow too short for its head loses the stem, and the head then sits at the tail in full
    // size.
    const double stem = std::max(0.0, stemLength(arrow.length, headSize.height));
    const double angle = toRadians(arrow.direction);
    const Point base{clampRound(x + stem * std::sin(angle)), clampRound(y - stem * std::cos(angle))};

    if (stem > 0) {
        const bool isCustom = !stem_.outline.empty();
        if (!isCustom && style.lineWidth == 1) {
            area->line(x, y, base.x, base.y, style.stemFill, 1);
        } else {
            const IntArray outline = isCustom ? IntArray(stem_.outline) : kBuiltInStem;
            // The built-in stem is 10 units across and 100 along, so a line width of 3 makes it 3
            // pixels wide, and `stem * 0.01` stretches it to the stem's length.
            area->transformedPolygon(outline.size(), outline.data, x, y, arrow.direction,
                                     isCustom ? 0.1 : style.lineWidth * 0.1, stem * 0.01, style.stemEdge,
                                     style.stemFill);
        }
    }
    if (headSize.width > 0 && headSize.height > 0) {
        area->transformedPolygon(countOf(head_.outline), head_.outline.data(), base.x, base.y, arrow.direction,
                                 headSize.width * 0.1, headSize.height * 0.1, style.headEdge, style.headFill);
    }
}

std::array<int, 8> VectorPainter::getImageMap(const Arrow& arrow) const {
    const double headWidth = headSize_.width;
    const double headLength = headSize_.height;
    const double stem = stemLength(arrow.length, headSize_.height);
    // Head units scale with the head's size, but stem units across are already tenths of a pixel.
    // A 50-pixel arrow with the built-in parts spans -4 to 4 across and 0 to 50 along.
    const double left = std::min<double>(headWidth * head_.minAcross, stem_.minAcross) / 10;
    const double right = std::max<double>(headWidth * head_.maxAcross, stem_.maxAcross) / 10;
    const double back = std::min(stem_.minAlong * stem / 100, stem + headLength * head_.minAlong / 10);
    const double front = std::max(stem + headLength * head_.maxAlong / 10, stem_.maxAlong * stem / 100);

    const double sine = std::sin(toRadians(arrow.direction));
    const double cosine = std::cos(toRadians(arrow.direction));
    std::array<int, 8> corners{};
    auto next = corners.begin();
    // The corners go round the box, so they form a polygon without crossing sides. "Across" points
    // to the right of the arrow's direction.
    for (const auto [across, along] : {PointF{left, back}, {left, front}, {right, front}, {right, back}}) {
        *next++ = clampRound(arrow.tail.x + across * cosine + along * sine);
        *next++ = clampRound(arrow.tail.y + across * sine - along * cosine);
    }
    return corners;
}

std::unique_ptr<Shape> VectorPainter::getVectorIcon(const ArrowStyle& style) const {
    // The icon's arrow lies on its side, so the icon's height sets the head's width.
    const int64_t headWidth = limitIconMeasure(iconSize_.height > 0 ? iconSize_.height : headSize_.width);
    // Keeps the head's proportions: a head of 8 by 12 in an icon 16 high becomes 24 long.
    const int64_t headLength =
        headSize_.width != 0 ? limitIconMeasure(headSize_.height * headWidth / headSize_.width) : 0;
    // The automatic length is 2.5 times the head's extent: (5 + 5) * 8 / 4 = 20 for the built-in
    // head.
    const int64_t length = limitIconMeasure(
        iconSize_.width > 0 ? iconSize_.width : (int64_t{head_.maxAlong} - head_.minAlong) * headLength / 4);
    const int64_t stem = std::max(0, limitIconMeasure(length - head_.maxAlong * headLength / 10));

    const int top = limitIconMeasure(std::min<int64_t>(head_.minAcross * headWidth, stem_.minAcross) / 10);
    const int bottom = limitIconMeasure(std::max<int64_t>(head_.maxAcross * headWidth, stem_.maxAcross) / 10);
    const int back = limitIconMeasure(std::min(stem * stem_.minAlong / 100, stem + head_.minAlong * headLength / 10));

    // Moves the tail so that the arrow's rearmost and topmost points touch the icon's edges; with
    // the built-in parts it lies at (0, 4).
    const Arrow arrow{{-back, -top}, kRightwards, static_cast<double>(length)};
    const Size headSize{static_cast<int>(headWidth), static_cast<int>(headLength)};
    return std::make_unique<VectorShape>(*this, arrow, bottom - top, headSize, style);
}

}  // namespace plotwerk
