/*
 * Paints areas either one behind the other, each in its own slice of the depth, or piled up as one
 * body. Both ways turn values into a list of points in drawing order, feed it point by point to
 * AreaFaces and AreaFront, and then draw top lines and labels over the fills. A gap ends a run if
 * the gap colour is transparent; otherwise the run goes on and the gap is filled in that colour.
 * Painting also records hotSpots_, from which getImageMap builds its outlines, so before the first
 * painting these are empty.
 */
#include "layers/area/area_layer_impl.h"

#include <cmath>
#include <optional>

#include "layers/layer_factories.h"

namespace plotwerk {
namespace {

/// The values of all data sets at one item, as they pile up.
class Pile {
public:
    // Adds up the magnitudes first, since a share needs the item's total before any set is added.
    Pile(const LayerImpl& layer, int item) : asShares_(layer.combineMethod() == kPercentage) {
        layer.forEachValue({0, layer.getDataSetCount()}, item, [&](int, double value) {
            total_ += std::abs(value);
            ++valueCount_;
        });
    }

    bool isEmpty() const { return valueCount_ == 0; }

    void add(double value) {
        if (isNoValue(value)) return;
        sum_ += asShares_ ? std::abs(value) : value;
        ++addedCount_;
    }

    /// Of the values added so far; `kNoValue` before the first.
    double sum() const { return addedCount_ > 0 ? sum_ : kNoValue; }

    /// The sum as it is shown. Nothing but zeros share the 100 percent evenly.
    double height() const {
        if (!asShares_ || addedCount_ == 0) return sum();
        // Magnitudes 30, 20 and 50 reach 30, 50 and 100; two zeros reach 50 and 100 without a
        // division by zero.
        return total_ > 0 ? sum_ / total_ * 100 : addedCount_ * 100.0 / valueCount_;
    }

private:
    bool asShares_;
    double total_ = 0;
    double sum_ = 0;
    int valueCount_ = 0;
    int addedCount_ = 0;
};

}  // namespace

std::unique_ptr<AreaLayer> makeAreaLayer() { return std::make_unique<AreaLayerImpl>(); }

void AreaLayerImpl::paint() {
    if (dataLength() < 1) return;
    hotSpots_.clear();
    for (const auto& set : dataSets()) hotSpots_.emplace_back(set->values().size());

    const int count = getDataSetCount();
    const int baseY = truncToInt(getBaseLineCoor(combineMethod() == kStack ? dataSet(0).getUseYAxis() : mainYAxis()));
    // Percentages need the pile even for a single data set, but a plain stack of one is painted as
    // an area on its own.
    if (combineMethod() == kPercentage || (combineMethod() == kStack && count > 1)) return paintStacked(baseY);

    // In whole pixels: a depth of 20 shared by three sets gives each 6.
    const Point depthOfOne{frame().depthX / count, frame().depthY / count};
    // The highest index lies farthest back, so it goes first and nearer areas cover it.
    for (int set = count - 1; set >= 0; --set) paintAlone(dataSet(set), depthOfOne, baseY);
}

IntArray AreaLayerImpl::getImageMap(int dataSet, int item) {
    AreaHotSpot spot;
    // A negative data set merges the spots of all sets at the item. An index out of range adds
    // nothing, which can leave the outline empty.
    const IndexRange sets = dataSet < 0 ? IndexRange{0, getDataSetCount()} : IndexRange{dataSet, dataSet + 1};
    for (int set = sets.begin; set < sets.end; ++set) {
        if (hasIndex(hotSpots_, set) && hasIndex(hotSpots_[set], item)) spot.include(hotSpots_[set][item]);
    }

    imageCoor_.clear();
    for (const Point corner : spot.outline()) {
        const Point point = frame().swapXY ? corner.transposed() : corner;
        imageCoor_.insert(imageCoor_.end(), {point.x, point.y});
    }
    return imageCoor_;
}

// ---- Runs of points ----

/// The points in the direction of the depth. `pointAt(item, x)` gives none for a missing value.
template <class PointAt>
AreaLayerImpl::Points AreaLayerImpl::collectPoints(int itemCount, PointAt pointAt) const {
    const bool reversed = isXAxisReversed();
    Points points;
    points.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
        const int item = reversed ? itemCount - 1 - i : i;
        const double x = getXValue(item);
        const std::optional<AreaPoint> point = isNoValue(x) ? std::nullopt : pointAt(item, getXCoor(x));
        if (point) {
            points.push_back(*point);
        } else if (!points.empty()) {
            // Missing items before the first point leave no mark; later ones, however many in a
            // row, mark the point before them.
            points.back().gapAfter = true;
        }
    }
    return points;
}

bool AreaLayerImpl::endsRun(const Points& points, int index) const {
    return index + 1 == countOf(points) || (points[index].gapAfter && isTransparent(gapColor_));
}

/// The colour from a point to the next, or of the face that closes its run. The index is -1 before the first point.
int AreaLayerImpl::fillAfter(const Points& points, int index, const DataSetImpl& set) const {
    return index >= 0 && points[index].gapAfter && !isTransparent(gapColor_) ? gapColor_ : set.getDataColor();
}

void AreaLayerImpl::extendFront(AreaFront& front, const Points& points, int index, const DataSetImpl& set) {
    // The segment that ends at this point takes its colour from the point before. Hot spots are
    // joined only within a run, so none reaches into an open gap.
    front.add(points[index], fillAfter(points, index - 1, set));
    if (!endsRun(points, index)) AreaHotSpot::join(points[index], points[index + 1], hotSpots_[set.index()]);
}

