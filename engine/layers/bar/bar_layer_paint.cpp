// From a layer's values to its bars and their labels.
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "axis/axis.h"
#include "draw/draw_area.h"
#include "layers/bar/bar_layer_impl.h"

namespace plotwerk {
namespace {

/// A value, and the coordinate that the bar reaches with it.
struct BarValue {
    // Number of the data set within the layer, needed later for colours, label styles and hot
    // spots.
    int dataSet = 0;
    double value = 0;
    double coor = 0;
};

/// What one bar shows.
struct BarContent {
    std::vector<BarValue> segments;  ///< From the base outwards.
    std::vector<BarValue> totals;    ///< For aggregate labels, with the data set that gives the main colour.
};

// Keeps two running sums, so that positive values pile up on one side of zero and negative ones on
// the other. For 5, -3 and 2 the segments reach 5, -3 and 7, and the totals are 7 and -3.
// Side-by-side bars come here too, with a single data set each.
void stackValues(const LayerImpl& layer, IndexRange sets, int item, BarContent& content) {
    // The whole stack is measured on the axis of its first data set, as its segments have to join.
    const Axis* axis = layer.dataSet(sets.begin).getUseYAxis();
    double positive = 0;
    double negative = 0;
    layer.forEachValue(sets, item, [&](int set, double value) {
        double& total = value >= 0 ? positive : negative;
        total += value;
        content.segments.push_back({set, value, layer.getExactYCoor(total, axis)});
    });
    const auto addTotal = [&](double total) {
        content.totals.push_back({sets.begin, total, layer.getExactYCoor(total, axis)});
    };
    // Values that are all 0 still give one total of 0, but a purely negative stack gets no extra 0
    // beside its sum.
    if (positive > 0 || negative == 0) addTotal(positive);
    if (negative < 0) addTotal(negative);
}

void stackShares(const LayerImpl& layer, IndexRange sets, int item, BarContent& content) {
    const Axis* axis = layer.dataSet(sets.begin).getUseYAxis();
    const double total = layer.getAccValue(sets, item);
    const int zeroCount = layer.countAllZero(sets, item);
    double sum = 0;
    layer.forEachValue(sets, item, [&](int set, double value) {
        sum += std::abs(value);
        // If all values are 0, dividing by the total would fail, so they get equal shares: four
        // zeros reach 25, 50, 75 and 100. Otherwise 30 and 10 with a total of 40 reach 75 and 100.
        const double percent = zeroCount > 0 ? (countOf(content.segments) + 1) * 100.0 / zeroCount : sum / total * 100;
        content.segments.push_back({set, value, layer.getExactYCoor(percent, axis)});
    });
    // The label shows the total itself but stands at the 100 percent mark.
    content.totals.push_back({sets.begin, total, layer.getExactYCoor(100, axis)});
}

/// Each value shows where it exceeds the next smaller one.
void overlayValues(const LayerImpl& layer, IndexRange sets, int item, BarContent& content) {
    std::optional<BarValue> largest;
    std::optional<BarValue> smallest;
    layer.forEachValue(sets, item, [&](int set, double value) {
        const BarValue shown{set, value, layer.getExactYCoor(value, layer.dataSet(set).getUseYAxis())};
        content.segments.push_back(shown);
        // Until a first value is found, the bound is 0, so negative values never count as the
        // largest, nor positive ones as the smallest. Of equal values the later one wins.
        if (value >= (largest ? largest->value : 0)) largest = shown;
        if (value <= (smallest ? smallest->value : 0)) smallest = shown;
    });
    if (content.segments.size() > 1) {
        // Smaller magnitudes must come first, because Bar::addSegment starts each segment where
        // the last one on that side ended. 3, 8 and 5 thus become segments up to 3, 5 and 8. Equal
        // magnitudes keep the order of their data sets.
        std::stable_sort(content.segments.begin(), content.segments.end(),
                         [](const BarValue& a, const BarValue& b) { return std::abs(a.value) < std::abs(b.value); });
    }
    if (largest) content.totals.push_back(*largest);
    if (smallest) content.totals.push_back(*smallest);
}

void combineValues(const LayerImpl& layer, IndexRange sets, int item, BarContent& content) {
    // The content is reused from bar to bar, so what the previous one left must go, even if this
    // bar has no data sets.
    content.segments.clear();
    content.totals.clear();
    // The functions below read the first data set without checking that there is one.
    if (sets.empty()) return;
    const int method = layer.combineMethod();
    if (method == kStack || method == kSide) return stackValues(layer, sets, item, content);
    if (method == kPercentage) return stackShares(layer, sets, item, content);
    overlayValues(layer, sets, item, content);
}

/// Whether some value on the axis lies below the base line, and none above it.
bool isAllBelowBaseLine(const LayerImpl& layer, const Axis* axis) {
    bool anyBelow = false;
    for (const auto& set : layer.dataSets()) {
        if (set->getUseYAxis() != axis) continue;
        for (const double value : set->values().stored()) {
            if (isNoValue(value)) continue;
            // One value above settles the answer. Values on the base line count for neither side,
            // so an axis with nothing else yields false.
            if (value > layer.style().baseLine) return false;
            anyBelow = anyBelow || value < layer.style().baseLine;
        }
    }
    return anyBelow;
}

BarBase findBase(const LayerImpl& layer, const Axis* axis) {
    const LayerFrame& plot = layer.frame();
    const double coor = layer.getBaseLineCoor(axis);
    // A base at or beyond an edge of the plot leaves room on one side only. At the upper edge of a
    // vertical chart bars grow down; with swapped axes the same edge is the left one, and they
    // grow right, which counts as up.
    if (coor <= plot.y) return {coor, !plot.swapXY};
    if (coor >= plot.y + plot.height) return {coor, plot.swapXY};
    // A reversed axis turns the direction round, and so does data that lies entirely below the
    // base line. If both hold, they cancel out and bars grow up.
    return {coor, axis->isReversed() != isAllBelowBaseLine(layer, axis)};
}

BarFrame barFrameOf(const LayerImpl& layer) {
    const LayerFrame& plot = layer.frame();
    const DrawArea& area = layer.drawArea();
    // The cut ends lie a pixel outside the drawing area, and further out by the depth on the side
    // away from which the back is shifted. With a depth of 10, a horizontal bar is cut at -11 on
    // the left, which puts its back at -1.
    const PixelRange limits = plot.swapXY ? PixelRange{-1 - plot.depthY, clampRound(area.getWidth() + 1.0)}
                                          : PixelRange{-1, clampRound(area.getHeight() + 1.0 + plot.depthY)};
    return {plot.swapXY, plot.depthX, plot.depthY, limits};
}

}  // namespace

/// One run of `BarLayerImpl::paint`.
class BarLayerImpl::Painting {
public:
    explicit Painting(BarLayerImpl& layer)
        : layer_(layer),
          layout_(layer, layer.spacing_, layer.barsPerGroup()),
          frame_(barFrameOf(layer)),
          painter_(layer.drawArea(), layer.shadingOn(layer.drawArea()), cornersOnSurface(layer), isTouching(layer)),
          mainAxis_(layer.mainYAxis()) {}

