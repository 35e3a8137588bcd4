/*
 * Keeps each tick as a value with a text, and reads kind and label out of that text only when the
 * meter is painted. Tick lengths, widths, colours and the main label format therefore take effect
 * whether they are set before or after the ticks. Numbers given to `setScale3` are the exception,
 * as they are formatted during the call. `onPaint` draws the scale between two passes over the
 * chart's free objects.
 */
#include "charts/meter/base_meter_impl.h"

#include <algorithm>

#include "axis/axis.h"
#include "base/strings.h"
#include "charts/meter/arguments.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

const char* orPlainValue(const char* format) { return isNullOrEmpty(format) ? "{value}" : format; }

}  // namespace

// ---- Parts ----

MeterPointer* BaseMeterImpl::addPointer(double value, int fillColor, int edgeColor) {
    MeterPointer* pointer = createPointer().release();
    addDrawObj(pointer);
    pointer->setPos(value);
    pointer->setColor(fillColor, edgeOrFill(edgeColor, fillColor));
    return pointer;
}

void BaseMeterImpl::addColorScale(DoubleArray colorStops, int startPos, int startWidth, int endPos, int endWidth,
                                  int edgeColor) {
    // Three entries are the least: {0, c, 50} is one solid step and becomes the two pairs 0, c,
    // 50, c that a band needs.
    if (colorStops.size() <= 2) return;
    addUnderScale(createColorScale(
        {MeterColorBand::toBlendedStops(colorStops), startPos, startWidth, endPos, endWidth, edgeColor}));
}

void BaseMeterImpl::addUnderScale(std::unique_ptr<DrawObj> part) {
    part->setZOrder(kPlotAreaZ - 1);
    addDrawObj(part.release());
}

// ---- The scale ----

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                             double microTickInc) {
    // `setLimits` runs first in the condition, so new limits are kept even if the major step then
    // leaves the old ticks standing: a call with just 0 and 100 only moves the ends.
    if (!scale_.setLimits(lowerLimit, upperLimit) || majorTickInc == 0 || !isUsableValue(majorTickInc)) return;
    scale_.setRegularTicks(majorTickInc, minorTickInc, microTickInc, isCircular());
}

void BaseMeterImpl::setScale2(double lowerLimit, double upperLimit, StringArray labels) {
    if (!scale_.setLimits(lowerLimit, upperLimit)) return;
    scale_.setEvenTicks(labels.size(), isCircular(), [&](int i) { return orEmpty(labels[i]); });
}

void BaseMeterImpl::setScale3(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) {
    if (!scale_.setLimits(lowerLimit, upperLimit)) return;
    scale_.setEvenTicks(labels.size(), isCircular(),
                        [&](int i) { return tickTextOf(labels[i], orPlainValue(formatString)); });
}

std::string BaseMeterImpl::tickTextOf(double label, const char* format) const {
    if (label == kMinorTickOnly) return MeterScale::kBareMinorTick;
    if (label == kMicroTickOnly) return MeterScale::kBareMicroTick;
    if (isNoValue(label)) return {};
    // The sign of a number must not be taken for the mark of a minor tick.
    const std::string text = formatLabel(format, label);
    // With "{value}", a number printed as "-5" is stored with a backslash in front and stays a
    // major tick. A format that itself begins with "-" asks for minor ticks, so its text is left
    // alone.
    return text.starts_with('-') && format[0] != '-' ? '\\' + text : text;
}

void BaseMeterImpl::addLabel(double value, const char* label) { scale_.setTick(value, orEmpty(label)); }

DoubleArray BaseMeterImpl::getTicks() {
    // The list is a member because the returned array only refers to it; a local one would be gone
    // by the time the caller reads it.
    tickValues_.clear();
    for (const auto& [value, text] : scale_.ticks()) tickValues_.push_back(value);
    return tickValues_;
}

std::string BaseMeterImpl::formatLabel(const char* format, double value) const {
    if (std::string_view(format) == MeterScale::kAutoLabel) format = orPlainValue(labelStyle_.getText());
    const Formatter& formatter = *getFormatter();
    return expandTemplate(format, KVParser::kPlainText, formatter, [&](KVParser& parser, std::string_view name) {
        if (name == "value") parser.replaceNumber(formatter, value);
    });
}

// ---- Its look ----

TextBox* BaseMeterImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    TextBoxSettings& style = labelStyle_.settings();
    style.font = orEmpty(font);
    // A NaN size fails the comparison and an infinite one is stopped by `setIfFinite`, so both
    // keep the old size.
    if (fontSize >= 0) setIfFinite(style.fontHeight, fontSize);
    setIfFinite(style.angle, fontAngle);
    style.fontColor = fontColor;
    return &labelStyle_;
}

void BaseMeterImpl::setTickLength(int majorLen, int minorLen, int microLen) {
    auto& [major, minor, micro] = tickStyles_;
    major.length = majorLen;
    // Minor is settled before micro, which is derived from it: major 10 alone gives 6 and 3, while
    // major 10 with minor 4 gives micro 2. Signs carry over, so -10 gives -6 and -3.
    minor.length = givenOr(minorLen, roundToInt(major.length * 0.6));
    micro.length = givenOr(microLen, roundToInt(minor.length * 0.5));
}

void BaseMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) {
    auto& [major, minor, micro] = tickStyles_;
    axisWidth_ = axisWidth;
    major.width = majorTickWidth;
    minor.width = minorTickWidth;
    micro.width = microTickWidth;
}

void BaseMeterImpl::setMeterColors(int axisColor, int labelColor, int tickColor) {
    axisColor_ = axisColor;
    if (labelColor != kAutoColor) labelStyle_.setFontColor(labelColor);
    if (tickColor == kAutoColor) return;
    for (TickStyle& style : tickStyles_) style.color = tickColor;
}

double BaseMeterImpl::LabelPlace::distance(double majorTickLength) const {
    // Negative distances lie inside. With major ticks of -10 and an offset of 2, inner labels
    // begin at -12 and outer ones at 2, since the ticks are not in their way.
    return inside ? std::min(majorTickLength, 0.0) - offset : std::max(majorTickLength, 0.0) + offset;
}

// ---- Painting ----

void BaseMeterImpl::onPaint() {
    DrawArea& area = *getRawDrawArea();
    paintObjectsUpTo(kGridLinesZ - 1);
    drawScaleLine(area, axisColor_, axisWidth_);
    drawLabels(area);
    paintObjectsUpTo(kChartFrontZ - 1);
}

void BaseMeterImpl::drawLabels(DrawArea& area) const {
    for (const auto& [value, text] : scale_.ticks()) {
        const MeterScale::Tick tick = MeterScale::parseTick(text);
        if (tick.kind != MeterScale::kNoTick) {
            const TickStyle& style = tickStyles_[tick.kind];
            if (style.length != 0 && style.width >= 1 && !isTransparent(style.color)) drawTick(area, value, style);
        }
        if (isNullOrEmpty(tick.label)) continue;
        // Each label gets a copy, since setting the text on `labelStyle_` itself would overwrite
        // the main format that later labels still read.
        TextBoxImpl box = labelStyle_;
        box.setText(formatLabel(tick.label, value).c_str());
        drawLabel(area, box, value);
    }
}

}  // namespace plotwerk
