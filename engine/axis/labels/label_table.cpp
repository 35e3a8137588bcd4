/*
 * Builds the table that carries the labels of an axis and finds its way back from table tracks to
 * tick values. `makeLabelTable` picks the ticks that have something to show, gives each a track
 * and writes the value into the text of the track's style. `valueOf` and `findLabelLine` later
 * parse those texts, so the style text is the only link between track and tick.
 */
#include "axis/labels/label_table.h"

#include <algorithm>
#include <string>

#include "axis/axis_impl.h"
#include "base/number_text.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr std::string_view kMarker = "*!";

/// The value stands right-aligned in 20 characters, with six digits if those are exact.
std::string markerText(double value) {
    constexpr size_t kFieldWidth = 20;
    constexpr int kAllDigits = 17;
    std::string number = nqv::toGeneral(value);
    // A value that does not read back equal is written again with 17 digits, which tell any two
    // doubles apart: 1234567 would otherwise come back as 1234570.
    if (nqv::atofCLocale(number.c_str()) != value) number = nqv::toGeneral(value, kAllDigits);
    // The `std::min` keeps the unsigned difference from wrapping when the number is longer than
    // the field, as -1.2345678901234567e-100 is with 24 characters.
    return std::string(kMarker).append(kFieldWidth - std::min(number.size(), kFieldWidth), ' ').append(number);
}

std::optional<double> markedValue(const TextBox* style) {
    const char* text = style ? orEmpty(style->getText()) : "";
    if (!std::string_view(text).starts_with(kMarker)) return std::nullopt;
    return nqv::atofCLocale(text + kMarker.size());
}

}  // namespace

void LabelTableView::setTrackSize(int track, int pixels) const {
    if (vertical_) {
        trackStyle(track)->setHeight(pixels);
    } else {
        trackStyle(track)->setWidth(pixels);
    }
}

void LabelTableView::markTrack(int track, double value) const { trackStyle(track)->setText(markerText(value).c_str()); }

std::optional<double> LabelTableView::valueOf(int track) const { return markedValue(trackStyle(track)); }

void LabelTableView::markLabelLine(int line) const {
    // Only the marker counts here, since `findLabelLine` ignores the value behind it.
    if (TextBox* style = lineStyle(line)) style->setText("*!0");
}

std::optional<int> LabelTableView::findLabelLine() const {
    // The first line without a style ends the scan.
    for (int line = 0; const TextBox* style = lineStyle(line); ++line) {
        if (markedValue(style)) return line;
    }
    return std::nullopt;
}

KVMLTable* AxisImpl::makeLabelTable() {
    setIndent(true);
    setTickOffset(0.5);
    generateLabelTexts();

    std::vector<double> values = getTicks().toVector();
    // Dropped ticks leave no gap, so a track index is not a tick index.
    std::erase_if(values,
                  [&](double value) { return !isInRange(value + labelOffset_) || !findLabel(value)->showsText(); });
    const bool vertical = isVertical();
    // Rows count downwards while a vertical axis grows upwards, so ticks 0, 1, 2 become rows 2, 1,
    // 0. A reversed axis flips the order once more, which for a vertical one cancels out.
    if (vertical != isReversed()) std::reverse(values.begin(), values.end());

    const int count = countOf(values);
    labelTables_.push_back(Owned<KVMLTable>(KVMLTable::create(drawArea_, vertical ? 1 : count, vertical ? count : 1)));
    const LabelTableView table(*getLabelTable(), vertical);
    table.markLabelLine(0);
    for (int track = 0; track < count; ++track) {
        table.cell(track, 0).setText(getLabel(values[track]));
        table.markTrack(track, values[track]);
    }
    return getLabelTable();
}

}  // namespace plotwerk