    /// Items follow each other in the direction of the depth, so that 3-D bars hide each other rightly.
    void run() {
        const int itemCount = layer_.dataLength();
        const bool reversed = layer_.isXAxisReversed();
        for (int i = 0; i < itemCount; ++i) paintGroup(reversed ? itemCount - 1 - i : i);
        // Runs after the last group, so that no later bar covers these labels.
        for (const Label& label : pendingLabels_) paintLabel(label);
    }

private:
    struct Label {
        DataPoint point;
        // Points to a style that the layer owns, which must stay in place until the pending labels
        // are painted.
        const TextBoxImpl* style = nullptr;
        LabelAnchor anchor;
        int mainColor = 0;
        int maxLength = -1;  ///< Along the bar.
    };

    static BarCorners cornersOnSurface(const BarLayerImpl& layer) {
        const BarCorners& given = layer.corners_;
        // On a reversed x axis the two sides of a bar change places, so each pair of radii is
        // swapped: 8 and 4 become 4 and 8.
        if (!layer.isXAxisReversed()) return given;
        return {{given.farEnd[1], given.farEnd[0]}, {given.base[1], given.base[0]}};
    }

    static bool isTouching(const BarLayerImpl& layer) {
        // The constant is compared exactly, so only kTouchBar itself counts, not some other tiny
        // gap. The gap within groups matters only if data sets stand side by side.
        return layer.spacing_.groupGap == kTouchBar ||
               (layer.combineMethod() == kSide && layer.spacing_.barGap == kTouchBar);
    }

