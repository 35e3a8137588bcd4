// Measuring, placing and painting the styled text box.
#include <cmath>
#include <utility>

#include "base/alignment.h"
#include "base/strings.h"
#include "draw/draw_area.h"
#include "text/box/text_box_impl2.h"
#include "text/format/image_map.h"

namespace plotwerk {
namespace {

/// Text that is closer to an axis than this many degrees is outlined by its upright rectangle.
constexpr double kMinSlant = 10;

bool isSlanted(double angle) {
    const double slant = std::fmod(angle, 90);
    return slant >= kMinSlant && slant <= 90 - kMinSlant;
}

/// Where the upper edge of a turned text begins and ends, within the upright box of `size` around that text. `run` is
/// how far the edge extends in x and in y.
std::pair<PointF, PointF> upperEdge(double angle, PointF size, PointF run) {
    if (angle < 0 || angle > 270) return {{size.x - run.x, 0}, {size.x, run.y}};
    if (angle <= 90) return {{0, run.y}, {run.x, 0}};
    if (angle <= 180) return {{run.x, size.y}, {0, size.y - run.y}};
    return {{size.x, size.y - run.y}, {size.x - run.x, size.y}};
}

}  // namespace

bool TextBoxImpl2::isEmpty() const { return !surface_ || isNullOrEmpty(getText()); }

TTFText* TextBoxImpl2::getTextImpl() const {
    if (!laidOutText_ && surface_) {
        const int widthLimit = std::max(clampToInt(getMaxWidth() - getMargins().horizontal()), 1);
        laidOutText_.reset(surface_->createText(getText(), getFontName(), getFontIndex(), getFontHeight(),
                                                getFontWidth(), getTextAngle(), isVertical(), widthLimit,
                                                getMaxLines()));
    }
    return laidOutText_.get();
}

void TextBoxImpl2::shareTextImpl(std::shared_ptr<TTFText>& layout) {
    if (layout) {
        laidOutText_ = layout;
    } else if (getTextImpl()) {
        layout = laidOutText_;
    }
}

int TextBoxImpl2::getWidth() const {
    if (const int given = getGivenWidth(); given > 0) return given;
    return isEmpty() ? 0 : clampToInt(getTextImpl()->getWidth() + getMargins().horizontal());
}

int TextBoxImpl2::getHeight() const {
    if (const int given = getGivenHeight(); given > 0) return given;
    return isEmpty() ? 0 : clampToInt(getTextImpl()->getHeight() + getMargins().vertical());
}

/// The point of the box that lies at its position, in a direction in which it was given this extent.
int TextBoxImpl2::anchorAlignment(int givenExtent) const {
    if (isEmpty()) return kTopLeft;
    if (origin_.alignment != kNoAlignment) return origin_.alignment;
    return givenExtent > 0 ? kTopLeft : getAlignment();
}

int TextBoxImpl2::getLeftX() const {
    return clampToInt(int64_t{origin_.x} + getOffset().x -
                      DrawArea::alignX(getWidth(), anchorAlignment(getGivenWidth())));
}

int TextBoxImpl2::getTopY() const {
    return clampToInt(int64_t{origin_.y} + getOffset().y -
                      DrawArea::alignY(getHeight(), anchorAlignment(getGivenHeight())));
}

Outline TextBoxImpl2::getPreciseCoor() const {
    const int width = getWidth();
    const int height = getHeight();
    if (width <= 0 || height <= 0) return {};
    if (isSlanted(getTextAngle()) && !isEmpty()) return slantedOutline(width, height);
    const Rect box = boundsOf(getLeftX(), getTopY(), width, height);
    return {box.left, box.top, box.right, box.bottom};
}

/// The corners of the turned text, each pushed out by the margins along and across the text.
Outline TextBoxImpl2::slantedOutline(int width, int height) const {
    const TTFText& text = *getTextImpl();
    const Margins margins = getMargins();
    const int spareWidth = clampToInt(width - margins.horizontal() - text.getWidth());
    const int spareHeight = clampToInt(height - margins.vertical() - text.getHeight());
    const PointF textCorner{
        static_cast<double>(getLeftX()) + margins.left + DrawArea::alignX(spareWidth, getAlignment()),
        static_cast<double>(getTopY()) + margins.top + DrawArea::alignY(spareHeight, getAlignment())};
    const PointF size{static_cast<double>(text.getWidth()), static_cast<double>(text.getHeight())};

    const double angle = getTextAngle();
    const PointF along{std::cos(toRadians(angle)), -std::sin(toRadians(angle))};
    const PointF down{-along.y, along.x};
    const PointF run = PointF{std::abs(along.x), std::abs(along.y)} * text.getLineWidth();
    const auto [start, end] = upperEdge(angle, size, run);

    // The lower edge is the upper one mirrored through the centre of the text.
    const PointF corners[] = {textCorner - along * margins.left - down * margins.top + start,
                              textCorner + along * margins.right - down * margins.top + end,
                              textCorner + along * margins.right + down * margins.bottom + size - start,
                              textCorner - along * margins.left + down * margins.bottom + size - end};
    std::array<int, 8> coor;
    for (int i = 0; i < 4; ++i) {
        coor[2 * i] = roundToInt(corners[i].x);
        coor[2 * i + 1] = roundToInt(corners[i].y);
    }
    return Outline(coor);
}

const char* TextBoxImpl2::getImageCoor(int offsetX, int offsetY) {
    imageCoor_ = makeImageCoor(getPreciseCoor(), offsetX, offsetY);
    return imageCoor_.c_str();
}

void TextBoxImpl2::paint(DrawArea* area, int offsetX, int offsetY) {
    const bool empty = isEmpty();
    if (empty && (getGivenWidth() <= 0 || getGivenHeight() <= 0)) return;

    const Rect box = boundsOf(int64_t{getLeftX()} + offsetX, int64_t{getTopY()} + offsetY,
                              empty ? getGivenWidth() : getWidth(), empty ? getGivenHeight() : getHeight());
    paintBackground(area, box, getEdgeColor(), getFillColor(), getRaisedEffect());
    if (!empty) drawInside(*getTextImpl(), box, getMargins(), getTextColor(), getAlignment());
}

void TextBoxImpl2::paint(DrawArea* area, int alignment) {
    const int own = std::exchange(style_.alignment, alignment);
    paint(area);
    style_.alignment = own;
}

}  // namespace plotwerk