void AreaLayerImpl::paintTopLine(const LayerPainter& painter, const Points& points, const DataSetImpl& set) const {
    painter.initLineTo();
    for (int i = 0; i < countOf(points); ++i) {
        if (endsRun(points, i)) continue;
        painter.lineTo(points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, set.style().edgeColor,
                       set.style().lineWidth);
    }
    painter.initLineTo();
}

// ---- Areas that stand on the base line, one behind the other ----

void AreaLayerImpl::paintAlone(const DataSetImpl& set, Point depth, int baseY) {
    const Point shift = toBack(depth) * set.index();
    // The base line moves back with the points, so faces, front and labels all use the shifted
    // one.
    baseY += shift.y;
    const Axis* axis = set.getUseYAxis();
    const Points points = collectPoints(set.values().size(), [&](int item, int x) -> std::optional<AreaPoint> {
        const double value = set.getValue(item);
        if (isNoValue(value)) return std::nullopt;
        return AreaPoint{x + shift.x, getYCoor2(value, axis) + shift.y, baseY, item};
    });

    setMainColor(set.getDataColor());
    const LayerPainter painter = painterFor(depth);
    AreaFaces faces(painter, toBack(depth), baseY, set.style().edgeColor);
    AreaFront front(painter, baseY, set.style().edgeColor);
    for (int i = 0; i < countOf(points); ++i) {
        // Faces go before the front, which holds back its fill until the colour changes or the run
        // ends and so paints over the faces of that stretch.
        faces.add(points[i], fillAfter(points, i - 1, set));
        extendFront(front, points, i, set);
        if (!endsRun(points, i)) continue;
        faces.endRun(fillAfter(points, i, set));
        front.endRun();
    }
    paintTopLine(painter, points, set);
    paintLabels(points, set.values(), {set.index(), baseY, false, toBack(depth)});
}

// ---- Stacked areas, which form one body ----

void AreaLayerImpl::paintStacked(int baseY) {
    std::vector<double> sums;
    const std::vector<Points> stack = stackPoints(baseY, sums);
    // All sets have points at the same items, so an empty first one means an empty stack.
    if (stack.front().empty()) return;
    const auto forEachBand = [&](auto paintBand) {
        for (const auto& set : dataSets()) {
            setMainColor(set->getDataColor());
            paintBand(stack[set->index()], *set);
        }
    };

    const Point depth{frame().depthX, frame().depthY};
    const LayerPainter painter = painterFor(depth);
    if (frame().is3D()) paintStackFaces(stack, depth, baseY);
    forEachBand([&](const Points& points, const DataSetImpl& set) {
        AreaFront front(painter, baseY, set.style().edgeColor);
        for (int i = 0; i < countOf(points); ++i) {
            extendFront(front, points, i, set);
            if (endsRun(points, i)) front.endRun();
        }
    });
    // Top lines wait until all fronts are filled, or a neighbouring band could cover them.
    forEachBand([&](const Points& points, const DataSetImpl& set) { paintTopLine(painter, points, set); });
    forEachBand([&](const Points& points, const DataSetImpl& set) {
        paintLabels(points, set.values(), {set.index(), baseY, true, {}});
    });
    paintLabels(stack.back(), DataValues(sums), {kAllDataSets, baseY, false, toBack(depth)});
}

/// The points of each data set, which are all at the same items, and the sum at each item.
std::vector<AreaLayerImpl::Points> AreaLayerImpl::stackPoints(int baseY, std::vector<double>& sums) const {
    std::vector<Pile> piles;
    for (int item = 0; item < dataLength(); ++item) piles.emplace_back(*this, item);
    Points points = collectPoints(dataLength(), [&](int item, int x) -> std::optional<AreaPoint> {
        // Skips the item for all sets at once. A set that alone lacks a value still gets a point,
        // so that indices match across the stack, as paintStackFaces needs.
        if (piles[item].isEmpty()) return std::nullopt;
        return AreaPoint{x, baseY, baseY, item};
    });

    const Axis* axis = dataSet(0).getUseYAxis();
    std::vector<Points> stack;
    for (const auto& set : dataSets()) {
        for (AreaPoint& point : points) {
            Pile& pile = piles[point.item];
            pile.add(set->getValue(point.item));
            // The old top becomes the base before the new top replaces it. Values 10 and 5 give
            // one band from the base line to 10 and another from 10 to 15; a missing value gives a
            // band without thickness.
            point.base = point.y;
            point.y = isNoValue(pile.height()) ? baseY : getYCoor2(pile.height(), axis);
        }
        stack.push_back(points);
    }
    for (const Pile& pile : piles) sums.push_back(pile.sum());
    return stack;
}

/// Column by column, since the faces of one hide those of the previous one in any data set.
void AreaLayerImpl::paintStackFaces(const std::vector<Points>& stack, Point depth, int baseY) const {
    std::vector<AreaFaces> faces;
    for (const auto& set : dataSets()) {
        // Only the first set stands on the base line; the others rest on the set below.
        const std::optional<int> visibleBase = set->index() == 0 ? std::optional(baseY) : std::nullopt;
        faces.emplace_back(painterFor(depth), toBack(depth), visibleBase, set->style().edgeColor);
    }

    const int pointCount = countOf(stack.front());
    // The one pass beyond the last point closes the last runs.
    for (int i = 0; i <= pointCount; ++i) {
        for (const auto& set : dataSets()) {
            const Points& points = stack[set->index()];
            const int fill = fillAfter(points, i - 1, *set);
            setMainColor(set->getDataColor());
            // Closing comes before adding, or the new point would be joined to the finished run.
            if (i > 0 && endsRun(points, i - 1)) faces[set->index()].endRun(fill);
            if (i < pointCount) faces[set->index()].add(points[i], fill);
        }
    }
}

}  // namespace plotwerk