    void paintGroup(int item) {
        const IndexRange sets = layer_.dataSetsAt(item);
        if (sets.empty() || isNoValue(layer_.getXValue(item))) return;
        const PixelRange slot = layout_.slotAt(item);
        // Only the bars between those of the first and last data set at this item are visited.
        const int first = layer_.barOf(sets.begin);
        const int last = layer_.barOf(sets.end - 1);
        for (int i = 0; i <= last - first; ++i) {
            // The order decides which of two overlapping bars lies on top, since the one painted
            // later covers the other: bars 0 to 2 are painted as 2, 1, 0 if the last comes first.
            const int place = layout_.paintsLastBarFirst() ? last - i : first + i;
            paintBar(item, place, layout_.barWithin(slot, place));
        }
    }

    /// `place` counts the bars of the group.
    void paintBar(int item, int place, PixelRange across) {
        const LayerFrame& plot = layer_.frame();
        // Cuts the bar to the sides of the plot; one that lies wholly outside ends up with first
        // beyond last and is dropped.
        across = {std::max(across.first, plot.x), std::min(across.last, plot.x + plot.width)};
        if (across.first > across.last) return;
        const IndexRange sets = layer_.dataSetsOfBar(place);
        combineValues(layer_, sets, item, content_);
        // Leaving before a bar is created keeps bars_ free of bars without segments, which
        // Bar::topSegment relies on.
        if (content_.segments.empty()) return;

        const DataSetImpl& firstSet = layer_.dataSet(sets.begin);
        Bar& bar = layer_.bars_.emplace_back(frame_, layer_.shapes_.find(place, item), across, baseOf(firstSet));
        // Adds the segments in the order of the content, so that index i means the same value in
        // both lists when the labels are made.
        for (const BarValue& value : content_.segments) addSegment(bar, value, item);
        // addSegment has left the main colour at that of the last data set, but the bar as a whole
        // is painted with that of the first.
        layer_.setMainColor(firstSet.getDataColor());
        painter_.paint(bar);

        for (int i = 0; i < countOf(content_.segments); ++i) {
            addDataLabel(bar, bar.segments()[i], content_.segments[i], item);
        }
        addAggregateLabels(bar, place, firstSet.group(), item);
    }

    BarBase baseOf(const DataSetImpl& firstSet) {
        // Only stacks in several groups take the base from their own axis; other bars share that
        // of the main axis.
        const bool hasOwnAxis = layer_.combineMethod() == kStack && layer_.dataGroupCount() > 1;
        const Axis* axis = hasOwnAxis ? firstSet.getUseYAxis() : mainAxis_;
        const auto [entry, isNew] = bases_.try_emplace(axis);
        // Found once per axis and painting, because findBase may have to scan all values of the
        // axis.
        if (isNew) entry->second = findBase(layer_, axis);
        return entry->second;
    }

    void addSegment(Bar& bar, const BarValue& value, int item) {
        DataSetSegments& painted = layer_.segments_[value.dataSet];
        // Recorded before the segment is added, so the segment count is the number it will get.
        // The bar is the last one in bars_.
        painted.byItem[item - painted.firstItem] = {countOf(layer_.bars_) - 1, countOf(bar.segments())};

        // The colours are resolved now, while the main colour is that of their own data set.
        const DataSetStyle& style = layer_.dataSet(value.dataSet).style();
        DrawArea& area = layer_.drawArea();
        layer_.setMainColor(style.dataColor);
        // These two markers are passed on as they are, because the edge colour they stand for
        // depends on the fill.
        const bool followsFill = style.edgeColor == kAutoColor || style.edgeColor == kShadedFillEdge;
        bar.addSegment(value.coor, area.getARGBColor(style.dataColor),
                       followsFill ? style.edgeColor : area.getARGBColor(style.edgeColor));
    }

