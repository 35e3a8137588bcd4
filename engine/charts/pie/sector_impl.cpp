/*
 * Collects the settings of one sector and later joins them with those of the chart. The setters
 * write to the sector's own style and label box, and `inherit` fills the gaps, so it has to run
 * before the style is used for layout or painting. The image map areas depend on the geometry that
 * the layout hands over.
 */
#include "charts/pie/sector_impl.h"

#include "base/numeric.h"
#include "base/strings.h"
#include "draw/draw_area.h"
#include "text/format/image_map.h"

namespace plotwerk {
namespace {

/// A negative font size marks a label box that has no style of its own.
constexpr double kInheritedFontSize = -1;

}  // namespace

TextBox* setPieLabelFont(TextBoxImpl& box, const char* font, double fontSize, int fontColor) {
    box.settings().font = orEmpty(font);
    setIfFinite(box.settings().fontHeight, fontSize);
    box.setFontColor(fontColor);
    return &box;
}

SectorImpl::SectorImpl(double value, const char* name, int color)
    : value_(finiteOrNoValue(value)), name_(orEmpty(name)), color_(color) {
    label_.settings().fontHeight = kInheritedFontSize;
}

TextBox* SectorImpl::setLabelStyle(const char* font, double fontSize, int fontColor) {
    return setPieLabelFont(label_, font, fontSize, fontColor);
}

void SectorImpl::setLabelPos(int pos, int joinLineColor) {
    style_.setPackedLabelPos(pos);
    // Goes through `update`, so -1 keeps an earlier colour.
    style_.update({.joinLineColor = joinLineColor});
}

void SectorImpl::setLabelLayout(int layoutMethod, int pos) {
    // Plain assignment, unlike `update`: -1 drops an earlier position and leaves it to the chart
    // again.
    style_.labelLayout = layoutMethod;
    style_.labelPos = pos;
}

void SectorImpl::setJoinLine(int joinLineColor, int joinLineWidth) {
    style_.joinLineColor = joinLineColor;
    style_.joinLineWidth = joinLineWidth;
}

void SectorImpl::setColor(int color, int edgeColor, int joinLineColor) {
    if (color != kAutoColor) color_ = color;
    style_.update({.edgeColor = edgeColor, .joinLineColor = joinLineColor});
}

void SectorImpl::setStyle(int shadingMethod, int edgeColor, int edgeWidth) {
    style_.update({.shading = shadingMethod, .edgeColor = edgeColor, .edgeWidth = edgeWidth});
}

const char* SectorImpl::getImageCoor(int offsetX, int offsetY) {
    if (!hasValue()) return nullptr;
    const SectorGeometry& g = geometry_;
    // Inner half axes of 0 take the hole into the area. The outline is made around the origin and
    // then shifted, with the sum in 64 bits so that a large offset is clamped instead of
    // overflowing.
    imageCoor_ = makeImageCoor(getRingCoor(g.outer.x, g.outer.y, 0, 0, g.arc.start, g.arc.end),
                               clampToInt(int64_t{g.center.x} + offsetX), clampToInt(int64_t{g.center.y} + offsetY));
    return imageCoor_.c_str();
}

const char* SectorImpl::getLabelCoor(int offsetX, int offsetY) {
    return isLabelShown() ? label_.getImageCoor(offsetX, offsetY) : nullptr;
}

bool SectorImpl::isLabelShown() const {
    const TextBoxSettings& label = label_.settings();
    // A single space counts as no label, which lets a sector suppress the chart's format: an empty
    // text would inherit it.
    return isShown() && !label.text.empty() && label.text != " " && !isTransparent(label.fontColor);
}

void SectorImpl::selectColor(DrawArea& area) const { area.setColorTable(&color_, 1, kSameAsMainColor); }

void SectorImpl::inherit(const SectorStyle& style, const TextBoxImpl& labelStyle) {
    style_.inherit(style);
    // Must be copied before the next line, which may replace the whole box and its text with the
    // chart's.
    const std::string ownFormat = label_.getText();
    if (label_.settings().fontHeight < 0) label_ = labelStyle;
    label_.setText(ownFormat.empty() ? labelStyle.getText() : ownFormat.c_str());
}

}  // namespace plotwerk