    void addDataLabel(const Bar& bar, const BarSegment& segment, const BarValue& value, int item) {
        const LabelStyle& style = layer_.chooseLabelStyle(value.dataSet, item);
        const int length = std::abs(truncToInt(segment.to) - truncToInt(segment.from));
        // With a negative minimum no length is too short. The length is then handed on as the
        // label's limit in the text direction along the bar.
        if (!style.isOn() || length < layer_.minLabelSize_) return;
        pendingLabels_.push_back({{value.dataSet, item, value.value},
                                  &style,
                                  bar.getDataLabelAnchor(style.settings().alignment, segment),
                                  layer_.dataSet(value.dataSet).getDataColor(),
                                  layer_.minLabelSize_ < 0 ? length : -1});
    }

    void addAggregateLabels(const Bar& bar, int place, int dataGroup, int item) {
        const TextBoxImpl* style = layer_.getDataLabelStyle(groupAsDataSet(place), item);
        if (!style) return;
        // Has to come before the loop, as it may remove one of the totals.
        dropOverprintingZero(bar, content_.totals);
        for (const BarValue& total : content_.totals) {
            const Label label{{groupAsDataSet(dataGroup), item, total.value},
                              style,
                              bar.getAggregateLabelAnchor(total.coor),
                              layer_.dataSet(total.dataSet).getDataColor()};
            // A label at the back of a 3-D bar is painted at once, so that bars painted later can
            // cover it as they cover the back itself. The others wait for run.
            label.anchor.isAtBack ? paintLabel(label) : pendingLabels_.push_back(label);
        }
    }

    /// A 0 counts as both the largest and the smallest value of its side, and may claim the other one's end.
    static void dropOverprintingZero(const Bar& bar, std::vector<BarValue>& totals) {
        // The alignment differs between the two ends of a bar and so tells which of them a total
        // claims.
        const auto endOf = [&](const BarValue& total) { return bar.getAggregateLabelAnchor(total.coor).alignment; };
        if (totals.size() < 2 || endOf(totals.front()) != endOf(totals.back())) return;
        // For overlaid values 0 and 5 on a base line of 0 that grows up, both totals claim the
        // top, and the 0 gives way. If both are 0, the first one stays.
        if (totals.back().value == 0) {
            totals.pop_back();
        } else if (totals.front().value == 0) {
            totals.erase(totals.begin());
        }
    }

    void paintLabel(const Label& label) {
        // Needed again here, because bars painted since the label was made have changed the main
        // colour.
        layer_.setMainColor(label.mainColor);
        // The limit along the bar is a width on horizontal bars and a height on vertical ones; -1
        // leaves the other direction open.
        layer_.drawTextLabel(label.point, label.style, label.anchor.position, label.anchor.alignment,
                             frame_.horizontal ? -1 : label.maxLength, frame_.horizontal ? label.maxLength : -1);
    }

    BarLayerImpl& layer_;
    const BarLayout layout_;
    const BarFrame frame_;
    BarPainter painter_;
    const Axis* const mainAxis_;
    // The bases found so far, by axis; filled by baseOf.
    std::map<const Axis*, BarBase> bases_;
    BarContent content_;
    std::vector<Label> pendingLabels_;  ///< They come after all bars.
};

void BarLayerImpl::paint() {
    if (dataLength() < 1) return;
    bars_.clear();
    segments_.clear();
    int64_t valueCount = 0;
    for (const auto& set : dataSets()) {
        const DataValues& values = set->values();
        // A data set without values gets an entry too, so that positions in segments_ remain data
        // set numbers. The references start out with -1 as their bar.
        segments_.push_back({values.storedItems().begin, std::vector<SegmentRef>(values.stored().size())});
        valueCount += values.stored().size();
    }
    // An upper bound: each bar needs at least one value, and an item has at most barsPerGroup()
    // bars. Three data sets of 10 values stacked in one group reserve 10 bars, not 30.
    bars_.reserve(clampToInt(std::min(valueCount, int64_t{dataLength()} * barsPerGroup())));
    Painting(*this).run();
}

}  // namespace plotwerk
